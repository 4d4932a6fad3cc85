// VARIABLE leaves the same state from the decoded forms as from the bytes
// alone, after every statement: each letter on the locals of the running
// script and of another, numbers and texts, script numbers whose units digit
// is ignored or worked out, local numbers out of 0 to 9 or fractional, both
// save stores, texts from literals, variables, locals and elements of text
// tables, destinations bound to elements; a missing script that ends the
// run, and statements that stop on an error once their numbers are read.
#include "script/instructions/essaisdeuxchemins.h"

#include <algorithm>

#include "script/instructions/instructions.h"

namespace
{

using essaisinstr::HoteSurveille;

class DifferentielLocales : public essaisinstr::DeuxChemins<HoteSurveille>
{
};

// The save stores, which the state leaves out, emptied before each run (the
// programs read what they saved back into locals).
void viderstocks()
{
    Vexo::sauvelocales.fill(0);
    Vexo::sauvecommune.fill(0);
    Vexo::viderSauvetextes();
    for (auto& t : Vexo::sauvetextecommune)
        t.clear();
}

// The VARIABLE statements of script `script`'s form run as decoded letters.
long lettresvariable(int script)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(script));
    if (!f)
        return 0;
    return std::count_if(f->enonces.begin(), f->enonces.end(), [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::lettredecodee && e.code == static_cast<uint8_t>(Vexo::Instr::VARIABLE);
    });
}

struct Cas {
    const char* nom;
    std::vector<std::string> scripts;
    // The VARIABLE statements of script 10 run as decoded letters.
    long lettres;
};

void comparer(const Cas* debut, const Cas* fin)
{
    for (const Cas* c = debut; c != fin; ++c) {
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins(c->scripts, compile, viderstocks), "") << c->nom;
        EXPECT_EQ(compile, 0) << c->nom;
        EXPECT_EQ(lettresvariable(10), c->lettres) << c->nom;
    }
}

const char* const sousscript = "x = 1\nENDSUB(A)\n";

TEST_F(DifferentielLocales, Nombres)
{
    const Cas cas[] = {
        {"autre_script",
         {"VARIABLE(C, 20, 3, 7.5)\nVARIABLE(A, 20, 3, a)\nVARIABLE(C, 29, 4, a * 2 + 1)\n"
          "VARIABLE(A, 25.9, 4, V2)\nVARIABLE(A, 20, 4, b)\ns = a + b + V2\n",
          sousscript},
         5},
        {"propre_script",
         {"V1 = 4\nVARIABLE(A, 10, 1, a)\nVARIABLE(C, 10, 2, V1 + a)\nVARIABLE(A, 10, 2, V3)\n"
          "VARIABLE(C, 10, 1, -V3)\ns = V1 + V2 + V3\n"},
         4},
        {"numeros_hors_bornes",
         {"VARIABLE(C, 20, 15, 3)\nVARIABLE(C, 20, -2, 4)\nVARIABLE(C, 20, 2.7, 5)\nVARIABLE(A, 20, 9, a)\n"
          "VARIABLE(A, 20, 0, b)\nVARIABLE(A, 20, 2, c)\nVARIABLE(C, 5, 1, 6)\nVARIABLE(A, -3.5, 1, d)\n",
          sousscript},
         8},
        {"numeros_calcules",
         {"k = 2\nLOOP(A, 3)\nVARIABLE(C, 10 * k, k + 0.5, k * 3)\nVARIABLE(A, 10 * k, k, V5)\n"
          "VARIABLE(A, 10 + 10 * MOD(k, 2), 5 - k, t)\ns = s + V5 + t\nk = k - 1\nENDLOOP(A)\n",
          sousscript},
         3},
        {"destinations_et_locales_d_un_appel",
         {"V4 = 8\nCALL(A, 20, 3)\nVARIABLE(A, 20, 0, a)\nVARIABLE(A, 20, 6, b)\n",
          "VARIABLE(C, 10, 4, V0 * 2)\nVARIABLE(A, 10, 4, V6)\nVARIABLE(C, 20, 7, V4)\nVARIABLE(A, 20, 7, "
          "x)\n"
          "ENDSUB(A)\n"},
         2},
        {"accumulateur_dans_une_boucle",
         {"i = 1\nLOOP(G, 1)\nVARIABLE(A, 20, 3, v)\nVARIABLE(C, 20, 3, v + MOD(i, 7))\n"
          "ENDLOOP(F, 40, 1, i)\nVARIABLE(A, 20, 3, s)\n",
          sousscript},
         3},
    };
    comparer(std::begin(cas), std::end(cas));
}

// Values and numbers of two operands, the second with a step joined to it,
// and an operator: MOD by a literal of a number that is whole, fractional,
// negative or out of 32 bits, locals and variables, and the shapes beside
// it that the evaluator works out.
TEST_F(DifferentielLocales, ValeursADeuxOperandes)
{
    const Cas cas[] = {
        {"reste_ajoute_ou_retire",
         {"g = 1e12\nh = -17\nq = 7.6\nv = 3\nVARIABLE(C, 20, 1, v + MOD(q, 4))\nVARIABLE(C, 20, 2, v - "
          "MOD(h, 5))\n"
          "VARIABLE(C, 20, 3, v + MOD(g, 7))\nVARIABLE(C, 20, 4, h - MOD(-q, 3))\nVARIABLE(A, 20, 1, a)\n"
          "VARIABLE(A, 20, 2, b)\nVARIABLE(A, 20, 3, c)\nVARIABLE(A, 20, 4, d)\n",
          sousscript},
         8},
        {"locales_du_script",
         {"V1 = 9\nV2 = 4\nVARIABLE(C, 10, 3, V1 + MOD(V2, 3))\nVARIABLE(C, 10, 4, V3 - MOD(V1, 2))\n"
          "VARIABLE(C, 10, 5, 2 + MOD(V4, 5))\ns = V3 + V4 + V5\n"},
         3},
        {"formes_voisines",
         {"v = 5\ni = 12\nVARIABLE(C, 20, 1, v * MOD(i, 7))\nVARIABLE(C, 20, 2, v / MOD(i, 7))\n"
          "VARIABLE(C, 20, 3, MOD(i, 7) + v)\nVARIABLE(C, 20, 4, v + MOD(i, v))\nVARIABLE(C, 20, 5, v + i * "
          "2)\n"
          "VARIABLE(C, 20, 6, v + MOD(i, 7) + 1)\nVARIABLE(C, 20, 7, -v + MOD(i, 7))\n"
          "VARIABLE(C, 20, 8, v + MOD(i, 0))\nVARIABLE(C, 20, 9, v + MOD(i, -1))\nVARIABLE(E, 20, 2, 0)\n"
          "VARIABLE(G, 20, 1, 2, 0)\n",
          sousscript},
         11},
        {"numeros_a_deux_operandes",
         {"k = 7\nb = 10\nLOOP(G, 1)\nVARIABLE(C, b + MOD(k, 2) * 10, k - MOD(k, 4), k)\n"
          "VARIABLE(A, b + MOD(k, 20), 1 + MOD(k, 3), w)\ns = s + w\nk = k + 5\nENDLOOP(F, 4, 1, i)\n",
          sousscript, sousscript},
         2},
    };
    comparer(std::begin(cas), std::end(cas));
}

// Whole literal numbers, the commonest statements: clamped at both ends
// and beyond 32 bits, a fraction or a number of 2^52 and more beside them;
// A into a named variable, a local of the running script and the local it
// reads; C's values of two operands, a step joined to the second (MOD by a
// literal, by 0, an operator with a literal or a variable), reading the
// local they write, dividing by 0, and the shapes of five steps beside
// them; G's three modes in both stores.
TEST_F(DifferentielLocales, NombresLitterauxEntiers)
{
    const Cas cas[] = {
        {"bornes_des_litteraux",
         {"VARIABLE(C, 20, 1e15, 4)\nVARIABLE(A, 20, 9, a)\nVARIABLE(C, 20, -1e15, 5)\nVARIABLE(A, 20, 0, "
          "b)\n"
          "VARIABLE(C, 20, 1e17, 6)\nVARIABLE(A, 20, 9, c)\nVARIABLE(C, -1e15, 2, 7)\nVARIABLE(A, 10, 2, d)\n"
          "VARIABLE(G, 20, 4294967298, 1, 0)\nVARIABLE(G, -8, 2, 4294967297, 1e15)\nVARIABLE(A, 10, 2, e)\n"
          "VARIABLE(G, 29, 9, 1, 1e16)\nVARIABLE(G, 10, 7, 2, 1)\nVARIABLE(A, 10, 7, g)\n",
          sousscript},
         14},
        {"destinations_de_A",
         {"V3 = 6\nVARIABLE(C, 20, 1, 2.5)\nVARIABLE(A, 20, 1, V2)\nVARIABLE(A, 20, 1, a)\n"
          "VARIABLE(A, 10, 3, V3)\nVARIABLE(A, 10, 3, V4)\nVARIABLE(A, 10, 4, b)\nc = V2 + V3 + V4\n",
          sousscript},
         6},
        {"valeurs_a_deux_operandes",
         {"a = 7\nb = 3\nV1 = 2\nVARIABLE(C, 20, 1, a + MOD(b, 2))\nVARIABLE(C, 20, 2, a - b * 2)\n"
          "VARIABLE(C, 20, 3, a / MOD(b, 3))\nVARIABLE(C, 20, 4, V1 * b / 4)\nVARIABLE(C, 20, 5, a - V1 * "
          "b)\n"
          "VARIABLE(C, 20, 6, a + b = 10)\nVARIABLE(C, 20, 7, 2 + MOD(a, 0))\nVARIABLE(C, 10, 1, V1 + "
          "MOD(V1, 5))\n"
          "VARIABLE(C, 10, 1, V1 * V1 - 1)\nVARIABLE(C, 20, 8, a + b + 1)\nVARIABLE(C, 20, 9, a - b > 3)\n"
          "VARIABLE(A, 20, 1, c)\nVARIABLE(A, 20, 2, d)\nVARIABLE(A, 20, 3, e)\nVARIABLE(A, 20, 4, f)\n"
          "VARIABLE(A, 20, 5, g)\nVARIABLE(A, 20, 6, h)\nVARIABLE(A, 20, 7, j)\nVARIABLE(A, 20, 8, k)\n"
          "VARIABLE(A, 20, 9, l)\n",
          sousscript},
         20},
        {"textes_de_B",
         {"VARIABLE(D, 10, 3,moi)\nVARIABLE(B, 10, 3, V3$)\nVARIABLE(D, 20, 1,lui)\nVARIABLE(B, 20, 1, V2$)\n"
          "t$(X,avant)\nVARIABLE(B, 20, 1, t$)\nVARIABLE(B, 20, 9, u$)\nVARIABLE(B, 20, 1e15, w$)\n"
          "VARIABLE(B, 20, -4, V3$)\n",
          sousscript},
         8},
        {"copies_dans_les_deux_stocks",
         {"V5 = 4\nVARIABLE(G, 10, 5, 1, 0)\nVARIABLE(G, 10, 5, 1, 1)\nV5 = 0\nVARIABLE(G, 10, 5, 2, 1)\n"
          "a = V5\nVARIABLE(G, 10, 5, 0, 1)\nVARIABLE(G, 10, 5, 2, 1)\nb = V5\nVARIABLE(G, 10, 5, 2, 0)\n"
          "c = V5\nVARIABLE(C, 30, 5, 9)\nVARIABLE(G, 30, 5, 1, 0)\nVARIABLE(C, 30, 5, 1)\n"
          "VARIABLE(G, 30, 5, 2, 0)\nVARIABLE(A, 30, 5, d)\n",
          sousscript, sousscript},
         11},
        // C of a plain value: a named variable (with a minus, holding no
        // number yet), a local of the running script (with a minus, the one
        // it writes), a literal, into another script's locals and its own;
        // a missing script; in a loop.
        {"valeurs_simples_de_C",
         {"a = 7.25\nV2 = -3\nVARIABLE(C, 20, 1, a)\nVARIABLE(C, 20, 2, -a)\nVARIABLE(C, 20, 3, rien)\n"
          "VARIABLE(C, 20, 4, V2)\nVARIABLE(C, 20, 5, -V2)\nVARIABLE(C, 20, 6, 4)\nVARIABLE(C, 10, 2, -V2)\n"
          "VARIABLE(C, 10, 5, V2)\nVARIABLE(A, 20, 1, b)\nVARIABLE(A, 20, 2, c)\nVARIABLE(A, 20, 3, d)\n"
          "VARIABLE(A, 20, 4, e)\nVARIABLE(A, 20, 5, f)\nVARIABLE(A, 20, 6, g)\ni = 0\nLOOP(A, 20)\n"
          "t = MOD(i * 37, 500) / 10 - 10\nVARIABLE(C, 20, 7, t)\nVARIABLE(A, 20, 7, u)\ns = s + u\n"
          "i = i + 1\nENDLOOP(A)\nVARIABLE(C, 40, 1, a)\n",
          sousscript},
         17},
        // C of one operand and an operator joined to its own: named
        // variables (one holding no number yet), literals, locals of the
        // running script (the one it writes), dividing by 0, beside the
        // shapes that go to the letter's routine (a minus before the first
        // operand, two joined steps), into another script's locals and its
        // own; an accumulator in a loop as a till keeps it.
        {"valeurs_d_un_operateur_joint",
         {"a = 7\nb = 3\nV1 = 2\nVARIABLE(C, 20, 1, a + b)\nVARIABLE(C, 20, 2, a - 1)\n"
          "VARIABLE(C, 20, 3, V1 * b)\nVARIABLE(C, 20, 4, b / V1)\nVARIABLE(C, 20, 5, a / 0)\n"
          "VARIABLE(C, 20, 6, rien + 2)\nVARIABLE(C, 10, 1, V1 - V1)\nVARIABLE(C, 10, 2, 4 * V1)\n"
          "VARIABLE(C, 20, 7, -a + 1)\nVARIABLE(C, 20, 8, 2.5 - b)\nVARIABLE(C, 20, 9, a * b - V2)\n"
          "VARIABLE(A, 20, 1, c)\nVARIABLE(A, 20, 2, d)\nVARIABLE(A, 20, 3, e)\nVARIABLE(A, 20, 4, f)\n"
          "VARIABLE(A, 20, 5, g)\nVARIABLE(A, 20, 6, h)\nVARIABLE(A, 20, 7, j)\nVARIABLE(A, 20, 8, k)\n"
          "VARIABLE(A, 20, 9, l)\nm = 1\nLOOP(A, 50)\nm = MOD(m * 7 + 3, 11)\nVARIABLE(A, 20, 1, tot)\n"
          "VARIABLE(C, 20, 1, tot + m)\nVARIABLE(A, 20, 2, q)\nVARIABLE(C, 20, 2, q + 1)\nENDLOOP(A)\n"
          "VARIABLE(A, 20, 1, tot)\n",
          sousscript},
         25},
        // C of one operand and one or two joined steps of other kinds:
        // MOD by a literal (by 0 and -1 beside them: the letter's routine),
        // a comparison with a literal, two operators, MOD then an operator.
        {"valeurs_de_pas_joints",
         {"a = 7\nb = -3\nVARIABLE(C, 20, 1, MOD(a, 4))\nVARIABLE(C, 20, 2, MOD(b, 5))\n"
          "VARIABLE(C, 20, 3, MOD(a, 0))\nVARIABLE(C, 20, 4, MOD(a, -1))\nVARIABLE(C, 20, 5, a = 7)\n"
          "VARIABLE(C, 20, 6, b > 0)\nVARIABLE(C, 20, 7, a * 2 - 1)\nVARIABLE(C, 20, 8, MOD(a, 3) * b)\n"
          "VARIABLE(C, 10, 9, b - a + V9)\nVARIABLE(A, 20, 1, c)\nVARIABLE(A, 20, 2, d)\n"
          "VARIABLE(A, 20, 3, e)\nVARIABLE(A, 20, 4, f)\nVARIABLE(A, 20, 5, g)\nVARIABLE(A, 20, 6, h)\n"
          "VARIABLE(A, 20, 7, j)\nVARIABLE(A, 20, 8, k)\nVARIABLE(A, 10, 9, l)\n",
          sousscript},
         18},
        {"accumulateur_et_copie_dans_une_boucle",
         {"i = 1\nLOOP(G, 1)\nVARIABLE(A, 20, 3, v)\nVARIABLE(C, 20, 3, v + MOD(i, 7))\nV1 = i\n"
          "VARIABLE(G, 10, 1, 1, 0)\nV1 = MOD(i, 9)\ns = s + V1\nVARIABLE(G, 10, 1, 2, 0)\n"
          "ENDLOOP(F, 30, 1, i)\nVARIABLE(A, 20, 3, t)\n",
          sousscript},
         5},
    };
    comparer(std::begin(cas), std::end(cas));
}

TEST_F(DifferentielLocales, Copies)
{
    const Cas cas[] = {
        {"une_locale_chaque_mode",
         {"V1 = 3\nVARIABLE(G, 10, 1, 1, 0)\nV1 = 9\nVARIABLE(G, 10, 1, 2, 0)\na = V1\n"
          "VARIABLE(G, 10, 1, 0, 0)\nVARIABLE(G, 10, 1, 2, 0)\nb = V1\nVARIABLE(C, 20, 4, 8)\n"
          "VARIABLE(G, 20, 4, 1, 1)\nVARIABLE(G, 30, 4, 2, 1)\nVARIABLE(A, 30, 4, c)\n"
          "VARIABLE(G, 20, 12, 5.5, -1)\nVARIABLE(G, 20, 9, 2, 3)\n",
          sousscript, sousscript},
         10},
        {"dix_locales_chaque_mode",
         {"V1 = 5\nV2 = 6\nVARIABLE(E, 10, 2, 0)\nV1 = 0\nV2 = 0\nVARIABLE(E, 10, 3, 0)\na = V1 + V2\n"
          "VARIABLE(E, 10, 1, 0)\nVARIABLE(E, 10, 3, 0)\nb = V1 + V2\nVARIABLE(C, 20, 9, 4)\n"
          "VARIABLE(E, 20, 2, 1)\nVARIABLE(E, 20, 0, 0)\nVARIABLE(A, 20, 9, c)\nVARIABLE(E, 30, 3, 1)\n"
          "VARIABLE(A, 30, 9, d)\nVARIABLE(E, 5, 7, 2)\nVARIABLE(E, 20, -1, 0.5)\n",
          sousscript, sousscript},
         12},
        {"textes",
         {"VARIABLE(D, 10, 3,abc)\nVARIABLE(F, 10, 2, 0)\nVARIABLE(F, 10, 0, 0)\nVARIABLE(B, 10, 3, a$)\n"
          "VARIABLE(F, 10, 3, 0)\nVARIABLE(B, 10, 3, b$)\nVARIABLE(F, 10, 1, 0)\nVARIABLE(F, 10, 3, 0)\n"
          "VARIABLE(B, 10, 3, c$)\nVARIABLE(D, 20, 5,un)\nVARIABLE(H, 20, 5, 1, 1)\nVARIABLE(H, 10, 5, 2, "
          "1)\n"
          "VARIABLE(H, 20, 5, 0, 0)\nVARIABLE(H, 20, 5, 2, 0)\nVARIABLE(F, 20, 2, 1)\nVARIABLE(F, 10, 3, "
          "1)\n",
          sousscript},
         16},
        // Copies kept by statements that the byte path runs (a number read
        // from an element) and taken back by decoded ones, and the other
        // way round.
        {"entre_les_deux_chemins",
         {"TABLE(A, u, 3)\nu[1] = 1\nu[2] = 2\nu[3] = 3\nV1 = 4\nV2 = 5\nVARIABLE(D, 20, 3,trois)\n"
          "VARIABLE(G, 10, 1, u[1], 0)\nVARIABLE(G, 20, 2, u[1], 1)\nVARIABLE(E, 10, u[2], 0)\n"
          "VARIABLE(H, 20, 3, u[1], 0)\nVARIABLE(F, 20, u[2], 1)\nV1 = 0\nV2 = 0\nVARIABLE(D, 20, 3,x)\n"
          "VARIABLE(G, 10, 1, 2, 0)\nVARIABLE(G, 30, 2, 2, 1)\nVARIABLE(H, 20, 3, 2, 0)\na = V1\n"
          "VARIABLE(E, 30, 2, 0)\nVARIABLE(E, 10, 3, 0)\nVARIABLE(F, 10, 3, 1)\nVARIABLE(G, 30, 5, u[2], 0)\n"
          "VARIABLE(E, 30, u[3], 0)\nVARIABLE(F, 20, 1, 0)\nVARIABLE(F, 20, u[3], 0)\n",
          sousscript, sousscript},
         9},
        // A copy kept by a statement the byte path runs, taken back by one
        // of literals, and the other way round, in both stores.
        {"litteraux_entre_les_deux_chemins",
         {"TABLE(A, u, 1)\nu[1] = 1\nV3 = 8\nVARIABLE(G, 10, 3, u[1], 1)\nV3 = 0\nVARIABLE(G, 10, 3, 2, 1)\n"
          "a = V3\nV4 = 6\nVARIABLE(G, 10, 4, 1, 1)\nV4 = 0\nVARIABLE(G, 10, 4, u[1] + 1, 1)\nb = V4\n"
          "V5 = 7\nVARIABLE(G, 10, 5, u[1], 0)\nV5 = 0\nVARIABLE(G, 10, 5, 2, 0)\nc = V5\n"
          "VARIABLE(C, 20, 6, 5)\nVARIABLE(G, 20, 6, 1, 0)\nVARIABLE(C, 20, 6, 0)\n"
          "VARIABLE(G, 20, 6, u[1] + 1, 0)\nVARIABLE(A, 20, 6, d)\n",
          sousscript},
         7},
        {"dans_une_boucle",
         {"s = 0\ni = 1\nLOOP(G, 1)\nV1 = i\nVARIABLE(G, 10, 1, 1, 0)\nV1 = MOD(i, 9)\ns = s + V1\n"
          "VARIABLE(G, 10, 1, 2, 0)\ns = s + V1\nENDLOOP(F, 30, 1, i)\n"},
         2},
    };
    comparer(std::begin(cas), std::end(cas));
}

// The copies name scripts up to 640, the other letters any number: with a
// script 640 there, a copy of script 700 is one of 640's, a local of 700 a
// missing script's.
TEST_F(DifferentielLocales, CopiesDuDernierScript)
{
    std::vector<std::string> scripts(64, sousscript);
    scripts[0] = "VARIABLE(C, 640, 2, 5)\nVARIABLE(G, 700, 2, 1, 0)\nVARIABLE(E, 900, 0, 0)\n"
                 "VARIABLE(A, 640, 2, a)\nVARIABLE(G, 1000, 2, 2, 0)\nVARIABLE(H, 650, 1, 1, 1)\n"
                 "VARIABLE(F, 655, 3, 1)\nVARIABLE(A, 640, 2, b)\nVARIABLE(A, 700, 2, c)\n";
    std::vector<std::string> textes = scripts;
    textes[0] = "VARIABLE(D, 640, 1,avant)\nVARIABLE(D, 700, 1,apres)\nVARIABLE(B, 640, 1, t$)\n";
    std::vector<std::string> lue = scripts;
    lue[0] = "VARIABLE(C, 640, 1, 3)\nVARIABLE(B, 700, 1, t$)\nVARIABLE(A, 640, 1, a)\n";
    std::vector<std::string> valeur = scripts;
    valeur[0] = "a = 2\nVARIABLE(C, 700, 1, a + MOD(a, 5))\nVARIABLE(A, 640, 1, b)\n";
    const Cas cas[] = {{"script_640", scripts, 9},
                       {"texte_de_700", textes, 3},
                       {"lue_de_700", lue, 3},
                       {"valeur_de_700", valeur, 2}};
    comparer(std::begin(cas), std::end(cas));
}

TEST_F(DifferentielLocales, Textes)
{
    const Cas cas[] = {
        {"litteraux_variables_locales",
         {"VARIABLE(D, 20, 2,bonjour)\nVARIABLE(B, 20, 2, t$)\nu$(X,autre)\nVARIABLE(D, 20, 3, u$)\n"
          "VARIABLE(B, 25, 3, V4$)\nVARIABLE(D, 10, 1, V4$)\nVARIABLE(B, 10, 1, v$)\nVARIABLE(D, 20, 0, "
          "\"\")\nVARIABLE(B, 20, 0, V4$)\nVARIABLE(B, 20, 12, w$)\n",
          sousscript},
         9},
        {"elements",
         {"TABLE(A, c$, 4)\nc$[0](X,rouge)\nc$[1](X,vert)\nc$[2](X,bleu)\nTABLE(A, g$, 2, 2)\n"
          "g$[1, 2](X,case)\ni = 1\nLOOP(G, 1)\nk = MOD(i, 3)\nVARIABLE(D, 20, 2, c$[k])\n"
          "VARIABLE(B, 20, 2, r$)\nr$(L, l)\ns = s + l\nVARIABLE(D, 20, k, c$[k + 1])\n"
          "ENDLOOP(F, 6, 1, i)\nVARIABLE(D, 20, 4, g$[1, 2])\nVARIABLE(B, 20, 4, h$)\n"
          "VARIABLE(D, 20, 5, c$[9])\nz = 1\n",
          sousscript},
         6},
        // D of a text variable or a text local: accented, longer than a
        // short text's room, empty, never given a text, the running
        // script's local the statement writes; into locals whose texts are
        // longer and shorter; in a loop; a missing script.
        {"textes_simples",
         {"a$(X,\xe9t\xe9 \xe0 la plage)\nb$(X,une phrase bien plus longue que seize octets)\nc$(X,)\n"
          "V3$(X,ici)\nVARIABLE(D, 20, 1, a$)\nVARIABLE(B, 20, 1, r1$)\nVARIABLE(D, 20, 1, b$)\n"
          "VARIABLE(B, 20, 1, r2$)\nVARIABLE(D, 20, 1, c$)\nVARIABLE(B, 20, 1, r3$)\n"
          "VARIABLE(D, 20, 2, jamais$)\nVARIABLE(B, 20, 2, r4$)\nVARIABLE(D, 20, 3, V3$)\n"
          "VARIABLE(B, 20, 3, r5$)\nVARIABLE(D, 10, 3, V3$)\nVARIABLE(D, 10, 4, V3$)\n"
          "i = 0\nLOOP(A, 14)\nCHOICE(A, MOD(i, 4), n$,Brest,Lille,un nom de plus de seize,)\n"
          "VARIABLE(D, 20, 5, n$)\nVARIABLE(B, 20, 5, m$)\nm$(L, l)\ns = s + l\ni = i + 1\nENDLOOP(A)\n"
          "VARIABLE(D, 40, 1, a$)\n",
          sousscript},
         15},
        {"destination_liee",
         {"s$(X,avant)\nALIAS(C, t$, 1, 2, 3, r)\nALIAS(E, 1)\nVARIABLE(D, 20, 1,dedans)\n"
          "VARIABLE(B, 20, 1, t$)\nVARIABLE(D, 20, 2, t$)\nALIAS(E, 0)\nVARIABLE(B, 20, 2, s$)\n"
          "VARIABLE(B, 20, 1, t$)\n",
          sousscript},
         5},
    };
    comparer(std::begin(cas), std::end(cas));
}

// D of a text literal, E and F whose store is a literal, a named variable
// or a local (with a minus, fractional, out of 0 and 1, holding no number
// yet), H of literals in each mode and both stores: the locals and copies
// they leave read back; beside them the shapes that go to the letters'
// routines (a mode or a script not literal, an element); in a loop as a
// till keeps its locals.
TEST_F(DifferentielLocales, CopiesEtTextesLitteraux)
{
    const Cas cas[] = {
        {"textes_litteraux_de_D",
         {"VARIABLE(D, 20, 1,pain)\nVARIABLE(B, 20, 1, a$)\nVARIABLE(D, 20, 1,)\nVARIABLE(B, 20, 1, b$)\n"
          "VARIABLE(D, 29, 12,une phrase bien plus longue que seize octets)\nVARIABLE(B, 20, 9, c$)\n"
          "VARIABLE(D, 10, 3,\xe9t\xe9)\nVARIABLE(B, 10, 3, d$)\nVARIABLE(D, 20, -1.5,x)\nVARIABLE(D, 1e15, "
          "2,y)\n"
          "VARIABLE(B, 20, 0, e$)\n",
          sousscript},
         11},
        {"dix_nombres_magasin_plat",
         {"V1 = 5\nV2 = 6\nun = 1\nVARIABLE(E, 10, 2, un)\nV1 = 0\nV2 = 0\nVARIABLE(E, 10, 3, un)\n"
          "a = V1 + V2\nV7 = 0.75\nVARIABLE(E, 10, 0, V7)\nVARIABLE(E, 10, 3, -un)\nb = V1 + V2\n"
          "VARIABLE(E, 10, 1, rien)\nVARIABLE(E, 10, 3, 0)\nc = V1\nVARIABLE(C, 20, 4, 9)\n"
          "deux = 2\nVARIABLE(E, 20, 2, deux)\nVARIABLE(E, 20, 0, 0)\nVARIABLE(E, 30, 3, un)\n"
          "VARIABLE(A, 30, 4, d)\nVARIABLE(E, 30, 1, 1)\nVARIABLE(E, 30, 3, 1)\nVARIABLE(A, 30, 4, e)\n"
          "V5 = -0.5\nVARIABLE(E, 20, 2, V5)\nVARIABLE(E, 20, 0, 0)\nVARIABLE(E, 20, 3, 0)\n"
          "VARIABLE(A, 20, 4, g)\nVARIABLE(E, 20, 7, 1e15)\nVARIABLE(E, 700, 2, 0)\n",
          sousscript, sousscript},
         20},
        {"dix_textes_magasin_plat",
         {"VARIABLE(D, 10, 3,abc)\nVARIABLE(D, 10, 9,une phrase bien plus longue que seize octets)\n"
          "un = 1\nVARIABLE(F, 10, 2, un)\nVARIABLE(F, 10, 0, 0)\nVARIABLE(B, 10, 3, a$)\n"
          "VARIABLE(F, 10, 3, un)\nVARIABLE(B, 10, 9, b$)\nVARIABLE(F, 10, 1, V1)\nVARIABLE(F, 10, 3, 0)\n"
          "VARIABLE(B, 10, 3, c$)\nVARIABLE(D, 20, 5,un)\nVARIABLE(F, 20, 2, 0)\nVARIABLE(F, 30, 3, 0)\n"
          "VARIABLE(B, 30, 5, d$)\nVARIABLE(F, 20, 3, -4)\nVARIABLE(F, 20, 2, un)\nVARIABLE(F, 30, 3, un)\n"
          "VARIABLE(B, 30, 5, e$)\n",
          sousscript, sousscript},
         18},
        {"une_copie_de_texte",
         {"VARIABLE(D, 10, 5,un)\nVARIABLE(H, 10, 5, 1, 0)\nVARIABLE(D, 10, 5,deux)\n"
          "VARIABLE(H, 10, 5, 1, 1)\nVARIABLE(H, 10, 5, 2, 0)\nVARIABLE(B, 10, 5, a$)\nVARIABLE(H, 20, 5, 2, "
          "1)\n"
          "VARIABLE(B, 20, 5, b$)\nVARIABLE(H, 10, 5, 0, 0)\nVARIABLE(H, 10, 5, 2, 0)\nVARIABLE(B, 10, 5, "
          "c$)\n"
          "VARIABLE(D, 20, 9,une phrase bien plus longue que seize octets)\nVARIABLE(H, 20, 9, 1, 1)\n"
          "VARIABLE(H, 30, 12, 5.5, 7)\nVARIABLE(B, 30, 9, d$)\nVARIABLE(H, 29, -3, 1, -1)\n"
          "VARIABLE(H, 20, 0, 2, 0)\nVARIABLE(B, 20, 0, e$)\n",
          sousscript, sousscript},
         18},
        {"formes_des_lettres",
         {"TABLE(A, u, 2)\nu[1] = 1\nm = 2\nsc = 20\nV1 = 3\nVARIABLE(E, 10, m, u[1])\n"
          "VARIABLE(E, sc, 0, 0)\nVARIABLE(F, 10, m, 0)\nVARIABLE(E, 10, 3, u[1])\n"
          "VARIABLE(H, 10, 1, m, 0)\nVARIABLE(H, 10, 1, 1, u[1])\nVARIABLE(E, 10, 2, m + 1)\n"
          "VARIABLE(F, 10, 3, m - 2)\na = V1\n",
          sousscript},
         5},
        {"caisse_dans_une_boucle",
         {"i = 0\ncur = 0\nLOOP(A, 40)\nc = MOD(i * 7, 3)\nc = MOD(c, 2)\nVARIABLE(A, 20, 1, tot)\n"
          "VARIABLE(C, 20, 1, tot + i)\nCHOICE(A, MOD(i, 3), lab$,pain,lait,oeufs)\n"
          "VARIABLE(D, 20, 1, lab$)\nVARIABLE(D, 20, 2,fin)\nVARIABLE(E, 20, 2, cur)\n"
          "VARIABLE(F, 20, 2, cur)\nVARIABLE(E, 20, 3, c)\nVARIABLE(F, 20, 3, c)\n"
          "VARIABLE(H, 20, 1, 1, 0)\nVARIABLE(H, 20, 1, 2, 1)\ncur = c\ni = i + 1\nENDLOOP(A)\n"
          "VARIABLE(A, 20, 1, s)\nVARIABLE(B, 20, 1, t$)\n",
          sousscript},
         12},
    };
    comparer(std::begin(cas), std::end(cas));
}

// A missing script ends the run once the numbers are read, whatever comes
// next; a literal text destination and an element its table refuses stop
// it with their errors.
TEST_F(DifferentielLocales, ArretsEnCoursDEnonce)
{
    const Cas cas[] = {
        {"script_absent_A", {"a = 1\nVARIABLE(A, 30, 1, a)\nb = 2\n", sousscript}, 1},
        {"script_absent_B", {"t$(X,x)\nVARIABLE(B, 30 + V1, 1, t$)\nb = 2\n", sousscript}, 1},
        {"script_absent_C", {"V1 = 2\nVARIABLE(C, 10 * V1 + 10, 1, V1)\nb = 2\n", sousscript}, 1},
        {"script_absent_D", {"VARIABLE(D, 655, 1,x)\nb = 2\n", sousscript}, 1},
        {"script_absent_E", {"VARIABLE(E, 640, 2, 0)\nb = 2\n", sousscript}, 1},
        {"script_absent_G", {"VARIABLE(G, 35, 1, 1, 0)\nb = 2\n", sousscript}, 1},
        {"script_absent_D_litteral", {"VARIABLE(D, 35, 1,x)\nb = 2\n", sousscript}, 1},
        {"script_absent_E_magasin_plat", {"un = 1\nVARIABLE(E, 30, 2, un)\nb = 2\n", sousscript}, 1},
        {"script_absent_F", {"VARIABLE(F, 30, 3, 0)\nb = 2\n", sousscript}, 1},
        {"script_absent_H", {"VARIABLE(H, 30, 1, 1, 0)\nb = 2\n", sousscript}, 1},
        {"script_absent_C_de_deux_operandes",
         {"a = 1\nVARIABLE(C, 30, 1, a + MOD(a, 3))\nb = 2\n", sousscript},
         1},
        {"script_absent_C_d_un_operateur_joint",
         {"a = 1\nVARIABLE(C, 30, 1, a + 1)\nb = 2\n", sousscript},
         1},
        {"script_absent_C_plus_loin", {"a = 1\nVARIABLE(C, 1e15, 1, a + MOD(a, 3))\nb = 2\n", sousscript}, 1},
        {"script_absent_A_vers_une_locale", {"V2 = 1\nVARIABLE(A, 650, 1, V2)\nb = 2\n", sousscript}, 1},
        {"script_absent_dans_une_boucle",
         {"i = 1\nLOOP(G, 1)\nVARIABLE(C, 10 + 10 * i, 1, i)\nENDLOOP(F, 5, 1, i)\nb = 2\n", sousscript},
         1},
        {"destination_litterale", {"VARIABLE(B, 10, 1, lit)\nb = 2\n"}, 1},
        {"element_hors_de_sa_table",
         {"TABLE(A, c$, 2)\nk = 5\nVARIABLE(D, 20, 1, c$[k])\nb = 2\n", sousscript},
         1},
    };
    comparer(std::begin(cas), std::end(cas));
}

// A variable of the statements that holds another kind by the run than it
// did when compiled: the statement goes to the bytes, which read it as they
// do.
TEST_F(DifferentielLocales, VariableDUnAutreGenre)
{
    essaisregards::autresgenres(
        {"VARIABLE(A, 10, 1, n)", "VARIABLE(C, 10, n, 2)", "VARIABLE(B, 10, 1, m$)", "VARIABLE(D, 10, 1, m$)",
         "VARIABLE(G, 10, n, 1, 0)", "VARIABLE(C, 10, 1, n + MOD(k, 3))", "VARIABLE(C, 10, 1, k - MOD(n, 3))",
         "VARIABLE(A, 10, k + MOD(n, 3), k)", "VARIABLE(C, 10, 1, k + n * 2)",
         "VARIABLE(C, 10, 1, k - k * n)", "VARIABLE(A, 10, 1, n)\nVARIABLE(A, 10, 2, n)",
         "VARIABLE(C, 10, 1, n)", "VARIABLE(C, 20, 3, -n)\nVARIABLE(A, 20, 3, k)", "VARIABLE(E, 10, 2, n)",
         "VARIABLE(F, 10, 3, n)", "VARIABLE(C, 10, 1, n + k)", "VARIABLE(C, 10, 1, k * n)",
         "VARIABLE(C, 10, 1, n - 1)"});
}

// The watch falls on every statement in turn of a loop of VARIABLE
// statements: the same statement and the same state on both paths.
TEST_F(DifferentielLocales, SurveillanceSurChaqueEnonce)
{
    essaisinstr::veilleschaqueenonce(
        "TABLE(A, c$, 2)\nc$[1](X,vert)\n",
        "i = 1\nLOOP(G, 1)\nVARIABLE(C, 10, 3, i)\nVARIABLE(A, 10, 3, v)\nVARIABLE(G, 10, 3, 1, 0)\n"
        "k = MOD(i, 2)\nVARIABLE(D, 10, 2, c$[k])\nVARIABLE(B, 10, 2, r$)\ns = s + v\nENDLOOP(F, 20000, 1, "
        "i)\n",
        viderstocks,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   e.code == static_cast<uint8_t>(Vexo::Instr::VARIABLE);
        },
        5);
    // The statements of whole literal numbers, and a value of two operands.
    essaisinstr::veilleschaqueenonce(
        "",
        "i = 1\nLOOP(G, 1)\nVARIABLE(A, 10, 3, v)\nVARIABLE(C, 10, 3, v + MOD(i, 7))\nV1 = i\n"
        "VARIABLE(G, 10, 1, 1, 0)\nV1 = 0\nVARIABLE(G, 10, 1, 2, 0)\nENDLOOP(F, 20000, 1, i)\n",
        viderstocks,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   e.code == static_cast<uint8_t>(Vexo::Instr::VARIABLE);
        },
        4);
    // D of a text literal, E and F of a plain store, H.
    essaisinstr::veilleschaqueenonce(
        "",
        "i = 1\nLOOP(G, 1)\nc = MOD(i, 2)\nV1 = i\nVARIABLE(D, 10, 2,texte)\nVARIABLE(E, 10, 2, c)\n"
        "VARIABLE(F, 10, 2, c)\nV1 = 0\nVARIABLE(E, 10, 3, c)\nVARIABLE(H, 10, 2, 1, 1)\n"
        "VARIABLE(F, 10, 3, 1 - c)\nVARIABLE(H, 10, 2, 2, 1)\ns = s + V1\nENDLOOP(F, 20000, 1, i)\n",
        viderstocks,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   e.code == static_cast<uint8_t>(Vexo::Instr::VARIABLE);
        },
        7);
    // A value of one operand and a joined operator.
    essaisinstr::veilleschaqueenonce(
        "",
        "i = 1\nLOOP(G, 1)\nVARIABLE(A, 10, 3, v)\nVARIABLE(C, 10, 3, v + i)\nVARIABLE(C, 10, 4, V4 - 2)\n"
        "s = s + V3\nENDLOOP(F, 20000, 1, i)\n",
        viderstocks,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   e.code == static_cast<uint8_t>(Vexo::Instr::VARIABLE);
        },
        3);
}

} // namespace
