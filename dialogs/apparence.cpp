/*
 * Paints the dialogs' frame pictures in memory and applies the shared settings to controls the
 * caller owns. The three image functions build their picture anew at each call, and placerbandeau
 * hands them to the controls and lays these out in twips, 15 to the pixel. The remaining functions
 * set up buttons, tab stops and combo boxes on a form whose controls already exist.
 */
#include "dialogs/apparence.h"

#include "controls/flatbtn.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/line.h"
#include "platform/forms/picturebox.h"
#include "platform/gdi/couleurs.h"
#include "skin/clsrcmcombo.h"
#include "skin/images_habillage.h"
#include "start/globales.h"

#include <QPainter>
#include <QPainterPath>

namespace Module1
{

QImage imagebandeau()
{
    QImage image(20, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        // From 0xE4 (228) on the top row to 0xF3 (243) on row 15; equal channels keep it a pure
        // grey.
        const int g = 0xE4 + y; // from a soft grey to almost white
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, qRgb(g, g, g));
    }
    return image;
}

QImage imagecoinfermeture(int32_t fond)
{
    QImage image(220, 32, QImage::Format_RGB32);
    const QColor haut = gdi::versQColor(gdi::Couleur(fond));
    // QColor::darker(104) divides the brightness by 1.04, so the fade stays barely visible.
    const QColor bas = haut.darker(104);
    QPainter p(&image);
    QLinearGradient degrade(0, 0, 0, 32);
    degrade.setColorAt(0, haut);
    degrade.setColorAt(1, bas);
    p.fillRect(image.rect(), degrade);
    return image;
}

QImage imagefermer()
{
    QImage image(28, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPen plume(QColor(0x60, 0x60, 0x60), 2.0, Qt::SolidLine, Qt::RoundCap);
    p.setPen(plume);
    // Both strokes cross at (14, 12), the middle of the 28 x 24 picture.
    p.drawLine(QPointF(9, 7), QPointF(19, 17));
    p.drawLine(QPointF(19, 7), QPointF(9, 17));
    return image;
}

void placerbandeau(forms::Image& bandeau, forms::PictureBox& support, forms::Image& coin, forms::Image& croix,
                   float largeur, float gauche, int32_t fond)
{
    bandeau.setStretch(true);
    bandeau.setPicture(imagebandeau());
    // Starts 135 twips above the edge, so 105 of its 240 twips show: 7 pixels.
    bandeau.move(0, -135, largeur, 240);
    support.setBorderStyle(0);
    support.setBackColor(gdi::Couleur(fond));
    support.move(gauche, -40, 1180, 480);
    coin.setPicture(imagecoinfermeture(fond));
    // 3300 x 480 twips are the picture's own 220 x 32 pixels, so it isn't scaled; the support,
    // 1180 wide, shows just its left part.
    coin.move(0, 0, 3300, 480);
    croix.setPicture(imagefermer());
    // Again the picture's own size: 420 / 15 = 28 and 360 / 15 = 24 pixels.
    croix.move(720, 70, 420, 360);
}

void boutonplat(controls::FlatBtn& bouton, float taillepolice)
{
    bouton.setColor(0xF0F0F0);
    bouton.setMouseOnColor(0xFAFAFA);
    bouton.setBackColor(0xEEEEEE);
    bouton.setForeColor(0);
    bouton.setSelectedColor(0);
    bouton.setbcouleur(0xC0C0C0);
    bouton.settforme(3);
    bouton.setHColor(1);
    bouton.font().setName("Arial");
    bouton.font().setSize(taillepolice);
}

void boutondemarrage(controls::FlatBtn& bouton, int32_t encre)
{
    bouton.font().setName("Arial");
    bouton.font().setSize(9);
    bouton.font().setBold(true);
    bouton.settforme(3);
    // In couleursboutons, entry 0 is the border, 1 the face, 2 the face under the mouse and 3 the
    // background.
    bouton.setbcouleur(gdi::Couleur(couleursboutons[0]));
    bouton.setMouseOnColor(gdi::Couleur(couleursboutons[2]));
    bouton.setColor(gdi::Couleur(couleursboutons[1]));
    bouton.setBackColor(gdi::Couleur(couleursboutons[3]));
    bouton.setForeColor(gdi::Couleur(encre));
}

void tabulationsoff(forms::Form& fenetre)
{
    for (forms::Control* c : fenetre.controls())
        if (!dynamic_cast<forms::Line*>(c))
            c->setTabStop(false);
}

std::unique_ptr<skin::clsRCMCombo> habillercombos(forms::Form& fenetre)
{
    auto habillage = std::make_unique<skin::clsRCMCombo>();
    habillage->p_OParentObj(&fenetre);
    habillage->p_IComboImg(skin::imageHabillage(116));
    habillage->p_FrameColor(0x909090);
    habillage->p_FrameHighLite(0x909090);
    habillage->p_FrameStyle(1);
    // Comes last, once the parent form, strip and frame settings are in place.
    habillage->Attatch_ComboBox();
    return habillage;
}

} // namespace Module1
