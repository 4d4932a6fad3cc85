/*
 * Checks the field rules on short literal inputs, first through the whole-file split and then
 * through single reads. In the reader tests the order of the calls matters, because every read
 * moves the same cursor. The last test writes two values, checks the exact bytes and reads them
 * back.
 */
#include "platform/text/values.h"

#include <gtest/gtest.h>

using Valeurs = std::vector<std::string>;

TEST(Valeurs, SplitsByTheCommaAndQuoteRules)
{
    struct Cas {
        const char* fichier;
        Valeurs valeurs;
    };
    // In the row that gives a and d, the second quote closes the value, so b"c is skipped with its
    // third quote.
    const Cas cas[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"  a b  ,c\r\n", {"a b", "c"}},
        {"\"a,b\",c\r\n", {"a,b", "c"}},
        {"  \" x \"  \r\n", {" x "}},
        {"\"a\" skipped,b\r\n", {"a", "b"}},
        {"\"a\"b\"c\r\nd", {"a", "d"}},
        {"1,2,3", {"1", "2", "3"}},
        {"a,\r\nb", {"a", "", "b"}},
        {"\r\n\r\nz", {"", "", "z"}},
        {"\"two\r\nlines\"\r\nx", {"two\r\nlines", "x"}},
        {"\"open", {"open"}},
        {"", {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(valeurs::toutesValeurs(c.fichier), c.valeurs) << c.fichier;
}

TEST(Valeurs, TooFewValuesEndInNothing)
{
    valeurs::LecteurValeurs l("\"Jean\",12.5\r\n");
    EXPECT_FALSE(l.finFichier());
    EXPECT_EQ(l.texte(), "Jean");
    EXPECT_EQ(l.nombre(), 12.5);
    // The number read also took the CR LF, so no empty value is left behind it.
    EXPECT_TRUE(l.finFichier());
    EXPECT_EQ(l.texte(), std::nullopt);
    EXPECT_EQ(l.nombre(), std::nullopt);
    EXPECT_EQ(l.ligne(), std::nullopt);
}

TEST(Valeurs, TooManyValuesStayUnread)
{
    valeurs::LecteurValeurs l("1,2,3\r\nnext\r\n");
    EXPECT_EQ(l.nombre(), 1);
    EXPECT_EQ(l.nombre(), 2);
    EXPECT_FALSE(l.finFichier());
}

TEST(Valeurs, LineInputTakesTheRestOfTheLine)
{
    valeurs::LecteurValeurs l("a, \"b\" ,c\r\nsecond line\nthird");
    EXPECT_EQ(l.texte(), "a");
    // The cursor stands just after the first comma, and a line read neither trims nor drops
    // quotes.
    EXPECT_EQ(l.ligne(), " \"b\" ,c");
    EXPECT_EQ(l.ligne(), "second line");
    EXPECT_EQ(l.ligne(), "third");
    EXPECT_TRUE(l.finFichier());
}

TEST(Valeurs, NumbersOfAFieldAreReadByVal)
{
    valeurs::LecteurValeurs l("12abc, 1 000 ,&HFF,x\r\n");
    EXPECT_EQ(l.nombre(), 12);
    // The blank inside the field does not end the number.
    EXPECT_EQ(l.nombre(), 1000);
    EXPECT_EQ(l.nombre(), 255);
    // A field without digits still counts as a value: 0, not nullopt.
    EXPECT_EQ(l.nombre(), 0);
}

TEST(Valeurs, WrittenValuesReadBack)
{
    const std::string fichier = valeurs::ecrireTexte("a, b") + "," + valeurs::ecrireNombre(-0.25) + "\r\n";
    EXPECT_EQ(fichier, "\"a, b\",-0.25\r\n");
    valeurs::LecteurValeurs l(fichier);
    EXPECT_EQ(l.texte(), "a, b");
    EXPECT_EQ(l.nombre(), -0.25);
}
