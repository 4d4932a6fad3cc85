// The keyword help panel Picture3(22): the categories (keyword folders, the
// program's own instructions, module folders), the entries of a category,
// the sub-command letters and the sixteen parameter rows of a letter, the
// compact layout and the fold-back, and the function reference's lists and
// letter tabs kept in step with it.
#include "desk/frmvexo.h"

#include "common/liredeclarations.h"
#include "common/nompropre.h"
#include "desk/fichiers/fichemodule.h"
#include "desk/fichiers/pagemotcle.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/globales.h"
#include "start/motscles.h"
#include "start/textes.h"

#include <cmath>

namespace Module1
{

namespace
{

// The colour that a swatch goes back to when viderlignes frees it.
constexpr uint32_t fondfenetre = 0x80000005u;

// The names are shown in proper case, so "FICHIERS" becomes "Fichiers". Paths are later built from
// the shown name, which relies on file lookups that ignore case.
std::vector<std::string> dossiers(const std::string& dossier)
{
    std::vector<std::string> r;
    for (const std::string& nom : fichiers::lister(dossier, "*", fichiers::Sorte::Dossiers, false))
        if (nom != "." && nom != "..")
            r.push_back(nompropre(cp1252::lower(cp1252::trim(nom))));
    return r;
}

// Lists files only, so the folders of letter pages that stand beside the keyword pages do not show
// as entries. The last four characters are cut as the extension.
std::vector<std::string> entreesdossier(const std::string& dossier, const char* motif)
{
    std::vector<std::string> r;
    for (const std::string& nom : fichiers::lister(dossier, motif, fichiers::Sorte::Fichiers, false))
        r.push_back(cp1252::upper(nom.size() > 4 ? nom.substr(0, nom.size() - 4) : std::string()));
    return r;
}

} // namespace

// Row i, from 0 to 15, is made of Label19(i) for the caption, Text10(i) for the value and
// Combo11(i) for the choices. The six swatches Label20 and the lists Combo3(2) and Combo3(3) are
// shared: a row borrows one and leaves its number in the tag.
forms::Label& FrmVexo::Label19(int i)
{
    return controle<forms::Label>("Label19", i);
}
forms::TextBox& FrmVexo::Text10(int i)
{
    return controle<forms::TextBox>("Text10", i);
}
forms::ComboBox& FrmVexo::Combo11(int i)
{
    return controle<forms::ComboBox>("Combo11", i);
}
forms::Label& FrmVexo::Label20(int i)
{
    return controle<forms::Label>("Label20", i);
}

// Every row hidden and emptied, the swatches and font lists free.
void FrmVexo::viderlignes(bool listes)
{
    // With `listes` false the choices and the tags of the two shared lists stay. listerlettres
    // clears that way; a new layout or a new letter clears the rest too.
    for (int k = 0; k <= 15; ++k) {
        Label19(k).setVisible(false);
        Combo11(k).setVisible(false);
        if (listes)
            Combo11(k).clear();
        Text10(k).setVisible(false);
        Text10(k).setText("");
        Text10(k).setTag("");
        // lignesorte narrows the field for kinds F and G, so the full width has to come back here.
        Text10(k).setWidth(2370);
    }
    for (int j = 0; j <= 5; ++j) {
        Label20(j).setVisible(false);
        Label20(j).setBackColor(fondfenetre);
        Label20(j).setTag("");
    }
    for (int n : {3, 2}) {
        Combo3(n).setVisible(false);
        if (listes)
            Combo3(n).setTag("");
    }
}

// The compact layout: the extract button across the top, the lists' row at
// 460 and the summary from 1100 down.
void FrmVexo::compacterfichemot(int largeur)
{
    // The rows go first, since the controls placed below take over the space that they covered.
    viderlignes(true);
    controls::FlatBtn &extraire = controle<controls::FlatBtn>("Command8"),
                      &appliquer = controle<controls::FlatBtn>("Command7");
    appliquer.setTop(0);
    appliquer.setVisible(false);
    extraire.setTop(0);
    extraire.setWidth(largeur);
    Line3(51).setVisible(false);
    for (const char* nom : {"Combo8", "Combo7", "Combo9"})
        combo(nom).setTop(460);
    controle<controls::FlatBtn>("Command1a").setTop(460);
    Line3(52).setY1(940);
    Line3(52).setY2(940);
    ocx::RichTextBox& resume = controle<ocx::RichTextBox>("Doc2");
    resume.setTop(1100);
    // The height is kept from going below zero, and a summary too low to read is hidden: a panel
    // of 1500 leaves 400 and hides it, one of 2000 leaves 900 and shows it.
    resume.setHeight(std::max<long>(0, Picture3(22).height() - 1100));
    resume.setVisible(resume.height() > 800);
}

void FrmVexo::replierfichemot()
{
    forms::cederSiSaisie();
    controls::FlatBtn& extraire = controle<controls::FlatBtn>("Command8");
    // The width 4818 marks the folded panel. The other layouts use 4810 or 2390, so a second fold
    // changes nothing while a fold after any click does its work.
    if (extraire.width() == 4818)
        return;
    compacterfichemot(4818);
    for (const char* nom : {"Combo7", "Combo8", "Combo9"})
        combo(nom).setText("");
    controle<ocx::RichTextBox>("Doc2").setText("");
}

// The flag is needed because indexinstrutil is 0 both when nothing is listed and when the
// program's category comes first.
bool FrmVexo::categorieutil(int index) const
{
    return instrutillistee && index == indexinstrutil;
}

// The order of the list carries meaning: keyword folders, then at most one category for the
// program's own instructions, then module folders. nbcategories counts the first two groups. With
// 5 keyword folders and own instructions, those stand at position 5, nbcategories is 6 and the
// first module folder is at 6; the click handlers tell the groups apart by these numbers.
void FrmVexo::listermotscles()
{
    nbcategories = 0;
    instrutillistee = false;
    indexinstrutil = 0;
    forms::ComboBox &categories = combo("Combo8"), &entrees = combo("Combo7"), &lettres = combo("Combo9");
    categories.clear();
    entrees.clear();
    lettres.clear();
    pagemotcle.clear();
    for (const std::string& nom : dossiers(dossierdonnees + "\\keywords\\")) {
        categories.addItem(nom);
        ++nbcategories;
    }
    // Row 0 of tabcmdutil holds the instruction names and rows 1 to 26 their letters A to Z, one
    // column per script. Columns are read from 2 on, and never past the table's width even when
    // the list has more scripts.
    const int scripts = std::min(Combo1(0).listCount(), nbcolonnescmdutil - 1);
    for (int i = 2; scripts > 1 && i <= scripts; ++i) {
        if (tabcmdutil[0][std::size_t(i)].empty())
            continue;
        // Noted before the count goes up, because the position of the new entry equals the number
        // of entries before it.
        indexinstrutil = nbcategories;
        instrutillistee = true;
        ++nbcategories;
        categories.addItem(texte(427));
        // One named column is enough to show the category; Combo8_Click lists the names.
        break;
    }
    for (const std::string& nom : dossiers(dossierdonnees + "\\mods\\"))
        categories.addItem(nom);
}

// Fills the entry list for the chosen category, from the table or from a folder according to the
// position in the list. The page kept for the former entry is dropped and the panel goes back to
// the compact layout.
void FrmVexo::Combo8_Click()
{
    if (tictac != 0)
        Form_Click();
    for (int n : {9, 16})
        if (Picture3(n).visible())
            Picture3(n).setVisible(false);
    if (verrouclic == 1)
        return;
    // Holds off a click on this list set off by the changes below. Each return from here on has to
    // release it, or later clicks would do nothing.
    verrouclic = 1;
    forms::ComboBox &categories = combo("Combo8"), &entrees = combo("Combo7");
    combo("Combo9").clear();
    entrees.clear();
    const std::string categorie = cp1252::trim(categories.text());
    if (categorie.empty()) {
        dialogues.texte(128);
        verrouclic = 0;
        return;
    }
    pagemotcle.clear();
    const int i = categories.listIndex();
    entrees.setWidth(i < nbcategories ? 1590 : 2180);
    std::vector<std::string> liste;
    // An own instruction is listed when it has a name and at least one letter declared. The search
    // starts at row 1, as row 0 is the name itself.
    if (categorieutil(i)) {
        const int scripts = std::min(Combo1(0).listCount(), nbcolonnescmdutil - 1);
        for (int c = 2; c <= scripts; ++c) {
            const std::string& nom = tabcmdutil[0][std::size_t(c)];
            bool declare = false;
            for (int r = 1; r < nblignescmdutil && !declare; ++r)
                declare = !tabcmdutil[std::size_t(r)][std::size_t(c)].empty();
            if (!nom.empty() && declare)
                liste.push_back(nom);
        }
    } else if (i < nbcategories) {
        liste = entreesdossier(dossierdonnees + "\\keywords\\" + categorie + "\\", "*.rtf");
    } else {
        liste = entreesdossier(dossierdonnees + "\\mods\\" + categorie + "\\", "*.dat");
    }
    for (const std::string& e : liste)
        entrees.addItem(e);
    compacterfichemot(4810);
    controle<controls::FlatBtn>("Command8").setVisible(true);
    controle<ocx::RichTextBox>("Doc2").setText("");
    // Moves the reference's category list along. It is set only when it differs, so that the two
    // lists do not keep setting each other.
    if (Picture3(4).visible() && List1(0).listIndex() != i)
        List1(0).setListIndex(i);
    verrouclic = 0;
}

// The page of a keyword: in its category's folder, else in the keyword
// folder itself.
std::string FrmVexo::cheminpagemotcle(const std::string& categorie, const std::string& entree) const
{
    const std::string racine = dossierdonnees + "\\keywords\\";
    if (fichiers::estDossier(racine + categorie))
        return racine + categorie + "\\" + entree + ".rtf";
    return racine + entree + ".rtf";
}

// Takes one of three ways by the category's position. An own instruction gets its letters from
// tabcmdutil, a module goes to Combo7_Module, and a keyword has its page loaded and kept in
// pagemotcle, where the letters and later the parameters are read.
void FrmVexo::Combo7_Click()
{
    if (tictac != 0)
        Form_Click();
    for (int n : {9, 16})
        if (Picture3(n).visible())
            Picture3(n).setVisible(false);
    const std::string categorie = cp1252::trim(combo("Combo8").text());
    if (categorie.empty()) {
        dialogues.texte(128);
        return;
    }
    const int i = combo("Combo8").listIndex();
    const std::string entree = cp1252::trim(combo("Combo7").text());
    // Leaving before the page is cleared keeps the current one when the entry is empty.
    if (entree.empty())
        return;
    pagemotcle.clear();
    ocx::RichTextBox& resume = controle<ocx::RichTextBox>("Doc2");
    if (categorieutil(i)) {
        forms::ComboBox& lettres = combo("Combo9");
        lettres.clear();
        const int scripts = std::min(Combo1(0).listCount(), nbcolonnescmdutil - 1);
        for (int c = 2; c <= scripts; ++c) {
            if (tabcmdutil[0][std::size_t(c)] != entree)
                continue;
            // Row 1 is A and row 26 is Z, hence 64 + n. Letters without a declaration are left
            // out.
            for (int n = 1; n <= 26; ++n)
                if (!tabcmdutil[std::size_t(n)][std::size_t(c)].empty())
                    lettres.addItem(std::string(1, char(64 + n)));
            compacterfichemot(4810);
            // Hidden after the layout, which may just have shown it.
            resume.setVisible(false);
            return;
        }
        return;
    }
    // By now the program's own category has been dealt with, so a position below nbcategories is a
    // keyword folder.
    if (i >= nbcategories) {
        Combo7_Module(categorie, entree);
        return;
    }
    const std::string page = cheminpagemotcle(categorie, entree);
    if (!fichiers::estFichier(page)) {
        dialogues.texte(129);
        resume.setText("");
        combo("Combo7").setText("");
    } else {
        ocx::RichTextBox& lecteur = controle<ocx::RichTextBox>("Documentation");
        // The control serves as the RTF reader: its plain text is what the page functions parse.
        // pagemotcle must be set before listerlettres, which reads the letters from it.
        lecteur.loadFile(page);
        pagemotcle = lecteur.text();
        forms::cederSiSaisie();
        listerlettres();
        compacterfichemot(4810);
        resume.setText(resumegeneral(pagemotcle, entree));
    }
    if (Picture3(4).visible() && List1(1).listIndex() != combo("Combo7").listIndex())
        List1(1).setListIndex(combo("Combo7").listIndex());
}

// Needs pagemotcle and the entry's name to be in place; without a page the list is left empty. The
// rows of the former letter are cleared, and the apply button stays hidden until a letter is laid
// out.
void FrmVexo::listerlettres()
{
    forms::ComboBox& lettres = combo("Combo9");
    lettres.clear();
    if (!pagemotcle.empty())
        for (const std::string& l : lettrespage(pagemotcle, cp1252::trim(combo("Combo7").text())))
            lettres.addItem(l);
    viderlignes(false);
    controle<controls::FlatBtn>("Command7").setVisible(false);
}

// A swatch handed out to row r: the first hidden one.
void FrmVexo::donnerpastille(int r)
{
    // There are six swatches for sixteen rows. When none is free the row keeps its field and
    // simply has no swatch.
    for (int j = 0; j <= 5; ++j) {
        forms::Label& pastille = Label20(j);
        if (pastille.visible())
            continue;
        // The row number in the tag is how Enter in the field finds the swatch, and how a click on
        // the swatch finds the field.
        pastille.setTag(std::to_string(r));
        pastille.setTop(Text10(r).top());
        pastille.setVisible(true);
        return;
    }
}

// Row r laid out for kind `sorte`; its caption already set.
void FrmVexo::lignesorte(int r, char sorte)
{
    forms::TextBox& valeur = Text10(r);
    // Kinds A to D use the full field. F gives up 290 of its width for a swatch, and G keeps 900
    // beside its own choice list. E and H show one shared list in place of the field, so if two
    // rows of the panel have the same such kind, the later one takes the list over.
    switch (sorte) {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
        valeur.setWidth(2370);
        valeur.setVisible(true);
        break;
    case 'F':
        valeur.setWidth(2080);
        donnerpastille(r);
        valeur.setVisible(true);
        break;
    case 'G':
        valeur.setWidth(900);
        valeur.setVisible(true);
        Combo11(r).setVisible(true);
        break;
    case 'E':
    case 'H': {
        forms::ComboBox& liste = Combo3(sorte == 'E' ? 3 : 2);
        liste.setTop(valeur.top());
        liste.setTag(std::to_string(r));
        liste.setVisible(true);
        break;
    }
    // An unknown kind leaves just the caption, and the tag is not written either.
    default:
        return;
    }
    valeur.setTag(std::string(1, sorte));
}

// The panel under row `dernier` (-1: no row).
void FrmVexo::deplierfichemot(int dernier)
{
    controls::FlatBtn &extraire = controle<controls::FlatBtn>("Command8"),
                      &appliquer = controle<controls::FlatBtn>("Command7");
    ocx::RichTextBox& resume = controle<ocx::RichTextBox>("Doc2");
    long y = 0;
    if (dernier < 0) {
        Line3(51).setVisible(false);
        appliquer.setTop(0);
        extraire.setTop(0);
        // Gives -160, so that the common y + 620 further down puts the lists at 460, the same
        // height as in the compact layout.
        y = 460 - 620;
        Line3(52).setY1(940);
        Line3(52).setY2(940);
        resume.setTop(1100);
    } else {
        // For a last row whose top is t, the first line falls at t + 480, the buttons at t + 640,
        // the lists at t + 1100, the second line at t + 1580 and the summary at t + 1740.
        y = long(Text10(dernier).top()) + 480;
        Line3(51).setY1(float(y));
        Line3(51).setY2(float(y));
        Line3(51).setVisible(true);
        appliquer.setTop(y + 160);
        extraire.setTop(y + 160);
        Line3(52).setY1(float(y + 1100));
        Line3(52).setY2(float(y + 1100));
        resume.setTop(y + 1260);
    }
    appliquer.setVisible(true);
    for (const char* nom : {"Combo8", "Combo7", "Combo9"}) {
        combo(nom).setTop(y + 620);
        combo(nom).setVisible(true);
    }
    controle<controls::FlatBtn>("Command1a").setTop(y + 620);
    controle<controls::FlatBtn>("Command1a").setVisible(true);
    extraire.setCaption(texte(31));
    appliquer.setCaption(texte(147));
    resume.setHeight(std::max<long>(0, Picture3(22).height() - resume.top()));
    resume.setVisible(resume.height() > 800);
}

// Lays out the parameters of the chosen letter. The old rows are cleared before anything can
// return, so a letter that is empty or not found leaves no rows of the former one. Own
// instructions are read from the table, keywords from pagemotcle, which Combo7_Click must have
// filled.
void FrmVexo::Combo9_Click()
{
    if (tictac != 0)
        Form_Click();
    for (int n : {9, 16})
        if (Picture3(n).visible())
            Picture3(n).setVisible(false);
    forms::ComboBox& lettres = combo("Combo9");
    controls::KLBTab& onglet5 = onglets("Onglet5");
    if (Picture3(4).visible())
        onglet5.setVisible(true);
    // Tab 0 is the keyword's general page, so the letter at list position 0 has tab 1.
    if (onglet5.visible())
        onglet5.setCurrentTab(lettres.listIndex() + 1);
    viderlignes(true);
    controle<controls::FlatBtn>("Command7").setVisible(false);
    forms::doEvents();
    if (categorieutil(combo("Combo8").listIndex())) {
        lignesinstrutil();
        forms::doEvents();
        return;
    }
    const std::string entree = cp1252::trim(combo("Combo7").text()), lettre = cp1252::trim(lettres.text());
    if (pagemotcle.empty() || lettre.empty())
        return;
    const SousCommande s = lirepage(pagemotcle, entree, lettre);
    ocx::RichTextBox& resume = controle<ocx::RichTextBox>("Doc2");
    if (!s.trouvee) {
        forms::doEvents();
        dialogues.texte(130);
        resume.setText("");
        return;
    }
    // Narrowed from the full width, which leaves room for the apply button on the same line.
    controle<controls::FlatBtn>("Command8").setWidth(2390);
    int dernier = -1;
    for (std::size_t r = 0; r < s.parametres.size(); ++r) {
        const ParametrePage& p = s.parametres[r];
        const int k = int(r);
        // A parameter without a name still takes its row, with an empty caption and no field, so
        // row k stays parameter k.
        Label19(k).setCaption(p.nom.empty() ? std::string() : prefixesorte(p.sorte) + p.nom);
        Label19(k).setVisible(true);
        dernier = k;
        if (p.nom.empty())
            continue;
        lignesorte(k, p.sorte);
        // Written again because lignesorte leaves the tag alone for a kind that it does not know.
        Text10(k).setTag(std::string(1, p.sorte));
        if (p.sorte == 'G') {
            for (const std::string& c : p.choix)
                Combo11(k).addItem(c);
            // This tag decides what Combo11_Click writes in the field: with "0" the position of
            // the choice, otherwise its text.
            if (!p.tagchoix.empty())
                Combo11(k).setTag(p.tagchoix);
        }
    }
    forms::doEvents();
    // `dernier` is still -1 when the letter has no parameter, which gives the layout without rows.
    deplierfichemot(dernier);
    resume.setText(s.resume);
    if (Picture3(4).visible() && lettres.listIndex() >= 0)
        pagelettrereference(lettre);
    forms::doEvents();
}

// The rows of a letter of the program's own instruction.
void FrmVexo::lignesinstrutil()
{
    forms::ComboBox& lettres = combo("Combo9");
    if (lettres.listIndex() < 0)
        return;
    const std::string lettre = cp1252::trim(lettres.text());
    if (lettre.empty())
        return;
    // A is 1 and Z is 26, the row of the letter in tabcmdutil. Anything but a capital letter falls
    // outside and is refused by the next test.
    const int n = lettre[0] - 'A' + 1;
    const int scripts = std::min(Combo1(0).listCount(), nbcolonnescmdutil - 1);
    if (scripts < 2 || n < 1 || n > 26)
        return;
    const std::string entree = combo("Combo7").text();
    int colonne = 0;
    // Stops at the first column with the name, so when two scripts share a name the lower column
    // counts.
    for (int c = 2; c <= scripts && colonne == 0; ++c)
        if (tabcmdutil[0][std::size_t(c)] == entree)
            colonne = c;
    if (colonne == 0)
        return;
    const std::string declaration = tabcmdutil[std::size_t(n)][std::size_t(colonne)];
    if (declaration.empty())
        return;
    // Splits at the strokes and keeps empty fields: "a||b" gives "a", "" and "b", and a stroke at
    // the end gives one more empty field. The last round sets `debut` past the size, which ends
    // the loop.
    std::vector<std::string> champs;
    for (std::size_t debut = 0, fin;
         (fin = declaration.find('|', debut)) != std::string::npos || debut <= declaration.size();
         debut = fin + 1) {
        if (fin == std::string::npos)
            fin = declaration.size();
        champs.push_back(declaration.substr(debut, fin - debut));
    }
    // A short declaration reads as empty fields from where it stops, so the groups below need no
    // check of their own.
    auto champ = [&](std::size_t k) { return k < champs.size() ? champs[k] : std::string(); };
    int r = 0;
    // Nine groups of four fields from field 3 on: in use, number or text, caption, type. The first
    // group is fields 3 to 6 and the last 35 to 38. Groups not in use are skipped without taking a
    // row, so the rows shown close up.
    for (std::size_t g = 0; g < 9; ++g) {
        if (champ(3 + 4 * g) != "1")
            continue;
        Label19(r).setCaption((champ(4 + 4 * g) == "1" ? "VN " : "VT ") + champ(5 + 4 * g));
        Label19(r).setVisible(true);
        const std::string type = champ(6 + 4 * g);
        // The type digit is a position in this string: 0 gives A, 1 F, 2 E, 3 G and 4 H. Any other
        // type leaves the row with its caption alone.
        static constexpr std::string_view sortes = "AFEGH";
        if (type.size() == 1 && type[0] >= '0' && type[0] <= '4') {
            const char sorte = sortes[std::size_t(type[0] - '0')];
            lignesorte(r, sorte);
            if (sorte == 'G') {
                Combo11(r).addItem("0");
                Combo11(r).addItem("1");
            }
        }
        ++r;
    }
    controle<controls::FlatBtn>("Command8").setWidth(2390);
    // With no group in use this passes -1, the layout without rows.
    deplierfichemot(r - 1);
}

// The reference pane shows page `nom` (a letter, or "0" the keyword's own
// page, made from the keyword's page when missing) of the keyword that the
// reference lists show.
void FrmVexo::pagelettrereference(const std::string& nom)
{
    // Taken from the reference's own lists and not from the help panel's, as the two need not show
    // the same entry.
    const std::string c = cp1252::trim(List1(0).text()), k = cp1252::trim(List1(1).text());
    if (c.empty() || k.empty())
        return;
    initpolicesdocs(3);
    ocx::RichTextBox& reference = controle<ocx::RichTextBox>("RFText1");
    // The same path serves twice: with .rtf added it is the keyword's page, and as a folder it
    // holds the pages 0, A, B and so on.
    const std::string page = dossierdonnees + "\\keywords\\" + c + "\\" + k;
    if (!fichiers::estFichier(page + ".rtf"))
        return;
    if (!fichiers::estDossier(page))
        fichiers::creerDossier(page);
    const std::string fichier = page + "\\" + nom + ".rtf";
    if (nom == "0" && !fichiers::estFichier(fichier))
        fichiers::copier(page + ".rtf", fichier);
    // A missing letter page and one that fails to load end alike, with an empty pane and no
    // message.
    if (!fichiers::estFichier(fichier) || !reference.loadFile(fichier))
        reference.setText("");
    reference.refresh();
}

void FrmVexo::Onglet5_Click()
{
    if (tictac != 0)
        Form_Click();
    const int t = onglets("Onglet5").CurrentTab();
    if (t == 0) {
        Command1a_Click();
        return;
    }
    // The reverse of Combo9_Click: tab 1 is the letter at position 0.
    combo("Combo9").setListIndex(t - 1);
}

// Goes back to the general view of the entry. For an own instruction that is the script which
// defines it, opened in the editor; for a module the help text kept at its reading; for a keyword
// its page, read again by Combo7_Click. The reference pane, when up, then returns to its page 0.
void FrmVexo::Command1a_Click()
{
    if (tictac != 0)
        Form_Click();
    const int g = combo("Combo8").listIndex();
    if (categorieutil(g)) {
        forms::ComboBox& lettres = combo("Combo9");
        if (lettres.listIndex() < 0)
            return;
        const int n = lettres.listIndex() + 1;
        const int scripts = std::min(Combo1(0).listCount(), nbcolonnescmdutil - 1);
        if (scripts < 2)
            return;
        for (int c = 2; c <= scripts; ++c) {
            if (tabcmdutil[0][std::size_t(c)] != combo("Combo7").text())
                continue;
            // Column c of the table goes with tab c - 1, so the first column searched, 2, is tab
            // 1. Groupes_Click has to run before Text1 is searched below.
            onglets("Groupes").setCurrentTab(c - 1);
            Groupes_Click();
            const std::string cherche =
                std::string(motcle(Instr::SUBROUTINE)) + "(" + std::to_string(n) + ")";
            const std::size_t p = Text1().text().find(cherche);
            // If the line is not found the script stays open with its selection untouched.
            if (p != std::string::npos) {
                Text1().setSelStart(int(p));
                Text1().setSelLength(int(cherche.size()));
            }
            return;
        }
        return;
    }
    if (nbcategories != 0 && g >= nbcategories)
        controle<ocx::RichTextBox>("Doc2").setText(aidemodule);
    else if (!cp1252::trim(combo("Combo7").text()).empty())
        Combo7_Click();
    if (!Picture3(4).visible())
        return;
    controls::KLBTab& onglet5 = onglets("Onglet5");
    if (onglet5.visible())
        onglet5.setCurrentTab(0);
    pagelettrereference("0");
}

} // namespace Module1

namespace Module1
{

// The code of an instruction keyword (31..190), 0 for any other name.
int FrmVexo::chercherinstruction(const std::string& nom) const
{
    // The name may come with blanks or in small letters, since it is trimmed and put in capitals
    // before the lookup. Zero lies outside the accepted range and so can safely mean "not an
    // instruction".
    const std::string mot = cp1252::upper(cp1252::trim(nom));
    if (mot.empty())
        return 0;
    const int code = codemotcle(mot);
    return code >= 31 && code <= 190 ? code : 0;
}

// The keyword help shows the entry the reference shows: the same text, the
// two lists not holding the same items.
void FrmVexo::mirroirfichemot(bool motcleaussi)
{
    forms::ComboBox &categories = combo("Combo8"), &entrees = combo("Combo7");
    const std::string c = cp1252::trim(List1(0).text());
    for (int i = 0; i < categories.listCount(); ++i) {
        // A category already selected is passed over, which ends the exchange when the two lists
        // agree.
        if (!cp1252::equalsNoCase(cp1252::trim(categories.list(i)), c) || categories.listIndex() == i)
            continue;
        // The lock makes a click set off by the new position return at once. Combo8_Click is then
        // called by hand, so the entries are filled a single time.
        verrouclic = 1;
        categories.setListIndex(i);
        verrouclic = 0;
        Combo8_Click();
        break;
    }
    if (!motcleaussi)
        return;
    const std::string k = cp1252::trim(List1(1).text());
    for (int i = 0; i < entrees.listCount(); ++i)
        if (cp1252::equalsNoCase(cp1252::trim(entrees.list(i)), k) && entrees.listIndex() != i)
            entrees.setListIndex(i);
}

// Lists 4 to 8 belong to listesreference. Here list 0 holds the categories and refills list 1 with
// their keywords, and a click on list 1 loads the page, brings the help panel to the same entry
// and rebuilds the letter tabs.
void FrmVexo::List1_Click(int index)
{
    if (index >= 4 && index <= 8) {
        listesreference(index);
        return;
    }
    if (index != 0 && index != 1)
        return;
    if (tictac != 0)
        Form_Click();
    forms::ListBox &categories = List1(0), &motscles = List1(1);
    ocx::RichTextBox& reference = controle<ocx::RichTextBox>("RFText1");
    controls::KLBTab& onglet5 = onglets("Onglet5");
    auto viderreference = [&] {
        initpolicesdocs(3);
        reference.setText("");
        reference.refresh();
        onglet5.setVisible(false);
    };
    if (index == 0) {
        motscles.clear();
        viderreference();
        const std::string c = cp1252::trim(categories.text());
        if (c.empty())
            return;
        // Of the pages in the folder, only those named after an instruction keyword are listed.
        // Combo7 lists them all, so positions in the two lists can differ.
        for (const std::string& e : entreesdossier(dossierdonnees + "\\keywords\\" + c + "\\", "*.rtf"))
            if (chercherinstruction(e) != 0)
                motscles.addItem(e);
        viderreference();
        // The category alone is mirrored, as the keyword list has just been refilled.
        mirroirfichemot(false);
        return;
    }
    const std::string c = cp1252::trim(categories.text()), k = cp1252::trim(motscles.text());
    if (c.empty() || k.empty())
        return;
    controls::KLBTab& explorateur = onglets("Onglet1");
    // The explorer is brought to its first tab, and its events let through, before the pane is
    // filled.
    if (explorateur.CurrentTab() != 0) {
        explorateur.setCurrentTab(0);
        Onglet1_Click();
        forms::doEvents();
    }
    initpolicesdocs(3);
    const std::string page = dossierdonnees + "\\keywords\\" + c + "\\" + k;
    if (!fichiers::estFichier(page + ".rtf")) {
        reference.setText("");
        reference.refresh();
        onglet5.setVisible(false);
        return;
    }
    if (!fichiers::estDossier(page))
        fichiers::creerDossier(page);
    if (!fichiers::estFichier(page + "\\0.rtf") || !reference.loadFile(page + "\\0.rtf")) {
        reference.setText("");
        onglet5.setVisible(false);
    }
    reference.refresh();
    // Must come before the letters are counted: choosing the entry in the help panel is what fills
    // Combo9 for this keyword.
    mirroirfichemot(true);
    onglet5.setVisible(false);
    forms::ComboBox& lettres = combo("Combo9");
    const int n = lettres.listCount();
    if (n < 1)
        return;
    // One tab more than there are letters, for the general page at 0. With three letters, tabs 1
    // to 3 are captioned A, B and C.
    onglet5.setTabs(n + 1);
    for (int t = 1; t <= n; ++t) {
        // The caption goes to the current tab, so each tab is made current in turn. The first is
        // selected again before the strip is shown.
        onglet5.setCurrentTab(t);
        onglet5.setCaption(std::string(1, char(64 + t)));
    }
    onglet5.setCurrentTab(0);
    onglet5.setVisible(true);
}

// The function reference's category list: the keyword categories.
void FrmVexo::repfonction1()
{
    // Filled from the same folder listing as the first part of Combo8, without own instructions or
    // modules. The positions of the keyword categories therefore agree in both lists.
    forms::ListBox& categories = List1(0);
    categories.clear();
    for (const std::string& nom : dossiers(dossierdonnees + "\\keywords\\"))
        categories.addItem(nom);
    List1(1).clear();
    controle<ocx::RichTextBox>("RFText1").setText("");
    onglets("Onglet5").setVisible(false);
}

} // namespace Module1

namespace Module1
{

// A module entry: its file read into the rows, its code kept for Apply.
void FrmVexo::Combo7_Module(const std::string& categorie, const std::string& entree)
{
    // Nothing is loaded while this panel is up, and the rows stay as they are.
    if (Picture3(15).visible())
        return;
    ocx::RichTextBox& resume = controle<ocx::RichTextBox>("Doc2");
    const std::string chemin = dossierdonnees + "\\mods\\" + categorie + "\\" + entree + ".dat";
    std::string contenu;
    // A file that is missing and one that cannot be read are treated alike: the message, then the
    // entry and summary emptied.
    if (!fichiers::estFichier(chemin) || !fichiers::lire(chemin, contenu)) {
        dialogues.texte(130);
        pagemotcle.clear();
        resume.setText("");
        combo("Combo7").setText("");
        return;
    }
    forms::cederSiSaisie();
    // The narrower extract button leaves room for the apply button that is shown beside it below.
    compacterfichemot(2390);
    const std::optional<FicheModule> fiche = lirefichemodule(contenu);
    if (!fiche)
        return;
    modelemodule = fiche->code;
    // Kept as well as shown, because Command1a_Click puts this text back in the summary.
    aidemodule = fiche->aide;
    int k = 0, dernier = -1;
    for (const LigneModule& l : fiche->lignes) {
        if (!l.utilisee)
            continue;
        forms::Label& legende = Label19(k);
        const char sorte = l.sorte.empty() ? ' ' : l.sorte[0];
        legende.setCaption((sorte == 'T' || sorte == 'F' ? "T     " : "N     ") + l.libelle);
        legende.setTag(l.nom);
        legende.setVisible(true);
        // Module files have their own kind letters, turned here into those of lignesorte. N
        // becomes A, T becomes B, C becomes F and F becomes E, so an F in the file is a list row
        // and not a swatch row. Other letters pass unchanged, and a blank gives a caption alone.
        const char equivalent = sorte == 'N'   ? 'A'
                                : sorte == 'T' ? 'B'
                                : sorte == 'C' ? 'F'
                                : sorte == 'F' ? 'E'
                                               : sorte;
        lignesorte(k, equivalent);
        // After lignesorte, which writes its own letter in the tag: the one to keep is the kind as
        // the module file spells it.
        Text10(k).setTag(l.sorte);
        dernier = k++;
    }
    // For a last row at top t, 340 + 140 gives the line at t + 480 and the buttons at t + 640, the
    // same distances as in deplierfichemot.
    const long y0 = dernier < 0 ? 0 : long(Text10(dernier).top()) + 340 + 140;
    if (dernier >= 0) {
        Line3(51).setY1(float(y0));
        Line3(51).setY2(float(y0));
        Line3(51).setVisible(true);
    }
    // Without rows y is 0, so the lists fall at 460, the line at 940 and the summary at 1100, as
    // in the compact layout.
    const long y = dernier < 0 ? 0 : y0 + 160;
    controls::FlatBtn &extraire = controle<controls::FlatBtn>("Command8"),
                      &appliquer = controle<controls::FlatBtn>("Command7");
    appliquer.setTop(y);
    appliquer.setVisible(true);
    extraire.setTop(y);
    for (const char* nom : {"Combo8", "Combo7", "Combo9"}) {
        combo(nom).setTop(y + 460);
        combo(nom).setVisible(true);
    }
    controle<controls::FlatBtn>("Command1a").setTop(y + 460);
    controle<controls::FlatBtn>("Command1a").setVisible(true);
    extraire.setCaption(texte(31));
    appliquer.setCaption(texte(147));
    Line3(52).setY1(float(y + 940));
    Line3(52).setY2(float(y + 940));
    resume.setTop(y + 1100);
    resume.setHeight(std::max<long>(0, Picture3(22).height() - resume.top()));
    resume.setText(aidemodule);
    resume.setVisible(resume.height() > 800);
}

} // namespace Module1

namespace Module1
{

// Enter in a field: an empty field becomes "0" and its swatches take its colour.
void FrmVexo::Text10_KeyPress(int i, int& touche)
{
    if (touche != 13)
        return;
    forms::TextBox& champ = Text10(i);
    if (champ.text().empty())
        champ.setText("0");
    // Values outside 0 to 0xFFFFFF are no colour and leave the swatches as they are; 16777215 is
    // the last one taken.
    const double valeur = numtext::val(champ.text());
    if (valeur < 0 || valeur > 0xFFFFFF)
        return;
    // A row without a swatch matches no tag, so Enter there only fills in the "0".
    for (int j = 0; j <= 5; ++j)
        if (Label20(j).tag() == std::to_string(i))
            Label20(j).setBackColor(uint32_t(std::lround(valeur)));
}

void FrmVexo::Combo11_Click(int i)
{
    if (tictac != 0)
        Form_Click();
    forms::ComboBox& choix = Combo11(i);
    if (choix.listIndex() < 0)
        return;
    // With the tag "0", picking the third choice writes 2; otherwise the text of the choice is
    // written.
    Text10(i).setText(choix.tag() == "0" ? std::to_string(choix.listIndex()) : choix.list(choix.listIndex()));
}

void FrmVexo::Label20_Click(int j)
{
    if (tictac != 0)
        Form_Click();
    forms::Label& pastille = Label20(j);
    const int i = int(numtext::val(pastille.tag()));
    // The test for an empty tag is needed because a blank reads as 0, which would make a free
    // swatch act on row 0.
    if (i < 0 || i > 15 || pastille.tag().empty())
        return;
    const int32_t depart = int32_t(numtext::val(Text10(i).text()));
    // The swatch takes the field's value before the dialog opens, cut to its low 24 bits, and
    // keeps it if no colour is chosen.
    pastille.setBackColor(uint32_t(depart) & 0xFFFFFF);
    // Without a dialog set up, the click does no more than bring the swatch in line with the
    // field.
    if (!dialogues.couleur)
        return;
    const std::optional<int32_t> choisie = dialogues.couleur(depart);
    if (!choisie)
        return;
    pastille.setBackColor(uint32_t(*choisie) & 0xFFFFFF);
    // The field gets the chosen value as it came, while the swatch shows its low 24 bits.
    Text10(i).setText(std::to_string(*choisie));
}

} // namespace Module1
