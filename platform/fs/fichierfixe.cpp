#include "platform/fs/fichierfixe.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace fichierfixe
{

Essai essai;
uint64_t detail::ecritures = 0;

namespace
{

constexpr std::size_t plagesmax = 4;
constexpr std::size_t octetsgardesmax = 256 * 1024;
constexpr std::size_t plagemax = octetsgardesmax / 2; // a run that grows stops here
constexpr std::size_t tamponmax = 64 * 1024;
constexpr char zeros[512] = {};

QByteArray local(std::string_view chemin)
{
    return QFile::encodeName(chemins::versLocal(chemin));
}

// The Linux spelling of a plain path of drive C: ("C:" is "/a/b"),
// which names the file when it exists as spelled; empty for any other path.
std::string telquel(std::string_view chemin)
{
    if (chemin.size() < 4 || (chemin[0] != 'C' && chemin[0] != 'c') || chemin[1] != ':' || chemin[2] != '\\')
        return {};
    std::string s(chemin.substr(2));
    for (char& c : s)
        if (c == '\\')
            c = '/';
    // "." and ".." fold lexically in a resolved path: leave those to it.
    const std::string bornee = s + "/";
    if (bornee.find("/./") != std::string::npos || bornee.find("/../") != std::string::npos ||
        s.find("//") != std::string::npos)
        return {};
    return cp1252::toUtf8(s);
}

} // namespace

FichierFixe::~FichierFixe()
{
    fermer();
}

bool FichierFixe::ouvrir(std::string_view chemin, int32_t longueur)
{
    fermer();
    cree_ = false;
    if (longueur < 3)
        return false;
    // A path spelled as on disk opens at once; any other is resolved
    // without regard to case, and a missing file is made.
    const std::string rapide = telquel(chemin);
    int fd = rapide.empty() ? -1 : ::open(rapide.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        const QByteArray l = local(chemin);
        if (l.isEmpty())
            return false;
        fd = ::open(l.constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(l.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            cree_ = fd >= 0;
        }
    }
    if (fd < 0)
        return false;
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    echec_ = false;
    longueur_ = longueur;
    slotmax_ = (int64_t{1} << 40) / longueur;
    taille_ = static_cast<int64_t>(st.st_size);
    return true;
}

bool FichierFixe::valide()
{
    struct stat st {
    };
    if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink == 0)
        return false;
    if (taille_ != static_cast<int64_t>(st.st_size))
        plages_.clear();
    taille_ = static_cast<int64_t>(st.st_size);
    return true;
}

bool FichierFixe::identite(uint64_t& appareil, uint64_t& inode) const
{
    struct stat st {
    };
    if (fd_ < 0 || ::fstat(fd_, &st) != 0)
        return false;
    appareil = static_cast<uint64_t>(st.st_dev);
    inode = static_cast<uint64_t>(st.st_ino);
    return true;
}

void FichierFixe::garderecrits(bool oui)
{
    garde_ = oui;
    plages_.clear();
}

bool FichierFixe::depuisplages(int64_t pos, void* p, std::size_t n) const
{
    if (!garde_ || plages_.empty() || !seulecrivain())
        return false;
    for (const Plage& g : plages_) {
        if (pos >= g.pos && pos + static_cast<int64_t>(n) <= g.pos + static_cast<int64_t>(g.octets.size())) {
            std::memcpy(p, g.octets.data() + (pos - g.pos), n);
            return true;
        }
    }
    return false;
}

// The bytes just written or read: laid over the runs they cross, and kept
// unless one run holds them already. They lengthen the run they start in or
// right after, or the run ending where the file ended (`avant`, its length
// before a write) when they land past that end: the gap between reads as
// zeros. Otherwise they make a run of their own, in the bytes of the run
// that goes. The runs used last stay, the others go first.
void FichierFixe::retenir(int64_t pos, const void* p, std::size_t n, int64_t avant)
{
    const auto* o = static_cast<const char*>(p);
    const int64_t fin = pos + static_cast<int64_t>(n);
    const std::size_t aucune = plages_.size();
    std::size_t dedans = aucune, suite = aucune;
    for (std::size_t k = 0; k < plages_.size(); ++k) {
        Plage& g = plages_[k];
        const int64_t gfin = g.pos + static_cast<int64_t>(g.octets.size());
        const int64_t a = std::max(pos, g.pos), b = std::min(fin, gfin);
        if (a < b)
            std::memcpy(g.octets.data() + (a - g.pos), o + (a - pos), static_cast<std::size_t>(b - a));
        if (pos >= g.pos && fin <= gfin)
            dedans = k;
        else if (pos >= g.pos && fin > gfin && (pos <= gfin || gfin == avant) &&
                 fin - g.pos <= static_cast<int64_t>(plagemax))
            suite = k;
    }
    if (dedans != aucune) {
        plages_[dedans].usage = ++usages_;
        return;
    }
    std::size_t garde = suite;
    if (garde != aucune) {
        // The bytes past the run's end go after it (the gap as zeros); those
        // inside it were laid over it above.
        std::string& octets = plages_[garde].octets;
        const int64_t gfin = plages_[garde].pos + static_cast<int64_t>(octets.size());
        if (pos > gfin)
            octets.append(static_cast<std::size_t>(pos - gfin), '\0');
        const int64_t depuis = std::max(pos, gfin);
        octets.append(o + (depuis - pos), static_cast<std::size_t>(fin - depuis));
    } else {
        if (n > octetsgardesmax)
            return;
        // The run used longest ago gives its bytes when all are taken.
        if (plages_.size() >= plagesmax) {
            garde = plusvieille();
            std::string& octets = plages_[garde].octets;
            if (octets.capacity() > plagemax)
                octets = std::string();
        } else {
            // In the bytes of the last run that went, when one did: a run that
            // grows again gets there without growing its bytes step by step.
            plages_.emplace_back();
            plages_.back().octets.swap(libre_);
        }
        plages_[garde].pos = pos;
        plages_[garde].octets.assign(o, n);
    }
    plages_[garde].usage = ++usages_;
    std::size_t total = 0;
    for (const Plage& r : plages_)
        total += r.octets.size();
    while (total > octetsgardesmax) {
        const std::size_t k = plusvieille();
        total -= plages_[k].octets.size();
        libre_.swap(plages_[k].octets);
        plages_.erase(plages_.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

void FichierFixe::recouvrir(int64_t pos, const void* p, std::size_t n)
{
    const auto* o = static_cast<const char*>(p);
    const int64_t fin = pos + static_cast<int64_t>(n);
    for (Plage& g : plages_) {
        const int64_t a = std::max(pos, g.pos),
                      b = std::min(fin, g.pos + static_cast<int64_t>(g.octets.size()));
        if (a < b)
            std::memcpy(g.octets.data() + (a - g.pos), o + (a - pos), static_cast<std::size_t>(b - a));
    }
}

std::size_t FichierFixe::plusvieille() const
{
    std::size_t k = 0;
    for (std::size_t i = 1; i < plages_.size(); ++i)
        if (plages_[i].usage < plages_[k].usage)
            k = i;
    return k;
}

std::string* FichierFixe::emprunter()
{
    for (int k = 0; k < 2; ++k) {
        if (!pretes_[k]) {
            pretes_[k] = true;
            tampons_[k].clear();
            return &tampons_[k];
        }
    }
    return nullptr;
}

void FichierFixe::rendre(std::string* t)
{
    for (int k = 0; k < 2; ++k) {
        if (t == &tampons_[k]) {
            pretes_[k] = false;
            if (t->capacity() > tamponmax)
                *t = std::string();
        }
    }
}

void FichierFixe::fermer()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    taille_ = 0;
    plages_.clear();
    libre_ = std::string();
}

int64_t FichierFixe::nbslots() const
{
    if (longueur_ <= 0)
        return 0;
    return (taille_ + longueur_ - 1) / longueur_;
}

bool FichierFixe::lire(int64_t pos, void* p, std::size_t n)
{
    std::memset(p, 0, n);
    if (fd_ < 0 || pos < 0)
        return false;
    if (pos >= taille_)
        return true;
    const std::size_t dispo =
        static_cast<std::size_t>(std::min<int64_t>(static_cast<int64_t>(n), taille_ - pos));
    if (depuisplages(pos, p, dispo))
        return true;
    if (::pread(fd_, p, dispo, pos) != static_cast<ssize_t>(dispo))
        return false;
    // While the kept runs hold (this file wrote last), the bytes read join
    // them: the file changes from here only by writes laid over them.
    if (garde_ && seulecrivain())
        retenir(pos, p, dispo, taille_);
    return true;
}

bool FichierFixe::ecrire(int64_t pos, const void* p, std::size_t n, bool garder)
{
    if (fd_ < 0 || pos < 0)
        return false;
    if (!seulecrivain())
        plages_.clear();
    // The bytes past the end of the file need room on the disk.
    const int64_t fin = pos + static_cast<int64_t>(n);
    const std::size_t croissance =
        fin > taille_ ? static_cast<std::size_t>(fin - std::max(pos, taille_)) : std::size_t{0};
    const std::size_t permis =
        croissance == 0 || essai.disquePleinApres < 0 ? n : n - (croissance - placesurdisque(croissance));
    // A write a little past the end of the file takes the zeros of the gap
    // with it, in one write from the end: the file reads the same, holds
    // the same blocks (the gap is shorter than any block), and the system
    // has no old end to clear first. Only while no other file of the
    // process wrote since this one's last write: the end it knows is then
    // the file's.
    const int64_t trou = permis == n && pos > taille_ && seulecrivain() ? pos - taille_ : 0;
    ssize_t ecrits = -1;
    if (trou > 0 && trou <= static_cast<int64_t>(sizeof zeros)) {
        // A short run goes as one piece of bytes: the system copies it
        // quicker than a list of two.
        char suite[2048];
        const auto t = static_cast<std::size_t>(trou);
        if (t + n <= sizeof suite) {
            std::memset(suite, 0, t);
            std::memcpy(suite + t, p, n);
            ecrits = ::pwrite(fd_, suite, t + n, taille_);
        } else {
            iovec v[2] = {{const_cast<char*>(zeros), t}, {const_cast<void*>(p), n}};
            ecrits = ::pwritev(fd_, v, 2, taille_);
        }
        if (ecrits >= 0)
            ecrits = ecrits >= trou ? ecrits - trou : 0;
    } else {
        ecrits = ::pwrite(fd_, p, permis, pos);
    }
    const bool ecrit = permis == n && ecrits == static_cast<ssize_t>(n);
    ecrituresvues_ = ++detail::ecritures;
    if (!ecrit) {
        echec_ = true;
        plages_.clear(); // what reached the file is not known
        struct stat st {
        };
        if (::fstat(fd_, &st) == 0)
            taille_ = static_cast<int64_t>(st.st_size);
        return false;
    }
    const int64_t avant = taille_;
    taille_ = std::max(taille_, fin);
    if (garde_ && garder)
        retenir(pos, p, n, avant);
    else if (!plages_.empty())
        recouvrir(pos, p, n);
    return true;
}

bool FichierFixe::synchroniser()
{
    return fd_ >= 0 && (essai.sansSynchro || ::fdatasync(fd_) == 0);
}

bool FichierFixe::tronquer(int64_t taille)
{
    if (fd_ < 0 || taille < 0 || ::ftruncate(fd_, taille) != 0)
        return false;
    plages_.clear();
    ecrituresvues_ = ++detail::ecritures;
    taille_ = taille;
    return true;
}

// The bytes put back lie inside the old length: that takes no room.
void FichierFixe::remettre(int64_t taille, int64_t slot, std::string_view octets)
{
    tronquer(taille);
    if (!octets.empty())
        ecrireoctets(slot, octets);
    oublierechec();
}

int16_t FichierFixe::lirecourt(int64_t slot)
{
    // Both bytes in a run kept, as lire would find them (a count read add
    // after add), copied without the general read.
    const int64_t pos = position(slot);
    if (garde_ && fd_ >= 0 && pos >= 0 && pos + 2 <= taille_ && seulecrivain())
        for (const Plage& g : plages_)
            if (pos >= g.pos && pos + 2 <= g.pos + static_cast<int64_t>(g.octets.size())) {
                int16_t v;
                std::memcpy(&v, g.octets.data() + (pos - g.pos), sizeof v);
                return v;
            }
    int16_t v = 0;
    lire(pos, &v, sizeof v);
    return v;
}

double FichierFixe::lirereel(int64_t slot)
{
    double v = 0;
    lire(position(slot), &v, sizeof v);
    return v;
}

std::string FichierFixe::liretexte(int64_t slot)
{
    const int64_t pos = position(slot);
    int16_t n = 0;
    if (!lire(pos, &n, sizeof n) || n <= 0)
        return {};
    // Never more than the slot holds, whatever a damaged length says.
    const std::size_t m = static_cast<std::size_t>(std::min<int32_t>(n, longueur_ - 2));
    std::string t(m, '\0');
    lire(pos + 2, t.data(), m);
    return t;
}

bool FichierFixe::ecrirecourt(int64_t slot, int16_t v)
{
    return ecrire(position(slot), &v, sizeof v);
}

bool FichierFixe::ecrirereel(int64_t slot, double v)
{
    return ecrire(position(slot), &v, sizeof v);
}

bool FichierFixe::ecriretexte(int64_t slot, std::string_view texte)
{
    if (static_cast<int64_t>(texte.size()) > longueur_ - 2)
        return false;
    std::string octets(2 + texte.size(), '\0');
    const int16_t n = static_cast<int16_t>(texte.size());
    std::memcpy(octets.data(), &n, 2);
    std::memcpy(octets.data() + 2, texte.data(), texte.size());
    return ecrire(position(slot), octets.data(), octets.size());
}

bool FichierFixe::lireslots(int64_t debut, int64_t n, std::string& octets)
{
    octets.clear();
    const int64_t pos = position(debut);
    if (fd_ < 0 || pos < 0 || n <= 0 || pos >= taille_)
        return pos >= 0;
    const int64_t fin = std::min(taille_, pos + n * longueur_);
    octets.resize(static_cast<std::size_t>(fin - pos));
    if (depuisplages(pos, octets.data(), octets.size()))
        return true;
    if (::pread(fd_, octets.data(), octets.size(), pos) != static_cast<ssize_t>(octets.size()))
        return false;
    if (garde_ && seulecrivain())
        retenir(pos, octets.data(), octets.size(), taille_);
    return true;
}

bool FichierFixe::ecrireoctets(int64_t slot, std::string_view octets)
{
    return ecrire(position(slot), octets.data(), octets.size());
}

namespace
{

std::string& empruntea(FichierFixe& f, std::string& propre)
{
    std::string* t = f.emprunter();
    return t ? *t : propre;
}

} // namespace

Tranche::Tranche(FichierFixe& f, int64_t debut, int64_t n)
    : f_(f), debut_(debut), n_(n), octets_(empruntea(f, propre_))
{
    f_.lireslots(debut_, n_, octets_);
    preparer();
}

Tranche::Tranche(FichierFixe& f, int64_t debut, int64_t n, std::string_view lus)
    : f_(f), debut_(debut), n_(n), octets_(empruntea(f, propre_))
{
    octets_.assign(lus);
    preparer();
}

// The bytes past the end of the file read as zeros: a run that fits the
// buffer bound gets them at once, so that its values go in place.
void Tranche::preparer()
{
    fin_ = octets_.size();
    const int64_t tout = n_ * f_.longueur();
    if (tout > static_cast<int64_t>(octets_.size()) && tout <= static_cast<int64_t>(tamponmax))
        octets_.resize(static_cast<std::size_t>(tout), '\0');
}

Tranche::~Tranche()
{
    f_.rendre(&octets_);
}

char* Tranche::place(int64_t slot, std::size_t n)
{
    if (slot < debut_ || slot >= debut_ + n_)
        return nullptr;
    const std::size_t pos = static_cast<std::size_t>((slot - debut_) * f_.longueur());
    if (octets_.size() < pos + n)
        octets_.resize(pos + n, '\0');
    fin_ = std::max(fin_, pos + n);
    return octets_.data() + pos;
}

void Tranche::poser(int64_t slot, const void* p, std::size_t n)
{
    if (char* d = place(slot, n))
        std::memcpy(d, p, n);
}

void Tranche::ecrirecourt(int64_t slot, int16_t v)
{
    poser(slot, &v, sizeof v);
}

void Tranche::ecrirereel(int64_t slot, double v)
{
    poser(slot, &v, sizeof v);
}

bool Tranche::ecriretexte(int64_t slot, std::string_view texte)
{
    if (static_cast<int64_t>(texte.size()) > f_.longueur() - 2)
        return false;
    // Its length then its bytes, straight into the slot.
    if (char* d = place(slot, 2 + texte.size())) {
        const int16_t n = static_cast<int16_t>(texte.size());
        std::memcpy(d, &n, 2);
        std::memcpy(d + 2, texte.data(), texte.size());
    }
    return true;
}

bool Tranche::ecrire()
{
    return fin_ == 0 || f_.ecrireoctets(debut_, std::string_view(octets_).substr(0, fin_));
}

Ajout::Ajout(FichierFixe& f, int64_t debut, int64_t n)
    : f_(f), taille_(f.taille()), debut_(debut), octets_(n > 0 ? empruntea(f, propre_) : propre_)
{
    f_.oublierechec();
    if (n > 0)
        f_.lireslots(debut_, n, octets_);
}

Ajout::Ajout(FichierFixe& f, int64_t debut, std::string_view lus)
    : f_(f), taille_(f.taille()), debut_(debut), propre_(lus), octets_(propre_)
{
    f_.oublierechec();
}

Ajout::~Ajout()
{
    if (!fini_)
        defaire();
    f_.rendre(&octets_);
}

bool Ajout::garder()
{
    if (fini_)
        return garde_;
    if (!f_.ouvert() || f_.echoue()) {
        defaire();
        return false;
    }
    fini_ = garde_ = true;
    return true;
}

bool Ajout::annuler()
{
    if (!fini_)
        defaire();
    return garde_;
}

void Ajout::defaire()
{
    fini_ = true;
    garde_ = false;
    if (f_.ouvert())
        f_.remettre(taille_, debut_, octets_);
}

// ---- Safe replacement.

std::size_t placesurdisque(std::size_t n)
{
    if (essai.disquePleinApres < 0)
        return n;
    const std::size_t place =
        static_cast<std::size_t>(std::min<int64_t>(static_cast<int64_t>(n), essai.disquePleinApres));
    essai.disquePleinApres -= static_cast<int64_t>(place);
    return place;
}

std::string nomtravail(std::string_view cible)
{
    return std::string(cible) + ".~neuf";
}

bool creationpermise()
{
    return !essai.echecCreation;
}

bool renommersur(std::string_view source, std::string_view cible)
{
    if (essai.echecRenommage || essai.renommagesPermis == 0)
        return false;
    if (essai.renommagesPermis > 0)
        --essai.renommagesPermis;
    const QByteArray s = local(source), c = local(cible);
    return !s.isEmpty() && !c.isEmpty() && ::rename(s.constData(), c.constData()) == 0;
}

namespace
{

bool synchroniser(int fd)
{
    return essai.sansSynchro || ::fdatasync(fd) == 0;
}

// Writes a new file holding the bytes, forced to the disk.
bool ecrireneuf(const std::string& chemin, std::string_view octets)
{
    const QByteArray l = local(chemin);
    const int fd = l.isEmpty() ? -1 : ::open(l.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const std::size_t permis = placesurdisque(octets.size());
    std::size_t fait = 0;
    while (fait < permis) {
        const ssize_t n = ::write(fd, octets.data() + fait, permis - fait);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        fait += static_cast<std::size_t>(n);
    }
    const bool ok = fait == octets.size() && synchroniser(fd);
    return ::close(fd) == 0 && ok;
}

} // namespace

Lot::~Lot()
{
    abandonner();
}

void Lot::abandonner()
{
    for (const Travail& t : travaux_)
        fichiers::supprimerFichier(t.travail);
    travaux_.clear();
}

bool Lot::preparer(std::string_view cible, const std::function<bool(const std::string&)>& faire)
{
    if (echec_ || !creationpermise()) {
        echec_ = true;
        return false;
    }
    const std::string travail = nomtravail(cible);
    fichiers::supprimerFichier(travail);
    travaux_.push_back({travail, std::string(cible)});
    if (!faire(travail))
        echec_ = true;
    return !echec_;
}

bool Lot::remplacer(std::string_view cible, int32_t longueur,
                    const std::function<bool(FichierFixe&)>& remplir)
{
    return preparer(cible, [&](const std::string& travail) {
        FichierFixe f;
        if (!f.ouvrir(travail, longueur) || !remplir(f) || f.echoue())
            return false;
        const bool synchro = f.synchroniser();
        f.fermer();
        return synchro;
    });
}

bool Lot::ecrire(std::string_view cible, std::string_view octets)
{
    return preparer(cible, [&](const std::string& travail) { return ecrireneuf(travail, octets); });
}

bool Lot::copier(std::string_view source, std::string_view cible)
{
    std::string octets;
    if (!fichiers::estFichier(source) || !fichiers::lire(source, octets)) {
        echec_ = true;
        return false;
    }
    return ecrire(cible, octets);
}

bool Lot::valider()
{
    if (echec_ || travaux_.empty()) {
        abandonner();
        return !echec_;
    }
    // With several files, each old file keeps a second name beside it (a
    // link, or the file itself moved there where links are not made), so
    // that a rename failing half-way puts back those already replaced.
    const bool plusieurs = travaux_.size() > 1;
    struct Etat {
        QByteArray cible, ancien;
        bool avait = false, lien = false, deplace = false, place = false;
    };
    std::vector<Etat> etats(travaux_.size());
    for (std::size_t k = 0; k < travaux_.size(); ++k) {
        Etat& e = etats[k];
        e.cible = local(travaux_[k].cible);
        e.ancien = local(travaux_[k].cible + ".~ancien");
        struct stat st {
        };
        e.avait = plusieurs && ::stat(e.cible.constData(), &st) == 0;
        // Only files are replaced.
        if (e.avait && !S_ISREG(st.st_mode)) {
            for (std::size_t j = 0; j < k; ++j)
                if (etats[j].lien)
                    ::unlink(etats[j].ancien.constData());
            abandonner();
            return false;
        }
        if (!e.avait)
            continue;
        ::unlink(e.ancien.constData());
        e.lien = ::link(e.cible.constData(), e.ancien.constData()) == 0;
    }
    bool ok = true;
    for (std::size_t k = 0; ok && k < travaux_.size(); ++k) {
        Etat& e = etats[k];
        if (e.avait && !e.lien) {
            e.deplace = !essai.echecRenommage && ::rename(e.cible.constData(), e.ancien.constData()) == 0;
            ok = e.deplace;
        }
        e.place = ok && renommersur(travaux_[k].travail, travaux_[k].cible);
        ok = e.place;
    }
    for (Etat& e : etats) {
        if (!ok && (e.place || e.deplace)) {
            if (e.avait)
                ::rename(e.ancien.constData(), e.cible.constData());
            else
                ::unlink(e.cible.constData());
        } else if (e.avait) {
            ::unlink(e.ancien.constData());
        }
    }
    if (!ok) {
        abandonner();
        return false;
    }
    travaux_.clear();
    return true;
}

bool remplacer(std::string_view cible, int32_t longueur, const std::function<bool(FichierFixe&)>& remplir)
{
    Lot lot;
    return lot.remplacer(cible, longueur, remplir) && lot.valider();
}

bool ecriresur(std::string_view cible, std::string_view octets)
{
    Lot lot;
    return lot.ecrire(cible, octets) && lot.valider();
}

bool copiersur(std::string_view source, std::string_view cible)
{
    Lot lot;
    return lot.copier(source, cible) && lot.valider();
}

} // namespace fichierfixe
