// Manager programs: the Manager menu (`ccontexte`, `Toolbar9`), the manager
// panel `Picture33` with its two placements, the desk's wallpaper and its
// header, the panel's toolbar `Toolbar5` with one drop-down per folder of
// the Manager bank, and the manager road of launcher icon 6, which starts
// the bank's program modeless over the panel.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "controls/xp_progressbar.h"
#include "desk/fondgestionnaire.h"
#include "desk/menuedition.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/media/gif89.h"
#include "platform/text/cp1252.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "start/globales.h"
#include "start/textes.h"

#include <QImage>

namespace Module1
{

namespace
{

// The first program of a Manager folder ("" when it holds none).
std::string premierprogramme(const std::string& dossier)
{
    const std::vector<std::string> noms = fichiers::lister(dossier, "*.bin", fichiers::Sorte::Fichiers);
    return noms.empty() ? std::string() : cp1252::trim(noms.front());
}

// Drops the ending whatever its case: "Menu.BIN" gives "Menu", and a name without it comes back
// unchanged.
std::string sansbin(std::string nom)
{
    // The length test has to come first, since `size() - 4` would wrap round on a shorter name.
    if (nom.size() >= 4 && cp1252::lower(nom.substr(nom.size() - 4)) == ".bin")
        nom.resize(nom.size() - 4);
    return nom;
}

// Just `nom` is lowered, so `fin` must be passed in lower case.
bool finitpar(const std::string& nom, std::string_view fin)
{
    return nom.size() >= fin.size() && cp1252::lower(nom.substr(nom.size() - fin.size())) == fin;
}

} // namespace

// The bank of Manager entry `index`: 0..11 the common Managers, 12..23 the
// current desk's own.
std::string FrmVexo::banquemanager(int index) const
{
    // Index 0 gives "vexo1\0\manager1" and 11 gives "vexo1\0\manager12". From 12 on the numbering
    // starts again under the desk: on desk 3, index 12 gives "vexo1\3\manager1" and 23
    // "vexo1\3\manager12".
    if (index < 12)
        return "vexo1\\0\\manager" + std::to_string(index + 1);
    return "vexo1\\" + std::to_string(bpgbur) + "\\manager" + std::to_string(index - 11);
}

// Names the 24 Manager entries after the first program file in their bank. An entry whose bank
// holds none gets a numbered default name and is hidden, so positions do not shift and an index
// keeps meaning the same bank.
void FrmVexo::listemanagers()
{
    MenuEdition& m = menuedition();
    BarreOutils& communs = barre("Toolbar9");
    for (int i = 0; i < 24 && i < int(m.ccontexte.size()); ++i) {
        const std::string nom =
            sansbin(premierprogramme(dossierdonnees + "\\vexo\\" + banquemanager(i) + "\\"));
        forms::Menu& entree = *m.ccontexte[std::size_t(i)];
        entree.setCaption(nom.empty() ? "Manager " + std::to_string(i + 1) : nompropre(nom));
        entree.setVisible(!nom.empty());
        // The first twelve, common to all desks, are mirrored in `Toolbar9`, whose entries count
        // from 1.
        if (i < 12) {
            communs.entree(1, i + 1) = entree.caption();
            communs.cacher(1, i + 1, nom.empty());
        }
    }
}

// Opens a Manager: keeps the current program's place, makes the Manager's bank the current
// project, loads its first program and then starts it as a click on launcher icon 6.
void FrmVexo::ccontexte_Click(int index)
{
    if (tictac != 0)
        Form_Click();
    controls::KLBTab& onglet = onglets("Onglet");
    // 255 asks for the Manager opened last. `derniermanager` counts from 1 so that 0 can mean
    // none, in which case tab 0 is taken instead.
    if (index == 255) {
        if (derniermanager == 0) {
            onglet.setCurrentTab(0);
            Onglet_Click();
            return;
        }
        index = derniermanager - 1;
    }
    if (index < 0 || index > 23)
        return;
    const int n = index + 1;
    const std::string banque = banquemanager(index);
    const std::string programme = premierprogramme(dossierdonnees + "\\vexo\\" + banque + "\\");
    // An empty bank starts nothing. Over the desk that is the end of it; in the editor the last
    // Manager is forgotten, tab 7 gets its neutral caption back and tab 0 is shown.
    if (programme.empty()) {
        for (int p : {21, 9, 16})
            if (Picture3(p).visible())
                Picture3(p).setVisible(false);
        forms::doEvents();
        if (Picture3(41).visible())
            return;
        derniermanager = 0;
        // `setCaption` takes no tab number and acts on the current tab, so 7 is made current just
        // for the renaming.
        onglet.setCurrentTab(7);
        onglet.setCaption(texte(457));
        onglet.setCurrentTab(0);
        Onglet_Click();
        return;
    }
    // Must be matched by `findemarrage` at the end, so no return may be added in between. The icon
    // 6 click below opens and closes its own start inside this one; a retained tab click therefore
    // waits for the outer end.
    debutdemarrage();
    if (!Picture3(41).visible()) {
        derniermanager = int16_t(n);
        onglet.setCurrentTab(7);
        MenuEdition& m = menuedition();
        onglet.setCaption(nompropre(m.ccontexte[std::size_t(index)]->caption()));
    }
    // The editor's text is kept here because the box is emptied and a program loaded below; it is
    // put back after the load, and once more by `routegestionnaire`.
    texteavantmanager = Text1().text();
    controle<ocx::RichTextBox>("Text14").setText("");
    gti = 0;
    garderediteur = 1;
    // The old place counts as restorable when bank, folder and program are all known. These copies
    // must be taken before `projetcourant` changes, or they would name the Manager itself.
    listesarefaire = !projetcourant.empty() && !repcourant.empty() && !nomprogcourant.empty() ? 1 : 0;
    banquememo = projetcourant;
    repertoirememo = repcourant;
    progmemo = nomprogcourant;
    progsauve = nomprogcourant;
    repsauve = repcourant;
    projetsauve = projetcourant;
    banqueavantmanager = projetcourant;
    scriptmemo = int16_t(combo("Combo15").listIndex());
    retourtexte.clear();
    retourmode = 0;
    // Tells `routegestionnaire` that the return place is already saved; it would otherwise
    // overwrite it with the Manager's own bank and program.
    retourmanager = 1;
    projetcourant = banque;
    fichiers::creerChemin(dossierdonnees + "\\vexo\\" + projetcourant);
    // The two positions being equal means that no scripts are loaded, the same test that
    // `executerprogramme` makes before a run. Otherwise the interpreter and the script lists are
    // emptied before the new load.
    if (Vexo::finscripts != Vexo::zonescripts) {
        Vexo::nbscripts = 0;
        razinterpreteurattendu();
        controle<controls::XP_ProgressBar>("Bar1").setValue(0);
        for (const char* nom : {"Combo15", "Combo16", "Combo17"})
            combo(nom).clear();
        Combo3(0).clear();
        onglets("Groupes").setTabs(1);
    }
    Combo1(0).clear();
    forms::cederSiSaisie();
    Text1().setText("");
    forms::cederSiSaisie();
    combolpa();
    // Kept in lower case and without its ending, so "Accueil.bin" becomes "accueil";
    // `routegestionnaire` adds ".bin" again when it builds a path.
    nomprogcourant = cp1252::lower(sansbin(programme));
    scriptarouvrir = 0;
    forms::doEvents();
    chargerprog(0);
    Text1().setText(texteavantmanager);
    if (cp1252::trim(Text1().text()).empty())
        masquerscripts();
    forms::doEvents();
    // The bank begins with "vexo1", so `executerprogramme` leads to `routegestionnaire`, unless
    // the interface page is showing. `Image2_Click` ignores icon 6 while `Picture33` is visible,
    // so the panel must be hidden by then.
    Image2_Click(6);
    findemarrage();
}

// Rebuilds `Toolbar5` for the current bank. Buttons take the odd places and "-" separators the
// even ones: first the bank's root program if there is one, then one drop-down per folder. The
// entries carry full paths in their tags.
void FrmVexo::menumanagers()
{
    BarreOutils& barre5 = barre("Toolbar5");
    barre5.vider();
    const std::string dossier = dossierdonnees + "\\vexo\\" + projetcourant + "\\";
    const std::string programme = premierprogramme(dossier);
    int i = 1;
    if (!programme.empty()) {
        BarreOutils::Bouton& b = barre5.bouton(1);
        b.legende = "  Manager  ";
        b.icone = 236;
        b.tag = dossier + cp1252::lower(sansbin(programme));
        barre5.entree(1, 1) = nompropre(texte(721));
        barre5.cle(1, 1) = "root";
        barre5.tagentree(1, 1) = dossier + programme;
        barre5.bouton(2).legende = "-";
        i = 3;
    }
    // The first folder button is 3 after a root program and 1 without one; the second pass starts
    // from here, so the root button is left alone.
    const int premier = i;
    for (const std::string& brut : fichiers::lister(dossier, "*", fichiers::Sorte::Dossiers, false)) {
        const std::string nom = cp1252::trim(brut);
        if (nom.empty() || nom == "." || nom == ".." || finitpar(nom, "-ddn"))
            continue;
        BarreOutils::Bouton& b = barre5.bouton(i);
        b.legende = "  " + nompropre(nom) + "  ";
        b.icone = i == 1 ? 236 : 255;
        b.tag = dossier + nom;
        barre5.bouton(i + 1).legende = "-";
        // With a root program and two folders, the folders take buttons 3 and 5, and `i` ends at
        // 7.
        i += 2;
    }
    // The folder path saved in the button's tag serves to list its files, so this pass has to come
    // after the one that creates the buttons.
    for (int k = premier; k < i; k += 2) {
        int e = 1;
        for (const std::string& f :
             fichiers::lister(barre5.bouton(k).tag + "\\", "*.*", fichiers::Sorte::Fichiers)) {
            // Four characters are cut for the ending: "jeu.bin" gives "Jeu". A name of four
            // characters or fewer gets an empty caption, but its tag still holds the path.
            barre5.entree(k, e) = nompropre(f.size() > 4 ? f.substr(0, f.size() - 4) : std::string());
            barre5.cle(k, e) = "vexo" + std::to_string(e);
            barre5.tagentree(k, e) = barre5.bouton(k).tag + "\\" + f;
            ++e;
        }
    }
    barre5.redessiner();
}

// Ends the program running over the panel, lets its window handle the pending events, then loads
// the file that `menumanagers` stored in the chosen entry's tag. A tag that names no file starts
// nothing.
void FrmVexo::Toolbar5_Click(int bouton, int entree)
{
    if (Vexo::etatgestionnaire == 1) {
        if (Vexo::FrmVexo1* programme = Vexo::fenetrechargee())
            programme->term_Click();
        forms::doEvents();
    }
    const std::string chemin = barre("Toolbar5").tagentree(bouton, entree);
    if (!fichiers::estFichier(chemin))
        return;
    // `origineexec` was set by `enteteegestionnaire` when the panel was shown: 1 with
    // `modemanager` on, otherwise 8.
    ccharger2(chemin, origineexec);
}

// Runs the bank's root program directly, with origin 8, without placing the panel. The return
// place is saved before the load, because `ccharger2` is given another program to run.
void FrmVexo::execmanager()
{
    menumanagers();
    essaiediteur = 0;
    ongletmemo = 0;
    gti = 0;
    garderediteur = 1;
    progsauve = nomprogcourant;
    repsauve = repcourant;
    projetsauve = projetcourant;
    scriptmemo = int16_t(combo("Combo15").listIndex());
    banqueavantexec = projetcourant;
    nbscriptsmemo = Vexo::nbscripts;
    retourtexte.clear();
    retourmode = 0;
    const std::string dossier = dossierdonnees + "\\vexo\\" + projetcourant + "\\";
    const std::string programme = premierprogramme(dossier);
    if (programme.empty() || !fichiers::estFichier(dossier + programme))
        return;
    ccharger2(dossier + programme, 8);
}

// Switches from the common Managers' menu: a running program is ended and the former one restored
// before the new Manager saves its own return place.
void FrmVexo::Toolbar9_Click(int entree)
{
    if (tictac != 0)
        Form_Click();
    if (Vexo::etatgestionnaire > 0) {
        if (Vexo::etatgestionnaire == 1)
            if (Vexo::FrmVexo1* programme = Vexo::fenetrechargee())
                programme->term_Click();
        forms::doEvents();
        revenirprog();
    }
    // Without this the launcher click at the end of `ccontexte_Click` would return at once, as it
    // does nothing but icon 9 while the panel is visible.
    controle<forms::PictureBox>("Picture33").setVisible(false);
    BarreOutils& communs = barre("Toolbar9");
    communs.bouton(1).tag = communs.entree(1, entree);
    // Toolbar entries count from 1 and Managers from 0: entry 1 opens index 0.
    ccontexte_Click(entree - 1);
    forms::doEvents();
}

// A click on the bare panel ends the Manager run. In state 1 a program window may still be open
// and is told to stop first; in a higher state just the return to the former program is left to
// do.
void FrmVexo::Picture33_Click()
{
    if (tictac != 0)
        Form_Click();
    if (Vexo::etatgestionnaire <= 0)
        return;
    if (Vexo::etatgestionnaire == 1) {
        if (Vexo::FrmVexo1* programme = Vexo::fenetrechargee())
            programme->term_Click();
        forms::doEvents();
    }
    revenirprog();
}

// The panel over the program panel (editor placement) or over the desk.
void FrmVexo::placergestionnaire(bool surbureau)
{
    forms::PictureBox& hote = controle<forms::PictureBox>("Picture33");
    if (surbureau) {
        forms::PictureBox& bureau = Picture3(41);
        // Without a display mode the status bar stays uncovered. Its height is multiplied by twips
        // per pixel to match the panel's unit: 20 pixels at 15 twips take off 300.
        long hauteur = bureau.height();
        if (modeaffichage == 0)
            hauteur -= Barsys1().height() * forms::Screen::twipsPerPixelY();
        hote.move(bureau.left(), bureau.top(), bureau.width(), hauteur);
        return;
    }
    forms::PictureBox& programme = Picture3(0);
    // The 40 leaves a margin of 20 on the right to match the left: in a width of 12000 with the
    // program panel at 2000, the panel goes from 2020 to 11980. Below, 20 remain free in a display
    // mode and 500 without one.
    hote.move(programme.left() + 20, programme.top() + 60, width() - programme.left() - 40,
              height() - programme.top() - (modeaffichage != 0 ? 80 : 560));
}

// The desk's wallpaper, centred on the panel, its cyan left out.
void FrmVexo::fondgestionnaire()
{
    forms::PictureBox& hote = controle<forms::PictureBox>("Picture33");
    const std::string dossier = dossierdonnees + "\\tarvo\\img";
    std::string chemin = dossier + "\\" + std::to_string(bpgbur) + ".jpg";
    // A desk without its own numbered picture gets the one delivered with the program.
    if (!fichiers::estDossier(dossier) || !fichiers::estFichier(chemin))
        chemin = dossierprogramme + "\\data\\VexoDesk.bmp";
    const QImage photo(chemins::versLocal(chemin));
    // The panel's size is turned from twips into pixels for the image, so the panel must be placed
    // before this method is called, as `routegestionnaire` does.
    const QSize taille(int(hote.width() / forms::Screen::twipsPerPixelX()),
                       int(hote.height() / forms::Screen::twipsPerPixelY()));
    hote.setPicture(fondcentre(photo, taille, modeaffichage != 0 ? 32 : 0, hote.backColor()));
}

// Launcher icon 6 on a Manager bank: the panel shown with its header and
// toolbar, and the bank's program started modeless over it.
void FrmVexo::routegestionnaire()
{
    Picture3(21).setVisible(false);
    Picture3(16).setVisible(false);
    forms::doEvents();
    forms::PictureBox& hote = controle<forms::PictureBox>("Picture33");
    dansmanager = 1;
    // With `modemanager` on, the panel covers the desk. Otherwise it takes the editor placement,
    // with the wallpaper if the desk is visible and a blank back if not.
    if (modemanager != 0) {
        placergestionnaire(true);
        fondgestionnaire();
    } else {
        placergestionnaire(false);
        if (Picture3(41).visible()) {
            fondgestionnaire();
        } else {
            hote.setPicture(QImage());
            hote.refresh();
            ajusteronglet(1);
        }
    }
    // Reached through `ccontexte_Click`: the editor text kept there is restored and the copy
    // emptied. An empty text means that no program was open, so its script controls are hidden.
    if (retourmanager == 1) {
        Text1().setText(texteavantmanager);
        texteavantmanager.clear();
        if (cp1252::trim(Text1().text()).empty())
            masquerscripts();
        forms::doEvents();
    }
    hote.setVisible(true);
    hote.zorder(0);
    // Has to come before the program is started, since it sets the `origineexec` passed to
    // `ccharger2` below.
    enteteegestionnaire();
    menumanagers();
    essaiediteur = 0;
    ongletmemo = 0;
    gti = 0;
    verrouscripts = 1;
    // On a direct click of icon 6 nothing has been saved yet, so the current program is its own
    // return place.
    if (retourmanager == 0) {
        progsauve = nomprogcourant;
        repsauve = repcourant;
        projetsauve = projetcourant;
        scriptmemo = int16_t(combo("Combo15").listIndex());
    }
    // `quittergestionnaire` takes this bank as the project to go back to when the panel is closed.
    banqueavantexec = projetcourant;
    nbscriptsmemo = Vexo::nbscripts;
    retourtexte.clear();
    retourmode = 0;
    if (nomprogcourant.empty())
        return;
    const std::string banque = dossierdonnees + "\\vexo\\" + projetcourant + "\\";
    std::string chemin;
    // A program in a folder is named by folder and program: "jeux" and "dames" give
    // "jeux\dames.bin" under the bank. For "root" the bank's first file is taken, whatever
    // `nomprogcourant` says.
    if (cp1252::lower(repcourant) != "root") {
        chemin = banque + repcourant + "\\" + nomprogcourant + ".bin";
    } else {
        const std::string premier = premierprogramme(banque);
        if (premier.empty())
            return;
        chemin = banque + premier;
    }
    // If the file is gone, the panel stays open with its toolbar, from which another program can
    // be chosen.
    if (!fichiers::estFichier(chemin))
        return;
    ccharger2(chemin, origineexec);
}

// The header: the bar across the panel, the back button at its right end
// over the desk, the toolbar and the busy animation.
void FrmVexo::enteteegestionnaire()
{
    forms::PictureBox& hote = controle<forms::PictureBox>("Picture33");
    forms::Shape& bandeau = controle<forms::Shape>("Shape2", 5);
    BarreOutils& barre5 = barre("Toolbar5");
    controls::FlatBtn& retour = btoolbar17(48);
    bandeau.setWidth(hote.width());
    barre5.setLeft(60);
    bandeau.setVisible(true);
    const bool bureau = Picture3(41).visible();
    // The button's place follows from the bar and the toolbar's width from the button: a bar of
    // 12000 and a button of 600 put the button at 11340 and make the toolbar 10860 wide. The
    // maximum keeps a narrow panel from giving a negative width.
    auto placerretour = [&] {
        retour.setVisible(true);
        retour.setLeft(bandeau.width() - retour.width() - 60);
        barre5.setWidth(std::max<long>(0, retour.left() - 480));
    };
    if (modemanager != 0 || bureau) {
        placerretour();
    } else {
        retour.setVisible(false);
        // Without the back button the toolbar may use nearly the whole bar: 12000 less its left of
        // 60 and a margin of 120 gives 11820.
        barre5.setWidth(std::max<long>(0, bandeau.width() - barre5.left() - 120));
    }
    origineexec = modemanager != 0 ? 1 : 8;
    barre5.setVisible(true);
    media::Gif89& animation = controle<media::Gif89>("Animat3");
    // Over the desk the animation stands to the left of the back button, so the button is placed
    // first and its position read afterwards; in the editor it is measured from the panel's right
    // edge.
    if (bureau) {
        placerretour();
        animation.setLeft(retour.left() - 1200);
    } else {
        animation.setLeft(hote.width() - 1200);
    }
}

} // namespace Module1
