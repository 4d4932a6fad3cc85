// The named variables that the passes of a loop read, as a value, joined to
// a value, as an element's index (of one index or of two, either index),
// compared, tested by an IF (of elements or not), and as the variable of the
// ENDLOOP F, change nothing a program observes: a number of the plain kind,
// one of another kind that still reads as a number, one that holds no number
// (read as 0), one whose kind stops the passes, each changed between two
// passes, leave the same state on both paths, at the end and at every
// watch; with the assignments' filter on as well (the filtered passes).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/essaisgrille.h"

namespace
{

// A letter of numbers the passes make (PICTUREBUFFER H of three numbers,
// which answers the first): its third call gives w the kind `genre`, its
// fifth takes w's number away (its value kept behind).
bool tronque = true;
uint8_t genre = 0;
int appels = 0;
double lire()
{
    const int32_t w = Vexo::adressevariable(Vexo::cherchervariable("w"));
    ++appels;
    if (appels == 3)
        Vexo::ecrireoctet(w + 10, genre);
    if (appels == 5)
        Vexo::ecrireoctet(w + 11, 0);
    return Vexo::tabargs[0];
}
double ecrire()
{
    return 0;
}
void lettres()
{
    essaisgrille::lettres<&tronque, lire, ecrire>();
}

class DifferentielVariablesLues : public essais::EssaiSansNombre
{
public:
    void SetUp() override
    {
        EssaiSansNombre::SetUp();
        Vexo::installerhandler(Vexo::Instr::PICTUREBUFFER, lettres);
        Vexo::installerlettrenombres(Vexo::Instr::PICTUREBUFFER, {lettres, 'H', 3, true, true, lire});
    }
    void TearDown() override
    {
        Vexo::modefiltre = 0;
        EssaiSansNombre::TearDown();
    }
    // The program run on both paths, the letter's calls counted from the
    // start, with the assignments' filter `filtre` (0: none; 1 and 2 bound
    // every value assigned to -3 .. 6).
    static void deuxchemins(const std::string& p, int filtre = 0)
    {
        EXPECT_EQ(essais::deuxchemins([&] {
                      appels = 0;
                      ASSERT_EQ(essais::compiler({p}), 0) << p;
                      surveillances = 0;
                      essais::remettreadepart();
                      // (after the start, which takes the filter away)
                      Vexo::modefiltre = static_cast<int16_t>(filtre);
                      Vexo::limitebasse = -3;
                      Vexo::limitehaute = 6;
                      Vexo::executer(10, 1);
                  }),
                  "")
            << p << " kind " << static_cast<int>(genre) << " filter " << filtre;
        Vexo::modefiltre = 0;
    }
};

// The arrays the loops read, their elements all different.
const std::string tableaux = "TABLE(A, t, 8)\nTABLE(A, u, 6, 6)\nj = 0\nLOOP(A, 7)\nt[j] = j * 1.5 - 2\n"
                             "u[1, j] = j + 0.25\nu[j, 2] = j * -3\nj = j + 1\nENDLOOP(A)\n";

// Each way a statement of the passes reads w.
const char* lectures[] = {
    "s = w",
    "s = s + w",
    "s = s - w * 2",
    "s = s * w - 1",
    "s = s / w",
    "c = w > s",
    "c = s <= w",
    "s = t[w]",
    "s = s + t[w]",
    "c = w > t[w]",
    "t[w] = s",
    "s = u[1, w]",
    "s = u[w, 2]",
    "s = s - u[w, 2]",
    "u[w, 2] = s + 1",
    "u[1, w] = s - 2",
    "s = s * u[1, w]",
    "w = 3",
    "IF(C, w > s)\ns = s + 1\nENDIF(A)",
    "IF(C, t[w] > s)\ns = s - 1\nENDIF(A)",
    "IF(C, s <= u[1, w])\ns = s * 2\nENDIF(A)",
};
// And those of an IF that tests elements against literals (the passes of
// such loops, which take no letter).
const char* lecturestests[] = {
    "IF(C, t[w] < 0, u[1, w] >= 1)\ns = s + w\nENDIF(A)",
    "IF(J, u[w, 2] <> 0, t[w] >= 1)\ns = s - w\nENDIF(A)",
};
std::vector<std::string> toutes()
{
    std::vector<std::string> v(std::begin(lectures), std::end(lectures));
    v.insert(v.end(), std::begin(lecturestests), std::end(lecturestests));
    return v;
}

// `lecture` in a loop of eight passes whose third gives w another kind and
// whose fifth takes its number away (the letter), with another statement
// after it that reads w.
std::string boucle(const std::string& lecture)
{
    return tableaux + "w = 3\ns = 2\nLOOP(G, 1)\n" + lecture + "\nPICTUREBUFFER(H, i, 1, 1, q)\nz = z + w\n" +
           "ENDLOOP(F, 8, 1, i)\nr = w\n";
}

TEST_F(DifferentielVariablesLues, ChaqueLectureDUneVariableQuiChangeDeGenre)
{
    std::vector<std::string> programmes;
    for (const char* lecture : lectures)
        programmes.push_back(boucle(lecture));
    // The variable of the ENDLOOP F, given another kind by the passes before.
    programmes.push_back(
        tableaux +
        "w = 1\nLOOP(G, 1)\ns = s + w\nPICTUREBUFFER(H, w, 1, 1, q)\nENDLOOP(F, 8, 1, w)\nr = w\n");
    // The variable of the ENDLOOP F of another kind from the start (the
    // letter's third call before the loop).
    programmes.push_back(tableaux + "w = 1\nq = 1\nLOOP(A, 3)\nPICTUREBUFFER(H, q, 1, 1, q)\nENDLOOP(A)\n" +
                         "LOOP(G, 1)\ns = s + w\nENDLOOP(F, 8, 1, w)\n");
    // The letter's result into w, whose kind the letter changed.
    programmes.push_back(tableaux +
                         "w = 3\nLOOP(G, 1)\nPICTUREBUFFER(H, i, 1, 1, w)\ns = s + w\nENDLOOP(F, 8, 1, i)\n");
    // (and the loop ended by the ENDLOOP that read it: nothing after it)
    programmes.push_back(tableaux +
                         "w = 1\nLOOP(G, 1)\ns = s + w\nPICTUREBUFFER(H, w, 1, 1, q)\nENDLOOP(F, 5, 1, w)\n");
    // (5, 8 and 9: kinds the passes stop at; 3 and 40 read as numbers)
    for (const uint8_t g : {5, 8, 9, 3, 40})
        for (const std::string& p : programmes) {
            genre = g;
            deuxchemins(p);
            EXPECT_GE(essais::finsdeboucles({p}, 10).size(), 2u) << p;
        }
}

// The same reads of a w whose kind or number MEM changed before the loop,
// the assignments' filter off and on (the filtered passes, which refuse the
// letters and the calls that change a kind within them).
TEST_F(DifferentielVariablesLues, ChaqueLectureSousLeFiltre)
{
    for (const char* avant : {"", "q = MEM(3)\n", "q = MEM(3)\nq = MEM(4)\n", "q = MEM(4)\n"})
        for (const uint8_t g : {5, 8, 9, 3, 40})
            for (const int filtre : {0, 1, 2})
                for (const std::string& lecture : toutes()) {
                    const std::string p = tableaux + "w = 3\ns = 2\n" + avant + "LOOP(A, 4)\n" + lecture +
                                          "\nz = z + w\nENDLOOP(A)\nr = w\n";
                    genre = g;
                    deuxchemins(p, filtre);
                }
    // (the variable of the ENDLOOP F so as well)
    for (const uint8_t g : {5, 3})
        for (const int filtre : {0, 1})
            for (const char* avant : {"q = MEM(3)\n", "q = MEM(3)\nq = MEM(4)\n"}) {
                genre = g;
                deuxchemins(tableaux + "w = 1\n" + avant +
                                "LOOP(G, 1)\ns = s + w\nENDLOOP(F, 8, 1, w)\nr = w\n",
                            filtre);
            }
}

// Values of w at the edges: -0, NaN, infinite, the elements' bounds and past
// them, fractional indices.
TEST_F(DifferentielVariablesLues, ValeursAuxBornes)
{
    const char* valeurs[] = {"-0", "0 * 1 / 0", "1 / 0", "-1 / 0", "7", "8", "5", "6", "-1", "2.75", "-0.5"};
    for (const char* valeur : valeurs)
        for (const std::string& lecture : toutes()) {
            const std::string p = tableaux + "w = " + valeur + "\ns = 2\nLOOP(A, 4)\n" + lecture +
                                  "\nz = z + w\nc = c + 1\nENDLOOP(A)\nr = w\n";
            deuxchemins(p);
            deuxchemins(p, 1);
        }
    // (the indices within the bounds: the runs end without a status)
    for (const std::string& lecture : toutes()) {
        deuxchemins(tableaux + "w = 2.75\ns = 2\nLOOP(A, 4)\n" + lecture + "\nENDLOOP(A)\n");
        EXPECT_EQ(Vexo::etatexec, 0) << lecture;
    }
}

// The whole state at each watch, whichever statement of the loop it falls on.
TEST_F(DifferentielVariablesLues, SurveillanceSurChaqueEnonce)
{
    surveillerpartout(
        {
            {tableaux + "w = 2\ns = 1\nLOOP(G, 1)\nc = w > t[w]\ns = s + c\nd = u[1, w] <= s\n"
                        "s = s - d * w\nw = MOD(i, 5)\nENDLOOP(F, 50000, 1, i)\n"},
            {tableaux +
             "w = 1\nLOOP(G, 1)\ns = s + w\nj = MOD(w, 7)\nt[j] = s - w\nENDLOOP(F, 50000, 1, w)\n"},
            {tableaux + "w = 2\ns = 1\nLOOP(G, 1)\nIF(C, t[w] > s)\ns = s - w\nENDIF(A)\n"
                        "w = MOD(i, 6)\nENDLOOP(F, 50000, 1, i)\n"},
            {tableaux + "w = 2\ns = 1\nLOOP(G, 1)\nIF(C, t[w] < 0, u[1, w] >= 1)\ns = s + w\nENDIF(A)\n"
                        "w = MOD(i, 6)\nENDLOOP(F, 100000, 1, i)\n"},
        },
        12, essais::enpasses);
}

} // namespace
