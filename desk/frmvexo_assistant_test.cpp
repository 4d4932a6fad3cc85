// The statement assistant (offscreen): Extract reads a statement into the
// rows, Apply writes it back in place of the line (asking first when the
// line holds another statement) and a module's template is filled in.
#include "desk/essaisediteur.h"

#include "platform/text/cp1252.h"

using namespace Module1;

namespace
{

// Drives the assistant through the editor's own controls: the script and caret go into Text1, a
// statement or module is picked in the lists, the Text10 rows are filled, and Command8 extracts or
// Command7 applies. The fixture first writes the keyword page that those lists and rows are built
// from. Results are read back from the script text and from what the dialogues recorded: text
// numbers in textes, messages in messages, questions in choixvus. Answers to questions are queued
// in reponses before the click that asks them.
const std::string label = "LABEL(A, 1, 1, 10, 10, 80, 20, Arial, 9,Bonjour, 0, 0, 0, 16777215, 0, 0, 0)";

class Assistant : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        const std::string d = dossierdonnees + "\\keywords\\Fenetres\\";
        fichiers::creerChemin(d + "LABEL");
        // The page opens with the list of letters, then gives one section per letter: A with
        // sixteen numbered rows, B with two.
        std::string page =
            "LABEL\\tab A Cr\\'e9e une \\'e9tiquette\\par LABEL\\tab B Change le texte\\par\\par "
            "LABEL : A\\par ";
        // One sort letter per row, by position: the ninth, B, belongs to Texte and the tenth, G,
        // to Style, so the zero-based row 9 carries the tag G once A is shown.
        const char* sortes = "AAAAAAEHBGAAFAAA";
        const char* noms[] = {"Fen\\'eatre", "Num\\'e9ro", "X",     "Y",     "Largeur", "Hauteur",
                              "Police",      "Taille",     "Texte", "Style", "Gras",    "Italique",
                              "Fond",        "Trame",      "Bord",  "Cadre"};
        for (int n = 1; n <= 16; ++n)
            page +=
                "\\tab " + std::to_string(n) + "\\tab " + noms[n - 1] + "\\tab " + sortes[n - 1] + "\\par ";
        page += "(0) Gauche\\par (1) Centre\\par (2) Droite\\par (3) Haut\\par (4) Bas\\par ";
        // The last brace closes the RTF group opened where the file is written.
        page += "LABEL : B\\par\\tab 1\\tab Fen\\'eatre\\tab A\\par\\tab 2\\tab Texte\\tab B\\par}";
        fichiers::ecrire(d + "LABEL.rtf", "{\\rtf1\\ansi " + page);
        fichiers::creerChemin(dossierdonnees + "\\mods\\Outils");
        ecrire("prog", {"x=1\r\n"});
        ouvrir("Prog");
        // Listed after the page is on disk, since the lists are filled from it.
        f->listermotscles();
    }
    void editer(const std::string& texte, int curseur)
    {
        f->Text1().setText(texte);
        f->Text1().setSelStart(curseur);
    }
    // Goes from Combo8 to Combo7 to Combo9, as each choice decides what the next list offers. A
    // letter that is not listed leaves Combo9 as it was.
    void choisir(const char* entree, const char* lettre)
    {
        f->combo("Combo8").setListIndex(0);
        f->combo("Combo7").setListIndex(0);
        // A failed ASSERT leaves this helper but not the calling test.
        ASSERT_EQ(f->combo("Combo7").text(), entree);
        forms::ComboBox& l = f->combo("Combo9");
        for (int i = 0; i < l.listCount(); ++i)
            if (l.list(i) == lettre)
                l.setListIndex(i);
    }
};

} // namespace

TEST_F(Assistant, ExtractThenApplyReplacesTheLineAndCompiles)
{
    // The caret falls inside the second line's keyword: 19 characters, the line break and the tab
    // make 22, so 25 is after "LAB".
    editer("WINDOW(A, 300, 200)\r\n\t" + label + "\r\n", 25);
    f->Command8_Click();
    ASSERT_TRUE(textes.empty());
    EXPECT_EQ(f->combo("Combo7").text(), "LABEL");
    EXPECT_EQ(f->combo("Combo9").text(), "A");
    EXPECT_EQ(cp1252::trim(f->Text10(8).text()), "Bonjour");
    EXPECT_EQ(f->Combo3(3).text(), " Arial");
    EXPECT_EQ(f->Text10(9).tag(), "G");
    // The extracted statement stays selected without its leading tab.
    EXPECT_EQ(f->Text1().selText(), label);
    f->Text10(8).setText("Salut");
    f->Command7_Click();
    EXPECT_TRUE(textes.empty());
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(choixvus.empty()); // the line held the same statement
    const std::string t = f->Text1().text();
    // Compiled and listed back, its indentation kept.
    EXPECT_NE(t.find("\tLABEL(A,1,1,10,10,80,20, Arial,9,Salut,"), std::string::npos) << t;
    EXPECT_EQ(Vexo::etatexec, 0);
}

TEST_F(Assistant, ApplyAsksBeforeReplacingAnotherStatement)
{
    choisir("LABEL", "B");
    f->Text10(0).setText("A");
    f->Text10(1).setText("\"x\"");
    // Small letters and a different number of values still make this LABEL B, so no question is
    // expected.
    editer("\t\tlabel(b,3)\r\n", 5);
    f->Command7_Click();
    EXPECT_TRUE(choixvus.empty());
    EXPECT_EQ(f->Text1().text().substr(0, 20), "\t\tLABEL(B,A,\"x\")\r\n");
    // With letter A chosen the same line is another statement: asked first.
    choisir("LABEL", "A");
    for (int i = 0; i < 16; ++i)
        f->Text10(i).setText("1");
    editer("\t\tlabel(b,3)\r\n", 5);
    // 6 declines the replacement: the question is counted and the line stays as it was.
    reponses.push_back(6);
    f->Command7_Click();
    ASSERT_EQ(choixvus.size(), 1u);
    EXPECT_EQ(f->Text1().text(), "\t\tlabel(b,3)\r\n");
}

TEST_F(Assistant, RefusedValuesAndCaretAtTheStart)
{
    // With the caret at offset 0 nothing is extracted and text 131 is shown, even though a
    // statement follows.
    editer(label, 0);
    f->Command8_Click();
    EXPECT_EQ(textes, std::vector<int>{131});
    textes.clear();
    choisir("LABEL", "A");
    for (int i = 0; i < 16; ++i)
        f->Text10(i).setText("1");
    // Style lists choices (0) to (4). 6 is refused with a message naming the row and the script
    // stays empty; 5 is accepted below.
    f->Text10(9).setText("6"); // five choices
    editer("", 0);
    f->Command7_Click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].substr(0, 11), "Erreur dans");
    EXPECT_NE(messages[0].find("Style"), std::string::npos);
    EXPECT_EQ(f->Text1().text(), "");
    f->Text10(9).setText("5");
    f->Command7_Click();
    // Still the one message of the refused attempt, as the list was not cleared in between.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(f->Text1().text().substr(0, 9), "LABEL(A,1");
}

TEST_F(Assistant, ModuleWithAnEmptyRowInsertsNothing)
{
    // Four fields to a row: sort, caption, marker name and whether it is in use. Row 0 fills !x!
    // and row 1 fills !texte!; unused rows make up the sixteen.
    std::string rangs = "N|X|x|1|T|Texte|texte|1|";
    for (int k = 2; k < 16; ++k)
        rangs += "N|||0|";
    fichiers::ecrire(dossierdonnees + "\\mods\\Outils\\message.dat",
                     "a$ = !texte!\r\nb = !x!\r\n####" + rangs + "|");
    // Listed again because the module was written after the fixture's own listing.
    f->listermotscles();
    const int outils = f->combo("Combo8").listCount() - 1;
    f->combo("Combo8").setListIndex(outils);
    f->combo("Combo7").setListIndex(0);
    ASSERT_EQ(f->combo("Combo7").text(), "MESSAGE");
    editer("x=1\r\n", 5);
    // Row 1 is left empty, so text 408 is shown and the script is unchanged. Filling it afterwards
    // is enough: row 0 still gives "b = 4".
    f->Text10(0).setText("4");
    f->Command7_Click();
    EXPECT_EQ(textes, std::vector<int>{408});
    EXPECT_EQ(f->Text1().text(), "x=1\r\n");
    textes.clear();
    f->Text10(1).setText("\"bonjour\"");
    f->Command7_Click();
    EXPECT_TRUE(textes.empty());
    EXPECT_NE(f->Text1().text().find("a$ = \"bonjour\""), std::string::npos) << f->Text1().text();
    EXPECT_NE(f->Text1().text().find("b = 4"), std::string::npos);
}
