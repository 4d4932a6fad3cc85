// The program panel's command buttons `xcomm2`: the script menu, one or two
// editor panes, the class panels, the script tree and its viewer, the
// named variables; the assistant, new-block, calculator and note buttons
// go to their own families.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/memoire.h"
#include "script/compiler/variables.h"
#include "script/runwindow/etatfenetre.h"
#include "start/textes.h"

#include <cmath>

namespace Module1
{

namespace
{

} // namespace

// The named variables listed in number order, from 1.
void FrmVexo::listervariables()
{
    // Slot 0 is never listed and slots with an empty name are left out. renommervariable turns a
    // row back into a slot by adding 1, so the two agree as long as the names fill the slots from
    // 1 without a gap.
    forms::ListBox& liste = List1(3);
    liste.clear();
    for (int n = 1; n <= 255; ++n)
        if (!Vexo::nomsvariables[std::size_t(n)].empty())
            liste.addItem(Vexo::nomsvariables[std::size_t(n)]);
}

// Switches between one and two editor panes. The caption of xcomm2(3) is the only record of the
// state: "1" for one pane, and any other caption is taken as two, so a click then goes back to
// one.
void FrmVexo::deuxvues()
{
    forms::PictureBox& panneau = Picture3(0);
    ocx::EditeurCode& editeur = Text1();
    if (xcomm2(3).Caption() != "1") {
        xcomm2(3).setCaption("1");
        Code15(4).setVisible(false);
        combo("Combo16").setVisible(false);
        combo("Combo17").setVisible(false);
        editeur.setHeight(panneau.height() - editeur.top() - 60);
    } else {
        xcomm2(3).setCaption("2");
        // The height left under the top edge, less a margin of 40, is cut in two. With a panel of
        // 6040 and a top of 400, h is 2800: each pane gets 2740, the lower one starts at 3260,
        // which leaves 120 between the panes and 40 at the bottom.
        const int h = int(std::lround(panneau.height() - editeur.top() - 40)) / 2;
        editeur.setHeight(float(h - 60));
        ocx::EditeurCode& dessous = Code15(4);
        dessous.setHeight(float(h - 60));
        dessous.setTop(editeur.top() + float(h + 60));
        dessous.setVisible(true);
        combo("Combo16").setTop(dessous.top());
        combo("Combo17").setTop(dessous.top() + 400);
        combo("Combo16").setVisible(true);
        combo("Combo17").setVisible(true);
    }
    editeur.setFocus();
}

// Compiles the whole script with the viewer's edited text put in place of the section it was
// showing. The editor text in Text1 is neither read nor changed here, and the viewer closes only
// on success.
void FrmVexo::compilersection()
{
    // The outcome comes back in etatexec, so it is cleared before the call: 0 afterwards means
    // success, 2 brings up text 167, and any other value is reported with its line number.
    Vexo::etatexec = 0;
    forms::cederSiSaisie();
    ocx::EditeurCode& vue = Code15(0);
    // The viewer's tag carries the number of the script that the section belongs to; allersection
    // reads the same tag.
    const auto numero = int16_t(numtext::val(vue.tag()));
    Vexo::textesource = cp1252::replaceAll(scriptvu, sectionvue, vue.text());
    Vexo::compiler(numero, 0);
    forms::cederSiSaisie();
    majjauge();
    forms::Screen::setMousePointer(0);
    if (Vexo::etatexec == 0) {
        Picture3(35).setVisible(false);
        return;
    }
    if (Vexo::etatexec == 2) {
        dialogues.texte(167);
        vue.setFocus();
        return;
    }
    // The line counts in the whole script: the viewer's margin marks it
    // when it falls within the section shown.
    const std::size_t debut = scriptvu.find(sectionvue);
    const int avant = debut == std::string::npos
                          ? 0
                          : int(std::count(scriptvu.begin(), scriptvu.begin() + std::ptrdiff_t(debut), '\n'));
    vue.marquerErreur(Vexo::lignecompil - avant);
    dialogues.message(nompropre(texte(114) + " : " + numtext::str(Vexo::lignecompil)));
}

// Compiles the editor's script first, then selects the viewer's script and the bookmark chosen in
// the tree. The jump goes ahead whatever that compile gave, since etatexec is cleared and not
// tested.
void FrmVexo::allersection()
{
    Text1().setFocus();
    compilerscript();
    Vexo::etatexec = 0;
    const auto numero = int(numtext::val(Code15(0).tag()));
    forms::ComboBox& scripts = combo("Combo15");
    // Script numbers go in tens and rows start at 0, so script 30 is row 2. A number below 10 or
    // beyond the list selects nothing.
    if (numero / 10 - 1 >= 0 && numero / 10 - 1 < scripts.listCount()) {
        // When the row is already the current one, the click handler is called directly instead of
        // setting the same index again.
        if (scripts.listIndex() != numero / 10 - 1)
            scripts.setListIndex(numero / 10 - 1);
        else
            Combo15_Click();
    }
    Picture3(35).setVisible(false);
    Picture3(34).setVisible(false);
    VueArbre& a = arbre("TreeView1");
    const std::string cle = a.selection();
    // These keys, and those beginning with GRP, lead to no bookmark: the panels are closed by now
    // and the script is selected, so nothing is left to do.
    if (cle.empty() || cle == "END" || cle == "SCRIPT" || cle.rfind("GRP", 0) == 0)
        return;
    // The node's tag holds a position in Combo3, which decoderbloc refills from the stored
    // listing. The list may have become shorter since the tree was filled, hence the range test.
    const auto ordinal = int(numtext::val(a.tag(cle)));
    if (ordinal >= 0 && ordinal < Combo3(0).listCount())
        Combo3(0).setListIndex(ordinal);
}

void FrmVexo::renommervariable()
{
    forms::ListBox& liste = List1(3);
    if (liste.listIndex() < 0)
        return;
    const int k = liste.listIndex() + 1;
    const std::string ancien = liste.text();
    if (dialogues.choix(0, {textepropre(37) + " : " + ancien, textepropre(18)}) != 7)
        return;
    if (!dialogues.demande(textepropre(37), ancien))
        return;
    std::string nouveau = cp1252::trim(reponsedemande);
    if (nouveau.empty())
        return;
    // Inner spaces become underscores before the name is checked, so " mon nom " is tested and
    // stored as "mon_nom".
    std::replace(nouveau.begin(), nouveau.end(), ' ', '_');
    if (!nomvalide(nouveau, true)) {
        dialogues.message(std::string(messagenominvalide));
        return;
    }
    // Names are compared without regard to case. The variable's own slot k is passed over, so
    // changing only the case of its name is accepted.
    for (int n = 1; n <= 255; ++n) {
        const std::string& nom = Vexo::nomsvariables[std::size_t(n)];
        if (!nom.empty() && n != k && cp1252::equalsNoCase(nom, nouveau)) {
            dialogues.texte(491);
            return;
        }
    }
    // The rename comes first because what follows reads its result: decoderbloc replaces the
    // editor text with the listing from the store, and listervariables rebuilds the list from the
    // name table.
    Vexo::renommervariable(k, nouveau);
    decoderbloc();
    sstocker2(0);
    listervariables();
}

void FrmVexo::xcomm2_Click(int index)
{
    if (tictac != 0)
        Form_Click();
    switch (index) {
    case 0: {
        Picture3(9).setVisible(false);
        Picture3(16).setVisible(false);
        if (Vexo::scriptedite == 0)
            return;
        forms::doEvents();
        const int reponse = dialogues.choix(
            3, {textepropre(20), textepropre(427), textepropre(25), textepropre(363), textepropre(18)});
        // Answers 6 to 9 become kinds 0 to 3 for ajouterscript; any other answer adds nothing.
        if (reponse >= 6 && reponse <= 9)
            ajouterscript(reponse - 6);
        return;
    }
    case 1:
    case 12:
    case 13:
        calcul_Click(index);
        return;
    case 2:
        inserermodule();
        return;
    case 3:
        deuxvues();
        return;
    case 4: {
        if (Vexo::scriptedite == 0)
            return;
        forms::doEvents();
        // Neither an empty selection (-1) nor the first script (row 0) opens the class panels.
        if (combo("Combo15").listIndex() < 1)
            return;
        const int reponse = dialogues.choix(2, {textepropre(429), textepropre(18), textepropre(430)});
        if (reponse == 6) {
            Picture3(9).zorder(0);
            Picture3(9).setVisible(true);
            premierelettrevariables();
        } else if (reponse == 7) {
            Picture3(16).zorder(0);
            Picture3(16).setVisible(true);
        }
        forms::doEvents();
        return;
    }
    case 5:
        if (!combo("Combo15").visible())
            return;
        // The button works as a toggle: with the tree open, or no script being edited, it closes
        // both the tree and the section viewer.
        if (Vexo::scriptedite == 0 || Picture3(34).visible()) {
            Picture3(34).setVisible(false);
            Picture3(35).setVisible(false);
            return;
        }
        Picture3(21).setVisible(false);
        // The tree is filled while its panel is still hidden, then the panel is raised and shown.
        remplirarbre();
        Picture3(34).zorder(0);
        Picture3(34).setVisible(true);
        Picture3(19).setVisible(false);
        Code15(1).setText("");
        Code15(1).setVisible(false);
        return;
    case 6:
        compilersection();
        return;
    case 7:
        Picture3(35).setVisible(false);
        return;
    case 8:
        allersection();
        return;
    case 9:
        renommervariable();
        return;
    case 10:
        if (dialogues.choix(0, {textepropre(490), textepropre(18)}) != 7)
            return;
        sstocker2(1);
        listervariables();
        return;
    case 11:
        insererbloc();
        return;
    case 14:
    case 15:
    case 16:
    case 17:
        notes_Click(index);
        return;
    default:
        return;
    }
}

} // namespace Module1
