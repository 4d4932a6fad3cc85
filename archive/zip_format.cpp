/*
 * Turns the raw bytes of a zip file into records. trouverFin scans the tail of an open file for
 * the end record and lets the ZIP64 record overwrite its fields; lireEntree then walks directory
 * bytes that the caller has loaded, one entry per call, through a position it advances. Each
 * entry's name goes through decoderNom, which chooses the encoding. The functions share no mutable
 * state. The lire readers check no bounds, so the code around them proves the length first.
 */
#include "archive/zip_format.h"

#include "platform/text/cp1252.h"

#include <QStringDecoder>

#include <array>
#include <zlib.h>

namespace zipformat
{

std::uint16_t lire16(std::string_view d, std::size_t pos)
{
    // Through plain char, which may be signed, a byte of 0x80 or more would extend its sign over
    // the other byte.
    const auto* p = reinterpret_cast<const unsigned char*>(d.data() + pos);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t lire32(std::string_view d, std::size_t pos)
{
    // Bytes 50 4B 05 06 give 0x4B50 | 0x0605 << 16 = 0x06054B50, the form the signature constants
    // use. The cast comes before the shift, as a 16-bit value would be promoted to signed int and
    // could overflow.
    return lire16(d, pos) | (static_cast<std::uint32_t>(lire16(d, pos + 2)) << 16);
}

std::uint64_t lire64(std::string_view d, std::size_t pos)
{
    return lire32(d, pos) | (static_cast<std::uint64_t>(lire32(d, pos + 4)) << 32);
}

// Reads exactly n bytes or fails. A range outside the file is refused before the buffer grows, so
// a false length cannot cause a huge allocation.
static bool lireA(QFile& f, qint64 position, qint64 n, std::string& octets)
{
    octets.clear();
    if (position < 0 || n < 0 || position + n > f.size() || !f.seek(position))
        return false;
    octets.resize(static_cast<std::size_t>(n));
    return f.read(octets.data(), n) == n;
}

// The ZIP64 end record named by the locator just before the end record.
static void lireFin64(QFile& f, FinRepertoire& fin)
{
    std::string loc;
    // The locator is 20 bytes long and ends where the end record begins. Its absence is no error:
    // fin keeps the 32-bit values and zip64 stays false.
    if (fin.position < 20 || !lireA(f, fin.position - 20, 20, loc) ||
        lire32(loc, 0) != SignatureLocalisateur64)
        return;
    const std::uint64_t pos64 = lire64(loc, 8);
    std::string rec;
    // The offset is compared unsigned, before the cast, so a value above the signed range cannot
    // become negative. 56 bytes is the fixed part of the record.
    if (pos64 > static_cast<std::uint64_t>(fin.position) || !lireA(f, static_cast<qint64>(pos64), 56, rec) ||
        lire32(rec, 0) != SignatureFin64)
        return;
    fin.zip64 = true;
    fin.disque = lire32(rec, 16);
    fin.disqueRepertoire = lire32(rec, 20);
    fin.nbEntrees = lire64(rec, 32);
    fin.tailleRepertoire = lire64(rec, 40);
    fin.debutRepertoire = lire64(rec, 48);
}

static void lireChamps(std::string_view rec, qint64 position, FinRepertoire& fin)
{
    fin.position = position;
    fin.disque = lire16(rec, 4);
    fin.disqueRepertoire = lire16(rec, 6);
    fin.nbEntrees = lire16(rec, 10);
    fin.tailleRepertoire = lire32(rec, 12);
    fin.debutRepertoire = lire32(rec, 16);
    fin.zip64 = false;
}

bool trouverFin(QFile& f, FinRepertoire& fin)
{
    const qint64 taille = f.size();
    if (taille < 22)
        return false;
    // The comment length is a u16, so the record starts at most 22 + 65535 bytes before the end. A
    // file of 100000 bytes is searched from offset 34443.
    const qint64 debut = std::max<qint64>(0, taille - 22 - 65535);
    std::string queue;
    if (!lireA(f, debut, taille - debut, queue))
        return false;
    // Holds the signature nearest the end, as a fallback when no candidate passes the checks
    // below.
    qint64 premiere = -1;
    // Starting 22 bytes before the end keeps every field read inside the buffer.
    for (qint64 i = static_cast<qint64>(queue.size()) - 22; i >= 0; --i) {
        const auto k = static_cast<std::size_t>(i);
        if (lire32(queue, k) != SignatureFin)
            continue;
        if (premiere < 0)
            premiere = i;
        // A record whose comment runs past the end of the file, or whose
        // directory would stand after it, is a signature inside other bytes.
        const qint64 finCommentaire = debut + i + 22 + lire16(queue, k + 20);
        // Summed in 64 bits, since two u32 values can wrap. A directory at 1000 with size 150 ends
        // at 1150, so its end record must stand at 1150 or later.
        const std::uint64_t finRep = std::uint64_t(lire32(queue, k + 16)) + lire32(queue, k + 12);
        // Saturated fields mean that the real values are in the ZIP64 record, so the position test
        // says nothing about them.
        const bool satures = lire32(queue, k + 16) == 0xFFFFFFFFu || lire32(queue, k + 12) == 0xFFFFFFFFu;
        if (finCommentaire <= taille && (satures || finRep <= static_cast<std::uint64_t>(debut + i))) {
            premiere = i;
            break;
        }
    }
    if (premiere < 0)
        return false;
    const auto k = static_cast<std::size_t>(premiere);
    lireChamps(std::string_view(queue).substr(k, 22), debut + premiere, fin);
    // The fallback record may claim a longer comment than the bytes left, hence the clamp.
    const std::size_t longueur = std::min<std::size_t>(lire16(queue, k + 20), queue.size() - k - 22);
    fin.commentaire = queue.substr(k + 22, longueur);
    // Comes after lireChamps, because it needs fin.position and replaces the 32-bit fields.
    lireFin64(f, fin);
    return true;
}

// The ZIP64 field replaces, in this order, each of the sizes and the offset
// whose 32-bit value is saturated.
static void appliquerZip64(std::string_view champ, EntreeCentrale& e, bool taille, bool compressee,
                           bool position)
{
    std::size_t p = 0;
    auto suivant = [&](std::uint64_t& v) {
        // When the field is too short, the value stays at 0xFFFFFFFF.
        if (p + 8 <= champ.size()) {
            v = lire64(champ, p);
            p += 8;
        }
    };
    // The uncompressed size comes first, the reverse of the central entry. If only the offset is
    // saturated, it takes the first 8 bytes.
    if (taille)
        suivant(e.tailleDecompressee);
    if (compressee)
        suivant(e.tailleCompressee);
    if (position)
        suivant(e.positionLocale);
}

bool lireEntree(std::string_view rep, std::size_t& pos, EntreeCentrale& e)
{
    if (pos + 46 > rep.size() || lire32(rep, pos) != SignatureCentrale)
        return false;
    const std::size_t lnom = lire16(rep, pos + 28);
    const std::size_t lextra = lire16(rep, pos + 30);
    const std::size_t lcomm = lire16(rep, pos + 32);
    // Both length checks precede any write, so a false return leaves pos and e as they were.
    if (pos + 46 + lnom + lextra + lcomm > rep.size())
        return false;
    e = EntreeCentrale{};
    e.versionAuteur = lire16(rep, pos + 4);
    e.drapeaux = lire16(rep, pos + 8);
    e.methode = lire16(rep, pos + 10);
    e.heureDos = lire16(rep, pos + 12);
    e.dateDos = lire16(rep, pos + 14);
    e.crc = lire32(rep, pos + 16);
    e.tailleCompressee = lire32(rep, pos + 20);
    e.tailleDecompressee = lire32(rep, pos + 24);
    e.attributsExternes = lire32(rep, pos + 38);
    e.positionLocale = lire32(rep, pos + 42);
    const std::string_view brut = rep.substr(pos + 46, lnom);
    const std::string_view extra = rep.substr(pos + 46 + lnom, lextra);

    // Noted before the loop, since appliquerZip64 overwrites the very values tested here.
    const bool t = e.tailleDecompressee == 0xFFFFFFFFu;
    const bool c = e.tailleCompressee == 0xFFFFFFFFu;
    const bool p = e.positionLocale == 0xFFFFFFFFu;
    for (std::size_t i = 0; i + 4 <= extra.size();) {
        const std::uint16_t id = lire16(extra, i);
        // A field claiming more than what remains is cut to fit; the loop condition keeps the
        // subtraction from going below zero.
        const std::size_t n = std::min<std::size_t>(lire16(extra, i + 2), extra.size() - i - 4);
        if (id == 0x0001 && (t || c || p))
            appliquerZip64(extra.substr(i + 4, n), e, t, c, p);
        i += 4 + n;
    }
    e.nom = decoderNom(brut, e.drapeaux, e.versionAuteur, extra);
    e.dossier = !brut.empty() && (brut.back() == '/' || brut.back() == '\\');
    pos += 46 + lnom + lextra + lcomm;
    return true;
}

// Code page 850, bytes 128..255.
static constexpr std::array<char16_t, 128> cp850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

QString depuisCp850(std::string_view brut)
{
    QString s;
    s.reserve(static_cast<qsizetype>(brut.size()));
    for (char c : brut) {
        // Unsigned, so that the table index cannot be negative. Byte 0x82 is 130 and reads
        // cp850[2], "é".
        const auto b = static_cast<unsigned char>(c);
        s.append(b < 128 ? QChar(b) : QChar(cp850[b - 128]));
    }
    return s;
}

static bool utf8Valide(std::string_view brut, QString& texte)
{
    // Stateless decoding treats the name as complete, so a sequence cut off at its end is an
    // error. The text is filled in even when the result is false.
    QStringDecoder decodeur(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    texte = decodeur.decode(QByteArrayView(brut.data(), static_cast<qsizetype>(brut.size())));
    return !decodeur.hasError();
}

// The Unicode path field (id 0x7075): version 1, the CRC-32 of the stored
// name it stands for, then the name in UTF-8.
static bool cheminUnicode(std::string_view brut, std::string_view extra, QString& nom)
{
    for (std::size_t i = 0; i + 4 <= extra.size();) {
        const std::uint16_t id = lire16(extra, i);
        const std::size_t n = std::min<std::size_t>(lire16(extra, i + 2), extra.size() - i - 4);
        if (id == 0x7075 && n >= 5 && static_cast<unsigned char>(extra[i + 4]) == 1) {
            const auto crc = static_cast<std::uint32_t>(
                crc32_z(0, reinterpret_cast<const Bytef*>(brut.data()), brut.size()));
            // The CRC ties the field to the stored name: if an entry was renamed and the field
            // left behind, they differ and the field is ignored.
            if (crc == lire32(extra, i + 5))
                return utf8Valide(extra.substr(i + 9, n - 5), nom);
        }
        i += 4 + n;
    }
    return false;
}

QString decoderNom(std::string_view brut, std::uint16_t drapeaux, std::uint16_t versionAuteur,
                   std::string_view extra)
{
    QString nom;
    // The flag settles the matter: invalid sequences become replacement characters, and no other
    // encoding is tried.
    if (drapeaux & DrapeauUtf8) {
        utf8Valide(brut, nom);
        return nom;
    }
    if (cheminUnicode(brut, extra, nom))
        return nom;
    // The high byte names the system: 0x031E gives 3.
    const int systeme = versionAuteur >> 8;
    if (systeme == 3 || systeme == 19) { // Unix, macOS: the bytes of the maker's own file names
        if (utf8Valide(brut, nom))
            return nom;
        return cp1252::toUnicode(brut);
    }
    return depuisCp850(brut);
}

QDateTime dateDos(std::uint16_t date, std::uint16_t heure)
{
    const QDate d(1980 + (date >> 9), (date >> 5) & 0x0F, date & 0x1F);
    // Seconds are stored halved: 0x53CA is 10:30:20. A stored 30 gives 60 seconds, which is
    // invalid, as is a date of 0 with its month and day 0.
    const QTime t((heure >> 11) & 0x1F, (heure >> 5) & 0x3F, (heure & 0x1F) * 2);
    if (!d.isValid() || !t.isValid())
        return {};
    return QDateTime(d, t);
}

} // namespace zipformat
