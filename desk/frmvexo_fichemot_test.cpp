// The keyword help panel (offscreen): categories, entries and letters from
// the keyword tree, the parameter rows of a letter with their kinds, swatches
// and font lists, the layout under the last row, and a module's rows.
#include "desk/essaisediteur.h"

#include "controls/flatbtn.h"
#include "platform/forms/checkbox.h"
#include "platform/ocx/editeurcode.h"
#include "platform/text/cp1252.h"

using namespace Module1;

namespace
{

// Shared ground for these tests: each one writes keyword pages or module files below
// dossierdonnees, drives the real form through its combos, trees and handlers, then reads the
// controls back. choisir walks the chain category, entry, letter, and lignes reduces the resulting
// rows to strings that can be compared. Data files must be written before choisir or
// remplirarbremodules runs, because that is when the form lists them.
class Fiche : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        const std::string d = dossierdonnees + "\\keywords\\Fenetres\\";
        // Both folders exist before any test body runs. Outils is therefore a module category in
        // each test, even one that puts no file in it.
        fichiers::creerChemin(d + "LABEL");
        fichiers::creerChemin(dossierdonnees + "\\mods\\Outils");
    }
    static void page(const std::string& rtf)
    {
        // The fragment lands inside one RTF group, so callers pass only its body, with any braces
        // balanced. A second call in the same test replaces the page.
        fichiers::ecrire(dossierdonnees + "\\keywords\\Fenetres\\LABEL.rtf", "{\\rtf1\\ansi " + rtf + "}");
    }
    // The order matters: picking a category fills Combo7, and picking an entry fills Combo9. A
    // name that is not found selects nothing and raises no failure here, so a misspelt argument
    // shows up only in the later expectations. A negative lettre leaves the letter unpicked, as
    // module entries need.
    void choisir(const char* categorie, const char* entree, int lettre)
    {
        f->listermotscles();
        forms::ComboBox& c = f->combo("Combo8");
        for (int i = 0; i < c.listCount(); ++i)
            if (c.list(i) == categorie)
                c.setListIndex(i);
        forms::ComboBox& e = f->combo("Combo7");
        for (int i = 0; i < e.listCount(); ++i)
            if (e.list(i) == entree)
                e.setListIndex(i);
        if (lettre >= 0)
            f->combo("Combo9").setListIndex(lettre);
    }
    // Visibility is read from the label alone, so a row whose text field is hidden behind a list
    // still counts. Hidden rows are skipped, so a position in the result equals the row index only
    // when the used rows are contiguous from 0.
    std::vector<std::string> lignes()
    {
        std::vector<std::string> r;
        for (int k = 0; k <= 15; ++k)
            if (f->Label19(k).visible())
                r.push_back(f->Label19(k).caption() + "|" + f->Text10(k).tag());
        return r;
    }
};

} // namespace

TEST_F(Fiche, CategoriesThenTheProgramsInstructionsThenModules)
{
    ecrire("prog", {"x=1\r\n", "y=2\r\n"});
    ouvrir("Prog");
    // The first index picks the field and the second the instruction: slot 2 gets its name in [0]
    // and its description in [2]. The description starts with the letter that Combo9 later offers.
    tabcmdutil[0][2] = "TRACER";
    tabcmdutil[2][2] = "B|Trace|2|1|1|Longueur|0";
    f->listermotscles();
    const std::vector<std::string> attendu = {"Fenetres", "Vexo Script", "Outils"};
    EXPECT_EQ(liste("Combo8"), attendu);
    // The count covers the keyword folder and the program's own entry but not the module, which is
    // why it is 2 while the list has three lines.
    EXPECT_EQ(f->nbcategories, 2);
    f->combo("Combo8").setListIndex(1);
    EXPECT_EQ(liste("Combo7"), std::vector<std::string>{"TRACER"});
    f->combo("Combo7").setListIndex(0);
    EXPECT_EQ(liste("Combo9"), std::vector<std::string>{"B"});
    f->combo("Combo9").setListIndex(0);
    EXPECT_EQ(lignes(), std::vector<std::string>{"VN Longueur|A"});
}

TEST_F(Fiche, RowsOfALetterWithTheirKinds)
{
    std::string rtf = "LABEL\\tab A Cr\\'e9e une \\'e9tiquette\\par\\par LABEL : A\\par";
    // One character per parameter, with parameter n landing in row n - 1. That puts B in row 0, A
    // in row 1, the seven F in rows 2 to 8, the two E in rows 9 and 10, H in row 11 and G in row
    // 12.
    const char* sortes = "BAFFFFFFFEEHG";
    for (int n = 1; sortes[n - 1]; ++n)
        rtf +=
            "\\tab " + std::to_string(n) + "\\tab P" + std::to_string(n) + "\\tab " + sortes[n - 1] + "\\par";
    rtf += "(0) Non\\par (1) Oui\\par NOTE : A\\tab visible.\\par";
    page(rtf);
    choisir("Fenetres", "LABEL", 0);
    const std::vector<std::string> l = lignes();
    ASSERT_EQ(l.size(), 13u);
    EXPECT_EQ(l[0], "T     P1|B");
    // The caption's prefix and the tag are separate: the F and G rows both show N, and only the
    // tag keeps the kind read from the page.
    EXPECT_EQ(l[2], "N     P3|F");
    EXPECT_EQ(l[12], "N     P13|G");
    // Six swatches for the first six colours; the seventh none.
    for (int j = 0; j <= 5; ++j) {
        EXPECT_TRUE(f->Label20(j).visible());
        // A swatch's tag is the index of the row it serves. Colours start at row 2, so swatches 0
        // to 5 point to rows 2 to 7 and row 8 goes without.
        EXPECT_EQ(f->Label20(j).tag(), std::to_string(j + 2));
    }
    EXPECT_NEAR(f->Text10(8).width(), 2080, 15);
    // The second font-name row holds the list.
    EXPECT_EQ(f->Combo3(3).tag(), "10");
    EXPECT_TRUE(f->Combo3(3).visible());
    EXPECT_FALSE(f->Text10(9).visible());
    // The choice row: two named choices.
    EXPECT_EQ(f->Combo11(12).listCount(), 2);
    // Tag 0 makes a choice write its position in the field rather than its text;
    // EnterChoicesAndSwatchesOfTheRows exercises both settings.
    EXPECT_EQ(f->Combo11(12).tag(), "0");
    EXPECT_EQ(f->Text10(12).width(), 900);
    // Laid out under the last row.
    const long y = long(f->Text10(12).top()) + 480;
    EXPECT_NEAR(f->Line3(51).y1(), y, 15);
    EXPECT_NEAR(f->controle<controls::FlatBtn>("Command7").top(), y + 160, 15);
    EXPECT_NEAR(f->combo("Combo8").top(), y + 620, 15);
    // The title comes out in capitals, accents included (E9 becomes C9), and 31 is the exact
    // length of the expected start. The literal is cut after C9 because a hex escape swallows
    // every hex digit that follows, and E is one.
    EXPECT_EQ(f->controle<ocx::RichTextBox>("Doc2").text().substr(0, 31),
              "\r\nCR\xC9"
              "E UNE \xC9TIQUETTE --\r\n\r\nNOTE");
}

TEST_F(Fiche, ALetterWithoutItsSection)
{
    // Two letters are announced but only A has a section, so choosing B must report text 130 and
    // leave both the rows and the help empty.
    page("LABEL\\tab A Un\\par LABEL\\tab B Deux\\par\\par LABEL : A\\par");
    choisir("Fenetres", "LABEL", 1);
    EXPECT_EQ(textes, std::vector<int>{130});
    EXPECT_TRUE(lignes().empty());
    EXPECT_EQ(f->controle<ocx::RichTextBox>("Doc2").text(), "");
    // A section without parameters: the no-row layout.
    textes.clear();
    // textes was emptied first, so a message raised by this second choice could not be mistaken
    // for the earlier one.
    f->combo("Combo9").setListIndex(0);
    EXPECT_TRUE(textes.empty());
    EXPECT_NEAR(f->combo("Combo8").top(), 460, 15);
    EXPECT_FALSE(f->Line3(51).visible());
}

TEST_F(Fiche, ModuleRowsFromTheModuleFile)
{
    // Each row is four fields: kind, label, placeholder name and a flag for use. Three real rows
    // plus the thirteen added by the loop make the 16 the other module test also writes.
    std::string rangs = "N|Num\xE9ro|num|1|T|Inutile|x|0|C|Fond|fond|1|";
    for (int k = 3; k < 16; ++k)
        rangs += "N|||0|";
    // The model comes first, then ####, then the rows, and the help text closes the file. The line
    // break before #### is not part of the model that the form keeps.
    fichiers::ecrire(dossierdonnees + "\\mods\\Outils\\cadre.dat",
                     "LABEL(A, !num!, !fond!)\r\n####" + rangs + "Aide du cadre|");
    choisir("Outils", "CADRE", -1);
    EXPECT_EQ(lignes(), (std::vector<std::string>{"N     Num\xE9ro|N", "N     Fond|C"}));
    // The unused row T is dropped and the next one moves up, so Fond, third in the file, sits in
    // row 1. Its label's tag carries the placeholder name used in the model.
    EXPECT_EQ(f->Label19(1).tag(), "fond");
    EXPECT_TRUE(f->Label20(0).visible());
    EXPECT_EQ(f->modelemodule, "LABEL(A, !num!, !fond!)");
    EXPECT_EQ(f->controle<ocx::RichTextBox>("Doc2").text(), "Aide du cadre");
    // Two used rows: the buttons at 340 + 340 + 140 + 160.
    EXPECT_NEAR(f->controle<controls::FlatBtn>("Command7").top(), 980, 15);
}

TEST_F(Fiche, EnterChoicesAndSwatchesOfTheRows)
{
    // The tag ties swatch 0 to field 3, so the key handler for row 3 has to find the swatch
    // through it.
    f->Label20(0).setTag("3");
    f->Label20(0).setBackColor(0xFFFFFF);
    f->Text10(3).setText("");
    int touche = 65;
    f->Text10_KeyPress(3, touche);
    EXPECT_EQ(f->Text10(3).text(), "");
    touche = 13;
    f->Text10_KeyPress(3, touche);
    // Only Enter acts: it turns an empty field into 0 and repaints the white swatch to match,
    // where key 65 left the text alone.
    EXPECT_EQ(f->Text10(3).text(), "0");
    EXPECT_EQ(f->Label20(0).backColor(), 0u);
    // A choice writes its position, or its text for a range.
    forms::ComboBox& choix = f->Combo11(4);
    for (const char* c : {"Gauche", "Centre", "Droite"})
        choix.addItem(c);
    choix.setTag("0");
    choix.setListIndex(2);
    EXPECT_EQ(f->Text10(4).text(), "2");
    choix.setTag("1");
    choix.setListIndex(1);
    EXPECT_EQ(f->Text10(4).text(), "Centre");
    // The colour chooser: cancelled, the swatch shows the field's colour.
    f->Text10(3).setText("255");
    std::vector<int32_t> departs;
    std::optional<int32_t> reponse;
    // The lambda captures by reference, so assigning reponse later changes what the next call
    // returns; while empty, it stands for a cancelled dialog.
    f->dialogues.couleur = [&](int32_t depart) {
        departs.push_back(depart);
        return reponse;
    };
    f->Label20_Click(0);
    EXPECT_EQ(f->Label20(0).backColor(), 255u);
    EXPECT_EQ(f->Text10(3).text(), "255");
    reponse = 0x00FF00;
    f->Label20_Click(0);
    EXPECT_EQ(f->Text10(3).text(), std::to_string(0x00FF00));
    // The second start is 255 again because cancelling left the field's text untouched.
    EXPECT_EQ(departs, (std::vector<int32_t>{255, 255}));
}

TEST_F(Fiche, ModuleTreeAndItsRows)
{
    std::string rangs;
    // Row 1 is unused, rows 0 and 2 to 8 are colours and 9 to 15 are empty, which leaves eight
    // colour rows with a gap to close.
    for (int k = 0; k < 16; ++k)
        rangs +=
            k == 1 ? "N|Vide|v|0|"
                   : (k < 9 ? "C|Couleur " + std::to_string(k) + "|c" + std::to_string(k) + "|1|" : "N|||0|");
    fichiers::ecrire(dossierdonnees + "\\mods\\Outils\\couleurs.dat", "x=!c0!\r\n####" + rangs + "Aide|");
    f->remplirarbremodules();
    VueArbre& arbre = f->arbre("TreeView2");
    const std::string cle = dossierdonnees + "\\mods\\Outils\\couleurs.dat";
    ASSERT_TRUE(arbre.existe(cle));
    EXPECT_EQ(arbre.texte(cle), "Couleurs");
    EXPECT_TRUE(arbre.existe("END"));
    arbre.selectionner(cle);
    // The handler is called by hand after each selection and works on the node selected at that
    // moment.
    f->TreeView2_NodeClick();
    EXPECT_NEAR(f->Picture3(40).width(), 9960, 15);
    // Eight colour rows packed from line 0: six cells, the others none.
    EXPECT_EQ(f->Label6(0).caption(), "N     Couleur 0");
    EXPECT_EQ(f->Label6(1).caption(), "N     Couleur 2");
    for (int j = 17; j <= 22; ++j)
        EXPECT_EQ(f->Label6(j).tag(), std::to_string(j - 17));
    EXPECT_EQ(f->Label6(16).caption(), "Couleurs");
    EXPECT_EQ(f->Text15(10).text(), "Aide");
    EXPECT_EQ(f->modeleassistant, "x=!c0!");
    EXPECT_TRUE(f->Line3(101).visible());
    // A cell's chooser starts from the cell's colour; adopting red writes 255.
    f->Label6(17).setBackColor(0x00FF00);
    std::vector<int32_t> departs;
    f->dialogues.couleur = [&](int32_t depart) -> std::optional<int32_t> {
        departs.push_back(depart);
        return 255;
    };
    f->Label6_Click(17);
    EXPECT_EQ(departs, std::vector<int32_t>{0x00FF00});
    EXPECT_EQ(f->Text2(0).text(), "255");
    // A group node only narrows the panel.
    arbre.selectionner("END");
    f->TreeView2_NodeClick();
    EXPECT_NEAR(f->Picture3(40).width(), 4700, 15);
    EXPECT_EQ(f->modeleassistant, "x=!c0!");
    // The folder choice.
    forms::ComboBox& types = f->combo("Combo19");
    EXPECT_EQ(f->dossierscript(), dossierdonnees + "\\mods\\");
    // The list is padded to three items so that index 2 exists whatever the form put there.
    for (int i = types.listCount(); i < 3; ++i)
        types.addItem("t");
    types.setListIndex(2);
    EXPECT_EQ(f->dossierscript(), dossierdonnees + "\\interface\\script\\1\\");
    // Nothing in the test creates this folder, so it has to come from the form itself.
    EXPECT_TRUE(fichiers::estDossier(dossierdonnees + "\\interface\\script\\1"));
}

TEST_F(Fiche, ReferenceListMirrorsTheHelpByKeywordText)
{
    // The reference lists instructions only; the help lists every page.
    const std::string d = dossierdonnees + "\\keywords\\Fenetres\\";
    for (const char* mot : {"ENT", "LABEL", "WINDOW"})
        fichiers::ecrire(d + mot + ".rtf", std::string("{\\rtf1\\ansi ") + mot + "\\tab A Un\\par}");
    fichiers::creerChemin(d + "WINDOW");
    fichiers::ecrire(d + "WINDOW\\0.rtf", "{\\rtf1\\ansi Page de WINDOW\\par}");
    f->listermotscles();
    f->repfonction1();
    f->Picture3(4).setVisible(true);
    f->List1(0).setListIndex(0);
    EXPECT_EQ(f->List1(1).listCount(), 2); // LABEL and WINDOW, not the function ENT
    EXPECT_EQ(f->combo("Combo8").text(), "Fenetres");
    EXPECT_EQ(f->combo("Combo7").listCount(), 3);
    f->List1(1).setListIndex(1);
    EXPECT_EQ(f->List1(1).text(), "WINDOW");
    // Matching goes by text because the two lists differ in length: ENT is only in the help, so
    // the same index need not name the same keyword.
    EXPECT_EQ(f->combo("Combo7").text(), "WINDOW");
    EXPECT_NE(f->controle<ocx::RichTextBox>("RFText1").text().find("Page de WINDOW"), std::string::npos);
    EXPECT_TRUE(f->onglets("Onglet5").visible());
    EXPECT_EQ(f->onglets("Onglet5").Tabs(), 2);
}

TEST_F(Fiche, ModuleRowLabelsRenamedUnlessTheyBreakTheFile)
{
    forms::Label& l = f->controle<forms::Label>("LabelA1", 2);
    l.setCaption("Label");
    // Each double click consumes one queued answer, and an empty optional plays a cancelled
    // prompt. Neither this nor the blank answer may change the caption or raise a message, as the
    // final count of two messages confirms.
    saisies.push_back(std::nullopt);
    f->LabelA1_DblClick(2);
    EXPECT_EQ(l.caption(), "Label");
    saisies.push_back(std::string("   "));
    f->LabelA1_DblClick(2);
    EXPECT_EQ(l.caption(), "Label");
    saisies.push_back(std::string("  d\xE9"
                                  "bit "));
    f->LabelA1_DblClick(2);
    EXPECT_EQ(l.caption(), "D\xE9"
                           "bit");
    // The prompt proposes the caption as it stood before the renaming.
    EXPECT_EQ(demandes.back().second, "Label");
    // Both are separators in the module file: | ends a field and #### divides the model from the
    // rows, so a label holding either would shift what is read back.
    for (const char* refus : {"a|b", "x####"}) {
        saisies.push_back(std::string(refus));
        f->LabelA1_DblClick(2);
        EXPECT_EQ(l.caption(), "D\xE9"
                               "bit");
    }
    EXPECT_EQ(messages, std::vector<std::string>(2, "Ce libell\xE9 ne peut pas contenir | ni ####."));
}

TEST_F(Fiche, ModuleRowKindStepsThroughTheFiveKinds)
{
    controls::FlatBtn& b = f->controle<controls::FlatBtn>("CommA1", 4);
    // The padding checks that the kind is recognised despite surrounding spaces. Five clicks from
    // H give N, T, C, F and H again, a full cycle written without padding.
    b.setCaption(" H ");
    std::string vus;
    for (int i = 0; i < 5; ++i) {
        f->CommA1_Click(4);
        vus += b.Caption();
    }
    EXPECT_EQ(vus, "NTCFH");
    // A caption outside the cycle stays as it is instead of being forced to a first kind.
    for (const char* autre : {"", "+", "X"}) {
        b.setCaption(autre);
        f->CommA1_Click(4);
        EXPECT_EQ(b.Caption(), autre);
    }
}

TEST_F(Fiche, ModuleRowInsertsItsPlaceholderInPlaceOfTheSelection)
{
    ocx::EditeurCode& s = f->Code15(3);
    forms::CheckBox& coche = f->controle<forms::CheckBox>("CheckA", 1);
    struct Cas {
        int coche;
        const char* nom;
        int debut, longueur;
        const char* attendu;
        // A value of -1 means that the caret is not checked, for the cases where nothing is
        // inserted.
        int caret;
    };
    const Cas cas[] = {
        {0, "x", 0, 0, "LABEL(A,1)", -1},
        {1, "   ", 0, 0, "LABEL(A,1)", -1},
        {1, "  titre ", 10, 0, "LABEL(A,1)!titre!", 10},
        {1, "n", 6, 1, "LABEL(!n!,1)", 6},
        {1, "n", 0, 5, "!n!(A,1)", 0},
    };
    for (const Cas& c : cas) {
        // The click edits this text in place, so each case starts by restoring it, and the
        // selection is set only afterwards because its offsets refer to the restored text.
        s.setText("LABEL(A,1)");
        s.setSelStart(c.debut);
        s.setSelLength(c.longueur);
        coche.setValue(c.coche);
        f->Text9(1).setText(c.nom);
        f->CommD1_Click(1);
        EXPECT_EQ(s.text(), c.attendu) << c.nom;
        if (c.caret >= 0) {
            EXPECT_EQ(s.selStart(), c.caret);
            EXPECT_EQ(s.selLength(), 0);
        }
    }
}
