// Restoring a .tarvo archive as a transaction. Every entry is unpacked into
// a work folder beside the target (same file system); only when the whole
// archive has been read, unpacked and fitted do the files move in. Until
// then the target is untouched, and the work folder goes on every failure.
#include "archive/extraction.h"
#include "archive/tarvo_interne.h"

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvo
{

namespace
{

using namespace interne;

constexpr int64_t MaxSection = 64 * Mio;

QByteArray local8(const QString& chemin)
{
    return QFile::encodeName(chemin);
}

struct Accepte {
    std::string nom;        // as stored, for the name at fault
    QStringList pieces;     // its levels
    QByteArray travail;     // the unpacked file in the work folder
    QByteArray destination; // Fusion: its place in the target
    bool remplace = false;  // Fusion: a file is there already
};

// The work folder beside the target; removed with its contents unless it
// became the target.
class DossierTravail
{
public:
    DossierTravail() = default;
    DossierTravail(const DossierTravail&) = delete;
    DossierTravail& operator=(const DossierTravail&) = delete;
    ~DossierTravail()
    {
        if (!chemin_.isEmpty())
            supprimerArbre(chemin_);
    }
    bool creer(const QString& parent, int& erreur)
    {
        chemin_ = nomTravail(parent, "~");
        if (::mkdir(local8(chemin_).constData(), 0777) == 0)
            return true;
        erreur = errno;
        chemin_.clear();
        return false;
    }
    const QString& chemin() const { return chemin_; }
    void laisser() { chemin_.clear(); }

private:
    QString chemin_;
};

// What a Fusion changed in the target, to take it back when a later step
// fails: folders made, files set aside, files put in place.
class Journal
{
public:
    // Makes the missing folders from the target down to `chemin`.
    bool dossiers(const QByteArray& racine, const QByteArray& chemin)
    {
        QByteArray courant = racine;
        for (const QByteArray& piece : chemin.mid(racine.size() + 1).split('/')) {
            courant += '/' + piece;
            if (::mkdir(courant.constData(), 0777) == 0) {
                pas_.push_back({Sorte::Dossier, courant, {}});
                continue;
            }
            struct stat st {
            };
            if (errno != EEXIST || ::lstat(courant.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
                return false;
        }
        return true;
    }
    // Puts the unpacked file in place; the file there before, if any, is set
    // aside at `ecart` first.
    bool placer(const QByteArray& travail, const QByteArray& destination, const QByteArray& ecart)
    {
        if (!ecart.isEmpty()) {
            if (::rename(destination.constData(), ecart.constData()) != 0)
                return false;
            pas_.push_back({Sorte::Ecarte, destination, ecart});
        }
        if (::rename(travail.constData(), destination.constData()) != 0)
            return false;
        pas_.push_back({Sorte::Place, destination, {}});
        return true;
    }
    void defaire()
    {
        for (auto p = pas_.rbegin(); p != pas_.rend(); ++p) {
            switch (p->sorte) {
            case Sorte::Place:
                ::unlink(p->chemin.constData());
                break;
            case Sorte::Ecarte:
                ::rename(p->ecart.constData(), p->chemin.constData());
                break;
            case Sorte::Dossier:
                ::rmdir(p->chemin.constData());
                break;
            }
        }
        pas_.clear();
    }

private:
    enum class Sorte { Dossier, Ecarte, Place };
    struct Pas {
        Sorte sorte;
        QByteArray chemin;
        QByteArray ecart;
    };
    std::vector<Pas> pas_;
};

enum class Place { Libre, Occupee, Refusee };

// What stands on the way from the target (`racine`) to `chemin`: a symbolic
// link anywhere, a file where a folder is needed, or something other than
// a plain file (a folder for a folder) at the end refuses the place.
Place examiner(const QByteArray& racine, const QByteArray& chemin, bool dossier)
{
    const QList<QByteArray> pieces = chemin.mid(racine.size() + 1).split('/');
    QByteArray courant = racine;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        courant += '/' + pieces[i];
        struct stat st {
        };
        if (::lstat(courant.constData(), &st) != 0)
            return errno == ENOENT ? Place::Libre : Place::Refusee;
        if (S_ISLNK(st.st_mode))
            return Place::Refusee;
        if (i + 1 < pieces.size()) {
            if (!S_ISDIR(st.st_mode))
                return Place::Refusee;
            continue;
        }
        if (dossier)
            return S_ISDIR(st.st_mode) ? Place::Occupee : Place::Refusee;
        return S_ISREG(st.st_mode) ? Place::Occupee : Place::Refusee;
    }
    return Place::Refusee;
}

// The local path of a file or folder below the destination, every level
// resolved as the file-system layer resolves paths (an existing name in
// another case is the one used). Destination resolves the folders of a
// path, so the path goes in with a stand-in last level.
QString cheminResolu(extraction::Destination& dest, QStringList pieces)
{
    pieces.push_back(QStringLiteral("x"));
    const QString chemin = dest.chemin(pieces);
    return chemin.isEmpty() ? QString() : QFileInfo(chemin).path();
}

QString cheminDossier(extraction::Destination& dest, const std::string& cle)
{
    return cheminResolu(dest, cp1252::toUnicode(cle).split(u'\\'));
}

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

// Fusion: fits every file and folder into the target, then moves them in;
// any failure takes back what was done.
Resultat fusionner(Resultat r, std::vector<Accepte>& acceptes, const std::vector<std::string>& dossiers,
                   extraction::Destination& dest, const QString& travail)
{
    const QByteArray racine = local8(dest.racine());
    std::set<QByteArray> places;
    std::vector<Accepte*> aPlacer;
    for (Accepte& a : acceptes) {
        const QString chemin = cheminResolu(dest, a.pieces);
        a.destination = local8(chemin);
        const Place p = chemin.isEmpty() ? Place::Refusee : examiner(racine, a.destination, false);
        if (p == Place::Refusee || !places.insert(a.destination).second) {
            refuser(r, a.nom);
            continue;
        }
        a.remplace = p == Place::Occupee;
        aPlacer.push_back(&a);
    }
    std::vector<std::pair<QByteArray, const std::string*>> aCreer;
    for (const std::string& cle : dossiers) {
        const QByteArray chemin = local8(cheminDossier(dest, cle));
        if (chemin.isEmpty() || examiner(racine, chemin, true) == Place::Refusee) {
            refuser(r, cle + "\\");
            continue;
        }
        aCreer.emplace_back(chemin, &cle);
    }

    Journal j;
    int n = 0;
    for (const Accepte* a : aPlacer) {
        const QByteArray ecart =
            a->remplace ? local8(travail + "/ancien-" + QString::number(n++)) : QByteArray();
        const int barre = a->destination.lastIndexOf('/');
        if ((barre > racine.size() && !j.dossiers(racine, a->destination.left(barre))) ||
            !j.placer(a->travail, a->destination, ecart)) {
            const int erreur = errno;
            j.defaire();
            return echec(r, erreurEcriture(erreur), a->nom);
        }
        ++r.fichiers;
    }
    for (const auto& [chemin, cle] : aCreer) {
        if (!j.dossiers(racine, chemin)) {
            const int erreur = errno;
            j.defaire();
            return echec(r, erreurEcriture(erreur), *cle + "\\");
        }
        ++r.dossiers;
    }
    return r;
}

// Remplacement: the work folder takes the target's place; the old target
// is set aside first and put back when that fails.
Resultat remplacer(Resultat r, const QString& cible, DossierTravail& travail, const Options& options)
{
    const QFileInfo info(cible);
    const QByteArray vers = local8(cible);
    if (!info.exists() && !info.isSymLink()) {
        if (::rename(local8(travail.chemin()).constData(), vers.constData()) != 0)
            return echec(r, erreurEcriture(errno), chemins::versWindows(cible));
        travail.laisser();
        return r;
    }
    const QString garde = nomTravail(info.path(), "~ancien");
    const QByteArray ecart = local8(garde + '/' + info.fileName());
    if (::mkdir(local8(garde).constData(), 0700) != 0)
        return echec(r, erreurEcriture(errno), chemins::versWindows(cible));
    if (::rename(vers.constData(), ecart.constData()) != 0) {
        const int erreur = errno;
        ::rmdir(local8(garde).constData());
        return echec(r, erreurEcriture(erreur), chemins::versWindows(cible));
    }
    if (::rename(local8(travail.chemin()).constData(), vers.constData()) != 0) {
        const int erreur = errno;
        ::rename(ecart.constData(), vers.constData());
        ::rmdir(local8(garde).constData());
        return echec(r, erreurEcriture(erreur), chemins::versWindows(cible));
    }
    travail.laisser();
    const QString ancien = QFile::decodeName(ecart);
    if (!options.corbeille || !options.corbeille(chemins::versWindows(ancien)))
        supprimerArbre(ancien);
    supprimerArbre(garde);
    return r;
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
    const QFileInfo info(local);
    if (mode == Mode::Fusion && !info.isDir())
        return echec(r, Statut::Introuvable, c);
    if (mode == Mode::Remplacement && ((info.exists() && !info.isDir()) || !QFileInfo(info.path()).isDir()))
        return echec(r, Statut::Introuvable, c);
    DossierTravail travail;
    int erreur = 0;
    if (!travail.creer(info.path(), erreur))
        return echec(r, erreurEcriture(erreur), c);
    extraction::Destination dest;
    if (!dest.ouvrir(mode == Mode::Fusion ? c : chemins::versWindows(travail.chemin())))
        return echec(r, Statut::EcritureImpossible, c);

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
        std::string nom;
        int32_t d = 0;
        if (!l.entree(nom, d))
            return echec(r, l.statut());
        Accepte a;
        std::string cle;
        QString chemin;
        if (garder(nom, a.pieces, cle) && noms.ajouterFichier(cle))
            chemin =
                mode == Mode::Fusion ? travail.chemin() + '/' + QString::number(k) : dest.chemin(a.pieces);
        if (chemin.isEmpty()) {
            refuser(r, nom);
            if (!l.sauter(d))
                return echec(r, l.statut());
            continue;
        }
        a.nom = std::move(nom);
        a.travail = local8(chemin);
        if (mode == Mode::Remplacement && !creerDossiers(local8(QFileInfo(chemin).path()), erreur))
            return echec(r, erreurEcriture(erreur), a.nom);
        FichierNeuf f;
        if (!f.ouvrir(a.travail))
            return echec(r, erreurEcriture(f.erreur()), a.nom);
        const bool ok = l.decompresser(d, inflation.z, [&](const char* p, std::size_t m) {
            return f.ecrire(p, m) && prog.pendant(l.consommes(), m);
        });
        if (!ok && l.statut() != Statut::Ok)
            return echec(r, l.statut());
        if (!ok && prog.annulee())
            return echec(r, Statut::Annule);
        if (!ok || !f.fermer())
            return echec(r, erreurEcriture(f.erreur()), a.nom);
        acceptes.push_back(std::move(a));
    }
    int16_t m = 0;
    if (!l.compteDossiers(m))
        return echec(r, l.statut());
    std::vector<std::string> dossiers;
    std::string texte;
    if (m > 0 && l.reste(texte, std::min<int64_t>(int64_t{m} * (MaxChemin + 1), MaxSection)))
        diviser(texte, m, noms, dossiers);
    if (!prog.entre(l.consommes()))
        return echec(r, Statut::Annule);

    if (mode == Mode::Fusion) {
        r = fusionner(r, acceptes, dossiers, dest, travail.chemin());
    } else {
        for (const std::string& cle : dossiers) {
            const QString chemin = cheminDossier(dest, cle);
            if (chemin.isEmpty()) {
                refuser(r, cle + "\\");
                continue;
            }
            if (!creerDossiers(local8(chemin), erreur))
                return echec(r, erreurEcriture(erreur), cle + "\\");
            ++r.dossiers;
        }
        r.fichiers = static_cast<int32_t>(acceptes.size());
        r = remplacer(r, local, travail, options);
    }
    if (r.statut == Statut::Ok && r.refuses > 0)
        r.statut = Statut::NomRefuse;
    return r;
}

} // namespace tarvo
