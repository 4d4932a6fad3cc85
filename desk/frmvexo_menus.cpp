// The menus that lead to program banks: the bank menu of the program
// manager panel, the tools menu (bank D) and the utilities of the editor's
// popup menu (bank H), which run on the program being edited.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "controls/xp_progressbar.h"
#include "desk/fichiers/programme.h"
#include "desk/menuedition.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

// The bank of a bank menu entry ("" none), and whether it lists folders.
struct EntreeBanque {
    // A filled banque and a nonzero archive exclude each other; with neither, the entry does
    // nothing. The default chbur of -1 stands for every tool window except 10, which gets a desk
    // number.
    std::string banque;
    bool deuxlistes = true;
    int archive = 0; // the backup page's tool window, for the "Archiveur" entries
    int16_t chbur = -1;
};

// Maps a menu button and its entry to a bank without touching the form. Button 3, entry 1 gives
// "vexo2\Bank-D" and button 5, entry 1 "vexo2\Bank-H"; button 7, entry 3 gives "vexo1\0\manager3".
EntreeBanque entreebanque(int bouton, int entree, int bureau, const std::string& projet)
{
    static const char* const extensions[] = {"D", "E", "F", "G", "J", "L", "N"};
    static const char* const utilitaires[] = {"H", "A", "C", "B", "I", "K", "M"};
    EntreeBanque e;
    // The desk number of the current desk project.
    std::string d = cp1252::lower(projet);
    // The 12 characters of the prefix are cut out, leaving the number: "vexo3\projet2" becomes
    // "2", so button 9, entry 3 leads to "vexo1\2\manager3".
    for (std::size_t p = d.find("vexo3\\projet"); p != std::string::npos; p = d.find("vexo3\\projet"))
        d.erase(p, 12);
    switch (bouton) {
    case 1:
        if (entree >= 1 && entree <= 12)
            e.banque = "vexo3\\projet" + std::to_string(entree);
        else if (entree == 14)
            e.archive = 6;
        break;
    case 3:
    case 5:
        // Buttons 3 and 5 address flat banks without folders, except the first bank of button 5,
        // which keeps both lists.
        e.deuxlistes = bouton == 5 && entree == 1;
        if (entree >= 1 && entree <= 7)
            e.banque = std::string("vexo2\\Bank-") + (bouton == 3 ? extensions : utilitaires)[entree - 1];
        else if (entree == 9)
            e.archive = bouton == 3 ? 8 : 9;
        break;
    case 7:
    case 9:
        if (entree >= 1 && entree <= 12)
            e.banque =
                std::string("vexo1\\") + (bouton == 7 ? "0" : d) + "\\manager" + std::to_string(entree);
        else if (entree == 14) {
            e.archive = 10;
            e.chbur = bouton == 7 ? 0 : int16_t(bureau);
        }
        break;
    default:
        break;
    }
    return e;
}

} // namespace

// Switches the panel between two lists and one wide program list. The frame keeps its right edge
// at 10335 in both cases (5400 + 4935 and 360 + 9975); only its left edge moves.
void FrmVexo::dispositionbanque(bool deuxlistes)
{
    forms::PictureBox& cadre = Picture3(26);
    forms::ListBox& programmes = liste("Combo2");
    if (deuxlistes) {
        cadre.setLeft(5400);
        cadre.setWidth(4935);
        programmes.setLeft(-10);
        programmes.setWidth(4960);
    } else {
        cadre.setLeft(360);
        cadre.setWidth(9975);
        programmes.setLeft(-10);
        programmes.setWidth(10000);
    }
    Picture3(25).setVisible(deuxlistes);
    // One row, all of one size: the folder buttons 0, 1, 4 left of the
    // program buttons 2, 3, 5, never over them.
    int gauche = 5300 - 3 * 1680;
    // The folder buttons start at 5300 - 5040 = 260 and step by 1680, giving 260, 1940 and 3620.
    // The next step would be 5300, exactly where the first program button stands in the two-list
    // layout. With one list they are hidden and the program buttons spread over the row.
    for (int i : {0, 1, 4}) {
        controls::FlatBtn& b = controle<controls::FlatBtn>("xLabel3", i);
        b.setLeft(float(gauche));
        b.setWidth(1590);
        b.setVisible(deuxlistes);
        gauche += 1680;
    }
    const int gauches[2][3] = {{360, 3710, 7060}, {5300, 6980, 8660}};
    int k = 0;
    for (int i : {2, 3, 5}) {
        controls::FlatBtn& b = controle<controls::FlatBtn>("xLabel3", i);
        b.setLeft(float(gauches[deuxlistes ? 1 : 0][k++]));
        b.setWidth(deuxlistes ? 1590 : 3290);
    }
}

void FrmVexo::ouvrirpage(int numero)
{
    // A page without an opener only shows a message and leaves tictac as it was. Otherwise the
    // page number is stored before the opener runs, so code called from it already sees the page
    // as open.
    if (!outils_[std::size_t(numero)].ouvrir) {
        dialogues.message(std::string(messageindisponible));
        return;
    }
    tictac = int16_t(numero);
    verrououtil = 1;
    outils_[std::size_t(numero)].ouvrir();
    forms::doEvents();
}

void FrmVexo::MMenub7_Click(int bouton, int entree)
{
    const EntreeBanque e = entreebanque(bouton, entree, bpgbur, projetcourant);
    // The tool windows come before the bank part because they leave the editor's program in place,
    // so nothing has to be saved. chbur is set before the page opens, since the opener may need
    // it.
    if (e.archive != 0) {
        Picture3(21).setVisible(false);
        Picture3(9).setVisible(false);
        forms::doEvents();
        chbur = e.chbur;
        ouvrirpage(e.archive);
        return;
    }
    if (e.banque.empty())
        return;
    // The editor's program goes: what it holds unsaved is asked for first.
    if (!gardermodifications())
        return;
    // From here the old program is given up. The steps above return without changing
    // projetcourant, so cancelling the question keeps the current bank.
    programmemodifie = 0;
    dispositionbanque(e.deuxlistes);
    replierfichemot();
    projetcourant = e.banque;
    const std::string dossier = dossierdonnees + "\\vexo\\" + projetcourant;
    if (!fichiers::estDossier(dossier))
        fichiers::creerDossier(dossier);
    // The engine, the script lists and the current program name are reset only when the two marks
    // differ; when they are equal there is nothing stored to drop.
    if (Vexo::finscripts != Vexo::zonescripts) {
        reinitialisermoteur(0);
        auto& jauge = controle<controls::XP_ProgressBar>("Bar1");
        jauge.setMin(0);
        jauge.setMax(327680);
        jauge.setValue(0);
        for (const char* nom : {"Combo15", "Combo16", "Combo17"})
            combo(nom).clear();
        Combo3(0).clear();
        onglets("Groupes").setTabs(1);
        progcourant.clear();
    }
    afficherbanque();
}

void FrmVexo::ouvrirgestprogs()
{
    // The visibility of panel 25 tells which layout is active, as dispositionbanque sets it from
    // deuxlistes. The manager opens with both lists.
    if (!Picture3(25).visible())
        dispositionbanque(true);
    const std::string dossier = dossierdonnees + "\\vexo\\" + projetcourant;
    if (!fichiers::estDossier(dossier))
        fichiers::creerDossier(dossier);
    afficherbanque();
}

// The editor emptied and the current bank's lists shown.
void FrmVexo::afficherbanque()
{
    Combo1(0).clear();
    forms::cederSiSaisie();
    Text1().setText("");
    onglets("Groupes").setVisible(false);
    forms::cederSiSaisie();
    combolpa();
}

void FrmVexo::remplirmenuoutils()
{
    BarreOutils& outils = barre("Toolbar4");
    outils.cacher(1, 2, true);
    outils.entree(1, 2) = "-";
    // Entries 3 to 34 are reset and hidden first, so that a program removed from the bank leaves
    // no old entry behind. The separator at 2 is hidden too and returns with the first file found.
    for (int k = 3; k <= 34; ++k) {
        outils.entree(1, k) = "a";
        outils.tagentree(1, k).clear();
        outils.cacher(1, k, true);
    }
    outils.bouton(1).tag.clear();
    controls::KLBTab& onglet = onglets("Onglet");
    const int courant = onglet.CurrentTab();
    // The caption is set on whichever tab is current, so tab 5 is made current for the change and
    // the previous tab is restored afterwards.
    onglet.setCurrentTab(5);
    onglet.setCaption(texte(458));
    onglet.setCurrentTab(courant);
    forms::doEvents();
    int k = 3;
    for (const std::string& nom :
         fichiers::lister(dossierdonnees + "\\vexo\\vexo2\\Bank-D\\", "*.bin", fichiers::Sorte::Fichiers)) {
        // There are 32 slots; further files in the bank are left out of the menu.
        if (k > 34)
            break;
        outils.entree(1, k) = nompropre(cp1252::trim(nom.substr(0, nom.size() - 4)));
        outils.cacher(1, k, false);
        outils.cacher(1, 2, false);
        ++k;
    }
}

void FrmVexo::Toolbar4_Click(int entree)
{
    if (tictac != 0)
        Form_Click();
    if (Vexo::etatgestionnaire > 0) {
        // In state 1 a run window may still be loaded and is ended through its own handler before
        // the editor is brought back; the pointer is null when none is loaded.
        if (Vexo::etatgestionnaire == 1)
            if (Vexo::FrmVexo1* f = Vexo::fenetrechargee())
                f->term_Click();
        forms::doEvents();
        revenirprog();
    }
    controle<forms::PictureBox>("Picture33").setVisible(false);
    if (entree <= 2) {
        remplirmenuoutils();
        return;
    }
    BarreOutils& outils = barre("Toolbar4");
    const std::string nom = outils.entree(1, entree);
    // The chosen name stays in the button's tag as the record of the selected tool.
    // remplirmenuoutils clears it, so refilling the menu also drops the choice.
    outils.bouton(1).tag = nom;
    controls::KLBTab& onglet = onglets("Onglet");
    onglet.setCurrentTab(5);
    onglet.setCaption(nompropre(nom));
    Onglet_Click();
    forms::doEvents();
}

void FrmVexo::remplirmenubanque()
{
    MenuEdition& m = menuedition();
    for (int i = 1; i <= 17; ++i)
        m.cont[std::size_t(i)]->setVisible(false);
    const std::vector<std::string> noms =
        fichiers::lister(dossierdonnees + "\\vexo\\vexo2\\Bank-H\\", "*.bin", fichiers::Sorte::Fichiers);
    if (noms.empty())
        return;
    // The separator appears only when at least one program follows it. Programs take slots 2 to
    // 17, so 16 fit and the others are not listed.
    m.cont[1]->setVisible(true);
    int i = 2;
    for (const std::string& nom : noms) {
        if (i > 17)
            break;
        std::string libelle = cp1252::lower(nom);
        for (std::size_t p = libelle.find(".bin"); p != std::string::npos; p = libelle.find(".bin"))
            libelle.erase(p, 4);
        // The caption is the only record of the file: cont_Click adds ".bin" to it to run the
        // program. Any change to how captions are formed has to keep that way back open.
        m.cont[std::size_t(i)]->setCaption(nompropre(libelle));
        m.cont[std::size_t(i)]->setVisible(true);
        ++i;
    }
}

void FrmVexo::cont_Click(int index)
{
    if (tictac != 0)
        Form_Click();
    if (index == 0) {
        forms::PictureBox& calculatrice = Picture3(27);
        // The calculator entry is a toggle: a second click hides the panel, and each opening
        // starts with a reset calculation.
        if (calculatrice.visible()) {
            calculatrice.setVisible(false);
            return;
        }
        calculatrice.zorder(0);
        calculatrice.setVisible(true);
        calculreinit();
        return;
    }
    if (index >= 2 && index <= 17)
        executeroutil(0, cp1252::trim(menuedition().cont[std::size_t(index)]->caption()) + ".bin");
}

// The bank menu refresh after a program manager command.
void FrmVexo::rafraichirmenubanque()
{
    // entreebanque writes these banks as "Bank-H" and "Bank-D", so the name is lowered before it
    // is compared. Other banks feed no menu and need no refresh.
    const std::string banque = cp1252::lower(projetcourant);
    if (banque == "vexo2\\bank-h")
        remplirmenubanque();
    else if (banque == "vexo2\\bank-d")
        remplirmenuoutils();
}

} // namespace Module1
