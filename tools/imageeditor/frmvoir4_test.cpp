/*
 * Drives the two-colour dialog with a scripted chooser: each call takes the next colour from a
 * queue, and an empty queue acts as a cancel. The fixture sets the hook and both colours before
 * showing the form, because the swatches are painted from them during the build, and it unloads a
 * form that a test leaves open.
 */
#include "tools/imageeditor/frmvoir4.h"

#include "start/globales.h"
#include "start/textes.h"

#include <gtest/gtest.h>

#include <deque>

using namespace Module1;

namespace
{

class DeuxCouleurs : public ::testing::Test
{
protected:
    Frmvoir4& d = forms::instance<Frmvoir4>();
    std::deque<int32_t> choisies; // none left: the chooser is cancelled
    void SetUp() override
    {
        tabtextes = textesfrancais();
        d.choisircouleur = [this](int32_t& c) {
            if (choisies.empty())
                return false;
            c = choisies.front();
            choisies.pop_front();
            return true;
        };
        // Two different colours, so that swatches filled from the wrong variable would fail the
        // first test.
        d.co1 = 0xFF;
        d.co2 = 0xFF0000;
        d.show();
    }
    void TearDown() override
    {
        if (d.isLoaded())
            d.unload();
    }
};

} // namespace

TEST_F(DeuxCouleurs, ShowsBothColoursAndConfirmsWithExporter)
{
    EXPECT_EQ(d.Label2.backColor(), 0xFFu);
    EXPECT_EQ(d.Label3.backColor(), 0xFF0000u);
    EXPECT_EQ(d.Label5.Caption(), "Exporter");
    EXPECT_EQ(d.res, 0);
    choisies = {0x00FF00, 0x123456};
    d.choisircouleur1();
    d.choisircouleur2();
    EXPECT_EQ(d.Label2.backColor(), 0x00FF00u);
    d.Label5.onClick.raise();
    EXPECT_FALSE(d.isLoaded());
    EXPECT_EQ(d.res, 1);
    EXPECT_EQ(d.co1, 0x00FF00);
    EXPECT_EQ(d.co2, 0x123456);
}

TEST_F(DeuxCouleurs, FermerLeavesResAtZeroAndACancelledChooserChangesNothing)
{
    d.choisircouleur2(); // cancelled
    EXPECT_EQ(d.co2, 0xFF0000);
    EXPECT_EQ(d.Label3.backColor(), 0xFF0000u);
    choisies = {0x0000AA};
    d.choisircouleur1();
    d.ferm.onClick.raise();
    EXPECT_FALSE(d.isLoaded());
    EXPECT_EQ(d.res, 0);
    EXPECT_EQ(d.co1, 0x0000AA); // kept, but the caller reads it only with res 1
    // The next showing starts again from res 0.
    d.res = 1;
    // res was set to 1 by hand above, so the 0 expected next can only come from the form being
    // built again.
    d.show();
    EXPECT_EQ(d.res, 0);
}
