// The script library panel (Picture8): the library's categories and
// scripts in Bur4, a script put into the page as its script block or the
// block taken out, and the text runner that runs a library script in the
// run-time window owned by the editor.
#include "tools/web/frmdhtml.h"

#include "common/dossiers.h"
#include "common/nompropre.h"
#include "desk/etatoutils.h"
#include "desk/fichiers/programme.h"
#include "desk/frmvexo.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/effacement.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/transmit.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/web/page/arbre.h"
#include "tools/web/page/blocscriptpage.h"

namespace Module1
{

std::string FrmDhtml::dossierbiblio()
{
    return dossierdonnees + "\\vexo\\vexo4";
}

std::string FrmDhtml::dossiertravail()
{
    return dossiertelechargement + "\\vexo";
}

void FrmDhtml::masquerpanneaux()
{
    Picture10.setVisible(false);
    Picture4.setVisible(false);
    Picture8.setVisible(false);
}

void FrmDhtml::razbiblio()
{
    controls::cToolBoxBarCollection barres = Bur4.Bars();
    controls::viderbarres(barres);
    fichierbiblio.clear();
    nomscriptbiblio.clear();
}

void FrmDhtml::chargebiblio()
{
    razbiblio();
    controls::cToolBoxBarCollection barres = Bur4.Bars();
    for (const pageweb::Categorie& c : pageweb::bibliotheque(dossierbiblio())) {
        const auto barre = barres.Add(c.cle, {}, c.legende, -1).valeur;
        if (!barre)
            continue; // a key the bar refuses (digits only, a repeat)
        if (auto articles = barre->Items().valeur)
            for (const pageweb::ScriptBiblio& s : c.scripts)
                articles->Add(s.cle, {}, s.legende, 28);
    }
    Bur4.Refresh();
    etatachange();
}

void FrmDhtml::Bur4_ItemClick(const std::string& cle, const std::string& legende)
{
    fichierbiblio = cle;
    nomscriptbiblio = legende;
    etatachange();
}

void FrmDhtml::Bur4_ItemDblClick(const std::string& cle, const std::string& legende)
{
    Bur4_ItemClick(cle, legende);
    if (operationencours == 1)
        return;
    operationencours = 1;
    execscript(nomscriptbiblio, true);
}

void FrmDhtml::ouvrirbiblio()
{
    Picture8.zorder(0);
    Picture8.setVisible(true);
    chargebiblio();
}

void FrmDhtml::Xcomm1_Click(int index)
{
    switch (index) {
    case 0:
        creerarchive();
        break;
    case 1:
        Picture10.setVisible(false);
        etatachange();
        break;
    case 2:
        installerarchive();
        break;
    case 3:
        supprimerarchive();
        break;
    case 4:
        ajouterpage();
        break;
    case 5:
        supprimerpublie();
        break;
    case 6:
        retirerprogrammepage();
        break;
    case 7:
        nettoyerpage();
        break;
    case 8:
        fermerprogrammes();
        break;
    case 9:
        publierprogramme();
        break;
    case 11:
        Picture8.setVisible(false);
        etatachange();
        break;
    case 12:
        insererscript();
        break;
    case 13:
        retirerscript();
        break;
    default:
        break;
    }
}

void FrmDhtml::insererscript()
{
    if (nomscriptbiblio.empty() || fichierbiblio.empty() || !fichiers::estFichier(fichierbiblio))
        return;
    if (!confirmer(texte(363) + " : " + nompropre(nomscriptbiblio)))
        return;
    std::string fichier;
    if (!fichiers::lire(fichierbiblio, fichier))
        return;
    chargerbloc(pageweb::insererbloc(lirehtml(), pageweb::textebloc(fichier)));
}

void FrmDhtml::retirerscript()
{
    if (confirmer(texte(707)))
        chargerbloc(pageweb::retirerbloc(lirehtml()));
}

// The page with its block changed, into the editor (nothing: no change).
void FrmDhtml::chargerbloc(const std::optional<std::string>& page)
{
    if (!page)
        return;
    chargerhtml(*page);
    forms::doEvents();
    dialogues.texte(510);
    etatachange();
}

// The work folder goes with all it holds, whatever an archive put there
// (trees deeper than paths reach, hidden names), never through a link.
void FrmDhtml::viderdossiertravail()
{
    fichiers::supprimerSansSuivre(chemins::versLocal(dossiertravail()));
}

void FrmDhtml::finexecution()
{
    if (FrmVexo& principal = forms::instance<FrmVexo>(); principal.isLoaded())
        principal.razlpa0();
    viderdossiertravail();
    forms::doEvents();
    forms::instance<FrmVexo>().gti = 1;
    etatachange();
}

// The text runner: the script text cut at its markers into scripts 10,
// 20 ..., compiled as it stands with no declarations, and run under its
// name with an empty data folder in the work folder. A page's script
// (`bibliotheque` false) comes from the preview and runs confined, as a
// program from the web does.
void FrmDhtml::execscript(const std::string& nom, bool bibliotheque)
{
    std::optional<std::string> texte;
    if (bibliotheque) {
        std::string fichier;
        if (fichiers::estFichier(fichierbiblio) && fichiers::lire(fichierbiblio, fichier))
            texte = pageweb::textescript(fichier);
    } else {
        texte = scriptprevisualise();
    }
    if (!texte) {
        operationencours = 0;
        etatachange();
        return;
    }
    viderdossiertravail();
    const std::string travail = dossiertravail();
    fichiers::creerChemin(travail);
    progcourant = travail + "\\" + nom + ".bin";
    fichiers::creerDossier(travail + "\\" + nom + "-ddn");
    reinitialisermoteur(0);
    ContenuProgramme contenu;
    contenu.scripts = pageweb::decouperscripts(*texte);
    contenu.nombre = int32_t(contenu.scripts.size());
    Vexo::nbscripts = 0;
    if (compilerscripts(contenu) != 0) {
        reinitialisermoteur(0);
        Vexo::etatexec = 0;
        operationencours = 0;
        finexecution();
        return;
    }
    executer(bibliotheque ? std::string() : chemincourant());
    operationencours = 0;
    finexecution();
}

// The previewed page's script, as the preview shows the page.
std::optional<std::string> FrmDhtml::scriptprevisualise()
{
    const AttenteApercu attente(*this);
    const auto html = Web1.lirepage(derniereadresse);
    if (!html)
        return std::nullopt;
    return pageweb::scriptdubloc(*html);
}

// The run, modal over the editor, started as the web editor's
// (`origineexec` 10); `web` names the page a program came from, which the
// run-time window asks about and then confines.
void FrmDhtml::executer(const std::string& web, const std::string& projet)
{
    const std::string projetgarde = projetcourant;
    if (!projet.empty())
        projetcourant = projet;
    origineexec = 10;
    const int16_t nombre = Vexo::nbscripts;
    Vexo::origineweb = web;
    forms::doEvents();
    Vexo::executerprogramme(this, 1);
    Vexo::origineweb.clear();
    origineexec = 0;
    Vexo::nbscripts = nombre;
    projetcourant = projetgarde;
}

} // namespace Module1
