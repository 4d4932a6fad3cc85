// Sound, films and speech in the run-time window, heard for real: each
// test starts its own PulseAudio server with a null sink (private runtime
// folder) and records the sink's monitor with parecord while the program
// plays. A mouse drag on a WAV graph makes the selection that WAV I reads,
// the play cursor moves, and AVI films a drawing surface for ffprobe.
#include "tests/xvfb/programme_x.h"
#include "tests/xvfb/serveurson_x.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <algorithm>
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

// What a recording holds, read in blocks of 10 ms: the blocks where the
// sound is heard, the silence after the last of them, and the tone of each
// channel (its zero crossings over the blocks heard).
struct Ecoute {
    double son = 0;        // seconds heard
    double silencefin = 0; // seconds of silence after the last block heard
    double frequence[2]{}; // Hz, left and right
};

Ecoute ecouter(const QByteArray& wav)
{
    Ecoute r;
    const int donnees = wav.indexOf("data");
    if (donnees < 0)
        return r;
    const auto* s = reinterpret_cast<const int16_t*>(wav.constData() + donnees + 8);
    constexpr qsizetype bloc = 441; // frames of two samples
    const qsizetype blocs = (wav.size() - donnees - 8) / 4 / bloc;
    qsizetype entendus = 0, apres = 0, passages[2]{};
    for (qsizetype b = 0; b < blocs; ++b) {
        const int16_t* t = s + 2 * bloc * b;
        bool entendu = false;
        for (qsizetype i = 0; i < 2 * bloc && !entendu; ++i)
            entendu = std::abs(t[i]) > 300;
        if (!entendu) {
            ++apres;
            continue;
        }
        ++entendus;
        apres = 0;
        for (int c = 0; c < 2; ++c)
            for (qsizetype i = 1; i < bloc; ++i)
                passages[c] += (t[2 * i + c] >= 0) != (t[2 * (i - 1) + c] >= 0);
    }
    r.son = entendus * 0.01;
    r.silencefin = apres * 0.01;
    for (int c = 0; c < 2; ++c)
        r.frequence[c] = r.son > 0 ? passages[c] / 2.0 / r.son : 0;
    return r;
}

// parecord on the null sink's monitor into a WAV file, read while it
// records. The monitor gives frames all the time, silent ones while
// nothing plays, so that the recording counts the sound's own time.
class EnregistrementSon
{
public:
    EnregistrementSon(const ServeurSon& s, const QString& fichier) : fichier_(fichier)
    {
        p_.setProcessEnvironment(s.environnement());
        p_.start("parecord", {"--device=essai.monitor", "--file-format=wav", "--rate=44100", "--channels=2",
                              "--format=s16le", "--latency-msec=20", fichier});
        // Recording once the file takes frames.
        pret_ = p_.waitForStarted(10000) &&
                xvfb::attendre([&] { return QFileInfo(fichier_).size() > 44 + 4 * 441; });
    }
    ~EnregistrementSon()
    {
        p_.terminate();
        p_.waitForFinished(10000);
    }
    bool pret() const { return pret_; }
    Ecoute maintenant() const
    {
        QFile f(fichier_);
        return f.open(QIODevice::ReadOnly) ? ecouter(f.readAll()) : Ecoute{};
    }
    // Waits until the recording holds about `attendu` seconds of sound (50 ms
    // less at least) and then half a second of silence: the sound is over,
    // however late it came. What it holds then.
    Ecoute apresson(double attendu)
    {
        Ecoute e;
        xvfb::attendre([&] {
            e = maintenant();
            return e.son >= attendu - 0.05 && e.silencefin >= 0.5;
        });
        return e;
    }

private:
    QString fichier_;
    QProcess p_;
    bool pret_ = false;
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

const char* const debutson =
    "WINDOW(A, 700, 400)\nWINDOW(D,Son)\n"
    "LABEL(A, 1, 1, 20, 300, 10, 10, Arial, 8,, 0, 0, 0, 0, 0, 0, 0)\n"
    "LABEL(A, 0, 2, 20, 200, 120, 24, Arial, 10,Jouer, 2, 1, 1, 14737632, 0, 20, 1)\n";

// The column of the play cursor (a red line across the graph) in a
// picture of the graph; -1 when it does not show.
int colonnecurseur(const QImage& graphe)
{
    for (int x = 0; x < graphe.width(); ++x) {
        int rouges = 0;
        for (int y = 0; y < graphe.height(); ++y) {
            const QRgb p = graphe.pixel(x, y);
            rouges += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
        }
        if (rouges >= 20)
            return x;
    }
    return -1;
}

// The fixture's tones: 440 Hz on the left, 660 Hz on the right.
void tonsdufichier(const Ecoute& e)
{
    EXPECT_NEAR(e.frequence[0], 440, 440 * 0.05);
    EXPECT_NEAR(e.frequence[1], 660, 660 * 0.05);
}

// A buffer cut to 2 s plays whole (label 2's block starts it once the
// window shows): the sink hears 2 s of the fixture's tones, P's position
// grows while it plays and P gives 0, 0 once it has ended.
TEST_F(Son, DeuxSecondesEntendues)
{
    lancer({std::string(debutson) + "WAV(B, 0, 0, " + fixtures() +
                "\\ton3s.wav, r)\nWAV(F, 0, 2, 176400, 88200, f)\n"
                "WAV(G, 0, 10, 10, 600, 123, 0, 65280)\nWAV(H, 0, 0, 0)\nCLOCK(D, 0, 200, 20, 2)\n",
            "SUBROUTINE(1)\nWAV(O, 0, 2)\nCLOCK(E, 0, 1)\nENDSUB(A)\nSUBROUTINE(2)\nWAV(P, lg, "
            "pos)\nENDSUB(A)\n"},
           120);
    const QJsonObject e0 = attendrefenetre();
    EnregistrementSon r(*serveur, enregistrement());
    ASSERT_TRUE(r.pret()) << "parecord does not record";
    xvfb::cliquer(centre(e0, "LABEL", 2));
    std::vector<double> positions;
    double longueur = -1;
    const bool fini = xvfb::attendre([&] {
        const QJsonObject e = lireetat();
        const double l = var(e, "lg");
        if (l > 0) {
            longueur = l;
            positions.push_back(var(e, "pos"));
        }
        return longueur > 0 && l == 0 && var(e, "pos") == 0;
    });
    const Ecoute entendu = r.apresson(2.0);
    // The clock runs on: the fixture stops the harness.
    EXPECT_TRUE(fini) << "P never gave 0, 0 after the sound";
    EXPECT_EQ(longueur, 88200);
    ASSERT_GE(positions.size(), 2u);
    EXPECT_LT(positions.front(), positions.back());
    EXPECT_NEAR(entendu.son, 2.0, 0.1);
    tonsdufichier(entendu);
}

// A drag on the upper channel picture makes a selection; label 2's block
// reads it and plays it: the cursor goes from the selection's start
// towards its end while it plays, and the sink hears the selection's
// length of the fixture's tones.
TEST_F(Son, SelectionALaSourisJoueeAvecSonCurseur)
{
    lancer({std::string(debutson) + "WAV(B, 0, 0, " + fixtures() +
                "\\ton3s.wav, r)\n"
                "WAV(G, 0, 10, 10, 600, 123, 0, 65280)\nWAV(H, 0, 0, 0)\n",
            "SUBROUTINE(1)\nWAV(I, 0, deb, lon, ok)\nWAV(O, 0, 1)\nENDSUB(A)\n"},
           120);
    const QJsonObject e0 = attendrefenetre();
    const QPoint o = origine(e0);
    const QRect graphe(o + QPoint(10, 10), QSize(600, 100));
    // Graph 0 at (10, 10): its upper picture is 50 pixels high. The drag
    // once the trace is drawn; the selection's yellow frame shows.
    auto couleur = [](const QImage& i, bool (*choix)(QRgb)) {
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                if (choix(i.pixel(x, y)))
                    return true;
        return false;
    };
    auto vert = [](QRgb p) { return qGreen(p) > 200 && qRed(p) < 80 && qBlue(p) < 80; };
    auto jaune = [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 80; };
    ASSERT_TRUE(
        couleur(xvfb::capturerQuand(graphe, [&](const QImage& i) { return couleur(i, vert); }), vert));
    xvfb::glisser(o + QPoint(10 + 100, 10 + 25), o + QPoint(10 + 400, 10 + 25));
    const QImage avant = xvfb::capturerQuand(graphe, [&](const QImage& i) { return couleur(i, jaune); });
    ASSERT_TRUE(couleur(avant, jaune)) << "no selection after the drag";
    EXPECT_EQ(colonnecurseur(avant), -1);
    EnregistrementSon r(*serveur, enregistrement());
    ASSERT_TRUE(r.pret()) << "parecord does not record";
    xvfb::cliquer(centre(e0, "LABEL", 2)); // label 2 is on the sheet only
    // The cursor's column in every picture taken while it shows; it goes
    // once the sound has ended.
    std::vector<int> colonnes;
    const bool fini = xvfb::attendre([&] {
        const QImage i = xvfb::capturer(graphe);
        const int x = colonnecurseur(i);
        if (x >= 0) {
            if (colonnes.empty())
                xvfb::garder(i, "son-curseur-1");
            colonnes.push_back(x);
        } else if (!colonnes.empty()) {
            return true;
        }
        return false;
    });
    ASSERT_TRUE(attendrevar("ok", 1))
        << QJsonDocument(lireetat()).toJson(QJsonDocument::Compact).toStdString().substr(0, 900);
    const QJsonObject e = lireetat();
    // 264600 elements over 600 pixels: 441 a pixel.
    EXPECT_EQ(var(e, "deb"), 100 * 441 / 2 * 2);
    EXPECT_NEAR(var(e, "lon"), 300 * 441, 441 * 2);
    EXPECT_TRUE(fini) << "the cursor did not go at the end of the sound";
    ASSERT_FALSE(colonnes.empty()) << "the cursor never showed";
    // From the selection's start, never back, past its middle before it
    // goes, never beyond its end.
    EXPECT_LE(colonnes.front(), 100 + 150);
    EXPECT_GE(colonnes.front(), 100 - 2);
    EXPECT_TRUE(std::is_sorted(colonnes.begin(), colonnes.end()));
    EXPECT_GE(colonnes.back(), 100 + 150);
    EXPECT_LE(colonnes.back(), 400 + 2);
    EXPECT_GT(colonnes.back(), colonnes.front()) << "the cursor did not move";
    const Ecoute entendu = r.apresson(300 * 441 / 88200.0);
    EXPECT_NEAR(entendu.son, 300 * 441 / 88200.0, 0.1);
    tonsdufichier(entendu);
    xvfb::touche("Escape");
    EXPECT_TRUE(termine(90000));
}

// VOCAL A is heard; once the sink has heard some of it, VOCAL B (label 2's
// block) cuts it well before its end: the whole text lasts about five
// seconds.
TEST_F(Son, ParoleEntendueEtCoupee)
{
    EnregistrementSon r(*serveur, enregistrement());
    ASSERT_TRUE(r.pret()) << "parecord does not record";
    lancer({std::string(debutson) +
                "VOCAL(A, Bonjour et bienvenue dans ce long texte que la voix lit sans se presser du tout)\n",
            "SUBROUTINE(1)\nVOCAL(B)\ncoupe = 1\nENDSUB(A)\n"},
           120);
    const QJsonObject e = attendrefenetre();
    ASSERT_TRUE(xvfb::attendre([&] { return r.maintenant().son >= 0.3; })) << "the voice was not heard";
    xvfb::cliquer(centre(e, "LABEL", 2));
    ASSERT_TRUE(attendrevar("coupe", 1));
    const Ecoute entendu = r.apresson(0.3);
    xvfb::touche("Escape");
    EXPECT_TRUE(termine(90000));
    EXPECT_GE(entendu.son, 0.3);
    EXPECT_LT(entendu.son, 3.0);
}

// Ten frames of a drawing surface, counted by ffprobe.
TEST_F(Son, FilmDeDixImages)
{
    if (QStandardPaths::findExecutable("ffprobe").isEmpty())
        GTEST_SKIP() << "no ffprobe";
    lancer({std::string(debutson) +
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
