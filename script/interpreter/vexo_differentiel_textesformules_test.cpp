// Operation G keeps the forms of the last formula texts it read: each value
// it gives from a kept form must be the one the text evaluator gives for the
// same text at that moment, whatever was read before (texts changed, names
// made or gone, more texts than it keeps).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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

} // namespace
