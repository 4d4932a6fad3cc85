// Drawing surfaces: the framework's drawing methods on a picture box
// measured in pixels, user scales, and the device context they share.
#include "platform/forms/form.h"
#include "platform/forms/images.h"
#include "platform/forms/picturebox.h"
#include "platform/fs/chemins.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/texte.h"
#include "tests/support/testenv.h"

#include <functional>
#include <gtest/gtest.h>

using namespace forms;

namespace
{

class Toile : public Form
{
public:
    Toile() : Form("Toile") {}
    PictureBox p{*this, "Picture1"};

protected:
    void concevoir() override
    {
        setScaleMode(ScaleMode::Pixels);
        p.setBorderStyle(0);
        p.move(0, 0, 20, 10);
        p.setBackColor(0xFFFFFF);
        p.setScaleMode(ScaleMode::Pixels);
    }
};

// One character per pixel of the persistent picture: '#' for `encre`.
std::string rangee(PictureBox& p, int y, gdi::Couleur encre)
{
    std::string s;
    const QImage img = p.image();
    for (int x = 0; x < img.width(); ++x)
        s += gdi::depuisPixel(img.pixel(x, y) & 0xFFFFFFu) == encre ? '#' : '.';
    return s;
}

} // namespace

TEST(Dessin, LinesBoxesAndPoints)
{
    Toile t;
    auto& p = t.p;
    EXPECT_EQ(p.image().size(), QSize(20, 10));
    p.line(2, 1, 6, 1, 0);
    EXPECT_EQ(rangee(p, 1, 0), "..####.............."); // the last point is left out
    EXPECT_FLOAT_EQ(p.currentX(), 6);
    p.line(1, 3, 4, 5, 0xFF, TraitLigne::Boite); // a box takes both corners
    EXPECT_EQ(rangee(p, 3, 0xFF), ".####...............");
    EXPECT_EQ(rangee(p, 4, 0xFF), ".#..#...............");
    EXPECT_EQ(rangee(p, 5, 0xFF), ".####...............");
    p.line(10, 3, 12, 4, 0xFF00, TraitLigne::BoiteRemplie);
    EXPECT_EQ(rangee(p, 4, 0xFF00), "..........###.......");
    p.pset(15, 8, 0x123456);
    EXPECT_EQ(p.point(15, 8), 0x123456);
    EXPECT_EQ(p.point(25, 8), -1);
    EXPECT_EQ(p.point(-1, 0), -1);
    p.cls();
    EXPECT_EQ(rangee(p, 1, 0xFFFFFF), "####################");
    EXPECT_FLOAT_EQ(p.currentX(), 0);
}

TEST(Dessin, DrawModeAndFillStyleFollowIntoTheDeviceContext)
{
    Toile t;
    auto& p = t.p;
    p.setDrawMode(gdi::R2_XORPEN);
    p.line(0, 0, 5, 0, 0xFFFFFF);
    EXPECT_EQ(rangee(p, 0, 0), "#####...............");
    p.line(0, 0, 5, 0, 0xFFFFFF); // the same line again gives the picture back
    EXPECT_EQ(rangee(p, 0, 0xFFFFFF), "####################");
    p.setDrawMode(gdi::R2_COPYPEN);

    // The device context draws with the surface's pen and brush.
    p.setForeColor(0x0000FF);
    p.setFillStyle(0);
    p.setFillColor(0x00FF00);
    gdi::Dc dc = p.hDC();
    ASSERT_TRUE(dc.valide());
    gdi::Rectangle(dc, 2, 2, 6, 6);
    EXPECT_EQ(p.point(2, 2), 0x0000FF);
    EXPECT_EQ(p.point(3, 3), 0x00FF00);
    EXPECT_EQ(p.point(6, 6), 0xFFFFFF);
    // A filled circle uses the fill style too.
    p.circle(14, 5, 3, 0x0000FF);
    EXPECT_EQ(p.point(14, 5), 0x00FF00);
}

TEST(Dessin, UserScaleAndConversions)
{
    Toile t;
    auto& p = t.p;
    p.scale(0, 0, 2, 1); // the picture measures 2 across and 1 down
    EXPECT_EQ(p.scaleMode(), ScaleMode::User);
    EXPECT_FLOAT_EQ(p.scaleWidth(), 2);
    p.pset(1, 0.5f, 0);
    EXPECT_EQ(p.point(1, 0.5f), 0);
    EXPECT_EQ(p.image().pixel(10, 5) & 0xFFFFFFu, 0u);
    EXPECT_FLOAT_EQ(p.scaleX(1, ScaleMode::Pixels, ScaleMode::Twips), 15);
    EXPECT_FLOAT_EQ(p.scaleX(10, ScaleMode::Pixels, ScaleMode::User), 1);
    p.setScaleMode(ScaleMode::Twips);
    EXPECT_FLOAT_EQ(p.scaleWidth(), 300);
    EXPECT_FLOAT_EQ(p.scaleHeight(), 150);
}

TEST(Dessin, PrintMovesTheCurrentPoint)
{
    Toile t;
    auto& p = t.p;
    p.move(0, 0, 200, 100);
    p.setForeColor(0);
    const float h = p.textHeight("A");
    EXPECT_GT(h, 5);
    EXPECT_FLOAT_EQ(p.textHeight("A\r\nB"), 2 * h);
    EXPECT_GT(p.textWidth("WWW"), p.textWidth("i"));
    p.print("Ab", false);
    EXPECT_FLOAT_EQ(p.currentX(), p.textWidth("Ab"));
    p.print("cd");
    EXPECT_FLOAT_EQ(p.currentX(), 0);
    EXPECT_FLOAT_EQ(p.currentY(), h);
    // Something was drawn in the first line.
    const QImage img = p.image();
    bool encre = false;
    for (int x = 0; x < 40 && !encre; ++x)
        for (int y = 0; y < int(h) && !encre; ++y)
            encre = (img.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu;
    EXPECT_TRUE(encre);
}

TEST(Dessin, GrowingKeepsTheDrawingAndPictureSetsTheBackground)
{
    Toile t;
    auto& p = t.p;
    p.pset(3, 3, 0);
    p.move(0, 0, 40, 30);
    EXPECT_EQ(p.image().size(), QSize(40, 30));
    EXPECT_EQ(p.point(3, 3), 0);
    EXPECT_EQ(p.point(35, 25), 0xFFFFFF);
    QImage fond(4, 4, QImage::Format_RGB32);
    fond.fill(qRgb(255, 0, 0));
    p.setPicture(fond);
    EXPECT_EQ(p.point(3, 3), 0x0000FF); // red, low byte
    EXPECT_EQ(p.point(10, 10), 0xFFFFFF);
    p.paintPicture(fond, 10, 10, 8, 8);
    EXPECT_EQ(p.point(17, 17), 0x0000FF);
    EXPECT_EQ(p.point(18, 18), 0xFFFFFF);
    p.setBackColor(0); // clears the drawing, keeps the picture
    EXPECT_EQ(p.point(17, 17), 0);
    EXPECT_EQ(p.point(0, 0), 0x0000FF);
    p.setAutoSize(true);
    EXPECT_EQ(p.pixels().size(), QSize(4, 4));
}

TEST(Dessin, DrawTextMeasuresAndDrawsInTheSelectedFont)
{
    gdi::Dc dc = gdi::Dc::CreateCompatibleDC();
    gdi::SelectObject(dc, gdi::Bitmap::creer(200, 40));
    gdi::FillRect(dc, {0, 0, 200, 40}, gdi::CreateSolidBrush(0xFFFFFF));
    gdi::SelectObject(dc, gdi::policeDepuis("Arial", 12));
    gdi::Rect mesure{0, 0, 0, 0};
    const int h = gdi::DrawText(dc, "Texte", mesure, gdi::DT_CALCRECT | gdi::DT_SINGLELINE);
    EXPECT_GT(h, 10);
    EXPECT_GT(mesure.right, 20);
    EXPECT_EQ(mesure.bottom, h);
    EXPECT_EQ(gdi::GetTextExtentPoint32(dc, "Texte").width(), mesure.right);
    // Right-aligned text stays in the right part of the rectangle.
    gdi::SetBkMode(dc, gdi::TRANSPARENT);
    gdi::Rect zone{0, 0, 200, 40};
    gdi::DrawText(dc, "&Fin", zone, gdi::DT_RIGHT | gdi::DT_SINGLELINE);
    int gauche = 200;
    const QImage img = dc.bitmap().image();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            if ((img.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                gauche = std::min(gauche, x);
    EXPECT_GT(gauche, 150);
    EXPECT_LT(gauche, 200);
    EXPECT_EQ(gdi::familleLocale("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(gdi::familleLocale("Times New Roman"), "Liberation Serif");
}

TEST(Dessin, PicturesSavedAndLoadedByWindowsPath)
{
    const std::string dossier = chemins::versWindows(testenv::freshDir());
    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(qRgb(10, 20, 30));
    img.setPixel(2, 1, qRgb(200, 100, 50));
    const std::string chemin = dossier + "\\Image.bmp";
    ASSERT_TRUE(SavePicture(img, chemin));
    const QImage relue = LoadPicture(dossier + "\\IMAGE.BMP"); // without regard to case
    ASSERT_FALSE(relue.isNull());
    EXPECT_EQ(relue.size(), QSize(3, 2));
    EXPECT_EQ(relue.pixel(2, 1) & 0xFFFFFFu, 0xC86432u);
    EXPECT_TRUE(LoadPicture(dossier + "\\absente.bmp").isNull());
    EXPECT_TRUE(LoadPicture("").isNull());
    EXPECT_FALSE(SavePicture(QImage(), chemin));
}

TEST(Dessin, CircleAspectArcsAndPies)
{
    Toile t;
    auto& p = t.p;
    p.move(0, 0, 60, 40);
    // Aspect 0.5: 20 across, 10 down.
    p.circle(30, 20, 20, 0, {}, {}, 0.5);
    EXPECT_EQ(p.point(10, 20), 0);
    EXPECT_EQ(p.point(50, 20), 0);
    EXPECT_EQ(p.point(30, 10), 0);
    EXPECT_EQ(p.point(30, 5), 0xFFFFFF);
    EXPECT_FLOAT_EQ(p.currentX(), 30);
    p.cls();
    // A pie (negative angles) from 0 to pi/2, filled by the fill style.
    p.setFillStyle(0);
    p.setFillColor(0x00FF00);
    p.circle(30, 20, 15, 0, -0.0001, -M_PI / 2);
    EXPECT_EQ(p.point(36, 15), 0x00FF00); // inside the upper-right quarter
    EXPECT_EQ(p.point(24, 25), 0xFFFFFF); // the opposite quarter stays
    p.cls();
    // An arc alone fills nothing.
    p.circle(30, 20, 15, 0, 0.0, M_PI);
    EXPECT_EQ(p.point(30, 16), 0xFFFFFF);
    EXPECT_EQ(p.point(30, 5), 0);
}

// The persistent picture takes pixel memory only once something is drawn
// into it; what it reads back is the same either way.
TEST(Dessin, PixelsComeWithTheFirstDrawingAndGoWhenCleared)
{
    Toile t;
    auto& p = t.p;
    const auto sansPixels = [&p] { return p.hDC().bitmap().pixelUni().has_value(); };
    EXPECT_TRUE(sansPixels());
    p.move(0, 0, 300, 200);
    p.setBackColor(0x00FF00);
    EXPECT_TRUE(sansPixels());
    EXPECT_EQ(p.point(299, 199), 0x00FF00);
    EXPECT_EQ(p.image().size(), QSize(300, 200));
    EXPECT_EQ(p.image().pixel(150, 100), qRgb(0, 255, 0));
    EXPECT_TRUE(sansPixels());

    p.pset(5, 5, 0x0000FF);
    EXPECT_FALSE(sansPixels());
    p.move(0, 0, 320, 210); // grows: the drawing stays, the new parts take the background
    EXPECT_EQ(p.point(5, 5), 0x0000FF);
    EXPECT_EQ(p.point(310, 205), 0x00FF00);
    EXPECT_EQ(p.point(6, 5), 0x00FF00);
    p.cls();
    EXPECT_TRUE(sansPixels());
    EXPECT_EQ(p.point(5, 5), 0x00FF00);
    p.setBackColor(0xFFFFFF);
    p.move(0, 0, 40, 20); // shrinks without pixels
    EXPECT_TRUE(sansPixels());
    EXPECT_EQ(p.image().size(), QSize(40, 20));
    EXPECT_EQ(p.point(39, 19), 0xFFFFFF);
}

// A drawing put off reads back as if it had been drawn at once, whatever
// comes first after it: a read, a drawing over it, a resize, a clear or a
// change of the draw mode (the surface's mode is XOR, so that a drawing
// done later or in another mode shows).
TEST(Dessin, DrawingPutOffReadsBackAsIfDrawnAtOnce)
{
    const auto contour = [](gdi::Dc& dc) {
        const gdi::Pen plume = gdi::SelectObject(dc, gdi::CreatePen(0, 1, 0x0000FF));
        const gdi::Brush brosse = gdi::SelectObject(dc, gdi::brosseNulle());
        gdi::RoundRect(dc, 1, 1, 18, 9, 4, 4);
        gdi::SelectObject(dc, plume);
        gdi::SelectObject(dc, brosse);
    };
    struct Cas {
        const char* nom;
        std::function<void(PictureBox&)> ensuite;
    };
    const Cas cas[] = {
        {"read", [](PictureBox&) {}},
        {"drawn over", [](PictureBox& p) { p.line(0, 5, 20, 5, 0x00FF00); }},
        {"through hDC", [](PictureBox& p) { gdi::SetPixel(p.hDC(), 1, 5, 0x00FF00); }},
        {"grown", [](PictureBox& p) { p.move(0, 0, 30, 14); }},
        {"shrunk and grown again",
         [](PictureBox& p) {
             p.move(0, 0, 10, 6);
             p.move(0, 0, 20, 10);
         }},
        {"cleared", [](PictureBox& p) { p.cls(); }},
        {"new background", [](PictureBox& p) { p.setBackColor(0x808080); }},
        {"new picture",
         [](PictureBox& p) {
             QImage rouge(4, 4, QImage::Format_RGB32);
             rouge.fill(Qt::red);
             p.setPicture(rouge);
         }},
        {"draw mode after", [](PictureBox& p) { p.setDrawMode(gdi::R2_NOT); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Toile aussitot, differe;
        aussitot.p.setDrawMode(gdi::R2_XORPEN);
        differe.p.setDrawMode(gdi::R2_XORPEN);
        gdi::Dc dc = aussitot.p.hDC();
        contour(dc);
        differe.p.dessinerAuBesoin(contour);
        c.ensuite(aussitot.p);
        c.ensuite(differe.p);
        EXPECT_EQ(differe.p.point(10, 1), aussitot.p.point(10, 1));
        EXPECT_EQ(differe.p.image(), aussitot.p.image());
    }
    // Two drawings put off are drawn in their order.
    Toile t;
    t.p.dessinerAuBesoin([](gdi::Dc& dc) { gdi::SetPixel(dc, 3, 3, 0x0000FF); });
    t.p.dessinerAuBesoin([](gdi::Dc& dc) { gdi::SetPixel(dc, 3, 3, 0x00FF00); });
    EXPECT_EQ(t.p.point(3, 3), 0x00FF00);
}

// Lines drawn by the drawing methods show wherever the picture goes next:
// read back, painted on screen, kept by a resize; a clear or a new
// background takes them away for good.
TEST(Dessin, LinesShowWhereverThePictureGoesNext)
{
    struct Cas {
        const char* nom;
        std::function<void(PictureBox&)> ensuite;
        bool restent;
    };
    const Cas cas[] = {
        {"read", [](PictureBox&) {}, true},
        {"painted", [](PictureBox& p) { p.widgetQt()->grab(); }, true},
        {"grown", [](PictureBox& p) { p.move(0, 0, 30, 14); }, true},
        {"cleared", [](PictureBox& p) { p.cls(); }, false},
        {"new background", [](PictureBox& p) { p.setBackColor(0x808080); }, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Toile t;
        auto& p = t.p;
        for (int i = 0; i < 100; ++i) // enough lines to be drawn a band at a time
            p.line(0, 2, 20, 2, i % 2 == 0 ? 0x0000FF : 0x00FF00);
        p.line(3, 0, 3, 10, 0x00FF00);
        c.ensuite(p);
        if (c.nom == std::string("painted")) {
            const QImage vu = p.widgetQt()->grab().toImage();
            EXPECT_EQ(vu.pixel(5, 2) & 0xFFFFFFu, 0x00FF00u);
            EXPECT_EQ(vu.pixel(3, 7) & 0xFFFFFFu, 0x00FF00u);
        }
        const std::string trace = c.restent ? "...#................" : "....................";
        const std::string ligne = c.restent ? "####################" : "....................";
        EXPECT_EQ(rangee(p, 2, 0x00FF00).substr(0, 20), ligne);
        EXPECT_EQ(rangee(p, 7, 0x00FF00).substr(0, 20), trace);
    }
}
