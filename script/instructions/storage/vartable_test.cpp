// VARTABLE: the ten tables of records, their text form, record commands,
// table files and the slot list.
#include <chrono>

#include "script/instructions/storage/essaisstockage.h"

namespace
{

using namespace essaisstockage;

class Vartable : public Programmes
{
};

TEST_P(Vartable, Programmes)
{
    verifier(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Vartable,
    ::testing::Values(
        Cas{"taille_sans_garder",
            "VARTABLE(C, 2, 0, 3)\nVARTABLE(B, 2, b)\nVARTABLE(F, 2, f$)\nVARTABLE(E, 2, 0, 0,, e)\n",
            {N("b", 3), T("f$", "||"), N("e", 0)}},
        Cas{"forme_texte",
            "VARTABLE(G,x, 0, a)\nVARTABLE(G,x|, 1, b)\nVARTABLE(G,a||b, 2, c)\nVARTABLE(G, t$, 3, d)\n"
            "VARTABLE(G, v$, 2, e)\nVARTABLE(B, 2, f)\nVARTABLE(F, 2, g$)\nVARTABLE(F, 1, h$)\n",
            {N("a", 1), N("b", 1), N("c", 3), N("d", 1), N("e", 0), N("f", 3), T("g$", "a||b"), T("h$", "x")},
            0,
            {{"t$", "|"}, {"v$", ""}}},
        Cas{"dernier_vide_perdu",
            "VARTABLE(C, 4, 0, 2)\nVARTABLE(K, 4, 0,a)\nVARTABLE(F, 4, f$)\nVARTABLE(G, f$, 5, n)\n"
            "VARTABLE(G,a|b|, 6, m)\nVARTABLE(F, 6, g$)\nVARTABLE(K, 6, 0, x$)\nVARTABLE(F, 6, h$)\n"
            "VARTABLE(G, h$, 7, p)\n",
            {T("f$", "a|"), N("n", 1), N("m", 2), T("g$", "a|b"), N("p", 3)},
            0,
            {{"x$", "x|y"}}},
        Cas{"tri_stable",
            "VARTABLE(G,b|A|a|C, 0, n)\nVARTABLE(D, 0, 0)\nVARTABLE(F, 0, a$)\nVARTABLE(D, 0, 1)\n"
            "VARTABLE(F, 0, b$)\nVARTABLE(G,z, 1, n)\nVARTABLE(D, 1, 0)\nVARTABLE(D, 9, 0)\nVARTABLE(F, 1, "
            "c$)\n",
            {T("a$", "A|a|b|C"), T("b$", "C|b|A|a"), T("c$", "z")}},
        Cas{"recherche_de_texte",
            "VARTABLE(G,pomme|Banana|abc|, 0, n)\nVARTABLE(E, 0, 0, 0,ABC, a)\nVARTABLE(E, 0, 1, 0,AN, b)\n"
            "VARTABLE(E, 0, 1, 9,a, c)\nVARTABLE(E, 0, 0, 0,ab, d)\nVARTABLE(C, 1, 0, 2)\nVARTABLE(K, 1, "
            "1,x)\n"
            "VARTABLE(E, 1, 1, 0,, e)\nVARTABLE(E, 1, 0, 0,, f)\n",
            {N("a", 2), N("b", 1), N("c", -1), N("d", -1), N("e", 1), N("f", 0)}},
        // Accented letters by the Windows-1252 case table: é É, œ Œ, ÿ Ÿ.
        Cas{"recherche_accents",
            "VARTABLE(G,\xC9t\xE9|\x8Cuvre|a\xFF|\xE9t\xE9, 0, n)\nVARTABLE(E, 0, 0, 0,\xE9T\xC9, a)\n"
            "VARTABLE(E, 0, 0, 1,\xC9T\xC9, b)\nVARTABLE(E, 0, 0, 0,\x9Cuvre, c)\nVARTABLE(E, 0, 1, 0,A\x9F, "
            "d)\n"
            "VARTABLE(P, 0, 0, 1,\x9C, e)\nVARTABLE(E, 0, 0, 0,ETE, f)\n",
            {N("a", 0), N("b", 3), N("c", 1), N("d", 2), N("e", 1), N("f", -1)}},
        Cas{"nombres",
            "VARTABLE(C, 0, 0, 3)\nVARTABLE(H, 0, -3, 2.5)\nVARTABLE(H, 0, 3, 7)\nVARTABLE(H, 0, 1, -0.5)\n"
            "VARTABLE(H, 0, 2, 0.25)\nVARTABLE(F, 0, a$)\nMATHTOOLS(F, 0)\nVARTABLE(H, 0, 1, 2.5)\n"
            "VARTABLE(H, 0, 2, 3.5)\nVARTABLE(F, 0, b$)\nVARTABLE(H, 0, 5000000000, 9)\nVARTABLE(M, 0, 0, "
            "c$)\n",
            {T("a$", "2.5|-0.5|0.25"), T("b$", "2.5|2|4"), T("c$", "9")}},
        // Numbers rounded to the decimals set, halves to even, then written
        // in at most fifteen digits.
        Cas{"nombres_arrondis",
            "VARTABLE(C, 0, 0, 6)\nVARTABLE(H, 0, 0, 1 / 3)\nVARTABLE(H, 0, 1, -2 / 3)\n"
            "VARTABLE(H, 0, 2, 123456789.123456789)\nVARTABLE(H, 0, 3, -1E20)\nVARTABLE(H, 0, 4, 1.5E-9)\n"
            "VARTABLE(H, 0, 5, -5E-10)\nVARTABLE(F, 0, a$)\nMATHTOOLS(F, 2)\nVARTABLE(H, 0, 0, 0.125)\n"
            "VARTABLE(H, 0, 1, 0.375)\nVARTABLE(H, 0, 2, -1234.5678)\nVARTABLE(H, 0, 3, 9007199254740993)\n"
            "VARTABLE(H, 0, 4, 123456)\nVARTABLE(H, 0, 5, 1E300)\nVARTABLE(F, 0, b$)\n",
            {T("a$", "0.333333333|-0.666666667|123456789.123457|-1E+20|2E-09|0"),
             T("b$", "0.12|0.38|-1234.57|9.00719925474099E+15|123456|1E+300")}},
        Cas{"lecture_et_recherche_de_nombres",
            "VARTABLE(G,5|12|x, 0, n)\nVARTABLE(J, 0, 0, 2, 10, a)\nVARTABLE(J, 0, 0, 5, 0, b)\n"
            "VARTABLE(G,x|3, 1, n)\nVARTABLE(J, 1, 0, 5, 0, c)\nVARTABLE(J, 1, 5, 0, 0, d)\nVARTABLE(C, 2, "
            "0, 1)\n"
            "VARTABLE(K, 2, 0, v$)\nVARTABLE(I, 2, 0, e)\nVARTABLE(I, 0, 2, f)\nVARTABLE(I, 0, 3, g)\n",
            {N("a", 1), N("b", 2), N("c", 0), N("d", -1), N("e", 12), N("f", 0), N("g", 0)},
            0,
            {{"v$", " \t12abc"}}},
        Cas{"garder_et_emplacement_de_reserve",
            "VARTABLE(G,a|b|c, 0, n)\nVARTABLE(C, 0, 1, 1)\nVARTABLE(F, 0, a$)\nVARTABLE(C, 0, 1, 3)\n"
            "VARTABLE(F, 0, b$)\nVARTABLE(A, 10)\nVARTABLE(B, 0, c)\nVARTABLE(C, 3, 1, 70000)\nVARTABLE(B, "
            "3, d)\n",
            {T("a$", "a"), T("b$", "a|b|"), N("c", 0), N("d", 65535)}},
        Cas{"texte_vers_un_litteral", "VARTABLE(F, 0,texte)\n", {}, 1}));

INSTANTIATE_TEST_SUITE_P(
    Enregistrements, Vartable,
    ::testing::Values(
        Cas{"ecrire_ajouter_lire",
            "VARTABLE(C, 0, 0, 2)\nVARTABLE(K, 0, -3,ab)\nVARTABLE(L, 0, 0,c)\nVARTABLE(K, 0, 5000000000,z)\n"
            "VARTABLE(K, 0, 2,non)\nVARTABLE(M, 0, 0, a$)\nVARTABLE(M, 0, 2, b$)\nVARTABLE(M, 5, 0, c$)\n",
            {T("a$", "z"), T("b$", ""), T("c$", "")}},
        Cas{"supprimer",
            "VARTABLE(G,x|y|z, 0, n)\nVARTABLE(O, 0, 0, a)\nVARTABLE(F, 0, a$)\nVARTABLE(B, 0, b)\n"
            "VARTABLE(O, 0, 2, c)\nVARTABLE(G,seul, 1, n)\nVARTABLE(O, 1, 0, d)\nVARTABLE(B, 1, e)\n"
            "VARTABLE(C, 1, 1, 1)\nVARTABLE(M, 1, 0, f$)\n",
            {N("a", 1), T("a$", "y|z"), N("b", 2), N("c", 0), N("d", 1), N("e", 0), T("f$", "")}},
        Cas{"recherche_p",
            "VARTABLE(G,abc|abc |ABC, 0, n)\nVARTABLE(P, 0, 0, 0,ABC, a)\nVARTABLE(P, 0, 1, 0,ABC, b)\n"
            "VARTABLE(P, 0, 0, 3,b, c)\nVARTABLE(P, 0, 7, 1,b, d)\n",
            {N("a", 0), N("b", 2), N("c", 0), N("d", -1)}},
        Cas{"resumes",
            "VARTABLE(G,1|2|x, 0, n)\nVARTABLE(Q, 0, 2, a)\nVARTABLE(G,5|-2.5e1|, 1, n)\nVARTABLE(C, 1, 1, "
            "3)\n"
            "VARTABLE(Q, 1, 0, b)\nVARTABLE(Q, 1, 1, c)\nVARTABLE(Q, 4, 0, d)\n",
            {N("a", 1), N("b", -25), N("c", 5), N("d", -1)}},
        Cas{"enregistrement_vers_un_litteral", "VARTABLE(M, 0, 0,texte)\n", {}, 1}));

INSTANTIATE_TEST_SUITE_P(
    Casiers, Vartable,
    ::testing::Values(
        Cas{"taille_3",
            "VARTABLE(R, 3)\nVARTABLE(S, s)\nVARTABLE(W, 2, w$)\nVARTABLE(X, 3,non)\nVARTABLE(W, 3, x$)\n"
            "VARTABLE(G,a|b, 0, n)\nVARTABLE(T, 3, 0, 1, t)\nVARTABLE(T, 3, 5, 0, u)\nVARTABLE(F, 5, f$)\n"
            "VARTABLE(Y, y)\n",
            {N("s", 3), T("w$", ""), T("x$", ""), N("t", 1), N("u", 1), T("f$", "a|b"), N("y", 0)}},
        Cas{"effacer_et_limiter",
            "VARTABLE(R, 3)\nVARTABLE(R, 0)\nVARTABLE(S, a)\nVARTABLE(Y, b)\nVARTABLE(T, 0, 0, 1, c)\n"
            "VARTABLE(R, 300)\nVARTABLE(S, d)\n",
            {N("a", 0), N("b", -1), N("c", 0), N("d", 255)}},
        Cas{"reduire_garde_la_reserve",
            "VARTABLE(R, 5)\nVARTABLE(X, 0,zero)\nVARTABLE(X, 1,un)\nVARTABLE(X, 2,deux)\nVARTABLE(X, "
            "4,quatre)\n"
            "VARTABLE(R, 2)\nVARTABLE(W, 2, a$)\nVARTABLE(R, 5)\nVARTABLE(W, 2, b$)\nVARTABLE(W, 4, c$)\n"
            "VARTABLE(W, 1, d$)\n",
            {T("a$", ""), T("b$", "deux"), T("c$", ""), T("d$", "un")}},
        Cas{"ecrire_sans_blancs_et_fusion",
            "VARTABLE(R, 4)\nVARTABLE(X, 0, t$)\nVARTABLE(W, 0, a$)\nVARTABLE(X, 1, u$)\nVARTABLE(X, 2,z)\n"
            "VARTABLE(V, 1, 2)\nVARTABLE(W, 1, b$)\nVARTABLE(W, 2, c$)\nVARTABLE(V, 1, 1)\nVARTABLE(V, 1, "
            "2)\n"
            "VARTABLE(V, 3, 1)\nVARTABLE(W, 3, d$)\nVARTABLE(W, 1, e$)\nVARTABLE(Y, y)\n",
            {T("a$", "ab"), T("b$", "x|y|z"), T("c$", ""), T("d$", "x|y|z"), T("e$", ""), N("y", 1)},
            0,
            {{"t$", "  ab  "}, {"u$", "x|y"}}},
        Cas{"emballer_deballer",
            "VARTABLE(R, 2)\nVARTABLE(G,a|b, 0, n)\nVARTABLE(T, 0, 0, 1, r)\nVARTABLE(W, 0, a$)\n"
            "VARTABLE(T, 0, 3, 0, s)\nVARTABLE(B, 3, b)\nVARTABLE(T, 1, 4, 0, t)\nVARTABLE(B, 4, c)\n"
            "VARTABLE(X, 1,a||b)\nVARTABLE(T, 1, 5, 0, t)\nVARTABLE(B, 5, d)\nVARTABLE(T, 1, 6, 1, u)\n"
            "VARTABLE(W, 1, e$)\nVARTABLE(Y, y)\n",
            {N("r", 1), T("a$", "a|b"), N("b", 2), N("c", 1), N("d", 3), N("u", 1), T("e$", "a||b"),
             N("y", -1)}},
        Cas{"casier_vers_un_litteral", "VARTABLE(R, 1)\nVARTABLE(W, 0,texte)\n", {}, 1}));

// Deleting records lets the window process its events from time to time:
// never at every record, but a long series of deletions keeps yielding.
TEST_F(Fixture, DeletionsYieldFromTimeToTime)
{
    int cessions = 0;
    hote.surceder = [&cessions](int) { ++cessions; };
    const std::string programme = "VARTABLE(C, 1, 0, 200)\ns = 0\nLOOP(G, 1)\nVARTABLE(O, 1, 0, o)\n"
                                  "s = s + o\nENDLOOP(F, 200, 1, i)\nVARTABLE(B, 1, n)\n";
    ASSERT_EQ(lancer(programme), 0);
    EXPECT_EQ(essais::nombre("s"), 200);
    EXPECT_EQ(essais::nombre("n"), 0);
    EXPECT_LT(cessions, 200);
    // Runs of deletions go on until one yields.
    cessions = 0;
    const auto debut = std::chrono::steady_clock::now();
    while (cessions == 0 && std::chrono::steady_clock::now() - debut < std::chrono::seconds(60))
        ASSERT_EQ(lancer(programme), 0);
    EXPECT_GT(cessions, 0);
    EXPECT_EQ(essais::nombre("s"), 200);
    hote.surceder = nullptr;
}

// The table file: one record per line, nothing else.
TEST_F(Fixture, TableFileHoldsTheRecordsAsLines)
{
    ASSERT_EQ(lancer("VARTABLE(C, 1, 0, 3)\nVARTABLE(K, 1, 0,a)\nVARTABLE(K, 1, 2,b)\n"
                     "VARTABLE(N, 1, 2, TEMP:\\t.txt, r)\n"),
              0);
    EXPECT_EQ(essais::nombre("r"), 1);
    EXPECT_EQ(lire(chemin("t.txt")), "a\r\n\r\nb\r\n");
    // Loading fills the records that exist, as far as the lines reach.
    ASSERT_EQ(lancer("VARTABLE(C, 2, 0, 2)\nVARTABLE(N, 2, 0, TEMP:\\t.txt, r)\nVARTABLE(F, 2, a$)\n"
                     "VARTABLE(C, 3, 0, 5)\nVARTABLE(K, 3, 4,garde)\nVARTABLE(N, 3, 0, TEMP:\\t.txt, s)\n"
                     "VARTABLE(F, 3, b$)\nVARTABLE(N, 4, 0, TEMP:\\absent.txt, t)\nVARTABLE(N, 4, 0, "
                     "TEMP:\\t.txt, u)\n"
                     "VARTABLE(B, 4, v)\n"),
              0);
    EXPECT_EQ(essais::texte("a$"), "a|");
    EXPECT_EQ(essais::texte("b$"), "a||b||garde");
    EXPECT_EQ(essais::nombre("t"), 0);
    EXPECT_EQ(essais::nombre("u"), 1);
    EXPECT_EQ(essais::nombre("v"), 0);
    // Appending twice, and a missing file made by every table alike.
    ASSERT_EQ(lancer("VARTABLE(G,x|y, 0, n)\nVARTABLE(N, 0, 1, TEMP:\\app.txt, r)\n"
                     "VARTABLE(N, 0, 1, TEMP:\\app.txt, s)\nVARTABLE(G,z, 1, n)\nVARTABLE(N, 1, 1, "
                     "TEMP:\\un.txt, t)\n"),
              0);
    EXPECT_EQ(lire(chemin("app.txt")), "x\r\ny\r\nx\r\ny\r\n");
    EXPECT_EQ(lire(chemin("un.txt")), "z\r\n");
    EXPECT_EQ(essais::nombre("t"), 1);
    // A record holding a line break comes back as two.
    lancer("VARTABLE(C, 0, 0, 1)\nVARTABLE(K, 0, 0, t$)\nVARTABLE(N, 0, 2, TEMP:\\lb.txt, r)\n"
           "VARTABLE(C, 5, 0, 2)\nVARTABLE(N, 5, 0, TEMP:\\lb.txt, s)\nVARTABLE(F, 5, a$)\n",
           {{"t$", "p\r\nq"}});
    EXPECT_EQ(essais::texte("a$"), "p|q");
}

// The slot-list file: " h " then one slot per line.
TEST_F(Fixture, SlotFileSavesAndLoads)
{
    ASSERT_EQ(lancer("VARTABLE(R, 3)\nVARTABLE(X, 0,a)\nVARTABLE(X, 2,b)\nVARTABLE(U, 1, TEMP:\\c.txt, r)\n"
                     "VARTABLE(R, 0)\nVARTABLE(U, 1, TEMP:\\c.txt, s)\n"),
              0);
    EXPECT_EQ(essais::nombre("r"), 1);
    EXPECT_EQ(essais::nombre("s"), 0); // nothing to save: the file is kept
    EXPECT_EQ(lire(chemin("c.txt")), " 2 \r\na\r\n\r\nb\r\n");
    ASSERT_EQ(
        lancer("VARTABLE(U, 0, TEMP:\\c.txt, r)\nVARTABLE(S, n)\nVARTABLE(W, 0, a$)\nVARTABLE(W, 2, b$)\n"
               "VARTABLE(X, 3,x)\nVARTABLE(U, 0, TEMP:\\absent.txt, s)\nVARTABLE(S, m)\n"),
        0);
    EXPECT_EQ(essais::nombre("r"), 1);
    EXPECT_EQ(essais::nombre("n"), 3);
    EXPECT_EQ(essais::texte("a$"), "a");
    EXPECT_EQ(essais::texte("b$"), "b");
    EXPECT_EQ(essais::nombre("s"), 0);
    EXPECT_EQ(essais::nombre("m"), 3);
    // A file of more than 255 slots loads whole; a damaged one changes nothing.
    std::string grand = " 299 \r\n";
    for (int i = 0; i < 300; ++i)
        grand += "s" + std::to_string(i) + "\r\n";
    testenv::writeFile(chemins::versLocal(chemin("g.txt")), QByteArray::fromStdString(grand));
    testenv::writeFile(chemins::versLocal(chemin("abime.txt")), " 5 \r\na\r\nb\r\n");
    ASSERT_EQ(
        lancer("VARTABLE(U, 0, TEMP:\\g.txt, r)\nVARTABLE(U, 0, TEMP:\\abime.txt, s)\nVARTABLE(S, n)\n"), 0);
    EXPECT_EQ(essais::nombre("s"), 0);
    EXPECT_EQ(essais::nombre("n"), 300);
    EXPECT_EQ(Vexo::casiersvar[299], "s299");
}

} // namespace
