// The program editor's wiring: the controls' events to their routines, the
// user's dialogs, the editor text that scripts reach through TRANSMIT, and
// the few shared steps of the editor's commands.
#include "desk/frmvexo.h"
#include "desk/menuedition.h"

#include "common/nomvalide.h"
#include "dialogs/dialogues.h"
#include "dialogs/frmcoul.h"
#include "dialogs/frmfichier2.h"
#include "dialogs/frmopt1.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "script/compiler/compilateur.h"
#include "script/gadgets/document/document.h"
#include "script/gadgets/gadgets.h"
#include "script/installation/installation.h"
#include "script/instructions/hote.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "start/motscles.h"
#include "start/textes.h"

#include <utility>

namespace Module1
{

namespace
{

// The editor text as scripts see it (TRANSMIT B, I to M).
class TexteEditeur : public Vexo::EditeurTexte
{
public:
    // The adapter keeps no text of its own: each call reads or writes Text1 of the form at that
    // moment, so the form must outlive it.
    explicit TexteEditeur(FrmVexo& f) : f_(f) {}
    std::string texte() override { return f_.Text1().text(); }
    void fixertexte(const std::string& t) override { f_.Text1().setText(t); }
    int debutselection() override { return f_.Text1().selStart(); }
    int longueurselection() override { return f_.Text1().selLength(); }
    void selectionner(int debut, int longueur) override
    {
        // The start goes in first and the length second, because the length is counted from the
        // caret position just set.
        f_.Text1().setSelStart(debut);
        f_.Text1().setSelLength(longueur);
    }
    void remplacerselection(const std::string& t) override { f_.Text1().setSelText(t); }
    void rafraichir() override { f_.Text1().refresh(); }

private:
    FrmVexo& f_;
};

// The host of runs made outside the run-time window: RETURN's messages in
// the program's message box.
class HoteEditeur : public Vexo::Hote
{
public:
    // No owner window is passed here, unlike in the form's own message dialog, since this host is
    // not tied to a form.
    void afficherMessage(const std::string& texte) override { affichemessage(texte); }
};

// One object with static lifetime: its address is handed to the script engine and is also what
// installerhoteediteur compares against, so it must stay the same for the whole run.
HoteEditeur hoteediteur;

std::vector<std::string> motscles()
{
    return {tabmotscles.begin(), tabmotscles.end()};
}

} // namespace

// Can be called repeatedly: it changes nothing when this host is already in place, nor while a
// run-time window is loaded, so that window's runs keep the host they have.
void installerhoteediteur()
{
    if (&Vexo::hote() != &hoteediteur && !Vexo::fenetrechargee())
        Vexo::fixerhote(&hoteediteur);
}

void FrmVexo::brancherediteur()
{
    dialogues.texte = [this](int n) { affichetexte(n, this); };
    dialogues.message = [this](const std::string& m) { affichemessage(m, this); };
    dialogues.choix = [this](int16_t typ, const std::vector<std::string>& legendes) {
        Frmopt1& choix = forms::instance<Frmopt1>();
        // The form instance is shared between choices, so one still loaded is unloaded before the
        // new question, type and captions are set.
        if (choix.isLoaded())
            choix.unload();
        // The pending question is moved out and left empty, so it serves one choice only; a later
        // caller that sets none gets a blank question, not the previous one.
        choix.question = std::exchange(questionchoix, std::string());
        choix.typ = typ;
        controls::FlatBtn* boutons[] = {&choix.Bouton2, &choix.bouton3, &choix.bouton5, &choix.bouton6,
                                        &choix.bouton7};
        // Captions match buttons by position. An empty caption keeps the button's own text, and
        // captions past the fifth are ignored: {"", "Oui"} changes bouton3 alone.
        for (std::size_t i = 0; i < legendes.size() && i < std::size(boutons); ++i)
            if (!legendes[i].empty())
                boutons[i]->setCaption(legendes[i]);
        choix.show(forms::Modal, this);
        return choix.result9;
    };
    // The result only says whether demandetexte returned 1; the text typed is not handed back
    // through this function.
    dialogues.demande = [this](const std::string& legende, const std::string& depart) {
        return demandetexte(legende, depart, "", 0, this) == 1;
    };
    dialogues.image = [this](const std::string& dossier, const std::string& filtre) -> std::string {
        Frmfichier2 choix;
        choix.fchemin = dossier;
        choix.ffiltre = filtre;
        choix.show(forms::Modal, this);
        // An fopt of 0 gives an empty path, which callers must read as no image chosen.
        if (choix.fopt == 0)
            return {};
        // The folder is read back from the dialog rather than taken from the argument. Both parts
        // lose their outer blanks before joining, so "C:\Img " and "Logo.BMP" give
        // "c:\img\logo.bmp".
        return cp1252::lower(cp1252::trim(choix.fchemin) + "\\" + cp1252::trim(choix.ffichier));
    };
    dialogues.couleur = [this](int32_t depart) -> std::optional<int32_t> {
        Frmcoul choix;
        choix.aflour.clear();
        choix.aflour1.clear();
        choix.aflou1 = 0;
        choix.colr1 = 1;
        choix.Colr = depart;
        choix.show(forms::Modal, this);
        // No choice is reported as an empty optional, because 0 is itself a usable colour value.
        if (choix.flour == 0)
            return std::nullopt;
        return choix.Colr;
    };

    // The same six editors get their font in preparerediteur; an editor added to one list belongs
    // in the other too.
    for (ocx::EditeurCode* e : {&Text1(), &Code15(0), &Code15(1), &Code15(2), &Code15(3), &Code15(4)}) {
        e->setMotsCles(motscles());
        e->setMotBloc(motcle(Instr::SCRIPT));
        // The compiler names a faulty line by its number from 0: so does the margin.
        e->setNumerosDepuisZero(true);
    }
    Text1().onMouseDown = [this](int bouton, int, float, float) { Text1_MouseDown(bouton); };
    for (int i = 0; i <= 12; ++i) {
        // One run of indices covers two control arrays: 0 to 4 are Code15 editors, 5 to 12 are
        // Text15 boxes, and Text15_MouseDown gets the index unchanged. The cast gives both
        // branches a common type.
        forms::Control& boite = i <= 4 ? static_cast<forms::Control&>(Code15(i)) : Text15(i);
        boite.onMouseDown = [this, i](int bouton, int, float, float) { Text15_MouseDown(i, bouton); };
    }
    Combo1(0).onClick = [this] { Combo1_Click(0); };
    combo("Combo15").onClick = [this] { Combo15_Click(); };
    combo("Combo16").onClick = [this] { Combo16_Click(); };
    combo("Combo17").onClick = [this] { Combo17_Click(); };
    onglets("Groupes").onClick = [this] { Groupes_Click(); };
    // In these loops the index is captured by value, since the handlers run long after the loop
    // variable is gone.
    for (int i = 0; i <= 9; ++i)
        Combo3(i).onClick = [this, i] { Combo3_Click(i); };
    for (int i = 0; i <= 2; ++i)
        controle<forms::ComboBox>("Combo13", i).onClick = [this, i] { Combo13_Click(i); };
    arbre("TreeView1").onNodeClick = [this] { TreeView1_NodeClick(); };
    for (int i = 0; i <= 17; ++i)
        xcomm2(i).onClick = [this, i] { xcomm2_Click(i); };
    for (int i = 0; i <= 9; ++i)
        controle<controls::FlatBtn>("Number1", i).onClick = [this, i] { Number1_Click(i); };
    for (int i = 0; i <= 5; ++i)
        controle<controls::FlatBtn>("Operator", i).onClick = [this, i] { Operator_Click(i); };
    liste("Combo4").onClick = [this] { Combo4_Click(); };
    liste("Combo2").onDblClick = [this] { Combo2_DblClick(); };
    for (int i = 0; i <= 8; ++i)
        controle<controls::FlatBtn>("xLabel3", i).onClick = [this, i] { xLabel3_Click(i); };
    for (int i = 0; i <= 30; ++i)
        Image2(i).onClick = [this, i] { Image2_Click(i); };
    for (const char* nom : {"MMenub7", "Toolbar4", "Toolbar6", "Toolbar9", "Toolbar5"}) {
        BarreOutils& b = barre(nom);
        // The reference capture stays valid after the loop because b refers to the bar itself, not
        // to a local copy.
        b.onMouseDown = [&b](int, int, float x, float y) { b.presser(x, y); };
    }
    barre("MMenub7").onMenu = [this](int n, int k) { MMenub7_Click(n, k); };
    // Toolbar4, Toolbar9 and Toolbar6 drop the first menu number and pass on the second; MMenub7
    // and Toolbar5 need both.
    barre("Toolbar4").onMenu = [this](int, int k) { Toolbar4_Click(k); };
    barre("Toolbar5").onMenu = [this](int n, int k) { Toolbar5_Click(n, k); };
    barre("Toolbar9").onMenu = [this](int, int k) { Toolbar9_Click(k); };
    barre("Toolbar6").onMenu = [this](int, int k) { Toolbar6_Click(k); };
    onglets("Onglet").onClick = [this] { Onglet_Click(); };
    onglets("Onglet4").onClick = [this] { Onglet4_Click(); };
    onglets("Onglet1").onClick = [this] { Onglet1_Click(); };
    TabStrip2().onClick = [this] { TabStrip2_Click(); };
    brancherexplorateur();
    branchermemo();
    TabStrip2().onMouseDown = [this](int, int, float x, float y) { TabStrip2().presser(x, y); };
    onglets("Onglet5").onClick = [this] { Onglet5_Click(); };
    combo("Combo8").onClick = [this] { Combo8_Click(); };
    combo("Combo7").onClick = [this] { Combo7_Click(); };
    combo("Combo9").onClick = [this] { Combo9_Click(); };
    controle<controls::FlatBtn>("Command1a").onClick = [this] { Command1a_Click(); };
    controle<controls::FlatBtn>("Command8").onClick = [this] { Command8_Click(); };
    controle<controls::FlatBtn>("Command7").onClick = [this] { Command7_Click(); };
    // Lists 2 and 3 get no click handler from this loop.
    for (int i : {0, 1, 4, 5, 6, 7, 8})
        List1(i).onClick = [this, i] { List1_Click(i); };
    for (int i = 0; i <= 15; ++i) {
        Text10(i).onKeyPress = [this, i](int& touche) { Text10_KeyPress(i, touche); };
        Combo11(i).onClick = [this, i] { Combo11_Click(i); };
    }
    for (int j = 0; j <= 5; ++j)
        Label20(j).onClick = [this, j] { Label20_Click(j); };
    for (int j = 17; j <= 22; ++j)
        Label6(j).onClick = [this, j] { Label6_Click(j); };
    arbre("TreeView2").onNodeClick = [this] { TreeView2_NodeClick(); };
    combo("Combo19").onClick = [this] { Combo19_Click(); };
    for (int i = 0; i <= 15; ++i) {
        controle<forms::Label>("LabelA1", i).onDblClick = [this, i] { LabelA1_DblClick(i); };
        controle<controls::FlatBtn>("CommA1", i).onClick = [this, i] { CommA1_Click(i); };
        controle<controls::FlatBtn>("CommD1", i).onClick = [this, i] { CommD1_Click(i); };
    }
    btoolbar17(34).onClick = [this] { memoriserpageinfo(); };
    branchervariables();
    controle<forms::PictureBox>("Picture33").onClick = [this] { Picture33_Click(); };
    brancherbibliotheques();
    brancherpanneaux();
    // This hook and the next are global to the script engine yet capture this form, so the form
    // must exist whenever they are called. Origins other than 1 and 8 stop nothing.
    Vexo::arreteranimationouvreur = [this](int16_t origine) {
        if (origine == 1)
            arreteranimation("Animat2");
        if (origine == 8)
            arreteranimation("Animat3");
    };
    // A script that does not fit its slot: the compiler's own message.
    Vexo::signalerblocplein = [this](const std::string& message) {
        // Raised before the message, so the flag is already set while the dialog is open.
        blocplein = true;
        dialogues.message(message);
    };
    menuedition_ = std::make_unique<MenuEdition>(*this);
    texteediteur_ = std::make_unique<TexteEditeur>(*this);
    // The engine receives a plain pointer while the form keeps ownership, so texteediteur_ must
    // live as long as it is registered.
    Vexo::fixerediteurprogramme(texteediteur_.get());
}

void FrmVexo::preparerediteur()
{
    menuedition().preparer();
    for (ocx::EditeurCode* e : {&Text1(), &Code15(0), &Code15(1), &Code15(2), &Code15(3), &Code15(4)}) {
        e->font().setName("Courier New");
        e->font().setSize(10);
    }
    // The program manager's buttons (folders, programs, keyword pages).
    const int legendes[] = {172, 25, 145, 25, 37, 37, 200, 40, 162};
    // Button i shows the text numbered legendes[i]: button 2 shows text 145, and buttons 1 and 3
    // share text 25. The table must keep one entry per button.
    for (int i = 0; i <= 8; ++i)
        controle<controls::FlatBtn>("xLabel3", i).setCaption(texte(legendes[i]));
    BarreOutils& banques = barre("MMenub7");
    // Each pair is a button and one of its entries, set to "-", the usual mark of a menu
    // separator. The first pair is spelled out to fix the list's element type.
    for (auto [bouton, entree] : {std::pair{3, 8}, {5, 8}, {1, 13}, {7, 13}, {9, 13}})
        banques.entree(bouton, entree) = "-";
    Vexo::installertout();
    installerhoteediteur();
}

// The overlay panels of the program editor hidden: the script in view.
void FrmVexo::vuescript()
{
    // A panel whose index is not listed stays visible over the script, so a new overlay has to be
    // added here. Index 66, for example, is the notepad.
    for (int n : {21, 9, 16, 17, 27, 35, 34, 36, 38, 39, 40, 66, 19, 24, 6, 10, 20})
        Picture3(n).setVisible(false);
    replierfichemot();
}

// Returns the opposite of nomvalide: true means refused, with the message already shown, so the
// caller only has to stop. "a/b" is one such name.
bool FrmVexo::nomrefuse(const std::string& nom)
{
    if (nomvalide(nom))
        return false;
    dialogues.message(std::string(messagenominvalide));
    return true;
}

// A program manager command's panel reset: no program open, the editor
// emptied too.
void FrmVexo::razpanneau()
{
    // Must come before razlpa0, which keeps the editor's text while this is non-zero.
    garderediteur = 0;
    razlpa0();
    Text1().setText("");
}

} // namespace Module1
