// STACK: the three stacks, their shared capacity and the stack file.
#include "script/instructions/storage/essaisstockage.h"
#include "script/instructions/storage/fichierpile.h"

namespace
{

using namespace essaisstockage;

class Stack : public Programmes
{
};

TEST_P(Stack, Programmes)
{
    verifier(GetParam());
}

// Numbers 5, 6, 7 (bottom to top) on stack 0, then the three slots read.
const std::string cinq = "STACK(G, 0, 5)\nSTACK(G, 0, 6)\nSTACK(G, 0, 7)\n";
const std::string lire3pile = "STACK(I, n)\nSTACK(J, 0, 1, a)\nSTACK(J, 0, 2, b)\nSTACK(J, 0, 3, c)\n";
// Stack 0 of capacity 10 with items -1 .. -6 and six texts "w", sorted so
// that four numbers and four texts lie past the counts (slots 7 to 10);
// then the capacity cut to 8, grown to 13, cut to 9, and the nine slots
// sorted back and read: what lay in slots 9 and 10 is gone. (E 0 first:
// the stacks made anew hold nothing past their counts.)
const std::string restes = "STACK(E, 0)\nSTACK(E, 10)\ni = 1\nLOOP(G, 1)\nSTACK(G, 0, -i)\nSTACK(M, 0,w)\n"
                           "ENDLOOP(F, 6, 1, i)\nSTACK(X, 3, 1)\nSTACK(X, 0, 0)\n";
const std::string couper = "STACK(D, 2)\nSTACK(C, 5)\nSTACK(E, 9)\n";
const std::string lirerestes = "STACK(X, 3, 0)\nSTACK(X, 0, 1)\nSTACK(B, k)\nSTACK(I, n)\nSTACK(O, o)\n"
                               "STACK(J, 0, 1, a)\nSTACK(J, 0, 4, b)\nSTACK(J, 0, 5, c)\nSTACK(P, 0, 4, a$)\n"
                               "STACK(P, 0, 5, b$)\n";

INSTANTIATE_TEST_SUITE_P(
    Piles, Stack,
    ::testing::Values(
        Cas{"depart",
            "STACK(B, b)\nSTACK(I, i)\nSTACK(O, o)\nh = 4\nSTACK(H, 0, h)\nSTACK(N, 0, n$)\n",
            {N("b", 0), N("i", 0), N("o", 0), N("h", 0), T("n$", "")},
            0,
            {{"n$", "avant"}}},
        Cas{"croissance_par_dix",
            "STACK(G, 0, 1)\nSTACK(B, a)\nLOOP(A, 9)\nSTACK(G, 0, 2)\nENDLOOP(A)\nSTACK(B, b)\nSTACK(G, 0, "
            "3)\n"
            "STACK(B, c)\nSTACK(I, i)\nSTACK(J, 0, 1, p)\nSTACK(J, 0, 10, q)\nSTACK(J, 0, 11, r)\n",
            {N("a", 10), N("b", 10), N("c", 20), N("i", 11), N("p", 1), N("q", 2), N("r", 3)}},
        Cas{"dessous",
            "STACK(G, 0, 1)\nSTACK(G, 0, 2)\nSTACK(G, 0, 3)\nSTACK(G, 1, 9)\nSTACK(J, 0, 1, a)\nSTACK(H, 1, "
            "h)\n"
            "STACK(J, 0, 1, b)\nSTACK(I, n)\nSTACK(F, 0)\nSTACK(G, 0, 4)\nSTACK(H, 1, k)\nSTACK(I, m)\n",
            {N("a", 9), N("h", 9), N("b", 1), N("n", 3), N("k", 4), N("m", 0)}},
        Cas{"prendre_en_retirant",
            cinq + "STACK(J, 1, 2, x)\n" + lire3pile,
            {N("x", 6), N("n", 2), N("a", 5), N("b", 7)}},
        Cas{"prendre_le_sommet", cinq + "STACK(J, 1, 3, x)\n" + lire3pile, {N("x", 7), N("n", 2), N("b", 6)}},
        Cas{"prendre_l_emplacement_0",
            cinq + "STACK(K, 0, 0, 4)\nSTACK(J, 1, 0, x)\n" + lire3pile + "STACK(J, 0, 0, z)\n",
            {N("x", 4), N("n", 2), N("a", 6), N("b", 7), N("z", 5)}},
        Cas{"inserer",
            cinq + "STACK(K, 1, 2, 8)\nSTACK(J, 0, 4, d)\n" + lire3pile,
            {N("n", 4), N("a", 5), N("b", 8), N("c", 6), N("d", 7)}},
        Cas{"inserer_un_texte",
            "STACK(M, 0,x)\nSTACK(M, 0,y)\nSTACK(M, 0,z)\nSTACK(Q, 1, 2,w)\nSTACK(O, o)\nSTACK(P, 0, 2, a$)\n"
            "STACK(P, 1, 4, b$)\nSTACK(N, 1, c$)\nSTACK(Q, 0, 1,v)\nSTACK(N, 0, d$)\n",
            {N("o", 4), T("a$", "w"), T("b$", "z"), T("c$", "x"), T("d$", "y")}},
        Cas{"fixer_le_compte",
            cinq + "STACK(L, 1)\n" + lire3pile + "STACK(L, 3)\nSTACK(I, m)\nSTACK(J, 0, 3, d)\n",
            {N("n", 1), N("a", 5), N("m", 3), N("d", 0)}},
        Cas{"capacite_bornee",
            "STACK(A, 5)\nSTACK(D, 40)\nSTACK(B, a)\nSTACK(C, 40000)\nSTACK(B, b)\nSTACK(E, 3)\n" + cinq +
                "STACK(G, 0, 8)\nSTACK(E, 2)\nSTACK(I, n)\nSTACK(B, c)\nSTACK(A, -9)\nSTACK(B, d)\n",
            {N("a", 1), N("b", 32767), N("n", 2), N("c", 2), N("d", 0)}},
        Cas{"e_abaisse_les_comptes",
            cinq + "STACK(G, 0, 8)\nSTACK(E, 2)\nSTACK(I, n)\nSTACK(J, 0, 2, b)\nSTACK(E, 0)\nSTACK(I, m)\n",
            {N("n", 2), N("b", 6), N("m", 0)}},
        Cas{"recherches",
            cinq +
                "STACK(S, 1, 0, 6, a)\nSTACK(S, 0, 3, 6, b)\nSTACK(S, 2, 2, 5, c)\nSTACK(M, 0,abc)\n"
                "STACK(T, 1, 2,ABC, d)\nSTACK(T, 1, 0,ABC, e)\nSTACK(T, 0, 1,abc, f)\nSTACK(T, 1, 5,B, g)\n"
                "STACK(T, 1, 6,B, h)\nSTACK(T, 1, 7,B, i)\n",
            {N("a", 2), N("b", 0), N("c", 2), N("d", 1), N("e", 0), N("f", 0), N("g", 1), N("h", 1),
             N("i", 0)}},
        Cas{"calculs",
            cinq + "STACK(U, 1, 2, 3, 0)\nSTACK(J, 0, 1, a)\nSTACK(J, 0, 3, c)\nSTACK(U, 3, 3, 2, -0.5)\n"
                   "STACK(U, 3, 3, 4, 0)\nSTACK(J, 0, 3, d)\nSTACK(U, 1, 3, 6, 2)\nSTACK(J, 0, 3, e)\n"
                   "STACK(U, 1, 3, 7, 1E9)\nSTACK(J, 0, 3, f)\nSTACK(U, 3, 1, 0, 100)\nSTACK(J, 0, 3, g)\n",
            {N("a", std::numeric_limits<double>::infinity()), N("c", 7), N("d", -4), N("e", -4), N("f", 1e9),
             N("g", 1e9)}},
        Cas{"zero_sur_zero",
            "STACK(G, 0, 0)\nSTACK(U, 1, 1, 3, 0)\nSTACK(H, 0, a)\n",
            {N("a", std::numeric_limits<double>::quiet_NaN())}},
        Cas{"copies_de_piles",
            cinq + "STACK(M, 0,t)\nSTACK(V, 0, 0)\nSTACK(F, 2)\nSTACK(V, 1, 0)\nSTACK(I, n)\nSTACK(O, o)\n"
                   "STACK(J, 0, 3, c)\nSTACK(F, 5)\nSTACK(V, 0, 2)\nSTACK(V, 1, 2)\nSTACK(I, m)\n",
            {N("n", 3), N("o", 1), N("c", 7), N("m", 0)}},
        Cas{"texte_vers_un_litteral", "STACK(M, 0,x)\nSTACK(N, 0,texte)\n", {}, 1},
        // The slots past the counts that a cut drops, of a stack sorted,
        // copied from one sorted, or loaded from a file.
        Cas{"coupe_apres_un_tri",
            restes + couper + lirerestes,
            {N("k", 9), N("n", 6), N("o", 6), N("a", -4), N("b", -1), N("c", 0), T("a$", "w"), T("b$", "")}},
        Cas{"coupe_d_une_copie",
            restes + "STACK(V, 0, 0)\nSTACK(F, 0)\n" + couper + "STACK(V, 1, 0)\n" + lirerestes,
            {N("k", 9), N("n", 6), N("o", 6), N("a", -4), N("b", -1), N("c", 0), T("a$", "w"), T("b$", "")}},
        Cas{"coupe_apres_un_chargement",
            restes + "STACK(W, 0, 0, TEMP:\\r.txt, r)\nSTACK(A, 4)\nSTACK(W, 1, 0, TEMP:\\r.txt, s)\n" +
                couper + lirerestes,
            {N("s", 10), N("k", 9), N("n", 6), N("o", 6), N("a", -4), N("b", -1), N("c", 0), T("a$", "w"),
             T("b$", "")}}));

// A queue on stack 0 of capacity 8: numbers 1 to 5 pushed, slot 0 set to
// 77, then 20 times a number pushed and the bottom one taken (x), which
// leaves 21 to 25; texts a to e pushed, a and b taken from the bottom by N
// and P (n1$, n2$), 12 times f pushed and the bottom one taken (n3$), then
// g and h: f, f, f, g, h. Every letter then sees the stack as if it had
// been pushed so.
const std::string file = "STACK(A, 8)\ni = 1\nLOOP(A, 5)\nSTACK(G, 0, i)\ni = i + 1\nENDLOOP(A)\n"
                         "STACK(K, 0, 0, 77)\nLOOP(A, 20)\nSTACK(G, 0, i)\nSTACK(H, 1, x)\ni = i + 1\n"
                         "ENDLOOP(A)\nSTACK(M, 0,a)\nSTACK(M, 0,b)\nSTACK(M, 0,c)\nSTACK(M, 0,d)\n"
                         "STACK(M, 0,e)\nSTACK(N, 1, n1$)\nSTACK(P, 1, 1, n2$)\nLOOP(A, 12)\n"
                         "STACK(M, 0,f)\nSTACK(N, 1, n3$)\nENDLOOP(A)\nSTACK(M, 0,g)\nSTACK(M, 0,h)\n";
const std::string lirefile = "STACK(I, n)\nSTACK(J, 0, 0, z)\nSTACK(J, 0, 1, a)\nSTACK(J, 0, 5, e)\n";

class StackApresDesPrises : public Programmes
{
};

TEST_P(StackApresDesPrises, Programmes)
{
    verifier(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Piles, StackApresDesPrises,
    ::testing::Values(
        Cas{"lectures",
            file + lirefile + "STACK(J, 0, 9, f)\nSTACK(B, b)\nSTACK(O, o)\n",
            {N("x", 20), N("n", 5), N("z", 77), N("a", 21), N("e", 25), N("f", 25), N("b", 8), N("o", 5),
             T("n1$", "a"), T("n2$", "b"), T("n3$", "f")}},
        Cas{"depiler",
            file + "STACK(H, 0, h)\nSTACK(H, 1, l)\n" + lirefile + "STACK(J, 0, 3, c)\n",
            {N("h", 25), N("l", 21), N("n", 3), N("z", 77), N("a", 22), N("e", 24), N("c", 24)}},
        Cas{"prendre",
            file + "STACK(J, 1, 1, p)\nSTACK(J, 1, 2, q)\nSTACK(J, 1, 3, r)\n" + lirefile +
                "STACK(J, 0, 2, b)\nSTACK(L, 4)\nSTACK(J, 0, 3, c)\nSTACK(J, 0, 4, d)\n",
            {N("p", 21), N("q", 23), N("r", 25), N("n", 2), N("z", 77), N("a", 22), N("b", 24), N("c", 0),
             N("d", 0)}},
        Cas{"inserer_et_pousser_dessous",
            file + "STACK(K, 1, 1, 9)\nSTACK(G, 1, 8)\nSTACK(K, 0, 3, 7)\n" + lirefile +
                "STACK(J, 0, 3, c)\nSTACK(J, 0, 7, g)\n",
            {N("n", 7), N("z", 77), N("a", 8), N("e", 23), N("c", 7), N("g", 25)}},
        Cas{"croissance",
            file + "LOOP(A, 4)\nSTACK(G, 0, i)\ni = i + 1\nENDLOOP(A)\n" + lirefile +
                "STACK(B, b)\nSTACK(J, 0, 9, g)\nSTACK(L, 12)\nSTACK(J, 0, 12, m)\nSTACK(J, 0, 10, l)\n",
            {N("n", 9), N("z", 77), N("a", 21), N("e", 25), N("b", 18), N("g", 29), N("m", 0), N("l", 0)}},
        Cas{"comptes_fixes",
            file + "STACK(L, 8)\nSTACK(J, 0, 6, f)\nSTACK(J, 0, 8, h)\nSTACK(L, 2)\nSTACK(L, 5)\n" +
                lirefile + "STACK(J, 0, 2, b)\nSTACK(J, 0, 3, c)\n",
            {N("f", 0), N("h", 0), N("n", 5), N("z", 77), N("a", 21), N("e", 0), N("b", 22), N("c", 0)}},
        Cas{"recherches_et_calculs",
            file +
                "STACK(S, 1, 0, 23, s)\nSTACK(S, 1, 2, 22, t)\nSTACK(S, 1, 0, 0, u)\n"
                "STACK(U, 1, 5, 0, 100)\n" +
                lirefile,
            {N("s", 3), N("t", 3), N("u", 0), N("n", 5), N("z", 77), N("a", 121), N("e", 125)}},
        // The whole list 1..8 sorted: the free slots past the count are empty.
        Cas{"tris",
            file + "STACK(X, 3, 1)\nSTACK(J, 0, 1, a)\nSTACK(J, 0, 5, e)\nSTACK(X, 3, 0)\nSTACK(I, n)\n"
                   "STACK(J, 0, 1, b)\nSTACK(J, 0, 4, d)\nSTACK(J, 0, 5, f)\nSTACK(X, 0, 0)\n"
                   "STACK(P, 0, 3, c$)\nSTACK(P, 0, 4, d$)\n",
            {N("a", 25), N("e", 21), N("n", 5), N("b", 0), N("d", 21), N("f", 22), T("c$", ""),
             T("d$", "f")}},
        Cas{"copies",
            file + "STACK(V, 0, 0)\nSTACK(F, 2)\nSTACK(I, m)\nSTACK(V, 1, 0)\n" + lirefile +
                "STACK(O, o)\nSTACK(P, 0, 5, h$)\n",
            {N("m", 0), N("n", 5), N("z", 77), N("a", 21), N("e", 25), N("o", 5), T("h$", "h")}},
        Cas{"fichier",
            file + "STACK(W, 0, 0, TEMP:\\q.txt, r)\nSTACK(F, 5)\nSTACK(W, 1, 0, TEMP:\\q.txt, s)\n" +
                lirefile + "STACK(O, o)\nSTACK(P, 0, 1, a$)\nSTACK(P, 0, 4, g$)\n",
            {N("r", 8), N("s", 8), N("n", 5), N("z", 77), N("a", 21), N("e", 25), N("o", 5), T("a$", "f"),
             T("g$", "g")}},
        Cas{"capacite",
            file +
                "STACK(D, 3)\nSTACK(I, n)\nSTACK(J, 0, 5, e)\nSTACK(D, 1)\nSTACK(I, m)\nSTACK(J, 0, 4, d)\n"
                "STACK(C, 4)\nSTACK(L, 5)\nSTACK(J, 0, 5, f)\nSTACK(E, 3)\nSTACK(I, o)\nSTACK(J, 0, 3, c)\n"
                "STACK(B, b)\nSTACK(O, p)\nSTACK(P, 0, 3, c$)\n",
            {N("n", 5), N("e", 25), N("m", 4), N("d", 24), N("f", 0), N("o", 3), N("c", 23), N("b", 3),
             N("p", 3), T("c$", "f")}},
        Cas{"vider_et_repousser",
            file + "STACK(F, 0)\nSTACK(I, m)\nSTACK(G, 0, 4)\nSTACK(G, 1, 3)\n" + lirefile +
                "STACK(J, 0, 2, b)\nSTACK(O, o)\n",
            {N("m", 0), N("n", 2), N("z", 0), N("a", 3), N("b", 4), N("o", 5)}},
        Cas{"tout_prendre",
            file +
                "LOOP(A, 5)\nSTACK(H, 1, x)\ns = s + x\nENDLOOP(A)\nSTACK(H, 1, v)\nSTACK(I, m)\n"
                "STACK(G, 0, 1)\n" +
                lirefile,
            {N("x", 25), N("s", 115), N("v", 0), N("m", 0), N("n", 1), N("z", 77), N("a", 1)}},
        Cas{"textes",
            file +
                "STACK(O, o)\nSTACK(P, 0, 1, a$)\nSTACK(P, 0, 5, e$)\nSTACK(N, 1, f$)\nSTACK(P, 1, 1, g$)\n"
                "STACK(N, 0, h$)\nSTACK(O, p)\nSTACK(P, 0, 1, i$)\nSTACK(P, 0, 2, j$)\nSTACK(T, 1, 0,g, t)\n"
                "STACK(R, 4)\nSTACK(P, 0, 3, k$)\n",
            {N("o", 5), T("a$", "f"), T("e$", "h"), T("f$", "f"), T("g$", "f"), T("h$", "h"), N("p", 2),
             T("i$", "f"), T("j$", "g"), N("t", 2), T("k$", "")}},
        Cas{"textes_inseres",
            file + "STACK(Q, 1, 1,z)\nSTACK(M, 1,y)\nSTACK(Q, 0, 3,x)\nSTACK(R, 9)\nSTACK(O, o)\n"
                   "STACK(P, 0, 1, a$)\nSTACK(P, 0, 3, c$)\nSTACK(P, 0, 7, g$)\nSTACK(P, 0, 8, h$)\n",
            {N("o", 8), T("a$", "y"), T("c$", "x"), T("g$", "h"), T("h$", "")}}));

// The slots the takes from the bottom leave, past the counts too, are those
// of a stack that was pushed as the queue holds: the two stack files are
// the same bytes, and so is a copy of each to stack 2.
TEST_F(Fixture, AQueueSavesAsTheStackItHolds)
{
    ASSERT_EQ(lancer(file + "STACK(V, 0, 1)\nSTACK(W, 0, 0, TEMP:\\file.txt, r)\nSTACK(W, 0, 2, TEMP:\\"
                            "copie.txt, s)\n"),
              0);
    ASSERT_EQ(lancer("STACK(A, 8)\ni = 21\nLOOP(A, 5)\nSTACK(G, 0, i)\ni = i + 1\nENDLOOP(A)\n"
                     "STACK(K, 0, 0, 77)\nSTACK(M, 0,f)\nSTACK(M, 0,f)\nSTACK(M, 0,f)\nSTACK(M, 0,g)\n"
                     "STACK(M, 0,h)\nSTACK(W, 0, 0, TEMP:\\pile.txt, r)\n"),
              0);
    EXPECT_EQ(essais::nombre("r"), 8);
    const std::string pile = lire(chemin("pile.txt"));
    EXPECT_EQ(lire(chemin("file.txt")), pile);
    EXPECT_EQ(lire(chemin("copie.txt")), pile);
    EXPECT_EQ(Vexo::piles[0].nombres, (std::vector<double>{77, 21, 22, 23, 24, 25, 0, 0, 0}));
}

// A long queue with every take from the bottom (H, J, N and P of slot 1),
// pushes above and below, pops, growths and cuts, writes into slot 0: the
// same stacks, slot by slot up to the capacity, and the same values
// whether the takes move the start of the lists or every slot (as they
// do once a sort may have left something past the counts).
TEST_F(Fixture, TakesFromTheBottomLeaveTheStacksTheMovesLeave)
{
    const std::string corps =
        "i = 0\nLOOP(A, 400)\nIF(J, MOD(i, 2) = 0)\nSTACK(M, 0,a)\nIF(J, MOD(i, 2) = 1)\nSTACK(M, 0,bb)\n"
        "STACK(G, 0, i)\nIF(J, MOD(i, 3) = 0)\nSTACK(G, 0, i + 0.5)\nIF(J, MOD(i, 4) = 1)\nSTACK(H, 1, x)\n"
        "IF(J, MOD(i, 5) = 2)\nSTACK(J, 1, 1, y)\nIF(J, MOD(i, 6) = 3)\nSTACK(N, 1, u$)\n"
        "IF(J, MOD(i, 9) = 4)\nSTACK(P, 1, 1, v$)\nIF(J, MOD(i, 11) = 5)\nSTACK(G, 1, -i)\n"
        "IF(J, MOD(i, 13) = 6)\nSTACK(H, 0, z)\nIF(J, MOD(i, 17) = 7)\nSTACK(K, 0, 0, i)\n"
        "IF(J, MOD(i, 19) = 8)\nSTACK(J, 1, 2, w)\nIF(J, MOD(i, 23) = 9)\nSTACK(D, 3)\n"
        "IF(J, MOD(i, 29) = 10)\nSTACK(N, 0, t$)\ns = s + x + y + z + w\ni = i + 1\nENDLOOP(A)\n"
        "STACK(V, 0, 1)\nSTACK(I, n)\nSTACK(O, o)\nSTACK(B, b)\n";
    struct Etat {
        int16_t capacite;
        std::vector<int16_t> comptes;
        std::vector<double> nombres;
        std::vector<std::string> textes;
        double s, n, o, b;
        std::string u, v, t;
    };
    const auto courir = [&](const std::string& debut) {
        EXPECT_EQ(lancer(debut + corps), 0);
        Etat e{Vexo::capacitepiles,
               {},
               {},
               {},
               essais::nombre("s"),
               essais::nombre("n"),
               essais::nombre("o"),
               essais::nombre("b"),
               essais::texte("u$"),
               essais::texte("v$"),
               essais::texte("t$")};
        for (const Vexo::Pile& p : Vexo::piles) {
            e.comptes.push_back(p.nbnombres);
            e.comptes.push_back(p.nbtextes);
            for (int k = 0; k <= e.capacite; ++k) {
                e.nombres.push_back(p.nombres[static_cast<std::size_t>(k)]);
                e.textes.push_back(p.textes[static_cast<std::size_t>(k)]);
            }
        }
        return e;
    };
    // X of the empty lists changes no slot, but leaves the takes to the moves.
    const Etat deplaces = courir("STACK(A, 8)\nSTACK(X, 3, 0)\nSTACK(X, 0, 0)\n");
    ASSERT_TRUE(Vexo::restespiles);
    const Etat file = courir("STACK(A, 8)\n");
    ASSERT_FALSE(Vexo::restespiles);
    EXPECT_GT(file.n, 50);
    EXPECT_GT(file.o, 50);
    EXPECT_EQ(file.capacite, deplaces.capacite);
    EXPECT_EQ(file.comptes, deplaces.comptes);
    EXPECT_EQ(file.nombres, deplaces.nombres);
    EXPECT_EQ(file.textes, deplaces.textes);
    EXPECT_EQ(file.s, deplaces.s);
    EXPECT_EQ(file.b, deplaces.b);
    EXPECT_EQ(file.u, deplaces.u);
    EXPECT_EQ(file.v, deplaces.v);
    EXPECT_EQ(file.t, deplaces.t);
}

// A stack loaded from a file holds what the file gives the slots past its
// counts: a cut drops them even when the stacks held nothing there before.
TEST_F(Fixture, CutsOfALoadedStackDropTheSlotsPastTheCounts)
{
    Vexo::Pile p;
    p.nombres = {0, -1, -2, -3, -4, -5};
    p.textes = {"", "a", "b", "c", "d", "e"};
    p.nbnombres = 2;
    p.nbtextes = 2;
    testenv::writeFile(chemins::versLocal(chemin("r.txt")),
                       QByteArray::fromStdString(Vexo::fichierpile::former(p, 5)));
    ASSERT_EQ(
        lancer("STACK(E, 0)\nSTACK(W, 1, 0, TEMP:\\r.txt, s)\nSTACK(D, 2)\nSTACK(C, 2)\nSTACK(X, 3, 0)\n"
               "STACK(X, 0, 1)\nSTACK(B, k)\nSTACK(I, n)\nSTACK(J, 0, 1, a)\nSTACK(J, 0, 2, b)\n"
               "STACK(P, 0, 1, a$)\nSTACK(P, 0, 2, b$)\n"),
        0);
    EXPECT_EQ(essais::nombre("s"), 5);
    EXPECT_EQ(essais::nombre("k"), 5);
    EXPECT_EQ(essais::nombre("n"), 2);
    EXPECT_EQ(essais::nombre("a"), -3);
    EXPECT_EQ(essais::nombre("b"), -2);
    EXPECT_EQ(essais::texte("a$"), "c");
    EXPECT_EQ(essais::texte("b$"), "b");
}

// The 32,767 slots are the most a list can hold: a push then changes nothing.
TEST_F(Fixture, FullStackAtTheLargestCapacityRefusesPushes)
{
    ASSERT_EQ(lancer("STACK(A, 32760)\nSTACK(L, 32760)\nSTACK(G, 0, 1)\nSTACK(B, a)\nSTACK(L, 32767)\n"
                     "STACK(G, 0, 2)\nSTACK(K, 1, 3, 3)\nSTACK(B, b)\nSTACK(I, n)\nSTACK(J, 0, 3, c)\n"),
              0);
    EXPECT_EQ(essais::nombre("a"), 32767);
    EXPECT_EQ(essais::nombre("b"), 32767);
    EXPECT_EQ(essais::nombre("n"), 32767);
    EXPECT_EQ(essais::nombre("c"), 0);
}

TEST_F(Fixture, StackFileSavesAndLoads)
{
    ASSERT_EQ(lancer("STACK(A, 3)\nSTACK(G, 0, 0.5)\nSTACK(G, 0, -1E20)\nSTACK(M, 0, t$)\nSTACK(M, 0,-)\n"
                     "STACK(W, 0, 0, TEMP:\\p.txt, r)\n",
                     {{"t$", "  a,b  "}}),
              0);
    EXPECT_EQ(essais::nombre("r"), 3);
    EXPECT_EQ(lire(chemin("p.txt")), "3\r\n2\r\n2\r\n-\r\n0\r\na,b\r\n0.5\r\n-\r\n-1E+20\r\n-\r\n0\r\n");
    // Into stack 2 of a larger store: the capacity stays, the slots above
    // the file's are cleared.
    ASSERT_EQ(lancer("STACK(A, 6)\nSTACK(L, 6)\nSTACK(U, 1, 6, 0, 5)\nSTACK(V, 0, 1)\n"
                     "STACK(W, 1, 2, TEMP:\\p.txt, r)\nSTACK(V, 1, 1)\nSTACK(I, n)\nSTACK(O, o)\n"
                     "STACK(P, 0, 1, a$)\nSTACK(P, 0, 2, b$)\nSTACK(J, 0, 2, c)\nSTACK(B, b)\n"),
              0);
    EXPECT_EQ(essais::nombre("r"), 6);
    EXPECT_EQ(essais::nombre("n"), 2);
    EXPECT_EQ(essais::nombre("o"), 2);
    EXPECT_EQ(essais::texte("a$"), "a,b");
    EXPECT_EQ(essais::texte("b$"), "");
    EXPECT_EQ(essais::nombre("c"), -1e20);
    EXPECT_EQ(essais::nombre("b"), 6);
    EXPECT_EQ(Vexo::piles[2].nombres, (std::vector<double>{0, 0.5, -1e20, 0, 0, 0, 0}));
    // A file of a larger capacity raises the store's and keeps the other stacks.
    ASSERT_EQ(
        lancer("STACK(A, 1)\nSTACK(G, 0, 9)\nSTACK(W, 1, 1, TEMP:\\p.txt, r)\nSTACK(B, b)\nSTACK(I, n)\n"
               "STACK(J, 0, 1, a)\nSTACK(W, 1, 1, TEMP:\\absent.txt, s)\n"),
        0);
    EXPECT_EQ(essais::nombre("r"), 3);
    EXPECT_EQ(essais::nombre("b"), 3);
    EXPECT_EQ(essais::nombre("n"), 1);
    EXPECT_EQ(essais::nombre("a"), 9);
    EXPECT_EQ(essais::nombre("s"), 0);
    EXPECT_EQ(Vexo::piles[1].nbnombres, 2);
}

// X sorts the whole list 1..capacity, the free slots too; the count stays.
TEST_F(Fixture, SortTakesTheFreeSlots)
{
    ASSERT_EQ(lancer("STACK(A, 5)\nSTACK(M, 0,b)\nSTACK(M, 0,a)\nSTACK(X, 0, 0)\nSTACK(O, o)\n"), 0);
    EXPECT_EQ(essais::nombre("o"), 2);
    EXPECT_EQ(Vexo::piles[0].textes, (std::vector<std::string>{"", "", "", "", "a", "b"}));
    ASSERT_EQ(lancer("STACK(A, 3)\nSTACK(G, 0, 2)\nSTACK(G, 0, -1)\nSTACK(X, 3, 1)\n"), 0);
    EXPECT_EQ(Vexo::piles[0].nombres, (std::vector<double>{0, 2, 0, -1}));
}

// F's clearing of the texts empties every slot up to the capacity, those
// that a sort left past the count too, and leaves the numbers.
TEST_F(Fixture, ClearingTheTextsEmptiesTheFreeSlots)
{
    ASSERT_EQ(lancer("STACK(A, 5)\nSTACK(M, 0,b)\nSTACK(M, 0,a)\nSTACK(G, 0, 4)\nSTACK(X, 0, 0)\nSTACK(F, "
                     "1)\nSTACK(O, o)\nSTACK(I, n)\n"),
              0);
    EXPECT_EQ(essais::nombre("o"), 0);
    EXPECT_EQ(essais::nombre("n"), 1);
    EXPECT_EQ(Vexo::piles[0].textes, std::vector<std::string>(6));
    EXPECT_EQ(Vexo::piles[0].nombres, (std::vector<double>{0, 4, 0, 0, 0, 0}));
}

// Texts pushed and popped as an undo list: long ones with accents (bytes
// of Windows-1252), empty ones, popped into the variable that was pushed,
// into one that held a text, from the top and from the bottom, from an
// empty stack; every slot a pop freed is empty, whatever room it kept.
TEST_F(Fixture, TextsPushedAndPoppedKeepTheirBytes)
{
    const std::string ete = "\xC9t\xE9 \xE0 No\xEBl", long_ = std::string(300, '\xE9') + "fin";
    ASSERT_EQ(lancer("STACK(A, 5)\nSTACK(M, 0, t$)\nSTACK(M, 0,)\nSTACK(M, 0, u$)\nSTACK(N, 0, t$)\n"
                     "STACK(N, 0, v$)\nSTACK(M, 0,z)\nSTACK(O, a)\nSTACK(P, 0, 2, p$)\nSTACK(N, 1, w$)\n"
                     "STACK(O, b)\nSTACK(N, 0, y$)\nSTACK(N, 0, x$)\nSTACK(O, c)\nSTACK(M, 0, v$)\n"
                     "STACK(M, 1, t$)\nSTACK(P, 0, 1, q$)\nSTACK(P, 0, 2, r$)\n",
                     {{"t$", ete}, {"u$", long_}, {"v$", "ancien"}, {"x$", "plein"}}),
              0);
    EXPECT_EQ(essais::texte("t$"), long_);
    EXPECT_EQ(essais::texte("v$"), "");
    EXPECT_EQ(essais::texte("p$"), "z");
    EXPECT_EQ(essais::texte("w$"), ete);
    EXPECT_EQ(essais::texte("y$"), "z");
    EXPECT_EQ(essais::texte("x$"), "");
    EXPECT_EQ(essais::nombre("a"), 2);
    EXPECT_EQ(essais::nombre("b"), 1);
    EXPECT_EQ(essais::nombre("c"), 0);
    EXPECT_EQ(essais::texte("q$"), long_);
    EXPECT_EQ(essais::texte("r$"), "");
    EXPECT_EQ(Vexo::piles[0].textes, (std::vector<std::string>{"", long_, "", "", "", ""}));
    // The slots the pops freed hold nothing for a sort of the whole list.
    ASSERT_EQ(lancer("STACK(A, 4)\nSTACK(M, 0, t$)\nSTACK(M, 0, u$)\nSTACK(N, 0, t$)\nSTACK(N, 0, u$)\n"
                     "STACK(X, 0, 1)\nSTACK(O, n)\n",
                     {{"t$", long_}, {"u$", ete}}),
              0);
    EXPECT_EQ(essais::texte("t$"), ete);
    EXPECT_EQ(essais::texte("u$"), long_);
    EXPECT_EQ(Vexo::piles[0].textes, std::vector<std::string>(5));
}

// T's eight tests on texts with accents, an empty slot and an empty text
// sought: the case-blind ones through the lower case of Windows-1252 on
// both sides, the others byte for byte; the texts searched unchanged.
TEST_F(Fixture, TextSearchesTellCaseAndAccents)
{
    const std::map<std::string, std::string> textes = {
        {"a$", "\xC9T\xC9"}, {"b$", ""},      {"c$", "abc"}, {"d$", "\xC9t\xE9"},
        {"e$", "\xE9t\xE9"}, {"f$", "T\xE9"}, {"g$", "t"}};
    const std::string pile =
        "STACK(A, 6)\nSTACK(M, 0, a$)\nSTACK(M, 0, b$)\nSTACK(M, 0, c$)\nSTACK(M, 0, d$)\n"
        "e$(L, l)\nf$(L, l)\ng$(L, l)\n";
    struct Cas {
        const char* recherche;
        double attendu;
    };
    const Cas cas[] = {
        {"STACK(T, 1, 0, d$, r)", 4}, {"STACK(T, 1, 0, e$, r)", 0}, {"STACK(T, 1, 2, e$, r)", 1},
        {"STACK(T, 2, 2, e$, r)", 4}, {"STACK(T, 1, 1, a$, r)", 2}, {"STACK(T, 1, 3, a$, r)", 2},
        {"STACK(T, 3, 3, b$, r)", 3}, {"STACK(T, 1, 4,b, r)", 3},   {"STACK(T, 1, 4, f$, r)", 0},
        {"STACK(T, 1, 5, f$, r)", 1}, {"STACK(T, 2, 5, f$, r)", 4}, {"STACK(T, 1, 6, g$, r)", 1},
        {"STACK(T, 1, 7, g$, r)", 2}, {"STACK(T, 1, 4, b$, r)", 1}, {"STACK(T, 2, 6, b$, r)", 2},
        {"STACK(T, 1, 0, b$, r)", 2}, {"STACK(T, 1, 2, b$, r)", 2}, {"STACK(T, 3, 3, c$, r)", 4},
    };
    for (const Cas& c : cas) {
        ASSERT_EQ(lancer(pile + c.recherche + "\n", textes), 0) << c.recherche;
        EXPECT_EQ(essais::nombre("r"), c.attendu) << c.recherche;
        EXPECT_EQ(Vexo::piles[0].textes,
                  (std::vector<std::string>{"", textes.at("a$"), "", "abc", textes.at("d$"), "", ""}))
            << c.recherche;
    }
}

TEST_F(Fixture, SaveWithoutCapacityKeepsTheOldFile)
{
    testenv::writeFile(chemins::versLocal(chemin("p.txt")), "ancien");
    ASSERT_EQ(lancer("STACK(W, 0, 0, TEMP:\\p.txt, r)\n"), 0);
    EXPECT_EQ(essais::nombre("r"), 0);
    EXPECT_EQ(lire(chemin("p.txt")), "ancien");
}

} // namespace
