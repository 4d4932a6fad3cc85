// Wrap and justification with a font of fixed width: 10 pixels a character.
#include "script/gadgets/lignes.h"

#include <gtest/gtest.h>

namespace
{

// Widths can be read off the strings: "un deux" has seven characters and measures 70.
const Vexo2::Mesure dix = [](std::string_view t) { return int(t.size()) * 10; };

TEST(Lignes, WrapFillsGreedilyAndKeepsParagraphs)
{
    using V = std::vector<std::string>;
    struct Cas {
        std::string texte;
        int largeur;
        V lignes;
    };
    // The 70 row checks that an exact fit is accepted, and the 60 row that one character less
    // moves "deux" down. In "ab  cd efgh" the empty word between the two spaces still fits, so the
    // first line keeps a trailing space; adding "cd" would make 60.
    const Cas cas[] = {
        {"un deux trois", 130, {"un deux trois"}},
        {"un deux trois", 80, {"un deux", "trois"}},
        {"un deux trois", 70, {"un deux", "trois"}},
        {"un deux trois", 60, {"un", "deux", "trois"}},
        {"anticonstitutionnellement ok", 50, {"anticonstitutionnellement", "ok"}},
        {"ab\r\ncd ef gh", 50, {"ab", "cd ef", "gh"}},
        {"ab  cd efgh", 50, {"ab ", "cd", "efgh"}},
        {"", 50, {""}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Vexo2::couperlignes(dix, c.texte, c.largeur, false), c.lignes)
            << c.texte << " " << c.largeur;
}

TEST(Lignes, Justification)
{
    struct Cas {
        std::string texte;
        int largeur;
        std::string attendu;
    };
    const Cas cas[] = {
        {"seul", 100, "seul"},                        // a single word stays
        {"  trop large ici  ", 50, "trop large ici"}, // already wider: trimmed
        {"a b c", 90, "a   b   c"},
        {"a b c", 80, "a   b  c"},
        {"a b c", 55, "a  b c"}, // the first space is always added
        {"", 100, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Vexo2::justifierligne(dix, c.texte, c.largeur), c.attendu) << c.texte << " " << c.largeur;
    // Justified wrap: every line but a paragraph's last.
    EXPECT_EQ(Vexo2::couperlignes(dix, "a b c d e f", 60, true),
              (std::vector<std::string>{"a  b c", "d e f"}));
}

TEST(Lignes, AMeasureOfZeroNeverLoops)
{
    // With this measure the text counts as narrower than 100, so it is the zero width of a space
    // that ends the call before the loop.
    const Vexo2::Mesure zero = [](std::string_view) { return 0; };
    EXPECT_EQ(Vexo2::justifierligne(zero, "a b", 100), "a b");
}

} // namespace
