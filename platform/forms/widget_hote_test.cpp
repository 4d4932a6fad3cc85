// A container's widget paints its background piece by piece of the region
// asked (on one core) or over it at once: what it shows must be what one
// painting over that region gives, every pixel put down once
// (half-transparent drawing shows a pixel painted twice), none outside the
// region, and what is painted over the children after it is not held to
// its last piece.
#include "platform/forms/widget_hote.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace forms;

namespace
{

// Drawing that leaves its mark on what lies under it: nothing opaque over
// the whole, pictures, text and smooth curves across the rows of bands.
void dessiner(QPainter& p)
{
    p.fillRect(QRect(0, 0, 300, 220), QColor(200, 40, 10, 90));
    QImage motif(120, 150, QImage::Format_ARGB32);
    for (int y = 0; y < motif.height(); ++y)
        for (int x = 0; x < motif.width(); ++x)
            motif.setPixel(x, y, qRgba(x * 2, y, 255 - x, (x + y) % 256));
    p.drawImage(QPoint(17, 9), motif);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 90, 200, 160), 3));
    p.drawEllipse(QRect(40, 30, 230, 170));
    p.setFont(QFont("Liberation Sans", 14));
    p.drawText(QRect(5, 55, 290, 40), Qt::AlignCenter, "Collecter 64");
}

QImage fond()
{
    QImage i(300, 220, QImage::Format_ARGB32_Premultiplied);
    i.fill(QColor(30, 160, 60));
    return i;
}

} // namespace

TEST(WidgetHote, TheBackgroundPaintedInPiecesIsTheBackgroundPaintedAtOnce)
{
    WidgetHote hote(nullptr, nullptr);
    hote.resize(300, 220);
    int appels = 0;
    hote.rappels.peindreFond = [&](QPainter& p) {
        ++appels;
        dessiner(p);
    };
    // What goes over the children is painted over the whole region too.
    const auto dessus = [](QPainter& p) { p.fillRect(QRect(0, 190, 300, 30), QColor(0, 0, 250, 100)); };
    hote.rappels.peindreDessus = dessus;
    struct Cas {
        const char* nom;
        QRegion region;
    };
    QRegion dents;
    for (int x = 0; x < 300; x += 40)
        dents += QRect(x, x / 3, 25, 150);
    const std::vector<Cas> cas = {
        {"whole", QRegion(0, 0, 300, 220)},
        {"64 rows", QRegion(10, 20, 200, 64)},
        {"65 rows", QRegion(10, 20, 200, 65)},
        {"129 rows", QRegion(0, 3, 300, 129)},
        {"side by side", QRegion(0, 0, 100, 200) + QRegion(150, 10, 120, 70) + QRegion(20, 210, 30, 10)},
        {"teeth", dents},
        {"one row", QRegion(5, 100, 290, 1)},
    };
    // In bands (one core) and at once (more cores) alike.
    for (const bool enBandes : {true, false})
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + (enBandes ? ", in bands" : ", at once"));
            hote.fondEnBandes = enBandes;
            QImage attendu = fond();
            {
                QPainter p(&attendu);
                p.setClipRegion(c.region);
                dessiner(p);
                dessus(p);
            }
            QImage vu = fond();
            appels = 0;
            // The region goes where it lies in the widget (render puts its corner
            // at the offset given).
            hote.render(&vu, c.region.boundingRect().topLeft(), c.region, QWidget::RenderFlags());
            EXPECT_GE(appels, 1);
            int differents = 0;
            for (int y = 0; y < vu.height(); ++y)
                for (int x = 0; x < vu.width(); ++x)
                    if (vu.pixel(x, y) != attendu.pixel(x, y) && differents++ < 3)
                        ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << vu.pixel(x, y)
                                      << " instead of " << attendu.pixel(x, y);
            EXPECT_EQ(differents, 0);
        }
}
