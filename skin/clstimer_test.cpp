#include "skin/clstimer.h"

#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace skin;

TEST(ApiTimer, IntervalStartsRestartsAndStops)
{
    clsTimer t;
    EXPECT_TRUE(t.Interval(0).ok());
    EXPECT_EQ(t.TimerId(), 0);
    EXPECT_TRUE(t.Interval(50).ok());
    EXPECT_EQ(t.Interval(), 50);
    const int id = t.TimerId();
    EXPECT_GT(id, 0);
    // The same value keeps the running timer as it is.
    EXPECT_TRUE(t.Interval(50).ok());
    EXPECT_EQ(t.TimerId(), id);
    EXPECT_TRUE(t.Interval(100).ok());
    EXPECT_EQ(t.Interval(), 100);
    EXPECT_GT(t.TimerId(), 0);
    EXPECT_TRUE(t.Interval(-5).ok());
    EXPECT_EQ(t.Interval(), 0);
    EXPECT_EQ(t.TimerId(), 0);
}

TEST(ApiTimer, TicksRaiseThatTime)
{
    clsTimer t;
    int tics = 0;
    t.ThatTime = [&] { ++tics; };
    t.Interval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tics >= 3; }, 60000));
    t.Interval(0);
    const int arret = tics;
    // Stopped: no tick while a timer of the same interval ticks three times.
    clsTimer temoin;
    int ticsTemoin = 0;
    temoin.ThatTime = [&] { ++ticsTemoin; };
    temoin.Interval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticsTemoin >= 3; }, 60000));
    EXPECT_EQ(tics, arret);
}

TEST(ApiTimer, AHandlerMayStopAndDropItsOwnTimer)
{
    auto t = std::make_unique<clsTimer>();
    int tics = 0;
    t->ThatTime = [&] {
        ++tics;
        t->Interval(0);
        t.reset();
    };
    t->Interval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !t; }, 60000));
    // Gone: no tick while a timer of the same interval ticks three times.
    clsTimer temoin;
    int ticsTemoin = 0;
    temoin.ThatTime = [&] { ++ticsTemoin; };
    temoin.Interval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticsTemoin >= 3; }, 60000));
    EXPECT_EQ(tics, 1);
}

TEST(ApiTimer, ATimerTheSystemRefusesStaysStopped)
{
    // A thread without an event loop cannot run timers.
    ErreurTimer erreur;
    std::int32_t intervalle = -1;
    std::thread([&] {
        clsTimer t;
        erreur = t.Interval(50);
        intervalle = t.Interval();
    }).join();
    EXPECT_EQ(std::uint32_t(erreur.numero), 0x80043554u);
    EXPECT_EQ(erreur.description, "Erreur interface");
    EXPECT_EQ(intervalle, 0);
}

TEST(ApiTimer, ErrorNumbers)
{
    struct Cas {
        std::int32_t numero;
        std::uint32_t attendu;
        const char* description;
        bool source;
    };
    for (const Cas& c :
         {Cas{5, 5, "", false}, Cas{1000, 1000, "", false}, Cas{13651, 0x80043553u, "Erreur interface", true},
          Cas{13652, 0x80043554u, "Erreur interface", true}, Cas{2000, 0x800407D0u, "", true}}) {
        const ErreurTimer e = clsTimer::RaiseError(c.numero);
        EXPECT_EQ(std::uint32_t(e.numero), c.attendu);
        EXPECT_EQ(e.description, c.description);
        if (c.source)
            EXPECT_TRUE(e.source.ends_with(".WindowProc")) << e.source;
        else
            EXPECT_TRUE(e.source.empty());
    }
}
