// Loops written with tabs (each indented line an indentation statement
// before its own) run pass after pass from the decoded forms as from their
// bytes: the indentations count as statements where the watch falls, the
// jumps land where the run loop's walks land (on an IF or ELSEIF past its
// indentation), and a body of more statements than the passes take but of
// few enough beside its indentations runs pass after pass; the same loops
// without their tabs leave the same variables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/interpreter/essaisdifferentiels.h"

namespace
{

class DifferentielIndentations : public essais::EssaiSurveilleMem<2>
{
};

// The tabs of every line taken away.
std::string sanstabs(const std::string& s)
{
    std::string r;
    bool debut = true;
    for (const char c : s) {
        if (c == '\t' && debut)
            continue;
        debut = c == '\n';
        r += c;
    }
    return r;
}

// Statements the passes run, one line each, `n` of them from the k-th on,
// each indented by `tabs` tabs.
std::string simples(int n, int k = 0, int tabs = 1)
{
    static const char* const lignes[] = {
        "i = i + 1",          "a = MOD(i * 7 + a, 101)", "b = ABS(a - 50) - MOD(b, 9)", "j = MOD(i, 8)",
        "c = FIX(b / 3) + j", "s = s + a - b",           "d = MOD(d + c, 13)",
    };
    std::string r;
    for (int m = 0; m < n; ++m)
        r += std::string(static_cast<std::size_t>(tabs), '\t') + lignes[(k + m) % 7] + "\n";
    return r;
}

// The walks of IF F and its ELSEIF D and C, IF K over one statement, IF I
// that walks onto the next IF I (past its indentation), EXITIF: the body
// after the plain statements of two of the cases below.
const std::string triage =
    "\tIF(F, a > 90, b > 45, c < 2)\n\t\tn = 2\n\t\tIF(K, d > 11, MOD(i, 13) = 0)\n\t\tn = 1\n"
    "\tELSEIF(D, b > 40, j = 7)\n\t\tn = 3\n\tELSEIF(C, a > 60, d > 9)\n\t\tn = 4\n\tELSE(B)\n"
    "\t\tn = 5\n\tENDIF(B)\n\tt = t + n\n\tIF(I, n = 1, a > 50)\n\t\tx = x + 1\n\t\tEXITIF(D)\n"
    "\tIF(I, n = 3, j)\n\t\ty = y + 1\n\t\tEXITIF(D)\n\tIF(H, n > 3)\n\t\tz = z + n\n\tENDIF(C)\n"
    "\tIF(D, x > (y * 2), d = 0)\n\t\tu = u + 1\n\tELSE(A)\n\t\tu = u - SGN(u)\n\tENDIF(A)\n"
    "ENDLOOP(A)\n";

struct Cas {
    const char* nom;
    std::string source;
    bool passes; // the loop of script 10 runs pass after pass
};

std::vector<Cas> cas()
{
    return {
        // 45 statements and their 45 indentations: more than the passes
        // take as written, few enough without the indentations.
        {"longue", "LOOP(A, 6000)\n" + simples(45) + "ENDLOOP(A)\n", true},
        // The walks of the branches above.
        {"triage", "LOOP(A, 20000)\n" + simples(5) + triage, true},
        // The same of one statement less: of as many steps without the
        // indentations as the passes of short loops take.
        {"triagecourt", "LOOP(A, 20000)\n" + simples(4) + triage, true},
        // A loop inside, its lines indented twice, left by EXITLOOP.
        {"dedans",
         "LOOP(A, 8000)\n" + simples(3) + "\tk = 0\n\tLOOP(D)\n" + simples(3, 2, 2) +
             "\t\tk = k + 1\n\t\tIF(C, k > 2)\n\t\t\tEXITLOOP(A)\n\t\tENDIF(A)\n\tENDLOOP(C)\n" +
             simples(3, 4) + "ENDLOOP(A)\n",
         true},
        // A loop of 40 lines inside a loop, its ENDLOOP indented.
        {"dedanslongue",
         "LOOP(A, 100)\n\tLOOP(A, 60)\n" + simples(40, 1, 2) + "\tENDLOOP(A)\n\tw = w + 1\nENDLOOP(A)\n",
         true},
        // A string operation in a branch, before which the passes stop, an
        // ENDLOOP D.
        {"arrets",
         "i = 0\nLOOP(D)\n" + simples(14) +
             "\tIF(C, MOD(i, 5) = 0)\n\t\tn$(T, s)\n\t\tr = r + 1\n\tENDIF(A)\n" + simples(6, 3) +
             "ENDLOOP(D, 1, i < 60000)\n",
         true},
        // More than the passes take even without the indentations.
        {"troplongue", "LOOP(A, 3000)\n" + simples(70) + "ENDLOOP(A)\n", false},
    };
}

// The statements a watch may fall between in one pass of the longest body.
constexpr int decalages = 96;

TEST_F(DifferentielIndentations, SurveillanceSurChaqueEnonce)
{
    for (const Cas& c : cas()) {
        SCOPED_TRACE(c.nom);
        surveillerpartout({{c.source}}, decalages);
    }
}

TEST_F(DifferentielIndentations, LesPassesPrennentLesBouclesIndentees)
{
    for (const Cas& c : cas()) {
        ASSERT_EQ(essais::compiler({c.source}), 0) << c.nom;
        lancer();
        EXPECT_EQ(Vexo::etatexec, 0) << c.nom;
        EXPECT_EQ(essais::enpasses(), c.passes) << c.nom;
    }
}

TEST_F(DifferentielIndentations, SansTabsLesMemesVariables)
{
    static const char* const noms[] = {"i", "a", "b", "c", "d", "j", "s", "k",
                                       "n", "t", "r", "u", "w", "x", "y", "z"};
    // (the runs to their end: the watch stops none of them)
    regarder = [] {};
    for (const Cas& c : cas()) {
        std::vector<double> vus[2];
        for (int plat = 0; plat < 2; ++plat) {
            ASSERT_EQ(essais::compiler({plat ? sanstabs(c.source) : c.source}), 0) << c.nom;
            lancer();
            EXPECT_EQ(Vexo::etatexec, 0) << c.nom;
            for (const char* n : noms)
                vus[plat].push_back(essais::nombre(n));
        }
        EXPECT_EQ(vus[0], vus[1]) << c.nom;
    }
}

// An error in a statement after an indentation (an element beyond its
// array), at the first pass and at a later one: the same state, status and
// statement on both paths.
TEST_F(DifferentielIndentations, ErreurApresUneIndentation)
{
    for (const int tour : {3, 255}) {
        const std::string source =
            "TABLE(A, t, 7)\nLOOP(A, 500)\n" + simples(20) + "\tIF(C, i = " + std::to_string(tour) +
            ")\n\t\tj = -5\n\tENDIF(A)\n\tx = t[j] + s\n" + simples(30, 2) + "ENDLOOP(A)\n";
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler({source}), 0);
            lancer();
            // (stopped there: i counted 7 times a pass, 3 before the IF)
            EXPECT_EQ(essais::nombre("i"), tour);
        });
        EXPECT_EQ(d, "") << tour;
    }
}

} // namespace
