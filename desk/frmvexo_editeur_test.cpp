// The program editor's cycle: compiling the editor text, errors on their
// line, listing back with bookmarks, new programs, storing and opening
// program files, saving under a new name, adding and removing scripts.
#include "desk/essaisediteur.h"

#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "controls/xp_progressbar.h"
#include "script/compiler/variables.h"
#include "script/instructions/fichiers_etat.h"
#include "start/motscles.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>

using namespace Module1;

namespace
{

class Cycle : public essai::Editeur
{
};

const std::string ligne3 = "x=1\r\ny=2\r\nLOOP(A\r\nz=3";

} // namespace

TEST_F(Cycle, BlankTextCompilesNothing)
{
    for (const char* blanc : {"     ", " \r\n\t\r\n "}) {
        textes.clear();
        f->Text1().setText(blanc);
        f->compilerscript();
        EXPECT_EQ(textes, std::vector<int>{124});
    }
    EXPECT_EQ(Vexo::nbscripts, 0);
}

TEST_F(Cycle, ErrorPutsTheCaretOnItsLine)
{
    f->razlpa1();
    f->Text1().setText(ligne3);
    f->compilerscript();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], nompropre(texte(114) + " :  2"));
    EXPECT_EQ(f->Text1().selStart(), int(ligne3.find("LOOP")));
    EXPECT_EQ(f->Text1().ligneErreur(), 2);
    EXPECT_EQ(f->longueurerreur, 6);
    EXPECT_EQ(f->Text1().text(), ligne3); // the typed text stays
    // The launcher's compile selects the whole faulty line.
    reponses = {7};
    f->Image2_Click(5);
    EXPECT_EQ(f->Text1().selText(), "LOOP(A");
    EXPECT_EQ(f->longueurerreur, 0);

    // An error on the first line: its number 0, no caret move.
    messages.clear();
    f->Text1().setText("LOOP(A\r\nx=1");
    f->Text1().setSelStart(5);
    f->compilerscript();
    EXPECT_EQ(messages, std::vector<std::string>{nompropre(texte(114) + " :  0")});
    EXPECT_EQ(f->Text1().selStart(), 5);
    EXPECT_EQ(f->longueurerreur, 0);
}

TEST_F(Cycle, CompiledTextIsListedBackWithBookmarksAndTheStoreFill)
{
    f->razlpa1();
    f->Text1().setText("!\t---\r\n!\tmon titre\r\n!?\t  \xE9tape 2\r\nx   =   1\r\n!?fin");
    f->compilerscript();
    EXPECT_TRUE(textes.empty());
    EXPECT_EQ(f->Text1().text(),
              "!\t---\r\n!\tmon titre\r\n!?\t  \xE9tape 2\r\nx=1\r\n!?fin"); // the store's listing
    std::vector<std::string> signets;
    for (int i = 0; i < f->Combo3(0).listCount(); ++i)
        signets.push_back(f->Combo3(0).list(i));
    EXPECT_EQ(signets, std::vector<std::string>{"\xC9tape 2"}); // the last line's bookmark has no entry
    EXPECT_EQ(liste("Combo15"), std::vector<std::string>{"10 - Mon titre"});
    auto& jauge = f->controle<controls::XP_ProgressBar>("Bar1");
    EXPECT_EQ(jauge.toolTipText(), "0%");
    EXPECT_GT(f->controle<controls::XP_ProgressBar>("Bar1").Value(), 0);
    // The jump to a bookmark selects its line's "!?" and title.
    f->Combo3(0).setListIndex(0);
    EXPECT_EQ(f->Text1().selText(), "!?\t  \xE9tape 2");
    // A script number that the store does not hold lists nothing.
    f->Combo1(0).setText("abc");
    f->decoderbloc();
    EXPECT_EQ(f->Text1().text().substr(0, 5), "!\t---");
}

TEST_F(Cycle, NewScriptAfterThreeIsScriptForty)
{
    essai::Editeur::ecrire("trois", {"x=1\r\n", "y=2\r\n", "z=3\r\n"});
    ouvrir("Trois");
    ASSERT_EQ(Vexo::nbscripts, 3);
    Vexo::scriptedite = 0;
    f->Text1().setText("t=4");
    f->compilerscript();
    EXPECT_EQ(Vexo::scriptedite, 40);
    EXPECT_EQ(Vexo::nbscripts, 4);
}

TEST_F(Cycle, SkeletonProgramAndPanelResets)
{
    f->razlpa1();
    EXPECT_EQ(Vexo::nbscripts, 1);
    EXPECT_EQ(Vexo::scriptedite, 10);
    EXPECT_EQ(f->Combo1(0).listCount(), 1);
    EXPECT_EQ(f->Combo1(0).list(0), "10");
    EXPECT_NE(f->Text1().text().find("\tWINDOW(A,1152,700)"), std::string::npos);
    EXPECT_TRUE(f->nomprogcourant.empty());
    // The reset keeps the editor while a tool works on it.
    f->garderediteur = 1;
    f->razlpa0();
    EXPECT_FALSE(f->Text1().text().empty());
    EXPECT_EQ(Vexo::nbscripts, 0);
    EXPECT_EQ(f->Combo1(0).listCount(), 0);
    EXPECT_EQ(Vexo::scriptedite, 0);
    f->garderediteur = 0;
    f->razlpa0();
    f->razlpa0();
    EXPECT_TRUE(f->Text1().text().empty());
    EXPECT_FALSE(f->combo("Combo15").visible());
    EXPECT_EQ(f->xcomm2(5).Caption(), "+");
}

TEST_F(Cycle, StoreAndReopenTheSameProgram)
{
    const std::string deux =
        "!\tdeux\r\n! un #52#( et #0#\r\nMESSAGEBOX(A,a #0# b #5)\r\n\tLOOP(A,2)\r\n\tENDLOOP(A)";
    f->razlpa1();
    f->Combo1(0).addItem("20");
    Vexo::scriptedite = 20;
    f->Text1().setText(deux);
    f->compilerscript();
    ASSERT_TRUE(textes.empty() && messages.empty()) << (messages.empty() ? "" : messages[0]);
    tabcmdutil[0][2] = "DEUX";
    const std::vector<std::string> avant = listings();
    f->nomprogcourant = "Essai.BIN";
    chemincourant = banque();
    f->sstocker2(0);
    EXPECT_EQ(f->nomprogcourant, "essai");
    ASSERT_TRUE(fichiers::estFichier(banque() + "essai.bin"));
    EXPECT_FALSE(fichiers::existe(fichiertravail()));

    f->razlpa0();
    ouvrir("Essai");
    EXPECT_TRUE(textes.empty());
    EXPECT_EQ(listings(), avant);
    EXPECT_EQ(tabcmdutil[0][2], "DEUX");
    EXPECT_EQ(Vexo::scriptedite, 10);
    EXPECT_EQ(liste("Combo15").size(), 2u);
    EXPECT_EQ(progcourant, banque() + "essai.bin");
    EXPECT_TRUE(fichiers::estDossier(banque() + "essai-ddn"));
    f->Combo1(0).setText("20");
    f->decoderbloc();
    EXPECT_EQ(f->Combo1(0).text(), "20");
    EXPECT_EQ(f->Text1().text(), deux);

    // Store with a reopen at the script shown.
    f->sstocker2(1);
    EXPECT_EQ(Vexo::scriptedite, 20);
    EXPECT_EQ(f->Text1().text(), deux);
}

TEST_F(Cycle, OpeningRefusals)
{
    // A count of 0: text 135, nothing in the store.
    essai::Editeur::ecrire("vide", {});
    ouvrir("Vide");
    EXPECT_EQ(textes, std::vector<int>{135});
    EXPECT_EQ(Vexo::nbscripts, 0);
    EXPECT_TRUE(f->Text1().text().empty());
    // Mark 16000 opens, 16001 is refused without a message.
    textes.clear();
    essai::Editeur::ecrire("ouvert", {"x=1\r\n"}, 16000);
    ouvrir("Ouvert");
    EXPECT_EQ(Vexo::nbscripts, 1);
    essai::Editeur::ecrire("ferme", {"x=1\r\n"}, 16001);
    ouvrir("Ferme");
    EXPECT_TRUE(textes.empty());
    EXPECT_EQ(Vexo::nbscripts, 0);
    EXPECT_TRUE(f->Text1().text().empty());
    // A compile error in script 3: text 113 and a new program.
    essai::Editeur::ecrire("faux", {"x=1\r\n", "y=2\r\n", "LOOP(A\r\n"});
    ouvrir("Faux");
    EXPECT_EQ(textes, std::vector<int>{113});
    EXPECT_EQ(Vexo::nbscripts, 1);
    EXPECT_NE(f->Text1().text().find("TARVO"), std::string::npos);
    // A damaged file: refused, the program in the editor stays.
    textes.clear();
    const std::string avant = f->Text1().text();
    fichiers::ecrire(banque() + "abime.bin", "pas un paquet");
    ouvrir("Abime");
    EXPECT_EQ(textes, std::vector<int>{135});
    EXPECT_EQ(f->Text1().text(), avant);
    EXPECT_EQ(Vexo::nbscripts, 1);
    // A missing file and a missing name.
    textes.clear();
    f->nomprogcourant = "absent";
    f->scriptarouvrir = 0;
    f->chargerprog(0);
    f->nomprogcourant = " ";
    f->chargerprog(0);
    EXPECT_EQ(textes, (std::vector<int>{133, 116}));
}

TEST_F(Cycle, SaveAsEditableOrRunOnly)
{
    f->razlpa1();
    chemincourant = banque();
    // Run-only under a new name: mark above 16000; the editor refuses it.
    saisies = {"Jeu"};
    f->enregistrersous(1);
    EXPECT_EQ(textes, std::vector<int>{156});
    EXPECT_EQ(f->nomprogcourant, "jeu");
    std::string travail;
    ASSERT_TRUE(deballer(banque() + "jeu.bin", travail));
    const ContenuProgramme lu = lirecontenu(travail);
    EXPECT_GE(lu.marque, 16001);
    EXPECT_LE(lu.marque, 32000);
    // A run-only save never replaces a file.
    textes.clear();
    saisies = {"JEU"};
    f->enregistrersous(1);
    EXPECT_EQ(textes, std::vector<int>{448});
    // An editable save onto it asks first; "Annuler" keeps it.
    textes.clear();
    saisies = {"jeu"};
    reponses = {6};
    f->enregistrersous(0);
    EXPECT_TRUE(textes.empty());
    ASSERT_EQ(choixvus.size(), 1u);
    EXPECT_EQ(choixvus[0].second[0], nompropre(texte(33)));
    // Answer 7 replaces it, editable now.
    saisies = {"jeu"};
    reponses = {7};
    f->enregistrersous(0);
    ASSERT_TRUE(deballer(banque() + "jeu.bin", travail));
    EXPECT_LE(lirecontenu(travail).marque, 15999);
    // A name that cannot be a file name is refused, nothing written.
    messages.clear();
    saisies = {"a/b"};
    f->enregistrersous(0);
    EXPECT_EQ(messages, std::vector<std::string>{std::string(messagenominvalide)});
    // An empty name or a cancelled prompt: nothing.
    saisies = {" ", std::nullopt};
    f->enregistrersous(0);
    f->enregistrersous(0);
    EXPECT_EQ(fichiers::lister(banque(), "*.bin").size(), 1u);
}

TEST_F(Cycle, ManagerBankSaveReplacesItsProgramOnlyOnceWritten)
{
    projetcourant = "vexo1\\0\\manager1";
    fichiers::creerChemin(banque());
    essai::Editeur::ecrire("manager", {"x=1\r\n"});
    fichiers::creerChemin(banque() + "manager-ddn");
    f->combolpa();
    f->razlpa1();
    f->repcourant = "Root";
    // A cancelled prompt leaves the manager's program and its data folder.
    saisies = {std::nullopt};
    f->enregistrersous(0);
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0].second, "manager.bin");
    EXPECT_TRUE(fichiers::estFichier(banque() + "manager.bin"));
    // An empty name keeps them too.
    saisies = {""};
    f->enregistrersous(0);
    EXPECT_TRUE(fichiers::estFichier(banque() + "manager.bin"));
    // A new name takes their place.
    saisies = {"Nouveau"};
    f->enregistrersous(0);
    EXPECT_TRUE(fichiers::estFichier(banque() + "nouveau.bin"));
    EXPECT_FALSE(fichiers::existe(banque() + "manager.bin"));
    EXPECT_FALSE(fichiers::existe(banque() + "manager-ddn"));
}

TEST_F(Cycle, StoreFailureKeepsTheOldFileAndSaysSo)
{
    essai::Editeur::ecrire("garde", {"x=1\r\n"});
    ouvrir("Garde");
    std::string avant;
    fichiers::lire(banque() + "garde.bin", avant);
    const std::string temporaire = dossiertemporaire;
    fichiers::ecrire(banque() + "fichier", "x");
    dossiertemporaire = banque() + "fichier\\temp";
    f->sstocker2(0);
    dossiertemporaire = temporaire;
    EXPECT_EQ(messages, std::vector<std::string>{"Le programme n'a pas pu \xEAtre enregistr\xE9."});
    std::string apres;
    fichiers::lire(banque() + "garde.bin", apres);
    EXPECT_EQ(apres, avant);
}

TEST_F(Cycle, AddingInsertingAndRemovingScripts)
{
    essai::Editeur::ecrire("prog", {"!\tun\r\nx=1\r\n", "!\tdeux\r\ny=2\r\n"});
    ouvrir("Prog");
    // Mode 0 on two scripts: script 30, "VEXO" and " 30".
    f->ajouterscript(0);
    EXPECT_EQ(Vexo::nbscripts, 3);
    EXPECT_EQ(Vexo::scriptedite, 30);
    EXPECT_NE(f->Text1().text().find("!\tVEXO  30\r\n"), std::string::npos);
    // A named script; a keyword or a taken name is refused.
    saisies = {"window"};
    f->ajouterscript(1);
    EXPECT_EQ(textes, std::vector<int>{425});
    saisies = {"mon carre"};
    f->ajouterscript(1);
    EXPECT_EQ(tabcmdutil[0][4], "MON-CARRE");
    EXPECT_EQ(Vexo::nbscripts, 4);
    tabcmdutil[1][4] = "A|Trace|1";
    saisies = {"Mon-Carre"};
    f->ajouterscript(1);
    EXPECT_EQ(textes, (std::vector<int>{425, 425}));
    // Script 20 calls it after a TAB.
    f->Combo1(0).setText("20");
    Vexo::scriptedite = 20;
    f->Text1().setText("!\tdeux\r\ny=2\r\n\tMON-CARRE(A)");
    f->compilerscript();
    ASSERT_TRUE(messages.empty()) << messages[0];
    // Insert at script 20: the inserted script is 20, the others move up.
    f->Combo1(0).setText("20");
    Vexo::scriptedite = 20;
    f->ajouterscript(3);
    EXPECT_EQ(Vexo::nbscripts, 5);
    EXPECT_EQ(Vexo::scriptedite, 10);
    std::vector<std::string> l = listings();
    EXPECT_NE(l[1].find("!\tVEXO 20\r\n"), std::string::npos);
    EXPECT_NE(l[2].find("!\tdeux"), std::string::npos);
    EXPECT_EQ(tabcmdutil[0][5], "MON-CARRE");
    EXPECT_TRUE(tabcmdutil[0][4].empty());
    // Remove the named script (now 50): its call becomes a comment.
    f->Combo1(0).setText("50");
    Vexo::scriptedite = 50;
    reponses = {7};
    f->ajouterscript(2);
    EXPECT_EQ(Vexo::nbscripts, 4);
    l = listings();
    EXPECT_NE(l[2].find("! MON-CARRE(A)"), std::string::npos);
    EXPECT_TRUE(tabcmdutil[0][5].empty());
    // Script 10 current: no insertion, no removal.
    f->ajouterscript(3);
    f->ajouterscript(2);
    EXPECT_EQ(Vexo::nbscripts, 4);
}

TEST_F(Cycle, SixtyFourScriptsAtMost)
{
    std::vector<std::string> scripts(64, "x=1\r\n");
    essai::Editeur::ecrire("plein", scripts);
    ouvrir("Plein");
    ASSERT_EQ(Vexo::nbscripts, 64);
    EXPECT_EQ(liste("Combo15").back().substr(0, 3), "640");
    EXPECT_EQ(f->onglets("Groupes").Tabs(), 64);
    f->Combo1(0).setText("20");
    Vexo::scriptedite = 20;
    for (int mode : {0, 3}) {
        textes.clear();
        f->ajouterscript(mode);
        EXPECT_EQ(textes, std::vector<int>{428});
    }
    saisies = {"nom"};
    f->ajouterscript(1);
    EXPECT_EQ(Vexo::nbscripts, 64);
}

TEST_F(Cycle, ScriptListTabsAndLowerPane)
{
    essai::Editeur::ecrire("trois",
                           {"!\r\n!\tun\r\nx=1\r\n", "!\r\n!\tdeux\r\n!?b1\r\ny=2\r\n", "z=3\r\nt=4\r\n"});
    ouvrir("Trois");
    EXPECT_EQ(liste("Combo15"), (std::vector<std::string>{"10 - Un", "20 - Deux", "30 - ----"}));
    // A tab click lists its script, replacing changes not compiled.
    f->onglets("Groupes").setCurrentTab(1);
    f->Groupes_Click();
    EXPECT_EQ(Vexo::scriptedite, 20);
    EXPECT_EQ(f->Text1().text(), "!\r\n!\tdeux\r\n!?b1\r\ny=2");
    f->Text1().setText("modifie");
    f->Groupes_Click();
    EXPECT_EQ(f->Text1().text(), "!\r\n!\tdeux\r\n!?b1\r\ny=2");
    // While a tool works on the program the list only moves the tab.
    f->garderediteur = 1;
    f->combo("Combo15").setListIndex(2);
    EXPECT_EQ(Vexo::scriptedite, 20);
    EXPECT_EQ(f->onglets("Groupes").CurrentTab(), 2);
    f->garderediteur = 0;
    // Two panes: the lower one shows another script with its bookmarks.
    f->xcomm2_Click(3);
    EXPECT_EQ(f->xcomm2(3).Caption(), "2");
    EXPECT_TRUE(f->Code15(4).visible());
    f->combo("Combo16").setListIndex(1);
    EXPECT_EQ(f->Code15(4).text(), "!\r\n!\tdeux\r\n!?b1\r\ny=2");
    EXPECT_EQ(liste("Combo17"), std::vector<std::string>{"B1"});
    f->xcomm2_Click(3);
    EXPECT_EQ(f->xcomm2(3).Caption(), "1");
    EXPECT_FALSE(f->Code15(4).visible());
}

TEST_F(Cycle, ScriptTreeAndItsViewer)
{
    // Scripts 10 and 20 with a bookmark at the same place.
    essai::Editeur::ecrire(
        "arbre", {"!\tun\r\n!?a\r\nx=1\r\n!?b\r\nw=0\r\n", "!\tun\r\n!?c\r\ny=2\r\n!?d\r\nv=0\r\n"});
    ouvrir("Arbre");
    f->xcomm2_Click(5);
    ASSERT_TRUE(f->Picture3(34).visible());
    VueArbre& a = f->arbre("TreeView1");
    const std::vector<std::string> cles = a.cles();
    EXPECT_EQ(cles.front(), "SCRIPT");
    EXPECT_TRUE(a.existe("GRP10") && a.existe("GRP20") && a.existe("END"));
    // Script 20's first bookmark stands where script 10's does: no node.
    EXPECT_EQ(a.parent("SRP 7"), "GRP10");
    EXPECT_EQ(a.texte("SRP 7"), "a");
    EXPECT_EQ(a.tag("SRP 17"), "1");
    int noeudsvingt = 0;
    for (const std::string& c : cles)
        noeudsvingt += a.parent(c) == "GRP20";
    EXPECT_EQ(noeudsvingt, 0); // both of its bookmarks share script 10's places
    // A bookmark node of another script shows its section in the viewer.
    f->Combo1(0).setText("20");
    f->Combo1_Click(0);
    a.selectionner("SRP 7");
    f->TreeView1_NodeClick();
    EXPECT_TRUE(f->Picture3(35).visible());
    EXPECT_EQ(f->Code15(0).tag(), "10");
    // From the bookmark to six characters before the next one.
    EXPECT_EQ(f->sectionvue, "!?a\r");
    // Compile the section back into its script.
    f->Code15(0).setText("!?a\r\nx=7");
    f->xcomm2_Click(6);
    EXPECT_FALSE(f->Picture3(35).visible());
    std::string dix;
    Vexo::listerscript(10, dix);
    EXPECT_NE(dix.find("x=7"), std::string::npos);
}

TEST_F(Cycle, VariablesRenamedAndStored)
{
    essai::Editeur::ecrire("vars", {"total = 1\r\nautre = 2\r\n"});
    ouvrir("Vars");
    chemincourant = banque();
    f->conte_Click(6);
    ASSERT_EQ(f->List1(3).listCount(), 2);
    f->List1(3).setListIndex(0);
    // The name of another variable in another case is refused.
    reponses = {7};
    saisies = {"AUTRE"};
    f->xcomm2_Click(9);
    EXPECT_EQ(textes, std::vector<int>{491});
    // Its own name in another case, with blanks, is taken.
    reponses = {7};
    saisies = {"Grand Total"};
    f->xcomm2_Click(9);
    EXPECT_EQ(Vexo::nomsvariables[1], "Grand_Total");
    EXPECT_NE(f->Text1().text().find("Grand_Total=1"), std::string::npos);
    std::string travail;
    ASSERT_TRUE(deballer(banque() + "vars.bin", travail));
    EXPECT_NE(travail.find("Grand_Total"), std::string::npos);
}

TEST_F(Cycle, BlockAndModuleInsertion)
{
    f->razlpa1();
    f->Text1().setText("x=1\r\n");
    f->Text1().setSelStart(5);
    f->conte_Click(4);
    EXPECT_EQ(f->controle<forms::ComboBox>("Combo13", 2).listCount(), 129);
    f->controle<forms::ComboBox>("Combo13", 2).setText("5");
    f->Text15(9).setText("Init");
    f->Text15(8).setText("a\r\nb");
    f->controle<forms::CheckBox>("Check1", 5).setValue(1);
    f->xcomm2_Click(11);
    EXPECT_EQ(f->Text1().text(),
              "x=1\r\n!\r\n!\r\n!?\tInit\r\n!\t----\r\n!\ta\r\n!\tb\r\n!\r\nSUBROUTINE(5)\r\nENDSUB(A)");
    // The number is taken now: the choice is emptied.
    f->controle<forms::ComboBox>("Combo13", 2).setText("5");
    f->Combo13_Click(2);
    EXPECT_EQ(f->controle<forms::ComboBox>("Combo13", 2).text(), "");
    // A module without SUBROUTINE goes in at the cursor, its parameters filled.
    f->Text1().setText("a=1\r\nb=2");
    f->Text1().setSelStart(5);
    f->modeleassistant = "n=!v!\r\n";
    f->controle<forms::Label>("Label6", 0).setVisible(true);
    f->controle<forms::Label>("Label6", 0).setTag("v");
    f->controle<forms::TextBox>("Text2", 0).setTag("N");
    f->controle<forms::TextBox>("Text2", 0).setText("a$");
    f->xcomm2_Click(2);
    EXPECT_EQ(f->Text1().text(), "a=1\r\nb=2"); // a text variable where a number is asked
    f->controle<forms::TextBox>("Text2", 0).setText("42");
    f->modeleassistant = "n=!v!\r\n";
    f->xcomm2_Click(2);
    ASSERT_TRUE(messages.empty()) << messages[0];
    EXPECT_EQ(f->Text1().text(), "a=1\r\nn=42\r\nb=2");
}

TEST_F(Cycle, CalculatorPanelKeys)
{
    f->cont_Click(0);
    ASSERT_TRUE(f->Picture3(27).visible());
    forms::TextBox& affichage = f->controle<forms::TextBox>("Readout");
    EXPECT_EQ(affichage.text(), "0,");
    for (int k : {5, 0})
        f->Number1_Click(k);
    f->Operator_Click(2);
    f->Number1_Click(1);
    f->Number1_Click(0);
    f->xcomm2_Click(1);
    EXPECT_EQ(affichage.text(), "0,1");
    f->Number1_Click(5);
    f->Operator_Click(4);
    EXPECT_EQ(affichage.text(), "250"); // computed after the percent key
    f->xcomm2_Click(12);
    EXPECT_EQ(affichage.text(), "0,");
    f->Operator_Click(5);
    EXPECT_FALSE(f->Picture3(27).visible());
}

TEST_F(Cycle, ScriptTooLargeForItsSlotSaysSoOnce)
{
    f->razlpa1();
    std::string grand;
    for (int i = 0; i < 3000; ++i)
        grand += "MESSAGEBOX(A,un texte assez long pour remplir)\r\n";
    f->Text1().setText(grand);
    f->compilerscript();
    EXPECT_EQ(messages, std::vector<std::string>{texte(109)});
    EXPECT_TRUE(textes.empty());
    EXPECT_EQ(Vexo::nbscripts, 1);
}

TEST_F(Cycle, PopupMenuFindsTextAndEdits)
{
    f->Text1().setText("xabcx abc");
    f->Text1_MouseDown(2 + 100); // not the right button: no menu
    f->editeurcible = 1;
    f->Text1().setSelStart(0);
    saisies = {"  ABC "};
    f->contexte_Click(15);
    EXPECT_EQ(f->Text1().selStart(), 1);
    EXPECT_EQ(f->Text1().selLength(), 3);
    // From a match at the caret, the next one.
    f->contexte_Click(16);
    EXPECT_EQ(f->Text1().selStart(), 6);
    // Nothing further: the selection stays.
    f->contexte_Click(16);
    EXPECT_EQ(f->Text1().selStart(), 6);
    // A closed prompt empties the search text.
    saisies = {std::nullopt};
    f->contexte_Click(15);
    EXPECT_TRUE(f->texterecherche.empty());
    // Cut and undo are the editor's own.
    f->Text1().setSelStart(0);
    f->Text1().setSelLength(1);
    f->contexte_Click(11);
    EXPECT_EQ(f->Text1().text(), "abcx abc");
    f->contexte_Click(0);
    EXPECT_EQ(f->Text1().text(), "xabcx abc");
}

// The notepad has no close of its own: a press in the editor beside it, as
// the user makes it with the mouse, hides it; the editor menu shows it
// again.
TEST_F(Cycle, APressInTheEditorHidesTheNotepad)
{
    f->show();
    forms::PictureBox& bloc = f->Picture3(66);
    f->conte_Click(9); // the editor menu's "Bloc Note"
    ASSERT_TRUE(bloc.visible());
    QWidget* editeur = f->Text1().widgetQt();
    ASSERT_TRUE(editeur);
    if (auto* defile = qobject_cast<QAbstractScrollArea*>(editeur))
        editeur = defile->viewport();
    const QPointF point(20, 20);
    QMouseEvent appui(QEvent::MouseButtonPress, point, editeur->mapToGlobal(point), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent relache(QEvent::MouseButtonRelease, point, editeur->mapToGlobal(point), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(editeur, &appui);
    QApplication::sendEvent(editeur, &relache);
    EXPECT_FALSE(bloc.visible());
    f->conte_Click(9);
    EXPECT_TRUE(bloc.visible());
    f->hide();
}
