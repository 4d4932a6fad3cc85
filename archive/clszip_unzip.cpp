/*
 * Opens a zip archive, lists its files and extracts one or all of them below a target folder.
 * ZipOpen reads the central directory into a `Listage`, and the query methods answer from that
 * listing by file number, starting at 1. Both extraction methods go through `extraire`, which
 * walks the entries in directory order, works out each target path and passes it to
 * `extraireEntree`. There the data is copied or inflated block by block, and the output is
 * completed only when size and CRC agree with the directory.
 */
#include "archive/clszip_unzip.h"

#include "archive/extraction.h"
#include "platform/fs/chemins.h"
#include "platform/fs/dossiercible.h"
#include "platform/text/cp1252.h"

#include <QFileInfo>

#include <array>
#include <cmath>
#include <zlib.h>

using zipformat::EntreeCentrale;

namespace
{

constexpr qint64 TailleBloc = 256 * 1024;

// Work buffers, left uninitialised: every byte is written before it is read.
struct Tampons {
    std::unique_ptr<char[]> entreeBloc = std::make_unique_for_overwrite<char[]>(TailleBloc);
    std::unique_ptr<char[]> sortieBloc = std::make_unique_for_overwrite<char[]>(TailleBloc);
    char* entree() { return entreeBloc.get(); }
    char* sortie() { return sortieBloc.get(); }
};

// `Laisse` means that something already stands at the target and overwriting is off; `extraire`
// does not count it as a failure.
enum class Issue { Ecrit, Laisse, Echec };

// Copies a stored entry to the output, its CRC-32 computed on the way.
bool copierStocke(QFile& f, qint64 taille, fichiers::FichierCible& sortie, Tampons& t, uLong& crc)
{
    while (taille > 0) {
        const qint64 n = f.read(t.entree(), std::min(taille, TailleBloc));
        // The archive ending before `taille` bytes were read is a failure, not a short copy.
        if (n <= 0)
            return false;
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(t.entree()), static_cast<z_size_t>(n));
        if (!sortie.ecrire(t.entree(), n))
            return false;
        taille -= n;
    }
    return true;
}

// Inflates a raw deflate stream of `taille` bytes; refuses a stream that ends
// early, that is damaged, or that gives more than `attendu` bytes.
bool inflerEntree(QFile& f, qint64 taille, std::uint64_t attendu, fichiers::FichierCible& sortie, Tampons& t,
                  uLong& crc)
{
    z_stream zs{};
    // Negative window bits tell zlib to expect no zlib header or checksum, which zip entries do
    // not carry.
    if (inflateInit2(&zs, -MAX_WBITS) != Z_OK)
        return false;
    std::uint64_t produit = 0;
    bool ok = false;
    for (;;) {
        // Input is read again only once zlib has used up the last block. `taille` is what remains
        // to be read, so the read never runs into the next entry.
        if (zs.avail_in == 0 && taille > 0) {
            const qint64 n = f.read(t.entree(), std::min(taille, TailleBloc));
            if (n <= 0)
                break;
            taille -= n;
            zs.next_in = reinterpret_cast<Bytef*>(t.entree());
            zs.avail_in = static_cast<uInt>(n);
        }
        zs.next_out = reinterpret_cast<Bytef*>(t.sortie());
        zs.avail_out = static_cast<uInt>(TailleBloc);
        const int r = inflate(&zs, Z_NO_FLUSH);
        // Z_BUF_ERROR only says that this call could make no progress; the test at the end of the
        // loop decides whether more input can still come.
        if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR)
            break;
        const auto n = static_cast<std::size_t>(TailleBloc - zs.avail_out);
        produit += n;
        // Tested before the block is written, so the output never receives more than `attendu`
        // bytes, however far the stream would expand.
        if (produit > attendu)
            break;
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(t.sortie()), n);
        if (!sortie.ecrire(t.sortie(), static_cast<qint64>(n)))
            break;
        if (r == Z_STREAM_END) {
            ok = true;
            break;
        }
        // Without this a truncated stream would loop for ever: no output, no input left, and no
        // end mark to come.
        if (n == 0 && zs.avail_in == 0 && taille == 0)
            break; // the stream stops before its end
    }
    // Failures leave the loop by `break` rather than `return`, so that zlib's state is freed here.
    inflateEnd(&zs);
    return ok && produit == attendu;
}

// Writes the entry at `pieces` below the target, never through a link.
Issue extraireEntree(QFile& f, const EntreeCentrale& e, fichiers::DossierCible& dest,
                     const QStringList& pieces, bool remplacer, Tampons& t)
{
    char genre = 0;
    if (dest.examiner(pieces, genre) != fichiers::Acces::Ok)
        return Issue::Echec;
    if (genre != 0) {
        // With overwriting off anything at the path is left alone; with it on only a plain file
        // may be replaced, and a folder there makes the entry fail.
        if (!remplacer)
            return Issue::Laisse;
        if (genre != 'f')
            return Issue::Echec;
    }
    // Only methods 0 (stored) and 8 (deflated) can be read, and only without encryption.
    if ((e.drapeaux & zipformat::DrapeauChiffre) || (e.methode != 0 && e.methode != 8))
        return Issue::Echec;
    // Comes before the casts to signed numbers: with both values at most the file size, neither
    // the casts nor the sum `debut + taille` can overflow.
    if (e.tailleCompressee > static_cast<std::uint64_t>(f.size()) ||
        e.positionLocale > static_cast<std::uint64_t>(f.size()))
        return Issue::Echec;

    // The local header only tells where the data begins; everything else
    // comes from the central directory.
    char tete[30];
    const auto position = static_cast<qint64>(e.positionLocale);
    if (!f.seek(position) || f.read(tete, 30) != 30)
        return Issue::Echec;
    const std::string_view vue(tete, 30);
    if (zipformat::lire32(vue, 0) != zipformat::SignatureLocale)
        return Issue::Echec;
    // The name and extra field may have other lengths here than in the central directory, so they
    // are read from this header. For a header at 0 with an 8-byte name and no extra field, the
    // data begins at 30 + 8 + 0 = 38.
    const qint64 debut = position + 30 + zipformat::lire16(vue, 26) + zipformat::lire16(vue, 28);
    const auto taille = static_cast<qint64>(e.tailleCompressee);
    if (debut + taille > f.size() || !f.seek(debut))
        return Issue::Echec;
    // copierStocke goes by the packed size alone, so a differing declared size has to be caught
    // here.
    if (e.methode == 0 && e.tailleCompressee != e.tailleDecompressee)
        return Issue::Echec;

    // The output is opened only after the header checks, so an entry they refuse never touches the
    // target.
    fichiers::FichierCible sortie;
    if (sortie.ouvrir(dest, pieces, remplacer) != fichiers::Acces::Ok)
        return Issue::Echec;
    uLong crc = crc32_z(0, nullptr, 0);
    // Some writers store an empty file as "deflated" with no data at all.
    const bool videSansFlux = e.methode == 8 && taille == 0 && e.tailleDecompressee == 0;
    // An empty file without a stream goes to copierStocke, which reads nothing and leaves the CRC
    // at 0; the inflater would fail for want of an end mark.
    const bool lu = videSansFlux || e.methode == 0
                        ? copierStocke(f, taille, sortie, t, crc)
                        : inflerEntree(f, taille, e.tailleDecompressee, sortie, t, crc);
    if (!lu || static_cast<std::uint32_t>(crc) != e.crc)
        return Issue::Echec;
    return sortie.terminer(zipformat::dateDos(e.dateDos, e.heureDos)) ? Issue::Ecrit : Issue::Echec;
}

// The pieces of the path an entry is written to. With the folders kept, a
// name that is absolute, names a drive or climbs with ".." is refused;
// without them only the last piece counts. ":" is not kept in names.
bool piecesCible(const QString& nom, bool garderChemin, QStringList& pieces)
{
    if (garderChemin) {
        if (!extraction::decouperNom(nom, pieces))
            return false;
    } else {
        // Both separators count: "a/b\c.txt" gives "c.txt". A name ending in a separator leaves an
        // empty piece and is refused.
        const qsizetype i = std::max(nom.lastIndexOf(u'/'), nom.lastIndexOf(u'\\'));
        const QString dernier = nom.mid(i + 1);
        if (dernier.isEmpty() || dernier == u"." || dernier == u".." || dernier.contains(QChar(0)))
            return false;
        pieces = QStringList{dernier};
    }
    // Done after decouperNom has seen the name as it was, so that a drive is still recognised
    // there. "a:b.txt" becomes "a_b.txt".
    for (QString& p : pieces)
        p.replace(u':', u'_');
    return true;
}

int pourcentage(std::int32_t k, std::int32_t total)
{
    // 1 of 8 is 12.5 and gives 12; 3 of 8 is 37.5 and gives 38. `total` is not 0 here, as a file
    // has just been handled.
    return static_cast<int>(std::nearbyint(100.0 * k / total)); // halves to even
}

} // namespace

clsZip_UnZip::~clsZip_UnZip()
{
    ZipClose();
}

// An extraction under way keeps its own reference to the file, which closes
// when the last owner lets it go.
void clsZip_UnZip::ZipClose()
{
    // The listing is not dropped: names, sizes and dates of the last archive read can still be
    // asked for after closing.
    fichier_.reset();
    positionFin_ = 0;
}

bool clsZip_UnZip::ZipOpen(std::string_view ZipPath)
{
    // Closing comes first, so a failed opening leaves no file open, while the earlier listing
    // stays in place.
    ZipClose();
    const QString local = chemins::versLocal(ZipPath);
    if (local.isEmpty() || !QFileInfo(local).isFile())
        return false;
    auto f = std::make_shared<QFile>(local);
    if (!f->open(QIODevice::ReadOnly))
        return false;
    extraction::ceder();
    zipformat::FinRepertoire fin;
    if (!zipformat::trouverFin(*f, fin))
        return false;

    fichier_ = f;
    // Kept one higher than the real position, so that an end record at byte 0, as in an empty
    // archive, differs from the 0 set by ZipClose.
    positionFin_ = fin.position + 1;
    commentaire_ = fin.commentaire;

    auto l = std::make_shared<Listage>();
    l->chemin = local;
    // Such an archive still opens and can be listed; `extraire` refuses it.
    l->disquesDifferents = fin.disque != fin.disqueRepertoire;

    // An archive with bytes put before it (a self-extracting stub) keeps
    // offsets counted from its own start: find the shift from where the
    // directory really ends.
    qint64 debut = static_cast<qint64>(std::min<std::uint64_t>(fin.debutRepertoire, INT64_MAX));
    qint64 decalage = 0;
    // The directory ends where the end record starts. With 1000 bytes put in front, a directory
    // declared at 500 with size 200 and an end record at 1700, `reel` is 1500 and the shift 1000.
    const qint64 reel =
        fin.position - static_cast<qint64>(std::min<std::uint64_t>(fin.tailleRepertoire, INT64_MAX));
    auto signatureEn = [&](qint64 pos) {
        char s[4];
        return pos >= 0 && f->seek(pos) && f->read(s, 4) == 4 &&
               zipformat::lire32(std::string_view(s, 4), 0) == zipformat::SignatureCentrale;
    };
    // The shift is taken only when the declared place holds no entry and the computed one does; a
    // gap between the directory and the end record is therefore not mistaken for a shift.
    if (!fin.zip64 && reel > debut && !signatureEn(debut) && signatureEn(reel)) {
        decalage = reel - debut;
        debut = reel;
    }

    std::string repertoire;
    const qint64 finRep = fin.zip64 ? f->size() : fin.position;
    // Cut to what the file can hold, so that a wrong size field cannot ask for a huge buffer.
    const qint64 taille = std::min<qint64>(
        static_cast<qint64>(std::min<std::uint64_t>(fin.tailleRepertoire, INT64_MAX)), finRep - debut);
    if (debut >= 0 && taille > 0 && f->seek(debut)) {
        repertoire.resize(static_cast<std::size_t>(taille));
        if (f->read(repertoire.data(), taille) != taille)
            repertoire.clear();
    }

    std::size_t pos = 0;
    EntreeCentrale e;
    while (zipformat::lireEntree(repertoire, pos, e)) {
        // Added once here, so that extraction can use the position directly in the file.
        e.positionLocale += static_cast<std::uint64_t>(decalage);
        l->entrees.push_back(e);
        if (l->entrees.size() % 256 == 0)
            extraction::ceder();
    }
    // Counts are 16-bit without ZIP64: archives of more than 65,535 entries
    // read on to the end of the directory and compare modulo 65,536.
    const std::uint64_t lues = l->entrees.size();
    // For 70,000 entries the 16-bit count holds 70,000 - 65,536 = 4,464. A damaged directory does
    // not stop the opening: the entries read are listed, and only ExtractAllFiles reports the
    // damage.
    l->abime =
        pos < repertoire.size() || (fin.zip64 ? lues != fin.nbEntrees : (lues & 0xFFFF) != fin.nbEntrees);

    // `listees` and `noms` grow together: file number n has its entry index and its name at n - 1.
    // Folders get no number, so for "a/", "a/x", "y" number 1 is "a/x".
    for (std::size_t i = 0; i < l->entrees.size(); ++i) {
        if (l->entrees[i].dossier)
            continue;
        std::string nom = cp1252::fromUnicode(l->entrees[i].nom);
        for (char& c : nom) {
            if (c == '/')
                c = '\\';
        }
        l->listees.push_back(i);
        l->noms.push_back(std::move(nom));
    }
    // Replaced as a whole at the end, so an extraction still running on the old listing is not
    // disturbed.
    listage_ = std::move(l);
    extraction::ceder();
    return true;
}

std::int32_t clsZip_UnZip::FileCount() const
{
    return static_cast<std::int32_t>(std::min<std::size_t>(listage_->listees.size(), INT32_MAX));
}

const EntreeCentrale* clsZip_UnZip::ligne(std::int32_t numero) const
{
    if (numero < 1 || numero > FileCount())
        return nullptr;
    // The pointer is good only as long as this listing lives, so it should not be kept across
    // another ZipOpen.
    return &listage_->entrees[listage_->listees[static_cast<std::size_t>(numero - 1)]];
}

std::string clsZip_UnZip::FileName(std::int32_t FileNumber) const
{
    if (!ligne(FileNumber))
        return {};
    return listage_->noms[static_cast<std::size_t>(FileNumber - 1)];
}

std::int64_t clsZip_UnZip::FileCompressedSize(std::int32_t FileNumber) const
{
    const EntreeCentrale* e = ligne(FileNumber);
    return e ? static_cast<std::int64_t>(e->tailleCompressee) : 0;
}

std::int64_t clsZip_UnZip::FileUncompressedSize(std::int32_t FileNumber) const
{
    const EntreeCentrale* e = ligne(FileNumber);
    return e ? static_cast<std::int64_t>(e->tailleDecompressee) : 0;
}

QDateTime clsZip_UnZip::FileDateAndTime(std::int32_t FileNumber) const
{
    // Answered for a number out of range as well as for an entry whose date is not valid.
    const QDateTime zero(QDate(1601, 1, 1), QTime(0, 0));
    const EntreeCentrale* e = ligne(FileNumber);
    if (!e)
        return zero;
    const QDateTime d = zipformat::dateDos(e->dateDos, e->heureDos);
    return d.isValid() ? d : zero;
}

std::string clsZip_UnZip::FileList(std::string_view CaractereSeparateur) const
{
    // This reference keeps the listing alive should `listage_` be replaced before the loop ends.
    const auto l = listage_;
    std::string liste;
    for (std::size_t i = 0; i < l->noms.size(); ++i) {
        if (i > 0)
            liste += CaractereSeparateur;
        liste += l->noms[i];
        if ((i + 1) % 50 == 0)
            extraction::ceder();
    }
    return liste;
}

std::string clsZip_UnZip::ZLibVersion()
{
    const char* v = zlibVersion();
    return v ? std::string(v) : std::string();
}

std::string clsZip_UnZip::Conv_ASCII_ISO(std::string_view sChaine)
{
    // Built on the first call. It starts with each byte standing for itself, then the pairs change
    // some: 130 becomes 233, while 65, in no pair, stays 65.
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i);
        const int paires[][2] = {
            {128, 199}, {129, 252}, {130, 233}, {131, 226}, {132, 228}, {133, 224}, {134, 229}, {135, 231},
            {136, 234}, {137, 235}, {138, 232}, {139, 239}, {140, 238}, {141, 236}, {142, 196}, {143, 197},
            {144, 201}, {147, 244}, {148, 246}, {149, 242}, {150, 251}, {151, 249}, {152, 255}, {153, 214},
            {154, 220}, {160, 225}, {161, 237}, {162, 243}, {163, 250}, {164, 241}, {165, 209}, {181, 193},
            {182, 194}, {183, 192}, {198, 227}, {199, 195}, {210, 202}, {211, 203}, {212, 200}, {214, 205},
            {215, 206}, {216, 207}, {222, 204}, {224, 211}, {226, 212}, {227, 210}, {228, 245}, {229, 213},
            {230, 181}, {233, 218}, {234, 219}, {235, 217}, {236, 253}, {237, 221},
        };
        for (const auto& p : paires)
            t[static_cast<std::size_t>(p[0])] = static_cast<unsigned char>(p[1]);
        return t;
    }();
    std::string s(sChaine);
    // Without the cast to unsigned, a byte above 127 could become a negative index.
    for (char& c : s)
        c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return s;
}

bool clsZip_UnZip::ExtractSingleFile(std::int32_t FileNumber, std::string_view FolderPath, bool PreservePath,
                                     bool Overwrite)
{
    // 0 must not get through, since `extraire` takes it as a request for everything.
    if (FileNumber < 1)
        return false; // names no entry
    return extraire(FileNumber, FolderPath, PreservePath, Overwrite);
}

bool clsZip_UnZip::ExtractAllFiles(std::string_view FolderPath, bool PreservePath, bool Overwrite)
{
    return extraire(0, FolderPath, PreservePath, Overwrite);
}

// One pass over the directory: `numero` 0 extracts everything, else only
// that listed entry. Holds its own references to the open file and the
// listing, so that a `Progress` handler that closes or reopens the reader
// cannot pull them away from under the loop.
bool clsZip_UnZip::extraire(std::int32_t numero, std::string_view dossier, bool garderChemin, bool remplacer)
{
    if (!ZipIsOpen() || !fichier_)
        return false;
    const std::shared_ptr<const Listage> l = listage_;
    const std::shared_ptr<QFile> f = fichier_;
    if (l->disquesDifferents)
        return false;
    const auto total = static_cast<std::int32_t>(std::min<std::size_t>(l->listees.size(), INT32_MAX));
    if (numero > total)
        return false;
    fichiers::DossierCible dest;
    if (!dest.ouvrirWindows(dossier))
        return false;

    std::unique_ptr<Tampons> tampons;
    // A full run over a damaged directory extracts what it can but answers false; a single file is
    // judged on its own.
    bool toutBon = numero != 0 || !l->abime;
    std::int32_t k = 0;
    for (const EntreeCentrale& e : l->entrees) {
        QStringList pieces;
        if (e.dossier) {
            fichiers::Repertoire fait;
            // Folder entries matter only in a full run with folders kept. They move neither the
            // file count nor the progress.
            if (numero == 0 && garderChemin) {
                if (!piecesCible(e.nom, true, pieces) ||
                    dest.dossier(pieces, true, fait) != fichiers::Acces::Ok)
                    toutBon = false;
            }
            continue;
        }
        // Counts files in the order used for `listees`, so `k` is the number the caller knows the
        // file by.
        ++k;
        if (numero != 0 && k != numero)
            continue;

        const bool ok = piecesCible(e.nom, garderChemin, pieces);
        if (ok && !tampons)
            tampons = std::make_unique<Tampons>();
        // A failed entry does not stop the run, it only turns the answer to false. `!ok` is tested
        // first because the buffers may not exist yet when the name is refused.
        if (!ok || extraireEntree(*f, e, dest, pieces, remplacer, *tampons) == Issue::Echec)
            toutBon = false;

        bool annuler = false;
        if (Progress)
            Progress(numero == 0 ? pourcentage(k, total) : 100, annuler);
        // Leaves before `annuler` is looked at: cancelling has no effect on the extraction of a
        // single file.
        if (numero != 0)
            break;
        // Files already written stay. Cancelling at the last file also answers false, although
        // nothing was left to do.
        if (annuler)
            return false;
        extraction::ceder();
    }
    return toutBon;
}
