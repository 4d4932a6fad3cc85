/*
 * Packs the files of a folder tree into an archive cut into volumes, and lists or unpacks such
 * archives. creerzim sends its entries through Ecrivain, which writes new files beside the final
 * ones and renames them only in terminer, so a run that stops earlier has its temporary files
 * removed by the destructor. Reading branches on the first 16-bit word: mark 4 goes through
 * Lecteur, any other value through SourceVolumes and the tarvo library. Both readers follow the
 * continuation mark from one volume to the next. Collecting and listing share listefichiers and
 * nbfichiers, which creerzim and listerzim clear before they fill them.
 */
#include "script/instructions/zim.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "archive/extraction.h"
#include "archive/tarvo.h"
#include "common/ceder.h"
#include "platform/fs/chemins.h"
#include "platform/fs/dossiercible.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/text/cp1252.h"
#include "script/instructions/dossiers_collecte.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/outilsfichiers.h"

namespace Vexo2
{

int64_t limitevolumeessai = 0;
void (*progressionzim)(int32_t, int32_t) = nullptr;

namespace
{

constexpr int16_t marque = 4;
// Stands where a name length would, so a stored name must be shorter than this; creerzim leaves
// out files whose name is not.
constexpr int16_t suite = 32000;
// Cannot be mistaken for an entry, because a name length is at least 1.
constexpr int16_t finentrees = 0;

void progression(int16_t drapeau, int32_t valeur, int32_t maximum)
{
    // The hook is called only for flag 1 and only once one is installed; otherwise progress is
    // dropped silently.
    if (drapeau == 1 && progressionzim)
        progressionzim(valeur, maximum);
}

// ---- Writing.
class Ecrivain
{
public:
    Ecrivain(std::string archive, int64_t limite) : archive_(std::move(archive)), limite_(limite) {}
    // Covers every early return in creerzim: temporary volumes still held are deleted. After a
    // successful terminer the list is empty and nothing is removed.
    ~Ecrivain() { abandonner(); }

    bool ouvrir() { return nouveauvolume(); }
    bool ecrire(const void* p, std::size_t n)
    {
        // A short write counts as a failure, and so does a call before any volume is open.
        return f_ && f_->write(static_cast<const char*>(p), static_cast<qint64>(n)) == static_cast<qint64>(n);
    }
    // Writes the value's bytes in memory order, so the width on disk is the width of T. Callers
    // cast or name T to get the 16 or 32 bits the layout wants.
    template <class T> bool ecrirenombre(T v) { return ecrire(&v, sizeof v); }
    bool ecriretexte(const std::string& t) { return ecrire(t.data(), t.size()); }

    // After an entry of `n` bytes: a new volume when the running total passed the limit.
    bool compter(int64_t n)
    {
        // The test comes after the entry is written, so an entry is never split and a volume may
        // exceed the limit by its last entry. With a limit of 30, entries counted as 20 and 25
        // share a volume: 20 stays, 45 passes, the mark is written and the total restarts at 0.
        total_ += n;
        if (total_ <= limite_)
            return true;
        if (!ecrirenombre<int16_t>(suite))
            return false;
        total_ = 0;
        return nouveauvolume();
    }
    bool corrigercompte(int32_t n)
    {
        // The count sits at offset 2, just after the 16-bit mark, and in the first volume only.
        // That volume was closed if a second one was started, so it is reopened with ReadWrite,
        // which keeps its contents. Must run before terminer, which empties volumes_.
        QFile& premier = *volumes_.front().second;
        return premier.isOpen() || premier.open(QIODevice::ReadWrite)
                   ? (premier.seek(2) && premier.write(reinterpret_cast<const char*>(&n), 4) == 4)
                   : false;
    }
    // Puts every volume in place; the old archive stays until then.
    bool terminer()
    {
        bool ok = true;
        // All volumes are flushed and closed before the first rename, so a failed flush returns
        // while every old volume is still in place.
        for (auto& [nom, f] : volumes_) {
            ok = f->flush() && ok;
            f->close();
        }
        if (!ok)
            return false;
        for (auto& [nom, f] : volumes_) {
            // rename() replaces the old volume in one step.
            if (::rename(QFile::encodeName(f->fileName()).constData(),
                         QFile::encodeName(chemins::versLocal(nom)).constData()) != 0)
                return false;
        }
        // The files now bear their final names; dropping them here keeps the destructor from
        // deleting anything.
        volumes_.clear();
        return true;
    }

private:
    bool nouveauvolume()
    {
        if (f_)
            f_->close();
        // The number of volumes made so far is the index of the new one: 0 gives the archive's own
        // name, 1 the first numbered volume.
        std::string nom = nomvolume(archive_, static_cast<int>(volumes_.size()));
        // A new file beside the volume, never one that is already there.
        const QString base = chemins::versLocal(nom) + ".part";
        auto f = std::make_unique<QFile>();
        // Tries .part, then .part1 up to .part99. NewOnly makes the open fail on an existing file,
        // which moves on to the next name; a failure with no such file has another cause, such as
        // a missing folder, and ends the search at once.
        for (int essai = 0; essai < 100 && !f->isOpen(); ++essai) {
            f->setFileName(essai == 0 ? base : base + QString::number(essai));
            if (!f->open(QIODevice::ReadWrite | QIODevice::NewOnly) && !f->exists())
                return false;
        }
        if (!f->isOpen())
            return false;
        // f_ only points at the file. volumes_ owns it, and the pointer stays good when the vector
        // grows because the QFile itself does not move.
        f_ = f.get();
        volumes_.emplace_back(nom, std::move(f));
        return true;
    }
    void abandonner()
    {
        for (auto& [nom, f] : volumes_) {
            f->close();
            f->remove();
        }
        volumes_.clear();
    }

    std::string archive_;
    int64_t limite_;
    int64_t total_ = 0;
    QFile* f_ = nullptr;
    std::vector<std::pair<std::string, std::unique_ptr<QFile>>> volumes_;
};

// ---- Reading, as one stream through the volumes.
class Lecteur
{
public:
    explicit Lecteur(std::string archive) : archive_(std::move(archive)) {}

    bool ouvrir() { return ouvrirvolume(0); }
    bool lire(void* p, std::size_t n)
    {
        // All n bytes must come from the current volume: only liremot crosses into the next one,
        // so a field cut by the end of a file fails.
        return f_.isOpen() &&
               f_.read(static_cast<char*>(p), static_cast<qint64>(n)) == static_cast<qint64>(n);
    }
    template <class T> bool lirenombre(T& v) { return lire(&v, sizeof v); }
    bool lireoctets(std::size_t n, std::string& t)
    {
        // Never more than what is left: a damaged length cannot ask for gigabytes.
        if (static_cast<qint64>(n) > f_.bytesAvailable())
            return false;
        t.assign(n, '\0');
        return lire(t.data(), n);
    }
    // The length is checked first because a seek past the end of a file can succeed, and a
    // truncated entry would then be listed as whole.
    bool sauter(int64_t n) { return n <= f_.bytesAvailable() && f_.seek(f_.pos() + n); }
    // Reads an Int16 that may be the continuation mark: follows it into the next volume.
    bool liremot(int16_t& v)
    {
        // Loops because a volume may begin with another continuation mark. The bound ends a very
        // long chain of such volumes.
        for (int garde = 0; garde < 100000; ++garde) {
            if (!lirenombre(v))
                return false;
            if (v != suite)
                return true;
            if (!ouvrirvolume(volume_ + 1))
                return false;
        }
        return false;
    }
    // One entry: name and packed bytes (the bytes only when asked).
    bool lireentree(std::string& nom, std::string* octets)
    {
        int16_t l = 0;
        // Zero is refused too: the end mark met here means the header promised more entries than
        // the archive holds.
        if (!liremot(l) || l <= 0)
            return false;
        int32_t d = 0;
        // The name length comes through liremot but the packed length through lirenombre, since a
        // volume can end before an entry and not inside one.
        if (!lireoctets(static_cast<std::size_t>(l), nom) || !lirenombre(d) || d < 0)
            return false;
        // Listing passes null and steps over the packed bytes without loading them, leaving the
        // stream at the next entry.
        if (!octets)
            return sauter(d);
        return lireoctets(static_cast<std::size_t>(d), *octets);
    }

private:
    bool ouvrirvolume(int k)
    {
        f_.close();
        std::string nom = nomvolume(archive_, k);
        if (!fichiers::estFichier(nom))
            return false;
        f_.setFileName(chemins::versLocal(nom));
        volume_ = k;
        return f_.open(QIODevice::ReadOnly);
    }

    std::string archive_;
    QFile f_;
    int volume_ = 0;
};

// The head of a mark-4 archive: the mark and the 32-bit count.
struct Entete {
    int16_t marque = 0;
    int32_t nombre = 0;
};

bool lireentete(Lecteur& l, Entete& e)
{
    // The order follows the layout, and the first failure stops the chain. A negative count is
    // refused, so callers can loop up to it directly.
    return l.ouvrir() && l.lirenombre(e.marque) && e.marque == marque && l.lirenombre(e.nombre) &&
           e.nombre >= 0;
}

// The mark of the archive's first volume; 0 when it cannot be read.
int16_t marquearchive(const std::string& archive)
{
    QFile f(chemins::versLocal(archive));
    int16_t m = 0;
    // An archive shorter than two bytes gives 0, which differs from 4 and so sends the caller down
    // the library route.
    if (!f.open(QIODevice::ReadOnly) || f.read(reinterpret_cast<char*>(&m), 2) != 2)
        return 0;
    return m;
}

// Mark-3 archives (and every other mark but 4) are the .tarvo layout, read
// through the archive library; this source strings their volumes together,
// following the continuation mark into the next volume file.
class SourceVolumes : public tarvo::Source
{
public:
    explicit SourceVolumes(std::string archive) : archive_(std::move(archive)) {}
    bool ouvrir() { return fichier_.ouvrir(nomvolume(archive_, 0)); }

    int64_t lire(char* octets, int64_t n) override { return fichier_.lire(octets, n); }
    int64_t reste() const override { return fichier_.reste(); }
    bool sauter(int64_t n) override { return fichier_.sauter(n); }
    int64_t taille() const override { return fichier_.taille(); }
    Suite suivre() override
    {
        const std::string suivant = nomvolume(archive_, volume_ + 1);
        // volume_ moves on only after the next file has opened, so it keeps naming the volume last
        // opened.
        if (!fichiers::estFichier(suivant) || !fichier_.ouvrir(suivant))
            return Suite::Manquante;
        ++volume_;
        return Suite::Suivie;
    }

private:
    std::string archive_;
    tarvo::SourceFichier fichier_;
    int volume_ = 0;
};

// The levels of a stored name below the target; false for a name the
// archive guard refuses.
bool niveaux(const std::string& nom, QStringList& pieces)
{
    // The guard sees the stored Windows-1252 bytes, the splitting the Unicode text. Both must
    // accept the name before pieces is used.
    return tarvo::nomSur(nom) && extraction::decouperNom(cp1252::toUnicode(nom), pieces);
}

std::string preparerarchive(const std::string& archive)
{
    // Every entry point passes through here, so creating "Sauve.ZIM" and later reading it both
    // mean "sauve.zim".
    return cp1252::lower(cp1252::trim(archive));
}

// The folders of the folder section, recreated under the target when safe.
bool liredossiers(Lecteur& l, std::vector<std::string>& dossiers)
{
    int16_t fin = 0;
    // Read with liremot because the last entry may have filled its volume, which puts the end mark
    // at the start of the next one. All entries must have been read before this call.
    if (!l.liremot(fin) || fin != finentrees)
        return false;
    int32_t m = 0;
    if (!l.lirenombre(m) || m < 0)
        return false;
    for (int32_t i = 0; i < m; ++i) {
        int16_t n = 0;
        std::string nom;
        // Only collects names; extrairezim makes the folders afterwards. No continuation mark is
        // looked for here, as the writer keeps the folder section in one volume.
        if (!l.lirenombre(n) || n <= 0 || !l.lireoctets(static_cast<std::size_t>(n), nom))
            return false;
        dossiers.push_back(std::move(nom));
    }
    return true;
}

// ---- Mark 3 through the archive library: listing, one entry, and the
// whole archive restored as one transaction into the folder.
int32_t listertarvo(const std::string& archive)
{
    SourceVolumes s(archive);
    if (!s.ouvrir())
        return 0;
    std::vector<tarvo::Entree> entrees;
    const tarvo::Resultat r = tarvo::lister(s, entrees);
    // The list keeps one empty element after the last name: two entries give "a", "b", "" with
    // nbfichiers at 2. The count grows from the value listerzim has just reset.
    listefichiers.assign(1, std::string());
    for (tarvo::Entree& e : entrees) {
        listefichiers.back() = std::move(e.nom);
        ++nbfichiers;
        listefichiers.emplace_back();
    }
    // Names read before a failure stay in the list even though the answer is 0.
    return r.ok() ? r.entrees : 0;
}

int32_t extrairetarvo(const std::string& archive, const std::string& dossier, int16_t drapeau)
{
    SourceVolumes s(archive);
    if (!s.ouvrir())
        return 0;
    tarvo::Options o;
    o.progression = [drapeau](int64_t fait, int64_t total) {
        // Turns bytes into a percentage: 50 of 200 gives 25. An unknown total shows 0, and the cap
        // keeps the value within the maximum of 100.
        progression(drapeau, total > 0 ? static_cast<int32_t>(std::min<int64_t>(fait * 100 / total, 100)) : 0,
                    100);
        Module1::cederboucle();
        return true;
    };
    // A missing folder is made by the restore itself, whole or not at all.
    const tarvo::Mode mode = fichiers::estDossier(dossier) ? tarvo::Mode::Fusion : tarvo::Mode::Remplacement;
    const tarvo::Resultat r = tarvo::depaqueter(s, dossier, mode, o);
    // Entries the guard refused are left out; the others are restored.
    return r.statut == tarvo::Statut::Ok || r.statut == tarvo::Statut::NomRefuse ? r.entrees : 0;
}

} // namespace

int64_t limitevolume(int16_t code)
{
    if (limitevolumeessai > 0)
        return limitevolumeessai;
    switch (code) {
    case 0:
        return 67108864LL;
    case 1:
        return 134217728LL;
    case 2:
        return 268435456LL;
    case 3:
        return 536870912LL;
    default:
        return 1073741824LL;
    }
}

std::string nomvolume(const std::string& archive, int k)
{
    if (k == 0)
        return archive;
    // Cuts off the last four characters, taken as the extension, and puts the number before them:
    // "x.zim" with k = 2 becomes "x" + ".2" + ".zim". A shorter name has no stem, so "ab" becomes
    // ".2ab".
    std::string souche = archive.size() >= 4 ? archive.substr(0, archive.size() - 4) : std::string();
    std::string queue = archive.size() >= 4 ? archive.substr(archive.size() - 4) : archive;
    return souche + "." + std::to_string(k) + queue;
}

bool nomsur(const std::string& nom)
{
    return tarvo::nomSur(nom);
}

int32_t creerzim(std::string dossier, std::string archive, int16_t drapeau, int16_t taille)
{
    filtrefichiers = "*.*";
    dossier = Vexo::outils::avecbarre(cp1252::trim(dossier));
    archive = preparerarchive(archive);
    if (archive.empty())
        return 0;
    viderfichiers();
    viderdossiers();
    std::string base = cp1252::lower(dossier);
    collecterdossier(dossier, base, 1);
    const int32_t n = nbfichiers;
    // Copied because the shared lists are emptied just below, on the empty-folder path as well.
    std::vector<std::string> noms(listefichiers.begin(), listefichiers.begin() + n);
    std::vector<std::string> vides(listedossiers.begin(), listedossiers.begin() + nbdossiers);
    viderfichiers();
    viderdossiers();
    // Returns before an Ecrivain exists, so an archive already at that path is left as it was.
    if (n == 0)
        return 0;
    progression(drapeau, 0, n);

    Ecrivain e(archive, limitevolume(taille));
    // The count is a placeholder: files may still drop out in the loop, and corrigercompte writes
    // the real number at the end.
    if (!e.ouvrir() || !e.ecrirenombre(marque) || !e.ecrirenombre<int32_t>(0))
        return 0;
    int32_t ecrits = 0;
    for (int32_t k = 0; k < n; ++k) {
        progression(drapeau, k, n);
        std::string nom = cp1252::trim(noms[static_cast<std::size_t>(k)]);
        std::string contenu, paquet;
        // A file that vanished or cannot be packed is left out of the count.
        if (nom.empty() || nom.size() >= static_cast<std::size_t>(suite) ||
            !fichiers::lire(dossier + nom, contenu) || !packer::compresserOctets(contenu, paquet))
            continue;
        Module1::cederboucle();
        if (!e.ecrirenombre(static_cast<int16_t>(nom.size())) || !e.ecriretexte(nom) ||
            !e.ecrirenombre(static_cast<int32_t>(paquet.size())) || !e.ecriretexte(paquet))
            return 0;
        ++ecrits;
        // Counted after the whole entry is out, so a continuation mark falls only between entries
        // or before the end mark.
        if (!e.compter(static_cast<int64_t>(paquet.size() + nom.size() + 7)))
            return 0;
    }
    if (!e.ecrirenombre(finentrees) || !e.ecrirenombre(static_cast<int32_t>(vides.size())))
        return 0;
    for (const std::string& v : vides)
        if (!e.ecrirenombre(static_cast<int16_t>(v.size())) || !e.ecriretexte(v))
            return 0;
    // The count must be corrected while the files still have their temporary names; terminer then
    // puts them in place.
    if (!e.corrigercompte(ecrits) || !e.terminer())
        return 0;
    // Answers the files listed, which can exceed the count stored in the archive when some were
    // left out.
    return n;
}

int32_t extrairezim(std::string archive, std::string dossier, int16_t drapeau)
{
    archive = preparerarchive(archive);
    if (archive.empty() || !fichiers::estFichier(archive))
        return 0;
    dossier = cp1252::trim(dossier);
    if (dossier.empty())
        return 0;
    dossier = Vexo::outils::avecbarre(dossier);
    if (marquearchive(archive) != marque)
        return extrairetarvo(archive, dossier, drapeau);
    Lecteur l(archive);
    Entete e;
    if (!lireentete(l, e))
        return 0;
    // Every file and folder is written below the target without following
    // a link there: an entry on the way of a link is not written.
    fichiers::DossierCible cible;
    if (!cible.ouvrirWindows(dossier))
        return 0;
    progression(drapeau, 0, e.nombre);
    Module1::cederboucle();
    bool complet = true;
    for (int32_t k = 0; k < e.nombre; ++k) {
        progression(drapeau, k, e.nombre);
        std::string nom, paquet, contenu;
        if (!l.lireentree(nom, &paquet))
            return 0;
        Module1::cederboucle();
        nom = cp1252::trim(nom);
        QStringList pieces;
        // The packed bytes have been read already, so skipping a refused name leaves the stream at
        // the next entry. It does not clear complet: the answer still counts it.
        if (!niveaux(nom, pieces))
            continue;
        if (!packer::decompresserOctets(paquet, contenu)) {
            complet = false; // a damaged entry: the file already there stays
            continue;
        }
        fichiers::FichierCible f;
        // A failure on one file does not stop the loop. The entries after it are still written,
        // and only the answer turns to 0.
        if (f.ouvrir(cible, pieces) != fichiers::Acces::Ok ||
            !f.ecrire(contenu.data(), static_cast<qint64>(contenu.size())) || !f.terminer())
            complet = false;
        Module1::cederboucle();
    }
    std::vector<std::string> vides;
    // Reached only when every entry was read. A stream that breaks here gives 0, with the files
    // above already written.
    if (!liredossiers(l, vides))
        return 0;
    for (const std::string& v : vides) {
        QStringList pieces;
        fichiers::Repertoire fait;
        if (niveaux(v, pieces))
            cible.dossier(pieces, true, fait);
    }
    return complet ? e.nombre : 0;
}

int32_t extraireentreezim(std::string archive, std::string cible, std::string nom)
{
    archive = preparerarchive(archive);
    if (archive.empty() || !fichiers::estFichier(archive))
        return 0;
    cible = cp1252::trim(cible);
    if (cible.empty())
        return 0;
    nom = cp1252::lower(cp1252::trim(nom));
    if (nom.empty())
        return 0;
    if (marquearchive(archive) != marque) {
        SourceVolumes s(archive);
        return s.ouvrir() && tarvo::extraire(s, nom, cible).ok() ? 1 : 0;
    }
    Lecteur l(archive);
    Entete e;
    if (!lireentete(l, e))
        return 0;
    for (int32_t k = 0; k < e.nombre; ++k) {
        std::string stocke, paquet, contenu;
        if (!l.lireentree(stocke, &paquet))
            return 0;
        Module1::cederboucle();
        // Both sides are lowercased, so the case of the request does not matter. With duplicate
        // names the first stored entry wins.
        if (cp1252::lower(stocke) != nom)
            continue;
        // The target is written only after the entry has unpacked, so a damaged or absent entry
        // leaves an existing file alone.
        if (!packer::decompresserOctets(paquet, contenu) || !fichiers::ecrire(cible, contenu))
            return 0;
        return 1;
    }
    return 0;
}

int32_t listerzim(std::string archive)
{
    viderfichiers();
    archive = preparerarchive(archive);
    if (archive.empty() || !fichiers::estFichier(archive))
        return 0;
    if (marquearchive(archive) != marque)
        return listertarvo(archive);
    Lecteur l(archive);
    Entete e;
    if (!lireentete(l, e))
        return 0;
    listefichiers.assign(1, std::string());
    for (int32_t k = 0; k < e.nombre; ++k) {
        std::string nom;
        if (!l.lireentree(nom, nullptr))
            return 0;
        // Index k exists because the list starts with one empty element and gains one per turn.
        // nbfichiers is updated each time, so a truncated archive leaves the names read so far.
        listefichiers[static_cast<std::size_t>(k)] = std::move(nom);
        nbfichiers = k + 1;
        listefichiers.emplace_back();
    }
    return e.nombre;
}

} // namespace Vexo2
