// What the compiler accepts, the evaluator runs: deep random expressions
// (brackets, calls, array elements, operators) drawn with a fixed seed near
// the evaluator's limits are either refused by the compiler (status 3) or
// compiled and run without an expression error.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "script/compiler/testoutils.h"
#include "script/interpreter/essais.h"

namespace
{

using essai::imbrique;

const std::string tableslimites = "TABLE(A, t, 5)\nTABLE(A, g, 3, 3)\nx = 2\n";

// TABLE runs among the instructions, which these tests leave out: the
// arrays get their storage here. t[0..5] holds t[1] = 3 and t[3] = 7,
// g[0..3, 0..3] holds g[1, 3] = 5, every other element 0.
void remplirtableaux()
{
    int32_t bloc = Vexo::zonetableaux;
    const auto tableau = [&bloc](const char* nom, std::initializer_list<int16_t> bornes) {
        const int32_t va = Vexo::adressevariable(Vexo::cherchervariable(nom)) + 12;
        Vexo::ecrireoctet(va, static_cast<uint8_t>(bornes.size()));
        Vexo::ecrirelong(va + 8, bloc);
        int32_t elements = 1;
        int k = 0;
        for (int16_t b : bornes) {
            Vexo::ecrirecourt(bloc + 2 * k++, b);
            elements *= b + 1;
        }
        for (int32_t i = 0; i < elements; ++i)
            Vexo::ecrirereel(bloc + 6 + 8 * i, 0);
        const int32_t debut = bloc + 6;
        bloc += 6 + 8 * elements;
        return debut;
    };
    const int32_t t = tableau("t", {5});
    Vexo::ecrirereel(t + 8, 3);
    Vexo::ecrirereel(t + 24, 7);
    const int32_t g = tableau("g", {3, 3});
    Vexo::ecrirereel(g + 8 * 7, 5);
}

// Compiles `tableslimites` and the statements, then runs them: 100 + the compile
// status when the compile fails, else the run's status.
int lancer(const std::string& instructions)
{
    const int etat = essais::compiler({tableslimites + instructions});
    if (etat != 0)
        return 100 + etat;
    remplirtableaux();
    Vexo::executer(10, 1);
    return Vexo::etatexec;
}

TEST(Limites, ExpressionsAtTheLimitsRunToTheirValue)
{
    const struct {
        std::string expression;
        double valeur;
    } cas[] = {
        {imbrique(64, "(", "1", ")"), 1},
        {imbrique(64, "-(", "1", ")"), 1},
        {imbrique(10, "ABS(", "-1", ")"), 1},
        {imbrique(10, "t[", "0", "]"), 0},
        {imbrique(20, "1+(", "1", ")"), 21},
        {imbrique(10, "1+ABS(", imbrique(10, "1+(", "1", ")"), ")"), 21},
        {imbrique(5, "1+MAX(1,", imbrique(10, "1+(", "1", ")"), ")"), 16},
        {imbrique(10, "g[0,", imbrique(10, "0*(", "1", ")"), "]"), 0},
    };
    for (const auto& c : cas) {
        ASSERT_EQ(lancer("a = " + c.expression + "\n"), 0) << c.expression;
        EXPECT_EQ(essais::nombre("a"), c.valeur) << c.expression;
    }
}

// An element that opens where an index or a second argument begins leaves
// that place marked for the element or the call around it.
TEST(Limites, ElementAsAnIndexOrASecondArgument)
{
    const struct {
        const char* expression;
        double valeur;
    } cas[] = {
        {"t[t[1]]", 7},        {"t[(t[1])]", 7},      {"t[ABS(t[1])]", 7},
        {"MAX(1, t[1])", 3},   {"g[1, t[1]]", 5},     {"g[t[0] + 1, t[t[1]] - 4]", 5},
        {"1 + t[t[t[0]]]", 1}, {"-t[t[1]] * 2", -14},
    };
    for (const auto& c : cas) {
        ASSERT_EQ(lancer(std::string("a = ") + c.expression + "\n"), 0) << c.expression;
        EXPECT_EQ(essais::nombre("a"), c.valeur) << c.expression;
    }
}

// Expressions of finite values whose indexes are always 0: a run can only
// fail on the evaluator's limits.
class Generateur
{
public:
    explicit Generateur(unsigned graine) : alea(graine) {}

    std::string expression(int profondeur, bool index = false)
    {
        if (profondeur <= 0)
            return simple();
        const int p = profondeur - 1 - tirer(2);
        switch (tirer(index ? 7 : 8)) {
        case 0:
            return expression(p, index) + operateur() + expression(p, index);
        case 1:
            return "(" + expression(p, index) + ")";
        case 2:
            return "-(" + expression(p, index) + ")";
        case 3:
            return "ABS(" + expression(p, index) + ")";
        case 4:
            return "t[0*(" + expression(p, true) + ")]";
        case 5:
            return "g[0*(" + expression(p, true) + "), 0*(" + expression(p, true) + ")]";
        case 6:
            return simple() + operateur() + "(" + expression(p, index) + ")";
        default:
            return "MAX(" + expression(p) + ", " + expression(p) + ")";
        }
    }

    int tirer(int n) { return std::uniform_int_distribution<int>(0, n - 1)(alea); }

private:
    std::string simple()
    {
        static const char* formes[] = {"1", "-2", "0.5", "x", "-x", "V1", "t[1]", "-g[1, 2]"};
        return formes[tirer(8)];
    }
    std::string operateur()
    {
        static const char* ops[] = {"+", "-", "*", "|"};
        return ops[tirer(4)];
    }

    std::mt19937 alea;
};

TEST(Limites, WhatCompilesRunsWithoutAnExpressionError)
{
    Generateur g(20261217);
    int compilees = 0;
    int refusees = 0;
    for (int tour = 0; tour < 1500; ++tour) {
        const std::string e = g.expression(8 + g.tirer(40));
        std::string source = "a = " + e + "\n";
        if (g.tirer(2) == 0)
            source += "IF(B, " + e + " > 0, a)\n";
        const int etat = lancer(source);
        if (etat == 103) {
            ++refusees;
            continue;
        }
        ++compilees;
        EXPECT_EQ(etat, 0) << e;
    }
    // The draw reaches both sides of the limits.
    EXPECT_GT(compilees, 100);
    EXPECT_GT(refusees, 100);
}

} // namespace
