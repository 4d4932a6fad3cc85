// The main window's own keys (offscreen): Escape closes the panel in front
// as its close does, and Ctrl+S / Ctrl+O run the launcher's commands.
#include "common/nompropre.h"
#include "desk/essaisediteur.h"
#include "tests/support/echap.h"

#include <QKeyEvent>

using namespace Module1;

namespace
{

class Clavier : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        f->show();
    }
    // A key with Ctrl held, on the main window.
    void controle(Qt::Key k) { testenv::controle(f->fenetreQt(), k); }
};

} // namespace

// Each panel a press on the desk closes, Escape closes too; the note is
// saved on its way out as a press saves it.
TEST_F(Clavier, EscapeClosesTheDesksPanelsAsAPressOnTheDeskDoes)
{
    f->Picture3(41).setVisible(true);
    for (int n : {57, 42, 45, 48, 50, 67}) {
        SCOPED_TRACE(n);
        f->Picture3(n).setVisible(true);
        testenv::echap(f->fenetreQt());
        EXPECT_FALSE(f->Picture3(n).visible());
    }
    f->RoundPict(0).setVisible(true);
    testenv::echap(f->fenetreQt());
    EXPECT_FALSE(f->RoundPict(0).visible());
}

// In the program editor: the program manager panel closes as the launcher
// closes it before each of its commands, the notepad as a click in the
// editor does; with nothing open Escape changes nothing.
TEST_F(Clavier, EscapeClosesTheProgramManagerPanel)
{
    f->Picture3(41).setVisible(false);
    f->Image2_Click(0);
    ASSERT_TRUE(f->Picture3(21).visible());
    testenv::echap(f->fenetreQt());
    EXPECT_FALSE(f->Picture3(21).visible());
    testenv::echap(f->fenetreQt());
    EXPECT_FALSE(f->Picture3(21).visible());
    // The notepad, which has no close of its own: hidden as a click in the
    // editor hides it.
    f->conte_Click(9);
    ASSERT_TRUE(f->Picture3(66).visible());
    testenv::echap(f->fenetreQt());
    EXPECT_FALSE(f->Picture3(66).visible());
}

// The keyword help page borrowing the notes pane: Escape gives the pane
// back to the notes, as a click in the editor does.
TEST_F(Clavier, EscapeGivesTheKeywordPagesPaneBackToTheNotes)
{
    f->Picture3(41).setVisible(false);
    f->Picture3(19).setVisible(true);
    f->pageaffichee = true;
    f->notessauvees = "mes notes";
    f->controle<ocx::RichTextBox>("Text14").setText("LABEL A");
    testenv::echap(f->fenetreQt());
    EXPECT_FALSE(f->Picture3(19).visible());
    EXPECT_FALSE(f->pageaffichee);
    EXPECT_EQ(f->controle<ocx::RichTextBox>("Text14").text(), "mes notes");
}

// Ctrl+S asks "Mise a jours" as the launcher's icon does and stores the
// program; Ctrl+O opens the program manager; on the desk neither does
// anything.
TEST_F(Clavier, CtrlSStoresTheProgramAndCtrlOOpensTheManager)
{
    const std::string chemin = ecrire("jeu", {"x = 1\r\n"});
    ouvrir("jeu");
    f->Picture3(41).setVisible(false);
    f->Picture3(21).setVisible(false);
    ASSERT_TRUE(fichiers::supprimerFichier(chemin));
    reponses = {7};
    controle(Qt::Key_S);
    ASSERT_EQ(choixvus.size(), 1u);
    EXPECT_EQ(choixvus[0].second.front(), nompropre(texte(143)));
    std::string travail;
    ASSERT_TRUE(deballer(chemin, travail)) << "the program was not stored";
    EXPECT_EQ(lirecontenu(travail).scripts.size(), 1u);

    controle(Qt::Key_O);
    EXPECT_TRUE(f->Picture3(21).visible());

    f->Picture3(21).setVisible(false);
    f->Picture3(41).setVisible(true);
    controle(Qt::Key_S);
    controle(Qt::Key_O);
    EXPECT_EQ(choixvus.size(), 1u);
    EXPECT_FALSE(f->Picture3(21).visible());
}
