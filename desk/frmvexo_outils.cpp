// The one-tool-window protocol: at most one tool window beside the main
// window. Most handlers of the main window first close it through its own
// `decharger`, wait until it reports, then bring the main window up to
// date with what the tool may have changed (its close callback).
#include "desk/frmvexo.h"

#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"

namespace Module1
{

namespace
{

// What the protocol does after a tool closed, by tool number: 1 the
// callback then no tool, 2 no tool then the callback, 0 no tool only.
constexpr int ordre[nombreoutils + 1] = {0, 1, 1, 1, 1, 2, 0, 2, 0, 0, 0, 2, 2, 2, 2, 0, 1, 0, 1, 1, 1, 1};

} // namespace

void FrmVexo::installeroutil(int numero, Outil outil)
{
    if (numero >= 1 && numero <= nombreoutils)
        outils_[std::size_t(numero)] = std::move(outil);
}

void FrmVexo::Form_Click()
{
    if (tictac == 0 || tictac == 255 || verrououtil == 1)
        return;
    if (tictac < 1 || tictac > nombreoutils)
        return;
    const int numero = tictac;
    if (!fermeroutil(numero))
        return;
    if (ordre[numero] == 1)
        rappeloutil(numero);
    tictac = 0;
    if (ordre[numero] == 2)
        rappeloutil(numero);
}

// Closes the tool through its `decharger` and waits for its report. A tool
// that does not report in time is unloaded by force, so that the main
// window never stays held; one that the user kept open stays as it is.
bool FrmVexo::fermeroutil(int numero)
{
    const Outil& outil = outils_[std::size_t(numero)];
    if (outil.decharger)
        outil.decharger();
    else
        tictac = 255; // a tool not built yet: nothing to unload
    if (tictac != 255 && outil.restee && outil.restee())
        return false;
    forms::doEvents();
    forms::waitUntil([this] { return tictac == 255; }, delaioutil);
    if (tictac == 255)
        return true;
    if (outil.fenetre && outil.fenetre->isLoaded() && !outil.fenetre->unload())
        outil.fenetre->hide();
    tictac = 255;
    return true;
}

void FrmVexo::rappeloutil(int numero)
{
    switch (numero) {
    case 1:
        fermvoir();
        break;
    case 2:
        fermvideo();
        break;
    case 3:
        fermepub();
        break;
    case 4:
        fermconf14();
        break;
    case 5:
        fermconf();
        break;
    case 7:
        fermconf2();
        break;
    case 11:
    case 12:
        Onglet1_Click();
        break;
    case 13:
        repfc8();
        break;
    case 14:
        repfonction1();
        break;
    case 16:
        fermconf11();
        break;
    case 18:
        fermcherche();
        break;
    case 19:
        fermdhtml();
        break;
    case 20:
        fermsit1();
        break;
    case 21:
        fermAudio();
        break;
    default:
        break;
    }
}

// ---- The callbacks of the tools docked beside the desk.

// The steps that the docked tools' callbacks share: the desk repainted,
// the thumbnail, the program editor's program back, the main tab bar back.
void FrmVexo::apresoutil(int vignette)
{
    if (Picture3(41).visible()) {
        if (modeaffichage == 0)
            Picture3(47).setVisible(false);
        ListView1().refresh();
        forms::doEvents();
    }
    if (vignette > 0) {
        creervignette(vignette);
    } else if (vignette < 0 && Vexo::faireminiature == 1) {
        // A tool whose number is a system-bar slot's makes no thumbnail:
        // the program of that slot keeps its own.
        fichiers::supprimerFichier(dossiertemporaire + "\\capture.bmp");
        Vexo::faireminiature = 0;
    }
    garderediteur = 0;
    if (!progsauve.empty() && gti == 1) {
        nomprogcourant = progsauve;
        repcourant = repsauve;
        projetcourant = projetsauve;
        gti = 0;
        chargerprog(0);
    }
    if (!Picture3(41).visible() && modeongletmemo != modeonglet) {
        ajusteronglet(modeongletmemo);
        onglets("Onglet").setCurrentTab(0);
        Onglet_Click();
    }
}

// The picture and object libraries listed again, their viewers emptied.
void FrmVexo::bibliothequesapresoutil()
{
    listerimagesdossier();
    listerobjetsdossier();
    for (int k : {1, 2})
        cachervisionneuse(k);
}

void FrmVexo::fermvoir()
{
    if (editeurwebactif == 1)
        return;
    apresoutil(5);
    bibliothequesapresoutil();
    controle<forms::TextBox>("Text9", 18).setText("");
    controle<forms::TextBox>("Text9", 19).setText("");
}

void FrmVexo::fermvideo()
{
    apresoutil(8);
}

void FrmVexo::fermepub()
{
    if (editeurwebactif == 1)
        return;
    apresoutil(6);
}

void FrmVexo::fermcherche()
{
    apresoutil(9);
    bibliothequesapresoutil();
}

void FrmVexo::fermdhtml()
{
    editeurwebactif = 0;
    apresoutil(-1);
}

void FrmVexo::fermsit1()
{
    apresoutil(0);
}

void FrmVexo::fermAudio()
{
    apresoutil(-1);
}

// ---- The other callbacks.

void FrmVexo::fermconf14()
{
    forms::doEvents();
}

void FrmVexo::fermconf()
{
    forms::doEvents();
    listerrepertoiresbureau();
}

void FrmVexo::fermconf2()
{
    if (resultatconf2 && resultatconf2() != 0)
        appliquertextes();
}

void FrmVexo::fermconf11()
{
    if (typconf11 == 2) {
        appliquerstyle();
        Combo26_Click();
    }
    forms::doEvents();
}

void FrmVexo::FermConf6()
{
    Onglet1_Click();
}

void FrmVexo::repfc8()
{
    listerdocs();
    controle<ocx::RichTextBox>("Doc3").setText("");
    dossierdoc = dossierdonnees + "\\documentation\\Tarvo\\";
    viderbarredocs();
}

} // namespace Module1
