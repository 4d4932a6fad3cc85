// The "Script" command: where the generated block lands in the editor
// text, the confirmation, the compile and store with a program open, the
// block held for the next new program without one; and the element tags
// that the block opener reads.
#include "designer/ecriture.h"

#include "designer/concepteur.h"
#include "designer/proprietes.h"
#include "desk/essaisediteur.h"
#include "start/proprietes.h"

using namespace Module1;

namespace
{

std::string appliquer(const std::string& texte, const designer::PlaceBloc& p)
{
    std::string r = texte;
    r.replace(p.debut, p.longueur, p.texte);
    return r;
}

TEST(PlaceBloc, ReplaceAndInsertRules)
{
    const std::string g = "SUBROUTINE(0)\r\nG\r\nENDSUB(A)";
    struct Cas {
        const char* nom;
        std::string texte;
        std::optional<std::string> attendu;
    };
    const std::vector<Cas> cas = {
        {"empty", "", g},
        {"blanks only", "    ", g},
        {"design block first",
         "SUBROUTINE(0)\r\nold\r\nENDSUB(A)\r\n!\r\nSUBROUTINE(1)\r\nCALL(B,0)\r\nENDSUB(A)",
         g + "\r\n!\r\nSUBROUTINE(1)\r\nCALL(B,0)\r\nENDSUB(A)"},
        {"text around stays, only the first block",
         "!\thead\r\nSUBROUTINE(0)\r\nold\r\nENDSUB(A) \r\nx=1\r\nSUBROUTINE(0)\r\nz\r\nENDSUB(A)",
         "!\thead\r\n" + g + " \r\nx=1\r\nSUBROUTINE(0)\r\nz\r\nENDSUB(A)"},
        {"the closer after the opener", "ENDSUB(A)\r\nSUBROUTINE(0)\r\nold\r\nENDSUB(A)",
         "ENDSUB(A)\r\n" + g},
        {"opener without closer", "SUBROUTINE(0)\r\nold\r\nSUBROUTINE(1)\r\nCALL(B,0)", std::nullopt},
        {"entry block only", "!\tx\r\nSUBROUTINE(1)\r\nCALL(B,0)\r\nENDSUB(A)",
         "!\tx\r\n" + g + "\r\n!\r\nSUBROUTINE(1)\r\nCALL(B,0)\r\nENDSUB(A)"},
        {"neither", "x=1\r\nSUBROUTINE(10)\r\nENDSUB(A)", std::nullopt},
        {"lower case is no opener", "subroutine(0)\r\nENDSUB(A)", std::nullopt},
    };
    for (const Cas& c : cas) {
        const std::optional<designer::PlaceBloc> p = designer::placebloc(c.texte, g);
        ASSERT_EQ(p.has_value(), c.attendu.has_value()) << c.nom;
        if (p) {
            EXPECT_EQ(appliquer(c.texte, *p), *c.attendu) << c.nom;
        }
    }
}

// The lines of the old design block that neither the new block nor an
// earlier one of the designer holds.
TEST(PlaceBloc, LinesTheDesignerDidNotWrite)
{
    const std::string g = "SUBROUTINE(0)\r\n\tWINDOW(A,420,260)\r\n\tCOMMANDBUTTON(A,1,1)\r\nENDSUB(A)";
    const std::set<std::string> avant = {"WINDOW(A,300,200)", "LABEL(A,1,1)"};
    struct Cas {
        const char* nom;
        std::string texte;
        std::size_t perdues;
    };
    const std::vector<Cas> cas = {
        {"the same block", g + "\r\n!\r\nSUBROUTINE(1)\r\nENDSUB(A)", 0},
        {"the user's lines",
         "SUBROUTINE(0)\r\n\tWINDOW(D,Bonjour)\r\n\tWINDOW(A,420,260)\r\n\tLABEL(A,1,2)\r\n\tLABEL(A,1,3)\r\n"
         "ENDSUB(A)",
         3},
        {"lines an earlier block of the designer held",
         "SUBROUTINE(0)\r\n\tWINDOW(A,300,200)\r\n\tLABEL(A,1,1)\r\n\tx=1\r\nENDSUB(A)", 1},
        {"blanks, tabs and line ends around a line, blank lines",
         "SUBROUTINE(0)\n  WINDOW(A,420,260) \t\r\n\r\n \t \n\tCOMMANDBUTTON(A,1,1)\nENDSUB(A)", 0},
        {"case counts", "SUBROUTINE(0)\r\n\twindow(A,420,260)\r\nENDSUB(A)", 1},
        {"only the first block", g + "\r\nSUBROUTINE(0)\r\nx=1\r\nENDSUB(A)", 0},
        {"the block put in front of the entry block", "SUBROUTINE(1)\r\nx=1\r\ny=2\r\nENDSUB(A)", 0},
        {"a blank text", "  ", 0},
    };
    for (const Cas& c : cas) {
        const std::optional<designer::PlaceBloc> p = designer::placebloc(c.texte, g);
        ASSERT_TRUE(p) << c.nom;
        EXPECT_EQ(designer::lignesperdues(c.texte, *p, avant), c.perdues) << c.nom;
    }
}

class Ecriture : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        remplirproprietes();
        designer::installer(*f);
        d = designer::actif();
    }
    void TearDown() override
    {
        designer::desinstaller();
        essai::Editeur::TearDown();
    }
    void script() { f->btoolbar17(46).onClick.raise(); }

    designer::Concepteur* d = nullptr;
};

} // namespace

TEST_F(Ecriture, WritesIntoScriptTenCompilesAndStores)
{
    const std::string premier = "!\thead\r\nSUBROUTINE(0)\r\nWINDOW(V)\r\nENDSUB(A)\r\n!\r\nSUBROUTINE(1)\r\n"
                                "\tCALL(B,0)\r\nENDSUB(A)\r\n";
    essai::Editeur::ecrire("prog", {premier, "SUBROUTINE(1)\r\ny=2\r\nENDSUB(A)\r\n"});
    ouvrir("Prog");
    ASSERT_EQ(f->Combo1(0).listCount(), 2);
    f->combo("Combo15").setListIndex(1);
    ASSERT_EQ(Vexo::scriptedite, 20);

    // The old block's WINDOW(V) is not the design's: asked about, and let go.
    reponses = {7, 6};
    script();
    ASSERT_EQ(choixvus.size(), 2u);
    EXPECT_EQ(choixvus[0].first, 0);
    EXPECT_EQ(choixvus[0].second, (std::vector<std::string>{texte(143), texte(18)}));
    EXPECT_EQ(f->questionchoix, "1 ligne de SUBROUTINE(0) sera perdue.");
    const std::string& g = designer::dernierbloc();
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(Vexo::scriptedite, 10);
    EXPECT_EQ(f->combo("Combo15").listIndex(), 0);
    const std::string attendu = "!\thead\r\n" + g + "\r\n!\r\nSUBROUTINE(1)\r\n\tCALL(B,0)\r\nENDSUB(A)";
    EXPECT_EQ(listings()[0], attendu + "\r\n");
    EXPECT_EQ(f->Text1().text(), attendu);
    EXPECT_EQ(messages, std::vector<std::string>{texte(120)});
    // The caret stands where the block's writing left it, after the compile's listing.
    EXPECT_EQ(f->Text1().selStart(), int(attendu.find(g) + g.size()));
    // The program file holds the new script 10.
    f->Text1().setText("");
    ouvrir("Prog");
    EXPECT_EQ(listings()[0], attendu + "\r\n");
    EXPECT_EQ(f->blocenattente, 0);
}

TEST_F(Ecriture, AnyOtherAnswerOrNoPlaceChangesNothing)
{
    essai::Editeur::ecrire("prog", {"x=1\r\n"});
    ouvrir("Prog");
    const std::vector<std::string> avant = listings();
    const std::string fichier = banque() + "prog.bin";
    std::string paquet;
    ASSERT_TRUE(fichiers::lire(fichier, paquet));
    for (int16_t reponse : {0, 6, 8}) {
        // The toolbox panel goes whatever the answer, the menu-bar editor too.
        d->boiteoutils.setVisible(true);
        f->Picture3(17).setVisible(true);
        reponses = {reponse};
        script();
        EXPECT_EQ(f->Text1().text(), "x=1");
        EXPECT_FALSE(d->boiteoutils.visible());
        EXPECT_FALSE(f->Picture3(17).visible());
    }
    // Confirmed, but the text has neither a design block nor an entry block.
    reponses = {7};
    script();
    EXPECT_EQ(f->Text1().text(), "x=1");
    EXPECT_EQ(listings(), avant);
    std::string apres;
    ASSERT_TRUE(fichiers::lire(fichier, apres));
    EXPECT_EQ(apres, paquet);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(textes.empty());
}

// The design block holds lines of the user's own: "Script" asks first,
// naming how many lines go; "Annuler", its first button, leaves the program
// as it was.
TEST_F(Ecriture, LinesTheDesignDoesNotHoldGoOnlyWhenTheUserSaysSo)
{
    const std::string premier = "SUBROUTINE(0)\r\n\tWINDOW(D,Bonjour)\r\n\tLABEL(A,1,1)\r\n\tLABEL(A,1,2)\r\n"
                                "ENDSUB(A)\r\n!\r\nSUBROUTINE(1)\r\n\tCALL(B,0)\r\nENDSUB(A)\r\n";
    essai::Editeur::ecrire("prog", {premier});
    ouvrir("Prog");
    const std::string avant = f->Text1().text();
    const std::string fichier = banque() + "prog.bin";
    std::string paquet;
    ASSERT_TRUE(fichiers::lire(fichier, paquet));

    reponses = {7, 7};
    script();
    ASSERT_EQ(choixvus.size(), 2u);
    EXPECT_EQ(f->questionchoix, "3 lignes de SUBROUTINE(0) seront perdues.");
    EXPECT_EQ(choixvus[1].second, (std::vector<std::string>{texte(18), "Remplacer le bloc"}));
    EXPECT_EQ(f->Text1().text(), avant);
    std::string apres;
    ASSERT_TRUE(fichiers::lire(fichier, apres));
    EXPECT_EQ(apres, paquet);
    EXPECT_TRUE(messages.empty());

    // Said yes to: the block is the design's, written and stored.
    choixvus.clear();
    reponses = {7, 6};
    script();
    EXPECT_EQ(choixvus.size(), 2u);
    const std::string& g = designer::dernierbloc();
    EXPECT_EQ(f->Text1().text(), g + "\r\n!\r\nSUBROUTINE(1)\r\n\tCALL(B,0)\r\nENDSUB(A)");
    EXPECT_EQ(messages, std::vector<std::string>{texte(120)});
    // Written again once the design changed: the lines it drops are the
    // designer's own, so it asks nothing more.
    d->Combo21().setListIndex(2);
    d->Combo22(0).setListIndex(1);
    d->creer();
    choixvus.clear();
    reponses = {7};
    script();
    EXPECT_EQ(choixvus.size(), 1u);
    EXPECT_EQ(f->Text1().text().find("WINDOW(D,Bonjour)"), std::string::npos);
}

// A program written with the designer, opened again: its design block is
// the one its design gives, so that a changed design is written without a
// question.
TEST_F(Ecriture, TheBlockOfTheDesignReadWithItsProgramIsTheDesigners)
{
    essai::Editeur::ecrire("prog", {"SUBROUTINE(1)\r\n\tCALL(B,0)\r\nENDSUB(A)\r\n"});
    ouvrir("Prog");
    f->combo("Combo26").setListIndex(0); // a plain window: the program keeps its design
    d->Combo21().setListIndex(2);
    d->Combo22(0).setListIndex(1);
    d->creer();
    reponses = {7};
    script();
    const std::string premier = f->Text1().text();
    ASSERT_NE(premier.find("LABEL("), std::string::npos);

    // Stored with its design, opened again by a designer installed afresh.
    designer::desinstaller();
    designer::installer(*f);
    d = designer::actif();
    f->Text1().setText("");
    ouvrir("Prog");
    ASSERT_EQ(f->Text1().text(), premier);
    // The label moved: its line in the block is no more the design's.
    d->Combo21().setListIndex(2);
    d->Combo22(0).setListIndex(1);
    ASSERT_EQ(d->Text11(1).text(), "1");
    d->Text11(2).setText("50");
    d->Text11_KeyPress(2, 13);
    choixvus.clear();
    reponses = {7};
    script();
    EXPECT_EQ(choixvus.size(), 1u);
    EXPECT_NE(f->Text1().text(), premier);
}

TEST_F(Ecriture, WithoutAProgramTheBlockWaitsForTheNextNewOne)
{
    f->razlpa0();
    f->nomprogcourant.clear();
    f->Picture3(21).setVisible(false);
    f->Text1().setText("  ");
    reponses = {7};
    script();
    const std::string g = designer::dernierbloc();
    EXPECT_EQ(f->Text1().text(), g);
    EXPECT_TRUE(f->Picture3(21).visible());
    EXPECT_EQ(f->blocenattente, 1);
    EXPECT_EQ(f->texteenattente, g);
    EXPECT_EQ(Vexo::nbscripts, 0);
    EXPECT_TRUE(messages.empty());

    // The new program made next is built around the block.
    saisies = {std::string("neuf")};
    f->nouveauprogramme();
    EXPECT_EQ(f->blocenattente, 0);
    ASSERT_GE(Vexo::nbscripts, 1);
    EXPECT_NE(listings()[0].find(g), std::string::npos) << listings()[0];
}

TEST_F(Ecriture, ElementTagsAsTheBlockOpenerReadsThem)
{
    struct Cas {
        int type, conteneur;
        const char* tag;
        bool lu;
    };
    // A COMBOBOX keeps its tag in Tag1; an IMAGEBOX lives on the surface
    // only; a SHAPE carries none.
    for (const Cas& c : {Cas{3, 0, "20:3", true}, Cas{0, 1, "10:2", true}, Cas{33, 1, "30:1", true},
                         Cas{35, 1, "10:1", false}}) {
        d->Combo21().setListIndex(c.type);
        d->Combo22(0).setListIndex(c.conteneur);
        d->creer();
        const int index = indexcourant[std::size_t(c.type)][std::size_t(c.conteneur)];
        ASSERT_GT(index, 0) << c.type;
        designer::Element e{*designer::typeelement(c.type),
                            c.type,
                            c.conteneur,
                            index,
                            d->elements.membre(c.type, c.conteneur, index),
                            d->elements};
        designer::ecriretag(e, c.tag);
        const std::optional<std::string> lu = f->tagelement(c.conteneur, c.type, index);
        EXPECT_EQ(lu.has_value(), c.lu) << c.type;
        if (c.lu && lu) {
            EXPECT_EQ(*lu, c.tag) << c.type;
        }
        EXPECT_FALSE(f->tagelement(c.conteneur, c.type, index + 5).has_value());
    }
    EXPECT_FALSE(f->tagelement(0, 33, 1).has_value());
}

TEST_F(Ecriture, RightClickAndMenuPickOpenTheirBlocks)
{
    essai::Editeur::ecrire(
        "prog", {"SUBROUTINE(1)\r\nx=1\r\nENDSUB(A)\r\n", "SUBROUTINE(1)\r\ny=2\r\nENDSUB(A)\r\n"});
    ouvrir("Prog");
    d->Combo21().setListIndex(0);
    d->Combo22(0).setListIndex(1);
    d->creer();
    const int index = indexcourant[0][1];
    ASSERT_GT(index, 0);
    designer::Element e{*designer::typeelement(0), 0, 1, index, d->elements.membre(0, 1, index), d->elements};
    designer::ecriretag(e, "20:3");
    // The element's block, with the panel's type, index and container in its comment.
    d->ouvrebloc(1, 0, index);
    EXPECT_EQ(Vexo::scriptedite, 20);
    EXPECT_EQ(listings()[1], "SUBROUTINE(1)\r\ny=2\r\nENDSUB(A)\r\n!\r\n!\tCOMMANDBUTTON  " +
                                 std::to_string(index) + "  Fixe\r\n!\r\nSUBROUTINE(3)\r\nENDSUB(A)\r\n");
    // A menu item picked in the preview: its tag and its place in the comment.
    d->MMenub[0].items[2].tag = "10:4";
    d->cliquermenu(0, 2);
    EXPECT_EQ(Vexo::scriptedite, 10);
    EXPECT_NE(listings()[0].find("!\tMENUBAR  0 - 2\r\n!\r\nSUBROUTINE(4)\r\nENDSUB(A)"), std::string::npos)
        << listings()[0];
}

TEST_F(Ecriture, AFailedCompileStillStoresTheLastGoodScript)
{
    essai::Editeur::ecrire("prog", {"SUBROUTINE(1)\r\nx=1\r\nENDSUB(A)\r\n"});
    ouvrir("Prog");
    const std::vector<std::string> avant = listings();
    f->Text1().setText("SUBROUTINE(1)\r\nLOOP(A\r\nENDSUB(A)");
    reponses = {7};
    script();
    // The compiler's message, then the update's; the store keeps the old script 10.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find(" : "), std::string::npos);
    EXPECT_EQ(messages[1], texte(120));
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(listings(), avant);
    f->Text1().setText("");
    ouvrir("Prog");
    EXPECT_EQ(listings(), avant);
}
