// Runs across scripts and from run to run: user instructions, persistence,
// the reset, and the stop flag.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/text/numbers.h"
#include "script/interpreter/essais.h"
#include "script/interpreter/vexo_fonctions.h"
#include "script/interpreter/vexo_forme.h"
#include "script/interpreter/vexo_interne.h"

namespace
{

// The run loop's truncation gives std::trunc's bits, the sign of a zero and
// the numbers beyond the 64-bit integers included.
TEST(Execution, TroncatureCommeLaBibliotheque)
{
    const double inf = std::numeric_limits<double>::infinity();
    auto verifier = [&] {
        for (const double v : {0.0, -0.0, 0.5, -0.5, 2.7, -2.7, 255.99, -1e-300, 4503599627370495.5,
                               -4503599627370495.5, 9007199254740993.0, 9223372036854775807.0,
                               -9223372036854775808.0, 1.8446744073709552e19, -1e300, inf, -inf}) {
            EXPECT_EQ(std::bit_cast<uint64_t>(Vexo::tronquer(v)), std::bit_cast<uint64_t>(std::trunc(v)))
                << v;
        }
        EXPECT_TRUE(std::isnan(Vexo::tronquer(std::numeric_limits<double>::quiet_NaN())));
    };
    verifier();
#if defined(__x86_64__)
    // Without the one-instruction rounding, by the conversion.
    const bool materiel = Vexo::troncaturemateriel;
    Vexo::troncaturemateriel = false;
    verifier();
    Vexo::troncaturemateriel = materiel;
#endif
}

// ENT and MOD worked out inline give the library's floor and the remainder
// of the numbers rounded halves to even, bit for bit, whatever the numbers.
TEST(Execution, FonctionsEnLigneCommeLaBibliotheque)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double valeurs[] = {0.0,          -0.0,
                              0.5,          -0.5,
                              1.5,          2.5,
                              -2.5,         7,
                              -7,           3,
                              -3,           -1,
                              2.7,          -2.7,
                              1e-300,       -1e-300,
                              2147483647,   -2147483648,
                              2147483647.5, -2147483648.5,
                              2147483648,   4503599627370495.5,
                              1e300,        inf,
                              -inf,         nan};
    auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    auto reste = [](double a, double b) {
        int32_t x, y;
        if (!numtext::toInt32(a, x) || !numtext::toInt32(b, y) || y == 0)
            return b;
        return y == -1 ? 0.0 : static_cast<double>(x % y);
    };
    auto verifier = [&] {
        for (const double a : valeurs) {
            EXPECT_EQ(bits(Vexo::fonctionenligne(0, a, 0)), bits(std::floor(a))) << a;
            for (const double b : valeurs)
                EXPECT_EQ(bits(Vexo::fonctionenligne(24, a, b)), bits(reste(a, b))) << a << " " << b;
        }
    };
    verifier();
#if defined(__x86_64__)
    const bool materiel = Vexo::troncaturemateriel;
    Vexo::troncaturemateriel = false;
    verifier();
    Vexo::troncaturemateriel = materiel;
#endif
}

// The string operation T writes whole numbers at once: the same text as
// rounding to the decimals then writing, for every count of decimals, over
// an empty text, a shorter one and a longer one (whole numbers are written
// over the old text in place).
TEST(Execution, NombreEcritParTCommeParLArrondi)
{
    const double valeurs[] = {0.0,
                              -0.0,
                              1,
                              -1,
                              7,
                              9,
                              10,
                              -10,
                              99,
                              100,
                              -101,
                              12345678901234.0,
                              -1234567890123.0,
                              123456,
                              -98765,
                              1e6,
                              9e6,
                              9007199,
                              900719925474099.0,
                              4503599627370496.0,
                              1e15,
                              1e16,
                              1e300,
                              0.5,
                              2.5,
                              -1.25,
                              1.0 / 3,
                              123.456789012345,
                              1e-7,
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    const int16_t avant = Vexo::nbdecimales;
    for (int d = 0; d <= 15; ++d) {
        Vexo::nbdecimales = static_cast<int16_t>(d);
        for (const double x : valeurs) {
            std::string attendu;
            if (d < 1) {
                attendu = numtext::text(std::trunc(x));
            } else {
                const double f = std::pow(10.0, d);
                double r = numtext::roundHalfEven(x * f) / f;
                if (!std::isfinite(r))
                    r = x;
                attendu = Vexo::normalisernombre(numtext::text(r));
            }
            for (const char* ancien : {"", "ancien", "un ancien texte bien plus long que le nombre"}) {
                std::string t = ancien;
                Vexo::ecrirenombreT(x, t);
                EXPECT_EQ(t, attendu) << x << " " << d << " " << ancien;
            }
        }
    }
    Vexo::nbdecimales = avant;
}

TEST(Execution, InstructionUtilisateurDepuisSaDeclaration)
{
    Module1::videdeclarations();
    Module1::tabcmdutil[0][2] = "DOUBLE";
    // Letter B: V1 absent, V2 a number, V3 a text.
    Module1::tabcmdutil[2][2] = "B|double|2|0|1|a|0|1|1|b|0|1|0|c|0";
    Vexo::initsyntaxe();
    Vexo::razinterpreteur(1);
    Vexo::initmoteur();
    Vexo::textesource = "V1 = 5\nDOUBLE(B,2.5,abc)\nfini = 1\n";
    Vexo::compiler(10, 0);
    ASSERT_EQ(Vexo::etatexec, 0);
    Vexo::textesource = "SUBROUTINE(2)\nr = V2 * 2\nq = V0\nt$(X,V3$)\nENDSUB(A)\n";
    Vexo::compiler(20, 0);
    ASSERT_EQ(Vexo::etatexec, 0);
    Vexo::ecrirereel(Vexo::adresselocale(20, 1), 7);
    Vexo::executer(10, 1);
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(essais::nombre("r"), 5);
    EXPECT_EQ(essais::nombre("q"), 2);
    EXPECT_EQ(essais::texte("t$"), "abc");
    EXPECT_EQ(essais::locale(20, 1), 7); // absent argument: V1 kept
    EXPECT_EQ(essais::nombre("fini"), 1);

    // A letter without a declaration: status 2, nothing read.
    Vexo::textesource = "DOUBLE(C,1)\n";
    Vexo::compiler(10, 0);
    if (Vexo::etatexec == 0) {
        Vexo::executer(10, 1);
        EXPECT_EQ(Vexo::etatexec, 2);
    }
    Module1::videdeclarations();
}

TEST(Execution, ValeursQuiDurentDUnLancementALAutre)
{
    ASSERT_EQ(essais::compiler({"n = n + 1\nV5 = V5 + 2\ns$(J,x)\n"}), 0);
    for (int i = 0; i < 3; ++i)
        Vexo::executer(10, 1);
    EXPECT_EQ(essais::nombre("n"), 3);
    EXPECT_EQ(essais::locale(10, 5), 6);
    EXPECT_EQ(essais::texte("s$"), "xxx");
}

TEST(Execution, ArgumentDuLancementEtBloc)
{
    ASSERT_EQ(essais::compiler({"SUBROUTINE(1, 2)\na = V0\nENDSUB(A)\n"}), 0);
    Vexo::executer(10, 2);
    EXPECT_EQ(essais::nombre("a"), 2);
    EXPECT_EQ(Vexo::etatexec, 0);
    Vexo::executer(10, 3);
    EXPECT_EQ(Vexo::drapretour, 1);
    EXPECT_EQ(essais::nombre("a"), 2);
    Vexo::executer(25, 1); // 25 runs script 20: absent, nothing runs
    EXPECT_EQ(Vexo::etatexec, 0);
}

TEST(Execution, LaRemiseAZeroEffaceLesPositionsDuCode)
{
    ASSERT_EQ(essais::compiler({"IF(A, 1)\nMARKER(E, 0, 9)\nMARKER(N, 1)\n"}), 0);
    Vexo::executer(10, 1);
    EXPECT_NE(Vexo::posretest[1], 0);
    EXPECT_NE(Vexo::posretourmarq[1], 0);
    EXPECT_NE(Vexo::signetmarq[1], 0);
    Vexo::razinterpreteur(0);
    EXPECT_EQ(Vexo::posretest[1], 0);
    EXPECT_EQ(Vexo::posretourmarq[1], 0);
    EXPECT_EQ(Vexo::signetmarq[1], 0);
}

int appelsreinit = 0;

TEST(Execution, LaRemiseAZeroLanceLesEtapesDesAutresFamilles)
{
    // The file instructions close their channels through such a step.
    static bool ajoute = false;
    if (!ajoute)
        Vexo::ajouterreinit([] { ++appelsreinit; });
    ajoute = true;
    int avant = appelsreinit;
    Vexo::razinterpreteur(0);
    EXPECT_EQ(appelsreinit, avant + 1);
}

TEST(Execution, LeDrapeauDEchappementArreteUneBoucleSansFin)
{
    ASSERT_EQ(essais::compiler({"LOOP(D)\nn = n + 1\nENDLOOP(C)\n"}), 0);
    struct Hote : Vexo::HoteMoteur {
        void surveiller() override { Vexo::escprg = 1; }
    } hote;
    Vexo::fixerhotemoteur(&hote);
    Vexo::executer(10, 1);
    Vexo::fixerhotemoteur(nullptr);
    Vexo::escprg = 0;
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_GE(essais::nombre("n"), 30000);
}

// IF G runs its IF again after a turn to the window: a loop whose body
// works lets the window process its pending events (no wait) once a tick of
// the coarse clock at most, one that has nothing but IF G waits on the window each pass
// until one of its events (here the host's third turn) ends it. The long
// loop is ended by the host's second turn, however quick its passes.
TEST(Execution, IfGRepeteEnCedantLaMain)
{
    struct Hote : Vexo::HoteMoteur {
        int attentes = 0, passages = 0, fin = 3;
        void ceder(int ms) override
        {
            ++(ms <= 0 ? passages : attentes);
            const int k = Vexo::cherchervariable("k");
            if (k != 0 && attentes + passages == fin)
                Vexo::ecrirereel(Vexo::adressevariable(k) + 12, 1);
        }
    };
    {
        Hote hote;
        Vexo::fixerhotemoteur(&hote);
        ASSERT_EQ(essais::compiler({"n = 0\nIF(A, n < 5)\nn = n + 1\nIF(G)\n"}), 0);
        Vexo::executer(10, 1);
        Vexo::fixerhotemoteur(nullptr);
        EXPECT_EQ(Vexo::etatexec, 0);
        EXPECT_EQ(essais::nombre("n"), 5);
        EXPECT_EQ(hote.attentes, 0);
        EXPECT_LE(hote.passages, 3);
    }
    {
        Hote hote;
        hote.fin = 2;
        Vexo::fixerhotemoteur(&hote);
        ASSERT_EQ(
            essais::compiler({"k = 0\nn = 0\nIF(C, k = 0, n < 500000000)\nn = n + 1\nIF(G)\nENDIF(A)\n"}), 0);
        Vexo::executer(10, 1);
        Vexo::fixerhotemoteur(nullptr);
        EXPECT_EQ(Vexo::etatexec, 0);
        EXPECT_EQ(hote.attentes, 0);
        EXPECT_EQ(hote.passages, 2); // the loop went on until the host ended it
        EXPECT_LT(essais::nombre("n"), 500000000);
        EXPECT_GT(essais::nombre("n"), 2 * hote.passages); // many passes a turn, not one
    }
    Hote hote;
    Vexo::fixerhotemoteur(&hote);
    ASSERT_EQ(essais::compiler({"k = 0\nIF(C, k = 0)\n  ! attend\n  IF(G)\nENDIF(A)\nfin = 1\n"}), 0);
    Vexo::executer(10, 1);
    Vexo::fixerhotemoteur(nullptr);
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(essais::nombre("fin"), 1);
    EXPECT_EQ(hote.attentes, 3);
    EXPECT_EQ(hote.passages, 0);
}

TEST(Execution, RetourAAvecPassageAUnAutreScript)
{
    ASSERT_EQ(essais::compiler({"CALL(A, 20, 1)\nfin = 1\n", "SUBROUTINE(1)\nRETURN(A, 30, 2)\nENDSUB(A)\n",
                                "SUBROUTINE(2)\nq = V0\nENDSUB(A)\n"}),
              0);
    Vexo::executer(10, 1);
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(essais::nombre("q"), 2);
    EXPECT_EQ(essais::nombre("fin"), 1);
}

TEST(Execution, UnIfSansFinNePassePasDansLeScriptSuivant)
{
    ASSERT_EQ(essais::compiler({"IF(A, 0)\na = 1\n", "b = 1\n"}), 0);
    Vexo::executer(10, 1);
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(essais::nombre("a"), 0);
    EXPECT_EQ(essais::nombre("b"), 0);
}

} // namespace

namespace
{

TEST(Execution, HandlerAbsentPasseEtAppelDirect)
{
    // An instruction whose family is not installed is stepped over whole.
    ASSERT_EQ(essais::compiler({"MESSAGEBOX(G, 2 + 3)\na = 1\n", "SUBROUTINE(7)\nq = V0\nENDSUB(A)\n"}), 0);
    Vexo::executer(10, 1);
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(essais::nombre("a"), 1);
    EXPECT_EQ(essais::nombre("q"), 0);

    // A handler that fires a script reads its operands, then calls directly;
    // the run comes back to the statement after it.
    Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, [] {
        Vexo::lirelettre();
        Vexo::lireoperande(Vexo::modenombre);
        if (Vexo::etatexec != 0)
            return;
        Vexo::execcall(1, 20, static_cast<int16_t>(Vexo::valnum + 2));
    });
    Vexo::executer(10, 1);
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(essais::nombre("q"), 7);
    EXPECT_EQ(essais::nombre("a"), 1);
    Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, Vexo::passerenonce);
}

} // namespace

// Present only in a program linked with the address sanitizer, whose
// allocator stops the program where memory runs out (and whose reserve
// cannot fit a bounded address space); the tests' own code is not built
// with it, so the program is asked, not the compiler.
extern "C" void __asan_init() __attribute__((weak));

// A text doubled until the system gives no more memory ends the run as a
// full store does, the program going on and the text keeping the value it
// had before the statement that failed. Run in a child process whose
// address space is bounded. `doubler` is the statement that makes it
// `facteur` times as long (made by the passes at each pass, as the L).
[[noreturn]] void doublerjusquaufond(const char* doubler, double facteur)
{
    if (essais::compiler({std::string("h$(X, abcdefghij)\nn = 0\nLOOP(A, 60)\n") + doubler +
                          "\nh$(L, l)\nn = n + 1\nq = MOD(n * 3, 7)\nENDLOOP(A)\n"}) != 0)
        std::_Exit(3);
    long pages = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    const rlimit borne{static_cast<rlim_t>(pages) * 4096 + (rlim_t(512) << 20), RLIM_INFINITY};
    if (pages == 0 || setrlimit(RLIMIT_AS, &borne) != 0)
        std::_Exit(4);
    Vexo::executer(10, 1);
    // (the passes made the statement)
    const Vexo::Forme* forme = Vexo::formede(Vexo::adressescript(10));
    if (forme == nullptr ||
        std::none_of(forme->mouvements.begin(), forme->mouvements.end(),
                     [](const Vexo::MouvementCorps& m) { return m.sorte == Vexo::Mouvement::appeler; }))
        std::_Exit(5);
    const double n = essais::nombre("n");
    // Each pass doubles the text and then reads its length back: the pass
    // that failed left both as the one before it did, and n the passes
    // made before it (the first text of 11 characters, the blank after the
    // comma kept). (The text's length read in place: a copy of it may not
    // fit.)
    const double taille = static_cast<double>(
        Vexo::vartextes[Vexo::lireoctet(Vexo::adressevariable(Vexo::cherchervariable("h$")) + 11)].size());
    const bool garde =
        n > 5 && n < 60 && taille == essais::nombre("l") && taille == 11 * std::pow(facteur, n);
    std::_Exit(Vexo::etatexec == Vexo::etatplein && garde ? 0 : 1);
}

TEST(Execution, UnTexteQuiNePeutPlusGrandirFinitLeLancement)
{
    if (__asan_init != nullptr)
        GTEST_SKIP() << "the address sanitizer stops the program where memory runs out";
    const std::pair<const char*, double> cas[] = {{"h$(J, h$, h$)", 3}, {"h$(X, h$, h$)", 2}};
    for (const auto& [doubler, facteur] : cas)
        EXPECT_EXIT(doublerjusquaufond(doubler, facteur), ::testing::ExitedWithCode(0), "") << doubler;
}
