// Packing a folder into a .tarvo archive. The entries go through zlib into
// a work file beside the archive, through one buffer (the small ones
// packed ahead on other cores, the big ones streamed); the work file is
// renamed over the archive once whole, so that a failure keeps the old one.
#include "archive/tarvo_atelier.h"
#include "archive/tarvo_interne.h"
#include "archive/tarvo_parcours.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichierfixe.h"
#include "platform/text/cp1252.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvo
{

namespace
{

using namespace interne;

constexpr std::size_t TailleTampon = 1024 * 1024;

// The archive being written: a buffer in front of the work file, with the
// fields written ahead (N, each D) set once known.
class Sortie
{
public:
    // Makes no file yet: ouvrir does, and must succeed before the buffer has to be emptied.
    explicit Sortie(const QByteArray& chemin) : chemin_(chemin) { tampon_.reserve(TailleTampon); }
    Sortie(const Sortie&) = delete;
    Sortie& operator=(const Sortie&) = delete;
    ~Sortie()
    {
        // An open fd_ means the work file was never finished. Every early return of empaqueter
        // relies on this to remove it.
        if (fd_ >= 0) {
            ::close(fd_);
            ::unlink(chemin_.constData());
        }
    }

    bool ouvrir()
    {
        // O_EXCL refuses a name already taken, so an existing file is neither emptied here nor
        // removed by the destructor.
        fd_ = ::open(chemin_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        return fd_ >= 0 || garder(errno);
    }
    // The position in the finished archive, counting the bytes still in the buffer. With 1,000
    // bytes in the file and 24 in the buffer it is 1,024.
    int64_t position() const { return ecrits_ + static_cast<int64_t>(tampon_.size()); }
    int erreur() const { return erreur_; }

    bool ecrire(const void* p, std::size_t n)
    {
        const auto* o = static_cast<const char*>(p);
        // Empties the buffer first when the new bytes would not fit: with 1,000,000 bytes held,
        // 100 000 more pass 1,048,576. A block is thus never split between file and buffer, which
        // reecrire relies on.
        if (tampon_.size() + n > TailleTampon && !vider())
            return false;
        // A block this big goes straight to the file. The order holds because the buffer is empty
        // by now: had it held a single byte, the test above would have emptied it.
        if (n >= TailleTampon)
            return ecrireFichier(o, n);
        tampon_.insert(tampon_.end(), o, o + n);
        return true;
    }
    bool mot(int16_t v)
    {
        // Low byte first on every machine: 300 is written as 2C 01.
        const unsigned char o[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        return ecrire(o, 2);
    }
    bool long32(int32_t v)
    {
        unsigned char o[4];
        poser32(o, v);
        return ecrire(o, 4);
    }
    // Sets bytes already written (still in the buffer, or in the file).
    bool reecrire(int64_t position, const void* p, std::size_t n)
    {
        // The bytes to set must come from a single earlier call to ecrire; they then lie wholly in
        // the buffer or wholly in the file.
        if (position >= ecrits_) {
            std::memcpy(tampon_.data() + (position - ecrits_), p, n);
            return true;
        }
        // pwrite leaves the file offset where it is, so later writes still go to the end.
        return ::pwrite(fd_, p, n, position) == static_cast<ssize_t>(n) || garder(errno);
    }
    bool reecrire32(int64_t position, int32_t v)
    {
        unsigned char o[4];
        poser32(o, v);
        return reecrire(position, o, 4);
    }
    // Takes back everything from `position` on (an entry left out).
    bool revenir(int64_t position)
    {
        if (position >= ecrits_) {
            tampon_.resize(static_cast<std::size_t>(position - ecrits_));
            return true;
        }
        // The cut falls inside the file, so all the buffered bytes come after it and are dropped.
        // The lseek is needed because ftruncate does not move the offset: the next write would
        // otherwise leave a hole of zeros.
        tampon_.clear();
        if (::ftruncate(fd_, position) != 0 || ::lseek(fd_, position, SEEK_SET) < 0)
            return garder(errno);
        ecrits_ = position;
        return true;
    }
    // Whole and on the disk, then in place of `cible`.
    bool terminer(const QByteArray& cible)
    {
        if (!vider())
            return false;
        // The data goes to the disk before the rename, so that a power cut cannot leave the
        // archive's name on a file whose content never arrived.
        if (!fichierfixe::essai.sansSynchro && ::fdatasync(fd_) != 0)
            return garder(errno);
        const int fd = fd_;
        // Given up before close, so that the destructor does not close the descriptor a second
        // time. From here on the destructor no longer removes the work file, hence the unlink in
        // each failure below.
        fd_ = -1;
        if (::close(fd) != 0) {
            garder(errno);
            ::unlink(chemin_.constData());
            return false;
        }
        // Replaces an older archive in one step. The work file stands in the archive's own folder,
        // so the rename stays within one folder.
        if (::rename(chemin_.constData(), cible.constData()) != 0) {
            garder(errno);
            ::unlink(chemin_.constData());
            return false;
        }
        return true;
    }

private:
    static void poser32(unsigned char* o, int32_t v)
    {
        const auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            o[i] = static_cast<unsigned char>(u >> (8 * i));
    }
    // Always answers false, so that a caller can record the error and fail in one expression.
    bool garder(int e)
    {
        erreur_ = e;
        return false;
    }
    bool ecrireFichier(const char* p, std::size_t n)
    {
        while (n > 0) {
            const ssize_t k = ::write(fd_, p, n);
            if (k < 0 && errno == EINTR)
                continue;
            // A write that takes nothing sets no errno, so it is recorded as a full disk.
            if (k <= 0)
                return garder(k < 0 ? errno : ENOSPC);
            p += k;
            n -= static_cast<std::size_t>(k);
            // Advanced at each partial write, so that position() stays true to the file.
            ecrits_ += k;
        }
        return true;
    }
    bool vider()
    {
        const bool ok = ecrireFichier(tampon_.data(), tampon_.size());
        // Cleared even after a failed write: the callers then give the whole archive up.
        tampon_.clear();
        return ok;
    }

    QByteArray chemin_;
    int fd_ = -1;
    int64_t ecrits_ = 0; // bytes in the file; the buffer follows them
    std::vector<char> tampon_;
    int erreur_ = 0;
};

class Deflation
{
public:
    // One stream serves all the entries written directly, reset between them. The member z is
    // zeroed before this body runs, which lets zlib use its default allocator.
    Deflation() { pret_ = deflateInit(&z, 9) == Z_OK; }
    ~Deflation()
    {
        if (pret_)
            deflateEnd(&z);
    }
    Deflation(const Deflation&) = delete;
    Deflation& operator=(const Deflation&) = delete;
    bool pret() const { return pret_; }
    z_stream z{};

private:
    bool pret_ = false;
};

// Absent leaves one entry out and packing goes on; TropGros, Echec and Annule end it.
enum class Paquet { Ecrit, Absent, TropGros, Echec, Annule };

// One entry: L, the name, D (set at the end) and the packed stream.
Paquet empaqueterFichier(const Parcours::Fichier& f, Sortie& s, Deflation& d, Progression& prog,
                         int64_t& fait)
{
    // O_NOFOLLOW makes the opening fail if a link has taken the file's place since the walk; the
    // entry then counts as absent.
    const int fd = ::open(f.local.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    struct stat st {
    };
    if (fd < 0)
        return Paquet::Absent;
    // Looks at the open descriptor, not at the path, so the file tested is the one that will be
    // read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Paquet::Absent;
    }
    const int64_t debut = s.position();
    if (!s.mot(static_cast<int16_t>(f.nom.size())) || !s.ecrire(f.nom.data(), f.nom.size()) || !s.long32(0)) {
        ::close(fd);
        return Paquet::Echec;
    }
    // D is the last field written, so it starts four bytes back. For an entry at 4 with a 13-byte
    // name, L is at 4, the name at 6, D at 19 and the stream at 23.
    const int64_t champD = s.position() - 4;
    deflateReset(&d.z);
    std::vector<char> entree(static_cast<std::size_t>(Morceau)), sortie(static_cast<std::size_t>(Morceau));
    int64_t paquet = 0;
    Paquet issue = Paquet::Ecrit;
    for (bool fin = false; !fin && issue == Paquet::Ecrit;) {
        const ssize_t lu = ::read(fd, entree.data(), entree.size());
        if (lu < 0 && errno == EINTR)
            continue;
        if (lu < 0) {
            issue = Paquet::Absent; // unreadable: left out like a vanished file
            break;
        }
        // A read of zero bytes marks the end and triggers Z_FINISH. An empty file goes through
        // this too and still gets a complete zlib stream.
        fin = lu == 0;
        fait += lu;
        d.z.next_in = reinterpret_cast<Bytef*>(entree.data());
        d.z.avail_in = static_cast<uInt>(lu);
        int r = Z_OK;
        // A full output buffer means deflate may hold more, so it is called again with what is
        // left of the input. Z_STREAM_END covers the stream that ends exactly at the edge of the
        // buffer.
        do {
            d.z.next_out = reinterpret_cast<Bytef*>(sortie.data());
            d.z.avail_out = static_cast<uInt>(sortie.size());
            r = deflate(&d.z, fin ? Z_FINISH : Z_NO_FLUSH);
            const std::size_t n = sortie.size() - d.z.avail_out;
            paquet += static_cast<int64_t>(n);
            // Tested before the bytes are written. The break leaves the inner loop, and the
            // changed issue then ends the outer one.
            if (paquet > MaxPaquet) {
                issue = Paquet::TropGros;
                break;
            }
            if (n > 0 && !s.ecrire(sortie.data(), n)) {
                issue = Paquet::Echec;
                break;
            }
        } while (d.z.avail_out == 0 && r != Z_STREAM_END);
        if (issue == Paquet::Ecrit && !prog.pendant(fait, static_cast<std::size_t>(lu)))
            issue = Paquet::Annule;
    }
    ::close(fd);
    // An absent file is the one case where packing continues, so its L, name, D and partial stream
    // are taken back. The other failures need no undoing, since the whole work file is discarded.
    // The bytes already counted in fait stay counted.
    if (issue == Paquet::Absent)
        return s.revenir(debut) ? Paquet::Absent : Paquet::Echec;
    if (issue != Paquet::Ecrit)
        return issue;
    return s.reecrire32(champD, static_cast<int32_t>(paquet)) ? Paquet::Ecrit : Paquet::Echec;
}

// One entry packed ahead: L, the name, D and the stream. A file gone since
// the walk (the progression hook between entries may remove it) is left
// out, as the stream would find it.
Paquet ecrireEmballage(const Parcours::Fichier& f, Atelier::Emballage e, Sortie& s, Progression& prog,
                       int64_t& fait)
{
    struct stat st {
    };
    // The content was read earlier by a worker; lstat merely asks whether the name still exists.
    if (e.issue == Atelier::Emballage::Absent || ::lstat(f.local.constData(), &st) != 0)
        return Paquet::Absent;
    if (e.issue == Atelier::Emballage::TropGros)
        return Paquet::TropGros;
    if (e.issue == Atelier::Emballage::Echec)
        return Paquet::Echec;
    // The stream is complete, so D is known and goes out in its place, with nothing to set
    // afterwards.
    if (!s.mot(static_cast<int16_t>(f.nom.size())) || !s.ecrire(f.nom.data(), f.nom.size()) ||
        !s.long32(static_cast<int32_t>(e.flux.size())) || !s.ecrire(e.flux.data(), e.flux.size()))
        return Paquet::Echec;
    fait += e.lus;
    return prog.pendant(fait, static_cast<std::size_t>(e.lus)) ? Paquet::Ecrit : Paquet::Annule;
}

Resultat echec(Resultat r, Statut s, std::string nom = {})
{
    r.statut = s;
    r.nom = std::move(nom);
    // The archive is not put in place, so no file or folder counts as written. The other counts,
    // such as liens and absents, are kept.
    r.fichiers = r.dossiers = 0;
    return r;
}

// The archive's local path: only its file name in lower case, its folder
// resolved as every path is (an existing file of that name in another case
// is the one replaced).
QString cheminArchive(const std::string& archive)
{
    const std::string nom = chemins::nomFichier(archive);
    if (nom.empty())
        return {};
    // For "C:\Sauve\Mai.TARVO" the folder part keeps its case, "C:\Sauve\", and the file name
    // becomes "mai.tarvo".
    const std::string dossier = archive.substr(0, archive.size() - nom.size());
    return chemins::versLocal(dossier + cp1252::lower(nom));
}

} // namespace

Resultat empaqueter(std::string_view dossier, std::string_view archive, const Options& options)
{
    Resultat r;
    const std::string source = cp1252::trim(dossier);
    const std::string cheminWindows = cp1252::trim(archive);
    if (source.empty() || cheminWindows.empty())
        return echec(r, Statut::Introuvable);
    const QString racine = chemins::versLocal(source);
    if (racine.isEmpty() || !QFileInfo(racine).isDir())
        return echec(r, Statut::Introuvable, source);
    const QString cible = cheminArchive(cheminWindows);
    const QString dossierArchive = QFileInfo(cible).path();
    if (cible.isEmpty() || !QFileInfo(dossierArchive).isDir())
        return echec(r, Statut::EcritureImpossible, cheminWindows);

    // The whole tree is walked before the work file is made, so a failed walk or a folder without
    // files leaves nothing on the disk.
    Parcours p;
    const Resultat parcours = parcourir(QFile::encodeName(racine), p);
    r.liens = parcours.liens;
    if (!parcours.ok())
        return echec(r, parcours.statut, parcours.nom);
    if (p.fichiers.empty())
        return echec(r, Statut::RienAArchiver);

    Deflation deflation;
    // The header is the mark, then N written as 0 at offset 2, to be set once the entries really
    // written are counted.
    Sortie s(QFile::encodeName(nomTravail(dossierArchive, "~")));
    if (!deflation.pret() || !s.ouvrir() || !s.mot(Marque) || !s.mot(0))
        return echec(r, disquePlein(s.erreur()) ? Statut::DisquePlein : Statut::EcritureImpossible,
                     cheminWindows);
    Progression prog(options, p.octets);
    int64_t fait = 0;
    // Keeps a reference to p.fichiers, which must not change from here on. Declared after p, it is
    // destroyed first and joins its threads while the list still exists.
    Atelier atelier(p.fichiers);
    for (std::size_t i = 0; i < p.fichiers.size(); ++i) {
        const Parcours::Fichier& f = p.fichiers[i];
        if (!prog.entre(fait))
            return echec(r, Statut::Annule);
        // Entries are taken in rising order, as prendre requires: each one taken lets the workers
        // move further ahead.
        const Paquet paquet = atelier.prend(i) ? ecrireEmballage(f, atelier.prendre(i), s, prog, fait)
                                               : empaqueterFichier(f, s, deflation, prog, fait);
        switch (paquet) {
        case Paquet::Ecrit:
            ++r.fichiers;
            // Set for files actually written. A folder whose files have all vanished since the
            // walk therefore joins the section below.
            p.dossiers[f.dossier].tientFichier = true;
            break;
        case Paquet::Absent:
            ++r.absents;
            break;
        case Paquet::TropGros:
            return echec(r, Statut::FichierTropGros, f.nom);
        case Paquet::Annule:
            return echec(r, Statut::Annule);
        case Paquet::Echec:
            return echec(r, disquePlein(s.erreur()) ? Statut::DisquePlein : Statut::EcritureImpossible,
                         cheminWindows);
        }
    }
    // Every file the walk found has gone since; returning here leaves an older archive in place.
    if (r.fichiers == 0)
        return echec(r, Statut::RienAArchiver);

    // The section: every folder below the packed one whose own level holds
    // no archived file, in walk order.
    std::vector<const std::string*> vides;
    if (options.dossiersvides) {
        // Starts at 1 because place 0 is the packed folder itself, which never goes in the
        // section.
        for (std::size_t i = 1; i < p.dossiers.size(); ++i) {
            if (!p.dossiers[i].tientFichier)
                vides.push_back(&p.dossiers[i].nom);
        }
    }
    // Checked before the count is narrowed to the Int16 M.
    if (static_cast<int64_t>(vides.size()) > MaxCompte)
        return echec(r, Statut::TropDeFichiers);
    bool ok = s.mot(static_cast<int16_t>(vides.size()));
    const int16_t n = static_cast<int16_t>(r.fichiers);
    const unsigned char compte[2] = {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8)};
    // N counts the files written, not those the walk found: with 10 found and 1 gone it is 9.
    ok = ok && s.reecrire(2, compte, 2);
    for (std::size_t i = 0; ok && i < vides.size(); ++i)
        ok = s.ecrire(vides[i]->data(), vides[i]->size());
    // Nothing has touched the old archive until this call, so a failure up to here keeps it.
    if (!ok || !s.terminer(QFile::encodeName(cible)))
        return echec(r, disquePlein(s.erreur()) ? Statut::DisquePlein : Statut::EcritureImpossible,
                     cheminWindows);
    r.dossiers = static_cast<int32_t>(vides.size());
    return r;
}

} // namespace tarvo
