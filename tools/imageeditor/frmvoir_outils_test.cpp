#include "tools/imageeditor/frmvoir_essai.h"

#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/gdi/formes.h"
#include "tools/imageeditor/effets.h"
#include "tools/imageeditor/fichiersimage.h"
#include "tools/imageeditor/objets.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QRegion>

#include <optional>

using namespace Module1;
using Module1::essai::FenetreImage;
using Module1::essai::uni;

namespace
{

constexpr QRgb blancpixel = 0xFFFFFFFF;

} // namespace

TEST_F(FenetreImage, TheToolMenuArmsEachToolWithItsValues)
{
    const struct {
        const char* cle;
        std::vector<int16_t> choix;
        std::vector<std::string> textes;
        int16_t outil, outilarme, effet, parameffet, remplissage;
    } cas[] = {
        {"ellipse", {6}, {}, 3, 1, 0, 0, -1},
        {"ellipse", {0}, {}, 0, 0, 0, 0, 0},
        {"rectangle", {7}, {}, 4, 1, 0, 0, -1},
        {"arc de cercle", {}, {}, 14, 1, 0, 0, 0},
        {"tracer", {}, {}, 7, 0, 0, 0, 0},
        {"remplir", {}, {}, 2, 0, 0, 0, 0},
        {"kblur", {}, {}, 18, 1, 4, 0, 0},
        {"desaturation", {}, {}, 18, 1, 44, 0, 0},
        {"encadrement", {6}, {"300"}, 19, 1, 6, 100, 0},
        {"grille", {10}, {"2", "17"}, 20, 1, 10, 4, 0},
        // A cancelled second prompt keeps the values given and arms nothing.
        {"grille", {11}, {"50"}, 0, 0, 11, 50, 0},
    };
    for (const auto& c : cas) {
        f.effet = f.parameffet = f.remplissage = 0;
        reponses.assign(c.choix.begin(), c.choix.end());
        textesrepondus.assign(c.textes.begin(), c.textes.end());
        menu(c.cle);
        EXPECT_EQ(f.outil, c.outil) << c.cle;
        EXPECT_EQ(f.outilarme, c.outilarme) << c.cle;
        EXPECT_EQ(f.effet, c.effet) << c.cle;
        EXPECT_EQ(f.parameffet, c.parameffet) << c.cle;
        EXPECT_EQ(f.remplissage, c.remplissage) << c.cle;
    }
    EXPECT_EQ(f.tailleoutil, 17);
    // The rounded corners' prompt: held to 4 .. 100.
    for (const auto& [texte, rayon] : {std::pair{"2", 4}, {"abc", 4}, {"250", 100}, {"12.5", 12}}) {
        reponses = {8};
        textesrepondus = {texte};
        menu("rectangle");
        EXPECT_EQ(f.outil, 13) << texte;
        EXPECT_EQ(f.rayoncoins, rayon) << texte;
    }
    // Undo keeps the tool armed.
    menu("undo");
    EXPECT_EQ(f.outil, 13);
    EXPECT_EQ(f.outilarme, 1);
}

TEST_F(FenetreImage, AStrokeIsOneUndoStepAndANewStrokeEmptiesRedo)
{
    const QImage avant = f.dib1.image().copy();
    menu("tracer");
    trait(1, {{10, 10}, {30, 10}, {30, 40}});
    const QImage trace = f.dib1.image().copy();
    EXPECT_EQ(pixel(20, 10), qRgb(0, 0, 0));
    EXPECT_EQ(pixel(30, 25), qRgb(0, 0, 0));
    EXPECT_EQ(f.dib1.image(), f.Picimage.image().convertToFormat(QImage::Format_BGR888));
    menu("undo");
    EXPECT_EQ(f.dib1.image(), avant);
    EXPECT_EQ(f.Picimage.image().convertToFormat(QImage::Format_BGR888), avant);
    menu("redo");
    EXPECT_EQ(f.dib1.image(), trace);
    menu("undo");
    EXPECT_EQ(f.outil, 7);
    trait(2, {{50, 50}});
    EXPECT_EQ(pixel(50, 50), blancpixel); // the right button's colour is white
    EXPECT_FALSE(f.historique.peutrefaire());
}

TEST_F(FenetreImage, FillPickAndLinesByButton)
{
    f.couleur1 = int32_t(gdi::RGB(255, 0, 0));
    f.Picselected.setBackColor(gdi::Couleur(f.couleur1));
    f.couleur2 = int32_t(gdi::RGB(0, 0, 255));
    menu("ligne");
    trait(2, {{5, 5}, {40, 5}});
    EXPECT_EQ(pixel(20, 5), qRgb(0, 0, 255)); // the right button's line
    trait(1, {{5, 8}, {40, 8}});
    EXPECT_EQ(pixel(20, 8), qRgb(255, 0, 0));
    f.couleur2 = 0xFFFFFF;
    menu("remplir");
    const QImage avant = f.dib1.image().copy();
    f.Picimage_MouseDown(2, 100, 100); // white on white
    EXPECT_EQ(f.dib1.image(), avant);
    f.Picimage_MouseDown(4, 100, 100); // the middle button paints nothing
    EXPECT_EQ(f.dib1.image(), avant);
    f.Picimage_MouseDown(1, 100, 100);
    EXPECT_EQ(pixel(300, 300), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(20, 8), qRgb(255, 0, 0));
    menu("undo");
    EXPECT_EQ(f.dib1.image(), avant);
    // The pick: the left button changes the first colour only.
    menu("extraire couleur");
    f.historique.vider();
    f.Picimage_MouseDown(1, 20, 8);
    f.Picimage_MouseUp(1, 20, 8);
    EXPECT_EQ(f.couleur1, int32_t(gdi::RGB(255, 0, 0)));
    f.Picimage_MouseDown(1, 200, 200);
    EXPECT_EQ(f.couleur1, 0xFFFFFF);
    EXPECT_EQ(f.couleur2, 0xFFFFFF);
    EXPECT_EQ(f.Picselected.backColor(), 0xFFFFFFu);
    EXPECT_FALSE(f.historique.peutannuler());
}

TEST_F(FenetreImage, BandToolsDrawOnReleaseAndRearm)
{
    f.couleur1 = int32_t(gdi::RGB(0, 0, 255));
    reponses = {6};
    menu("rectangle");
    trait(1, {{50, 40}, {20, 10}}); // up and to the left
    EXPECT_EQ(pixel(20, 10), qRgb(0, 0, 255));
    // A drag of 30 pixels: columns 20 .. 49.
    EXPECT_EQ(pixel(49, 39), qRgb(0, 0, 255));
    EXPECT_EQ(pixel(50, 39), blancpixel);
    EXPECT_EQ(pixel(35, 25), blancpixel);
    EXPECT_EQ(f.outilarme, 1);
    EXPECT_EQ(f.xdepart, 5);
    EXPECT_FALSE(f.Shape.visible());
    // A right press with the gradient covers the whole picture at once.
    reponses = {6, 8};
    deuxrepondues = {{int32_t(gdi::RGB(0, 0, 0)), int32_t(gdi::RGB(255, 255, 255))}};
    menu("d\xE9grade");
    ASSERT_EQ(f.outil, 17);
    f.Picimage_MouseDown(2, 5, 5);
    EXPECT_EQ(pixel(0, 200), qRgb(0, 0, 0));
    EXPECT_EQ(pixel(639, 200), qRgb(255, 255, 255));
    const QImage apres = f.dib1.image().copy();
    f.Picimage_MouseUp(2, 5, 5);
    EXPECT_EQ(f.dib1.image(), apres);
    // Blur on a dragged rectangle leaves the outside alone.
    menu("kblur");
    const QImage avant = f.dib1.image().copy();
    trait(1, {{100, 100}, {150, 130}});
    int changes = 0;
    for (int y = 0; y < 480; y += 2)
        for (int x = 0; x < 640; x += 2) {
            const bool dedans = x >= 100 && x < 150 && y >= 100 && y < 130;
            if (!dedans)
                ASSERT_EQ(pixel(x, y), avant.pixel(x, y)) << x << "," << y;
            else
                changes += pixel(x, y) != avant.pixel(x, y);
        }
    EXPECT_GT(changes, 0);
    menu("undo");
    EXPECT_EQ(f.dib1.image(), avant);
}

// An ellipse band that a drag left without width (a pointer between two
// pixels) cannot be drawn: the picture stays, the band goes and the tool
// stops (tool 0); a band with a width draws.
TEST_F(FenetreImage, AnEllipseBandWithoutWidthStopsTheTool)
{
    f.couleur1 = int32_t(gdi::RGB(0, 0, 255));
    const struct {
        float x;
        int16_t outil;
        bool trace;
    } cas[] = {{50.2f, 0, false}, {60, 3, true}};
    for (const auto& c : cas) {
        reponses = {6};
        menu("ellipse");
        ASSERT_EQ(f.outil, 3);
        const QImage avant = f.dib1.image().copy();
        trait(1, {{50, 40}, {c.x, 70}});
        EXPECT_EQ(f.outil, c.outil) << c.x;
        EXPECT_EQ(f.dib1.image() != avant, c.trace) << c.x;
        EXPECT_FALSE(f.Shape.visible()) << c.x;
        EXPECT_EQ(f.outilarme, 1) << c.x;
    }
}

TEST_F(FenetreImage, TheMagnifierOpensOnlyWhereItsSquareFits)
{
    reponses = {7, 8}; // a new sheet, then 75 pixels
    feuille("100", "60");
    menu("loupe");
    EXPECT_FALSE(f.Picture4.visible());
    EXPECT_EQ(f.outil, 0);
    reponses = {7, 6}; // a new sheet, then 25 pixels
    feuille("25", "25");
    menu("loupe");
    EXPECT_TRUE(f.Picture4.visible());
    EXPECT_EQ(f.outil, 16);
    EXPECT_EQ(f.epaisseur, 1);
}

TEST_F(FenetreImage, TheMagnifierPaintsThePixelUnderThePointer)
{
    reponses = {9}; // 100 pixels
    menu("loupe");
    ASSERT_EQ(f.outil, 16);
    f.couleur1 = int32_t(gdi::RGB(0, 128, 0));
    f.xdepart = 40;
    f.ydepart = 30;
    f.Picture4_MouseDown(1, 12, 7);
    f.Picture4_MouseDown(1, 4.9f, 0);
    f.Picture4_MouseDown(2, 12, 7); // picks, paints nothing
    EXPECT_EQ(f.couleur1, int32_t(gdi::RGB(0, 128, 0)));
    menu("arreter"); // closes the magnifier into buffer 1
    EXPECT_FALSE(f.Picture4.visible());
    EXPECT_EQ(pixel(42, 31), qRgb(0, 128, 0));
    EXPECT_EQ(pixel(40, 30), qRgb(0, 128, 0));
    EXPECT_EQ(pixel(41, 31), blancpixel);
    menu("undo");
    EXPECT_EQ(pixel(42, 31), blancpixel);
}

TEST_F(FenetreImage, AnObjectIsTakenIntoBufferThreeAndStamped)
{
    dossierracine = chemins::versWindows(base + "/racine");
    const QString dossier = base + "/racine/COMMON/data/objets/fleurs";
    QDir().mkpath(dossier);
    QImage objet = uni(40, 30, qRgb(255, 0, 255));
    for (int y = 5; y < 25; ++y)
        for (int x = 5; x < 35; ++x)
            objet.setPixel(x, y, qRgb(0, 0, 200));
    ASSERT_TRUE(objet.save(dossier + "/rose.BMP"));
    QFile(dossier + "/abime.bmp").open(QIODevice::WriteOnly);
    menu("objets");
    ASSERT_TRUE(f.Picture2.visible());
    ASSERT_EQ(f.Combo2.listCount(), 1);
    f.Combo2.setListIndex(0);
    f.Combo2.onClick.raise();
    ASSERT_EQ(f.tabobjets.size(), 2u);
    // An object that cannot be read ends the double click with no change.
    f.objetcourant = int16_t(f.tabobjets[0] == "abime.bmp" ? 1 : 2);
    f.Image1_DblClick();
    EXPECT_TRUE(f.Picture2.visible());
    EXPECT_EQ(f.outil, 0);
    f.montrerobjet(int16_t(f.tabobjets[0] == "rose.BMP" ? 1 : 2));
    EXPECT_EQ(f.Label2.backColor(), gdi::RGB(255, 0, 255)); // its top-left pixel
    f.Image1_DblClick();
    EXPECT_FALSE(f.Picture2.visible());
    EXPECT_EQ(f.outil, 15);
    EXPECT_EQ(f.dib3.largeur(), 40);
    EXPECT_EQ(f.dib3.hauteur(), 30);
    EXPECT_EQ(f.Shape.width(), 40);
    // Left press moves the corner, kept inside; the right press stamps.
    f.Picimage_MouseDown(1, 630, 100);
    f.Picimage_MouseUp(1, 630, 100);
    EXPECT_EQ(f.xdepart, 600);
    f.Picimage_MouseDown(2, 0, 0);
    EXPECT_EQ(pixel(600, 100), blancpixel); // the transparent colour is left out
    EXPECT_EQ(pixel(610, 110), qRgb(0, 0, 200));
    menu("undo");
    EXPECT_EQ(pixel(610, 110), blancpixel);
}

TEST_F(FenetreImage, SizeChangesAreUndoneToTheOldPictureAndSize)
{
    const QImage avant = f.dib1.image().copy();
    f.Text1.setText("10");
    f.Text2.setText("10");
    reponses = {7};
    menu("dimentions");
    EXPECT_EQ(f.largeurdib1(), 10);
    EXPECT_EQ(f.hauteurdib1(), 10);
    menu("undo");
    EXPECT_EQ(f.largeurdib1(), 640);
    EXPECT_EQ(f.dib1.image(), avant);
    menu("pivoter a gauche");
    EXPECT_EQ(f.largeurdib1(), 480);
    EXPECT_EQ(f.Text1.text(), "480");
    menu("undo");
    EXPECT_EQ(f.dib1.image(), avant);
    menu("miroir horizontal");
    menu("undo");
    EXPECT_EQ(f.dib1.image(), avant);
    // Clearing the sheet asks nothing and can be undone.
    f.couleur2 = int32_t(gdi::RGB(0, 0, 90));
    f.Text1.setText("30");
    f.Text2.setText("20");
    questions.clear();
    menu("effacefeuille");
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(f.largeurdib1(), 30);
    EXPECT_EQ(pixel(3, 3), qRgb(0, 0, 90));
    menu("undo");
    EXPECT_EQ(f.dib1.image(), avant);
    // A crop of a frame typed past the picture takes what lies inside.
    f.cadre = Cadre{600, 400, 5000, 5000, true};
    menu("extraire");
    EXPECT_EQ(f.largeurdib1(), 40);
    EXPECT_EQ(f.hauteurdib1(), 80);
}

TEST(Objets, PreviewsFitTheirFrame)
{
    EXPECT_EQ(apercuobjet(750, 100), QRect(1, 95, 375, 50));
    EXPECT_EQ(apercuobjet(100, 478), QRect(163, 1, 50, 239));
    EXPECT_EQ(apercuobjet(300, 200), QRect(38, 20, 300, 200));
    EXPECT_TRUE(apercuobjet(3000, 5).isEmpty());
    EXPECT_TRUE(estobjet("a.JPG"));
    EXPECT_FALSE(estobjet("a.jpeg"));
    EXPECT_EQ(placerobjet(630, 40, 640), 600);
    EXPECT_EQ(placerobjet(12.5f, 40, 640), 12);
    EXPECT_EQ(placerobjet(3, 640, 640), 0);
}

TEST_F(FenetreImage, TheFrameIsTypedInItsBoxesAndCroppedInsideThePicture)
{
    f.Picimage.onDblClick.raise();
    ASSERT_TRUE(f.Frame1.visible());
    const struct {
        forms::TextBox* boite;
        const char* texte;
    } cas[] = {{&f.Text6, "12.6"}, {&f.Text7, "12.5"}, {&f.Text8, "5000"}, {&f.Text9, "abc"}};
    for (const auto& c : cas) {
        c.boite->setText(c.texte);
        int entree = 13;
        c.boite->onKeyPress.raise(entree);
    }
    EXPECT_EQ(f.cadre.gauche, 13);
    EXPECT_EQ(f.cadre.haut, 12);
    EXPECT_EQ(f.cadre.largeur, 5000);
    EXPECT_EQ(f.cadre.hauteur, 0);
    // An empty intersection does nothing; a frame past the edge is cut to it.
    const QImage avant = f.dib1.image().copy();
    menu("extraire");
    EXPECT_EQ(f.dib1.image(), avant);
    EXPECT_FALSE(f.cadre.visible);
    f.Picimage.onDblClick.raise();
    f.Text6.setText("600");
    f.Text7.setText("470");
    f.Text8.setText("5000");
    f.Text9.setText("30");
    for (forms::TextBox* b : {&f.Text6, &f.Text7, &f.Text8, &f.Text9}) {
        int entree = 13;
        b->onKeyPress.raise(entree);
    }
    menu("extraire");
    EXPECT_EQ(f.largeurdib1(), 40);
    EXPECT_EQ(f.hauteurdib1(), 10);
    EXPECT_FALSE(f.Frame1.visible());
}

TEST_F(FenetreImage, TheDrawModeAndLineWidthComeFromTheirLists)
{
    const struct {
        int index;
        int32_t mode;
    } modes[] = {{1, 9}, {2, 12}, {3, 15}, {0, 13}};
    for (const auto& m : modes) {
        f.Combo1.setListIndex(m.index);
        f.Combo1.onClick.raise();
        EXPECT_EQ(f.modedessin, m.mode) << m.index;
    }
    f.Combo4.setListIndex(7);
    f.Combo4.onClick.raise();
    EXPECT_EQ(f.epaisseur, 8);
    EXPECT_EQ(f.Picimage.drawWidth(), 8);
    // A line in mode 9 (pen AND screen) over white leaves the pen's colour.
    f.Combo1.setListIndex(1);
    f.Combo1.onClick.raise();
    f.couleur1 = int32_t(gdi::RGB(0, 200, 0));
    menu("ligne");
    trait(1, {{10, 100}, {200, 100}});
    EXPECT_EQ(pixel(100, 100), qRgb(0, 200, 0));
    EXPECT_EQ(pixel(100, 97), qRgb(0, 200, 0)); // eight pixels wide
}

TEST_F(FenetreImage, TheMemorisedPictureComesBackAndUndoGoesBehindIt)
{
    menu("tracer");
    trait(1, {{10, 10}, {100, 10}});
    reponses = {6};
    menu("memoriser");
    ASSERT_TRUE(fichiers::existe(dossiertemporaire + "\\mtemp.jpg"));
    menu("miroir vertical");
    const QImage miroir = f.dib1.image().copy();
    EXPECT_GT(qGray(miroir.pixel(50, 10)), 128);
    reponses = {7};
    menu("memoriser");
    EXPECT_LT(qGray(pixel(50, 10)), 128); // the stroke is back (a JPEG, so near)
    menu("undo");
    EXPECT_EQ(f.dib1.image(), miroir);
}

TEST_F(FenetreImage, TheOverviewFitsALargePictureAndTheNextClickClosesIt)
{
    menu("voir"); // the sheet fits the view: nothing opens
    EXPECT_FALSE(f.Picture7.visible());
    f.Text1.setText("3000");
    f.Text2.setText("1000");
    menu("effacefeuille");
    ASSERT_TRUE(f.hscScroll.visible());
    menu("voir");
    ASSERT_TRUE(f.Picture7.visible());
    const float l = f.Image3.width(), h = f.Image3.height();
    EXPECT_NEAR(l / h, 3.0, 0.01);
    EXPECT_LE(l, f.Picscrollbox.width() / 6 * 5 + 1);
    EXPECT_LE(h, f.Picscrollbox.height() / 6 * 5 + 1);
    EXPECT_NEAR(f.Picture7.left() + l / 2, f.Picscrollbox.left() + f.Picscrollbox.width() / 2, 1);
    f.Combo1.onClick.raise();
    EXPECT_FALSE(f.Picture7.visible());
    menu("voir");
    EXPECT_TRUE(f.Picture7.visible());
    menu("tracer");
    EXPECT_FALSE(f.Picture7.visible());
}

namespace
{

// A picture whose every pixel differs from its neighbours.
QImage motif(int l, int h)
{
    QImage image(l, h, QImage::Format_BGR888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) & 255, (y * 13 + x / 3) & 255, (x ^ y) & 255));
    return image;
}

// The first point of the picture where what shows differs from it, or
// none: the viewport painted as the screen shows it, the scroll bars and
// the guides (a column and a row over the picture) left out.
std::optional<QPoint> ecartvue(Frmvoir& f, const QImage& image)
{
    QWidget* vue = f.Picscrollbox.widgetQt();
    const QImage montre = vue->grab().toImage();
    const QRect toile = f.Picimage.widgetQt()->geometry();
    QRegion cache;
    for (forms::Control* barre :
         {static_cast<forms::Control*>(&f.hscScroll), static_cast<forms::Control*>(&f.vscScroll)})
        if (barre->visible())
            cache += barre->widgetQt()->geometry();
    const QRect partie = toile & vue->rect();
    const int colonne = int(f.Repere[0].x1()), rangee = int(f.Repere[1].y1());
    for (int y = partie.top(); y <= partie.bottom(); ++y)
        for (int x = partie.left(); x <= partie.right(); ++x)
            if (!cache.contains(QPoint(x, y)) && x - toile.left() != colonne && y - toile.top() != rangee &&
                montre.pixel(x, y) != image.pixel(x - toile.left(), y - toile.top()))
                return QPoint(x - toile.left(), y - toile.top());
    return std::nullopt;
}

} // namespace

// A crop shares the pixels of the picture it comes from: undo gives that
// picture back as it was, a drawing into the crop leaves it as it was, and
// the canvas shows each.
TEST_F(FenetreImage, ACropIsShownAndUndoGivesThePictureBackAsItWas)
{
    const QImage photo = motif(1100, 900);
    const std::string chemin = photos + "motif.png";
    ASSERT_EQ(stockerimage(photo, chemin, 80), "");
    // Larger than the viewport, then smaller.
    for (const QRect zone : {QRect(100, 50, 800, 750), QRect(333, 201, 150, 90)}) {
        SCOPED_TRACE(zone.width());
        f.modifiee = false;
        ASSERT_TRUE(f.chargerimage(chemin));
        const QImage charge = f.dib1.image();
        ASSERT_EQ(charge, photo);
        f.cadre = Cadre{float(zone.x()), float(zone.y()), float(zone.width()), float(zone.height()), true};
        menu("extraire");
        forms::doEvents();
        const QImage extrait = photo.copy(zone);
        EXPECT_EQ(f.dib1.image(), extrait);
        EXPECT_TRUE(f.modifiee);
        EXPECT_EQ(f.Text1.text(), std::to_string(zone.width()));
        EXPECT_EQ(ecartvue(f, extrait), std::nullopt);
        menu("undo");
        forms::doEvents();
        EXPECT_EQ(f.dib1.image(), photo);
        EXPECT_EQ(f.Text1.text(), "1100");
        EXPECT_EQ(ecartvue(f, photo), std::nullopt);
        menu("redo");
        forms::doEvents();
        EXPECT_EQ(f.dib1.image(), extrait);
        EXPECT_EQ(ecartvue(f, extrait), std::nullopt);
        menu("tracer");
        trait(1, {{5, 5}, {60, 40}});
        EXPECT_NE(f.dib1.image(), extrait);
        menu("undo");
        EXPECT_EQ(f.dib1.image(), extrait);
        EXPECT_EQ(charge, photo);
    }
}

// While the editor is open, an undo copy it drops keeps its memory for the
// next picture a change makes, which holds that change's pixels and none
// of the old ones; undo still gives the picture before. Closed, the editor
// keeps no memory of freed pictures.
TEST_F(FenetreImage, AChangeTakesTheMemoryOfTheUndoCopyDropped)
{
    QImage motif(1000, 800, QImage::Format_BGR888);
    for (int y = 0; y < motif.height(); ++y)
        for (int x = 0; x < motif.width(); ++x)
            motif.setPixel(x, y, qRgb(x & 255, (x + 3 * y) & 255, (x ^ y) & 255));
    QGuiApplication::clipboard()->setImage(motif);
    reponses = {7};
    f.coller();
    ASSERT_EQ(f.dib1.image(), motif);
    menu("miroir horizontal");
    const uchar* premier = f.dib1.image().constBits();
    menu("miroir vertical");
    const QImage avant = f.dib1.image().copy();
    // The first mirror's picture, the undo copy, dropped: kept.
    ASSERT_TRUE(f.historique.peutannuler());
    f.historique.vider();
    EXPECT_EQ(gdi::memoireImagesGardee(), std::size_t(3000 * 800));
    menu("miroir horizontal");
    EXPECT_EQ(f.dib1.image().constBits(), premier);
    EXPECT_EQ(f.dib1.image(), motif.mirrored(false, true));
    EXPECT_EQ(gdi::memoireImagesGardee(), 0u);
    menu("undo");
    EXPECT_EQ(f.dib1.image(), avant);
    f.modifiee = false;
    f.decharger();
    EXPECT_EQ(gdi::memoireImagesGardee(), 0u);
}

// A point effect on the whole picture (the right button) while the canvas
// shows buffer 1 as it is goes from the buffer into a new one: the same
// bytes as the canvas's road, shown on the canvas, one undo step; once the
// canvas holds a change of its own, the effect takes it in.
TEST_F(FenetreImage, APointEffectOnTheWholePictureGivesTheCanvasRoadsBytes)
{
    QImage source(301, 223, QImage::Format_BGR888);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            uchar* p = source.scanLine(y) + 3 * x;
            p[0] = uchar(x + y);
            p[1] = uchar(x * 3 + 1);
            p[2] = uchar(255 - y * 2 - x);
        }
    const std::string chemin = photos + "points.bmp";
    ASSERT_EQ(stockerimage(source, chemin, 80), "");
    ASSERT_TRUE(f.chargerimage(chemin));
    ASSERT_EQ(decrire(f.dib1.image()), decrire(source));
    auto route32 = [&](const QImage& avant, int effet) {
        gdi::Bitmap b = gdi::Bitmap::depuisImage(avant);
        appliquereffet(b, effet, 0, 0, 0, 0, true, f.Label1.backColor(), f.paseclaircir, f.pasassombrir);
        return b.image().convertToFormat(QImage::Format_BGR888);
    };
    auto effet = [&](const char* cle) {
        menu(cle);
        f.Picimage_MouseDown(2, 10, 10);
        f.Picimage_MouseUp(2, 10, 10);
    };
    // A dragged rectangle changes only what lies inside it.
    menu("negat1");
    trait(1, {{10, 10}, {40, 30}});
    EXPECT_EQ(pixel(20, 20),
              qRgb(255 - source.pixelColor(20, 20).red(), 255 - source.pixelColor(20, 20).green(),
                   255 - source.pixelColor(20, 20).blue()));
    EXPECT_EQ(pixel(5, 5), source.pixel(5, 5));
    EXPECT_EQ(pixel(100, 100), source.pixel(100, 100));
    menu("undo");
    ASSERT_EQ(decrire(f.dib1.image()), decrire(source));
    for (const char* cle : {"negat1", "noirblanc", "adbright"}) {
        ASSERT_TRUE(f.Picimage.hDC().bitmap().montre(f.dib1.image())) << cle;
        const QImage avant = f.dib1.image();
        effet(cle);
        EXPECT_EQ(decrire(f.dib1.image()), decrire(route32(avant, effetde(cle)))) << cle;
        EXPECT_EQ(f.dib1.image().format(), QImage::Format_BGR888);
        EXPECT_EQ(f.Picimage.image(), f.dib1.image().convertToFormat(QImage::Format_RGB32)) << cle;
        EXPECT_EQ(f.outilarme, 1);
        EXPECT_FALSE(f.Shape.visible());
        EXPECT_TRUE(f.modifiee);
        menu("undo");
        EXPECT_EQ(decrire(f.dib1.image()), decrire(avant)) << cle;
        menu("redo");
        EXPECT_EQ(decrire(f.dib1.image()), decrire(route32(avant, effetde(cle)))) << cle;
    }
    // A pixel set on the canvas alone (as the magnifier sets them): the
    // effect works on the canvas and takes it in.
    gdi::SetPixelV(f.Picimage.hDC(), 7, 9, gdi::RGB(1, 2, 3));
    EXPECT_FALSE(f.Picimage.hDC().bitmap().montre(f.dib1.image()));
    effet("negat1");
    EXPECT_EQ(pixel(7, 9), qRgb(254, 253, 252));
    EXPECT_EQ(f.Picimage.image(), f.dib1.image().convertToFormat(QImage::Format_RGB32));
}
