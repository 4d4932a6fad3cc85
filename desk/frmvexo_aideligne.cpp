// The help page of the statement under the caret: it borrows the notes pane
// Picture3(19), whose notes text is kept aside until the pane is given back.
#include "desk/frmvexo.h"

#include "common/liredeclarations.h"
#include "desk/fichiers/aideligne.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"

namespace Module1
{

// The statement on the caret's line of `editeur`, selected; none after
// its message (text 131, 132) or for a comment line.
std::optional<Instruction> FrmVexo::lireinstruction(ocx::EditeurCode& editeur, Selection& s)
{
    // A caret at position 0 counts as no statement at all: with the caret at 0 on "WINDOW(A, 300,
    // 200)" message 131 appears and the editor's selection is left untouched.
    const int curseur = editeur.selStart();
    if (curseur <= 0) {
        dialogues.texte(131);
        return std::nullopt;
    }
    const std::string texte = editeur.text();
    s = instructionsouscurseur(texte, std::size_t(curseur));
    // The selection is set before the statement is judged, so a refused one stays highlighted: "x
    // = 3" is selected, then message 132 follows.
    editeur.setSelStart(int(s.debut));
    editeur.setSelLength(int(s.longueur));
    const std::string ligne = texte.substr(s.debut, s.longueur);
    if (!ligne.empty() && ligne.front() == '!')
        return std::nullopt;
    const Instruction i = decouperinstruction(ligne);
    if (i.erreur != 0) {
        dialogues.texte(i.erreur);
        return std::nullopt;
    }
    return i;
}

void FrmVexo::ouvrirpanligne()
{
    Selection s;
    const std::optional<Instruction> lue = lireinstruction(Text1(), s);
    if (!lue)
        return;
    const Instruction& i = *lue;
    // Instructions defined by the program itself have no help page, so they end here without a
    // message. Column c of tabcmdutil belongs to script 10*c. Column 1, script 10, is passed over,
    // and the limit keeps the column inside the table.
    if (indexinstrutil != 0) {
        const std::string nom = cp1252::upper(i.motcle);
        const int c = std::min(Combo1(0).listCount(), nbcolonnescmdutil - 1);
        for (int colonne = 2; c > 1 && colonne <= c; ++colonne)
            if (tabcmdutil[0][std::size_t(colonne)] == nom)
                return;
    }
    std::vector<std::string> categories;
    forms::ComboBox& liste = combo("Combo8");
    for (int k = 0; k < liste.listCount(); ++k)
        categories.push_back(liste.list(k));
    // The page is looked up before the pane is touched, so a miss leaves the notes and their
    // layout as they were.
    const std::string page = pagelettre(dossierdonnees + "\\keywords", categories, i.motcle, i.lettre);
    if (page.empty()) {
        dialogues.texte(129);
        return;
    }
    forms::PictureBox& panneau = Picture3(19);
    ocx::RichTextBox& notes = controle<ocx::RichTextBox>("Text14");
    notes.setTop(240);
    // The 480 is the top offset of 240 plus the same margin below; a pane shorter than that gives
    // height 0, not a negative one.
    notes.setHeight(std::max<long>(0, panneau.height() - 480));
    onglets("Onglet4").setVisible(false);
    Line3(53).setVisible(false);
    panneau.zorder(0);
    panneau.setVisible(true);
    for (int n : {66, 35, 36, 38, 39, 40, 9, 16})
        Picture3(n).setVisible(false);
    notes.zorder(0);
    // Only the first page saves the notes. A second one opened while the pane is still borrowed
    // would otherwise store the help text over them. The flag is used because empty notes are
    // valid too.
    if (!pageaffichee) {
        notessauvees = notes.text();
        pageaffichee = true;
    }
    forms::Font police = notes.font();
    police.setName("Arial");
    police.setSize(10);
    notes.setFont(police);
    notes.loadFile(page);
    forms::doEvents();
}

void FrmVexo::fermerpanligne()
{
    forms::PictureBox& panneau = Picture3(19);
    if (!panneau.visible())
        return;
    panneau.setVisible(false);
    Text15(1).setText("");
    Text15(1).setVisible(false);
    // A pane showing ordinary notes is only hidden; there is nothing to give back.
    if (!pageaffichee)
        return;
    ocx::RichTextBox& notes = controle<ocx::RichTextBox>("Text14");
    notes.setTop(760);
    notes.setHeight(std::max<long>(0, panneau.height() - 1000));
    onglets("Onglet4").setVisible(true);
    Line3(53).setVisible(true);
    notes.setText(notessauvees);
    notessauvees.clear();
    pageaffichee = false;
}

} // namespace Module1
