// PICTURETOOLS I under a real X server: the whole screen and the run-time
// window captured into BMP and packed files, and onto the clipboard; the
// run's thumbnail, which leaves the clipboard alone; and PICTURETOOLS K's
// transfer ended by the real pointer on Annuler or by Escape.
#include "tests/support/sane_essai.h"
#include "tests/xvfb/programme_x.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/packer.h"
#include "script/installation/installation.h"
#include "script/interpreter/essais.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"
#include "start/textes.h"

namespace
{

class Capture : public xvfb::Programme
{
};

TEST_F(Capture, TheScreenAndTheWindowIntoFiles)
{
    // A red picture copied onto the sheet at (40, 40), beside a reference
    // label at the sheet's corner; the right arrow key captures.
    QImage rouge(100, 60, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    ASSERT_TRUE(rouge.save(dossier.filePath("rouge.bmp")));
    lancer({"WINDOW(A, 400, 300)\nLABEL(A, 0, 1, 0, 0, 4, 4, Arial, 8,, 0, 0, 0, 16777215, 0, 0, 0)\n"
            "PICTUREOBJECT(K, 0, TEMP:\\rouge.bmp)\nPICTURETOOLS(A, 25, 26, 40, 40, 0)\n"
            "KEYBOARD(B, 2)\nKEYBOARD(F, 65, 20, 1)\nKEYBOARD(F, 80, 20, 2)\n",
            "SUBROUTINE(1)\nPICTURETOOLS(I, 1, TEMP:\\fenetre)\nPICTURETOOLS(I, -1, TEMP:\\Ecran.CBM)\n"
            "PICTURETOOLS(I, 0, TEMP:\\ecran.bmp)\nfait = 1\nENDSUB(A)\n"
            "SUBROUTINE(2)\nEND(A)\nENDSUB(A)\n"});
    const QJsonObject e = attendrefenetre();
    const QJsonObject repere = element(e, "LABEL", 1);
    ASSERT_FALSE(repere.isEmpty());
    const QPoint point(repere["x"].toInt() + 90, repere["y"].toInt() + 70);
    xvfb::touche("Right");
    ASSERT_TRUE(attendrevar("fait", 1));

    // The screen as a 24-bit BMP: the picture's pixel red, the label's white.
    QFile octets(dossier.filePath("ecran.bmp"));
    ASSERT_TRUE(octets.open(QIODevice::ReadOnly));
    const QByteArray entete = octets.read(30);
    ASSERT_EQ(entete.size(), 30);
    EXPECT_EQ(entete[28], 24); // bits per pixel
    const QImage ecran(dossier.filePath("ecran.bmp"));
    ASSERT_FALSE(ecran.isNull());
    EXPECT_EQ(ecran.size(), QSize(1920, 1080));
    EXPECT_EQ(ecran.pixelColor(point), QColor(Qt::red));
    EXPECT_EQ(ecran.pixelColor(repere["x"].toInt() + 2, repere["y"].toInt() + 2), QColor(Qt::white));
    xvfb::garder(ecran, "capture_ecran");
    // The window's frame: the rectangle of the window under the picture.
    const QImage fenetre(dossier.filePath("fenetre.bmp"));
    ASSERT_FALSE(fenetre.isNull());
    const QRect cadre = xvfb::geometrieX(xvfb::fenetreSous(point));
    EXPECT_EQ(fenetre.size(), cadre.size());
    EXPECT_EQ(fenetre.pixelColor(point - cadre.topLeft()), QColor(Qt::red));
    // The packed capture, under its name in lower case: one zlib stream of a BMP.
    QFile f(dossier.filePath("ecran.cbm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray paquet = f.readAll();
    EXPECT_TRUE(paquet.startsWith(QByteArray("\x78\xDA", 2)));
    std::string bmp;
    ASSERT_TRUE(
        packer::decompresserOctets(std::string_view(paquet.constData(), std::size_t(paquet.size())), bmp));
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(bmp), "BMP").size(), QSize(1920, 1080));
    // The clipboard holds the last capture.
    EXPECT_TRUE(
        xvfb::attendre([] { return QGuiApplication::clipboard()->image().size() == QSize(1920, 1080); }));

    xvfb::touche("Escape");
    fin();
}

// A run-time window of this process, for what the harness cannot show:
// the clipboard after the thumbnail, the acquisition's progress box.
class FenetreX : public ::testing::Test
{
protected:
    QTemporaryDir temporaire;
    Vexo::FrmVexo1& f = Vexo::frmvexo1();
    void SetUp() override
    {
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
        Module1::tabtextes = Module1::textesfrancais();
        Module1::dossiertemporaire = chemins::versWindows(temporaire.path());
        Vexo::installertout();
    }
    void TearDown() override
    {
        Vexo::faireminiature = 0;
        if (Vexo::fenetrechargee())
            f.term_Click();
    }
    void ouvrir(const std::string& source)
    {
        ASSERT_EQ(essais::compiler({source}), 0);
        Vexo::ouvrirprogramme(nullptr, 1);
        ASSERT_TRUE(xvfb::attendre([&] { return Vexo::fenetrechargee() && f.activee(); }));
    }
};

TEST_F(FenetreX, TheThumbnailLeavesTheClipboardAlone)
{
    ouvrir("WINDOW(A, 300, 200)\n");
    QGuiApplication::clipboard()->setText("garde");
    Vexo::faireminiature = 1;
    f.term_Click();
    const QImage capture(temporaire.filePath("capture.bmp"));
    EXPECT_GE(capture.width(), 300);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "garde");
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
}

// A slow device of SANE's test backend, named alone in a private
// configuration: the box stays up long enough for the user's answer.
// SANE reads where its configuration lies once per process: one folder
// serves every run of the test, its files written again by each.
TEST_F(FenetreX, AnnulerOrEscapeEndTheScan)
{
    static const QTemporaryDir sane;
    ASSERT_TRUE(sane.isValid());
    for (const auto& [nom, texte] :
         {std::pair{"dll.conf", "test\n"},
          std::pair{"test.conf", "number_of_devices 1\nresolution 600\nread-limit true\nread-limit-size 1\n"
                                 "read-delay true\nread-delay-duration 200000\n"}}) {
        QFile c(sane.filePath(nom));
        ASSERT_TRUE(c.open(QIODevice::WriteOnly));
        c.write(texte);
    }
    qputenv("SANE_CONFIG_DIR", sane.path().toLocal8Bit());
    ASSERT_TRUE(testenv::garderBackendSane());
    for (const bool clic : {true, false}) {
        QImage ancienne(4, 4, QImage::Format_RGB32);
        ancienne.fill(Qt::blue);
        ancienne.save(temporaire.filePath("annule.bmp"));
        QFile lu(temporaire.filePath("annule.bmp"));
        ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
        const QByteArray avant = lu.readAll();
        lu.close();
        // The answer once the box stands on the screen; past a long
        // deadline the box is cancelled by hand, so that the run ends.
        bool repondu = false, abandonne = false;
        QElapsedTimer depuis;
        depuis.start();
        QTimer guetteur;
        QObject::connect(&guetteur, &QTimer::timeout, [&] {
            QPointer<QProgressDialog> boite;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QProgressDialog*>(w); b && b->isVisible())
                    boite = b;
            if (!boite)
                return;
            if (depuis.elapsed() > 240000) {
                abandonne = true;
                boite->cancel();
                return;
            }
            QPushButton* annuler = boite->findChild<QPushButton*>();
            if (repondu || !annuler || annuler->text() != "Annuler" || !xvfb::posee(boite))
                return;
            // The input's events run the transfer's loop, which may close
            // the box: nothing of it is touched after them.
            repondu = true;
            if (clic) {
                xvfb::cliquer(annuler->mapToGlobal(annuler->rect().center()));
                return;
            }
            xvfb::deplacer(boite->mapToGlobal(boite->rect().center()));
            boite->activateWindow();
            xvfb::attendre([&] { return !boite || boite->isActiveWindow(); }, 10000);
            xvfb::touche("Escape");
        });
        guetteur.start(50);
        ouvrir("WINDOW(A, 300, 200)\nPICTURETOOLS(K, 1, 800, 600, TEMP:\\annule, r)\nfait = 1\n");
        EXPECT_TRUE(xvfb::attendre([] { return essais::nombre("fait") == 1; }, 300000)) << clic;
        guetteur.stop();
        EXPECT_TRUE(repondu) << clic;
        EXPECT_FALSE(abandonne) << clic;
        EXPECT_EQ(essais::nombre("r"), 0) << clic;
        // The older picture is still there, byte for byte.
        ASSERT_TRUE(lu.open(QIODevice::ReadOnly)) << clic;
        EXPECT_EQ(lu.readAll(), avant) << clic;
        lu.close();
        f.term_Click();
    }
    qunsetenv("SANE_CONFIG_DIR");
}

} // namespace
