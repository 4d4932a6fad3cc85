#include "platform/shell/session_bureau.h"

#include <gtest/gtest.h>

#include <QDBusConnection>

#include <unistd.h>

namespace
{

// Records the calls instead of sending them: nothing is really shut down.
class SessionBureau : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sessionbureau::definirTransport([this](const sessionbureau::Appel& a) {
            appels.push_back(a);
            const QString cle = a.interface + "." + a.methode;
            return reponses.contains(cle) ? reponses[cle] : sessionbureau::Reponse{false, {}, "refusé"};
        });
    }
    void TearDown() override { sessionbureau::definirTransport({}); }

    std::vector<sessionbureau::Appel> appels;
    QMap<QString, sessionbureau::Reponse> reponses;
};

TEST_F(SessionBureau, PowerActionsAskLogind)
{
    reponses["org.freedesktop.login1.Manager.PowerOff"] = {true, {}, {}};
    reponses["org.freedesktop.login1.Manager.Reboot"] = {true, {}, {}};
    EXPECT_TRUE(sessionbureau::eteindre(true));
    EXPECT_TRUE(sessionbureau::redemarrer(false));
    ASSERT_EQ(appels.size(), 2u);
    for (const sessionbureau::Appel& a : appels) {
        EXPECT_TRUE(a.busSysteme);
        EXPECT_EQ(a.service, "org.freedesktop.login1");
        EXPECT_EQ(a.chemin, "/org/freedesktop/login1");
        EXPECT_EQ(a.arguments, QVariantList{false}) << "no question to the user";
    }
    EXPECT_EQ(appels[0].methode, "PowerOff");
    EXPECT_EQ(appels[1].methode, "Reboot");

    reponses.clear();
    EXPECT_FALSE(sessionbureau::eteindre(true));
}

TEST_F(SessionBureau, LogOffGoesToTheDesktopThenToLogind)
{
    reponses["org.gnome.SessionManager.Logout"] = {true, {}, {}};
    EXPECT_TRUE(sessionbureau::deconnecter(true));
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_FALSE(appels[0].busSysteme);
    EXPECT_EQ(appels[0].arguments, QVariantList{QVariant::fromValue(2u)});

    appels.clear();
    reponses.clear();
    reponses["org.freedesktop.login1.Manager.GetSessionByPID"] = {
        true, "/org/freedesktop/login1/session/_37", {}};
    reponses["org.freedesktop.login1.Session.Terminate"] = {true, {}, {}};
    EXPECT_TRUE(sessionbureau::deconnecter(false));
    ASSERT_EQ(appels.size(), 3u);
    EXPECT_EQ(appels[0].arguments, QVariantList{QVariant::fromValue(1u)});
    EXPECT_EQ(appels[1].arguments, QVariantList{QVariant::fromValue(static_cast<uint>(::getpid()))});
    EXPECT_EQ(appels[2].chemin, "/org/freedesktop/login1/session/_37");
    EXPECT_EQ(appels[2].methode, "Terminate");

    reponses.clear();
    qputenv("XDG_SESSION_ID", "c2");
    EXPECT_FALSE(sessionbureau::deconnecter(false));
    EXPECT_EQ(appels.back().methode, "TerminateSession");
    EXPECT_EQ(appels.back().arguments, QVariantList{"c2"});
    qunsetenv("XDG_SESSION_ID");
}

TEST(SessionBureauSansBus, RequestsFailCleanlyWithoutABus)
{
    // Both buses point at nothing before any connection is made.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tarvo-essai/system_bus_socket");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tarvo-essai/session_bus_socket");
    qunsetenv("XDG_SESSION_ID");
    ASSERT_FALSE(QDBusConnection::systemBus().isConnected()) << "a real bus answered: the test stops here";
    ASSERT_FALSE(QDBusConnection::sessionBus().isConnected()) << "a real bus answered: the test stops here";
    sessionbureau::definirTransport({});
    EXPECT_FALSE(sessionbureau::eteindre(true));
    EXPECT_FALSE(sessionbureau::redemarrer(true));
    EXPECT_FALSE(sessionbureau::deconnecter(true));
}

} // namespace
