/*
 * Drives the start-up windows the way a user would, with clicks and keys sent while their modal
 * loops run. A modal show blocks the test, so each action is queued with plustard beforehand and
 * runs from inside the loop; when a click opens a second modal window, another action is queued
 * inside the first. The windows and the code they call share globals for folders, texts, start
 * options and the first-activation flag, which the fixture sets again before each test. Results
 * are read from the forms' public fields once show has returned.
 */
#include "dialogs/couleursmenu.h"
#include "dialogs/frmdemarre.h"
#include "dialogs/frmgadget.h"
#include "dialogs/frmgadget1.h"
#include "dialogs/frmopt1.h"
#include "dialogs/frmsuppressioncompte.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/options.h"
#include "start/textes.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

// Gives each test a fresh data folder and the state of a program just started. The globals outlive
// a test, so whatever one changes has to be set again here.
class FenetresDemarrage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tabtextes = textesfrancais();
        // Has to come before the two creerChemin calls, which build their paths from
        // dossierdonnees.
        fixerdossiers(testenv::freshDir());
        fichiers::creerChemin(dossierdonnees + "\\tarvo");
        fichiers::creerChemin(dossierdonnees + "\\conf");
        optionsdemarrage = {};
        // The chooser sets this to 0 at its first activation; without the reset, a later test
        // would skip the reading of tarvo.dat.
        premiereactivation = 1;
    }
};

// Runs the action at the next turn of an event loop, never at once. Called just before a blocking
// show or click, it therefore runs inside the loop that call opens. Lambdas may capture the test's
// locals by reference because the test is still blocked in that call when they run.
void plustard(std::function<void()> action)
{
    QTimer::singleShot(0, std::move(action));
}

} // namespace

// A key pressed and released on the widget that has the focus in the
// active window (or on the window when no widget has it).
void touche(Qt::Key k)
{
    // Read once, so that the release goes to the same widget as the press even when the press
    // moves the focus.
    QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_TRUE(cible);
    QKeyEvent appui(QEvent::KeyPress, k, Qt::NoModifier, k == Qt::Key_Space ? " " : "");
    QKeyEvent relache(QEvent::KeyRelease, k, Qt::NoModifier, k == Qt::Key_Space ? " " : "");
    // sendEvent delivers synchronously: when touche returns, the handlers have run and their
    // effect can be checked on the next line.
    QApplication::sendEvent(cible, &appui);
    QApplication::sendEvent(cible, &relache);
}

// Five rounds on one page: four refusals, which must leave page and files alone, then a
// confirmation, which closes the page and so ends its modal loop.
TEST_F(FenetresDemarrage, AccountDeletionAsksFirstThenMovesTheTreeToTheTrash)
{
    ASSERT_TRUE(fichiers::ecrire(dossierdonnees + "\\conf\\a.dat", "x"));
    const QString racine = chemins::versLocal(dossiertarvo);
    Frmdemarre page;
    Frmsuppressioncompte& question = forms::instance<Frmsuppressioncompte>();

    // Cancelled by its button, by Escape, by Return on the focused "Annuler":
    // nothing deleted, the page stays.
    page.tp = 0;
    // Keeps the message of each refused round; its size, checked at the end, proves that all four
    // actions really ran.
    std::vector<std::string> vus;
    plustard([&] {
        EXPECT_FALSE(page.Picture1.visible());
        for (const auto& annuler : std::vector<std::function<void()>>{
                 [&] { question.Annuler.onClick.raise(); }, [] { touche(Qt::Key_Escape); },
                 [] { touche(Qt::Key_Return); }, [] { touche(Qt::Key_Space); }}) {
            // Queued before the click below, which blocks in the question's own modal loop until
            // the answer closes it.
            plustard([&] {
                vus.push_back(question.message);
                // With the focus on "Annuler", Return and the space bar refuse the deletion; the
                // focus on the other button would make the same keys confirm it.
                EXPECT_EQ(QApplication::focusWidget(), question.Annuler.widgetQt());
                annuler();
            });
            // Returns only once the question has closed, so the checks that follow see the outcome
            // of this round.
            page.FlatBtn1.onClick.raise();
            EXPECT_FALSE(question.isLoaded());
            EXPECT_FALSE(question.confirme);
            EXPECT_TRUE(page.isLoaded());
            EXPECT_EQ(page.tp1, 0);
            EXPECT_TRUE(QDir(racine).exists("data/conf/a.dat"));
        }
        // Confirmed: the tree goes to the trash and the page closes.
        plustard([&] { question.Supprimer.onClick.raise(); });
        page.FlatBtn1.onClick.raise();
    });
    page.show(forms::Modal);
    ASSERT_EQ(vus.size(), 4u);
    EXPECT_NE(vus[0].find("corbeille"), std::string::npos) << vus[0];
    EXPECT_NE(vus[0].find(cp1252::fromUnicode(racine)), std::string::npos) << vus[0];
    EXPECT_EQ(page.tp1, 1);
    EXPECT_FALSE(page.isLoaded());
    EXPECT_FALSE(QDir(racine).exists());
    // The tree keeps its shape in the trash: the root folder's own name, then data/conf/a.dat
    // beneath it.
    EXPECT_TRUE(QFile::exists(testenv::dataHome() + "/Trash/files/" + QFileInfo(racine).fileName() +
                              "/data/conf/a.dat"));
}

TEST_F(FenetresDemarrage, WithoutATrashTheConfirmationSaysItCannotBeRestored)
{
    // A file holds the trash's name: the tree is deleted, as announced.
    ASSERT_TRUE(fichiers::ecrire(dossierdonnees + "\\conf\\a.dat", "x"));
    const QString racine = chemins::versLocal(dossiertarvo);
    const QByteArray avant = qgetenv("XDG_DATA_HOME");
    const QString ailleurs = testenv::freshDir();
    // With a plain file at that place, no folder called Trash can be created there, which rules
    // the trash out.
    ASSERT_TRUE(testenv::writeFile(ailleurs + "/Trash", "pas un dossier"));
    // The environment belongs to the whole process, hence the saved value put back as soon as the
    // dialog has closed.
    qputenv("XDG_DATA_HOME", ailleurs.toUtf8());
    Frmdemarre page;
    Frmsuppressioncompte& question = forms::instance<Frmsuppressioncompte>();
    page.tp = 0;
    std::string vu;
    plustard([&] {
        plustard([&] {
            vu = question.message;
            question.Supprimer.onClick.raise();
        });
        page.FlatBtn1.onClick.raise();
    });
    page.show(forms::Modal);
    qputenv("XDG_DATA_HOME", avant);
    // The texts are in code page 1252, one byte a letter: \xEA is the e with a circumflex, \xE9
    // the e with an acute accent.
    EXPECT_NE(vu.find("ne pourra pas \xEAtre restaur\xE9"), std::string::npos) << vu;
    EXPECT_EQ(page.tp1, 1);
    EXPECT_FALSE(QDir(racine).exists());
}

TEST_F(FenetresDemarrage, AboutPageClosesWithEscapeAndShowsTheLinuxPath)
{
    Frmdemarre page;
    page.tp = 0;
    std::string compte;
    plustard([&] {
        // Copied while the page is loaded; the comparisons are made after it has closed.
        compte = page.Label3.caption();
        EXPECT_EQ(QApplication::focusWidget(), page.FlatBtn2.widgetQt());
        touche(Qt::Key_Escape);
    });
    page.show(forms::Modal);
    EXPECT_FALSE(page.isLoaded());
    EXPECT_EQ(page.tp1, 0);
    EXPECT_NE(compte.find(cp1252::fromUnicode(chemins::versLocal(dossiertarvo))), std::string::npos)
        << compte;
    // No ":\" may remain, so a drive path shown beside the Linux one would fail too.
    EXPECT_EQ(compte.find(":\\"), std::string::npos) << compte;

    // The home folder is written "~".
    EXPECT_EQ(Frmdemarre::cheminutilisateur(chemins::versWindows(QDir::homePath() + "/.local/share/Tarvo")),
              "~/.local/share/Tarvo");
}

TEST_F(FenetresDemarrage, SplashAnimatesWithoutAccountButtons)
{
    Frmdemarre page;
    page.tp = 1;
    // Shown without a modal loop, so the call returns and the checks follow directly, with no
    // queued action.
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
    // Positions are in twips and land on whole pixels: at 15 twips a pixel, rounding moves an edge
    // by at most 7.5, within the tolerance of 8.
    EXPECT_NEAR(choix.top(), 140, 8);        // whole pixels
    EXPECT_NEAR(choix.left() + choix.width(), forms::Screen::width() - 140, 8);
    // The colours are read at load, so the form has to be unloaded before menu.dat can have an
    // effect.
    choix.unload();

    // The first line gives the background, 255; the blanks around the numbers must not disturb the
    // reading.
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
    // No action is queued: the first activation has to choose desk 5, the tenth line of the file,
    // and close the window, or this call would not return.
    choix.show(forms::Modal); // closes by itself
    EXPECT_FALSE(choix.isLoaded());
    EXPECT_EQ(choix.bureauchoisi, 5);
    EXPECT_FALSE(choix.quitter);
    EXPECT_EQ(premiereactivation, 0);
    // The file holds 1 for the client mode, while the option holds -1 once read.
    EXPECT_EQ(optionsdemarrage.modeclient, -1);

    // Later activations read nothing and wait for the user.
    plustard([&] { choix.Bouton4.onClick.raise(); });
    choix.show(forms::Modal);
    EXPECT_TRUE(choix.quitter);
}

TEST_F(FenetresDemarrage, WithoutClientModeTheLockIsClearedAndTheChooserWaits)
{
    // Differs from the locked start above in its third line, the client mode, which is 0 here.
    ASSERT_TRUE(fichiers::ecrire(dossierdonnees + "\\conf\\tarvo.dat", "1\r\n1\r\n0\r\n"));
    Frmgadget& choix = forms::instance<Frmgadget>();
    plustard([&] { choix.Bouton1.onClick.raise(); });
    choix.show(forms::Modal);
    EXPECT_EQ(optionsdemarrage.verroumotdepasse, 0);
    EXPECT_EQ(choix.bureauchoisi, 0);
    EXPECT_FALSE(choix.quitter);
}

TEST_F(FenetresDemarrage, PanelListsDesksAndProjectsAndMakesTheChoice)
{
    fichiers::creerChemin(dossierdonnees + "\\vexo\\vexo3\\projet1");
    fichiers::creerChemin(dossierdonnees + "\\vexo\\vexo3\\Album");
    // Skips the automatic choice of the first activation, so the chooser stays open for the queued
    // clicks.
    premiereactivation = 0;
    Frmgadget& choix = forms::instance<Frmgadget>();
    Frmgadget1& panneau = forms::instance<Frmgadget1>();
    plustard([&] {
        // The panel is not modal: the click returns with it loaded, and the same action can go on
        // to use it.
        choix.Bouton2.onClick.raise();
        ASSERT_TRUE(panneau.isLoaded());
        EXPECT_EQ(panneau.backColor(), 0xC85D02u);
        EXPECT_EQ(panneau.Bbureau4.ListCount(), 3);
        EXPECT_EQ(panneau.Bbureau.ListCount(), 12);
        ASSERT_EQ(panneau.Bbureau2.ListCount(), 2);
        // Album was created after projet1 and is still expected first, so the order does not
        // follow creation.
        EXPECT_EQ(panneau.projets()[0], "vexo3\\Album");
        // Indexes start at 0, so the third row, index 2, stands for desk 3.
        panneau.Bbureau.setListIndex(2);
        panneau.Bbureau.onDblClick.raise();
    });
    choix.show(forms::Modal);
    EXPECT_FALSE(panneau.isLoaded());
    EXPECT_EQ(choix.bureauchoisi, 3);
    EXPECT_EQ(choix.projetchoisi, "");

    // The same chooser is used again: choosing a project must also bring bureauchoisi back from 3
    // to 0.
    plustard([&] {
        choix.Bouton2.onClick.raise();
        panneau.Bbureau2.setListIndex(1);
        panneau.FlatBtn1.onClick.raise();
    });
    choix.show(forms::Modal);
    EXPECT_EQ(choix.projetchoisi, "vexo3\\projet1");
    EXPECT_EQ(choix.bureauchoisi, 0);
}

TEST_F(FenetresDemarrage, PanelReadsWellAndClosesWithEscape)
{
    premiereactivation = 0;
    Frmgadget& choix = forms::instance<Frmgadget>();
    Frmgadget1& panneau = forms::instance<Frmgadget1>();
    bool fermee = false;
    plustard([&] {
        choix.Bouton2.onClick.raise();
        ASSERT_TRUE(panneau.isLoaded());
        const auto fond = int32_t(panneau.backColor()), second = 0xC3500D;
        // 4.5 and 3.0 are the WCAG AA minimum contrasts, the first for normal text, the second for
        // the outline of a control.
        EXPECT_GE(contraste(int32_t(panneau.Label2.foreColor()), fond), 4.5);
        EXPECT_GE(contraste(int32_t(panneau.Bbureau4.FontNormal()), second), 4.5);
        for (controls::FlatBtn* b : {&panneau.FlatBtn1, &panneau.FlatBtn2}) {
            EXPECT_TRUE(b->visible());
            EXPECT_GE(contraste(int32_t(b->ForeColor()), second), 4.5);
            EXPECT_GE(contraste(int32_t(b->bcouleur()), second), 3.0); // the button's outline shows
        }
        panneau.FlatBtn2.setFocus();
        touche(Qt::Key_Escape);
        // Noted before the chooser quits, so that the closing can only be credited to Escape.
        fermee = !panneau.isLoaded();
        // Ends the chooser's modal loop; Escape closed the panel alone, and show would otherwise
        // go on waiting.
        choix.quitterprogramme();
    });
    choix.show(forms::Modal);
    EXPECT_TRUE(fermee);
}
