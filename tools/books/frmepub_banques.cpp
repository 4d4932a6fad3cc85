// The book editor's program banks: bank B in the main menu, bank G in the
// second button's menu (listed anew by "Recharger"); a chosen program runs
// in the run-time window over the editor, one bank-B launch at a time.
#include "tools/books/frmepub.h"

#include "desk/etatoutils.h"
#include "desk/fichiers/programme.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/transmit.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"
#include "tools/books/banques.h"

namespace Module1
{

namespace
{

constexpr int premierB = 23, dernierB = 52, premierG = 3, dernierG = 34;

} // namespace

void FrmEpub::listerbanqueb()
{
    if (!fichiers::estDossier(tools::livres::dossierbanqueB())) {
        fichiers::creerChemin(tools::livres::dossierbanqueB());
        MMenub1.changeButton(1, [](ocx::Toolbar::Bouton& b) {
            for (int i = premierB; i <= 56; ++i)
                b.menu[std::size_t(i - 1)].visible = false;
        });
        return;
    }
    const std::vector<tools::livres::ProgrammeBanque> programmes =
        tools::livres::programmesB(tools::livres::dossierbanqueB());
    menuprogrammes = programmes.empty() ? 0 : 1;
    MMenub1.changeButton(1, [&](ocx::Toolbar::Bouton& b) {
        for (int i = premierB; i <= 56; ++i)
            b.menu[std::size_t(i - 1)].visible = false;
        for (std::size_t k = 0; k < programmes.size(); ++k) {
            ocx::Toolbar::Entree& e = b.menu[std::size_t(premierB - 1) + k];
            e.texte = programmes[k].texte;
            e.tag = programmes[k].fichier;
            e.visible = true;
        }
        b.menu[52].visible = menuprogrammes == 1;
    });
}

void FrmEpub::listerbanqueg()
{
    const std::vector<tools::livres::ProgrammeBanque> programmes =
        tools::livres::programmesG(tools::livres::dossierbanqueG());
    MMenub1.changeButton(3, [&](ocx::Toolbar::Bouton& b) {
        b.menu[1].visible = !programmes.empty();
        for (int i = premierG; i <= dernierG; ++i) {
            ocx::Toolbar::Entree& e = b.menu[std::size_t(i - 1)];
            const std::size_t k = std::size_t(i - premierG);
            e.texte = k < programmes.size() ? programmes[k].texte : "a";
            e.tag.clear();
            e.visible = k < programmes.size();
        }
    });
}

void FrmEpub::lancerbanqueb(int entree)
{
    if (lancementprog == 1 || entree < premierB || entree > dernierB)
        return;
    const ocx::Toolbar::Bouton* b = MMenub1.button(1);
    if (!b)
        return;
    lancementprog = 1;
    execbanque(0, b->menu[std::size_t(entree - 1)].tag);
}

// Loads the program, compiles it and runs it in the run-time window over
// the editor (origin 6); what it changed of the shared state comes back on
// every way out.
void FrmEpub::execbanque(int banque, const std::string& fichier)
{
    const auto finir = [this] {
        finirprogrammebanque();
        lancementprog = 0;
    };
    if (!installerprogrammebanque(
            (banque != 0 ? tools::livres::dossierbanqueG() : tools::livres::dossierbanqueB()) + "\\" +
            fichier)) {
        finir();
        return;
    }
    const std::string projetgarde = projetcourant;
    if (banque == 1)
        projetcourant = "vexo2\\Bank-G";
    Animat3.setFileName(gifoccupe());
    retourmode = 0;
    executerprogrammebanque(Animat3, 6);
    projetcourant = projetgarde;
    finir();
    if (retourmode > 0 && isLoaded())
        supbarre1();
    retourmode = 0;
    etatachange();
}

} // namespace Module1
