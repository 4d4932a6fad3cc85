/*
 * Checks the mover's rules on an in-memory scene, without a window. A test fills Scene with
 * rectangles, writes the grid step, limits and collision mode into the global tabglisser, calls
 * deplaceobjet or pasglisser, then reads back the result, the rectangles and the hit records. The
 * codes expected from deplaceobjet are 0 for a free move, 1 for a hit, 3 for a horizontal limit
 * and 5 for a vertical one. Recorded kinds are 1 for picture elements, 2 for surfaces, 3 for image
 * objects and 4 for sprites.
 */
#include "script/runwindow/deplacement.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "script/runwindow/jeux.h"

namespace
{

using namespace Vexo;

// Elements as plain rectangles.
struct Element {
    Boite b;
    bool visible = true;
    // Written by redessinersprite, so a test can see which cell was drawn last.
    int32_t cellule = 0;
    // Handed back by nombreetiquette in place of a number parsed from a control's tag.
    int32_t etiquette = 0;
};

class Scene : public ElementsMobiles
{
public:
    std::map<std::pair<int, int>, Element> elements;
    // Creates a missing element with the defaults, visible included. boite and present use find
    // instead, so asking about an element never creates it.
    Element& operator()(int genre, int n) { return elements[{genre, n}]; }

    int dernier(int genre) override
    {
        // A kind without elements also reports 0 as its last index; boite and present then answer
        // false for that index.
        int d = 0;
        for (const auto& [cle, e] : elements)
            if (cle.first == genre)
                d = std::max(d, cle.second);
        return d;
    }
    bool boite(int genre, int n, Boite& b) override
    {
        auto it = elements.find({genre, n});
        if (it == elements.end())
            return false;
        b = it->second.b;
        return true;
    }
    bool present(int genre, int n) override
    {
        auto it = elements.find({genre, n});
        return it != elements.end() && it->second.visible;
    }
    bool spritemobile(int n) override { return present(mobile::sprite, n); }
    void placer(int genre, int n, int32_t x, int32_t y) override
    {
        elements[{genre, n}].b.gauche = x;
        elements[{genre, n}].b.haut = y;
    }
    void redessinersprite(int n, int32_t x, int32_t y, int32_t cellule) override
    {
        placer(mobile::sprite, n, x, y);
        if (cellule >= 0)
            elements[{mobile::sprite, n}].cellule = cellule;
    }
    int32_t nombreetiquette(int n) override { return elements[{mobile::objet, n}].etiquette; }
};

class Mover : public ::testing::Test
{
protected:
    Scene s;
    void SetUp() override
    {
        // Both tables are globals, so a limit or mode left by one test would change the next. With
        // zeros there is no grid, no limit and no collision test.
        tabglisser.fill(0);
        for (auto& ligne : tabanimations)
            ligne.fill(0);
    }
};

TEST_F(Mover, TheGridSnapsTowardsZero)
{
    struct Cas {
        int32_t pas, depart, dx, attendu;
    };
    // With step 5, -7 gives -5 and not -10: the remainder is cut off, not floored. Step 0, like
    // step 1, leaves the position unsnapped, so 3 + 4 stays 7.
    for (const Cas c : {Cas{10, 0, 37, 30}, Cas{10, 0, -37, -30}, Cas{5, 0, -7, -5}, Cas{5, 0, 12, 10},
                        Cas{1, 0, 37, 37}, Cas{0, 3, 4, 7}}) {
        s(mobile::surface, 0) = {{c.depart, 0, 10, 10}};
        tabglisser[4] = c.pas;
        EXPECT_EQ(deplaceobjet(s, 0, mobile::surface, 1, 0, c.dx, 0), 0) << c.pas << " " << c.dx;
        EXPECT_EQ(s(mobile::surface, 0).b.gauche, c.attendu) << c.pas << " " << c.dx;
    }
}

TEST_F(Mover, LimitsKeepTheElementInsideOnEachAxis)
{
    tabglisser[0] = 0;
    tabglisser[2] = 300;
    s(mobile::vignette, 0) = {{200, 10, 50, 20}};
    // 200 + 50 puts the right edge at 250 + 50 = 300, exactly on the limit, which is still
    // allowed.
    EXPECT_EQ(deplaceobjet(s, 0, mobile::vignette, 1, 0, 50, 5), 0);
    EXPECT_EQ(s(mobile::vignette, 0).b.gauche, 250);
    // One pixel further: the right limit; without the collision test the
    // vertical part still happens.
    EXPECT_EQ(deplaceobjet(s, 0, mobile::vignette, 1, 0, 1, 5), 3);
    EXPECT_EQ(s(mobile::vignette, 0).b.gauche, 250);
    EXPECT_EQ(s(mobile::vignette, 0).b.haut, 20);
    // Left bound 20 and right bound 0: no horizontal place at all.
    tabglisser[0] = 20;
    tabglisser[2] = 0;
    EXPECT_EQ(deplaceobjet(s, 0, mobile::vignette, 1, 0, -200, 0), 3);
    EXPECT_EQ(s(mobile::vignette, 0).b.gauche, 250);
    // A vertical limit replaces a horizontal one.
    tabglisser[1] = 0;
    tabglisser[3] = 40;
    // Both axes are out of bounds here, and the vertical code 5 is the one returned.
    EXPECT_EQ(deplaceobjet(s, 0, mobile::vignette, 1, 0, 1, 100), 5);
}

TEST_F(Mover, WithTheCollisionTestALimitStopsBothAxes)
{
    tabglisser[2] = 300;
    tabglisser[6] = 1;
    s(mobile::surface, 2) = {{280, 0, 20, 20}};
    // The right edge would reach 280 + 20 + 5 = 305, past 300. With slot 6 set, the downward 30 is
    // dropped too.
    EXPECT_EQ(deplaceobjet(s, 0, mobile::surface, 1, 2, 5, 30), 3);
    EXPECT_EQ(s(mobile::surface, 2).b.gauche, 280);
    EXPECT_EQ(s(mobile::surface, 2).b.haut, 0);
}

TEST_F(Mover, BoxesThatOnlyTouchDoNotCollide)
{
    tabglisser[6] = 1;
    s(mobile::objet, 0) = {{0, 0, 10, 10}};
    s(mobile::objet, 1) = {{20, 0, 10, 10}};
    s(mobile::objet, 1).etiquette = 42;
    // The right edge lands on 20, where the other box begins, and that is free. One more pixel
    // makes them overlap.
    EXPECT_EQ(deplaceobjet(s, 0, mobile::objet, 1, 0, 10, 0), 0);
    EXPECT_EQ(s(mobile::objet, 0).b.gauche, 10);
    EXPECT_EQ(deplaceobjet(s, 0, mobile::objet, 1, 0, 1, 0), 1);
    EXPECT_EQ(s(mobile::objet, 0).b.gauche, 10);
    // Slots 9 and 10 take the kind and index of the element hit, slot 13 the number from its tag.
    EXPECT_EQ(tabglisser[9], 3);
    EXPECT_EQ(tabglisser[10], 1);
    EXPECT_EQ(tabglisser[13], 42);
}

TEST_F(Mover, HiddenElementsOtherKindsAndTheMoverItselfAreNeverHit)
{
    tabglisser[6] = 1;
    s(mobile::vignette, 0) = {{0, 0, 10, 10}};
    s(mobile::vignette, 1) = {{5, 0, 10, 10}, false};
    s(mobile::surface, 0) = {{5, 0, 10, 10}};
    // The moved box spans 2 to 12 and overlaps both others, but one is hidden and mode 1 looks at
    // the mover's own kind.
    EXPECT_EQ(deplaceobjet(s, 0, mobile::vignette, 1, 0, 2, 0), 0);
    // Mode 2 tests the surfaces too, after the picture elements.
    tabglisser[6] = 2;
    EXPECT_EQ(deplaceobjet(s, 0, mobile::vignette, 1, 0, 1, 0), 1);
    EXPECT_EQ(tabglisser[9], 2);
    EXPECT_EQ(tabglisser[10], 0);
    // An inactive sprite is never hit.
    s(mobile::sprite, 1) = {{0, 0, 10, 10}};
    s(mobile::sprite, 2) = {{5, 0, 10, 10}, false};
    EXPECT_EQ(deplaceobjet(s, 1, mobile::sprite, 1, 1, 1, 0), 0);
}

TEST_F(Mover, TestOnlyChangesNothing)
{
    tabglisser[6] = 1;
    s(mobile::surface, 0) = {{0, 0, 10, 10}};
    s(mobile::surface, 1) = {{12, 0, 10, 10}};
    // Marker values: if a test-only call wrote to these slots, 77 and 55 would be gone.
    tabglisser[7] = 77;
    tabglisser[9] = 55;
    // A step of 5 would overlap the neighbour at 12 (right edge 15), a step of 1 would not (11).
    // Neither call may move the box.
    EXPECT_EQ(deplaceobjet(s, 0, mobile::surface, 0, 0, 5, 0), 1);
    EXPECT_EQ(deplaceobjet(s, 0, mobile::surface, 0, 0, 1, 0), 0);
    EXPECT_EQ(s(mobile::surface, 0).b.gauche, 0);
    EXPECT_EQ(tabglisser[7], 77);
    EXPECT_EQ(tabglisser[9], 55);
    // An inactive sprite still clears the hit records.
    s(mobile::sprite, 4) = {{0, 0, 10, 10}, false};
    EXPECT_EQ(deplaceobjet(s, 1, mobile::sprite, 0, 4, 1, 0), 0);
    EXPECT_EQ(tabglisser[9], 0);
}

TEST_F(Mover, ASpriteHitRecordsBothSprites)
{
    s(mobile::sprite, 3) = {{0, 0, 16, 16}};
    s(mobile::sprite, 7) = {{20, 0, 16, 16}};
    // The first argument forces the sprite test although the collision mode is 0. The right edge
    // goes to 26, past the other sprite's left edge at 20.
    EXPECT_EQ(deplaceobjet(s, 1, mobile::sprite, 1, 3, 10, 0), 1);
    const std::array<int32_t, 5> attendu = {4, 3, 4, 7, 0};
    // Slots 11 and 12 hold the moving sprite's kind and number, 9 and 10 those of the sprite hit.
    EXPECT_EQ((std::array<int32_t, 5>{tabglisser[11], tabglisser[12], tabglisser[9], tabglisser[10],
                                      tabglisser[13]}),
              attendu);
    EXPECT_EQ(tabglisser[7], 4);
    EXPECT_EQ(tabglisser[8], 3);
    // Without force and collision mode 0, sprites pass over each other.
    EXPECT_EQ(deplaceobjet(s, 0, mobile::sprite, 1, 3, 10, 0), 0);
}

TEST_F(Mover, ACellCycleRunsOnceThenFinishes)
{
    s(mobile::sprite, 5) = {{0, 0, 8, 8}};
    auto& ligne = tabanimations[5];
    // Slots 11 and 12 count cells from one, while the cell drawn counts from zero: 3 and 5 stand
    // for cells 2 and 4.
    ligne[11] = 3; // cells 2 .. 4
    ligne[12] = 5;
    ligne[13] = 3;
    ligne[14] = 1;
    std::vector<int32_t> vues;
    for (int i = 0; i < 3; ++i) {
        deplaceobjet(s, 0, mobile::sprite, 1, 5, 1, 0);
        vues.push_back(s(mobile::sprite, 5).cellule);
    }
    EXPECT_EQ(vues, (std::vector<int32_t>{3, 4, 3}));
    // State 1 plays the cycle once and turns into 2 when it is over; state 0, set below, loops.
    EXPECT_EQ(ligne[14], 2);
    // A looping cycle wraps from the last cell to the first.
    ligne[14] = 0;
    ligne[13] = 5;
    deplaceobjet(s, 0, mobile::sprite, 1, 5, 1, 0);
    EXPECT_EQ(s(mobile::sprite, 5).cellule, 2);
    // Held by its limits, a sprite is redrawn where it stands and cycles on.
    tabglisser[14] = 1;
    tabglisser[16] = 5;
    tabglisser[15] = 1;
    tabglisser[17] = 5;
    EXPECT_EQ(deplaceobjet(s, 0, mobile::sprite, 1, 5, 1, 1), 5);
    EXPECT_EQ(s(mobile::sprite, 5).cellule, 3);
}

TEST_F(Mover, ADragStepSnapsLimitsAndStopsAtAHit)
{
    tabglisser[4] = 10;
    s(mobile::surface, 0) = {{37, 0, 100, 20}};
    // The new position is snapped, not the step: 37 + 6 = 43 gives 40, and 37 + 1 = 38 further
    // down gives 30.
    EXPECT_TRUE(pasglisser(s, mobile::surface, 0, 6, 0));
    EXPECT_EQ(s(mobile::surface, 0).b.gauche, 40);
    s(mobile::surface, 0).b.gauche = 37;
    EXPECT_TRUE(pasglisser(s, mobile::surface, 0, 1, 0));
    EXPECT_EQ(s(mobile::surface, 0).b.gauche, 30);
    // The x limits 0 and 300: no further than 200 on that axis; y moves.
    tabglisser[4] = 0;
    tabglisser[2] = 300;
    s(mobile::surface, 0).b.gauche = 200;
    EXPECT_TRUE(pasglisser(s, mobile::surface, 0, 5, 7));
    EXPECT_EQ(s(mobile::surface, 0).b.gauche, 200);
    EXPECT_EQ(s(mobile::surface, 0).b.haut, 7);
    // Mode 2: an image object stops at a picture element first.
    tabglisser[2] = 0;
    tabglisser[6] = 2;
    s(mobile::objet, 0) = {{0, 100, 10, 10}};
    s(mobile::vignette, 3) = {{15, 100, 10, 10}};
    s(mobile::surface, 4) = {{15, 100, 10, 10}};
    // Both targets stand at the same place, so the records show which kind is searched first.
    // False reports the hit.
    EXPECT_FALSE(pasglisser(s, mobile::objet, 0, 8, 0));
    EXPECT_EQ(tabglisser[9], 1);
    EXPECT_EQ(tabglisser[10], 3);
    EXPECT_EQ(tabglisser[7], 3);
}

} // namespace
