// Loops inside loops run from their decoded statements exactly as from
// their bytes: every loop shape inside every other with the loop letters
// (LOOP C, E, F, ENDLOOP B, E) at each depth, EXITLOOP from each depth,
// counts that are fractional, negative or zero, bookmarks, a variable whose
// kind changes between two statements that read it, the depth limit (tests
// that read elements: script/instructions/differentiel_boucles_test.cpp). The same state on both paths at the
// end and at every watch, whichever statement the watch falls on.
#include <gtest/gtest.h>

#include <algorithm>

#include "script/interpreter/essaisdifferentiels.h"

namespace
{

// Runs that never end are stopped after two watches (131,072 statements);
// `regarder` replaces that watch when set.
class DifferentielImbriquees : public essais::EssaiGenreMem<2>
{
public:
    // Each program on both paths, once for each kind that MEM(3) gives w
    // (arrays of numbers and of texts, a text, another number).
    static void deuxchemins(const std::vector<std::string>& scripts)
    {
        for (const uint8_t g : {5, 8, 9, 3}) {
            genre = g;
            EXPECT_EQ(essais::deuxchemins([&] { lancer(scripts); }), "") << scripts[0] << static_cast<int>(g);
        }
    }
    // The whole state at the first three watches (the third sets the escape
    // flag), the same on both paths, for the program shifted by 0 ..
    // decalages - 1 statements put before it (over a whole pass of its outer
    // loop); `appeles`: the scripts it calls; `passes`: its loop must run in
    // passes.
    static void surveiller(const std::string& programme, int decalages,
                           const std::vector<std::string>& appeles, bool passes)
    {
        static std::vector<essais::Instantane> etats;
        regarder = [] {
            etats.push_back(essais::prendre());
            if (etats.size() >= 3)
                Vexo::escprg = 1;
        };
        for (int decalage = 0; decalage < decalages; ++decalage) {
            std::vector<std::string> scripts = essais::decales({programme}, decalage);
            scripts.insert(scripts.end(), appeles.begin(), appeles.end());
            std::vector<essais::Instantane> vus[2];
            for (int chemin = 0; chemin < 2; ++chemin) {
                Vexo::activerdecodage(chemin == 1);
                etats.clear();
                lancer(scripts);
                vus[chemin] = std::move(etats);
            }
            if (passes) {
                EXPECT_TRUE(essais::enpasses()) << decalage;
            }
            ASSERT_EQ(vus[0].size(), 3u) << decalage;
            ASSERT_EQ(vus[1].size(), 3u) << decalage;
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_EQ(essais::differences(vus[0][k], vus[1][k]), "") << decalage << " watch " << k;
            EXPECT_EQ(Vexo::etatexec, 0);
        }
    }
};

// A loop's first and last statements, `#` standing for its depth: counts of
// every kind, and each ENDLOOP.
struct FormeBoucle {
    const char* ouverture;
    const char* fermeture;
};
const FormeBoucle formes[] = {
    {"LOOP(A, 3)", "ENDLOOP(A)"},
    {"LOOP(A, 2.7)", "ENDLOOP(B, r#)"},
    {"LOOP(A, 0)", "ENDLOOP(B, V#)"},
    {"k# = 0\nLOOP(D)\nk# = k# + 1", "IF(C, k# > 2)\nLOOP(B, 0)\nENDIF(A)\nENDLOOP(C)"},
    {"q# = 0\nLOOP(D)\nq# = q# + 1", "ENDLOOP(D, 1, q# < 3)"},
    {"u# = 0\nLOOP(A, -1.5)\nu# = u# + 1", "ENDLOOP(E, 2.5 - u#)"},
    {"u# = 0\nLOOP(A, 1)\nu# = u# + 1", "ENDLOOP(E, -MOD(u#, 3))"},
    {"LOOP(G, -1)", "ENDLOOP(F, 1, 1, i#)"},
    {"LOOP(G, 0.5)", "ENDLOOP(F, 2, 0.75, i#)"},
};

std::string profondeur(std::string s, int d)
{
    for (std::size_t p; (p = s.find('#')) != std::string::npos;)
        s.replace(p, 1, std::to_string(d));
    return s;
}

// The loop of shape `f` at depth d around `dedans`: its count into a
// variable, a bookmark before what it holds and a LOOP E back to it, or to
// the loop's start, after it; an EXITLOOP.
std::string autour(const FormeBoucle& f, int d, const std::string& dedans)
{
    const std::string signet = std::to_string(d + 1);
    return profondeur(std::string(f.ouverture) + "\nLOOP(C, c#)\nLOOP(F, " + signet + ")\n" + dedans +
                          "s = s + c# + #\nm = MOD(s, 7)\nLOOP(E, 1, 1, " + signet +
                          ", MOD(s, 3) = 1, m < 5)\nLOOP(E, 0, 2, 0, c# > 1.5, m > 5)\n"
                          "IF(C, s > 3000)\nEXITLOOP(A)\nENDIF(A)\n" +
                          f.fermeture + "\n",
                      d);
}

// Every loop shape inside every other, around the counted loop that holds
// the innermost statements (its count into c, then as ENDLOOP A).
TEST_F(DifferentielImbriquees, ChaqueFormeDansChaqueAutre)
{
    const std::string interieur = "LOOP(A, 4)\nLOOP(C, c)\ns = c * 2 + s\nENDLOOP(B, r)\n";
    for (const FormeBoucle& dehors : formes)
        for (const FormeBoucle& milieu : formes) {
            deuxchemins({autour(dehors, 1, autour(milieu, 2, interieur)) + "x = s\n"});
            EXPECT_EQ(Vexo::etatexec, 0);
        }
}

// The letters with numbers of every kind: literals, named variables and
// locals with and without a minus, fractional and negative values, tests
// that read elements; the counts into locals; a variable whose kind changes
// while the loops read it or write their counts into it (the byte path then
// sets the status); EXITLOOP from each depth.
TEST_F(DifferentielImbriquees, LettresDeChaqueNombre)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 4\nLOOP(A, 3)\nLOOP(A, 5)\nk = k + 1\nq = MEM(k) + q\nLOOP(C, w)\nLOOP(F, w)\n"
         "LOOP(E, 1, 1, 2, MOD(w, 2) = 0)\nENDLOOP(E, w < 6)\nENDLOOP(B, w)\n"},
        {"w = 4\nLOOP(A, 3)\nLOOP(A, 5)\nk = k + 1\nq = MEM(k) + q\nLOOP(E, 1, 1, 2, MOD(w, 2) = 0)\n"
         "ENDLOOP(B, r)\n"},
        {"w = 4\nLOOP(A, 3)\nLOOP(A, 5)\nk = k + 1\nq = MEM(k) + q\nLOOP(F, w + 1)\nENDLOOP(E, w < 6)\n"
         "ENDLOOP(A)\n"},
        {"w = 4\nLOOP(A, 3)\nLOOP(A, 5)\nk = k + 1\nq = MEM(k) + q\nENDLOOP(E, w < 6)\nENDLOOP(A)\n"},
        // The kind changed by a number read before the one that reads it.
        {"w = 4\nLOOP(A, 3)\nLOOP(A, 5)\nk = k + 1\nLOOP(E, 0, 1, 0, MEM(k) > 9, w > 3)\nENDLOOP(A)\n"
         "ENDLOOP(A)\n"},
        {"w = 1\nLOOP(A, 4)\nk = k + 1\nLOOP(A, 3)\nq = MEM(k) + q\nLOOP(E, 0, 1, 0, w - 1, k > 2)\n"
         "ENDLOOP(E, w + 1 - MOD(k, 2))\nENDLOOP(A)\n"},
        {"w = 2\nLOOP(A, 6)\nk = k + 1\nq = MEM(k) + q\nLOOP(A, 2)\nLOOP(E, w, 1, 3, 1)\nLOOP(F, 3)\n"
         "ENDLOOP(E, 0)\nENDLOOP(B, r)\n"},
        {"LOOP(A, 3)\nLOOP(A, 4)\nLOOP(C, V2)\nLOOP(F, -V2 + 2)\nk = V2\n"
         "LOOP(E, V1, -1.5, k + 1, k = 1, V2 > -1)\nv = v + V2\nENDLOOP(E, k * 0.5)\nENDLOOP(B, V3)\n"},
        {"LOOP(A, 2)\nLOOP(C, V0)\nLOOP(A, 3)\nLOOP(C, V1)\nLOOP(E, 1, 1, 0, V1 = 1, V0 = 1)\n"
         "n = n + V1\nENDLOOP(B, V4)\nLOOP(E, 0.5, 0.9, 1.9, V0 - 1)\nENDLOOP(E, -V0)\n"},
        // EXITLOOP from each of three depths.
        {"LOOP(A, 3)\na = a + 1\nLOOP(D)\nb = b + 1\nLOOP(A, 5)\nLOOP(C, c)\nIF(C, c = 2)\nEXITLOOP(A)\n"
         "ENDIF(A)\nENDLOOP(B, r)\nIF(C, b > 4)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(E, 1)\nIF(C, a = 2)\n"
         "EXITLOOP(A)\nENDIF(A)\nENDLOOP(B, r)\n"},
        // A bookmark of the outer loop, jumped to from after an inner one.
        {"LOOP(A, 4)\nLOOP(F, 6)\nm = m + 1\nLOOP(A, 3)\nLOOP(F, 6)\nn = n + 1\nENDLOOP(B, r)\n"
         "LOOP(E, 1, 1, 6, MOD(m, 2))\np = p + 1\nENDLOOP(A)\n"},
        // The statements that end a run.
        {"LOOP(A, 3)\nLOOP(A, 2)\nLOOP(E, 1, 1, 1, 0)\n"},
        {"LOOP(A, 3)\nLOOP(A, 2)\nENDLOOP(E, 1 + V3)\n"},
        {"LOOP(A, 3)\nLOOP(A, 2)\nENDLOOP(B, r)\n"},
    };
    for (const auto& scripts : programmes)
        deuxchemins(scripts);
}

// Loops nested down to the depth limit and past it (the LOOP beyond it
// sets the status), the letters at the innermost depth.
TEST_F(DifferentielImbriquees, JusquALaProfondeurLimite)
{
    for (const int n : {29, 30, 31}) {
        std::string source;
        for (int k = 0; k < n; ++k)
            source += "LOOP(A, 2)\n";
        source += "LOOP(C, c)\nLOOP(F, 1)\ns = s + c\nLOOP(E, 1, 1, 1, MOD(s, 4) = 1)\nENDLOOP(E, s < 3)\n";
        for (int k = 0; k < n; ++k)
            source += k == 0 ? "ENDLOOP(B, r)\n" : "ENDLOOP(A)\n";
        deuxchemins({source});
    }
}

// Loops closed by ENDLOOP B and E that the passes run, with LOOP C and F
// among their statements, and loops of LOOP A that the passes run from
// their first pass: counts into variables and locals, limits of 0,
// negative and fractional, counts of ENDLOOP E worked out, fractional and
// negative, EXITLOOP, a variable whose kind a called script changes while
// the loop writes its count into it, a LOOP E in a branch that jumps back
// to a bookmark inside the loop (out of the passes and back into them), a
// bookmark that the passes set, a first statement whose check fails.
TEST_F(DifferentielImbriquees, LettresDeBoucleEnPasses)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        bool passes; // a loop closed by ENDLOOP B or E is one the passes run
    };
    const Cas cas[] = {
        {"compte dans une variable",
         {"s = 0\nLOOP(A, 3)\nLOOP(A, 9)\nLOOP(C, c)\ns = c * 3 + s\nENDLOOP(B, r)\nENDLOOP(A)\nx = s\n"},
         true},
        {"locales",
         {"CALL(A, 20, 2, 0, 0)\n",
          "LOOP(A, 8)\nLOOP(C, V2)\nV1 = V1 + V2\nENDLOOP(B, V3)\nLOOP(A, 7.9)\nV1 = V1 * 2\nLOOP(C, V3)\n"
          "ENDLOOP(B, V2)\nENDSUB(A)\n"},
         true},
        {"limites nulle et negative",
         {"LOOP(A, 0)\nLOOP(C, c)\nn = n + 1\nENDLOOP(B, r)\nLOOP(A, -9)\nLOOP(C, c)\nn = n + c\n"
          "ENDLOOP(B, r)\nLOOP(A, -0.5)\nn = n + 1\nENDLOOP(B, q)\n"},
         true},
        {"ENDLOOP E",
         {"k = 0\nLOOP(A, 1)\nk = k + 1\nLOOP(C, c)\nENDLOOP(E, k < 20)\nk = 0\nLOOP(D)\nk = k + 1\n"
          "ENDLOOP(E, 12.7 - k)\nk = 0\nLOOP(A, 3)\nk = k + 0.5\nENDLOOP(E, k - 30)\nLOOP(A, 2)\n"
          "n = n + 1\nENDLOOP(E, V3)\n"},
         true},
        {"EXITLOOP",
         {"LOOP(A, 20)\nLOOP(C, c)\nIF(C, c = 5)\nEXITLOOP(A)\nENDIF(A)\ns = s + c\nENDLOOP(B, r)\n"
          "LOOP(D)\nLOOP(C, c)\nt = t + 1\nIF(C, t > 14)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(E, t)\n"},
         true},
        {"genre change par un appel",
         {"w = 1\nLOOP(A, 12)\nk = k + 1\nLOOP(C, w)\nIF(C, k = 6)\nCALL(A, 20)\nENDIF(A)\n"
          "ENDLOOP(B, c)\n",
          "q = MEM(3)\nENDSUB(A)\n"},
         true},
        {"genre change sous ENDLOOP B",
         {"w = 1\nLOOP(A, 12)\nk = k + 1\nLOOP(C, c)\nIF(C, k = 6)\nCALL(A, 20)\nENDIF(A)\n"
          "ENDLOOP(B, w)\n",
          "q = MEM(3)\nENDSUB(A)\n"},
         true},
        {"genre change sous ENDLOOP E",
         {"w = 1\nLOOP(A, 1)\nk = k + 1\nIF(C, k = 6)\nCALL(A, 20)\nENDIF(A)\nENDLOOP(E, w + 20 - k)\n",
          "q = MEM(3)\nENDSUB(A)\n"},
         true},
        {"saut vers un signet de la boucle",
         {"LOOP(A, 30)\nLOOP(F, 2)\nn = n + 1\nIF(C, MOD(n, 7) = 0)\nLOOP(E, 1, 1, 2, 1)\nENDIF(A)\n"
          "LOOP(C, c)\ns = s + c\nENDLOOP(B, r)\n"},
         true},
        // The bookmark 3 first set in the passes, then jumped to.
        {"signet pose dans les passes",
         {"LOOP(A, 30)\nn = n + 1\nLOOP(F, n - 8)\nm = m + 1\nIF(C, MOD(n, 7) = 0)\nLOOP(E, 1, 1, 3, 1)\n"
          "ENDIF(A)\nLOOP(C, c)\ns = s + c\nENDLOOP(B, r)\n"},
         true},
        {"ENDLOOP A",
         {"k = 3\nLOOP(A, 5)\nn = n + 1\nENDLOOP(A)\nLOOP(A, -4.5)\nn = n * 2\nENDLOOP(A)\nLOOP(A, k + 0.5)\n"
          "LOOP(C, c)\nn = n + c\nENDLOOP(A)\nLOOP(A, 3)\nn = n - 1\nENDLOOP(A)\n"},
         true},
        {"echec au premier enonce",
         {"q = MEM(3)\nLOOP(A, 5)\nLOOP(C, w)\nn = n + 1\nENDLOOP(B, r)\nLOOP(A, 6)\nn = n + 1\n"
          "ENDLOOP(B, w)\n"},
         true},
        {"imbriquees",
         {"s = 0\nLOOP(A, 4)\nj = 0\nLOOP(D)\nj = j + 1\nLOOP(E, 1, 1, 1, MOD(j, 2) = 0)\nLOOP(A, 7)\n"
          "LOOP(C, c)\ns = c * j + s\nENDLOOP(B, r)\nLOOP(F, 1)\nENDLOOP(E, j < 5)\nENDLOOP(A)\n"},
         true},
    };
    for (const Cas& c : cas) {
        for (const uint8_t g : {5, 8, 9, 3}) {
            genre = g;
            bool passes = false;
            const std::string d = essais::deuxchemins([&] {
                lancer(c.scripts);
                passes = essais::enpasses();
            });
            EXPECT_EQ(d, "") << c.nom << " " << static_cast<int>(g);
            EXPECT_EQ(passes, c.passes) << c.nom;
        }
    }
}

// True when the form of script 10 or 20 runs a LOOP E among the steps of
// the passes of a loop.
bool sautenpasses()
{
    for (const int16_t script : {10, 20}) {
        const int32_t tete = Vexo::adressescript(script);
        const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
        if (f && std::any_of(f->etapes.begin(), f->etapes.end(),
                             [](const Vexo::EtapeCorps& e) { return e.geste == Vexo::Geste::bond; }))
            return true;
    }
    return false;
}

// Loops that hold a LOOP E, run by the passes: its jump to a bookmark that
// a LOOP F of the loop sets after it, over a loop inside the loop (whose
// statements run on their own), or back before it; to the loop's start;
// to where the last LOOP E that did not jump leads, when its bookmark is
// unset; to a bookmark the decoder could not know (the passes end, the run
// goes on there); every flag and mode, from literals, variables, locals and
// expressions, fractional and negative; the loop closed by it when its
// count is 0 (ENDLOOP A's last pass); EXITLOOP; a variable it reads whose
// kind a called script changes.
TEST_F(DifferentielImbriquees, SautsEnPasses)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"s = 0\nLOOP(A, 5)\nj = 0\nLOOP(D)\nj = j + 1\nLOOP(E, 1, 1, 1, MOD(j, 2) = 0)\nLOOP(A, 3)\n"
         "LOOP(C, c)\ns = c * j + s\nENDLOOP(B, r)\nLOOP(F, 1)\nENDLOOP(E, j < 7)\nENDLOOP(A)\n"},
        {"LOOP(A, 40)\nn = n + 1\nLOOP(F, 2)\nm = m + 1\nLOOP(E, 1, 2, 2, MOD(m, 3) > 0)\np = p + m\n"
         "ENDLOOP(B, r)\n"},
        {"LOOP(A, 25)\nn = n + 1\nLOOP(E, 1, 1, 0, MOD(n, 3) = 0)\nm = m + 1\nENDLOOP(A)\nq = m\n"},
        {"k = 0\nLOOP(D)\nk = k + 1\nLOOP(E, 0, 3, 0, MOD(k, 4) - 1, k > 40)\nm = m + k\n"
         "ENDLOOP(D, 1, k < 30)\n"},
        {"LOOP(A, 30)\nn = n + 1\nLOOP(E, 1, 1, 0, 0)\nm = m + 1\nLOOP(E, 1, 1, 7, MOD(m, 4))\n"
         "p = p + 1\nENDLOOP(A)\n"},
        // An unset bookmark after the ENDLOOP went back: the loop's start.
        {"LOOP(A, 30)\nn = n + 1\nLOOP(E, 1, 1, 7, MOD(n, 3) = 0)\nm = m + 1\nLOOP(E, 1, 1, 0, 0)\n"
         "p = p + 1\nENDLOOP(A)\n"},
        {"f = 1\nd = 1.7\ng = 3\nLOOP(A, 30)\nn = n + 1\nLOOP(F, 3)\nm = m + 1\n"
         "LOOP(E, f, d, g, MOD(m, 5), n > 2, m < 50)\nLOOP(E, f - 1, 0.5 - d, 0, MOD(m, 3) = 0, m > 70)\n"
         "p = p + n\nENDLOOP(C)\n"},
        {"CALL(A, 20, 1, 2, 3)\n",
         "LOOP(A, 20)\nV4 = V4 + 1\nLOOP(F, V3)\nV5 = V5 + V4\nLOOP(E, V1, V2 - 0.5, V3, MOD(V5, 4) > 1)\n"
         "LOOP(F, 4)\nV6 = V6 + V5\nLOOP(E, V1 * 0.5, V1, V3 + 1.2, V4 < 19)\nENDLOOP(A)\nENDSUB(A)\n"},
        // A bookmark the decoder does not know: out of the passes at once.
        {"w = 1\nLOOP(A, 30)\nn = n + 1\nLOOP(F, 5)\nm = m + 1\nLOOP(F, 6)\nq = q + n\n"
         "LOOP(E, 1, 1, 5 + w, MOD(n, 2) = 0, q < 200)\nIF(C, n > 20)\nw = 0\nENDIF(A)\nENDLOOP(A)\n"},
        {"LOOP(A, 40)\nn = n + 1\nLOOP(E, 1, 1, 1, MOD(n, 2))\nLOOP(A, 2)\nm = m + 1\nENDLOOP(A)\n"
         "IF(C, n > 25)\nEXITLOOP(A)\nENDIF(A)\nLOOP(F, 1)\np = p + 1\nENDLOOP(A)\nq = p\n"},
        {"w = 1\nLOOP(A, 12)\nk = k + 1\nLOOP(E, 1, 1, 1, MOD(k, 3) = 0, w)\nIF(C, k = 7)\nCALL(A, 20)\n"
         "ENDIF(A)\nLOOP(F, 1)\nENDLOOP(A)\n",
         "q = MEM(3)\nENDSUB(A)\n"},
    };
    for (const auto& scripts : programmes) {
        for (const uint8_t g : {5, 8, 9, 3}) {
            genre = g;
            bool saut = false;
            const std::string d = essais::deuxchemins([&] {
                lancer(scripts);
                saut = sautenpasses();
            });
            EXPECT_EQ(d, "") << scripts.back() << static_cast<int>(g);
            EXPECT_TRUE(saut) << scripts.back();
        }
    }
}

// The whole state at every watch, the same on both paths, whichever
// statement of the nested loops the 65,536th is: the statements put before
// the program shift it over a whole pass of its outer loop.
TEST_F(DifferentielImbriquees, SurveillanceSurChaqueEnonce)
{
    const std::string programme =
        "LOOP(A, 1000000)\nj = 0\nLOOP(D)\nj = j + 1\nLOOP(E, 1, 1, 1, MOD(j, 2) = 0)\n"
        "LOOP(A, 4)\nLOOP(C, c)\ns = c * j + s\nENDLOOP(B, r)\nLOOP(F, 1)\n"
        "LOOP(E, 0, 0, 0, c < 3, j > 3)\nENDLOOP(E, j < 5)\nENDLOOP(A)\n";
    surveiller(programme, 72, {}, false);
}

// The same of loops closed by ENDLOOP B and E that the passes run, the
// watch on each statement of a pass of the outer loop in turn (the third
// watch sets the escape flag).
TEST_F(DifferentielImbriquees, SurveillanceDansLesPasses)
{
    const std::string programme = "LOOP(A, 1000000)\nj = j + 1\nLOOP(A, 6)\nLOOP(C, c)\ns = c * j + s\n"
                                  "LOOP(F, 2)\nENDLOOP(B, r)\nk = 0\nLOOP(D)\nk = k + 1\nENDLOOP(E, k < 5)\n"
                                  "ENDLOOP(A)\n";
    surveiller(programme, 40, {}, true);
}

// Loops closed by ENDLOOP F of worked-out numbers whose passes stop before
// a CALL in a branch taken never, at every other pass, at every pass: back
// at the ENDLOOP after the call, the passes start there. The called script
// writes the loop's variable, its limit, its step, or gives w, which the
// limit reads, another kind; a step that turns to 0 (the ENDLOOP then runs
// on its own); the shape of a bubble sort's two loops.
TEST_F(DifferentielImbriquees, ArretsFrequentsDansLesPasses)
{
    const std::string appel = "s = s + V1\nENDSUB(A)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {"n = 30\nj = 0\nLOOP(G, 0)\nx = x + j\nIF(C, j > 99)\nCALL(A, 20, j)\nENDIF(A)\n"
         "ENDLOOP(F, n - 1, 1, j)\n",
         appel},
        {"n = 30\nj = 0\nLOOP(G, 0)\nx = x + j\nIF(C, MOD(j, 2) = 0)\nCALL(A, 20, j)\nENDIF(A)\n"
         "ENDLOOP(F, n - 1, 1, j)\n",
         appel},
        {"n = 30\nj = 0\nLOOP(G, 0)\nIF(C, j > -1)\nCALL(A, 20, j)\nENDIF(A)\nx = x + j\n"
         "ENDLOOP(F, n - 1, 1, j)\n",
         appel},
        {"n = 30\nj = 0\nLOOP(G, 0)\nIF(C, MOD(j, 3) = 1)\nCALL(A, 20, j)\nENDIF(A)\n"
         "ENDLOOP(F, n - 1, 1, j)\n",
         "n = n - 2\nENDSUB(A)\n"},
        {"n = 30\nj = 0\nLOOP(G, 0)\nIF(C, MOD(j, 2) = 1)\nCALL(A, 20, j)\nENDIF(A)\n"
         "ENDLOOP(F, n - 1, 1, j)\n",
         "j = j + 0.5\nENDSUB(A)\n"},
        {"p = 1\nj = 0\nLOOP(G, 0)\nIF(C, MOD(j, 2) = 0)\nCALL(A, 20, j)\nENDIF(A)\n"
         "ENDLOOP(F, 40, p * 1, j)\n",
         "p = p - 0.25\nENDSUB(A)\n"},
        {"w = 1\nj = 0\nLOOP(G, 0)\nIF(C, MOD(j, 2) = 0)\nCALL(A, 20, j)\nENDIF(A)\n"
         "ENDLOOP(F, w + 20, 1, j)\n",
         "IF(C, V1 = 8)\nq = MEM(3)\nENDIF(A)\nENDSUB(A)\n"},
        {"j = 20\nLOOP(G, 20)\nIF(C, MOD(j, 2) = 0)\nCALL(A, 20, j)\nENDIF(A)\nENDLOOP(F, 1 - 0, 0 - 1, j)\n",
         appel},
        {"i = 0\nLOOP(G, 0)\nj = 0\nLOOP(G, 0)\nIF(C, MOD(i + j, 2) = 0)\nCALL(A, 20, j)\nENDIF(A)\n"
         "ENDLOOP(F, 12 - i, 1, j)\nENDLOOP(F, 12, 1, i)\n",
         appel},
    };
    for (const auto& p : programmes) {
        deuxchemins(p);
        bool passes = false;
        essais::deuxchemins([&] {
            lancer(p);
            passes = essais::enpasses();
        });
        EXPECT_TRUE(passes) << p[0];
    }
}

// The watch on each statement in turn of a loop whose passes stop at every
// other pass before a CALL, then start again at its ENDLOOP.
TEST_F(DifferentielImbriquees, SurveillanceAuRetourDesPasses)
{
    const std::string programme = "n = 1000000\nj = 0\nLOOP(G, 0)\nx = x + j\nIF(C, MOD(j, 2) = 0)\n"
                                  "CALL(A, 20, j)\nENDIF(A)\nENDLOOP(F, n - 1, 1, j)\n";
    surveiller(programme, 12, {"s = s + V1\nENDSUB(A)\n"}, true);
}

// Loops closed by ENDLOOP D on two variables (and a variable or a local
// beside a literal or a chain), whose variable w a statement of the loop
// gives another kind mid-way: read after that plainly, on either side of a
// comparison, after a comparison that already fails; in a block, on its
// locals; loops of string operations (outside the passes) and of numbers
// (which the passes run, after the second loop-back: loops that end or go
// on there, all or any, after another loop of passes).
TEST_F(DifferentielImbriquees, FinDeBoucleSurDeuxVariables)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 9\nLOOP(D)\nk = k + 1\nIF(C, k = 4)\nq = MEM(3)\nENDIF(A)\nENDLOOP(D, 1, k < w, k < 8)\n"},
        {"w = 1\nLOOP(D)\nk = k + 1\nIF(C, k = 3)\nq = MEM(3)\nENDIF(A)\nENDLOOP(D, 1, k < 7, w)\n"},
        {"w = 9\nLOOP(D)\nk = k + 1\nIF(C, k = 2)\nq = MEM(3)\nENDIF(A)\nENDLOOP(D, 0, k > 5, w > k, 0)\n"},
        {"w = 9\nLOOP(D)\nk = k + 1\nIF(C, k = 2)\nq = MEM(3)\nENDIF(A)\nENDLOOP(D, 1, k > 5, k + 1 < w)\n"},
        {"n = 6\nw = 40\nLOOP(D)\nk = k + 1\ns = s + k\nENDLOOP(D, 1, k < n, s < w)\nq = MEM(3)\n"
         "LOOP(D)\nk = k - 1\ns = s - k\nENDLOOP(D, 0, k > n, 0 < k, s > w)\n"},
        {"LOOP(G, 0)\ns = s + k\nENDLOOP(F, 5, 1, k)\nLOOP(D)\nk = k + 1\nENDLOOP(D, 1, k < 30, k > s)\n"
         "LOOP(D)\nk = k - 1\nENDLOOP(D, 0, k > 3, k > 40)\nLOOP(D)\nk = k + 1\nENDLOOP(D, 1, k < 9, w < "
         "s)\n"},
        {"w = 3\nCALL(A, 20, 1, 6)\n",
         "SUBROUTINE(1)\nLOOP(D)\nV2 = V2 + 1\nIF(C, V2 = 2)\nq = MEM(3)\nENDIF(A)\n"
         "ENDLOOP(D, 1, V2 < V1, V2 <= w)\nENDSUB(A)\n"},
        {"s$(X,abcdef)\ns$(L, l)\nw = 5\nLOOP(D)\np = p + 1\nc$(I,s$,p,1)\nIF(C, p = 3)\nq = MEM(3)\n"
         "ENDIF(A)\nENDLOOP(D, 0, p < l, p < w, 0)\n"},
    };
    for (const auto& scripts : programmes)
        deuxchemins(scripts);
}

// The whole state at every watch, whichever statement of a loop of string
// operations closed by ENDLOOP D on two variables the 65,536th is.
TEST_F(DifferentielImbriquees, SurveillanceDeFinDeBoucleSurDeuxVariables)
{
    const std::string programme = "s$(X,le-chat)\ns$(L, l)\nLOOP(A, 1000000)\np = 1\nLOOP(D)\n"
                                  "c$(I,s$,p,1)\np = p + 1\nENDLOOP(D, 1, p <= l, w < 1)\nENDLOOP(A)\n";
    surveiller(programme, 24, {}, false);
}

} // namespace

// Loops of LOOP A closed by ENDLOOP A or B that the passes run, inside a
// loop closed by each ENDLOOP: inner counts of 0, 1, fractional, negative,
// read from a variable the outer loop changes; the inner loop left by
// EXITLOOP, or its IF by EXITIF; a LOOP E that jumps over it; the outer
// loop's limit and step written inside; a called script inside (the passes
// stop there) that gives w another kind; two loops inside one, three deep;
// counts into locals.
TEST_F(DifferentielImbriquees, BouclesDansLesPasses)
{
    const std::string interieure = "LOOP(A, 3)\nLOOP(C, c)\ns = c * j + s\nENDLOOP(B, r)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {"j = 0\nLOOP(A, 6)\nj = j + 1\n" + interieure + "t = t + s\nENDLOOP(A)\n"},
        {"j = 0\nLOOP(A, 5)\nj = j + 1\n" + interieure + "ENDLOOP(B, q)\n"},
        {"j = 0\nLOOP(D)\nj = j + 1\n" + interieure + "ENDLOOP(E, j < 6)\n"},
        {"j = 0\nLOOP(D)\nj = j + 1\n" + interieure + "ENDLOOP(D, 1, j < 6)\n"},
        {"j = 0\nLOOP(D)\nj = j + 1\n" + interieure + "IF(C, j > 5)\nLOOP(B, 0)\nENDIF(A)\nENDLOOP(C)\n"},
        {"j = 0\nLOOP(G, 1)\n" + interieure + "ENDLOOP(F, 7, 1, j)\n"},
        {"n = 9\nj = 0\nLOOP(G, 1)\n" + interieure + "ENDLOOP(F, n - 1, 1, j)\n"},
        // Inner counts of every kind, the inner loop closed by ENDLOOP A.
        {"j = 0\nLOOP(A, 6)\nj = j + 1\nLOOP(A, 0)\ns = s + j\nENDLOOP(A)\nLOOP(A, 1)\ns = s * "
         "2\nENDLOOP(A)\n"
         "LOOP(A, 2.7)\ns = s - 1\nENDLOOP(A)\nLOOP(A, -3)\ns = s + 3\nENDLOOP(A)\nENDLOOP(A)\n"},
        {"j = 0\nLOOP(A, 7)\nj = j + 1\nk = 4 - j\nLOOP(A, k)\nLOOP(C, c)\ns = s + c + k\nENDLOOP(B, k)\n"
         "ENDLOOP(A)\n"},
        // Left by EXITLOOP, its IF by EXITIF.
        {"j = 0\nLOOP(A, 6)\nj = j + 1\nLOOP(A, 5)\nLOOP(C, c)\nIF(C, c = j)\nEXITLOOP(A)\nENDIF(A)\n"
         "s = s + c\nENDLOOP(B, r)\nt = t + 1\nENDLOOP(A)\n"},
        {"j = 0\nLOOP(A, 6)\nj = j + 1\nLOOP(A, 4)\nLOOP(C, c)\nIF(C, c > 1)\nEXITIF(A)\ns = s + 100\n"
         "ENDIF(A)\ns = s + c\nENDLOOP(B, r)\nENDLOOP(A)\n"},
        // Jumped over by a LOOP E, after it a bookmark.
        {"s = 0\nLOOP(A, 5)\nj = 0\nLOOP(D)\nj = j + 1\nLOOP(E, 1, 1, 1, MOD(j, 2) = 0)\n" + interieure +
         "LOOP(F, 1)\nENDLOOP(E, j < 5)\nENDLOOP(A)\n"},
        // The outer loop's limit and step written inside the inner one.
        {"n = 20\np = 1\nj = 0\nLOOP(G, 1)\nLOOP(A, 2)\nn = n - 1\np = p + 0.5\nENDLOOP(A)\n"
         "ENDLOOP(F, n, p, j)\n"},
        // A call inside: the passes stop before it, w's kind changed.
        {"w = 1\nj = 0\nLOOP(A, 6)\nj = j + 1\nLOOP(A, 3)\nIF(C, j = 4)\nCALL(A, 20)\nENDIF(A)\n"
         "s = s + w\nENDLOOP(A)\nt = t + w\nENDLOOP(A)\n",
         "q = MEM(3)\nENDSUB(A)\n"},
        // Two loops inside one, three deep.
        {"j = 0\nLOOP(A, 4)\nj = j + 1\n" + interieure +
         "LOOP(A, 2)\ns = s - j\nENDLOOP(B, r)\nENDLOOP(A)\n"},
        {"LOOP(A, 3)\ni = i + 1\nLOOP(A, 4)\nj = j + 1\n" + interieure + "ENDLOOP(A)\nENDLOOP(B, q)\n"},
        // Locals for the counts, in a called script.
        {"CALL(A, 20, 0, 0)\n", "LOOP(A, 5)\nV1 = V1 + 1\nLOOP(A, 3)\nLOOP(C, V2)\nV3 = V3 + V2 * V1\n"
                                "ENDLOOP(B, V4)\nENDLOOP(A)\nENDSUB(A)\n"},
    };
    for (const auto& scripts : programmes) {
        for (const uint8_t g : {5, 8, 9, 3}) {
            genre = g;
            bool passes = false;
            const std::string d = essais::deuxchemins([&] {
                lancer(scripts);
                passes = essais::enpasses();
            });
            EXPECT_EQ(d, "") << scripts.back() << static_cast<int>(g);
            EXPECT_TRUE(passes) << scripts.back();
        }
        EXPECT_EQ(Vexo::etatexec, 0) << scripts.back();
    }
}

// The whole state at every watch of loops of LOOP A that the passes run
// inside another one, the watch on each statement of a pass of the outer
// loop in turn (the third watch sets the escape flag).
TEST_F(DifferentielImbriquees, SurveillanceDesBouclesDansLesPasses)
{
    const std::string programme = "LOOP(A, 1000000)\nj = j + 1\nLOOP(A, 3)\nLOOP(C, c)\ns = c * j + s\n"
                                  "ENDLOOP(B, r)\nLOOP(A, 0)\nt = t + 1\nENDLOOP(A)\nENDLOOP(A)\n";
    surveiller(programme, 16, {}, true);
}

namespace
{

// True when the form of script 10 or 20 holds a loop whose passes run a
// loop inside it as steps of their own (Geste::ouvre).
bool imbriqueesenpasses()
{
    for (const int16_t script : {10, 20}) {
        const int32_t tete = Vexo::adressescript(script);
        const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
        if (f && std::any_of(f->etapes.begin(), f->etapes.end(),
                             [](const Vexo::EtapeCorps& e) { return e.geste == Vexo::Geste::ouvre; }))
            return true;
    }
    return false;
}

} // namespace

// Loops of LOOP D closed by ENDLOOP C, and of LOOP A of a literal count
// closed by ENDLOOP A, inside a loop, run as steps of the outer loop's
// passes: left by EXITLOOP from an IF, from an unconditional one, by two of
// them; two such loops in one; counts of 0, 1, fractional, negative, -0.5;
// the bookmarks that a loop at their depth set before; at the outer loop's start and
// just before its ENDLOOP; outer loops closed by ENDLOOP A, C, D and F (of
// a named variable and of a local); elements read and written in them, an
// element past its array's end (the status then set); a division by 0, -0,
// NaN; a variable that holds another kind (MEM(3)) read inside; then the
// shapes the passes leave to the run loop (an IF whose ENDIF lies inside
// the loop, a LOOP B inside); three loops deep, the inner ones closed by
// ENDLOOP D.
TEST_F(DifferentielImbriquees, BouclesDeLOOPDDansLesPasses)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> scripts;
        bool imbriquees; // the inner loop's statements are steps of the outer loop's passes
    };
    const std::string recherche = "LOOP(D)\nIF(J, x < n)\nEXITLOOP(A)\nIF(C, MOD(x, 2) = 0)\nx = x / 2\n"
                                  "ELSE(A)\nx = (3 * x) + 1\nENDIF(A)\nk = k + 1\nENDLOOP(C)\n";
    const Cas cas[] = {
        {"EXITLOOP sous un IF",
         {"TABLE(A, lg, 200)\nn = 2\nLOOP(G, 2)\nx = n\nk = 0\n" + recherche +
          "lg[n] = k + lg[x]\nIF(E, lg[n] > mx)\nmx = lg[n]\nim = n\nENDIF(B)\nENDLOOP(F, 199, 1, n)\n"},
         true},
        {"deux EXITLOOP",
         {"TABLE(A, f, 20)\nLOOP(A, 19)\nf[i] = MOD(i * 7, 5)\ni = i + 1\nENDLOOP(A)\ni = 0\nk = 9\n"
          "LOOP(A, 60)\nLOOP(D)\nIF(J, k = 0)\nEXITLOOP(A)\nIF(J, MOD(i, 3) = MOD(k, 4))\nEXITLOOP(A)\n"
          "k = f[k - 1]\nENDLOOP(C)\nk = MOD(k + i, 17) + 1\ni = i + 1\nENDLOOP(A)\n"},
         true},
        {"deux boucles dans une",
         {"TABLE(A, p, 50)\nLOOP(A, 50)\np[i] = i\ni = i + 1\nENDLOOP(A)\nq = 3\nnc = 50\nLOOP(A, 40)\n"
          "q = MOD((q * 1103) + 12345, 32768)\na = MOD(q, 50)\nq = MOD((q * 1103) + 12345, 32768)\n"
          "b = MOD(q, 50)\nLOOP(D)\nIF(J, p[a] = a)\nEXITLOOP(A)\np[a] = p[p[a]]\na = p[a]\nENDLOOP(C)\n"
          "LOOP(D)\nIF(J, p[b] = b)\nEXITLOOP(A)\np[b] = p[p[b]]\nb = p[b]\nENDLOOP(C)\n"
          "IF(C, a <> b)\nnc = nc - 1\nIF(E, a < b)\np[a] = b\nELSE(B)\np[b] = a\nENDIF(B)\nENDIF(A)\n"
          "ENDLOOP(A)\n"},
         true},
        {"EXITLOOP seul, au debut et a la fin",
         {"LOOP(A, 9)\nLOOP(D)\nEXITLOOP(A)\nENDLOOP(C)\nj = j + 1\nk = 0\nLOOP(D)\nk = k + 1\n"
          "IF(C, k > j)\nEXITLOOP(A)\nENDIF(A)\ns = s + k\nENDLOOP(C)\nENDLOOP(A)\n"},
         true},
        {"ENDLOOP C et D dehors",
         {"LOOP(D)\nj = j + 1\nk = 0\nLOOP(D)\nk = k + 2\nIF(J, k > j)\nEXITLOOP(A)\nENDLOOP(C)\n"
          "IF(C, j > 12)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(C)\nLOOP(D)\nj = j - 1\nk = 0\nLOOP(D)\n"
          "k = k + 1\nIF(J, k > 3)\nEXITLOOP(A)\nENDLOOP(C)\nENDLOOP(D, 1, j > 2)\n"},
         true},
        {"locales",
         {"CALL(A, 20, 0, 0)\n", "LOOP(G, 0)\nV2 = 0\nLOOP(D)\nV2 = V2 + 1\nIF(J, V2 > V1)\nEXITLOOP(A)\n"
                                 "V3 = V3 + V2\nENDLOOP(C)\nENDLOOP(F, 9, 1, V1)\nENDSUB(A)\n"},
         true},
        {"element au-dela du tableau",
         {"TABLE(A, p, 10)\nLOOP(A, 5)\na = a + 1\nLOOP(D)\nIF(J, p[a] > 0)\nEXITLOOP(A)\na = a + 3\n"
          "ENDLOOP(C)\nENDLOOP(A)\n"},
         true},
        {"division par 0, -0, NaN",
         {"LOOP(A, 6)\nk = 0\nLOOP(D)\nk = k + 1\ny = 1 / (k - 2)\nz = -0 * k\nu = y - y\nv = v + z\n"
          "IF(J, k > 3)\nEXITLOOP(A)\nENDLOOP(C)\nw = u\nENDLOOP(A)\n"},
         true},
        {"un autre genre",
         {"w = MEM(3)\nLOOP(A, 4)\nj = j + 1\nk = 0\nLOOP(D)\nk = k + 1\nIF(J, k > 2)\nEXITLOOP(A)\n"
          "s = s + w\nENDLOOP(C)\nENDLOOP(A)\n"},
         true},
        {"LOOP A dedans",
         {"TABLE(A, vu, 16)\nn = 1\nLOOP(G, 1)\nk = 0\nLOOP(A, 17)\nvu[k] = 0\nk = k + 1\nENDLOOP(A)\n"
          "m = MOD(n, 7)\nvu[m] = 1\nx = 0\nLOOP(A, 17)\nIF(J, vu[x] = 0)\nEXITLOOP(A)\nx = x + "
          "1\nENDLOOP(A)\n"
          "s = s + x\nENDLOOP(F, 60, 1, n)\n"},
         true},
        {"comptes de LOOP A",
         {"LOOP(A, 5)\nj = j + 1\nLOOP(A, 0)\ns = s + j\nENDLOOP(A)\nLOOP(A, 1)\ns = s * 2\nENDLOOP(A)\n"
          "LOOP(A, 2.7)\ns = s - 1\nENDLOOP(A)\nLOOP(A, -3)\ns = s + 3\nENDLOOP(A)\nLOOP(A, -0.5)\n"
          "s = s + 0.5\nENDLOOP(A)\nENDLOOP(A)\n"},
         true},
        // (the bookmarks of a loop that ran before at the inner loop's depth
        // cleared when it opens)
        {"signets d'une boucle d'avant",
         {"LOOP(A, 2)\nLOOP(A, 2)\nLOOP(F, 3)\nn = n + 1\nENDLOOP(A)\nENDLOOP(A)\nLOOP(A, 5)\nk = 0\n"
          "LOOP(D)\nk = k + 1\nIF(J, k > 2)\nEXITLOOP(A)\nENDLOOP(C)\nLOOP(A, 3)\nm = m + k\nENDLOOP(A)\n"
          "ENDLOOP(A)\n"},
         true},
        // (an IF whose ENDIF lies inside the loop of LOOP D: the passes leave it)
        {"IF a cheval",
         {"LOOP(A, 6)\nj = j + 1\nk = 0\nIF(C, j > 3)\nLOOP(D)\nk = k + 1\nENDIF(A)\nIF(J, k > 2)\n"
          "EXITLOOP(A)\nENDLOOP(C)\ns = s + k\nENDLOOP(A)\nt = s\n"},
         false},
        {"LOOP B dedans",
         {"LOOP(A, 5)\nk = 0\nLOOP(D)\nk = k + 1\nIF(C, k > 2)\nLOOP(B, 0)\nENDIF(A)\nENDLOOP(C)\n"
          "s = s + k\nENDLOOP(A)\n"},
         false},
        {"trois boucles",
         {"LOOP(A, 4)\nn = n + 1\nx = n\nLOOP(D)\ny = 0\nLOOP(D)\ny = y + MOD(x, 10)\nx = FIX(x / 10)\n"
          "ENDLOOP(D, 1, x > 0)\nx = y\nENDLOOP(D, 1, x > 9)\nENDLOOP(A)\n"},
         true},
    };
    for (const Cas& c : cas) {
        for (const uint8_t g : {5, 8, 9, 3}) {
            genre = g;
            bool imbriquees = false;
            const std::string d = essais::deuxchemins([&] {
                lancer(c.scripts);
                imbriquees = imbriqueesenpasses();
            });
            EXPECT_EQ(d, "") << c.nom << " " << static_cast<int>(g);
            EXPECT_EQ(imbriquees, c.imbriquees) << c.nom;
        }
    }
}

// A loop of LOOP D as steps of the passes of the loop around it at the
// depth limit and past it, in a branch that the first passes jump over
// (the passes then open it): the LOOP D beyond it sets the status.
TEST_F(DifferentielImbriquees, BouclesDeLOOPDALaProfondeurLimite)
{
    for (const int n : {28, 29, 30}) {
        std::string source;
        for (int k = 0; k < n; ++k)
            source += "LOOP(A, 2)\n";
        source += "j = 0\nLOOP(A, 5)\nj = j + 1\nIF(C, j > 2)\nk = 0\nLOOP(D)\nk = k + 1\nIF(J, k > 2)\n"
                  "EXITLOOP(A)\ns = s + k\nENDLOOP(C)\nENDIF(A)\nENDLOOP(A)\n";
        for (int k = 0; k < n; ++k)
            source += "ENDLOOP(A)\n";
        deuxchemins({source});
    }
}

// The whole state at every watch, the watch on each statement in turn of a
// pass of a loop that holds a loop of LOOP D run as its steps (left by
// EXITLOOP from an IF, an IF and ELSE inside).
TEST_F(DifferentielImbriquees, SurveillanceDesBouclesDeLOOPD)
{
    const std::string programme =
        "LOOP(A, 1000000)\nj = j + 1\nk = 0\nLOOP(D)\nk = k + 1\nIF(J, k > 2)\n"
        "EXITLOOP(A)\nIF(C, MOD(k, 2) = 0)\ns = s + k\nELSE(A)\ns = s - j\nENDIF(A)\n"
        "ENDLOOP(C)\nt = t + k\nENDLOOP(A)\n";
    surveiller(programme, 30, {}, true);
}

// Short loops of 1 to 5 passes entered at every pass of a loop around them,
// their statements indented with tabs and a comment among them (steps that
// leave no more than where the run goes on): ended at their ENDLOOP, by an
// EXITLOOP or an EXITIF under an IF, by an element past its array's end
// (the status then set), by a CALL of plain numbers that the passes make
// (after an indentation), by a CALL under an IF that they stop before in
// some passes and not others, three deep; a variable that holds another
// kind read inside.
TEST_F(DifferentielImbriquees, BouclesCourtesEntreesAChaquePasse)
{
    const std::string bloc = "SUBROUTINE(1)\nu = u + V1\nENDSUB(A)\nSUBROUTINE(2)\nv = v + 1\nENDSUB(A)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {"t = 1\nLOOP(A, 300)\n\tk = 0\n\tLOOP(A, 4)\n\t\ti = MOD(t, 7)\n\t\tIF(J, MOD(t, 3) = 0)\n"
         "\t\tk = k + i\n\t\tk = k + 1\n\tENDLOOP(A)\n\tt = t + 1\nENDLOOP(A)\n"},
        {"t = 1\nLOOP(A, 200)\n\tLOOP(A, 1)\n\t\ts = s + t\n\tENDLOOP(A)\n\tLOOP(A, 2)\n\t\ts = s - 1\n"
         "\tENDLOOP(A)\n\tLOOP(A, 3)\n\t\t! un commentaire\n\t\ts = s * 1.5\n\tENDLOOP(A)\n\tt = t + 1\n"
         "ENDLOOP(A)\n"},
        {"t = 1\nLOOP(A, 200)\n\tk = 0\n\tLOOP(A, 5)\n\t\tk = k + 1\n\t\tIF(C, k = MOD(t, 6))\n"
         "\t\t\tEXITLOOP(A)\n\t\tENDIF(A)\n\t\ts = s + k\n\tENDLOOP(A)\n\tt = t + 1\nENDLOOP(A)\n"},
        {"t = 1\nLOOP(A, 200)\n\tk = 0\n\tLOOP(A, 4)\n\t\tk = k + 1\n\t\tIF(C, MOD(t + k, 3) = 0)\n"
         "\t\t\tEXITIF(A)\n\t\t\ts = s + 100\n\t\tENDIF(A)\n\t\ts = s + k\n\tENDLOOP(A)\n\tt = t + 1\n"
         "ENDLOOP(A)\n"},
        {"TABLE(A, p, 40)\nt = 1\nLOOP(A, 30)\n\tk = t\n\tLOOP(A, 4)\n\t\tk = k + 1\n\t\ts = s + p[k]\n"
         "\tENDLOOP(A)\n\tt = t + 1\nENDLOOP(A)\n"},
        {"t = 1\nLOOP(A, 200)\n\tk = 0\n\tLOOP(A, 3)\n\t\tk = k + 1\n\t\tCALL(A, 20, 1, k)\n"
         "\t\ts = s + u\n\tENDLOOP(A)\n\tt = t + 1\nENDLOOP(A)\n",
         bloc},
        {"t = 1\nLOOP(A, 200)\n\tk = 0\n\tLOOP(A, 4)\n\t\tk = k + 1\n\t\tIF(J, MOD(t * k, 5) = 0)\n"
         "\t\tCALL(A, 20, 2)\n\t\ts = s + v + w\n\tENDLOOP(A)\n\tt = t + 1\nENDLOOP(A)\n",
         bloc},
        {"t = 1\nLOOP(A, 60)\n\tLOOP(A, 3)\n\t\tk = 0\n\t\tLOOP(A, 4)\n\t\t\tk = k + 1\n"
         "\t\t\tIF(J, MOD(t + k, 4) = 0)\n\t\t\tCALL(A, 20, 2)\n\t\t\ts = s + k\n\t\tENDLOOP(A)\n"
         "\t\ts = s - v\n\tENDLOOP(A)\n\tt = t + 1\nENDLOOP(A)\n",
         bloc},
        {"w = MEM(3)\nt = 1\nLOOP(A, 100)\n\tLOOP(A, 4)\n\t\ts = s + t\n\t\tq = q + w\n\tENDLOOP(A)\n"
         "\tt = t + 1\nENDLOOP(A)\n"},
    };
    for (const auto& scripts : programmes)
        deuxchemins(scripts);
}

// The whole state at every watch of a short loop entered at every pass of
// the loop around it, whose passes stop before a CALL under an IF in some
// of their passes, the watch on each statement of a pass of the outer loop
// in turn (the third watch sets the escape flag).
TEST_F(DifferentielImbriquees, SurveillanceDesBouclesCourtes)
{
    const std::string programme = "t = 1\nLOOP(A, 1000000)\n\tk = 0\n\tLOOP(A, 4)\n\t\ti = MOD(t, 7) + k\n"
                                  "\t\tIF(J, MOD(t + k, 5) = 0)\n\t\tCALL(A, 20, 2)\n\t\tk = k + 1\n"
                                  "\tENDLOOP(A)\n\tt = t + 1\nENDLOOP(A)\n";
    surveiller(programme, 48, {"SUBROUTINE(2)\nv = v + 1\nENDSUB(A)\n"}, true);
}
