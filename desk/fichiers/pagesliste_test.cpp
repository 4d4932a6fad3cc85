#include "desk/fichiers/pagesliste.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(PagesListe, PagesAndArrowsOfTheDeskLists)
{
    // The lists are 4800 twips high: ten rows.
    EXPECT_EQ(taillepage(4800), 10);
    EXPECT_EQ(taillepage(4799.6), 10);
    EXPECT_EQ(taillepage(4790), 9);
    struct Cas {
        int page, dernier;
        PageListe attendu;
    };
    const Cas cas[] = {
        // 25 folders besides "Root": indices 0 .. 25.
        {0, 25, {0, 9, false, true}},
        {1, 25, {10, 19, true, true}},
        {2, 25, {20, 25, true, false}},
        // Three folders: one page, no arrows.
        {0, 3, {0, 3, false, false}},
        // Exactly ten entries fit on one page; eleven do not.
        {0, 9, {0, 9, false, false}},
        {0, 10, {0, 9, false, true}},
        {1, 10, {10, 10, true, false}},
        // The back entry alone.
        {0, 0, {0, 0, false, false}},
    };
    for (const Cas& c : cas) {
        const PageListe p = pageliste(c.page, 10, c.dernier);
        EXPECT_EQ(p.premier, c.attendu.premier) << c.page << "/" << c.dernier;
        EXPECT_EQ(p.dernier, c.attendu.dernier) << c.page << "/" << c.dernier;
        EXPECT_EQ(p.precedente, c.attendu.precedente) << c.page << "/" << c.dernier;
        EXPECT_EQ(p.suivante, c.attendu.suivante) << c.page << "/" << c.dernier;
    }
}
