// The run-time window's load, its runner's end of a run and its closing
// paths: what stays, what runs, what the clean-up leaves.
#include <QDir>
#include <QImage>

#include "dialogs/frmopt1.h"
#include "platform/fs/chemins.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/storage/stockage.h"
#include "script/runwindow/essaisfenetre.h"
#include "script/runwindow/nettoyage.h"
#include "script/runwindow/registre.h"
#include "start/globales.h"
#include "tests/support/quand_visible.h"

namespace
{

class Fenetre : public essaisfenetre::FixtureSimple
{
protected:
    void SetUp() override
    {
        FixtureSimple::SetUp();
        suivis = {"x", "ferme"};
    }
};

// Scripts 20 (blocks 1 and 2) and 30 (the closing event) of the tests.
const char* const blocs = "SUBROUTINE(1)\nx = x + 1\nENDSUB(A)\nSUBROUTINE(2)\nEND(A)\nENDSUB(A)\n";
const char* const fermeture = "ferme = 1\n";

TEST_F(Fenetre, WithoutAWindowTheLoadRunClosesIt)
{
    EXPECT_FALSE(ouvrir({"x = 1\n"}));
    EXPECT_EQ(Vexo::etatexec, 1);
    EXPECT_FALSE(f.isLoaded());
    ASSERT_EQ(releves.size(), 1u);
    EXPECT_EQ(dernier("x"), 1);
}

TEST_F(Fenetre, EndInTheLoadRunClosesWithoutTheClosingEvent)
{
    EXPECT_FALSE(ouvrir({"WINDOW(A, 300, 200)\nEND(B, 30, 1)\nEND(A)\n", blocs, fermeture}));
    EXPECT_EQ(Vexo::etatexec, 1);
    EXPECT_EQ(Vexo::drapfin, 1);
    EXPECT_EQ(releves.size(), 1u);
}

TEST_F(Fenetre, EventsRunTheirBlockAndEndClosesWithoutTheClosingEvent)
{
    ASSERT_TRUE(ouvrir({"WINDOW(A, 300, 200)\nEND(B, 30, 1)\n", blocs, fermeture}));
    f.lancerevenement(25, 1);
    EXPECT_EQ(dernier("x"), 1);
    EXPECT_TRUE(f.isLoaded());
    f.lancerevenement(20, 2);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(dernier("ferme"), 0);
    EXPECT_EQ(releves.size(), 3u);
    // The window is gone: nothing runs any more.
    f.lancerevenement(20, 1);
    EXPECT_EQ(releves.size(), 3u);
}

TEST_F(Fenetre, TheCloseCommandRunsTheClosingEventFirst)
{
    ASSERT_TRUE(ouvrir({"WINDOW(A, 300, 200)\nEND(B, 30, 1)\n", blocs, fermeture}));
    f.term_Click();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(dernier("ferme"), 1);
    EXPECT_EQ(Vexo::etatexec, 0);
}

TEST_F(Fenetre, EscapeWithoutARunClosesTheWindow)
{
    ASSERT_TRUE(ouvrir({"WINDOW(A, 300, 200)\nEND(B, 30, 1)\n", blocs, fermeture}));
    f.Form_KeyUp(65);
    EXPECT_TRUE(f.isLoaded());
    f.Form_KeyUp(27);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(dernier("ferme"), 1);
}

// The system's close box closes through the close command: the closing
// event runs and the engine is reset.
TEST_F(Fenetre, TheFrameCloseRunsTheCleanUp)
{
    ASSERT_TRUE(ouvrir(
        {"WINDOW(A, 300, 200)\nEND(B, 30, 1)\nCLOCK(D, 0, 50, 20, 1)\nCLOCK(E, 0, 1)\n", blocs, fermeture}));
    EXPECT_TRUE(f.Timer[0].enabled());
    f.fermetureDemandee(forms::vbFormControlMenu);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(dernier("ferme"), 1);
    EXPECT_FALSE(Vexo::horloges[0].marche);
    EXPECT_EQ(Vexo::ptrinstr, 0);
    EXPECT_EQ(Vexo::drapoccupe, 0);
    EXPECT_EQ(Vexo::drapexec, 0);
}

// Scripts the program compiled while it ran are gone after the close; the
// program's own stay.
TEST_F(Fenetre, TheCleanUpCutsTheStoreBack)
{
    ASSERT_TRUE(ouvrir({"WINDOW(A, 300, 200)\n", blocs}));
    const int32_t fin = Vexo::finscripts;
    Vexo::textesource = "y = 2\nz = 3\n";
    Vexo::compiler(40, 0);
    ASSERT_EQ(Vexo::nbscripts, 4);
    ASSERT_NE(Vexo::adressescript(40), 0);
    f.term_Click();
    EXPECT_EQ(Vexo::nbscripts, 2);
    EXPECT_EQ(Vexo::finscripts, fin);
    EXPECT_EQ(Vexo::scriptedite, 20);
    EXPECT_EQ(Vexo::adressescript(40), 0);
    EXPECT_NE(Vexo::adressescript(20), 0);
    for (int32_t p = fin; p < Vexo::limitescripts; p += 997)
        EXPECT_EQ(Vexo::lireoctet(p), 0);
}

TEST_F(Fenetre, AClickDuringARunIsDropped)
{
    ASSERT_TRUE(ouvrir({"WINDOW(A, 300, 200)\n", blocs}));
    Vexo::drapoccupe = 1;
    f.lancerevenement(20, 1);
    Vexo::drapoccupe = 0;
    EXPECT_EQ(releves.size(), 1u);
    f.lancerevenement(20, 1);
    EXPECT_EQ(dernier("x"), 1);
}

// A program from a web page runs only once the user agreed; refused, it
// never starts.
TEST_F(Fenetre, AWebProgramRunsOnlyOnceTheUserAgreed)
{
    auto& choix = forms::instance<Module1::Frmopt1>();
    Vexo::origineweb = "  http://exemple.fr/prog.bin ";
    std::string question;
    testenv::quandVisible(choix, [&] {
        question = choix.Bouton2.Caption();
        choix.bouton3.onClick.raise();
    });
    EXPECT_FALSE(ouvrir({"WINDOW(A, 300, 200)\nx = 1\n"}));
    EXPECT_TRUE(releves.empty());
    EXPECT_EQ(Vexo::etatexec, 1);
    EXPECT_NE(question.find("http://exemple.fr/prog.bin"), std::string::npos);

    Vexo::origineweb = "http://exemple.fr/prog.bin";
    bool confine = false;
    testenv::quandVisible(choix, [&] { choix.Bouton2.onClick.raise(); });
    ASSERT_TRUE(ouvrir({"WINDOW(A, 300, 200)\nx = 1\n"}));
    confine = Vexo::programmeconfine;
    f.term_Click();
    EXPECT_TRUE(confine);
    EXPECT_FALSE(Vexo::programmeconfine);
    EXPECT_TRUE(Vexo::origineweb.empty());
}

// A kept window makes the program's data folder beside its file.
TEST_F(Fenetre, TheProgramsDataFolderIsMade)
{
    Module1::progcourant = chemins::versWindows(temporaire.path() + "/prog.bin");
    ASSERT_TRUE(ouvrir({"WINDOW(A, 300, 200)\n"}));
    EXPECT_TRUE(QDir(temporaire.path() + "/prog-ddn").exists());
    Module1::progcourant.clear();
}

TEST_F(Fenetre, AThumbnailIsCapturedBeforeTheWindowGoes)
{
    ASSERT_TRUE(ouvrir({"WINDOW(A, 300, 200)\n"}));
    Vexo::faireminiature = 1;
    f.term_Click();
    QImage capture;
    EXPECT_TRUE(capture.load(chemins::versLocal(Module1::dossiertemporaire + "\\capture.bmp")));
    EXPECT_GE(capture.width(), 300);
}

} // namespace

// A manager program keeps its run data from one run to the next; leaving
// the manager panel erases it and stops keeping.
TEST_F(Fenetre, KeptRunDataIsErasedWhenTheManagerPanelIsLeft)
{
    Vexo::gardedonnees = 1;
    Vexo::capacitepiles = 10;
    Vexo::tablesdonnees.assign(2, Vexo::TableDonnees{});
    EXPECT_FALSE(ouvrir({"x = 1\n"}));
    EXPECT_EQ(Vexo::capacitepiles, 10);
    EXPECT_EQ(Vexo::tablesdonnees.size(), 2u);
    Vexo::effacerdonneesgardees();
    EXPECT_EQ(Vexo::gardedonnees, 0);
    EXPECT_EQ(Vexo::capacitepiles, 0);
    EXPECT_TRUE(Vexo::tablesdonnees.empty());
}
