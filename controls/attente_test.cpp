// The program's own controls whose widget waits (hidden at the end of a
// form's design): what they are given before the widget exists, the Resize
// events they raise, and their pixels when they show, against a twin made
// visible with the same settings.
#include "controls/flatbtn.h"
#include "controls/klbtab.h"
#include "controls/xp_progressbar.h"
#include "platform/forms/form.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace controls;

namespace
{

// Three pairs of twins given the same design, the second of each pair hidden at its end. The
// visible twin is the reference for what the waiting one must report and draw. Any setting added
// to one twin must go to the other, or the comparisons lose their sense.
struct FormAttente : forms::Form {
    FormAttente() : Form("FormAttente")
    {
        // Connected before load, so that the Resize events raised during the design are counted
        // too.
        onglets.onResize = [this] { ++resizeOnglets; };
        ongletsCaches.onResize = [this] { ++resizeOngletsCaches; };
    }
    FlatBtn bouton{*this, "FlatBtn1"};
    FlatBtn boutonCache{*this, "FlatBtn2"};
    KLBTab onglets{*this, "KLBTab1"};
    KLBTab ongletsCaches{*this, "KLBTab2"};
    XP_ProgressBar barre{*this, "XP_ProgressBar1"};
    XP_ProgressBar barreCachee{*this, "XP_ProgressBar2"};
    int resizeOnglets = 0, resizeOngletsCaches = 0;

    void concevoir() override
    {
        // Sizes are in pixels, which lets the tests compare them directly with Qt sizes.
        setScaleMode(forms::ScaleMode::Pixels);
        for (FlatBtn* b : {&bouton, &boutonCache}) {
            b->move(10, 10, 90, 26);
            b->setColor(gdi::RGB(200, 220, 240));
            b->setCaption("Ouvrir");
            b->move(10, 10, 120, 30); // a new size after the first
        }
        for (KLBTab* k : {&onglets, &ongletsCaches}) {
            k->move(10, 50, 200, 80);
            k->setTabs(2);
            k->setCurrentTab(1);
            k->setCaption("Second");
            k->move(10, 50, 240, 90);
        }
        for (XP_ProgressBar* x : {&barre, &barreCachee}) {
            x->move(10, 150, 100, 18);
            x->setMax(50);
            // 20 out of 50 leaves the bar partly filled, so a wrong value or maximum would show in
            // the pixels.
            x->setValue(20);
            x->setShowText(true);
            x->move(10, 150, 200, 20);
        }
        // Hidden only after all the settings, so that the twins differ in nothing else when the
        // design ends.
        boutonCache.setVisible(false);
        ongletsCaches.setVisible(false);
        barreCachee.setVisible(false);
    }
};

// One control class to test. The twins are reached through functions taking the form, because this
// table is built before any form exists.
struct Cas {
    const char* nom;
    ControleUtilisateur& (*visible)(FormAttente&);
    ControleUtilisateur& (*cache)(FormAttente&);
    // A property read back: the same on both twins before the widget exists.
    std::function<std::string(ControleUtilisateur&)> lire;
};

const Cas cas[] = {
    {"FlatBtn", [](FormAttente& f) -> ControleUtilisateur& { return f.bouton; },
     [](FormAttente& f) -> ControleUtilisateur& { return f.boutonCache; },
     [](ControleUtilisateur& c) {
         // The cast holds because both functions of this row return a FlatBtn; the same goes for
         // each row below. Joining the values in one string lets a single comparison cover them
         // and print them all on failure.
         auto& b = static_cast<FlatBtn&>(c);
         return b.Caption() + "/" + std::to_string(b.Color()) + "/" + std::to_string(b.BackColor());
     }},
    {"KLBTab", [](FormAttente& f) -> ControleUtilisateur& { return f.onglets; },
     [](FormAttente& f) -> ControleUtilisateur& { return f.ongletsCaches; },
     [](ControleUtilisateur& c) {
         auto& k = static_cast<KLBTab&>(c);
         // The tab height and the font are not set by the design, so they check the control's own
         // starting values.
         return std::to_string(k.Tabs()) + "/" + std::to_string(k.CurrentTab()) + "/" + k.Caption() + "/" +
                std::to_string(k.TabHeight()) + "/" + k.font().name();
     }},
    {"XP_ProgressBar", [](FormAttente& f) -> ControleUtilisateur& { return f.barre; },
     [](FormAttente& f) -> ControleUtilisateur& { return f.barreCachee; },
     [](ControleUtilisateur& c) {
         auto& x = static_cast<XP_ProgressBar&>(c);
         return std::to_string(x.Max()) + "/" + std::to_string(x.Value()) + "/" +
                std::to_string(x.ShowText()) + "/" + std::to_string(x.Color()) + "/" +
                std::to_string(x.hDC().valide());
     }},
};

class AttenteControles : public ::testing::TestWithParam<Cas>
{
protected:
    // Loading runs the design; each test gets its own form, so one shown control cannot affect the
    // next test.
    void SetUp() override { f.load(); }
    void TearDown() override { f.unload(); }
    FormAttente f;
};

} // namespace

// Follows the hidden twin in order: waiting, read without being made, changed, shown, then
// compared with the reference in geometry, focus, pixels and properties.
TEST_P(AttenteControles, HiddenTwinWaitsKeepsItsSettingsAndShowsTheSamePixels)
{
    const Cas& c = GetParam();
    ControleUtilisateur& reference = c.visible(f);
    ControleUtilisateur& cache = c.cache(f);
    // If the reference waited too, or the twin did not, the comparisons below would prove nothing.
    ASSERT_FALSE(reference.widgetEnAttente());
    ASSERT_TRUE(cache.widgetEnAttente());
    // Read before the widget: what Initialize and the design gave, the
    // widget still not made.
    EXPECT_EQ(c.lire(cache), c.lire(reference));
    EXPECT_EQ(cache.width(), reference.width());
    EXPECT_EQ(cache.height(), reference.height());
    // Reading properties and sizes must not have created the widget.
    EXPECT_TRUE(cache.widgetEnAttente());
    // Set before the widget, then shown.
    cache.setToolTipText("bulle");
    cache.setVisible(true);
    ASSERT_FALSE(cache.widgetEnAttente());
    ASSERT_NE(cache.widgetQt(), nullptr);
    // isVisibleTo tells whether the widget would show once its host does; isVisible would also
    // depend on the host being on screen.
    EXPECT_TRUE(cache.widgetQt()->isVisibleTo(f.widgetHote()));
    EXPECT_EQ(cache.widgetQt()->geometry().size(), reference.widgetQt()->geometry().size());
    EXPECT_EQ(cache.widgetQt()->focusPolicy(), reference.widgetQt()->focusPolicy());
    const QImage attendue = reference.imageSurface(), obtenue = cache.imageSurface();
    // Two null images compare equal, so an empty reference must be ruled out first.
    ASSERT_FALSE(attendue.isNull());
    // Both are brought to one format, since images of different formats do not compare equal;
    // RGB32 also leaves transparency out.
    EXPECT_EQ(obtenue.convertToFormat(QImage::Format_RGB32), attendue.convertToFormat(QImage::Format_RGB32));
    // Read again, because making the widget must not put any property back to its starting value.
    EXPECT_EQ(c.lire(cache), c.lire(reference));
}

// The class name ends the test's name, so one class can be run alone with a filter. GoogleTest
// takes only letters, digits and underscores there, which any new row's name must respect.
INSTANTIATE_TEST_SUITE_P(Classes, AttenteControles, ::testing::ValuesIn(cas),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

TEST(AttenteKLBTab, ResizeComesAsForAVisibleTabStripAndNotAgainWhenShown)
{
    FormAttente f;
    f.load();
    ASSERT_TRUE(f.ongletsCaches.widgetEnAttente());
    // Without this, two counters left at 0 would pass as equal.
    EXPECT_GT(f.resizeOnglets, 0);
    EXPECT_EQ(f.resizeOngletsCaches, f.resizeOnglets);
    const int avant = f.resizeOngletsCaches;
    f.ongletsCaches.move(10, 50, 260, 90); // moved while it waits
    // The width goes from 240 to 260: one change, one event, even with no widget.
    EXPECT_EQ(f.resizeOngletsCaches, avant + 1);
    EXPECT_TRUE(f.ongletsCaches.widgetEnAttente());
    f.ongletsCaches.setVisible(true);
    EXPECT_FALSE(f.ongletsCaches.widgetEnAttente());
    // Showing makes the widget at a size already announced, so no further event may come.
    EXPECT_EQ(f.resizeOngletsCaches, avant + 1);
    f.unload();
}

TEST(AttenteXP_ProgressBar, DrawsNothingWhileItWaitsThenShowsItsLastState)
{
    FormAttente f;
    f.load();
    XP_ProgressBar& cachee = f.barreCachee;
    ASSERT_TRUE(cachee.widgetEnAttente());
    // No drawing memory is held while the control waits.
    EXPECT_EQ(cachee.tailleMemoire(), QSize(0, 0));
    for (XP_ProgressBar* x : {&f.barre, &cachee}) {
        x->setValue(140); // beyond the maximum: kept at 100 per cent
        x->move(10, 150, 220, 22);
    }
    // Compared with the visible twin rather than a fixed number, as the point is that both treat
    // 140 out of 50 alike.
    EXPECT_EQ(cachee.Value(), f.barre.Value());
    // Still empty after a new value and a new size: neither may start the drawing.
    EXPECT_EQ(cachee.tailleMemoire(), QSize(0, 0));
    ASSERT_TRUE(cachee.widgetEnAttente());
    cachee.setVisible(true);
    ASSERT_FALSE(cachee.widgetEnAttente());
    // The size of the last move, not the 200 by 20 of the design.
    EXPECT_EQ(cachee.tailleMemoire(), QSize(220, 22));
    const QImage attendue = f.barre.imageSurface();
    ASSERT_FALSE(attendue.isNull());
    EXPECT_EQ(cachee.imageSurface().convertToFormat(QImage::Format_RGB32),
              attendue.convertToFormat(QImage::Format_RGB32));
    f.unload();
}

// The same control object lives through two loads, so anything left from the first would show in
// the second.
TEST(AttenteControles, ReloadedHiddenControlWaitsAgainAndShowsAfresh)
{
    FormAttente f;
    f.load();
    f.boutonCache.setVisible(true);
    ASSERT_FALSE(f.boutonCache.widgetEnAttente());
    f.boutonCache.setBordure(false); // Initialize gives it back at the next load
    f.unload();
    f.load();
    ASSERT_TRUE(f.boutonCache.widgetEnAttente());
    EXPECT_TRUE(f.boutonCache.Bordure());
    // The picture drawn before the unload is gone and none is made until the control shows.
    EXPECT_TRUE(f.boutonCache.imageSurface().isNull());
    f.boutonCache.setVisible(true);
    // bouton, never changed by this test, gives the expected look: a border still off would differ
    // here.
    EXPECT_EQ(f.boutonCache.imageSurface().convertToFormat(QImage::Format_RGB32),
              f.bouton.imageSurface().convertToFormat(QImage::Format_RGB32));
    f.unload();
}
