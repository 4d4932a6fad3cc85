/*
 * Fills a tool window's two program menus from the .bin files of two folders, turns a click into
 * an action and runs the chosen program on an animation. The menus are built once with a fixed
 * number of program places; a refill only changes the caption, tag and visibility of those places.
 * The tag carries the file name from the refill to the click, where choisir reads it and menu acts
 * on it. Button and entry positions are therefore shared between building, filling and choosing,
 * and must change together.
 */
#include "tools/video/banquesoutil.h"

#include "common/nompropre.h"
#include "desk/etatoutils.h"
#include "desk/fichiers/programme.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/media/gif89.h"
#include "platform/text/cp1252.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "script/runwindow/liensbureau.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/barreoutil.h"
#include "tools/fenetreoutil.h"

namespace Module1::banques
{

namespace
{

// Each limit serves twice: as the number of places built into the menu and as the most files
// listed. Places are reached by index, so filling must not go beyond what was built.
constexpr std::size_t maxpremiere = 30, maxseconde = 32;
// Positions of the program entries in each menu (from 1).
constexpr std::size_t premierpremiere = 3, premierseconde = 3;

// Accepts keys such as n1 or n30, and refuses those of the fixed entries. The cast is needed
// because isdigit is undefined for a negative char.
bool estprogramme(const std::string& cle)
{
    return cle.size() > 1 && cle[0] == 'n' && std::isdigit(static_cast<unsigned char>(cle[1]));
}

// The program entries of menu `bouton` (`nombre` of them from entry
// `premier`) showing `programmes`, the separator before them shown with
// them.
void montrer(ocx::Toolbar& barre, int bouton, std::size_t premier, std::size_t nombre,
             const std::vector<Programme>& programmes)
{
    barre.changeButton(bouton, [&](ocx::Toolbar::Bouton& b) {
        for (std::size_t k = 0; k < nombre; ++k) {
            // `premier` counts from 1 and the vector from 0: with 3, the first program is at index
            // 2 and its separator at index 1. Index 0, the fixed entry, is left alone.
            ocx::Toolbar::Entree& e = b.menu[premier - 1 + k];
            e.visible = k < programmes.size();
            e.texte = e.visible ? programmes[k].texte : "a";
            e.tag = e.visible ? programmes[k].fichier : "";
        }
        b.menu[premier - 2].visible = !programmes.empty();
    });
}

} // namespace

std::vector<Programme> premiere(std::string_view dossier)
{
    std::vector<Programme> programmes;
    for (const std::string& nom : fichiers::lister(dossier, "*.bin", fichiers::Sorte::Fichiers)) {
        const std::string bas = cp1252::lower(cp1252::trim(nom));
        // Files ending in -ddn.bin are kept out of the menu. The lowered name serves this test and
        // the caption only; the name as listed is what the tag will hold.
        if (bas.ends_with("-ddn.bin"))
            continue;
        programmes.push_back({nompropre(cp1252::replaceAll(bas, ".bin", "")), nom});
        if (programmes.size() == maxpremiere)
            break;
    }
    return programmes;
}

std::vector<Programme> seconde(std::string_view dossier)
{
    std::vector<Programme> programmes;
    for (const std::string& nom : fichiers::lister(dossier, "*.bin", fichiers::Sorte::Fichiers)) {
        const std::string f = cp1252::trim(nom);
        // The four characters removed are the extension that the search pattern requires. Unlike
        // in the first menu, the file name kept is rebuilt from the caption, so a change to
        // nompropre also changes which file is opened.
        const std::string texte = nompropre(cp1252::trim(f.substr(0, f.size() - 4)));
        programmes.push_back({texte, texte + ".bin"});
        if (programmes.size() == maxseconde)
            break;
    }
    return programmes;
}

ocx::Toolbar::Bouton deroulant(const char* cle, const char* legende, const char* infobulle,
                               ocx::Toolbar::Entree premiere, const char* trait, std::size_t places)
{
    // Index 0 gives the key n1, index 1 gives n2: the form estprogramme recognises when an entry
    // is clicked.
    return boutonprogrammes(
        cle, legende, infobulle, std::move(premiere), trait, places,
        [](std::size_t i) { return "n" + std::to_string(i + 1); }, "a");
}

std::vector<ocx::Toolbar::Bouton> boutons()
{
    ocx::Toolbar::Bouton menu =
        deroulant("jopt19", "Menu", "MENU", {.texte = texte(2), .cle = "fermer"}, "lg3", maxpremiere);
    // These entries go after the program places, so the programs still start at entry 3.
    menu.menu.push_back({.texte = "-", .cle = "lgn"});
    menu.menu.push_back({.texte = texte(365), .cle = "documentation"});
    ocx::Toolbar::Bouton separateur;
    separateur.style = 3;
    const ocx::Toolbar::Bouton banque = deroulant("jopt", "Programmes", "Programmes",
                                                  {.texte = texte(144), .cle = "refaire"}, "lg2", maxseconde);
    // The order fixes the button numbers used elsewhere: the first menu is 1 and the second is 3,
    // as the separators count too.
    return {menu, separateur, banque, separateur};
}

void remplirpremiere(ocx::Toolbar& barre, const std::string& dossier)
{
    std::vector<Programme> programmes;
    // A missing folder is created and its menu emptied; there is nothing to list in it yet.
    if (!fichiers::estDossier(dossier))
        fichiers::creerChemin(dossier);
    else
        programmes = premiere(dossier);
    montrer(barre, 1, premierpremiere, maxpremiere, programmes);
}

void remplirseconde(ocx::Toolbar& barre, const std::string& dossier)
{
    montrer(barre, 3, premierseconde, maxseconde, seconde(dossier));
}

void remplirmenus(ocx::Toolbar& barre, const std::string& premiere, const std::string& seconde)
{
    remplirseconde(barre, dossier(seconde));
    // While the Vexo window is loaded, the first menu keeps the entries it has; the second is
    // refreshed either way.
    if (!Vexo::fenetrechargee())
        remplirpremiere(barre, dossier(premiere));
}

// The action codes are those menu switches on: 1 closes, 2 opens the documentation, 3 runs a
// program of the first menu, 4 refills the second menu and 5 runs one of its programs. Both
// numbers count from 1, and an unknown button or entry gives an empty choice.
Choix choisir(ocx::Toolbar& barre, int bouton, int entree)
{
    const ocx::Toolbar::Bouton* b = barre.button(bouton);
    if (!b || entree < 1 || entree > int(b->menu.size()))
        return {};
    const ocx::Toolbar::Entree& e = b->menu[std::size_t(entree - 1)];
    if (bouton == 3) {
        if (e.cle == "refaire")
            return {4, {}};
        return estprogramme(e.cle) ? Choix{5, e.tag} : Choix{};
    }
    if (bouton != 1)
        return {};
    if (e.cle == "fermer")
        return {1, {}};
    if (e.cle == "documentation")
        return {2, {}};
    return estprogramme(e.cle) ? Choix{3, e.tag} : Choix{};
}

void menu(forms::Form& lecteur, ocx::Toolbar& barre, int bouton, int entree, const MenuLecteur& m)
{
    const Choix choix = choisir(barre, bouton, entree);
    switch (choix.action) {
    case 1:
        // Returns at once, so nothing after the switch runs once the window has been told to
        // close.
        m.fermer();
        return;
    case 2:
        documentation(lecteur);
        break;
    case 3:
        // A program of the first menu is ignored while the busy flag is set. The flag goes up
        // before the run, so a click handled during it is turned away.
        if (m.occupee == 1)
            return;
        m.occupee = 1;
        m.executer(0, choix.fichier);
        break;
    case 4:
        remplirseconde(barre, dossier(m.seconde));
        break;
    case 5:
        m.minuterie = 0;
        m.executer(1, choix.fichier);
        break;
    default:
        return;
    }
    etatachange();
}

std::string dossier(const std::string& banque)
{
    return dossierdonnees + "\\vexo\\" + banque;
}

bool executerbanque(FenetreOutil& proprietaire, media::Gif89& animation, int banque,
                    const std::string& premiere, const std::string& seconde, const std::string& fichier,
                    int16_t origine)
{
    // Bank 0 takes the first folder and any other value the second. Only bank 1 passes a project
    // name; an empty one leaves the current project as it is.
    return executer(proprietaire, animation, dossier(banque == 0 ? premiere : seconde) + "\\" + fichier,
                    origine, banque == 1 ? seconde : "");
}

void documentation(forms::Form& proprietaire)
{
    if (Vexo::liensbureau().documentation)
        Vexo::liensbureau().documentation(proprietaire, "");
    forms::doEvents();
}

bool executer(FenetreOutil& proprietaire, media::Gif89& animation, const std::string& chemin, int16_t origine,
              const std::string& projet)
{
    // A program at jeu.bin gets a folder jeu-ddn beside it. The length test keeps the subtraction
    // from wrapping on a short path.
    if (chemin.size() > 4)
        fichiers::creerChemin(chemin.substr(0, chemin.size() - 4) + "-ddn");
    // The closing step runs even when installation fails, so both ways out of this function go
    // through finirprogrammebanque.
    if (!proprietaire.installerprogrammebanque(chemin)) {
        proprietaire.finirprogrammebanque();
        return false;
    }
    // The project is replaced only for the run. It is put back before the closing step and the
    // change notice, so both see the caller's project again.
    const std::string projetgarde = projetcourant;
    if (!projet.empty())
        projetcourant = projet;
    animation.setFileName(gifoccupe());
    retourmode = 0;
    proprietaire.executerprogrammebanque(animation, origine);
    projetcourant = projetgarde;
    retourmode = 0;
    proprietaire.finirprogrammebanque();
    etatachange();
    return true;
}

} // namespace Module1::banques
