/*
 * Pins down the text rules of the MP3 list: splitting names, numbering rows, filing under tabs,
 * counting runs, searching and renaming. Most of the tests walk a table of cases and add the input
 * to the failure message, so a failing row can be told from its neighbours. The random source is
 * replaced by a constant, which makes the shuffle repeatable. Accented names are written as CP1252
 * byte escapes, the encoding the functions work on.
 */
#include "tools/audio/bibliothequemp3.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(BibliothequeMp3, NomsDeFichiers)
{
    // The rows cover each separator and its order of choice. In "orage-pluie" the character after
    // the dash is dropped although it is no blank, hence "luie"; "orage (pluie)" loses its "p" the
    // same way and keeps the closing bracket. "a.mp3 - b.mp3" shows that the extension is removed
    // everywhere, not just at the end.
    const struct {
        const char* fichier;
        const char* nom;
        const char* titre;
    } cas[] = {
        {"orage - pluie.mp3", "orage", "pluie"},
        {"orage-pluie.mp3", "orage", "luie"},
        {"orage (live) - pluie.mp3", "orage live", "pluie"},
        {"orage: pluie.mp3", "orage", "pluie"},
        {"orage (pluie).mp3", "orage", "luie)"},
        {"a.mp3 - b.mp3", "a", "b"},
        {"ORAGE - PLUIE.MP3", "orage", "pluie"},
        {"solitaire.mp3", "solitaire", ""},
        {" - sans nom.mp3", "", "sans nom"},
    };
    for (const auto& c : cas) {
        const NomTitre nt = separernom(c.fichier);
        EXPECT_EQ(nt.nom, c.nom) << c.fichier;
        EXPECT_EQ(nt.titre, c.titre) << c.fichier;
    }
}

TEST(BibliothequeMp3, Numeros)
{
    // 99 and 100 stand on either side of the limit where padding stops.
    for (auto [k, n] : {std::pair{1, "001"}, {99, "099"}, {100, "100"}, {101, "101"}, {1000, "1000"}})
        EXPECT_EQ(numeroligne(k), n) << k;
}

TEST(BibliothequeMp3, Onglets)
{
    // Some literals are cut after an escape because a hexadecimal escape takes every hex digit
    // that follows: "\xC9" joined to "DITH" would swallow the "D". Before a blank or a "u" no cut
    // is needed. The capitals check that paths come back lowered, while "brel - ami.mp3x" and
    // "notes.txt" must appear under no tab.
    const std::vector<std::string> chemins = {"c:\\m\\b\\bach - air.mp3",
                                              "c:\\m\\1999 - pluie.mp3",
                                              "c:\\m\\orage - pluie.mp3",
                                              "c:\\m\\b\\brel - ami.mp3x",
                                              "C:\\M\\BEL - FOU.MP3",
                                              "c:\\m\\notes.txt",
                                              "C:\\M\\\xC9"
                                              "DITH - CAF\xC9.MP3",
                                              "c:\\m\\\xE0 bout - souffle.mp3",
                                              "c:\\m\\\xC7"
                                              "a ira - foule.mp3",
                                              "c:\\m\\\x8Cuvre - une.mp3"};
    // Expected paths are in the order of the input, since the selection does not sort. "Œuvre"
    // goes under "o" next to "orage", and "z" gives an empty list.
    const struct {
        const char* c;
        std::vector<std::string> gardes;
    } cas[] = {
        {"b", {"c:\\m\\b\\bach - air.mp3", "c:\\m\\bel - fou.mp3"}},
        {"#", {"c:\\m\\1999 - pluie.mp3"}},
        {"o", {"c:\\m\\orage - pluie.mp3", "c:\\m\\\x9Cuvre - une.mp3"}},
        // An initial with an accent goes under its base letter.
        {"e",
         {"c:\\m\\\xE9"
          "dith - caf\xE9.mp3"}},
        {"a", {"c:\\m\\\xE0 bout - souffle.mp3"}},
        {"c",
         {"c:\\m\\\xE7"
          "a ira - foule.mp3"}},
        {"?",
         {"c:\\m\\b\\bach - air.mp3", "c:\\m\\1999 - pluie.mp3", "c:\\m\\orage - pluie.mp3",
          "c:\\m\\bel - fou.mp3",
          "c:\\m\\\xE9"
          "dith - caf\xE9.mp3",
          "c:\\m\\\xE0 bout - souffle.mp3",
          "c:\\m\\\xE7"
          "a ira - foule.mp3",
          "c:\\m\\\x9Cuvre - une.mp3"}},
        {"z", {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(selectionmp3(chemins, c.c), c.gardes) << c.c;
}

namespace
{

std::vector<std::string> fichiers(int n, const char* nom = "x")
{
    // The number in each title makes all the paths different, so any change of order shows when
    // they are compared.
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i)
        v.push_back("c:\\m\\" + std::string(nom) + " - " + std::to_string(i) + ".mp3");
    return v;
}

} // namespace

// "?": 10 files keep the walk's order, 11 are shuffled, 60 give 50 rows.
TEST(BibliothequeMp3, TirageAuHasard)
{
    // With 0.5 and 11 files, each turn swaps entry i with entry 6, which gives 6, 1, 2, 3, 4, 11,
    // 5, 7, 8, 9, 10: a fixed order that differs from the walk's.
    const auto aleatoire = [] { return 0.5; };
    const struct {
        int n;
        std::size_t lignes;
        bool ordre;
    } cas[] = {{10, 10, true}, {11, 11, false}, {60, 50, false}};
    for (const auto& c : cas) {
        const std::vector<std::string> f = fichiers(c.n);
        const ListageMp3 l = listermp3(f, "?", 1, aleatoire);
        // Must stop the test on failure, because back() on an empty list is undefined.
        ASSERT_EQ(l.lignes.size(), c.lignes) << c.n;
        // The last number equals the row count, so rows are numbered after the shuffle and the
        // cut.
        EXPECT_EQ(l.lignes.back().numero, numeroligne(int32_t(c.lignes))) << c.n;
        std::vector<std::string> chemins;
        for (const LigneMp3& r : l.lignes)
            chemins.push_back(r.chemin);
        // Compared with the first rows of the input, as 60 files leave only 50 to compare.
        EXPECT_EQ(chemins == std::vector<std::string>(f.begin(), f.begin() + long(c.lignes)), c.ordre) << c.n;
    }
}

TEST(BibliothequeMp3, ListeDesNoms)
{
    // The runs are ocean 1, orage 3, ocean 1, then a file whose name part is blank. With a minimum
    // of 2 only orage enters the list, and the two ocean runs are not added together.
    const std::vector<std::string> sel = {"c:\\m\\ocean - a.mp3", "c:\\m\\orage - a.mp3",
                                          "c:\\m\\orage - b.mp3", "c:\\m\\orage - c.mp3",
                                          "c:\\m\\ocean - b.mp3", "c:\\m\\ - vide.mp3"};
    const ListageMp3 l = listermp3(sel, "o", 2, [] { return 0.0; });
    EXPECT_EQ(l.noms, std::vector<std::string>{"Orage (3)"});
    // Stops here on a wrong size, since the lines below index up to row 5.
    ASSERT_EQ(l.lignes.size(), 6u);
    EXPECT_EQ(l.lignes[0].numero, "001");
    EXPECT_EQ(l.lignes[0].nom, "Ocean");
    EXPECT_EQ(l.lignes[0].titre, "A");
    EXPECT_EQ(l.lignes[0].chemin, sel[0]);
    // The nameless file still has its row; it is only kept out of the name list.
    EXPECT_EQ(l.lignes[5].nom, "");
    // On "?" every run enters, the ones of a name apart counted apart.
    EXPECT_EQ(listermp3(sel, "?", 2, [] { return 0.0; }).noms,
              (std::vector<std::string>{"Ocean (1)", "Orage (3)", "Ocean (1)"}));
}

// The tab a search moves to, and which files a text or a name keeps.
TEST(BibliothequeMp3, Recherche)
{
    // "pluie" gives 'p' - 'a' + 1 = 16, and the capital of "Zen" counts like a small letter. An
    // accented first letter gives -1 here.
    for (auto [texte, onglet] :
         {std::pair{"pluie", 16}, {"Zen", 26}, {"2", 27}, {"\xE9t\xE9", -1}, {"(live)", -1}, {"", -1}})
        EXPECT_EQ(ongletrecherche(texte), onglet) << texte;

    // In mode 0 the extension belongs to the name, so "mp3" matches, but a folder called "pluie"
    // does not. In mode 1 the dash must stand exactly one character after the name: in
    // "orage-pluie" that place holds "p", in "orages - pluie" a blank. A bare "orage" is too short
    // to have such a place and must be refused without reading past its end.
    const struct {
        const char* fichier;
        const char* recherche;
        int mode;
        const char* filtre;
        bool garde;
    } cas[] = {
        {"c:\\m\\o\\orage - pluie.mp3", "pluie", 0, "", true},
        {"c:\\m\\p\\la pluie.mp3", "pluie", 0, "", true},
        {"c:\\m\\o\\orage - vent.mp3", "mp3", 0, "", true},
        {"c:\\m\\o\\orage - vent.mp3", "2", 0, "", false},
        {"c:\\m\\1999 - f\xEAte 2.mp3", "2", 0, "", true},
        {"c:\\pluie\\orage - vent.mp3", "pluie", 0, "", false},
        {"c:\\m\\o\\orage - pluie.mp3", "orage", 1, "", true},
        {"c:\\m\\o\\orage-pluie.mp3", "orage", 1, "", false},
        {"c:\\m\\o\\orage: pluie.mp3", "orage", 1, "", false},
        {"c:\\m\\o\\orages - pluie.mp3", "orage", 1, "", false},
        {"c:\\m\\o\\orage - vent.mp3", "orage", 1, "vent", true},
        {"c:\\m\\o\\orage - pluie.mp3", "orage", 1, "vent", false},
        {"c:\\m\\o\\orage - pluie.mp3", "orage", 1, "   ", true},
        {"c:\\m\\o\\orage (live) - pluie.mp3", "orage live", 1, "", false},
        {"c:\\m\\o\\orage", "orage", 1, "", false},
        // The name is read without the blanks at its ends.
        {"c:\\m\\o\\  orage - pluie.mp3", "orage", 1, "", true},
        {"c:\\m\\o\\orage - pluie  ", "orage", 1, "", true},
        {"c:\\m\\o\\orage  ", "orage", 1, "", false},
        {" orage - pluie.mp3", "orage", 1, "", true},
    };
    for (const auto& c : cas)
        EXPECT_EQ(garderrecherche(c.fichier, c.recherche, c.mode, c.filtre), c.garde)
            << c.fichier << " / " << c.recherche << " / " << c.mode;

    // In "(x) (2)" the first bracket opens the text, so nothing is cut and the count stays.
    for (auto [entree, nom] : {std::pair{"Orage (3)", "Orage"},
                               {"Orage live (1)", "Orage live"},
                               {"(x) (2)", "(x) (2)"},
                               {"  ", ""}})
        EXPECT_EQ(nomdentree(entree), nom) << entree;
}

// A typed name split as renaming splits it, and the new path it gives.
TEST(BibliothequeMp3, Renommage)
{
    EXPECT_EQ(affichageligne(" abc", "def "), "Abc - Def");
    // For "ghi (jkl)" the title starts two places after the bracket, at "kl)"; taking it out
    // leaves "ghi (j", and dropping the bracket gives "ghi j". "x" has nothing after its first
    // character, so the title is empty and the name is kept whole.
    const struct {
        const char* saisie;
        const char* nom;
        const char* titre;
    } cas[] = {
        {"ghi - jkl", "ghi", "jkl"},   {"ghi-jkl", "ghij", "kl"}, {"ghi: jkl", "ghi", "jkl"},
        {"ghi (jkl)", "ghi j", "kl)"}, {"abc", "a", "bc"},        {"x", "x", ""},
    };
    for (const auto& c : cas) {
        const NomTitre nt = separerrenommage(c.saisie);
        EXPECT_EQ(nt.nom, c.nom) << c.saisie;
        EXPECT_EQ(nt.titre, c.titre) << c.saisie;
    }
    // The shown text has capitals the path lacks, so a match proves both are lowered; the folder
    // "MP3" comes back in lower case too.
    EXPECT_EQ(cheminrenomme("c:\\MP3\\abc - def.mp3", "Abc - Def", {"ghi", "jkl"}), "c:\\mp3\\ghi - jkl.mp3");
    EXPECT_EQ(cheminrenomme("c:\\mp3\\autre.mp3", "Abc - Def", {"ghi", "jkl"}), "c:\\mp3\\autre.mp3");
}
