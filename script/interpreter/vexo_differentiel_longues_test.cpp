// Loops whose body is long (as long as the passes take, and longer) run
// pass after pass from the decoded forms exactly as from their bytes: the
// IF blocks, the jumps of IF J, the EXITIF and EXITLOOP at every place of
// the body, elements, letters of numbers, NaN, -0 and a variable whose kind
// changes, an error in the body's last statements; the same state at the
// end and at the watch, whichever statement it falls on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/vexo_lettrespixels.h"

namespace
{

// The letters H and I of a layer of 8 x 4 pixels, which the passes read
// and write themselves when a pixel lies in it (else they call the
// letter's routine, which keeps the coordinates inside): H answers a
// pixel's colour and, the 10th time its coordinates lie outside, gives the
// variable w the kind `genrelongues` (when not 0); I writes one.
constexpr int32_t largeur = 8, hauteur = 4;
std::vector<uint8_t> octetslongues(largeur* hauteur * 4);
Vexo::CouchePixels couchelongues;
int horsH = 0;
uint8_t genrelongues = 0;
uint8_t* pixellongues()
{
    const auto dedans = [](double v, int32_t n) {
        return static_cast<int32_t>(std::clamp(std::trunc(v), 1.0, static_cast<double>(n)));
    };
    const int32_t x = dedans(Vexo::tabargs[1], largeur), y = dedans(Vexo::tabargs[2], hauteur);
    return octetslongues.data() + 4 * ((y - 1) * largeur + (x - 1));
}
double lirelongues()
{
    if (Vexo::tabargs[1] < 1 && ++horsH == 10 && genrelongues != 0)
        Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10, genrelongues);
    const uint8_t* p = pixellongues();
    return p[2] + 256.0 * p[1] + 65536.0 * p[0];
}
double ecrirelongues()
{
    uint8_t* p = pixellongues();
    const double k = Vexo::tabargs[3];
    const int32_t c = std::fabs(k) < 2147483648.0 ? static_cast<int32_t>(k) : 0;
    p[2] = static_cast<uint8_t>(c % 256);
    p[1] = static_cast<uint8_t>((c / 256) % 256);
    p[0] = static_cast<uint8_t>((c / 65536) % 256);
    return 0;
}
void lettreslongues()
{
    switch (Vexo::lirelettre()) {
    case 'H':
        Vexo::lirenombres(3, 1);
        if (Vexo::etatexec == 0)
            Vexo::rendrenombre(lirelongues());
        return;
    case 'I':
        Vexo::lirenombres(4, 1);
        if (Vexo::etatexec == 0)
            ecrirelongues();
        return;
    default:
        --Vexo::ptrinstr;
        Vexo::passerenonce();
    }
}

class DifferentielLongues : public essais::EssaiSurveilleMem<2>
{
public:
    void SetUp() override
    {
        EssaiSurveilleMem::SetUp();
        installer();
    }
    void TearDown() override
    {
        installer();
        EssaiSurveilleMem::TearDown();
    }
    // Compiles the scripts and runs script 10 from a known state; the
    // number of loops of its form that run pass after pass into `passes`.
    static void lancer(const std::vector<std::string>& scripts, int& passes)
    {
        ASSERT_EQ(essais::compiler(scripts), 0) << scripts[0];
        horsH = 0;
        for (std::size_t k = 0; k < octetslongues.size(); ++k)
            octetslongues[k] = static_cast<uint8_t>(k * 37);
        couchelongues = {octetslongues.data(), largeur, hauteur};
        EssaiSurveilleMem::lancer();
        if (const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10)))
            passes = static_cast<int>(f->corps.size());
    }
    static void noter(essais::Instantane& i)
    {
        i.noter("couche", std::string(octetslongues.begin(), octetslongues.end()));
        i.noter("horsH", horsH);
    }
    static void installer()
    {
        Vexo::installerhandler(Vexo::Instr::PICTUREBUFFER, lettreslongues);
        Vexo::installerlettrenombres(Vexo::Instr::PICTUREBUFFER,
                                     {lettreslongues, 'H', 3, true, true, lirelongues});
        Vexo::installerlettrenombres(Vexo::Instr::PICTUREBUFFER,
                                     {lettreslongues, 'I', 4, true, false, ecrirelongues});
        Vexo::installerlettrepixels(Vexo::Instr::PICTUREBUFFER, {0, 'H', false, lirelongues, &couchelongues});
        Vexo::installerlettrepixels(Vexo::Instr::PICTUREBUFFER,
                                    {0, 'I', true, ecrirelongues, &couchelongues});
    }
};

// Statements of the kinds the passes run, one step each: counting,
// MOD, ABS and FIX, elements read and written at worked-out indices, a
// value that turns NaN (0 / 0) and -0 (a product by -0), a reading of w
// (whose kind H may change), the letters H and I; sixteen of them, so that
// the same statement falls on steps 32 apart.
const char* const simples[] = {
    "i = i + 1",
    "a = MOD(i * 7 + a, 101)",
    "b = ABS(a - 50) - MOD(b, 9)",
    "j = MOD(i, 8)",
    "t[j] = a + b",
    "k = MOD(ABS(b), 8)",
    "c = t[k] * 0.5",
    "d = -c * (MOD(i, 4) - 1) * 0",
    "e = d / (a - MOD(a, 2) * a - a + MOD(i, 3))",
    "f = FIX(b / 3) + w",
    "PICTUREBUFFER(H, 0, j, 1, g)",
    "s = s + a - b + MOD(g, 5)",
    "PICTUREBUFFER(I, 0, k, 2, s)",
    "h = (h + e) * 0",
    "l = MOD(l + a, 13)",
    "u = ABS(c - d) + l",
};
constexpr int nsimples = sizeof simples / sizeof simples[0];

// A piece of several statements put at a given place of the body.
struct Piece {
    int place; // its first statement's, counted from 0 (the body's first)
    std::string texte;
};

int lignes(const std::string& s)
{
    int n = 0;
    for (const char c : s)
        n += c == '\n';
    return n;
}

// A loop of `compte` passes whose body holds `n` statements (its ENDLOOP A
// the step after them): the pieces at their places, the simple statements
// in turn around them, started at `depart`.
std::string boucle(int n, const std::vector<Piece>& pieces, int compte = 300, int depart = 0)
{
    std::string corps;
    int k = depart, ecrits = 0;
    for (const Piece& p : pieces) {
        for (; ecrits < p.place; ++ecrits)
            corps += std::string(simples[k++ % nsimples]) + "\n";
        corps += p.texte;
        ecrits += lignes(p.texte);
    }
    for (; ecrits < n; ++ecrits)
        corps += std::string(simples[k++ % nsimples]) + "\n";
    EXPECT_EQ(lignes(corps), n);
    return "TABLE(A, t, 7)\nw = 2\nLOOP(A, " + std::to_string(compte) + ")\n" + corps + "ENDLOOP(A)\n";
}

// The pieces that jump: an IF block, an IF block with ELSE, an IF J over
// the next statement, an EXITIF out of a block and an EXITLOOP under a test
// that holds at the 200th pass; an IF of an element.
const std::string blocsi = "IF(C, a > 40)\nb = b + 1\nc = c - a\nENDIF(A)\n";
const std::string blocsinon = "IF(C, MOD(i, 3) = 0)\nd = 1\nELSE(A)\nd = 2\nENDIF(A)\n";
const std::string saut = "IF(J, b < 20)\ns = s + 7\n";
const std::string sortiesi = "IF(E, a < 60)\nh = h + 1\nIF(J, b > 10)\nEXITIF(B)\nh = h + 100\nENDIF(B)\n";
const std::string sortieboucle = "IF(C, i >= 200)\nEXITLOOP(A)\nENDIF(A)\n";
// An IF that compares an element with a literal (a test of elements).
const std::string testelement = "IF(C, t[k] > 20)\nm = m + 1\nENDIF(A)\n";

// The programs: bodies of every length about the bounds (the body and its
// ENDLOOP of 21, 32, 33, 64, 65 and 100 steps), each piece across the 32nd
// step (its first statement before it, its last after it) and as the last
// statements of the longest body the passes take and of one longer, the
// pieces all in one body, an error in the body's last statements.
std::vector<std::vector<std::string>> programmes()
{
    std::vector<std::vector<std::string>> p;
    for (const int n : {20, 31, 32, 63, 64, 99})
        p.push_back({boucle(n, {})});
    for (const std::string* piece : {&blocsi, &blocsinon, &saut, &sortiesi, &sortieboucle, &testelement}) {
        const int l = lignes(*piece);
        for (int avant = 1; avant < l; ++avant)
            p.push_back({boucle(40, {{32 - avant, *piece}})});
        for (const int n : {63, 64})
            p.push_back({boucle(n, {{n - l, *piece}}, 300, n)});
    }
    p.push_back({boucle(
        62, {{3, blocsi}, {12, saut}, {29, sortiesi}, {40, blocsinon}, {50, saut}, {58, sortieboucle}})});
    for (const int n : {40, 63})
        p.push_back({boucle(n, {{n - 3, "IF(C, i = 150)\nx = t[i]\nENDIF(A)\n"}})});
    p.push_back({boucle(63, {{62, "x = t[i - 290]\n"}}, 300, 5)});
    return p;
}

// Both paths leave the same state for every program, w keeping its kind
// or taking that of a text or of an array from an H; every loop of 64
// steps or fewer runs pass after pass.
TEST_F(DifferentielLongues, CorpsLongsSurLesDeuxChemins)
{
    for (const auto& s : programmes())
        for (const uint8_t genre : {0, 5, 8}) {
            genrelongues = genre;
            int passes = 0;
            const std::string d = essais::deuxchemins([&] { lancer(s, passes); }, noter);
            EXPECT_EQ(d, "") << s[0] << static_cast<int>(genre);
            EXPECT_EQ(passes, lignes(s[0]) - 4 < 64 ? 1 : 0) << s[0];
        }
    genrelongues = 0;
}

// Each loop's ENDLOOP as the decoder leaves it: a body and its ENDLOOP of
// up to 64 steps run pass after pass, a longer one by the run loop.
TEST_F(DifferentielLongues, LesBornesDesCorps)
{
    const std::pair<int, Vexo::Sorte> cas[] = {
        {31, Vexo::Sorte::endloopAcorps}, {32, Vexo::Sorte::endloopAcorps}, {63, Vexo::Sorte::endloopAcorps},
        {64, Vexo::Sorte::endloopA},      {99, Vexo::Sorte::endloopA},
    };
    for (const auto& [n, fin] : cas) {
        const std::vector<Vexo::Sorte> fins = essais::finsdeboucles({boucle(n, {})}, 10);
        if (fin == Vexo::Sorte::endloopA)
            EXPECT_TRUE(fins.empty()) << n;
        else
            EXPECT_EQ(fins, std::vector<Vexo::Sorte>{fin}) << n;
    }
}

// The watch on every statement of long bodies in turn (the statements put
// before the loop shift it): the whole state the same on both paths, the
// loops run pass after pass.
TEST_F(DifferentielLongues, SurveillanceSurChaqueEnonce)
{
    const std::vector<std::vector<std::string>> p = {
        {boucle(40, {{30, blocsi}, {36, saut}}, 100000)},
        {boucle(63, {{29, sortiesi}, {61, saut}}, 100000, 7)},
    };
    for (std::size_t k = 0; k < p.size(); ++k)
        surveillerpartout({p[k]}, lignes(p[k][0]) + 1, essais::enpasses);
}

} // namespace
