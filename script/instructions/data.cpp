// DATACHOICE and DATACOLLECT: read pointers over the DATA statements of the
// program store.
//
// A compiled DATA statement: 0xFF 101 len16, then per item 0xFA len16 and
// one compiled operand of that length. The pointers hold store positions of
// items (their 0xFA byte).
#include "script/instructions/data.h"

#include <array>
#include <cmath>
#include <cstring>

#include "platform/text/numbers.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/donneeslitterales.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_litteraux.h"

namespace Vexo
{

std::array<int16_t, 65> slotsdata{};
std::array<int32_t, 65> courantsdata{};
std::array<int32_t, 65> departsdata{};

void razpointeursdata()
{
    slotsdata.fill(0);
    courantsdata.fill(0);
    departsdata.fill(0);
}

namespace
{

constexpr uint8_t tagitem = 0xFA;
constexpr uint8_t codedata = octetinstr(Instr::DATA);

int32_t entreeslot(int slot)
{
    return repscripts + slot * EntreeScript::taille;
}
bool slotvide(int slot)
{
    return slot < 0 || slot >= nbentreesscripts || mot16(entreeslot(slot)) == 0;
}
int32_t teteslot(int slot)
{
    return mot32(entreeslot(slot) + EntreeScript::position);
}

// From a statement start, the next DATA statement; 0 at anything that does
// not begin a statement (the script's end included).
int32_t prochaindata(int32_t p)
{
    for (int garde = 0; garde < 1 << 20; ++garde) {
        switch (octet(p)) {
        case tagcommande:
            if (octet(p + 1) == codedata)
                return p;
            p += 4 + lirelongueur(p + 2);
            break;
        case tagaffectation:
        case tagcommentaire:
            p += 3 + lirelongueur(p + 1);
            break;
        case tagindentation:
            p += 2;
            break;
        default:
            return 0;
        }
    }
    return 0;
}

int32_t findata(int32_t p)
{
    return p + 4 + lirelongueur(p + 2);
}

// Places pointer n: statement `indice` (from 0) from position p, then
// `saut` items on. False with the status set when the script runs out.
bool placer(int n, int32_t p, int indice, int saut)
{
    int32_t d = 0;
    for (int k = 0; k <= indice; ++k) {
        d = prochaindata(p);
        if (d == 0) {
            etatexec = etattype;
            return false;
        }
        p = findata(d);
    }
    int32_t q = d + 4;
    for (int i = 0; i < saut; ++i) {
        if (octet(q) == tagitem)
            q += 3 + lirelongueur(q + 1);
        while (q >= findata(d)) {
            d = prochaindata(findata(d));
            if (d == 0) {
                etatexec = etattype;
                return false;
            }
            q = d + 4;
        }
    }
    courantsdata[static_cast<std::size_t>(n)] = departsdata[static_cast<std::size_t>(n)] = q;
    return true;
}

} // namespace

void execdatachoice()
{
    uint8_t lettre = lirelettre();
    int n = static_cast<int>(lirenombre(0, 64, true));
    if (etatexec != 0)
        return;
    if (lettre == 'C') {
        courantsdata[static_cast<std::size_t>(n)] = departsdata[static_cast<std::size_t>(n)];
        passerenonce();
        return;
    }
    if (lettre < 'A' || lettre > 'F') {
        passerenonce();
        return;
    }
    double programme = scriptexec;
    if (lettre == 'A' || lettre == 'B') {
        programme = lirenombre(-1e18, 1e18, true);
        if (etatexec != 0)
            return;
    }
    int indice = 0, saut = 0;
    if (lettre != 'F') {
        indice = static_cast<int>(lirenombre(0, 512, true));
        if (etatexec != 0)
            return;
    }
    if (lettre == 'B' || lettre == 'E') {
        saut = static_cast<int>(lirenombre(-1e9, 1e9, true));
        if (etatexec != 0)
            return;
    }
    if (programme <= 9) {
        etatexec = etaterreur;
        return;
    }
    double s = numtext::roundHalfEven(programme / 10) - 1;
    // A number past the store's last slot names no script.
    if (s >= nbentreesscripts) {
        etatexec = etatfin;
        return;
    }
    int slot = static_cast<int>(s);
    slotsdata[static_cast<std::size_t>(n)] = static_cast<int16_t>(slot);
    passerenonce();
    int32_t retour = ptrinstr;
    int32_t depart = retour;
    if (lettre != 'F') {
        if (slotvide(slot)) {
            etatexec = etatfin;
            return;
        }
        depart = teteslot(slot) + EnteteScript::taille;
    }
    if (!placer(n, depart, indice, std::max(saut, 0)))
        return;
    ptrinstr = retour;
}

namespace
{

// The next item of pointer n read into the destination just read (the
// decoder's variables name it), a text when `texte`, with the locals of
// the DATA's script when the destination is a local; the statement goes on
// at `apres`. False with the status set.
bool collecter(std::size_t n, int32_t baledata, bool texte, bool locale, int32_t apres)
{
    const int32_t slottexte = indtexte;
    const int16_t nom = numnom;
    const int32_t adrnum = adrlocale != 0 ? adrlocale : adrvariable;
    const bool marquer = adrlocale == 0 && adrvariable != 0;
    if (!texte && adrnum == 0) {
        etatexec = etattype;
        return false;
    }

    ptrinstr = courantsdata[n];
    if (octet(ptrinstr) == tagitem)
        ptrinstr += 3;
    const int32_t bases = baselocales;
    if (locale)
        baselocales = baledata;
    lireoperande(texte ? modetexte : modenombre);
    baselocales = bases;
    if (etatexec != 0)
        return false;
    const double nombre = valnum;
    // A text item is kept before the pointer moves on; a number needs no text.
    std::string valeur;
    if (texte) {
        valeur = valtexte;
        if (typeoperande == typelitteral)
            valeur = valeur.size() >= 2 ? valeur.substr(1, valeur.size() - 2) : std::string();
    }
    courantsdata[n] = finenonce(octet(ptrinstr)) ? departsdata[n] : ptrinstr;

    ptrinstr = apres;
    if (texte) {
        ecriretextevar(slottexte, nom, valeur);
    } else {
        if (marquer)
            poseroctet(adrnum - 1, tagnombre);
        poserreel(adrnum, nombre);
    }
    return true;
}

// The slot of the plain text destination whose first byte is p (a text
// variable or a text local, that no element binding holds), as reading it
// finds it.
int32_t slotdestination(int32_t p)
{
    const uint8_t n = octet(p + 1);
    if (octet(p) == taglocale)
        return scriptexec + 235 + n;
    return octet(tabvariables + (n - 1) * 30 + 11);
}

// The text literal whose tag is at p (its quotes taken off) into the
// plain text destination k, p moved past it and its text's length (the
// quotes with it) in l; false, nothing done, for an item of another kind or
// a destination that is no plain text.
[[gnu::noinline]] bool collectertexte(const OperandesDecodes& o, int k, int32_t& p, std::size_t& l)
{
    const uint8_t* m = memoire.data();
    if (m[p] != tagtexte || !o.textesimple(k))
        return false;
    const uint8_t* debut = m + p + 1;
    const auto* zero = static_cast<const uint8_t*>(std::memchr(debut, 0, memoire.size() - (p + 1)));
    if (zero == nullptr)
        return false;
    l = static_cast<std::size_t>(zero - debut);
    vartextes[static_cast<std::size_t>(slotdestination(o.position(k)))].assign(
        reinterpret_cast<const char*>(debut) + (l >= 2 ? 1 : 0), l >= 2 ? l - 2 : 0);
    p += static_cast<int32_t>(l) + 2;
    return true;
}

// The number of the named variable or the local whose tag is at p, as
// reading it finds it (the locals at `base`), in v, p moved past it; false,
// nothing done, for one that reads no number: an array, a text, a text
// local.
bool nombreplace(int32_t& p, int32_t base, double& v)
{
    const uint8_t i = octet(p + 1);
    if (octet(p) == taglocale) {
        if (i > 9)
            return false;
        v = reel(base + 8 * i);
    } else {
        if (i == 0)
            return false;
        const int32_t rec = tabvariables + (i - 1) * 30;
        const uint8_t genre = octet(rec + 10);
        if (genre == 5 || genre == 8 || genre == 9)
            return false;
        v = octet(rec + 11) == tagnombre ? reel(rec + 12) : 0.0;
    }
    p += 2;
    return true;
}

// Pointer n's next items, read into the destinations from k on as
// collecter reads them, straight from their bytes: a number literal, a
// named numeric variable or a local (of the DATA's script when the
// destination is a local) into a numeric destination, a text literal (its
// quotes taken off) into a plain text one, up to a destination or an item
// of another kind; the number of the first destination left. When one was
// read, the decoder's variables are left as the last reads leave them: the
// last text's read (valtexte), then the last number's, replayed (a
// literal's after its destination's, adrdest there).
int collecterdirect(std::size_t n, const OperandesDecodes& o, int k, int32_t baledata)
{
    const int32_t depart = departsdata[n];
    int32_t q = courantsdata[n];
    const int premier = k;
    double v = 0;
    int32_t texte = 0;        // the tag of the last text read
    std::size_t longueur = 0; // its text's length, its quotes with it
    int32_t place = 0;        // the tag of the last number read, when it names a place
    bool nombre = false, locale = false;
    for (; k < o.nombre(); ++k) {
        // An item and the byte after it in the memory when it is a number.
        const uint8_t* m = memoire.data();
        const std::size_t taille = memoire.size();
        if (static_cast<uint64_t>(static_cast<uint32_t>(q)) + 13 > taille || m[q] != tagitem)
            break;
        int32_t p = q + 3;
        if (o.texte(k)) {
            if (!collectertexte(o, k, p, longueur))
                break;
            texte = q + 3;
            nombre = false;
        } else if (m[p] == tagnombre) {
            std::memcpy(&v, m + p + 1, 8);
            o.poser(k, v);
            nombre = true;
            place = 0;
            p += 9;
        } else {
            locale = o.locale(k);
            if ((m[p] != tagvariable && m[p] != taglocale) ||
                !nombreplace(p, locale ? baledata : baselocales, v))
                break;
            o.poser(k, v);
            nombre = true;
            place = q + 3;
        }
        const uint8_t suite = static_cast<uint32_t>(p) < taille ? m[p] : 0;
        q = suite == tagitem ? p : finenonce(suite) ? depart : p;
    }
    if (k == premier)
        return k;
    courantsdata[n] = q;
    if (texte != 0) { // a literal, read as lireoperande reads it in text mode
        ptrinstr = texte + static_cast<int32_t>(longueur) + 2;
        apreslitteraltexte(texte, {reinterpret_cast<const char*>(memoire.data()) + texte + 1, longueur});
    }
    if (nombre && place != 0) {
        const int32_t bases = baselocales;
        if (locale)
            baselocales = baledata;
        ptrinstr = place;
        lireoperande(modenombre);
        baselocales = bases;
    } else if (nombre) {
        o.lire(k - 1);
        litterallu(v);
    }
    return k;
}

// The locals of the DATA's script of pointer n, or 0 when it cannot be
// read: never placed, or its script gone.
int32_t localesdata(std::size_t n)
{
    const int slot = slotsdata[n];
    if (departsdata[n] == 0 || slotvide(slot))
        return 0;
    return teteslot(slot) + EnteteScript::locales;
}

// Destination k read, then pointer n's next item into it by collecter;
// false with the status set.
bool collecterun(std::size_t n, const OperandesDecodes& o, int k, int32_t baledata)
{
    const bool texte = o.texte(k);
    if (texte) {
        ptrinstr = o.position(k);
        lireoperande(modetexte);
        if (etatexec != 0)
            return false;
    } else {
        o.lire(k);
    }
    return collecter(n, baledata, texte, o.locale(k), o.position(k) + 2);
}

// Pointer n's items into the destinations from k on: the runs that
// collecterdirect reads straight from their bytes, each other one by
// collecterun; false with the status set.
bool collecterdepuis(std::size_t n, const OperandesDecodes& o, int k, int32_t baledata)
{
    for (k = collecterdirect(n, o, k, baledata); k < o.nombre(); k = collecterdirect(n, o, k + 1, baledata)) {
        if (!collecterun(n, o, k, baledata))
            return false;
    }
    return true;
}

// A and B from their decoded form: the same reads, in the same order, as
// the handler's; the runs of items that collecterdirect reads straight from
// their bytes, each other one by collecter (a text destination read from
// its bytes).
template <uint8_t lettre> bool collecterdecode(const OperandesDecodes& o)
{
    const auto n = static_cast<std::size_t>(o.lire(0, 0, 64, true));
    const int32_t baledata = localesdata(n);
    if (baledata == 0)
        return false; // the handler ends the run
    if constexpr (lettre == 'B')
        courantsdata[n] = departsdata[n];
    collecterdepuis(n, o, 1, baledata);
    return true;
}

// The run of number literals that pointer n (placed, its script there)
// reads into the numeric destinations from 1 on, as collecterdirect reads
// them; the number of the first destination left (1: none read, nothing
// done). The decoder's variables are left as the last read leaves them.
[[gnu::always_inline]] inline int collecterlitteraux(std::size_t n, const OperandesDecodes& o,
                                                     const Operande* op)
{
    const uint8_t* m = memoire.data();
    const auto taille = static_cast<uint64_t>(memoire.size());
    int32_t q = courantsdata[n];
    double v = 0;
    int k = 1;
    for (; k < o.nombre(); ++k) {
        if (static_cast<uint64_t>(static_cast<uint32_t>(q)) + 13 > taille || m[q] != tagitem ||
            m[q + 3] != tagnombre || o.texte(k))
            break;
        std::memcpy(&v, m + q + 4, 8);
        o.poser(k, v);
        const int32_t p = q + 12;
        const uint8_t suite = static_cast<uint64_t>(static_cast<uint32_t>(p)) < taille ? m[p] : 0;
        q = suite == tagitem ? p : finenonce(suite) ? departsdata[n] : p;
    }
    if (k == 1)
        return k;
    courantsdata[n] = q;
    // The destination's read, then the literal's.
    const Operande& d = op[k - 1];
    adrdest = d.tag == taglocale ? baselocales + d.adresse : d.adresse;
    litterallu(v);
    return k;
}

// Pointer n's items into the destinations from k on, as collecterdecode
// reads them; the statement goes on at its end unless the status is set.
[[gnu::noinline]] void collecterreste(std::size_t n, const OperandesDecodes& o, int k)
{
    if (collecterdepuis(n, o, k, localesdata(n)))
        ptrinstr = o.fin();
}

// The whole statement as collecterdecode reads it; a pointer whose script
// cannot be read ends the run after its number is read, as in the handler.
template <uint8_t lettre> [[gnu::noinline]] void collectertout(const OperandesDecodes& o)
{
    if (!collecterdecode<lettre>(o)) {
        ptrinstr = o.position(1);
        etatexec = etatfin;
        return;
    }
    if (etatexec == 0)
        ptrinstr = o.fin();
}

// A and B run straight from their decoded statement (installerlettredirecte),
// once the run loop has found every operand readable as a number: a text
// local as a destination is one, a text variable is not (that statement
// goes to collecterdecode). A literal pointer's run of number literals is read here,
// the rest of the statement, or any other statement, as collecterdecode
// reads it.
template <uint8_t lettre> void collecterici(const Forme& f, const Enonce& e, const Operande* op)
{
    const OperandesDecodes o(f, op, e.nops, e.suivant);
    // A literal pointer of 0 .. 64 (its read leaves nothing that the
    // destinations' reads do not set again).
    if (op[0].tag == tagnombre && op[0].valeur >= 0 && op[0].valeur < 65) {
        const auto n = static_cast<std::size_t>(op[0].valeur);
        if (departsdata[n] != 0 && !slotvide(slotsdata[n])) {
            if constexpr (lettre == 'B')
                courantsdata[n] = departsdata[n];
            const int k = collecterlitteraux(n, o, op);
            if (k == o.nombre()) {
                ptrinstr = e.suivant;
                return;
            }
            if (k > 1) {
                collecterreste(n, o, k);
                return;
            }
        }
    }
    collectertout<lettre>(o);
}

} // namespace

void execdatacollect()
{
    lirelettre();
    int32_t lettrepos = ptrinstr - 1;
    std::size_t n = static_cast<std::size_t>(lirenombre(0, 64, true));
    if (etatexec != 0)
        return;
    const int32_t baledata = localesdata(n);
    if (baledata == 0) {
        etatexec = etatfin;
        return;
    }
    if (octet(lettrepos) == 'B')
        courantsdata[n] = departsdata[n];
    for (;;) {
        uint8_t tag = octet(ptrinstr);
        bool texte = false, locale = false;
        if (tag == tagvariable) {
            uint8_t g = octet(tabvariables + (octet(ptrinstr + 1) - 1) * 30 + 10);
            texte = g == 6 || g == 8 || g == 9;
        } else if (tag == tagindexee) {
            uint8_t g = octet(tabvariables + (octet(ptrinstr + 2) - 1) * 30 + 10);
            texte = g == 6 || g == 8 || g == 9;
        } else if (tag == taglocale) {
            locale = true;
            texte = octet(ptrinstr + 1) >= 10;
        } else {
            etatexec = etattype;
            return;
        }
        lireoperande(texte ? modetexte : modenombre);
        if (etatexec != 0)
            return;
        if (!collecter(n, baledata, texte, locale, ptrinstr))
            return;
        if (finenonce(octet(ptrinstr)))
            break;
    }
    passerenonce();
}

void installerdatacollect()
{
    installerhandler(Instr::DATACOLLECT, execdatacollect);
    // The pointer, then the destinations.
    installerlettredirecte(Instr::DATACOLLECT, {execdatacollect, 'A', "np+", 2, 255, collecterdecode<'A'>},
                           collecterici<'A'>);
    installerlettredirecte(Instr::DATACOLLECT, {execdatacollect, 'B', "np+", 2, 255, collecterdecode<'B'>},
                           collecterici<'B'>);
    installerdonneeslitterales();
}

} // namespace Vexo
