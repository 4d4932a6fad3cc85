/*
 * Runs nombreborne over a table of texts, limits and previous values, from plain numbers to
 * overflow.
 */
#include "dialogs/reglagesvideo.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(ReglagesVideo, Bornes)
{
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    const struct {
        const char* texte;
        int16_t min, max, ancien, attendu;
    } cas[] = {
        {"9", 1, 5, 1, 5},    {"0", 1, 30, 4, 1},   {"lettres", 1, 30, 4, 1}, {"12 s", 1, 30, 4, 12},
        {"2.5", 1, 30, 4, 2}, {"3.5", 1, 30, 4, 4}, {"99999", 1, 30, 7, 7},   {"99999", 1, 30, 70, 30},
        {"-3", 1, 5, 2, 1},   {"", 1, 5, 3, 1},
    };
    for (const auto& c : cas)
        EXPECT_EQ(nombreborne(c.texte, c.min, c.max, c.ancien), c.attendu) << c.texte;
}
