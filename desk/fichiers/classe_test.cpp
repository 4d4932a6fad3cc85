/*
 * Checks the class format byte by byte and through a round trip, then runs the column choice over
 * a table of situations. Each situation starts from an empty declarations table with a few names
 * in row 0, and the last row serves as the witness of whether anything was copied.
 */
#include "desk/fichiers/classe.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(Classe, WrittenAndReadBack)
{
    Classe c;
    c.declarations[0] = "TABLEAU";
    c.declarations[1] = "A|Ajouter|1";
    c.declarations[5] = "   ";
    c.texte = "x=1\r\nDATA(1)\r\n";
    const std::string octets = ecrireclasse(c);
    // The row lengths leave out CR LF: "TABLEAU" is 7 and "A|Ajouter|1" is 11.
    EXPECT_EQ(octets.substr(0, 27), " 7 \r\nTABLEAU\r\n 11 \r\nA|Ajout");
    EXPECT_NE(octets.find(" 1 \r\n#\r\n"), std::string::npos);
    // The text has 14 characters, its own line ends included, so its length line says 16.
    EXPECT_EQ(octets.substr(octets.size() - 22), " 16 \r\nx=1\r\nDATA(1)\r\n\r\n");
    const std::optional<Classe> lue = lireclasse(octets);
    ASSERT_TRUE(lue);
    // The row of three blanks was stored as "#" and comes back empty, so the expected value is
    // emptied before the comparison.
    c.declarations[5].clear();
    EXPECT_EQ(lue->declarations, c.declarations);
    EXPECT_EQ(lue->texte, c.texte);
    // Ended before the text's length: no class.
    EXPECT_FALSE(lireclasse(octets.substr(0, octets.find(" 16 \r\n"))));

    const std::string d = "Une table\r\nde deux lignes";
    EXPECT_EQ(liredescriptionclasse(ecriredescriptionclasse(d)), d);
    EXPECT_EQ(liredescriptionclasse(""), "");
}

TEST(Classe, TheColumnThatTakesItIn)
{
    struct Cas {
        const char* nom;                                   // the class's instruction
        std::vector<std::pair<int, const char*>> colonnes; // declared names
        int c;
        bool premier;
        IssueClasse issue;
        int colonne;
    } cas[] = {
        {"TABLEAU", {{3, "TABLEAU"}}, 3, true, IssueClasse::Stockee, 3},
        {"TABLEAU", {}, 3, true, IssueClasse::Stockee, 3},
        {"TABLEAU", {{4, "TABLEAU"}}, 1, true, IssueClasse::Ailleurs, 4},
        {"TABLEAU", {}, 1, true, IssueClasse::Ailleurs, 0},
        {"TABLEAU", {{3, "AUTRE"}}, 3, true, IssueClasse::Ailleurs, 0},
        {"TABLEAU", {{3, "AUTRE"}, {5, "TABLEAU"}}, 3, true, IssueClasse::Ailleurs, 5},
        {"TABLEAU", {{5, "TABLEAU"}}, 3, true, IssueClasse::Presente, 5},
        {"TABLEAU", {{7, "TABLEAU"}}, 3, true, IssueClasse::Stockee, 3}, // column 7 beyond the 6 scripts
        {"", {{2, "AUTRE"}}, 4, true, IssueClasse::Presente, 3}, // the first plain one from the second
        {"", {}, 1, true, IssueClasse::Stockee, 1},
        {"TABLEAU", {{1, "AUTRE"}}, 6, false, IssueClasse::Stockee, 6}, // the new script
    };
    for (const Cas& k : cas) {
        TableDeclarations table{};
        for (auto [colonne, nom] : k.colonnes)
            table[0][std::size_t(colonne)] = nom;
        Classe classe;
        classe.declarations[0] = k.nom;
        // Row 26 is the last one copied, so finding it in the table shows that the copy ran to the
        // end.
        classe.declarations[26] = "Z|fin|26";
        // The program always has 6 scripts here, so a name in column 7 is outside the search.
        const ChargementClasse r = chargerclasse(classe, table, k.c, 6, k.premier);
        EXPECT_EQ(r.issue, k.issue) << k.nom << " " << k.c;
        EXPECT_EQ(r.colonne, k.colonne) << k.nom << " " << k.c;
        if (r.issue == IssueClasse::Stockee)
            EXPECT_EQ(table[26][std::size_t(k.c)], "Z|fin|26");
        else
            for (int c = 0; c < nbcolonnescmdutil; ++c)
                EXPECT_TRUE(table[26][std::size_t(c)].empty());
    }
}
