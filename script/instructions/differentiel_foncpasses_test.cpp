// Assignments whose value calls FONC, in loops that the passes run (FONC
// alone, and as an operand of the expressions the passes work out): each
// program runs from the bytes alone and from the decoded forms, and both
// leave the same state, the FONC statements among the steps of the passes.
// Slots out of range, negative, fractional, NaN, -0 and infinite, read from
// literals, variables, locals and worked-out numbers; slots empty, of a text
// that has no form, changed by MATHTOOLS A inside the loop (the passes stop
// before it) and by a block called outside them; formulas over locals and
// named variables that the text evaluator puts in as text; the filter and
// the truncation; destinations that are variables, locals and elements, and
// of another kind; and the watch on every statement of such a loop.
#include "script/instructions/essaisdeuxchemins.h"

#include <string>
#include <vector>

#include "script/interpreter/vexo_interne.h"

namespace
{

using essaisinstr::HoteSurveille;

class DifferentielFoncPasses : public essaisinstr::DeuxChemins<HoteSurveille>
{
};

// The slots emptied and the settings that shape a result put back, which
// would otherwise keep what the run before left.
const std::string departfonc = "MATHTOOLS(C)\nMATHTOOLS(K, 0)\nMATHTOOLS(Q, 0)\nMATHTOOLS(T, 1)\n";

// True when a loop of the last script's form runs as a step of its passes
// an assignment whose value calls FONC.
bool foncenpasses(int script)
{
    const int32_t tete = Vexo::adressescript(static_cast<int16_t>(script));
    const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
    if (f == nullptr)
        return false;
    for (const Vexo::Corps& c : f->corps)
        for (uint32_t k = c.premiere; k < c.premiere + c.nombre; ++k) {
            const Vexo::EtapeCorps& p = f->etapes[k];
            const Vexo::Enonce& e = f->enonces[p.enonce];
            if ((p.geste == Vexo::Geste::calcule || p.geste == Vexo::Geste::element) &&
                f->expressions[static_cast<std::size_t>(e.aux)].effets)
                return true;
        }
    return false;
}

struct CasFonc {
    const char* nom;
    std::vector<std::string> scripts;
    bool passes; // a FONC assignment of its last script must be a step of the passes
};

void comparerfoncs(std::initializer_list<CasFonc> lignes)
{
    for (const CasFonc& c : lignes) {
        int compile = -1;
        bool passes = false;
        const std::string d = essais::deuxchemins([&] {
            compile = essais::compiler(c.scripts);
            essais::remettreadepart();
            Vexo::executer(10, 1);
            passes = foncenpasses(10 * static_cast<int>(c.scripts.size()));
        });
        EXPECT_EQ(d, "") << c.nom;
        EXPECT_EQ(compile, 0) << c.nom;
        if (c.passes) {
            EXPECT_TRUE(passes) << c.nom;
        }
    }
}

TEST_F(DifferentielFoncPasses, CreneauxEtValeurs)
{
    comparerfoncs({
        // the slot from a variable that goes out of 0 .. 128 on both sides,
        // through fractions and -0, NaN and the infinities
        {"creneaux_hors_plage",
         {departfonc + "MATHTOOLS(A, 0, 0, V1*2+1)\nMATHTOOLS(A, 1, 0, V1-3)\nMATHTOOLS(A, 128, 0, V1/7)\n"
                       "TABLE(A, k, 9)\nk[0] = -1\nk[1] = 0 * -1\nk[2] = 0.99\nk[3] = 1.5\nk[4] = 128.7\n"
                       "k[5] = 129\nk[6] = 0 / 0\nk[7] = 1E300 * 1E300\nk[8] = -1E300 * 1E300\nk[9] = 128\n"
                       "i = 0\nLOOP(A, 40)\nm = MOD(i, 10)\nj = k[m]\nV1 = i / 3 - 4\nv = FONC(j)\n"
                       "s = s + v\ni = i + 1\nENDLOOP(A)\n"},
         true},
        // FONC among the operands of the expressions the passes work out,
        // its slot a worked-out number, into variables, locals and an
        // element
        {"operandes",
         {departfonc + "CALL(A, 20, 2, 0.5)\n",
          "MATHTOOLS(A, 1, 0, V1*V1-2)\nMATHTOOLS(A, 2, 0, 2*V1^2-3*V1-1)\nMATHTOOLS(A, 3, 0, V2+V1)\n"
          "TABLE(A, t, 5)\ni = 0\nLOOP(A, 30)\nV1 = i / 4 - 3\nV3 = FONC(V2 * 2 - 1) * 3 + 1\n"
          "w = -FONC(1)\nx = 2 - FONC(MOD(i, 3) + 1)\nq = MOD(i, 5)\nt[q] = FONC(3) + x\n"
          "y = MAX(FONC(2), 0) + ABS(FONC(1) * V3)\ns = s + V3 + w + x + y + t[2]\ni = i + 1\n"
          "ENDLOOP(A)\nENDSUB(A)\n"},
         true},
        // an empty slot, one of a text the form reader gives up on, one
        // whose value has no number (a division by 0), one over named
        // variables, and one over a named variable of no number yet
        {"textes",
         {departfonc +
          "MATHTOOLS(A, 2, 0, V1++*3)\nMATHTOOLS(A, 3, 0, 1/[V1-V1])\nMATHTOOLS(A, 4, 0, xa*V1+yb)\n"
          "MATHTOOLS(A, 5, 0, zq+1)\nMATHTOOLS(A, 6, 0, SQR[V1]-LOG[V1])\nxa = 3\nV1 = 0\n"
          "LOOP(G, 1)\nV1 = V1 + 0.25\nxa = xa * -1\nyb = V1 / 3\na = FONC(1) + FONC(2)\n"
          "b = FONC(3)\nc = FONC(4) * 2\nd = FONC(5)\ne = FONC(6)\n"
          "s = s + a + c + e\nENDLOOP(F, 30, 1, i)\n"},
         true},
        // the filter and the truncation on (the passes that filter)
        {"filtre",
         {departfonc + "MATHTOOLS(A, 1, 0, V1*7-20)\nMATHTOOLS(M, -5, 2)\nMATHTOOLS(K, 1)\nV1 = 0\n"
                       "LOOP(A, 20)\nV1 = V1 + 0.3\nv = FONC(1)\nw = FONC(1) * 3\ns = s + v + w\nENDLOOP(A)\n"
                       "MATHTOOLS(K, 0)\nMATHTOOLS(Q, 1)\nLOOP(A, 20)\nV1 = V1 - 0.45\nv = FONC(1) / 4\n"
                       "s = s + v\nENDLOOP(A)\nMATHTOOLS(Q, 0)\nMATHTOOLS(S, r)\n"},
         true},
        // FONC in the conditions of IF beside the assignments, the last
        // statement of the loop to write the raw value (the conditions
        // stay the run loop's)
        {"conditions",
         {departfonc +
          "MATHTOOLS(A, 2, 0, x#3-1)\nLOOP(G, 1)\nw = FONC(2) * x\nIF(J, FONC(2) > 0)\nn = n + x\n"
          "IF(C, FONC(2) + x > 7)\nm = m + 1\nENDIF(A)\nENDLOOP(F, 12, 1, x)\n"},
         false},
        // the bounding switched on and off inside the loop (MATHTOOLS K,
        // whose loops write their assignments through a call)
        {"bornage_dans_la_boucle",
         {departfonc + "MATHTOOLS(A, 1, 0, V1*V1-4)\nMATHTOOLS(M, -3, 3)\ni = 1\nLOOP(G, 1)\nV1 = i / 4\n"
                       "MATHTOOLS(K, MOD(i, 2))\nv = FONC(1)\nw = FONC(1) * 2 + v\ns = s + v + w\n"
                       "ENDLOOP(F, 30, 1, i)\nMATHTOOLS(K, 0)\nMATHTOOLS(S, r)\n"},
         true},
        // the slot read from an element whose index leaves the array's
        // bounds at the end: the run stops there with its status
        {"indice_hors_bornes",
         {departfonc + "MATHTOOLS(A, 1, 0, V1+1)\nMATHTOOLS(A, 2, 0, V1*3)\nTABLE(A, u, 6)\nu[3] = 1\n"
                       "u[4] = 2\ni = 0\nLOOP(A, 9)\nV1 = i\nm = MOD(i, 5)\nv = FONC(u[m]) * 2\n"
                       "s = s + v\ni = i + 1\nENDLOOP(A)\nLOOP(G, 1)\nV1 = i\nv = FONC(u[i])\n"
                       "s = s + v\nENDLOOP(F, 12, 1, i)\n"},
         true},
        // formulas that read no value twice, of whole numbers and of
        // fractions, over locals that are fractions, -0, NaN and infinite,
        // a slot's text changed between two runs of the loop into one of
        // the same length that reads a value twice and back
        {"sans_valeur_relue",
         {departfonc +
          "TABLE(A, u, 7)\nu[0] = 0 * -1\nu[1] = 1 / 3\nu[2] = 0 / 0\nu[3] = 1E300 * 1E300\n"
          "u[4] = -2.5\nu[5] = 7\nu[6] = 0.1\nu[7] = 1E15\nk = 0\nLOOP(A, 3)\n"
          "IF(J, k = 1)\nMATHTOOLS(A, 2, 0, V1^2-V2)\nIF(J, k = 2)\nMATHTOOLS(A, 2, 0, V1*V2-2)\n"
          "IF(J, k = 0)\nMATHTOOLS(A, 2, 0, V1*V2-2)\nMATHTOOLS(A, 3, 0, V1/3+V2)\n"
          "MATHTOOLS(A, 4, 0, [V1*V2]&7)\ni = 0\nLOOP(A, 40)\nm = MOD(i, 8)\nV1 = u[m]\n"
          "V2 = i / 8 - 2\nv = FONC(2)\nw = FONC(3) * 2 - FONC(4)\ns = s + v + w\ni = i + 1\n"
          "ENDLOOP(A)\nk = k + 1\nENDLOOP(A)\n"},
         true},
        // formulas of the short programs whose values are fractions run
        // after run, then whole numbers, -0, NaN and the infinities, a
        // slot's text changed into one of the same length on the way, and
        // powers of fractions
        {"courts_abandonnes",
         {departfonc + "MATHTOOLS(A, 1, 0, V1*V2+3)\nMATHTOOLS(A, 2, 0, V1*V1-2)\n"
                       "MATHTOOLS(A, 3, 0, V1^3-6*V1^2+11*V1-6)\nTABLE(A, u, 4)\nu[0] = 0 * -1\n"
                       "u[1] = 0 / 0\nu[2] = 1E300 * 1E300\nu[3] = -1E300 * 1E300\nu[4] = 1E15\ni = 0\n"
                       "LOOP(A, 70)\nm = MOD(i, 5)\nV1 = i / 8\nIF(J, i > 20)\nV1 = i - 30\n"
                       "IF(J, i > 45)\nV1 = u[m]\nIF(J, i > 60)\nV1 = i / 5000\nV2 = MOD(i, 7) - 3\n"
                       "IF(J, i = 33)\nMATHTOOLS(A, 1, 0, V1*V2+4)\nv = FONC(1)\nw = FONC(2) * 2 - FONC(3)\n"
                       "s = s + v + w\ni = i + 1\nENDLOOP(A)\n"},
         true},
        // squares and cubes of locals and of differences (of either sign),
        // worked out without pow where the doubles about them round alike,
        // and a program of locals alone that reads none twice by the
        // resolved steps, over fractions of few digits and of many, whole
        // numbers, -0, NaN, the infinities and values past 1e15
        {"carres_et_cubes",
         {departfonc + "MATHTOOLS(A, 1, 0, V1^2*V2+V2^3)\nMATHTOOLS(A, 2, 0, [V1-V2]^2-V1^3)\n"
                       "MATHTOOLS(A, 3, 0, V1*V2-7)\nMATHTOOLS(A, 4, 0, 2*V1^2-3*V1-1)\nTABLE(A, u, 5)\n"
                       "u[0] = 0 * -1\nu[1] = 0 / 0\nu[2] = 1E300 * 1E300\nu[3] = -1E300 * 1E300\n"
                       "u[4] = 3E15\nu[5] = 1 / 3\ni = 0\nLOOP(A, 90)\nm = MOD(i, 6)\nV1 = i / 5000\n"
                       "V2 = 2.5 - i / 16\nIF(J, i > 30)\nV1 = i / 7 - 6\nIF(J, i > 55)\nV2 = i - 70\n"
                       "IF(J, i > 75)\nV1 = u[m]\nv = FONC(1) + FONC(2)\nw = FONC(3) - FONC(4)\n"
                       "s = s + v + w\ni = i + 1\nENDLOOP(A)\n"},
         true},
        // radians and degrees, values the formula's steps round to 15
        // digits
        {"arrondis",
         {departfonc + "MATHTOOLS(T, 0)\nMATHTOOLS(A, 1, 0, SIN[V1]*COS[V1]+V1/3)\n"
                       "MATHTOOLS(A, 2, 0, V1*V1*V1-0.1)\ni = 1\nLOOP(G, 1)\nV1 = i / 1000 + i / 7\n"
                       "d = FONC(1)\ne = FONC(2) + d\nIF(J, (d * e) < 0)\nc = c + 1\nENDLOOP(F, 60, 1, i)\n"
                       "MATHTOOLS(T, 1)\n"},
         true},
    });
}

// A formula changed between passes: by MATHTOOLS A inside the loop (the
// passes stop before it and start again after it), from a text that has no
// form to one that has and back, emptied; by a block called in a branch;
// and by the loop around the one the passes run, between two of its runs.
TEST_F(DifferentielFoncPasses, FormulesChangees)
{
    comparerfoncs({
        {"dans_la_boucle",
         {departfonc + "MATHTOOLS(A, 1, 0, V1*3)\ni = 1\nLOOP(G, 1)\nV1 = i / 2\nv = FONC(1)\ns = s + v\n"
                       "IF(J, i = 10)\nMATHTOOLS(A, 1, 0, V1*V1-i)\nIF(J, i = 20)\nMATHTOOLS(A, 1, 0, V1++)\n"
                       "IF(J, i = 30)\nMATHTOOLS(A, 1, 0, )\nIF(J, i = 35)\nMATHTOOLS(A, 1, 0, [V1+1]#3)\n"
                       "ENDLOOP(F, 45, 1, i)\n"},
         true},
        {"par_un_bloc",
         {departfonc + "MATHTOOLS(A, 4, 0, [x*3+1]#7)\nx = 1\nLOOP(G, 1)\ny = FONC(4) + x\ns = y * 2 + s\n"
                       "IF(C, MOD(x, 4) = 0)\nCALL(A, 20)\nENDIF(A)\nIF(C, MOD(x, 9) = 0)\nCALL(A, 30)\n"
                       "ENDIF(A)\nENDLOOP(F, 40, 1, x)\n",
          "MATHTOOLS(A, 4, 0, x*2-3)\nENDSUB(A)\n", "MATHTOOLS(A, 4, 0, [x*3+1]#7)\nENDSUB(A)\n"},
         false},
        // between two runs of the inner loop, by the loop around it
        {"hors_de_la_boucle",
         {departfonc + "k = 1\nLOOP(A, 4)\nIF(J, k = 2)\nMATHTOOLS(A, 3, 0, V1*k-1)\nIF(J, k = 3)\n"
                       "MATHTOOLS(A, 3, 0, V1+)\nIF(J, k = 4)\nMATHTOOLS(A, 3, 0, V1/3)\ni = 0\nLOOP(A, 25)\n"
                       "V1 = i - 12\nv = FONC(3)\ns = s + v * k\ni = i + 1\nENDLOOP(A)\nk = k + 1\n"
                       "ENDLOOP(A)\n"},
         true},
    });
}

// A destination, a slot's variable or a formula's variable of another kind
// (a number, arrays of numbers and of texts, a text) before the run.
TEST_F(DifferentielFoncPasses, AutresGenres)
{
    essaisregards::autresgenres({"MATHTOOLS(A, 1, 0, n*2+V1)\nMATHTOOLS(A, 2, 0, V1-1)\ni = 1\nLOOP(G, 1)\n"
                                 "V1 = i\nv = FONC(1) + 1\nw = FONC(2)\ns = s + v + w\nENDLOOP(F, 9, 1, i)",
                                 "MATHTOOLS(A, 1, 0, V1*3)\ni = 1\nLOOP(G, 1)\nV1 = i\nn = FONC(1)\n"
                                 "s = s + i\nENDLOOP(F, 9, 1, i)",
                                 "MATHTOOLS(A, 1, 0, V1*3)\nn = 1\ni = 1\nLOOP(G, 1)\nV1 = i\nv = FONC(n)\n"
                                 "s = s + v\nENDLOOP(F, 9, 1, i)"});
}

// A host whose first watch gives the variable v another kind (a text):
// the passes that start again after it meet v first as the destination of
// FONC, whose assignment stops the run with its status.
struct HoteGenre : essaisinstr::HoteEssai {
    int vues = 0;
    void surveiller() override
    {
        if (++vues == 1)
            Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("v")) + 10, 9);
    }
};
class DifferentielFoncGenres : public essaisinstr::DeuxChemins<HoteGenre>
{
};

// The watch falling on each statement in turn (the statements before the
// loop shift it), the destination's kind changed there: both paths stop at
// the same statement and leave the same state, the raw value among it.
TEST_F(DifferentielFoncGenres, DestinationQuiChangeDeGenre)
{
    for (int decalage = 0; decalage <= 4; ++decalage) {
        std::string source = departfonc + "MATHTOOLS(A, 1, 0, V1*V1-7)\nMATHTOOLS(A, 2, 0, V1+1)\n";
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source += "k = 1\nLOOP(A, 70000)\nv = FONC(k)\nIF(J, V1 > 5)\nk = 2\nV1 = V1 + 1\nENDLOOP(A)\n";
        int compile = -1;
        const std::string d = essais::deuxchemins([&] {
            hote.vues = 0;
            compile = essais::compiler({source});
            essais::remettreadepart();
            Vexo::executer(10, 1);
        });
        EXPECT_EQ(d, "") << decalage;
        EXPECT_EQ(compile, 0) << decalage;
        EXPECT_TRUE(foncenpasses(10)) << decalage;
    }
}

// The watch falls on every statement in turn of a loop of FONC assignments
// that the passes run (the statements before it shift it): the same
// statement and the same state on both paths.
TEST_F(DifferentielFoncPasses, SurveillanceSurChaqueEnonce)
{
    for (int decalage = 0; decalage <= 6; ++decalage) {
        std::string source =
            departfonc + "MATHTOOLS(A, 1, 0, V1^3 - 6*V1^2 + 11*V1 - 6)\nMATHTOOLS(A, 2, 0, V1*V1 - 2)\n";
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source += "k = 1\nLOOP(A, 2)\ni = 0\np = 0\nLOOP(A, 40000)\nV1 = i / 5000\nv = FONC(k)\n"
                  "IF(J, (v * p) < 0)\nc = c + 1\np = v\ns = s + v\ni = i + 1\nENDLOOP(A)\nk = k + 1\n"
                  "ENDLOOP(A)\n";
        const std::vector<std::string> octets = essaisinstr::veilles(source, false);
        const std::vector<std::string> decodes = essaisinstr::veilles(source, true);
        EXPECT_TRUE(foncenpasses(10)) << decalage;
        EXPECT_GE(octets.size(), 1u);
        EXPECT_EQ(octets, decodes) << decalage;
    }
}

} // namespace
