// Opening an element's event block: the tags that name no block change
// nothing; a missing block is appended as a commented skeleton and
// compiled; an existing one only takes the caret.
#include "desk/essaisediteur.h"

using namespace Module1;

namespace
{

class Ouvrebloc : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        essai::Editeur::ecrire(
            "trois", {"x=1\r\n", "SUBROUTINE(1)\r\ny=2\r\nENDSUB(A)\r\n",
                      "SUBROUTINE(1)\r\nz=3\r\nENDSUB(A)\r\nSUBROUTINE(3)\r\nz=4\r\nENDSUB(A)\r\n"});
        ouvrir("Trois");
        ASSERT_EQ(f->Combo1(0).listCount(), 3);
        // The designer in front: the main tab bar on the editor, the view strip on the design.
        f->onglets("Onglet").setCurrentTab(0);
        f->TabStrip2().setCourant(5);
        f->Picture3(10).setVisible(true);
        // The element the panel shows.
        forms::ComboBox& types = f->combo("Combo21");
        types.clear();
        types.addItem("LISTBOX");
        types.setListIndex(0);
        f->controle<forms::TextBox>("Text11", 1).setText("2");
        forms::ComboBox& conteneur = f->controle<forms::ComboBox>("Combo22", 0);
        conteneur.clear();
        conteneur.addItem("Feuille");
        conteneur.addItem("Fixe");
        conteneur.setListIndex(0);
        f->tagelement = [this](int, int, int) { return tag; };
        avant = listings();
        f->Text1().setText("x=1");
        textes.clear();
        messages.clear();
    }

    std::optional<std::string> tag;
    std::vector<std::string> avant;
};

} // namespace

TEST_F(Ouvrebloc, TagsThatNameNoBlockChangeNothing)
{
    for (const std::optional<std::string>& t : std::vector<std::optional<std::string>>{
             std::nullopt, "", "0:0", "5:2", "20:0", "-20:1", "990:1", "40:1", "25", "abc:def"}) {
        tag = t;
        f->ouvrebloc(0, 4, 1);
        EXPECT_EQ(f->Text1().text(), "x=1") << t.value_or("none");
        EXPECT_TRUE(f->Picture3(10).visible()) << t.value_or("none");
        EXPECT_EQ(f->TabStrip2().courant(), 5) << t.value_or("none");
    }
    EXPECT_EQ(listings(), avant);
    EXPECT_TRUE(textes.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(Ouvrebloc, MissingBlockIsAppendedAsASkeletonAndCompiled)
{
    tag = " 25 : 3 ";
    f->ouvrebloc(0, 4, 1);
    const std::string attendu = "SUBROUTINE(1)\r\ny=2\r\nENDSUB(A)\r\n!\r\n!\tLISTBOX  2  Feuille\r\n!\r\n"
                                "SUBROUTINE(3)\r\nENDSUB(A)";
    EXPECT_EQ(f->Text1().text(), attendu);
    EXPECT_EQ(Vexo::scriptedite, 20);
    EXPECT_EQ(f->combo("Combo15").listIndex(), 1);
    EXPECT_EQ(f->Text1().selStart(), int(attendu.find("SUBROUTINE(3)")));
    // Stored: the listing of script 2 is the new text; the others stand.
    const std::vector<std::string> apres = listings();
    ASSERT_EQ(apres.size(), 3u);
    EXPECT_EQ(apres[1], attendu + "\r\n");
    EXPECT_EQ(apres[2], avant[2]);
    // The script page in front, the designer away; the main tab bar left alone.
    EXPECT_EQ(f->TabStrip2().courant(), 1);
    EXPECT_EQ(f->onglets("Onglet").CurrentTab(), 0);
    EXPECT_FALSE(f->Picture3(10).visible());
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Ouvrebloc, ExistingBlockOnlyTakesTheCaret)
{
    tag = "30:3";
    f->ouvrebloc(1, 0, 2);
    EXPECT_EQ(listings()[2], avant[2]);
    const std::string t = f->Text1().text();
    EXPECT_EQ(t + "\r\n", avant[2]);
    EXPECT_EQ(f->Text1().selStart(), int(t.find("SUBROUTINE(3)")));
    EXPECT_EQ(Vexo::scriptedite, 30);
}

TEST_F(Ouvrebloc, MenuItemBlockTakesTheMenuComment)
{
    f->tagmenu = "30:4";
    f->commentairemenu = "MENUBAR  1 - 0";
    f->onglets("Onglet").setCurrentTab(2);
    f->ouvrebloc(0, 50, 0);
    const std::string t = f->Text1().text();
    EXPECT_NE(t.find("ENDSUB(A)\r\n!\r\n!\tMENUBAR  1 - 0\r\n!\r\nSUBROUTINE(4)\r\nENDSUB(A)"),
              std::string::npos)
        << t;
    EXPECT_EQ(f->Text1().selStart(), int(t.find("SUBROUTINE(4)")));
    EXPECT_EQ(f->onglets("Onglet").CurrentTab(), 0);
    // An empty menu tag opens nothing.
    f->tagmenu.clear();
    f->Text1().setText("x=1");
    f->ouvrebloc(0, 50, 0);
    EXPECT_EQ(f->Text1().text(), "x=1");
}
