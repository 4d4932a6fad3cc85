// Formulas with variables in them, worked out as kept formulas (FONC,
// MATHTOOLS D) and as texts (f$ G), against the rewriting of their text with
// the values written in as the evaluator writes them.
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/text/numbers.h"
#include "script/instructions/essaisinstr.h"
#include "script/interpreter/vexo_formeformule.h"

namespace
{

using essaisinstr::Fixture;

uint64_t bits(double v)
{
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

class FormulesVariables : public Fixture
{
};

// `texte` with every `marque` replaced by the variable's name `nom`.
void remplacermarque(std::string& texte, char marque, const char* nom)
{
    for (std::size_t p; (p = texte.find(marque)) != std::string::npos;)
        texte.replace(p, 1, nom);
}

// The text slot of the text variable `nom`, and the place of the numeric
// variable `nom`'s value.
std::size_t creneau(const char* nom)
{
    return static_cast<std::size_t>(Vexo::lireoctet(Vexo::adressevariable(Vexo::cherchervariable(nom)) + 11));
}
int32_t valeurde(const char* nom)
{
    return Vexo::adressevariable(Vexo::cherchervariable(nom)) + 12;
}

// The value of `formule` with these values in place of its variables, by
// the text's own rewriting (the values written as the evaluator writes
// them).
double partexte(std::string formule, const std::vector<std::pair<std::string, std::string>>& valeurs)
{
    for (const auto& [nom, valeur] : valeurs) {
        std::size_t p;
        while ((p = formule.find(nom)) != std::string::npos)
            formule.replace(p, nom.size(), valeur);
    }
    std::string r = Vexo2::simplifieformule(formule);
    if (r.empty())
        return 0;
    if (r == "INF" || r == "+INF" || r == "-INF")
        return r[0] == '-' ? -INFINITY : INFINITY;
    return numtext::val(r);
}

struct CasVariables {
    const char* formule; // over V0 (kept formula) or over @ (the script's variable)
};

// Values of the variables that move the signs and the rounding about.
const std::pair<const char*, const char*> valeurs[] = {
    {"3", "3"},
    {"-3", "-3"},
    {"0", "0"},
    {"-0.5", "-0.5"},
    {"1 / 3", "0.333333333333333"},
    {"0.1 + 0.2", "0.3"},
    {"2 / 3 * 1E-5", "0.00000666666666666667"},
    {"-2 / 3", "-0.666666666666667"},
    {"1E20", "100000000000000000000"},
    {"2.5", "2.5"},
};

const char* const formulesvariables[] = {
    "@*3+1",   "[@*3+1]#7", "2*@^2",           "1-@^2",    "@^2",      "-@",    "1--@", "@-@",   "@&7",
    "2*@&7",   "@\\2",      "SIN[@*30]",       "ABS[@]*@", "INT[@]+@", "[@]^@", "+@",   "@*@*@", "1/@",
    "@#[@-1]", "NOT[@]",    "[[@+1]*[@-1]]/@", "@/3*3",    "EXP[@]",
};

// The same formulas kept in a slot (worked out by FONC and MATHTOOLS D) and
// built as a text worked out by f$(G), with V0 and a named variable taking
// the values above, against the text with the values written in.
TEST_F(FormulesVariables, VariablesLikeTheirWrittenValues)
{
    for (const char* modele : formulesvariables) {
        std::string locale = modele, nommee = modele;
        remplacermarque(locale, '@', "V0");
        remplacermarque(nommee, '@', "xa");
        for (auto [source, ecrite] : valeurs) {
            const std::string src = "V0 = " + std::string(source) + "\nxa = V0\nMATHTOOLS(A, 3, 0, " +
                                    locale + ")\na = FONC(3)\nMATHTOOLS(D, 3, d)\nf$(X, " + nommee +
                                    ")\nf$(G, g)\n";
            ASSERT_EQ(essais::lancer({src}), 0) << src;
            std::string t = locale;
            for (auto& c : t)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const double attendu = partexte(t, {{"V0", ecrite}});
            EXPECT_EQ(bits(essais::nombre("a")), bits(attendu)) << locale << " V0=" << source;
            EXPECT_EQ(bits(essais::nombre("d")), bits(attendu)) << locale << " V0=" << source;
            EXPECT_EQ(bits(essais::nombre("g")), bits(attendu)) << nommee << " xa=" << source;
        }
    }
}

// A kept formula changed in its slot is read again; a cleared slot gives 0;
// a variable that appears after the first evaluation is put in.
TEST_F(FormulesVariables, KeptFormulaFollowsItsSlot)
{
    ASSERT_EQ(essais::lancer({"V0 = 2\nMATHTOOLS(A, 5, 0, V0*10)\na = FONC(5)\nMATHTOOLS(A, 5, 0, V0+10)\n"
                              "b = FONC(5)\nMATHTOOLS(C)\nc = FONC(5)\nMATHTOOLS(A, 5, 0, [V0+1]*2)\n"
                              "MATHTOOLS(D, 5, d)\nV0 = -4\nMATHTOOLS(D, 5, e)\n"}),
              0);
    EXPECT_EQ(essais::nombre("a"), 20);
    EXPECT_EQ(essais::nombre("b"), 12);
    EXPECT_EQ(essais::nombre("c"), 0);
    EXPECT_EQ(essais::nombre("d"), 6);
    EXPECT_EQ(essais::nombre("e"), -6);
}

// A word that names no variable is left in the text; a variable of a
// function's name is put in in place of the function, in a text and in a
// kept formula.
TEST_F(FormulesVariables, WordsThatAreNotVariables)
{
    ASSERT_EQ(
        essais::lancer({"sin = 4\nf$(X, sin*2)\nf$(G, a)\nf$(X, sin[30]+1)\nf$(G, b)\n"
                        "f$(X, cos[60]+zz)\nf$(G, c)\nf$(X, zz)\nf$(G, e)\n"
                        "MATHTOOLS(A, 6, 0, sin[30]+1)\nMATHTOOLS(D, 6, k)\nMATHTOOLS(A, 7, 0, cos[60]*2)\n"
                        "l = FONC(7)\n"}),
        0);
    EXPECT_EQ(essais::nombre("a"), 8);
    EXPECT_EQ(essais::nombre("b"), partexte("4[30]+1", {}));
    EXPECT_EQ(essais::nombre("c"), partexte("0.5+ZZ", {}));
    EXPECT_EQ(essais::nombre("e"), 0);
    EXPECT_EQ(essais::nombre("k"), partexte("4[30]+1", {}));
    EXPECT_EQ(essais::nombre("l"), 1);
}

// Formulas drawn over a variable (signs in any number, every operator,
// groups, functions), with values of either sign: the kept formula and the
// text worked out by f$(G), as a local and as a named variable, give what
// the text with the value written in gives.
TEST_F(FormulesVariables, DrawnFormulasOverAVariable)
{
    ASSERT_EQ(essais::compiler({"V0 = w\nxa = w\nMATHTOOLS(A, 3, 0, f$)\nd = FONC(3)\nh$(G, g)\n"
                                "MATHTOOLS(A, 4, 0, h$)\nMATHTOOLS(D, 4, k)\n"}),
              0);
    const std::size_t f = creneau("f$"), h = creneau("h$");
    const int32_t w = valeurde("w");
    uint64_t etat = 2024;
    auto entre = [&etat](int a, int b) {
        etat = etat * 6364136223846793005ULL + 1442695040888963407ULL;
        return a + static_cast<int>((etat >> 33) % static_cast<uint64_t>(b - a + 1));
    };
    static const char* const signes[] = {"", "", "-", "+", "--", "+-"};
    static const char* const operandes[] = {"@", "@", "@", "2", "0.5", "7", "0"};
    static const char* const fonctions[] = {"INT", "ABS", "SQR", "LOG", "SIN", "SGN", "NOT", "EXP"};
    std::function<std::string(int)> formule = [&](int profondeur) {
        std::string t;
        for (int n = entre(1, 4); n > 0; --n) {
            if (!t.empty())
                t += "^#&!\xA7*/\\+-"[entre(0, 9)];
            t += signes[entre(0, 5)];
            const int genre = profondeur > 0 ? entre(0, 4) : 0;
            if (genre == 3)
                t += "[" + formule(profondeur - 1) + "]";
            else if (genre == 4)
                t += std::string(fonctions[entre(0, 7)]) + "[" + formule(profondeur - 1) + "]";
            else
                t += operandes[entre(0, 6)];
        }
        return t;
    };
    const std::pair<double, const char*> valeurs[] = {
        {3, "3"}, {-3, "-3"}, {-0.5, "-0.5"}, {2.25, "2.25"}, {0, "0"}};
    for (int n = 0; n < 3000; ++n) {
        const std::string modele = formule(2);
        std::string locale = modele, nommee = modele;
        remplacermarque(locale, '@', "V0");
        remplacermarque(nommee, '@', "xa");
        Vexo::vartextes[f] = locale;
        Vexo::vartextes[h] = nommee;
        for (auto [v, ecrite] : valeurs) {
            Vexo::poserreel(w, v);
            Vexo::executer(10, 1);
            ASSERT_EQ(Vexo::etatexec, 0) << locale;
            const double attendu = partexte(locale, {{"V0", ecrite}});
            ASSERT_EQ(bits(essais::nombre("d")), bits(attendu)) << locale << " V0=" << ecrite;
            ASSERT_EQ(bits(essais::nombre("g")), bits(attendu)) << nommee << " xa=" << ecrite;
            ASSERT_EQ(bits(essais::nombre("k")), bits(attendu)) << nommee << " xa=" << ecrite;
        }
    }
}

// A kept formula over a word follows the names as they are given, taken and
// changed between two evaluations of the same kept form (the variable made,
// turned into another kind, renamed, named twice, a variable taking the
// place of a function), each time as a fresh reading of the text finds it.
TEST_F(FormulesVariables, KeptFormulaFollowsTheNames)
{
    // Script 10 keeps the formulas and works them out once; script 20 works
    // them out again from their kept forms (slot 7's of fractions, by the
    // road of the steps without their rounding).
    ASSERT_EQ(essais::lancer({"MATHTOOLS(A, 5, 0, zq*2+1)\nMATHTOOLS(A, 6, 0, ABS[2]+1)\na = FONC(5)\n"
                              "MATHTOOLS(D, 6, b)\nMATHTOOLS(A, 7, 0, zq*2.5-zq/4)\n",
                              "c = FONC(5)\nMATHTOOLS(D, 6, d)\nMATHTOOLS(D, 7, f)\n"}),
              0);
    const double sansvariable = partexte("ZQ*2+1", {});
    const double fractionsansvariable = partexte("ZQ*2.5-ZQ/4", {});
    const auto fraction = [] { return bits(essais::nombre("f")); };
    ASSERT_EQ(bits(essais::nombre("a")), bits(sansvariable));
    ASSERT_EQ(essais::nombre("b"), 3);
    auto encore = [] {
        Vexo::executer(20, 1);
        EXPECT_EQ(Vexo::etatexec, 0);
        return std::pair{essais::nombre("c"), essais::nombre("d")};
    };
    auto poser = [](int n, double v) { Vexo::poserreel(Vexo::adressevariable(n) + 12, v); };
    const int zq = Vexo::creervariable("zq", Vexo::genrenombre);
    poser(zq, 4);
    EXPECT_EQ(encore().first, 9) << "made";
    EXPECT_EQ(fraction(), bits(9.0)) << "made";
    Vexo::ecrireoctet(Vexo::adressevariable(zq) + 10, Vexo::genretableaunombres);
    EXPECT_EQ(bits(encore().first), bits(sansvariable)) << "another kind";
    EXPECT_EQ(fraction(), bits(fractionsansvariable)) << "another kind";
    Vexo::ecrireoctet(Vexo::adressevariable(zq) + 10, Vexo::genrenombre);
    EXPECT_EQ(encore().first, 9) << "a number again";
    EXPECT_EQ(fraction(), bits(9.0)) << "a number again";
    Vexo::renommervariable(zq, "zr");
    EXPECT_EQ(bits(encore().first), bits(sansvariable)) << "renamed";
    EXPECT_EQ(fraction(), bits(fractionsansvariable)) << "renamed";
    Vexo::renommervariable(zq, "ZQ");
    EXPECT_EQ(encore().first, 9) << "named back, in capitals";
    EXPECT_EQ(fraction(), bits(9.0)) << "named back, in capitals";
    // Two records of the name: the first numeric one is put in.
    const int deuxieme = Vexo::creervariable("zq", Vexo::genrenombre);
    poser(deuxieme, 7);
    EXPECT_EQ(encore().first, 9) << "named twice";
    EXPECT_EQ(fraction(), bits(9.0)) << "named twice";
    Vexo::ecrireoctet(Vexo::adressevariable(zq) + 10, Vexo::genretableaunombres);
    EXPECT_EQ(encore().first, 15) << "the second one the only number";
    EXPECT_EQ(fraction(), bits(15.75)) << "the second one the only number";
    // A numeric variable of a function's name takes the function's place,
    // even behind an array of that name.
    EXPECT_EQ(encore().second, 3);
    Vexo::creervariable("abs", Vexo::genretableaunombres);
    EXPECT_EQ(encore().second, 3) << "an array named abs";
    poser(Vexo::creervariable("abs", Vexo::genrenombre), 4);
    EXPECT_EQ(bits(encore().second), bits(partexte("4[2]+1", {}))) << "a variable named abs";
}

// FONC of a slot out of range or empty is 0, a fractional slot is taken
// down; a slot kept by another script is worked out with the locals of the
// script that runs FONC.
TEST_F(FormulesVariables, FoncOfEverySlot)
{
    ASSERT_EQ(essais::lancer({"MATHTOOLS(A, 3, 0, V0*10+V1)\nMATHTOOLS(A, 128, 0, 5)\nMATHTOOLS(A, 0, 0, 6)\n"
                              "MATHTOOLS(A, 4, 0, 9*3)\nr = FONC(4)\na = FONC(200)\n"
                              "b = FONC(-1)\nc = FONC(9)\nd = FONC(128.9)\n"
                              "e = FONC(0.5)\nCALL(A, 20, 7, 2)\n",
                              "f = FONC(3)\nENDSUB(A)\n"}),
              0);
    const std::pair<const char*, double> attendus[] = {{"r", 27}, {"a", 0}, {"b", 0}, {"c", 0},
                                                       {"d", 5},  {"e", 6}, {"f", 72}};
    for (auto [nom, v] : attendus)
        EXPECT_EQ(essais::nombre(nom), v) << nom;
}

// The bounds, the replacement values and the truncation shape MATHTOOLS D
// as they shape the same formula worked out as a text by f$(G), and FONC
// too where shaping twice (FONC's value, then the assignment's) changes
// nothing.
TEST_F(FormulesVariables, KeptFormulasThroughTheFilter)
{
    const std::pair<const char*, bool> reglages[] = {{"MATHTOOLS(K, 1)", true},
                                                     {"MATHTOOLS(O, 10, 20, 30)\nMATHTOOLS(K, 2)", false},
                                                     {"MATHTOOLS(Q, 1)", true},
                                                     {"MATHTOOLS(K, 1)\nMATHTOOLS(Q, 1)", true}};
    const char* const formules[] = {"V0/3", "V0*10", "0-V0", "xa*5/4"};
    for (auto [reglage, deuxfois] : reglages) {
        for (const char* formule : formules) {
            const std::string src = "V0 = 7\nxa = -3\nMATHTOOLS(M, -5, 2)\n" + std::string(reglage) +
                                    "\nMATHTOOLS(A, 1, 0, " + formule +
                                    ")\na = FONC(1)\nMATHTOOLS(D, 1, b)\n"
                                    "f$(X, " +
                                    formule + ")\nf$(G, g)\nMATHTOOLS(K, 0)\nMATHTOOLS(Q, 0)\n";
            ASSERT_EQ(essais::lancer({src}), 0) << src;
            if (deuxfois) {
                EXPECT_EQ(bits(essais::nombre("a")), bits(essais::nombre("g"))) << src;
            }
            EXPECT_EQ(bits(essais::nombre("b")), bits(essais::nombre("g"))) << src;
        }
    }
}

// A value as the evaluator writes it into a text: plain digits, 15
// significant ones, INF for an infinite value.
std::string ecritecommetexte(double v)
{
    if (std::isinf(v))
        return v > 0 ? "INF" : "-INF";
    if (v == 0)
        return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    char* e = std::strchr(buf, 'e');
    const int exposant = std::atoi(e + 1);
    std::string chiffres(1, buf[0]);
    chiffres.append(buf + 2, e);
    while (chiffres.size() > 1 && chiffres.back() == '0')
        chiffres.pop_back();
    std::string t = v < 0 ? "-" : "";
    if (exposant >= 0) {
        const std::size_t entiers = static_cast<std::size_t>(exposant) + 1;
        if (chiffres.size() <= entiers)
            t += chiffres + std::string(entiers - chiffres.size(), '0');
        else
            t += chiffres.substr(0, entiers) + "." + chiffres.substr(entiers);
    } else {
        t += "0." + std::string(static_cast<std::size_t>(-exposant - 1), '0') + chiffres;
    }
    return t;
}

// MATHTOOLS E works its slots out in order, each into its target local
// (V0 .. V9, the one before read by the next).
TEST_F(FormulesVariables, RangeIntoEveryTarget)
{
    std::string src = "MATHTOOLS(A, 1, 1, 7)\n";
    for (int t = 2; t <= 10; ++t)
        src += "MATHTOOLS(A, " + std::to_string(t) + ", " + std::to_string(t) + ", V" +
               std::to_string(t - 2) + "+1)\n";
    src += "MATHTOOLS(A, 11, 0, V9*2)\nMATHTOOLS(E, 1, 11, r)\n";
    for (int k = 0; k <= 9; ++k)
        src += "w" + std::to_string(k) + " = V" + std::to_string(k) + "\n";
    ASSERT_EQ(essais::lancer({src}), 0) << src;
    for (int k = 0; k <= 9; ++k)
        EXPECT_EQ(essais::nombre(("w" + std::to_string(k)).c_str()), 7 + k) << k;
    EXPECT_EQ(essais::nombre("r"), 32);
}

// Kept formulas over two named variables and a local, of either sign,
// worked out by MATHTOOLS D, FONC and f$(G): each word takes its own
// variable's value.
TEST_F(FormulesVariables, TwoNamedVariablesOfEitherSign)
{
    const char* const formules[] = {"XA*YB",         "YB/XA*SIN[XA]", "XA*[YB-XA]*V1", "V1*YB*YB/XA",
                                    "COS[YB]*XA*V1", "XA-YB*V1",      "[XA*YB]#2"};
    const std::pair<const char*, const char*> valeurs[][3] = {
        {{"XA", "-2.5"}, {"YB", "0.3"}, {"V1", "-7"}},
        {{"XA", "4"}, {"YB", "-0.125"}, {"V1", "3"}},
        {{"XA", "-0.333333333333333"}, {"YB", "-12"}, {"V1", "-0.5"}}};
    for (const char* formule : formules) {
        for (const auto& v : valeurs) {
            const std::string src = "xa = " + std::string(v[0].second) + "\nyb = " + v[1].second +
                                    "\nV1 = " + v[2].second + "\nMATHTOOLS(A, 9, 0, " + formule +
                                    ")\nMATHTOOLS(D, 9, d)\nMATHTOOLS(D, 9, e)\na = FONC(9)\nf$(X, " +
                                    formule + ")\nf$(G, g)\n";
            ASSERT_EQ(essais::lancer({src}), 0) << src;
            const double attendu = partexte(
                formule, {{v[0].first, v[0].second}, {v[1].first, v[1].second}, {v[2].first, v[2].second}});
            EXPECT_EQ(bits(essais::nombre("d")), bits(attendu)) << formule << " " << src;
            EXPECT_EQ(bits(essais::nombre("e")), bits(attendu)) << formule << " " << src;
            EXPECT_EQ(bits(essais::nombre("a")), bits(attendu)) << formule << " " << src;
            EXPECT_EQ(bits(essais::nombre("g")), bits(attendu)) << formule << " " << src;
        }
    }
}

// Products and quotients of values of either sign (a sign before a value
// there is the value's own), with functions and groups of any value in
// them, and the same values in formulas where a sign before a value is not
// its own (a power of a group, another operator beside): the kept formula
// (FONC, MATHTOOLS D) and the text worked out by f$(G), as a local and as a
// named variable, in degrees and in radians, give what the text with the
// value written in gives, bit for bit.
TEST_F(FormulesVariables, ProductsOfValuesOfEitherSign)
{
    ASSERT_EQ(essais::compiler({"MATHTOOLS(T, u)\nV0 = w\nxa = w\nMATHTOOLS(A, 3, 0, f$)\nd = FONC(3)\n"
                                "MATHTOOLS(D, 3, k)\nh$(G, g)\n"}),
              0);
    const std::size_t f = creneau("f$"), h = creneau("h$");
    const int32_t w = valeurde("w");
    const int32_t u = valeurde("u");
    const char* const formules[] = {"@*3",
                                    "@*@",
                                    "@/7*@",
                                    "SIN[@]*COS[@]",
                                    "SIN[@*2]*COS[@]/3",
                                    "2*[@]",
                                    "[@*2]*[@/3]",
                                    "@*[@-1]*3",
                                    "[@+1]*[@-1]",
                                    "ABS[@]*@",
                                    "INT[@]*@/3",
                                    "SGN[@]*@*@",
                                    "@/@",
                                    "1/@*@",
                                    "SQR[@*@]*@",
                                    "LOG[@*@]*@",
                                    "@",
                                    "[@]",
                                    "[[@*3]*[@]]/2",
                                    "SIN[@]",
                                    "COS[@*@]*@",
                                    "TAN[@]*ATN[@]",
                                    "NOT[@]*@",
                                    "[2*@]^2",
                                    "1-[@*2]^2",
                                    "2^[@*3]",
                                    "@*2#3",
                                    "@*@+@",
                                    "1-@*3",
                                    "[@*@]#7",
                                    "@*3&7",
                                    "SIN[@]*COS[@]+1",
                                    "0-SIN[@]*2",
                                    "[SIN[@]*2]\\1",
                                    "[@*2]*3^2",
                                    "3^2*[@*2]",
                                    "[@*@]^[@*3]",
                                    "SIN[@]*[COS[@]-1]",
                                    "2*SIN[@]^2",
                                    "1-SIN[@]^2",
                                    "2*@^2",
                                    "@^2*2",
                                    "1-[@*2]*3",
                                    "2-@",
                                    "7#@",
                                    "2^@",
                                    "1+@/@",
                                    "5&@-@"};
    // (then a value whose product by ten to the k rounds to a half whose
    // lost bits break the tie, of either sign; one whose rounded product
    // lies at 1e14 from under it and past 1e15 from under 1e15; a power of
    // ten and its neighbours)
    const double valeurs[] = {
        3,
        -3,
        -0.5,
        1.0 / 3,
        -2.0 / 7,
        0.1 + 0.2,
        -(0.1 + 0.2),
        1e20,
        -3.7e18,
        1e-7,
        -3.3e-9,
        -0.0,
        123456789012345.5,
        -98765432109876.25,
        0.000123456789012345678,
        -2.5e-300,
        1e300,
        INFINITY,
        -INFINITY,
        40.0 / 7,
        -44.0 / 7,
        9.9999999999999947,
        0.9999999999999996,
        0.1,
        -0.09999999999999999,
        99999999999999.95,
    };
    for (const double unite : {0.0, 1.0}) {
        Vexo::poserreel(u, unite);
        for (const char* modele : formules) {
            std::string locale = modele, nommee = modele;
            remplacermarque(locale, '@', "V0");
            remplacermarque(nommee, '@', "xa");
            Vexo::vartextes[f] = locale;
            Vexo::vartextes[h] = nommee;
            for (const double v : valeurs) {
                Vexo::poserreel(w, v);
                Vexo::executer(10, 1);
                ASSERT_EQ(Vexo::etatexec, 0) << locale;
                const std::string ecrite = ecritecommetexte(v);
                const double attendu = partexte(locale, {{"V0", ecrite}});
                const std::string quoi = locale + " V0=" + ecrite + (unite == 1 ? " degrees" : " radians");
                EXPECT_EQ(bits(essais::nombre("d")), bits(attendu)) << quoi;
                EXPECT_EQ(bits(essais::nombre("k")), bits(attendu)) << quoi;
                EXPECT_EQ(bits(essais::nombre("g")), bits(attendu)) << quoi;
            }
        }
    }
}

// Sums and differences of functions, products and groups of values of
// either sign, and of sums inside functions and groups: MATHTOOLS D over
// locals and over named variables, E's value and the local its target
// writes give what the text with the values written in gives and what
// f$(G) gives, bit for bit, in degrees and in radians. With them the
// shapes whose operands must not be negative (a power, an operator of
// whole numbers beside a value or a group), the functions at the edges of
// their domains, values that are 0, -0, tiny, huge, infinite or not a
// number; a value read more than once under signs that differ, a function
// of a step's value, of a number and of itself, squares of whole numbers
// about 2^26 in size.
TEST_F(FormulesVariables, SumsOfValuesOfEitherSign)
{
    ASSERT_EQ(essais::compiler({"MATHTOOLS(T, u)\nV1 = w\nV2 = z\nxa = w\nyb = z\nMATHTOOLS(A, 3, 0, f$)\n"
                                "MATHTOOLS(D, 3, k)\nMATHTOOLS(A, 4, 0, h$)\nMATHTOOLS(D, 4, n)\n"
                                "MATHTOOLS(A, 5, 10, f$)\nMATHTOOLS(E, 4, 5, e)\nq = V9\nh$(G, g)\n"}),
              0);
    const std::size_t f = creneau("f$"), h = creneau("h$");
    const int32_t w = valeurde("w"), z = valeurde("z"), u = valeurde("u");
    // (@ the first value, ~ the second)
    const char* const formules[] = {
        "SIN[@]*COS[~]+@/2",
        "@+~",
        "@-~",
        "0-@*~",
        "@*~-~/@",
        "@*~*@-~",
        "@/~+~/@",
        "ABS[@-~*3]+SQR[@*@]+INT[~/7]-COS[@]",
        "1-SIN[@]*2",
        "[@-~]*3",
        "2*[@+~]-[~-@]",
        "@-[~-@]",
        "SIN[@-~]*@",
        "COS[@]-SIN[~]-@",
        "LOG[ABS[@]+1]*~-@",
        "EXP[@/100]-~",
        "TAN[@]+ATN[~]",
        "SGN[@]*~-@",
        "FIX[@]-INT[~]",
        "NOT[INT[@]]+~",
        "ACO[SIN[@]]-ASI[COS[~]]",
        "DCR[@]-RCD[~]",
        "ABS[SIN[@]*~]-[@]",
        "[[@-~]*[~-@]]-@",
        "-@+~",
        // (a value or group that an operator of whole numbers or a power
        // takes, beside a sum)
        "[@-~]^2+1",
        "SIN[@]^2-~",
        "2^SIN[@]-~",
        "@#3+~",
        "[@*~]\\2-@",
        "INT[@]&7-~",
        "1+[@-~]!1",
        "3-@\xA7[~-1]",
        "2-7&~",
        "SIN[@]*COS[~]\\1",
        // (functions at the edges of their domains)
        "SQR[@]+~",
        "LOG[@]-~",
        "ASI[@]+~",
        "1/@-~",
        "EXP[@]-~",
        // (values read again, under signs that differ; a function of the
        // value of a step, of a number, of itself; squares)
        "@*5-~/4+@*~",
        "@*@*@-@/~+~*~",
        "COS[@]*COS[@]+SIN[@]*SIN[@]",
        "@*2+[@]^3",
        "[@]^3-@",
        "@*3-@^2",
        "~/2+~^2-@",
        "@#7*~+@\\3",
        "ABS[~-@]+@/3",
        "ABS[@]*ABS[~]",
        "ABS[ABS[@]-~]",
        "ABS[0.12345678901234567]*@-~",
        "[~+1]^2-@/4",
        "@^2+[@*~]^2",
        "[@+@]^2-@*@",
    };
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<double, double> valeurs[] = {
        {3, -2},
        {-3, 2},
        {-0.5, -0.25},
        {0, -7},
        {-0.0, 3},
        {1.0 / 3, -2.0 / 7},
        {1e20, -3.7e18},
        {-1e-7, 3.3e-9},
        {123456789012345.5, -98765432109876.25},
        {-2.5e-300, 1e300},
        {40.0 / 7, -44.0 / 7},
        {0.1 + 0.2, -0.1},
        {-720, 90},
        {-30, 60},
        {1e15, -1},
        {-2147483648.0, 2147483648.0},
        {INFINITY, -1},
        {-INFINITY, 2},
        {nan, 1},
        {2, nan},
        // (squares about 2^26 in size)
        {70000, -3},
        {67108863, -67108864},
        {-67108865, 8192},
    };
    for (const double unite : {0.0, 1.0}) {
        Vexo::poserreel(u, unite);
        for (const char* modele : formules) {
            std::string locale = modele, nommee = modele;
            remplacermarque(locale, '@', "V1");
            remplacermarque(locale, '~', "V2");
            remplacermarque(nommee, '@', "xa");
            remplacermarque(nommee, '~', "yb");
            Vexo::vartextes[f] = locale;
            Vexo::vartextes[h] = nommee;
            for (const auto& [x, y] : valeurs) {
                Vexo::poserreel(w, x);
                Vexo::poserreel(z, y);
                Vexo::executer(10, 1);
                ASSERT_EQ(Vexo::etatexec, 0) << locale;
                const auto ecrit = [](double v) { return std::isnan(v) ? "NaN" : ecritecommetexte(v); };
                const std::string quoi =
                    locale + " V1=" + ecrit(x) + " V2=" + ecrit(y) + (unite == 1 ? " degrees" : " radians");
                const uint64_t texte = bits(essais::nombre("g"));
                EXPECT_EQ(bits(essais::nombre("k")), texte) << quoi;
                EXPECT_EQ(bits(essais::nombre("n")), texte) << quoi;
                EXPECT_EQ(bits(essais::nombre("e")), texte) << quoi;
                EXPECT_EQ(bits(essais::nombre("q")), texte) << quoi;
                if (!std::isnan(x) && !std::isnan(y)) {
                    const double attendu =
                        partexte(locale, {{"V1", ecritecommetexte(x)}, {"V2", ecritecommetexte(y)}});
                    EXPECT_EQ(texte, bits(attendu)) << quoi;
                }
            }
        }
    }
}

// Quotients by numbers that are powers of two (2 and more, of either sign,
// up to 2^1023, beside 1, 0.5, 3 and a power worked out by ^), alone, twice,
// in sums and products and of a function's value: FONC, MATHTOOLS D, E's
// value and the local its target writes give what f$(G) gives, and what the
// text with the value written in gives, bit for bit, over values that are
// whole, fractions of a power of two, of 15 digits and more, at the edges
// of the 15-digit rounding, tiny, subnormal, huge, both zeros, infinite and
// not a number, in degrees and in radians.
TEST_F(FormulesVariables, QuotientsByPowersOfTwo)
{
    ASSERT_EQ(essais::compiler({"MATHTOOLS(T, u)\nV1 = w\nxa = w\nMATHTOOLS(A, 3, 0, f$)\nd = FONC(3)\n"
                                "MATHTOOLS(D, 3, k)\nMATHTOOLS(A, 5, 10, f$)\nMATHTOOLS(E, 4, 5, e)\nq = V9\n"
                                "h$(G, g)\n"}),
              0);
    const std::size_t f = creneau("f$"), h = creneau("h$");
    const int32_t w = valeurde("w"), u = valeurde("u");
    const char* const formules[] = {"@/2",
                                    "@/4+1",
                                    "1-@/8",
                                    "@*3/1024",
                                    "@/2/2",
                                    "@/2+@/4",
                                    "@/-4",
                                    "0-@/16",
                                    "@/4*@",
                                    "[@+1]/2",
                                    "SIN[@]/2",
                                    "ABS[@]/4",
                                    "@/1099511627776",
                                    "@/8.98846567431158E307",
                                    "@/1",
                                    "@/0.5",
                                    "@/3",
                                    "@/2^3",
                                    "@/6",
                                    "@#7/2"};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double valeurs[] = {3,
                              -3,
                              0,
                              -0.0,
                              7,
                              0.5,
                              -0.75,
                              1.125,
                              1.0 / 3,
                              -2.0 / 7,
                              0.1,
                              123456789012345.5,
                              99999999999999.95,
                              999999999999999,
                              1e15,
                              2e15,
                              1e20,
                              -3.7e18,
                              1e-7,
                              3e-8,
                              -2.5e-300,
                              2.2250738585072014e-308,
                              4.9406564584124654e-324,
                              -1e-310,
                              1.7976931348623157e308,
                              INFINITY,
                              -INFINITY,
                              nan};
    // (and values that are a half at the 15th digit times each divisor, of
    // either sign, whose quotients lie at that half or an ulp from it)
    std::vector<double> tous(std::begin(valeurs), std::end(valeurs));
    std::mt19937_64 tirage(20270103);
    for (int i = 0; i < 40; ++i) {
        const auto chiffres = std::to_string(100000000000000 + tirage() % 900000000000000) + "5";
        const double moitie = std::strtod(
            (chiffres + "E" + std::to_string(static_cast<int>(tirage() % 21) - 25)).c_str(), nullptr);
        for (const double diviseur : {2.0, 3.0, 4.0, 6.0, 8.0, 16.0, 1024.0})
            tous.push_back(i % 2 == 0 ? moitie * diviseur : -moitie * diviseur);
    }
    for (const double unite : {0.0, 1.0}) {
        Vexo::poserreel(u, unite);
        for (const char* modele : formules) {
            std::string locale = modele, nommee = modele;
            remplacermarque(locale, '@', "V1");
            remplacermarque(nommee, '@', "xa");
            Vexo::vartextes[f] = locale;
            Vexo::vartextes[h] = nommee;
            for (const double x : tous) {
                Vexo::poserreel(w, x);
                Vexo::executer(10, 1);
                ASSERT_EQ(Vexo::etatexec, 0) << locale;
                const std::string quoi = locale + " V1=" + (std::isnan(x) ? "NaN" : ecritecommetexte(x)) +
                                         (unite == 1 ? " degrees" : " radians");
                const uint64_t texte = bits(essais::nombre("g"));
                EXPECT_EQ(bits(essais::nombre("d")), texte) << quoi;
                EXPECT_EQ(bits(essais::nombre("k")), texte) << quoi;
                EXPECT_EQ(bits(essais::nombre("e")), texte) << quoi;
                EXPECT_EQ(bits(essais::nombre("q")), texte) << quoi;
                if (!std::isnan(x)) {
                    EXPECT_EQ(texte, bits(partexte(locale, {{"V1", ecritecommetexte(x)}}))) << quoi;
                }
            }
        }
    }
}

// Sums, differences and products of two variables and of fractions of a
// power of two, kept in a slot and worked out again and again as the
// variables take values of one number of binary places after another (so
// that the places a kept formula takes for its variables grow run after
// run), among them values whose digits reach 15 exactly or one more where
// the formula's values carry that many places, huge and tiny ones, -0,
// infinities and NaN: FONC, MATHTOOLS D and E as locals and as named
// variables give what f$(G) gives, bit for bit, and what the text with the
// values written in gives.
TEST_F(FormulesVariables, FractionsOfAPowerOfTwoOfTwoVariablesRunAfterRun)
{
    ASSERT_EQ(essais::compiler({"V1 = w\nV2 = z\nxa = w\nyb = z\nMATHTOOLS(A, 3, 0, f$)\nd = FONC(3)\n"
                                "MATHTOOLS(D, 3, k)\nMATHTOOLS(A, 5, 0, h$)\nMATHTOOLS(D, 5, n)\n"
                                "MATHTOOLS(E, 4, 5, e)\nh$(G, g)\n"}),
              0);
    const std::size_t f = creneau("f$"), h = creneau("h$");
    const int32_t w = valeurde("w"), z = valeurde("z");
    const char* const formules[] = {"@*3+#*2-@/4",   "@*5-#/4+@*#", "@*#",      "@*@-#*5+7",
                                    "@/4+#*3-@*#/8", "3-@*0.75",    "[@-#]*2",  "#*@*@/1024",
                                    "@+#+@",         "0.5*@-#",     "@-#*-2",   "@*2-@-@",
                                    "@*@*0.5",       "@*#*0.5",     "@+#-0.25", "0.5*[@-#]"};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // (in groups, each worked out by programs made afresh: the slots' texts
    // of as many blanks after them as the group's number, as the rounding
    // of the values before would leave the programs to their other roads)
    std::vector<std::vector<std::pair<double, double>>> groupes;
    // (q / 2^j of 15 digits as q * 5^j, the odd q on either side of it, for
    // each j, beside a small value of the same places and a whole one)
    uint64_t cinq = 1;
    for (int j = 0; j <= 12; ++j) {
        groupes.emplace_back();
        auto& paires = groupes.back();
        const uint64_t plus = 999999999999999u / cinq;
        for (const uint64_t q :
             {plus, plus - 1, plus + 1, plus + 2, uint64_t{1}, uint64_t{3}, uint64_t{12345}}) {
            const double v = std::ldexp(static_cast<double>(q), -j);
            for (const double autre : {std::ldexp(3.0, -j), 1.0, -v, v / 1024})
                paires.emplace_back(v, autre);
        }
        // values whose product or sum crosses 1e15 / 10^j
        const double racine = std::ldexp(std::floor(std::sqrt(1e15 / std::pow(10.0, j)) * 2), -1);
        paires.emplace_back(racine, racine);
        paires.emplace_back(-racine, racine + 0.5);
        // (15 digits and 16, whose difference has 15 or fewer)
        paires.emplace_back(std::ldexp(static_cast<double>(plus + 1), -j),
                            std::ldexp(static_cast<double>(plus), -j));
        paires.emplace_back(std::ldexp(static_cast<double>(plus + 2), -j),
                            std::ldexp(static_cast<double>(plus + 1), -j));
        // (and products of j places each, of 13 digits before the point)
        paires.emplace_back(1234567 + std::ldexp(1.0, -j), 7654321 + std::ldexp(3.0, -j));
        paires.emplace_back(1234 + std::ldexp(1.0, -j), 3.0);
        cinq *= 5;
    }
    groupes.emplace_back();
    for (const double x :
         {0.0, -0.0, 0.5, -0.75, 1e15, 2e15, 1e-9, 1e300, double{INFINITY}, -double{INFINITY}, nan, 0.1}) {
        groupes.back().emplace_back(x, 2.0);
        groupes.back().emplace_back(4.25, x);
    }
    // (a run of values of one step of eighths, then of 1/512 past them)
    groupes.emplace_back();
    for (int i = 1; i <= 60; ++i)
        groupes.back().emplace_back(i / 8.0, i / 16.0 + 1);
    for (int i = 1; i <= 20; ++i)
        groupes.back().emplace_back(i / 512.0, -i * 3.0);
    for (const char* modele : formules) {
        for (std::size_t g = 0; g < groupes.size(); ++g) {
            std::string locale = modele, nommee = modele;
            remplacermarque(locale, '@', "V1");
            remplacermarque(locale, '#', "V2");
            remplacermarque(nommee, '@', "xa");
            remplacermarque(nommee, '#', "yb");
            Vexo::vartextes[f] = locale + std::string(g, ' ');
            Vexo::vartextes[h] = nommee + std::string(g, ' ');
            for (const auto& [x, y] : groupes[g]) {
                Vexo::poserreel(w, x);
                Vexo::poserreel(z, y);
                // (twice: the second run with the places the first one left)
                for (int fois = 1; fois <= 2; ++fois) {
                    Vexo::executer(10, 1);
                    ASSERT_EQ(Vexo::etatexec, 0) << locale;
                    const auto ecrite = [](double v) {
                        return std::isnan(v) ? std::string("NaN") : ecritecommetexte(v);
                    };
                    const std::string quoi =
                        locale + " V1=" + ecrite(x) + " V2=" + ecrite(y) + " run " + std::to_string(fois);
                    const uint64_t texte = bits(essais::nombre("g"));
                    EXPECT_EQ(bits(essais::nombre("d")), texte) << quoi;
                    EXPECT_EQ(bits(essais::nombre("k")), texte) << quoi;
                    EXPECT_EQ(bits(essais::nombre("n")), texte) << quoi;
                    EXPECT_EQ(bits(essais::nombre("e")), texte) << quoi;
                    if (!std::isnan(x) && !std::isnan(y) && std::isfinite(x) && std::isfinite(y)) {
                        EXPECT_EQ(texte, bits(partexte(locale, {{"V1", ecrite(x)}, {"V2", ecrite(y)}})))
                            << quoi;
                    }
                }
            }
        }
    }
}

// The steps that run without their rounding take a value only under the
// bound of its number of binary places J, each read's J its own, a
// product's the sum of its operands', a value read again the J it was first
// read with, grown as the values grow: at each J, a value just under the
// bound is taken by those steps to their end and one just past it (with
// more than 15 digits, which the rounding changes) is given up on, and
// both give what f$(G) gives, bit for bit, by MATHTOOLS D and E of locals
// and of named variables. Past its bound: a read whose difference with the
// next one falls back under it, a product of reads of J1 and J2 places
// between the bounds of J1 + J2 and of the greater one, the square of a
// value read twice past the bound of twice its places.
TEST_F(FormulesVariables, FractionsOfAPowerOfTwoAtAndPastTheirBounds)
{
    ASSERT_EQ(
        essais::compiler({"V1 = w\nV2 = z\nxa = w\nyb = z\nMATHTOOLS(A, 3, 0, f$)\nMATHTOOLS(A, 5, 0, h$)\n"
                          "MATHTOOLS(D, 3, k)\nMATHTOOLS(D, 5, n)\nMATHTOOLS(E, 2, 3, e)\n"
                          "MATHTOOLS(E, 4, 5, m)\nh$(G, g)\n"}),
        0);
    const std::size_t f = creneau("f$"), h = creneau("h$");
    const int32_t w = valeurde("w"), z = valeurde("z");
    enum Attendu { pris, laisse, amorce };
    struct Pas {
        double x, y;
        Attendu attendu;
    };
    struct Cas {
        std::string formule;
        std::vector<Pas> pas;
    };
    // (1e15 / 10^j, and the least odd multiple of 2^-j past it)
    const auto borne = [](int j) { return 1e15 / std::pow(10.0, j); };
    const auto cinq = [](int j) { return static_cast<uint64_t>(std::llround(std::pow(5.0, j))); };
    const auto places = [](double entier, int j) { return std::floor(entier) + std::ldexp(1.0, -j); };
    std::vector<Cas> cas;
    for (int j = 1; j <= 8; ++j) {
        // 15 digits: q * 5^j at most 999999999999999; past: the next odd q
        const uint64_t q = 999999999999999u / cinq(j), passe = (q + 1) % 2 != 0 ? q + 1 : q + 2;
        const double dedans = std::ldexp(static_cast<double>(q), -j);
        const double dehors = std::ldexp(static_cast<double>(passe), -j);
        // (each case a formula of its own, whose program starts from no
        // places: a program keeps them for its form)
        cas.push_back({"@-#+" + ecritecommetexte(j + 0.25),
                       {{std::ldexp(3.0, -j), std::ldexp(1.0, -j), amorce},
                        {dehors, dedans, laisse},
                        {dedans, dedans - std::ldexp(1.0, -j), pris},
                        {dedans - std::ldexp(1.0, -j), dehors, laisse},
                        {dedans, dedans - std::ldexp(1.0, -j), pris}}});
    }
    const std::pair<int, int> produits[] = {{1, 1}, {1, 2}, {2, 1}, {2, 3}, {3, 3}, {1, 5}, {4, 4}, {8, 2}};
    for (const auto& [a, b] : produits) {
        const double sous = std::sqrt(0.9 * borne(a + b)), sur = std::sqrt(3 * borne(a + b));
        cas.push_back({"@*#+" + ecritecommetexte(a * 10 + b + 0.5),
                       {{places(1, a), places(1, b), amorce},
                        {places(sur, a), places(sur, b), laisse},
                        {places(sous, a), places(sous, b), pris}}});
    }
    // (one program whose J grows from one value to the next)
    cas.push_back({"@*@+#-0.5", {}});
    for (int a = 1; a <= 6; ++a) {
        const double sous = std::sqrt(0.9 * borne(2 * a)), sur = std::sqrt(3 * borne(2 * a));
        cas.back().pas.insert(
            cas.back().pas.end(),
            {{places(2, a), 0.25, amorce}, {places(sur, a), 0.25, laisse}, {places(sous, a), 0.25, pris}});
    }
    const auto ecrite = [](double v) { return ecritecommetexte(v); };
    for (std::size_t c = 0; c < cas.size(); ++c) {
        std::string locale = cas[c].formule, nommee = cas[c].formule;
        remplacermarque(locale, '@', "V1");
        remplacermarque(locale, '#', "V2");
        remplacermarque(nommee, '@', "xa");
        remplacermarque(nommee, '#', "yb");
        Vexo::vartextes[f] = locale;
        Vexo::vartextes[h] = nommee;
        // One run, its values as f$(G) and the text give them; the runs
        // given up on by the steps of slots 3 and 5 after it.
        const auto mener = [&](double x, double y) {
            Vexo::poserreel(w, x);
            Vexo::poserreel(z, y);
            Vexo::executer(10, 1);
            EXPECT_EQ(Vexo::etatexec, 0) << locale;
            const std::string quoi = locale + " V1=" + ecrite(x) + " V2=" + ecrite(y);
            const uint64_t texte = bits(essais::nombre("g"));
            EXPECT_EQ(texte, bits(partexte(locale, {{"V1", ecrite(x)}, {"V2", ecrite(y)}}))) << quoi;
            for (const char* nom : {"k", "n", "e", "m"})
                EXPECT_EQ(bits(essais::nombre(nom)), texte) << quoi << " (" << nom << ")";
            return std::pair{Vexo2::echecsexacts(3), Vexo2::echecsexacts(5)};
        };
        auto avant = std::pair{0, 0};
        for (const Pas& pas : cas[c].pas) {
            const std::string quoi = locale + " V1=" + ecrite(pas.x) + " V2=" + ecrite(pas.y);
            if (pas.attendu == amorce) {
                // (the first values of J places: given up on until the J
                // of each read has grown to them, then taken by the steps
                // of both slots, again until few runs given up on are left)
                auto apres = mener(pas.x, pas.y);
                bool pris3 = false, pris5 = false;
                for (int fois = 0; fois < 40 && (!pris3 || !pris5 || apres.first > 8 || apres.second > 8);
                     ++fois) {
                    const auto encore = mener(pas.x, pas.y);
                    pris3 = pris3 || (encore.first >= 0 && encore.first < apres.first);
                    pris5 = pris5 || (encore.second >= 0 && encore.second < apres.second);
                    apres = encore;
                }
                ASSERT_TRUE(pris3 && pris5) << quoi;
                avant = apres;
                continue;
            }
            // (a value taken after one given up on: its run lessens
            // the runs given up on)
            if (pas.attendu == pris) {
                ASSERT_GT(avant.first, 0) << quoi;
                ASSERT_GT(avant.second, 0) << quoi;
            }
            const auto apres = mener(pas.x, pas.y);
            if (pas.attendu == pris) {
                EXPECT_LT(apres.first, avant.first) << quoi << " taken";
                EXPECT_LT(apres.second, avant.second) << quoi << " taken";
            } else {
                EXPECT_GT(apres.first, avant.first) << quoi << " given up";
                EXPECT_GT(apres.second, avant.second) << quoi << " given up";
            }
            avant = apres;
        }
    }
}

// Kept formulas whose steps divide, take ABS, take a number that is no
// fraction of a power of two or make values of more than 22 places, of
// locals (slot 3) and of named variables (slot 5), worked out by D and E as
// the text gives them, run after run: values of a few places (which the
// steps of those formulas take, the runs given up on dwindling to none),
// then between them zeros of either sign (a divisor of -0 too, read or
// worked out), divisors of 0, quotients of 0 by 0, infinities, negative
// values, values past the bounds of their places, fractions of
// many places and of none.
TEST_F(FormulesVariables, QuotientsAndAbsOfValuesOfFewPlaces)
{
    ASSERT_EQ(
        essais::compiler({"V1 = w\nV2 = z\nxa = w\nyb = z\nMATHTOOLS(A, 3, 0, f$)\nMATHTOOLS(A, 5, 0, h$)\n"
                          "MATHTOOLS(D, 3, k)\nMATHTOOLS(D, 5, n)\nMATHTOOLS(E, 2, 3, e)\n"
                          "MATHTOOLS(E, 4, 5, m)\nh$(G, g)\n"}),
        0);
    const std::size_t f = creneau("f$"), h = creneau("h$");
    const int32_t w = valeurde("w"), z = valeurde("z");
    struct Cas {
        const char* formule;
        bool prise; // its steps take the values of few places (else they give them up)
    };
    const Cas formules[] = {
        {"ABS[#-@]+@/3", true},
        {"@*5-#/4+@*#", true},
        {"@/#", true},
        {"#/@-@", true},
        {"[@+#]/[@-#]", true},
        {"ABS[@]*#", true},
        {"ABS[-2.5]+@", false},
        {"ABS[0.1]*@", true},
        {"ABS[0.12345678901234567]+@", true},
        {"@*0.1+#", true},
        {"@/3*3", true},
        {"1/@+#", true},
        {"@*0.00000095367431640625+#", true},
        {"ABS[@-#]/#", true},
        {"@/[#*@]", true},
        {"ABS[@/3]-#", true},
        {"@/#/#-@", true},
        {"#/0.5+@/#", true},
        {"ABS[@*#]+#/@", true},
        {"0.3/@*#", true},
        {"[@/3]*@*@*@+#", true},
        {"@*#-#*#+@", false},
        {"#-@/-0", false},
        {"ABS[99999999999999.95]-99999999999999+@", true},
        {"@*#-1000000000000", false},
    };
    // (values of one to four places, which the steps take)
    const std::pair<double, double> pris[] = {{2.5, 0.75}, {-3.125, 1.0625}, {12345.875, -678.0625}};
    const std::pair<double, double> autres[] = {
        {0, 0},
        {-0.0, 3},
        {3, -0.0},
        {-2, 0},
        {0.5, 0},
        {0, -0.25},
        {INFINITY, 2},
        {-1.5, -INFINITY},
        {1.0 / 3, 2},
        {1048576.125, 1048576.0625},
        {1000000.125, 1000000.0625},
        {999999999999.5, 0.125},
        {-7.875, -2.25},
        {5e-9, 0.125},
        {1.125, 1.0 / 1024},
    };
    const auto ecrite = [](double v) { return ecritecommetexte(v); };
    for (const auto [formule, prise] : formules) {
        std::string locale = formule, nommee = formule;
        remplacermarque(locale, '@', "V1");
        remplacermarque(locale, '#', "V2");
        remplacermarque(nommee, '@', "xa");
        remplacermarque(nommee, '#', "yb");
        Vexo::vartextes[f] = locale;
        Vexo::vartextes[h] = nommee;
        const auto mener = [&](double x, double y) {
            Vexo::poserreel(w, x);
            Vexo::poserreel(z, y);
            Vexo::executer(10, 1);
            EXPECT_EQ(Vexo::etatexec, 0) << locale;
            const std::string quoi = locale + " V1=" + ecrite(x) + " V2=" + ecrite(y);
            const uint64_t texte = bits(essais::nombre("g"));
            EXPECT_EQ(texte, bits(partexte(locale, {{"V1", ecrite(x)}, {"V2", ecrite(y)}}))) << quoi;
            for (const char* nom : {"k", "n", "e", "m"})
                EXPECT_EQ(bits(essais::nombre(nom)), texte) << quoi << " (" << nom << ")";
        };
        // (the places of each read grown to the values', then the runs
        // given up on dwindling as each is taken)
        for (int fois = 0; fois < 40; ++fois)
            for (const auto& [x, y] : pris)
                mener(x, y);
        if (prise) {
            EXPECT_EQ(Vexo2::echecsexacts(3), 0) << locale;
            EXPECT_EQ(Vexo2::echecsexacts(5), 0) << nommee;
        }
        for (const auto& [x, y] : autres) {
            mener(x, y);
            for (int fois = 0; fois < 4; ++fois)
                mener(pris[fois % 3].first, pris[fois % 3].second);
        }
    }
}

// Kept formulas of locals, numbers and the operators *, + and - worked out
// by FONC as MATHTOOLS D works them out (value and raw value, bit for bit,
// and FONC's value shaped before the expression around it is), bounds off
// and on: locals whole, fractional, negative, at 1e15 and past
// it, values that cross 1e15 and 2^53 on the way, the operands of - both
// ways round, the locals at either end of the head, a formula of more than
// 64 characters.
TEST_F(FormulesVariables, WholeFormulasOfLocalsLikeMathtoolsD)
{
    const char* const formules[] = {
        "V1*V1+3*V1-2",
        "V0-V1",
        "V1-V0",
        "V0*V1*V2",
        "V0+V1*V2-7",
        "2*V0-V1*3",
        "V2*V2*V2*V2",
        "100-V0-V1-V2",
        "V0*1000000+V1",
        "999999999999999-V0",
        "V9*2+V0-V9",
        "5*3-V0*V1",
        "V0",
        "7",
        "V1*V1-V1*V1+V2",
        "V0*0.1+V1",
        "V0/4+V1",
        "V0*V0+V1",
        "V0*V1+V2*V0+V1*V2+V0*V0+V1*V1+V2*V2+V0+V1+V2+1000000-V9*V9+V9*3-V0*2",
    };
    const char* const locales[] = {
        "V0 = 0\nV1 = 0\nV2 = 0",
        "V0 = 3\nV1 = 7\nV2 = 2",
        "V0 = 99\nV1 = 1\nV2 = 50",
        "V0 = 31622776\nV1 = 31622776\nV2 = 1",
        "V0 = 31622777\nV1 = 31622777\nV2 = 1",
        "V0 = 123456789\nV1 = 987654321\nV2 = 99999",
        "V0 = 2.5\nV1 = 4\nV2 = 1",
        "V0 = 1 / 3\nV1 = 2\nV2 = 3",
        "V0 = -3\nV1 = 2\nV2 = 1",
        "V0 = 4\nV1 = -0.5\nV2 = 1",
        "V0 = 1E15\nV1 = 1\nV2 = 1",
        "V0 = 999999999999999\nV1 = 1\nV2 = 2",
        "V0 = 2\nV1 = 3\nV2 = 1E300 * 1E300",
    };
    const char* const reglages[] = {"", "MATHTOOLS(M, 0, 5000)\nMATHTOOLS(K, 1)\n"};
    for (const char* reglage : reglages) {
        for (const char* formule : formules) {
            for (const char* locale : locales) {
                const std::string src = std::string(reglage) + locale + "\nV9 = V1 + 5\nMATHTOOLS(A, 3, 0, " +
                                        formule +
                                        ")\na = FONC(3)\nMATHTOOLS(S, ra)\nb = FONC(3) - 1\n"
                                        "MATHTOOLS(D, 3, d)\nMATHTOOLS(S, rd)\ne = d - 1\nMATHTOOLS(K, 0)\n";
                ASSERT_EQ(essais::lancer({src}), 0) << src;
                EXPECT_EQ(bits(essais::nombre("a")), bits(essais::nombre("d"))) << formule << "\n" << src;
                EXPECT_EQ(bits(essais::nombre("b")), bits(essais::nombre("e"))) << formule << "\n" << src;
                // (with the bounds on, the assignment shapes FONC's value
                // again and leaves its own raw value)
                if (*reglage == 0) {
                    EXPECT_EQ(bits(essais::nombre("ra")), bits(essais::nombre("rd"))) << formule << "\n"
                                                                                      << src;
                }
            }
        }
    }
}

// Formulas of whole numbers over two locals worked out by MATHTOOLS D, by
// E into a target and by E after a slot whose target is a local they read,
// against FONC and the text with the values written in (bit for bit, the
// raw value too, bounds off and on): locals at and past the sizes under
// which every value of such a formula stays below 1e15 and every operand
// of #, &, !, the paragraph sign and \ within 32 bits, negative where a
// step gives up on them, -0, fractional, infinite, not a number; products
// that give -0; remainders and quotients by 0 and -1; negative results of
// the operations of whole numbers.
TEST_F(FormulesVariables, WholeFormulasAtTheirBoundsLikeFonc)
{
    const std::string programme =
        "V1 = w1\nV2 = w2\nMATHTOOLS(A, 3, 0, f$)\na = FONC(3)\nMATHTOOLS(S, ra)\n"
        "MATHTOOLS(D, 3, d)\nMATHTOOLS(S, rd)\nMATHTOOLS(A, 4, 7, f$)\nMATHTOOLS(E, 3, 4, e)\n"
        "MATHTOOLS(S, re)\nk = V6\nMATHTOOLS(A, 1, 2, g$)\nMATHTOOLS(A, 2, 0, f$)\n"
        "MATHTOOLS(E, 1, 2, c)\nb = FONC(2)\n";
    const char* const formules[] = {
        "V1*V1+1",    "V1*V1*V1",   "V1*V2",     "V1*V2+V1",      "[V1*V2]#7",      "V1#V2",
        "7#V1",       "V1\\V2",     "V1&V2",     "V1!V2",         "V1\xA7V2",       "V1-V2*3",
        "0-V1*V2",    "V1*0",       "V2*V1*0+5", "[V1-V2]*3",     "[V1+V2]#[V2+1]", "V1*V1-V2*V2",
        "V2*2+V1",    "V1*[V2-V2]", "100-V1",    "2147483647&V1", "V1*V2*V2*V2",    "V1+V2+V1",
        "[V1*3]\\V2", "V2-V1",      "V1",        "3*V1-V2",       "[V1*0]-V2",      "[V1*0]+[V2*0]",
        "V1\\-1",     "V1*-1",      "V2#-1",     "-V1*V2",
    };
    // (the first local's target in E's first slot: the same local, read
    // again by the second slot)
    const char* const premieres[] = {"V1*3", "V1-7", "V1#5"};
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<double, double> valeurs[] = {
        {3, 7},
        {-3, 7},
        {3, -7},
        {0, 5},
        {-0.0, 5},
        {5, -0.0},
        {-0.0, -0.0},
        {7, 0},
        {-3, 0},
        {7, -1},
        {-7, -1},
        {16777216, 3},
        {16777217, 3},
        {-16777216, 2},
        {-16777217, 2},
        {1048576, 1048576},
        {1048577, -1048576},
        {65536, -65536},
        {65537, 65536},
        {268435456, 3},
        {268435457, 3},
        {2147483647, 2},
        {2147483648, -1},
        {-2147483647, -1},
        {-2147483648, 3},
        {0.5, 2},
        {-2.5, 3},
        {3, 1.5},
        {999999999999999, 1},
        {1e15, 1},
        {nan, 1},
        {INFINITY, 1},
        {2, -INFINITY},
    };
    const char* const reglages[] = {"MATHTOOLS(K, 0)", "MATHTOOLS(M, -1000000, 1000000)\nMATHTOOLS(K, 1)"};
    for (const char* reglage : reglages) {
        ASSERT_EQ(essais::compiler({std::string(reglage) + "\n" + programme}), 0);
        const std::size_t f = creneau("f$"), g = creneau("g$");
        const int32_t w1 = valeurde("w1"), w2 = valeurde("w2");
        const bool borne = reglage != reglages[0];
        for (const char* formule : formules) {
            for (const char* premiere : premieres) {
                Vexo::vartextes[f] = formule;
                Vexo::vartextes[g] = premiere;
                for (const auto& [x, y] : valeurs) {
                    Vexo::poserreel(w1, x);
                    Vexo::poserreel(w2, y);
                    Vexo::executer(10, 1);
                    const auto ecrit = [](double v) { return std::isnan(v) ? "NaN" : ecritecommetexte(v); };
                    const std::string quoi = std::string(formule) + " V1=" + ecrit(x) + " V2=" + ecrit(y) +
                                             " then " + premiere + (borne ? " bounded" : "");
                    ASSERT_EQ(Vexo::etatexec, 0) << quoi;
                    const uint64_t a = bits(essais::nombre("a"));
                    EXPECT_EQ(bits(essais::nombre("d")), a) << quoi;
                    EXPECT_EQ(bits(essais::nombre("e")), a) << quoi;
                    EXPECT_EQ(bits(essais::nombre("k")), a) << quoi;
                    EXPECT_EQ(bits(essais::nombre("c")), bits(essais::nombre("b"))) << quoi;
                    if (!borne) {
                        EXPECT_EQ(bits(essais::nombre("rd")), bits(essais::nombre("ra"))) << quoi;
                        EXPECT_EQ(bits(essais::nombre("re")), bits(essais::nombre("ra"))) << quoi;
                        if (std::isfinite(x) && std::isfinite(y)) {
                            const double attendu =
                                partexte(formule, {{"V1", ecritecommetexte(x)}, {"V2", ecritecommetexte(y)}});
                            EXPECT_EQ(a, bits(attendu)) << quoi;
                        }
                    }
                }
            }
        }
    }
}

// Formulas that read no value twice (each local once, or one read by a
// product of its own), of whole numbers and of fractions, worked out by
// FONC and by MATHTOOLS D over locals that are fractions, whole, -0, large,
// not a number or infinite, against the text with the values written in
// (bit for bit, FONC's raw value as MATHTOOLS D's; bounds off and on): the values taken in
// turn by each formula in its slot, and the formulas taken in turn in the
// slot for each set of values (the slot's program made again each time).
TEST_F(FormulesVariables, FormulasReadingNoValueTwiceLikeTheirText)
{
    const std::string programme = "V1 = w1\nV2 = w2\nV3 = w3\nMATHTOOLS(A, 3, 0, f$)\na = FONC(3)\n"
                                  "MATHTOOLS(S, ra)\nMATHTOOLS(D, 3, d)\nMATHTOOLS(S, rd)\n";
    const char* const formules[] = {
        "V1*V1-2",      "V1*V2-2",      "V1*3+1",    "V1-V2*7",   "2-V1",       "[V1+V2]*V3",
        "V1/3+V2",      "V1*0.1-V2",    "V1\\2",     "V1&V2",     "-V1",        "V1",
        "V1#3",         "V1*V2*V3+0.5", "V3-V2/V1",  "INT[V1]",   "V1*V2-V3*7", "0.5*V1+V2*V3",
        "[V1-V2]*2.25", "V2*V2*0.3",    "[V2/V1]#3", "[V1*V2]&7", "V2\\V1",
    };
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const std::array<double, 3> valeurs[] = {
        {0.5, 3, 7},
        {1.0 / 3, 2, -0.5},
        {2, 3, 4},
        {-0.0, 5, 1},
        {5, -0.0, -0.0},
        {0.1, 0.2, 0.3},
        {-2.0 / 3, 1e20, 1},
        {123456.789, -0.001, 4},
        {2.5e-7, -3, 3},
        {1e15, 1, 2},
        {999999999999999, 0.5, 1},
        {7.0 / 4096, 3.0 / 8, 5},
        {-1.0 / 7, 1.0 / 7, 7},
        {nan, 1, 2},
        {2, INFINITY, 1},
        {-INFINITY, 2, 3},
        {0.25, 0.75, 0.125},
    };
    const char* const reglages[] = {"MATHTOOLS(K, 0)", "MATHTOOLS(M, -1000, 1000)\nMATHTOOLS(K, 1)"};
    for (const char* reglage : reglages) {
        ASSERT_EQ(essais::compiler({std::string(reglage) + "\n" + programme}), 0);
        const std::size_t f = creneau("f$");
        const int32_t w[] = {valeurde("w1"), valeurde("w2"), valeurde("w3")};
        const bool borne = reglage != reglages[0];
        const auto essayer = [&](const char* formule, const std::array<double, 3>& v) {
            Vexo::vartextes[f] = formule;
            for (int k = 0; k < 3; ++k)
                Vexo::poserreel(w[k], v[static_cast<std::size_t>(k)]);
            Vexo::executer(10, 1);
            const auto ecrit = [](double x) { return std::isnan(x) ? "NaN" : ecritecommetexte(x); };
            const std::string quoi = std::string(formule) + " V1=" + ecrit(v[0]) + " V2=" + ecrit(v[1]) +
                                     " V3=" + ecrit(v[2]) + (borne ? " bounded" : "");
            ASSERT_EQ(Vexo::etatexec, 0) << quoi;
            const uint64_t a = bits(essais::nombre("a"));
            EXPECT_EQ(bits(essais::nombre("d")), a) << quoi;
            if (borne)
                return;
            EXPECT_EQ(bits(essais::nombre("rd")), bits(essais::nombre("ra"))) << quoi;
            if (std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2])) {
                const double attendu = partexte(formule, {{"V1", ecritecommetexte(v[0])},
                                                          {"V2", ecritecommetexte(v[1])},
                                                          {"V3", ecritecommetexte(v[2])}});
                EXPECT_EQ(a, bits(attendu)) << quoi;
            }
        };
        for (const char* formule : formules)
            for (const auto& v : valeurs)
                essayer(formule, v);
        for (const auto& v : valeurs)
            for (const char* formule : formules)
                essayer(formule, v);
    }
}

// A kept formula worked out by FONC and by MATHTOOLS D follows its slot's
// text of every length from 1 to 20 characters when one character changes,
// first, in the middle or last, the length kept.
TEST_F(FormulesVariables, KeptTextsOfEveryLengthChangedInOneCharacter)
{
    // (numbers of up to 15 digits, then a sum of two)
    const std::string chiffres = "123456789012345";
    const auto valeur = [](const std::string& f) {
        double v = 0;
        std::size_t debut = 0;
        for (std::size_t p = 0; p <= f.size(); ++p) {
            if (p == f.size() || f[p] == '+') {
                v += std::stod(f.substr(debut, p - debut));
                debut = p + 1;
            }
        }
        return v;
    };
    for (std::size_t n = 1; n <= 20; ++n) {
        const std::string f =
            n <= 15 ? chiffres.substr(0, n) : chiffres.substr(0, 14) + "+" + chiffres.substr(0, n - 15);
        for (const std::size_t p : {std::size_t{0}, n / 2, n - 1}) {
            std::string g = f;
            if (g[p] == '+')
                continue;
            g[p] = g[p] == '9' ? '1' : static_cast<char>(g[p] + 1);
            ASSERT_EQ(g.size(), n);
            const std::string src = "MATHTOOLS(A, 4, 0, " + f + ")\na = FONC(4)\nMATHTOOLS(D, 4, d)\n" +
                                    "MATHTOOLS(A, 4, 0, " + g + ")\nb = FONC(4)\nMATHTOOLS(D, 4, e)\n";
            ASSERT_EQ(essais::lancer({src}), 0) << src;
            EXPECT_EQ(essais::nombre("a"), valeur(f)) << src;
            EXPECT_EQ(essais::nombre("d"), valeur(f)) << src;
            EXPECT_EQ(essais::nombre("b"), valeur(g)) << src;
            EXPECT_EQ(essais::nombre("e"), valeur(g)) << src;
        }
    }
}

// A kept formula worked out by FONC follows its slot's text when it
// changes in one character, first, last or in the middle, its length
// kept, under eight characters and past them, and when another script
// stores the slot's formula between two uses.
TEST_F(FormulesVariables, FoncFollowsTextsOfTheSameLength)
{
    ASSERT_EQ(essais::lancer({"V0 = 6\nV1 = 5\nMATHTOOLS(A, 2, 0, V0*3)\na = FONC(2)\n"
                              "MATHTOOLS(A, 2, 0, V0*4)\nb = FONC(2)\nMATHTOOLS(A, 2, 0, V1*4)\nc = FONC(2)\n"
                              "MATHTOOLS(A, 2, 0, V0*V0+3*V0-2)\nd = FONC(2)\n"
                              "MATHTOOLS(A, 2, 0, V0*V0+3*V0-3)\ne = FONC(2)\n"
                              "MATHTOOLS(A, 2, 0, V1*V0+3*V0-3)\nf = FONC(2)\n"
                              "MATHTOOLS(A, 2, 0, V1*V0+3*V1-3)\ng = FONC(2)\n"
                              "MATHTOOLS(A, 2, 0, V1*V0+3*V1-3+V0*V0+V1*V1-1+2)\nh = FONC(2)\n"
                              "MATHTOOLS(A, 2, 0, V1*V0+3*V1-3+V0*V0+V1*V1-1+3)\nk = FONC(2)\n"
                              "CALL(A, 20)\nl = FONC(2)\n",
                              "MATHTOOLS(A, 2, 0, V1*V0+3*V1-3+V0*V0+V1*V1-1+4)\nENDSUB(A)\n"}),
              0);
    const std::pair<const char*, double> attendus[] = {{"a", 18},  {"b", 24}, {"c", 20}, {"d", 52},
                                                       {"e", 51},  {"f", 45}, {"g", 42}, {"h", 104},
                                                       {"k", 105}, {"l", 106}};
    for (auto [nom, v] : attendus)
        EXPECT_EQ(essais::nombre(nom), v) << nom;
}

// A slot whose texts take turns, two, four or more than the interpreter
// keeps the forms of, a text changed back and forth in one character, the
// same texts in two slots: each use of MATHTOOLS D and FONC gives the
// value of the slot's present text, as the text with V0's value written in
// gives it, for formulas of either program and formulas the programs give
// up on.
TEST_F(FormulesVariables, TextsTakingTurnsInASlot)
{
    const char* const textes[] = {
        "V0*V0+3",   "V0-V0*2", "[V0+1]*[V0-1]", "V0#7+V0", "SIN[V0*30]",         "[V0]^V0",
        "V0*3+1",    "V0*3+2",  "1/V0",          "@&7",     "-V0*-V0/3",          "ABS[V0]*V0",
        "V0*0.1+V0", "ZZ+V0",   "V0++*3",        "2*V0&7",  "[[V0+1]*[V0-1]]/V0",
    };
    constexpr std::size_t n = std::size(textes);
    const std::vector<std::size_t> suites[] = {
        {0, 1, 0, 1, 0, 1},
        {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3},
        {6, 7, 6, 7, 7, 6},
        [] {
            std::vector<std::size_t> v;
            for (std::size_t tour = 0; tour < 3; ++tour)
                for (std::size_t k = 0; k < n; ++k)
                    v.push_back(k);
            return v;
        }(),
        [] {
            std::vector<std::size_t> v;
            for (std::size_t k = 0; k < 3 * n; ++k)
                v.push_back((k * 5) % n);
            return v;
        }(),
    };
    for (const char* valeur : {"3", "-0.5", "1 / 3"}) {
        const std::string ecrite = valeur == std::string("1 / 3") ? "0.333333333333333" : valeur;
        for (const auto& suite : suites) {
            std::string src = std::string("V0 = ") + valeur + "\n";
            for (std::size_t i = 0; i < suite.size(); ++i) {
                std::string t = textes[suite[i]];
                remplacermarque(t, '@', "V0");
                // Slot 3 takes the texts in turn, slot 4 the one before.
                src += "MATHTOOLS(A, 3, 0, " + t + ")\nMATHTOOLS(D, 3, d" + std::to_string(i) + ")\na" +
                       std::to_string(i) + " = FONC(3)\n";
                if (i > 0) {
                    std::string u = textes[suite[i - 1]];
                    remplacermarque(u, '@', "V0");
                    src += "MATHTOOLS(A, 4, 0, " + u + ")\nMATHTOOLS(D, 4, e" + std::to_string(i) + ")\n";
                }
            }
            ASSERT_EQ(essais::lancer({src}), 0) << src;
            const auto attendu = [&](std::size_t k) {
                std::string t = textes[k];
                remplacermarque(t, '@', "V0");
                return partexte(t, {{"V0", ecrite}});
            };
            for (std::size_t i = 0; i < suite.size(); ++i) {
                const std::string k = std::to_string(i);
                const double v = attendu(suite[i]);
                EXPECT_EQ(bits(essais::nombre(("d" + k).c_str())), bits(v)) << textes[suite[i]] << " " << i;
                EXPECT_EQ(bits(essais::nombre(("a" + k).c_str())), bits(v)) << textes[suite[i]] << " " << i;
                if (i > 0) {
                    EXPECT_EQ(bits(essais::nombre(("e" + k).c_str())), bits(attendu(suite[i - 1])))
                        << textes[suite[i - 1]] << " " << i;
                }
            }
        }
    }
}

// A text that comes back to a slot is worked out in the angles' present
// unit and with the named variables as they are then (one made between two
// uses), as the same text worked out by f$(G) at that point.
TEST_F(FormulesVariables, TextComingBackAfterTheSettingsChanged)
{
    const char* const textes[] = {"SIN[30]*2+zq", "zq*2+1", "COS[60]*zq-ATN[1]", "V0*2"};
    // (the text's index, then what changes before its use: T 0 or 1, zq made)
    const std::pair<int, const char*> suite[] = {
        {0, "MATHTOOLS(T, 1)"},
        {1, ""},
        {2, ""},
        {3, ""},
        {0, "MATHTOOLS(T, 0)"},
        {1, ""},
        {2, ""},
        {3, "zq = 4"},
        {0, ""},
        {1, ""},
        {2, ""},
        {3, "MATHTOOLS(T, 1)"},
        {0, ""},
        {2, ""},
        {1, "zq = -0.5"},
        {0, ""},
        {2, "MATHTOOLS(T, 0)"},
        {2, ""},
    };
    std::string src;
    for (std::size_t i = 0; i < std::size(suite); ++i) {
        const std::string k = std::to_string(i), t = textes[suite[i].first];
        src += std::string(suite[i].second) + "\nMATHTOOLS(A, 2, 0, " + t + ")\nMATHTOOLS(D, 2, d" + k +
               ")\na" + k + " = FONC(2)\n";
        if (t != "V0*2")
            src += "f$(X, " + t + ")\nf$(G, g" + k + ")\n";
    }
    src += "MATHTOOLS(T, 1)\n";
    ASSERT_EQ(essais::lancer({src}), 0) << src;
    for (std::size_t i = 0; i < std::size(suite); ++i) {
        const std::string k = std::to_string(i);
        // (V0 the script's argument, 1)
        const double v =
            std::string(textes[suite[i].first]) == "V0*2" ? 2 : essais::nombre(("g" + k).c_str());
        EXPECT_EQ(bits(essais::nombre(("d" + k).c_str())), bits(v)) << textes[suite[i].first] << " " << i;
        EXPECT_EQ(bits(essais::nombre(("a" + k).c_str())), bits(v)) << textes[suite[i].first] << " " << i;
    }
    // (the oracle itself moves with the unit and zq)
    EXPECT_NE(essais::nombre("g0"), essais::nombre("g4"));
    EXPECT_NE(essais::nombre("g1"), essais::nombre("g9"));
}

// A text that comes back to a slot after its variable was renamed, made
// another kind or named twice since its last use puts in the variable the
// names give then (script 20 stores the slot's two texts in turn).
TEST_F(FormulesVariables, TextComingBackAfterTheNamesChanged)
{
    ASSERT_EQ(essais::lancer({"zq = 4\nMATHTOOLS(A, 5, 0, zq*2+1)\nMATHTOOLS(D, 5, a)\n",
                              "MATHTOOLS(A, 5, 0, zq*V0+1)\nMATHTOOLS(D, 5, d)\nc = FONC(5)\n"
                              "MATHTOOLS(A, 5, 0, zq*2+1)\nMATHTOOLS(D, 5, e)\nf = FONC(5)\n"
                              "MATHTOOLS(A, 5, 0, V0*3)\n"}),
              0);
    ASSERT_EQ(essais::nombre("a"), 9);
    const double sanszq = partexte("ZQ*2+1", {});
    const auto encore = [] {
        Vexo::executer(20, 1);
        EXPECT_EQ(Vexo::etatexec, 0);
        return std::array<double, 4>{essais::nombre("d"), essais::nombre("c"), essais::nombre("e"),
                                     essais::nombre("f")};
    };
    // (zq*V0+1 and zq*2+1, V0 the script's argument, 1)
    const auto tous = [](double z) { return std::array<double, 4>{z + 1, z + 1, 2 * z + 1, 2 * z + 1}; };
    const int zq = Vexo::cherchervariable("zq");
    EXPECT_EQ(encore(), tous(4)) << "as made";
    EXPECT_EQ(encore(), tous(4)) << "again";
    Vexo::renommervariable(zq, "zr");
    const auto renomme = encore();
    EXPECT_EQ(bits(renomme[2]), bits(sanszq)) << "renamed";
    EXPECT_EQ(bits(renomme[3]), bits(sanszq)) << "renamed";
    Vexo::renommervariable(zq, "ZQ");
    EXPECT_EQ(encore(), tous(4)) << "named back, in capitals";
    Vexo::ecrireoctet(Vexo::adressevariable(zq) + 10, Vexo::genretableaunombres);
    const int deuxieme = Vexo::creervariable("zq", Vexo::genrenombre);
    Vexo::poserreel(Vexo::adressevariable(deuxieme) + 12, 7);
    EXPECT_EQ(encore(), tous(7)) << "the second one the only number";
    Vexo::ecrireoctet(Vexo::adressevariable(zq) + 10, Vexo::genrenombre);
    EXPECT_EQ(encore(), tous(4)) << "the first a number again";
}

// FONC of a slot run after run, the values moving between fractions, whole
// numbers, -0, large values, NaN and the infinities in the order below
// (runs in a row of fractions first, then of whole numbers, then of
// fractions again), of formulas of powers whole and fractional, of huge
// exponents, of quotients by 0 and of the products, sums and differences
// of locals that the short programs take while the values stay whole:
// FONC's value, raw (in an assignment and in a condition) and bounded
// (and in a difference), as MATHTOOLS D's and, where the values are
// finite, as the text with the values written in, bit for bit; the text
// then changed into one of the same length after those runs, in each
// order.
TEST_F(FormulesVariables, FoncRunAfterRunLikeTheText)
{
    const std::string programme = "V1 = w1\nV2 = w2\nMATHTOOLS(A, 3, 0, f$)\na = FONC(3)\n"
                                  "MATHTOOLS(S, ra)\nb = FONC(3) - 1\nMATHTOOLS(D, 3, d)\n"
                                  "MATHTOOLS(S, rd)\ne = d - 1\nIF(J, FONC(3) > -1E300)\nMATHTOOLS(S, rc)\n";
    const char* const formules[] = {
        "V1^3 - 6*V1^2 + 11*V1 - 6",
        "V1*V1 - 2",
        "V1*V1 - 3",
        "2*V1^2 - 3*V1 - 1",
        "V1*V2+3",
        "V1*V2+4",
        "V2*V1-V1*7",
        "V1-V2-V2",
        "V1^0.5+V2",
        "V1^-2-V2",
        "V2^V1",
        "[V1-V2]^3",
        "V1^400",
        "V1^-400*V2",
        "V1*V1*V1/7",
        "V1/[V2-V2]",
        "1/V1+V2",
        "-V1*V2-0.1",
        "V1^2*V2+V2^3",
        "[V1-V2]^2-V1^3",
    };
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::pair<double, double>> valeurs;
    for (int i = 1; i <= 12; ++i)
        valeurs.push_back({i / 5000.0, 0.5 - i / 7.0});
    const std::pair<double, double> autres[] = {
        {1.0 / 3, 2},
        {-2.5, 3},
        {3, 7},
        {-3, 2},
        {0, 5},
        {-0.0, 5},
        {5, -0.0},
        {2, 0},
        {-0.0, -0.0},
        {7, -1},
        {16777217, 3},
        {999999999999999, 2},
        {1e15, 1},
        {1e20, -1},
        {1e-9, 3},
        {-1e-9, 3},
        {1e300, 2},
        {nan, 1},
        {2, nan},
        {INFINITY, 1},
        {-INFINITY, 2},
        {2, INFINITY},
        {0.1, 0.2},
        {7.0 / 4096, 3.0 / 8},
        {-1.0 / 7, 1.0 / 7},
        {-0.5, 0.25},
    };
    valeurs.insert(valeurs.end(), std::begin(autres), std::end(autres));
    for (int i = 1; i <= 12; ++i)
        valeurs.push_back({i * 0.37 - 2, i});
    const char* const reglages[] = {"MATHTOOLS(K, 0)", "MATHTOOLS(M, -1000, 1000)\nMATHTOOLS(K, 1)"};
    for (const char* reglage : reglages) {
        ASSERT_EQ(essais::compiler({std::string(reglage) + "\n" + programme}), 0);
        const std::size_t f = creneau("f$");
        const int32_t w1 = valeurde("w1"), w2 = valeurde("w2");
        const bool borne = reglage != reglages[0];
        const auto essayer = [&](const char* formule, double x, double y) {
            Vexo::vartextes[f] = formule;
            Vexo::poserreel(w1, x);
            Vexo::poserreel(w2, y);
            Vexo::executer(10, 1);
            const auto ecrit = [](double v) { return std::isnan(v) ? "NaN" : ecritecommetexte(v); };
            const std::string quoi =
                std::string(formule) + " V1=" + ecrit(x) + " V2=" + ecrit(y) + (borne ? " bounded" : "");
            ASSERT_EQ(Vexo::etatexec, 0) << quoi;
            const uint64_t a = bits(essais::nombre("a"));
            EXPECT_EQ(bits(essais::nombre("d")), a) << quoi;
            EXPECT_EQ(bits(essais::nombre("e")), bits(essais::nombre("b"))) << quoi;
            if (borne)
                return;
            EXPECT_EQ(bits(essais::nombre("rd")), bits(essais::nombre("ra"))) << quoi;
            if (essais::nombre("a") > -1e300) {
                EXPECT_EQ(bits(essais::nombre("rc")), bits(essais::nombre("ra"))) << quoi;
            }
            if (std::isfinite(x) && std::isfinite(y)) {
                const double attendu =
                    partexte(formule, {{"V1", ecritecommetexte(x)}, {"V2", ecritecommetexte(y)}});
                EXPECT_EQ(a, bits(attendu)) << quoi;
            }
        };
        for (const char* formule : formules)
            for (const auto& [x, y] : valeurs)
                essayer(formule, x, y);
        // (each text after the runs of the one before it, of the same
        // length: its own values at once)
        for (std::size_t k = 0; k + 1 < std::size(formules); ++k) {
            for (int r = 0; r < 10; ++r)
                essayer(formules[k], (r + 1) / 3.0, 0.25);
            essayer(formules[k + 1], 3, 2);
            essayer(formules[k], 2.5, 3);
        }
        for (const auto& [x, y] : valeurs)
            for (const char* formule : formules)
                essayer(formule, x, y);
    }
}

} // namespace
