// Operation G keeps the forms of the last formula texts it read: each value
// it gives from a kept form must be the one the text evaluator gives for the
// same text at that moment, whatever was read before (texts changed, names
// made or gone, more texts than it keeps).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/text/cp1252.h"
#include "script/interpreter/essais.h"
#include "script/interpreter/vexo_interne.h"

namespace
{

uint64_t bitsdutexte(double v)
{
    uint64_t b;
    std::memcpy(&b, &v, 8);
    return b;
}

// The value the text evaluator gives for t as operation G hands it over:
// no blanks around it, round brackets as square ones, 0 when the brackets
// do not pair.
double valeurpartexte(const std::string& t)
{
    std::string s = cp1252::trim(t);
    long ouverts = 0;
    for (char& c : s) {
        if (c == '(')
            c = '[';
        if (c == ')')
            c = ']';
        ouverts += c == '[' ? 1 : c == ']' ? -1 : 0;
    }
    if (s.empty() || ouverts != 0)
        return 0;
    return Vexo2::evalueformule(s, 1);
}

// Each formula read by operation G (the text as a script hands it) against
// the text evaluator, three times over so that the later reads come from
// the kept forms; the filter's raw value likewise.
void comparertextes(const std::vector<std::string>& formulestextes, const std::string& etat)
{
    for (int tour = 0; tour < 3; ++tour) {
        for (const std::string& f : formulestextes) {
            Vexo::valeurbrute = -1;
            const double attendu = valeurpartexte(f);
            const double brut = Vexo::valeurbrute;
            Vexo::valeurbrute = -1;
            const double lu = Vexo::valeurformule(f);
            EXPECT_EQ(bitsdutexte(lu), bitsdutexte(attendu)) << etat << " | " << f << " | read " << tour;
            EXPECT_EQ(bitsdutexte(Vexo::valeurbrute), bitsdutexte(brut))
                << etat << " | " << f << " | read " << tour;
        }
    }
}

const std::vector<std::string> formulestextes = {
    // numbers, each operator, signs and groups
    "2+3*4", "7-2-1", "2^3^2", "-2^2", "2^-1", "0.1+0.2", "1/3", "1/3*3", "10/4\\2", "-7\\2", "7\\-2", "-7#3",
    "7#-3", "1#0", "5\\0", "3/0", "6&3", "6!3",
    "6\xA7"
    "3",
    "=1+1", "+4", " 4 ", "[2+3]*[1+1]", "(2+3)*(1+1)", "[2+3", "2+3)", "(", "", "  ", "2*", "*2", "2**3",
    "1000000000000000*10+1", "0.00001*2", "123456789.123456789*3", "1e3", "2--3", "-+2", "5--3",
    // functions
    "SQR[16]+ABS[-2]", "INT[-2.5]", "FIX[-2.5]", "NOT[0]", "COS[60]", "SIN 30", "TAN[45]*A", "SGN[-4]*3",
    "LOG[100]", "EXP[1]", "SQR[-1]",
    // locals and named variables, with blanks
    "V1*2", "V1 * V2 - V0", "[V1+V9]*[V1-V9]\\5", "V1#7*100+V9", "A+1", "prix*qte*[1-remise/100]",
    "[prix+1]*qte^2/[qte+1]", "prix*qte-remise*qte\\2", "=3+POIDS#4*2", "=3+5#4*2", "inconnu*2+1", "a b",
    "V1 2", "A*-B", "-A", "B/A"};

// The variables of one run of the script, set and left as the script ends
// (the run's locals and names stay readable).
const char* const etatstextes[] = {
    "a = 3\nb = -2.5\nV1 = 2.5\nV2 = 4\nV9 = 3\nprix = 12\nqte = 4\nremise = 10\nPOIDS = 5\n",
    "a = -7\nb = 0\nV1 = 17\nV2 = -0.5\nV9 = 6\nprix = 49\nqte = 9\nremise = 15\n",
    // names made and gone between reads: a new variable of a function's
    // name, a name that was unknown
    "b = 1\ninconnu = 4\nSQR = 2\nV1 = 1e20\nqte = 0\nprix = 1\n",
    "V1 = 0.1\nV9 = -3\na = 1e-7\nPOIDS = 2.75\nremise = 0\nprix = 3\nqte = 2\n",
};

TEST(TextesFormules, KeptFormsGiveTheTextsValues)
{
    for (const char* e : etatstextes) {
        ASSERT_EQ(essais::lancer({e}), 0) << e;
        comparertextes(formulestextes, e);
    }
    // The variables the last run left are the ones read.
    EXPECT_EQ(Vexo::valeurformule("prix*qte+V9"), 3);
}

// A text changed in place (same length) or by one character, read right
// after the one it was, and a form read again once more texts than are kept
// came between.
TEST(TextesFormules, ChangedTextsAndMoreTextsThanKept)
{
    ASSERT_EQ(essais::lancer({"a = 3\nb = 4\nV1 = 2\n"}), 0);
    std::vector<std::string> suite;
    for (int k = 0; k < 40; ++k)
        suite.push_back("=3+" + std::to_string(k % 13) + "#4*2");
    for (const char* t : {"a*b", "a+b", "a-b", "b-a", "a*b+1", "a*b", "V1*a", "V2*a", "V1*a"})
        suite.push_back(t);
    for (int k = 0; k < 20; ++k)
        suite.push_back(std::string(static_cast<std::size_t>(k), ' ') + "a*" + std::to_string(k));
    comparertextes(suite, "changes");
}

// Texts read again at every few reads (fewer than are kept) between texts
// each read once, as a loop reads a text it builds anew at some passes:
// each value that of its own text, the texts read again kept beside the
// new ones.
TEST(TextesFormules, TextsReadAgainBetweenTextsReadOnce)
{
    ASSERT_EQ(essais::lancer({"a = 3\nb = 4\nV1 = 2\nprix = 7\nqte = 5\n"}), 0);
    const std::string souvent[] = {"prix*qte", "a*b-V1", "prix*qte-[qte\\3]*prix", "[a+b]*V1", "b^2/[a+1]"};
    for (const int toutes : {2, 3, 7}) {
        std::vector<std::string> suite;
        for (int k = 0; k < 120; ++k) {
            suite.push_back(souvent[static_cast<std::size_t>(k * 3 % 5)]);
            if (k % toutes == 0)
                suite.push_back("prix*qte-" + std::to_string(100 + k) + "\\2");
        }
        comparertextes(suite, "every " + std::to_string(toutes));
    }
}

// Texts read again after many others came between (more than the last
// texts, and more than the forms kept of those before them), mixed with
// texts that read as 0 (their brackets not paired, empty), shapes the form
// does not model, texts too long to keep, accented words and texts that
// differ by their blanks or brackets alone: each value that of its own
// text at every reading.
TEST(TextesFormules, TextsReadAgainAfterManyOthers)
{
    ASSERT_EQ(essais::lancer({"a = 3\nb = -4\nV1 = 2.5\nprix = 7\nqte = 5\n"}), 0);
    const auto texte = [](int k) -> std::string {
        const std::string n = std::to_string(k);
        switch (k % 9) {
        case 0:
            return "[prix*qte-" + n; // brackets not paired
        case 1:
            return k % 2 ? "" : "  ";
        case 2:
            return "V1 " + n; // blanks inside a number: the text's own road
        case 3: {
            std::string t; // longer than any kept text
            for (int i = 0; i < 120; ++i)
                t += "a+";
            return t + n;
        }
        case 4:
            return "\xC9t\xE9*" + n + "+a"; // an accented word, unknown: 0
        case 5:
            return "(prix+" + n + ")*qte"; // the same as the next one once read
        case 6:
            return " [prix+" + std::to_string(k - 1) + "]*qte ";
        default:
            return "prix*qte-" + n + "\\2+[a-b]*V1";
        }
    };
    for (const int nombre : {30, 700, 2500}) {
        std::vector<std::string> suite;
        for (int k = 0; k < nombre; ++k)
            suite.push_back(texte(k));
        comparertextes(suite, std::to_string(nombre) + " texts");
    }
    // A text read again after a text that reads as 0 took its place among
    // the last texts, and after its own variables changed.
    std::vector<std::string> suite;
    for (int k = 0; k < 40; ++k) {
        suite.push_back("a*b+" + std::to_string(k % 20));
        suite.push_back(k % 3 ? "[" : "a b");
    }
    comparertextes(suite, "after texts of 0");
    ASSERT_EQ(essais::lancer({"a = -1\nb = 0.1\n"}), 0);
    comparertextes(suite, "other values");
}

// What operation G reads when the script runs it in a loop: the kept form
// follows the variables the loop changes, and a text built anew each pass.
TEST(TextesFormules, InALoop)
{
    const std::string source = "! rules\ns = 0\n"
                               "i = 0\n"
                               "LOOP(A, 200)\n"
                               "\tprix = 5 + MOD(i * 7, 50)\n"
                               "\tqte = 1 + MOD(i * 3, 9)\n"
                               "\tremise = MOD(i, 4) * 5\n"
                               "\tcat = MOD(i * 11, 4)\n"
                               "\tIF(C, cat = 0)\n"
                               "\t\tf$(X,prix*qte)\n"
                               "\tELSEIF(A, cat = 1)\n"
                               "\t\tf$(X,prix*qte*[1-remise/100])\n"
                               "\tELSEIF(A, cat = 2)\n"
                               "\t\tf$(X,prix*qte-remise*qte\\2)\n"
                               "\tELSE(A)\n"
                               "\t\tf$(X,[prix+1]*qte^2/[qte+1])\n"
                               "\tENDIF(A)\n"
                               "\tf$(G, montant)\n"
                               "\tpoids = qte * 0.75\n"
                               "\tp$(X,=3+POIDS#4*2)\n"
                               "\tw$(T, FIX(poids))\n"
                               "\tp$(H,POIDS, w$)\n"
                               "\tp$(G, port)\n"
                               "\ts = s + montant + port\n"
                               "\ti = i + 1\n"
                               "ENDLOOP(A)\n";
    ASSERT_EQ(essais::lancer({source}), 0);
    double s = 0;
    for (int i = 0; i < 200; ++i) {
        const double prix = 5 + (i * 7) % 50, qte = 1 + (i * 3) % 9, remise = (i % 4) * 5;
        const int cat = (i * 11) % 4;
        double montant;
        if (cat == 0)
            montant = prix * qte;
        else if (cat == 1)
            montant = prix * qte * (1 - remise / 100);
        else if (cat == 2)
            montant = prix * qte - static_cast<int>(remise * qte) / 2;
        else
            montant = (prix + 1) * qte * qte / (qte + 1);
        s += montant + 3 + (static_cast<int>(qte * 0.75) % 4) * 2;
    }
    EXPECT_NEAR(essais::nombre("s"), s, 1e-6 * s);
}

// Formulas over locals and variables of either sign, whose values the kept
// program of a text takes as the text takes them: negative groups in
// products, before ^ and the whole-number operators, after an operator or
// first; values that do not survive 15 digits (1/3, 1e-20, 1e20, -0);
// faults and functions without value. Hand-made, then random ones of
// every operator and function, each against the text evaluator.
std::string formulehasard(std::mt19937& g, int profondeur)
{
    static const char* const operandes[] = {"V1", "V2", "V3", "V4", "V5", "V6",  "V0", "a",   "b",
                                            "c",  "0",  "1",  "2",  "3",  "2.5", ".5", "100", "0.001"};
    static const char* const operateurs[] = {"+", "-", "*", "/", "^", "\\", "#", "&", "!", "\xA7"};
    static const char* const fonctions[] = {"INT", "ABS", "FIX", "SQR", "LOG", "COS", "SIN", "TAN",
                                            "ATN", "EXP", "SGN", "DCR", "RCD", "NOT", "ACO", "ASI"};
    std::string t;
    const int n = 1 + static_cast<int>(g() % 4);
    for (int k = 0; k < n; ++k) {
        if (k > 0)
            t += operateurs[g() % std::size(operateurs)];
        const unsigned choix = g() % 8;
        if (profondeur < 3 && choix == 0)
            t += "[" + formulehasard(g, profondeur + 1) + "]";
        else if (profondeur < 3 && choix == 1)
            t += std::string(fonctions[g() % 16]) + "[" + formulehasard(g, profondeur + 1) + "]";
        else
            t += operandes[g() % std::size(operandes)];
    }
    return t;
}

TEST(TextesFormules, LocalsOfEitherSign)
{
    std::vector<std::string> textes = {"SQR[[V3-V1]*[V3-V1]+[V4-V2]*[V4-V2]]",
                                       "ABS[V3-V1]+ABS[V4-V2]",
                                       "INT[[V6-V5]*100+.5]/100*SGN[V6-V5+.001]",
                                       "5+[0-3]^2",
                                       "5*[0-3]^2",
                                       "[0-3]^2",
                                       "[V1-V2]^2",
                                       "2*[V1-V2]^3",
                                       "V1*V2",
                                       "-V1*V2",
                                       "V1*-V2",
                                       "[V1]*[V2]",
                                       "V1/V2*V3",
                                       "V1-V2",
                                       "V2-V1",
                                       "0-V1",
                                       "V1\\V2",
                                       "[V1-V2]#3",
                                       "V1&V2",
                                       "V2!V1",
                                       "V1\xA7V2",
                                       "[V1-V2]\\2",
                                       "V1/[V2-V2]",
                                       "V1\\0",
                                       "V1#0",
                                       "SQR[V1-V2]",
                                       "LOG[V2-V1]",
                                       "V3/V4",
                                       "V5*V5",
                                       "V6*V6",
                                       "V6/V5",
                                       "V0*V1",
                                       "[V1-V2]*[V1-V2]*[V1-V2]",
                                       "ABS[V2]+SGN[V2]+INT[V3]+FIX[V3]",
                                       "V1+V2+V3+V4+V5+V6",
                                       "a*[b-V1]",
                                       "b*c-a",
                                       "V1*2+",
                                       "[V1-",
                                       "inconnu*V1",
                                       "V1 V2",
                                       "V7*V8+V9",
                                       "[[[V1-V2]]]*V3",
                                       "-[V1-V2]*V3",
                                       "V1*[0-0]",
                                       "DCR[V1]*RCD[V2]",
                                       "NOT[V1-V1]+NOT[V2]",
                                       "ATN[V1-V2]+ACO[V3/V3]-ASI[0-V3/V3]+COS[V4]+SIN[V5]-TAN[V1]",
                                       "EXP[V2]*V1"};
    std::mt19937 g(154);
    for (int k = 0; k < 400; ++k)
        textes.push_back(formulehasard(g, 0));
    const char* const etats[] = {
        "V1 = 17\nV2 = 42\nV3 = 5\nV4 = 180\nV5 = 3.142857142857143\nV6 = 11.333333333333334\n"
        "a = 3\nb = -2\nc = 0.5\n",
        "V1 = 2.5\nV2 = -4\nV3 = 0.1\nV4 = -0.3\nV5 = -7\nV6 = 1e15\nV0 = 3\na = -1\nb = 1e-20\nc = 1e20\n",
        "V1 = 1 / 3\nV2 = -2 / 3\nV3 = 1e-20\nV4 = -1e20\nV5 = 0 * -1\nV6 = 123456789.123456789\nV0 = -0.5\n"
        "a = 2147483648\nb = -2147483649\nc = 1 / 7\n",
        "V1 = -5\nV2 = -5\nV3 = 7\nV4 = -9\nV5 = 0\nV6 = 999999999999999\nV7 = 2\nV8 = 3\nV9 = 4\n"
        "a = 0\nb = 1\nc = -1\n",
    };
    for (const char* e : etats) {
        ASSERT_EQ(essais::lancer({e}), 0) << e;
        comparertextes(textes, e);
    }
}

// The same text in two variables and a text changed between two readings
// of a loop, each over the locals of the script that reads it.
TEST(TextesFormules, TextsOfLocalsInALoopAndAScript)
{
    const std::string source = "! script 20\n"
                               "SUBROUTINE(1)\n"
                               "\tf$(G, d)\n"
                               "\tg$(G, e)\n"
                               "\tRETURN(A, 0, d, e)\n"
                               "ENDSUB(A)\n";
    const std::string appel = "! G\ns = 0\nt = 0\ni = 0\n"
                              "f$(X,[V2-V1]*[V2-V1]+V1)\n"
                              "g$(X,[V2-V1]*[V2-V1]+V1)\n"
                              "LOOP(A, 60)\n"
                              "\tx = MOD(i * 7, 13) - 6\n"
                              "\ty = MOD(i * 5, 11) - 3.5\n"
                              "\tIF(C, i = 30)\n"
                              "\t\tg$(X,[V2-V1]^2-V1/V2)\n"
                              "\tENDIF(A)\n"
                              "\tCALL(A, 20, 1, x, y)\n"
                              "\ts = s + V0\n"
                              "\tt = t + V1\n"
                              "\ti = i + 1\n"
                              "ENDLOOP(A)\n";
    ASSERT_EQ(essais::lancer({appel, source}), 0);
    double s = 0, t = 0;
    for (int i = 0; i < 60; ++i) {
        const double x = (i * 7) % 13 - 6, y = (i * 5) % 11 - 3.5;
        const auto texte = [&](const char* f) {
            // the formula as the text reads it once the locals are put in
            std::string r;
            for (const char* c = f; *c; ++c) {
                if (c[0] == 'V' && c[1] == '1') {
                    r += Vexo::textenombre(x);
                    ++c;
                } else if (c[0] == 'V' && c[1] == '2') {
                    r += Vexo::textenombre(y);
                    ++c;
                } else {
                    r += *c;
                }
            }
            return Vexo2::evalueformule(r, 1);
        };
        s += texte("[V2-V1]*[V2-V1]+V1");
        t += texte(i < 30 ? "[V2-V1]*[V2-V1]+V1" : "[V2-V1]^2-V1/V2");
    }
    EXPECT_EQ(essais::nombre("s"), s);
    EXPECT_EQ(essais::nombre("t"), t);
}

// Texts whose kept programs take values of either sign, read by a called
// script over its locals and named variables that change at every pass
// (a value read again, a group of a named variable and a local, a negative
// product): each value that of its text with the values put in, at every
// pass.
TEST(TextesFormules, NamedVariablesOfACalledScriptFollowed)
{
    const std::string source = "! script 20\n"
                               "SUBROUTINE(1)\n"
                               "\tf$(G, d)\n"
                               "\tg$(G, e)\n"
                               "\th$(G, k)\n"
                               "\tRETURN(A, 0, d, e, k)\n"
                               "ENDSUB(A)\n";
    const char* const formules[] = {"[V1-a]*[V2-a]-b", "SQR[[V2-V1]*[V2-V1]+a*a]-b/3", "ABS[V1-a]*[b-V2]+a"};
    std::string appel = "! G\ns = 0\nt = 0\nu = 0\ni = 0\n";
    appel += std::string("f$(X,") + formules[0] + ")\ng$(X," + formules[1] + ")\nh$(X," + formules[2] + ")\n";
    appel += "LOOP(A, 60)\n"
             "\tx = MOD(i * 7, 13) - 6\n"
             "\ty = MOD(i * 5, 11) - 3.5\n"
             "\ta = MOD(i * 3, 7) - 3\n"
             "\tb = MOD(i * 5, 9) - 4.5\n"
             "\tCALL(A, 20, 1, x, y)\n"
             "\ts = s + V0\n"
             "\tt = t + V1\n"
             "\tu = u + V2\n"
             "\ti = i + 1\n"
             "ENDLOOP(A)\n";
    ASSERT_EQ(essais::lancer({appel, source}), 0);
    double sommes[3] = {0, 0, 0};
    for (int i = 0; i < 60; ++i) {
        const double x = (i * 7) % 13 - 6, y = (i * 5) % 11 - 3.5, a = (i * 3) % 7 - 3, b = (i * 5) % 9 - 4.5;
        for (int n = 0; n < 3; ++n) {
            // the formula as the text reads it once the values are put in
            std::string r;
            for (const char* c = formules[n]; *c; ++c) {
                if (c[0] == 'V') {
                    r += Vexo::textenombre(c[1] == '1' ? x : y);
                    ++c;
                } else if (*c == 'a' || *c == 'b') {
                    r += Vexo::textenombre(*c == 'a' ? a : b);
                } else {
                    r += *c;
                }
            }
            // (each sum written back as the script's assignment writes it)
            sommes[n] = std::stod(Vexo::textenombre(sommes[n] + Vexo2::evalueformule(r, 1)));
        }
    }
    EXPECT_EQ(essais::nombre("s"), sommes[0]);
    EXPECT_EQ(essais::nombre("t"), sommes[1]);
    EXPECT_EQ(essais::nombre("u"), sommes[2]);
}

} // namespace
