// The video player and the MP3 player in the tarvo program itself, opened
// from launcher icons 7 and 28 and from the side bar, driven with the real
// pointer through the state file's FrmVideo and FrmAudio blocks; sound goes
// to a null sink of a PulseAudio server of the test's own. A play-on run
// of three clips ends the run; the power-off notice is cancelled (and the
// system bus is out of reach, so nothing could be asked); the MP3 library
// lists a tab, a double click plays, the next row follows; a play list is
// made, reordered and read back; a program of bank M reads the chosen row
// through TRANSMIT Y.
#include "tests/xvfb/premiereheure_x.h"
#include "tests/xvfb/serveurson_x.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <gtest/gtest.h>

#include <memory>

using namespace premiereheure;

namespace
{

class Lecteurs : public EssaiTarvo
{
protected:
    std::unique_ptr<ServeurSon> son;

    void SetUp() override
    {
        EssaiTarvo::SetUp();
        if (IsSkipped())
            return;
        // A sound server with a null sink, reached through PULSE_SERVER.
        son = std::make_unique<ServeurSon>(donnees.path() + "/son");
        ASSERT_TRUE(son->pret()) << "pulseaudio did not start";
        qputenv("PULSE_SERVER", son->adresse().toUtf8());
        // No power-off request can leave the program.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tarvo-test-bus");

        // Three clips of two seconds in a sub-folder of a bookmarked folder,
        // and two MP3 files in the "O" folder of an MP3 folder.
        // Two bookmarks: an empty folder first, then three clips of two
        // seconds in a sub-folder.
        const QString vide = donnees.path() + "/vide";
        QDir().mkpath(vide);
        const QString films = donnees.path() + "/films";
        QDir().mkpath(films + "/clips");
        for (const char* n : {"a", "b", "c"})
            ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "testsrc=duration=2:size=320x240:rate=10", "-pix_fmt",
                                "yuv420p", films + "/clips/" + n + ".mp4"}));
        const QString musique = donnees.path() + "/musique";
        QDir().mkpath(musique + "/O");
        // The second file carries a leading tag of 20 kB; a third, outside
        // "O", tells the "O" listing from the "?" one of the load.
        QDir().mkpath(musique + "/A");
        ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-c:a", "libmp3lame",
                            musique + "/A/alpha - beta.mp3"}));
        ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=4", "-c:a", "libmp3lame",
                            musique + "/O/orage - pluie.mp3"}));
        ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=8", "-c:a", "libmp3lame",
                            "-id3v2_version", "3", "-metadata", "comment=" + QString(20000, 'x'),
                            musique + "/O/orage - vent.mp3"}));
        const QString conf = donnees.path() + "/Tarvo/data/conf";
        QDir().mkpath(conf);
        // One video bookmark, the empty folder; the file chooser's own
        // bookmarks lead to the clips' folder.
        ASSERT_TRUE(ecrire(conf + "/adrvideo.dat", "C:" + vide.toUtf8().replace('/', '\\') + "\r\nvide\r\n"));
        ASSERT_TRUE(ecrire(conf + "/adrfile.dat", "autre\r\nC:" + vide.toUtf8().replace('/', '\\') +
                                                      "\r\nfilms\r\nC:" + films.toUtf8().replace('/', '\\') +
                                                      "\r\n"));
        ASSERT_TRUE(
            ecrire(conf + "/adrmp3.dat", "C:" + musique.toUtf8().replace('/', '\\') + "\r\nmusique\r\n"));
    }
    void TearDown() override
    {
        qunsetenv("PULSE_SERVER");
        qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
        son.reset();
    }
    static bool ffmpeg(QStringList arguments)
    {
        arguments.prepend("-y");
        arguments.prepend("error");
        arguments.prepend("-loglevel");
        QProcess p;
        p.start("ffmpeg", arguments);
        return p.waitForFinished(120000) && p.exitCode() == 0;
    }
    static bool ecrire(const QString& chemin, const QByteArray& octets)
    {
        QFile f(chemin);
        return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
    }
    // The confirmation's first button, then the prompt answered.
    static void confirmeretnommer(Tarvo& t, const std::string& nom)
    {
        ASSERT_TRUE(t.cliquer("Bouton2", "Frmopt1")) << "no confirmation";
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmopt1").isEmpty(); }));
        ASSERT_TRUE(t.cliquer("Text1", "Frmrequete")) << "no prompt";
        xvfb::toucheAvec("Control_L", "a");
        taper(nom);
        xvfb::touche("Return");
        ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmrequete").isEmpty(); }));
    }
    // The rows of a grid of the MP3 player: their titles.
    static QStringList titres(Tarvo& t, const char* grille)
    {
        QStringList l;
        for (const QJsonValue v : t.controle(grille, "FrmAudio")["lignes"].toArray())
            l << v.toObject()["cells"].toArray()[2].toString();
        return l;
    }
    static QRect rangee(Tarvo& t, const char* grille, const QString& titre)
    {
        for (const QJsonValue v : t.controle(grille, "FrmAudio")["lignes"].toArray())
            if (v.toObject()["cells"].toArray()[2].toString() == titre)
                return rectangle(v.toObject());
        return {};
    }
    static bool cliquerrangee(Tarvo& t, const char* grille, const QString& titre)
    {
        QRect r;
        if (!t.attendre([&] { return !(r = rangee(t, grille, titre)).isEmpty(); }))
            return false;
        xvfb::cliquer(r.center());
        return true;
    }
    // The MP3 player opened from the launcher, the tab of that initial listed.
    static void ouvrironglet(Tarvo& t, const QString& initiale)
    {
        ASSERT_TRUE(t.cliquer("Image2(28)"));
        ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmAudio")["outilactif"].toInt() == 6; }))
            << "the MP3 player did not open";
        QRect onglet;
        ASSERT_TRUE(t.attendre([&] {
            for (const QJsonValue v : t.controle("Lstmp3", "FrmAudio")["onglets"].toArray())
                if (v.toObject()["text"].toString() == initiale)
                    onglet = rectangle(v.toObject());
            return !onglet.isEmpty();
        })) << initiale.toStdString();
        xvfb::cliquer(onglet.center());
    }
    // The MP3 player opened from the launcher, the "O" tab listed.
    static void ouvrirmp3(Tarvo& t)
    {
        ouvrironglet(t, "O");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(t.attendre([&] {
            return titres(t, "Listemp3") == QStringList{"Pluie", "Vent"};
        })) << titres(t, "Listemp3").join(",").toStdString();
    }
    // Share of the picture's pixels that are nearly black or nearly white.
    static double part(const QImage& image, bool sombre)
    {
        qsizetype n = 0;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4) {
                const int g = qGray(image.pixel(x, y));
                n += sombre ? g < 40 : g > 235;
            }
        return double(n) / ((image.width() + 3) / 4 * ((image.height() + 3) / 4));
    }

    // An entry of a player's menu bar: its button (by tooltip), then the
    // entry of the drop-down once it shows.
    static void menu(Tarvo& t, const char* forme, const QString& bouton, const QString& entree)
    {
        QRect b;
        ASSERT_TRUE(t.attendre([&] {
            for (const QJsonValue v : t.controle("MMenub4", forme)["lignes"].toArray())
                if (v.toObject()["tooltip"].toString() == bouton)
                    b = rectangle(v.toObject());
            return !b.isEmpty();
        })) << bouton.toStdString();
        xvfb::cliquer(b.center());
        QRect e;
        ASSERT_TRUE(t.attendre([&] {
            for (const QJsonValue v : t.bloc(forme)["menu"].toArray())
                if (v.toObject()["text"].toString() == entree)
                    e = rectangle(v.toObject());
            return !e.isEmpty();
        })) << entree.toStdString();
        xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), std::string("menu-") + forme);
        xvfb::cliquer(e.center());
    }
    // A box ticked by a click on its square.
    static void cocher(Tarvo& t, const char* nom)
    {
        const QRect r = t.rect(nom, "FrmVideo");
        ASSERT_FALSE(r.isEmpty()) << nom;
        xvfb::cliquer({r.left() + 7, r.center().y()});
    }
    // The one-tool-window protocol: a click on the editor's first tab
    // closes the tool open over it.
    static void protocole(Tarvo& t)
    {
        const QRect r = t.rect("Onglet");
        ASSERT_FALSE(r.isEmpty());
        xvfb::cliquer({r.left() + 60, r.center().y()});
    }
    static void garder(const char* nom) { xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), nom); }
};

TEST_F(Lecteurs, VideoALaSuiteEtExtinctionAnnulee)
{
    programme(donnees.path() + "/Tarvo/data/vexo/vexo2/Bank-C/video.bin", "CLIPBOARD(B, banque C)\n");
    ASSERT_FALSE(HasFatalFailure());
    Tarvo t(donnees.path());
    auBureau(t);
    alEditeur(t);
    ASSERT_TRUE(t.cliquer("Image2(7)"));
    ASSERT_TRUE(t.attendre([&] { return t.montre("Listvid", "FrmVideo"); })) << "the player did not open";
    EXPECT_TRUE(t.bloc("FrmVideo")["dossiervideo"].toString().endsWith("vide"));
    // A bookmark added: "M", the first choice, the folder through the
    // chooser's own bookmark list, then its name.
    ASSERT_TRUE(t.cliquer("Scom(3)", "FrmVideo"));
    ASSERT_TRUE(t.cliquer("Bouton2", "Frmopt1")) << "no choice box";
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmopt1").isEmpty(); }));
    ASSERT_TRUE(t.cliquer("Combo1", "Frmchfichier")) << "no folder chooser";
    xvfb::touche("f");
    xvfb::touche("Return");
    garder("lecteur-video-dossier");
    ASSERT_TRUE(t.cliquer("FlatBtn1", "Frmchfichier"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmchfichier").isEmpty(); }));
    ASSERT_TRUE(t.cliquer("Text1", "Frmrequete")) << "no prompt";
    taper("essais");
    xvfb::touche("Return");
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmrequete").isEmpty(); }));
    ASSERT_TRUE(t.attendre([&] {
        QFile f(donnees.path() + "/Tarvo/data/conf/adrvideo.dat");
        return f.open(QIODevice::ReadOnly) && f.readAll().toLower().contains("films\r\nessais");
    }));
    // The new bookmark chosen in its list.
    ASSERT_TRUE(t.cliquer("Combo22", "FrmVideo"));
    xvfb::touche("Down");
    xvfb::touche("Return");
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmVideo")["dossiervideo"].toString().endsWith("films"); }))
        << t.bloc("FrmVideo")["dossiervideo"].toString().toStdString();
    QRect r;
    ASSERT_TRUE(t.attendre([&] { return !(r = t.ligne("Listvid", "Clips", "FrmVideo")).isEmpty(); }));
    xvfb::cliquer(r.center());
    ASSERT_TRUE(t.attendre([&] { return !t.ligne("Listvid", "A", "FrmVideo").isEmpty(); }));

    garder("lecteur-video-liste");

    // Play on through three clips.
    cocher(t, "Check2");
    ASSERT_TRUE(t.attendre([&] { return t.controle("Check2", "FrmVideo")["value"].toInt() == 1; }));
    xvfb::doubleCliquer(t.rect("Text8", "FrmVideo").center());
    xvfb::toucheAvec("Control_L", "a");
    taper("3");
    ASSERT_TRUE(t.attendre([&] { return t.controle("Text8", "FrmVideo")["text"].toString() == "3"; }));
    xvfb::cliquer(t.ligne("Listvid", "A", "FrmVideo").center());
    QSet<QString> jouees;
    ASSERT_TRUE(t.attendre(
        [&] {
            const QString v = t.bloc("FrmVideo")["video"].toString();
            if (!v.isEmpty())
                jouees.insert(QFileInfo(QString(v).replace('\\', '/')).fileName());
            if (t.bloc("FrmVideo")["position"].toString().startsWith("00:0"))
                garder("lecteur-video");
            return jouees.size() == 3 && t.controle("Check2", "FrmVideo")["value"].toInt() == 0;
        },
        120000))
        << QStringList(jouees.values()).join(",").toStdString();
    EXPECT_EQ(t.controle("Text8", "FrmVideo")["text"].toString(), "1");

    // Power-off at the end of a clip: the notice is cancelled.
    cocher(t, "Check1");
    ASSERT_TRUE(t.attendre([&] { return t.controle("Check1", "FrmVideo")["value"].toInt() == 1; }));
    xvfb::cliquer(t.ligne("Listvid", "B", "FrmVideo").center());
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmVideo")["extinction"].toInt() > 0; }, 120000));
    // The notice shows over the video area.
    const QRect avis = t.rect("Picture2", "FrmVideo");
    ASSERT_FALSE(avis.isEmpty());
    const QImage notice = xvfb::capturerQuand(
        avis, [](const QImage& i) { return part(i, false) > 0.6; }, delai);
    EXPECT_GT(part(notice, false), 0.6) << "the notice does not show";
    EXPECT_TRUE(t.controle("Label2", "FrmVideo")["text"].toString().contains(QString::fromUtf8("éteindre")));
    garder("lecteur-video-extinction");
    ASSERT_TRUE(t.cliquer("Bouton1", "FrmVideo"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmVideo")["extinction"].toInt() == 0; }));
    EXPECT_TRUE(t.enCours());

    // A program of bank C runs over the player; the documentation opens
    // from the same menu.
    menu(t, "FrmVideo", "MENU", "Video");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return QGuiApplication::clipboard()->text().trimmed() == "banque C"; }))
        << QGuiApplication::clipboard()->text().toStdString();
    EXPECT_TRUE(QDir(donnees.path() + "/Tarvo/data/vexo/vexo2/Bank-C/video-ddn").exists());
    menu(t, "FrmVideo", "MENU", "Documentation");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("Image2(0)", "Frmdoc")) << "no documentation viewer";
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmdoc").isEmpty(); }));
    EXPECT_FALSE(t.bloc("FrmVideo").isEmpty());

    // The main window's protocol closes it.
    protocole(t);
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmVideo").isEmpty(); }));
}

TEST_F(Lecteurs, Mp3ParInitialeEtPisteSuivante)
{
    Tarvo t(donnees.path());
    auBureau(t);
    alEditeur(t);
    ouvrirmp3(t);
    ASSERT_FALSE(HasFatalFailure());
    // What plays, and where it stands.
    const auto joue = [&](const char* fichier) {
        const QJsonObject b = t.bloc("FrmAudio");
        return b["piste"].toString().endsWith(fichier) && b["position"].toString() >= "00:01";
    };
    xvfb::doubleCliquer(rangee(t, "Listemp3", "Pluie").center());
    ASSERT_TRUE(t.attendre([&] { return joue("orage - pluie.mp3"); }, 120000))
        << QJsonDocument(t.bloc("FrmAudio")).toJson().toStdString();
    garder("lecteur-mp3");
    // The tagged file after it plays at the end of the first.
    ASSERT_TRUE(t.attendre([&] { return joue("orage - vent.mp3"); }, 120000))
        << QJsonDocument(t.bloc("FrmAudio")).toJson().toStdString();
    protocole(t);
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmAudio").isEmpty(); }));
}

// A group and a play list made from the player's buttons, two tracks
// imported, the second moved up, the list read back from its file; then a
// program of bank M reads the chosen library row.
TEST_F(Lecteurs, ListeDeLectureEtProgrammeDeLaBanqueM)
{
    programme(donnees.path() + "/Tarvo/data/vexo/vexo2/Bank-M/chemin.bin",
              "TRANSMIT(Y, 2, c$, x$)\nCLIPBOARD(B, c$)\n");
    ASSERT_FALSE(HasFatalFailure());
    Tarvo t(donnees.path());
    auBureau(t);
    alEditeur(t);
    ouvrirmp3(t);
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(t.cliquer("Scom(7)", "FrmAudio"));
    confirmeretnommer(t, "Soir");
    ASSERT_FALSE(HasFatalFailure());
    QRect r;
    const auto entree = [&](const QString& texte) {
        return t.attendre([&] {
            for (const QJsonValue v : t.controle("Listlec", "FrmAudio")["lignes"].toArray())
                if (v.toObject()["text"].toString() == texte)
                    r = rectangle(v.toObject());
            return !r.isEmpty();
        });
    };
    ASSERT_TRUE(entree("Soir"));
    xvfb::cliquer(r.center());
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmAudio")["nomgroupe"].toString() == "Soir"; }));
    ASSERT_TRUE(t.cliquer("Scom(11)", "FrmAudio"));
    confirmeretnommer(t, "Calme");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(entree("Calme"));
    xvfb::cliquer(r.center());
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmAudio")["nomliste"].toString() == "Calme"; }));

    for (const char* titre : {"Pluie", "Vent"}) {
        ASSERT_TRUE(cliquerrangee(t, "Listemp3", titre));
        ASSERT_TRUE(t.cliquer("Scom(9)", "FrmAudio"));
        ASSERT_TRUE(t.attendre([&] { return titres(t, "lstlecture").contains(titre); }))
            << titres(t, "lstlecture").join(",").toStdString();
    }
    // Tracks of four and eight seconds, the tagged one counted as well.
    const int total = t.bloc("FrmAudio")["total"].toInt();
    EXPECT_GE(total, 11);
    EXPECT_LE(total, 15);
    ASSERT_TRUE(cliquerrangee(t, "lstlecture", "Vent"));
    ASSERT_TRUE(t.cliquer("Scom(15)", "FrmAudio"));
    ASSERT_TRUE(t.attendre([&] {
        return titres(t, "lstlecture") == QStringList{"Vent", "Pluie"};
    })) << titres(t, "lstlecture").join(",").toStdString();
    garder("lecteur-mp3-liste");

    // Read back: the group's bar empties the list, the list's entry loads it.
    ASSERT_TRUE(entree("Soir"));
    xvfb::cliquer(r.center());
    ASSERT_TRUE(t.attendre([&] { return titres(t, "lstlecture").isEmpty(); }));
    ASSERT_TRUE(entree("Calme"));
    xvfb::cliquer(r.center());
    ASSERT_TRUE(t.attendre([&] {
        return titres(t, "lstlecture") == QStringList{"Vent", "Pluie"};
    })) << titres(t, "lstlecture").join(",").toStdString();
    EXPECT_EQ(t.bloc("FrmAudio")["total"].toInt(), total);

    // Bank M: its program reads the chosen library row.
    ASSERT_TRUE(cliquerrangee(t, "Listemp3", "Vent"));
    menu(t, "FrmAudio", "MENU", "Chemin");
    ASSERT_FALSE(HasFatalFailure());
    QString lu;
    ASSERT_TRUE(t.attendre([&] {
        lu = QGuiApplication::clipboard()->text();
        return lu.endsWith("orage - vent.mp3", Qt::CaseInsensitive);
    })) << lu.toStdString();
    EXPECT_TRUE(QDir(donnees.path() + "/Tarvo/data/vexo/vexo2/Bank-M/chemin-ddn").exists());
    protocole(t);
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmAudio").isEmpty(); }));
}

// The side bar opens both players over the whole screen; their close
// button ends them.
TEST_F(Lecteurs, PleinEcranDepuisLaBarreLaterale)
{
    Tarvo t(donnees.path());
    auBureau(t);
    for (const auto& [entree, forme] : {std::pair{"Label2(56)", "FrmVideo"}, {"Label2(57)", "FrmAudio"}}) {
        ASSERT_TRUE(t.cliquer("Image4(30)"));
        ASSERT_TRUE(t.cliquer(entree)) << entree;
        ASSERT_TRUE(t.attendre([&] {
            return t.bloc(forme)["plein"].toInt() == 1 && t.montre("Scom(5)", forme);
        })) << forme;
        // Its dark look covers the screen.
        const QImage ecran = xvfb::capturerQuand(
            QRect(0, 0, 1920, 1080), [](const QImage& i) { return part(i, true) > 0.5; }, delai);
        EXPECT_GT(part(ecran, true), 0.5) << forme;
        xvfb::garder(ecran, forme == QString("FrmVideo") ? "lecteur-video-plein" : "lecteur-mp3-plein");
        ASSERT_TRUE(t.cliquer("Scom(5)", forme));
        ASSERT_TRUE(t.attendre([&] { return t.bloc(forme).isEmpty(); })) << forme;
    }
}

} // namespace

namespace
{

// Bookmark files as the program writes them: Windows-1252 paths.
QByteArray signet(const QString& dossier, const char* nom)
{
    return QByteArray::fromStdString(chemins::versWindows(dossier) + "\r\n" + nom + "\r\n");
}

} // namespace

// A video folder whose names hold accents: "vidéos/voyages/clip.avi" and
// "forêt.mkv" (made by ffmpeg) play in the video player.
TEST_F(Lecteurs, DesVideosAuxNomsAccentues)
{
    const QString videos = donnees.path() + QString::fromUtf8("/Root/COMMON/vidéos");
    QDir().mkpath(videos + "/voyages");
    for (const QString& nom : {QStringLiteral("clip.avi"), QString::fromUtf8("forêt.mkv")})
        ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "testsrc=duration=4:size=320x240:rate=10", "-pix_fmt",
                            "yuv420p", videos + "/voyages/" + nom}));
    ASSERT_TRUE(ecrire(donnees.path() + "/Tarvo/data/conf/adrvideo.dat", signet(videos, "videos")));
    Tarvo t(donnees.path());
    auBureau(t);
    alEditeur(t);
    ASSERT_TRUE(t.cliquer("Image2(7)"));
    ASSERT_TRUE(t.attendre([&] { return t.montre("Listvid", "FrmVideo"); })) << "the player did not open";
    ASSERT_TRUE(t.cliquerLigne("Listvid", "Voyages", "FrmVideo"));
    for (const QString& nom : {QStringLiteral("Clip"), QString::fromUtf8("Forêt")}) {
        ASSERT_TRUE(t.cliquerLigne("Listvid", nom, "FrmVideo")) << nom.toStdString();
        ASSERT_TRUE(t.attendre(
            [&] {
                const QJsonObject b = t.bloc("FrmVideo");
                // Playing past its first second, or played to its end.
                return b["video"].toString().contains(nom, Qt::CaseInsensitive) &&
                       (b["position"].toString() >= "00:01" || b["lecture"].toInt() == 8);
            },
            120000))
            << nom.toStdString() << " " << QJsonDocument(t.bloc("FrmVideo")).toJson().toStdString();
        garder(nom == "Clip" ? "lecteur-video-accents-clip" : "lecteur-video-accents-foret");
    }
    protocole(t);
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmVideo").isEmpty(); }));
}

// "Édith – Café à l'été.mp3" (made by lame) is filed under E and plays.
TEST_F(Lecteurs, UnMp3AuNomAccentue)
{
    const QString musique = donnees.path() + QString::fromUtf8("/Musique d'été");
    QDir().mkpath(musique);
    const QString wav = donnees.path() + "/source.wav", nom = QString::fromUtf8("Édith – Café à l'été.mp3");
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=4", wav}));
    // A second file, under Z, tells the E tab's listing from the load's.
    for (const QString& fichier : {nom, QString::fromUtf8("Zoé - Noël.mp3")}) {
        QProcess lame;
        lame.start("lame", {"--quiet", "-b", "128", wav, musique + "/" + fichier});
        ASSERT_TRUE(lame.waitForFinished(120000) && lame.exitCode() == 0) << "no lame";
    }
    ASSERT_TRUE(ecrire(donnees.path() + "/Tarvo/data/conf/adrmp3.dat", signet(musique, "musique")));
    Tarvo t(donnees.path());
    auBureau(t);
    alEditeur(t);
    ouvrironglet(t, "E");
    ASSERT_FALSE(HasFatalFailure());
    QRect rangee;
    ASSERT_TRUE(t.attendre([&] {
        const QJsonArray lignes = t.controle("Listemp3", "FrmAudio")["lignes"].toArray();
        if (lignes.size() != 1 ||
            !lignes[0].toObject()["cells"].toArray()[1].toString().startsWith(QString::fromUtf8("Édith")))
            return false;
        rangee = rectangle(lignes[0].toObject());
        return true;
    })) << QJsonDocument(t.controle("Listemp3", "FrmAudio")).toJson().toStdString();
    xvfb::doubleCliquer(rangee.center());
    ASSERT_TRUE(t.attendre(
        [&] {
            const QJsonObject b = t.bloc("FrmAudio");
            return b["piste"].toString().endsWith(nom, Qt::CaseInsensitive) &&
                   b["position"].toString() >= "00:01";
        },
        120000))
        << QJsonDocument(t.bloc("FrmAudio")).toJson().toStdString();
    garder("lecteur-mp3-accents");
    protocole(t);
    ASSERT_TRUE(t.attendre([&] { return t.bloc("FrmAudio").isEmpty(); }));
}
