// The flat button: its looks per state, its events in order, the check-box
// mode, the colour mix and its property bag.
#include "controls/flatbtn.h"
#include "platform/forms/form.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace controls;

namespace
{

constexpr gdi::Couleur C = gdi::RGB(200, 200, 200), M = gdi::RGB(250, 220, 150), S = gdi::RGB(150, 200, 250);

struct FenetreFlatBtn : forms::Form {
    FenetreFlatBtn() : Form("Fenetre") {}
    FlatBtn bouton{*this, "FlatBtn1"};
    void concevoir() override
    {
        // Set before the move, so that 10, 10, 100, 30 are given in pixels; the sample points
        // below count on a face 100 wide and 30 high.
        setScaleMode(forms::ScaleMode::Pixels);
        bouton.move(10, 10, 100, 30);
    }
};

// sendEvent delivers at once, so the state, the pixels and the journal can be read as soon as this
// returns. A move reports no held button, even between a press and its release.
void souris(QWidget* w, QEvent::Type type, QPoint p)
{
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton
                                                                                  : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The point must lie inside the face, as QImage::pixel gives no valid colour outside the image.
gdi::Couleur pixel(FlatBtn& b, int x, int y)
{
    return gdi::depuisPixel(b.imageSurface().pixel(x, y));
}

class FlatBtnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        f.load();
        b.setBackColor(C);
        // Same colour as the background, so the shade of the normal face is flat: 200 mixed with
        // 200 stays 200, and a sample does not depend on its row.
        b.setColor(C);
        b.setMouseOnColor(M);
        b.setSelectedColor(S);
        // With no caption, no letter can cover a sampled point.
        b.setCaption("");
        // The handlers append to one string, so a test checks the order of the events as well as
        // their number.
        b.onClick = [this] { journal += "Click,"; };
        b.onMouseDown = [this](int, int, float, float) { journal += "MouseDown,"; };
        b.onMouseUp = [this](int, int, float, float) { journal += "MouseUp,"; };
        b.onMouseOut = [this] { journal += "MouseOut,"; };
    }
    // Unloads while journal still exists: members are destroyed in reverse order, journal before
    // f, and the handlers write to it.
    void TearDown() override { f.unload(); }
    QWidget* w() { return b.widgetQt(); }
    FenetreFlatBtn f;
    // Bound to a member of f, so it must stay declared after f.
    FlatBtn& b = f.bouton;
    std::string journal;
};

} // namespace

TEST(FlatBtnMix, ColourMixAndItsEnds)
{
    // The ends must give the two colours exactly. In between, each channel is mixed by itself: 100
    // taken 10 percent of the way to 0 gives 90. A percentage that is not a number gives 0.
    struct Cas {
        gdi::Couleur c1, c2;
        double p;
        gdi::Couleur attendu;
    } cas[] = {
        {gdi::RGB(10, 20, 30), gdi::RGB(200, 100, 0), 0, gdi::RGB(10, 20, 30)},
        {gdi::RGB(10, 20, 30), gdi::RGB(200, 100, 0), 100, gdi::RGB(200, 100, 0)},
        {gdi::RGB(0, 0, 0), gdi::RGB(255, 255, 255), 50, gdi::RGB(128, 128, 128)}, // 127.5 to even
        {gdi::RGB(0, 0, 1), gdi::RGB(0, 0, 0), 50, gdi::RGB(0, 0, 0)},             // 0.5 to even
        {gdi::RGB(100, 100, 100), 0, 10, gdi::RGB(90, 90, 90)},
        {gdi::RGB(1, 2, 3), gdi::RGB(4, 5, 6), std::nan(""), 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(FlatBtn::melangecouleurs(c.c1, c.c2, c.p), c.attendu) << c.p;
}

TEST_F(FlatBtnTest, StatesFollowTheMouseWithTheirFaceColour)
{
    // The steps share one button, each starting in the state the last one left. A press keeps the
    // pointer-over face; the release goes back to state 0 although the pointer is still over the
    // button, and the next move sets state 1 again. x = 150 is beyond the width of 100, so that
    // move counts as leaving.
    struct Pas {
        QEvent::Type type;
        QPoint p;
        int etat;
        gdi::Couleur face;
        const char* evenements;
    } pas[] = {
        {QEvent::MouseMove, {50, 5}, 1, M, ""},
        {QEvent::MouseMove, {60, 6}, 1, M, ""},
        {QEvent::MouseButtonPress, {60, 6}, 2, M, "MouseDown,"},
        {QEvent::MouseButtonRelease, {60, 6}, 0, C, "MouseUp,Click,"},
        {QEvent::MouseMove, {61, 6}, 1, M, ""},
        {QEvent::MouseMove, {150, 6}, 0, C, "MouseOut,"},
    };
    for (const Pas& p : pas) {
        journal.clear();
        souris(w(), p.type, p.p);
        EXPECT_EQ(b.etatbouton(), p.etat) << p.p.x();
        EXPECT_EQ(pixel(b, 50, 4), p.face) << p.p.x();
        EXPECT_EQ(journal, p.evenements) << p.p.x();
    }
}

TEST_F(FlatBtnTest, CheckBoxModeTogglesOnEveryRelease)
{
    EXPECT_EQ(b.setValue(true).description, "Le boutton n'est pas en mode CheckBox");
    EXPECT_FALSE(b.Value());
    b.setCheckBox(true);
    int avis = 0;
    // Hooked up after setCheckBox, so that the count covers the clicks alone: three toggles, three
    // notices.
    b.onProprieteModifiee = [&] { ++avis; };
    const struct {
        bool valeur;
        gdi::Couleur face;
    } attendus[] = {{true, S}, {false, C}, {true, S}};
    // No move comes first: a press and a release are enough to toggle. After the release the state
    // is normal, and there the value picks the face.
    for (const auto& a : attendus) {
        journal.clear();
        souris(w(), QEvent::MouseButtonPress, {20, 10});
        souris(w(), QEvent::MouseButtonRelease, {20, 10});
        EXPECT_EQ(b.Value(), a.valeur);
        EXPECT_EQ(pixel(b, 50, 4), a.face);
        EXPECT_EQ(journal, "MouseDown,MouseUp,Click,");
    }
    EXPECT_EQ(avis, 3);
    // Leaving check-box mode keeps the checked look; releases no longer toggle.
    b.setCheckBox(false);
    souris(w(), QEvent::MouseButtonPress, {20, 10});
    souris(w(), QEvent::MouseButtonRelease, {20, 10});
    EXPECT_TRUE(b.Value());
    EXPECT_EQ(pixel(b, 50, 4), S);
}

TEST_F(FlatBtnTest, LeavingWhilePressedDropsTheReleaseAndTheClick)
{
    souris(w(), QEvent::MouseMove, {20, 10});
    souris(w(), QEvent::MouseButtonPress, {20, 10});
    // x = 300 is outside the face, so the press ends here with MouseOut and state 0; the release
    // that follows must add nothing.
    souris(w(), QEvent::MouseMove, {300, 10});
    souris(w(), QEvent::MouseButtonRelease, {300, 10});
    EXPECT_EQ(journal, "MouseDown,MouseOut,");
    EXPECT_EQ(b.etatbouton(), 0);
}

TEST_F(FlatBtnTest, DisabledButtonKeepsItsLookAndRaisesNothing)
{
    // Copied before the button is disabled, so the comparison covers the disabling itself as well
    // as the three mouse events.
    const QImage avant = b.imageSurface();
    b.setEnabled(false);
    souris(w(), QEvent::MouseMove, {20, 10});
    souris(w(), QEvent::MouseButtonPress, {20, 10});
    souris(w(), QEvent::MouseButtonRelease, {20, 10});
    EXPECT_EQ(journal, "");
    EXPECT_EQ(b.imageSurface(), avant);
}

TEST_F(FlatBtnTest, SampledPixelsPerShape)
{
    b.setBackColor(gdi::RGB(255, 255, 255));
    b.setColor(gdi::RGB(0, 0, 200));
    // Without the outline, row 0 shows the shade itself.
    b.setBordure(false);
    // Full-height shade: the background colour on top, the face at the bottom.
    b.settforme(0);
    EXPECT_EQ(pixel(b, 50, 0), gdi::RGB(255, 255, 255));
    // The last row is 29 of 30, about 96.7 percent, so it stops just short of the face colour:
    // blue is 255 - 55 * 0.967, or 202, not 200.
    EXPECT_EQ(pixel(b, 50, 29), FlatBtn::melangecouleurs(0xFFFFFF, gdi::RGB(0, 0, 200), 100.0 * 29 / 30));
    // Two-part shade: the face colour at the middle row.
    b.settforme(1);
    EXPECT_EQ(pixel(b, 50, 15), gdi::RGB(0, 0, 200));
    // Rounded face with the outline: the background shows outside the corners.
    b.setBordure(true);
    b.settforme(4);
    EXPECT_EQ(pixel(b, 0, 0), gdi::RGB(255, 255, 255));
    EXPECT_EQ(pixel(b, 50, 10), gdi::RGB(0, 0, 200));
    // The outline is the face colour taken 10 percent towards black: blue 200 becomes 180.
    EXPECT_EQ(pixel(b, 50, 0), FlatBtn::melangecouleurs(gdi::RGB(0, 0, 200), 0, 10));
    // Rounded without the outline: plain background, no state colour.
    b.setBordure(false);
    EXPECT_EQ(pixel(b, 50, 10), gdi::RGB(255, 255, 255));
}

TEST_F(FlatBtnTest, PropertyLimitsAndBag)
{
    // The setters bring a value outside the range to the nearest end: 400 to 150, -3 to 0, 9 to 2.
    b.setIcone(400);
    b.setpicone(-3);
    b.settalign(9);
    EXPECT_EQ(b.Icone(), 150);
    EXPECT_EQ(b.picone(), 0);
    EXPECT_EQ(b.talign(), 2);

    SacProprietes sac;
    sac.ecrire("hcolor", 0LL);
    sac.ecrire("TALIGN", 7LL);
    sac.ecrire("caption", std::string("A & B"));
    b.ReadProperties(sac);
    EXPECT_EQ(b.HColor(), 0);
    EXPECT_EQ(b.talign(), 7); // stored values are not limited
    EXPECT_EQ(b.Caption(), "A & B");

    // A property equal to its write default is left out of the bag: Talign at 0 is missing, while
    // HColor at 1 differs from its write default and is stored.
    SacProprietes ecrit;
    b.setHColor(1);
    b.settalign(0);
    b.WriteProperties(ecrit);
    EXPECT_FALSE(ecrit.contient("Talign"));
    EXPECT_TRUE(ecrit.contient("hcolor"));
    EXPECT_TRUE(ecrit.contient("ForeColor"));
    SacProprietes vide;
    b.ReadProperties(vide);
    EXPECT_EQ(b.HColor(), 1); // read default 1, write default 0
}

// A caption wider than the button wraps and its lines stand centred
// together, all of them inside the button: as much ink shows as in a
// button tall enough for them.
TEST_F(FlatBtnTest, AWrappedCaptionShowsWhole)
{
    // White on white without an outline leaves the black letters as the only dark pixels.
    b.setBackColor(gdi::RGB(255, 255, 255));
    b.setColor(gdi::RGB(255, 255, 255));
    b.setForeColor(0);
    b.setBordure(false);
    b.setCaption("Rectangle plus remplissage");
    // Counts the pixels darker than middle grey; each comparison adds 0 or 1.
    const auto encre = [this] {
        const QImage i = b.imageSurface();
        int n = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                n += qGray(i.pixel(x, y)) < 128;
        return n;
    };
    // The width stays 100 in both moves, so the caption wraps the same way and only the height
    // differs.
    b.move(10, 10, 100, 80);
    const int haut = encre();
    // Without this, a caption that is not drawn at all would pass, as 0 equals 0.
    ASSERT_GT(haut, 0);
    b.move(10, 10, 100, 30);
    EXPECT_EQ(encre(), haut);
}
