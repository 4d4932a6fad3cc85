/*
 * Paints a rounded frame into the control's bitmap from eight small images that are built once and
 * shared by all instances. A resize leads to Refresh(), which first enforces the minimum size,
 * then lays edges, corners and inner area over a magenta ground and hands the result to
 * afficher(). Magenta is made the mask colour in initialiser(), so the pixels left in it fall
 * outside the control's shape.
 */
#include "controls/roundpicture.h"

#include "platform/gdi/formes.h"

#include <QPainter>
#include <cmath>

namespace controls
{

namespace
{

constexpr int COTE = 17;       // pixels of a piece
constexpr int TAILLE_MIN = 60; // 900 twips

// The arc's centre is pixel (16, 16). Pixel (16, 2) is 14 away and olive, which meets the edge
// pieces' line at 2; (0, 0) is about 22.6 away and stays magenta.
QImage coinHautGauche()
{
    QImage p(COTE, COTE, QImage::Format_RGB32);
    for (int y = 0; y < COTE; ++y)
        for (int x = 0; x < COTE; ++x) {
            // Quarter circle of radius 14 round the inner corner.
            const double d = std::hypot(16.0 - x, 16.0 - y);
            gdi::Couleur c = RoundPicture::MAGENTA;
            if (d <= 13.5)
                c = RoundPicture::JAUNE;
            else if (d < 14.5)
                c = RoundPicture::OLIVE;
            p.setPixel(x, y, gdi::versPixel(c));
        }
    return p;
}

// ligne is 2 for the top and left edges and 14 for the bottom and right ones, the same line
// mirrored in 17 pixels (16 - 2); it also tells which side is the outer one.
QImage bord(bool horizontal, int ligne)
{
    // Line at `ligne`, magenta beyond it towards the outer side.
    QImage p(COTE, COTE, QImage::Format_RGB32);
    const bool exterieurAvant = ligne == 2;
    for (int y = 0; y < COTE; ++y)
        for (int x = 0; x < COTE; ++x) {
            const int v = horizontal ? y : x;
            gdi::Couleur c = RoundPicture::JAUNE;
            if (v == ligne)
                c = RoundPicture::OLIVE;
            else if (exterieurAvant ? v < ligne : v > ligne)
                c = RoundPicture::MAGENTA;
            p.setPixel(x, y, gdi::versPixel(c));
        }
    return p;
}

} // namespace

// Clockwise from the top left corner: even indices are corners, odd ones edges.
const std::array<QImage, 8>& RoundPicture::pieces()
{
    static const std::array<QImage, 8> b = [] {
        const QImage coin = coinHautGauche();
        return std::array<QImage, 8>{
            coin,
            bord(true, 2),
            coin.mirrored(true, false),
            bord(false, 14),
            coin.mirrored(true, true),
            bord(true, 14),
            coin.mirrored(false, true),
            bord(false, 2),
        };
    }();
    return b;
}

RoundPicture::RoundPicture(forms::Conteneur& conteneur, std::string nom, int index)
    : ControleUtilisateur(conteneur, std::move(nom), index)
{
}

void RoundPicture::initialiser()
{
    conteneur_ = QRect();
    enCours_ = false;
    setCouleurMasque(MAGENTA);
}

void RoundPicture::Refresh()
{
    if (!exists() || !dc().valide())
        return;
    QRect r = pixels();
    // Each dimension is raised by itself: 40 by 133 pixels becomes 60 by 133.
    if (r.width() < TAILLE_MIN || r.height() < TAILLE_MIN) {
        // The resize that follows draws the frame again.
        r.setWidth(std::max(r.width(), TAILLE_MIN));
        r.setHeight(std::max(r.height(), TAILLE_MIN));
        setPixels(r);
        return;
    }
    const int W = largeurPx(), H = hauteurPx();
    gdi::FillRect(dc(), gdi::Rect{0, 0, W, H}, gdi::CreateSolidBrush(MAGENTA));
    const auto& b = pieces();
    {
        // The edges are stretched along whole sides, so the corners must be drawn after them to
        // cover their ends. The painter ends with this block, before afficher() is called.
        QPainter p(&dc().bitmap().image());
        p.drawImage(QRect(0, 0, W, COTE), b[1]);
        p.drawImage(QRect(W - COTE, 0, COTE, H), b[3]);
        p.drawImage(QRect(0, 0, COTE, H), b[7]);
        p.drawImage(QRect(0, H - COTE, W, COTE), b[5]);
        p.drawImage(0, 0, b[0]);
        p.drawImage(W - COTE, 0, b[2]);
        p.drawImage(0, H - COTE, b[6]);
        p.drawImage(W - COTE, H - COTE, b[4]);
        // The inner area, 127 twips in: 8 pixels, the size less one piece.
        conteneur_ = QRect(COTE / 2, COTE / 2, W - COTE, H - COTE);
        // At 200 by 100 pixels this covers x 8 to 190 and y 8 to 90, clear of the olive lines at
        // 2, 197 and 97.
        p.fillRect(conteneur_, gdi::versQColor(JAUNE));
    }
    afficher();
}

} // namespace controls
