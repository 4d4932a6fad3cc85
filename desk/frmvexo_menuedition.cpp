// The editor's popup menu: opened by the right button in the program editor
// (every entry) or in a code box (the editing entries, the search and the
// documentation), with the handlers of its entries.
#include "desk/menuedition.h"

#include "common/nompropre.h"
#include "desk/largeurassistant.h"
#include "dialogs/dialogues.h"
#include "dialogs/frmcoul.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/compiler/variables.h"
#include "script/runwindow/etatfenetre.h"
#include "start/textes.h"

#include <QPlainTextEdit>

#include <cmath>

namespace Module1
{

namespace
{

// The captions of the menus' entries: text n as it stands; -1 a separator.
const std::initializer_list<int> textescontexte = {18, -1, 405, -1,  146, 427, 185, -1, 457, 303,
                                                   -1, 25, 191, 459, -1,  364, 436, -1, 165};
// The position in this list is the index conte_Click receives: 460 is entry 0, 10 is entry 1, and
// the separators count too, so 472 arrives as 9. Inserting or moving a text shifts the case
// numbers there. The other lists are tied to their handlers in the same way.
const std::initializer_list<int> textesconte = {460, 10, -1, 406, 480, 484, 489, 411, -1, 472};
const std::initializer_list<int> textescontext = {465, 466, 467};
const std::initializer_list<int> textescontex = {468, 469, -1, 470};
const std::initializer_list<int> textescot = {143, 144, 40};

// Builds a numbered family of entries under one parent; the number becomes the index given to the
// handler. Holding each Menu by unique_ptr keeps its address fixed when the vector grows or is
// moved, which matters because submenus are built on a reference to their parent entry.
std::vector<std::unique_ptr<forms::Menu>> entrees(forms::Menu& parent, const char* nom, std::size_t nombre)
{
    std::vector<std::unique_ptr<forms::Menu>> r;
    for (std::size_t i = 0; i < nombre; ++i)
        r.push_back(std::make_unique<forms::Menu>(parent, nom, int(i)));
    return r;
}

// Pairs captions with entries by position and does not check the length, so v must hold at least
// as many entries as textes. The constructor guarantees this by sizing the vectors from the same
// lists.
void legendes(std::vector<std::unique_ptr<forms::Menu>>& v, std::initializer_list<int> textes)
{
    std::size_t i = 0;
    for (int n : textes)
        v[i++]->setCaption(n < 0 ? "-" : texte(n));
}

// The box a popup menu serves, as its target number names it.
struct Cible {
    // At most one of the two pointers is set by cible(). With both null there is no target: the
    // text reads as empty, the caret as 0, and selecting or editing does nothing.
    ocx::EditeurCode* code = nullptr;
    forms::TextBox* texte = nullptr;

    std::string contenu() const { return code ? code->text() : texte ? texte->text() : std::string(); }
    int curseur() const { return code ? code->selStart() : texte ? texte->selStart() : 0; }
    void selectionner(int debut, int longueur) const
    {
        // The focus is taken first, then the start, then the length, so that the selection grows
        // from the new start and not from the old caret.
        if (code) {
            code->setFocus();
            code->setSelStart(debut);
            code->setSelLength(longueur);
        } else if (texte) {
            texte->setFocus();
            texte->setSelStart(debut);
            texte->setSelLength(longueur);
        }
    }
    // Undo, cut, copy, paste: 0, 1, 2, 3.
    void editer(int action) const
    {
        if (code) {
            code->setFocus();
            switch (action) {
            case 0:
                code->undo();
                break;
            case 1:
                code->cut();
                break;
            case 2:
                code->copy();
                break;
            default:
                code->paste();
                break;
            }
            return;
        }
        // A text box is edited through its underlying Qt widget. The cast yields null for no
        // target as well as for a widget that is not a QPlainTextEdit, and in both cases the
        // action is dropped before the focus moves.
        auto* zone = texte ? qobject_cast<QPlainTextEdit*>(texte->widgetQt()) : nullptr;
        if (!zone)
            return;
        texte->setFocus();
        switch (action) {
        case 0:
            zone->undo();
            break;
        case 1:
            zone->cut();
            break;
        case 2:
            zone->copy();
            break;
        default:
            zone->paste();
            break;
        }
    }
};

// Turns the target number stored by the mouse handlers into a box. Numbers 1 to 6 are code
// editors, 7 and 8 text boxes; any other number gives the empty target, which contexte_Click can
// use without further tests.
Cible cible(FrmVexo& f, int editeurcible)
{
    switch (editeurcible) {
    case 1:
        return {&f.Text1(), nullptr};
    case 2:
        return {&f.Code15(4), nullptr};
    case 3:
        return {&f.Code15(3), nullptr};
    case 4:
        return {&f.Code15(2), nullptr};
    case 5:
        return {&f.Code15(0), nullptr};
    case 6:
        return {&f.Code15(1), nullptr};
    case 7:
        return {nullptr, &f.Text15(11)};
    case 8:
        return {nullptr, &f.Text15(12)};
    default:
        return {};
    }
}

} // namespace

FrmVexo::MenuEdition::MenuEdition(FrmVexo& f) : MnuEdit(f, "MnuEdit")
{
    // The top level has to exist before the rest, because the submenus hang on its entries 2, 4,
    // 5, 6, 8 and 9. Those numbers are positions in textescontexte, so a change to that list must
    // be followed here.
    contexte = entrees(MnuEdit, "contexte", textescontexte.size());
    conte = entrees(*contexte[2], "conte", textesconte.size());
    context = entrees(*contexte[4], "context", textescontext.size());
    contex = entrees(*contexte[5], "contex", textescontex.size());
    cot = entrees(*contexte[6], "cot", textescot.size());
    ccontexte = entrees(*contexte[8], "ccontexte", 24);
    cont = entrees(*contexte[9], "cont", 18);
    // Each handler keeps its own copy of i and of the member function pointer, but only a
    // reference to the form, so the form must outlive the menus.
    auto brancher = [&f](std::vector<std::unique_ptr<forms::Menu>>& v, void (FrmVexo::*action)(int)) {
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i]->onClick = [&f, action, i] { (f.*action)(int(i)); };
    };
    brancher(contexte, &FrmVexo::contexte_Click);
    brancher(conte, &FrmVexo::conte_Click);
    brancher(context, &FrmVexo::context_Click);
    brancher(contex, &FrmVexo::contex_Click);
    brancher(cot, &FrmVexo::cot_Click);
    brancher(cont, &FrmVexo::cont_Click);
    brancher(ccontexte, &FrmVexo::ccontexte_Click);
}

void FrmVexo::MenuEdition::preparer()
{
    MnuEdit.setVisible(false);
    legendes(contexte, textescontexte);
    legendes(conte, textesconte);
    legendes(context, textescontext);
    legendes(contex, textescontex);
    legendes(cot, textescot);
    // The documentation viewer comes later: its entries stay hidden.
    for (auto* entree : {contexte[17].get(), contexte[18].get()})
        entree->setVisible(false);
    // Entry 0 of this submenu is the fixed calculator entry. Entry 1 is a separator and the others
    // are blank slots; all stay hidden until remplirmenubanque finds programs to put in them.
    cont[0]->setCaption(texte(462));
    for (std::size_t i = 1; i < cont.size(); ++i) {
        cont[i]->setCaption(i == 1 ? "-" : "");
        cont[i]->setVisible(false);
    }
}

FrmVexo::MenuEdition& FrmVexo::menuedition()
{
    return *menuedition_;
}

// Any button pressed in the program editor puts the floating panels away; only the right button
// (2) goes on to the menu. Panels 34 and 35 are left alone while panel 19 is showing.
void FrmVexo::Text1_MouseDown(int bouton)
{
    if (!Picture3(19).visible()) {
        Picture3(35).setVisible(false);
        Picture3(34).setVisible(false);
    }
    for (int n : {66, 21, 36, 38, 39, 40, 9, 16})
        Picture3(n).setVisible(false);
    fermerpanligne();
    if (bouton != 2)
        return;
    editeurcible = 1;
    MenuEdition& m = menuedition();
    // Text15_MouseDown hides entries of this same menu for the code boxes, so they have to be
    // shown again each time the program editor opens it.
    for (int i = 2; i <= 11; ++i)
        m.contexte[std::size_t(i)]->setVisible(true);
    forms::doEvents();
    Text1().setFocus();
    popupMenu(m.MnuEdit);
}

void FrmVexo::Text15_MouseDown(int index, int bouton)
{
    if (bouton != 2)
        return;
    MenuEdition& m = menuedition();
    for (int i = 2; i <= 10; ++i)
        m.contexte[std::size_t(i)]->setVisible(false);
    // Box index to target number, the inverse of the table in cible(): box 4 gives target 2, which
    // cible() resolves to Code15(4), and box 11 gives 7, which is Text15(11). A 0 marks a box
    // without a target, and editeurcible is then not changed.
    static constexpr int cibles[13] = {5, 6, 4, 3, 2, 0, 0, 0, 0, 0, 0, 7, 8};
    if (index >= 0 && index <= 12 && cibles[index] != 0)
        editeurcible = int16_t(cibles[index]);
    forms::doEvents();
    popupMenu(m.MnuEdit);
}

void FrmVexo::contexte_Click(int index)
{
    // ouvrirpage stores the number of the tool page it opens in tictac. While that is not 0,
    // Form_Click runs before the entry does its work; the other click handlers begin the same way.
    if (tictac != 0)
        Form_Click();
    const Cible c = cible(*this, editeurcible);
    // The cases are positions in textescontexte: 0 undo, 11 cut, 12 copy, 13 paste, 15 search, 16
    // search again, 18 documentation. Separators and entries that only open a submenu fall to the
    // default.
    switch (index) {
    case 0:
        c.editer(0);
        return;
    case 11:
        c.editer(1);
        return;
    case 12:
        c.editer(2);
        return;
    case 13:
        c.editer(3);
        return;
    case 15:
    case 16: {
        if (!c.code && !c.texte)
            return;
        // Only entry 15 asks for the text, offering the previous one as its default. Entry 16
        // reuses texterecherche as it was left, and an empty or blank text ends the search.
        if (index == 15) {
            dialogues.demande(nompropre(texte(364)), texterecherche);
            texterecherche = reponsedemande;
        }
        const std::string cherche = cp1252::lower(cp1252::trim(texterecherche));
        if (cherche.empty())
            return;
        const int curseur = c.curseur();
        // Searching from one past the caret lets a repeated search move on, since a match leaves
        // the caret at its own start. In "xabab", "ab" is found at 1 from caret 0, then from 2 at
        // 3. Caret 0 is the exception, so that a match at the very beginning can be found. There
        // is no wrap to the top.
        const std::size_t depart = curseur == 0 ? 0 : std::size_t(curseur + 1);
        // Both sides are lowered, so case is ignored. The position found is applied to the
        // original text, which relies on lowering keeping every character at its place.
        const std::size_t p = cp1252::lower(c.contenu()).find(cherche, depart);
        if (p != std::string::npos)
            c.selectionner(int(p), int(cherche.size()));
        return;
    }
    case 18:
        ouvrirdocumentation();
        return;
    default:
        return;
    }
}

void FrmVexo::conte_Click(int index)
{
    if (tictac != 0)
        Form_Click();
    switch (index) {
    case 0:
        ouvrircommentaires();
        break;
    case 1:
        ouvrirpanligne();
        // ouvrirpanligne does not have to end with panel 19 on screen; the command runs only when
        // it did.
        if (Picture3(19).visible()) {
            forms::doEvents();
            Command8_Click();
        }
        break;
    case 3:
        remplirarbremodules();
        largeurassistant(*this, 4700);
        Picture3(40).zorder(0);
        Picture3(40).setVisible(true);
        break;
    case 4: {
        forms::ComboBox& numeros = controle<forms::ComboBox>("Combo13", 2);
        // The list is emptied before it is filled with 0 to 128, otherwise each opening of the
        // panel would append another 129 numbers.
        numeros.clear();
        for (int n = 0; n <= 128; ++n)
            numeros.addItem(std::to_string(n));
        Text15(9).setText("");
        Text15(8).setText("");
        Picture3(39).zorder(0);
        Picture3(39).setVisible(true);
        break;
    }
    case 5: {
        if (Vexo::scriptedite == 0)
            return;
        forms::doEvents();
        forms::ComboBox& scripts = controle<forms::ComboBox>("Combo13", 0);
        scripts.clear();
        // The script names are copied from Combo15 in the same order, so a position in this list
        // matches the position there.
        for (int i = 0; i < combo("Combo15").listCount(); ++i)
            scripts.addItem(combo("Combo15").list(i));
        controle<forms::ComboBox>("Combo13", 1).clear();
        Text15(7).setText("");
        Picture3(38).zorder(0);
        Picture3(38).setVisible(true);
        Picture3(39).setVisible(false);
        break;
    }
    case 6:
        if (Vexo::scriptedite == 0)
            return;
        List1(3).clear();
        Picture3(36).zorder(0);
        Picture3(36).setVisible(true);
        listervariables();
        break;
    case 7: {
        const std::string choisi = cp1252::trim(Text1().selText());
        std::size_t lu = 0;
        const double v = numtext::val(choisi, &lu);
        // The selection must be a number from end to end: lu is the count of characters read, so
        // "255" passes with 3 of 3 while "255;" stops at 3 of 4 and nothing opens.
        if (choisi.empty() || lu != choisi.size())
            return;
        Frmcoul& couleurs = forms::instance<Frmcoul>();
        const auto depart = int32_t(std::lround(v));
        couleurs.Colr = depart;
        couleurs.colr1 = 1;
        couleurs.aflour.clear();
        couleurs.aflour1.clear();
        couleurs.aflou1 = 0;
        forms::doEvents();
        couleurs.show(forms::Modal, this);
        forms::doEvents();
        // Colr was preset to the selected value, so an equal value after the modal chooser closes
        // means no new colour, and the editor text is not touched.
        if (couleurs.Colr != depart)
            Text1().setSelText(std::to_string(couleurs.Colr));
        return;
    }
    case 9:
        // The notepad and the memo notes take the same place: one at a time.
        cacherpanneaux({-2});
        Picture3(66).zorder(0);
        Picture3(66).setVisible(true);
        forms::doEvents();
        return;
    default:
        return;
    }
}

void FrmVexo::context_Click(int index)
{
    if (tictac != 0)
        Form_Click();
    Picture3(9).setVisible(false);
    Picture3(16).setVisible(false);
    if (Vexo::scriptedite == 0)
        return;
    forms::doEvents();
    // Entries 0, 1 and 2 ask ajouterscript for modes 0, 3 and 2. Mode 1 is missing here because
    // entry 0 of contex_Click asks for it.
    static constexpr int modes[] = {0, 3, 2};
    if (index >= 0 && index <= 2)
        ajouterscript(modes[index]);
}

void FrmVexo::contex_Click(int index)
{
    if (tictac != 0)
        Form_Click();
    if (index == 0) {
        ajouterscript(1);
    } else if ((index == 1 || index == 3) && Vexo::scriptedite != 0 && combo("Combo15").listIndex() >= 1) {
        forms::PictureBox& panneau = Picture3(index == 1 ? 9 : 16);
        panneau.setVisible(true);
        panneau.zorder(0);
        if (index == 1)
            premierelettrevariables();
    }
    forms::doEvents();
}

void FrmVexo::cot_Click(int index)
{
    if (tictac != 0)
        Form_Click();
    // The entries carry no action of their own: 0, 1 and 2 are passed to Image2_Click as 4, 3 and
    // 2.
    static constexpr int icones[] = {4, 3, 2};
    if (index >= 0 && index <= 2)
        Image2_Click(icones[index]);
}

} // namespace Module1
