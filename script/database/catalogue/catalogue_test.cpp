/*
 * Checks the catalogue's descriptor text, number conversions, name look-ups, kept paths and key
 * index, then the slot file and the file replacement underneath them. A sample database goes
 * through textebnx and lirebnx and also fills the global catalogue for the look-up test. Several
 * tests hold a fast route against a plain one: the kept path against chemintab, the key index
 * against a linear scan. The root and the catalogue are process-wide, so the tests that set them
 * put them back or empty them before ending. The last two tests write real files in a fresh
 * directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/fs/chemins.h"
#include "platform/fs/fichierfixe.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/database/catalogue/catalogue.h"
#include "script/database/catalogue/descripteur.h"
#include "script/database/catalogue/essaisbases.h"
#include "script/database/catalogue/nombres.h"
#include "script/database/catalogue/operandes.h"
#include "tests/support/testenv.h"

namespace
{

using namespace Vexo2;

// Table 1 and the second field of table 2 carry removal marks, yet nbtables and nbchamps still
// count them. Writing the descriptor therefore has something to leave out, and the look-ups have a
// position to step over.
EntreeBase baseexemple()
{
    EntreeBase b;
    b.nom = "stock";
    b.date = "03-14-2026";
    EntreeTable t1;
    t1.nom = "articles";
    t1.longueur = 40;
    // Each field gives name, kind, upper bound, then lower bound, so prix runs from -0.25 to 0.5.
    t1.champs = {{"prix", 2, 0.5, -0.25}, {"quantite", 3, 100, -3}, {"nom", 1, 0, 0}};
    t1.nbchamps = 3;
    EntreeTable t2;
    t2.nom = marquetable;
    t2.longueur = 20;
    EntreeTable t3;
    t3.nom = "ventes";
    t3.longueur = 255;
    t3.champs = {{"total", 4, 1e20, 0.333333333333333333}, {marquechamp, 0, 0, 0}};
    t3.nbchamps = 2;
    b.tables = {t1, t2, t3};
    b.nbtables = 3;
    return b;
}

TEST(Descripteur, TexteOctetPourOctet)
{
    // The counts are those of the entries written: 2 tables out of 3, and 1 field for ventes out
    // of 2. Each field takes four lines, and the long fraction given to total comes out with 15
    // digits.
    const std::string attendu = "stock\r\n03-14-2026\r\n2\r\n"
                                "articles\r\n40\r\n3\r\n"
                                "prix\r\n2\r\n0.5\r\n-0.25\r\n"
                                "quantite\r\n3\r\n100\r\n-3\r\n"
                                "nom\r\n1\r\n0\r\n0\r\n"
                                "ventes\r\n255\r\n1\r\n"
                                "total\r\n4\r\n1E+20\r\n0.333333333333333\r\n";
    EXPECT_EQ(textebnx(baseexemple()), attendu);
}

TEST(Descripteur, RelectureSansLesEntreesMarquees)
{
    EntreeBase lue;
    lirebnx(textebnx(baseexemple()), lue, true);
    EXPECT_EQ(lue.date, "03-14-2026");
    // Stops the test here if a table is lacking, since the lines below index into the vector. With
    // the marked table gone, ventes moves from position 2 to position 1.
    ASSERT_EQ(lue.nbtables, 2);
    EXPECT_EQ(lue.tables[1].nom, "ventes");
    EXPECT_EQ(lue.tables[1].nbchamps, 1);
    ASSERT_EQ(lue.tables[0].nbchamps, 3);
    EXPECT_EQ(lue.tables[0].champs[0].param1, 0.5);
    EXPECT_EQ(lue.tables[0].champs[0].param2, -0.25);
    EXPECT_EQ(lue.tables[0].champs[1].genre, 3);
    EXPECT_EQ(lue.tables[0].ouverte, 0);
    EXPECT_EQ(lue.tables[0].numfichier, pasdefichier);
}

TEST(Descripteur, TextesAbimesLusTantQuIlsSontValides)
{
    struct Cas {
        const char* texte;
        int tables;
        int champs; // of the first table
    };
    // A declared count is only an upper limit. 30000 tables with one present give 1, and a
    // negative or non-numeric count gives 0. A field cut before its last bound is dropped while
    // its table stays: the fifth text announces 32767 fields, its only one lacks the lower bound,
    // and 0 are kept.
    const Cas cas[] = {
        {"", 0, 0},
        {"b\r\nd\r\n", 0, 0},
        {"b\r\nd\r\n-4\r\nt\r\n20\r\n1\r\n", 0, 0},
        {"b\r\nd\r\n30000\r\nt\r\n20\r\n1\r\nc\r\n1\r\n0\r\n0\r\n", 1, 1},
        {"b\r\nd\r\n1\r\nt\r\n20\r\n32767\r\nc\r\n1\r\n0,5\r\n", 1, 0},
        {"b\r\nd\r\nx\r\nt\r\n", 0, 0},
        {"b\r\nd\r\n1\r\nt\r\n20\r\n2\r\nc\r\n1\r\n0,5\r\n1\r\n", 1, 1},
    };
    for (const Cas& c : cas) {
        EntreeBase b;
        lirebnx(c.texte, b, true);
        EXPECT_EQ(b.nbtables, c.tables) << c.texte;
        // The look-ups bound their loops by both the count and the vector's size, so the two must
        // agree after a damaged text as well.
        EXPECT_EQ(static_cast<int>(b.tables.size()), c.tables) << c.texte;
        if (c.tables > 0) {
            EXPECT_EQ(b.tables[0].nbchamps, c.champs) << c.texte;
        }
    }
    EntreeBase b;
    lirebnx("b\r\nd\r\n1\r\nt\r\n20\r\n1\r\nc\r\n2\r\n0,5\r\n-1,25\r\n", b, true);
    EXPECT_EQ(b.tables[0].champs[0].param1, 0.5); // a decimal comma reads as a point
    EXPECT_EQ(b.tables[0].champs[0].param2, -1.25);
}

TEST(Nombres, TexteDesReels)
{
    // 1e-20 becomes plain 0 whereas 1e20 takes an exponent, and a third stops at 15 digits.
    const std::pair<double, const char*> cas[] = {
        {7, "7"},     {2.5, "2.5"},   {-0.25, "-0.25"}, {1.0 / 3, "0.333333333333333"}, {1e20, "1E+20"},
        {0.5, "0.5"}, {-0.5, "-0.5"}, {1e-20, "0"},     {123456.75, "123456.75"},
    };
    for (const auto& [v, t] : cas)
        EXPECT_EQ(textereel(v), t) << v;
}

TEST(Nombres, ConversionParGenreEtBornes)
{
    struct Cas {
        int16_t genre;
        double haut, bas, v, attendu;
    };
    // Columns are kind, upper bound, lower bound, value, result. Kind 2 clamps and rounds halves
    // to even: 2.5 gives 2, 3.5 gives 4. A zero bound switches the bounds off, so 12.7 stays 12.7,
    // and kind 3 then cuts towards zero. Kind 4 gives a percentage of the range: 30 in 10 .. 50 is
    // (30 - 10) / 40, hence 50, held within 0 .. 100. With reversed bounds 5 and 10, kind 2
    // applies a single bound: 3 gives 10 and 12 gives 5.
    const Cas cas[] = {
        {2, 10, 1, 12.7, 10},   {2, 10, 1, 0.2, 1},     {2, 10, 1, 2.5, 2},     {2, 10, 1, 3.5, 4},
        {2, 0, 1, 12.7, 12.7},  {2, 10, 0, 12.7, 12.7}, {3, 0, 0, 7.9, 7},      {3, 0, 0, -7.9, -7},
        {3, 10, 1, 7.5, 8},     {4, 50, 10, 30, 50},    {4, 50, 10, 60, 100},   {4, 50, 10, 5, 0},
        {4, -10, -50, -20, 75}, {4, 20, -20, 0, 50},    {4, 0, 10, 30, 0},      {4, -20, 20, 5, 0},
        {4, 200, 100, 150, 50}, {4, 100, 0, 70, 0},     {4, -10, -50, -30, 50}, {2, 5, 10, 3, 10},
        {2, 5, 10, 12, 5},      {4, 30, 30, 99, 30},    {4, -7, -7, 1, -7},     {3, 1e10, 1, 5e12, 5e12},
        {1, 10, 1, 12.7, 12.7},
    };
    for (const Cas& c : cas) {
        const EntreeChamp champ{"c", c.genre, c.haut, c.bas};
        EXPECT_DOUBLE_EQ(convertirnombre(c.v, champ), c.attendu)
            << "genre " << c.genre << " " << c.haut << " " << c.bas << " v " << c.v;
    }
}

// Plain digits read on their own path: every text gives what the general
// reading gives, digits or not, short or long.
TEST(Nombres, ValeurDesTextesCommeLaLectureGenerale)
{
    // The characters "/" and ":" stand just before "0" and just after "9" in the character set, so
    // "/1" and "3:" catch a digit test that is off by one. The runs of 9, 10 and 11 digits go past
    // what 32 bits can hold.
    const char* cas[] = {"0",           "7",          "007", "123456789", "999999999", "1234567890",
                         "99999999999", "0000000001", "12a", "a12",       "3:",        "/1",
                         " 12",         "12 ",        "-3",  "+3",        "1.5",       ".5",
                         "1e3",         "&H10",       "",    "1 2"};
    for (const char* t : cas)
        EXPECT_EQ(valeurtexte(t), numtext::val(t)) << t;
}

// Names fold to lower case byte for byte as cp1252::lower does.
TEST(Noms, MinusculesCommeLaTable)
{
    // Built by size rather than from a literal, because the byte at position 0 is a NUL and must
    // be folded like the others.
    std::string tous(256, '\0'), attendu(256, '\0');
    for (int i = 0; i < 256; ++i) {
        tous[static_cast<std::size_t>(i)] = static_cast<char>(i);
        attendu[static_cast<std::size_t>(i)] = cp1252::lower(static_cast<char>(i));
    }
    operandes::enminuscules(tous);
    EXPECT_EQ(tous, attendu);
}

// The path kept in a table is the path of the names given, whatever
// changed since the last call: the root, either name, their lengths.
TEST(Noms, CheminGardeCommeLeCheminConstruit)
{
    // The root is global; it is kept here and put back at the end so that the other tests see no
    // change.
    const std::string racine = racinebases;
    EntreeTable t;
    // One table serves all the rows, so each call meets the path left by the row before. Row 2
    // repeats row 1 and can reuse it. The base "bxy" with an empty table, then "b" with "y\", give
    // paths of the same length, 13; only the separator expected at index 6, where the kept text
    // has "x", shows that the path must be built again.
    const struct {
        const char* racine;
        const char* base;
        const char* table;
    } cas[] = {{"C:\\r\\", "b", "t"},   {"C:\\r\\", "b", "t"},  {"C:\\r\\", "b", "t.tab"},
               {"C:\\r\\", "b", "t"},   {"C:\\r\\", "c", "t"},  {"C:\\r\\", "c", "u"},
               {"C:\\s\\", "c", "u"},   {"C:\\ss\\", "c", "u"}, {"C:\\r\\", "bxy", ""},
               {"C:\\r\\", "b", "y\\"}, {"C:\\r\\", "", "bt"},  {"C:\\r\\", "b\\t", ""}};
    for (const auto& c : cas) {
        racinebases = c.racine;
        EXPECT_EQ(chemintabde(t, c.base, c.table), chemintab(c.base, c.table))
            << c.racine << " " << c.base << " " << c.table;
    }
    racinebases = racine;
}

TEST(Nombres, OperandesEntiers)
{
    EXPECT_EQ(entierborne(0.9, 0, 1), 0);
    EXPECT_EQ(entierborne(5, 0, 1), 1);
    EXPECT_EQ(entierborne(-3, 0, 1), 0);
    EXPECT_EQ(entierborne(2.9, 0, 65535), 2);
    EXPECT_EQ(entierborne(70000, 0, 65535), 65535);
    EXPECT_EQ(entierborne(1e12, 0, 65535), 0); // no 32-bit integer: the position stays 0
    // NaN fails every comparison, so a plain clamp could let it through; the result here has to be
    // the lower bound.
    EXPECT_EQ(entierborne(std::numeric_limits<double>::quiet_NaN(), 3, 9), 3);
}

TEST(Noms, RefusDesNomsQueLesFichiersOuLeDescripteurNeGardentPas)
{
    for (const char* n : {"clients", "a-b", "stock 2026", "été"})
        EXPECT_TRUE(nomdefichier(n)) << n;
    // Some of these are refused by nomdescriptible already: the empty name, the comma, the line
    // break, the leading quote and the two marks. The others could stand in a descriptor but not
    // as a single file name.
    for (const char* n : {"", ".", "..", "a\\b", "a/b", "c:", "a*", "a?", "a\"b", "<a", "a>", "a|b", "a,b",
                          "\"a", "-*sup*-", "-*vid*-", "a\nb"})
        EXPECT_FALSE(nomdefichier(n)) << n;
    // A field name never becomes a file name through nomdescriptible's rule, so a slash is
    // accepted here although nomdefichier refuses it.
    EXPECT_TRUE(nomdescriptible("prix/unité"));
    EXPECT_FALSE(nomdescriptible("prix,unité"));
    EXPECT_FALSE(nomdescriptible(marquechamp));
}

// Bases, tables and fields are found whatever the case of their letters
// (accented ones too) and the spaces around the name, never with a space or
// a letter more inside it.
TEST(Noms, RechercheSansCasseNiBlancsAutour)
{
    viderbases();
    // chercherbase answers introuvable while the root is empty, so it has to be set even though no
    // file is read.
    racinebases = "C:\\bases\\";
    catbases = {baseexemple(), baseexemple()};
    catbases[0].tables[2].nom = "Ventes \xC9t\xE9";
    // A second database holds a table of the same name at another place,
    // and none of the first one's other names.
    catbases[1].nom = "Archives";
    catbases[1].tables = {catbases[1].tables[0]};
    // Without prix, the later fields move down one: quantite to 0 and nom to 1. The count is then
    // set by hand, as nothing ties nbchamps to the vector.
    catbases[1].tables[0].champs.erase(catbases[1].tables[0].champs.begin());
    catbases[1].tables[0].nbchamps = 2;
    catbases[1].nbtables = 1;
    nbbases = 2;
    struct Cas {
        const char *base, *table, *champ;
        int16_t b, t, c;
    };
    // The last three columns are the positions expected for the base, the table and the field.
    // Ventes is at 2 because the marked table still occupies 1. The bytes C9 and E9 are the two
    // cases of one accented letter in Windows-1252.
    const Cas cas[] = {
        {"stock", "articles", "prix", 0, 0, 0},
        {"  STOCK ", " Articles", "QUANTITE  ", 0, 0, 1},
        {"Stock", "ventes \xE9T\xC9 ", "Total", 0, 2, 0},
        {"stock", "ventes \xE9t\xE9", "prix", 0, 2, introuvable},
        {"stock", "ventes  \xE9t\xE9", "total", 0, introuvable, introuvable},
        {"stocks", "articles", "prix", introuvable, introuvable, introuvable},
        {"st ock", "articles", "prix", introuvable, introuvable, introuvable},
        {"stock", "article", "prix", 0, introuvable, introuvable},
        {"", "articles", "prix", introuvable, introuvable, introuvable},
        {"archives", "ARTICLES", "nom", 1, 0, 1},
        {"archives", "articles", "prix", 1, 0, introuvable},
        {"Archives", "ventes \xE9t\xE9", "total", 1, introuvable, introuvable},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(chercherbase(c.base), c.b) << c.base << "/" << c.table;
        EXPECT_EQ(cherchertable(c.base, c.table), c.t) << c.base << "/" << c.table;
        EXPECT_EQ(chercherchamp(c.base, c.table, c.champ), c.c) << c.base << "/" << c.table << "/" << c.champ;
        // When the base is not found, c.b is 32000, which lies past nbbases; a failed look-up can
        // thus be passed on without a test in between.
        EXPECT_EQ(tabledans(c.b, c.table), c.t) << c.base << "/" << c.table;
        EXPECT_EQ(champdans(c.b, c.t, c.champ), c.c) << c.base << "/" << c.table << "/" << c.champ;
    }
    // Positions out of the catalogue find nothing.
    EXPECT_EQ(tabledans(2, "articles"), introuvable);
    EXPECT_EQ(tabledans(-1, "articles"), introuvable);
    EXPECT_EQ(champdans(0, 3, "prix"), introuvable);
    // catbases still holds two entries, so this shows that the count limits the positions too, not
    // the vector's size alone.
    nbbases = 1;
    EXPECT_EQ(tabledans(1, "articles"), introuvable);
    EXPECT_EQ(champdans(1, 0, "nom"), introuvable);
    EXPECT_TRUE(memenom(" Prix ", "PRIX"));
    EXPECT_TRUE(memenom("", "   "));
    EXPECT_FALSE(memenom("a b", "ab"));
    EXPECT_EQ(chemintab("stock", "articles"), "C:\\bases\\stock\\articles.tab");
    EXPECT_EQ(chemindossiertable("stock", "articles"), "C:\\bases\\stock\\articles");
    viderbases();
}

// The key index against a plain scan for the first key alike in lower
// case: keys that differ only by case (accented letters too) or by a
// space, repeated keys, missing ones, while records are added one by one
// (the index growing) and after keys are renamed.
TEST(Cles, PremierePositionCommeUnParcours)
{
    // Lower-case copy of t.cles, position for position; every addition or renaming below must be
    // made in both.
    std::vector<std::string> basses;
    const auto parcours = [&](std::string_view cle) {
        const auto i = std::find(basses.begin(), basses.end(), cp1252::lower(cle));
        return i == basses.end() ? -1 : static_cast<int32_t>(i - basses.begin());
    };
    // The forms fold to five different keys: k and K, the two accented pairs (9F is the capital of
    // FF in Windows-1252), and the two with a space, which the index does not trim.
    const char* formes[] = {"k", "K", "cl\xE9", "CL\xC9", "k ", " k", "\xFF", "\x9F"};
    // The remainder by 8 picks the form and the rest the number: 16 gives "k2" and 17 gives "K2",
    // which are equal once folded. From 5600 on, the texts repeat.
    const auto cle = [&](uint32_t n) { return std::string(formes[n % 8]) + std::to_string(n / 8 % 700); };
    for (const bool reconstruit : {false, true}) {
        EntreeTable t;
        basses.clear();
        uint32_t graine = 12345;
        for (int32_t i = 0; i < 3000; ++i) {
            // Unsigned arithmetic wraps, so the constant seed gives the same keys on each run and
            // a failure can be reproduced.
            graine = graine * 1103515245u + 12345u;
            ajouterfiche(t, cle(graine >> 8), 2 + i * 4);
            basses.push_back(cp1252::lower(cle(graine >> 8)));
            // A key renamed, as KERVATRANSFER E does, then the index built again.
            if (reconstruit && i % 500 == 0) {
                const std::size_t r = graine % t.cles.size();
                t.cles[r] = cle(graine >> 12);
                basses[r] = cp1252::lower(t.cles[r]);
                // The index stores the hash of the old name, so the new one would not be found
                // under its own hash. Clearing the flag makes the next positioncle build the index
                // again.
                t.indexajour = false;
            }
            // The first look-up of the run builds the index; after that ajouterfiche extends it
            // directly, doubling it when the ninth distinct key would pass half of 16 cases.
            // Searching after each addition covers every such growth.
            for (uint32_t essai = graine >> 20, k = 0; k < 3; ++k, essai = essai * 7 + 3) {
                const std::string c = cle(essai);
                ASSERT_EQ(positioncle(t, c), parcours(c)) << c << " after " << i + 1;
            }
        }
        for (uint32_t n = 0; n < 8 * 700; ++n) {
            const std::string c = cle(n);
            ASSERT_EQ(positioncle(t, c), parcours(c)) << c;
        }
        // The -1 comes from an index rebuilt over no keys, which also marks it up to date. The
        // next ajouterfiche thus adds straight to it, and position 0 shows that nbfiches went back
        // to zero.
        viderfiches(t);
        EXPECT_EQ(positioncle(t, "k1"), -1);
        ajouterfiche(t, "K1", 2);
        EXPECT_EQ(positioncle(t, "k1"), 0);
    }
}

TEST(FichierFixe, CasesDeTextesEtDeNombres)
{
    const std::string chemin = chemins::versWindows(testenv::freshDir()) + "\\t.tab";
    fichierfixe::FichierFixe f;
    ASSERT_TRUE(f.ouvrir(chemin, 20));
    EXPECT_EQ(f.lirecourt(1), 0); // a new file reads as zeros
    EXPECT_EQ(f.liretexte(7), "");
    EXPECT_TRUE(f.ecrirecourt(1, 2));
    // 18 characters are the most a slot of 20 takes, since its first two bytes hold the length.
    EXPECT_TRUE(f.ecriretexte(2, std::string(18, 'x')));
    EXPECT_FALSE(f.ecriretexte(3, std::string(19, 'x'))); // longer than the slot holds
    EXPECT_TRUE(f.ecrirereel(3, 2.5));
    // Slots count from 1, so slot 3 starts at byte 40 and its 8-byte real ends at 48; the last
    // slot is not padded to 20.
    EXPECT_EQ(f.taille(), 48);
    EXPECT_EQ(f.liretexte(2), std::string(18, 'x'));
    EXPECT_EQ(f.lirereel(3), 2.5);
    f.fermer();
    std::string tout;
    ASSERT_TRUE(fichiers::lire(chemin, tout));
    std::string attendu;
    essaisbases::poser(attendu, 1, 20, essaisbases::court(2));
    essaisbases::poser(attendu, 2, 20, essaisbases::texteslot(std::string(18, 'x')));
    essaisbases::poser(attendu, 3, 20, essaisbases::reel(2.5));
    EXPECT_EQ(tout, attendu);
    // A damaged length never reads beyond its slot.
    essaisbases::poser(tout, 2, 20, essaisbases::court(30000));
    fichiers::ecrire(chemin, tout);
    ASSERT_TRUE(f.ouvrir(chemin, 20));
    EXPECT_EQ(f.liretexte(2).size(), 18u);
    EXPECT_EQ(f.liretexte(-5), "");
}

TEST(Remplacement, EchecsInjectesLaissentLaCible)
{
    const std::string chemin = chemins::versWindows(testenv::freshDir()) + "\\c.txt";
    ASSERT_TRUE(fichiers::ecrire(chemin, "ancien"));
    fichierfixe::essai.echecCreation = true;
    EXPECT_FALSE(fichierfixe::ecriresur(chemin, "neuf"));
    // Creation succeeds this time and the second injected failure takes over, so the target must
    // survive a replacement that fails later.
    fichierfixe::essai = {false, true};
    EXPECT_FALSE(fichierfixe::ecriresur(chemin, "neuf"));
    // The switches are global: left set, they would make the last replacement, and those of later
    // tests, fail.
    fichierfixe::essai = {};
    std::string c;
    fichiers::lire(chemin, c);
    EXPECT_EQ(c, "ancien");
    // Neither failure may leave its working file beside the target.
    EXPECT_FALSE(fichiers::existe(fichierfixe::nomtravail(chemin)));
    EXPECT_TRUE(fichierfixe::ecriresur(chemin, "neuf"));
    fichiers::lire(chemin, c);
    EXPECT_EQ(c, "neuf");
}

} // namespace
