#include "archive/tarvo_journal.h"

#include "archive/tarvo_interne.h"
#include "platform/fs/chemins.h"
#include "platform/fs/effacement.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvo
{

namespace
{

QString dossierRegistre; // local path; empty: no registry

} // namespace

void definirRegistre(std::string_view dossier)
{
    dossierRegistre = dossier.empty() ? QString() : QDir::cleanPath(chemins::versLocal(dossier));
}

namespace interne
{

void (*etapeEssai)() = nullptr;

void etape()
{
    if (etapeEssai)
        etapeEssai();
}

namespace
{

using fichiers::Acces;
using fichiers::Repertoire;

constexpr const char* Entete = "journal tarvo 1";

// ---- The journal's text: one line a field, paths percent-encoded (so that
// no name can hold a blank or a line end), levels joined by "/", "*" for an
// empty list.
QByteArray coder(const QStringList& pieces)
{
    if (pieces.isEmpty())
        return "*";
    QByteArrayList codees;
    for (const QString& p : pieces)
        codees.push_back(QFile::encodeName(p).toPercentEncoding());
    return codees.join('/');
}

QStringList decoder(const QByteArray& texte)
{
    QStringList pieces;
    if (texte == "*")
        return pieces;
    for (const QByteArray& p : texte.split('/'))
        pieces.push_back(QFile::decodeName(QByteArray::fromPercentEncoding(p)));
    return pieces;
}

QByteArray coderChemin(const QString& chemin)
{
    return QFile::encodeName(chemin).toPercentEncoding("/");
}

QString decoderChemin(const QByteArray& texte)
{
    return QFile::decodeName(QByteArray::fromPercentEncoding(texte));
}

QByteArray texteJournal(const Plan& p)
{
    QByteArray t = QByteArray(Entete) + '\n';
    t += QByteArray("etat ") + (p.engage ? "engage" : "preparation") + '\n';
    t += "racine " + coderChemin(p.racine) + '\n';
    for (const QStringList& d : p.dossiers)
        t += "dossier " + coder(d) + '\n';
    for (const Deplacement& d : p.deplacements) {
        t += QByteArray("deplacement ") + (d.corbeille ? '1' : '0') + ' ' + coder(d.source) + ' ' +
             coder(d.place) + ' ' + coder(d.ecart) + '\n';
    }
    return t + "fin\n";
}

// False for a text that is no whole journal.
bool lireJournal(const QByteArray& texte, Plan& p)
{
    const QByteArrayList lignes = texte.split('\n');
    if (lignes.size() < 3 || lignes.front() != Entete || lignes[lignes.size() - 2] != "fin")
        return false;
    for (qsizetype i = 1; i + 2 < lignes.size(); ++i) {
        const QByteArrayList champs = lignes[i].split(' ');
        const QByteArray& cle = champs.front();
        if (cle == "etat" && champs.size() == 2)
            p.engage = champs[1] == "engage";
        else if (cle == "racine" && champs.size() == 2)
            p.racine = decoderChemin(champs[1]);
        else if (cle == "dossier" && champs.size() == 2)
            p.dossiers.push_back(decoder(champs[1]));
        else if (cle == "deplacement" && champs.size() == 5)
            p.deplacements.push_back(
                {decoder(champs[2]), decoder(champs[3]), decoder(champs[4]), champs[1] == "1"});
        else
            return false;
    }
    return !p.racine.isEmpty();
}

// Writes a small file whole: a temporary beside it, forced to the disk, then
// renamed over it.
bool ecrireSur(int dossier, const QByteArray& nom, const QByteArray& texte, int& erreur)
{
    const QByteArray temporaire = nom + '~';
    const int fd = ::openat(dossier, temporaire.constData(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        erreur = errno;
        return false;
    }
    qsizetype fait = 0;
    bool ok = true;
    while (ok && fait < texte.size()) {
        const ssize_t k =
            ::write(fd, texte.constData() + fait, static_cast<std::size_t>(texte.size() - fait));
        if (k < 0 && errno == EINTR)
            continue;
        ok = k > 0;
        if (!ok)
            erreur = k < 0 ? errno : ENOSPC;
        else
            fait += k;
    }
    if (ok && ::fsync(fd) != 0) {
        erreur = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        erreur = errno;
        ok = false;
    }
    if (ok && ::renameat(dossier, temporaire.constData(), dossier, nom.constData()) != 0) {
        erreur = errno;
        ok = false;
    }
    if (!ok) {
        ::unlinkat(dossier, temporaire.constData(), 0);
        return false;
    }
    ::fsync(dossier);
    return true;
}

bool lireFichier(int dossier, const QByteArray& nom, QByteArray& texte)
{
    const int fd = ::openat(dossier, nom.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    texte.clear();
    char tampon[65536];
    for (;;) {
        const ssize_t k = ::read(fd, tampon, sizeof tampon);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0) {
            ::close(fd);
            return k == 0;
        }
        texte.append(tampon, k);
    }
}

bool present(int dossier, const QByteArray& nom)
{
    struct stat st {
    };
    return ::fstatat(dossier, nom.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool renommer(int de, const QByteArray& a, int vers, const QByteArray& b, int& erreur)
{
    if (fichiers::renommerSansRemplacer(de, a, vers, b))
        return true;
    erreur = errno;
    return false;
}

// The folder above the last level of `pieces` and that level's name.
bool ouvrirParent(fichiers::DossierCible& c, const QStringList& pieces, bool creer, Repertoire& dossier,
                  QByteArray& nom, int& erreur)
{
    if (pieces.isEmpty()) {
        erreur = EINVAL;
        return false;
    }
    const Acces a = c.dossier(pieces.mid(0, pieces.size() - 1), creer, dossier);
    if (a != Acces::Ok) {
        erreur = a == Acces::Echec ? c.erreur() : ELOOP;
        return false;
    }
    nom = QFile::encodeName(pieces.last());
    return true;
}

// The folder above a move's item, kept open from one move to the next:
// the items of a plan come folder by folder.
class Parent
{
public:
    explicit Parent(fichiers::DossierCible& c) : c_(c) {}
    // The descriptor (-1 on failure, with `erreur`) and the last level's name.
    int ouvrir(const QStringList& pieces, bool creer, QByteArray& nom, int& erreur)
    {
        const QStringList dossier = pieces.mid(0, pieces.size() - 1);
        if (pieces.isEmpty() || !r_.ouvert() || dossier != cle_ || (creer && !cree_)) {
            r_ = Repertoire();
            QByteArray inutile;
            if (!ouvrirParent(c_, pieces, creer, r_, inutile, erreur))
                return -1;
            cle_ = dossier;
            cree_ = creer;
        }
        nom = QFile::encodeName(pieces.last());
        return r_.fd();
    }

private:
    fichiers::DossierCible& c_;
    Repertoire r_;
    QStringList cle_;
    bool cree_ = false;
};

// ---- Carrying a plan out and taking it back, from the state of the disk
// alone, so that the same steps serve the restore and its recovery.
class Execution
{
public:
    // `reprise`: the state of the disk is not known (a recovery), each move
    // looks first at what was done; a live restore knows that nothing was.
    Execution(const Plan& plan, fichiers::DossierCible& racine, fichiers::DossierCible& travail, bool reprise)
        : plan_(plan), racine_(racine), travail_(travail), reprise_(reprise)
    {
    }

    // Makes the folders and the moves not made yet; false at the first that
    // fails (`faute`: the move, -1 for a folder).
    bool avancer(int& erreur, int& faute)
    {
        faute = -1;
        for (const QStringList& d : plan_.dossiers) {
            Repertoire r;
            const Acces a = racine_.dossier(d, true, r);
            if (a != Acces::Ok) {
                erreur = a == Acces::Echec ? racine_.erreur() : ELOOP;
                return false;
            }
        }
        etape();
        for (std::size_t i = 0; i < plan_.deplacements.size(); ++i) {
            if (!avancer(plan_.deplacements[i], erreur)) {
                faute = static_cast<int>(i);
                return false;
            }
        }
        return true;
    }

    // Takes back every move made, last first, then the folders made. False
    // when something set aside could not go back to its place (the work
    // folder then stays, holding it).
    bool reculer()
    {
        bool tout = true;
        for (auto d = plan_.deplacements.rbegin(); d != plan_.deplacements.rend(); ++d)
            tout = reculer(*d) && tout;
        for (auto d = plan_.dossiers.rbegin(); d != plan_.dossiers.rend(); ++d) {
            Repertoire r;
            QByteArray nom;
            int erreur = 0;
            if (ouvrirParent(racine_, *d, false, r, nom, erreur))
                ::unlinkat(r.fd(), nom.constData(), AT_REMOVEDIR); // only when empty
        }
        return tout;
    }

    // What was set aside goes to the trash (when offered and taken) or
    // away.
    void liberer(const Corbeille& corbeille)
    {
        for (const Deplacement& d : plan_.deplacements) {
            if (d.ecart.isEmpty())
                continue;
            QByteArray nom;
            int erreur = 0;
            const int dossier = ecarts_.ouvrir(d.ecart, false, nom, erreur);
            if (dossier < 0 || !present(dossier, nom))
                continue;
            const QString chemin = travail_.racine() + u'/' + d.ecart.join(u'/');
            const QString origine = plan_.racine + u'/' + d.place.join(u'/');
            if (d.corbeille && corbeille &&
                corbeille(chemins::versWindows(chemin), chemins::versWindows(origine)))
                continue;
            fichiers::supprimerSous(dossier, nom);
            etape();
        }
    }

private:
    bool avancer(const Deplacement& d, int& erreur)
    {
        QByteArray nomSource, nomPlace;
        const int source = sources_.ouvrir(d.source, false, nomSource, erreur);
        if (source < 0)
            return false;
        if (reprise_ && !present(source, nomSource))
            return true; // moved in already
        const int place = places_.ouvrir(d.place, true, nomPlace, erreur);
        if (place < 0)
            return false;
        if (!d.ecart.isEmpty()) {
            QByteArray nomEcart;
            const int ecart = ecarts_.ouvrir(d.ecart, true, nomEcart, erreur);
            if (ecart < 0)
                return false;
            if (!reprise_ || (!present(ecart, nomEcart) && present(place, nomPlace))) {
                if (renommer(place, nomPlace, ecart, nomEcart, erreur))
                    etape();
                else if (reprise_ || erreur != ENOENT) // gone meanwhile: nothing to set aside
                    return false;
            }
        }
        if (!renommer(source, nomSource, place, nomPlace, erreur))
            return false;
        etape();
        return true;
    }

    bool reculer(const Deplacement& d)
    {
        int erreur = 0;
        QByteArray nomSource, nomPlace, nomEcart;
        const int source = sources_.ouvrir(d.source, true, nomSource, erreur);
        int place = places_.ouvrir(d.place, false, nomPlace, erreur);
        if (source >= 0 && place >= 0 && !present(source, nomSource) && present(place, nomPlace))
            renommer(place, nomPlace, source, nomSource, erreur);
        if (d.ecart.isEmpty())
            return true;
        const int ecart = ecarts_.ouvrir(d.ecart, false, nomEcart, erreur);
        if (ecart < 0 || !present(ecart, nomEcart))
            return true; // nothing was set aside
        place = places_.ouvrir(d.place, true, nomPlace, erreur);
        return place >= 0 && renommer(ecart, nomEcart, place, nomPlace, erreur);
    }

    const Plan& plan_;
    fichiers::DossierCible& racine_;
    fichiers::DossierCible& travail_;
    bool reprise_;
    Parent sources_{travail_}, ecarts_{travail_}, places_{racine_};
};

QByteArray nomJournal(const QByteArray& nom)
{
    return nom + ".journal";
}

QByteArray nomTravail(const QByteArray& nom)
{
    return nom + '~';
}

// The registry entry of the journal `nom` (".tarvo-<hex>"): the file <hex>
// of the registry, which holds the journal's path; empty without a registry.
QString entreeRegistre(const QByteArray& nom)
{
    return dossierRegistre.isEmpty() ? QString() : dossierRegistre + u'/' + QFile::decodeName(nom.mid(7));
}

// Drops the work folder, the journal and its registry entry.
void effacer(int pres, const QByteArray& nom)
{
    fichiers::supprimerSous(pres, nomTravail(nom));
    ::unlinkat(pres, nomJournal(nom).constData(), 0);
    if (const QString entree = entreeRegistre(nom); !entree.isEmpty())
        QFile::remove(entree);
}

// Whether the journal `nom` of the folder `presLocal` is one this program
// wrote: the registry names it, when there is a registry.
bool enregistre(const QString& presLocal, const QByteArray& nom)
{
    const QString entree = entreeRegistre(nom);
    if (entree.isEmpty())
        return true;
    QFile f(entree);
    return f.open(QIODevice::ReadOnly) &&
           QFile::decodeName(f.readAll()) == presLocal + u'/' + QFile::decodeName(nomJournal(nom));
}

// After a plan was taken back whole: the journal says again that nothing is
// engaged (the work folder holds only staged copies), then all goes. False
// when that cannot be written: everything stays for the next try.
bool effacerApresRecul(int pres, const QByteArray& nom, Plan& plan)
{
    plan.engage = false;
    int erreur = 0;
    if (!ecrireSur(pres, nomJournal(nom), texteJournal(plan), erreur))
        return false;
    effacer(pres, nom);
    return true;
}

// One journal found in `pres`: its plan carried to the end or taken back.
// Only a journal whose places lie below one of `racines` (none given: any)
// is followed.
void reprendre(int pres, const QString& presLocal, const QByteArray& nom, const QStringList& racines,
               const Corbeille& corbeille)
{
    QByteArray texte;
    Plan plan;
    if (!enregistre(presLocal, nom) || !lireFichier(pres, nomJournal(nom), texte))
        return;
    if (!lireJournal(texte, plan)) {
        // Not a whole journal of ours: the work folder it names is still
        // ours to drop only when nothing was engaged, which a torn journal
        // cannot say; both stay.
        return;
    }
    if (!racines.isEmpty() && !racines.contains(QDir::cleanPath(plan.racine)))
        return;
    if (!plan.engage) {
        effacer(pres, nom);
        return;
    }
    // An engaged plan whose work folder is gone was through: only its
    // journal was left. A work folder that is not a folder of ours (a
    // link) is left alone, and the journal with it.
    struct stat st {
    };
    if (::fstatat(pres, nomTravail(nom).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        effacer(pres, nom);
        return;
    }
    if (!S_ISDIR(st.st_mode))
        return;
    fichiers::DossierCible racine, travail;
    if (!racine.ouvrir(plan.racine, false) ||
        !travail.ouvrir(presLocal + u'/' + QFile::decodeName(nomTravail(nom)), false))
        return;
    Execution e(plan, racine, travail, true);
    int erreur = 0, faute = 0;
    if (e.avancer(erreur, faute)) {
        e.liberer(corbeille);
        effacer(pres, nom);
    } else if (e.reculer()) {
        effacerApresRecul(pres, nom, plan);
    }
    // Otherwise something of the target's is still in the work folder: the
    // journal stays for the next try.
}

} // namespace

Transaction::~Transaction()
{
    abandonner();
}

void Transaction::abandonner()
{
    if (fini_)
        return;
    fini_ = true;
    effacer(pres_.fd(), nom_);
}

bool Transaction::commencer(const QString& racine, const QString& pres, int& erreur)
{
    abandonner();
    presLocal_ = QDir::cleanPath(pres);
    const int fd = ::open(QFile::encodeName(presLocal_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        erreur = errno;
        return false;
    }
    pres_ = Repertoire(fd);
    if (!racine_.ouvrir(racine, false)) {
        erreur = racine_.erreur();
        return false;
    }
    plan_ = Plan{};
    plan_.racine = racine_.racine();
    for (int essai = 0;; ++essai) {
        nom_ = ".tarvo-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        if (!present(fd, nomTravail(nom_)) && !present(fd, nomJournal(nom_)))
            break;
        if (essai > 16) {
            erreur = EEXIST;
            return false;
        }
    }
    // The registry names the journal first, the journal names the work
    // folder before it is made: an end at any point leaves nothing unnamed.
    // Without its registry entry no restore begins (it could not be found
    // again).
    if (const QString entree = entreeRegistre(nom_); !entree.isEmpty()) {
        QFile f(entree);
        const QByteArray chemin = QFile::encodeName(presLocal_ + u'/' + QFile::decodeName(nomJournal(nom_)));
        if (!QDir().mkpath(dossierRegistre) || !f.open(QIODevice::WriteOnly) ||
            f.write(chemin) != chemin.size() || !f.flush()) {
            erreur = EACCES;
            f.remove();
            return false;
        }
        etape();
    }
    fini_ = false;
    if (!ecrireSur(fd, nomJournal(nom_), texteJournal(plan_), erreur)) {
        abandonner();
        return false;
    }
    etape();
    if (::mkdirat(fd, nomTravail(nom_).constData(), 0700) != 0) {
        erreur = errno;
        abandonner();
        return false;
    }
    if (!travail_.ouvrir(presLocal_ + u'/' + QFile::decodeName(nomTravail(nom_)), false)) {
        erreur = travail_.erreur();
        abandonner();
        return false;
    }
    etape();
    return true;
}

bool Transaction::executer(const Corbeille& corbeille, int& erreur, int& faute)
{
    faute = -1;
    if (fini_) {
        erreur = EINVAL;
        return false;
    }
    plan_.engage = true;
    if (!ecrireSur(pres_.fd(), nomJournal(nom_), texteJournal(plan_), erreur)) {
        plan_.engage = false;
        return false;
    }
    etape();
    Execution e(plan_, racine_, travail_, false);
    if (!e.avancer(erreur, faute)) {
        // When something cannot be taken back, the journal and the work
        // folder stay for the next try.
        fini_ = true;
        if (e.reculer())
            effacerApresRecul(pres_.fd(), nom_, plan_);
        return false;
    }
    e.liberer(corbeille);
    abandonner();
    return true;
}

void reprendreDans(const QString& dossier, const QStringList& racines, const Corbeille& corbeille)
{
    const QString local = QDir::cleanPath(dossier);
    const int fd = ::open(QFile::encodeName(local).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    Repertoire pres(fd);
    std::vector<QByteArray> journaux;
    for (const QByteArray& n : fichiers::nomsDu(fd)) {
        if (!n.startsWith(".tarvo-"))
            continue;
        if (n.endsWith(".journal"))
            journaux.push_back(n.chopped(8));
        else if (n.endsWith(".journal~"))
            ::unlinkat(fd, n.constData(), 0); // a journal cut while it was written
    }
    QStringList propres;
    for (const QString& r : racines)
        propres.push_back(QDir::cleanPath(r));
    for (const QByteArray& nom : journaux)
        reprendre(fd, local, nom, propres, corbeille);
}

} // namespace interne

void reprendre(const Corbeille& corbeille)
{
    if (dossierRegistre.isEmpty())
        return;
    QDir registre(dossierRegistre);
    for (const QString& entree : registre.entryList(QDir::Files | QDir::Hidden)) {
        QFile f(registre.filePath(entree));
        const QString journal = f.open(QIODevice::ReadOnly) ? QFile::decodeName(f.readAll()) : QString();
        f.close();
        // The journal the entry names, and that one only.
        const QFileInfo info(journal);
        const QByteArray fichier = QFile::encodeName(info.fileName());
        const QByteArray nom = fichier.endsWith(".journal") ? fichier.chopped(8) : QByteArray();
        if (!journal.isEmpty() && nom == ".tarvo-" + QFile::encodeName(entree)) {
            const int fd =
                ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd >= 0) {
                ::unlinkat(fd, (fichier + '~').constData(), 0); // a journal cut while it was written
                interne::reprendre(fd, info.path(), nom, {}, corbeille);
                ::close(fd);
            }
        }
        // The journal removes its entry when it ends; an entry whose journal
        // is gone (or was never written) goes here.
        if (journal.isEmpty() || !QFileInfo::exists(journal))
            QFile::remove(registre.filePath(entree));
    }
}

} // namespace tarvo
