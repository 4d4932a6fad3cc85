// TABLE: one- and two-dimensional arrays of numbers and texts, their bounds
// and the limits of their storage.
#include "script/instructions/essaisinstr.h"

namespace
{

using namespace essaisinstr;

// Runs short scripts that declare arrays with TABLE and checks what they compute or which error
// code stops them. The parameterised cases go through one shared check, while BlockLayout runs its
// own script and then reads the interpreter's memory directly to pin down where an array's blocks
// and bounds lie.
class Table : public Fixture, public ::testing::WithParamInterface<Cas>
{
};

TEST_P(Table, Programmes)
{
    verifier(GetParam());
}

// Numbers the names so that no array is declared twice: a repeated numeric name ends in error 1,
// which would hide the limit on the number of arrays. With "t", 2 and "1" it gives TABLE(A, t0, 1)
// and TABLE(A, t1, 1), one per line.
std::string sourcetableaux(const char* prefixe, int nombre, const char* bornes)
{
    std::string s;
    for (int i = 0; i < nombre; ++i)
        s += std::string("TABLE(A, ") + prefixe + std::to_string(i) + ", " + bornes + ")\n";
    return s;
}

// Bounds are inclusive and start at 0, so a bound of 8190 makes 8191 elements: at 8 bytes each
// plus the 6-byte head, 65534 bytes are accepted, and one more element (65542) is refused. Text
// arrays share one stock of slots: 100 + 29 = 129 fit, 130 do not, and x stays 0 because the
// script stops first.
INSTANTIATE_TEST_SUITE_P(
    Cas, Table,
    ::testing::Values(
        Cas{"une_dimension",
            {"TABLE(A, notes, 20)\nnotes[20] = 3\nnotes[1] = 2\na = notes[20] + notes[1] + notes[0]\n"},
            {N("a", 5)}},
        Cas{"deux_dimensions",
            {"TABLE(A, g, 9, 9)\ng[2, 3] = 7\ng[3, 2] = 1\na = g[2, 3]\nb = g[9, 9]\n"},
            {N("a", 7), N("b", 0)}},
        Cas{"borne_negative_un_element", {"TABLE(A, t, -5)\nt[0] = 4\na = t[0]\n"}, {N("a", 4)}},
        Cas{"hors_bornes_une_dimension", {"TABLE(A, t, 3)\nt[4] = 1\n"}, {}, 10},
        Cas{"hors_bornes_deux_dimensions", {"TABLE(A, g, 2, 2)\na = g[1, 3]\n"}, {}, 10},
        Cas{"indice_negatif", {"TABLE(A, t, 3)\na = t[-1]\n"}, {}, 10},
        Cas{"troisieme_borne_refusee_a_la_compilation", {"TABLE(A, t, 1, 2, 3)\n"}, {}, 106},
        Cas{"textes_une_dimension",
            {"TABLE(A, n$, 4)\nCHOICE(A, 1, n$[3],un,deux)\nCHOICE(B, n$[3], p,un,deux)\nCHOICE(B, n$[0], "
             "q,un,deux)\n"},
            {N("p", 1), N("q", -1)}},
        Cas{"textes_deux_dimensions",
            {"TABLE(A, m$, 2, 3)\nCHOICE(A, 0, m$[2, 3],haut,bas)\nCHOICE(B, m$[2, 3], p,bas,haut)\n"},
            {N("p", 1)}},
        Cas{"textes_hors_bornes", {"TABLE(A, n$, 4)\nCHOICE(A, 1, n$[5],un,deux)\n"}, {}, 10},
        Cas{"second_tableau_numerique_refuse", {"TABLE(A, t, 3)\nTABLE(A, t, 3)\n"}, {}, 1},
        Cas{"second_tableau_texte_nouvelles_cases",
            {"TABLE(A, n$, 4)\nCHOICE(A, 0, n$[1],un,deux)\nTABLE(A, n$, 4)\nCHOICE(B, n$[1], p,un,deux)\n"},
            {N("p", -1)}},
        Cas{"cases_texte_100_et_29", {"TABLE(A, a$, 99)\nTABLE(A, b$, 28)\nx = 1\n"}, {N("x", 1)}},
        Cas{"cases_texte_100_et_30", {"TABLE(A, a$, 99)\nTABLE(A, b$, 29)\nx = 1\n"}, {N("x", 0)}, 1},
        Cas{"bloc_de_8191_elements", {"TABLE(A, t, 8190)\nt[8190] = 2\na = t[8190]\n"}, {N("a", 2)}},
        Cas{"bloc_de_8192_elements", {"TABLE(A, t, 8191)\n"}, {}, 1},
        Cas{"cinquante_tableaux", {sourcetableaux("t", 50, "1") + "x = 1\n"}, {N("x", 1)}},
        Cas{"cinquante_et_unieme_tableau", {sourcetableaux("t", 51, "1")}, {}, 2}));

TEST_F(Table, BlockLayout)
{
    // An assertion, since the addresses looked up below mean nothing unless both arrays were made.
    ASSERT_EQ(essais::lancer({"TABLE(A, notes, 20)\nTABLE(A, g, 9, 9)\ng[2, 3] = 7\n"}), 0);
    const int32_t notes = Vexo::adressevariable(Vexo::cherchervariable("notes")) + 12;
    const int32_t g = Vexo::adressevariable(Vexo::cherchervariable("g")) + 12;
    EXPECT_EQ(Vexo::lireoctet(notes), 1);
    EXPECT_EQ(Vexo::lirelong(notes + 4), 174); // 21 doubles and the 6-byte head
    const int32_t bloc = Vexo::lirelong(g + 8);
    EXPECT_EQ(Vexo::lireoctet(g), 2);
    // Blocks follow each other without a gap, in order of declaration.
    EXPECT_EQ(bloc, Vexo::lirelong(notes + 8) + 174);
    // The head holds the bounds as declared, not the element counts, which are 10 each.
    EXPECT_EQ(Vexo::lirecourt(bloc), 9);
    EXPECT_EQ(Vexo::lirecourt(bloc + 2), 9);
    // The second index varies fastest: 2 * 10 + 3 = 23.
    EXPECT_EQ(Vexo::lirereel(bloc + 6 + 8 * 23), 7); // element (2, 3) is entry 23
    EXPECT_EQ(Vexo::nbtableaux, 2);
    Vexo::initmoteur();
    EXPECT_EQ(Vexo::nbtableaux, 0);
}

} // namespace
