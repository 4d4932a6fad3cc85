/*
 * Checks the ping functions against the loopback address and the parser of the ping program's
 * output against fixed texts. The tests that send echoes adapt to the machine: where neither the
 * ICMP socket nor the program can be used they skip instead of failing. The parser test needs no
 * network.
 */
#include "platform/net/ping.h"
#include "platform/net/ping_moyens.h"

#include <gtest/gtest.h>

namespace
{

hotes::Adresse boucle()
{
    hotes::Adresse a = 0;
    hotes::lireAdresse("127.0.0.1", a);
    return a;
}

TEST(NetPing, LoopbackAnswers)
{
    // GTEST_SKIP returns from the test, so the expectations below run only when some means of
    // sending exists or the failure has another cause.
    const ping::Echo echo = ping::envoyer(boucle());
    if (echo.etat == ping::Etat::Erreur && !ping::socketPermis())
        GTEST_SKIP() << "ni socket ICMP (net.ipv4.ping_group_range) ni programme ping utilisable";
    EXPECT_EQ(echo.etat, ping::Etat::Reponse);
    EXPECT_GE(echo.ms, 0);
    EXPECT_EQ(echo.repondant, boucle());
    EXPECT_GE(ping::pingue("127.0.0.1"), 0);
    EXPECT_GE(ping::pingue(" localhost "), 0);
}

TEST(NetPing, EachWayAnswersOnLoopbackWhereItIsAvailable)
{
    // Each means reports its own availability through the last argument, and its result is checked
    // only when it is there. A ping program that is found but ends in Erreur counts as
    // unavailable.
    bool permis = false;
    const ping::Echo parSocket = ping::detail::parSocket(boucle(), 64, 2000, permis);
    if (permis) {
        EXPECT_EQ(parSocket.etat, ping::Etat::Reponse);
        EXPECT_EQ(parSocket.repondant, boucle());
    }
    bool trouve = false;
    const ping::Echo parProgramme = ping::detail::parProgramme(boucle(), 64, 2000, trouve);
    if (trouve && parProgramme.etat != ping::Etat::Erreur) {
        EXPECT_EQ(parProgramme.etat, ping::Etat::Reponse);
        EXPECT_EQ(parProgramme.repondant, boucle());
    }
    if (!permis && (!trouve || parProgramme.etat == ping::Etat::Erreur))
        GTEST_SKIP() << "aucun moyen d'envoyer un écho ICMP ici";
}

TEST(NetPing, TraceToLoopbackStopsAtTheHost)
{
    if (ping::envoyer(boucle()).etat != ping::Etat::Reponse)
        GTEST_SKIP() << "écho ICMP indisponible";
    std::vector<ping::Saut> sauts;
    // Five hops are allowed but the loopback answers at the first, so a trace that went on after
    // the reply would give more than one entry. The callback returns true throughout, so it is not
    // what stops the trace.
    ping::traceroute(boucle(), 5, 2000, [&](const ping::Saut& s) {
        sauts.push_back(s);
        return true;
    });
    // ASSERT leaves the test when the size is wrong, which keeps sauts[0] from being read in an
    // empty vector.
    ASSERT_EQ(sauts.size(), 1u);
    EXPECT_EQ(sauts[0].numero, 1);
    EXPECT_EQ(sauts[0].echo.etat, ping::Etat::Reponse);
}

TEST(NetPing, UnknownOrEmptyHostGivesZeroWithoutARequest)
{
    EXPECT_EQ(ping::pingue(""), 0);
    EXPECT_EQ(ping::pingue("   "), 0);
    // The .invalid domain is reserved and never resolves, so this name stays unknown on any
    // network.
    EXPECT_EQ(ping::pingue("hote-qui-n-existe-pas.invalid"), 0);
    EXPECT_EQ(ping::envoyer(0).etat, ping::Etat::Erreur);
}

TEST(NetPing, OutputOfThePingProgramIsRead)
{
    struct Cas {
        const char* sortie;
        int code;
        ping::Etat etat;
        int ms;
        const char* repondant;
    };
    // Times are cut to whole milliseconds, so 12.7 is read as 12 and 0.042 as 0. The exit codes go
    // with the texts: 0 for a reply, 1 for none, 2 for a failure of the program itself.
    const Cas cas[] = {
        {"PING 10.0.0.9 (10.0.0.9) 56(84) bytes of data.\n64 bytes from 10.0.0.9: icmp_seq=1 ttl=64 "
         "time=12.7 ms\n",
         0, ping::Etat::Reponse, 12, "10.0.0.9"},
        {"64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.042 ms\n", 0, ping::Etat::Reponse, 0,
         "127.0.0.1"},
        {"PING 8.8.8.8 (8.8.8.8) 56(84) bytes of data.\nFrom 192.0.2.1 icmp_seq=1 Time to live exceeded\n", 1,
         ping::Etat::TtlExpire, 0, "192.0.2.1"},
        {"From 10.1.1.1 icmp_seq=1 Destination Host Unreachable\n", 1, ping::Etat::Inaccessible, 0,
         "10.1.1.1"},
        {"PING 10.0.0.9 (10.0.0.9) 56(84) bytes of data.\n\n--- 10.0.0.9 ping statistics ---\n"
         "1 packets transmitted, 0 received, 100% packet loss, time 0ms\n",
         1, ping::Etat::DelaiDepasse, 0, ""},
        {"ping: socket: Operation not permitted\n", 2, ping::Etat::Erreur, 0, ""},
    };
    for (const Cas& c : cas) {
        const ping::Echo e = ping::detail::lireSortiePing(c.sortie, c.code);
        EXPECT_EQ(e.etat, c.etat) << c.sortie;
        EXPECT_EQ(e.ms, c.ms) << c.sortie;
        // An empty repondant in the table stands for address 0, which is written 0.0.0.0.
        EXPECT_EQ(hotes::texte(e.repondant), *c.repondant ? c.repondant : "0.0.0.0") << c.sortie;
    }
}

} // namespace
