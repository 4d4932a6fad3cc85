// PAO V and W in the real run-time window (offscreen): what each drawing
// mode puts on a surface, and what the surface then records.
#include <QImage>

#include "script/gadgets/essaisgadgets.h"
#include "script/layout/elementpao.h"
#include "script/layout/layout.h"

namespace
{

struct InstallationPao {
    InstallationPao() { Vexo::installerinstructionspao(); }
};

class DessinPao : private InstallationPao, public essaisgadgets::Fixture
{
protected:
    // Page 2: a blue block framed in red (group 1) holding black text, and a
    // green block of group 3 placed before it in the list.
    const std::string page = "PAO(C,Deux,vert, 2, 2, 120, 10, 60, 40, r)\nPAO(I, 2, 2, 65280)\n"
                             "PAOACTIVE(I, 2, 2, 3, g)\n"
                             "PAO(C,Deux,bloc, 2, 1, 10, 10, 100, 80, r)\nPAO(I, 2, 1, 16711680)\n"
                             "PAO(K, 2, 1, 1, 3, 255)\nPAOACTIVE(I, 2, 1, 1, g)\n"
                             "PAO(T, 2, 1,Arial, 10, 0, 0, 0, 0)\nPAO(Q, 2, 1, 0, 0, 0, 84)\n"
                             "PAO(P, 2, 1,Un texte assez long pour aller sur deux lignes, p)\n";
    bool dessiner(const std::string& corps)
    {
        suivis = {"v", "w"};
        if (!lancer("", {"SUBROUTINE(1)\n" + page + corps + "\nENDSUB(A)\n"}))
            return false;
        f.OPicture[3].move(0, 0, 200, 150);
        f.OPicture[3].setBackColor(0xFFFFFF);
        f.lancerevenement(20, 1);
        return Vexo::fenetrechargee() != nullptr;
    }
    gdi::Couleur pixel(int x, int y) { return gdi::depuisPixel(f.OPicture[3].image().pixel(x, y)); }
    int compter(gdi::Couleur c, QRect r)
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += pixel(x, y) == c ? 1 : 0;
        return n;
    }
};

TEST_F(DessinPao, Mode3DessineFondsCadresEtTexte)
{
    ASSERT_TRUE(dessiner("PAO(V, 3, 2, 3, v)"));
    EXPECT_EQ(dernier("v"), 1);
    EXPECT_EQ(pixel(100, 87), 16711680u);             // the block's background
    EXPECT_EQ(pixel(11, 50), 255u);                   // its red frame, over the background
    EXPECT_EQ(pixel(150, 30), 65280u);                // the green block
    EXPECT_EQ(pixel(195, 140), 0xFFFFFFu);            // the surface's back colour
    EXPECT_GT(compter(0, QRect(14, 12, 90, 36)), 20); // the text's black pixels, two lines
    EXPECT_GT(compter(0, QRect(14, 30, 90, 16)), 5);
    EXPECT_EQ(Vexo2::emplacementspao[0][3], 2);
    EXPECT_EQ(Vexo2::emplacementspao[1][3], 0);
}

TEST_F(DessinPao, Mode1SansTexteMode0EnContour)
{
    ASSERT_TRUE(dessiner("PAO(V, 3, 2, 1, v)"));
    EXPECT_EQ(compter(0, QRect(14, 12, 90, 36)), 0);
    EXPECT_EQ(pixel(60, 70), 16711680u);
    ASSERT_TRUE(dessiner("PAO(V, 3, 2, 0, v)"));
    EXPECT_EQ(pixel(60, 70), 0xFFFFFFu);              // no background in the outline view
    EXPECT_GT(compter(0, QRect(10, 10, 101, 1)), 10); // the dotted outline
    EXPECT_LT(compter(0, QRect(10, 10, 101, 1)), 95);
}

TEST_F(DessinPao, GroupeSeulOuCacheEtPageVide)
{
    ASSERT_TRUE(dessiner("PAO(W, 3, 2, 3, 3, w)"));
    EXPECT_EQ(dernier("w"), 1);
    EXPECT_EQ(pixel(150, 30), 65280u);
    EXPECT_EQ(pixel(60, 70), 0xFFFFFFu); // group 1 left out
    EXPECT_EQ(Vexo2::emplacementspao[1][3], 3);
    ASSERT_TRUE(dessiner("PAOACTIVE(N, 3, 3, 1)\nPAO(W, 3, 2, 3, 3, w)\nPAO(V, 3, 9, 3, v)"));
    EXPECT_EQ(dernier("w"), 0);
    EXPECT_EQ(dernier("v"), 0);
    EXPECT_EQ(pixel(60, 70), 0xFFFFFFu);
    EXPECT_EQ(Vexo2::emplacementspao[0][3], 0);
    Vexo2::masquesgroupes = {};
}

TEST_F(DessinPao, MiseVideLaisseLaSurface)
{
    ASSERT_TRUE(dessiner("PAO(V, 3, 2, 3, w)\nPAO(A)\nPAO(V, 3, 2, 3, v)"));
    EXPECT_EQ(dernier("v"), 0);
    EXPECT_EQ(pixel(100, 87), 16711680u);
}

} // namespace
