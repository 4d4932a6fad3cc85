// Sound, films and speech in the run-time window, heard for real: each
// test starts its own PulseAudio server with a null sink (private runtime
// folder) and records the sink's monitor with parecord while the program
// plays. A mouse drag on a WAV graph makes the selection that WAV I reads,
// the play cursor moves, and AVI films a drawing surface for ffprobe.
#include "tests/xvfb/programme_x.h"

#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <cmath>
#include <cstring>

namespace
{

std::string fixtures()
{
    static const std::string d = [] {
        const QString dossier = TARVO_BINARY_DIR "/son-fixtures";
        QProcess p;
        p.start("bash", {TARVO_SOURCE_DIR "/tests/son/fixtures.sh", dossier});
        p.waitForFinished(60000);
        return "C:" + dossier.toStdString();
    }();
    std::string w = d;
    for (char& c : w)
        if (c == '/')
            c = '\\';
    return w;
}

// A PulseAudio server of its own with the null sink "essai".
class ServeurSon
{
public:
    explicit ServeurSon(const QString& dossier) : dossier_(dossier)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", dossier);
        env.insert("HOME", dossier);
        serveur_.setProcessEnvironment(env);
        serveur_.setProcessChannelMode(QProcess::MergedChannels);
        serveur_.start("pulseaudio",
                       {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disallow-exit",
                        "--load=module-native-protocol-unix socket=" + socket() + " auth-anonymous=1",
                        "--load=module-null-sink sink_name=essai"});
        if (!serveur_.waitForStarted(5000))
            return;
        pret_ = xvfb::attendre([&] { return pactl({"info"}); }, 8000);
    }
    ~ServeurSon()
    {
        if (serveur_.state() != QProcess::NotRunning) {
            serveur_.terminate();
            if (!serveur_.waitForFinished(3000))
                serveur_.kill();
        }
    }
    bool pret() const { return pret_; }
    QString socket() const { return dossier_ + "/native"; }
    QString adresse() const { return "unix:" + socket(); }
    QProcessEnvironment environnement() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", adresse());
        return env;
    }
    bool pactl(const QStringList& a) const
    {
        QProcess p;
        p.setProcessEnvironment(environnement());
        p.start("pactl", a);
        return p.waitForFinished(3000) && p.exitCode() == 0;
    }

private:
    QString dossier_;
    QProcess serveur_;
    bool pret_ = false;
};

// parecord on the null sink's monitor into a WAV file.
class Enregistrement
{
public:
    Enregistrement(const ServeurSon& s, const QString& fichier) : fichier_(fichier)
    {
        p_.setProcessEnvironment(s.environnement());
        p_.start("parecord", {"--device=essai.monitor", "--file-format=wav", "--rate=44100", "--channels=2",
                              "--format=s16le", fichier});
        p_.waitForStarted(3000);
        QThread::msleep(300);
    }
    // Stops and gives the seconds from the first to the last sample heard.
    double duree()
    {
        p_.terminate();
        p_.waitForFinished(3000);
        QFile f(fichier_);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray d = f.readAll();
        const int donnees = d.indexOf("data");
        if (donnees < 0)
            return -1;
        const auto* s = reinterpret_cast<const int16_t*>(d.constData() + donnees + 8);
        const qsizetype n = (d.size() - donnees - 8) / 2;
        qsizetype premier = -1, dernier = -1;
        for (qsizetype i = 0; i < n; ++i)
            if (std::abs(s[i]) > 300) {
                if (premier < 0)
                    premier = i;
                dernier = i;
            }
        return premier < 0 ? 0 : double(dernier - premier) / 2 / 44100;
    }

private:
    QString fichier_;
    QProcess p_;
};

class Son : public xvfb::Programme
{
protected:
    std::unique_ptr<ServeurSon> serveur;
    // Outside the program's folder, whose files the harness reads at every run.
    QTemporaryDir prive;
    QString enregistrement() const { return prive.filePath("rec.wav"); }
    // The state file outside the program's folder: the harness copies that
    // folder's files into every state, and the clock runs here would make
    // the state hold itself again and again.
    void lancer(const std::vector<std::string>& sources, int delai)
    {
        xvfb::Programme::lancer(sources, delai, prive.path());
    }
    void SetUp() override
    {
        xvfb::Programme::SetUp();
        if (IsSkipped())
            return;
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty())
            GTEST_SKIP() << "pulseaudio is not installed";
        serveur = std::make_unique<ServeurSon>(prive.filePath("pulse"));
        if (!serveur->pret())
            GTEST_SKIP() << "pulseaudio cannot start here";
        qputenv("PULSE_SERVER", serveur->adresse().toUtf8());
    }
    void TearDown() override
    {
        xvfb::Programme::TearDown();
        qunsetenv("PULSE_SERVER");
        serveur.reset();
    }
    std::string windows(const QString& relatif) const
    {
        return "C:" + dossier.filePath(relatif).replace('/', '\\').toStdString();
    }
    // The window's (0, 0) on the screen, from label 1 at (20, 300) of the
    // window (under the sheet, but listed with its place).
    QPoint origine(const QJsonObject& e)
    {
        for (const QJsonValue v : e["elements"].toArray()) {
            const QJsonObject l = v.toObject();
            if (l["kind"] == "LABEL" && l["index"] == 1 && l["surface"] == 1)
                return {l["x"].toInt() - 20, l["y"].toInt() - 300};
        }
        return {};
    }
};

const char* const debut = "WINDOW(A, 700, 400)\nWINDOW(D,Son)\n"
                          "LABEL(A, 1, 1, 20, 300, 10, 10, Arial, 8,, 0, 0, 0, 0, 0, 0, 0)\n"
                          "LABEL(A, 0, 2, 20, 200, 120, 24, Arial, 10,Jouer, 2, 1, 1, 14737632, 0, 20, 1)\n";

// A buffer cut to 2 s plays whole (label 2's block starts it once the
// window shows): the sink hears 2 s, P's position grows while it plays and
// P gives 0, 0 once it has ended.
TEST_F(Son, DeuxSecondesEntendues)
{
    lancer({std::string(debut) + "WAV(B, 0, 0, " + fixtures() +
                "\\ton3s.wav, r)\nWAV(F, 0, 2, 176400, 88200, f)\n"
                "WAV(G, 0, 10, 10, 600, 123, 0, 65280)\nWAV(H, 0, 0, 0)\nCLOCK(D, 0, 200, 20, 2)\n",
            "SUBROUTINE(1)\nWAV(O, 0, 2)\nCLOCK(E, 0, 1)\nENDSUB(A)\nSUBROUTINE(2)\nWAV(P, lg, "
            "pos)\nENDSUB(A)\n"},
           30);
    const QJsonObject e0 = attendrefenetre();
    Enregistrement r(*serveur, enregistrement());
    xvfb::cliquer(centre(e0, "LABEL", 2));
    std::vector<double> positions;
    double longueur = -1;
    const bool fini = xvfb::attendre(
        [&] {
            const QJsonObject e = lireetat();
            const double l = var(e, "lg");
            if (l > 0) {
                longueur = l;
                positions.push_back(var(e, "pos"));
            }
            return longueur > 0 && l == 0 && var(e, "pos") == 0;
        },
        10000);
    const double entendu = r.duree();
    // The clock runs on: the fixture stops the harness.
    EXPECT_TRUE(fini) << "P never gave 0, 0 after the sound";
    EXPECT_EQ(longueur, 88200);
    ASSERT_GE(positions.size(), 3u);
    EXPECT_LT(positions.front(), positions.back());
    EXPECT_NEAR(entendu, 2.0, 0.2);
}

// A drag on the upper channel picture makes a selection; label 2's block
// reads it and plays it: the cursor moves and the sink hears its length.
TEST_F(Son, SelectionALaSourisJoueeAvecSonCurseur)
{
    lancer({std::string(debut) + "WAV(B, 0, 0, " + fixtures() +
                "\\ton3s.wav, r)\n"
                "WAV(G, 0, 10, 10, 600, 123, 0, 65280)\nWAV(H, 0, 0, 0)\n",
            "SUBROUTINE(1)\nWAV(I, 0, deb, lon, ok)\nWAV(O, 0, 1)\nENDSUB(A)\n"},
           20);
    const QJsonObject e0 = attendrefenetre();
    const QPoint o = origine(e0);
    // Graph 0 at (10, 10): its upper picture is 50 pixels high.
    xvfb::glisser(o + QPoint(10 + 100, 10 + 25), o + QPoint(10 + 400, 10 + 25));
    QThread::msleep(300);
    const QImage avant = xvfb::capturer(QRect(o + QPoint(10, 10), QSize(600, 100)));
    Enregistrement r(*serveur, enregistrement());
    xvfb::cliquer(centre(e0, "LABEL", 2)); // label 2 is on the sheet only
    ASSERT_TRUE(attendrevar("ok", 1))
        << QJsonDocument(lireetat()).toJson(QJsonDocument::Compact).toStdString().substr(0, 900);
    const QJsonObject e = lireetat();
    // 264600 elements over 600 pixels: 441 a pixel.
    EXPECT_EQ(var(e, "deb"), 100 * 441 / 2 * 2);
    EXPECT_NEAR(var(e, "lon"), 300 * 441, 441 * 2);
    QThread::msleep(400);
    const QImage pendant1 = xvfb::capturer(QRect(o + QPoint(10, 10), QSize(600, 100)));
    QThread::msleep(400);
    const QImage pendant2 = xvfb::capturer(QRect(o + QPoint(10, 10), QSize(600, 100)));
    xvfb::garder(pendant1, "son-curseur-1");
    xvfb::garder(pendant2, "son-curseur-2");
    EXPECT_NE(pendant1, pendant2);
    EXPECT_NE(avant, pendant1);
    QThread::msleep(1600);
    EXPECT_NEAR(r.duree(), 300 * 441 / 88200.0, 0.2);
    xvfb::touche("Escape");
    EXPECT_TRUE(termine(10000));
}

// VOCAL A is heard; VOCAL B two seconds later cuts it well before its end
// (the whole text lasts about five seconds).
TEST_F(Son, ParoleEntendueEtCoupee)
{
    Enregistrement r(*serveur, enregistrement());
    lancer({std::string(debut) +
                "VOCAL(A, Bonjour et bienvenue dans ce long texte que la voix lit sans se presser du tout)\n"
                "CLOCK(D, 0, 2000, 20, 1)\nCLOCK(E, 0, 1)\n",
            "SUBROUTINE(1)\nCLOCK(E, 0, 0)\nVOCAL(B)\ncoupe = 1\nENDSUB(A)\n"},
           15);
    attendrefenetre();
    ASSERT_TRUE(attendrevar("coupe", 1, 8000));
    QThread::msleep(800);
    const double entendu = r.duree();
    xvfb::touche("Escape");
    EXPECT_TRUE(termine(10000));
    EXPECT_GT(entendu, 0.3);
    EXPECT_LT(entendu, 3.0);
}

// Ten frames of a drawing surface, counted by ffprobe.
TEST_F(Son, FilmDeDixImages)
{
    if (QStandardPaths::findExecutable("ffprobe").isEmpty())
        GTEST_SKIP() << "no ffprobe";
    lancer({std::string(debut) +
            "PICTUREBOX(A, 0, 300, 100, 64, 48, 0, 0, 0, 255, 0, 0)\nAVI(F, 0)\n"
            "AVI(A, 0, 10, " +
            windows("") +
            ", film, ok)\n"
            "AVI(B, b)\nAVI(B, b)\nAVI(B, b)\nAVI(B, b)\nAVI(B, b)\nAVI(B, b)\nAVI(B, b)\nAVI(B, b)\nAVI(B, "
            "b)\nAVI(B, b)\nAVI(E, n)\nAVI(C, fermee)\nEND(A)\n"},
           10);
    const QJsonObject e = fin();
    EXPECT_EQ(var(e, "ok"), 1);
    EXPECT_EQ(var(e, "n"), 10);
    QProcess p;
    p.start("ffprobe",
            {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
             "stream=nb_read_frames,width,height", "-of", "csv=p=0", dossier.filePath("film.avi")});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(QString(p.readAllStandardOutput()).trimmed().toStdString(), "64,48,10");
}

} // namespace
