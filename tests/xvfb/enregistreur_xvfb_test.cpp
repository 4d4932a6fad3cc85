// The screen recorder's writer on a real X server: frames grabbed from the
// screen with the pointer moved by real input, read back by ffprobe and
// ffmpeg; the arrow clipped at the screen's corner; the conversion by the
// encoder, and its refusal when the encoder is missing; the main window's
// recorder, also from its record button through its settings window.
#include "tests/support/petitdisque.h"
#include "tests/xvfb/formes_x.h"
#include "tests/xvfb/serveur_x.h"

#include "common/nompropre.h"
#include "desk/fichiers/reglages.h"
#include "desk/frmvexo.h"
#include "dialogs/fmsgbox.h"
#include "dialogs/frmenrvideo.h"
#include "dialogs/frmopt1.h"
#include "dialogs/reglagesvideo.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/media/lecteurmedia.h"
#include "platform/media/videoavi.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{

class Enregistreur : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    // Made once the X server is known to be there (a widget needs the
    // application, which only a started server gives).
    std::unique_ptr<QWidget> fond;

    void SetUp() override
    {
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
        ASSERT_TRUE(dossier.isValid());
        // A white screen, so that the arrow's outline shows.
        fond = std::make_unique<QWidget>();
        fond->setWindowFlags(Qt::FramelessWindowHint);
        fond->setStyleSheet("background: white");
        fond->setGeometry(0, 0, 1920, 1080);
        fond->show();
        ASSERT_TRUE(xvfb::attendre([&] { return xvfb::posee(fond.get()); }));
    }
    std::string chemin(const QString& nom) const { return chemins::versWindows(dossier.filePath(nom)); }
    // A film of `n` frames of the screen, at 8 a second.
    bool filmer(media::VideoAvi& v, const QString& nom, QSize taille, int n, QPoint debut, QPoint pas)
    {
        QImage(taille, QImage::Format_RGB888).save(dossier.filePath("image.bmp"), "BMP");
        v.modele = chemin("image.bmp");
        v.GrabWindowW = 1920;
        v.GrabWindowH = 1080;
        v.qualitevideo = 100;
        if (!v.Init(chemin(nom), 8))
            return false;
        for (int i = 0; i < n; ++i) {
            xvfb::deplacer(debut + pas * i);
            xvfb::attendre([&] { return QCursor::pos() == debut + pas * i; }, 10000);
            if (!v.AddFrame(1))
                return false;
        }
        v.Fileclose();
        return true;
    }

public:
    static QString sonde(const QString& fichier)
    {
        QProcess p;
        p.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                            "stream=codec_name,width,height,r_frame_rate,nb_read_frames", "-of",
                            "default=noprint_wrappers=1", fichier});
        p.waitForFinished(120000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(Enregistreur, QuaranteImagesAuFormatHD)
{
    media::VideoAvi v;
    v.AviHD = 1;
    ASSERT_TRUE(filmer(v, "film.avi", {1280, 720}, 40, {100, 100}, {40, 20}));
    const QString s = sonde(dossier.filePath("film.avi"));
    EXPECT_TRUE(s.contains("nb_read_frames=40")) << s.toStdString();
    EXPECT_TRUE(s.contains("width=1280")) << s.toStdString();
    EXPECT_TRUE(s.contains("height=720")) << s.toStdString();
    EXPECT_TRUE(s.contains("r_frame_rate=8/1")) << s.toStdString();
}

// At full size the arrow's tip is at the pointer; at the corner only the
// part that fits is drawn.
TEST_F(Enregistreur, FlecheCoupeeAuCoin)
{
    media::VideoAvi v;
    v.AviHD = 0;
    ASSERT_TRUE(filmer(v, "coin.avi", {1920, 1080}, 1, {1915, 1075}, {}));
    QProcess p;
    p.start("ffmpeg", {"-loglevel", "error", "-y", "-i", dossier.filePath("coin.avi"), "-frames:v", "1",
                       dossier.filePath("coin.png")});
    ASSERT_TRUE(p.waitForFinished(120000) && p.exitCode() == 0);
    const QImage image(dossier.filePath("coin.png"));
    ASSERT_EQ(image.size(), QSize(1920, 1080));
    xvfb::garder(image, "enregistreur-coin");
    EXPECT_LT(qGray(image.pixel(1915, 1075)), 128); // the tip's outline
    EXPECT_GT(qGray(image.pixel(1914, 1075)), 200); // left of the tip: the screen
    EXPECT_GT(qGray(image.pixel(1915, 1070)), 200); // above it
}

TEST_F(Enregistreur, ConversionEtEncodeurAbsent)
{
    media::VideoAvi v;
    v.AviHD = 2;
    ASSERT_TRUE(filmer(v, "source avec espace.avi", {854, 480}, 16, {200, 200}, {10, 10}));
    ASSERT_TRUE(v.ConvertAvi(chemin("source avec espace.avi"), chemin("converti.avi"), 16));
    const QString s = sonde(dossier.filePath("converti.avi"));
    EXPECT_TRUE(s.contains("width=854")) << s.toStdString();
    EXPECT_TRUE(s.contains("codec_name=mpeg4") || s.contains("codec_name=msmpeg4v2")) << s.toStdString();
    EXPECT_FALSE(s.contains("nb_read_frames=0")) << s.toStdString();

    v.encodeur = dossier.filePath("nul/ffmpeg").toStdString();
    EXPECT_FALSE(v.ConvertAvi(chemin("source avec espace.avi"), chemin("rien.avi"), 16));
    EXPECT_FALSE(QFile::exists(dossier.filePath("rien.avi")));
    // Without the encoder the recording is kept as it was.
    bool copie = false;
    EXPECT_FALSE(v.ConvertirOuCopier(chemin("source avec espace.avi"), chemin("copie.avi"), 16, &copie));
    EXPECT_TRUE(copie);
    EXPECT_EQ(QFileInfo(dossier.filePath("copie.avi")).size(),
              QFileInfo(dossier.filePath("source avec espace.avi")).size());
    EXPECT_TRUE(sonde(dossier.filePath("copie.avi")).contains("nb_read_frames=16"));
}

} // namespace

namespace
{

// Escape pressed on the keyboard while the encoder converts stops it: an
// encoder of our own offers the codec, describes the film, then converts
// for a minute and marks its end; the conversion ends without that mark.
TEST_F(Enregistreur, EchapArreteLEncodeur)
{
    media::VideoAvi v;
    v.AviHD = 0;
    ASSERT_TRUE(filmer(v, "court.avi", {320, 240}, 2, {300, 300}, {}));
    const QString script = dossier.filePath("ffmpeg"), commence = dossier.filePath("commence"),
                  fini = dossier.filePath("fini");
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("#!/bin/sh\n"
             "case \"$*\" in\n"
             "  *-encoders*) echo ' V..... libxvid  libxvidcore MPEG-4 part 2' ;;\n"
             "  *-aspect*) touch '" +
             commence + "'; sleep 60; touch '" + fini +
             "' ;;\n"
             "  *) echo 'Input #0, avi'; echo '  Duration: 00:00:01.00, start: 0.0'; "
             "echo '  Stream #0:0: Video: rawvideo, bgr24, 320x240, 1 kb/s, 8 fps' ;;\n"
             "esac\n")
                .toUtf8());
    f.close();
    ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    v.encodeur = script.toStdString();

    // The pointer over our window: it takes the keys (no window manager).
    xvfb::deplacer({960, 540});
    QTimer guet;
    bool presse = false;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        if (!presse && QFile::exists(commence)) {
            presse = true;
            xvfb::touche("Escape");
        }
    });
    guet.start(50);
    EXPECT_FALSE(v.ConvertAvi(chemin("court.avi"), chemin("converti.avi"), 16));
    EXPECT_TRUE(presse);
    EXPECT_FALSE(QFile::exists(fini));
}

} // namespace

namespace
{

// The main window's recorder on the real screen: a 4 s recording with a
// 2 s opening title into the theme "Essais".
class Enregistrement : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    std::unique_ptr<Module1::FrmVexo> f;

    void SetUp() override
    {
        using namespace Module1;
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
        if (QProcess::execute("ffprobe", {"-version"}) != 0)
            GTEST_SKIP() << "ffprobe is missing";
        tabtextes = textesfrancais();
        fixerdossiers(dossier.path() + "/donnees");
        dossierracine = chemins::versWindows(dossier.path() + "/racine");
        for (const char* d : {"\\tarvo\\img", "\\conf"})
            fichiers::creerChemin(dossierdonnees + d);
        fichiers::creerChemin(dossiertemporaire);
        fichiers::creerChemin(dossierracine + "\\COMMON\\data\\video\\Essais");
        f = std::make_unique<FrmVexo>();
        ASSERT_TRUE(f->load());
        f->remplirbarrevideos();
    }
    void TearDown() override
    {
        if (f) {
            f->Timer2.stop();
            f->Timer3.stop();
        }
    }
};

} // namespace

TEST_F(Enregistrement, QuatreSecondesAvecUnTitreDeDeuxSecondes)
{
    using namespace Module1;
    ASSERT_EQ(f->selbarres[4].titrebarre, "Essais");
    reglagesvideo = {};
    reglagesvideo.nomfichiervideo = "essai";
    reglagesvideo.formatvideo = 0;
    reglagesvideo.qualitevideo = 100;
    reglagesvideo.convertirxvid = 0;
    reglagesvideo.avectitredebut = 1;
    reglagesvideo.titredebut = "Essai";
    reglagesvideo.dureetitredebut = 2;
    f->imagesparseconde = 8;
    f->lancerenregistrement();
    ASSERT_TRUE(f->Timer2.isActive());
    ASSERT_TRUE(xvfb::attendre([&] { return f->nbsecondes >= 4; }, 120000));
    f->btoolbar17(41).onClick.raise();
    const int prises = f->nbimages;
    const std::string video = dossierracine + "\\COMMON\\data\\video\\Essais\\essai.avi";
    ASSERT_TRUE(fichiers::estFichier(video));
    const QString s = Enregistreur::sonde(chemins::versLocal(video));
    EXPECT_TRUE(s.contains("width=1920")) << s.toStdString();
    EXPECT_TRUE(s.contains("height=1080")) << s.toStdString();
    const int debut = s.indexOf("nb_read_frames=") + 15;
    const int images = s.mid(debut).section('\n', 0, 0).toInt();
    EXPECT_NEAR(images, 17 + prises, 2) << s.toStdString();
    EXPECT_GE(f->imagesparseconde, 6);
    EXPECT_EQ(lireimagesparseconde(dossierracine + "\\COMMON\\data\\video\\frame.dat"), f->imagesparseconde);
    EXPECT_FALSE(fichiers::existe(dossiertemporaire + "\\video.avi"));
}

namespace
{

using xvfb::calme;
using xvfb::centre;

// The same recorder as the user starts it: the video panel from the main
// tab bar, the theme chosen in its bar, the record button, the settings
// typed and ticked in their window, the recording stopped with its own
// button; the film is then in the theme's list and the state says so.
class EnregistrementParLeBouton : public Enregistrement
{
protected:
    QString etat;
    xvfb::Quand quand;

    void SetUp() override
    {
        etat = dossier.filePath("etat.json");
        qputenv("TARVO_ETAT", etat.toLocal8Bit());
        Enregistrement::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        f->montrer();
        QWidget* w = f->fenetreQt();
        ASSERT_TRUE(xvfb::attendre([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }));
        w->activateWindow();
        calme();
    }
    void TearDown() override
    {
        quand.vider();
        Enregistrement::TearDown();
        if (f && f->isLoaded())
            f->hide();
        qunsetenv("TARVO_ETAT");
    }
    QJsonObject lireetat()
    {
        f->ecrireetat();
        QFile fichier(etat);
        if (!fichier.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(fichier.readAll()).object();
    }
    // A row of a list or bar of the main window, by its text.
    QRect rangee(const QString& controle, const QString& texte)
    {
        for (const QJsonValue c : lireetat()["controles"].toArray()) {
            if (c.toObject()["nom"].toString() != controle)
                continue;
            for (const char* cle : {"lignes", "onglets"})
                for (const QJsonValue v : c.toObject()[cle].toArray()) {
                    const QJsonObject o = v.toObject();
                    if (o["text"].toString() == texte)
                        return QRect(o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt());
                }
        }
        return {};
    }
    void cliquerrangee(const QString& controle, const QString& texte)
    {
        QRect r;
        ASSERT_TRUE(xvfb::attendre([&] { return !(r = rangee(controle, texte)).isEmpty(); }))
            << controle.toStdString() << " " << texte.toStdString();
        calme();
        xvfb::cliquer(r.center());
    }
    // A text box of the settings: clicked, emptied, typed into.
    static void saisir(forms::TextBox& boite, const std::string& texte)
    {
        xvfb::cliquer(centre(boite));
        xvfb::toucheAvec("Control_L", "a");
        for (char c : texte)
            if (c >= 'A' && c <= 'Z')
                xvfb::toucheAvec("Shift_L", std::string(1, char(c - 'A' + 'a')).c_str());
            else
                xvfb::touche(std::string(1, c).c_str());
    }
    // The program editor from the side bar, the video panel from the main
    // tab bar, then the theme (Windows-1252) in its library.
    void ouvrirtheme(const std::string& theme)
    {
        using namespace Module1;
        xvfb::cliquer(centre(f->Image4(30)));
        ASSERT_TRUE(xvfb::attendre([&] { return f->Picture3(57).visible(); }));
        calme();
        xvfb::cliquer(centre(f->Label2(12)));
        ASSERT_TRUE(xvfb::attendre([&] { return !f->Picture3(41).visible(); }));
        cliquerrangee("Onglet", cp1252::toUnicode(nompropre(texte(301))));
        ASSERT_TRUE(xvfb::attendre([&] { return f->Picture3(30).visible(); })) << "no video panel";
        cliquerrangee("docmodele(4)", cp1252::toUnicode(theme));
        ASSERT_TRUE(xvfb::attendre([&] { return f->selbarres[4].titrebarre == theme; }));
    }
    // The theme opened (as above), the record button, the settings typed and ticked
    // (the name, an opening title of two seconds, the screen's own size, no
    // conversion), then, after two seconds, the stop button.
    void enregistrer(const std::string& theme, const std::string& nom)
    {
        using namespace Module1;
        reglagesvideo = {};
        ouvrirtheme(theme);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        bool rempli = false;
        FrmEnrVideo* r = &forms::instance<FrmEnrVideo>();
        quand(
            [r] {
                QWidget* w = r->isLoaded() ? r->fenetreQt() : nullptr;
                return w && w->isVisible() && xvfb::posee(w);
            },
            [r, &rempli, nom] {
                r->fenetreQt()->activateWindow();
                EXPECT_TRUE(xvfb::attendre([r] { return r->fenetreQt()->isActiveWindow(); }));
                calme();
                xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "enregistreur-reglages");
                saisir(r->Text1, nom);
                if (r->Check4.value() == 0)
                    xvfb::cliquer(centre(r->Check4));
                saisir(r->Text3, "Essai");
                saisir(r->Text5, "2");
                for (forms::CheckBox* c : {&r->Check2, &r->Check8, &r->Check1})
                    if (c->value() == 1 && c->enabled())
                        xvfb::cliquer(centre(*c));
                EXPECT_TRUE(xvfb::attendre([r, nom] {
                    return r->Text1.text() == nom && r->Text3.text() == "Essai" && r->Text5.text() == "2" &&
                           r->Check4.value() == 1 && r->Check2.value() == 0 && r->Check8.value() == 0 &&
                           r->Check1.value() == 0;
                })) << "the settings were not taken";
                xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "enregistreur-reglages-remplis");
                rempli = true;
                xvfb::cliquer(centre(r->FlatBtn1));
            });
        calme();
        xvfb::cliquer(centre(f->btoolbar17(40)));
        ASSERT_TRUE(xvfb::attendre([&] { return rempli && f->Timer2.isActive(); }, 120000)) << "no recording";
        EXPECT_EQ(reglagesvideo.nomfichiervideo, nom);
        EXPECT_EQ(reglagesvideo.formatvideo, 0);
        EXPECT_EQ(reglagesvideo.dureetitredebut, 2);
        // While it records, the state's block says so and counts.
        ASSERT_TRUE(xvfb::attendre(
            [&] {
                const QJsonObject e = lireetat()["enregistrement"].toObject();
                return e["running"].toBool() && e["nbimages"].toInt() > 0 && e["nbsecondes"].toInt() >= 2;
            },
            120000))
            << QJsonDocument(lireetat()["enregistrement"].toObject()).toJson().toStdString();
        xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "enregistreur-en-cours");
        ASSERT_TRUE(f->btoolbar17(41).visible());
        xvfb::cliquer(centre(f->btoolbar17(41)));
    }
};

} // namespace

TEST_F(EnregistrementParLeBouton, LesReglagesSaisisPuisLeBoutonDArret)
{
    using namespace Module1;
    enregistrer("Essais", "essai");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(xvfb::attendre([&] { return !f->Timer2.isActive() && f->btoolbar17(40).enabled(); }, 120000));
    const int prises = f->nbimages;
    const QJsonObject fin = lireetat()["enregistrement"].toObject();
    EXPECT_FALSE(fin["running"].toBool());
    EXPECT_EQ(fin["nbimages"].toInt(), prises);
    EXPECT_EQ(fin["label"].toString(), "F");

    const std::string video = dossierracine + "\\COMMON\\data\\video\\Essais\\essai.avi";
    ASSERT_TRUE(fichiers::estFichier(video));
    const QString s = Enregistreur::sonde(chemins::versLocal(video));
    EXPECT_TRUE(s.contains("width=1920")) << s.toStdString();
    EXPECT_TRUE(s.contains("height=1080")) << s.toStdString();
    const int images = s.mid(s.indexOf("nb_read_frames=") + 15).section('\n', 0, 0).toInt();
    EXPECT_NEAR(images, 17 + prises, 2) << s.toStdString();
    // The theme's list in the panel shows the new film.
    EXPECT_TRUE(xvfb::attendre([&] { return !rangee("docmodele(4)", "Essai").isEmpty(); }))
        << QJsonDocument(lireetat()).toJson().toStdString();
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "enregistreur-bibliotheque");
}

namespace
{

QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

} // namespace

// The theme's folder a full disk: the film cannot be put there. The older
// video of that name is as it was, nothing new is listed, the user is
// told, and the recording kept is offered again by the next record button,
// whose Oui puts it in place once there is room. (The disk is far larger
// than any recording, so that "room" holds however many frames a loaded
// machine lets the recording take: a disk of 2 MB was once too small for
// the film, and the test then waited on the message that said so.)
TEST_F(EnregistrementParLeBouton, UnDisquePleinGardeLEnregistrementEtLeDit)
{
    using namespace Module1;
    const QString theme = chemins::versLocal(dossierracine + "\\COMMON\\data\\video\\Plein");
    constexpr int kio = 64 * 1024;
    testenv::PetitDisque disque(theme, kio);
    if (!disque.monte())
        GTEST_SKIP() << "no right to mount a small file system here";
    const QByteArray ancienne = "RIFF l'ancienne video";
    ASSERT_TRUE(ecrire(theme + "/plein.avi", ancienne));
    ASSERT_TRUE(ecrire(theme + "/rempli", QByteArray((kio - 64) * 1024, 'x')));
    f->remplirbarrevideos();
    std::string message;
    quand(
        [] {
            return forms::instance<fmsgbox>().isLoaded() &&
                   xvfb::posee(forms::instance<fmsgbox>().fenetreQt());
        },
        [&message] {
            message = forms::instance<fmsgbox>().lemes;
            xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "enregistreur-disque-plein");
            xvfb::touche("Return");
        });
    enregistrer("Plein", "plein");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty() && f->btoolbar17(40).enabled(); }, 120000))
        << "nothing said";
    EXPECT_NE(message.find("plein.avi n'a pas pu \xEAtre enregistr\xE9"), std::string::npos) << message;
    EXPECT_EQ(lire(theme + "/plein.avi"), ancienne);
    EXPECT_EQ(QDir(theme).entryList(QDir::Files | QDir::Hidden), (QStringList{"plein.avi", "rempli"}));
    const QString garde = chemins::versLocal(dossiertemporaire + "\\enregistrement.avi");
    ASSERT_TRUE(QFileInfo(garde).size() > 0) << "the recording was not kept";
    const qint64 taillegarde = QFileInfo(garde).size();

    // Room again; the record button offers the recording first: Oui.
    QFile::remove(theme + "/rempli");
    std::string question;
    quand(
        [] {
            Frmopt1& b = forms::instance<Frmopt1>();
            return b.isLoaded() && b.fenetreQt() && xvfb::posee(b.fenetreQt());
        },
        [&question] {
            Frmopt1& b = forms::instance<Frmopt1>();
            question = b.question;
            calme();
            xvfb::cliquer(centre(b.Bouton2));
        });
    // A placing that fails again says so: the test then fails on what was said.
    std::string refus;
    quand(
        [] {
            return forms::instance<fmsgbox>().isLoaded() &&
                   xvfb::posee(forms::instance<fmsgbox>().fenetreQt());
        },
        [&refus] {
            refus = forms::instance<fmsgbox>().lemes;
            xvfb::touche("Return");
        });
    // The settings that come after it are closed unchanged.
    FrmEnrVideo* r = &forms::instance<FrmEnrVideo>();
    quand([r] { return r->isLoaded() && r->fenetreQt() && xvfb::posee(r->fenetreQt()); },
          [r] { r->unload(); });
    calme();
    xvfb::cliquer(centre(f->btoolbar17(40)));
    ASSERT_TRUE(xvfb::attendre([&] { return !question.empty() && !QFileInfo::exists(garde); }, 120000))
        << refus << " (recording of " << taillegarde << " bytes)";
    EXPECT_EQ(question.rfind("L'enregistrement de plein.avi n'a pas pu \xEAtre plac\xE9", 0), 0u) << question;
    EXPECT_EQ(lire(theme + "/plein.avi").left(4), "RIFF");
    EXPECT_NE(lire(theme + "/plein.avi"), ancienne);
}

// A recording into the theme « Essais été » under the name « Démo écran »:
// the film is in the theme's list and plays back in the video panel.
TEST_F(EnregistrementParLeBouton, UnFilmAuNomAccentueSeRejoue)
{
    using namespace Module1;
    fichiers::creerChemin(dossierracine + "\\COMMON\\data\\video\\Essais \xE9t\xE9");
    f->remplirbarrevideos();
    ouvrirtheme("Essais \xE9t\xE9");
    ASSERT_FALSE(HasFatalFailure());
    reglagesvideo = {};
    reglagesvideo.nomfichiervideo = "D\xE9mo \xE9"
                                    "cran";
    reglagesvideo.formatvideo = 0;
    reglagesvideo.qualitevideo = 100;
    reglagesvideo.convertirxvid = 0;
    f->imagesparseconde = 8;
    f->lancerenregistrement();
    ASSERT_TRUE(f->Timer2.isActive());
    ASSERT_TRUE(xvfb::attendre([&] { return f->nbsecondes >= 2; }, 120000));
    xvfb::cliquer(centre(f->btoolbar17(41)));
    ASSERT_TRUE(xvfb::attendre([&] { return !f->Timer2.isActive() && f->btoolbar17(40).enabled(); }, 120000));
    const std::string video = dossierracine + "\\COMMON\\data\\video\\Essais \xE9t\xE9\\D\xE9mo \xE9"
                                              "cran.avi";
    ASSERT_TRUE(fichiers::estFichier(video));
    EXPECT_TRUE(QFileInfo::exists(dossier.path() +
                                  QString::fromUtf8("/racine/COMMON/data/video/Essais été/Démo écran.avi")));
    // The library listed again after the recording: the theme opened, its film chosen.
    cliquerrangee("docmodele(4)", QString::fromUtf8("Essais été"));
    cliquerrangee("docmodele(4)", QString::fromUtf8("Démo écran"));
    media::LecteurMedia& lecteur = f->Video1();
    ASSERT_TRUE(xvfb::attendre([&] { return lecteur.playState() == 3 && lecteur.position() > 300; }, 120000))
        << lecteur.playState() << " " << lecteur.position() << " " << lecteur.url();
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "enregistreur-accents-relecture");
    lecteur.stop();
    lecteur.close();
}
