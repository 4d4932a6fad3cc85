// MATHTOOLS D and FONC leave the same state from their decoded forms as
// from the bytes alone, after every statement: slots out of range, negative,
// fractional or not a number, empty slots, slots replaced by other scripts,
// formulas the form reader gives up on, the result filter and truncation,
// destinations that are locals, variables, array elements or of another
// kind by the run, FONC in conditions and indices; and the watch falling on
// each statement of a loop of them in turn. MATHTOOLS W the same, in loops
// that the passes run and on its own; the settings letters the same.
#include "script/instructions/essaisdeuxchemins.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{

using CasDifferentiel = essaisinstr::ProgrammeNomme;
using essaisinstr::HoteSurveille;

class DifferentielFormules : public essaisinstr::DeuxChemins<HoteSurveille>
{
};

// The slots emptied and the settings that shape a result put back, which
// would otherwise keep what the run before left.
const std::string depart = "MATHTOOLS(C)\nMATHTOOLS(K, 0)\nMATHTOOLS(Q, 0)\n";

TEST_F(DifferentielFormules, Evaluations)
{
    const CasDifferentiel cas[] = {
        {"creneaux_hors_plage",
         {depart + "V0 = 3\nMATHTOOLS(A, 128, 0, V0*2+1)\nMATHTOOLS(A, 0, 0, V0-10)\n"
                   "MATHTOOLS(D, 129, a)\nMATHTOOLS(D, 1E9, b)\nMATHTOOLS(D, 1E300 * 1E300, c)\n"
                   "MATHTOOLS(D, -1, d)\nMATHTOOLS(D, -1E300 * 1E300, e)\nMATHTOOLS(D, 0 / 0, f)\n"
                   "MATHTOOLS(S, g)\n"}},
        {"creneaux_fractionnaires",
         {depart + "V0 = 5\nMATHTOOLS(A, 3, 0, V0/4)\nMATHTOOLS(A, 0, 0, 7)\nMATHTOOLS(A, 127, 0, 11)\n"
                   "MATHTOOLS(D, 3.99, a)\nMATHTOOLS(D, -0.7, b)\nMATHTOOLS(D, 127.5, c)\n"
                   "MATHTOOLS(D, 128.2, d)\nMATHTOOLS(D, 2.9999, e)\n"}},
        {"creneau_vide",
         {depart +
          "a = 5\nb = 6\nMATHTOOLS(D, 9, a)\nMATHTOOLS(A, 9, 0, 4*4)\nMATHTOOLS(D, 9, b)\n"
          "MATHTOOLS(A, 9, 0, )\nMATHTOOLS(D, 9, c)\nMATHTOOLS(A, 9, 0, 2*3)\nMATHTOOLS(D, 9, d)\n"}},
        {"formules_mal_faites",
         {depart + "V0 = 2\nMATHTOOLS(A, 1, 0, V0++*3)\nMATHTOOLS(A, 2, 0, ZZ+V0)\n"
                   "MATHTOOLS(A, 3, 0, 1/0)\nMATHTOOLS(A, 4, 0, [])\nMATHTOOLS(A, 5, 0, SQR[-V0])\n"
                   "MATHTOOLS(A, 6, 0, *)\nMATHTOOLS(A, 7, 0, LOG[0]-V0)\ni = 1\nLOOP(A, 7)\n"
                   "MATHTOOLS(D, i, r)\nMATHTOOLS(S, s)\nt = t + r * i\ni = i + 1\nENDLOOP(A)\n"}},
        {"filtre_et_troncature",
         {depart + "V0 = 7\nMATHTOOLS(A, 1, 0, V0/3)\nMATHTOOLS(A, 2, 0, -V0*10)\nMATHTOOLS(M, -5, 2)\n"
                   "MATHTOOLS(K, 1)\nMATHTOOLS(D, 1, a)\nMATHTOOLS(D, 2, b)\nMATHTOOLS(S, c)\n"
                   "MATHTOOLS(O, 10, 20, 30)\nMATHTOOLS(K, 2)\nMATHTOOLS(D, 1, d)\nMATHTOOLS(D, 2, e)\n"
                   "MATHTOOLS(K, 0)\nMATHTOOLS(Q, 1)\nMATHTOOLS(D, 1, f)\nMATHTOOLS(S, g)\n"
                   "MATHTOOLS(Q, 0)\n"}},
        {"boucle_fermee_par_endloop",
         {depart + "MATHTOOLS(A, 1, 0, V1#7*V2+V1\\3)\nMATHTOOLS(A, 2, 0, [V2+1]^2-V1/4)\nV1 = 0\n"
                   "LOOP(A, 40)\nV1 = V1 + 1\nV2 = MOD(V1, 17) - 3\nMATHTOOLS(D, 1, x)\ny = FONC(2)\n"
                   "MATHTOOLS(D, 2, V3)\nMATHTOOLS(D, 2.5, w)\nMATHTOOLS(D, 0, V4)\ns = s + x + y + V3\n"
                   "IF(J, V1 = 20)\nMATHTOOLS(A, 2, 0, ABS[V2-V1]*V1)\nIF(J, V1 = 30)\n"
                   "MATHTOOLS(A, 1, 0, )\nENDLOOP(A)\n"}},
        {"variables_nommees",
         {depart + "xa = 3\nMATHTOOLS(A, 8, 0, xa*xa+1)\nLOOP(A, 5)\nMATHTOOLS(D, 8, xa)\nENDLOOP(A)\n"
                   "MATHTOOLS(A, 9, 0, yb+1)\nMATHTOOLS(D, 9, yb)\nMATHTOOLS(D, 9, yb)\n"}},
        {"destinations_locales",
         {depart + "MATHTOOLS(A, 1, 0, V1*V2)\nMATHTOOLS(A, 2, 0, V3-V1)\nCALL(A, 20, 3, 4)\n"
                   "MATHTOOLS(D, 1, a)\n",
          "MATHTOOLS(D, 1, V3)\nMATHTOOLS(D, 2, V1)\nMATHTOOLS(D, V1 - 8, V2)\nMATHTOOLS(D, 1, w)\n"
          "ENDSUB(A)\n"}},
        // D's slot a named variable (with a minus, holding a fraction, a
        // text's digits, no number yet), a local (with a minus) or a
        // literal, its destination a named variable (the slot's own, one
        // holding no number yet) or a local, in a loop over slots that move
        // and in a called script, whose locals the formulas read.
        {"creneaux_et_destinations_lus",
         {depart + "MATHTOOLS(A, 1, 0, V1*0.08+V2)\nMATHTOOLS(A, 2, 0, V1/3-V2*V2)\n"
                   "MATHTOOLS(A, 3, 0, V3+1)\nV1 = 7\nV2 = -2\nk = 2\nMATHTOOLS(D, k, a)\n"
                   "m = -1\nMATHTOOLS(D, -m, b)\nMATHTOOLS(D, -V2, V5)\nV4 = -3\nMATHTOOLS(D, -V4, c)\n"
                   "h = 2.7\nMATHTOOLS(D, h, d)\nMATHTOOLS(D, rien, e)\nMATHTOOLS(D, k, k)\n"
                   "MATHTOOLS(D, k, k)\nMATHTOOLS(D, V4, V6)\nMATHTOOLS(D, 1, neuve)\nMATHTOOLS(S, f)\n"
                   "i = 0\nLOOP(A, 30)\nV1 = 500 + MOD(i * 7919, 900)\nV2 = MOD(i * 13, 20) - 9\n"
                   "V3 = MOD(i, 5)\ncat = MOD(i, 4)\nMATHTOOLS(D, cat, v)\nMATHTOOLS(D, V3, V7)\n"
                   "t = t + v + V7\ni = i + 1\nENDLOOP(A)\nCALL(A, 20, 5, 6)\nMATHTOOLS(D, 3, g)\n",
          "k = 1\nMATHTOOLS(D, k, V3)\nMATHTOOLS(D, V2 - 4, w)\nMATHTOOLS(D, -V1 + 7, x)\nENDSUB(A)\n"}},
        {"elements",
         {depart + "TABLE(A, u, 5)\nu[1] = 2\nMATHTOOLS(A, 2, 0, V0+40)\nV0 = 1\nMATHTOOLS(D, u[1], u[2])\n"
                   "i = 3\nMATHTOOLS(D, 2, u[i])\nMATHTOOLS(D, u[9], u[4])\nMATHTOOLS(D, 2, u[9])\n"
                   "z = 1\n"}},
        {"plages_et_cibles",
         {depart +
          "V1 = 4\nMATHTOOLS(A, 1, 3, V1*V1+1)\nMATHTOOLS(A, 2, 4, V2#7)\nMATHTOOLS(A, 3, 0, V3*2+V1)\n"
          "MATHTOOLS(A, 5, 10, V3-V2)\nMATHTOOLS(A, 6, 1, V9/4)\nMATHTOOLS(E, 1, 3, a)\n"
          "MATHTOOLS(E, 1, 6, b)\nMATHTOOLS(E, 3, 1, c)\nMATHTOOLS(E, 2, 2, d)\n"
          "MATHTOOLS(E, 0.9, 3.9, e)\nMATHTOOLS(E, -5, 1, f)\nMATHTOOLS(E, 120, 1E9, g)\n"
          "MATHTOOLS(E, 0 / 0, 3, h)\nMATHTOOLS(E, 1, 0 / 0, k)\nMATHTOOLS(E, 4, 6, V2)\n"
          "MATHTOOLS(E, 1, 2, V1)\nMATHTOOLS(S, s)\n"}},
        {"plages_en_boucle",
         {depart + "MATHTOOLS(T, 0)\nMATHTOOLS(A, 1, 3, SIN[V1]*COS[V1])\nMATHTOOLS(A, 2, 4, V2/3*V1)\n"
                   "MATHTOOLS(A, 4, 0, xa*V3)\nMATHTOOLS(A, 3, 5, 0-V3)\nxa = -2\ni = 1\nLOOP(G, 1)\n"
                   "V1 = i / 7 - 3\nMATHTOOLS(E, 1, 4, r)\ns = s + r + V2 + V4\nMATHTOOLS(E, 2, 3, xa)\n"
                   "ENDLOOP(F, 40, 1, i)\nMATHTOOLS(T, 1)\n"}},
        {"plages_filtre_et_appel",
         {depart + "MATHTOOLS(A, 1, 2, V0*3)\nMATHTOOLS(A, 2, 0, V1-100)\nMATHTOOLS(M, -5, 2)\n"
                   "MATHTOOLS(K, 1)\nCALL(A, 20, 7)\nMATHTOOLS(E, 1, 2, a)\nMATHTOOLS(K, 0)\n",
          "MATHTOOLS(E, 1, 2, V5)\nMATHTOOLS(E, 1, 2, w)\nMATHTOOLS(S, t)\nENDSUB(A)\n"}},
        {"valeurs_arrondies_en_boucle",
         {depart + "MATHTOOLS(T, 0)\nMATHTOOLS(A, 1, 0, SIN[V1]*COS[V1])\nMATHTOOLS(A, 2, 0, V1*7)\n"
                   "MATHTOOLS(A, 3, 2, V1/10)\ni = 1\nLOOP(G, 1)\nV1 = i / 1000 + i / 7\nMATHTOOLS(D, 1, d)\n"
                   "MATHTOOLS(D, 2, e)\nMATHTOOLS(E, 3, 4, f)\ns = s + d + e + f + V1\n"
                   "ENDLOOP(F, 60, 1, i)\nMATHTOOLS(T, 1)\n"}},
        {"textes_courts_changes",
         {depart + "V0 = 3\nMATHTOOLS(A, 1, 0, V0)\nMATHTOOLS(D, 1, a)\nMATHTOOLS(A, 1, 0, V1)\n"
                   "MATHTOOLS(D, 1, b)\nMATHTOOLS(A, 1, 0, V0*2)\nMATHTOOLS(D, 1, c)\n"
                   "MATHTOOLS(A, 1, 0, V0*3)\nMATHTOOLS(D, 1, d)\nMATHTOOLS(A, 1, 0, V1*3)\n"
                   "MATHTOOLS(D, 1, e)\nMATHTOOLS(A, 1, 0, V0*3+1)\nMATHTOOLS(D, 1, f)\n"
                   "MATHTOOLS(A, 1, 0, V0*3+2)\nMATHTOOLS(D, 1, g)\nMATHTOOLS(A, 1, 0, 2)\n"
                   "MATHTOOLS(D, 1, h)\n"}},
        {"textes_en_alternance",
         {depart + "TABLE(A, c$, 11)\nc$[0](X, V1*V2+3)\nc$[1](X, V1-V2*2)\nc$[2](X, [V1+V2]*[V1-V2])\n"
                   "c$[3](X, V1#7+V2)\nc$[4](X, SIN[V1]*zq)\nc$[5](X, V1/3-V2)\nc$[6](X, V1*V2+4)\n"
                   "c$[7](X, -V1*-V2)\nc$[8](X, zq*V1)\nc$[9](X, V1^2)\nc$[10](X, ABS[V2]+1)\n"
                   "c$[11](X, V1+V2+V1)\ni = 1\nLOOP(G, 1)\nk = MOD(i * 5, 12)\nV1 = MOD(i, 50) - 20\n"
                   "V2 = MOD(i, 9)\nMATHTOOLS(A, 1, 0, c$[k])\nj = MOD(i, 4)\nMATHTOOLS(A, 2, 3, c$[j])\n"
                   "MATHTOOLS(D, 1, d)\nMATHTOOLS(E, 1, 2, e)\ns = s + d + e + V3 + FONC(2)\n"
                   "IF(J, i = 30)\nzq = 3\nIF(J, i = 45)\nMATHTOOLS(T, 0)\n"
                   "ENDLOOP(F, 70, 1, i)\nMATHTOOLS(T, 1)\n"}},
        {"plages_entieres_aux_bornes",
         {depart +
          "MATHTOOLS(A, 1, 3, V1*V1+1)\nMATHTOOLS(A, 2, 4, V2#7)\nMATHTOOLS(A, 3, 0, V3*2+V1)\n"
          "MATHTOOLS(A, 4, 5, V1*V4)\nMATHTOOLS(A, 5, 2, 0-V1*V1)\nMATHTOOLS(A, 6, 0, V1\\V4+V2&V3)\n"
          "i = 1\nLOOP(G, 1)\nV1 = (MOD(i, 9) - 4) * 4194304 + MOD(i, 3) - 1\nIF(J, MOD(i, 7) = 0)\n"
          "V1 = 0 * -1\nV4 = MOD(i, 3) - 1\nMATHTOOLS(E, 1, 6, r)\nMATHTOOLS(D, 5, d)\n"
          "MATHTOOLS(D, 4, e)\ns = s + r + d + e + V1 + V2 + V3 + V4\nENDLOOP(F, 45, 1, i)\n"}},
        // E's operands: slots that are variables, locals with a minus,
        // expressions, fractional, negative or out of range; destinations
        // that are variables (one holding no number yet) and locals, among
        // them the local a slot's target writes, read after the slots are
        // worked out.
        {"plages_operandes_lus",
         {depart + "V1 = 2\nV2 = -3\nMATHTOOLS(A, 1, 3, V1*V2-1)\nMATHTOOLS(A, 2, 4, V3+SIN[V1]*V2)\n"
                   "MATHTOOLS(A, 3, 0, V4-V3)\na = 1\nb = 3.7\nMATHTOOLS(E, a, b, r)\n"
                   "MATHTOOLS(E, -V2, 1, s)\nMATHTOOLS(E, -V1 + 3, V1 * 2 - 1, V3)\nMATHTOOLS(E, 1, 2, V4)\n"
                   "MATHTOOLS(E, 2, -V2, t)\nMATHTOOLS(E, -0.5, 200, u)\nMATHTOOLS(E, a, 1E300 * 1E300, V5)\n"
                   "MATHTOOLS(E, 0 / 0, b, w)\nMATHTOOLS(E, 1, 2, nouvelle)\nMATHTOOLS(S, x)\n"}},
        // E of literal slots whose formulas' steps round to 15 digits at
        // their edges: halves at the 15th digit, values under 1e-8 and past
        // 1e15, powers of ten, NaN and infinities, into variables (one
        // holding no number yet, read after) and a slot's target local, in
        // a loop, under the bounds and truncation; literal slots too large
        // to be marked whole.
        {"plages_arrondies_aux_bords",
         {depart + "MATHTOOLS(A, 1, 0, X*Y)\nMATHTOOLS(A, 2, 3, X/Y+X)\nMATHTOOLS(A, 3, 0, SQR[X]-Y*V2)\n"
                   "X = 0.1000000000000005\nY = 3\nMATHTOOLS(E, 1, 2, a)\nMATHTOOLS(E, 2, 4, b)\n"
                   "MATHTOOLS(E, 1, 2, neuve)\nz = neuve * 2\n"
                   "X = 1E-9\nY = 7\nMATHTOOLS(E, 1, 2, c)\nMATHTOOLS(E, 2, 4, d)\n"
                   "X = 123456789012345678\nY = 1 / 3\nMATHTOOLS(E, 1, 2, e)\nMATHTOOLS(E, 2, 4, f)\n"
                   "X = -1 / 3\nY = 0 / 0\nMATHTOOLS(E, 1, 2, g)\nMATHTOOLS(E, 2, 4, h)\n"
                   "X = 1E300 * 1E300\nY = 2\nMATHTOOLS(E, 1, 2, k)\nMATHTOOLS(E, 2, 4, l)\n"
                   "X = 100\nY = 0.1\nMATHTOOLS(E, 1, 2, m)\nMATHTOOLS(E, 2, 4, n)\n"
                   "X = 0.00025\nY = 0.0004\nMATHTOOLS(E, 1, 2, o)\nMATHTOOLS(E, 1, 4, p)\n"
                   "i = 1\nLOOP(G, 1)\nX = i / 64 - 1.5\nY = 10 / (i + 1)\nMATHTOOLS(E, 1, 3, r)\n"
                   "s = s + r + V2\nENDLOOP(F, 80, 1, i)\nMATHTOOLS(K, 1)\nMATHTOOLS(M, -1, 1)\n"
                   "MATHTOOLS(E, 1, 3, t)\nMATHTOOLS(S, u)\nMATHTOOLS(K, 0)\nMATHTOOLS(Q, 1)\n"
                   "MATHTOOLS(E, 1, 3, v)\nMATHTOOLS(Q, 0)\nMATHTOOLS(E, 1, 1E300, w)\n"
                   "MATHTOOLS(E, -1E300, 2, x)\nMATHTOOLS(E, 1, 4503599627370497, y)\n"}},
        {"plages_elements",
         {depart + "TABLE(A, u, 5)\nu[1] = 1\nu[2] = 3\nV0 = 2\nMATHTOOLS(A, 1, 2, V0+1)\n"
                   "MATHTOOLS(A, 3, 0, V1*V0)\nMATHTOOLS(E, u[1], u[2], u[3])\ni = 4\n"
                   "MATHTOOLS(E, 1, 3, u[i])\nMATHTOOLS(E, 1, 3, u[9])\nz = 1\n"}},
    };
    essaisinstr::comparer(std::begin(cas), std::end(cas));
}

// FONC in the expressions of assignments, conditions and indices: slots
// empty, out of range or not a number, a slot replaced by other scripts
// between two evaluations, formulas over locals and named variables that
// the kept program works out or gives up on.
TEST_F(DifferentielFormules, FoncDansLesExpressions)
{
    const CasDifferentiel cas[] = {
        {"creneaux",
         {depart + "x = 2\nMATHTOOLS(A, 3, 0, x*5)\na = FONC(9) + x\nb = FONC(200) + 1\nc = FONC(-1) * 2\n"
                   "d = FONC(0 / 0) + FONC(3)\ne = FONC(3.7) - FONC(2.2)\nf = FONC(1E300 * 1E300)\n"}},
        {"remplace_ailleurs",
         {depart + "MATHTOOLS(A, 1, 0, [x*3+1]#7)\ns = 0\nx = 1\nLOOP(G, 1)\ny = FONC(1) + x\n"
                   "MATHTOOLS(D, 1, d)\ns = y * d + s\nIF(C, MOD(x, 3) = 0)\nCALL(A, 20)\nENDIF(A)\n"
                   "IF(C, MOD(x, 5) = 0)\nCALL(A, 30)\nENDIF(A)\nENDLOOP(F, 40, 1, x)\n",
          "MATHTOOLS(A, 1, 0, x*2-3)\nENDSUB(A)\n", "MATHTOOLS(A, 1, 0, [x*3+1]#7)\nENDSUB(A)\n"}},
        {"variables_et_locales",
         {depart + "MATHTOOLS(A, 2, 0, xa*V1-V0)\nMATHTOOLS(A, 4, 0, ABS[xa]+SQR[V1])\nxa = 0\nV1 = 4\n"
                   "LOOP(G, 1)\nxa = 3 - V0\nw = FONC(2) * 2 + FONC(4)\nMATHTOOLS(S, r)\nt = t + w + r\n"
                   "ENDLOOP(F, 8, 1, V0)\n"}},
        {"conditions",
         {depart + "MATHTOOLS(A, 2, 0, x#3)\nn = 0\nLOOP(G, 1)\nIF(C, FONC(2) = 1)\nn = n + x\nENDIF(A)\n"
                   "IF(C, FONC(2) + x > 7)\nm = m + 1\nELSE(A)\nm = m - FONC(2)\nENDIF(A)\n"
                   "ENDLOOP(F, 12, 1, x)\n"}},
        // An index takes no function: FONC gives it through a variable, and
        // stands before and after the element read (out of bounds at the end).
        {"indices",
         {depart + "TABLE(A, u, 6)\nMATHTOOLS(A, 5, 0, x#6)\nLOOP(G, 1)\nj = FONC(5)\nu[j] = x + FONC(5)\n"
                   "v = FONC(5) + u[j]\nw = u[j] * FONC(5)\ns = s + v + w\nENDLOOP(F, 14, 1, x)\n"
                   "MATHTOOLS(A, 5, 0, 9)\nj = FONC(5)\nz = FONC(5) + u[j]\n"}},
    };
    essaisinstr::comparer(std::begin(cas), std::end(cas));
}

// D, E and FONC over values that are fractions of a power of two, which the
// steps keep as they are when of 15 digits or fewer: in a loop whose values
// become of no such kind (the road changing on the way), a formula
// redefined inside it, values at the last digit kept and just past it,
// negative, small and whole, into variables and a slot's target local.
TEST_F(DifferentielFormules, FractionsDUnePuissanceDeDeux)
{
    const CasDifferentiel cas[] = {
        {"fractions_puis_autres",
         {depart + "MATHTOOLS(A, 1, 0, X*5-Y/4+X*Y)\nMATHTOOLS(A, 2, 4, ABS[Y-X]+X/3)\n"
                   "MATHTOOLS(A, 3, 0, [X+Y]^2-X/4)\ns = 0\ni = 1\nLOOP(G, 1)\nX = i / 8 - 6\n"
                   "Y = i / 16 + 1\nIF(J, i > 90)\nX = i / 10\nIF(J, i > 130)\nY = i / 7\n"
                   "IF(J, i = 150)\nMATHTOOLS(A, 1, 0, X*5-Y/4+Y*X)\nIF(J, i > 160)\nX = 3 / (i - 155)\n"
                   "MATHTOOLS(D, 1, d)\nMATHTOOLS(D, 2, e)\nMATHTOOLS(E, 1, 3, r)\n"
                   "s = s + d + e + r + V4 + FONC(3)\nENDLOOP(F, 200, 1, i)\n"}},
        {"fractions_aux_bornes",
         {depart + "MATHTOOLS(A, 1, 0, X*Y+X)\nMATHTOOLS(A, 2, 3, X/2-X)\nY = 1\n"
                   "X = 199999999999999 / 2\nMATHTOOLS(D, 1, a)\nMATHTOOLS(E, 1, 2, b)\n"
                   "X = 200000000000001 / 2\nMATHTOOLS(D, 1, c)\nMATHTOOLS(E, 1, 2, d)\n"
                   "X = -7999999999999 / 8\nMATHTOOLS(D, 1, e)\nMATHTOOLS(E, 1, 2, f)\n"
                   "X = 8000000000001 / 8\nMATHTOOLS(D, 1, g)\nMATHTOOLS(E, 1, 2, h)\n"
                   "X = 1 / 2097152\nMATHTOOLS(D, 1, k)\nMATHTOOLS(E, 1, 2, l)\n"
                   "X = 3 / 2097152\nMATHTOOLS(D, 1, m)\nMATHTOOLS(E, 1, 2, n)\n"
                   "X = -1 / 4194304\nMATHTOOLS(D, 1, o)\nMATHTOOLS(E, 1, 2, p)\n"
                   "X = 999999999999999 / 4\nY = 4\nMATHTOOLS(D, 1, q)\nMATHTOOLS(E, 1, 2, t)\n"
                   "X = 0 * -1\nMATHTOOLS(D, 1, u)\nMATHTOOLS(E, 1, 2, v)\n"
                   "X = 1E-9 / 1024\nMATHTOOLS(D, 1, w)\nMATHTOOLS(E, 1, 2, x)\n"
                   "X = 4503599627370495 / 2\nY = 0.5\nMATHTOOLS(D, 1, y)\nMATHTOOLS(E, 1, 2, z)\n"}},
        {"fractions_en_locales",
         {depart + "MATHTOOLS(A, 1, 3, V1*V2-V1/8)\nMATHTOOLS(A, 2, 0, V3*V3+V2/32)\n"
                   "MATHTOOLS(A, 4, 0, V2^2+V2*V1)\nMATHTOOLS(A, 5, 0, V1#3-V1)\nCALL(A, 20, -4.375, -2.5)\n",
          "LOOP(A, 60)\nV1 = V1 + 0.125\nMATHTOOLS(E, 1, 2, V4)\nMATHTOOLS(D, 1, w)\nMATHTOOLS(D, 4, x)\n"
          "MATHTOOLS(D, 5, y)\nt = t + V4 + w + V3 + x + y\nIF(J, V1 > 5)\nV2 = V1 / "
          "3\nENDLOOP(A)\nENDSUB(A)\n"}},
        {"quotients_et_abs",
         {depart +
          "TABLE(A, u, 200)\nTABLE(A, t, 200)\nMATHTOOLS(A, 1, 0, X/Y-ABS[X])\n"
          "MATHTOOLS(A, 2, 0, ABS[Y-X]*X/3)\nMATHTOOLS(A, 3, 5, [X+Y]/[X-Y*0.1])\ni = 1\nLOOP(G, 1)\n"
          "X = i / 8 - 5\nY = i / 16 - 2\nIF(J, i = 70)\nMATHTOOLS(A, 1, 0, Y/X-ABS[Y])\n"
          "IF(J, i = 90)\nY = 0 * -1\nIF(J, i = 95)\nX = 0 * -1\nIF(J, i > 110)\nX = 1 / (i - 100)\n"
          "IF(J, i > 130)\nY = 1E14 / (i - 129)\n"
          "MATHTOOLS(D, 1, d)\nMATHTOOLS(D, 2, e)\nMATHTOOLS(E, 1, 3, r)\n"
          "u[i] = d\nt[i] = e + r + V5 + FONC(3)\nENDLOOP(F, 160, 1, i)\n"}},
    };
    essaisinstr::comparer(std::begin(cas), std::end(cas));
}

// D of a literal slot: whole, fractional, negative and huge literals, past
// the last slot, an empty slot; destinations that are named variables (a
// new one, one holding a number) and locals, in a block and out of one, in
// a loop the passes run.
TEST_F(DifferentielFormules, CreneauxLitteraux)
{
    const CasDifferentiel cas[] = {
        {"litteraux",
         {depart +
          "V1 = 4\nMATHTOOLS(A, 3, 0, V1*2+1)\nMATHTOOLS(A, 128, 0, V1-9)\nMATHTOOLS(A, 0, 0, V1/8)\n"
          "MATHTOOLS(D, 3, a)\nMATHTOOLS(D, 3.75, b)\nMATHTOOLS(D, -2.5, c)\nMATHTOOLS(D, 1E300, d)\n"
          "MATHTOOLS(D, 4503599627370497, e)\nMATHTOOLS(D, 129, f)\nMATHTOOLS(D, 7, g)\n"
          "x = 6\nMATHTOOLS(D, 3, x)\nMATHTOOLS(D, 3, V2)\nMATHTOOLS(D, 3, V1)\nMATHTOOLS(D, 0, V1)\n"}},
        {"litteraux_en_bloc",
         {depart + "MATHTOOLS(A, 1, 2, V1*V1-3)\nMATHTOOLS(A, 2, 0, V0-V1/4)\nCALL(A, 20, 2.5, 7)\n"
                   "MATHTOOLS(D, 1, a)\n",
          "i = 1\nLOOP(G, 1)\nMATHTOOLS(D, 1, V3)\nMATHTOOLS(D, 2, V4)\nMATHTOOLS(D, 1, w)\n"
          "s = s + w + V3 + V4 + V2\nV1 = V1 + i / 8\nENDLOOP(F, 30, 1, i)\nENDSUB(A)\n"}},
    };
    essaisinstr::comparer(std::begin(cas), std::end(cas));
}

// D of a literal slot whose formula is of numbers, locals and the
// operators *, +, - and those of whole numbers only: locals at the edges of
// what those steps take (0 and -0, negative, fractional, 2^31 - 1 and 2^31,
// 1e15 and just under, NaN and infinities), divisors of 0, products and
// sums reaching 1e15 or -1e15, a number past 2^31 beside a whole-number
// operator, a text past 64 characters; the formulas redefined in the loop
// into one of the same length, of another length, of the same length that
// none of those steps takes, and back; the bounds and truncation; in loops
// of both kinds, into named variables and locals, in a block.
TEST_F(DifferentielFormules, CreneauxEntiers)
{
    const std::string valeurs =
        "TABLE(A, u, 13)\nu[0] = 0\nu[1] = 0 * -1\nu[2] = 5\nu[3] = -3\nu[4] = 2.5\nu[5] = 2147483647\n"
        "u[6] = 2147483648\nu[7] = 1E15\nu[8] = 999999999999999\nu[9] = 0 / 0\nu[10] = 1E300 * 1E300\n"
        "u[11] = 12\nu[12] = 31622776\n";
    const std::string creneaux = "MATHTOOLS(A, 1, 0, V1#7*V2+V1\\3)\nMATHTOOLS(A, 2, 0, V1&V2!5+V1\xA7"
                                 "V2)\nMATHTOOLS(A, 3, 0, V1*V2*V2-V1+4)\nMATHTOOLS(A, 4, 0, V2\\V1#3)\n"
                                 "MATHTOOLS(A, 5, 0, 3000000000#V2+V1)\nMATHTOOLS(A, 6, 0, V1*V1-V2*V2)\n"
                                 "MATHTOOLS(A, 7, 0, 7-V2-V1*2+V1*V1*0)\n"
                                 "MATHTOOLS(A, 8, 0, V1+V2+V1+V2+V1+V2+V1+V2+V1+V2+V1+V2+V1+V2+V1+V2+V1+V2)\n"
                                 "MATHTOOLS(A, 9, 0, V1*V1)\nMATHTOOLS(A, 10, 0, V1#V2)\n"
                                 "MATHTOOLS(A, 11, 0, V1\\V2)\nMATHTOOLS(A, 12, 0, 0-V1-V1)\n";
    const std::string corps =
        "k = MOD(i, 13)\nV1 = u[k]\nk = MOD(i * 5 + 3, 13)\nV2 = u[k]\nMATHTOOLS(D, 1, a)\nMATHTOOLS(D, 2, "
        "b)\n"
        "MATHTOOLS(D, 3, V3)\nMATHTOOLS(D, 4, c)\nMATHTOOLS(D, 5, d)\nMATHTOOLS(D, 6, e)\n"
        "MATHTOOLS(D, 7, V4)\nMATHTOOLS(D, 8, f)\nMATHTOOLS(S, g)\nMATHTOOLS(D, 9, h)\n"
        // (each value apart: a sum of them would hide one behind a NaN)
        "j = i * 13\nr[j] = a\nj = j + 1\nr[j] = b\nj = j + 1\nr[j] = V3\nj = j + 1\nr[j] = c\nj = j + 1\n"
        "r[j] = d\nj = j + 1\nr[j] = e\nj = j + 1\nr[j] = V4\nj = j + 1\nr[j] = f\nj = j + 1\nr[j] = g\n"
        "j = j + 1\nr[j] = h\nMATHTOOLS(D, 10, h)\nj = j + 1\nr[j] = h\nMATHTOOLS(D, 11, h)\n"
        "j = j + 1\nr[j] = h\nMATHTOOLS(D, 12, h)\nj = j + 1\nr[j] = h\n"
        "IF(C, i = 40)\nMATHTOOLS(A, 1, 0, V1#7*V2+V1\\4)\nENDIF(A)\nIF(C, i = 60)\nMATHTOOLS(A, 1, 0, "
        "V1#7*V2)\nENDIF(A)\n"
        "IF(C, i = 80)\nMATHTOOLS(A, 1, 0, V1#7*V2+V1^3)\nENDIF(A)\nIF(C, i = 100)\nMATHTOOLS(A, 1, 0, "
        "V1#7*V2+V1\\3)\nENDIF(A)\n";
    const std::string tables = "TABLE(A, r, 1800)\n";
    const CasDifferentiel cas[] = {
        {"en_passes",
         {depart + valeurs + tables + creneaux + "i = 1\nLOOP(G, 1)\n" + corps + "ENDLOOP(F, 130, 1, i)\n"}},
        {"en_boucle",
         {depart + valeurs + tables + creneaux + "i = 1\nLOOP(A, 130)\n" + corps +
          "i = i + 1\nENDLOOP(A)\n"}},
        {"bornes_et_troncature",
         {depart + valeurs + tables + creneaux +
          "MATHTOOLS(M, 3, 40)\nMATHTOOLS(K, 1)\ni = 1\nLOOP(A, 26)\n" + corps +
          "IF(C, i = 13)\nMATHTOOLS(O, -1, 7, 99)\nENDIF(A)\nIF(C, i = 13)\nMATHTOOLS(K, 2)\nENDIF(A)\ni = i "
          "+ 1\nENDLOOP(A)\n"
          "MATHTOOLS(K, 0)\nMATHTOOLS(Q, 1)\nV1 = 9\nV2 = 4\nMATHTOOLS(D, 3, m)\nMATHTOOLS(S, n)\n"
          "MATHTOOLS(Q, 0)\n"}},
        {"en_bloc",
         {depart + valeurs + tables + creneaux +
              "CALL(A, 20, 6, 11)\nMATHTOOLS(D, 1, a)\nCALL(A, 20, 9, 2)\n",
          "i = 1\nLOOP(G, 1)\nMATHTOOLS(D, 1, V3)\nMATHTOOLS(D, 2, w)\nMATHTOOLS(D, 6, V4)\n"
          "s = s + w + V3 + V4 + FONC(3)\nV1 = V1 + i\nENDLOOP(F, 12, 1, i)\nENDSUB(A)\n"}},
    };
    essaisinstr::comparer(std::begin(cas), std::end(cas));
}

// E of literal slots on whole numbers whose programs and targets the
// decoded road checks once: each slot's text replaced by one of the same
// length, its target changed with its text kept, the slot emptied and
// stored again, a text taken back from an earlier one, a slot turned to
// fractions between two on whole numbers, a formula read from a number,
// every slot cleared by C and stored again; the locals read turning to
// fractions, -0, NaN, infinities and values past 32 bits; the result
// filter and truncation turned on and off; E called from a block over its
// own locals.
TEST_F(DifferentielFormules, PlagesEntieresGardees)
{
    const std::string valeurs =
        "TABLE(A, u, 11)\nu[0] = 7\nu[1] = 0 * -1\nu[2] = 2.5\nu[3] = -3\nu[4] = 0 / 0\n"
        "u[5] = 1E300 * 1E300\nu[6] = 2147483648\nu[7] = -2147483649\nu[8] = 999999999999999\n"
        "u[9] = 12\nu[10] = 31622776\n";
    const std::string creneaux = "MATHTOOLS(A, 1, 2, [V1*1103+12345]#32768)\nMATHTOOLS(A, 2, 4, V3+V1#100)\n"
                                 "MATHTOOLS(A, 3, 5, V4+V1\\1000)\nMATHTOOLS(A, 4, 1, V1&V3!V0)\n";
    // (the values read at each turn: from the generator, or from u)
    const std::string corps =
        "MATHTOOLS(E, 1, 4, r)\ns = s + r + V0 + V1 + V3 + V4 + V5\nj = j + 1\nw[j] = r\n"
        "IF(C, i = 6)\nMATHTOOLS(A, 2, 4, V3+V1#101)\nENDIF(A)\n"
        "IF(C, i = 9)\nMATHTOOLS(A, 2, 6, V3+V1#101)\nENDIF(A)\n"
        "IF(C, i = 12)\nMATHTOOLS(A, 3, 5, V4+V1/1000)\nENDIF(A)\n"
        "IF(C, i = 15)\nMATHTOOLS(A, 3, 5, V4+V1\\1000)\nENDIF(A)\n"
        "IF(C, i = 18)\nMATHTOOLS(A, 1, 0, )\nENDIF(A)\n"
        "IF(C, i = 20)\nMATHTOOLS(A, 1, 2, [V1*1103+12345]#32768)\nENDIF(A)\n"
        "IF(C, i = 23)\nMATHTOOLS(A, 2, 10, x)\nENDIF(A)\n"
        "IF(C, i = 25)\nx = 13\nMATHTOOLS(A, 2, 10, x)\nENDIF(A)\n"
        "IF(C, i = 27)\nMATHTOOLS(A, 2, 3, V3+V1#100)\nENDIF(A)\n"
        "IF(C, i = 30)\nMATHTOOLS(C)\nENDIF(A)\n"
        "IF(C, i = 31)\n" +
        creneaux +
        "ENDIF(A)\n"
        "IF(C, i > 34)\nk = MOD(i, 11)\nV1 = u[k]\nENDIF(A)\n"
        "IF(C, i = 36)\nV3 = 0.5\nENDIF(A)\nIF(C, i = 40)\nV3 = 4\nV4 = 0 * -1\nENDIF(A)\n";
    const std::string tables = "TABLE(A, w, 400)\nx = 12\n";
    const CasDifferentiel cas[] = {
        {"en_boucle",
         {depart + valeurs + tables + creneaux + "V1 = 7\ni = 1\nLOOP(A, 60)\n" + corps +
          "i = i + 1\nENDLOOP(A)\n"}},
        {"en_passes",
         {depart + valeurs + tables + creneaux + "V1 = 7\ni = 1\nLOOP(G, 1)\n" + corps +
          "ENDLOOP(F, 60, 1, i)\n"}},
        {"filtre_et_troncature",
         {depart + valeurs + tables + creneaux + "V1 = 7\nMATHTOOLS(M, 3, 900)\ni = 1\nLOOP(A, 60)\n" +
          corps +
          "IF(C, i = 5)\nMATHTOOLS(K, 1)\nENDIF(A)\nIF(C, i = 10)\nMATHTOOLS(O, -1, 7, 99)\n"
          "MATHTOOLS(K, 2)\nENDIF(A)\nIF(C, i = 14)\nMATHTOOLS(K, 0)\nMATHTOOLS(Q, 1)\nENDIF(A)\n"
          "IF(C, i = 44)\nMATHTOOLS(Q, 0)\nENDIF(A)\nMATHTOOLS(S, t)\ni = i + 1\nENDLOOP(A)\n"}},
        {"en_bloc",
         {depart + valeurs + tables + creneaux + "V1 = 5\nCALL(A, 20, 6, 11)\nMATHTOOLS(E, 1, 4, a)\n",
          "i = 1\nLOOP(A, 50)\n" + corps + "i = i + 1\nENDLOOP(A)\nENDSUB(A)\n"}},
    };
    essaisinstr::comparer(std::begin(cas), std::end(cas));
}

// E of literal slots over a range of empty slots (0, no local written),
// one whose last slot only is kept, a range in the wrong order; and FONC
// and D from a block called with other locals and back, in turn.
TEST_F(DifferentielFormules, PlagesVidesEtBlocs)
{
    const CasDifferentiel cas[] = {
        {"plages_vides",
         {depart +
          "a = 7\nV5 = 3\nMATHTOOLS(E, 5, 9, a)\nMATHTOOLS(E, 5, 9, V5)\nMATHTOOLS(A, 9, 2, V5+1)\n"
          "MATHTOOLS(E, 5, 9, b)\nMATHTOOLS(E, 5, 8, c)\nMATHTOOLS(E, 9, 5, d)\nMATHTOOLS(A, 5, 3, 4)\n"
          "MATHTOOLS(A, 9, 0, )\nMATHTOOLS(E, 5, 9, e)\nMATHTOOLS(S, f)\ni = 1\nLOOP(G, 1)\n"
          "MATHTOOLS(E, 20, 22, g)\ns = s + g + V1\nIF(C, i = 10)\nMATHTOOLS(A, 22, 2, V1+i)\nENDIF(A)\n"
          "IF(C, i = 15)\nMATHTOOLS(A, 22, 0, )\nENDIF(A)\nENDLOOP(F, 20, 1, i)\n"}},
        {"blocs_en_alternance",
         {depart + "MATHTOOLS(A, 1, 0, V1*V2+V0)\nMATHTOOLS(A, 2, 3, V1#5+V2)\nV1 = 2\nV2 = 3\ni = 1\n"
                   "LOOP(G, 1)\nMATHTOOLS(D, 1, a)\nMATHTOOLS(E, 1, 2, b)\nc = FONC(1) + FONC(2)\n"
                   "s = s + a + b + c + V3\nCALL(A, 20, i, 4)\nCALL(A, 30, 1, i)\nENDLOOP(F, 9, 1, i)\n",
          "MATHTOOLS(D, 1, w)\nMATHTOOLS(E, 1, 2, x)\ny = FONC(1) + FONC(2)\nt = t + w + x + y + V3\n"
          "ENDSUB(A)\n",
          "MATHTOOLS(D, 2, V4)\nz = FONC(1) * V4\nENDSUB(A)\n"}},
    };
    essaisinstr::comparer(std::begin(cas), std::end(cas));
}

TEST_F(DifferentielFormules, VariableDUnAutreGenre)
{
    essaisregards::autresgenres(
        {"MATHTOOLS(A, 1, 0, 2+3)\nMATHTOOLS(D, 1, n)", "MATHTOOLS(A, 1, 0, 2+3)\nMATHTOOLS(D, n, v)",
         "MATHTOOLS(A, 1, 0, n*2+1)\nv = FONC(1) + 1\nMATHTOOLS(D, 1, w)",
         "MATHTOOLS(A, 1, 0, 2+3)\nMATHTOOLS(E, 1, 2, n)", "MATHTOOLS(A, 1, 0, 2+3)\nMATHTOOLS(E, n, 2, v)",
         "MATHTOOLS(A, 1, 0, 2+3)\nMATHTOOLS(E, 0, n, v)",
         "x = 0.75\nMATHTOOLS(A, 1, 0, x*n/8+x)\nMATHTOOLS(D, 1, w)\nMATHTOOLS(E, 1, 1, v)"});
}

// The watch falls on every statement of a loop of kept formulas worked out
// into a local and variables, from a slot that moves, and by FONC in an
// assignment and a condition, in turn (the statements before the loop shift
// it): it sees the same statement and the same state on both paths.
TEST_F(DifferentielFormules, SurveillanceSurChaqueEnonce)
{
    for (int decalage = 0; decalage < 6; ++decalage) {
        std::string source =
            depart + "TABLE(A, u, 12)\nMATHTOOLS(A, 4, 0, V0*2+1)\nMATHTOOLS(A, 5, 0, V0-3)\n";
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source += "LOOP(G, 1)\nMATHTOOLS(D, 4, V0)\nMATHTOOLS(D, 5, v)\nMATHTOOLS(D, 4 + k, "
                  "w)\nu[j] = w\ns = s + v\nj = MOD(v, 12)\nk = 1 - k\nV0 = MOD(V0, 1000)\n"
                  "y = FONC(5) + FONC(4 + k)\nIF(C, FONC(5) > 100)\nV0 = V0 - 50\nENDIF(A)\n"
                  "ENDLOOP(F, 70000, 1, i)\n";
        const std::vector<std::string> octets = essaisinstr::veilles(source, false);
        const std::vector<std::string> chemins[2] = {octets, essaisinstr::veilles(source, true)};
        // The three D of the loop are run from their decoded form.
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(std::count_if(f->enonces.begin(), f->enonces.end(),
                                [](const Vexo::Enonce& e) {
                                    return e.sorte == Vexo::Sorte::lettredecodee && e.lettre == 'D' &&
                                           e.code == octetinstr(Vexo::Instr::MATHTOOLS);
                                }),
                  3);
        EXPECT_GE(chemins[0].size(), 1u);
        EXPECT_EQ(chemins[0], chemins[1]) << decalage;
    }
}

// The watch falls on every statement of a loop of MATHTOOLS D whose
// formulas divide and take ABS of named variables of few places, in turn
// (a divisor of 0 on the way): the same statement and the same state on
// both paths.
TEST_F(DifferentielFormules, SurveillanceDesQuotients)
{
    for (int decalage = 0; decalage < 6; ++decalage) {
        std::string source = depart + "MATHTOOLS(A, 4, 0, X/Y+ABS[X-Y])\nMATHTOOLS(A, 5, 0, X*Y/3-X/4)\n";
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source += "LOOP(G, 1)\nX = MOD(i, 320) / 8 - 20\nY = MOD(i, 160) / 4 - 20\nMATHTOOLS(D, 4, v)\n"
                  "MATHTOOLS(D, 5, w)\nu = v + w\nENDLOOP(F, 70000, 1, i)\n";
        const std::vector<std::string> chemins[2] = {essaisinstr::veilles(source, false),
                                                     essaisinstr::veilles(source, true)};
        EXPECT_GE(chemins[0].size(), 1u);
        EXPECT_EQ(chemins[0], chemins[1]) << decalage;
    }
}

// The watch falls on every statement of a loop of MATHTOOLS D whose slots
// are named variables and locals (one with a minus) that move, into a
// local and variables, in turn: the same statement and the same state on
// both paths.
TEST_F(DifferentielFormules, SurveillanceDesCreneauxLus)
{
    for (int decalage = 0; decalage < 6; ++decalage) {
        std::string source = depart + "MATHTOOLS(A, 1, 0, V1*0.08+V2)\nMATHTOOLS(A, 2, 0, V1/3-V2)\n"
                                      "MATHTOOLS(A, 3, 0, V2*V2+1)\n";
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source += "LOOP(G, 1)\nV1 = MOD(i * 7919, 900)\nV2 = MOD(i, 13) - 6\ncat = MOD(i, 4)\n"
                  "V3 = 0 - MOD(i, 3)\nMATHTOOLS(D, cat, v)\nMATHTOOLS(D, -V3, V4)\nMATHTOOLS(D, cat, cat)\n"
                  "u = u + v + V4\nENDLOOP(F, 70000, 1, i)\n";
        const std::vector<std::string> chemins[2] = {essaisinstr::veilles(source, false),
                                                     essaisinstr::veilles(source, true)};
        EXPECT_GE(chemins[0].size(), 1u);
        EXPECT_EQ(chemins[0], chemins[1]) << decalage;
    }
}

// The watch falls on every statement of a loop of MATHTOOLS E into locals
// and variables, in turn: it sees the same statement and the same state on
// both paths, the E statements run from their decoded form.
TEST_F(DifferentielFormules, SurveillanceDesPlages)
{
    for (int decalage = 0; decalage < 4; ++decalage) {
        std::string source = depart + "MATHTOOLS(A, 1, 3, V1*V1+1)\nMATHTOOLS(A, 2, 4, V2#7)\n"
                                      "MATHTOOLS(A, 3, 0, V3*2-V1)\nMATHTOOLS(A, 4, 2, SIN[V1]*V3)\n";
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source += "LOOP(G, 1)\nV1 = MOD(i, 100) / 3 - 10\nMATHTOOLS(E, 1, 3, r)\nMATHTOOLS(E, 1 + k, 4, V5)\n"
                  "s = s + r + V2 + V5\nk = 1 - k\nENDLOOP(F, 70000, 1, i)\n";
        const std::vector<std::string> chemins[2] = {essaisinstr::veilles(source, false),
                                                     essaisinstr::veilles(source, true)};
        const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(std::count_if(f->enonces.begin(), f->enonces.end(),
                                [](const Vexo::Enonce& e) {
                                    return e.sorte == Vexo::Sorte::lettredecodee && e.lettre == 'E' &&
                                           e.code == octetinstr(Vexo::Instr::MATHTOOLS);
                                }),
                  2);
        EXPECT_GE(chemins[0].size(), 1u);
        EXPECT_EQ(chemins[0], chemins[1]) << decalage;
    }
}

// True when the form of a script runs a loop pass after pass.
bool enpasses(int script)
{
    const int32_t tete = Vexo::adressescript(script);
    const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
    return f && !f->corps.empty();
}

// A program run on both paths, and whether the passes must run its loop
// (the one of its last script).
struct CasEnPasses {
    CasDifferentiel cas;
    bool passes;
};

void comparerenpasses(std::initializer_list<CasEnPasses> lignes)
{
    for (const auto& l : lignes) {
        int compile = -1;
        bool passes = false;
        const std::string d = essais::deuxchemins([&] {
            compile = essais::compiler(l.cas.scripts);
            essais::remettreadepart();
            Vexo::executer(10, 1);
            passes = enpasses(10 * static_cast<int>(l.cas.scripts.size()));
        });
        EXPECT_EQ(d, "") << l.cas.nom;
        EXPECT_EQ(compile, 0) << l.cas.nom;
        if (l.passes) {
            EXPECT_TRUE(passes) << l.cas.nom;
        }
    }
}

// The watch falls on every statement in turn of a loop that the passes run
// (the statements before it shift it): the same statement and the same
// state on both paths.
void veillesenpasses(const std::string& boucle, int decalages)
{
    for (int decalage = 0; decalage <= decalages; ++decalage) {
        std::string source;
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source += boucle;
        const std::vector<std::string> octets = essaisinstr::veilles(source, false);
        const std::vector<std::string> decodes = essaisinstr::veilles(source, true);
        EXPECT_TRUE(enpasses(10)) << decalage;
        EXPECT_GE(octets.size(), 1u);
        EXPECT_EQ(octets, decodes) << decalage;
    }
}

// MATHTOOLS W, in loops that the passes run (each loop in its last script)
// and as statements of their own: every width and operation, both out of
// range, fractional or not a number; numbers negative, fractional, beyond
// the width's bounds, beyond 32 and 64 bits, infinite, not a number;
// destinations that are locals, variables, elements, and an operand that
// reads an element.
TEST_F(DifferentielFormules, Bits)
{
    comparerenpasses({
        {{"largeurs_et_operations",
          {"x = 12345\ni = 0\nLOOP(G, 0)\nMATHTOOLS(W, MOD(i, 5) - 0.5, MOD(i, 4) - 0.7, x, i * 37 - 300, "
           "y)\n"
           "s = s + y\nx = MOD(y * 3 + 1, 100003) - 50000\nENDLOOP(F, 80, 1, i)\n"}},
         true},
        {{"bornes_des_largeurs",
          {"i = 0\nLOOP(G, 0)\nk = i * 97 - 700\nMATHTOOLS(W, 0, 2, k, -k, a)\nMATHTOOLS(W, 1, 1, k * 151, k "
           "* -99, b)\n"
           "MATHTOOLS(W, 0, 0, k + 0.9, 255.9, c)\nMATHTOOLS(W, 1, 2, -32767.5, k * 200, d)\n"
           "t = t + a + b + c + d\nENDLOOP(F, 16, 1, i)\n"}},
         true},
        {{"au_dela_des_mots",
          {"i = 0\nLOOP(G, 0)\nk = i * 1E9 - 8E9\nMATHTOOLS(W, 2, 2, k, 4294967296 + i, a)\n"
           "MATHTOOLS(W, 3, 1, -k * 1E9, k * 3E9, b)\nMATHTOOLS(W, 2, 0, 1E300 * 1E300 * (i - 5), -k - 0.5, "
           "c)\n"
           "MATHTOOLS(W, 2, 1, 0 / 0, -2147483648.7 - i, d)\nMATHTOOLS(W, 2, 2, 9.3E18 * (i - 5), 2147483647 "
           "+ i, e)\n"
           "t = t + a + b + c + d + e\nENDLOOP(F, 11, 1, i)\n"}},
         true},
        {{"locales",
          {"CALL(A, 20, 255, -3.5, 2)\n", "i = 0\nLOOP(G, 0)\nMATHTOOLS(W, V3, MOD(i, 3), V1 - i, V2 * i, "
                                          "V4)\nMATHTOOLS(W, 0, 1, V4, -V1, V5)\n"
                                          "s = s + V4 + V5\nENDLOOP(F, 12, 1, i)\nENDSUB(A)\n"}},
         true},
        // widths and operations around the 32-bit road's bounds (1.9, 2, 3,
        // none; none, infinite), numbers across 9.2E18 and 2^31
        {{"bornes_des_mots_de_32_bits",
          {"i = 0\nLOOP(G, 0)\nk = (i - 6) * 3E17 + 8.3E18\n"
           "MATHTOOLS(W, MOD(i, 4) + 0.9, 2, k, -k, a)\n"
           "MATHTOOLS(W, 3, (i - 6) / (i - 6), 2147483648 - i, k, b)\n"
           "MATHTOOLS(W, 2 + i * 1E299 * 1E299, 1E300 * 1E300 * (i - 6), -k, i - 2147483650, c)\n"
           "t = t + a + b + c\nENDLOOP(F, 12, 1, i)\n"}},
         true},
        // 8 and 16 bits, each operation, numbers across each word's bounds,
        // fractional, -0, infinite and none
        {{"mots_de_8_et_16_bits",
          {"i = 0\nLOOP(G, 0)\nk = i * 23 - 300\nMATHTOOLS(W, 0, MOD(i, 3), k, i * 7 - 40, a)\n"
           "MATHTOOLS(W, 1, MOD(i, 3), k * 131, 65600 - k * 97, b)\n"
           "MATHTOOLS(W, 0.5, 2, -0 * k, 255.5 - i, c)\nMATHTOOLS(W, 1.5, 1, k / (i - 13), -32767.5 + i, d)\n"
           "MATHTOOLS(W, 0, 0, (i - 20) / (i - 20), k, e)\nMATHTOOLS(W, -0 * i, 1, -128.5 + i, 127.5 + i, "
           "f)\n"
           "t = t + a + b + c + d + e + f\nENDLOOP(F, 40, 1, i)\n"}},
         true},
        {{"seules_et_elements",
          {"TABLE(A, u, 5)\nu[1] = 77\nMATHTOOLS(W, 2, 1, u[1], 512, u[2])\ni = 3\n"
           "MATHTOOLS(W, 1, 0, -1, u[1] * 3, u[i])\nMATHTOOLS(W, 2, 2, u[9], 5, a)\nMATHTOOLS(W, 2, 2, 6, 5, "
           "u[9])\n"
           "MATHTOOLS(W, 0, 2, 300, 7, b)\nz = "
           "1\n"}},
         false},
    });
}

TEST_F(DifferentielFormules, BitsDUneVariableDUnAutreGenre)
{
    essaisregards::autresgenres({"MATHTOOLS(W, 2, 2, 6, n, v)", "MATHTOOLS(W, 2, 2, 6, 5, n)",
                                 "MATHTOOLS(W, 0, 2, n, 5, v)", "MATHTOOLS(W, 1, 1, -6, n, v)"});
}

// The watch falls on every statement in turn of a loop of W that the
// passes run: the same statement and the same state on both paths.
TEST_F(DifferentielFormules, BitsSurveillesDansLesPasses)
{
    const std::string boucle = "x = 12345\ni = 1\nLOOP(G, 1)\nMATHTOOLS(W, 2, 2, x, i, y)\n"
                               "MATHTOOLS(W, MOD(i, 2), 0, y, 1000 - i, v)\ns = s + v\n"
                               "x = MOD(y * 3 + 1, 1000003)\nENDLOOP(F, 50000, 1, i)\n";
    veillesenpasses(boucle, 5);
}

// The same of a loop of W of 8 and 16 bits, its operands crossing the
// words' bounds.
TEST_F(DifferentielFormules, BitsDeMotsCourtsSurveillesDansLesPasses)
{
    const std::string boucle = "x = 200\ni = 1\nLOOP(G, 1)\nMATHTOOLS(W, 0, 2, x, i, y)\n"
                               "MATHTOOLS(W, 1, MOD(i, 3), y * 300 - 40000, x - 129, v)\ns = s + v\n"
                               "x = MOD(y * 7 + v, 400) - 140\nENDLOOP(F, 14000, 1, i)\n";
    veillesenpasses(boucle, 5);
}

// The MATHTOOLS W statements of a script's form of the kind lettredecodee
// (their road of their own, out of the passes) and those left letters of
// numbers.
std::pair<long, long> bitsdescript(int script)
{
    const int32_t tete = Vexo::adressescript(script);
    const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
    std::pair<long, long> n{0, 0};
    for (std::size_t i = 0; f && i < f->enonces.size(); ++i) {
        const Vexo::Enonce& e = f->enonces[i];
        if (e.code != octetinstr(Vexo::Instr::MATHTOOLS) || e.lettre != 'W')
            continue;
        n.first += e.sorte == Vexo::Sorte::lettredecodee ? 1 : 0;
        n.second += e.sorte == Vexo::Sorte::lettrenombres ? 1 : 0;
    }
    return n;
}

// MATHTOOLS W in loops that the passes do not run (a string operation
// among their statements, beside PN, CHOICE C and IF K) and on its own, from its road of its own: every
// width and operation, both out of range, fractional or not a number;
// numbers negative, fractional, beyond the width's bounds, beyond 32 and
// 64 bits, infinite, not a number, NOT of a number, worked out in any
// place; destinations that are variables, locals, one of its own numbers,
// a variable holding no number yet; beside a loop of W that the passes run
// in the same script, whose W stay letters of numbers. Each case gives the
// W statements of its last script of each kind (decoded, letters of
// numbers).
TEST_F(DifferentielFormules, BitsHorsDesPasses)
{
    struct Cas {
        CasDifferentiel cas;
        std::pair<long, long> bits;
    };
    const std::string choix = "b = PN(2, MOD(i, 4))\nCHOICE(C, MOD(i, 4), m, 7, 56, 448, 3584)\nt$(E)\n";
    const Cas lignes[] = {
        {{"largeurs_et_operations",
          {"x = 12345\ni = 0\nLOOP(A, 80)\n" + choix +
           "MATHTOOLS(W, MOD(i, 5) - 0.5, MOD(i, 4) - 0.7, x, i * 37 - 300, y)\nIF(K, y, m)\n"
           "MATHTOOLS(W, 2, 1, y, m, y)\ns = s + y\nx = MOD(y * 3 + 1, 100003) - 50000\ni = i + 1\n"
           "ENDLOOP(A)\n"}},
         {2, 0}},
        {{"au_dela_des_mots",
          {"i = 0\nLOOP(A, 11)\n" + choix +
           "k = i * 1E9 - 8E9\nMATHTOOLS(W, 2, 2, k, 4294967296 + i, a)\n"
           "MATHTOOLS(W, 3, 1, -k * 1E9, k * 3E9, b)\nMATHTOOLS(W, 2, 0, 1E300 * 1E300 * (i - 5), -k - 0.5, "
           "c)\n"
           "MATHTOOLS(W, 2, 1, 0 / 0, -2147483648.7 - i, d)\n"
           "MATHTOOLS(W, 2, 2, 9.3E18 * (i - 5), 2147483647 + i, e)\nMATHTOOLS(W, 2, 0, a, NOT(k), f)\n"
           "MATHTOOLS(W, 2 + i * 1E299 * 1E299, 1E300 * 1E300 * (i - 6), -k, i - 2147483650, g)\n"
           "t = t + a + b + c + d + e + f + g\ni = i + 1\nENDLOOP(A)\n"}},
         {7, 0}},
        {{"mots_de_8_et_16_bits",
          {"i = 0\nLOOP(A, 40)\n" + choix +
           "k = i * 23 - 300\nMATHTOOLS(W, 0, MOD(i, 3), k, i * 7 - 40, a)\n"
           "MATHTOOLS(W, 1, MOD(i, 3), k * 131, 65600 - k * 97, b)\n"
           "MATHTOOLS(W, 0.5, 2, -0 * k, 255.5 - i, c)\nMATHTOOLS(W, 1.5, 1, k / (i - 13), -32767.5 + i, d)\n"
           "MATHTOOLS(W, 0, 0, (i - 20) / (i - 20), k, e)\nMATHTOOLS(W, -0 * i, 1, -128.5 + i, 127.5 + i, "
           "f)\n"
           "IF(K, e, f)\nMATHTOOLS(W, 1, 2, -32767.5, k * 200, g)\n"
           "t = t + a + b + c + d + e + f + g\ni = i + 1\nENDLOOP(A)\n"}},
         {7, 0}},
        {{"locales_et_destinations",
          {"CALL(A, 20, 255, -3.5, 2)\nMATHTOOLS(W, 2, 1, 5, 10, neuve)\np = 6\nMATHTOOLS(W, 2, 2, p, 3, p)\n"
           "q = 0 - 7\nMATHTOOLS(W, 2, 0, -q, q, q)\n",
           "i = 0\nLOOP(A, 12)\n" + choix +
               "MATHTOOLS(W, V3, MOD(i, 3), V1 - i, V2 * i, V4)\nMATHTOOLS(W, 0, 1, V4, -V1, V5)\n"
               "MATHTOOLS(W, 2, 2, V5, V4, V5)\nMATHTOOLS(W, 1, 0, -V4, x, x)\n"
               "s = s + V4 + V5 + x\ni = i + 1\nENDLOOP(A)\nENDSUB(A)\n"}},
         {4, 0}},
        // numbers that are only literals, variables (with a minus or
        // not) and locals, across the words' bounds and beyond 64 bits,
        // widths and operations fractional and not a number
        {{"nombres_simples",
          {"CALL(A, 20, 300, -2.5, 1)\n",
           "i = 0\nn = 0 / 0\nLOOP(A, 40)\nt$(E)\nl = MOD(i, 5) - 0.5\no = MOD(i, 4) - 0.7\n"
           "a = i * 23 - 300\nb = 65600 - i * 3311\nc = a * 1E17\n"
           "MATHTOOLS(W, l, o, a, b, r1)\nMATHTOOLS(W, 0, 2, a, 7, r2)\nMATHTOOLS(W, 1, 1, b, -a, r3)\n"
           "MATHTOOLS(W, 2, 0, c, b, r4)\nMATHTOOLS(W, l, 2, n, a, r5)\nMATHTOOLS(W, n, o, a, b, r6)\n"
           "MATHTOOLS(W, 0, 0, a, 255.5, r7)\nMATHTOOLS(W, 1, 2, -32767.5, a, r8)\n"
           "MATHTOOLS(W, l, n, -b, a, r9)\nMATHTOOLS(W, V3, 1, V1, -V2, V4)\nMATHTOOLS(W, 0, l, V2, V4, V4)\n"
           "s = s + r1 + r2 + r3 + r4 + r5 + r6 + r7 + r8 + r9 + V4\ni = i + 1\nENDLOOP(A)\nENDSUB(A)\n"}},
         {11, 0}},
        {{"a_cote_des_passes",
          {"x = 12345\ni = 0\nLOOP(G, 0)\nMATHTOOLS(W, 2, 2, x, i, y)\ns = s + y\n"
           "x = MOD(y * 3 + 1, 100003)\nENDLOOP(F, 60, 1, i)\ni = 0\nLOOP(A, 60)\n" +
           choix + "MATHTOOLS(W, 2, 1, x, m, x)\ns = s + x\ni = i + 1\nENDLOOP(A)\n"}},
         {1, 1}},
    };
    for (const Cas& l : lignes) {
        int compile = -1;
        std::pair<long, long> bits;
        const std::string d = essais::deuxchemins([&] {
            compile = essais::compiler(l.cas.scripts);
            essais::remettreadepart();
            Vexo::executer(10, 1);
            bits = bitsdescript(10 * static_cast<int>(l.cas.scripts.size()));
        });
        EXPECT_EQ(d, "") << l.cas.nom;
        EXPECT_EQ(compile, 0) << l.cas.nom;
        EXPECT_EQ(bits, l.bits) << l.cas.nom;
    }
}

// The watch falls on every statement in turn of a loop of W that the passes
// do not run: the same statement and the same state on both paths, the W
// run from their decoded statements.
TEST_F(DifferentielFormules, BitsSurveillesHorsDesPasses)
{
    const std::string boucle =
        "x = 12345\ni = 1\nLOOP(A, 20000)\nb = PN(2, MOD(i, 4))\n"
        "CHOICE(C, MOD(i, 4), m, 7, 56, 448, 3584)\nt$(E)\n"
        "MATHTOOLS(W, 2, 2, x, i, y)\nIF(K, y, m)\nMATHTOOLS(W, MOD(i, 2), 0, y, m - i, v)\n"
        "s = s + v\nx = MOD(y * 3 + 1, 1000003)\ni = i + 1\nENDLOOP(A)\n";
    essaisinstr::veilleschaqueenonce(
        "", boucle, [] {},
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee && e.code == octetinstr(Vexo::Instr::MATHTOOLS) &&
                   e.lettre == 'W';
        },
        2);
}

// The MATHTOOLS D and E of the loops of a script's form that the passes
// make as calls.
std::size_t appelsdespasses(int script)
{
    const int32_t tete = Vexo::adressescript(script);
    const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
    std::size_t n = 0;
    for (std::size_t c = 0; f && c < f->corps.size(); ++c) {
        const Vexo::Corps& corps = f->corps[c];
        const std::size_t fin = c + 1 < f->corps.size() ? f->corps[c + 1].mouvements : f->mouvements.size();
        for (std::size_t k = corps.mouvements; k < fin; ++k) {
            const Vexo::MouvementCorps& m = f->mouvements[k];
            const Vexo::Enonce& e = f->enonces[f->etapes[corps.premiere + m.etape].enonce];
            n += m.sorte == Vexo::Mouvement::appeler && e.sorte == Vexo::Sorte::lettredecodee ? 1 : 0;
        }
    }
    return n;
}

// MATHTOOLS D and E of literal slots in loops that the passes run, each
// made by the passes at each pass: slots empty, out of range, fractional,
// reversed, a slot's target that is the destination, slots stored again
// and emptied within the loop (by a MATHTOOLS A or C in a branch), the
// raw value they leave read by MATHTOOLS S in a branch, the loop's own
// variable as destination; next to an E in a branch, which the passes stop
// before; in a loop that switches the bounding on, whose passes stop
// before them; an E or a D of worked-out slots leaves its loop to the run
// loop.
TEST_F(DifferentielFormules, PlagesEnPasses)
{
    const std::string avant = depart + "MATHTOOLS(T, 0)\nMATHTOOLS(A, 1, 0, SIN[X]*COS[Y]+X/2)\n"
                                       "MATHTOOLS(A, 2, 3, X*3+Y*2-X/4)\nMATHTOOLS(A, 4, 5, V3-X)\n";
    struct Ligne {
        const char* nom;
        std::string boucle;
        std::size_t appels; // the D and E that the passes make
        bool passes;        // the passes run the loop
    };
    const Ligne lignes[] = {
        {"plage_et_creneau", "MATHTOOLS(E, 1, 2, r)\nMATHTOOLS(D, 4, d)\ns = s + r + d + V3 + V5\n", 2, true},
        {"creneaux_vides",
         "MATHTOOLS(E, 2, 9, r)\nMATHTOOLS(D, 7, d)\nMATHTOOLS(E, 5, 8, e)\ns = s + r + d + e\n", 3, true},
        {"creneaux_hors_plage",
         "MATHTOOLS(E, -3, 1.9, a)\nMATHTOOLS(E, 3.7, 200, b)\nMATHTOOLS(E, 2, 1, c)\nMATHTOOLS(E, 2, 2, e)\n"
         "MATHTOOLS(D, 129, d)\nMATHTOOLS(D, -1, f)\nMATHTOOLS(D, 1.99, g)\ns = s + a + b + c + d + e + f + "
         "g\n",
         7, true},
        {"cible_destination", "MATHTOOLS(E, 1, 2, V3)\nMATHTOOLS(E, 2, 4, V5)\ns = s + V3 + V5\n", 2, true},
        {"creneau_change",
         "MATHTOOLS(E, 1, 2, r)\nIF(J, MOD(i, 7) = 0)\nMATHTOOLS(A, 2, 0, X-Y*5)\nIF(J, MOD(i, 11) = 0)\n"
         "MATHTOOLS(A, 2, 3, X*3+Y*2-X/4)\nIF(J, i = 40)\nMATHTOOLS(A, 1, 0, )\nMATHTOOLS(D, 1, d)\n"
         "s = s + r + d\nIF(J, i = 50)\nMATHTOOLS(C)\n",
         2, true},
        {"valeur_brute",
         "MATHTOOLS(E, 1, 2, r)\nIF(J, MOD(i, 3) = 0)\nMATHTOOLS(S, q)\nMATHTOOLS(D, 1, d)\n"
         "MATHTOOLS(E, 6, 9, e)\nIF(J, MOD(i, 4) = 0)\nMATHTOOLS(S, w)\ns = s + r + d + q + w\n",
         3, true},
        {"variable_de_boucle", "MATHTOOLS(E, 4, 4, w)\nMATHTOOLS(D, 4, i)\ns = s + i + w\n", 2, true},
        {"bornage", "MATHTOOLS(E, 1, 2, r)\nIF(J, i = 30)\nMATHTOOLS(K, 1)\ns = s + r\n", 0, true},
        {"sous_condition",
         "MATHTOOLS(E, 1, 2, r)\nIF(J, MOD(i, 3) = 0)\nMATHTOOLS(E, 2, 4, e)\nIF(J, MOD(i, 4) = 0)\n"
         "MATHTOOLS(E, 1, 1 + MOD(i, 3), f)\ns = s + r + e + f\n",
         1, true},
        {"creneau_calcule", "MATHTOOLS(E, 1, 2, r)\nMATHTOOLS(D, 1 + MOD(i, 2), d)\ns = s + r + d\n", 0,
         false},
        {"plage_calculee", "MATHTOOLS(E, 1, 2, r)\nMATHTOOLS(E, 1, MOD(i, 3) + 1, e)\ns = s + r + e\n", 0,
         false},
    };
    for (const Ligne& l : lignes) {
        const std::string source = avant + "s = 0\ni = 1\nLOOP(G, 1)\nX = i / 100\nY = i / 300 - 0.1\n" +
                                   l.boucle + "ENDLOOP(F, 60, 1, i)\n";
        int compile = -1;
        bool passes = false;
        std::size_t appels = 0;
        const std::string d = essais::deuxchemins([&] {
            compile = essais::compiler({source});
            essais::remettreadepart();
            Vexo::executer(10, 1);
            passes = enpasses(10);
            appels = appelsdespasses(10);
        });
        EXPECT_EQ(d, "") << l.nom;
        EXPECT_EQ(compile, 0) << l.nom;
        EXPECT_EQ(passes, l.passes) << l.nom;
        EXPECT_EQ(appels, l.appels) << l.nom;
    }
}

// The watch falls on every statement in turn of a loop of D and E that
// the passes make, into a variable and a slot's target local, an E of
// empty slots, which leaves the raw value as it was, among them: the same
// statement and the same state on both paths.
TEST_F(DifferentielFormules, PlagesSurveilleesDansLesPasses)
{
    const std::string boucle = depart +
                               "MATHTOOLS(A, 1, 3, V1*V1+1)\nMATHTOOLS(A, 2, 4, V2#7)\n"
                               "MATHTOOLS(A, 3, 0, V3*2-V1)\ni = 1\nLOOP(G, 1)\n"
                               "V1 = MOD(i, 100) / 3 - 10\nMATHTOOLS(E, 1, 3, r)\nMATHTOOLS(D, 2, V5)\n"
                               "MATHTOOLS(E, 6, 9, q)\ns = s + r + V4 + V5 + q\nENDLOOP(F, 70000, 1, i)\n";
    veillesenpasses(boucle, 4);
}

// The formulas of functions that E, D and FONC work out again and again
// in a loop, once the test for fractions of a power of two has given up:
// SIN, COS, TAN, SQR, ABS (of a value rounded or not), LOG, EXP, ATN, ACO,
// INT, FIX and SGN (and COS where a variable comes to bear its name), a
// quotient by a literal that is no power of two, ^, # and & on a group and
// on locals, locals as the right operands of *, /, + and -, values read
// again; their values negative, 0 and -0, NaN and infinities, under 1e-8
// and past 1e15, at the place where a function gives up; the angle unit
// changed, a word with no variable until the loop gives it one; each value
// kept in a slot's target local or an array, every statement compared.
// (The bytes work E's slots out by the general road of the kept formulas,
// D's and FONC's as the decoded forms do: E's values, which the decoded
// forms work out by the steps that take a value read again, are the ones
// that tell that road from the general one.)
const std::string fonctionsdepart =
    depart +
    "TABLE(A, u, 130)\nTABLE(A, w, 130)\nMATHTOOLS(T, 0)\n"
    "MATHTOOLS(A, 1, 9, SIN[X]*COS[Y]+X/2)\nMATHTOOLS(A, 2, 10, TAN[X]-SQR[Y]/3)\n"
    "MATHTOOLS(A, 3, 4, ABS[X-Y]*LOG[Y]+EXP[X/7])\nMATHTOOLS(A, 4, 1, ATN[V1]^2-INT[X]#3+V3+V1*2-V1^3)\n"
    "MATHTOOLS(A, 5, 0, V2*V1-V3/V1+ACO[V2]-X-V1+V2)\n"
    "MATHTOOLS(A, 6, 6, ABS[SIN[X]]+ABS[-0.12345678901234567]-FIX[Y]*SGN[X]+[X-Y]^0.5)\n"
    "MATHTOOLS(A, 7, 5, X*X/3-Y/10+X*zq)\nMATHTOOLS(A, 8, 7, SIN[X]/[Y+3]+1.25-X/COS[Y]-2.5)\n"
    "MATHTOOLS(A, 9, 8, 7-X*3/7+V1/V2-[X*Y]/Y)\nMATHTOOLS(A, 10, 0, V1*2-V1^2+[V1&7]+SIN[X]/7+1.25)\n"
    "MATHTOOLS(A, 11, 0, ABS[0.12345678901234567]*X)\n";
const std::string fonctionsvaleurs =
    "X = i / 7 - 5\nY = i / 3 - 10\nV1 = i / 11 - 2\nV2 = i / 97\nIF(C, i = 40)\nX = 0 / 0\n"
    "ENDIF(A)\nIF(C, i = 45)\nX = 1E300 * 1E300\nENDIF(A)\nIF(C, i = 50)\nX = 0 * -1\nENDIF(A)\n"
    "IF(C, i = 52)\nY = 0\nENDIF(A)\nIF(C, i = 55)\nY = 1E-9\nENDIF(A)\nIF(C, i = 60)\nY = 2E15\n"
    "ENDIF(A)\nIF(C, i = 62)\nX = 1234567890123456.7\nENDIF(A)\nIF(C, i = 65)\nX = -1E20\nENDIF(A)\n"
    "IF(C, i = 67)\nV1 = 0\nENDIF(A)\nIF(C, i = 68)\nV2 = 1\nENDIF(A)\nIF(C, i = 70)\n"
    "MATHTOOLS(T, 1)\nENDIF(A)\nIF(C, i = 75)\nzq = 3\nENDIF(A)\nIF(C, i = 80)\nV1 = -0.75\n"
    "ENDIF(A)\nIF(C, i = 85)\nV1 = -3\nENDIF(A)\n";

TEST_F(DifferentielFormules, FonctionsEnBoucle)
{
    const CasDifferentiel cas[] = {
        {"plage_et_creneau",
         {fonctionsdepart + "i = 1\nLOOP(G, 1)\n" + fonctionsvaleurs +
          "MATHTOOLS(E, 1, 11, r)\nMATHTOOLS(E, 4, 5, e)\nMATHTOOLS(E, 9, 10, f)\nMATHTOOLS(D, 5, d)\n"
          "u[i] = r\nw[i] = e + f + d + V3 + FONC(10)\nENDLOOP(F, 100, 1, i)\n"}},
        {"fonction_nommee_comme_variable",
         {fonctionsdepart +
          "i = 1\nLOOP(G, 1)\nX = i / 7 - 5\nY = i / 3 - 10\nIF(C, i = 60)\ncos = i / 5\nENDIF(A)\n"
          "MATHTOOLS(E, 1, 2, r)\nu[i] = r + FONC(8)\nENDLOOP(F, 100, 1, i)\n"}},
        {"un_creneau_a_la_fois",
         {fonctionsdepart + "i = 1\nLOOP(G, 1)\n" + fonctionsvaleurs +
          "k = MOD(i, 11) + 1\nMATHTOOLS(D, k, d)\nu[i] = d\nw[i] = FONC(k) + FONC(1)\n"
          "ENDLOOP(F, 100, 1, i)\n"}},
        {"locales_d_un_bloc",
         {fonctionsdepart +
              "i = 1\nLOOP(G, 1)\nX = i / 7 - 5\nY = i / 3 - 10\nCALL(A, 20, i / 11 - 2, i / 97)\n"
              "u[i] = V5\nENDLOOP(F, 100, 1, i)\n",
          "IF(C, V1 > 2)\nV1 = 0 / 0\nENDIF(A)\nMATHTOOLS(E, 4, 6, V5)\nMATHTOOLS(D, 5, V6)\nV5 = V5 + V6\n"
          "ENDSUB(A)\n"}},
    };
    essaisinstr::comparer(std::begin(cas), std::end(cas));
    // (in passes: the values that the functions give up on come as the
    // loop goes)
    comparerenpasses(
        {{{"en_passes",
           {fonctionsdepart + "i = 1\nLOOP(G, 1)\nX = i / 7 - 5\nY = i / 3 - 10.1\nV1 = i / 11 - 2\n"
                              "V2 = i / 97\nMATHTOOLS(E, 1, 11, r)\nMATHTOOLS(E, 4, 5, e)\n"
                              "MATHTOOLS(E, 9, 10, f)\ns = s + r + e + f + V3\nENDLOOP(F, 100, 1, i)\n"}},
          true}});
}

// A formula of functions over a named variable that its loop ran again and
// again, run once more after the variable has taken another kind: the same
// state on both paths.
TEST_F(DifferentielFormules, FonctionsDUneVariableDUnAutreGenre)
{
    for (const uint8_t genre : {3, 5, 8, 9}) {
        int compile = -1;
        const std::string d = essais::deuxchemins([&] {
            compile =
                essais::compiler({fonctionsdepart + "i = 1\nLOOP(G, 1)\nX = i / 7 - 5\nY = i / 3\n"
                                                    "MATHTOOLS(E, 1, 2, r)\nu[i] = r\nENDLOOP(F, 80, 1, i)\n",
                                  "MATHTOOLS(E, 1, 2, r)\nMATHTOOLS(D, 1, d)\nENDSUB(A)\n"});
            essais::remettreadepart();
            Vexo::executer(10, 1);
            Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("X")) + 10, genre);
            Vexo::executer(20, 1);
        });
        EXPECT_EQ(d, "") << static_cast<int>(genre);
        EXPECT_EQ(compile, 0);
    }
}

// The watch falls on every statement in turn of a loop of formulas of
// functions that the passes run: the same statement and the same state on
// both paths.
TEST_F(DifferentielFormules, FonctionsSurveilleesDansLesPasses)
{
    const std::string boucle =
        depart + "MATHTOOLS(T, 0)\nMATHTOOLS(A, 1, 0, SIN[X]*COS[Y]+X/3)\n"
                 "MATHTOOLS(A, 2, 4, ABS[COS[X]]-LOG[Y]*V4)\ni = 1\nLOOP(G, 1)\nX = i / 100\n"
                 "Y = i / 300\nMATHTOOLS(E, 1, 2, r)\ns = s + r + V3\nENDLOOP(F, 70000, 1, i)\n";
    veillesenpasses(boucle, 4);
}

// A destination or a formula's variable of another kind, in a loop the
// passes run.
TEST_F(DifferentielFormules, PlagesEnPassesDUneVariableDUnAutreGenre)
{
    essaisregards::autresgenres({"MATHTOOLS(A, 1, 0, n+3)\ni = 1\nLOOP(G, 1)\nMATHTOOLS(E, 1, 2, v)\n"
                                 "MATHTOOLS(D, 1, w)\ns = s + v + w\nENDLOOP(F, 9, 1, i)",
                                 "MATHTOOLS(A, 1, 0, 2+3)\ni = 1\nLOOP(G, 1)\nMATHTOOLS(E, 1, 2, n)\n"
                                 "s = s + i\nENDLOOP(F, 9, 1, i)",
                                 "MATHTOOLS(A, 1, 0, 2+3)\ni = 1\nLOOP(G, 1)\nMATHTOOLS(D, 1, n)\n"
                                 "s = s + i\nENDLOOP(F, 9, 1, i)"});
}

} // namespace

namespace
{

// G rounds the same values from its decoded statement as from the bytes:
// halves going to the even neighbour at every number of places and past
// their bounds, places that are no whole numbers, negatives and -0, values
// past what the places can hold, infinities and NaN (given back as they
// are), locals and elements as value and destination, in loops the passes
// run; a destination of another kind by the run; and the watch on each
// statement of such a loop.
TEST_F(DifferentielFormules, Arrondis)
{
    comparerenpasses({
        {{"moities_a_chaque_place",
          {"i = 0\nLOOP(G, 0)\nx = (i * 2 + 1) / 8 - 3\nMATHTOOLS(G, x, 1, a)\nMATHTOOLS(G, x / 1000, 3, b)\n"
           "MATHTOOLS(G, x * 1E-14, 15, c)\nMATHTOOLS(G, x / 7, MOD(i, 17) - 0.5, d)\n"
           "MATHTOOLS(G, (i * 2 - 41) / 4, 1, e)\nt = t + a + b + c + d + e\nENDLOOP(F, 40, 1, i)\n"}},
         true},
        {{"places_hors_bornes",
          {"i = 0\nLOOP(G, 0)\nx = i / 3 - 2\nMATHTOOLS(G, x, -i, a)\nMATHTOOLS(G, x, 16 + i, b)\n"
           "MATHTOOLS(G, x, 0 / 0, c)\nMATHTOOLS(G, x, 1E300 * 1E300 * (i - 3), d)\nMATHTOOLS(G, x, 2.9, e)\n"
           "t = t + a + b + c + d + e\nENDLOOP(F, 7, 1, i)\n"}},
         true},
        {{"grands_et_non_nombres",
          {"i = 0\nLOOP(G, 0)\nx = (i - 4) * 1E300\nMATHTOOLS(G, x, 15, a)\nMATHTOOLS(G, 1E300 * x, 2, b)\n"
           "MATHTOOLS(G, 0 / 0 + i, 2, c)\nMATHTOOLS(G, -0.0004 * i, 3, d)\nMATHTOOLS(G, 9007199254740993 - "
           "i, 1, "
           "e)\nENDLOOP(F, 9, 1, i)\n"}},
         true},
        {{"locales",
          {"CALL(A, 20, 2.675, 3)\n",
           "i = 0\nLOOP(G, 0)\nMATHTOOLS(G, V1 * i, V2, V4)\nMATHTOOLS(G, V4 / 3, 1, V5)\n"
           "s = s + V4 + V5\nENDLOOP(F, 12, 1, i)\nENDSUB(A)\n"}},
         true},
        {{"elements",
          {"TABLE(A, u, 5)\nu[1] = 2.5\nMATHTOOLS(G, u[1], 1, u[2])\ni = 3\nMATHTOOLS(G, u[1] * 1.01, 1, "
           "u[i])\n"
           "MATHTOOLS(G, u[9], 2, a)\nMATHTOOLS(G, 6.25, 1, u[9])\nMATHTOOLS(G, 1.005, 2, b)\nz = 1\n"}},
         false},
    });
    essaisregards::autresgenres(
        {"MATHTOOLS(G, 2.5, 1, v)", "MATHTOOLS(G, n, 1, v)", "MATHTOOLS(G, 6, n, v)"});
    const std::string boucle =
        "i = 1\nLOOP(G, 1)\nx = i / 7\nMATHTOOLS(G, x, 2, r)\nMATHTOOLS(G, x * 3, 1, q)\n"
        "s = s + r + q\nENDLOOP(F, 50000, 1, i)\n";
    veillesenpasses(boucle, 4);
}

} // namespace

namespace
{

// The settings put back to their start (no bounding, no truncation,
// degrees, bounds and classes 0), which would otherwise keep what the run
// before left.
const std::string reglagesdepart = "MATHTOOLS(K, 0)\nMATHTOOLS(Q, 0)\nMATHTOOLS(T, 1)\nMATHTOOLS(M, 0, 0)\n"
                                   "MATHTOOLS(O, 0, 0, 0)\n";

// The settings letters O, P, N, L, S, R, T, U and V leave the same state
// from their decoded statements as from the bytes: values that are
// literals, variables, locals, expressions, negative, fractional, beyond
// their bounds, infinite or not a number; destinations that are variables,
// locals and elements (and one twice); the classes and bounds they write
// read back by assignments under each bounding, the angle unit by the
// trigonometric functions and the kept formulas; a statement of too few
// operands, and variables that hold texts or arrays by the run where a
// number is due.
TEST_F(DifferentielFormules, Reglages)
{
    const CasDifferentiel cas[] = {
        {"classes_ecrites_et_relues",
         {reglagesdepart +
          "V1 = -2.5\nx = 7\nMATHTOOLS(O, 1, x, V1)\nMATHTOOLS(P, a, b, V2)\n"
          "MATHTOOLS(O, -x * 2, 0 / 0, 1E300 * 1E300)\nMATHTOOLS(P, c, d, e)\n"
          "MATHTOOLS(O, MOD(x, 3), x / 3, -V1)\nMATHTOOLS(P, f, f, g)\n"
          "MATHTOOLS(M, 0, 10)\nMATHTOOLS(K, 2)\nh = -5\nk = 5\nl = 50\nMATHTOOLS(S, m)\n"
          "MATHTOOLS(K, 0)\nMATHTOOLS(O, -0.0, 1E-300, -1E300 * 1E300)\nMATHTOOLS(P, n, o, p)\n"
          "MATHTOOLS(O, -x, -V1, x)\nMATHTOOLS(P, q, r, V3)\nMATHTOOLS(O, -V1, x, -V1)\nMATHTOOLS(P, V3, s, "
          "q)\n"}},
        {"bornes_relues",
         {reglagesdepart + "MATHTOOLS(M, -3.5, 1E9)\nMATHTOOLS(N, lo, V3)\nMATHTOOLS(N, a, a)\n"
                           "MATHTOOLS(M, 0 / 0, -7)\nMATHTOOLS(N, b, c)\nMATHTOOLS(K, 1)\nd = 4\n"
                           "MATHTOOLS(N, V4, V5)\nMATHTOOLS(K, 0)\n"}},
        {"filtre_troncature_et_valeur_avant",
         {reglagesdepart +
          "MATHTOOLS(L, a)\nMATHTOOLS(K, 1)\nMATHTOOLS(L, b)\nMATHTOOLS(M, 0, 100)\n"
          "x = 150.7\nMATHTOOLS(S, c)\nMATHTOOLS(R, d)\nMATHTOOLS(Q, 1)\nMATHTOOLS(R, e)\n"
          "y = -3.7\nMATHTOOLS(S, V4)\nMATHTOOLS(K, 2)\nMATHTOOLS(L, V5)\nMATHTOOLS(O, 1.5, 2.5, 3.5)\n"
          "z = 40\nMATHTOOLS(S, f)\nMATHTOOLS(Q, 0)\nMATHTOOLS(R, g)\nw = 0 / 0\nMATHTOOLS(S, h)\n"
          "MATHTOOLS(K, 0)\nMATHTOOLS(L, k)\n"}},
        {"unites_et_constantes",
         {reglagesdepart +
          "MATHTOOLS(U, a)\nMATHTOOLS(T, 0)\nMATHTOOLS(U, b)\nc = SIN(30) + ATN(1)\n"
          "MATHTOOLS(T, 1.9)\nMATHTOOLS(U, d)\ne = SIN(30) + ACO(0)\nMATHTOOLS(T, 0 / 0)\n"
          "MATHTOOLS(U, f)\nx = 0.5\nMATHTOOLS(T, x + 0.5)\nMATHTOOLS(U, V2)\ng = COS(60)\n"
          "MATHTOOLS(T, -5)\nMATHTOOLS(U, h)\nMATHTOOLS(T, 1E300 * 1E300)\nMATHTOOLS(U, k)\n"
          "MATHTOOLS(T, 2)\nMATHTOOLS(U, l)\nMATHTOOLS(A, 1, 0, SIN[30]+ATN[1])\nMATHTOOLS(D, 1, m)\n"
          "MATHTOOLS(T, 0.99)\nMATHTOOLS(D, 1, n)\nMATHTOOLS(V, 0, p0)\nMATHTOOLS(V, 1, p1)\n"
          "MATHTOOLS(V, 2, p2)\nMATHTOOLS(V, 2.9, p3)\nMATHTOOLS(V, 3, p4)\nMATHTOOLS(V, -1, p5)\n"
          "MATHTOOLS(V, 0 / 0, p6)\nMATHTOOLS(V, 1E300 * 1E300, V6)\nMATHTOOLS(V, x * 2, V7)\n"
          "MATHTOOLS(V, x, p7)\nMATHTOOLS(V, x * 3, p8)\nMATHTOOLS(V, -x, p9)\n"
          "MATHTOOLS(T, 1)\n"}},
        {"locales_d_un_autre_script",
         {reglagesdepart +
              "MATHTOOLS(M, -1, 1)\nMATHTOOLS(O, 3, 4, 5)\nCALL(A, 20, 2, 0, 1)\nMATHTOOLS(U, u)\n",
          "MATHTOOLS(O, V1 * 3, V2, -V0)\nMATHTOOLS(P, V4, V5, V6)\nMATHTOOLS(N, V7, V8)\nMATHTOOLS(T, V2)\n"
          "MATHTOOLS(U, V9)\nMATHTOOLS(V, V0, V3)\nMATHTOOLS(L, V1)\nMATHTOOLS(R, V2)\nMATHTOOLS(S, V0)\n"
          "ENDSUB(A)\n"}},
        {"elements",
         {reglagesdepart +
          "TABLE(A, u, 5)\nu[1] = 2\nMATHTOOLS(O, u[1], 2, u[1] * 3)\nMATHTOOLS(P, u[0], u[1], u[2])\n"
          "i = 3\nMATHTOOLS(N, u[i], u[4])\nMATHTOOLS(T, u[5])\nMATHTOOLS(U, u[i])\n"
          "MATHTOOLS(V, u[1], u[5])\nMATHTOOLS(S, u[9])\nz = 1\n"}},
        // (O of two numbers compiles; the third read fails at the run)
        {"trop_peu", {reglagesdepart + "MATHTOOLS(O, 1, 2)\nMATHTOOLS(P, a, b, c)\n"}},
    };
    essaisinstr::comparer(std::begin(cas), std::end(cas));
    essaisregards::autresgenres({"MATHTOOLS(O, n, 2, 3)", "MATHTOOLS(P, n, v, w)", "MATHTOOLS(P, v, w, n)",
                                 "MATHTOOLS(N, v, n)", "MATHTOOLS(T, n)", "MATHTOOLS(U, n)",
                                 "MATHTOOLS(V, n, v)", "MATHTOOLS(V, 1, n)", "MATHTOOLS(L, n)",
                                 "MATHTOOLS(R, n)", "MATHTOOLS(S, n)"});
}

// The watch falls on every statement in turn of a loop that writes and
// reads back every setting (the statements before it shift it): the same
// statement and the same state on both paths, the letters run from their
// decoded statements.
TEST_F(DifferentielFormules, ReglagesSurveilles)
{
    const std::string boucle =
        "LOOP(G, 1)\nMATHTOOLS(O, MOD(i, 3), i, -i)\nMATHTOOLS(P, a, b, V3)\nMATHTOOLS(M, -i, i)\n"
        "MATHTOOLS(N, lo, hi)\nMATHTOOLS(K, MOD(i, 3))\nx = MOD(i * 7, 301) - 150.5\nMATHTOOLS(S, r)\n"
        "MATHTOOLS(L, m)\nMATHTOOLS(K, 0)\nMATHTOOLS(T, MOD(i, 2))\nMATHTOOLS(U, u)\n"
        "MATHTOOLS(V, MOD(i, 3), c)\nMATHTOOLS(R, t)\ns = s + a + b + V3 + lo + hi + r + m + u + c + t + "
        "SIN(30) + x\n"
        "ENDLOOP(F, 70000, 1, i)\nMATHTOOLS(T, 1)\n";
    essaisinstr::veilleschaqueenonce(
        reglagesdepart, boucle, [] {},
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee && e.code == octetinstr(Vexo::Instr::MATHTOOLS) &&
                   std::string_view("ONPLSRTUV").find(static_cast<char>(e.lettre)) != std::string_view::npos;
        },
        // (with the T and O of the start and the T after the loop)
        9 + 3);
}

} // namespace

namespace
{

// The formulas' slots emptied, and a text of 300 characters in l$ (longer
// than the texts kept with their forms).
const std::string textesdepart =
    "MATHTOOLS(C)\nl$(X, V1*2+)\nLOOP(A, 74)\nl$(J, V1*2+)\nENDLOOP(A)\nl$(J, 1)\n";

// True for a decoded statement of MATHTOOLS A, B or C.
bool lettretexte(const Vexo::Enonce& e)
{
    return e.sorte == Vexo::Sorte::lettredecodee && e.code == octetinstr(Vexo::Instr::MATHTOOLS) &&
           (e.lettre == 'A' || e.lettre == 'B' || e.lettre == 'C');
}

// MATHTOOLS A, B and C leave the same state from their decoded statements
// as from the bytes (the slots' texts and targets among it): texts that are
// literals, text variables, text locals and elements of text tables of one
// and two indices (plain and worked-out indices, refused ones); texts in
// lower case, with round brackets, blanks around, letters of the code page
// beyond ASCII, brackets that do not pair up, blank and empty texts, a
// text longer than those kept; slots and targets negative, fractional,
// beyond their bounds, infinite, not a number, expressions; B into text
// variables and locals, an element, a literal;
// C between them; the texts read back by B and worked out by D.
TEST_F(DifferentielFormules, TextesDesFormules)
{
    const CasDifferentiel cas[] = {
        {"litteraux",
         {textesdepart +
          "V1 = 3\nV2 = 4\nMATHTOOLS(A, 1, 0, v1*(v2+3))\nMATHTOOLS(B, 1, a$, q)\n"
          "MATHTOOLS(D, 1, a)\nMATHTOOLS(A, 2, 3,   v2-v1  )\nMATHTOOLS(B, 2, b$, q)\n"
          "t$(X, [v1]+2)\nt$(F, 2, 5)\nMATHTOOLS(A, 2, 4, t$)\nMATHTOOLS(B, 2, c$, q)\nMATHTOOLS(A, 3, 10, "
          "abs[v1]*\xe9)\n"
          "MATHTOOLS(B, 3, d$, q)\nMATHTOOLS(A, 3, 5,    )\nMATHTOOLS(B, 3, e$, q)\n"
          "MATHTOOLS(A, 4, 2, v1*(v2-(v1+1)))\nMATHTOOLS(B, 4, f$, q)\nMATHTOOLS(E, 1, 4, g)\n"}},
        {"variables_et_locales",
         {textesdepart +
              "t$(X, sin[v1]+v2*(v1-1))\nMATHTOOLS(A, 7, 2, t$)\nMATHTOOLS(B, 7, V3$, q)\n"
              "t$(X, v1*(v1+2))\nt$(F, 4, 5)\nMATHTOOLS(A, 7, 2, t$)\nMATHTOOLS(B, 7, u$, q)\nt$(X,  )\n"
              "MATHTOOLS(A, 8, 6, t$)\nMATHTOOLS(A, 8, 6, t$)\nMATHTOOLS(B, 8, w$, q)\n"
              "MATHTOOLS(A, 9, 1, l$)\nMATHTOOLS(B, 9, x$, q)\nMATHTOOLS(D, 9, y)\n"
              "l$(J, 7)\nMATHTOOLS(A, 9, 1, l$)\nMATHTOOLS(B, 9, xb$, q)\nMATHTOOLS(D, 9, yb)\n"
              "CALL(A, 20, 2, 5)\nMATHTOOLS(B, 5, z$, q)\n",
          "V1$(X, v1#3+v2)\nMATHTOOLS(A, V1, V2, V1$)\nMATHTOOLS(B, V1, V2$, V4)\nMATHTOOLS(D, 2, V5)\n"
          "MATHTOOLS(A, 5, V1, V2$)\nMATHTOOLS(B, 5, V3$, V6)\nENDSUB(A)\n"}},
        {"elements",
         {textesdepart +
          "TABLE(A, c$, 4)\nTABLE(A, g$, 2, 2)\nc$[0](X, v1*v2+3)\nc$[1](X, v1-(v2*2))\n"
          "c$[2](X, [v1+v2]*[v1-v2])\nc$[3](X, [v1]+2)\nc$[3](F, 2, 5)\ng$[1, 2](X, v2^2)\ni = 0\nLOOP(G, "
          "1)\n"
          "MATHTOOLS(A, 1, i, c$[i])\nMATHTOOLS(B, 1, a$, q)\nMATHTOOLS(A, 2, 0, c$[i + 1])\n"
          "MATHTOOLS(B, 2, b$, q)\nENDLOOP(F, 4, 1, i)\nMATHTOOLS(A, 3, 0, g$[1, 2])\n"
          "MATHTOOLS(B, 3, d$, q)\nj = 1\nMATHTOOLS(A, 4, 0, g$[j, j + 1])\nMATHTOOLS(B, 4, e$, q)\n"
          "MATHTOOLS(A, 5, 0, c$[9])\nMATHTOOLS(B, 5, f$, q)\n"}},
        {"creneaux_et_cibles",
         {textesdepart +
          "x = 2.7\nMATHTOOLS(A, x, x * 3, v1+1)\nMATHTOOLS(A, -4, -2, v1+2)\n"
          "MATHTOOLS(A, 200, 11, v1+3)\nMATHTOOLS(A, 127.9, 9.99, v1+4)\n"
          "MATHTOOLS(A, 0 / 0, 0 / 0, v1+5)\nMATHTOOLS(A, 1E300 * 1E300, 1E300 * 1E300, v1+6)\n"
          "MATHTOOLS(A, MOD(x * 10, 7), MOD(x, 2), v1+7)\nMATHTOOLS(A, -x, -x, v1+8)\n"
          "MATHTOOLS(B, x, a$, q)\nMATHTOOLS(B, -3, b$, q)\nMATHTOOLS(B, 1E9, c$, q)\n"
          "MATHTOOLS(B, 0 / 0, d$, q)\nMATHTOOLS(B, MOD(x * 10, 7), e$, q)\n"
          "MATHTOOLS(B, 127.5, f$, q)\nMATHTOOLS(E, 0, 128, g)\n"}},
        {"effacees",
         {textesdepart +
          "MATHTOOLS(A, 1, 3, v1*2)\nMATHTOOLS(A, 128, 10, v1*3)\nMATHTOOLS(C)\n"
          "MATHTOOLS(B, 1, a$, q)\nMATHTOOLS(B, 128, b$, q)\nMATHTOOLS(D, 1, d)\n"
          "MATHTOOLS(A, 2, 1, v1)\nMATHTOOLS(C)\nMATHTOOLS(E, 0, 128, e)\nMATHTOOLS(B, 2, c$, q)\n"}},
        {"destinations_refusees",
         {textesdepart + "MATHTOOLS(A, 1, 0, v1+1)\n"
                         "TABLE(A, h$, 3)\nMATHTOOLS(B, 1, h$[2], q)\nMATHTOOLS(B, 1, c$, q)\n"
                         "MATHTOOLS(B, 1, texte, q)\n"}},
    };
    essaisinstr::comparer(std::begin(cas), std::end(cas));
    essaisregards::autresgenres({"MATHTOOLS(A, 1, 0, m$)", "MATHTOOLS(A, n, 0, v1*2)",
                                 "MATHTOOLS(A, 1, n, V1$)", "MATHTOOLS(B, 1, m$, n)",
                                 "MATHTOOLS(B, n, m$, q)"});
}

// A slot whose texts take turns, more of them than are kept with their
// forms, and a text changed in its variable between two stores: every
// store gives the slot the form of the text it is given, as the bytes do;
// the watch falls on every statement of the loop in turn, the A, B and C
// of the loop and the C before it run from their decoded statements.
TEST_F(DifferentielFormules, TextesEnAlternance)
{
    const std::string avant =
        textesdepart + "TABLE(A, c$, 11)\nc$[0](X, v1*v2+3)\nc$[1](X, v1-v2*2)\nc$[2](X, [v1+v2]*(v1-v2))\n"
                       "c$[3](X, v1#7+v2)\nc$[4](X, v1*v2+4)\nc$[5](X, [v1]+2)\nc$[5](F, 2, 5)\n"
                       "c$[6](X,  v1*v2+3)\n"
                       "c$[7](X, V1*V2+3)\nc$[8](X, abs[v2]+1)\nc$[9](X,  )\nc$[10](X, v1^2)\n"
                       "c$[11](X, v2/v1)\n";
    const std::string boucle =
        "LOOP(G, 1)\nk = MOD(i * 5, 12)\nV1 = MOD(i, 50) + 1\nV2 = MOD(i, 9)\nMATHTOOLS(A, 1, 0, c$[k])\n"
        "MATHTOOLS(B, 1, f$, q)\nf$(L, l)\nMATHTOOLS(D, 1, d)\nMATHTOOLS(A, 2, 3, l$)\n"
        "MATHTOOLS(A, 3, 0, t$)\nMATHTOOLS(B, 3, V1$, q)\nt$(X, v1+)\nt$(J, k)\n"
        "s = s + l + d + FONC(2) + FONC(3)\nIF(J, MOD(i, 100) = 0)\nMATHTOOLS(C)\n"
        "ENDLOOP(F, 8000, 1, i)\n";
    // (with the C before the loop)
    essaisinstr::veilleschaqueenonce(
        avant, boucle, [] {}, lettretexte, 6 + 1);
}

} // namespace

namespace
{

// The values of V1 the formulas are worked out over: of both signs,
// fractions, -0, huge, NaN and infinite.
const char* const valeursdeblancs[] = {"3",     "-2.5", "0 * -1",      "1 / 3",  "-7",
                                       "1E200", "0.1",  "SQRN(-1, 2)", "-1 / 0", "4"};

// A program that works the formula of slot 1 out for each value, through
// FONC, D and E (into the target V3), then by FONC in a loop over a grid.
std::string programmeblancs(const std::string& formule)
{
    std::string p = depart + "w = 2\nV2 = -3\nMATHTOOLS(A, 1, 4, " + formule + ")\n";
    for (std::size_t k = 0; k < std::size(valeursdeblancs); ++k) {
        const std::string n = std::to_string(k);
        p += "V1 = " + std::string(valeursdeblancs[k]) + "\nf" + n + " = FONC(1)\nMATHTOOLS(D, 1, d" + n +
             ")\nMATHTOOLS(E, 1, 2, e" + n + ")\ng" + n + " = V3\n";
    }
    return p +
           "s = 0\ni = 0\nLOOP(A, 40)\nV1 = (i - 20) / 8\nv = FONC(1)\ns = s + v\ni = i + 1\nENDLOOP(A)\n";
}

// The values programmeblancs leaves, each written exactly.
std::string laissesparblancs()
{
    std::string r;
    auto ecrire = [&r](double v) {
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        r += std::to_string(b) + " ";
    };
    for (std::size_t k = 0; k < std::size(valeursdeblancs); ++k)
        for (const char* x : {"f", "d", "e", "g"})
            ecrire(essais::nombre(x + std::to_string(k)));
    ecrire(essais::nombre("s"));
    return r;
}

// Formulas whose blanks (spaces and tabs) change nothing once dropped.
const char* const formulesblanches[] = {
    "V1*V1 - 2",
    "V1^3 - 6*V1^2 + 11*V1 - 6",
    " 2 * V1 ^ 2 - 3 * V1 - 1 ",
    "[ V1 + 1 ] * [ V1 - V2 ]",
    "V2 - - V1",
    "V1 * - V2 + w",
    "w * 2 + V1 / [ V2 ]",
    "ABS [ V1 ] + SGN [ V2 - V1 ]",
    "V1 # 3 + V1 & 7 - V1 \\ 2",
    "\tV1\t+\t1\t",
    "= V1 + 1",
    "V1 ^ 0.5 + INT [ V1 / 2 ]",
};

std::string sansblancs(const std::string& f)
{
    std::string r;
    for (char c : f)
        if (c != ' ' && c != '\t')
            r += c;
    return r;
}

} // namespace

// Kept formulas written with blanks around every operator, in brackets, at
// the ends and with tabs, over locals of both signs, -0, NaN and huge
// values: both paths leave the same state, and the formula the values it
// gives without its blanks.
TEST_F(DifferentielFormules, FormulesAvecDesBlancs)
{
    std::vector<CasDifferentiel> cas;
    for (const char* f : formulesblanches)
        cas.push_back({f, {programmeblancs(f)}});
    essaisinstr::comparer(cas.data(), cas.data() + cas.size());
    for (const char* f : formulesblanches) {
        for (const bool decode : {false, true}) {
            Vexo::activerdecodage(decode);
            ASSERT_EQ(essais::compiler({programmeblancs(f)}), 0) << f;
            essais::remettreadepart();
            Vexo::executer(10, 1);
            const std::string avec = laissesparblancs();
            ASSERT_EQ(essais::compiler({programmeblancs(sansblancs(f))}), 0) << f;
            essais::remettreadepart();
            Vexo::executer(10, 1);
            EXPECT_EQ(avec, laissesparblancs()) << f << (decode ? " decoded" : "");
        }
    }
    Vexo::activerdecodage(true);
    essaisregards::autresgenres({"MATHTOOLS(A, 1, 0, n * 2 + V1)\nv = FONC(1) + 1\nMATHTOOLS(D, 1, w)",
                                 "x = 0.75\nMATHTOOLS(A, 1, 0,  x * n / 8 + x )\nMATHTOOLS(E, 1, 1, v)"});
}

// Blanks between two characters of words or numbers join them once the
// values are in: a local next to a digit or to a local, a number broken
// by a blank, a named variable next to a local.
TEST_F(DifferentielFormules, BlancsQuiJoignent)
{
    const std::pair<const char*, double> cas[] = {
        {"V1 2", 42}, {"2 V1", 24}, {"1 .5 + V1", 5.5}, {"V1 V1", 44}, {"w V1 + 1", 25}, {"V1 - 1 2", -8},
    };
    for (auto [f, attendu] : cas) {
        const std::string source =
            depart + "w = 2\nV1 = 4\nMATHTOOLS(A, 1, 0, " + f + ")\nr = FONC(1)\nMATHTOOLS(D, 1, q)\n";
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins({source}, compile), "") << f;
        EXPECT_EQ(compile, 0) << f;
        EXPECT_EQ(essais::nombre("r"), attendu) << f;
        EXPECT_EQ(essais::nombre("q"), attendu) << f;
    }
}

// The watch falls on every statement of a loop of formulas with blanks in
// turn: the same statement and the same state on both paths.
TEST_F(DifferentielFormules, BlancsSurveilles)
{
    for (int decalage = 0; decalage < 6; ++decalage) {
        std::string source =
            depart + "MATHTOOLS(A, 1, 0, V1*V1 - 2)\nMATHTOOLS(A, 2, 3,  w * V1 - [ V2 + 1 ] )\n";
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source += "w = 3\nLOOP(G, 1)\nV1 = i / 500\nv = FONC(1)\nMATHTOOLS(D, 2, u)\nIF(J, (v * p) < 0)\n"
                  "c = c + 1\np = v\ns = s + v + u\nENDLOOP(F, 70000, 1, i)\n";
        const std::vector<std::string> chemins[2] = {essaisinstr::veilles(source, false),
                                                     essaisinstr::veilles(source, true)};
        EXPECT_GE(chemins[0].size(), 1u);
        EXPECT_EQ(chemins[0], chemins[1]) << decalage;
    }
}
