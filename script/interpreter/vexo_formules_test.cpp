// Formula strings: the text left and the value worked out for a table of
// formulas, fixed from the evaluator that rewrites the text (precedence and
// signs, groups, every function, bad texts, faults, huge and tiny numbers,
// numbers at the edge of the 15-digit rounding).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/text/numbers.h"

#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_formeformule.h"

namespace
{

// A xorshift generator of 64 bits: the same numbers at every run.
struct Hasard64 {
    uint64_t etat;
    uint64_t operator()()
    {
        etat ^= etat << 13;
        etat ^= etat >> 7;
        etat ^= etat << 17;
        return etat;
    }
};

struct Cas {
    const char* formule;
    const char* texte; // what the rewriting of the text leaves
    uint64_t bits;     // the value worked out
};

// clang-format off
const Cas cas[] = {
    Cas{"1+2*3", "7", 0x401c000000000000},
    Cas{"[1+2]*3", "9", 0x4022000000000000},
    Cas{"10-4-3", "3", 0x4008000000000000},
    Cas{"2^3^2", "64", 0x4050000000000000},
    Cas{"-2^2", "4", 0x4010000000000000},
    Cas{"3-2^2", "-1", 0xbff0000000000000},
    Cas{"3*-2^2", "-12", 0xc028000000000000},
    Cas{"2^-2", "0.25", 0x3fd0000000000000},
    Cas{"2^-2^2", "0.0625", 0x3fb0000000000000},
    Cas{"1--5", "6", 0x4018000000000000},
    Cas{"1+-5", "-4", 0xc010000000000000},
    Cas{"-5-3", "-8", 0xc020000000000000},
    Cas{"5-+3", "2", 0x4000000000000000},
    Cas{"+5", "5", 0x4014000000000000},
    Cas{"=5", "5", 0x4014000000000000},
    Cas{"++5", "+5", 0x4014000000000000},
    Cas{"-[-3]", "+3", 0x4008000000000000},
    Cas{"1-[-3]^2", "10", 0x4024000000000000},
    Cas{"[-3]^2", "9", 0x4022000000000000},
    Cas{"2*[1-3]^2", "-8", 0xc020000000000000},
    Cas{"0-[2-5]*3", "9", 0x4022000000000000},
    Cas{"7#3", "1", 0x3ff0000000000000},
    Cas{"-7#3", "-1", 0xbff0000000000000},
    Cas{"7#-3", "1", 0x3ff0000000000000},
    Cas{"7#0", "", 0x0000000000000000},
    Cas{"7#-1", "0", 0x0000000000000000},
    Cas{"7.5#2", "0", 0x0000000000000000},
    Cas{"12&10", "8", 0x4020000000000000},
    Cas{"12!3", "15", 0x402e000000000000},
    Cas{"12\xA7" "5", "9", 0x4022000000000000},
    Cas{"-1&255", "255", 0x406fe00000000000},
    Cas{"17\\5", "3", 0x4008000000000000},
    Cas{"-17\\5", "-3", 0xc008000000000000},
    Cas{"17\\-1", "-17", 0xc031000000000000},
    Cas{"17\\0", "", 0x0000000000000000},
    Cas{"2.5\\2", "1", 0x3ff0000000000000},
    Cas{"3/0", "INF", 0x7ff0000000000000},
    Cas{"-3/0", "-INF", 0xfff0000000000000},
    Cas{"0/0", "", 0x0000000000000000},
    Cas{"1/0-1/0", "", 0x0000000000000000},
    Cas{"1/0*0", "", 0x0000000000000000},
    Cas{"3/0+1", "INF", 0x7ff0000000000000},
    Cas{"10/4", "2.5", 0x4004000000000000},
    Cas{"1/3", "0.333333333333333", 0x3fd555555555554f},
    Cas{"2/3*3", "2", 0x4000000000000000},
    Cas{"1/3+1/3+1/3", "0.999999999999999", 0x3feffffffffffff7},
    Cas{"0.1+0.2", "0.3", 0x3fd3333333333333},
    Cas{"0.1*3", "0.3", 0x3fd3333333333333},
    Cas{"123456789012345+1", "123456789012346", 0x42dc12218377de80},
    Cas{"999999999999999+1", "1000000000000000", 0x430c6bf526340000},
    Cas{"9999999999999999", "9999999999999999", 0x4341c37937e08000},
    Cas{"12345678901234567890", "12345678901234567890", 0x43e56a95319d63e1},
    Cas{"1E300*1E10", "INF", 0x7ff0000000000000},
    Cas{"1/3*1E-300", "-299.666666666667", 0xc072baaaaaaaaab1},
    Cas{"0.000001*0.000001", "0.000000000001", 0x3d719799812dea11},
    Cas{"1E-320", "-319", 0xc073f00000000000},
    Cas{"5E-324", "-319", 0xc073f00000000000},
    Cas{"2^1023*2", "INF", 0x7ff0000000000000},
    Cas{"2^-1074", "0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000494065645841247", 0x0000000000000001},
    Cas{"2^0.5", "1.4142135623731", 0x3ff6a09e667f3be3},
    Cas{"-8^0.333333333333333", "", 0x0000000000000000},
    Cas{"[[[1+2]*[3+4]]-[5]]", "16", 0x4030000000000000},
    Cas{"[[[[[[2]]]]]]", "2", 0x4000000000000000},
    Cas{"[1+[2*[3+[4*5]]]]", "47", 0x4047800000000000},
    Cas{"INT[-2.5]", "-3", 0xc008000000000000},
    Cas{"ABS[-2.5]", "2.5", 0x4004000000000000},
    Cas{"FIX[-2.5]", "-2", 0xc000000000000000},
    Cas{"SQR[2]", "1.4142135623731", 0x3ff6a09e667f3be3},
    Cas{"SQR[-1]", "", 0x0000000000000000},
    Cas{"LOG[10]", "2.30258509299405", 0x40026bb1bbb5551f},
    Cas{"LOG[0]", "-INF", 0xfff0000000000000},
    Cas{"LOG[-1]", "", 0x0000000000000000},
    Cas{"COS[60]", "0.5", 0x3fe0000000000000},
    Cas{"SIN[30]", "0.5", 0x3fe0000000000000},
    Cas{"TAN[45]", "1", 0x3ff0000000000000},
    Cas{"ATN[1]", "45", 0x4046800000000000},
    Cas{"EXP[1]", "2.71828182845905", 0x4005bf0a8b145774},
    Cas{"EXP[1000]", "INF", 0x7ff0000000000000},
    Cas{"SGN[-4]", "-1", 0xbff0000000000000},
    Cas{"SGN[0]", "0", 0x0000000000000000},
    Cas{"DCR[180]", "3.14159265358979", 0x400921fb54442d11},
    Cas{"RCD[3.14159265358979]", "180", 0x4066800000000000},
    Cas{"NOT[5]", "-6", 0xc018000000000000},
    Cas{"NOT[2.5]", "-3", 0xc008000000000000},
    Cas{"ACO[0.5]", "60", 0x404e000000000000},
    Cas{"ASI[0.5]", "30", 0x403e000000000000},
    Cas{"ASI[2]", "", 0x0000000000000000},
    Cas{"SIN[COS[60]*90]", "0.707106781186547", 0x3fe6a09e667f3bc8},
    Cas{"2*SIN[-30]^2", "-0.5", 0xbfe0000000000000},
    Cas{"1+SIN[-30]^2", "0.75", 0x3fe8000000000000},
    Cas{"ABS[INT[-2.5]*3]+SGN[-1]", "8", 0x4020000000000000},
    Cas{"SIN[]", "0", 0x0000000000000000},
    Cas{"SIN[2#0]", "0", 0x0000000000000000},
    Cas{"1+[2#0]", "", 0x0000000000000000},
    Cas{"[2#0]", "", 0x0000000000000000},
    Cas{"[2#0]5", "5", 0x4014000000000000},
    Cas{"SIN", "", 0x0000000000000000},
    Cas{"SIN 30", "", 0x0000000000000000},
    Cas{"SIN[30", "", 0x0000000000000000},
    Cas{"1+[2", "", 0x0000000000000000},
    Cas{"1+2]", "3", 0x4008000000000000},
    Cas{"[1+2]]", "3]", 0x4008000000000000},
    Cas{"*3", "", 0x0000000000000000},
    Cas{"3*", "", 0x0000000000000000},
    Cas{"2**3", "", 0x0000000000000000},
    Cas{"2*/3", "", 0x0000000000000000},
    Cas{"1+", "", 0x0000000000000000},
    Cas{"-", "-", 0x0000000000000000},
    Cas{"+", "", 0x0000000000000000},
    Cas{"3-", "", 0x0000000000000000},
    Cas{"abc", "abc", 0x0000000000000000},
    Cas{"A+1", "1", 0x3ff0000000000000},
    Cas{"1A", "1A", 0x3ff0000000000000},
    Cas{"INF+1", "INF", 0x7ff0000000000000},
    Cas{"-INF*2", "-INF", 0xfff0000000000000},
    Cas{"X", "X", 0x0000000000000000},
    Cas{"1E5+1", "100001", 0x40f86a1000000000},
    Cas{"1.5E-3*2", "-4.5", 0xc012000000000000},
    Cas{"1..5+1", "2", 0x4000000000000000},
    Cas{".5+.5", "1", 0x3ff0000000000000},
    Cas{"5.", "5.", 0x4014000000000000},
    Cas{"2 + 3", "5", 0x4014000000000000},
    Cas{"0.30000000000000004", "0.30000000000000004", 0x3fd3333333333334},
    Cas{"0.1+0.7", "0.8", 0x3fe999999999999a},
    Cas{"4.35*100", "435", 0x407b300000000000},
    Cas{"1.005*1000", "1005", 0x408f680000000000},
    Cas{"2.675*100", "267.5", 0x4070b80000000000},
    Cas{"0.285*100", "28.5", 0x403c800000000000},
    Cas{"1.15*3", "3.45", 0x400b99999999999a},
    Cas{"8.325*1000", "8325", 0x40c0428000000000},
    Cas{"99999999999999.95", "99999999999999.95", 0x42d6bcc41e8ffffd},
    Cas{"0.123456789012345678", "0.123456789012345678", 0x3fbf9add3746f65f},
    Cas{"-0.5*-0.5", "0.25", 0x3fd0000000000000},
    Cas{"-0.5^2", "0.25", 0x3fd0000000000000},
    Cas{"2*-0.5^2", "-0.5", 0xbfe0000000000000},
    Cas{"1-0.5^2", "0.75", 0x3fe8000000000000},
    Cas{"3#2^2", "3", 0x4008000000000000},
    Cas{"2^3#3", "2", 0x4000000000000000},
    Cas{"6&3*2", "4", 0x4010000000000000},
    Cas{"2*6&3", "4", 0x4010000000000000},
    Cas{"1+2\\2", "2", 0x4000000000000000},
    Cas{"7\\2*2", "1", 0x3ff0000000000000},
    Cas{"1-2-3-4-5", "-13", 0xc02a000000000000},
    Cas{"1-2+3-4+5", "3", 0x4008000000000000},
    Cas{"2*3/4*5/6", "1.25", 0x3ff4000000000000},
    Cas{"1+2*3^2#5&7!8", "25", 0x4039000000000000},
};
// clang-format on

uint64_t bits(double v)
{
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

class FormulesTexte : public ::testing::Test
{
protected:
    void SetUp() override { Vexo::initmoteur(); }
};

// The formula kept in a MATHTOOLS slot, worked out on its first reading and
// again from its kept form.
double gardee(const std::string& formule)
{
    std::string& creneau = Vexo::tabformules[0][7];
    creneau = formule;
    const double premiere = Vexo2::evalueformule(creneau, 0);
    const double seconde = Vexo2::evalueformule(creneau, 0);
    EXPECT_EQ(bits(premiere), bits(seconde)) << formule;
    return seconde;
}

TEST_F(FormulesTexte, TextAndValueOfEveryFormula)
{
    for (const Cas& c : cas) {
        EXPECT_EQ(Vexo2::simplifieformule(c.formule), c.texte) << c.formule;
        EXPECT_EQ(bits(Vexo2::evalueformule(c.formule, 0)), c.bits) << c.formule;
        EXPECT_EQ(bits(gardee(c.formule)), c.bits) << c.formule;
    }
}

// A slot whose text changes in one character only, at any place, the
// length staying the same, is read again.
TEST_F(FormulesTexte, KeptFormulaChangedInOneCharacter)
{
    std::string& creneau = Vexo::tabformules[0][7];
    for (std::size_t termes = 1; termes <= 12; ++termes) {
        std::string base = "1";
        for (std::size_t k = 1; k < termes; ++k)
            base += "+1";
        for (std::size_t chiffre = 0; chiffre < base.size(); chiffre += 2) {
            creneau = base;
            ASSERT_EQ(Vexo2::evalueformule(creneau, 0), static_cast<double>(termes)) << base;
            creneau[chiffre] = '2';
            EXPECT_EQ(Vexo2::evalueformule(creneau, 0), static_cast<double>(termes + 1)) << creneau;
        }
    }
}

// Lower case and blanks around the formula are the same formula; a blank
// inside it joins what it parts.
TEST_F(FormulesTexte, CaseAndBlanks)
{
    const std::pair<const char*, double> blancs[] = {{"  sin[30]*2 ", 1}, {"2 + 3", 5}, {"1 2+1", 13},
                                                     {"\t[1+2] *3", 9},   {"", 0},      {"   ", 0}};
    for (auto [formule, attendu] : blancs)
        EXPECT_EQ(Vexo2::evalueformule(formule, 0), attendu) << formule;
}

// The raw value left by a formula (MATHTOOLS S) and the bounds it goes
// through: a formula that gives nothing leaves 0.
TEST_F(FormulesTexte, RawValueAndBounds)
{
    Vexo::modefiltre = 1;
    Vexo::limitebasse = 0;
    Vexo::limitehaute = 10;
    EXPECT_EQ(Vexo2::evalueformule("3*5", 0), 10);
    EXPECT_EQ(Vexo::valeurbrute, 15);
    EXPECT_EQ(Vexo2::evalueformule("7#0", 0), 0);
    EXPECT_EQ(Vexo::valeurbrute, 0);
}

// The value of what the text's rewriting leaves, as the evaluator reads it.
double valeurdutexte(const std::string& formule)
{
    const std::string r = Vexo2::simplifieformule(formule);
    if (r.empty())
        return 0;
    if (r == "INF" || r == "+INF" || r == "-INF")
        return r[0] == '-' ? -INFINITY : INFINITY;
    return numtext::val(r);
}

std::string imbriquee(int niveaux, const std::string& coeur)
{
    std::string f = coeur;
    for (int i = 0; i < niveaux; ++i)
        f = (i % 2 ? "-[" : "[1-") + f + "]";
    return f;
}

// The text evaluator drops every space, tab, carriage return and line feed
// once the values are in.
std::string sansblancs(const std::string& f)
{
    std::string r;
    for (char c : f)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            r += c;
    return r;
}

// The forms of f and g read alike, element by element.
std::string ecartdesformes(const Vexo2::FormeFormule& f, const Vexo2::FormeFormule& g)
{
    if (f.elements.size() != g.elements.size())
        return "elements " + std::to_string(f.elements.size()) + " / " + std::to_string(g.elements.size());
    for (std::size_t k = 0; k < f.elements.size(); ++k) {
        const auto& a = f.elements[k];
        const auto& b = g.elements[k];
        if (a.sorte != b.sorte || a.op != b.op || a.n != b.n || a.fin != b.fin || a.direct != b.direct ||
            bits(a.v) != bits(b.v) || a.nom != b.nom)
            return "element " + std::to_string(k);
    }
    return f.direct == g.direct ? "" : "direct";
}

// Blanks of every kind where dropping them leaves the same words and
// numbers: the form reads the formula as it reads it without them; blanks
// between two characters of words or numbers (which join once the blanks
// are dropped) leave the formula to the text. Either way the value is the
// text's, without its blanks.
TEST_F(FormulesTexte, BlanksReadAsTheTextDropsThem)
{
    const std::pair<const char*, bool> blancs[] = {
        {"V1*V1 - 2", true},     {"2 + 3", true},
        {" 2+3 ", true},         {"2\t*\t3", true},
        {"\r\n1-2\n", true},     {"[ 1 + 2 ] * 3", true},
        {"SIN [30] * 2", true},  {"SIN[ 30 ]", true},
        {"2 ^ - 2", true},       {"1 - - 5", true},
        {" = 5", true},          {"\t=\t-3", true},
        {"- [ - 3 ]", true},     {"7 # 0", true},
        {"3 / 0 + 1", true},     {"12 \xA7 5", true},
        {"17 \\ 5", true},       {"2 ^ 3 ^ 2", true},
        {"INT [ -2.5 ] ", true}, {"[2] 3", true},
        {"2 [3]", true},         {"ABS [ SGN [ -4 ] ]", true},
        {"1 2+1", false},        {"1 .5", false},
        {"1. 5", false},         {"S IN[30]", false},
        {"SIN 30", false},       {"12\t34", false},
        {"V1 2", false},         {"2 V1", false},
        {"A B", false},          {"1\n2", false},
        {"\t", false},           {" \r\n ", false},
    };
    for (auto [f, lue] : blancs) {
        const std::string net = sansblancs(f);
        EXPECT_EQ(bits(Vexo2::evalueformule(f, 0)), bits(valeurdutexte(net))) << f;
        EXPECT_EQ(bits(gardee(f)), bits(valeurdutexte(net))) << f;
        Vexo2::FormeFormule avec, sans;
        Vexo2::analyserformule(f, avec);
        Vexo2::analyserformule(net, sans);
        if (!lue) {
            EXPECT_FALSE(avec.valable) << f;
            continue;
        }
        EXPECT_EQ(avec.valable, sans.valable) << f;
        EXPECT_EQ(ecartdesformes(avec, sans), "") << f;
    }
}

// Signs in every order, in and out of groups, and groups deeper than the
// form reads: the value is the one the text's rewriting gives.
TEST_F(FormulesTexte, SignsAndDepthsLikeTheText)
{
    const std::string formules[] = {"1-+-2",
                                    "-+-2",
                                    "2*-+-3",
                                    "1+-+-+-2",
                                    "--2",
                                    "---2",
                                    "2^-+2",
                                    "1-[0-2]*-[0-3]",
                                    "-[-[-2]]",
                                    "[1-2]-[3-4]^2",
                                    "2*[0-1]#3",
                                    "3-[0-2]&6",
                                    "1-[0-2]^2*3",
                                    "[0-5]\\2",
                                    "-[0-5]^2",
                                    "4*-[1-3]!1",
                                    "2-SGN[-1]^2",
                                    "0-ABS[-3]^2",
                                    "+-3",
                                    "=-3",
                                    "[+-3]*[--3]",
                                    "1/3*3-1",
                                    "0.1*0.1*0.1",
                                    "1E300^2",
                                    "[2]3",
                                    "SIN[30]2",
                                    "[1]-[2]3",
                                    "1-2*-3",
                                    "0-2*-3*-1",
                                    "2*-3&7",
                                    "1-2*-3#4",
                                    "0+[-0]^0\xA7"
                                    "0",
                                    "LOG[ASI[2]&[1-SQR[-2]]]",
                                    "SIN[SQR[-1]]+1",
                                    "[SQR[-1]]+5",
                                    "-LOG[0]",
                                    "SQR[SIN[SQR[-1]]]",
                                    imbriquee(50, "2"),
                                    imbriquee(70, "2"),
                                    imbriquee(250, "2"),
                                    imbriquee(40, "1/3")};
    for (const std::string& f : formules) {
        EXPECT_EQ(bits(Vexo2::evalueformule(f, 0)), bits(valeurdutexte(f))) << f;
        EXPECT_EQ(bits(gardee(f)), bits(valeurdutexte(f))) << f;
    }
}

// Formulas drawn from a small grammar (signs in any number, every operator,
// groups, functions, whole, decimal, huge and tiny numbers): the value is the
// one the text's rewriting gives.
class Tirage
{
public:
    std::string formule(int profondeur)
    {
        std::string f = operande(profondeur);
        for (int n = entre(0, 3); n > 0; --n) {
            f += "^#&!\xA7*/\\+-"[entre(0, 9)];
            f += operande(profondeur);
        }
        return f;
    }

private:
    uint64_t etat = 12345;
    int entre(int a, int b)
    {
        etat = etat * 6364136223846793005ULL + 1442695040888963407ULL;
        return a + static_cast<int>((etat >> 33) % static_cast<uint64_t>(b - a + 1));
    }
    std::string operande(int profondeur)
    {
        static const char* const signes[] = {"", "", "", "-", "+", "--", "-+", "+-", "---"};
        static const char* const nombres[] = {"0",
                                              "1",
                                              "2",
                                              "3",
                                              "7",
                                              "10",
                                              "0.5",
                                              "2.25",
                                              "1.15",
                                              "0.333333333333333",
                                              "123456789012345678",
                                              "0.0000001",
                                              "99999999999999.95",
                                              "4.35",
                                              "65536"};
        static const char* const fonctions[] = {"INT", "ABS", "FIX", "SQR", "LOG", "COS", "SIN", "TAN",
                                                "ATN", "EXP", "SGN", "DCR", "RCD", "NOT", "ACO", "ASI"};
        std::string f = signes[entre(0, 8)];
        const int genre = profondeur > 0 ? entre(0, 5) : 0;
        if (genre == 4)
            return f + "[" + formule(profondeur - 1) + "]";
        if (genre == 5)
            return f + fonctions[entre(0, 15)] + "[" + formule(profondeur - 1) + "]";
        return f + nombres[entre(0, 14)];
    }
};

TEST_F(FormulesTexte, DrawnFormulasLikeTheText)
{
    Tirage tirage;
    for (int n = 0; n < 50000; ++n) {
        const std::string f = tirage.formule(3);
        ASSERT_EQ(bits(Vexo2::evalueformule(f, 0)), bits(valeurdutexte(f))) << f;
        ASSERT_EQ(bits(gardee(f)), bits(valeurdutexte(f))) << f;
        // Where the program of the form gives a value, it is the text's.
        Vexo2::FormeFormule forme;
        Vexo2::analyserformule(f, forme);
        Vexo2::compilerforme(forme);
        double v = 0;
        if (!forme.programme.empty() && Vexo2::calculerprogramme(forme, false, 0, v)) {
            ASSERT_EQ(bits(Vexo::appliquerfiltre(v)), bits(valeurdutexte(f))) << f;
        }
    }
}

// Drawn formulas with blanks of every kind put anywhere, inside numbers and
// function names too: the value is the text's without the blanks, and the
// form is the one of the formula without them unless a blank lies between
// two characters that join.
TEST_F(FormulesTexte, DrawnFormulasWithBlanksLikeTheText)
{
    Tirage tirage;
    uint64_t etat = 99;
    auto tirer = [&](uint64_t n) {
        etat = etat * 6364136223846793005ULL + 1442695040888963407ULL;
        return (etat >> 33) % n;
    };
    auto joint = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'; };
    for (int n = 0; n < 20000; ++n) {
        const std::string net = tirage.formule(3);
        std::string f;
        bool collees = false;
        for (std::size_t k = 0; k <= net.size(); ++k) {
            if (tirer(4) == 0) {
                for (uint64_t m = 1 + tirer(2); m > 0; --m)
                    f += " \t\r\n"[tirer(4)];
                collees |= k > 0 && k < net.size() && joint(net[k - 1]) && joint(net[k]);
            }
            if (k < net.size())
                f += net[k];
        }
        ASSERT_EQ(bits(Vexo2::evalueformule(f, 0)), bits(valeurdutexte(net))) << f;
        ASSERT_EQ(bits(gardee(f)), bits(valeurdutexte(net))) << f;
        Vexo2::FormeFormule avec, sans;
        Vexo2::analyserformule(f, avec);
        Vexo2::analyserformule(net, sans);
        if (collees) {
            ASSERT_FALSE(avec.valable) << f;
        } else {
            ASSERT_EQ(avec.valable, sans.valable) << f;
            ASSERT_EQ(ecartdesformes(avec, sans), "") << f;
        }
    }
}

// Formulas of operands between operators, down to every group and argument,
// whose operands and steps before the last class are not negative: the
// program of the form works them out by itself, as the text would.
TEST_F(FormulesTexte, ProgramOfTheFormWorksOutPlainFormulas)
{
    const char* const formules[] = {"[5*3+1]#7",
                                    "2^3^2",
                                    "1+2*3^2#5&7!8",
                                    "10-4-3",
                                    "1-5",
                                    "1/3+1/3+1/3",
                                    "[[2+3]*[4-1]]/7",
                                    "SQR[16]+1",
                                    "SIN[30]*2",
                                    "ABS[2-7]*3",
                                    "17\\5*2",
                                    "12\xA7"
                                    "5+1",
                                    "3/0+1",
                                    "0.1*3",
                                    "999999999999999+1",
                                    "LOG[10]^2",
                                    "INT[7/2]#2",
                                    "2*6&3",
                                    "7.5#2",
                                    "[1+2]*[3+4]*[5+6]"};
    for (const char* f : formules) {
        Vexo2::FormeFormule forme;
        Vexo2::analyserformule(f, forme);
        Vexo2::compilerforme(forme);
        double v = 0;
        ASSERT_TRUE(Vexo2::calculerprogramme(forme, false, 0, v)) << f;
        EXPECT_EQ(bits(Vexo::appliquerfiltre(v)), bits(valeurdutexte(f))) << f;
    }
}

// The rounding of the kept formulas' steps by its road in line against the
// text's writing of 15 digits and reading back: random bits of every
// exponent, random magnitudes of the common range, halves at the 15th digit
// and the doubles beside them, the bounds of that range and the powers of
// ten, whole numbers, subnormals, huge values, both zeros, infinities and
// NaN, each of either sign.
double ecriteparletexte(double v)
{
    const double m = std::fabs(v);
    if (m < 1e15 && m == std::trunc(m))
        return v == 0 ? 0 : v;
    if (std::isinf(v))
        return v;
    char buf[48];
    const char* fin = std::to_chars(buf, buf + sizeof buf, m, std::chars_format::scientific, 14).ptr;
    double r = 0;
    if (std::from_chars(buf, fin, r).ec != std::errc())
        r = 0;
    return std::copysign(r, v);
}

TEST_F(FormulesTexte, StepsRoundedLikeTheText)
{
    std::vector<double> valeurs = {0.0,
                                   1.0,
                                   10.0,
                                   1e14,
                                   1e15,
                                   1e15 - 0.125,
                                   99999999999999.95,
                                   999999999999999.5,
                                   1e-8,
                                   std::nextafter(1e-8, 0.0),
                                   std::nextafter(1e-8, 1.0),
                                   0.1,
                                   0.3,
                                   1.0 / 3,
                                   2.0 / 3,
                                   0.123456789012345678,
                                   5e-324,
                                   2.2250738585072014e-308,
                                   1e-310,
                                   1e300,
                                   1.7976931348623157e308,
                                   INFINITY,
                                   std::nan("")};
    // the powers of ten, and the halves just under them at the 15th digit
    // (99...9.5 of 16 digits) with the doubles a few steps either side
    for (int e = -10; e <= 16; ++e) {
        valeurs.push_back(std::pow(10.0, e));
        char texte[48];
        std::snprintf(texte, sizeof texte, "9999999999999995e%d", e - 16);
        double h = 0;
        std::from_chars(texte, texte + std::strlen(texte), h);
        double bas = h, haut = h;
        for (int k = 0; k < 4; ++k) {
            valeurs.push_back(bas);
            valeurs.push_back(haut);
            bas = std::nextafter(bas, 0.0);
            haut = std::nextafter(haut, INFINITY);
        }
    }
    Hasard64 tirer{88172645463325252ULL};
    for (int n = 0; n < 200000; ++n) {
        // any bits
        const uint64_t b = tirer();
        double v;
        std::memcpy(&v, &b, sizeof v);
        valeurs.push_back(v);
        // a magnitude of the common range, 1e-9 .. 1e16
        const double u = static_cast<double>(tirer() >> 11) / 9007199254740992.0;
        valeurs.push_back(std::pow(10.0, -9 + 25 * u));
        // a half at the 15th digit (q + 1/2) * 10^e, and the doubles beside it
        const auto q = static_cast<double>(100000000000000 + tirer() % 900000000000000);
        const int e = static_cast<int>(tirer() % 30) - 22;
        char texte[48];
        std::snprintf(texte, sizeof texte, "%.0f5e%d", q, e - 1);
        double h = 0;
        std::from_chars(texte, texte + std::strlen(texte), h);
        valeurs.push_back(h);
        valeurs.push_back(std::nextafter(h, 0.0));
        valeurs.push_back(std::nextafter(h, INFINITY));
        // a whole number under 1e15, and one beside it
        const auto w = static_cast<double>(tirer() % 1000000000000000);
        valeurs.push_back(w);
        valeurs.push_back(std::nextafter(w, INFINITY));
    }
    for (const double x : valeurs) {
        for (const double v : {x, -x}) {
            double r = v;
            const bool lu = Vexo2::arrondirpasenligne(r);
            if (std::isnan(v)) {
                ASSERT_FALSE(lu);
                continue;
            }
            ASSERT_TRUE(lu) << v;
            ASSERT_EQ(bits(r), bits(ecriteparletexte(v))) << std::hexfloat << v;
        }
    }
}

// Each road of the steps' rounding (in line, by the scales of the binades
// with a fused product and without, by the test for fractions of a power of
// two first, by the inverses of the scales) against the text's
// writing of 15 digits and reading back, over millions of values: random
// bits of every exponent, random magnitudes of the common range, decimals
// of 15, 16 and 17 digits, halves at the 15th digit and the doubles a few
// steps either side, the bounds of each binade and the powers of ten with
// the doubles beside them, whole numbers under and around 1e15, subnormals,
// huge values, both zeros, infinities and NaN, each of either sign.
TEST_F(FormulesTexte, EveryRoadOfTheRoundingGivesTheTextsValue)
{
    std::vector<double> valeurs = {0.0,
                                   5e-324,
                                   2.2250738585072014e-308,
                                   1e-310,
                                   1e300,
                                   1.7976931348623157e308,
                                   INFINITY,
                                   std::nan(""),
                                   1e15 - 1,
                                   1e15 + 1,
                                   1e15 + 0.5,
                                   1e15 - 0.5,
                                   999999999999999.5,
                                   99999999999999.95,
                                   1e-8,
                                   0.1,
                                   0.5,
                                   2.0 / 3};
    const auto voisins = [&valeurs](double v, int n) {
        double bas = v, haut = v;
        valeurs.push_back(v);
        for (int k = 0; k < n; ++k) {
            bas = std::nextafter(bas, 0.0);
            haut = std::nextafter(haut, INFINITY);
            valeurs.push_back(bas);
            valeurs.push_back(haut);
        }
    };
    // the bounds of the binades of the common range and past it, the powers
    // of ten (from their text, the double nearest each)
    for (int n = -40; n <= 60; ++n)
        voisins(std::ldexp(1.0, n), 4);
    for (int e = -12; e <= 17; ++e) {
        char texte[16];
        std::snprintf(texte, sizeof texte, "1e%d", e);
        double d = 0;
        std::from_chars(texte, texte + std::strlen(texte), d);
        voisins(d, 8);
    }
    Hasard64 tirer{0x2545F4914F6CDD1DULL};
    const auto lire = [](const char* texte) {
        double d = 0;
        std::from_chars(texte, texte + std::strlen(texte), d);
        return d;
    };
    constexpr uint64_t quinze = 1000000000000000; // 10^15
    for (int n = 0; n < 400000; ++n) {
        // any bits
        const uint64_t b = tirer();
        double v;
        std::memcpy(&v, &b, sizeof v);
        valeurs.push_back(v);
        // a magnitude of the common range and about it, 1e-10 .. 1e17
        const double u = static_cast<double>(tirer() >> 11) / 9007199254740992.0;
        valeurs.push_back(std::pow(10.0, -10 + 27 * u));
        // a random double of an exponent of the common range
        const uint64_t e = 990 + tirer() % 90;
        const uint64_t m = (tirer() >> 12) | (e << 52);
        std::memcpy(&v, &m, sizeof v);
        valeurs.push_back(v);
        // decimals of 15, 16 and 17 digits, 10^-24 .. 10^2 in size
        char texte[48];
        const int p = static_cast<int>(tirer() % 27) - 24;
        std::snprintf(texte, sizeof texte, "%llue%d",
                      static_cast<unsigned long long>(quinze / 10 + tirer() % (quinze - quinze / 10)), p);
        valeurs.push_back(lire(texte));
        std::snprintf(texte, sizeof texte, "%llue%d",
                      static_cast<unsigned long long>(quinze + tirer() % (9 * quinze)), p - 1);
        valeurs.push_back(lire(texte));
        std::snprintf(texte, sizeof texte, "%llue%d",
                      static_cast<unsigned long long>(10 * quinze + tirer() % (90 * quinze)), p - 2);
        valeurs.push_back(lire(texte));
        // a half at the 15th digit, and the doubles a few steps either side
        std::snprintf(texte, sizeof texte, "%llu5e%d",
                      static_cast<unsigned long long>(quinze / 10 + tirer() % (quinze - quinze / 10)), p - 1);
        voisins(lire(texte), 2);
        // a whole number under 1e15, and the double after it
        const auto w = static_cast<double>(tirer() % quinze);
        valeurs.push_back(w);
        valeurs.push_back(std::nextafter(w, INFINITY));
    }
    for (const double x : valeurs) {
        for (const double v : {x, -x}) {
            const uint64_t attendu = bits(ecriteparletexte(v));
            double r = v;
            const bool lu = Vexo2::arrondirpasechelles(r);
            double s = v;
            const bool lus = Vexo2::arrondirpasenligne(s);
            double t = v;
            bool garde = false;
            const bool lut = Vexo2::arrondirpasdyadique(t, garde);
            double f = v;
            const bool luf = Vexo2::arrondirpassansfusion(f);
            double g = v;
            const bool lug = Vexo2::arrondirpasresolu(g);
            if (std::isnan(v)) {
                ASSERT_FALSE(lu);
                ASSERT_FALSE(lus);
                ASSERT_FALSE(lut);
                ASSERT_FALSE(luf);
                ASSERT_FALSE(lug);
                continue;
            }
            ASSERT_TRUE(lu && lus && lut && luf && lug) << v;
            ASSERT_EQ(bits(r), attendu) << std::hexfloat << v;
            ASSERT_EQ(bits(s), attendu) << std::hexfloat << v;
            ASSERT_EQ(bits(t), attendu) << std::hexfloat << v;
            ASSERT_EQ(bits(f), attendu) << std::hexfloat << v;
            ASSERT_EQ(bits(g), attendu) << std::hexfloat << v;
        }
    }
}

// The square and the cube that the resolved steps round without pow,
// against pow's value rounded by the text's writing of 15 digits and reading
// back: fractions of few digits (as i / 5000 makes them), random doubles of
// the common range and about it, the powers of two and the doubles beside
// them, whole numbers, values whose square or cube lies at a half of the
// 15th digit or a double away from one, out of the common range, of either
// sign; whole powers of other exponents and exponents that are no whole
// number are left to pow. Where the doubles about the power round alike the
// value is the text's; a square or cube that lies well within its 15 digits
// is always taken.
TEST_F(FormulesTexte, SquaresAndCubesWithoutPowGiveTheTextsValue)
{
    std::vector<double> valeurs;
    for (int i = 1; i <= 40000; i += 7)
        valeurs.push_back(i / 5000.0);
    for (int n = -30; n <= 50; ++n) {
        double bas = std::ldexp(1.0, n), haut = bas;
        valeurs.push_back(bas);
        for (int k = 0; k < 3; ++k) {
            bas = std::nextafter(bas, 0.0);
            haut = std::nextafter(haut, INFINITY);
            valeurs.push_back(bas);
            valeurs.push_back(haut);
        }
    }
    Hasard64 tirer{0x9E3779B97F4A7C15ULL};
    for (int n = 0; n < 60000; ++n) {
        const double u = static_cast<double>(tirer() >> 11) / 9007199254740992.0;
        valeurs.push_back(std::pow(10.0, -6 + 13 * u));
        valeurs.push_back(static_cast<double>(tirer() % 40000000));
        // a square at a half of its 15th digit: the root of q + 1/2, q of
        // 15 digits, then the doubles beside it
        const double q = 1e14 + static_cast<double>(tirer() % 800000000000000);
        const double r = std::sqrt(q + 0.5) * std::pow(10.0, static_cast<double>(tirer() % 9) - 10);
        valeurs.push_back(r);
        valeurs.push_back(std::nextafter(r, 0.0));
        valeurs.push_back(std::nextafter(r, INFINITY));
        double c = std::cbrt(q + 0.5) * std::pow(10.0, static_cast<double>(tirer() % 5) - 6);
        for (int k = 0; k < 4; ++k, c = std::nextafter(c, INFINITY))
            valeurs.push_back(c);
    }
    valeurs.insert(valeurs.end(), {0.0, 1e-5, 1e-3, 1e5, 3.2e7, 1e8, 1e15, 1e300, INFINITY, std::nan("")});
    for (const double x : valeurs) {
        for (const double a : {x, -x}) {
            for (const double b : {2.0, 3.0}) {
                double v = 12345;
                const bool pris = Vexo2::puissancepasresolue(a, b, v);
                if (!pris) {
                    ASSERT_EQ(v, 12345) << a << "^" << b;
                    continue;
                }
                ASSERT_EQ(bits(v), bits(ecriteparletexte(std::pow(a, b)))) << std::hexfloat << a << "^" << b;
            }
        }
    }
    // (well within the 15 digits: 1.5^2, 0.0002^2 = 4e-8, 7.9998^3)
    for (const auto& [a, b] :
         {std::pair{1.5, 2.0}, {0.0002, 2.0}, {7.9998, 3.0}, {-0.3, 3.0}, {123.456, 2.0}}) {
        double v = 0;
        ASSERT_TRUE(Vexo2::puissancepasresolue(a, b, v)) << a << "^" << b;
        EXPECT_EQ(bits(v), bits(ecriteparletexte(std::pow(a, b)))) << a << "^" << b;
    }
    for (const double b : {0.0, 1.0, 4.0, 2.5, -2.0, 3.0000000000000004, std::nan("")}) {
        double v = 0;
        EXPECT_FALSE(Vexo2::puissancepasresolue(1.25, b, v)) << b;
    }
}

// The road that keeps a fraction of a power of two of 15 digits or fewer as
// it is, against the text's writing and reading back, and whether it kept
// it, worked out here on whole numbers: q / 2^j for odd q at and around the
// most q of each j (q * 5^j of 15 digits, of 16 just past it), j past the
// last one kept, random q and j, the values beside each, whole numbers, the
// bounds of the common range, and values of no such kind; either sign.
TEST_F(FormulesTexte, FractionsOfAPowerOfTwoKeptAsTheTextGivesThem)
{
    // q * 5^j of 15 digits or fewer, q odd, j >= 1: the value q / 2^j is kept
    const auto gardee = [](double m) {
        if (!(m >= 1e-8 && m < 1e15) || m == std::trunc(m))
            return false;
        int e = 0;
        const double f = std::frexp(m, &e); // m = f * 2^e, f in [0.5, 1)
        auto q = static_cast<uint64_t>(std::ldexp(f, 53));
        int j = 53 - e;
        while ((q & 1) == 0) {
            q >>= 1;
            --j;
        }
        unsigned __int128 produit = q;
        for (int k = 0; k < j; ++k) {
            produit *= 5;
            if (produit > 999999999999999u)
                return false;
        }
        return true;
    };
    std::vector<double> valeurs = {0.5,
                                   0.25,
                                   0.125,
                                   1.5,
                                   2.75,
                                   1e15 - 0.5,
                                   1e15 - 0.125,
                                   999999999999999.5,
                                   0.1,
                                   1.0 / 3,
                                   1e-8,
                                   std::ldexp(1.0, -21),
                                   std::ldexp(1.0, -22),
                                   std::ldexp(3.0, -21),
                                   3.0,
                                   0.0,
                                   1e15,
                                   4503599627370495.5,
                                   std::nan(""),
                                   INFINITY};
    uint64_t cinq = 1;
    for (int j = 1; j <= 24; ++j) {
        cinq = j <= 22 ? cinq * 5 : cinq;
        // the most odd q kept for j, its odd neighbours, and small ones
        const uint64_t plus = 999999999999999u / cinq;
        for (const uint64_t q : {plus, plus - 1, plus + 1, plus + 2, plus - 2, uint64_t{1}, uint64_t{3},
                                 uint64_t{12345}, uint64_t{1} << 40 | 1}) {
            if (q == 0 || q > (uint64_t{1} << 53))
                continue;
            const double v = std::ldexp(static_cast<double>(q), -j);
            valeurs.push_back(v);
            valeurs.push_back(std::nextafter(v, 0.0));
            valeurs.push_back(std::nextafter(v, INFINITY));
        }
    }
    Hasard64 tirer{0x9E3779B97F4A7C15ULL};
    for (int n = 0; n < 200000; ++n) {
        // an odd q of 1 to 53 bits over 2^j, j from 1 to 30
        const int largeur = 1 + static_cast<int>(tirer() % 53);
        const uint64_t q = (tirer() >> (64 - largeur)) | 1;
        const int j = 1 + static_cast<int>(tirer() % 30);
        valeurs.push_back(std::ldexp(static_cast<double>(q), -j));
        // sums and products of such values as the steps make them
        const double a = std::ldexp(static_cast<double>(tirer() % 100000), -static_cast<int>(tirer() % 8));
        const double b =
            std::ldexp(static_cast<double>(tirer() % 100000 + 1), -static_cast<int>(tirer() % 8));
        valeurs.push_back(a * b);
        valeurs.push_back(a - b);
        valeurs.push_back(a / b);
    }
    std::size_t gardees = 0;
    for (const double x : valeurs) {
        for (const double v : {x, -x}) {
            double r = v;
            bool garde = false;
            const bool lu = Vexo2::arrondirpasdyadique(r, garde);
            if (std::isnan(v)) {
                ASSERT_FALSE(lu);
                continue;
            }
            ASSERT_TRUE(lu) << v;
            ASSERT_EQ(bits(r), bits(ecriteparletexte(v))) << std::hexfloat << v;
            ASSERT_EQ(garde, gardee(std::fabs(v))) << std::hexfloat << v;
            gardees += garde ? 1 : 0;
        }
    }
    // (the road was taken, not only the rounding after it)
    EXPECT_GT(gardees, valeurs.size() / 4);
}

} // namespace
