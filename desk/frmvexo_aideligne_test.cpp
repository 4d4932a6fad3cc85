// The notes pane (offscreen): the program's note pages by tab and the help
// page of the statement under the caret, which borrows the pane and gives
// the notes back.
#include "desk/essaisediteur.h"

#include "platform/text/cp1252.h"

using namespace Module1;

namespace
{

class Volet : public essai::Editeur
{
protected:
    ocx::RichTextBox& notes() { return f->controle<ocx::RichTextBox>("Text14"); }
    std::string vu()
    {
        std::string t = notes().text();
        while (!t.empty() && (t.back() == '\n' || t.back() == '\r'))
            t.pop_back();
        return cp1252::trim(t);
    }
    std::string selection()
    {
        ocx::EditeurCode& e = f->Text1();
        return e.text().substr(std::size_t(e.selStart()), std::size_t(e.selLength()));
    }
    void pages()
    {
        const std::string d = dossierdonnees + "\\keywords\\Fenetres\\";
        fichiers::creerChemin(d + "WINDOW");
        fichiers::ecrire(d + "WINDOW.rtf", "{\\rtf1 WINDOW}");
        fichiers::ecrire(d + "WINDOW\\A.rtf", "{\\rtf1\\ansi Page A de WINDOW\\par}");
        f->combo("Combo8").clear();
        f->combo("Combo8").addItem("Fenetres");
    }
    void aide(const std::string& texte, int curseur)
    {
        f->Text1().setText(texte);
        f->Text1().setSelStart(curseur);
        f->ouvrirpanligne();
    }
};

} // namespace

TEST_F(Volet, NotePagesByTabUnderTheProgramsLowerCaseName)
{
    ecrire("prog", {"x=1\r\n"});
    ouvrir("Prog");
    const std::string ddn = banque() + "prog-ddn\\";
    fichiers::creerChemin(ddn);
    fichiers::ecrire(ddn + "inf-0.txt", "page un\r\n");
    fichiers::ecrire(ddn + "inf-8.txt", "page neuf\r\n");
    controls::KLBTab& onglets = f->onglets("Onglet4");
    EXPECT_EQ(onglets.Tabs(), 9);
    onglets.setCurrentTab(8);
    EXPECT_EQ(onglets.Caption(), "9");
    f->Onglet4_Click();
    EXPECT_EQ(vu(), "page neuf");
    onglets.setCurrentTab(0);
    f->Onglet4_Click();
    EXPECT_EQ(vu(), "page un");
    // "Commentaires" keeps a pane that already shows text.
    notes().setText("en cours");
    f->ouvrircommentaires();
    EXPECT_TRUE(f->Picture3(19).visible());
    EXPECT_EQ(vu(), "en cours");
    // Mémoriser writes the page trimmed of its blanks.
    onglets.setCurrentTab(4);
    notes().setText("  nouvelle note  ");
    f->memoriserpageinfo();
    std::string lu;
    ASSERT_TRUE(fichiers::lire(ddn + "inf-4.txt", lu));
    EXPECT_EQ(lu, "nouvelle note\r\n");
    // An empty page for a tab without a file.
    onglets.setCurrentTab(5);
    f->Onglet4_Click();
    EXPECT_EQ(vu(), "");
}

TEST_F(Volet, NoPagesWithoutAProgramFile)
{
    f->nomprogcourant = "absent";
    chemincourant = banque();
    notes().setText("reste");
    f->Onglet4_Click();
    EXPECT_EQ(vu(), "");
    EXPECT_FALSE(fichiers::existe(banque() + "absent-ddn"));
    f->nomprogcourant.clear();
    f->memoriserpageinfo();
    EXPECT_TRUE(fichiers::lister(banque(), "*-ddn").empty());
}

TEST_F(Volet, StatementsWithoutAPage)
{
    pages();
    struct Cas {
        const char* texte;
        int curseur;
        std::vector<int> textes;
        const char* selection;
    };
    const Cas cas[] = {
        {"WINDOW(A, 300, 200)", 0, {131}, ""},
        {"x=1\r\nWINDOW( A, 300, 200)", 7, {129}, "WINDOW( A, 300, 200)"},
        {"x=1\r\n  ! une note (a)", 9, {}, "! une note (a)"},
        {"x = 3\r\n", 2, {132}, "x = 3"},
        {"PLAY(A, 1)", 3, {129}, "PLAY(A, 1)"},
    };
    for (const Cas& c : cas) {
        textes.clear();
        aide(c.texte, c.curseur);
        EXPECT_EQ(textes, c.textes) << c.texte;
        EXPECT_EQ(selection(), c.selection) << c.texte;
        EXPECT_FALSE(f->Picture3(19).visible()) << c.texte;
    }
}

TEST_F(Volet, APageBorrowsThePaneAndGivesTheNotesBack)
{
    pages();
    notes().setText("mes notes");
    aide("x=1\r\n\tWINDOW(A, 300, 200)  \r\n", 8);
    EXPECT_TRUE(textes.empty());
    EXPECT_EQ(selection(), "WINDOW(A, 300, 200)");
    EXPECT_TRUE(f->Picture3(19).visible());
    EXPECT_EQ(vu(), "Page A de WINDOW");
    EXPECT_NEAR(notes().top(), 240, 15);
    EXPECT_FALSE(f->onglets("Onglet4").visible());
    // A second page in lower case; the notes kept are those of before.
    aide("window(a, 1, 2)", 3);
    EXPECT_EQ(vu(), "Page A de WINDOW");
    // A click in the editor gives the pane back.
    f->Text1_MouseDown(1);
    EXPECT_FALSE(f->Picture3(19).visible());
    EXPECT_EQ(notes().text(), "mes notes");
    EXPECT_NEAR(notes().top(), 760, 15);
    EXPECT_TRUE(f->onglets("Onglet4").visible());
    // Empty notes come back empty.
    notes().setText("");
    aide("WINDOW(A, 300, 200)", 2);
    f->fermerpanligne();
    EXPECT_EQ(notes().text(), "");
}
