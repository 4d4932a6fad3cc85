// The main window on a real X server (1920 x 1080) in its three display
// modes: full screen, the system bar at the bottom (mode 0) or the top,
// every control of the desk on the screen, and the state file's rectangles
// where the screen shows the controls. With TARVO_CAPTURES naming a folder,
// the screens looked at are saved there (desk and editing frame per mode).
#include "desk/frmvexo.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/xvfb/serveur_x.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class Bureau : public ::testing::TestWithParam<int>
{
public:
    static QRect rect(const QJsonObject& c)
    {
        return QRect(c["x"].toInt(), c["y"].toInt(), c["w"].toInt(), c["h"].toInt());
    }

protected:
    void SetUp() override
    {
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
        tabtextes = textesfrancais();
        fixerdossiers(dossier.path() + "/donnees");
        dossierprogramme = chemins::versWindows(dossier.path() + "/programme");
        projetcourant = "vexo3\\projet1";
        for (const char* d : {"\\tarvo\\img", "\\conf", "\\vexo\\vexo3\\projet1", "\\documentation\\Tarvo"})
            fichiers::creerChemin(dossierdonnees + d);
        fichiers::ecrire(dossierdonnees + "\\tarvo\\theme.dat", std::to_string(GetParam()));
        // A wallpaper the screen can be told from.
        QImage fond(320, 180, QImage::Format_RGB32);
        fond.fill(QColor(20, 140, 60));
        fond.save(dossier.path() + "/donnees/Tarvo/data/tarvo/img/1.jpg", "PNG"); // read by content
        qputenv("TARVO_ETAT", (dossier.path() + "/etat.json").toUtf8());
        f = std::make_unique<FrmVexo>();
        ASSERT_TRUE(f->load());
        f->montrer();
        QWidget* w = f->fenetreQt();
        ASSERT_TRUE(xvfb::attendre([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }));
        // The desk is drawn once its wallpaper shows under the icon view.
        const QRect vue = rect(controle(etat(), "ListView1"));
        ASSERT_TRUE(xvfb::attendre([&] { return ecran().pixelColor(vue.center()) == QColor(20, 140, 60); }))
            << "the desk was not drawn";
    }
    void TearDown() override
    {
        qunsetenv("TARVO_ETAT");
        if (f && f->isLoaded())
            f->hide();
    }
    QJsonObject etat()
    {
        f->ecrireetat();
        QFile fichier(dossier.path() + "/etat.json");
        fichier.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(fichier.readAll()).object();
    }
    static QJsonObject controle(const QJsonObject& etat, const char* nom)
    {
        for (const QJsonValue v : etat["controles"].toArray())
            if (v.toObject()["nom"].toString() == nom)
                return v.toObject();
        return {};
    }
    QImage ecran() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }
    void capturer(const QString& nom)
    {
        const QString dossierCaptures = qEnvironmentVariable("TARVO_CAPTURES");
        if (!dossierCaptures.isEmpty())
            ecran().save(dossierCaptures + "/" + nom + "-mode" + QString::number(GetParam()) + ".png");
    }

    QTemporaryDir dossier;
    std::unique_ptr<FrmVexo> f;
};

} // namespace

TEST_P(Bureau, FullScreenWithTheSystemBarInItsPlace)
{
    const QRect ecranQt = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(f->fenetreQt()->geometry(), ecranQt);
    const QJsonObject e = etat();
    EXPECT_EQ(e["mode"].toInt(), GetParam());
    EXPECT_EQ(rect(controle(e, "Picture3(41)")), ecranQt);
    const QRect barre = rect(controle(e, "Barsys1"));
    EXPECT_EQ(barre.width(), ecranQt.width());
    EXPECT_EQ(barre.height(), 32);
    if (GetParam() == 0)
        EXPECT_EQ(barre.bottom(), ecranQt.bottom());
    else
        EXPECT_EQ(barre.top(), 0);
    EXPECT_EQ(controle(e, "Label7(0)")["text"].toString(), "Bureau 1");
    capturer("bureau");
}

TEST_P(Bureau, StateRectanglesAreWhereTheScreenShowsThem)
{
    const QJsonObject e = etat();
    const QImage image = ecran();
    // The system bar's gradient under its rectangle, the wallpaper under the
    // icon view's, and the desk's name written in white in its label.
    const QRect barre = rect(controle(e, "Barsys1"));
    const QColor milieu = image.pixelColor(barre.center().x() - 200, barre.center().y());
    EXPECT_GT(milieu.blue(), milieu.red() + 40) << milieu.name().toStdString();
    const QRect vue = rect(controle(e, "ListView1"));
    EXPECT_EQ(image.pixelColor(vue.center()), QColor(20, 140, 60));
    const QRect nom = rect(controle(e, "Label7(0)"));
    int blancs = 0;
    for (int x = nom.left(); x <= nom.right(); ++x)
        for (int y = nom.top(); y <= nom.bottom(); ++y)
            blancs += image.pixelColor(x, y).lightness() > 220;
    EXPECT_GT(blancs, 20);
}

// Every control of the state on the screen, but the upright tab strip, whose
// last sixth holds no tab and runs past the bottom edge; its tabs are on the
// screen.
void surLEcran(const QJsonObject& etat)
{
    const QRect ecranQt = QGuiApplication::primaryScreen()->geometry();
    for (const QJsonValue v : etat["controles"].toArray()) {
        const QJsonObject c = v.toObject();
        const QString nom = c["nom"].toString();
        if (nom == "TabStrip2") {
            for (const QJsonValue o : c["onglets"].toArray())
                EXPECT_TRUE(ecranQt.contains(Bureau::rect(o.toObject())))
                    << o.toObject()["text"].toString().toStdString();
            continue;
        }
        EXPECT_TRUE(ecranQt.contains(Bureau::rect(c))) << nom.toStdString();
    }
}

TEST_P(Bureau, EveryControlOfTheDeskAndOfTheEditingFrameIsOnTheScreen)
{
    surLEcran(etat());

    // The editing frame, the desk put aside, with each panel of the work area in turn.
    f->Picture3(41).setVisible(false);
    if (GetParam() == 0)
        f->Picture3(47).setVisible(false);
    forms::doEvents();
    capturer("cadre");
    for (int panneau : {10, 20, 3, 30}) {
        f->Picture3(panneau).setVisible(true);
        f->Picture3(panneau).zorder(0);
        forms::doEvents();
        capturer("panneau" + QString::number(panneau));
        surLEcran(etat());
        f->Picture3(panneau).setVisible(false);
    }
    f->Picture3(67).setVisible(true);
    f->Picture3(67).zorder(0);
    forms::doEvents();
    capturer("notes");
    surLEcran(etat());
}

INSTANTIATE_TEST_SUITE_P(Modes, Bureau, ::testing::Values(0, 1, 2));
