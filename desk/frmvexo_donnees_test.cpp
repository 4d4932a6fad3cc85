// The data declaration panel's replace command.
#include "desk/essaisediteur.h"

#include "script/instructions/storage/stockage.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"

using namespace Module1;

namespace
{

class Donnees : public essai::Editeur
{
protected:
    // Program "p" with two scripts opened, script `montre` in the editor,
    // and DATA statement `k` of script `numero` chosen in the panel.
    void choisir(int numero, int k)
    {
        forms::ComboBox& scripts = f->controle<forms::ComboBox>("Combo13", 0);
        scripts.clear();
        for (const char* n : {"10", "20"})
            scripts.addItem(n);
        scripts.setListIndex(numero / 10 - 1);
        f->Combo13_Click(0);
        f->controle<forms::ComboBox>("Combo13", 1).setListIndex(k);
        f->Combo13_Click(1);
        f->Picture3(38).setVisible(true);
    }
    static std::string script(int n)
    {
        std::string t;
        Vexo::listerscript(n, t);
        return t;
    }
};

} // namespace

TEST_F(Donnees, TheLineIsReplacedEverywhereAndCompiled)
{
    ecrire("p", {"DATA(1, 2)\r\nx=1\r\nDATA(1, 2)", "DATA(5)\r\ny=2"});
    ouvrir("p");
    ASSERT_EQ(Vexo::etatexec, 0);
    const std::string editeur = f->Text1().text();
    // Unchanged but for blanks: nothing happens, the panel stays.
    choisir(20, 0);
    const std::string vue = f->Text15(7).text();
    ASSERT_EQ(vue, "DATA(5)");
    f->Text15(7).setText("  " + vue + " ");
    f->btoolbar17(8).onClick.raise();
    EXPECT_TRUE(textes.empty());
    EXPECT_TRUE(f->Picture3(38).visible());
    // Another script than the editor's: the editor is left as it was.
    f->Text15(7).setText("DATA(6, 7)");
    f->btoolbar17(8).onClick.raise();
    EXPECT_EQ(textes, (std::vector<int>{510}));
    EXPECT_NE(script(20).find("DATA(6,7)"), std::string::npos);
    EXPECT_EQ(f->Text1().text(), editeur);
    EXPECT_FALSE(f->Picture3(38).visible());
    // Twice in the script on show: both places, the editor too.
    textes.clear();
    choisir(10, 1);
    f->Text15(7).setText("DATA(3)");
    f->btoolbar17(8).onClick.raise();
    EXPECT_EQ(textes, (std::vector<int>{510}));
    EXPECT_EQ(script(10).find("DATA(1,2)"), std::string::npos);
    EXPECT_NE(f->Text1().text().find("DATA(3)\r\nx=1\r\nDATA(3)"), std::string::npos);
}

TEST_F(Donnees, ASyntaxErrorGivesTheStoreBackToTheEditor)
{
    ecrire("p", {"DATA(1, 2)\r\nx=1"});
    ouvrir("p");
    const std::string avant = script(10);
    choisir(10, 0);
    f->Text15(7).setText("DATA(1, 2");
    f->btoolbar17(8).onClick.raise();
    EXPECT_EQ(textes, (std::vector<int>{167}));
    EXPECT_NE(Vexo::etatexec, 0);
    EXPECT_EQ(script(10), avant);
    EXPECT_EQ(f->Text1().text().find("DATA(1, 2\r"), std::string::npos);
    EXPECT_NE(f->Text1().text().find("DATA(1,2)"), std::string::npos);
}

TEST_F(Donnees, BackToTheDeskKeepsWhereTheProgramPanelStood)
{
    struct Cas {
        int16_t etat;
        const char *projet, *repertoire, *programme;
        int16_t refaire;
    } cas[] = {
        {0, "vexo3\\projet1", "Jeux", "course", 1},
        {0, "vexo3\\projet1", "Jeux", "", 0}, // no program: nothing to reopen
        {0, "", "Jeux", "course", 0},
    };
    for (const Cas& c : cas) {
        Vexo::etatgestionnaire = c.etat;
        f->listesarefaire = 1 - c.refaire;
        f->Picture3(45).setVisible(true);
        f->Picture3(41).setVisible(false);
        projetcourant = c.projet;
        f->repcourant = c.repertoire;
        f->nomprogcourant = c.programme;
        f->btoolbar17(47).onClick.raise();
        EXPECT_EQ(Vexo::etatgestionnaire, 0);
        EXPECT_FALSE(f->Picture3(45).visible());
        EXPECT_TRUE(f->Picture3(41).visible());
        EXPECT_EQ(stylebureau, 1);
        EXPECT_EQ(f->banquememo, c.projet);
        EXPECT_EQ(f->progmemo, c.programme);
        EXPECT_EQ(f->listesarefaire, c.refaire) << c.projet << "|" << c.programme;
    }
    // A run that ended by itself: the program panel comes back first, and
    // what it then shows is what is kept.
    Vexo::etatgestionnaire = 2;
    f->btoolbar17(47).onClick.raise();
    EXPECT_EQ(Vexo::etatgestionnaire, 0);
    EXPECT_EQ(f->banquememo, projetcourant);
    EXPECT_EQ(f->progmemo, f->nomprogcourant);
    EXPECT_TRUE(f->Picture3(41).visible());
    // While a manager program holds the main window, an ended run does not
    // bring the program panel back; otherwise it does.
    for (int16_t manager : {1, 0}) {
        Vexo::gardedonnees = manager;
        f->modemanager = 2;
        Vexo::etatgestionnaire = 2;
        f->btoolbar17(47).onClick.raise();
        EXPECT_EQ(Vexo::etatgestionnaire, 0);
        EXPECT_EQ(f->modemanager, manager == 1 ? 2 : 0);
    }
    Vexo::gardedonnees = 0;
    stylebureau = 0;
    projetcourant = "vexo3\\projet1";
}

// A program running in the run-time window beside the main window: the
// launcher's run of the editor's tool program over the manager panel, and
// a Manager from the menu, which keeps its data and the panel it stands on.
TEST_F(Donnees, BackToTheDeskEndsTheRunBesideIt)
{
    const std::string fenetre =
        "WINDOW(A, 300, 200)\r\n"
        "LABEL(A, 1, 1, 10, 10, 80, 20, Arial, 9,Bonjour, 0, 0, 0, 16777215, 0, 0, 0)\r\n";
    const std::string manager = dossierdonnees + "\\vexo\\vexo1\\0\\manager1\\";
    fichiers::creerChemin(manager);
    ecrire("bureau", {fenetre}, 0, manager);
    forms::PictureBox& hote = f->controle<forms::PictureBox>("Picture33");
    struct Cas {
        const char* nom;
        bool gestionnaire;
        const char* banque; // the program panel's bank once on the desk
    };
    for (const Cas& c :
         {Cas{"tool over the panel", false, "vexo2\\Bank-D"}, Cas{"manager", true, "vexo1\\0\\manager1"}}) {
        SCOPED_TRACE(c.nom);
        f->Picture3(41).setVisible(false);
        if (c.gestionnaire) {
            projetcourant = "vexo3\\projet1";
            f->listemanagers();
            f->ccontexte_Click(0);
        } else {
            projetcourant = "vexo2\\Bank-D";
            ecrire("outil", {fenetre});
            ouvrir("Outil");
            f->Image2_Click(6);
        }
        ASSERT_NE(Vexo::fenetrechargee(), nullptr);
        ASSERT_EQ(Vexo::etatgestionnaire, 1);
        ASSERT_EQ(Vexo::gardedonnees, c.gestionnaire ? 1 : 0);
        ASSERT_TRUE(hote.visible());
        f->btoolbar17(47).onClick.raise();
        EXPECT_EQ(Vexo::fenetrechargee(), nullptr);
        EXPECT_EQ(Vexo::etatgestionnaire, 0);
        // Back to the program panel, unless a Manager holds it.
        EXPECT_EQ(hote.visible(), c.gestionnaire);
        EXPECT_TRUE(f->Picture3(41).visible());
        EXPECT_FALSE(f->Picture3(45).visible());
        EXPECT_EQ(stylebureau, 1);
        EXPECT_EQ(f->banquememo, c.banque);
        EXPECT_EQ(f->banquememo, projetcourant);
        if (!c.gestionnaire) {
            EXPECT_EQ(f->progmemo, "Outil");
            EXPECT_EQ(f->listesarefaire, 1);
        }
        if (hote.visible())
            f->Image2_Click(9); // the manager panel closed
        Vexo::gardedonnees = 0;
    }
    stylebureau = 0;
    projetcourant = "vexo3\\projet1";
}

TEST_F(Donnees, TheAssistantPanelSwitchesBetweenTwoWidths)
{
    forms::PictureBox& panneau = f->Picture3(40);
    for (float editeur : {12000.f, 10160.f}) {
        f->Text1().setWidth(editeur);
        panneau.setWidth(4700);
        std::vector<float> largeurs;
        for (int i = 0; i < 3; ++i) {
            f->btoolbar17(21).onClick.raise();
            largeurs.push_back(panneau.width());
            EXPECT_NEAR(f->btoolbar17(21).left(), panneau.width() - 480, 15);
        }
        // Widths stand in whole pixels of 15 twips.
        const float attendues[] = {9960, f->Text1().width() - 200, 9960};
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(largeurs[std::size_t(i)], attendues[i], 15) << editeur << " " << i;
    }
}
