// RETURN E and F run from their decoded statements exactly as from their
// bytes: the same state at the end and at every watch, and the same texts
// shown by the host, in the same order, at the same points of the run.
#include <gtest/gtest.h>

#include <algorithm>

#include "script/compiler/stockscripts.h"
#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/essaistableaux.h"
#include "script/interpreter/vexo_appelsrapides.h"

namespace
{

// The texts the host was given, each closed by '|', and at each one the
// statement count the watch had reached.
std::string montres;

class DifferentielRetoursTextes : public essais::EssaiSurveilleMem<2>
{
public:
    struct HoteMessages : Hote {
        void afficherMessage(const std::string& texte) override
        {
            montres += texte;
            montres += '|';
        }
    } messages;
    void SetUp() override
    {
        EssaiSurveilleMem::SetUp();
        Vexo::fixerhotemoteur(&messages);
    }

    // The whole state and the texts shown so far at each of the first three
    // watches of the program, the same on both paths (quoi names the case).
    static void surveillerdeuxchemins(const std::vector<std::string>& sources, const std::string& quoi)
    {
        static std::vector<essais::Instantane> etats;
        regarder = [] {
            etats.push_back(essais::prendre());
            etats.back().noter("montres", montres);
            if (etats.size() >= 3)
                Vexo::escprg = 1;
        };
        std::vector<essais::Instantane> vus[2];
        for (int chemin = 0; chemin < 2; ++chemin) {
            Vexo::activerdecodage(chemin == 1);
            etats.clear();
            montres.clear();
            ASSERT_EQ(essais::compiler(sources), 0) << quoi;
            lancer();
            vus[chemin] = std::move(etats);
        }
        ASSERT_EQ(vus[0].size(), 3u) << quoi;
        ASSERT_EQ(vus[1].size(), 3u) << quoi;
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(essais::differences(vus[0][k], vus[1][k]), "") << quoi << " watch " << k;
    }
};

// MEM(3) gives w and m$ the kind `essais::genrenouveau`; MEM(5) writes the first
// byte of script 20's statements over itself, which drops the decoded forms
// in the middle of the run.
double memagittextes(double x)
{
    if (x == 3) {
        Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10, essais::genrenouveau);
        Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("m$")) + 10, essais::genrenouveau);
    }
    if (x == 5) {
        const int32_t p = Vexo::adressescript(20) + Vexo::EnteteScript::taille;
        Vexo::ecrireoctet(p, Vexo::lireoctet(p));
    }
    return x;
}

bool retourtexte(const Vexo::Enonce& e)
{
    return e.sorte == Vexo::Sorte::retoursi && (e.lettre == 'E' || e.lettre == 'F');
}

// A block that leaves by RETURN E or F of every kind of text (a literal, a
// named text, its own text local, an empty one, accents, a numeric variable
// written as a text), of worked-out numbers (halves rounded to even), of a
// comparison of each code; then on to its end when none is taken.
const char* const bloc =
    "SUBROUTINE(1)\ny = V1\nV3$(X, loc)\nRETURN(E, V1 - 2, deux)\nRETURN(F, 2, V1, 1, m$)\n"
    "RETURN(E, V1 * 0.5 - 2.5, V3$)\nRETURN(F, 4, V1, 10.5,)\nRETURN(E, V1 - 9, \xE9t\xE9 \xE0 No\xEBl)\n"
    "RETURN(F, 0, V1, 11, w$)\nRETURN(F, V1 - 6, V1, 12, V3)\nRETURN(F, 1, w, 1, m$)\ny = -1\n"
    "ENDSUB(A)\n"
    // Its own text local, not the caller's.
    "SUBROUTINE(2)\nRETURN(F, 3, V1, 2, V3$)\nRETURN(E, V1 - 4, V3$)\nENDSUB(A)\n";

// The programs, each on both paths once for each kind that MEM gives w and
// m$, the texts shown compared with the state.
void deuxchemins(const std::vector<std::vector<std::string>>& programmes)
{
    Vexo::installerfonction(Vexo::Instr::MEM, memagittextes);
    int decodes = 0;
    for (const auto& scripts : programmes)
        for (const uint8_t genre : {5, 8, 3}) {
            essais::genrenouveau = genre;
            const std::string d = essais::deuxchemins(
                [&] {
                    montres.clear();
                    ASSERT_EQ(essais::compiler(scripts), 0) << scripts[0];
                    DifferentielRetoursTextes::lancer();
                    for (std::size_t s = 0; s < scripts.size(); ++s)
                        if (const Vexo::Forme* f =
                                Vexo::formede(Vexo::adressescript(static_cast<int>(10 * (s + 1)))))
                            decodes += static_cast<int>(
                                std::count_if(f->enonces.begin(), f->enonces.end(), retourtexte));
                },
                [](essais::Instantane& i) { i.noter("montres", montres); });
            EXPECT_EQ(d, "") << scripts[0] << (scripts.size() > 1 ? scripts[1] : "")
                             << static_cast<int>(genre);
        }
    EXPECT_GT(decodes, 0);
}

// Returned or not from a called block, every kind of text and number, a
// number and a text whose kind changes under them (MEM(3)), the forms
// dropped in the middle (MEM(5)), the block's own text local; from the
// main script, returned (the run ends) or not, of a text element (left to
// the bytes) or not.
TEST_F(DifferentielRetoursTextes, RetoursAvecTextes)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 1\nm$(X, ab)\ns = 0\ni = 0\nLOOP(G, 0)\nCALL(A, 20, 1, i)\ns = s * 3 + y\n"
         "ENDLOOP(F, 14, 1, i)\n",
         bloc},
        {"w = 1\nm$(X, ab)\ni = 0\nLOOP(G, 0)\nIF(C, i = 7)\nq = MEM(3)\nENDIF(A)\nCALL(A, 20, 1, i)\n"
         "s = s * 3 + y\nENDLOOP(F, 14, 1, i)\nm$(J, !)\n",
         bloc},
        {"w = 1\nm$(X, ab)\ni = 0\nLOOP(G, 0)\nCALL(A, 20, 1, i)\nq = MEM(i)\nENDLOOP(F, 8, 1, i)\n", bloc},
        {"V3$(X, appelant)\ni = 0\nLOOP(G, 0)\nCALL(A, 20, 2, i)\nENDLOOP(F, 5, 1, i)\n", bloc},
        {"TABLE(A, t$, 4)\nt$[2](X, deux)\nt$[4](X, quatre)\ni = 0\nLOOP(G, 0)\nRETURN(F, 4, i, 3, t$[i])\n"
         "RETURN(E, i - 2.5, t$[2])\nENDLOOP(F, 6, 1, i)\n"},
        {"m$(X, ab)\nRETURN(F, 1, 2, 2, non)\nRETURN(E, 0.7, non plus)\nx = 1\nRETURN(E, -0.5, m$)\nx = 2\n"},
        {"V4$(X, fin)\nRETURN(F, 0, 3, 3, V4$)\nx = 1\n"},
    };
    deuxchemins(programmes);
}

// What the block shows and leaves for each V1, worked out by hand, on both
// paths: the first RETURN that holds shows its text (a literal as written,
// its leading space kept; the empty one; a numeric local's name) and y stays
// V1; none holds: nothing shown and y = -1.
TEST_F(DifferentielRetoursTextes, TexteMontreQuandLeRetourEstPris)
{
    struct Cas {
        int v1;
        const char* montre;
    };
    const Cas cas[] = {
        {0, " ab|"},  {1, ""},      {2, " deux|"}, {3, ""},     {4, " loc|"},
        {5, " loc|"}, {6, " loc|"}, {7, " V3|"},   {8, " V3|"}, {9, " \xE9t\xE9 \xE0 No\xEBl|"},
        {10, ""},     {11, "|"},    {14, "|"},
    };
    for (const bool decode : {false, true})
        for (const Cas& c : cas) {
            Vexo::activerdecodage(decode);
            montres.clear();
            ASSERT_EQ(
                essais::compiler({"w = 1\nm$(X, ab)\nCALL(A, 20, 1, " + std::to_string(c.v1) + ")\n", bloc}),
                0);
            lancer();
            EXPECT_EQ(montres, c.montre) << c.v1 << " " << decode;
            EXPECT_EQ(essais::nombre("y"), c.montre[0] ? c.v1 : -1) << c.v1 << " " << decode;
        }
}

// The whole state and the texts shown so far at every watch, the same on
// both paths, whichever statement of the block or of its caller the watch
// falls on (the statements put before the main script shift it).
TEST_F(DifferentielRetoursTextes, SurveillanceSurLesRetours)
{
    const std::vector<std::string> scripts = {
        "w = 1\nm$(X, ab)\ni = 0\nLOOP(G, 0)\nCALL(A, 20, 1, MOD(i, 14))\nENDLOOP(F, 100000, 1, i)\n", bloc};
    for (int decalage = 0; decalage < 12; ++decalage)
        surveillerdeuxchemins(essais::decales(scripts, decalage), std::to_string(decalage));
}

// Blocks guarded by RETURN E and F of literal texts of many lengths (one
// byte to past sixteen, the longest held out of the string's own room),
// each taken or passed at each call so that the text left by the guard
// before is shorter, as long or longer: F of plain numbers, of a code
// truncated and kept to 0 .. 5 (2.7, -1, 9, 0.5, a named variable), a
// minus local, a worked-out number; E of short worked-out numbers (halves rounded to even), of
// a named variable (whose kind MEM(3) changes), of a longer expression, of
// a comparison, of a plain local, the first after a guard of a text
// element (left to the bytes).
const char* const blocsLitteraux[] = {
    "SUBROUTINE(1)\ny = V1\nRETURN(F, 5, V1, 11, ge onze)\nRETURN(F, 2.7, V1, -2, x)\n"
    "RETURN(F, -1, V1, 7.5, sept et demi)\nRETURN(F, 9, V1, 10, dix ou plus ici)\n"
    "RETURN(F, 3, V1, -1.5, le plus bas de tous les textes longs)\nRETURN(F, 4, -V1, 0, moins)\n"
    "RETURN(F, 0.5, V1, 0, nul)\nRETURN(F, 1, V1, V1, jamais)\nRETURN(F, w, 1, 1, jamais deux)\n"
    "RETURN(F, 4, V1, 9, seize caracteres)\nRETURN(F, 2, V1, 3, huit car)\nRETURN(F, 0, V1, 5, quat)\n"
    "RETURN(F, 0, V1 * 4, 26, vingt-six)\ny = -1\nENDSUB(A)\n",
    "SUBROUTINE(1)\ny = V1\nRETURN(F, 4, V1, 100, t$[2])\nRETURN(E, MOD(V1, 4) - 1, quatre fois)\nRETURN(E, "
    "V1 * 2 - 7, trois et demi)\n"
    "RETURN(E, V1 - 0.5 - 5, cinq)\nRETURN(E, w * V1 - 9, neuf)\nRETURN(E, V1 / 4 - 2, huit \xE0 peu "
    "pr\xE8s)\n"
    "RETURN(E, V1 * 2 + 1 - 3 * 1 - 20, un texte de plus de seize octets)\nRETURN(E, V1 <> 10, dix)\n"
    "RETURN(E, V1, z)\ny = -1\nENDSUB(A)\n",
};

// Each of those blocks called with V1 from -3 to 12 by quarters, on both
// paths, w's kind changed under it half-way or not; then the state and the
// texts shown at every watch, wherever it falls.
TEST_F(DifferentielRetoursTextes, RetoursDeTextesLitteraux)
{
    const std::string appelant = "TABLE(A, t$, 3)\nw = 1\ni = -3\ns = 0\nLOOP(G, 0)\nCALL(A, 20, 1, i)\ns = "
                                 "s + y\nENDLOOP(F, 12, 0.25, i)\n";
    const std::string change =
        "TABLE(A, t$, 3)\nw = 1\ni = -3\ns = 0\nLOOP(G, 0)\nIF(C, i = 4)\nq = MEM(3)\nENDIF(A)\n"
        "CALL(A, 20, 1, i)\ns = s + y\nENDLOOP(F, 12, 0.25, i)\n";
    std::vector<std::vector<std::string>> programmes;
    for (const char* b : blocsLitteraux) {
        programmes.push_back({appelant, b});
        programmes.push_back({change, b});
    }
    deuxchemins(programmes);

    for (const char* b : blocsLitteraux)
        for (int decalage = 0; decalage < 14; ++decalage)
            surveillerdeuxchemins(
                essais::decales({"TABLE(A, t$, 3)\nw = 1\ni = -3\nLOOP(G, 0)\nCALL(A, 20, 1, "
                                 "i)\nENDLOOP(F, 100000, 0.25, i)\n",
                                 b},
                                decalage),
                b + std::to_string(decalage));
}

// Blocks whose guards each write a literal text longer than the one the
// guard before left, at each pass: F of plain numbers after E of a short
// worked-out number or after another F, the last of them the one whose
// text the run leaves (none holds at most passes); a text of more bytes
// than the string's own room, then written again in the room it made; a
// guard alone, first after the caller's text; the text of a guard that
// holds longer than the one before; a long text after a longer one.
const char* const blocsAllonges[] = {
    "SUBROUTINE(1)\nRETURN(E, MOD(V1, 7), sept)\nRETURN(F, 4, V1, 100, plus de sept)\ny = V1\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(F, 4, V1, 100, ab)\nRETURN(F, 2, V1, -5, plus long)\ny = V1\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(F, 4, V1, 30, trop grand)\nRETURN(E, MOD(V1, 10), dizaine)\ny = V1\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(E, MOD(V1, 5), e)\nRETURN(F, 5, V1, 100, un texte de plus de seize octets)\ny = "
    "V1\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(F, 1, V1, 1000, quatorze lettres)\ny = V1\nENDSUB(A)\n",
    "SUBROUTINE(1)\nRETURN(E, MOD(V1, 9), n)\nRETURN(F, 3, V1, 12, douze ou moins)\ny = V1\nENDSUB(A)\n",
    // (and one of more than sixteen bytes after a longer one)
    "SUBROUTINE(1)\nRETURN(F, 4, V1, 100, le plus long des deux textes ici)\n"
    "RETURN(E, MOD(V1, 6), un texte de dix-sept)\ny = V1\nENDSUB(A)\n",
    // (and a guard after a statement that read an element, whose traces
    // the guard's number replaces)
    "SUBROUTINE(1)\nx = t[2] + V1\nRETURN(E, MOD(V1, 4), quatre)\ny = V1\nENDSUB(A)\n",
};

// Each of those blocks called from a loop whose text before the call is
// shorter (m$ written, or none), on both paths, with w's kind changed
// half-way or not; then the state and the texts shown at every watch,
// wherever it falls.
TEST_F(DifferentielRetoursTextes, TextesPlusLongsQueCeluiDAvant)
{
    const std::string appelant = "TABLE(A, t, 3)\nw = 1\nm$(X, ab)\ni = 0\nLOOP(G, 0)\nCALL(A, 20, 1, i)\n"
                                 "s = s + y\nENDLOOP(F, 40, 1, i)\n";
    const std::string change = "TABLE(A, t, 3)\nw = 1\nm$(X, ab)\ni = 0\nLOOP(G, 0)\nIF(C, i = 20)\nq = "
                               "MEM(3)\nENDIF(A)\n"
                               "CALL(A, 20, 1, i)\ns = s + y\nENDLOOP(F, 40, 1, i)\n";
    std::vector<std::vector<std::string>> programmes;
    for (const char* b : blocsAllonges) {
        programmes.push_back({appelant, b});
        programmes.push_back({change, b});
    }
    deuxchemins(programmes);

    for (const char* b : blocsAllonges)
        for (int decalage = 0; decalage < 8; ++decalage)
            surveillerdeuxchemins(
                essais::decales({"TABLE(A, t, 3)\nw = 1\ni = 0\nLOOP(G, 0)\nCALL(A, 20, 1, MOD(i, "
                                 "40))\nENDLOOP(F, 100000, 1, i)\n",
                                 b},
                                decalage),
                b + std::to_string(decalage));
}

// A block guarded by RETURN E of remainders by literals (odd, even, a power
// of two, negative, the greatest whole one, 1), of a local and of a named
// variable whose kind MEM(3) changes, called with numbers whose remainders
// are 0 or not: negative ones, halves rounded to even, the ends of the
// whole numbers' range and past them (where MOD gives its divisor); two
// divisors in turn at each call.
const char* const blocRestes =
    "SUBROUTINE(1)\ny = V1\nRETURN(E, MOD(V1, 1000), mille)\nRETURN(E, MOD(V1, -8), moins huit)\n"
    "RETURN(E, MOD(w, 6), six)\nRETURN(E, MOD(V1, 12), douze)\nRETURN(E, MOD(V1, 7), sept)\n"
    "RETURN(E, MOD(V1, 2147483647), grand)\nRETURN(E, MOD(V1, 1), un)\ny = -1\nENDSUB(A)\n";

TEST_F(DifferentielRetoursTextes, RestesParDesLitteraux)
{
    std::string appelant = "TABLE(A, t, 3)\nw = 1\ns = 0\n";
    for (const char* v : {"-2147483648", "-2147483649", "2147483647",  "2147483648", "2147483647.5", "-7000",
                          "-12",         "-0.5",        "0.5",         "1.5",        "2.5",          "3.5",
                          "6",           "7",           "8",           "13",         "14",           "24",
                          "49",          "3000000000",  "-4294967296", "12.5"}) {
        appelant += "CALL(A, 20, 1, " + std::string(v) + ")\ns = s * 3 + y\n";
        appelant += "w = w + 1\n";
    }
    const std::string boucle = "w = 1\ni = -60\nLOOP(G, 0)\nIF(C, i = 20)\nq = MEM(3)\nENDIF(A)\n"
                               "CALL(A, 20, 1, i * 3.5)\ns = s * 3 + y\nw = w + 1\nENDLOOP(F, 60, 1, i)\n";
    deuxchemins({{appelant, blocRestes}, {boucle, blocRestes}});

    for (int decalage = 0; decalage < 8; ++decalage)
        surveillerdeuxchemins(essais::decales({"w = 1\ni = 0\nLOOP(G, 0)\nCALL(A, 20, 1, MOD(i, 5000) - "
                                               "2500)\nw = w + 1\nENDLOOP(F, 100000, 1, i)\n",
                                               blocRestes},
                                              decalage),
                              std::to_string(decalage));
}

// RETURN E of the remainder of a local, a named variable and a literal by
// each whole literal that MOD takes from its steps (1, even and odd ones,
// powers of two and their multiples, both signs, the ends of the whole
// numbers' range), called with numbers whose remainder is 0 or not near
// every edge: 0, halves rounded to even, multiples of the divisors and
// their neighbours, the ends of the range, just inside and just past them,
// past 32 bits where the low bits would divide. Those three are marked to
// be run by their own test of the remainder, not the one of a remainder
// and a step after it before them.
TEST_F(DifferentielRetoursTextes, RestesNulsAuxBornes)
{
    const char* const diviseurs[] = {
        "1",    "2",     "-2",     "3",         "6",          "7",           "1000",       "-1000",
        "1024", "-1024", "196608", "999999999", "2147483647", "-2147483647", "1073741824", "-2147483648"};
    // clang-format off
    const char* const nombres[] = {
        "0", "-0.5", "0.5", "1.5", "2.5", "-1", "1", "3", "7", "12", "49", "-3000", "3000", "1000", "-1000",
        "1024", "-1024", "65536", "196608", "-196608", "393216", "999999999", "1999999998", "1073741824",
        "-1073741824", "2147483647", "2147483647.49", "2147483647.5", "2147483648", "2147484648",
        "-2147483647", "-2147483648", "-2147483648.5", "-2147483648.6", "-2147483649", "4294968296",
        "-4294967296", "10000000000"};
    // clang-format on
    std::vector<std::vector<std::string>> programmes;
    int marques = 0;
    for (const char* d : diviseurs) {
        const std::string bloc = std::string("SUBROUTINE(1)\ny = 4\nRETURN(E, MOD(V1, ") + d +
                                 ") - 1, reste un)\ny = 3\nRETURN(E, MOD(V1, " + d +
                                 "), locale)\ny = 2\nRETURN(E, MOD(u, " + d + "), nom)\ny = 1\n" +
                                 "RETURN(E, MOD(-2147483648, " + d + "), bout)\ny = 0\nENDSUB(A)\n";
        std::string appelant = "w = 1\ns = 0\n";
        for (std::size_t k = 0; k < std::size(nombres); ++k)
            appelant += std::string("u = ") + nombres[(k + 5) % std::size(nombres)] + "\nCALL(A, 20, 1, " +
                        nombres[k] + ")\ns = s * 4 + y\n";
        programmes.push_back({appelant, bloc});

        Vexo::activerdecodage(true);
        ASSERT_EQ(essais::compiler({"CALL(A, 20, 1, 0)\n", bloc}), 0) << d;
        lancer();
        if (const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(20)))
            marques +=
                static_cast<int>(std::count_if(f->enonces.begin(), f->enonces.end(), [](const auto& e) {
                    return retourtexte(e) && (e.cible & Vexo::rapide::retourtextereste) != 0;
                }));
    }
    EXPECT_EQ(marques, 3 * static_cast<int>(std::size(diviseurs)));
    deuxchemins(programmes);
}

} // namespace
