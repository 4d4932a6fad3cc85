// Programs compiled from source and run: the values each leaves behind.
#include <gtest/gtest.h>

#include <cmath>

#include "script/interpreter/essais.h"

namespace
{

// One program and what it must leave behind. The run starts in the first source, and a second
// source takes part only when a CALL reaches it: fin_de_script gives b = 1 as its second source
// and still expects b to be 0. A new case needs a row in one of the lists below and no new test
// body.
struct CasProgramme {
    // Shown by PrintTo when a case fails. It plays no part in the run, so nothing here enforces
    // that names differ.
    const char* nom;
    // Sources in script order. The cases reach the second one as CALL(A, 20), and its
    // SUBROUTINE(3) as CALL(C, 23).
    std::vector<std::string> sources;
    // Variables read once the run is over, with their expected values. A name that the program
    // never assigned can be listed with 0, as b is in fin_de_script, to show that a line was not
    // run. An empty list leaves only the state checked.
    std::vector<std::pair<const char*, double>> nombres;
    // What the run must return: 0 unless a case says otherwise, so rows that end normally leave it
    // out. The numbers are checked whatever the state is: recursion_trop_profonde expects state 6
    // and also n = 30.
    int etat = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CasProgramme. It makes a failure report give the case's name; without it the library would fall
// back to dumping the bytes of the struct.
void PrintTo(const CasProgramme& c, std::ostream* os)
{
    *os << c.nom;
}

// Holds no state of its own; it only ties the parameter type to the test below, which each list
// instantiates under its own prefix. No name generator is passed, so the tests are numbered by
// position (Expressions/Programmes.Valeurs/0): a row inserted in the middle of a list renumbers
// those after it, which matters to a filter that selects by number.
class Programmes : public ::testing::TestWithParam<CasProgramme>
{
};

// Runs the program once, then compares each listed variable with what the run left. All the checks
// are EXPECT ones, so a wrong state or value does not hide the others of the same case.
TEST_P(Programmes, Valeurs)
{
    // A reference is enough: GoogleTest keeps the parameter alive for the whole test.
    const CasProgramme& c = GetParam();
    // The run has to come before any call of essais::nombre, which reads the values it leaves.
    EXPECT_EQ(essais::lancer(c.sources), c.etat);
    for (const auto& [nom, attendu] : c.nombres) {
        double v = essais::nombre(nom);
        // An infinity is compared exactly, since inf - inf is NaN and a tolerance means nothing
        // there. EXPECT_EQ also keeps the sign apart: LOG(0) must give -INFINITY, 5 / 0 the
        // positive one. Finite values get 1e-9 of slack for results that are rounded, such as
        // COS(60) or DCR(180).
        if (std::isinf(attendu))
            EXPECT_EQ(v, attendu) << nom;
        else
            EXPECT_NEAR(v, attendu, 1e-9) << nom;
    }
}

// atan(1) is a quarter of pi; this is the expected value of DCR(180).
const double pi = 4 * std::atan(1.0);

// Operators have no precedence and apply from left to right: 2 + 3 * 4 is (2 + 3) * 4 = 20, and
// MAX(3, 5) + MIN(3, 5) * 10 is (5 + 3) * 10 = 80. Parentheses still group, so 2 * (3 + 4) is 14.
// A unary minus takes only the operand after it: with x = 4, -x + 1 is -3. A comparison gives 1 or
// 0, and a second one in the same expression is refused with state 103.
INSTANTIATE_TEST_SUITE_P(Expressions, Programmes,
                         ::testing::Values(
                             CasProgramme{
                                 "gauche_a_droite",
                                 {"a = 2 + 3 * 4\nb = 10 - 2 - 3\nc = 2 * (3 + 4)\nd = 2 * (ABS(-3) + 4)\n"},
                                 {{"a", 20}, {"b", 5}, {"c", 14}, {"d", 14}}},
                             CasProgramme{"moins_unaire",
                                          {"a = -(2 + 3 + 4)\nb = -(7)\nx = 4\nc = -x + 1\nd = 3 - -x\n"},
                                          {{"a", -9}, {"b", -7}, {"c", -3}, {"d", 7}}},
                             CasProgramme{"comparaisons",
                                          {"a = 1 + 2 < 4\nb = 3 >= 4\nc = (1 < 2)\nd = 2 <> 2\n"},
                                          {{"a", 1}, {"b", 0}, {"c", 1}, {"d", 0}}},
                             CasProgramme{"double_comparaison_refusee", {"a = 1 < 2 < 3\n"}, {}, 103},
                             CasProgramme{"division_par_zero", {"a = 5 / 0\n"}, {{"a", INFINITY}}},
                             CasProgramme{"fonctions_imbriquees",
                                          {"a = PN(2, ABS(-3))\nb = MAX(3, 5) + MIN(3, 5) * 10\n"},
                                          {{"a", 8}, {"b", 80}}},
                             CasProgramme{"locales", {"V3 = 4\nV4 = V3 * 2\na = V4\n"}, {{"a", 8}}},
                             CasProgramme{"barre", {"a = 2 | 5\n"}, {{"a", 5}}}));

INSTANTIATE_TEST_SUITE_P(
    Fonctions, Programmes,
    ::testing::Values(
        CasProgramme{"arrondis",
                     {"a = ENT(-2.5)\nb = FIX(-2.5)\nc = NOT(0)\nd = NOT(2.5)\ne = SGN(-4)\n"},
                     {{"a", -3}, {"b", -2}, {"c", -1}, {"d", -3}, {"e", -1}}},
        CasProgramme{"mod",
                     {"a = MOD(7.5, 2)\nb = MOD(6.5, 4)\nc = MOD(5, 0)\nd = MOD(5, 0.3)\ne = MOD(-7, 2)\n"},
                     {{"a", 0}, {"b", 2}, {"c", 0}, {"d", 0.3}, {"e", -1}}},
        CasProgramme{"max_min",
                     {"a = MAX(3, 5)\nb = MIN(3, 5)\nc = MAX(5, 3)\nd = MIN(-1, -2)\n"},
                     {{"a", 5}, {"b", 3}, {"c", 5}, {"d", -2}}},
        CasProgramme{"pair",
                     {"a = PAIR(4)\nb = PAIR(4.2)\nc = IMPAIR(4.2)\nd = IMPAIR(3)\ne = PAIR(-4)\n"},
                     {{"a", 1}, {"b", 0}, {"c", 1}, {"d", 1}, {"e", 1}}},
        CasProgramme{"premiers",
                     {"a = PRM(0)\nb = PRM(1)\nc = PRM(2)\nd = PRM(3)\ne = PRM(9)\nf = PRM(4.5)\ng = "
                      "PRM(2147483647)\nh = PRM(-7)\n"},
                     {{"a", 0}, {"b", 0}, {"c", 1}, {"d", 1}, {"e", 0}, {"f", 0}, {"g", 1}, {"h", 0}}},
        // Composites that fool the first bases (their factors all above 37),
        // and the primes and composites on either side of 2^32.
        CasProgramme{"premiers_trompeurs",
                     {"a = PRM(1681)\nb = PRM(1373653)\nc = PRM(25326001)\nd = PRM(3215031751)\ne = "
                      "PRM(4294967291)\nf = PRM(4294967297)\ng = PRM(4294967311)\nh = PRM(41)\n"},
                     {{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}, {"e", 1}, {"f", 0}, {"g", 1}, {"h", 1}}},
        CasProgramme{"premiers_comptes",
                     {"n = 0\ni = 1\nLOOP(G, 1)\nn = n + PRM(i)\nENDLOOP(F, 100000, 1, i)\n"},
                     {{"n", 9592}}},
        CasProgramme{
            "ppmc_pgdc",
            {"a = PPMC(4, 6)\nb = PPMC(6, 4)\nc = PPMC(-4, 6)\nd = PPMC(5, 0)\ne = PGDC(12, -18)\nf = "
             "PGDC(0, 5)\ng = PGDC(7, 0)\n"},
            {{"a", 12}, {"b", 12}, {"c", 12}, {"d", 5}, {"e", 6}, {"f", 5}, {"g", 0}}},
        CasProgramme{
            "puissances",
            {"a = LOGN(100, 10)\nb = PN(2, 10)\nc = SQRN(16, 2)\nd = CMP(0.1 + 0.2, 0.3)\ne = CMP(2, 2)\n"},
            {{"a", 2}, {"b", 1024}, {"c", 4}, {"d", 0}, {"e", 1}}},
        CasProgramme{"trigonometrie_degres",
                     {"a = COS(60)\nb = SIN(90)\nc = ATN(1)\nd = ACO(0)\ne = ASI(1)\nf = DCR(180)\ng = "
                      "RCD(DCR(180))\n"},
                     {{"a", 0.5}, {"b", 1}, {"c", 45}, {"d", 90}, {"e", 90}, {"f", pi}, {"g", 180}}},
        CasProgramme{"logarithmes", {"a = LOG(0)\nb = EXP(0)\n"}, {{"a", -INFINITY}, {"b", 1}}},
        CasProgramme{"echecs_silencieux",
                     {"a = FONC(200)\nb = FONC(-1)\nc = MEM(3)\nd = COL(7)\ne = NOT(1E20)\n"},
                     {{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}, {"e", 1e20}}},
        CasProgramme{"hasard",
                     {"a = HAZ(10)\nb = HAZ(10)\nCONDITION(A, c, a >= 0, a < 10, b >= 0, b < 10, a <> b)\n"},
                     {{"c", 1}}}));

// A count loses its fraction and its sign, and the body runs at least once: 0.9 gives one pass, -3
// three, 2.7 two. In pas_negatif the counter goes 5, 4, 3, both bounds included, and s * 10 + c
// records the order: 5, 54, 543. In pas, k is left at 3, the last value used, not one step past
// it. The profondeur program opens 31 loops inside one another, which must end the run with state
// 6.
INSTANTIATE_TEST_SUITE_P(
    Boucles, Programmes,
    ::testing::Values(
        CasProgramme{"compte", {"n = 0\nLOOP(A, 3)\nn = n + 1\nENDLOOP(A)\n"}, {{"n", 3}}},
        CasProgramme{
            "comptes_limites",
            {"a = 0\nLOOP(A, 0.9)\na = a + 1\nENDLOOP(A)\nb = 0\nLOOP(A, -3)\nb = b + 1\nENDLOOP(A)\nc = "
             "0\nLOOP(A, 2.7)\nc = c + 1\nENDLOOP(A)\n"},
            {{"a", 1}, {"b", 3}, {"c", 2}}},
        CasProgramme{"imbriquees",
                     {"n = 0\nLOOP(A, 3)\nLOOP(A, 4)\nn = n + 1\nENDLOOP(A)\nENDLOOP(A)\n"},
                     {{"n", 12}}},
        CasProgramme{"sortie",
                     {"n = 0\nLOOP(D)\nn = n + 1\nIF(C, n >= 5)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(C)\nm = 1\n"},
                     {{"n", 5}, {"m", 1}}},
        CasProgramme{
            "pas", {"s = 0\nLOOP(G, 1)\nLOOP(C, c)\ns = s + c\nENDLOOP(F, 3, 1, k)\n"}, {{"s", 6}, {"k", 3}}},
        CasProgramme{"pas_negatif",
                     {"s = 0\nLOOP(G, 5)\nLOOP(C, c)\ns = s * 10 + c\nENDLOOP(F, 3, -1, k)\n"},
                     {{"s", 543}}},
        CasProgramme{"endloop_b", {"s = 0\nLOOP(A, 3)\nENDLOOP(B, r)\n"}, {}},
        CasProgramme{
            "profondeur",
            {"LOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, "
             "2)\nLOOP(A, 2)\nLOOP(A, 2)\n"
             "LOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, "
             "2)\nLOOP(A, 2)\nLOOP(A, 2)\n"
             "LOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, 2)\nLOOP(A, "
             "2)\nLOOP(A, 2)\nLOOP(A, 2)\n"
             "LOOP(A, 2)\n"},
            {},
            6}));

// A false IF is left at the next IF of its own family: in sections, IF(A, 1) is still tested after
// IF(A, 0) fails, so b is 1. An IF of another family is passed over with its ELSE, so
// famille2_sautee keeps a at 0. IF(J) guards only the line after it. In condition_index_tronques,
// 0.9 acts as index 0, which is false for 1 and 1, and 9 acts as 5, which is true for 2 and 1.
// Texts compare without regard to case: WORLD is found in Hello World.
INSTANTIATE_TEST_SUITE_P(
    Conditions, Programmes,
    ::testing::Values(
        CasProgramme{
            "if_else",
            {"x = 0\nIF(C, x)\na = 1\nELSE(A)\na = 2\nENDIF(A)\nIF(C, 1)\nb = 1\nELSE(A)\nb = 2\nENDIF(A)\n"},
            {{"a", 2}, {"b", 1}}},
        CasProgramme{
            "elseif",
            {"IF(C, 0)\na = 1\nELSEIF(A, 0)\na = 2\nELSEIF(B, 0, 1)\na = 3\nELSE(A)\na = 4\nENDIF(A)\nb = "
             "1\n"},
            {{"a", 3}, {"b", 1}}},
        CasProgramme{
            "famille2_sautee",
            {"a = 0\nIF(C, 0)\nIF(E, 1)\na = 1\nELSE(B)\na = 2\nENDIF(B)\nELSE(A)\nb = 5\nENDIF(A)\n"},
            {{"a", 0}, {"b", 5}}},
        CasProgramme{"sections",
                     {"a = 0\nb = 0\nIF(A, 0)\na = 1\nIF(A, 1)\nb = 1\nENDIF(C)\nc = 1\n"},
                     {{"a", 0}, {"b", 1}, {"c", 1}}},
        CasProgramme{"exitif", {"a = 0\nIF(C, 1)\na = 1\nEXITIF(A)\na = 2\nENDIF(A)\n"}, {{"a", 1}}},
        CasProgramme{"if_j", {"a = 0\nIF(J, 0)\na = 1\nb = 2\n"}, {{"a", 0}, {"b", 2}}},
        CasProgramme{
            "condition_choix",
            {"CONDITION(C, 3, 5, 4, 10, 20, a)\nCONDITION(C, 3, 7, 4, 10, 20, b)\nCONDITION(A, c, 2, 0.5)\n"
             "CONDITION(B, d, 0, -1)\nCONDITION(G, 1, 0, 2, 0.99, 3, 0, 4, 10, 20, e)\nCONDITION(K, abc, 1, "
             "ABC, 0, x, 0, y, 10, 20, f)\n"},
            {{"a", 20}, {"b", 20}, {"c", 0}, {"d", 1}, {"e", 10}, {"f", 10}}},
        // Comparison indexes truncated, then held to 0 .. 5 (NaN as 0);
        // joins truncated, held to 0 .. 1.
        CasProgramme{
            "condition_index_tronques",
            {"CONDITION(C, 2, 2.7, 2, 1, 0, a)\nCONDITION(C, 1, 0.9, 1, 1, 0, b)\nCONDITION(C, 3, 5.5, 2, 1, "
             "0, c)\n"
             "CONDITION(C, 1, 0 / 0, 2, 1, 0, d)\nCONDITION(C, 1, -0.5, 2, 1, 0, e)\nCONDITION(C, 2, 9, 1, "
             "1, 0, f)\n"
             "CONDITION(C, 1, -3, 2, 1, 0, k)\nCONDITION(G, 1, 2, 1, 0.99, 1, 2, 0, 1, 0, g)\n"
             "CONDITION(G, 1, 2, 1, 1.5, 1, 2, 0, 1, 0, h)\nCONDITION(G, 1, 2, 1, 0 / 0, 1, 2, 0, 1, 0, i)\n"
             "CONDITION(G, 1, 2, 1, 1 / 0, 1, 2, 0, 1, 0, j)\n"},
            {{"a", 1},
             {"b", 0},
             {"c", 1},
             {"d", 1},
             {"e", 1},
             {"f", 1},
             {"k", 1},
             {"g", 0},
             {"h", 1},
             {"i", 0},
             {"j", 1}}},
        CasProgramme{
            "condition_texte", {"s$(X, Hello World)\nCONDITION(E, s$, 2, WORLD, 1, 2, a)\n"}, {{"a", 1}}}));

// The arguments after the script number become V0 and V1 of the called script, and the first also
// picks the SUBROUTINE block. In appel_arguments the callee's own V1 becomes 3 * 100 + 7 = 307,
// yet the caller reads 42, which RETURN put in its V1. A missing script ends the run with state 5,
// while script 0 is passed over. The thirtieth nested call is accepted (trente_appels) and the
// next one gives state 6. A block met without being called stops the run: neither a nor b is set.
INSTANTIATE_TEST_SUITE_P(
    Appels, Programmes,
    ::testing::Values(
        CasProgramme{"appel_arguments",
                     {"CALL(A, 20, 3, 7)\na = V1\n",
                      "SUBROUTINE(3)\nV1 = V0 * 100 + V1\nRETURN(A, 0, 0, 42)\nENDSUB(A)\n"},
                     {{"a", 42}}},
        CasProgramme{
            "appel_bloc",
            {"CALL(A, 20, 2)\nr = q\n", "SUBROUTINE(1)\nq = 1\nENDSUB(A)\nSUBROUTINE(2)\nq = 2\nENDSUB(A)\n"},
            {{"r", 2}}},
        CasProgramme{"appel_c", {"CALL(C, 23)\n", "SUBROUTINE(3)\nq = V0\nENDSUB(A)\n"}, {{"q", 3}}},
        CasProgramme{"appel_absent", {"CALL(A, 50)\n"}, {}, 5},
        CasProgramme{"appel_zero", {"CALL(A, 0)\na = 1\n"}, {{"a", 1}}},
        CasProgramme{
            "recursion_trop_profonde", {"n = 0\nCALL(A, 20)\n", "n = n + 1\nCALL(A, 20)\n"}, {{"n", 30}}, 6},
        CasProgramme{"trente_appels",
                     {"n = 0\nCALL(A, 20)\n", "n = n + 1\nIF(C, n < 30)\nCALL(A, 20)\nENDIF(A)\n"},
                     {{"n", 30}}},
        CasProgramme{"fin_de_script", {"a = 1\n", "b = 1\n"}, {{"a", 1}, {"b", 0}}},
        CasProgramme{"end", {"a = 1\nEND(A)\na = 2\n"}, {{"a", 1}}},
        CasProgramme{
            "subroutine_sans_bloc", {"SUBROUTINE(5)\na = 1\nENDSUB(A)\nb = 1\n"}, {{"a", 0}, {"b", 0}}}));

// In recherche_et_retour the jump to MARKER(A, 5) adds 10, MARKER(M) returns to the line after the
// jump, which adds 1, and END(A) stops there; without it the run would go on and add 10 again. In
// section the search stops at MARKER(C), so only the 1 is skipped: 10 + 100 = 110. Text labels
// match without regard to case (fin, FIN). MARKER(O, 1) goes back to the bookmark set by MARKER(N,
// 1) until n is 3.
INSTANTIATE_TEST_SUITE_P(
    Marqueurs, Programmes,
    ::testing::Values(
        CasProgramme{"recherche_et_retour",
                     {"a = 0\nMARKER(D, 0, 5)\na = a + 1\nEND(A)\nMARKER(A, 5)\na = a + 10\nMARKER(M)\n"},
                     {{"a", 11}}},
        CasProgramme{
            "section",
            {"a = 0\nMARKER(E, 0, 5)\na = a + 1\nMARKER(C)\na = a + 10\nMARKER(A, 5)\na = a + 100\n"},
            {{"a", 110}}},
        CasProgramme{
            "texte", {"a = 0\nMARKER(G, 0, fin)\na = 1\nMARKER(B, FIN)\nb = 1\n"}, {{"a", 0}, {"b", 1}}},
        CasProgramme{"signet",
                     {"n = 0\nMARKER(N, 1)\nn = n + 1\nIF(C, n < 3)\nMARKER(O, 1)\nENDIF(A)\n"},
                     {{"n", 3}}}));

// Rarer letters, often several to a program, so a wrong value may come from any of them. In
// if_meme_famille the false IF(C, 0) resumes at the nested IF(C, 1), hence b = 1 although it is
// written inside the skipped part. IF(K) skips a single line: b stays 0 and c becomes 1. In
// return_c_d_g, r counts the three calls and q the one call that passes all three RETURN lines.
// The last case gives a literal as the destination, which must end the run with state 1.
INSTANTIATE_TEST_SUITE_P(
    PlusDeLettres, Programmes,
    ::testing::Values(
        CasProgramme{
            "loop_e_signet",
            {"n = 0\nk = 0\nLOOP(A, 4)\nn = n + 1\nLOOP(E, 1, 1, 5, n > 2)\nk = k + 1\nLOOP(F, 5)\nm = m + "
             "1\nENDLOOP(A)\n"},
            // pass 3 jumps to the bookmark; on the last pass (count 0) LOOP E closes the loop
            {{"n", 4}, {"k", 3}, {"m", 4}}},
        CasProgramme{"loop_b_et_endloop_e",
                     {"n = 0\nLOOP(D)\nn = n + 1\nENDLOOP(E, n < 4)\nLOOP(D)\nLOOP(B, 0)\nENDLOOP(C)\n"},
                     {{"n", 4}}},
        CasProgramme{"endloop_d", {"n = 0\nLOOP(D)\nn = n + 1\nENDLOOP(D, 1, n < 6)\n"}, {{"n", 6}}},
        CasProgramme{"endloop_b_valeurs",
                     {
                         "s = 0\nLOOP(A, 3)\nENDLOOP(B, r)\ns = r\n",
                     },
                     {{"s", 0}, {"r", 0}}},
        CasProgramme{"call_b_d_e",
                     {"SUBROUTINE(1)\nCALL(D, 2, 1, 2, 20, 7)\nCALL(D, 2, 2, 1, 20, 8)\nCALL(E, 0, 1, 1, "
                      "3)\nEND(A)\nENDSUB(A)\nSUBROUTINE(3)\ne = 1\nENDSUB(A)\n",
                      "SUBROUTINE(7)\nd = d + 7\nENDSUB(A)\nSUBROUTINE(8)\nd = d + 8\nENDSUB(A)\n"},
                     {{"d", 7}, {"e", 1}}},
        CasProgramme{
            "call_f_g",
            {"CALL(F, 1, 20, 4, 1, 0)\nCALL(F, 0, 20, 4, 1, 0)\n", "SUBROUTINE(4)\nf = f + 1\nENDSUB(A)\n"},
            {{"f", 1}}},
        CasProgramme{"return_c_d_g",
                     {"CALL(A, 20, 1)\nCALL(A, 20, 2)\nCALL(A, 20, 3)\n",
                      "r = r + 1\nRETURN(C, V0 - 1)\nRETURN(D, 0, V0, 2)\nRETURN(G, 0, 0, 0)\nq = q + 1\n"},
                     {{"r", 3}, {"q", 1}}},
        CasProgramme{"if_h_k",
                     {"IF(H, 0)\na = 1\nELSE(A)\na = 2\nENDIF(A)\nIF(K, 0, 0)\nb = 1\nc = 1\n"},
                     {{"a", 0}, {"b", 0}, {"c", 1}}},
        CasProgramme{"if_meme_famille",
                     {"IF(C, 0)\na = 1\nIF(C, 1)\nb = 1\nENDIF(A)\nc = 1\nENDIF(A)\n"},
                     {{"a", 0}, {"b", 1}, {"c", 1}}},
        CasProgramme{"exitif_d", {"IF(E, 1)\nEXITIF(D)\na = 1\nENDIF(C)\nb = 1\n"}, {{"a", 0}, {"b", 1}}},
        CasProgramme{
            "marker_h_l_o",
            {"MARKER(H, 0, 5, 1, 0)\na = 1\nMARKER(L)\nb = 1\nMARKER(C)\nMARKER(N, 1)\nn = n + 1\nMARKER(O, "
             "2)\nMARKER(A, 5)\n"},
            {{"a", 1}, {"b", 0}, {"n", 2}}},
        CasProgramme{
            "condition_textes",
            {"CONDITION(D, 1, 0, 2, oui, non, s$)\ns$(L, a)\nCONDITION(L, abc, 1, ABC, 1, x, 2, y, un, deux, "
             "t$)\nt$(L, b)\n"},
            {{"a", 4}, {"b", 3}}}, // " oui", " un": texts keep the blank after the comma
        CasProgramme{"condition_destination_litterale", {"CONDITION(F, a, 1, a, x, y, z)\n"}, {}, 1}));

} // namespace
