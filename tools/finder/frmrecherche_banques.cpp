// The finder's file menu and its two program banks: bank I in the file
// menu (with "Fermer" and "Documentation"), bank J in the second button's
// menu, listed anew by its "Recharger"; a chosen program runs in the
// run-time window over the finder, one at a time.
#include "tools/finder/frmrecherche.h"

#include "common/nompropre.h"
#include "desk/etatoutils.h"
#include "desk/fichiers/programme.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/transmit.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/lancement.h"
#include "script/runwindow/liensbureau.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/barreoutil.h"

namespace Module1
{

namespace
{

constexpr int programmesI = 30, programmesJ = 32;
// The file menu: "fermer", a separator, the bank I entries, a separator,
// "documentation".
constexpr int premierI = 3; // entries numbered from 1
constexpr int documentation = premierI + programmesI + 1;
// The bank J menu: "Recharger", a separator, the bank J entries.
constexpr int premierJ = 3;

std::string dossierbanqueJ()
{
    return dossierdonnees + "\\vexo\\vexo2\\Bank-J\\";
}

bool finitpar(const std::string& nom, std::string_view fin)
{
    const std::string n = cp1252::lower(nom);
    return n.size() >= fin.size() && n.compare(n.size() - fin.size(), fin.size(), fin) == 0;
}

std::string sansbin(std::string nom)
{
    for (auto p = nom.find(".bin"); p != std::string::npos; p = nom.find(".bin"))
        nom.erase(p, 4);
    return nom;
}

// A drop-down button of the menu bar with bank `banque`'s hidden program
// entries, its rule keyed "sep<banque>", its entries "<banque>0"...
ocx::Toolbar::Bouton deroulant(const char* cle, const char* legende, const char* infobulle,
                               ocx::Toolbar::Entree premiere, const std::string& banque, int places)
{
    return boutonprogrammes(
        cle, legende, infobulle, std::move(premiere), "sep" + banque, std::size_t(places),
        [&banque](std::size_t i) { return banque + std::to_string(i); }, "");
}

} // namespace

void FrmRecherche::preparermenus()
{
    ocx::Toolbar::Bouton fichier =
        deroulant("fichier", "Menu", "MENU", {texte(2), "fermer", "", true, true}, "I", programmesI);
    fichier.menu.push_back({"-", "sep", "", true, true});
    fichier.menu.push_back({texte(365), "documentation", "", true, true});
    ocx::Toolbar::Bouton separateur;
    separateur.style = 3;
    const ocx::Toolbar::Bouton banqueJ =
        deroulant("banquej", "J", "", {texte(144), "recharger", "", true, true}, "J", programmesJ);
    MMenub4.setButtons({fichier, separateur, banqueJ});
}

void FrmRecherche::listerbanque()
{
    MMenub4.changeButton(1, [&](ocx::Toolbar::Bouton& b) {
        for (int i = 1; i <= programmesI + 1; ++i)
            b.menu[std::size_t(i)].visible = false;
    });
    const std::string dossier = dossierdonnees + "\\vexo\\" + banqueoutil;
    if (!fichiers::estDossier(dossier)) {
        fichiers::creerChemin(dossier);
        return;
    }
    int n = 0;
    for (const std::string& nom : fichiers::lister(dossier, "*.bin", fichiers::Sorte::Fichiers, false)) {
        if (n >= programmesI)
            break;
        if (finitpar(nom, "-ddn.bin"))
            continue;
        MMenub4.changeButton(1, [&](ocx::Toolbar::Bouton& b) {
            ocx::Toolbar::Entree& e = b.menu[std::size_t(premierI - 1 + n)];
            e.texte = nompropre(sansbin(cp1252::lower(nom)));
            e.tag = nom;
            e.visible = true;
            b.menu[1].visible = true;
        });
        ++n;
        forms::cederSiSaisie();
    }
}

void FrmRecherche::listerbanquej()
{
    MMenub4.changeButton(3, [&](ocx::Toolbar::Bouton& b) {
        for (std::size_t i = 1; i < b.menu.size(); ++i) {
            b.menu[i].visible = false;
            if (i >= premierJ - 1) {
                b.menu[i].texte.clear();
                b.menu[i].tag.clear();
            }
        }
        int n = 0;
        for (const std::string& brut :
             fichiers::lister(dossierbanqueJ(), "*.bin", fichiers::Sorte::Fichiers, false)) {
            if (n >= programmesJ)
                break;
            const std::string nom = cp1252::trim(brut);
            ocx::Toolbar::Entree& e = b.menu[std::size_t(premierJ - 1 + n)];
            e.texte = nompropre(nom.substr(0, nom.size() - 4));
            e.tag = dossierbanqueJ() + nom;
            e.visible = true;
            b.menu[1].visible = true;
            ++n;
        }
    });
    etatachange();
}

void FrmRecherche::MMenub4_ButtonMenuClick(int bouton, int entree)
{
    const ocx::Toolbar::Bouton* b = MMenub4.button(bouton);
    if (!b || entree < 1 || entree > int(b->menu.size()))
        return;
    const ocx::Toolbar::Entree& e = b->menu[std::size_t(entree - 1)];
    if (bouton == 3) {
        if (entree == 1)
            listerbanquej();
        else
            execbanque(1, e.texte + ".bin");
        return;
    }
    if (e.cle == "fermer") {
        forms::cederSiSaisie();
        fermer();
        return;
    }
    if (e.cle == "documentation") {
        // The documentation viewer, modal over the finder.
        if (Vexo::liensbureau().documentation)
            Vexo::liensbureau().documentation(*this, "");
        else
            dialogues.message("La documentation n'est pas encore disponible.");
        forms::cederSiSaisie();
        return;
    }
    if (entree >= premierI && entree < documentation)
        execbanque(0, e.tag);
}

// Loads the program, compiles it and runs it in the run-time window over
// the finder (origin 9); the guard lets one run go at a time.
void FrmRecherche::execbanque(int mode, const std::string& nom)
{
    if (gardeexec_ == 1)
        return;
    gardeexec_ = 1;
    const bool installe = installerprogrammebanque(
        mode == 1 ? dossierbanqueJ() + nom : dossierdonnees + "\\vexo\\" + banqueoutil + "\\" + nom);
    if (installe) {
        const std::string projetgarde = projetcourant;
        if (mode == 1) {
            projetcourant = "vexo2\\Bank-J";
            forms::cederSiSaisie();
        }
        executerprogrammebanque(Animat1, 9);
        projetcourant = projetgarde;
    }
    finirprogrammebanque();
    gardeexec_ = 0;
    if (installe)
        etatachange();
}

} // namespace Module1
