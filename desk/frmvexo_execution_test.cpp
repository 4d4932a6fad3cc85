// The runners with the run-time window (offscreen): the editor's test run,
// program files by path, a tool of bank D handing text back, the return to
// the program panel.
#include "desk/essaisediteur.h"

#include "platform/forms/application.h"
#include "platform/media/gif89.h"
#include "platform/text/cp1252.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace Module1;

namespace
{

class Runners : public essai::Editeur
{
protected:
    // A tool program of bank D.
    static void outil(const std::string& nom, const std::string& script)
    {
        essai::Editeur::ecrire(nom, {script}, 0, dossierdonnees + "\\vexo\\vexo2\\Bank-D\\");
    }
    void lancer(const std::string& nom)
    {
        f->barre("Toolbar4").bouton(1).tag = nom;
        f->lanceroutil();
    }
};

const std::string fenetre =
    "WINDOW(A, 300, 200)\r\n"
    "LABEL(A, 1, 1, 10, 10, 80, 20, Arial, 9,Bonjour, 0, 0, 0, 16777215, 0, 0, 0)\r\n";

} // namespace

TEST_F(Runners, TestRunOnAnEmptyStore)
{
    f->nomprogcourant = "prog";
    f->testerprog();
    EXPECT_EQ(textes, std::vector<int>{136});
    EXPECT_TRUE(progcourant.empty());
    EXPECT_TRUE(f->enabled());
}

TEST_F(Runners, TestRunOfTheStoreAsCompiled)
{
    essai::Editeur::ecrire("prog", {fenetre, "x=1\r\n"});
    ouvrir("Prog");
    f->Combo1(0).setText("20");
    f->Combo1_Click(0);
    ASSERT_EQ(Vexo::scriptedite, 20);
    bool vue = false;
    Vexo::FrmVexo1& programme = Vexo::frmvexo1();
    programme.onAffichee = [&] {
        vue = true;
        QTimer::singleShot(0, [&] { programme.term_Click(); });
    };
    f->testerprog();
    programme.onAffichee = nullptr;
    EXPECT_TRUE(vue);
    EXPECT_TRUE(textes.empty());
    EXPECT_EQ(Vexo::scriptedite, 20);
    EXPECT_EQ(Vexo::nbscripts, 2);
    EXPECT_EQ(origineexec, 0);
    EXPECT_TRUE(cp1252::equalsNoCase(progcourant, banque() + "prog.bin")) << progcourant;
    // A program that opens no window ends in error: text 113.
    f->Text1().setText("x=2");
    f->Combo1(0).setText("10");
    Vexo::scriptedite = 10;
    f->compilerscript();
    f->testerprog();
    EXPECT_EQ(textes, std::vector<int>{113});
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(Vexo::nbscripts, 2); // the program stays as compiled
}

TEST_F(Runners, ProgramByPathWithAFaultyScriptOpensNothing)
{
    const std::string chemin =
        essai::Editeur::ecrire("faux", {fenetre, "y=2\r\n", "LOOP(A\r\n", "z=3\r\n", "t=4\r\n"});
    f->gti = 0;
    f->ccharger2(chemin, 8);
    EXPECT_EQ(Vexo::fenetrechargee(), nullptr);
    EXPECT_EQ(Vexo::nbscripts, 0);
    EXPECT_EQ(Vexo::finscripts, Vexo::zonescripts);
    EXPECT_EQ(f->gti, 1);
    EXPECT_TRUE(textes.empty() && messages.empty());
    EXPECT_FALSE(fichiers::existe(fichiertravail()));
    // A missing file: the panel reset, gti 1.
    f->gti = 0;
    f->ccharger2(banque() + "absent.bin", 8);
    EXPECT_EQ(f->gti, 1);
}

TEST_F(Runners, ToolHandsTextBackToTheEditor)
{
    essai::Editeur::ecrire("prog", {"!\r\n!\tprog\r\nx=1\r\n"});
    ouvrir("Prog");
    outil("remplace", "TRANSMIT(B,2,y=9)\r\nTRANSMIT(C,1)\r\nEND(A)\r\n");
    outil("casse", "TRANSMIT(B,2,mauvais texte)\r\nTRANSMIT(C,1)\r\nEND(A)\r\n");
    outil("curseur", "TRANSMIT(C,2)\r\nEND(A)\r\n");
    lancer("remplace");
    EXPECT_EQ(f->Text1().text(), "y=9");
    EXPECT_EQ(projetcourant, "vexo3\\projet1");
    EXPECT_EQ(f->nomprogcourant, "Prog");
    EXPECT_EQ(retourmode, 0);
    EXPECT_EQ(f->occupe, 0);
    // A text that does not compile is dropped: the editor's own comes back.
    lancer("casse");
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(f->Text1().text(), "y=9");
    EXPECT_EQ(Vexo::etatexec, 0);
    // Mode 2: the text compiled again, the caret put back.
    f->Text1().setSelStart(2);
    lancer("curseur");
    EXPECT_EQ(f->Text1().text(), "y=9");
    EXPECT_EQ(f->Text1().selStart(), 2);
    // A missing tool does nothing.
    lancer("absent");
    EXPECT_EQ(f->occupe, 0);
}

TEST_F(Runners, ReturnToTheProgramPanelAfterAModelessRun)
{
    essai::Editeur::ecrire("prog", {"!\r\n!\tprog\r\nx=1\r\n", "z=2\r\n"});
    ouvrir("Prog");
    struct Cas {
        int16_t mode;
        std::string texte, attendu;
    };
    const Cas cas[] = {
        {1, "y=3", "y=3"},
        {1, "", "!\r\n!\tprog\r\nx=1"},              // an empty text: the editor's text, compiled again
        {1, "pas un script", "!\r\n!\tprog\r\nx=1"}, // not compiling: dropped
        {2, "", "!\r\n!\tprog\r\nx=1"},
    };
    for (const Cas& c : cas) {
        // As a bank D run left it: the editor's program saved, the run ended.
        f->essaiediteur = 0;
        f->progsauve = "prog";
        f->repsauve = "Root";
        f->projetsauve = "vexo3\\projet1";
        f->banqueavantexec = "vexo2\\Bank-D";
        f->garderediteur = 1;
        f->nbscriptsmemo = 2;
        projetcourant = "vexo2\\Bank-D";
        Vexo::etatgestionnaire = 2;
        retourmode = c.mode;
        retourtexte = c.texte;
        f->Text1().setSelStart(3);
        f->revenirprog();
        EXPECT_EQ(f->Text1().text(), c.attendu) << c.texte;
        EXPECT_EQ(projetcourant, "vexo3\\projet1");
        EXPECT_EQ(Vexo::etatgestionnaire, 0);
        EXPECT_EQ(f->garderediteur, 0);
        EXPECT_EQ(retourmode, 0);
        EXPECT_TRUE(retourtexte.empty());
        EXPECT_EQ(Vexo::nbscripts, 2);
        EXPECT_FALSE(f->controle<forms::PictureBox>("Picture33").visible());
        if (c.mode == 2) {
            EXPECT_EQ(f->Text1().selStart(), 3);
        }
    }
    // The editor's own program ran: nothing is handed back.
    f->essaiediteur = 1;
    f->scriptmemo = -1;
    retourmode = 1;
    retourtexte = "y=4";
    f->revenirprog();
    EXPECT_EQ(f->Text1().text(), "!\r\n!\tprog\r\nx=1");
    EXPECT_EQ(f->combo("Combo15").listIndex(), 0);
}

// The three busy animations play their GIF (the desk's ani1, the
// launcher's and the managers' ani3) and stop when they hide; the editor's
// test run starts the launcher's, which the run's window stops once shown.
TEST_F(Runners, TheBusyAnimationsPlayTheirGifsAndStop)
{
    const struct {
        const char* nom;
        const char* gif;
    } cas[] = {{"Animat1", "ani1.gif"}, {"Animat2", "ani3.gif"}, {"Animat3", "ani3.gif"}};
    ASSERT_TRUE(testenv::animationsprogramme(chemins::versLocal(dossierprogramme)));
    for (const auto& c : cas) {
        auto* a = dynamic_cast<media::Gif89*>(f->trouver(c.nom));
        ASSERT_NE(a, nullptr) << c.nom;
        f->animer(c.nom);
        EXPECT_TRUE(a->visible()) << c.nom;
        EXPECT_TRUE(a->playing()) << c.nom;
        EXPECT_TRUE(cp1252::lower(a->fileName()).ends_with(c.gif)) << a->fileName();
        const int premiere = a->currentFrame();
        QElapsedTimer t;
        t.start();
        while (a->currentFrame() == premiere && t.elapsed() < 60000)
            forms::doEvents();
        EXPECT_NE(a->currentFrame(), premiere) << c.nom << " does not move";
        f->arreteranimation(c.nom);
        EXPECT_FALSE(a->visible()) << c.nom;
        EXPECT_FALSE(a->playing()) << c.nom;
    }
    essai::Editeur::ecrire("prog", {fenetre, "x=1\r\n"});
    ouvrir("Prog");
    auto* lanceur = dynamic_cast<media::Gif89*>(f->trouver("Animat2"));
    ASSERT_NE(lanceur, nullptr);
    bool vue = false, arretee = false;
    Vexo::FrmVexo1& programme = Vexo::frmvexo1();
    programme.onAffichee = [&] {
        vue = true;
        arretee = !lanceur->visible() && !lanceur->playing();
        QTimer::singleShot(0, [&] { programme.term_Click(); });
    };
    f->testerprog();
    programme.onAffichee = nullptr;
    EXPECT_TRUE(vue);
    EXPECT_TRUE(arretee) << "the run's window stops the launcher's animation";
}
