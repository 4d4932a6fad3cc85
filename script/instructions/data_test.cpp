// DATA read pointers: DATACHOICE places them, DATACOLLECT reads and cycles.
#include "script/instructions/data.h"
#include "script/instructions/essaisfichiers.h"
#include "script/interpreter/vexo.h"

namespace
{

using essaisfichiers::N;
using essaisfichiers::T;

struct Cas {
    const char* nom;
    std::vector<std::string> sources;
    std::vector<essaisfichiers::Valeur> valeurs;
    int etat = 0;
};
void PrintTo(const Cas& c, std::ostream* os)
{
    *os << c.nom;
}

class Donnees : public essaisfichiers::Fixture, public ::testing::WithParamInterface<Cas>
{
};

TEST_P(Donnees, Script)
{
    const Cas& c = GetParam();
    EXPECT_EQ(essais::lancer(c.sources), c.etat);
    essaisfichiers::verifier(c.valeurs);
}

INSTANTIATE_TEST_SUITE_P(
    Lecture, Donnees,
    ::testing::Values(
        Cas{"un_par_un_puis_cycle",
            {"DATA(1, 2, 3)\nDATACHOICE(D, 0, 0)\nDATACOLLECT(A, 0, a)\nDATACOLLECT(A, 0, b)\n"
             "DATACOLLECT(A, 0, c)\nDATACOLLECT(A, 0, d)\n"},
            {N("a", 1), N("b", 2), N("c", 3), N("d", 1)}},
        Cas{"plusieurs_destinations",
            {"DATA(1, 2, 3)\nDATACHOICE(D, 0, 0)\nDATACOLLECT(A, 0, a, b, c)\n"},
            {N("a", 1), N("b", 2), N("c", 3)}},
        Cas{"texte_sans_guillemets",
            {"DATA(\"abc\", \"de\")\nDATACHOICE(D, 0, 0)\nDATACOLLECT(A, 0, t$, u$)\n"},
            {T("t$", "abc"), T("u$", "de")}},
        Cas{"saut_vers_la_suivante",
            {"DATA(1, 2)\nDATA(3, 4)\nDATACHOICE(E, 0, 0, 2)\nDATACOLLECT(A, 0, a, b, c)\n"
             "DATACHOICE(D, 1, 1)\nDATACOLLECT(A, 1, d)\nDATACOLLECT(B, 0, e)\nDATACOLLECT(B, 0, f)\n"},
            {N("a", 3), N("b", 4), N("c", 3), N("d", 3), N("e", 3), N("f", 3)}},
        Cas{"retour_au_depart",
            {"DATA(5, 6, 7)\nDATACHOICE(D, 0, 0)\nDATACOLLECT(A, 0, a, b)\nDATACHOICE(C, 0)\nDATACOLLECT(A, "
             "0, c)\n"},
            {N("a", 5), N("b", 6), N("c", 5)}},
        Cas{"autre_programme_et_locales",
            {"V1 = 4\nDATACHOICE(A, 0, 20, 0)\nDATACOLLECT(A, 0, V2, a)\n", "V1 = 9\nDATA(V1 * 2, 8)\n"},
            {N("a", 8)}},
        Cas{"suite_de_l_enonce", {"DATACHOICE(F, 0)\nDATA(42)\nDATACOLLECT(A, 0, a)\n"}, {N("a", 42)}},
        Cas{"programme_trop_petit", {"DATACHOICE(A, 0, 5, 0)\n"}, {}, 1},
        Cas{"programme_absent", {"DATACHOICE(A, 0, 30, 0)\n"}, {}, 5},
        Cas{"programme_hors_du_magasin", {"DATACHOICE(A, 0, 9000, 0)\n"}, {}, 5},
        Cas{"enonce_manquant", {"DATA(1)\nDATA(2)\nDATACHOICE(D, 0, 3)\n"}, {}, 6},
        Cas{"pointeur_jamais_place", {"DATACOLLECT(A, 7, a)\n"}, {}, 5},
        Cas{"nombre_dans_un_texte", {"DATA(1)\nDATACHOICE(D, 0, 0)\nDATACOLLECT(A, 0, t$)\n"}, {}, 6}));

// A pointer placed by one run points into the code area: the reset before a
// recompile forgets it, so a later read finds it never placed.
TEST_F(Donnees, LeRazOublieLesPointeurs)
{
    ASSERT_EQ(essais::lancer({"DATA(1, 2)\nDATACHOICE(D, 0, 0)\n"}), 0);
    ASSERT_NE(Vexo::slotsdata[0] + Vexo::courantsdata[0], 0);
    Vexo::razinterpreteur(0);
    EXPECT_EQ(Vexo::courantsdata[0], 0);
    EXPECT_EQ(Vexo::slotsdata[0], 0);
}

} // namespace
