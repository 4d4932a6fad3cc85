#include "dialogs/frmdemarre.h"
#include "dialogs/frmgadget.h"
#include "dialogs/frmgadget1.h"
#include "dialogs/frmopt1.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/options.h"
#include "start/textes.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class FenetresDemarrage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tabtextes = textesfrancais();
        fixerdossiers(testenv::freshDir());
        fichiers::creerChemin(dossierdonnees + "\\tarvo");
        fichiers::creerChemin(dossierdonnees + "\\conf");
        optionsdemarrage = {};
        premiereactivation = 1;
    }
};

void ensuite(std::function<void()> action)
{
    QTimer::singleShot(0, std::move(action));
}

} // namespace

TEST_F(FenetresDemarrage, AccountDeletionAsksFirstThenDeletesTheWholeTree)
{
    ASSERT_TRUE(fichiers::ecrire(dossierdonnees + "\\conf\\a.dat", "x"));
    const QString racine = chemins::versLocal(dossiertarvo);
    Frmdemarre page;
    Frmopt1& choix = forms::instance<Frmopt1>();

    // Cancelled: nothing deleted, the page stays.
    page.tp = 0;
    std::string question;
    ensuite([&] {
        EXPECT_FALSE(page.Picture1.visible());
        ensuite([&] {
            question = choix.Bouton2.Caption();
            EXPECT_EQ(choix.typ, 0);
            choix.bouton3.onClick.raise();
        });
        page.FlatBtn1.onClick.raise();
        EXPECT_TRUE(page.isLoaded());
        EXPECT_EQ(page.tp1, 0);
        EXPECT_TRUE(QDir(racine).exists("data/conf/a.dat"));
        // Confirmed: the tree goes and the page closes.
        ensuite([&] { choix.Bouton2.onClick.raise(); });
        page.FlatBtn1.onClick.raise();
    });
    page.show(forms::Modal);
    EXPECT_EQ(question, "Supprimer le compte");
    EXPECT_EQ(page.tp1, 1);
    EXPECT_FALSE(page.isLoaded());
    EXPECT_FALSE(QDir(racine).exists());
}

TEST_F(FenetresDemarrage, SplashAnimatesWithoutAccountButtons)
{
    Frmdemarre page;
    page.tp = 1;
    page.show();
    EXPECT_TRUE(page.Picture1.visible());
    EXPECT_FALSE(page.FlatBtn1.visible());
    EXPECT_EQ(page.tp1, 0);
    page.unload();
    page.unload(); // closing it twice does nothing
    EXPECT_FALSE(page.isLoaded());
}

TEST_F(FenetresDemarrage, ChooserTakesMenuColoursAndTheTopRightCorner)
{
    Frmgadget& choix = forms::instance<Frmgadget>();
    choix.load();
    EXPECT_EQ(choix.backColor(), 0xC85D02u); // without menu.dat
    EXPECT_NEAR(choix.top(), 140, 8);        // whole pixels
    EXPECT_NEAR(choix.left() + choix.width(), forms::Screen::width() - 140, 8);
    choix.unload();

    ASSERT_TRUE(fichiers::ecrire(dossierdonnees + "\\tarvo\\menu.dat", " 255 \r\n 0\r\n 65280\r\n"));
    choix.load();
    EXPECT_EQ(choix.backColor(), 255u);
    EXPECT_EQ(choix.Label1.caption(), "Bureau Tarvo");
    choix.unload();
}

TEST_F(FenetresDemarrage, FirstActivationGoesStraightToTheStartDesk)
{
    // Locked desk start, client mode, start desk 5.
    ASSERT_TRUE(fichiers::ecrire(dossierdonnees + "\\conf\\tarvo.dat",
                                 "1\r\n1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n5\r\n?\r\n"));
    Frmgadget& choix = forms::instance<Frmgadget>();
    choix.show(forms::Modal); // closes by itself
    EXPECT_FALSE(choix.isLoaded());
    EXPECT_EQ(choix.bureauchoisi, 5);
    EXPECT_FALSE(choix.quitter);
    EXPECT_EQ(premiereactivation, 0);
    EXPECT_EQ(optionsdemarrage.modeclient, -1);

    // Later activations read nothing and wait for the user.
    ensuite([&] { choix.Bouton4.onClick.raise(); });
    choix.show(forms::Modal);
    EXPECT_TRUE(choix.quitter);
}

TEST_F(FenetresDemarrage, WithoutClientModeTheLockIsClearedAndTheChooserWaits)
{
    ASSERT_TRUE(fichiers::ecrire(dossierdonnees + "\\conf\\tarvo.dat", "1\r\n1\r\n0\r\n"));
    Frmgadget& choix = forms::instance<Frmgadget>();
    ensuite([&] { choix.Bouton1.onClick.raise(); });
    choix.show(forms::Modal);
    EXPECT_EQ(optionsdemarrage.verroumotdepasse, 0);
    EXPECT_EQ(choix.bureauchoisi, 0);
    EXPECT_FALSE(choix.quitter);
}

TEST_F(FenetresDemarrage, PanelListsDesksAndProjectsAndMakesTheChoice)
{
    fichiers::creerChemin(dossierdonnees + "\\vexo\\vexo3\\projet1");
    fichiers::creerChemin(dossierdonnees + "\\vexo\\vexo3\\Album");
    premiereactivation = 0;
    Frmgadget& choix = forms::instance<Frmgadget>();
    Frmgadget1& panneau = forms::instance<Frmgadget1>();
    ensuite([&] {
        choix.Bouton2.onClick.raise();
        ASSERT_TRUE(panneau.isLoaded());
        EXPECT_EQ(panneau.backColor(), 0xC85D02u);
        EXPECT_EQ(panneau.Bbureau4.ListCount(), 3);
        EXPECT_EQ(panneau.Bbureau.ListCount(), 12);
        ASSERT_EQ(panneau.Bbureau2.ListCount(), 2);
        EXPECT_EQ(panneau.projets()[0], "vexo3\\Album");
        panneau.Bbureau.setListIndex(2);
        panneau.Bbureau.onDblClick.raise();
    });
    choix.show(forms::Modal);
    EXPECT_FALSE(panneau.isLoaded());
    EXPECT_EQ(choix.bureauchoisi, 3);
    EXPECT_EQ(choix.projetchoisi, "");

    ensuite([&] {
        choix.Bouton2.onClick.raise();
        panneau.Bbureau2.setListIndex(1);
        panneau.FlatBtn1.onClick.raise();
    });
    choix.show(forms::Modal);
    EXPECT_EQ(choix.projetchoisi, "vexo3\\projet1");
    EXPECT_EQ(choix.bureauchoisi, 0);
}
