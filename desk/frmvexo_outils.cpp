// The one-tool-window protocol: at most one tool window beside the main
// window. Most handlers of the main window first close it through its own
// `decharger`, wait until it reports, then bring the main window up to
// date with what the tool may have changed (its close callback).
#include "desk/frmvexo.h"

#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/media/gif89.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"

namespace Module1
{

// The main window's part of every tool: its close callback and when it
// runs. Pages 6, 8, 9, 10, 15 and 17 have none.
std::array<FrmVexo::Outil, nombreoutils + 1> FrmVexo::rappelsoutils(FrmVexo& f)
{
    using O = Ordre;
    const struct {
        int numero;
        void (FrmVexo::*rappel)();
        Ordre ordre;
    } table[] = {
        {1, &FrmVexo::fermvoir, O::rappelpuisfin},    {2, &FrmVexo::fermvideo, O::rappelpuisfin},
        {3, &FrmVexo::fermepub, O::rappelpuisfin},    {4, &FrmVexo::fermconf14, O::rappelpuisfin},
        {5, &FrmVexo::fermconf, O::finpuisrappel},    {7, &FrmVexo::fermconf2, O::finpuisrappel},
        {11, &FrmVexo::FermConf6, O::finpuisrappel},  {12, &FrmVexo::FermConf6, O::finpuisrappel},
        {13, &FrmVexo::repfc8, O::finpuisrappel},     {14, &FrmVexo::repfonction1, O::finpuisrappel},
        {16, &FrmVexo::fermconf11, O::rappelpuisfin}, {18, &FrmVexo::fermcherche, O::rappelpuisfin},
        {19, &FrmVexo::fermdhtml, O::rappelpuisfin},  {20, &FrmVexo::fermsit1, O::rappelpuisfin},
        {21, &FrmVexo::fermAudio, O::rappelpuisfin},
    };
    std::array<Outil, nombreoutils + 1> outils;
    for (const auto& t : table) {
        Outil& outil = outils[std::size_t(t.numero)];
        outil.rappel = [&f, rappel = t.rappel] { (f.*rappel)(); };
        outil.ordre = t.ordre;
    }
    return outils;
}

void FrmVexo::installeroutil(int numero, Outil outil)
{
    if (numero < 1 || numero > nombreoutils)
        return;
    Outil& place = outils_[std::size_t(numero)];
    outil.rappel = std::move(place.rappel);
    outil.ordre = place.ordre;
    place = std::move(outil);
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
    finiroutil(numero);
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

// The end of every close of tool `numero`, by the protocol or by the
// tool's own close: its close callback, and no tool window open, in the
// tool's order. A tool shown outside the protocol (tictac holds another
// number) leaves tictac as it is.
void FrmVexo::finiroutil(int numero)
{
    const Outil& outil = outils_[std::size_t(numero)];
    const bool ouvert = tictac == numero || tictac == 255;
    if (ouvert && outil.ordre == Ordre::finpuisrappel)
        tictac = 0;
    if (outil.rappel)
        outil.rappel();
    if (ouvert && outil.ordre == Ordre::rappelpuisfin)
        tictac = 0;
}

void FrmVexo::outilferme(int numero)
{
    if (numero >= 1 && numero <= nombreoutils)
        finiroutil(numero);
}

// ---- What the tool windows tell the main window (desk/outils.h).

forms::Form* fenetreprincipale()
{
    FrmVexo& f = forms::instance<FrmVexo>();
    return f.isLoaded() ? &f : nullptr;
}

bool outilouvert(int numero)
{
    return forms::instance<FrmVexo>().tictac == numero;
}

void signalerdechargement()
{
    forms::instance<FrmVexo>().tictac = 255;
}

void signalerfermeture(int numero)
{
    FrmVexo& f = forms::instance<FrmVexo>();
    if (f.isLoaded())
        f.outilferme(numero);
}

void fermerparlebureau()
{
    FrmVexo& f = forms::instance<FrmVexo>();
    if (f.isLoaded())
        f.Form_Click();
}

void cacheranimationprincipale(const char* nom)
{
    FrmVexo& f = forms::instance<FrmVexo>();
    if (!f.isLoaded())
        return;
    if (dynamic_cast<media::Gif89*>(f.trouver(nom)))
        f.arreteranimation(nom);
}

std::string fichiercapture()
{
    return dossiertemporaire + "\\capture.bmp";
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
        fichiers::supprimerFichier(fichiercapture());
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
