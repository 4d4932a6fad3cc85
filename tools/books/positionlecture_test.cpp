/*
 * Writes a position and compares the file byte for byte, then reads back both that file and a
 * hand-written one with unquoted texts and odd numbers.
 */
#include "tools/books/positionlecture.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace
{

using namespace tools::livres;

// A comma in the book's folder keeps the seven values in their places, and
// the file is seven CR LF lines.
TEST(PositionLecture, WrittenAndReadBackWithACommaInTheFolder)
{
    const std::string livre = chemins::versWindows(testenv::freshDir() + "/Hugo, Victor/les mis\xE9rables");
    ASSERT_TRUE(fichiers::creerChemin(livre));
    // The five numbers differ from one another, so two swapped lines would show.
    const PositionLecture p{livre + "\\tome 1\\chapitre, un.rtf", 2, 3, "TOME 1:CHAPITRE, UN", 18, 42, 1};
    ASSERT_TRUE(ecrireposition(livre, p));
    std::string octets;
    ASSERT_TRUE(fichiers::lire(fichierposition(livre), octets));
    // Texts in quotes, numbers bare, and a CR LF after the last line too.
    EXPECT_EQ(octets, "\"" + p.cheminpage + "\"\r\n2\r\n3\r\n\"TOME 1:CHAPITRE, UN\"\r\n18\r\n42\r\n1\r\n");
    const auto lu = lireposition(livre);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->cheminpage, p.cheminpage);
    EXPECT_EQ(lu->categorie, 2);
    EXPECT_EQ(lu->page, 3);
    EXPECT_EQ(lu->cle, p.cle);
    EXPECT_EQ(lu->taille, 18);
    EXPECT_EQ(lu->caret, 42);
    EXPECT_EQ(lu->fond, 1);
}

TEST(PositionLecture, AnOlderUnquotedFileAndValuesThatAreNoNumbers)
{
    const std::string livre = chemins::versWindows(testenv::freshDir());
    EXPECT_FALSE(lireposition(livre));
    // Line by line: an unquoted text, 1, x which reads 0, an unquoted key, 14 between blanks, 2.6
    // which rounds to 3, and an empty line which reads 0.
    ASSERT_TRUE(
        fichiers::ecrire(fichierposition(livre), "c:\\a\\b.rtf\r\n1\r\nx\r\nA:B\r\n 14 \r\n2.6\r\n\r\n"));
    const auto lu = lireposition(livre);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->cheminpage, "c:\\a\\b.rtf");
    EXPECT_EQ(lu->categorie, 1);
    EXPECT_EQ(lu->page, 0);
    EXPECT_EQ(lu->cle, "A:B");
    EXPECT_EQ(lu->taille, 14);
    EXPECT_EQ(lu->caret, 3);
    EXPECT_EQ(lu->fond, 0);
}

} // namespace
