// DHTMLEDIT on the real window: every letter's operands, places on the
// sheet's pages, folders and base addresses, the page read, replaced and
// formatted.
#include <QDir>

#include "platform/ocx/web/dhtmledit.h"
#include "script/gadgets/document/essaisdocument.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/runwindow/etatfenetre.h"
#include "start/genres.h"
#include "start/globales.h"
#include "tests/support/testenv.h"

namespace
{

class DhtmlEdit : public essaisdocument::Fixture
{
protected:
    DhtmlEdit()
    {
        testenv::moteurWeb();
        debut = "DHTMLEDIT(A, 1, 10, 20, 200, 80, 1,TEMP:\\)\n";
    }
    ocx::DhtmlEdit* editeur(int n) { return f.element<ocx::DhtmlEdit>(Vexo::genres::dhtml, n); }
};

TEST(CouleurHtml, RedComesFirst)
{
    const std::pair<int32_t, const char*> cas[] = {
        {255, "FF0000"},      {65280, "00FF00"}, {16711680, "0000FF"}, {1193046, "563412"},
        {16777216, "000010"}, {-1, "FFFFFF"},    {0, "000000"}};
    for (const auto& [couleur, texte] : cas)
        EXPECT_EQ(Vexo::Vexo1::couleurhtml(couleur), texte) << couleur;
}

TEST_F(DhtmlEdit, EveryLetterLeavesTheNextStatementItsPlace)
{
    verifier({
        {"DHTMLEDIT(B, 1, 5, 6, 70, 80)", {}},
        {"DHTMLEDIT(C, 1, a, b, c, d)", {{"a", 10}, {"b", 20}, {"c", 200}, {"d", 80}}},
        {"DHTMLEDIT(D, 1, 5)", {}},
        {"DHTMLEDIT(E, 1, r)", {{"r", 1}}},
        {"DHTMLEDIT(F, 1, 0)", {}},
        {"DHTMLEDIT(G, 1, r)", {{"r", 1}}},
        {"DHTMLEDIT(H, 1, 7)", {}},
        {"DHTMLEDIT(I, 1,TEMP:\\, r)", {{"r", 1}}},
        {"DHTMLEDIT(I, 1,TEMP:\\absent, r)", {{"r", 0}}},
        {"DHTMLEDIT(J, 1, t$)", {}},
        {"DHTMLEDIT(K, 1, t$)", {}},
        {"DHTMLEDIT(L, 1,<p>x</p>)", {}},
        {"DHTMLEDIT(M, 1, 9)", {}},
        {"DHTMLEDIT(O, 1,Courier)", {}},
        {"DHTMLEDIT(P, 1, 255)", {}},
        {"DHTMLEDIT(Q, 1,<b>y</b>)", {}},
    });
}

TEST_F(DhtmlEdit, ShownEnabledAndLayered)
{
    suivis = {"e0", "e1", "g0"};
    ASSERT_TRUE(lancer("DHTMLEDIT(D, 1, 0)\nDHTMLEDIT(E, 1, e0)\nDHTMLEDIT(D, 1, 5)\nDHTMLEDIT(E, 1, e1)\n"
                       "DHTMLEDIT(F, 1, 0)\nDHTMLEDIT(G, 1, g0)\nDHTMLEDIT(B, 3, 1, 1, 5, 5)\n"));
    EXPECT_EQ(dernier("e0"), 0);
    EXPECT_EQ(dernier("e1"), 1);
    EXPECT_EQ(dernier("g0"), 0);
    ASSERT_NE(editeur(3), nullptr);
    EXPECT_FALSE(editeur(3)->visible()); // made by the registry, hidden
    EXPECT_EQ(editeur(1)->appearance(), 1);
}

// On page 2 every element but 2 stands a page further; C reports the left as given.
TEST_F(DhtmlEdit, ElementTwoKeepsItsLeftOnEveryPage)
{
    ASSERT_TRUE(
        lancer("", {"SUBROUTINE(1)\nDHTMLEDIT(B, 0, 100, 5, 50, 40)\nDHTMLEDIT(B, 2, 100, 5, 50, 40)\n"
                    "DHTMLEDIT(C, 0, a0, b, c, d)\nDHTMLEDIT(C, 2, a2, b, c, d)\nENDSUB(A)\n"}));
    f.Feuille.move(0, 0, 1200, 400);
    Vexo::decalagepage = 300;
    suivis = {"a0", "a2"};
    f.lancerevenement(20, 1);
    Vexo::decalagepage = 0;
    EXPECT_EQ(editeur(0)->left(), 400);
    EXPECT_EQ(editeur(2)->left(), 100);
    EXPECT_EQ(dernier("a0"), 100);
    EXPECT_EQ(dernier("a2"), 100);
}

TEST_F(DhtmlEdit, FoldersAndBaseAddresses)
{
    textessuivis = {"j$", "v$"};
    suivis = {"r"};
    Module1::projetcourant = "vexo3\\projet1";
    ASSERT_TRUE(lancer("DHTMLEDIT(A, 0, 0, 0, 100, 50, 2,   )\nDHTMLEDIT(I, 1,TEMP:\\absent, r)\n"
                       "DHTMLEDIT(J, 1, j$)\nDHTMLEDIT(A, 5, 0, 0, 100, 50, 0,TEMP:\\)\n"));
    EXPECT_EQ(Vexo::dossiershtml[0], Vexo::racineweb());
    std::string attendu = Vexo::racineweb() + "/";
    std::replace(attendu.begin(), attendu.end(), '\\', '/');
    EXPECT_EQ(editeur(0)->baseUrl(), attendu);
    EXPECT_EQ(editeur(0)->appearance(), 0);
    EXPECT_EQ(dernier("r"), 0); // nothing there: the folder stays
    const std::string temp = Vexo::traduirechemin(0, "TEMP:\\");
    EXPECT_EQ(Vexo::dossiershtml[1], temp);
    EXPECT_EQ(dernierTexte("j$"), Vexo::traduirechemin(1, temp));
    EXPECT_EQ(editeur(5)->baseUrl().back(), '/'); // beyond 2: the element keeps its own
    EXPECT_EQ(editeur(1)->documentHtml().value_or("").find("Titre de la page") != std::string::npos, true);
}

TEST_F(DhtmlEdit, PageReplacedFormattedAndRead)
{
    textessuivis = {"h$"};
    ASSERT_TRUE(lancer("DHTMLEDIT(L, 1,   <p>mot</p>   )\n",
                       {"SUBROUTINE(1)\nDHTMLEDIT(M, 1, -3)\nDHTMLEDIT(P, 1, 255)\nDHTMLEDIT(O, 1,Courier)\n"
                        "DHTMLEDIT(K, 1, h$)\nENDSUB(A)\n"}));
    ASSERT_NE(editeur(1), nullptr);
    EXPECT_NE(editeur(1)->documentHtml().value_or("").find("<p>mot</p>"), std::string::npos);
    ASSERT_TRUE(editeur(1)->execCommand("selectAll"));
    f.lancerevenement(20, 1);
    const std::string h = dernierTexte("h$");
    EXPECT_NE(h.find("<b>"), std::string::npos) << h;
    EXPECT_NE(h.find("#ff0000"), std::string::npos) << h;
    EXPECT_NE(h.find("Courier"), std::string::npos) << h;
}

TEST_F(DhtmlEdit, ATextResultIntoALiteralStopsTheRun)
{
    for (const char* lettre : {"J", "K"}) {
        EXPECT_FALSE(lancer(std::string("DHTMLEDIT(") + lettre + ", 1,texte)\napres = 1\n"));
        EXPECT_EQ(dernierEtat(), 1) << lettre;
    }
}

} // namespace
