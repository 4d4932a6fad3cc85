// Writing script text for the user: a module of the module tree with its
// parameters filled in (the assistant panel), and a new SUBROUTINE block
// with its commented header (the new-block panel).
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "script/compiler/memoire.h"
#include "start/motscles.h"

namespace Module1
{

namespace
{

// Both methods build text from a panel's fields and put it into the script held by Text1. A
// module's template has its markers replaced by the row values, is converted to keywords, inserted
// and compiled; a new block is assembled line by line and inserted without compiling. Where the
// text lands depends on the caret and on whether it holds a SUBROUTINE, since a block must not
// split a line of the script.
constexpr std::string_view crlf = "\r\n";

} // namespace

void FrmVexo::inserermodule()
{
    ocx::EditeurCode& editeur = Text1();
    // Kept because the text is replaced and compiled before the caret is put back.
    const int curseur = editeur.selStart();
    bool refuse = false;
    for (int i = 0; i <= 15; ++i) {
        forms::Label& etiquette = controle<forms::Label>("Label6", i);
        if (!etiquette.visible())
            continue;
        // A row's label tag names its marker: the tag "x" fills each "!x!" in the template.
        const std::string marque = "!" + etiquette.tag() + "!";
        forms::ComboBox &polices = Combo3(6), &tailles = Combo3(5);
        const std::string indice = std::to_string(i);
        // The font and size lists serve whichever row their tag numbers; when visible with this
        // row's number they give the value in place of the text box.
        std::string valeur = polices.visible() && polices.tag() == indice ? polices.text()
                             : tailles.visible() && tailles.tag() == indice
                                 ? tailles.text()
                                 : controle<forms::TextBox>("Text2", i).text();
        valeur = cp1252::trim(valeur);
        const std::string genre = controle<forms::TextBox>("Text2", i).tag();
        // Rows of kind N or C take no value containing "$", such as "a$".
        if ((genre == "N" || genre == "C") && valeur.find('$') != std::string::npos)
            refuse = true;
        // An empty row refuses the insertion but leaves its marker in the template, and the loop
        // goes on to the remaining rows.
        if (valeur.empty()) {
            refuse = true;
            continue;
        }
        modeleassistant = cp1252::replaceAll(modeleassistant, marque, valeur);
    }
    if (refuse)
        return;
    const std::string t = editeur.text();
    // Held within the text, as substr throws when its start is past the end.
    const auto c = std::size_t(std::clamp(editeur.selStart(), 0, int(t.size())));
    const std::size_t bloc = modeleassistant.find("#31#(");
    if (bloc == std::string::npos) {
        // Without a block the whole module goes in at the caret.
        editeur.setText(t.substr(0, c) + convertirmotscles(1, modeleassistant) + t.substr(c));
    } else if (modeleassistant.substr(0, bloc).find("#(") == std::string::npos) {
        editeur.setText(t + std::string(crlf) + convertirmotscles(1, modeleassistant));
    } else {
        // Statements before the block go in at the cursor, the block from
        // its SUBROUTINE on at the end of the script.
        const std::string avant = convertirmotscles(1, modeleassistant.substr(0, bloc));
        const std::string suite = convertirmotscles(1, modeleassistant.substr(bloc));
        editeur.setText(t.substr(0, c) + avant + t.substr(c) + std::string(crlf) + suite);
    }
    Picture3(40).setVisible(false);
    forms::doEvents();
    compilerscript();
    editeur.setFocus();
    editeur.setSelStart(curseur);
    Vexo::etatexec = 0;
}

void FrmVexo::insererbloc()
{
    // The number is the one required field; title and comments may be blank and their lines are
    // then left out.
    const std::string numero = cp1252::trim(controle<forms::ComboBox>("Combo13", 2).text());
    if (numero.empty())
        return;
    std::string b;
    const std::string titre = cp1252::trim(Text15(9).text());
    if (!titre.empty()) {
        b = "!\r\n!\r\n!";
        if (controle<forms::CheckBox>("Check1", 5).value() == 1)
            b += "?";
        b += "\t" + nompropre(titre) + std::string(crlf);
        // One dash per character of the title: "Menu" is underlined with four.
        b += "!\t" + std::string(titre.size(), '-') + std::string(crlf);
    }
    const std::string commentaires = cp1252::trim(Text15(8).text());
    // Every line of the comments must start with "!": "a", line break, "b" becomes two commented
    // lines, followed by a bare "!".
    if (!commentaires.empty())
        b += "!\t" + cp1252::replaceAll(commentaires, "\r\n", "\r\n!\t") + "\r\n!\r\n";
    // The block ends without a line break, so the insertions before existing text add one.
    b += std::string(motcle(Instr::SUBROUTINE)) + "(" + numero + ")\r\n" +
         std::string(motcle(Instr::ENDSUB)) + "(A)";
    ocx::EditeurCode& editeur = Text1();
    editeur.setFocus();
    const std::string t = editeur.text();
    const auto l = int(t.size());
    const int c = editeur.selStart();
    const std::string tt = cp1252::trim(t);
    if (tt.empty()) {
        editeur.setText(b);
        return;
    }
    // True just after a line break: in "x\r\ny" with the caret at 3, character 1 is "\r". Testing
    // c >= 2 first keeps the index from going below zero.
    const bool debutligne = c >= 2 && c < l && t[std::size_t(c - 2)] == '\r';
    if (c > 0 && c < l && debutligne) {
        if (t.compare(std::size_t(c), 2, "\r\n") == 0) {
            // An empty line takes the block.
            editeur.setText(t.substr(0, std::size_t(c)) + b + "\r\n" + t.substr(std::size_t(c) + 2));
        } else {
            // A line with text: the block goes in before it, nothing removed.
            editeur.setText(t.substr(0, std::size_t(c)) + b + "\r\n" + t.substr(std::size_t(c)));
        }
        editeur.setSelStart(c);
        return;
    }
    // A caret inside a line, or at offset 0, sends the block to the end of the script behind a
    // line break, so no line is cut in two.
    if (c == l)
        editeur.setText(tt + b);
    else
        editeur.setText(tt + std::string(crlf) + b);
}

} // namespace Module1
