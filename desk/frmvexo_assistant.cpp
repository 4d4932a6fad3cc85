// The statement assistant of the keyword help panel: Extract (Command8)
// reads the statement under the caret into the parameter rows, Apply
// (Command7) writes the rows back as a statement in its place, or fills a
// module's template with them and inserts it into the program editor.
#include "desk/frmvexo.h"

#include "common/liredeclarations.h"
#include "common/nompropre.h"
#include "desk/fichiers/aideligne.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/interpreter/vexo.h"
#include "start/globales.h"
#include "start/motscles.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

// The selection of `s` in an editor.
void selectionner(ocx::EditeurCode& editeur, const Selection& s)
{
    editeur.setSelStart(int(s.debut));
    editeur.setSelLength(int(s.longueur));
}

// Selects the first entry equal to `texte`, ignoring case, and lets pending events run before the
// caller goes on. Without a match the current choice stays.
void choisir(forms::ComboBox& liste, const std::string& texte)
{
    for (int i = 0; i < liste.listCount(); ++i) {
        if (cp1252::upper(liste.list(i)) != cp1252::upper(texte))
            continue;
        liste.setListIndex(i);
        forms::doEvents();
        return;
    }
}

} // namespace

// The code editor the aids work on: the block editor, the explorer's
// editor, else the program editor.
ocx::EditeurCode& FrmVexo::editeuractif()
{
    // Visibility alone decides, and pane 35 wins if both are shown. Command7_Click compares the
    // result's address with Text1() to know whether a recompilation is due.
    if (Picture3(35).visible())
        return Code15(0);
    if (Picture3(15).visible())
        return Code15(3);
    return Text1();
}

// Tells whether a keyword is an instruction defined by one of the program's scripts, by comparing
// its upper-case form with row 0 of tabcmdutil. The answer is no while indexinstrutil is 0.
bool FrmVexo::instructionutil(const std::string& motcle) const
{
    if (indexinstrutil == 0)
        return false;
    // The smaller of the two counts keeps the column inside the table. Column 1, script 10, is
    // never compared, so a program of one script has no match.
    const int scripts = std::min(const_cast<FrmVexo*>(this)->Combo1(0).listCount(), nbcolonnescmdutil - 1);
    const std::string nom = cp1252::upper(motcle);
    for (int c = 2; scripts > 1 && c <= scripts; ++c)
        if (tabcmdutil[0][std::size_t(c)] == nom)
            return true;
    return false;
}

// The order matters: the statement is read and selected first, then category, keyword and letter
// are chosen, and only then are the arguments put into the rows, whose tags say how to treat each
// value.
void FrmVexo::Command8_Click()
{
    if (tictac != 0)
        Form_Click();
    ocx::EditeurCode& editeur = editeuractif();
    Selection s;
    const std::optional<Instruction> lue = lireinstruction(editeur, s);
    if (!lue)
        return;
    const Instruction& i = *lue;
    forms::ComboBox &categories = combo("Combo8"), &entrees = combo("Combo7"), &lettres = combo("Combo9");
    ocx::RichTextBox& resume = controle<ocx::RichTextBox>("Doc2");
    if (instructionutil(i.motcle)) {
        // verrouclic is raised only while the index is set from code; Combo8_Click is then called
        // explicitly, with the lock down again.
        verrouclic = 1;
        categories.setListIndex(indexinstrutil);
        verrouclic = 0;
        Combo8_Click();
        forms::doEvents();
        choisir(entrees, i.motcle);
        choisir(lettres, i.lettre);
        resume.setVisible(false);
    } else {
        std::vector<std::string> liste;
        for (int k = 0; k < categories.listCount(); ++k)
            liste.push_back(categories.list(k));
        const std::string racine = dossierdonnees + "\\keywords";
        std::string categorie;
        bool trouvee = false;
        // The first category with a page for the keyword wins, for instance
        // keywords\Fenetres\WINDOW.rtf for WINDOW.
        for (const std::string& c : liste)
            if (!trouvee &&
                fichiers::estFichier(racine + "\\" + cp1252::trim(c) + "\\" + i.motcle + ".rtf")) {
                categorie = cp1252::trim(c);
                trouvee = true;
            }
        // A page lying directly under keywords is accepted too, and the category choice then stays
        // as it is. With no page in either place, message 129 ends the extraction before any row
        // changes.
        if (!trouvee && !fichiers::estFichier(racine + "\\" + i.motcle + ".rtf")) {
            dialogues.texte(129);
            return;
        }
        resume.setVisible(false);
        verrouclic = 1;
        if (trouvee)
            for (int k = 0; k < categories.listCount(); ++k)
                if (cp1252::upper(cp1252::trim(categories.list(k))) == cp1252::upper(categorie))
                    categories.setListIndex(k);
        forms::doEvents();
        verrouclic = 0;
        Combo8_Click();
        choisir(entrees, i.motcle);
        choisir(lettres, i.lettre);
        resume.setVisible(resume.height() > 800);
    }
    // The arguments come from the text still selected in the editor. There are sixteen rows, 0 to
    // 15, so further arguments are dropped.
    const std::vector<std::string> arguments = argumentsinstruction(editeur.selText());
    for (std::size_t k = 0; k < arguments.size() && k < 16; ++k)
        remplirchamp(int(k), arguments[k]);
    selectionner(editeur, s);
}

// Argument `valeur` into field k, by the field's kind.
void FrmVexo::remplirchamp(int k, const std::string& valeur)
{
    // The row's tag decides the target: E and H go to a shared combo and leave Text10(k) alone, F
    // also paints a colour sample, and G also sets the row's choice list.
    const std::string sorte = Text10(k).tag(), v = cp1252::trim(valeur);
    if (sorte == "E") {
        Combo3(3).setText(valeur);
        return;
    }
    if (sorte == "H") {
        Combo3(2).setText(valeur);
        return;
    }
    Text10(k).setText(valeur);
    if (sorte == "F") {
        // A value containing a letter is no plain number, so the sample keeps its colour.
        // Otherwise the low 24 bits are used: -1 gives FFFFFF.
        const bool lettre = std::any_of(v.begin(), v.end(), [](char c) { return std::isalpha(uint8_t(c)); });
        for (int j = 0; j <= 5 && !lettre; ++j)
            if (!Label20(j).tag().empty() && Label20(j).tag() == std::to_string(k))
                Label20(j).setBackColor(uint32_t(int32_t(numtext::val(v))) & 0xFFFFFF);
        return;
    }
    if (sorte != "G")
        return;
    forms::ComboBox& choix = Combo11(k);
    choix.setText("");
    const bool chiffres =
        !v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
    // With a tag other than "0" the digits themselves are shown. With tag "0" a single digit is a
    // position in the list, so "2" shows the third entry, while "12" or a position past the end
    // leaves the choice blank.
    if (choix.tag() != "0" && chiffres)
        choix.setText(v);
    else if (choix.tag() == "0" && chiffres && v.size() == 1 && v[0] - '0' < choix.listCount())
        choix.setText(choix.list(v[0] - '0'));
}

void FrmVexo::Command7_Click()
{
    if (tictac != 0)
        Form_Click();
    const int g = combo("Combo8").listIndex();
    // Entries from nbcategories onwards are modules, filled from a template instead of being
    // written as one statement; a count of 0 turns this branch off.
    if (nbcategories != 0 && g >= nbcategories) {
        appliquermodule();
        return;
    }
    const std::string mot = cp1252::trim(combo("Combo7").text()),
                      lettre = cp1252::trim(combo("Combo9").text());
    const bool script = cp1252::upper(mot) == cp1252::upper(motcle(Instr::SCRIPT));
    std::string instruction = mot + "(" + lettre;
    // Rows without a tag are not in use and add no comma. WINDOW with letter A and two rows
    // holding 300 and 200 gives "WINDOW(A,300,200)".
    for (int i = 0; i <= 15; ++i) {
        const std::string sorte = Text10(i).tag();
        if (sorte.empty())
            continue;
        std::string valeur = sorte == "E"   ? Combo3(3).text()
                             : sorte == "H" ? Combo3(2).text()
                                            : Text10(i).text();
        if (sorte == "G")
            valeur = cp1252::trim(valeur);
        // The first refused value stops everything, with the row's label in the message, while the
        // editor is still unchanged.
        if (valeurrefusee(sorte[0], valeur, Combo11(i).listCount())) {
            dialogues.message(texte(111) + " : " + Label19(i).caption());
            return;
        }
        instruction += "," + valeur;
    }
    instruction += ")";
    ocx::EditeurCode& editeur = editeuractif();
    const std::string contenu = editeur.text();
    const Selection s = instructionsouscurseur(contenu, std::size_t(std::max(0, editeur.selStart())), true);
    // An empty selection means there is nothing to replace: only the caret is placed, and the
    // statement is inserted there.
    if (s.longueur == 0)
        editeur.setSelStart(int(s.debut));
    else
        selectionner(editeur, s);
    const std::string ligne = cp1252::lower(cp1252::trim(contenu.substr(s.debut, s.longueur)));
    // Replacing a statement with the same keyword and letter needs no question. The test ignores
    // case but not spacing: "WINDOW( A, 300)" does not contain "window(a", so the question is
    // asked. Only answer 7 goes on.
    if (!ligne.empty() && ligne.find(cp1252::lower(mot) + "(" + cp1252::lower(lettre)) == std::string::npos) {
        if (dialogues.choix(int16_t(0),
                            std::vector<std::string>{nompropre(texte(32)), nompropre(texte(18))}) != 7) {
            editeur.setFocus();
            return;
        }
    }
    // The start is noted before the text is replaced, because ajouterblocscript needs the place of
    // the statement and not where the caret ends up.
    const int debut = editeur.selStart();
    editeur.setSelText(instruction);
    editeur.setFocus();
    if (script) {
        // The whole text is set again here, so the caret is saved before and put back after.
        const int caret = editeur.selStart();
        editeur.setText(ajouterblocscript(editeur.text(), std::size_t(debut)));
        editeur.setSelStart(caret);
    }
    if (&editeur != &Text1())
        return;
    recompiler(Text1().selStart());
}

// The program editor's script compiled again, the caret and the script
// list's choice kept.
void FrmVexo::recompiler(int caret)
{
    // The choice is remembered before compiling and restored only if the list still has that
    // position; verrouscripts is held while the index is set from code.
    forms::ComboBox& scripts = combo("Combo15");
    const int index = scripts.listIndex();
    compilerscript();
    Text1().setFocus();
    Text1().setSelStart(caret);
    verrouscripts = 1;
    if (index >= 0 && index < scripts.listCount())
        scripts.setListIndex(index);
    verrouscripts = 0;
    Vexo::etatexec = 0;
}

void FrmVexo::appliquermodule()
{
    if (Picture3(15).visible())
        return;
    ocx::EditeurCode& editeur = Text1();
    const int caret = editeur.selStart();
    bool erreur = false;
    for (int r = 0; r <= 15; ++r) {
        if (!Label19(r).visible())
            continue;
        // A row tagged "3" fills each "!3!" of the template with its value.
        const std::string marque = "!" + Label19(r).tag() + "!";
        // Combos 2 and 3 are shared between the rows: a visible one whose tag holds this row's
        // number supplies the value, otherwise the row's own text box does.
        auto porte = [&](int n) { return Combo3(n).visible() && numtext::val(Combo3(n).tag()) == r; };
        const std::string valeur = cp1252::trim(porte(3)   ? Combo3(3).text()
                                                : porte(2) ? Combo3(2).text()
                                                           : Text10(r).text());
        const std::string sorte = Text10(r).tag();
        // A "$" is refused in rows of kind N and C, and an empty value in any visible row. The
        // editor is not touched if one row fails.
        if ((sorte == "N" || sorte == "C") && valeur.find('$') != std::string::npos)
            erreur = true;
        if (valeur.empty()) {
            erreur = true;
            continue;
        }
        modelemodule = cp1252::replaceAll(std::move(modelemodule), marque, valeur);
    }
    if (erreur) {
        dialogues.texte(408);
        return;
    }
    // Templates hold keywords as numbers between "#" signs, so the block is searched for by its
    // number, before convertirmotscles is applied.
    const std::string jeton = "#" + std::to_string(int(Instr::SUBROUTINE)) + "#(";
    const std::size_t bloc = modelemodule.find(jeton);
    std::string texte = editeur.text();
    if (bloc == std::string::npos) {
        // Without a subroutine block everything goes in at the caret, which is held between 0 and
        // the length of the text.
        texte.insert(std::min(texte.size(), std::size_t(std::max(0, caret))),
                     convertirmotscles(1, modelemodule));
    } else if (modelemodule.substr(0, bloc).find("#(") == std::string::npos) {
        // No "#(" before the block means that no statement precedes it, so the template is
        // appended whole, with whatever text leads up to the block.
        texte += "\r\n" + convertirmotscles(1, modelemodule);
    } else {
        // Statements before the block go at the caret, the block at the end.
        const std::size_t p = std::min(texte.size(), std::size_t(std::max(0, caret)));
        texte.insert(p, convertirmotscles(1, modelemodule.substr(0, bloc)));
        texte += "\r\n" + convertirmotscles(1, modelemodule.substr(bloc));
    }
    editeur.setText(texte);
    recompiler(caret);
}

} // namespace Module1
