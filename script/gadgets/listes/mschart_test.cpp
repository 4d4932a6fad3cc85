// MSCHART on the real window.
#include "platform/ocx/graphique.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/registre.h"

namespace
{

class Graphiques : public essaisgadgets::Fixture
{
protected:
    bool lancer(const std::string& instructions)
    {
        suivis.push_back("x");
        return ouvrirprogramme({"WINDOW(A, 800, 600)\n" + instructions, "x = x + V0\n"});
    }
    ocx::MSChart* graphique(int n) { return f.element<ocx::MSChart>(Vexo::genres::mschar, n); }
};

TEST_F(Graphiques, ADefinesAndShowsAChart)
{
    suivis = {"s", "p"};
    ASSERT_TRUE(lancer("MSCHART(A, 2, 10, 20, 300, 200, 1, 20, 3)\nMSCHART(Q, 2, s, p)\n"));
    ocx::MSChart* g = graphique(2);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->visible());
    EXPECT_EQ(g->pixels(), QRect(10, 20, 300, 200));
    EXPECT_TRUE(g->showLegend());
    EXPECT_EQ(g->tag(), "20:3");
    EXPECT_FALSE(graphique(1)->visible());
    EXPECT_EQ(dernier("s"), 0);
    EXPECT_EQ(dernier("p"), 0);
}

TEST_F(Graphiques, ChartNumbersAreLimited)
{
    ASSERT_TRUE(lancer("MSCHART(A, 200, 1, 1, 50, 50, 0, 0, 0)\nMSCHART(O, -1, 0,Zero)\n"));
    EXPECT_TRUE(graphique(127)->visible());
    EXPECT_EQ(graphique(0)->titleText(), "Zero");
}

TEST_F(Graphiques, TheGridAndTheCurrentPoint)
{
    suivis = {"r", "c", "l", "c0", "r0", "v", "w", "vide"};
    ASSERT_TRUE(lancer("MSCHART(G, 1, 0, 3)\nMSCHART(G, 1, 5, 0)\nMSCHART(H, 1, r, c)\n"
                       "MSCHART(I, 1, 0, 0)\nMSCHART(I, 1, 1, 99)\nMSCHART(J, 1, r0, c0)\n"
                       "MSCHART(K, 1, 2.5)\nMSCHART(L, 1, v)\nMSCHART(K, 1.9, 7.75)\nMSCHART(L, 1, w)\n"
                       "MSCHART(G, 1, 0, 6)\nMSCHART(I, 1, 0, 6)\nMSCHART(L, 1, vide)\n"));
    EXPECT_EQ(dernier("r"), 3);
    EXPECT_EQ(dernier("c"), 1);
    EXPECT_EQ(dernier("r0"), 1);
    EXPECT_EQ(dernier("c0"), 1);
    EXPECT_EQ(dernier("v"), 2.5);
    EXPECT_EQ(dernier("w"), 7.75);
    EXPECT_EQ(dernier("vide"), 0);
}

TEST_F(Graphiques, TypesLabelsTextsAndFonts)
{
    ASSERT_TRUE(
        lancer("MSCHART(N, 1, 20)\nMSCHART(N, 2, -1)\nMSCHART(M, 1, 0,  Janvier )\nMSCHART(M, 1, 1,Nord)\n"
               "MSCHART(O, 1, 0,Titre)\nMSCHART(O, 1, 1,Note)\nMSCHART(O, 1, 0,)\n"
               "MSCHART(P, 1, 2, Arial , 10, 2, 1)\nMSCHART(P, 1, 0,Arial, 14, 3, 1)\n"
               "MSCHART(P, 1, 0,Arial, 14, 0, 1)\n"));
    ocx::MSChart* g = graphique(1);
    EXPECT_EQ(g->chartType(), 16);
    EXPECT_EQ(graphique(2)->chartType(), 0);
    EXPECT_EQ(g->rowLabel(), "  Janvier ");
    EXPECT_EQ(g->columnLabel(), "Nord");
    EXPECT_EQ(g->titleText(), "");
    EXPECT_EQ(g->footnoteText(), "Note");
    EXPECT_EQ(g->legendFont().name(), "Arial");
    EXPECT_EQ(g->legendFont().size(), 10);
    EXPECT_TRUE(g->legendFont().bold());
    EXPECT_EQ(g->titleFont().size(), 14);
    EXPECT_FALSE(g->titleFont().italic());
    EXPECT_FALSE(g->titleFont().bold());
}

TEST_F(Graphiques, ShowEnableAndPlaceOnThePage)
{
    ASSERT_TRUE(
        lancer("WINDOW(G, 0, 0, 0, 0, 400, 300)\nWINDOW(L, 4)\nWINDOW(M, 3, 1)\n"
               "MSCHART(B, 1, 5, 6, 70, 80)\nMSCHART(C, 1, 1)\nMSCHART(E, 1, 0)\nMSCHART(D, 1, 1)\n"));
    ocx::MSChart* g = graphique(1);
    EXPECT_EQ(g->pixels(), QRect(5 + 2 * 400, 6, 70, 80));
    EXPECT_TRUE(g->visible());
    EXPECT_FALSE(g->enabled());
}

// A click on a bar records its series and point, then runs the chart's tag.
TEST_F(Graphiques, AClickFeedsQAndRunsTheTag)
{
    suivis = {"s", "p"};
    ASSERT_TRUE(lancer("MSCHART(A, 1, 0, 0, 300, 200, 0, 20, 4)\n"));
    graphique(1)->onPointSelected.raise(3, 2, 1, 0);
    EXPECT_EQ(Vexo::selgraphes[1][0], 3);
    EXPECT_EQ(Vexo::selgraphes[1][1], 2);
    EXPECT_EQ(dernier("x"), 4);
}

} // namespace
