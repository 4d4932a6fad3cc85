// Restoring a .tarvo archive as a transaction (tarvo_journal.h). Every
// entry is unpacked into a work folder beside the target (same file system);
// only when the whole archive has been read, unpacked and fitted is the plan
// of moves engaged. Until then the target is untouched, and the work folder
// goes on every failure.
#include "archive/tarvo_interne.h"
#include "archive/tarvo_journal.h"

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvo
{

namespace
{

using namespace interne;
using fichiers::Acces;

const QString Arbre = QStringLiteral("arbre"); // the staged tree, below the work folder

struct Accepte {
    std::string nom;    // as stored, for the name at fault
    QStringList pieces; // its levels
    int32_t rang = 0;   // Fusion: its staged file, named by its number
};

Resultat echec(Resultat r, Statut s, std::string nom = {})
{
    r.statut = s;
    r.nom = std::move(nom);
    r.fichiers = r.dossiers = 0;
    return r;
}

Statut erreurEcriture(int erreur)
{
    return disquePlein(erreur) ? Statut::EspaceInsuffisant : Statut::EcritureImpossible;
}

void refuser(Resultat& r, const std::string& nom)
{
    if (r.refuses++ == 0)
        r.nom = nom;
}

// The levels of a local path below `racine`.
QStringList niveaux(const QString& racine, const QString& local)
{
    return local.mid(racine.size() + 1).split(u'/');
}

// ---- The plans.

// The folders a place or a section folder needs below the target, each
// level looked at once: those missing go to the plan. False when a level is
// a link or not a folder.
class Niveaux
{
public:
    explicit Niveaux(Transaction& t) : t_(t) {}
    bool assurer(const QStringList& pieces)
    {
        for (qsizetype n = 1; n <= pieces.size(); ++n) {
            const QString cle = pieces.mid(0, n).join(u'/').toCaseFolded();
            auto it = vus_.find(cle);
            if (it == vus_.end()) {
                char genre = 0;
                const Acces a = t_.racine().examiner(pieces.mid(0, n), genre);
                const bool ok = a == Acces::Ok && (genre == 'd' || genre == 0);
                if (ok && genre == 0)
                    t_.ajouterDossier(pieces.mid(0, n));
                it = vus_.emplace(cle, ok).first;
            }
            if (!it->second)
                return false;
        }
        return true;
    }

private:
    Transaction& t_;
    std::map<QString, bool> vus_;
};

// Fusion: every file to its place (the file there set aside, then removed),
// every folder made; places behind a link, or held by something other than
// a file, refused.
Resultat planFusion(Resultat r, Transaction& t, const std::vector<Accepte>& acceptes,
                    const std::vector<std::string>& dossiers, std::vector<std::string>& fautes)
{
    const QString& racine = t.racine().racine();
    Niveaux niveauxFaits(t);
    std::set<QString> places;
    int32_t ecarts = 0;
    for (const Accepte& a : acceptes) {
        char genre = 0;
        QString local;
        const Acces acces = t.racine().examiner(a.pieces, genre, &local);
        const QStringList place = niveaux(racine, local);
        if (acces != Acces::Ok || (genre != 'f' && genre != 0) || !places.insert(local).second ||
            !niveauxFaits.assurer(place.mid(0, place.size() - 1))) {
            refuser(r, a.nom);
            continue;
        }
        Deplacement d{{QString::number(a.rang)}, place, {}, false};
        if (genre == 'f')
            d.ecart = {QStringLiteral("ancien-%1").arg(ecarts++)};
        t.ajouter(std::move(d));
        fautes.push_back(a.nom);
        ++r.fichiers;
    }
    for (const std::string& cle : dossiers) {
        if (!niveauxFaits.assurer(cp1252::toUnicode(cle).split(u'\\'))) {
            refuser(r, cle + "\\");
            continue;
        }
        ++r.dossiers;
    }
    return r;
}

// Remplacement: the staged tree takes the target's place; the old target is
// set aside first and handed to the trash at the end.
void planRemplacement(Transaction& t, const QString& cible, std::vector<std::string>& fautes)
{
    const QString nom = QFileInfo(cible).fileName();
    struct stat st {
    };
    const bool occupe =
        ::fstatat(t.racine().fd(), QFile::encodeName(nom).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    Deplacement d{{Arbre}, {nom}, {}, true};
    if (occupe)
        d.ecart = {QStringLiteral("ancien"), nom};
    t.ajouter(std::move(d));
    fautes.push_back(chemins::versWindows(cible));
}

// Elements: each top-level name of the staged tree replaces its namesake of
// the target, found without regard to case (the target is listed once); a
// replaced folder goes to the trash, a replaced file (or link) away.
bool planElements(Transaction& t, std::vector<std::string>& fautes)
{
    fichiers::Repertoire arbre;
    if (t.travail().dossier({Arbre}, false, arbre) != Acces::Ok)
        return false;
    int32_t ecarts = 0;
    // In byte order, so that the moves come in an order known beforehand.
    std::vector<QByteArray> noms = fichiers::nomsDu(arbre.fd());
    std::sort(noms.begin(), noms.end());
    for (const QByteArray& brut : noms) {
        const QString nom = QFile::decodeName(brut);
        char genre = 0;
        QString local;
        const Acces a = t.racine().examiner({nom}, genre, &local);
        if (a != Acces::Ok && a != Acces::Lien)
            return false;
        const QString present = local.mid(local.lastIndexOf(u'/') + 1);
        Deplacement d{{Arbre, nom}, {present}, {}, false};
        if (a == Acces::Lien || genre != 0) {
            // A folder for the trash keeps its name there; a file goes away.
            d.corbeille = genre == 'd';
            d.ecart = {QStringLiteral("ancien-%1").arg(ecarts++)};
            if (d.corbeille)
                d.ecart.push_back(present);
        }
        t.ajouter(std::move(d));
        fautes.push_back(cp1252::fromUnicode(nom));
    }
    return true;
}

// Where the work folder and the journal go: beside the target, unless the
// target (a link to a folder elsewhere, a mount point) lies on another file
// system than its parent, where the moves could not be renames: then inside
// it. Remplacement renames the target itself, always beside it.
QString pres(const QString& cible, const QString& parent, Mode mode)
{
    struct stat c {
    }, p{};
    if (mode == Mode::Remplacement || ::stat(QFile::encodeName(cible).constData(), &c) != 0 ||
        ::stat(QFile::encodeName(parent).constData(), &p) != 0 || c.st_dev == p.st_dev)
        return parent;
    return cible;
}

// Where a staged entry is written below the work folder.
QStringList pieceTravail(Mode mode, const Accepte& a)
{
    if (mode == Mode::Fusion)
        return {QString::number(a.rang)};
    return QStringList{Arbre} + a.pieces;
}

} // namespace

Resultat depaqueter(Source& source, std::string_view cible, Mode mode, const Options& options)
{
    Resultat r;
    std::string c = cp1252::trim(cible);
    while (c.size() > 1 && (c.back() == '\\' || c.back() == '/'))
        c.pop_back();
    const QString local = c.empty() ? QString() : QDir::cleanPath(chemins::versLocal(c));
    if (local.isEmpty() || local == u"/")
        return echec(r, Statut::Introuvable, c);
    const QString parent = QFileInfo(local).path();
    // A restore beside this target that a process left unfinished is
    // carried to its end (or taken back) first.
    reprendreDans(parent, {parent, local}, options.corbeille);
    if (QFileInfo(local).isDir())
        reprendreDans(local, {local}, options.corbeille);
    const QFileInfo info(local);
    if (mode != Mode::Remplacement && !info.isDir())
        return echec(r, Statut::Introuvable, c);
    if (mode == Mode::Remplacement && ((info.exists() && !info.isDir()) || !QFileInfo(parent).isDir()))
        return echec(r, Statut::Introuvable, c);
    Transaction t;
    int erreur = 0;
    if (!t.commencer(mode == Mode::Remplacement ? parent : local, pres(local, parent, mode), erreur))
        return echec(r, erreurEcriture(erreur), c);
    fichiers::DossierCible& travail = t.travail();
    fichiers::Repertoire arbre;
    if (mode != Mode::Fusion && travail.dossier({Arbre}, true, arbre) != Acces::Ok)
        return echec(r, erreurEcriture(travail.erreur()), c);

    Lecteur l(source);
    Progression prog(options, source.taille());
    Inflation inflation;
    int16_t n = 0;
    if (!inflation.pret || !l.entete(n))
        return echec(r, inflation.pret ? l.statut() : Statut::EcritureImpossible);
    r.entrees = n;
    Noms noms;
    std::vector<Accepte> acceptes;
    for (int32_t k = 0; k < n; ++k) {
        if (!prog.entre(l.consommes()))
            return echec(r, Statut::Annule);
        Accepte a;
        a.rang = k;
        int32_t d = 0;
        std::string cle;
        if (!l.entree(a.nom, d))
            return echec(r, l.statut());
        fichiers::FichierCible f;
        Acces acces = Acces::Refuse;
        if (garder(a.nom, a.pieces, cle) && noms.ajouterFichier(cle))
            acces = f.ouvrir(travail, pieceTravail(mode, a), false, true);
        if (acces == Acces::Echec)
            return echec(r, erreurEcriture(f.erreur()), a.nom);
        if (acces != Acces::Ok) {
            refuser(r, a.nom);
            if (!l.sauter(d))
                return echec(r, l.statut());
            continue;
        }
        const bool ok = l.decompresser(d, inflation.z, [&](const char* p, std::size_t m) {
            return f.ecrire(p, static_cast<qint64>(m)) && prog.pendant(l.consommes(), m);
        });
        if (!ok && l.statut() != Statut::Ok)
            return echec(r, l.statut());
        if (!ok && prog.annulee())
            return echec(r, Statut::Annule);
        if (!ok || !f.terminer())
            return echec(r, erreurEcriture(f.erreur()), a.nom);
        acceptes.push_back(std::move(a));
        etape();
    }
    std::vector<std::string> dossiers;
    if (!l.section(noms, dossiers))
        return echec(r, l.statut());
    if (!prog.entre(l.consommes()))
        return echec(r, Statut::Annule);

    std::vector<std::string> fautes; // the name told for each move that fails
    if (mode == Mode::Fusion) {
        r = planFusion(r, t, acceptes, dossiers, fautes);
    } else {
        for (const std::string& cle : dossiers) {
            fichiers::Repertoire fait;
            const Acces a =
                travail.dossier(QStringList{Arbre} + cp1252::toUnicode(cle).split(u'\\'), true, fait);
            if (a == Acces::Echec)
                return echec(r, erreurEcriture(travail.erreur()), cle + "\\");
            if (a != Acces::Ok) {
                refuser(r, cle + "\\");
                continue;
            }
            ++r.dossiers;
        }
        r.fichiers = static_cast<int32_t>(acceptes.size());
        if (mode == Mode::Remplacement)
            planRemplacement(t, local, fautes);
        else if (!planElements(t, fautes))
            return echec(r, Statut::EcritureImpossible, c);
    }
    int faute = -1;
    if (!t.executer(options.corbeille, erreur, faute))
        return echec(r, erreurEcriture(erreur), faute >= 0 ? fautes[static_cast<std::size_t>(faute)] : c);
    if (r.statut == Statut::Ok && r.refuses > 0)
        r.statut = Statut::NomRefuse;
    return r;
}

} // namespace tarvo
