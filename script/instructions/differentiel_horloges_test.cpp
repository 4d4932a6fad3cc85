// CLOCK K run from its decoded statement exactly as from the bytes: the
// block of the clock's tag called as the tag says at each call (changed
// between two calls by G and D, or straight in the clock), a missing
// script or block, a clock never set, tags that call nothing, K inside a
// called block and through a recursion down to the depth limit, clock
// numbers out of range, numbers that the decoded road leaves to the bytes;
// the whole state the same on both paths at the end and at every watch.
#include <algorithm>
#include <set>

#include "script/instructions/essaisdeuxchemins.h"
#include "script/instructions/hote.h"

namespace
{

using DifferentielHorloges = essaisinstr::DeuxChemins<>;
using DifferentielHorlogesSurveillees = essaisinstr::DeuxChemins<essaisinstr::HoteSurveille>;

bool horlogedecodee(const Vexo::Enonce& e)
{
    return e.code == Module1::octetinstr(Vexo::Instr::CLOCK) && e.lettre == 'K' &&
           e.sorte == Vexo::Sorte::callC;
}

// The K statements of script s's form that take the decoded road.
long horlogesdecodees(int s)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(s));
    return f ? std::count_if(f->enonces.begin(), f->enonces.end(), horlogedecodee) : -1;
}

// Blocks of script 20: 3, 7 and 8 note their V0; 4 returns into the
// caller's locals; 6 calls clock 2's block from inside a block.
const std::string blocshorloge20 =
    "SUBROUTINE(3, 7, 8)\nappele = V0\nfois = fois + 1\nENDSUB(A)\n"
    "SUBROUTINE(4)\nRETURN(A, 0, V0 * 10, 5)\n"
    "SUBROUTINE(6)\ndedans = dedans + 1\nCLOCK(K, 2)\napres = appele\nENDSUB(A)\n";
// Script 30: a block that calls itself through clock 3 while p > 0.
const std::string blocshorloge30 =
    "SUBROUTINE(1)\np = p - 1\nprof = prof + 1\nIF(C, p > 0)\nCLOCK(K, 3)\nENDIF(A)\n"
    "remonte = remonte + 1\nENDSUB(A)\n";

struct ProgrammeHorloge {
    const char* nom;
    std::string script10;
    long decodees; // K statements of script 10 on the decoded road
};

TEST_F(DifferentielHorloges, Programmes)
{
    const ProgrammeHorloge programmes[] = {
        // The tag changed between two calls, by G, by D and by G of
        // numbers that are not whole; the clock named by a literal, a
        // variable, a local and with a minus.
        {"etiquette_changee",
         "CLOCK(G, 0, 20, 3)\nCLOCK(K, 0)\na = appele\nCLOCK(G, 0, 20, 7)\nCLOCK(K, 0)\nb = appele\n"
         "CLOCK(D, 0, 10, 20, 8)\nCLOCK(K, 0)\nc = appele\nCLOCK(G, 0, 20.9, 3.7)\nCLOCK(K, 0)\nd = appele\n"
         "n = 1\nCLOCK(G, 1, 25, 7)\nCLOCK(K, n)\ne = appele\nV3 = 1.6\nCLOCK(K, V3)\nf = appele\n"
         "CLOCK(K, -n)\ng = appele\nCLOCK(G, 0, 20, 4)\nCLOCK(K, 0)\nr = V0\nr1 = V1\nfin = 1\n",
         8},
        // Each clock's tag changed between two of its calls.
        {"chaque_horloge",
         "LOOP(A, 9)\nCLOCK(G, n, 20, 3)\nCLOCK(K, n)\nt = t + appele * (n + 1)\nCLOCK(G, n, 20, 7)\n"
         "CLOCK(K, n)\nt = t + appele * (n + 1)\nn = n + 1\nENDLOOP(A)\nfin = t\n",
         2},
        // Every clock number from out of range below to out of range above.
        {"horloges_hors_bornes",
         "CLOCK(G, 0, 20, 3)\nCLOCK(G, 8, 20, 8)\nCLOCK(K, -5)\na = appele\nCLOCK(K, 12)\nb = appele\n"
         "CLOCK(K, 8.7)\nc = appele\nCLOCK(K, 0.4)\nd = appele\nk = 1000000\nCLOCK(K, k)\ne = appele\n"
         "k = -0.5\nCLOCK(K, k)\nf = appele\nfin = 1\n",
         6},
        // Clock numbers of a variable, with a minus or not, at the bounds,
        // past them by a whole number, past 32 bits, negative zero, not a
        // number.
        {"horloges_entieres",
         "CLOCK(G, 0, 20, 3)\nCLOCK(G, 8, 20, 8)\nCLOCK(G, 7, 25, 7)\nk = 8\nCLOCK(K, k)\na = appele\n"
         "k = 9\nCLOCK(K, k)\nb = appele\nCLOCK(K, -k)\nc = appele\nk = 7\nCLOCK(K, k)\nd = appele\n"
         "k = 3000000000\nCLOCK(K, k)\ne = appele\nCLOCK(K, -k)\nf = appele\nk = 0 * (0 - 1)\nCLOCK(K, k)\n"
         "g = appele\nk = 0 / 0\nCLOCK(K, k)\nh = appele\nk = 7.9\nCLOCK(K, -k)\nfin = appele\n",
         9},
        // Tags of script 0 and of block 0 or out of the 16 bits.
        {"rien_appele",
         "CLOCK(G, 5, 0, 3)\nCLOCK(K, 5)\nCLOCK(G, 5, 0.5, 3)\nCLOCK(K, 5)\nCLOCK(G, 5, 65536, 3)\nCLOCK(K, "
         "5)\n"
         "CLOCK(G, 5, 20, 65539)\nCLOCK(K, 5)\na = appele\nfin = 1\n",
         4},
        // A script that is not in the store: the run ends on K.
        {"script_absent", "CLOCK(G, 0, 40, 3)\nfin = 1\nCLOCK(K, 0)\nfin = 2\n", 1},
        // A script below 10 (of no slot) likewise.
        {"script_sans_place", "CLOCK(G, 0, 5, 3)\nfin = 1\nCLOCK(K, 0)\nfin = 2\n", 1},
        // A block that the script does not hold.
        {"bloc_absent", "CLOCK(G, 0, 20, 9)\nfin = 1\nCLOCK(K, 0)\nfin = 2\n", 1},
        // K inside a called block, the block after it on.
        {"k_dans_un_bloc", "CLOCK(G, 2, 20, 8)\nCLOCK(G, 0, 20, 6)\nCLOCK(K, 0)\nfin = appele + dedans\n", 1},
        // A recursion through K, then one down to the depth limit.
        {"recursion", "CLOCK(G, 3, 30, 1)\np = 5\nCLOCK(K, 3)\nfin = prof + remonte\n", 1},
        {"recursion_sans_fond", "CLOCK(G, 3, 30, 1)\np = 1000\nCLOCK(K, 3)\nfin = prof\n", 1},
        // In a loop, the tag changed at each pass.
        {"boucle",
         "LOOP(A, 6)\nj = j + 1\nCLOCK(G, 0, 20, 3 + 4 * MOD(j, 2))\nCLOCK(K, 0)\nt = t + "
         "appele\nENDLOOP(A)\n",
         1},
        // Numbers the decoded road leaves to the bytes: an array element,
        // an expression.
        {"aux_octets",
         "CLOCK(G, 0, 20, 3)\nTABLE(A, x, 3)\nx[1] = 0\nCLOCK(K, x[1])\nCLOCK(K, 1 - 1)\nfin = fois\n", 0},
    };
    for (const ProgrammeHorloge& p : programmes) {
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins({p.script10, blocshorloge20, blocshorloge30}, compile), "")
            << p.nom;
        EXPECT_EQ(compile, 0) << p.nom;
        EXPECT_EQ(horlogesdecodees(10), p.decodees) << p.nom;
        EXPECT_EQ(horlogesdecodees(20), 1) << p.nom;
    }
}

// The I statements of script s's form run as a letter of numbers.
long intervallesdecodes(int s)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(s));
    return f ? std::count_if(f->enonces.begin(), f->enonces.end(),
                             [](const Vexo::Enonce& e) {
                                 return e.code == Module1::octetinstr(Vexo::Instr::CLOCK) &&
                                        e.lettre == 'I' && e.sorte == Vexo::Sorte::lettrenombres;
                             })
             : -1;
}

// I read from its decoded statement exactly as from the bytes: clocks
// named by literals, variables, locals, elements and expressions, out of
// 0 .. 8 both ways, fractional, -0, beyond 32 bits, not a number; into
// variables, locals and elements (one out of its array's bounds); in a loop that the passes run with K
// calling the blocks whose interval falls due (a task timer), and a watch on each statement of it.
TEST_F(DifferentielHorloges, Intervalles)
{
    const std::string reglages = "CLOCK(D, 0, 7, 20, 3)\nCLOCK(D, 1, 5, 20, 7)\nCLOCK(D, 2, 30, 20, 8)\n"
                                 "CLOCK(F, 8, 65535)\n";
    const ProgrammeHorloge programmes[] = {
        {"nombres",
         reglages + "CLOCK(I, 0, a)\nCLOCK(I, 2.9, b)\nn = 1\nCLOCK(I, n, c)\nCLOCK(I, -n, d)\nV3 = 8.7\n"
                    "CLOCK(I, V3, e)\nCLOCK(I, 12, f)\nCLOCK(I, 0 * (0 - 1), g)\nCLOCK(I, 3E9, h)\n"
                    "CLOCK(I, -3E9, i)\nz = 0 / 0\nCLOCK(I, z, j)\nCLOCK(I, 3, k)\nCLOCK(I, n + 1, l)\n"
                    "TABLE(A, x, 3)\nx[1] = 2\nCLOCK(I, x[1], m)\nfin = 1\n",
         0},
        {"destinations",
         reglages + "CLOCK(I, 1, V2)\nTABLE(A, x, 3)\nCLOCK(I, 2, x[2])\nk = 3\nCLOCK(I, 0, x[k])\n"
                    "CLOCK(I, 0, x[k + 5])\nfin = 1\n",
         0},
        {"minuteries",
         reglages + "t = 1\nLOOP(A, 120)\nk = 0\nLOOP(A, 3)\nCLOCK(I, k, iv)\nIF(J, MOD(t, iv) = 0)\n"
                    "CLOCK(K, k)\nk = k + 1\nENDLOOP(A)\nIF(J, t = 60)\nCLOCK(F, 1, 4)\nt = t + 1\n"
                    "ENDLOOP(A)\nfin = fois\n",
         0},
    };
    // (all but an element's number and an expression's; the destination a
    // plain variable or local)
    const long decodes[] = {12, 1, 1};
    for (std::size_t k = 0; k < std::size(programmes); ++k) {
        const ProgrammeHorloge& p = programmes[k];
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins({p.script10, blocshorloge20, blocshorloge30}, compile), "")
            << p.nom;
        EXPECT_EQ(compile, 0) << p.nom;
        EXPECT_EQ(intervallesdecodes(10), decodes[k]) << p.nom;
    }
}

// Tags written straight into the clock: a clock never set, empty or blank
// tags, a tag without ":", of text, long ones, one changed in place.
TEST_F(DifferentielHorloges, EtiquettesDonnees)
{
    const std::string etiquettes[] = {"",
                                      "   ",
                                      "20",
                                      "abc:def",
                                      " 25:7 ",
                                      "20:3x",
                                      "0:7",
                                      "-20:3",
                                      "65556:7",
                                      "20:-3",
                                      std::string(30, ' ') + "20:8",
                                      std::string(251, ' ') + "20:7"};
    for (const std::string& t : etiquettes) {
        for (const int changee : {-1, 1}) {
            int compile = -1;
            EXPECT_EQ(
                essaisregards::deuxchemins({"CLOCK(K, 4)\na = appele\nCLOCK(K, 4)\nb = appele\nfin = 1\n",
                                            blocshorloge20, blocshorloge30},
                                           compile,
                                           [&] {
                                               Vexo::ouvrirhorloges();
                                               if (changee >= 0)
                                                   Vexo::horloges[4].etiquette = t;
                                           }),
                "")
                << t << changee;
            EXPECT_EQ(compile, 0) << t;
            EXPECT_EQ(horlogesdecodees(10), 2) << t;
        }
    }
}

// A tag changed by G between two calls into one of the same length that
// differs in one byte, at its start, in its middle or at its end, from
// the shortest tags to some longer than any kept (blocks beyond 16 bits,
// which V0 takes as their low 16), the first tag called again after: each
// call that of the tag it finds. Blocks of scripts 20 and 30 that note
// their V0 (30's above 100000).
TEST_F(DifferentielHorloges, EtiquettesDUnOctetDifferent)
{
    struct Paire {
        long long script, bloc, scriptapres, blocapres;
    };
    const Paire paires[] = {
        {0, 3, 9, 3}, // "0:3", "9:3"
        {20, 3, 30, 3},
        {20, 3, 20, 1},
        {20, 13, 30, 13},
        {20, 13, 20, 10},
        {20, 133, 30, 133},
        {20, 133, 20, 103},
        {20, 133, 20, 130},
        {20, 1333, 30, 1333},
        {20, 1333, 20, 1303},
        {20, 1333, 20, 1330},
        {20, 13333, 30, 13333},
        {20, 13333, 20, 13033},
        {20, 13333, 20, 13330},
        {20, 144405, 30, 144405}, // 9 bytes
        {20, 144405, 20, 144005},
        {20, 144405, 20, 144400},
        {20, 1324053, 30, 1324053},
        {20, 1324053, 20, 1320053},
        {20, 1324053, 20, 1324050},
        {20, 1310733333, 30, 1310733333}, // 13 bytes
        {20, 1310733333, 20, 1310723333},
        {20, 1310733333, 20, 1310733330},
    };
    std::set<int> blocs;
    for (const Paire& p : paires) {
        for (const long long b : {p.bloc, p.blocapres})
            blocs.insert(static_cast<int16_t>(static_cast<uint16_t>(b)));
    }
    std::string script20, script30;
    for (const int b : blocs) {
        script20 += "SUBROUTINE(" + std::to_string(b) + ")\nappele = V0\nENDSUB(A)\n";
        script30 += "SUBROUTINE(" + std::to_string(b) + ")\nappele = V0 + 100000\nENDSUB(A)\n";
    }
    auto fixer = [](long long script, long long bloc) {
        return "CLOCK(G, 0, " + std::to_string(script) + ", " + std::to_string(bloc) + ")\n";
    };
    for (const Paire& p : paires) {
        const std::string avant = fixer(p.script, p.bloc), apres = fixer(p.scriptapres, p.blocapres);
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins({avant + "CLOCK(K, 0)\na = appele\n" + apres +
                                                  "CLOCK(K, 0)\nb = appele\n" + avant +
                                                  "CLOCK(K, 0)\nc = appele\nfin = 1\n",
                                              script20, script30},
                                             compile),
                  "")
            << avant << apres;
        EXPECT_EQ(compile, 0) << avant;
        EXPECT_EQ(horlogesdecodees(10), 3) << avant;
    }
}

// The clock's number in a variable given each other kind before the run
// (an array of numbers, of texts, a text, a number): both paths the same.
TEST_F(DifferentielHorloges, VariableDUnAutreGenre)
{
    for (const uint8_t genre : {5, 8, 9, 3}) {
        int compile = -1;
        EXPECT_EQ(
            essaisregards::deuxchemins(
                {"CLOCK(G, 0, 20, 3)\nCLOCK(G, 2, 20, 7)\nw = 2\nCLOCK(K, w)\nfin = appele\n", blocshorloge20,
                 blocshorloge30},
                compile,
                [&] { Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10, genre); }),
            "")
            << static_cast<int>(genre);
        EXPECT_EQ(compile, 0);
        EXPECT_EQ(horlogesdecodees(10), 1);
    }
}

// The J (lettre 'J') or G statements of script s's form on the decoded
// road.
template <char lettre> bool lettredecodee(const Vexo::Enonce& e)
{
    return e.code == Module1::octetinstr(Vexo::Instr::CLOCK) && e.lettre == lettre &&
           e.sorte == Vexo::Sorte::callC;
}
template <char lettre> long lettresdecodees(int s)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(s));
    return f ? std::count_if(f->enonces.begin(), f->enonces.end(), lettredecodee<lettre>) : -1;
}

// Script 10 beside the clocks' blocks on both paths, the clocks opened
// first: the same state, and j of its CLOCK J statements decoded.
void deuxcheminshorloges(const char* nom, const std::string& script10, long j)
{
    int compile = -1;
    EXPECT_EQ(essaisregards::deuxchemins({script10, blocshorloge20, blocshorloge30}, compile,
                                         [] { Vexo::ouvrirhorloges(); }),
              "")
        << nom;
    EXPECT_EQ(compile, 0) << nom;
    EXPECT_EQ(lettresdecodees<'J'>(10), j) << nom;
}

// J read from its decoded statement exactly as from the bytes: each tag
// written straight into clock 4 (or none, the tag of a clock never set),
// from the plain "script:block" to tags without ":", with blanks, signs,
// fractions, hex, exponents, a second ":", halves empty or of text or of
// more digits than a whole number reads exactly; read by clock numbers of
// a literal, a variable, a local, with a minus, out of 0 .. 8 both ways and
// of an expression (left to the bytes), into variables and locals, the
// same place twice and into the number's own variable.
TEST_F(DifferentielHorloges, LecturesEtiquettes)
{
    const std::string etiquettes[] = {"",
                                      "   ",
                                      "20",
                                      "20:3",
                                      " 25:7 ",
                                      "abc:def",
                                      "20:3x",
                                      "-20:3",
                                      "20:-3",
                                      "-0:-0",
                                      "--2:3",
                                      "1.5:2.5",
                                      "&H14:&O7",
                                      "1E3:2D1",
                                      "20:3:4",
                                      ":7",
                                      "20:",
                                      "007:0009",
                                      "123456789012345:7",
                                      "1234567890123456:98765432109876543",
                                      std::string(30, ' ') + "20:8"};
    const std::string lectures =
        "CLOCK(J, 4, a, b)\nn = 4\nCLOCK(J, n, c, d)\nV3 = 4.9\nCLOCK(J, V3, V1, V2)\n"
        "CLOCK(J, -n, e, f)\nCLOCK(J, 12, g, h)\nCLOCK(J, n - 0.5, i, i)\n"
        "CLOCK(J, n, n, j)\nfin = 1\n";
    for (const std::string& t : etiquettes) {
        for (const bool donnee : {false, true}) {
            int compile = -1;
            EXPECT_EQ(essaisregards::deuxchemins({lectures, blocshorloge20, blocshorloge30}, compile,
                                                 [&] {
                                                     Vexo::ouvrirhorloges();
                                                     Vexo::horloges[0].etiquette = "7:8";
                                                     Vexo::horloges[8].etiquette = "9.5:-10";
                                                     if (donnee)
                                                         Vexo::horloges[4].etiquette = t;
                                                 }),
                      "")
                << t << donnee;
            EXPECT_EQ(compile, 0) << t;
            EXPECT_EQ(lettresdecodees<'J'>(10), 6) << t;
        }
    }
}

// J's places of elements (left to the bytes, one out of its array's
// bounds); the tags set by G and D as a loop reads them
// back after K's blocks changed them; the tags of a script or a block that
// does not exist, and of script 0, read back.
TEST_F(DifferentielHorloges, LecturesPlaces)
{
    const ProgrammeHorloge programmes[] = {
        {"elements",
         "CLOCK(G, 0, 20, 3)\nTABLE(A, x, 3)\nCLOCK(J, 0, x[1], x[2])\nk = 2\nCLOCK(J, 0, x[k], x[k + 5])\n"
         "fin = 1\n",
         0},
        {"boucle",
         "CLOCK(D, 1, 50, 20, 3)\nLOOP(A, 40)\nCLOCK(K, 1)\nCLOCK(J, 1, s, b)\nt = t + s + b * 7\n"
         "CLOCK(G, 1, 20 + 5 * MOD(t, 2), 7 - 4 * MOD(t, 3))\nENDLOOP(A)\nCLOCK(D, 1, 50, 10.25, -3)\n"
         "CLOCK(J, 1, s, b)\nfin = t + s + b\n",
         2},
        {"absents",
         "CLOCK(G, 2, 40, 3)\nCLOCK(J, 2, a, b)\nCLOCK(G, 2, 20, 9)\nCLOCK(J, 2, c, d)\nCLOCK(G, 2, 0, 3)\n"
         "CLOCK(J, 2, e, f)\nCLOCK(K, 2)\nfin = a + b * 10 + c * 100 + d * 1000 + e + f\n",
         3},
    };
    for (const ProgrammeHorloge& p : programmes)
        deuxcheminshorloges(p.nom, p.script10, p.decodees);
}

// J reading back the tag that G wrote, then the same tag changed by
// another road: by D and by the handler's G (an expression among its
// numbers) to tags of the same length and to others, by G to tags of 3 to
// 17 bytes, each length twice in a row (the second over the first), and a
// tag of 17 bytes whose J then reads the text; K calling what each new tag
// names.
TEST_F(DifferentielHorloges, LecturesApresG)
{
    struct Relecture {
        const char* nom;
        std::string script10;
        long j, g; // J and G statements of script 10 on the decoded road
    };
    const Relecture programmes[] = {
        {"d",
         "CLOCK(G, 0, 20, 3)\nCLOCK(J, 0, a, b)\nCLOCK(D, 0, 10, 20, 7)\nCLOCK(J, 0, c, d)\n"
         "CLOCK(D, 0, 10, 2.5, 3)\nCLOCK(J, 0, e, f)\nCLOCK(G, 0, 25, 7)\nCLOCK(J, 0, g, h)\nCLOCK(K, 0)\n"
         "fin = a + b * 10 + c * 100 + d * 1000 + e + f + g + h + appele\n",
         4, 2},
        {"gestionnaire",
         "CLOCK(G, 2, 20, 3)\nCLOCK(J, 2, a, b)\nCLOCK(G, 2, 20, 4 + 3)\nCLOCK(J, 2, c, d)\nCLOCK(K, 2)\n"
         "x = appele\nCLOCK(G, 2, 20 + 0.5, 3)\nCLOCK(J, 2, e, f)\nCLOCK(G, 2, 200 + 5, 3)\nCLOCK(J, 2, g, "
         "h)\n"
         "fin = a + b * 10 + c * 100 + d * 1000 + e + f + g + h + x\n",
         4, 1},
        {"longueurs",
         "CLOCK(G, 1, 2, 3)\nCLOCK(J, 1, a, b)\nCLOCK(G, 1, 2, 4)\nCLOCK(J, 1, c, d)\nCLOCK(G, 1, 20, 3)\n"
         "CLOCK(J, 1, e, f)\nCLOCK(G, 1, 25, 8)\nCLOCK(J, 1, g, h)\nCLOCK(K, 1)\nx = appele\n"
         "CLOCK(G, 1, 1234567, 8)\nCLOCK(J, 1, i, j)\nCLOCK(G, 1, 7654321, 3)\nCLOCK(J, 1, k, l)\n"
         "CLOCK(G, 1, 12345678901234, 7)\nCLOCK(J, 1, m, n)\nCLOCK(G, 1, 12345678901234, 8)\n"
         "CLOCK(J, 1, o, p)\nCLOCK(G, 1, 123456789012345, 7)\nCLOCK(J, 1, q, r)\n"
         "CLOCK(G, 1, -12345678901234, 3)\nCLOCK(J, 1, s, t)\nCLOCK(G, 1, 20, 7)\nCLOCK(J, 1, u, v)\n"
         "CLOCK(G, 1, -25, -99)\nCLOCK(J, 1, w, y)\nCLOCK(G, 1, 99, 100)\nCLOCK(J, 1, w1, y1)\n"
         "CLOCK(G, 1, 10, -9)\nCLOCK(J, 1, w2, y2)\nCLOCK(G, 1, -9, 10)\nCLOCK(J, 1, w3, y3)\n"
         "CLOCK(K, 1)\nfin = a + b + c + d + e + f + g + h + i + j + k + l + m + n + o + p + q + r + s + t + "
         "u + v"
         " + w + y + w1 + y1 + w2 + y2 + w3 + y3 + x + appele\n",
         15, 15},
    };
    for (const Relecture& p : programmes) {
        deuxcheminshorloges(p.nom, p.script10, p.j);
        EXPECT_EQ(lettresdecodees<'G'>(10), p.g) << p.nom;
    }
}

// G's new tag read back by K and J on both paths, for G's numbers of every
// range: whole ones, -0, about 2^31 and 2^63 both ways, about 10^15
// (from which the tag takes the exponent form), fractions truncated, not a
// number; each K then calling what the new tag names and J reading it; by
// clock numbers of a literal, a variable, a local, out of 0 .. 8 and of a
// fraction.
TEST_F(DifferentielHorloges, EtiquettesDeG)
{
    const char* nombres[][2] = {{"20", "3"},
                                {"0 * (0 - 1)", "3"},
                                {"20", "0 * (0 - 1)"},
                                {"0", "3"},
                                {"2147483648 + 20", "3"},
                                {"20", "-2147483649"},
                                {"20", "4294967296 + 7"},
                                {"9223372036854775807", "8"},
                                {"999999999999999", "3"},
                                {"-999999999999999", "3"},
                                {"1000000000000000", "3"},
                                {"20", "-1E16"},
                                {"20.9", "-3.7"},
                                {"65556", "7"},
                                {"20", "65539"},
                                {"0 / 0", "3"},
                                {"20", "0 / 0"}};
    for (const auto& n : nombres) {
        const std::string g = std::string("a = ") + n[0] + "\nb = " + n[1] + "\n";
        for (const char* horloge : {"3", "h", "V4", "11", "3.8"}) {
            const std::string h = horloge;
            int compile = -1;
            EXPECT_EQ(essaisregards::deuxchemins(
                          {g + "h = 3\nV4 = 3\nCLOCK(G, " + h + ", 20, 8)\nCLOCK(K, 3)\nCLOCK(G, " + h +
                               ", a, b)\nCLOCK(K, 3)\nCLOCK(J, 3, s, c)\nCLOCK(J, 8, s8, c8)\nCLOCK(G, " + h +
                               ", 20, 7)\nCLOCK(K, 3)\nCLOCK(G, " + h + ", a, -b)\nCLOCK(K, 3)\nfin = 1\n",
                           blocshorloge20, blocshorloge30},
                          compile, [] { Vexo::ouvrirhorloges(); }),
                      "")
                << n[0] << " " << n[1] << " " << horloge;
            EXPECT_EQ(compile, 0) << n[0];
            EXPECT_EQ(horlogesdecodees(10), 4) << n[0];
            EXPECT_EQ(lettresdecodees<'J'>(10), 2) << n[0];
            EXPECT_EQ(lettresdecodees<'G'>(10), 4) << n[0];
        }
    }
}

// The clock's number and J's and G's places and numbers in variables given
// each other kind before the run (an array of numbers, of texts, a text, a
// number): both paths the same.
TEST_F(DifferentielHorloges, LecturesDUnAutreGenre)
{
    for (const char* variable : {"w", "s", "b"}) {
        for (const uint8_t genre : {5, 8, 9, 3}) {
            int compile = -1;
            EXPECT_EQ(essaisregards::deuxchemins(
                          {"CLOCK(G, 0, 20, 3)\nCLOCK(G, 2, 20, 7)\nw = 2\ns = 0\nb = 0\nCLOCK(J, w, s, b)\n"
                           "CLOCK(G, w, s, b)\nCLOCK(J, 2, t, c)\nfin = s + b + t + c\n",
                           blocshorloge20, blocshorloge30},
                          compile,
                          [&] {
                              Vexo::ouvrirhorloges();
                              Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable(variable)) + 10,
                                                genre);
                          }),
                      "")
                << variable << static_cast<int>(genre);
            EXPECT_EQ(compile, 0);
            EXPECT_EQ(lettresdecodees<'J'>(10), 2);
            EXPECT_EQ(lettresdecodees<'G'>(10), 3);
        }
    }
}

// A watch on each statement in turn of a loop of K into the running
// script's own block: the same state at every watch.
TEST_F(DifferentielHorlogesSurveillees, ChaqueEnonce)
{
    essaisinstr::veilleschaqueenonce(
        "SUBROUTINE(1)\nCLOCK(G, 0, 10, 5)\n",
        "LOOP(A, 12000)\nCLOCK(K, 0)\nk = k + V1\nENDLOOP(A)\nENDSUB(A)\nSUBROUTINE(5)\nfois = fois + 1\n"
        "RETURN(A, 0, 1, fois)\n",
        [] {}, horlogedecodee, 1);
    EXPECT_EQ(Vexo::etatexec, 0);
}

// A watch on each statement in turn of a timer loop: I read from the
// clocks in the inner loop that the passes run, K calling the blocks
// whose interval falls due: the same state at every watch.
TEST_F(DifferentielHorlogesSurveillees, IntervallesChaqueEnonce)
{
    essaisinstr::veilleschaqueenonce(
        "SUBROUTINE(1)\nCLOCK(D, 0, 3, 10, 5)\nCLOCK(D, 1, 5, 10, 6)\nt = 1\n",
        "LOOP(A, 6000)\nk = 0\nLOOP(A, 2)\nCLOCK(I, k, iv)\nIF(J, MOD(t, iv) = 0)\nCLOCK(K, k)\nk = k + 1\n"
        "ENDLOOP(A)\nt = t + 1\nENDLOOP(A)\nENDSUB(A)\nSUBROUTINE(5)\nfois = fois + 1\nENDSUB(A)\n"
        "SUBROUTINE(6)\nfois = fois + 10\nENDSUB(A)\n",
        [] {},
        [](const Vexo::Enonce& e) {
            return e.code == Module1::octetinstr(Vexo::Instr::CLOCK) && e.lettre == 'I' &&
                   e.sorte == Vexo::Sorte::lettrenombres;
        },
        1);
    EXPECT_EQ(Vexo::etatexec, 0);
}

// A watch on each statement in turn of a loop that reads back by J the
// tag that K's blocks change by G: the same state at every watch.
TEST_F(DifferentielHorlogesSurveillees, LecturesChaqueEnonce)
{
    essaisinstr::veilleschaqueenonce(
        "SUBROUTINE(1)\nCLOCK(D, 0, 3, 10, 5)\n",
        "LOOP(A, 12000)\nCLOCK(K, 0)\nCLOCK(J, 0, s, V2)\nt = t + s + V2\nENDLOOP(A)\nENDSUB(A)\n"
        "SUBROUTINE(5)\nz = z - 1\nCLOCK(G, 0, 10, 6)\nENDSUB(A)\nSUBROUTINE(6)\nz = z + 1\nCLOCK(G, 0, 10, "
        "5)\n"
        "ENDSUB(A)\n",
        [] {}, [](const Vexo::Enonce& e) { return lettredecodee<'J'>(e) || lettredecodee<'G'>(e); }, 3);
    EXPECT_EQ(Vexo::etatexec, 0);
}

} // namespace
