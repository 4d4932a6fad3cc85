// PAOCOMMANDS F: the last mouse event of the window and the element under it.
#include "script/layout/essaispao.h"
#include "script/layout/window/fenetrepao.h"
#include "script/runwindow/jeux.h"

namespace
{

using namespace essaispao;

class Souris : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Vexo::installerpaofenetre();
    }
    void TearDown() override
    {
        Vexo::evenementsouris = {};
        Fixture::TearDown();
    }
    // Page 2 on surface 4, its element 1 at (10, 10, 100, 50); then F after
    // the mouse event.
    static int apres(Vexo::EvenementSouris m)
    {
        ElementPao e = el("2:1");
        e.gauche = 10, e.haut = 10, e.largeur = 100, e.hauteur = 50;
        return lancer("PAOCOMMANDS(A, 4, 2)\nPAOCOMMANDS(F, s, x, y, p, n)\n", {e},
                      [m] { Vexo::evenementsouris = m; });
    }
};

TEST_F(Souris, SurUneSurfaceOuAilleurs)
{
    ASSERT_EQ(apres({4, 1, 60.5, 29.5}), 0);
    EXPECT_EQ(essais::nombre("s"), 4);
    EXPECT_EQ(essais::nombre("x"), 60);
    EXPECT_EQ(essais::nombre("y"), 30);
    EXPECT_EQ(essais::nombre("p"), 2);
    EXPECT_EQ(essais::nombre("n"), 1);
    ASSERT_EQ(apres({4, 1, 300, 300}), 0);
    EXPECT_EQ(essais::nombre("s"), 0);
    EXPECT_EQ(essais::nombre("x"), 300);
    EXPECT_EQ(essais::nombre("n"), 0);
    ASSERT_EQ(apres({25, 1, 60, 30}), 0);
    EXPECT_EQ(essais::nombre("x"), 0);
}

} // namespace
