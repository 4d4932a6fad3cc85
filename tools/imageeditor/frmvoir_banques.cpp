// The programs of the editor's banks: listed in the file menu (the
// editor's own, Bank-A) and in the second menu (the tool bank, Bank-F),
// and run modal over the editor in the run-time window.
#include "tools/imageeditor/frmvoir.h"

#include "desk/etatoutils.h"
#include "desk/fichiers/programme.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/transmit.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"
#include "tools/imageeditor/banques.h"
#include "tools/imageeditor/menus.h"

namespace Module1
{

namespace
{

std::string dossierbanqueoutils()
{
    return dossierdonnees + "\\vexo\\vexo2\\Bank-F\\";
}

} // namespace

void Frmvoir::listerprogrammes()
{
    const std::string dossier = dossierdonnees + "\\vexo\\" + banqueediteur;
    if (!fichiers::estDossier(dossier)) {
        fichiers::creerChemin(dossier);
        return;
    }
    const std::vector<ProgrammeBanque> liste =
        programmesediteur(fichiers::lister(dossier, "*.bin", fichiers::Sorte::Fichiers, false));
    MMenub.changeButton(1, [&](ocx::Toolbar::Bouton& b) {
        for (std::size_t i = 0; i < liste.size(); ++i) {
            ocx::Toolbar::Entree& e = b.menu[std::size_t(premierprogramme - 1) + i];
            e.texte = liste[i].legende;
            e.tag = liste[i].tag;
            e.visible = true;
        }
        if (!liste.empty())
            b.menu[std::size_t(premierprogramme - 2)].visible = true;
    });
}

void Frmvoir::listerbanque()
{
    const std::vector<ProgrammeBanque> liste =
        programmesoutils(fichiers::lister(dossierbanqueoutils(), "*.bin", fichiers::Sorte::Fichiers, false),
                         dossierbanqueoutils());
    MMenub.changeButton(2, [&](ocx::Toolbar::Bouton& b) {
        b.menu[1].visible = !liste.empty();
        for (int i = premierebanque; i <= dernierebanque; ++i) {
            ocx::Toolbar::Entree& e = b.menu[std::size_t(i - 1)];
            const std::size_t k = std::size_t(i - premierebanque);
            e.texte = k < liste.size() ? liste[k].legende : "a";
            e.tag = k < liste.size() ? liste[k].tag : "";
            e.visible = k < liste.size();
        }
    });
    etatachange();
}

void Frmvoir::lancerprogramme(int entree)
{
    const ocx::Toolbar::Bouton* b = MMenub.button(1);
    if (!b || entree < premierprogramme || entree > dernierprogramme || verroubanque == 1)
        return;
    verroubanque = 1;
    execbanque(0, b->menu[std::size_t(entree - 1)].tag);
}

// Loads the program, compiles it and runs it over the editor (origin 2).
// The callers hold `verroubanque` from the click on, so that a second
// start while one is prepared is ignored; no program starts under a
// running one (that would reset the engine beneath it). Every way out
// restores the current project and the origin and leaves no work file.
void Frmvoir::execbanque(int16_t banque, const std::string& nom)
{
    if (Vexo::fenetrechargee()) {
        verroubanque = 0;
        return;
    }
    const std::string projetgarde = projetcourant;
    const int16_t originegarde = origineexec;
    const std::string travail = dossiertemporaire + "\\fichier.tmp";
    const auto finir = [&] {
        finirprogrammebanque();
        fichiers::supprimerFichier(travail);
        projetcourant = projetgarde;
        origineexec = originegarde == 2 ? 0 : originegarde;
        verroubanque = 0;
    };
    if (!installerprogrammebanque(banque != 0 ? dossierbanqueoutils() + nom
                                              : dossierdonnees + "\\vexo\\" + banqueediteur + "\\" + nom)) {
        finir();
        return;
    }
    if (banque != 0)
        projetcourant = "vexo2\\Bank-F";
    fichiers::supprimerFichier(travail);
    executerprogrammebanque(Animat3, 2);
    finir();
    etatachange();
}

} // namespace Module1
