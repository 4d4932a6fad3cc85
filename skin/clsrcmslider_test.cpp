/*
 * Checks the slider skin on a small form with a horizontal, a vertical and an excluded slider. The
 * geometry test calls the static function alone, and the colour test needs pictures but no form.
 * The other two show the form, skin it through habiller and compare grabbed pixels with the source
 * pictures or with a grab taken before skinning. Hover and button states are driven by events sent
 * straight to the slider.
 */
#include "skin/clsrcmslider.h"
#include "skin/images_habillage.h"

#include "platform/forms/control.h"
#include "platform/forms/form.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QSlider>
#include <gtest/gtest.h>

using skin::clsRCMSlider;

namespace
{

// A slider control as a component would give it: a QSlider under a "Slider" type.
class Curseur : public forms::Control
{
public:
    Curseur(forms::Conteneur& c, std::string nom, Qt::Orientation o)
        : forms::Control(c, std::move(nom)), orientation_(o)
    {
    }
    // The skin picks controls by this name, so it must contain "Slider" for the control to be
    // taken.
    const char* typeName() const override { return "Slider"; }
    QSlider* curseur() const { return qobject_cast<QSlider*>(widgetQt()); }

protected:
    QWidget* construireWidget(QWidget* parent) override
    {
        auto* s = new QSlider(orientation_, parent);
        s->setRange(0, 10);
        return s;
    }

private:
    Qt::Orientation orientation_;
};

class FormCurseurs : public forms::Form
{
public:
    FormCurseurs() : forms::Form("FormCurseurs") {}
    // The drawing test expects the skinned sliders in this order, horizontal first and vertical
    // second.
    Curseur horizontal{*this, "Slider1", Qt::Horizontal};
    Curseur vertical{*this, "Slider2", Qt::Vertical};
    Curseur exclu{*this, "Slider3", Qt::Horizontal};

protected:
    void concevoir() override
    {
        // Positions and sizes are in form units, 15 to the pixel here: 1650 / 15 = 110 and 450 /
        // 15 = 30.
        horizontal.move(150, 150, 1650, 450); // 110 x 30 pixels
        vertical.move(2100, 150, 450, 1650);  // 30 x 110
        exclu.move(150, 900, 1650, 450);
        exclu.setTag("NO");
    }
};

void habiller(clsRCMSlider& s, forms::Form& f)
{
    // The form and all four pictures go in before Attatch_Slider, which does nothing if one of
    // them is missing.
    s.p_OParentObj(&f);
    s.p_ISldHThumb(imageHabillage(122));
    s.p_ISldHTrack(imageHabillage(123));
    s.p_ISldVThumb(imageHabillage(124));
    s.p_ISldVTrack(imageHabillage(125));
    s.Attatch_Slider();
}

} // namespace

// Travel runs from 0 to 101, so value 5 of 10 falls on 50.5 and is rounded to 51. The inverse flag
// swaps the ends: value 0 then sits at 101.
TEST(CurseurHabille, PouceSelonLaValeur)
{
    struct Cas {
        bool vertical, inverse;
        int valeur;
        QRect pouce;
    };
    // A 110 x 30 slider with a 9 x 12 thumb: 101 pixels of travel.
    for (const Cas& c :
         {Cas{false, false, 0, QRect(0, 9, 9, 12)}, Cas{false, false, 10, QRect(101, 9, 9, 12)},
          Cas{false, false, 5, QRect(51, 9, 9, 12)}, Cas{false, true, 0, QRect(101, 9, 9, 12)},
          // Vertical, minimum at the bottom: 12 x 9 thumb in 30 x 110.
          Cas{true, true, 0, QRect(9, 101, 12, 9)}, Cas{true, true, 10, QRect(9, 0, 12, 9)}}) {
        const QSize taille = c.vertical ? QSize(30, 110) : QSize(110, 30);
        const QSize pouce = c.vertical ? QSize(12, 9) : QSize(9, 12);
        const auto g = clsRCMSlider::geometrie(taille, c.vertical, pouce, 4, 0, 10, c.valeur, c.inverse);
        EXPECT_EQ(g.pouce, c.pouce) << c.vertical << " " << c.valeur;
        // The channel depends on the slider, thumb and track sizes but not on the value, so one
        // rectangle per orientation serves all the cases.
        EXPECT_EQ(g.canal, c.vertical ? QRect(13, 4, 4, 102) : QRect(4, 13, 102, 4));
    }
}

TEST(CurseurHabille, HabilleEtDessine)
{
    // Declared before the skins, so it is destroyed after them; a skin lets go of the form's
    // sliders in its destructor.
    FormCurseurs f;
    f.show();
    clsRCMSlider sans;
    sans.p_OParentObj(&f);
    sans.p_ISldHThumb(imageHabillage(122));
    sans.Attatch_Slider(); // three pictures missing
    EXPECT_TRUE(sans.controlesHabilles().empty());

    QSlider* s = f.horizontal.curseur();
    ASSERT_TRUE(s);
    // Grabbed before any skin is attached, to show later that the slider tagged "NO" still looks
    // the same.
    const QImage natif = f.exclu.curseur()->grab().toImage();
    // The maximum puts the thumb at x = 101, where the pixel comparisons below look for it.
    s->setValue(10);
    clsRCMSlider skin;
    habiller(skin, f);
    const auto habilles = skin.controlesHabilles();
    ASSERT_EQ(habilles.size(), 2u);
    EXPECT_EQ(habilles[0], s);
    EXPECT_EQ(habilles[1], f.vertical.curseur());

    // The backdrop is the thumb picture's corner; the thumb sits at the right end.
    const QRgb fond = imageHabillage(122).pixel(0, 0);
    const QImage im = s->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(im.pixel(0, 0), fond);
    const QImage pouce = imageHabillage(122);
    EXPECT_EQ(im.copy(101, 9, 9, 12), pouce.copy(0, 0, 9, 12));
    // The track's middle, stretched along the channel.
    EXPECT_EQ(im.pixel(50, 13), imageHabillage(123).pixel(7, 0));
    EXPECT_EQ(f.exclu.curseur()->grab().toImage(), natif);

    // Hot thumb under the pointer, normal while the button is held and after leaving.
    QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // sendEvent delivers at once and passes through the event filter, so the new cell can be read
    // on the next line.
    QApplication::sendEvent(s, &entree);
    EXPECT_EQ(skin.celluleCurseur(s), 1);
    EXPECT_EQ(s->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(101, 9, 9, 12),
              pouce.copy(9, 0, 9, 12));
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(5, 15), QPointF(5, 15), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Only the cell is checked from here on: the filter lets the press through to the slider,
    // which may change its value and move the thumb.
    QApplication::sendEvent(s, &appui);
    EXPECT_EQ(skin.celluleCurseur(s), 0);
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(5, 15), QPointF(5, 15), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(s, &relache);
    // The press did not clear the hover flag, so the hot cell returns without a new Enter event.
    EXPECT_EQ(skin.celluleCurseur(s), 1);
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(s, &sortie);
    EXPECT_EQ(skin.celluleCurseur(s), 0);
    f.unload();
}

TEST(CurseurHabille, CouleurDeFond)
{
    clsRCMSlider skin;
    skin.p_ISldHThumb(imageHabillage(122));
    QImage pouceV = imageHabillage(124);
    // Distinct channel values show the byte order: red 1 ends up in the low byte and blue 3 in the
    // high one.
    pouceV.setPixel(0, 0, qRgb(1, 2, 3));
    skin.p_ISldVThumb(pouceV);
    EXPECT_EQ(skin.couleurFond(true), 0x030201);
    EXPECT_EQ(skin.couleurFond(false), std::int32_t(gdi::depuisPixel(imageHabillage(122).pixel(0, 0))));
    skin.p_BackColor(0x123456);
    EXPECT_EQ(skin.couleurFond(true), 0x123456);
    EXPECT_EQ(skin.couleurFond(false), 0x123456);
    // -1 through the property is the system colour of index 255: black.
    skin.p_BackColor(-1);
    EXPECT_EQ(skin.p_BackColor(), 0);
    EXPECT_EQ(skin.couleurFond(false), 0);
}

TEST(CurseurHabille, FinRendLeurAspect)
{
    FormCurseurs f;
    f.show();
    QSlider* s = f.vertical.curseur();
    const QImage natif = s->grab().toImage();
    {
        clsRCMSlider skin;
        habiller(skin, f);
        // Makes sure the skin really changed the picture; without this the last comparison would
        // pass even if nothing had been painted.
        EXPECT_NE(s->grab().toImage(), natif);
    }
    // The skin's destructor ran at the end of the block, while the form and its slider were still
    // there to be given back their own look.
    EXPECT_EQ(s->grab().toImage(), natif);
    f.unload();
}
