// The page programs of the site browser: a program published beside a
// local page, one downloaded from a web page's folder, and the page's own
// script. All three go through the same steps: the program is restored into
// the work folder (an archive through the .tarvo reader), loaded into the
// program store as a bank program is, run in the run-time window modal over
// the browser, and the work folder removed, whatever the outcome.
#include "tools/docviewer/frmsit1.h"

#include "archive/tarvo.h"
#include "common/dossiers.h"
#include "common/telecharge.h"
#include "desk/etatoutils.h"
#include "desk/fichiers/programme.h"
#include "desk/frmvexo.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/fs/effacement.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/transmit.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"
#include "tools/docviewer/pagemenu.h"

namespace docviewer
{

namespace
{

// The work folder goes with all it holds, whatever an archive put there
// (trees deeper than paths reach, hidden names), never through a link.
void retirertravail()
{
    fichiers::supprimerSansSuivre(chemins::versLocal(Frmsit1::dossiertravail()));
    forms::doEvents();
}

Module1::FrmVexo* principale()
{
    Module1::FrmVexo& f = forms::instance<Module1::FrmVexo>();
    return f.isLoaded() ? &f : nullptr;
}

} // namespace

void Frmsit1::animation(bool marche)
{
    if (!isLoaded())
        return;
    if (marche)
        Module1::montreranimation(Animat1);
    else
        Module1::cacheranimation(Animat1);
}

// The archive restored into a fresh work folder, its packed program moved
// out of the data folder as the program file. An archive that one name
// would send outside the work folder is refused whole: nothing of it is
// written.
bool Frmsit1::restaurer(const std::string& archive)
{
    retirertravail();
    if (cp1252::trim(archive).empty() || !fichiers::estFichier(archive))
        return false;
    if (!tarvo::verifier(archive).ok())
        return false;
    const std::string travail = dossiertravail(), donnees = travail + "\\fichier-ddn";
    if (!fichiers::creerChemin(travail))
        return false;
    if (!tarvo::depaqueter(archive, donnees, tarvo::Mode::Remplacement).ok())
        return false;
    const std::string programme = travail + "\\fichier.bin";
    Module1::progcourant = programme;
    if (!fichiers::estFichier(donnees + "\\vexo.bin"))
        return false;
    if (!fichiers::renommer(donnees + "\\vexo.bin", programme))
        return false;
    fichiers::creerDossier(donnees);
    return true;
}

// The run, modal over the browser; the program store's count and the
// current project come back afterwards, whoever started the run.
bool Frmsit1::executer(bool web)
{
    const std::string projetgarde = Module1::projetcourant;
    forms::doEvents();
    // A program from the web was agreed to before its download: the
    // run-time window confines it without asking again.
    if (web)
        Vexo::programmeconfine = true;
    const Vexo::FinExecution fin = executerprogrammebanque(Animat1, 11);
    Vexo::programmeconfine = false;
    Module1::projetcourant = projetgarde;
    if (Module1::FrmVexo* f = principale())
        f->razlpa0();
    return fin.etat == 0;
}

// The end of every choice: the menu free again, the main window told to
// reload its editor's program, no work folder left.
void Frmsit1::finchoix()
{
    retirertravail();
    Module1::adresseprogweb.clear();
    menuoccupe = 0;
    forms::instance<Module1::FrmVexo>().gti = 1;
    Module1::etatachange();
}

void Frmsit1::lancerprogramme(int i)
{
    if (i < 1 || i > entreesmax) {
        finchoix();
        return;
    }
    const std::string archive = archivelocale(adresse, nomsentrees[std::size_t(i)]);
    pagetravail = archive.substr(0, archive.find_last_of('\\') + 1);
    forms::Screen::setMousePointer(11);
    const bool pret = restaurer(archive);
    forms::Screen::setMousePointer(0);
    forms::doEvents();
    if (pret && Module1::installerprogramme(Module1::progcourant).issue == Module1::Installation::Installe)
        executer(false);
    else if (Module1::FrmVexo* f = principale())
        f->razlpa0();
    finchoix();
}

void Frmsit1::lancerprogrammeweb(const std::string& dossier, const std::string& fichier)
{
    std::string a = cp1252::lower(dossier);
    if (a.empty() || a.back() != '/')
        a += '/';
    pagetravail = cp1252::replaceAll(a, "\\", "/");
    a = cp1252::replaceAll(cp1252::lower(cp1252::trim(a + fichier)), "\\", "/");
    if (!accord || !accord(a)) {
        finchoix();
        return;
    }
    fichiers::creerChemin(Module1::dossiertelechargement);
    retirertravail();
    const std::string cible = Module1::dossiertelechargement + "\\vexo.bin";
    fichiers::supprimerFichier(cible);
    animation(true);
    forms::doEvents();
    Module1::adresseprogweb = a;
    const int16_t recu = Module1::telecharge(a, 2, cible);
    Module1::ouvreinternet(0);
    Module1::tampontelechargement.clear();
    if (recu == 0 || fichiers::taille(cible) <= 0) {
        fichiers::supprimerFichier(cible);
        animation(false);
        message(401);
        finchoix();
        return;
    }
    forms::Screen::setMousePointer(11);
    const bool pret = restaurer(cible);
    forms::Screen::setMousePointer(0);
    fichiers::supprimerFichier(cible);
    if (!pret) {
        animation(false);
        finchoix();
        return;
    }
    const Module1::Installation installation = Module1::installerprogramme(Module1::progcourant);
    if (installation.issue != Module1::Installation::Installe) {
        animation(false);
        if (installation.issue == Module1::Installation::Illisible)
            message(402);
        else if (installation.issue == Module1::Installation::Erreur)
            message(installation.marque == 156 ? (installation.etat == 2 ? 167 : 113) : 134);
        finchoix();
        return;
    }
    if (!executer(true)) {
        Vexo::etatexec = 0;
        message(113);
    }
    finchoix();
}

// The page's own script, cut into its scripts 10, 20 ... and compiled as
// it stands; it runs under the entry's title, with a data folder of that
// name in the work folder.
void Frmsit1::lancerscriptpage(const std::string& titre)
{
    const std::string html = htmlpage().value_or(dernierhtml_);
    const std::optional<std::string> texte = scriptpage(html);
    if (!texte) {
        menuoccupe = 0;
        Module1::etatachange();
        return;
    }
    // A web page's script is asked for, then runs confined as a program
    // fetched from the web does.
    const std::string page = Web1.adresse();
    pagetravail = page;
    const bool web = estadresseweb(page);
    if (web && (!accord || !accord(page))) {
        menuoccupe = 0;
        Module1::etatachange();
        return;
    }
    retirertravail();
    const std::string travail = dossiertravail(), nom = nomscriptpage(titre);
    fichiers::creerChemin(travail);
    Module1::progcourant = travail + "\\" + nom + ".bin";
    fichiers::creerDossier(travail + "\\" + nom + "-ddn");
    Module1::reinitialisermoteur(0);
    Module1::ContenuProgramme contenu;
    contenu.scripts = decouperscripts(*texte);
    contenu.nombre = int32_t(contenu.scripts.size());
    Vexo::nbscripts = 0;
    if (Module1::compilerscripts(contenu) != 0) {
        Module1::reinitialisermoteur(0);
        forms::doEvents();
        Vexo::etatexec = 0;
        if (Module1::FrmVexo* f = principale())
            f->razlpa0();
    } else {
        if (web)
            Module1::adresseprogweb = page;
        executer(web);
    }
    finchoix();
}

} // namespace docviewer
