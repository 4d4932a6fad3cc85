// The image page of the program editor on a real X server (1920 x 1080),
// driven by clicks where the state file puts the controls: a picture of
// the library larger than its viewer is shown with the next button, a click
// on the horizontal bar's arrow moves it 32 pixels; the program help's tool
// bar lists its buttons. With TARVO_CAPTURES naming a folder, the screens
// looked at are saved there.
#include "desk/fichiers/programme.h"
#include "desk/frmvexo.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "script/compiler/syntaxe.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/xvfb/serveur_x.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

QRect rect(const QJsonObject& c)
{
    return QRect(c["x"].toInt(), c["y"].toInt(), c["w"].toInt(), c["h"].toInt());
}

class Visionneuses : public ::testing::Test
{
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
        fichiers::creerChemin(dossiertemporaire);
        const std::string chats = dossierracine + "\\COMMON\\data\\pictures\\animaux\\chats\\";
        fichiers::creerChemin(chats);
        QImage grande(900, 700, QImage::Format_RGB32);
        grande.fill(QColor(200, 40, 40));
        for (int x = 0; x < 900; x += 100)
            for (int y = 0; y < 700; ++y)
                grande.setPixelColor(x, y, Qt::black);
        ASSERT_TRUE(grande.save(chemins::versLocal(chats + "grande.bmp"), "BMP"));
        std::string paquet;
        packer::compresserOctets(textetravail(0, {"WINDOW(A, 300, 200)\r\n"}, nullptr), paquet);
        fichiers::ecrire(dossierdonnees + "\\vexo\\vexo3\\projet1\\prog.bin", paquet);
        Vexo::initsyntaxe();
        qputenv("TARVO_ETAT", (dossier.path() + "/etat.json").toUtf8());
        f = std::make_unique<FrmVexo>();
        ASSERT_TRUE(f->load());
        f->combolpa();
        f->liste("Combo2").clear();
        f->liste("Combo2").addItem("Prog");
        f->liste("Combo2").setListIndex(0);
        f->Combo2_DblClick();
        f->montrer();
        f->Picture3(41).setVisible(false);
        ASSERT_TRUE(xvfb::attendre([&] { return xvfb::posee(f->fenetreQt()); }));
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
    QJsonObject controle(const char* nom)
    {
        for (const QJsonValue v : etat()["controles"].toArray())
            if (v.toObject()["nom"].toString() == nom)
                return v.toObject();
        return {};
    }
    // A tab of the program view strip, by its place (from 1).
    void onglet(int n)
    {
        const QJsonArray onglets = controle("TabStrip2")["onglets"].toArray();
        ASSERT_GE(onglets.size(), n);
        xvfb::cliquer(rect(onglets[n - 1].toObject()).center());
    }
    void capturer(const QString& nom)
    {
        const QString dossierCaptures = qEnvironmentVariable("TARVO_CAPTURES");
        if (!dossierCaptures.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(dossierCaptures + "/" + nom + ".png");
    }

    QTemporaryDir dossier;
    std::unique_ptr<FrmVexo> f;
};

} // namespace

TEST_F(Visionneuses, TheLibraryViewerScrolls)
{
    onglet(4);
    ASSERT_TRUE(xvfb::attendre([&] { return !rect(controle("picScrollbox(1)")).isEmpty(); }));
    f->Combo1(12).setText("Animaux");
    f->Combo1_Click(12);
    f->Combo1(13).setText("Chats");
    f->Combo1_Click(13);
    ASSERT_EQ(f->Combo1(16).listCount(), 1);
    // "Next" with nothing chosen shows the first picture.
    xvfb::cliquer(rect(controle("btoolbar17(49)")).center());
    ASSERT_TRUE(xvfb::attendre([&] { return !rect(controle("HscScroll(1)")).isEmpty(); }));
    EXPECT_EQ(f->Text9(18).text(), "COMMON:\\data\\pictures\\animaux\\chats\\grande.bmp");
    const QRect vue = rect(controle("picScrollbox(1)"));
    const QRect avant = rect(controle("Picimage(1)"));
    EXPECT_EQ(avant.topLeft(), vue.topLeft());
    EXPECT_EQ(avant.size(), QSize(900, 700));
    capturer("visionneuse-avant");
    // The right arrow of the horizontal bar: 32 pixels further.
    const QRect barre = rect(controle("HscScroll(1)"));
    EXPECT_LE(barre.right(), vue.right() - 12);
    xvfb::cliquer({barre.right() - 4, barre.center().y()});
    ASSERT_TRUE(xvfb::attendre([&] { return rect(controle("Picimage(1)")).left() == vue.left() - 32; }))
        << rect(controle("Picimage(1)")).left() - vue.left();
    EXPECT_EQ(f->controle<forms::HScrollBar>("HscScroll", 1).value(), 32);
    capturer("visionneuse-defilee");

    // The program help's tool bar: its buttons where the screen shows them.
    onglet(3);
    ASSERT_TRUE(xvfb::attendre([&] { return !controle("Toolbar1")["lignes"].toArray().isEmpty(); }));
    const QJsonObject barre1 = controle("Toolbar1");
    const QJsonArray boutons = barre1["lignes"].toArray();
    EXPECT_EQ(boutons.size(), 12);
    EXPECT_EQ(boutons[8].toObject()["tooltip"].toString(), "Stocker");
    for (const QJsonValue b : boutons)
        EXPECT_TRUE(rect(barre1).contains(rect(b.toObject())))
            << b.toObject()["tooltip"].toString().toStdString();
    capturer("visionneuse-aide");
}
