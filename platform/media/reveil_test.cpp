// The media player's film whose reading thread misses its wake. The
// backend's reading thread (which the backend names "Demuxer") and its
// decoders wake one another without the lock that the woken one holds
// from its look at its state to its wait; a loaded machine's scheduler
// can leave a thread there long enough for the wake to come and go, and
// then it sleeps for good. This program makes that moment: its own
// definitions of Qt's wait and wake stand before Qt's for the whole
// process (the backend's module loads after it), and, armed, hold the
// reading thread, once it has queued a packet (and woken its decoder),
// for a while before its next wait. The player must still show the film
// and play it to its end.
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/fs/chemins.h"
#include "platform/media/essaismedias.h"
#include "platform/media/lecteurmedia.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QWaitCondition>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <pthread.h>
#include <thread>

namespace
{

// Bumped by each arming: a packet counts from the arming on.
std::atomic<int> armement{0};
std::atomic<bool> arme{false};
std::atomic<bool> retenu{false}; // the thread was held since the arming
thread_local int lu = 0;         // the arming the thread has queued a packet under

bool fildelecture()
{
    char nom[16] = {};
    pthread_getname_np(pthread_self(), nom, sizeof nom);
    return std::strcmp(nom, "Demuxer") == 0;
}

// The next wait of the reading thread after a packet is held.
void armer()
{
    ++armement;
    retenu = false;
    arme = true;
}

template <class F> F suivante(const char* nom)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nom));
}

} // namespace

bool QWaitCondition::wait(QMutex* verrou, QDeadlineTimer echeance)
{
    using Attente = bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer);
    static const Attente qt = suivante<Attente>("_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    if (arme && echeance.isForever() && lu == armement.load() && arme.exchange(false)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        retenu = true;
    }
    return qt(this, verrou, echeance);
}

void QWaitCondition::wakeAll()
{
    using Reveil = void (*)(QWaitCondition*);
    static const Reveil qt = suivante<Reveil>("_ZN14QWaitCondition7wakeAllEv");
    if (arme && fildelecture())
        lu = armement;
    qt(this);
}

namespace
{

class Fenetre : public forms::Form
{
public:
    Fenetre() : Form("FenetreReveil") {}
    media::LecteurMedia lecteur{*this, "lecteur"};
};

bool film(const QString& chemin, const char* codec)
{
    // Five frames a second: a single packet fills the reading thread's
    // queue, and a decoder on several threads gives no frame of it alone.
    return essaismedias::outil("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                          "color=c=#C8A028:size=64x48:rate=5", "-frames:v", "10", "-c:v",
                                          codec, chemin});
}

using essaismedias::attendre;

class ReveilLecteur : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    Fenetre f;
    void SetUp() override
    {
        ASSERT_TRUE(f.load());
        f.show();
    }
    void TearDown() override
    {
        arme = false;
        f.unload();
    }
};

// An MP4 opened right after an AVI clip, and played again after a stop
// on its way: each time the reading thread is held at its first wait
// after a packet.
TEST_F(ReveilLecteur, ThePlayerPlaysAFilmWhoseReadingThreadMissesItsWake)
{
    if (!film(dossier.filePath("clip.avi"), "msvideo1") || !film(dossier.filePath("film.mp4"), "mpeg4"))
        GTEST_SKIP() << "no FFmpeg";
    media::LecteurMedia& l = f.lecteur;
    f.setScaleMode(forms::ScaleMode::Pixels);
    l.move(0, 0, 160, 120);
    l.setVisible(true);
    const std::string clip = chemins::versWindows(dossier.filePath("clip.avi"));
    const std::string mp4 = chemins::versWindows(dossier.filePath("film.mp4"));
    struct Cas {
        const char* nom;
        const std::string& avant; // played up to its picture first
        std::function<void()> lancer;
    };
    const Cas cas[] = {
        {"opened after an AVI clip", clip,
         [&] {
             l.close(); // the clip's reading thread gone
             armer();
             l.setUrl(mp4);
         }},
        {"played again after a stop", mp4,
         [&] {
             armer();
             l.stop();
             l.play();
         }},
    };
    for (const Cas& c : cas) {
        l.setUrl(c.avant);
        ASSERT_TRUE(attendre([&] { return !l.imagecourante().isNull(); })) << c.nom;
        c.lancer();
        EXPECT_TRUE(attendre([&] { return !l.imagecourante().isNull(); })) << c.nom;
        EXPECT_TRUE(attendre([&] { return l.playState() == 8; })) << c.nom << " " << l.playState();
        EXPECT_TRUE(retenu) << c.nom << ": the backend's reading thread was not caught";
        EXPECT_NEAR(l.imagecourante().pixelColor(32, 24).red(), 200, 12) << c.nom;
        l.close();
    }
}

} // namespace
