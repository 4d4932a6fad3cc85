#include "settings/frmconf2.h"

#include "desk/frmvexo.h"
#include "dialogs/dialogues.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "settings/essaisreglages_test.h"
#include "settings/installation.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class PageTextes : public essaisreglages::EssaiPage<FrmConf2>
{
protected:
    std::string reponse;
    bool valider = true;

    void SetUp() override
    {
        EssaiPage::SetUp();
        fichiers::creerChemin(dossierdonnees + "\\conf");
        f.dialogues.demande = [this](const std::string&, const std::string&) {
            reponsedemande = valider ? reponse : "";
            return valider;
        };
        f.show();
    }
    void TearDown() override
    {
        EssaiPage::TearDown();
        tabtextes = textesfrancais();
    }
    // A click on entry n's text with `texte` typed into the prompt.
    void editer(int n, const std::string& texte)
    {
        reponse = texte;
        f.Listbur3.setRow(n);
        f.Listbur3.setCol(1);
        f.Listbur3_Click();
    }
};

TEST_F(PageTextes, GridShowsNumberedEntries)
{
    EXPECT_EQ(f.Listbur3.textMatrix(1, 0), "001");
    EXPECT_EQ(f.Listbur3.textMatrix(767, 0), "767");
    EXPECT_EQ(f.Listbur3.textMatrix(364, 1), texte(364));
    EXPECT_EQ(f.Listbur3.row(), 767);
    EXPECT_EQ(f.command[0].Caption(), texte(40));
    EXPECT_EQ(f.resultat, 0);
}

// An accepted edit changes the table, the grid and the button captions at
// once; the same text, a refused prompt or a double quote change nothing.
TEST_F(PageTextes, EditOfAnEntry)
{
    const struct {
        const char* texte;
        bool valider;
        bool change;
    } cas[] = {
        {"Stocker", true, false},     // the same text
        {"Autre", false, false},      // prompt not validated
        {"dit \"oui\"", true, false}, // a double quote is refused
        {"stocker", true, true},      // case counts
        {"Garder, tout", true, true}, // a comma is fine
    };
    for (const auto& c : cas) {
        const std::string avant = tabtextes[40];
        const int16_t resultat = f.resultat;
        dits.clear();
        valider = c.valider;
        editer(40, c.texte);
        const std::string attendu = c.change ? c.texte : avant;
        EXPECT_EQ(tabtextes[40], attendu) << c.texte;
        EXPECT_EQ(f.Listbur3.textMatrix(40, 1), attendu) << c.texte;
        EXPECT_EQ(f.command[0].Caption(), attendu) << c.texte;
        EXPECT_EQ(f.resultat, c.change ? 1 : resultat) << c.texte;
        EXPECT_EQ(dits.size(), std::string(c.texte).find('"') != std::string::npos ? 1u : 0u) << c.texte;
    }
    EXPECT_EQ(tabtextes[39], textesfrancais()[39]);
    EXPECT_EQ(tabtextes[41], textesfrancais()[41]);
}

TEST_F(PageTextes, FindReadsWholeTextsOfTheGrid)
{
    const struct {
        const char* cherche;
        const char* dit;
        int ligne;
    } cas[] = {
        {"RECHERCHER", "Langage : 364", 364},
        {"  rechercher ", "Langage : 364", 364},
        {"Recherch", "texte 112", 767},
        {"Utilitaires", "Langage : 7", 7},
        {"", nullptr, -1},
        {"---", nullptr, -1},
    };
    for (const auto& c : cas) {
        dits.clear();
        f.Listbur3.setRow(100);
        f.Text1.setText(c.cherche);
        f.command_Click(2);
        if (!c.dit) {
            EXPECT_TRUE(dits.empty()) << c.cherche;
            EXPECT_EQ(f.Listbur3.row(), 100) << c.cherche;
            continue;
        }
        ASSERT_EQ(dits.size(), 1u) << c.cherche;
        EXPECT_EQ(dits[0], c.dit) << c.cherche;
        EXPECT_EQ(f.Listbur3.row(), c.ligne) << c.cherche;
    }
}

// Save, a change, reload: the table comes back from the file; the grid
// keeps what it showed until the next save.
TEST_F(PageTextes, SaveThenReload)
{
    editer(5, "a, b");
    f.command_Click(0);
    ASSERT_EQ(dits, std::vector<std::string>{"texte 120"});
    f.resultat = 0;
    editer(6, "change");
    editer(6, "change encore");
    tabtextes[6] = "ailleurs";
    f.command_Click(1);
    EXPECT_EQ(tabtextes[5], "a, b");
    EXPECT_EQ(tabtextes[6], textesfrancais()[6]);
    EXPECT_EQ(tabtextes[767], textesfrancais()[767]);
    EXPECT_EQ(f.Listbur3.textMatrix(6, 1), "change encore");
    EXPECT_EQ(f.resultat, 1);
}

// A save that could not be written says so instead of message 120; a
// reload of a short file changes nothing and says so.
TEST_F(PageTextes, FailuresAreSaidAndChangeNothing)
{
    ASSERT_TRUE(fichiers::creerChemin(FrmConf2::cheminlangue()));
    f.command_Click(0);
    ASSERT_EQ(dits.size(), 1u);
    EXPECT_NE(dits[0], "texte 120");
    ASSERT_TRUE(fichiers::supprimerDossierVide(FrmConf2::cheminlangue()));

    std::string court;
    for (int i = 0; i < 700; ++i)
        court += "x\r\n";
    ASSERT_TRUE(fichiers::ecrire(FrmConf2::cheminlangue(), court));
    dits.clear();
    f.command_Click(1);
    ASSERT_EQ(dits.size(), 1u);
    EXPECT_NE(dits[0].find("767"), std::string::npos);
    EXPECT_EQ(tabtextes, textesfrancais());
    EXPECT_EQ(f.resultat, 0);
}

// The main window's close callback reads the page's result once it has
// unloaded.
TEST_F(PageTextes, ResultOutlivesTheWindow)
{
    FrmVexo& principal = forms::instance<FrmVexo>();
    settings::installer(principal);
    editer(10, "nouveau");
    f.decharger();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(principal.tictac, 255);
    EXPECT_EQ(principal.resultatconf2(), 1);
    principal.tictac = 0;
}

} // namespace
