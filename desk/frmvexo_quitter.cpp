// Quitting: first the question about unsaved work, then the main window
// back to a clean state, then its unload, which releases what it owns and
// ends the program.
#include "desk/frmvexo.h"

#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

#include <functional>
#include <vector>

namespace Module1
{

namespace
{

struct OutilInscrit {
    forms::Form* fenetre;
    std::function<bool()> garder;
};

std::vector<OutilInscrit>& inscrits()
{
    static std::vector<OutilInscrit> liste;
    return liste;
}

} // namespace

void inscrireoutil(forms::Form* fenetre, std::function<bool()> garder)
{
    desinscrireoutil(fenetre);
    inscrits().push_back({fenetre, std::move(garder)});
}

void desinscrireoutil(forms::Form* fenetre)
{
    std::erase_if(inscrits(), [fenetre](const OutilInscrit& o) { return o.fenetre == fenetre; });
}

bool outilsgardenttravail()
{
    // A copy: a question's event loop may make or drop a window.
    const std::vector<OutilInscrit> liste = inscrits();
    for (const OutilInscrit& o : liste)
        if (o.fenetre->isLoaded() && o.garder && !o.garder())
            return false;
    return true;
}

bool FrmVexo::demanderavantdequitter()
{
    // The account deleted just before: nothing is left to store into.
    if (!fichiers::estDossier(dossierdonnees))
        return true;
    return gardermodifications() && outilsgardenttravail();
}

void FrmVexo::finirsession()
{
    if (fermetureencours == 1 || questionfin_)
        return;
    if (!modificationsnonenregistrees()) {
        byeprg();
        return;
    }
    // Kept first: if nobody answers (the session goes with its screen),
    // the copy is what remains.
    ecriresecours();
    questionfin_ = true;
    byeprg();
    questionfin_ = false;
    // Someone answered: the work was stored, dropped or kept open.
    effacersecours();
}

bool FrmVexo::byeprg()
{
    if (fermetureencours == 1) {
        occupe = 0;
        return true;
    }
    if (!demanderavantdequitter()) {
        occupe = 0;
        return false;
    }
    xcomm2(3).setCaption("1");
    Text15(4).setVisible(false);
    combo("Combo17").clear();
    Text15(4).setText("");
    vue("Vueicone").vider();
    Text1().setFocus();
    if (fermetureencours == 1) {
        occupe = 0;
        return true;
    }
    fermetureencours = 1;
    forms::cederSiSaisie();
    forms::doEvents();
    // A script kept the desktop's panels out of sight: the window leaves
    // full screen before the program ends.
    if (fenetrecachee != 0)
        if (QWidget* w = fenetreQt())
            w->setWindowState(w->windowState() & ~Qt::WindowFullScreen);
    forms::doEvents();
    occupe = 0;
    QThread::msleep(100);
    forms::doEvents();
    unload();
    return true;
}

// The unload: what the window owns is released, the program's work file
// is not left behind, and the program ends; the other windows go with it.
void FrmVexo::Form_Unload()
{
    // The tool windows it owns stay whole until the program ends: deleted
    // along with this window, they would leave their forms holding widgets
    // already gone, which the forms' own end then writes into.
    if (QWidget* w = fenetreQt())
        for (QWidget* enfant : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (enfant->isWindow())
                enfant->setParent(nullptr, enfant->windowFlags());
    habillage_.reset();
    forms::doEvents();
    const std::string travail = dossiertemporaire + "\\fichier.tmp";
    if (!dossiertemporaire.empty() && fichiers::estFichier(travail))
        fichiers::supprimerFichier(travail);
    QCoreApplication::exit(0);
}

} // namespace Module1
