// The main tab bar (offscreen): which panels each tab lays over the program
// panel, the roads back to tab 0, the explorer tab bar's captions, the
// function reference in step with the keyword help, and the tool window or
// modeless run that a click winds down first.
#include "desk/essaisediteur.h"

#include "platform/text/cp1252.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"

using namespace Module1;

namespace
{

class Onglets : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        f->Picture3(41).setVisible(false);
    }
    void cliquer(int onglet)
    {
        f->onglets("Onglet").setCurrentTab(onglet);
        f->Onglet_Click();
    }
    int courant() { return f->onglets("Onglet").CurrentTab(); }
    std::vector<std::string> legendes1()
    {
        controls::KLBTab& o = f->onglets("Onglet1");
        const int garde = o.CurrentTab();
        std::vector<std::string> r;
        for (int i = 0; i < 3; ++i) {
            o.setCurrentTab(i);
            r.push_back(o.Caption());
        }
        o.setCurrentTab(garde);
        return r;
    }
    // The panels of the tabs that are showing.
    std::vector<int> vus()
    {
        std::vector<int> r;
        for (int n : {2, 3, 4, 15, 30})
            if (f->Picture3(n).visible())
                r.push_back(n);
        return r;
    }
};

} // namespace

TEST_F(Onglets, EachTabShowsItsPanelAndTabZeroHidesThemAll)
{
    f->Picture3(27).setVisible(true); // the calculator, a transient panel
    cliquer(2);
    EXPECT_EQ(vus(), std::vector<int>{3});
    EXPECT_FALSE(f->Picture3(27).visible());
    EXPECT_EQ(f->modeonglet, 1);
    cliquer(4);
    EXPECT_EQ(vus(), std::vector<int>{30});
    Vexo::scriptedite = 10;
    f->TabStrip2().setCourant(3); // the help view, which puts the bar on tab 0
    EXPECT_EQ(courant(), 0);
    EXPECT_TRUE(f->Picture3(6).visible());
    cliquer(4);
    cliquer(0);
    EXPECT_TRUE(vus().empty());
    EXPECT_EQ(f->modeonglet, 0);
    EXPECT_EQ(f->TabStrip2().courant(), 1);
    // The program view strip keeps its tab once through tab 0.
    f->TabStrip2().setCourant(3);
    f->gardevues = 1;
    cliquer(0);
    EXPECT_EQ(f->TabStrip2().courant(), 3);
    EXPECT_EQ(f->gardevues, 0);
}

TEST_F(Onglets, RoadsBackToTabZero)
{
    struct Cas {
        const char* nom;
        int onglet;
    };
    for (const Cas& c : {Cas{"sources without a script", 1}, Cas{"tools before any tool", 6},
                         Cas{"extension without a tool", 5}, Cas{"manager before any manager", 7}}) {
        SCOPED_TRACE(c.nom);
        cliquer(2);
        f->TabStrip2().setCourant(2);
        Vexo::scriptedite = 0;
        cliquer(c.onglet);
        EXPECT_EQ(courant(), 0);
        EXPECT_TRUE(vus().empty());
        EXPECT_EQ(f->TabStrip2().courant(), 1);
        EXPECT_FALSE(f->controle<forms::PictureBox>("Picture33").visible());
    }
}

TEST_F(Onglets, ExplorerTabBarCaptionsFollowTheExplorerPanel)
{
    Vexo::scriptedite = 10;
    cliquer(1);
    EXPECT_EQ(vus(), std::vector<int>{15});
    EXPECT_EQ(legendes1(), (std::vector<std::string>{"Fonctions", "Assistant", "Code sources"}));
    EXPECT_EQ(f->onglets("Onglet1").CurrentTab(), 0);
    cliquer(0);
    EXPECT_EQ(legendes1(), (std::vector<std::string>{"Fonctions", "Script", "Utilitaires"}));
}

TEST_F(Onglets, AClickFirstClosesTheOpenToolWhoseCallbackMayChooseTabZero)
{
    // The image editor is a stub that reports at once; its close callback
    // puts the narrow tab bar back and selects tab 0.
    f->ajusteronglet(1);
    f->modeongletmemo = 0;
    f->tictac = 1;
    cliquer(2);
    EXPECT_EQ(f->tictac, 0);
    EXPECT_EQ(courant(), 0);
    EXPECT_TRUE(vus().empty());
    EXPECT_EQ(f->modeonglet, 0);
}

TEST_F(Onglets, FunctionsTabFollowsTheKeywordHelp)
{
    const std::string dossier = dossierdonnees + "\\keywords\\Fenetres\\";
    fichiers::creerChemin(dossier);
    fichiers::creerChemin(dossierdonnees + "\\keywords\\Divers");
    fichiers::ecrire(
        dossier + "WINDOW.rtf",
        "{\\rtf1\\ansi WINDOW\\tab A Cr\\'e9e\\par\\par WINDOW : A\\par\\tab 1\\tab Titre\\tab B\\par}");
    f->listermotscles();
    f->repfonction1();
    ASSERT_EQ(f->List1(0).listCount(), 2);
    const int fenetres = f->List1(0).list(0) == "Fenetres" ? 0 : 1;
    f->List1(0).setListIndex(1 - fenetres);
    f->combo("Combo8").setListIndex(fenetres);
    f->combo("Combo7").setListIndex(0);
    ASSERT_EQ(f->combo("Combo9").listCount(), 1);
    f->combo("Combo9").setListIndex(0);
    cliquer(3);
    EXPECT_EQ(vus(), std::vector<int>{4});
    EXPECT_EQ(f->List1(0).listIndex(), fenetres);
    EXPECT_EQ(f->List1(1).listIndex(), 0);
    EXPECT_EQ(f->onglets("Onglet5").CurrentTab(), 1);
    EXPECT_TRUE(f->onglets("Onglet5").visible());
    // The keyword's folder is made; its letter page is missing: an empty pane.
    EXPECT_TRUE(fichiers::estDossier(dossier + "WINDOW"));
    EXPECT_EQ(f->controle<ocx::RichTextBox>("RFText1").text(), "");
    // With the letter page present the letter shows it.
    ASSERT_TRUE(fichiers::ecrire(dossier + "WINDOW\\A.rtf",
                                 "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Fen\\'eatre A\\par}"));
    f->Combo9_Click();
    EXPECT_EQ(cp1252::trim(f->controle<ocx::RichTextBox>("RFText1").text()), "Fen\xEAtre A");
}

TEST_F(Onglets, ProgramViewStrip)
{
    // No program: every view falls back to the script.
    Vexo::scriptedite = 0;
    for (int v : {2, 3, 4, 5}) {
        f->TabStrip2().setCourant(v);
        EXPECT_EQ(f->TabStrip2().courant(), 1) << v;
        EXPECT_FALSE(f->Picture3(6).visible());
    }
    ecrire("prog", {"x=1\r\n"});
    ouvrir("Prog");
    ASSERT_NE(Vexo::scriptedite, 0);
    const std::string ddn = banque() + "prog-ddn\\";
    fichiers::creerChemin(ddn);
    fichiers::ecrire(ddn + "Doc.rtf", "{\\rtf1\\ansi Aide du programme\\par}");
    cliquer(2);
    f->TabStrip2().setCourant(3);
    EXPECT_EQ(courant(), 0);
    EXPECT_TRUE(f->Picture3(6).visible());
    EXPECT_FALSE(f->Picture3(3).visible());
    EXPECT_NE(f->controle<ocx::RichTextBox>("Textdoc1").text().find("Aide du programme"), std::string::npos);
    f->TabStrip2().setCourant(2);
    EXPECT_TRUE(f->Picture3(24).visible());
    EXPECT_FALSE(f->Picture3(6).visible());
    EXPECT_TRUE(cp1252::equalsNoCase(f->dossierressources, banque() + "prog-ddn"));
    f->TabStrip2().setCourant(1);
    EXPECT_FALSE(f->Picture3(24).visible());
    // The design view with an empty store: no window kind to choose.
    f->razlpa0();
    Vexo::scriptedite = 10;
    f->TabStrip2().setCourant(5);
    EXPECT_TRUE(f->Picture3(10).visible());
    EXPECT_TRUE(f->onglets("Onglet3").visible());
    EXPECT_FALSE(f->combo("Combo26").enabled());
    EXPECT_EQ(f->combo("Combo26").listIndex(), 3);
}

TEST_F(Onglets, ExplorerTabBarByMode)
{
    controls::KLBTab& explorateur = f->onglets("Onglet1");
    // Normal mode: the modules bar, then the utilities' programs.
    explorateur.setCurrentTab(1);
    f->Onglet1_Click();
    EXPECT_TRUE(f->Picture3(62).visible());
    explorateur.setCurrentTab(2);
    f->Onglet1_Click();
    EXPECT_FALSE(f->Picture3(62).visible());
    EXPECT_TRUE(f->docmodele(8).visible());
    // While the designer is up nothing changes.
    f->Picture3(10).setVisible(true);
    explorateur.setCurrentTab(1);
    f->Onglet1_Click();
    EXPECT_TRUE(f->docmodele(8).visible());
    f->Picture3(10).setVisible(false);
    // Explorer mode: the interface scripts of the chosen element type, their
    // folder made on first use.
    Vexo::scriptedite = 10;
    cliquer(1);
    forms::ComboBox& types = f->combo("Combo19");
    for (int i = types.listCount(); i < 4; ++i)
        types.addItem("type " + std::to_string(i));
    types.setListIndex(3);
    explorateur.setCurrentTab(1);
    f->Onglet1_Click();
    EXPECT_TRUE(f->Picture3(2).visible());
    EXPECT_TRUE(fichiers::estDossier(dossierdonnees + "\\interface\\script\\2"));
    EXPECT_TRUE(f->btoolbar7(7).visible());
    EXPECT_FALSE(f->btoolbar7(3).visible());
    explorateur.setCurrentTab(0);
    f->Onglet1_Click();
    EXPECT_FALSE(f->Picture3(2).visible());
    EXPECT_TRUE(f->btoolbar7(3).visible());
}
