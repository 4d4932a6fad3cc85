// The desk and theme manager's commands: themes copied, renamed, deleted
// and created, a desk emptied, programs (with their companion file and data
// folder) copied, renamed and deleted, and the close button.
//
// Deletes act only on folders that lie inside a desk folder of the data
// folder (emptying: on a desk folder itself), whatever the keys say, and
// go to the trash; where the trash cannot take them the confirmation says
// beforehand that they are final. A program is never split over two names:
// a copy or a rename onto a name of which any entry is taken does nothing.
#include "settings/frmconf.h"

#include "common/dossiers.h"
#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "common/operationfichiers.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "settings/gestionbureaux.h"
#include "start/globales.h"
#include "start/textes.h"

#include <QDir>
#include <QFileInfo>

namespace Module1
{

namespace
{

constexpr const char* avertissementdefinitif =
    "La corbeille ne peut pas recevoir ces fichiers : la suppression sera d\xE9"
    "finitive.";
constexpr const char* messagesuppressionrefusee =
    "Ce dossier n'est pas dans les dossiers des bureaux : rien n'a \xE9t\xE9 supprim\xE9.";

std::string action(int n, const std::string& sujet)
{
    return texte(n) + " : " + nompropre(sujet);
}

bool memechemin(const std::string& a, const std::string& b)
{
    const QString ca = QFileInfo(chemins::versLocal(a)).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(chemins::versLocal(b)).canonicalFilePath();
}

// The entries of a folder (hidden ones too), as Windows-style paths.
std::vector<std::string> contenu(const std::string& dossier)
{
    std::vector<std::string> chemins;
    const QDir d(chemins::versLocal(dossier));
    for (const QFileInfo& e :
         d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        chemins.push_back(chemins::versWindows(e.absoluteFilePath()));
    return chemins;
}

// What the trash cannot take is said in the confirmation.
std::string avertissement(const std::vector<std::string>& chemins)
{
    for (const std::string& c : chemins)
        if (fichiers::existe(c) && !corbeille::peutRecevoir(c))
            return avertissementdefinitif;
    return {};
}

// One entry to the trash, or deleted for good when the trash cannot take
// it (the user was told).
void jeter(const std::string& chemin)
{
    if (!fichiers::existe(chemin))
        return;
    if (corbeille::peutRecevoir(chemin) && corbeille::deplacer(chemin))
        return;
    if (fichiers::estDossier(chemin)) {
        videdossier(chemin);
        if (fichiers::existe(chemin))
            supprimearbre(chemin);
    } else {
        fichiers::supprimerFichier(chemin);
    }
}

} // namespace

void FrmConf::xLabel1_Click(int index)
{
    switch (index) {
    case 0:
        copiertheme();
        break;
    case 1:
        renommertheme();
        break;
    case 2:
        supprimertheme();
        break;
    case 3:
        copierlogiciel();
        break;
    case 4:
        renommerlogiciel();
        break;
    case 5:
        supprimerlogiciel();
        break;
    case 6:
        viderbureau();
        break;
    case 7:
        creertheme();
        break;
    case 8:
        fermer();
        break;
    default:
        break;
    }
}

void FrmConf::rafraichirthemes()
{
    listerthemessource();
    listerthemescible();
}

// A path given by the keys is deleted only when it lies inside a desk
// folder (emptying: when it is one); otherwise the user is told.
bool FrmConf::supprimer(const std::string& chemin, bool bureauentier)
{
    if (!suppressionpermise(dossierdonnees, chemin, bureauentier)) {
        dialogues.message(messagesuppressionrefusee);
        return false;
    }
    if (bureauentier) {
        for (const std::string& e : contenu(chemin))
            jeter(e);
    } else {
        jeter(chemin);
    }
    return true;
}

// Into the target desk under the source theme's key; onto a theme that is
// there already (the source itself included) nothing is merged.
void FrmConf::copiertheme()
{
    if (bureausource.empty() || themesource.empty() || themesource == clethemeracine || bureaucible.empty())
        return;
    if (!dialogues.choix(action(191, themesource), ""))
        return;
    const std::string s = dossiertheme(dossierdonnees, bureausource, themesource);
    const std::string t = dossierbureau(dossierdonnees, bureaucible) + "\\" + themesource;
    if (fichiers::existe(t) || memechemin(s, t)) {
        dialogues.texte(115);
        return;
    }
    if (fichiers::estDossier(s))
        operationfichiers(s, t, operationcopier);
    rafraichirthemes();
}

std::optional<std::string> FrmConf::nomsaisi(const std::string& question, const std::string& depart)
{
    const std::optional<std::string> saisi = dialogues.demande(question, depart);
    if (!saisi)
        return std::nullopt;
    const std::string nom = cp1252::trim(*saisi);
    if (nom.empty() || cp1252::lower(nom) == cp1252::lower(depart))
        return std::nullopt;
    if (!nomvalide(nom)) {
        dialogues.message(std::string(messagenominvalide));
        return std::nullopt;
    }
    return nom;
}

void FrmConf::renommertheme()
{
    if (bureausource.empty() || themesource.empty() || themesource == clethemeracine)
        return;
    if (!dialogues.choix(action(37, themesource), ""))
        return;
    const std::optional<std::string> nom = nomsaisi(action(37, themesource), themesource);
    if (!nom)
        return;
    const std::string p = dossierbureau(dossierdonnees, bureausource) + "\\" + *nom;
    if (fichiers::existe(p))
        return;
    renommefichier(dossiertheme(dossierdonnees, bureausource, themesource), p);
    rafraichirthemes();
}

void FrmConf::supprimertheme()
{
    if (bureausource.empty() || themesource.empty() || themesource == clethemeracine)
        return;
    const std::string f = dossiertheme(dossierdonnees, bureausource, themesource);
    if (!dialogues.choix(action(25, themesource), avertissement({f})))
        return;
    supprimer(f, false);
    forms::doEvents();
    rafraichirthemes();
}

void FrmConf::creertheme()
{
    if (bureausource.empty())
        return;
    const std::optional<std::string> nom = nomsaisi(texte(23), "");
    if (!nom)
        return;
    const std::string f = dossierbureau(dossierdonnees, bureausource) + "\\" + *nom;
    if (fichiers::existe(f))
        return;
    fichiers::creerDossier(f);
    forms::doEvents();
    rafraichirthemes();
}

// Everything the desk folder holds goes; the folder itself stays.
void FrmConf::viderbureau()
{
    if (bureausource.empty())
        return;
    std::string sujet = cp1252::lower(bureausource);
    if (sujet == clebureauracine) {
        sujet = "Root";
    } else {
        const std::string debut = "vexo\\vexo3\\projet";
        if (sujet.rfind(debut, 0) == 0)
            sujet = nompropre(texte(9)) + " " + sujet.substr(debut.size());
    }
    const std::string f = dossierbureau(dossierdonnees, bureausource);
    if (!dialogues.choix(texte(158) + " : " + sujet, avertissement(contenu(f))))
        return;
    supprimer(f, true);
    forms::doEvents();
    if (!fichiers::existe(f))
        fichiers::creerChemin(f);
    rafraichirthemes();
}

// The program of the source grid's current row ("" for none).
std::string FrmConf::logicielchoisi()
{
    const int r = Listbur1.row();
    if (r < 1 || r >= Listbur1.rows())
        return {};
    Listbur1.setCol(1);
    return cp1252::trim(Listbur1.text());
}

std::optional<std::array<std::string, 3>> FrmConf::entreeslibres(const std::string& dossier,
                                                                 const std::string& nom)
{
    if (programmeoccupe(dossier, nom)) {
        dialogues.texte(183);
        return std::nullopt;
    }
    return entreesprogramme(dossier, nom);
}

void FrmConf::copierlogiciel()
{
    if (bureausource.empty() || themesource.empty() || bureaucible.empty() || themecible.empty())
        return;
    const std::string n = logicielchoisi();
    if (n.empty() || !dialogues.choix(action(191, n), ""))
        return;
    const std::string a = dossiertheme(dossierdonnees, bureausource, themesource);
    const auto cible = entreeslibres(dossiertheme(dossierdonnees, bureaucible, themecible), n);
    if (!cible)
        return;
    const auto source = entreesprogramme(a, n);
    fichiers::copier(source[0], (*cible)[0]);
    if (fichiers::estFichier(source[1]))
        fichiers::copier(source[1], (*cible)[1]);
    if (fichiers::estDossier(source[2]))
        operationfichiers(source[2], (*cible)[2], operationcopier);
    forms::doEvents();
    listerlogicielscible();
}

void FrmConf::renommerlogiciel()
{
    if (bureausource.empty() || themesource.empty())
        return;
    const std::string n = logicielchoisi();
    if (n.empty() || !dialogues.choix(action(37, n), ""))
        return;
    const std::optional<std::string> saisi = nomsaisi(action(37, n), n);
    if (!saisi)
        return;
    const std::string& m = *saisi;
    const std::string a = dossiertheme(dossierdonnees, bureausource, themesource);
    const auto nouveaux = entreeslibres(a, m);
    if (!nouveaux)
        return;
    const auto anciens = entreesprogramme(a, n);
    for (std::size_t i = 0; i < anciens.size(); ++i)
        if (fichiers::existe(anciens[i]))
            renommefichier(anciens[i], (*nouveaux)[i]);
    listerlogicielssource();
    listerlogicielscible();
}

void FrmConf::supprimerlogiciel()
{
    if (bureausource.empty() || themesource.empty())
        return;
    const std::string n = logicielchoisi();
    if (n.empty())
        return;
    const auto entrees = entreesprogramme(dossiertheme(dossierdonnees, bureausource, themesource), n);
    if (!dialogues.choix(action(25, n), avertissement({entrees.begin(), entrees.end()})))
        return;
    for (const std::string& e : entrees) {
        if (fichiers::existe(e) && !supprimer(e, false))
            break;
    }
    listerlogicielssource();
    listerlogicielscible();
}

// The page goes and the main window lists its desk's folders again.
void FrmConf::fermer()
{
    unload();
    fermerparlutilisateur();
}

} // namespace Module1
