// The ".mic" files of DATATABLES M and N, and the packing of U.
#include "script/instructions/storage/essaisstockage.h"
#include "script/instructions/storage/fichiermic.h"

namespace
{

using namespace essaisstockage;
using Vexo::TableDonnees;
using Vexo::tablesdonnees;

// Table 2 of the worked example: list 0 holds ab and the empty text, list 3
// holds 2.5, the other lists are absent.
const char* exemple =
    " 1 \r\n 1 \r\n 2 \r\n 2 \r\n 4 \r\nab\r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n 2.5 \r\n 0 \r\n 0 \r\n";

// Each test starts from a store of four entries in which only table 2 holds data, the same data as
// `exemple`. Entry 0 is a spare: a vector of size 4 means tables 1 to 3, so table t sits at index
// t.
class Mic : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        tablesdonnees.resize(4);
        // Lists count from 1 behind a blank slot 0, so this one has two texts, "ab" and the empty
        // text. In the file they become the count 2, then the length 4 ("ab" with its CR LF)
        // before ab, and a lone 0 for the empty text.
        tablesdonnees[2].textes[0] = {"", "ab", ""};
        tablesdonnees[2].nombres[0] = {0, 2.5};
    }
    // Runs a statement whose result goes into r; answers r.
    double resultat(const std::string& enonce, const std::map<std::string, std::string>& textes = {})
    {
        // EXPECT rather than ASSERT: a failing ASSERT returns without a value, which does not
        // compile in a function that answers a double.
        EXPECT_EQ(lancer(enonce + "\n", textes), 0) << enonce;
        return essais::nombre("r");
    }
};

TEST_F(Mic, WorkedExampleIsByteExactAndLoadsBack)
{
    const TableDonnees avant = tablesdonnees[2];
    ASSERT_EQ(resultat("DATATABLES(M, 0, 2, TEMP:\\Exemple, r)"), 1);
    EXPECT_EQ(lire(chemin("exemple.mic")), exemple);
    // With the table emptied first, the comparisons below can only succeed from what the load puts
    // back.
    tablesdonnees[2] = TableDonnees{};
    ASSERT_EQ(resultat("DATATABLES(M, 1, 2, TEMP:\\exemple.mic, r)"), 1);
    EXPECT_EQ(tablesdonnees[2].textes, avant.textes);
    EXPECT_EQ(tablesdonnees[2].nombres, avant.nombres);
    EXPECT_TRUE(tablesdonnees[2].textes[1].empty()); // absent comes back absent
}

TEST_F(Mic, TextsAndNumbersRoundTrip)
{
    // The first text has a line break inside, so the reader has to go by the length written before
    // a text, not by the first line end.
    tablesdonnees[1].textes[1] = {"", "ligne\r\nsuivante", "a,b \"cit\xE9\"", "", "-"};
    // Three of these lose digits in the file: 1.0 / 3 keeps 15 decimals, 123456789012345678 is
    // rounded to 123456789012346000, and 1e-300 has nothing left within 15 decimals and loads as
    // 0.
    tablesdonnees[1].nombres[2] = {0, -0.25, 1e20, 1.0 / 3, 123456789012345678.0, 1e-300};
    ASSERT_EQ(resultat("DATATABLES(M, 0, 0, TEMP:\\tout, r)"), 1);
    const auto avant = tablesdonnees;
    // Clearing drops the table count as well, so the size 4 checked below comes from the file.
    tablesdonnees.clear();
    ASSERT_EQ(resultat("DATATABLES(M, 1, 0, TEMP:\\tout, r)"), 1);
    ASSERT_EQ(tablesdonnees.size(), 4u);
    EXPECT_EQ(tablesdonnees[1].textes, avant[1].textes);
    // 15 significant digits, 15 decimal places.
    EXPECT_EQ(tablesdonnees[1].nombres[2],
              (std::vector<double>{0, -0.25, 1e20, 0.333333333333333, 123456789012346000.0, 0}));
    EXPECT_EQ(tablesdonnees[2].nombres[0], avant[2].nombres[0]);
}

TEST_F(Mic, ReadersTakeCommasAndExponents)
{
    testenv::writeFile(chemins::versLocal(chemin("n.mic")), " 3 \r\n 3 \r\n 2,5 \r\n1E+20\r\n-1,5E-3\r\n");
    // List numbers 0 to 2 select the text lists and 3 to 5 the number lists, so 4 is nombres[1].
    // The file opens with its kind and its count, here 3 and 3; slot 0 is not in it and is made on
    // loading.
    ASSERT_EQ(resultat("DATATABLES(N, 1, 1, 4, TEMP:\\n.mic, r)"), 1);
    EXPECT_EQ(tablesdonnees[1].nombres[1], (std::vector<double>{0, 2.5, 1e20, -0.0015}));
}

TEST_F(Mic, LinesEndingInLineFeedsAloneLoad)
{
    // The length is still 4 although the line feed takes one byte, not two, and the text is still
    // the two characters ab.
    testenv::writeFile(chemins::versLocal(chemin("lf.mic")), "2\n2\n4\nab\n0\n");
    ASSERT_EQ(resultat("DATATABLES(N, 1, 1, 0, TEMP:\\lf.mic, r)"), 1);
    EXPECT_EQ(tablesdonnees[1].textes[0], (std::vector<std::string>{"", "ab", ""}));
}

TEST(MicChemin, ExtensionRule)
{
    // The endings .txt, .db and .mic give way to .mic, while .html and .c stay and get .mic after
    // them. The end of the path decides: in x.txt\y.txt the folder keeps its name.
    struct {
        const char* avant;
        const char* apres;
    } cas[] = {{"report", "report.mic"},
               {"notes.txt", "notes.mic"},
               {"notes.db", "notes.mic"},
               {"page.html", "page.html.mic"},
               {"x.txt\\y.txt", "x.txt\\y.mic"},
               {"a.mic", "a.mic"},
               {"a.MIC", "a.mic"},
               {"notes.c", "notes.c.mic"},
               {"ab", "ab.mic"}};
    for (const auto& c : cas)
        EXPECT_EQ(Vexo::mic::avecextension(c.avant), c.apres) << c.avant;
}

TEST_F(Mic, SaveLowersThePathAndListSaveKeepsIt)
{
    fichiers::creerDossier(chemin("Grand"));
    // M lowers the whole path, folder included, and the file is still found in Grand; N replaces
    // the ending but keeps the case of the name.
    ASSERT_EQ(resultat("DATATABLES(M, 0, 2, " + chemin("Grand") + "\\Notes.TXT, r)"), 1);
    ASSERT_EQ(resultat("DATATABLES(N, 0, 2, 0, " + chemin("Grand") + "\\Liste.db, r)"), 1);
    EXPECT_EQ(fichiers::lister(chemin("Grand")), (std::vector<std::string>{"Liste.mic", "notes.mic"}));
}

TEST_F(Mic, SaveAndLoadRules)
{
    tablesdonnees.resize(6);
    tablesdonnees[3].textes[2] = {"", "trois"};
    // One table: its number and the one before.
    ASSERT_EQ(resultat("DATATABLES(M, 0, 3, TEMP:\\t3, r)"), 1);
    // A header line such as " 1 " with its CR LF is 5 bytes, so 15 bytes take in three of them:
    // kind 1, the number before (2), the number (3).
    EXPECT_EQ(lire(chemin("t3.mic")).substr(0, 15), " 1 \r\n 2 \r\n 3 \r\n");
    // Past the end: nothing written.
    EXPECT_EQ(resultat("DATATABLES(M, 0, 7, TEMP:\\t7, r)"), 0);
    EXPECT_FALSE(fichiers::existe(chemin("t7.mic")));
    // A kind-1 file goes into the table named, or table 1 for 0.
    ASSERT_EQ(resultat("DATATABLES(M, 1, 4, TEMP:\\t3, r)"), 1);
    EXPECT_EQ(tablesdonnees[4].textes[2], tablesdonnees[3].textes[2]);
    // The load went to table 4, as the statement says; the 2 and 3 in the file's header choose no
    // destination.
    EXPECT_TRUE(tablesdonnees[2].textes[0].size() == 3);
    ASSERT_EQ(resultat("DATATABLES(M, 1, 0, TEMP:\\t3, r)"), 1);
    EXPECT_EQ(tablesdonnees[1].textes[2], tablesdonnees[3].textes[2]);
    // A kind-0 file replaces the whole store, whichever table is named.
    tablesdonnees.resize(3);
    ASSERT_EQ(resultat("DATATABLES(M, 0, 0, TEMP:\\tout, r)"), 1);
    // Now the store is larger than the saved one: a load that merely overwrote tables would leave
    // 8 of them, not 2.
    tablesdonnees.resize(9);
    ASSERT_EQ(resultat("DATATABLES(M, 1, 2, TEMP:\\tout, r)"), 1);
    EXPECT_EQ(Vexo::nbtablesdonnees(), 2);
    // List files and missing files.
    ASSERT_EQ(resultat("DATATABLES(N, 0, 2, 0, TEMP:\\l0, r)"), 1);
    // M takes no list file and N no whole-store file, and a file of texts does not load into list
    // 3, a number list.
    EXPECT_EQ(resultat("DATATABLES(M, 1, 0, TEMP:\\l0, r)"), 0);
    EXPECT_EQ(resultat("DATATABLES(N, 1, 1, 3, TEMP:\\l0, r)"), 0);
    EXPECT_EQ(resultat("DATATABLES(N, 1, 1, 0, TEMP:\\tout, r)"), 0);
    EXPECT_EQ(resultat("DATATABLES(M, 1, 0, TEMP:\\absent, r)"), 0);
    EXPECT_EQ(resultat("DATATABLES(N, 0, 9, 0, TEMP:\\l9, r)"), 0);
    EXPECT_FALSE(fichiers::existe(chemin("l9.mic")));
    // Saved from list 0 but loaded into list 1: a text list file fits another text list.
    ASSERT_EQ(resultat("DATATABLES(N, 1, 1, 1, TEMP:\\l0, r)"), 1);
    EXPECT_EQ(tablesdonnees[1].textes[1], (std::vector<std::string>{"", "ab", ""}));
}

TEST_F(Mic, EmptyStoreAndTheLargeStore)
{
    tablesdonnees.clear();
    ASSERT_EQ(resultat("DATATABLES(M, 0, 0, TEMP:\\vide, r)"), 1);
    EXPECT_EQ(lire(chemin("vide.mic")), " 0 \r\n 0 \r\n 0 \r\n");
    tablesdonnees.resize(3);
    ASSERT_EQ(resultat("DATATABLES(M, 1, 0, TEMP:\\vide, r)"), 1);
    // Size 1 is a store without tables, entry 0 alone.
    EXPECT_EQ(tablesdonnees.size(), 1u);
    // A file of more than 255 tables loads them all.
    std::string fichier = " 0 \r\n 0 \r\n 300 \r\n";
    // Six zero counts make a table whose three text lists and three number lists are absent. Table
    // 300 then holds the single text z, whose length 3 counts its CR LF.
    for (int t = 1; t < 300; ++t)
        fichier += "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    fichier += " 1 \r\n 3 \r\nz\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    testenv::writeFile(chemins::versLocal(chemin("grand.mic")), QByteArray::fromStdString(fichier));
    ASSERT_EQ(resultat("DATATABLES(M, 1, 0, TEMP:\\grand, r)\nDATATABLES(B, b)"), 1);
    EXPECT_EQ(essais::nombre("b"), 300);
    EXPECT_EQ(tablesdonnees[300].textes[0], (std::vector<std::string>{"", "z"}));
}

// A damaged file is refused whole: result 0 and the store as it was.
TEST_F(Mic, DamagedFilesAreRefusedWhole)
{
    const char* fichiersabimes[] = {
        " 1 \r\n 1 \r\n 2 \r\n 2 \r\n 4 \r\nab\r\n 0 \r\n",                 // ends early
        " 1 \r\n 1 \r\n 2 \r\n deux \r\n",                                  // a count that is no number
        " 1 \r\n 1 \r\n 2 \r\n -3 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n", // a negative count
        " 1 \r\n 1 \r\n 2 \r\n 2000000000 \r\n 0 \r\n",                     // more than the file holds
        " 1 \r\n 1 \r\n 2 \r\n 1 \r\n 90 \r\nab\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n", // a text too long
        " 0 \r\n 0 \r\n 99999999999 \r\n", // tables beyond the file
        " 7 \r\n",                         // an unknown kind
        "",
    };
    // Table 2 has data before the loads, so a reader that stored lists before it met the damage
    // would be caught by the last check.
    const auto avant = tablesdonnees[2].textes;
    for (const char* f : fichiersabimes) {
        testenv::writeFile(chemins::versLocal(chemin("abime.mic")), f);
        EXPECT_EQ(resultat("DATATABLES(M, 1, 2, TEMP:\\abime, r)"), 0) << f;
        EXPECT_EQ(tablesdonnees.size(), 4u) << f;
        EXPECT_EQ(tablesdonnees[2].textes, avant) << f;
    }
}

TEST_F(Mic, PackingRoundTripsAndLeavesOtherTextsAlone)
{
    const std::string texte = "Un texte \xE9t\xE9, avec | et\r\ndes lignes\r\n";
    // With 0, U packs; with 1, it unpacks. Two inputs of the unpacking were not packed before: t$,
    // and abcd, which has the form of base64 but must come back as it is.
    ASSERT_EQ(lancer("DATATABLES(U, 0, t$, p$)\nDATATABLES(U, 1, p$, q$)\nDATATABLES(U, 1, t$, s$)\n"
                     "DATATABLES(U, 0, v$, w$)\nDATATABLES(U, 1,abcd, x$)\n",
                     {{"t$", texte}, {"v$", ""}}),
              0);
    const std::string paquet = essais::texte("p$");
    EXPECT_NE(paquet, texte);
    // The bits of 0x78 0xDA start 011110 001101, that is 30 and 13, the base64 letters e and N.
    // The third letter also takes bits of the next byte, so the check stops at two.
    EXPECT_EQ(paquet.substr(0, 2), "eN"); // base64 of 0x78 0xDA
    EXPECT_EQ(essais::texte("q$"), texte);
    EXPECT_EQ(essais::texte("s$"), texte); // not a packed text: given back
    EXPECT_EQ(essais::texte("w$"), "");
    EXPECT_EQ(essais::texte("x$"), "abcd");
    EXPECT_FALSE(fichiers::existe(chemin("comp.temp")));
    // The destination here has no $, and the run answers 1 instead of 0.
    EXPECT_EQ(lancer("DATATABLES(U, 0,abc,texte)\n"), 1);
}

} // namespace
