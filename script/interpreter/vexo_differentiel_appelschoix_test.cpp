// The CALLs A (and C of a literal code) that the passes make in loops into
// blocks of assignments, plain or of worked-out values, that hold CONDITION
// C of plain numbers or more statements than the blocks of plain
// assignments, in scripts that open with their SUBROUTINE or with comments
// before it, run from their decoded statements exactly as from their bytes:
// the same state at the end, at every watch whichever statement it falls on, and whichever
// kind MEM gives a variable the conditions read and write; the blocks of
// shapes they do not take left to the run loop.
#include <gtest/gtest.h>

#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/essaisgrille.h"
#include "script/interpreter/vexo_interne.h"

namespace
{

class DifferentielAppelsChoix : public essais::EssaiSurveilleMem<2>
{
};

// Blocks of CONDITION C among assignments: comparisons of literals, locals
// and named variables (a minus with them), a comparison code out of 0 .. 5
// or not whole (V3, V2), NaN compared (g = 0 / 0), -0 chosen, places that
// are locals and named variables (block 6 writes w); block 2 eight
// assignments and no CONDITION, the last one of a worked-out value. After
// `entete`.
std::string blocschoix(const char* entete)
{
    return std::string(entete) +
           "SUBROUTINE(1)\nCONDITION(C, V2, 1, 2, 1, 0, V5)\nV4 = V1 - V5\nCONDITION(C, V4, V3, w, -V2, c, "
           "k)\n"
           "V6 = FIX(V4 / 4)\ne = (0 - V1) * 0\nCONDITION(C, e, 2, 0, e, V1, V8)\ng = V6 / (V6 - V6)\n"
           "CONDITION(C, g, 2, g, 1, 2, V7)\nCONDITION(C, -V3, 4, g, V8, -w, x)\nh = h + V7 + k + V8 + x\n"
           "ENDSUB(A)\n"
           "SUBROUTINE(2)\na = a + V1\nV2 = V1 * 2\nV3 = V2 - 1\nV4 = MOD(V3, 7)\nV5 = V4 * V4\n"
           "V6 = FIX(V5 / 3)\nV7 = V6 + V1 - V2\nb = b + FIX(V7 / 2)\nENDSUB(A)\n"
           "SUBROUTINE(4)\nCONDITION(C, V1, V2, 5, V1, -V1, n)\np = p + n\nENDSUB(A)\n"
           "SUBROUTINE(6)\nCONDITION(C, V1, 2, 5, V1, -1, w)\nu = u + V1\nENDSUB(A)\n";
}

// The comments a script opens with: none, one, three (an empty line among
// them) and the indentation of the first SUBROUTINE.
const char* const entetesmarques[] = {"", "! un\n", "! un\n\n! deux\n! trois\n\t"};

// Loops of ENDLOOP A and F that call those blocks by CALL A and C, with
// numbers of plain operands and of expressions.
std::string boucleAchoix(int passes)
{
    return "w = 2\nc = 3\nLOOP(A, " + std::to_string(passes) +
           ")\ni = i + 1\nCALL(A, 20, 1, i, MOD(i, 3), i - 15)\nt = t + h\nCALL(C, 22, i)\n"
           "CALL(C, 24, i, MOD(i, 8) - 2.5)\nENDLOOP(A)\n";
}
const char* const boucleFchoix =
    "w = -1\nc = 5\ni = 1\nLOOP(G, 1)\nCALL(C, 21, i, 2, 3 - i)\nCALL(A, 20, 2, i)\nENDLOOP(F, 30, 1, i)\n";

// A loop of dates: a literal code into two blocks of eight and twelve
// statements, in a script that opens with a comment, a date in days since
// 1970 and back; `passes` passes.
std::vector<std::string> datesjours(int passes)
{
    return {
        "s = 0\nwe = 0\nq = 17\nLOOP(A, " + std::to_string(passes) +
            ")\nq = MOD((q * 1103) + 12345, 32768)\ny = 1900 + MOD(q, 200)\n"
            "m = 1 + MOD(FIX(q / 200), 12)\nq = MOD((q * 1103) + 12345, 32768)\nd = 1 + MOD(q, 28)\n"
            "CALL(C, 21, y, m, d)\nz = jn + MOD(FIX(q / 28), 1000)\nw = MOD(z + 70004, 7)\n"
            "IF(C, w = 6)\nz = z + 2\nwe = we + 1\nELSEIF(A, w = 0)\nz = z + 1\nwe = we + 1\nENDIF(A)\n"
            "CALL(C, 22, z)\ns = s + ay + (am * 31) + ad\nENDLOOP(A)\n",
        "! jours et dates\nSUBROUTINE(1)\nCONDITION(C, V2, 1, 2, 1, 0, V5)\nV4 = V1 - V5\nV6 = FIX(V4 / "
        "400)\n"
        "V7 = V4 - (V6 * 400)\nCONDITION(C, V2, 5, 2, -3, 9, V5)\n"
        "V8 = FIX(((153 * (V2 + V5)) + 2) / 5) + V3 - 1\nV9 = (V7 * 365) + FIX(V7 / 4) - FIX(V7 / 100) + V8\n"
        "jn = (V6 * 146097) + V9 - 719468\nENDSUB(A)\n"
        "SUBROUTINE(2)\nV1 = V1 + 719468\nV2 = FIX(V1 / 146097)\nV3 = V1 - (V2 * 146097)\n"
        "V4 = FIX((V3 - FIX(V3 / 1460) + FIX(V3 / 36524) - FIX(V3 / 146096)) / 365)\nay = V4 + (V2 * 400)\n"
        "V5 = V3 - ((365 * V4) + FIX(V4 / 4) - FIX(V4 / 100))\nV6 = FIX(((5 * V5) + 2) / 153)\n"
        "ad = V5 - FIX(((153 * V6) + 2) / 5) + 1\nCONDITION(C, V6, 0, 10, 3, -9, V7)\nam = V6 + V7\n"
        "CONDITION(C, am, 1, 2, 1, 0, V7)\nay = ay + V7\nENDSUB(A)\n"};
}

// MEM as essais::memagit, MEM(4) also taking w's number away (a number
// variable that holds none, as before its first write).
double memchoix(double x)
{
    if (x == 4)
        Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 11, 0);
    return essais::memagit(x);
}

// Each program on both paths, once for each kind that MEM(3) gives w (MEM(5)
// drops the forms).
void deuxcheminschoix(const std::vector<std::vector<std::string>>& programmes)
{
    essais::deuxcheminsgenres(
        programmes, [](const Vexo::Enonce&) { return false; }, memchoix);
}

// The loops above through each count of comments, and the bench's loop: the
// same state on both paths, and the passes run every such loop to its end,
// making each call with its block.
TEST_F(DifferentielAppelsChoix, BlocsDeChoixDansLesPasses)
{
    std::vector<std::vector<std::string>> programmes;
    for (const char* entete : entetesmarques) {
        programmes.push_back({boucleAchoix(40), blocschoix(entete)});
        programmes.push_back({boucleFchoix, blocschoix(entete)});
    }
    programmes.push_back(datesjours(300));
    deuxcheminschoix(programmes);
    for (const char* entete : entetesmarques) {
        EXPECT_EQ(essais::finsdeboucles({boucleAchoix(40), blocschoix(entete)}, 10),
                  std::vector<Vexo::Sorte>{Vexo::Sorte::endloopAcorps})
            << entete;
        EXPECT_EQ(essais::finsdeboucles({boucleFchoix, blocschoix(entete)}, 10),
                  std::vector<Vexo::Sorte>{Vexo::Sorte::endloopFcorps})
            << entete;
    }
    EXPECT_EQ(essais::finsdeboucles(datesjours(300), 10),
              std::vector<Vexo::Sorte>{Vexo::Sorte::endloopAcorps});
}

// The kinds changing between passes (MEM(3) makes w, which the conditions
// read and write, a text or an array: the run stops on the same statement
// with the same status on both paths; MEM(4) takes its number away; MEM(5)
// drops the forms), and the shapes the passes leave to the run loop, each
// the last call of its loop: a block that ends with a CONDITION, a
// CONDITION of MOD, a block of 65 statements (and one of 32 that holds a
// CONDITION and one of 33, which they take).
TEST_F(DifferentielAppelsChoix, GenresEtFormesLaissees)
{
    std::string trente1, trente3, soixante5;
    for (int k = 0; k < 31; ++k)
        trente1 += "r = r + V1 - " + std::to_string(k) + "\n";
    trente3 = trente1 + "r = r * 0.5\nr = r - V1\n";
    soixante5 = trente3 + trente1 + "r = r * 0.5\n";
    const std::string laisses =
        "SUBROUTINE(1)\nV2 = V1 + 1\nCONDITION(C, V2, 4, 10, 1, 2, m)\nENDSUB(A)\n"
        "SUBROUTINE(2)\nCONDITION(C, MOD(V1, 3), 2, 0, 1, 2, m)\nr = r + m\nENDSUB(A)\n"
        "SUBROUTINE(3)\n" +
        trente3 + "ENDSUB(A)\nSUBROUTINE(4)\n" + soixante5 +
        "ENDSUB(A)\nSUBROUTINE(5)\nCONDITION(C, V1, 2, 7, 1, 2, m)\n" + trente1 + "ENDSUB(A)\n";
    std::vector<std::vector<std::string>> programmes = {
        {"w = 2\nc = 1\nLOOP(A, 12)\ni = i + 1\nCALL(A, 20, 1, i, 2, i - 6)\nq = MEM(i) + q\n"
         "CALL(C, 24, i, w)\nENDLOOP(A)\n",
         blocschoix("! un\n")},
        {"w = 2\nc = 1\nLOOP(A, 12)\ni = i + 1\nCALL(A, 20, 1, i, 2, i - 6)\nq = MEM(i) + q\nENDLOOP(A)\n",
         blocschoix("")},
        {"w = 2\nLOOP(A, 12)\ni = i + 1\nCALL(A, 20, 6, i)\nq = MEM(i) + q\nCALL(A, 20, 6, i - "
         "1)\nENDLOOP(A)\n",
         blocschoix("")},
    };
    for (const int bloc : {1, 2, 4, 5, 3})
        programmes.push_back(
            {"LOOP(A, 20)\ni = i + 1\nCALL(A, 20, " + std::to_string(bloc) + ", i)\nENDLOOP(A)\n", laisses});
    deuxcheminschoix(programmes);
    for (std::size_t k = 3; k < 6; ++k)
        EXPECT_EQ(essais::finsdeboucles(programmes[k], 10), std::vector<Vexo::Sorte>{Vexo::Sorte::endloopA})
            << k;
    for (std::size_t k = 6; k < 8; ++k)
        EXPECT_EQ(essais::finsdeboucles(programmes[k], 10),
                  std::vector<Vexo::Sorte>{Vexo::Sorte::endloopAcorps})
            << k;
}

// A letter of numbers in the loop (PICTUREBUFFER H, which the passes run:
// the kinds are then checked at each call) whose seventh run makes w, which
// block 6 writes and block 1 reads, of another kind (genre), takes its
// number away (sansnombre) or puts another handler in CONDITION's place.
enum class Incident { aucun, genre, sansnombre, handler };
Incident incident = Incident::aucun;
int lectures = 0;
bool tronquechoix = false;
double lirechoix()
{
    if (++lectures == 7) {
        const int32_t w = Vexo::adressevariable(Vexo::cherchervariable("w"));
        if (incident == Incident::genre)
            Vexo::ecrireoctet(w + 10, essais::genrenouveau);
        else if (incident == Incident::sansnombre)
            Vexo::ecrireoctet(w + 11, 0);
        else if (incident == Incident::handler)
            Vexo::installerhandler(Vexo::Instr::CONDITION, essais::autrehandler);
    }
    return lectures;
}
double ecrirechoix()
{
    return 0;
}
void lettreschoix()
{
    essaisgrille::lettres<&tronquechoix, lirechoix, ecrirechoix>();
}

// The kinds and CONDITION's handler changing half way through the passes
// (the letter's incidents): the calls made or left on both paths alike, the
// same state at the end.
TEST_F(DifferentielAppelsChoix, IncidentsEntreLesAppels)
{
    const Vexo::Handler condition = Vexo::tabhandlers[Module1::octetinstr(Vexo::Instr::CONDITION)];
    const Vexo::Handler pixels = Vexo::tabhandlers[Module1::octetinstr(Vexo::Instr::PICTUREBUFFER)];
    const std::vector<std::string> scripts = {
        "w = 2\nc = 1\nLOOP(A, 20)\ni = i + 1\nPICTUREBUFFER(H, 0, i, 1, v)\nCALL(A, 20, 6, i)\n"
        "CALL(A, 20, 1, i, 2, i - 6)\nENDLOOP(A)\n",
        blocschoix("! un\n")};
    for (const Incident cas : {Incident::aucun, Incident::genre, Incident::sansnombre, Incident::handler})
        for (const uint8_t genre : {5, 8, 3}) {
            essais::genrenouveau = genre;
            const std::string d = essais::deuxchemins([&] {
                Vexo::installerhandler(Vexo::Instr::CONDITION, condition);
                Vexo::installerhandler(Vexo::Instr::PICTUREBUFFER, lettreschoix);
                Vexo::installerlettrenombres(Vexo::Instr::PICTUREBUFFER,
                                             {lettreschoix, 'H', 3, true, true, lirechoix});
                incident = cas;
                lectures = 0;
                ASSERT_EQ(essais::compiler(scripts), 0);
                lancer();
            });
            EXPECT_EQ(d, "") << static_cast<int>(cas) << " " << static_cast<int>(genre);
        }
    incident = Incident::aucun;
    lectures = 0;
    EXPECT_EQ(essais::finsdeboucles(scripts, 10), std::vector<Vexo::Sorte>{Vexo::Sorte::endloopAcorps});
    Vexo::installerhandler(Vexo::Instr::CONDITION, condition);
    Vexo::installerhandler(Vexo::Instr::PICTUREBUFFER, pixels);
}

// The watch on every statement of such loops (the call, the comments, the
// SUBROUTINE, each statement of the block, its ENDSUB, the statement after
// it), and the escape flag, for each count of comments.
TEST_F(DifferentielAppelsChoix, SurveillanceSurChaqueEnonce)
{
    std::vector<std::vector<std::string>> programmes;
    for (const char* entete : entetesmarques)
        programmes.push_back({boucleAchoix(100000), blocschoix(entete)});
    programmes.push_back(datesjours(100000));
    surveillerpartout(programmes, 48);
    for (const char* entete : entetesmarques)
        echapperpartout({boucleAchoix(100000), blocschoix(entete)}, 40);
}

} // namespace
