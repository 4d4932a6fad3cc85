// CHOICE: value lists of every letter, their limits, and destinations.
#include <set>

#include "script/instructions/essaisinstr.h"

namespace
{

using namespace essaisinstr;

// Runs short CHOICE scripts and compares the variables they leave with hand-worked results. The
// table of Cas goes through verifier one program at a time, a trailing 1 marking the programs that
// must end in error. The other tests launch their scripts themselves, because they look at
// something a single Cas does not show: the interpreter's last text read, the outcome of many
// random draws, or the elements of the recording host.
class Choice : public Fixture, public ::testing::WithParamInterface<Cas>
{
};

TEST_P(Choice, Programmes)
{
    verifier(GetParam());
}

// Builds ", 1, 2, ..., n" with its leading comma, so that it can follow the destination directly:
// "a" + liste(3) gives "a, 1, 2, 3". The value at index i is i + 1, so index 31 of liste(32) must
// give 32.
std::string liste(int n)
{
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += ", " + std::to_string(i);
    return s;
}

// D and F give the chosen value, or 0 when nothing fits; E and G give its position, or -1. That
// tells a chosen 0 from no choice: with mode 2 and x = 0, the list 1, 0 gives 0 for D but 1 for E.
// Mode 3 of D compares magnitudes: for x = 7, -6 lies at 1 and 10 at 3, so -6 wins. The distance
// must also be below x itself, so 10 and 20 give nothing for x = 2. Equal candidates keep the
// first position, and F's bounds are excluded in modes 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Cas, Choice,
    ::testing::Values(
        Cas{"a_par_indice",
            {"CHOICE(A, 2.9, a$,un,deux,trois)\nCHOICE(A, -1, b$,un,deux)\nCHOICE(A, 40, c$,un,deux)\n"
             "CHOICE(A, 1, d$,un,deux)\nCHOICE(A, 2, e$,un,deux)\n"},
            {T("a$", "trois"), T("b$", "un"), T("c$", ""), T("d$", "deux"), T("e$", "")}},
        Cas{"b_par_texte",
            {"CHOICE(B,DEUX, a,un,deux,deux)\nCHOICE(B,deux , b,un,deux)\nCHOICE(B,\xE9t\xE9, "
             "c,ete,\xC9T\xC9)\n"
             "CHOICE(B,x, d,un,deux)\n"},
            {N("a", 1), N("b", -1), N("c", 1), N("d", -1)}},
        // Elements, which the handler reads: its texts kept from one
        // statement to the next, long ones then short ones in their place.
        Cas{"b_elements",
            {"TABLE(A, w$, 3)\nw$[0](X," + std::string(40, 'w') +
             ")\nw$[1](X,\xC9t\xE9)\n"
             "CHOICE(B, w$[1], a, w$[0],\xE9T\xC9, w$[1])\nCHOICE(B, w$[0], b,x, w$[1], w$[0])\n"
             "CHOICE(B,X, c, w$[1],x)\nCHOICE(B, w$[2], d, w$[0], w$[2])\nCHOICE(B, w$[1], e,ETE, w$[0])\n"
             "CHOICE(B,\x8CUF\x9F, f, w$[2],\x9Cuf\xFF)\nCHOICE(B,\xDF, g,SS, w$[2])\n"
             "CHOICE(A, 1, r$, w$[0], w$[1])\n"},
            {N("a", 1), N("b", 2), N("c", 1), N("d", 1), N("e", -1), N("f", 1), N("g", -1),
             T("r$", "\xC9t\xE9")}},
        Cas{"c_par_indice", {"CHOICE(C, 1, a, 5, 6, 7)\nCHOICE(C, 3, b, 5, 6, 7)\n"}, {N("a", 6), N("b", 0)}},
        Cas{"d_e_plus_petit_plus_grand",
            {"CHOICE(D, 0, 3, a, 3, 5, 8)\nCHOICE(D, 0, 4, b, 5, 3, 8)\nCHOICE(E, 0, 4, c, 5, 3, 8)\n"
             "CHOICE(D, 5, 8, d, 3, 5, 8)\nCHOICE(D, 5, 6, e, 3, 8, 5)\nCHOICE(E, 9, 6, f, 3, 8, 5)\n"},
            {N("a", 0), N("b", 3), N("c", 1), N("d", 0), N("e", 8), N("f", 1)}},
        Cas{"d_e_egal",
            {"CHOICE(D, 2, 4, a, 1, 2)\nCHOICE(E, 2, 4, b, 1, 2)\nCHOICE(D, 2, 0, c, 1, 0)\nCHOICE(E, 2, 0, "
             "d, 1, 0)\n"},
            {N("a", 0), N("b", -1), N("c", 0), N("d", 1)}},
        Cas{"d_e_plus_proche",
            {"CHOICE(D, 3, 7, a, -6, 10)\nCHOICE(D, 3, 2, b, 10, 20)\nCHOICE(E, 3, 0, c, 0, 1)\n"},
            {N("a", -6), N("b", 0), N("c", -1)}},
        Cas{"d_e_voisins",
            {"CHOICE(E, 1, 5, a, 3, 1, 3)\nCHOICE(D, 1, 5, b, 7, 4, 2)\nCHOICE(D, 4, 5, c, 7, 9, 6)\n"
             "CHOICE(E, 4, 2, d, 5, 3, 9, 3)\nCHOICE(E, 1, 0, e, 3, 4)\n"},
            {N("a", 0), N("b", 4), N("c", 6), N("d", 1), N("e", -1)}},
        Cas{"f_g_plage",
            {"CHOICE(F, 0, 0, 10, a, 12, 5, 3)\nCHOICE(F, 1, 0, 10, b, 12, 5, 3)\nCHOICE(G, 1, 0, 10, c, 12, "
             "5, 3)\n"
             "CHOICE(F, 3, 0, 10, d, 1, 6, 9)\nCHOICE(F, 2, -4, 9, e, 3, -9, 4)\nCHOICE(F, 0, 0, 10, f, 0, "
             "10)\n"},
            {N("a", 3), N("b", 5), N("c", 1), N("d", 6), N("e", -9), N("f", 0)}},
        Cas{"f_g_bornes_inversees",
            {"CHOICE(F, 0, 5, 5, a, 1, 6)\nCHOICE(G, 0, 5, 5, b, 1, 6)\nCHOICE(G, 1, 9, 1, c, 5, 6)\n"},
            {N("a", 0), N("b", -1), N("c", -1)}},
        Cas{"destinations_locale_et_element",
            {"TABLE(A, t, 3)\nCHOICE(C, 1, V3, 4, 5)\nCHOICE(C, 0, t[2], 4, 5)\na = V3\nb = t[2]\n"},
            {N("a", 5), N("b", 4)}},
        Cas{"trente_deux_valeurs", {"CHOICE(C, 31, a" + liste(32) + ")\n"}, {N("a", 32)}},
        Cas{"trente_trois_valeurs", {"a = 7\nCHOICE(C, 0, a" + liste(33) + ")\n"}, {N("a", 7)}, 1},
        Cas{"une_seule_valeur", {"a = 7\nCHOICE(C, 0, a, 1)\n"}, {N("a", 7)}, 1},
        Cas{"aucune_valeur", {"CHOICE(H, a)\n"}, {}, 1},
        Cas{"texte_vers_un_litteral", {"CHOICE(A, 0, texte,un,deux)\n"}, {}, 1},
        Cas{"nombre_vers_un_litteral", {"CHOICE(C, 0, 5, 1, 2)\n"}, {}, 1}));

// A list that ends the run (an element out of its array, more than 32
// texts, one text) leaves the last text read as its read left it, whether
// the texts before were literals or not.
TEST_F(Choice, BStoppedLeavesTheLastTextRead)
{
    // One text more than the 32 a list may hold. The expected "t32" shows that the run stops
    // before t33 is read.
    std::string trentetrois;
    for (int i = 1; i <= 33; ++i)
        trentetrois += ",t" + std::to_string(i);
    // Each row pairs a statement with the text that must remain in valtexte. w$ has 3 elements, so
    // w$[9] stops the run, and w$[1] holds "un": after b, w$[1], w$[9] the text left is "un", not
    // "b".
    const std::pair<std::string, std::string> cas[] = {
        {"CHOICE(B,a, p,b,c, w$[9])\n", "c"},       {"CHOICE(B,a, p, w$[1],c, w$[9])\n", "c"},
        {"CHOICE(B,a, p,b, w$[1], w$[9])\n", "un"}, {"CHOICE(B,a, p" + trentetrois + ")\n", "t32"},
        {"CHOICE(B,a, p,seul)\n", "seul"},          {"CHOICE(B,a, p, w$[1])\n", "un"},
    };
    for (const auto& [source, texte] : cas) {
        EXPECT_NE(essais::lancer({"TABLE(A, w$, 3)\nw$[1](X,un)\n" + source}), 0) << source;
        // Checked before the next row is launched, since that run reads its own texts into the
        // same global.
        EXPECT_EQ(Vexo::valtexte, texte) << source;
    }
}

TEST_F(Choice, RandomDrawsReachEveryValue)
{
    std::set<double> nombres;
    std::set<std::string> textes;
    // Stops as soon as both numbers and both texts have been seen. The cap of 200 keeps a
    // generator stuck on one value from looping forever, while a fair draw would miss one of two
    // values with a chance of about 2 to the power -199.
    for (int i = 0; i < 200 && (nombres.size() < 2 || textes.size() < 2); ++i) {
        ASSERT_EQ(essais::lancer({"CHOICE(H, a, 7, 9)\nCHOICE(I, t$,un,deux)\n"}), 0);
        nombres.insert(essais::nombre("a"));
        textes.insert(essais::texte("t$"));
    }
    // Comparing whole sets also catches a value that was never in the list. The outer parentheses
    // keep the macro from splitting its argument at the comma inside the braces.
    EXPECT_EQ(nombres, (std::set<double>{7, 9}));
    EXPECT_EQ(textes, (std::set<std::string>{"un", "deux"}));
}

TEST_F(Choice, TextGoesToTheBoundElementOfTheDestination)
{
    // The two elements start with different texts, so the copy shows. t$ is bound to the first and
    // u$ to the second; index 1 picks u$, and writing t$ must replace "legende" with "fenetre".
    hote.elements[{2, 1}] = "legende";
    hote.elements[{12, 3}] = "fenetre";
    hote.derniers[45] = 3;
    hote.derniers[46] = 5;
    ASSERT_EQ(essais::lancer({"ALIAS(C, t$, 0, 2, 1, r)\nALIAS(C, u$, 1, 2, 3, r)\nALIAS(E, 1)\n"
                              "CHOICE(A, 1, t$,un,u$)\n"}),
              0);
    EXPECT_EQ((hote.elements[{2, 1}]), "fenetre");
    // The source element keeps its text: the choice copies it and does not move it.
    EXPECT_EQ((hote.elements[{12, 3}]), "fenetre");
}

} // namespace
