#include "platform/shell/instance.h"

#include "tests/support/testenv.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

namespace
{

// The process holds the lock and listens from the tests on: both last as
// long as the process, in one runtime folder of its own.
class Instance : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        runtime = testenv::freshDir();
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    }
    static inline QString runtime;
};

// Runs `client` in a thread of its own while this one runs the event loop.
bool pendantLaBoucle(const std::function<bool()>& client)
{
    std::atomic<int> resultat{-1};
    std::thread t([&] { resultat = client() ? 1 : 0; });
    // The client's own deadlines end its wait.
    while (resultat < 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    t.join();
    return resultat == 1;
}

// A socket file as an ended copy leaves it: bound, then closed.
void socketAbandonne(const QString& chemin)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::strncpy(adresse.sun_path, chemin.toLocal8Bit().constData(), sizeof adresse.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    ::close(fd);
}

} // namespace

TEST_F(Instance, SecondCopyIsRefused)
{
    ASSERT_TRUE(instance::prendreVerrou());
    EXPECT_TRUE(instance::prendreVerrou()); // the holder asking again
    EXPECT_TRUE(QFile::exists(runtime + "/tarvo.lock"));

    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0)
        _exit(instance::prendreVerrou() ? 1 : 0);
    int etat = 0;
    ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 0) << "a second process took the lock";
}

TEST_F(Instance, ALaterCopyBringsTheRunningOneToTheFront)
{
    ASSERT_TRUE(instance::prendreVerrou());
    const QString socket = runtime + "/tarvo.sock";
    socketAbandonne(socket);
    // The ended copy does not answer.
    EXPECT_FALSE(instance::demanderActivation(200));

    static int activations = 0;
    ASSERT_TRUE(instance::ecouterActivations([] { ++activations; }));
    EXPECT_FALSE(instance::ecouterActivations([] {})) << "one listener per process";

    EXPECT_TRUE(pendantLaBoucle([] { return instance::demanderActivation(60000); }));
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(pendantLaBoucle([] { return instance::demanderActivation(60000); }));
    EXPECT_EQ(activations, 2);

    // Anything but the request is turned away.
    EXPECT_FALSE(pendantLaBoucle([&] {
        QLocalSocket s;
        s.connectToServer(socket);
        if (!s.waitForConnected(60000))
            return true;
        s.write("quitter\n");
        s.waitForBytesWritten(60000);
        // Turned away: the running copy hangs up without a word.
        const bool raccroche = s.state() == QLocalSocket::UnconnectedState || s.waitForDisconnected(60000);
        return !raccroche || s.canReadLine();
    }));
    EXPECT_EQ(activations, 2);
}
