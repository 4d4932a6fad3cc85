// CLOCK: the clocks' settings, their ticks on the recording host (a tick
// during a run is dropped, not queued), K, and the time texts.
#include <QDate>
#include <QLocale>
#include <cstdio>
#include <ctime>
#include <thread>

#include "script/instructions/essaisinstr.h"
#include "tests/support/attendre.h"

namespace
{

using namespace essaisinstr;

class Clock : public Fixture, public ::testing::WithParamInterface<Cas>
{
};

TEST_P(Clock, Programmes)
{
    verifier(GetParam());
}

const std::string cible = "SUBROUTINE(3, 7)\nappele = V0\nfois = fois + 1\nENDSUB(A)\n";

INSTANTIATE_TEST_SUITE_P(
    Cas, Clock,
    ::testing::Values(
        Cas{"d_intervalle_0_sans_effet",
            {"CLOCK(G, 0, 30, 7)\nCLOCK(D, 0, 0, 40, 2)\nCLOCK(J, 0, s, b)\nCLOCK(I, 0, i)\n"},
            {N("s", 30), N("b", 7), N("i", 0)}},
        Cas{"d_puis_marche_arret",
            {"CLOCK(D, 2, 250, 20, 3)\nCLOCK(H, 2, h0)\nCLOCK(E, 2, 1)\nCLOCK(H, 2, h1)\nCLOCK(E, 2, 0)\n"
             "CLOCK(H, 2, h2)\nCLOCK(I, 2, i)\nCLOCK(J, 2, s, b)\n"},
            {N("h0", 0), N("h1", 1), N("h2", 0), N("i", 250), N("s", 20), N("b", 3)}},
        Cas{"intervalle_refuse_au_dela_de_65535",
            {"CLOCK(F, 1, 500)\nCLOCK(F, 1, 70000)\nCLOCK(F, 1, 0)\nCLOCK(I, 1, i)\nCLOCK(D, 1, 80000, 40, "
             "1)\n"
             "CLOCK(I, 1, i2)\nCLOCK(J, 1, s, b)\n"},
            {N("i", 500), N("i2", 500), N("s", 40), N("b", 1)}},
        Cas{"horloge_limitee", {"CLOCK(G, 12, 30, 7)\nCLOCK(J, 8, s, b)\n"}, {N("s", 30), N("b", 7)}},
        // I's clock truncated and held to 0 .. 8, no number giving 0.
        Cas{"i_horloge_limitee",
            {"CLOCK(F, 8, 900)\nCLOCK(F, 0, 40)\nCLOCK(F, 2, 70)\nCLOCK(I, 12, a)\nCLOCK(I, -3, b)\n"
             "CLOCK(I, 2.9, c)\nz = 0 / 0\nCLOCK(I, z, d)\nCLOCK(I, 7.99, e)\n"},
            {N("a", 900), N("b", 40), N("c", 70), N("d", 40), N("e", 0)}},
        Cas{"k_appelle_maintenant",
            {"CLOCK(G, 0, 25, 3)\nCLOCK(K, 0)\napres = appele + 1\n", cible},
            {N("appele", 3), N("apres", 4)}},
        Cas{"k_sans_script", {"CLOCK(G, 0, 0, 3)\nCLOCK(K, 0)\n", cible}, {N("fois", 0)}},
        Cas{"k_script_absent", {"CLOCK(G, 0, 30, 3)\nCLOCK(K, 0)\n", cible}, {}, 5},
        // Each K calls what the tag says then: after G and D, clock by
        // clock, script 0 and the numbers truncated; a block's RETURN A
        // into the caller's locals.
        Cas{"k_suit_l_etiquette",
            {"CLOCK(G, 0, 20, 3)\nCLOCK(K, 0)\na = appele\nCLOCK(G, 0, 20, 5)\nCLOCK(K, 0)\nb = appele\n"
             "CLOCK(D, 0, 10, 20, 8)\nCLOCK(K, 0)\nc = appele\nCLOCK(G, 1, 25, 7)\nCLOCK(K, 1)\nd = appele\n"
             "CLOCK(K, 0)\ne = appele\nCLOCK(G, 0, 0, 3)\nCLOCK(K, 0)\nCLOCK(G, 0, 20.9, 5.7)\nCLOCK(K, 0)\n"
             "f = appele\nCLOCK(G, 2, 20, 4)\nCLOCK(K, 2)\nr = V0\n",
             "SUBROUTINE(3, 5, 7, 8)\nappele = V0\nfois = fois + 1\nENDSUB(A)\nSUBROUTINE(4)\nRETURN(A, 0, "
             "V0 * "
             "10)\n"},
            {N("a", 3), N("b", 5), N("c", 8), N("d", 7), N("e", 8), N("f", 5), N("r", 40), N("@10:0", 40),
             N("fois", 6)}},
        // G's tag and what K calls through it: numbers beyond 16 bits
        // (the call takes their low 16), truncated, beyond 32 bits (no
        // call) and beyond 15 digits; J reads the numbers whole.
        Cas{"g_puis_k_et_j",
            {"CLOCK(G, 0, 65556, 65539)\nCLOCK(K, 0)\na = appele\nCLOCK(J, 0, s, b)\nCLOCK(G, 0, 20, 7.9)\n"
             "CLOCK(K, 0)\nc = appele\nCLOCK(G, 0, 3E9, 3)\nCLOCK(K, 0)\nCLOCK(J, 0, s2, b2)\n"
             "CLOCK(G, 0, 1E16, 3)\nCLOCK(K, 0)\nCLOCK(J, 0, s3, b3)\nCLOCK(G, 0, 20, 3)\nCLOCK(K, 0)\n"
             "d = appele\n",
             cible},
            {N("a", 3), N("s", 65556), N("b", 65539), N("c", 7), N("s2", 3e9), N("b2", 3), N("s3", 1e16),
             N("b3", 3), N("d", 3), N("fois", 3)}},
        Cas{"k_en_boucle_l_etiquette_changee",
            {"LOOP(A, 4)\nj = j + 1\nCLOCK(G, 0, 20, j)\nCLOCK(K, 0)\nt = t + appele\nENDLOOP(A)\n",
             "SUBROUTINE(1, 2, 3, 4)\nappele = V0 * V0\nENDSUB(A)\n"},
            {N("t", 30), N("j", 4)}},
        Cas{"k_puis_script_absent",
            {"CLOCK(G, 0, 20, 7)\nCLOCK(K, 0)\nCLOCK(G, 0, 30, 7)\nCLOCK(K, 0)\nfin = 1\n", cible},
            {N("fois", 1), N("fin", 0)},
            5},
        Cas{"minutes_secondes",
            {"CLOCK(L, 59, a$)\nCLOCK(L, 60, b$)\nCLOCK(L, 75, c$)\nCLOCK(L, 3725, d$)\nCLOCK(L, 0, "
             "e$)\nCLOCK(L, -5, f$)\n"},
            {T("a$", "00:59"), T("b$", "01:00"), T("c$", "01:15"), T("d$", "62:05"), T("e$", "00:00"),
             T("f$", "00:-5")}},
        Cas{"texte_vers_un_litteral", {"CLOCK(L, 5, texte)\n"}, {}, 1}));

TEST_F(Clock, TimeTexts)
{
    ASSERT_EQ(essais::lancer({"CLOCK(B, h$)\nCLOCK(C, d$)\nCLOCK(M, m)\n"}), 0);
    EXPECT_EQ(essais::texte("h$").size(), 8u);
    EXPECT_EQ(essais::texte("h$")[2], ':');
    EXPECT_FALSE(essais::texte("d$").empty());
    double m = essais::nombre("m");
    EXPECT_GE(m, 0);
    EXPECT_LT(m, 86400);
}

// B, C and M give the local clock's time and date as the system writes them,
// in the zone of the moment: TZ changed between two runs, nothing else
// reading the zone meanwhile (the expected values worked out from UTC and
// the zone's offset).
TEST_F(Clock, TimeTextsAreThoseOfTheLocalClock)
{
    const QByteArray avant = qgetenv("TZ");
    const auto maintenant = [] {
        timespec ts{};
        ::clock_gettime(CLOCK_REALTIME, &ts);
        return ts;
    };
    struct Zone {
        const char* tz;
        int decalage; // seconds east of UTC
    };
    for (const Zone z : {Zone{"UTC0", 0}, Zone{"IST-5:30", 19800}, Zone{"NST+3:30", -12600}}) {
        qputenv("TZ", z.tz);
        // The zone counts from the next second: waited for, then the run
        // within one second (tried again when a second passed).
        // Past the second's first tenth, so that the milliseconds show.
        const time_t depart = maintenant().tv_sec;
        ASSERT_TRUE(testenv::attendre([&] { return maintenant().tv_sec != depart; }));
        bool vu = false;
        for (int essai = 0; essai < 20 && !vu; ++essai) {
            ASSERT_TRUE(testenv::attendre([&] { return maintenant().tv_nsec >= 100000000; }));
            const timespec t0 = maintenant();
            ASSERT_EQ(essais::lancer({"CLOCK(B, h$)\nCLOCK(C, d$)\nCLOCK(M, m)\n"}), 0);
            const timespec t1 = maintenant();
            if (t0.tv_sec != t1.tv_sec)
                continue;
            vu = true;
            const time_t local = t0.tv_sec + z.decalage;
            std::tm t{};
            ::gmtime_r(&local, &t);
            char h[16];
            std::snprintf(h, sizeof h, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
            EXPECT_EQ(essais::texte("h$"), h) << z.tz;
            EXPECT_EQ(essais::texte("d$"),
                      QLocale::system()
                          .toString(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QLocale::ShortFormat)
                          .toStdString())
                << z.tz;
            const double jour = (t.tm_hour * 60 + t.tm_min) * 60 + t.tm_sec;
            const double m = essais::nombre("m");
            EXPECT_GE(m, jour + (t0.tv_nsec / 1000000) / 1000.0) << z.tz;
            EXPECT_LE(m, jour + (t1.tv_nsec / 1000000) / 1000.0) << z.tz;
        }
        EXPECT_TRUE(vu) << z.tz;
    }
    if (avant.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", avant);
    ::tzset();
}

TEST_F(Clock, TagWithoutColon)
{
    ASSERT_EQ(essais::compiler({"CLOCK(J, 0, s, b)\nCLOCK(K, 0)\n", cible}), 0);
    Vexo::horloges[0].etiquette = " 12 ";
    Vexo::executer(10, 1);
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(essais::nombre("s"), 0);
    EXPECT_EQ(essais::nombre("b"), 12);
    EXPECT_EQ(essais::nombre("fois"), 0);
}

// K on tags written straight into the clock (as the window's own tags
// may be): each one run in turn on the same clock, the bytes of one
// changed in place between two runs.
TEST_F(Clock, KReadsTheTagItIsGiven)
{
    ASSERT_EQ(essais::compiler({"appele = 0\nfin = 0\nCLOCK(K, 0)\nfin = 1\n",
                                "SUBROUTINE(3, 7, 20)\nappele = V0\nfois = fois + 1\nENDSUB(A)\n"}),
              0);
    struct Etiquette {
        std::string etiquette;
        int etat;      // the run's status
        double appele; // V0 of the block called, 0 when none
    };
    const Etiquette etiquettes[] = {
        {"20:3", 0, 3},
        {"20:7", 0, 7},
        {"", 0, 0},
        {"   ", 0, 0},
        {" 25:3 ", 0, 3},
        {"0:7", 0, 0},
        {"20", 0, 0},
        {"0.9:7", 0, 0},
        {"20:20.6", 0, 20},
        {"30:3", 5, 0},
        {"65556:7", 0, 7},
        {"20:65539", 0, 3},
        {"-20:3", 5, 0},
        {"20:3", 0, 3},
        // Long tags, the same twice, then of 255 bytes, then the short
        // one before them again.
        {std::string(26, ' ') + "20:7", 0, 7},
        {std::string(26, ' ') + "20:7", 0, 7},
        {std::string(26, ' ') + "20:3", 0, 3},
        {std::string(251, ' ') + "20:3", 0, 3},
        {std::string(251, ' ') + "20:7", 0, 7},
        {"20:3", 0, 3},
    };
    double fois = 0;
    for (const Etiquette& t : etiquettes) {
        Vexo::horloges[0].etiquette = t.etiquette;
        Vexo::executer(10, 1);
        fois += t.appele != 0 ? 1 : 0;
        EXPECT_EQ(Vexo::etatexec, t.etat) << t.etiquette;
        EXPECT_EQ(essais::nombre("appele"), t.appele) << t.etiquette;
        EXPECT_EQ(essais::nombre("fois"), fois) << t.etiquette;
        EXPECT_EQ(essais::nombre("fin"), t.etat == 0 ? 1 : 0) << t.etiquette;
    }
    // The same tag's bytes changed in place, its length kept.
    Vexo::horloges[0].etiquette = "20:3";
    Vexo::executer(10, 1);
    EXPECT_EQ(essais::nombre("appele"), 3);
    Vexo::horloges[0].etiquette[3] = '7';
    Vexo::executer(10, 1);
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(essais::nombre("appele"), 7);
    // The window opened again: tag "0:0", nothing called.
    Vexo::ouvrirhorloges();
    Vexo::executer(10, 1);
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(essais::nombre("appele"), 0);
    EXPECT_EQ(essais::nombre("fin"), 1);
}

TEST_F(Clock, TicksRunTheTaggedBlock)
{
    ASSERT_EQ(
        essais::compiler({"CLOCK(D, 0, 100, 20, 7)\nCLOCK(E, 0, 1)\nCLOCK(D, 1, 100, 0, 7)\nCLOCK(E, 1, 1)\n"
                          "CLOCK(D, 3, 100, 20, 3)\n",
                          cible}),
        0);
    ASSERT_TRUE(Vexo::executerevenement(10, 1));
    EXPECT_EQ(Vexo::etatexec, 0);
    bool demarree = false;
    for (const auto& r : hote.reglages)
        demarree = demarree || (r.n == 1 && r.marche && r.intervalle == 100);
    EXPECT_TRUE(demarree);

    Vexo::tichorloge(0);
    EXPECT_EQ(essais::nombre("appele"), 7);
    EXPECT_EQ(essais::nombre("fois"), 1);
    Vexo::tichorloge(1); // script 0: nothing
    Vexo::tichorloge(3); // stopped: nothing
    EXPECT_EQ(essais::nombre("fois"), 1);
    EXPECT_EQ(hote.finsevenement, 2);

    // The end of the run stops every clock (and empties the variables).
    Vexo::initmoteur();
    EXPECT_FALSE(Vexo::horloges[0].marche);
    Vexo::tichorloge(0);
    EXPECT_EQ(essais::nombre("fois"), 0);
}

int ticsrecus = 0;
void cederavectic(int ms)
{
    ++ticsrecus;
    Vexo::tichorloge(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

TEST_F(Clock, TicksDuringARunAreDroppedNotQueued)
{
    ASSERT_EQ(essais::compiler({"CLOCK(D, 0, 10, 20, 7)\nCLOCK(E, 0, 1)\nCLOCK(A, 30)\n", cible}), 0);
    hote.surceder = cederavectic;
    ticsrecus = 0;
    ASSERT_TRUE(Vexo::executerevenement(10, 1));
    hote.surceder = nullptr;
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_GT(ticsrecus, 0);
    EXPECT_EQ(essais::nombre("fois"), 0);
    EXPECT_EQ(Vexo::drapoccupe, 0);
    Vexo::tichorloge(0);
    EXPECT_EQ(essais::nombre("fois"), 1);
}

TEST_F(Clock, WindowOpeningResetsTheClocks)
{
    Vexo::horloges[4] = Vexo::Horloge{300, true, "20:1"};
    Vexo::ouvrirhorloges();
    EXPECT_EQ(Vexo::horloges[4].etiquette, "0:0");
    EXPECT_EQ(Vexo::horloges[4].intervalle, 0);
    EXPECT_FALSE(Vexo::horloges[4].marche);
}

} // namespace
