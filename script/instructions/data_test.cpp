// DATA read pointers: DATACHOICE places them, DATACOLLECT reads and cycles.
#include "script/instructions/data.h"
#include "script/instructions/essaisfichiers.h"
#include "script/interpreter/vexo.h"

namespace
{

// The values of essaisfichiers (N and T of essaisinstr are others).
namespace ef = essaisfichiers;

struct CasData {
    const char* nom;
    // Source i is reached as program 10 * (i + 1): DATACHOICE divides the number by ten and takes
    // one off, so 20 names the second source.
    std::vector<std::string> sources;
    std::vector<essaisfichiers::Valeur> valeurs;
    // Status the run must end with: 1 for a program number of 9 or less, 5 for an absent script or
    // a pointer never placed, 6 when the DATA statements run out or a number meets a text
    // destination.
    int etat = 0;
};
// GoogleTest picks this overload up by argument-dependent lookup, so a failure shows the case's
// name.
void PrintTo(const CasData& c, std::ostream* os)
{
    *os << c.nom;
}

// The TEST_F at the end shares this fixture but has no parameter, so GetParam must not be called
// there.
class Donnees : public essaisfichiers::Fixture, public ::testing::WithParamInterface<CasData>
{
};

TEST_P(Donnees, Script)
{
    const CasData& c = GetParam();
    EXPECT_EQ(essais::lancer(c.sources), c.etat);
    essaisfichiers::verifier(c.valeurs);
}

// In saut_vers_la_suivante, a skip of 2 passes items 1 and 2 and lands on 3 in the second DATA.
// That becomes the start item, so after 4 the pointer wraps to 3, not to 1. Letter B rewinds
// before reading, hence e and f are both 3.
INSTANTIATE_TEST_SUITE_P(
    Lecture, Donnees,
    ::testing::Values(
        CasData{"un_par_un_puis_cycle",
                {"DATA(1, 2, 3)\nDATACHOICE(D, 0, 0)\nDATACOLLECT(A, 0, a)\nDATACOLLECT(A, 0, b)\n"
                 "DATACOLLECT(A, 0, c)\nDATACOLLECT(A, 0, d)\n"},
                {ef::N("a", 1), ef::N("b", 2), ef::N("c", 3), ef::N("d", 1)}},
        CasData{"plusieurs_destinations",
                {"DATA(1, 2, 3)\nDATACHOICE(D, 0, 0)\nDATACOLLECT(A, 0, a, b, c)\n"},
                {ef::N("a", 1), ef::N("b", 2), ef::N("c", 3)}},
        CasData{"texte_sans_guillemets",
                {"DATA(\"abc\", \"de\")\nDATACHOICE(D, 0, 0)\nDATACOLLECT(A, 0, t$, u$)\n"},
                {ef::T("t$", "abc"), ef::T("u$", "de")}},
        CasData{"saut_vers_la_suivante",
                {"DATA(1, 2)\nDATA(3, 4)\nDATACHOICE(E, 0, 0, 2)\nDATACOLLECT(A, 0, a, b, c)\n"
                 "DATACHOICE(D, 1, 1)\nDATACOLLECT(A, 1, d)\nDATACOLLECT(B, 0, e)\nDATACOLLECT(B, 0, f)\n"},
                {ef::N("a", 3), ef::N("b", 4), ef::N("c", 3), ef::N("d", 3), ef::N("e", 3), ef::N("f", 3)}},
        CasData{
            "retour_au_depart",
            {"DATA(5, 6, 7)\nDATACHOICE(D, 0, 0)\nDATACOLLECT(A, 0, a, b)\nDATACHOICE(C, 0)\nDATACOLLECT(A, "
             "0, c)\n"},
            {ef::N("a", 5), ef::N("b", 6), ef::N("c", 5)}},
        CasData{"autre_programme_et_locales",
                {"V1 = 4\nDATACHOICE(A, 0, 20, 0)\nDATACOLLECT(A, 0, V2, a)\n", "V1 = 9\nDATA(V1 * 2, 8)\n"},
                {ef::N("a", 8)}},
        CasData{
            "suite_de_l_enonce", {"DATACHOICE(F, 0)\nDATA(42)\nDATACOLLECT(A, 0, a)\n"}, {ef::N("a", 42)}},
        CasData{"programme_trop_petit", {"DATACHOICE(A, 0, 5, 0)\n"}, {}, 1},
        CasData{"programme_absent", {"DATACHOICE(A, 0, 30, 0)\n"}, {}, 5},
        CasData{"programme_hors_du_magasin", {"DATACHOICE(A, 0, 9000, 0)\n"}, {}, 5},
        CasData{"enonce_manquant", {"DATA(1)\nDATA(2)\nDATACHOICE(D, 0, 3)\n"}, {}, 6},
        CasData{"pointeur_jamais_place", {"DATACOLLECT(A, 7, a)\n"}, {}, 5},
        CasData{"nombre_dans_un_texte", {"DATA(1)\nDATACHOICE(D, 0, 0)\nDATACOLLECT(A, 0, t$)\n"}, {}, 6}));

// A pointer placed by one run points into the code area: the reset before a
// recompile forgets it, so a later read finds it never placed.
TEST_F(Donnees, LeRazOublieLesPointeurs)
{
    ASSERT_EQ(essais::lancer({"DATA(1, 2)\nDATACHOICE(D, 0, 0)\n"}), 0);
    // The first script has slot 0, so the item position is what makes this sum non-zero.
    ASSERT_NE(Vexo::slotsdata[0] + Vexo::courantsdata[0], 0);
    Vexo::razinterpreteur(0);
    EXPECT_EQ(Vexo::courantsdata[0], 0);
    EXPECT_EQ(Vexo::slotsdata[0], 0);
}

} // namespace
