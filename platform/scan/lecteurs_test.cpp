#include "platform/scan/lecteurs.h"

#include "platform/fs/chemins.h"
#include "platform/scan/acquisition.h"
#include "tests/support/attendre.h"
#include "tests/support/sane_essai.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QProgressDialog>
#include <QTemporaryDir>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{

// A reader as SANE's thread helpers make one: cancelled asynchronously,
// it writes more than the pipe holds and notes whether its write came back.
struct Lecteur {
    int fd = -1;
    pthread_t fil{};
    std::atomic<pid_t> tid{0};
    std::atomic<bool> revenu{false};
    std::atomic<int> erreur{0};

    static void* corps(void* p)
    {
        auto* l = static_cast<Lecteur*>(p);
        int ancien = 0;
        pthread_setcanceltype(PTHREAD_CANCEL_ASYNCHRONOUS, &ancien);
        l->tid = gettid();
        std::vector<char> octets(4 * 65536);
        const ssize_t n = write(l->fd, octets.data(), octets.size());
        l->erreur = n < 0 ? errno : 0;
        l->revenu = true;
        return nullptr;
    }
};

// The system call the thread is in ("1" for write), from /proc.
std::string appel(pid_t tid)
{
    std::ifstream f("/proc/self/task/" + std::to_string(tid) + "/syscall");
    std::string numero;
    f >> numero;
    return numero;
}

bool dort(pid_t tid)
{
    const std::string n = appel(tid);
    return n == "35" || n == "230"; // nanosleep, clock_nanosleep
}

class GardeLecteurs : public ::testing::Test
{
protected:
    int tuyau[2] = {-1, -1};
    Lecteur lecteur;
    void SetUp() override
    {
        ASSERT_EQ(pipe(tuyau), 0);
        lecteur.fd = tuyau[1];
    }
    void TearDown() override
    {
        if (tuyau[0] >= 0)
            close(tuyau[0]);
        close(tuyau[1]);
    }
    // The reader started, blocked on the pipe filled before (its write has
    // written nothing), then the pipe closed under it as a backend's cancel
    // closes it.
    void bloquerPuisFermer(numerisation::GardeLecteurs* garde)
    {
        const int mode = fcntl(tuyau[1], F_GETFL);
        ASSERT_EQ(fcntl(tuyau[1], F_SETFL, mode | O_NONBLOCK), 0);
        const std::vector<char> plein(4096);
        while (write(tuyau[1], plein.data(), plein.size()) > 0) {
        }
        ASSERT_EQ(errno, EAGAIN);
        ASSERT_EQ(fcntl(tuyau[1], F_SETFL, mode), 0);
        if (garde)
            garde->avantDemarrage();
        ASSERT_EQ(pthread_create(&lecteur.fil, nullptr, &Lecteur::corps, &lecteur), 0);
        if (garde)
            garde->apresDemarrage();
        ASSERT_TRUE(testenv::attendre([&] { return lecteur.tid != 0 && appel(lecteur.tid) == "1"; }));
        close(tuyau[0]);
        tuyau[0] = -1;
    }
    // Held in the handler, then let go by the bound or by the guard's end:
    // its write fails as it would have.
    void relacher(bool parLaFin)
    {
        {
            numerisation::GardeLecteurs garde;
            bloquerPuisFermer(&garde);
            ASSERT_TRUE(testenv::attendre([&] { return dort(lecteur.tid); }));
            if (!parLaFin) {
                EXPECT_TRUE(
                    testenv::attendre([&] { return lecteur.revenu.load(); }, 10 * numerisation::retenuemax));
            }
        }
        // At once, not at the bound.
        EXPECT_TRUE(testenv::attendre([&] { return lecteur.revenu.load(); }, numerisation::retenuemax / 2));
        EXPECT_EQ(lecteur.erreur, EPIPE);
        ASSERT_EQ(pthread_join(lecteur.fil, nullptr), 0);
    }
};

TEST_F(GardeLecteurs, AReaderWokenByItsClosedPipeSleepsUntilItsCancel)
{
    numerisation::GardeLecteurs garde;
    bloquerPuisFermer(&garde);
    // Held in the handler, before its write returns into its own code.
    ASSERT_TRUE(testenv::attendre([&] { return dort(lecteur.tid); }));
    EXPECT_FALSE(lecteur.revenu);
    ASSERT_EQ(pthread_cancel(lecteur.fil), 0);
    void* fin = nullptr;
    ASSERT_EQ(pthread_join(lecteur.fil, &fin), 0);
    EXPECT_EQ(fin, PTHREAD_CANCELED);
    EXPECT_FALSE(lecteur.revenu);
}

// Another thread's broken pipe, this one's here, is only its error; the
// former handler comes back with the guard's end, and a guard within a
// guard changes nothing.
// A reader still running its own code (as its first malloc) is waited for
// until it sleeps in a system call, where a cancel is safe.
TEST_F(GardeLecteurs, TheCancelWaitsForTheReaderToSleep)
{
    static std::atomic<bool> endormi{false};
    static int lecture = -1;
    lecture = tuyau[0];
    numerisation::GardeLecteurs garde;
    garde.avantDemarrage();
    pthread_t fil{};
    ASSERT_EQ(pthread_create(
                  &fil, nullptr,
                  [](void*) -> void* {
                      volatile unsigned long long x = 0;
                      for (unsigned long long i = 0; i < 100'000'000ULL; ++i)
                          x = x + i;
                      endormi = true;
                      char c = 0;
                      [[maybe_unused]] const ssize_t n = read(lecture, &c, 1);
                      return nullptr;
                  },
                  nullptr),
              0);
    garde.apresDemarrage();
    garde.attendrePointSur();
    EXPECT_TRUE(endormi);
    const char c = 0;
    ASSERT_EQ(write(tuyau[1], &c, 1), 1);
    ASSERT_EQ(pthread_join(fil, nullptr), 0);
    // An ended reader is at a safe point.
    garde.attendrePointSur();
}

// For a backend that waits for its thread to end instead of cancelling it.
TEST_F(GardeLecteurs, AHeldReaderIsLetGoAfterTheBound)
{
    relacher(false);
}

TEST_F(GardeLecteurs, AHeldReaderIsLetGoAtTheGuardsEnd)
{
    relacher(true);
}

TEST_F(GardeLecteurs, OtherBrokenPipesAreErrorsAndSigpipeIsGivenBack)
{
    static std::atomic<int> signaux{0};
    struct sigaction propre = {}, avant = {}, pendant = {}, apres = {};
    propre.sa_handler = [](int) { ++signaux; };
    sigemptyset(&propre.sa_mask);
    ASSERT_EQ(sigaction(SIGPIPE, &propre, &avant), 0);
    {
        numerisation::GardeLecteurs garde;
        {
            numerisation::GardeLecteurs dedans;
        }
        sigaction(SIGPIPE, nullptr, &pendant);
        EXPECT_NE(pendant.sa_handler, propre.sa_handler);
        EXPECT_NE(pendant.sa_handler, SIG_DFL);
        EXPECT_NE(pendant.sa_handler, SIG_IGN);
        close(tuyau[0]);
        tuyau[0] = -1;
        const char c = 0;
        EXPECT_EQ(write(tuyau[1], &c, 1), -1);
        EXPECT_EQ(errno, EPIPE);
    }
    sigaction(SIGPIPE, nullptr, &apres);
    EXPECT_EQ(apres.sa_handler, propre.sa_handler);
    EXPECT_EQ(signaux, 0);
    sigaction(SIGPIPE, &avant, nullptr);
}

// SANE's test backend, alone in a private configuration read before any
// test of this program starts SANE (SANE reads where it lies once).
// Without a read delay its reader fills the pipe and waits there, as a
// fast device does.
// The backend reads its own file again at each start of SANE.
struct ConfigSane {
    QTemporaryDir dossier;
    ConfigSane()
    {
        ecrire("dll.conf", "test\n");
        qputenv("SANE_CONFIG_DIR", dossier.path().toLocal8Bit());
    }
    bool ecrire(const char* nom, const char* texte) const
    {
        QFile f(dossier.filePath(nom));
        return f.open(QIODevice::WriteOnly) && f.write(texte) == qint64(std::strlen(texte));
    }
};
const ConfigSane configsane;

// Annuler at every stage: before the start, before the reader wrote, once
// it filled the pipe, past its first chunks. Each ends without a picture
// and leaves SANE as it found it: the last scan runs whole.
TEST(Acquisition, ACancelAtEveryStageEndsTheScanAndTheNextOneRuns)
{
    ASSERT_TRUE(testenv::garderBackendSane());
    QTemporaryDir dossier;
    const std::string chemin = chemins::versWindows(dossier.filePath("scan.bmp"));
    const auto boite = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QProgressDialog*>(w); b && b->isVisible())
                return b;
        return static_cast<QProgressDialog*>(nullptr);
    };
    // 80 by 100 mm at 200 dpi: 496 KB, read a byte at a time.
    ASSERT_TRUE(configsane.ecrire("test.conf", "number_of_devices 1\nresolution 200\nread-limit true\n"
                                               "read-limit-size 1\n"));
    for (const int etape : {1, 2, 3, 100, 70000, 200000}) {
        SCOPED_TRACE(etape);
        int appels = 0;
        const bool acquise = Vexo2::acqueririmage(0, 0, 0, chemin, [&] {
            if (++appels == etape)
                if (QProgressDialog* b = boite())
                    b->cancel();
        });
        EXPECT_FALSE(acquise);
        EXPECT_GE(appels, etape);
        EXPECT_FALSE(QFile::exists(dossier.filePath("scan.bmp")));
        EXPECT_EQ(boite(), nullptr);
    }
    // At 50 dpi, read whole.
    ASSERT_TRUE(configsane.ecrire("test.conf", "number_of_devices 1\nresolution 50\n"));
    ASSERT_TRUE(Vexo2::acqueririmage(0, 0, 0, chemin, [] {}));
    EXPECT_EQ(QImage(dossier.filePath("scan.bmp")).size(), QSize(157, 196));
}

// The window the box stands over goes during the scan: unloaded, it is
// hidden and deleted by a deferred delete, which the transfer's own events
// carry out. Or it went just before: the next run may acquire at once,
// while the window unloaded is still the active one (under X the focus
// leaves an unmapped window a while later), its deferred delete posted.
// The box stays up past the window's end and ends the scan when the user
// answers.
TEST(Acquisition, TheBoxOutlivesTheWindowItStandsOver)
{
    ASSERT_TRUE(testenv::garderBackendSane());
    QTemporaryDir dossier;
    const std::string chemin = chemins::versWindows(dossier.filePath("scan.bmp"));
    ASSERT_TRUE(configsane.ecrire("test.conf", "number_of_devices 1\nresolution 200\nread-limit true\n"
                                               "read-limit-size 1\n"));
    const auto boite = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QProgressDialog*>(w); b && b->isVisible())
                return b;
        return static_cast<QProgressDialog*>(nullptr);
    };
    for (const bool avant : {false, true}) {
        SCOPED_TRACE(avant);
        QPointer<QWidget> fenetre = new QWidget;
        fenetre->setGeometry(100, 100, 500, 300);
        fenetre->show();
        fenetre->activateWindow();
        ASSERT_TRUE(testenv::attendre([&] { return QApplication::activeWindow() == fenetre; }));
        const auto decharger = [&] {
            fenetre->hide();
            fenetre->deleteLater();
        };
        if (avant) {
            fenetre->deleteLater();
            ASSERT_EQ(QApplication::activeWindow(), fenetre.data());
        }
        int appels = 0, apres = 0;
        const bool acquise = Vexo2::acqueririmage(0, 0, 0, chemin, [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QProgressDialog* b = boite();
            if (!b)
                return;
            if (++appels == 1 && fenetre) {
                EXPECT_TRUE(fenetre->frameGeometry().contains(b->frameGeometry().center()));
                decharger();
            } else if (!fenetre && ++apres == 3) {
                b->cancel();
            }
        });
        EXPECT_TRUE(fenetre.isNull());
        EXPECT_EQ(apres, 3);
        EXPECT_FALSE(acquise);
        EXPECT_FALSE(QFile::exists(dossier.filePath("scan.bmp")));
        EXPECT_EQ(boite(), nullptr);
    }
}

} // namespace
