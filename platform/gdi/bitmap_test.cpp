// Bitmaps make their pixels on first use: until then they answer their
// size, their one pixel value, a copy and a painting without pixel memory,
// and once made the pixels are the ones they stood for.
#include "platform/gdi/bitmap.h"
#include "platform/gdi/blits.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/formes.h"

#include <QColorSpace>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

using namespace gdi;

namespace
{

// Every pixel of the picture holds `pixel`.
bool uniforme(const QImage& image, QRgb pixel)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != pixel)
                return false;
    return !image.isNull();
}

// What the bitmap paints on a canvas of its size.
QImage peinture(const Bitmap& b)
{
    QImage toile(b.taille(), QImage::Format_RGB32);
    toile.fill(Qt::magenta);
    QPainter p(&toile);
    b.peindre(p);
    return toile;
}

} // namespace

TEST(Bitmap, PixelsAreMadeOnFirstUseAsTheyStoodFor)
{
    const QRgb bleu = qRgb(10, 20, 200);
    struct Cas {
        const char* nom;
        Bitmap b;
        QRgb pixel;
    };
    const Cas cas[] = {
        {"creer", Bitmap::creer(5, 3), qRgb(0, 0, 0)},
        {"monochrome", Bitmap::creer(5, 3, true), qRgb(0, 0, 0)},
        {"uni", Bitmap::uni(5, 3, bleu), bleu},
    };
    for (Cas c : cas) {
        ASSERT_TRUE(c.b.valide()) << c.nom;
        EXPECT_EQ(c.b.taille(), QSize(5, 3)) << c.nom;
        EXPECT_EQ(c.b.pixelUni(), c.pixel) << c.nom;
        EXPECT_TRUE(uniforme(c.b.copie(), c.pixel)) << c.nom;
        EXPECT_TRUE(uniforme(peinture(c.b), c.pixel)) << c.nom;
        // Reading one pixel through a context does not make them all.
        const Dc dc = Dc::surBitmap(c.b);
        EXPECT_EQ(GetPixel(dc, 4, 2), depuisPixel(c.pixel)) << c.nom;
        EXPECT_EQ(GetPixel(dc, 5, 2), CLR_INVALID) << c.nom;
        EXPECT_TRUE(c.b.pixelUni().has_value()) << c.nom;
        // Drawing makes them, as they stood, with the drawing on them.
        SetPixel(dc, 1, 1, RGB(255, 0, 0));
        EXPECT_FALSE(c.b.pixelUni().has_value()) << c.nom;
        EXPECT_EQ(c.b.image().size(), QSize(5, 3)) << c.nom;
        EXPECT_EQ(c.b.image().pixel(0, 0), c.pixel) << c.nom;
        EXPECT_EQ(GetPixel(dc, 1, 1), c.b.monochrome() ? RGB(0, 0, 0) : RGB(255, 0, 0)) << c.nom;
        EXPECT_EQ(peinture(c.b), c.b.image()) << c.nom;
        EXPECT_EQ(c.b.copie(), c.b.image()) << c.nom;
        // Filling drops them again; copies of the handle follow.
        const Bitmap copie = c.b;
        c.b.remplir(bleu);
        EXPECT_EQ(copie.pixelUni(), bleu) << c.nom;
        EXPECT_TRUE(uniforme(copie.image(), bleu)) << c.nom;
    }
    EXPECT_FALSE(Bitmap::uni(0, 3, bleu).valide());
    EXPECT_FALSE(Bitmap::depuisImage(QImage(2, 2, QImage::Format_RGB32)).pixelUni().has_value());
}

// A colour with a picture over its corner keeps the picture alone, through
// resizes that show no more of it; every way of reading gives the pixels
// that drawing the picture on the colour gives.
TEST(Bitmap, ColourAndPictureWithoutPixelsOfTheirOwn)
{
    const QRgb bleu = qRgb(0, 0, 255), vert = qRgb(0, 255, 0);
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 0));
    image.setPixel(1, 1, qRgb(9, 9, 9));
    const auto attendu = [&](QSize taille, QSize montre, QRgb fond, QRgb nouveau) {
        QImage a(taille, QImage::Format_RGB32);
        a.fill(nouveau);
        QPainter p(&a);
        p.fillRect(QRect(QPoint(0, 0), montre), QColor::fromRgb(fond));
        p.drawImage(QRect(QPoint(0, 0), montre.boundedTo(image.size())), image,
                    QRect(QPoint(0, 0), montre.boundedTo(image.size())));
        return a;
    };
    struct Cas {
        QSize avant, apres;
        QRgb nouveau;
        bool sansPixels;
    };
    const Cas cas[] = {
        {{5, 3}, {5, 3}, bleu, true},  {{5, 3}, {8, 6}, bleu, true}, // grows: the picture shows whole
        {{5, 3}, {1, 1}, bleu, true},                                // shrinks
        {{1, 1}, {5, 3}, bleu, false},                               // more of the picture would show
        {{5, 3}, {8, 6}, vert, false},                               // new parts of another colour
    };
    for (const Cas& c : cas) {
        Bitmap b = Bitmap::uni(c.avant.width(), c.avant.height(), vert);
        b.remplir(bleu, image);
        EXPECT_FALSE(b.pixelsFaits());
        EXPECT_FALSE(b.pixelUni().has_value());
        const Bitmap r = b.redimensionne(c.apres, c.nouveau);
        EXPECT_EQ(r.taille(), c.apres);
        EXPECT_EQ(r.pixelsFaits(), !c.sansPixels) << c.apres.width() << "x" << c.apres.height();
        const QImage voulu = attendu(c.apres, c.avant.boundedTo(c.apres), bleu, c.nouveau);
        EXPECT_EQ(r.copie(), voulu) << c.apres.width() << "x" << c.apres.height();
        EXPECT_EQ(peinture(r), voulu) << c.apres.width() << "x" << c.apres.height();
        EXPECT_EQ(r.image(), voulu) << c.apres.width() << "x" << c.apres.height();
        EXPECT_FALSE(b.pixelsFaits()); // the first one is left as it was
    }
    // Drawn pixels follow a resize too.
    Bitmap b = Bitmap::creer(2, 2);
    b.image().setPixel(1, 1, vert);
    const Bitmap r = b.redimensionne({3, 3}, bleu);
    EXPECT_EQ(r.image().pixel(1, 1), vert);
    EXPECT_EQ(r.image().pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(r.image().pixel(2, 2), bleu);
}

// A whole picture copied over another of its size takes no pixel memory of
// its own: both read the same, and drawing into either leaves the other.
TEST(Bitmap, AWholeCopySharesThePixelsUntilEitherIsDrawnInto)
{
    const Couleur rouge = 0x0000FF, vert = 0x00FF00, bleu = 0xFF0000;
    for (const bool dessinee : {true, false}) {
        Bitmap source = Bitmap::uni(6, 4, qRgb(0, 0, 255));
        const Dc ds = Dc::surBitmap(source);
        if (dessinee)
            SetPixel(ds, 2, 1, rouge);
        Bitmap cible = Bitmap::creer(6, 4);
        const Dc dc = Dc::surBitmap(cible);
        SetPixel(dc, 0, 0, vert);
        ASSERT_TRUE(BitBlt(dc, 0, 0, 6, 4, ds, 0, 0, SRCCOPY));
        EXPECT_EQ(cible.pixelsFaits(), dessinee);
        if (dessinee) {
            EXPECT_EQ(cible.image().constBits(), source.image().constBits());
        }
        EXPECT_EQ(cible.copie(), source.copie());
        EXPECT_EQ(GetPixel(dc, 0, 0), bleu);
        EXPECT_EQ(GetPixel(dc, 2, 1), dessinee ? rouge : bleu);
        SetPixel(ds, 3, 3, vert);
        EXPECT_EQ(GetPixel(dc, 3, 3), bleu);
        SetPixel(dc, 4, 0, rouge);
        EXPECT_EQ(GetPixel(ds, 4, 0), bleu);
        EXPECT_EQ(GetPixel(dc, 3, 3), bleu);
    }
    // A copy into part of the picture stays a copy of its own.
    Bitmap source = Bitmap::uni(6, 4, qRgb(0, 0, 255));
    Bitmap cible = Bitmap::creer(6, 4);
    const Dc ds = Dc::surBitmap(source), dc = Dc::surBitmap(cible);
    ASSERT_TRUE(BitBlt(dc, 1, 0, 5, 4, ds, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(dc, 0, 0), 0u);
    EXPECT_EQ(GetPixel(dc, 1, 0), bleu);
}

// A solid brush over the whole picture leaves one colour and no pixel
// memory; over part of it, the pixels are drawn.
TEST(Bitmap, FillingTheWholePictureKeepsItWithoutPixels)
{
    const Couleur vert = 0x00FF00;
    const struct {
        Rect zone;
        bool sansPixels;
    } cas[] = {{{0, 0, 5, 3}, true}, {{-2, -1, 9, 9}, true}, {{0, 0, 5, 2}, false}, {{1, 0, 5, 3}, false}};
    for (const auto& c : cas) {
        Bitmap b = Bitmap::creer(5, 3);
        const Dc dc = Dc::surBitmap(b);
        SetPixel(dc, 4, 2, 0xFF0000);
        ASSERT_TRUE(FillRect(dc, c.zone, CreateSolidBrush(vert)));
        EXPECT_EQ(b.pixelsFaits(), !c.sansPixels) << c.zone.left << "," << c.zone.bottom;
        EXPECT_EQ(GetPixel(dc, 1, 1), vert);
        EXPECT_EQ(GetPixel(dc, 4, 2), c.zone.bottom >= 3 ? vert : 0xFF0000u);
    }
}

// A 24-bit picture made into a bitmap keeps no pixels of its own until they
// are used, and reads, copies and paints as its 32-bit conversion.
TEST(Bitmap, A24BitPictureReadsAsItsConversion)
{
    for (const QImage::Format forme : {QImage::Format_BGR888, QImage::Format_RGB888}) {
        QImage image(7, 5, forme);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                image.setPixel(x, y, qRgb(x * 30, y * 50, 255 - x * y));
        const QImage voulu = image.convertToFormat(QImage::Format_RGB32);
        Bitmap b = Bitmap::depuisImage(image);
        EXPECT_FALSE(b.pixelsFaits());
        EXPECT_FALSE(b.pixelUni().has_value());
        EXPECT_EQ(b.taille(), QSize(7, 5));
        EXPECT_EQ(peinture(b), voulu);
        EXPECT_EQ(b.copie(), voulu);
        {
            // The copy keeps what the conversion keeps of the picture.
            QImage marquee = image;
            marquee.setDotsPerMeterX(3780);
            marquee.setDotsPerMeterY(2000);
            marquee.setOffset(QPoint(4, -2));
            marquee.setText("Titre", "photo");
            marquee.setColorSpace(QColorSpace::SRgbLinear);
            const QImage convertie = marquee.convertToFormat(QImage::Format_RGB32);
            const QImage copie = Bitmap::depuisImage(marquee).copie();
            EXPECT_EQ(copie, convertie);
            EXPECT_EQ(copie.format(), QImage::Format_RGB32);
            EXPECT_EQ(copie.dotsPerMeterX(), convertie.dotsPerMeterX());
            EXPECT_EQ(copie.dotsPerMeterY(), convertie.dotsPerMeterY());
            EXPECT_EQ(copie.offset(), convertie.offset());
            EXPECT_EQ(copie.text("Titre"), convertie.text("Titre"));
            EXPECT_EQ(copie.colorSpace(), convertie.colorSpace());
        }
        for (const QSize taille : {QSize(9, 6), QSize(4, 8)}) {
            const Bitmap r = b.redimensionne(taille, qRgb(1, 2, 3));
            EXPECT_FALSE(r.pixelsFaits());
            QImage attendu(taille, QImage::Format_RGB32);
            attendu.fill(qRgb(1, 2, 3));
            QPainter(&attendu).drawImage(0, 0, voulu);
            EXPECT_EQ(r.copie(), attendu);
            EXPECT_EQ(peinture(r), attendu);
        }
        const Dc dc = Dc::surBitmap(b);
        EXPECT_EQ(GetPixel(dc, 6, 4), depuisPixel(voulu.pixel(6, 4)));
        SetPixel(dc, 0, 0, RGB(255, 0, 0));
        EXPECT_EQ(b.image().format(), QImage::Format_RGB32);
        EXPECT_EQ(b.image().pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(b.image().pixel(3, 2), voulu.pixel(3, 2));
        EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255)); // the picture given is left as it was
    }
}

// A copy is a picture of its own: drawing into the bitmap afterwards, or
// into the copy, leaves the other as it was.
TEST(Bitmap, ACopyKeepsThePixelsAsTheyWere)
{
    Bitmap b = Bitmap::creer(4, 3);
    const Dc dc = Dc::surBitmap(b);
    SetPixel(dc, 1, 1, RGB(0, 255, 0));
    QImage copie = b.copie();
    SetPixel(dc, 2, 2, RGB(255, 0, 0));
    EXPECT_EQ(copie.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(copie.pixel(1, 1), qRgb(0, 255, 0));
    copie.setPixel(0, 0, qRgb(9, 9, 9));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(255, 0, 0));
}

// A 24-bit picture paints the pixels Qt paints it with, whatever part of it
// shows: at any width (the rows are taken in steps of several pixels), by
// an offset, clipped, over a larger bitmap's colour, on a device of another
// form, and through a painter that scales or blends it.
TEST(Bitmap, A24BitPicturePaintsAsQtPaintsIt)
{
    struct Cas {
        int largeur, hauteur;
        QImage::Format toile;
        QPoint origine, decalage;
        QRect coupe; // the painter's clip, if any
        double echelle, opacite;
        QSize bitmap; // larger than the picture: its colour around it
    };
    const QSize seule;
    const Cas cas[] = {
        {1, 1, QImage::Format_RGB32, {}, {}, {}, 1, 1, seule},
        {5, 3, QImage::Format_RGB32, {}, {}, {}, 1, 1, seule},
        {6, 2, QImage::Format_RGB32, {}, {}, {}, 1, 1, seule},
        {13, 70, QImage::Format_RGB32, {2, 3}, {}, {}, 1, 1, seule},
        {37, 150, QImage::Format_RGB32, {-5, 4}, {3, -7}, {}, 1, 1, seule},
        {37, 150, QImage::Format_RGB32, {}, {}, QRect(4, 9, 17, 100), 1, 1, seule},
        {37, 150, QImage::Format_RGB32, {}, {-40, 0}, {}, 1, 1, seule},
        {29, 20, QImage::Format_ARGB32_Premultiplied, {1, 1}, {}, QRect(0, 0, 8, 30), 1, 1, seule},
        {29, 20, QImage::Format_BGR888, {}, {2, 2}, {}, 1, 1, seule},
        {29, 20, QImage::Format_RGB32, {}, {}, {}, 1.5, 1, seule},
        {29, 20, QImage::Format_RGB32, {}, {}, {}, 1, 0.5, seule},
        {17, 9, QImage::Format_RGB32, {3, 0}, {}, QRect(5, 2, 30, 30), 1, 1, QSize(25, 14)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.largeur << " x " << c.hauteur << " at " << c.origine.x() << ","
                                        << c.origine.y() << " clip " << c.coupe.width());
        QImage image(c.largeur, c.hauteur, QImage::Format_BGR888);
        for (int y = 0; y < c.hauteur; ++y)
            for (int x = 0; x < c.largeur; ++x)
                image.setPixel(x, y, qRgb((x * 37 + y) & 255, (y * 11) & 255, (x * y + 91) & 255));
        Bitmap b = Bitmap::depuisImage(image);
        if (c.bitmap.isValid())
            b = b.redimensionne(c.bitmap, qRgb(200, 100, 0));
        const auto peindreAvec = [&](const std::function<void(QPainter&)>& dessin) {
            QImage toile(60, 160, c.toile);
            toile.fill(Qt::magenta);
            QPainter p(&toile);
            p.translate(c.decalage);
            p.scale(c.echelle, c.echelle);
            p.setOpacity(c.opacite);
            if (!c.coupe.isEmpty())
                p.setClipRect(c.coupe);
            dessin(p);
            p.end();
            return toile;
        };
        const QImage voulu = peindreAvec([&](QPainter& p) {
            if (c.bitmap.isValid())
                p.fillRect(QRect(c.origine, c.bitmap), QColor(200, 100, 0));
            p.drawImage(c.origine, image);
        });
        EXPECT_EQ(peindreAvec([&](QPainter& p) { b.peindre(p, c.origine); }), voulu);
        EXPECT_FALSE(b.pixelsFaits());
    }
}

// A bitmap shows a 24-bit picture as it is only while it holds that very
// picture (its memory) over its whole size and no pixels of its own.
TEST(Bitmap, ShowsA24BitPictureOnlyWhileItHoldsThatVeryPicture)
{
    QImage image(7, 5, QImage::Format_BGR888);
    image.fill(qRgb(10, 20, 30));
    const QImage pareille = image.copy();
    Bitmap b = Bitmap::depuisImage(image);
    EXPECT_TRUE(b.montre(image));
    EXPECT_FALSE(b.montre(pareille)); // the same pixels, other memory
    EXPECT_FALSE(b.montre(QImage()));
    EXPECT_FALSE(Bitmap().montre(image));
    EXPECT_FALSE(Bitmap::depuisImage(image.convertToFormat(QImage::Format_RGB32)).montre(image));
    Bitmap plusgrande = Bitmap::uni(8, 5, qRgb(0, 0, 0));
    plusgrande.remplir(qRgb(0, 0, 0), image);
    EXPECT_FALSE(plusgrande.montre(image));
    b.image();
    EXPECT_FALSE(b.montre(image)); // its own pixels now
}
