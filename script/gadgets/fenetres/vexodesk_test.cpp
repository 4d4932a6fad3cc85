// VEXODESK on the real window: the desk's layout, pages, start menu and
// close button, and the background copied onto the pages.
#include <QDir>
#include <QImage>

#include "controls/coollistbox.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/liensbureau.h"
#include "script/runwindow/registre.h"
#include "start/globales.h"

namespace
{

class Bureau : public essaisgadgets::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Module1::dossierdonnees = chemins::versWindows(temporaire.path());
    }
    void TearDown() override
    {
        Vexo::liensbureau().papierpeint = nullptr;
        Fixture::TearDown();
    }
    // VEXODESK A with its operands, then the statements; script 20 adds
    // its V0 to x.
    bool lancer(const std::string& a, const std::string& instructions = "")
    {
        suivis.push_back("x");
        return ouvrirprogramme({"VEXODESK(A, " + a + ")\n" + instructions, "x = x + V0\n"});
    }
    Vexo::BureauVexo& b = f.bureau;
};

TEST_F(Bureau, ALaysTheDeskOut)
{
    suivis = {"p", "h"};
    ASSERT_TRUE(lancer("20, 50, 255,, 0, 0, 0, 0, 0", "VEXODESK(B, p)\nVEXODESK(H, h)\n"));
    const float W = f.scaleWidth(), H = f.scaleHeight();
    EXPECT_EQ(f.width(), forms::Screen::width());
    EXPECT_EQ(f.backColor(), 255u);
    EXPECT_EQ(f.Visual.pixels(), QRect(0, 0, static_cast<int>(W), static_cast<int>(H) - 40));
    EXPECT_EQ(f.Visual.backColor(), 0xFAF8F7u);
    EXPECT_FALSE(f.Visual.visible());
    EXPECT_EQ(dernier("p"), 15);
    EXPECT_EQ(dernier("h"), 0);
    EXPECT_EQ(Vexo::pagecourante, 1);
    EXPECT_EQ(f.Feuille.width(), 15 * W);
    EXPECT_TRUE(b.Barsys1.visible());
    EXPECT_EQ(b.Barsys1.top(), H - 40);
    EXPECT_EQ(b.Image20.left(), W - 30);
    EXPECT_EQ(b.Image22.left() + b.Image22.width(), b.Image20.left());
    EXPECT_EQ(b.Picture3.height(), 100);
    // The list takes whole rows of its entries within its 66 pixels.
    EXPECT_GT(b.Bbureau2.height(), 0);
    EXPECT_LE(b.Bbureau2.height(), 66);
    EXPECT_EQ(b.Picture3.top(), b.Barsys1.top() - 101);
    EXPECT_EQ(Vexo::drapfenetre, 1);
}

TEST_F(Bureau, PlacesOfTheDeskArea)
{
    struct Cas {
        const char* a;
        int l, t, dw, dh; // the area's width and height less the window's
    };
    const Cas cas[] = {{"0, 300, 0,, 2, 10, 10, 10, 10", 0, 0, 0, -40},
                       {"0, 300, 0,, 0, 0, 0, 0, 0", 0, 0, 0, -40},
                       {"0, 300, 0,, 0, 10, 200, 20, 100", 10, 20, 200, 100},
                       {"0, 300, 0,, 1, 10, 10, 10, 10", 10, 10, -20, -60}};
    for (const Cas& c : cas) {
        suivis = {"p"};
        ASSERT_TRUE(lancer(c.a, "VEXODESK(B, p)\n")) << c.a;
        EXPECT_EQ(dernier("p"), 0);
        EXPECT_EQ(Vexo::pagecourante, 0);
        const int W = static_cast<int>(f.scaleWidth()), H = static_cast<int>(f.scaleHeight());
        const QRect attendu(c.l, c.t, c.dw > 0 ? c.dw : W + c.dw, c.dh > 0 ? c.dh : H + c.dh);
        EXPECT_EQ(f.Visual.pixels(), attendu) << c.a;
        f.term_Click();
    }
}

TEST_F(Bureau, ShowingTheDeskArea)
{
    suivis = {"a", "b", "c"};
    ASSERT_TRUE(lancer("0, 300, 0,, 0, 0, 0, 0, 0",
                       "VEXODESK(G, 7)\nVEXODESK(H, a)\nVEXODESK(G, -3)\nVEXODESK(H, b)\nVEXODESK(G, 1.9)\n"
                       "VEXODESK(H, c)\n"));
    EXPECT_EQ(dernier("a"), 1);
    EXPECT_EQ(dernier("b"), 0);
    EXPECT_EQ(dernier("c"), 1);
}

TEST_F(Bureau, StartMenuEntries)
{
    std::string entrees;
    for (int i = 0; i < 31; ++i)
        entrees += "VEXODESK(C,e" + std::to_string(i) + ", 1, 20, 1)\n";
    ASSERT_TRUE(
        lancer("0, 300, 0,, 0, 0, 0, 0, 0",
               "VEXODESK(C,  fichiers , 3, 125, 7000)\nVEXODESK(C,   , 1, 20, 1)\nVEXODESK(C,x, 1, 3, 1)\n" +
                   entrees + "VEXODESK(C,trop, 1, 20, 1)\n"));
    controls::CoolListBox& l = b.Bbureau2;
    EXPECT_EQ(l.ListCount(), 32);
    std::string t;
    l.ItemText(0, t);
    EXPECT_EQ(t, "Fichiers");
    EXPECT_EQ(Vexo::tabmenudemarrer[0][0], 120);
    EXPECT_EQ(Vexo::tabmenudemarrer[0][1], 6535);
    EXPECT_EQ(Vexo::tabmenudemarrer[1][0], 10);
    l.ItemText(31, t);
    EXPECT_EQ(t, "E29");
    // The start button shows the menu; an entry runs its event and hides it.
    b.Image18.onClick.raise();
    EXPECT_TRUE(b.Picture3.visible());
    l.setListIndex(2);
    l.onClick.raise();
    EXPECT_EQ(dernier("x"), 1);
    EXPECT_FALSE(b.Picture3.visible());
}

TEST_F(Bureau, TheCloseButton)
{
    ASSERT_TRUE(lancer("0, 300, 0,, 0, 0, 0, 0, 0", "VEXODESK(D, 20, 3)\n"));
    EXPECT_EQ(b.Image20.tag(), "20:3");
    b.Image20.onClick.raise();
    EXPECT_EQ(dernier("x"), 3);
    EXPECT_TRUE(f.isLoaded());
    f.term_Click();
    ASSERT_TRUE(lancer("0, 300, 0,, 0, 0, 0, 0, 0", "VEXODESK(D, 25, 0)\n"));
    EXPECT_EQ(b.Image20.tag(), "20:0");
    b.Image20.onClick.raise();
    EXPECT_FALSE(f.isLoaded());
}

// Without the main window's wallpaper a plain picture of ours fills the
// desk; with it, the default background is written once under the data tree.
TEST_F(Bureau, TheDefaultBackground)
{
    const QString defaut = temporaire.filePath("VexoDesk.bmp");
    ASSERT_TRUE(lancer("0, 300, 0,, 0, 0, 0, 0, 0"));
    EXPECT_FALSE(QFile::exists(defaut));
    EXPECT_NE(f.image().pixel(10, 10), QColor(Qt::black).rgb());
    f.term_Click();
    Vexo::liensbureau().papierpeint = [] {
        QImage i(64, 48, QImage::Format_RGB32);
        i.fill(QColor(0, 128, 0));
        return i;
    };
    ASSERT_TRUE(lancer("0, 300, 0,, 0, 0, 0, 0, 0"));
    EXPECT_TRUE(QFile::exists(defaut));
    EXPECT_EQ(QColor(f.Feuille.image().pixel(20, 20)), QColor(0, 128, 0));
}

// E draws a file over the window and copies it to the pages, leaving the
// sheet's own colour where the picture has the key colour.
TEST_F(Bureau, TheKeyColourKeepsTheSheet)
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(QColor(200, 0, 0));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 50; ++x)
            image.setPixel(x, y, qRgb(0, 255, 255));
    ASSERT_TRUE(image.save(temporaire.filePath("fond.bmp")));
    suivis = {"x"};
    ASSERT_TRUE(ouvrirprogramme({"VEXODESK(A, 2, 300, 0,, 0, 0, 0, 0, 0)\n",
                                 "VEXODESK(E,temp:\\fond.bmp)\nVEXODESK(E,temp:\\absent.bmp)\n"}));
    const int W = Vexo::largeurpagefeuille;
    const QRgb avant = f.Feuille.image().pixel(10, 10);
    f.lancerevenement(20, 0);
    const QImage feuille = f.Feuille.image();
    EXPECT_EQ(feuille.pixel(10, 10), avant);
    EXPECT_EQ(QColor(feuille.pixel(W - 10, 10)), QColor(200, 0, 0));
    EXPECT_EQ(QColor(feuille.pixel(2 * W - 10, 10)), QColor(200, 0, 0));
}

} // namespace
