/*
 * Carries out the script instructions that open, close, write and read numbered file channels.
 * Each instruction reads its letter, then the channel number, then its other arguments in script
 * order, and gives up as soon as etatexec is no longer 0. What passes from one instruction to the
 * next is the Canal entry: its kind decides which reads and writes are taken, and its position or
 * block says where the next one starts. Text lines come through a block read ahead, while record
 * and binary values seek to a computed byte offset. A channel of the wrong kind does not stop the
 * script: the write is dropped or the load gives back empty text or 0.
 */
#include "script/instructions/canaux.h"

#include <cmath>
#include <cstring>

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/outilsfichiers.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

// An entry outlives the instruction that filled it: the channel stays taken until it is closed,
// opened again, or freed with all the others.
std::array<Canal, nbcanaux> canauxfichiers;

namespace
{

// Puts every field back to its free state, so it can also be called on a channel that was not in
// use.
void fermer(Canal& c)
{
    if (c.fichier)
        c.fichier->close();
    c.fichier.reset();
    c.sorte = SorteCanal::libre;
    c.longueur = 0;
    c.position = 0;
    // Swapping with a new string gives back the memory of the block; clear() would normally keep
    // its 64 KB for each channel once read.
    std::string().swap(c.tampon);
    c.debut = 0;
}

// Fractions are cut and numbers out of range go to the nearest channel: 2.9 gives 2, 25 gives 20,
// -3 gives 0. The bound 20 has to stay nbcanaux - 1, or the index could leave the array.
Canal& canal(double n)
{
    return canauxfichiers[static_cast<std::size_t>(borner(std::trunc(n), 0, 20))];
}

// False both for a free channel and for one whose open failed, so callers need no separate null
// test.
bool ouvert(const Canal& c)
{
    return c.fichier && c.fichier->isOpen();
}

// ---- Text lines: a line ends at CR or CR LF; a lone LF belongs to the line.
// A read channel reads its file ahead into its block; the end comes when
// the block is used up and the file gives nothing more.
constexpr qint64 taillebloc = 64 * 1024;

// Replaces the whole block, so it may be called only once `debut` has reached the end; unread
// bytes would be lost. An error (-1) and the end of the file (0) both leave the block empty and
// answer false.
bool remplir(Canal& c)
{
    c.tampon.resize(static_cast<std::size_t>(taillebloc));
    qint64 n = c.fichier->read(c.tampon.data(), taillebloc);
    c.tampon.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    c.debut = 0;
    return n > 0;
}

// False means that no byte was left to give. A last line without CR is still a line and answers
// true. For example "a\rb\nc\r\n" gives "a", then "b\nc".
bool lireligne(Canal& c, std::string& ligne)
{
    ligne.clear();
    if (c.sorte != SorteCanal::lecture || !ouvert(c))
        return false;
    if (c.debut == c.tampon.size() && !remplir(c))
        return false;
    for (;;) {
        const char* d = c.tampon.data() + c.debut;
        std::size_t reste = c.tampon.size() - c.debut;
        const void* cr = std::memchr(d, '\r', reste);
        if (!cr) {
            // No CR in what is left: keep these bytes and go on in the next block, so a line may
            // be longer than a block.
            ligne.append(d, reste);
            c.debut = c.tampon.size();
            if (!remplir(c))
                return true;
            continue;
        }
        std::size_t n = static_cast<std::size_t>(static_cast<const char*>(cr) - d);
        ligne.append(d, n);
        c.debut += n + 1;
        // The CR was the last byte of the block. The next block must be loaded to see whether an
        // LF belongs to this line end; otherwise that LF would open the following line.
        if (c.debut == c.tampon.size() && !remplir(c))
            return true;
        if (c.tampon[c.debut] == '\n')
            ++c.debut;
        return true;
    }
}

// 1 while there is more to read, 0 at the end or when the channel has no open file. The block is
// looked at first, because the file itself can be at its end while lines are still waiting in the
// block.
double drapeaufin(const Canal& c)
{
    if (c.sorte == SorteCanal::libre || !ouvert(c))
        return 0;
    if (c.debut < c.tampon.size())
        return 1;
    return c.fichier->atEnd() ? 0 : 1;
}

// Works on its own copy, so the decimal comma can become a point: "1,5" gives 1.5.
double lirevaleur(std::string ligne)
{
    for (char& ch : ligne)
        if (ch == ',')
            ch = '.';
    return numtext::val(ligne);
}

void ecrireligne(Canal& c, const std::string& texte)
{
    if ((c.sorte != SorteCanal::ecriture && c.sorte != SorteCanal::ajout) || !ouvert(c))
        return;
    // One write a line: the line and its end together.
    thread_local std::string ligne;
    // The buffer lives on between calls, so assign can reuse its memory.
    ligne.assign(texte);
    ligne.append("\r\n", 2);
    c.fichier->write(ligne.data(), static_cast<qint64>(ligne.size()));
}

// ---- Positioned values of record and binary files. Position 0 is the
// current one. Answers the byte offset, -1 when the channel takes none.
int64_t decalage(const Canal& c, double position)
{
    // Script positions count from 1 and stored ones from 0. With records of 10 bytes, position 3
    // gives offset 20; in a binary file, position 5 gives offset 4.
    if (!ouvert(c))
        return -1;
    int64_t p = static_cast<int64_t>(position);
    if (c.sorte == SorteCanal::enregistrements) {
        int64_t n = p == 0 ? c.position : p - 1;
        return n * c.longueur;
    }
    if (c.sorte == SorteCanal::binaire)
        return p == 0 ? c.position : p - 1;
    return -1;
}

// After a read or write of `n` bytes at offset `o`: the next position.
void avancer(Canal& c, int64_t o, int64_t n)
{
    // A record counts as used up whatever part of it was touched: offset 20 with length 10 gives
    // record 3 next. This is why `n` does not matter for records.
    if (c.sorte == SorteCanal::enregistrements)
        c.position = o / c.longueur + 1;
    else
        c.position = o + n;
}

// A partial write counts as a failure, and the callers then leave the position where it was.
bool ecrireoctets(Canal& c, int64_t o, const std::string& octets)
{
    if (!c.fichier->seek(o))
        return false;
    return c.fichier->write(octets.data(), static_cast<qint64>(octets.size())) ==
           static_cast<qint64>(octets.size());
}

// All `n` bytes or failure. After a failure `octets` still has size `n`, so a caller must not use
// it without testing the answer.
bool lireoctets(Canal& c, int64_t o, std::size_t n, std::string& octets)
{
    octets.assign(n, '\0');
    if (!c.fichier->seek(o))
        return false;
    return c.fichier->read(octets.data(), static_cast<qint64>(n)) == static_cast<qint64>(n);
}

// Types 0 to 3 give 1, 2, 4 and 8 bytes in the machine's byte order. A whole number that does not
// fit its type is stored as 0, not clamped: 300 as type 0 and 40000 as type 1 both give 0. The
// range is tested before the cast because converting an out-of-range double to an integer is
// undefined.
std::string octetsnombre(int type, double v)
{
    std::string b;
    auto poser = [&b](const void* p, std::size_t n) { b.assign(static_cast<const char*>(p), n); };
    if (type == 3) {
        poser(&v, 8);
        return b;
    }
    double t = std::trunc(v);
    if (type == 0) {
        uint8_t x = (t >= 0 && t <= 255) ? static_cast<uint8_t>(t) : 0;
        poser(&x, 1);
    } else if (type == 1) {
        int16_t x = (t >= -32768 && t <= 32767) ? static_cast<int16_t>(t) : 0;
        poser(&x, 2);
    } else {
        int32_t x = (t >= -2147483648.0 && t <= 2147483647.0) ? static_cast<int32_t>(t) : 0;
        poser(&x, 4);
    }
    return b;
}

// Reverse of octetsnombre; `b` must hold the full size of the type. memcpy is used because the
// string's bytes need not be aligned for the number.
double nombreoctets(int type, const std::string& b)
{
    switch (type) {
    case 0:
        // Without the cast, byte 0xFF would read as -1 where char is signed, instead of 255.
        return static_cast<uint8_t>(b[0]);
    case 1: {
        int16_t x;
        std::memcpy(&x, b.data(), 2);
        return x;
    }
    case 2: {
        int32_t x;
        std::memcpy(&x, b.data(), 4);
        return x;
    }
    default: {
        double x;
        std::memcpy(&x, b.data(), 8);
        return x;
    }
    }
}

// Indexed by type; must agree with the sizes octetsnombre writes.
constexpr std::size_t taillestype[] = {1, 2, 4, 8};

// Opens the channel's file. The channel counts as in use from here, even
// when the open fails.
void ouvrir(Canal& c, SorteCanal sorte, const std::string& chemin, QIODevice::OpenMode mode)
{
    // The caller closes the channel first. The record length is not set here, so execopenfile
    // stores it afterwards.
    c.sorte = sorte;
    c.position = 0;
    c.tampon.clear();
    c.debut = 0;
    c.fichier = std::make_unique<QFile>(chemins::versLocal(chemin));
    if (!chemin.empty())
        c.fichier->open(mode);
}

} // namespace

void fermercanaux()
{
    for (Canal& c : canauxfichiers)
        fermer(c);
}

void execopenfile()
{
    uint8_t lettre = lirelettre();
    Canal& c = canal(lirenombre(0, 20, true));
    if (etatexec != 0)
        return;
    if (lettre == 'A') {
        int mode = static_cast<int>(lirenombre(0, 3, true));
        if (etatexec != 0)
            return;
        // Closed before the path is read: a script may open the same file again on this channel,
        // and a path that cannot be read still leaves the channel free.
        fermer(c);
        std::string chemin;
        if (!outils::lirechemin(chemin))
            return;
        outils::confiner(chemin);
        double succes = 0;
        switch (mode) {
        case 0:
            ouvrir(c, SorteCanal::ecriture, chemin, QIODevice::WriteOnly | QIODevice::Truncate);
            succes = outils::fichiertrouve(chemin) ? 1 : 0;
            break;
        case 1:
        case 2:
            // A missing file leaves the channel free and answers 0. Without this test, opening for
            // append would create the file.
            if (!outils::fichiertrouve(chemin))
                break;
            ouvrir(c, mode == 1 ? SorteCanal::ajout : SorteCanal::lecture, chemin,
                   mode == 1 ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::ReadOnly);
            succes = 1;
            break;
        default:
            // ReadWrite creates a missing file and keeps the contents of an existing one.
            ouvrir(c, SorteCanal::binaire, chemin, QIODevice::ReadWrite);
            succes = ouvert(c) ? 1 : 0;
            break;
        }
        rendrenombre(succes);
    } else if (lettre == 'B') {
        int32_t longueur = static_cast<int32_t>(lirenombre(1, 65535, true));
        if (etatexec != 0)
            return;
        fermer(c);
        std::string chemin;
        if (!outils::lirechemin(chemin))
            return;
        outils::confiner(chemin);
        ouvrir(c, SorteCanal::enregistrements, chemin, QIODevice::ReadWrite);
        // decalage multiplies by this length and avancer divides by it, hence the lower bound of 1
        // when it is read.
        c.longueur = longueur;
    }
    if (etatexec == 0)
        passerenonce();
}

void execclosefile()
{
    lirelettre();
    Canal& c = canal(lirenombre(0, 20, true));
    if (etatexec != 0)
        return;
    fermer(c);
    passerenonce();
}

// Arguments are read in full before the channel is judged. A refused write leaves the switch with
// `break` and still reaches passerenonce; an argument error returns without it.
void execwrite()
{
    uint8_t lettre = lirelettre();
    Canal& c = canal(lirenombre(0, 20, true));
    if (etatexec != 0)
        return;
    switch (lettre) {
    case 'A':
        lireoperande(modetexte);
        if (etatexec != 0)
            return;
        ecrireligne(c, valtexte);
        break;
    case 'B': {
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        // Rounding to 15 decimals removes binary noise: 0.1 + 0.2 is written as 0.3. The next test
        // keeps large or non-finite values as they are, since scaling by 1e15 could overflow.
        double v = std::round(valnum * 1e15) / 1e15;
        if (!std::isfinite(v) || std::fabs(valnum) >= 1e15)
            v = valnum;
        ecrireligne(c, normalisernombre(cp1252::trim(numtext::text(v))));
        break;
    }
    case 'C': {
        double pos = lirenombre(0, 16777215, true);
        if (etatexec != 0)
            return;
        std::size_t longueur = static_cast<std::size_t>(lirenombre(1, 16777215, true));
        if (etatexec != 0)
            return;
        lireoperande(modetexte);
        if (etatexec != 0)
            return;
        // Empty text stands for `longueur` spaces; other text is cut to `longueur` but not padded.
        std::string t = valtexte.empty() ? std::string(longueur, ' ') : valtexte.substr(0, longueur);
        int64_t o = decalage(c, pos);
        if (o < 0)
            break;
        if (c.sorte == SorteCanal::enregistrements) {
            // The two length bytes count as part of the record, so a record of 10 bytes takes at
            // most 8 bytes of text. Longer text writes nothing.
            if (t.size() + 2 > static_cast<std::size_t>(c.longueur))
                break;
            // Fits in 16 bits: the test above keeps the text under the record length, itself at
            // most 65535. loadF reads this prefix back.
            uint16_t l = static_cast<uint16_t>(t.size());
            t.insert(0, reinterpret_cast<const char*>(&l), 2);
        }
        if (ecrireoctets(c, o, t))
            avancer(c, o, static_cast<int64_t>(t.size()));
        break;
    }
    case 'D': {
        double pos = lirenombre(0, 16777215, true);
        if (etatexec != 0)
            return;
        int type = static_cast<int>(lirenombre(0, 3, true));
        if (etatexec != 0)
            return;
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        std::string b = octetsnombre(type, valnum);
        int64_t o = decalage(c, pos);
        if (o < 0)
            break;
        // A value may not spill into the next record: type 3 needs a record of at least 8 bytes.
        if (c.sorte == SorteCanal::enregistrements && b.size() > static_cast<std::size_t>(c.longueur))
            break;
        if (ecrireoctets(c, o, b))
            avancer(c, o, static_cast<int64_t>(b.size()));
        break;
    }
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

namespace
{

// The line is taken from the file before the target is read, so it is used up even when lirecible
// ends the load. With nothing left to read, the text is empty and the flag 0.
void loadA(Canal& c)
{
    std::string ligne;
    lireligne(c, ligne);
    if (outils::lirecible())
        return;
    rendretexte(ligne);
    rendrenombre(drapeaufin(c));
}

void loadB(Canal& c)
{
    std::string ligne;
    bool lu = lireligne(c, ligne);
    rendrenombre(lu ? lirevaleur(ligne) : 0);
    if (etatexec == 0)
        rendrenombre(drapeaufin(c));
}

void loadD(Canal& c)
{
    int mode = static_cast<int>(lirenombre(0, 1, true));
    if (etatexec != 0)
        return;
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    // Both sides are lowered for the comparison, but the line given back keeps its own case. The
    // search starts at the current line and uses up the lines it passes, so a second search goes
    // on after the first match. With mode 1, empty search text matches the next line.
    std::string cherche = cp1252::lower(valtexte);
    std::string ligne, trouvee;
    bool trouve = false;
    while (lireligne(c, ligne)) {
        std::string l = cp1252::lower(ligne);
        if (mode == 0 ? l == cherche : l.find(cherche) != std::string::npos) {
            trouvee = ligne;
            trouve = true;
            break;
        }
    }
    if (outils::lirecible())
        return;
    rendretexte(trouvee);
    // Found: the end flag; the end of the file came first: 0.
    rendrenombre(trouve ? drapeaufin(c) : 0);
}

bool satisfait(int comparaison, double v, double seuil)
{
    switch (comparaison) {
    case 0:
        return v < seuil;
    case 1:
        return v == seuil;
    case 2:
        return v > seuil;
    default:
        return v != seuil;
    }
}

void loadE(Canal& c)
{
    int comparaison = static_cast<int>(lirenombre(0, 3, true));
    if (etatexec != 0)
        return;
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    // Both results stay 0 when the file ends without a match.
    double seuil = valnum, v = 0, drapeau = 0;
    std::string ligne;
    while (lireligne(c, ligne)) {
        double x = lirevaleur(ligne);
        if (satisfait(comparaison, x, seuil)) {
            v = x;
            drapeau = drapeaufin(c);
            break;
        }
    }
    rendrenombre(v);
    if (etatexec == 0)
        rendrenombre(drapeau);
}

void loadF(Canal& c)
{
    double pos = lirenombre(0, 16777215, true);
    if (etatexec != 0)
        return;
    std::size_t longueur = static_cast<std::size_t>(lirenombre(1, 16777215, true));
    if (etatexec != 0)
        return;
    std::string t;
    // Text with a length prefix is read from record channels only; another kind gives empty text.
    int64_t o = c.sorte == SorteCanal::enregistrements ? decalage(c, pos) : -1;
    std::string tete;
    if (o >= 0 && lireoctets(c, o, 2, tete)) {
        uint16_t l;
        std::memcpy(&l, tete.data(), 2);
        // The stored length must fit the record before it is used, since the record may hold
        // something other than text. For a 10-byte record, a length above 8 is refused.
        if (l + 2u <= static_cast<uint32_t>(c.longueur) && lireoctets(c, o + 2, l, t)) {
            avancer(c, o, 0);
            // Cut first, then trimmed: "bonjour" with a length of 3 gives "bon", and a record
            // written as spaces comes back empty.
            t = cp1252::trimRight(t.substr(0, longueur));
        } else {
            t.clear();
        }
    }
    if (outils::lirecible())
        return;
    rendretexte(t);
}

void loadG(Canal& c)
{
    double pos = lirenombre(0, 16777215, true);
    if (etatexec != 0)
        return;
    int type = static_cast<int>(lirenombre(0, 3, true));
    if (etatexec != 0)
        return;
    double v = 0;
    int64_t o = decalage(c, pos);
    std::string b;
    // The size test comes before the read so that a value is not taken across two records. When a
    // test or the read fails, the result is 0 and the position does not move.
    if (o >= 0 &&
        !(c.sorte == SorteCanal::enregistrements &&
          taillestype[type] > static_cast<std::size_t>(c.longueur)) &&
        lireoctets(c, o, taillestype[type], b)) {
        v = nombreoctets(type, b);
        avancer(c, o, static_cast<int64_t>(taillestype[type]));
    }
    rendrenombre(v);
}

} // namespace

void execload()
{
    uint8_t lettre = lirelettre();
    Canal& c = canal(lirenombre(0, 20, true));
    if (etatexec != 0)
        return;
    switch (lettre) {
    case 'A':
        loadA(c);
        break;
    case 'B':
        loadB(c);
        break;
    case 'C': {
        int32_t n = static_cast<int32_t>(lirenombre(1, 65535, true));
        if (etatexec != 0)
            return;
        std::string ligne;
        // The body is empty because the condition does the work. `i < n` is tested first, so no
        // line is read beyond the n asked for; the end of the file stops the loop early.
        for (int32_t i = 0; i < n && lireligne(c, ligne); ++i) {
        }
        rendrenombre(drapeaufin(c));
        break;
    }
    case 'D':
        loadD(c);
        break;
    case 'E':
        loadE(c);
        break;
    case 'F':
        loadF(c);
        break;
    case 'G':
        loadG(c);
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
