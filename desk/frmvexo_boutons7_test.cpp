// The interface-script panel's buttons and the module bar's on the loaded
// main window: themes and entries of the three collections, the
// declaration stored and read back, modules shown, made and inserted.
#include "desk/essaisediteur.h"

#include "common/nomvalide.h"
#include "controls/toolboxbar_barre.h"
#include "controls/toolboxbar_barres.h"
#include "controls/toolboxbar_element.h"
#include "controls/toolboxbar_elements.h"
#include "desk/fichiers/fichemodule.h"
#include "platform/ocx/editeurcode.h"
#include "platform/text/cp1252.h"

#include <QFile>

using namespace Module1;

namespace
{

class Boutons7 : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        modules = dossierdonnees + "\\vexo\\vexo5\\";
        fichiers::creerChemin(modules + "outils");
        f->Picture3(2).setVisible(false);
        f->docmodele(5).setVisible(false);
    }
    // A theme bar of docmodele(n) with its entries, selected as a click does.
    void barre(int n, const std::string& theme, const std::vector<std::string>& entrees,
               const std::string& legende)
    {
        controls::cToolBoxBarCollection b = f->docmodele(n).Bars();
        b.Add(cp1252::upper(theme), {}, legende, -1);
        auto articles = b.item(double(b.Count())).valeur->Items().valeur;
        for (const std::string& e : entrees)
            articles->Add(cp1252::upper(theme) + ":" + cp1252::upper(e), {}, e, 47);
        FrmVexo::SelectionBarre& s = n == 0 ? f->selinterfaces : f->selmodules;
        s = {};
        s.clebarre = cp1252::upper(theme);
        s.numbarre = int16_t(b.Count());
    }
    void choisir(FrmVexo::SelectionBarre& s, const std::string& entree, int numero)
    {
        s.clefichier = s.clebarre + ":" + cp1252::upper(entree);
        s.titrefichier = entree;
        s.numfichier = int16_t(numero);
    }
    int articles(int n, int numbarre)
    {
        auto b = f->docmodele(n).Bars().item(double(numbarre)).valeur;
        return b ? b->Items().valeur->Count().valeur : -1;
    }
    std::string modules;
};

} // namespace

// More than 10 selected characters: buttons 2, 3 and 6 take the selection.
TEST_F(Boutons7, TenCharactersSelectedCountAsNone)
{
    for (auto [longueur, attendu] : {std::pair{10, "0123456789abcdef"}, {11, "0123456789a"}}) {
        f->Text1().setText("0123456789abcdef");
        f->Text1().setSelStart(0);
        f->Text1().setSelLength(longueur);
        f->btoolbar7_Click(2);
        EXPECT_EQ(f->Code15(3).text(), attendu) << longueur;
    }
    // Blanks only in the program editor: nothing happens.
    f->Text1().setText("   ");
    f->Code15(3).setText("garde");
    f->selinterfaces.numfichier = 3;
    f->btoolbar7_Click(2);
    EXPECT_EQ(f->Code15(3).text(), "garde");
    EXPECT_EQ(f->selinterfaces.numfichier, 3);
}

TEST_F(Boutons7, ThemesAndEntriesOfTheModules)
{
    barre(0, "outils", {}, "Outils");
    // A new theme: refused names write nothing; an existing one does nothing.
    for (const char* nom : {"../x", "a/b", "outils"}) {
        saisies.push_back(std::string(nom));
        f->btoolbar7_Click(4);
    }
    EXPECT_EQ(messages, (std::vector<std::string>(2, std::string(messagenominvalide))));
    EXPECT_EQ(f->docmodele(0).Bars().Count(), 1);
    EXPECT_FALSE(fichiers::existe(dossierdonnees + "\\vexo\\x"));
    saisies.push_back(std::string("Jeux"));
    f->btoolbar7_Click(4);
    EXPECT_TRUE(fichiers::estDossier(modules + "Jeux"));
    EXPECT_EQ(f->docmodele(0).Bars().Count(), 2);
    EXPECT_EQ(f->selinterfaces.numbarre, 0);

    // Store: the item comes first, then the file in keyword-token form.
    f->selinterfaces.clebarre = "JEUX";
    f->selinterfaces.numbarre = 2;
    f->Code15(3).setText("PRINT(\"a\")");
    saisies.push_back(std::string("Salut"));
    f->btoolbar7_Click(6);
    const std::string entree = modules + "jeux\\Salut.dat";
    std::string contenu;
    ASSERT_TRUE(fichiers::lire(entree, contenu));
    EXPECT_EQ(contenu, convertirmotscles(0, "PRINT(\"a\")") + "\r\n");
    EXPECT_EQ(articles(0, 2), 1);
    // An existing name asks "Remplacer" and writes only on the first button.
    f->Code15(3).setText("autre");
    saisies.push_back(std::string("salut"));
    reponses.push_back(6);
    f->btoolbar7_Click(6);
    ASSERT_EQ(choixvus.size(), 1u);
    EXPECT_EQ(choixvus[0].second[0], texte(32) + " : salut");
    fichiers::lire(entree, contenu);
    EXPECT_NE(contenu.find("PRINT"), std::string::npos);

    // Read back by the item click's reader: the same text.
    f->Code15(3).setText("");
    f->chargerentree(FrmVexo::modemodule, entree);
    EXPECT_EQ(f->Code15(3).text(), "PRINT(\"a\")");

    // Rename: to the same name in another case nothing; to a new one the file moves.
    choisir(f->selinterfaces, "Salut", 1);
    reponses.push_back(7);
    saisies.push_back(std::string("SALUT"));
    f->btoolbar7_Click(8);
    EXPECT_TRUE(fichiers::estFichier(entree));
    reponses.push_back(7);
    saisies.push_back(std::string("Bonjour"));
    f->btoolbar7_Click(8);
    EXPECT_FALSE(fichiers::existe(modules + "jeux\\salut.dat"));
    EXPECT_TRUE(fichiers::estFichier(modules + "jeux\\Bonjour.dat"));

    // Delete the entry: to the trash, the item gone, the theme still chosen.
    choisir(f->selinterfaces, "Bonjour", 1);
    reponses.push_back(7);
    f->btoolbar7_Click(0);
    EXPECT_FALSE(fichiers::existe(modules + "jeux\\bonjour.dat"));
    // (The rename listed the themes again, in their folder order.)
    ASSERT_NE(f->selinterfaces.numbarre, 0);
    EXPECT_EQ(f->docmodele(0).Bars().item(double(f->selinterfaces.numbarre)).valeur->Key().valeur, "JEUX");
    EXPECT_EQ(articles(0, f->selinterfaces.numbarre), 0);
    EXPECT_EQ(f->selinterfaces.numfichier, 0);

    // Delete the theme, answered "Annuler" first.
    fichiers::ecrire(modules + "jeux\\a.dat", "x\r\n");
    reponses.push_back(6);
    f->btoolbar7_Click(5);
    EXPECT_TRUE(fichiers::estDossier(modules + "jeux"));
    reponses.push_back(7);
    f->btoolbar7_Click(5);
    EXPECT_FALSE(fichiers::existe(modules + "jeux"));
    EXPECT_EQ(f->docmodele(0).Bars().Count(), 1);
    EXPECT_EQ(f->selinterfaces.numbarre, 0);
}

// A theme that is a link to a folder elsewhere is never emptied through it.
TEST_F(Boutons7, ALinkedThemeIsNotFollowed)
{
    const std::string ailleurs = dossierdonnees + "\\ailleurs";
    fichiers::creerChemin(ailleurs);
    fichiers::ecrire(ailleurs + "\\garde.dat", "x\r\n");
    ASSERT_TRUE(QFile::link(chemins::versLocal(ailleurs), chemins::versLocal(modules + "lien")));
    barre(0, "lien", {"garde"}, "Lien");
    choisir(f->selinterfaces, "garde", 1);
    reponses.push_back(7);
    f->btoolbar7_Click(0);
    reponses.push_back(7);
    f->btoolbar7_Click(5);
    EXPECT_TRUE(fichiers::estFichier(ailleurs + "\\garde.dat"));
}

TEST_F(Boutons7, DeclarationsAreCheckedStoredAndReadBack)
{
    f->Picture3(2).setVisible(true);
    ASSERT_EQ(f->modepanneau(), FrmVexo::modedeclaration);
    const std::string dossier = f->dossierscript();
    fichiers::creerChemin(dossier + "boutons");
    barre(0, "boutons", {}, "Boutons");
    f->Code15(3).setText("LABEL(!texte!, !fond!)");
    auto ligne = [&](int i, const char* sorte, const char* libelle, const char* nom) {
        f->controle<controls::FlatBtn>("CommA1", i).setCaption(sorte);
        f->controle<forms::Label>("LabelA1", i).setCaption(libelle);
        f->Text9(i).setText(nom);
        f->controle<forms::CheckBox>("CheckA", i).setValue(1);
    };
    ligne(0, "T", "Texte", "texte");
    ligne(1, "C", "Fond", "Fond");
    // A placeholder that differs in case fails: text 408, nothing written.
    f->btoolbar7_Click(7);
    EXPECT_EQ(textes, std::vector<int>{408});
    f->Text9(1).setText("fond ");
    textes.clear();
    f->btoolbar7_Click(7);
    EXPECT_TRUE(textes.empty());
    // A "|" in a label would shift the fields: refused with its message.
    f->controle<forms::Label>("LabelA1", 0).setCaption("a|b");
    saisies.push_back(std::string("etiquette"));
    f->btoolbar7_Click(6);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], libelleinterdit("a|b"));
    EXPECT_FALSE(fichiers::existe(dossier + "boutons\\etiquette.dat"));
    f->controle<forms::Label>("LabelA1", 0).setCaption("Texte");
    f->Text15(5).setText("  Une aide ");
    saisies.push_back(std::string("etiquette"));
    f->btoolbar7_Click(6);
    const std::string chemin = dossier + "boutons\\etiquette.dat";
    ASSERT_TRUE(fichiers::estFichier(chemin));

    // The reset, then the entry read back: rows, names with their blanks, help.
    f->btoolbar7_Click(1);
    EXPECT_EQ(f->Code15(3).text(), "");
    EXPECT_EQ(f->controle<controls::FlatBtn>("CommA1", 1).Caption(), "N");
    EXPECT_EQ(f->controle<forms::CheckBox>("CheckA", 1).value(), 0);
    f->chargerentree(FrmVexo::modedeclaration, chemin);
    EXPECT_EQ(f->Code15(3).text(), "LABEL(!texte!, !fond!)");
    EXPECT_EQ(f->controle<controls::FlatBtn>("CommA1", 1).Caption(), "C");
    EXPECT_EQ(f->Text9(1).text(), "fond ");
    EXPECT_EQ(f->controle<forms::CheckBox>("CheckA", 1).value(), 1);
    EXPECT_EQ(f->controle<forms::CheckBox>("CheckA", 2).value(), 0);
    EXPECT_EQ(f->Text15(5).text(), "Une aide");
}

TEST_F(Boutons7, TheModuleBar)
{
    fichiers::ecrire(modules + "outils\\deux.dat", "\r\n");
    fichiers::ecrire(modules + "outils\\gros.dat", std::string(65001, 'a'));
    fichiers::ecrire(modules + "outils\\bonjour.dat", convertirmotscles(0, "PRINT(\"bonjour\")") + "\r\n");
    barre(7, "outils", {"deux", "gros", "bonjour"}, "Outils ");
    // 2 bytes and 65001 bytes: nothing shown.
    for (const char* m : {"deux", "gros"}) {
        choisir(f->selmodules, m, 1);
        f->btoolbar7_Click(11);
        EXPECT_FALSE(f->Picture3(19).visible()) << m;
    }
    choisir(f->selmodules, "bonjour", 3);
    f->btoolbar7_Click(11);
    EXPECT_TRUE(f->Picture3(19).visible());
    EXPECT_EQ(f->Code15(1).text(), "PRINT(\"bonjour\")");
    // The next button hides the statement panel first.
    f->btoolbar7_Click(2);
    EXPECT_FALSE(f->Picture3(19).visible());

    // A module made from the editor's selection reads back the same.
    f->Text1().setText("x = 1\r\nPRINT(\"neuf\")");
    f->Text1().setSelStart(7);
    f->Text1().setSelLength(13);
    saisies.push_back(std::string("Neuf"));
    f->btoolbar7_Click(12);
    EXPECT_EQ(articles(7, 1), 4);
    choisir(f->selmodules, "Neuf", 4);
    f->btoolbar7_Click(11);
    EXPECT_EQ(f->Code15(1).text(), "PRINT(\"neuf\")");
    // Nothing selected: no prompt.
    f->Text1().setSelLength(0);
    f->btoolbar7_Click(12);
    EXPECT_TRUE(saisies.empty());
    EXPECT_EQ(demandes.size(), 1u);
}

TEST_F(Boutons7, InsertionAtTheEndRestoresTheCaret)
{
    ecrire("jeu", {"x = 1\r\n"});
    ouvrir("Jeu");
    ASSERT_NE(Vexo::scriptedite, 0);
    fichiers::ecrire(modules + "outils\\bonjour.dat", convertirmotscles(0, "PRINT(\"bonjour\")") + "\r\n");
    barre(7, "outils", {"bonjour"}, "Outils ");
    choisir(f->selmodules, "bonjour", 1);
    const std::string avant = f->Text1().text();
    const int fin = int(avant.size());
    f->Text1().setSelStart(fin);
    f->Text1().setSelLength(0);
    f->btoolbar7_Click(13);
    EXPECT_NE(f->Text1().text().find("PRINT(\"bonjour\")"), std::string::npos) << f->Text1().text();
    EXPECT_EQ(f->Text1().selStart(), fin);
    EXPECT_TRUE(choixvus.empty());
    // A module bar whose caption lacks the final blank is not one.
    barre(7, "autre", {"bonjour"}, "Autre");
    choisir(f->selmodules, "bonjour", 1);
    const std::string texteavant = f->Text1().text();
    f->btoolbar7_Click(13);
    EXPECT_EQ(f->Text1().text(), texteavant);
}

TEST_F(Boutons7, WebScriptsAreStoredWholeAndNothingWithoutATheme)
{
    // No theme: nothing, not even the check of a declaration that fails.
    f->Picture3(2).setVisible(true);
    f->Text9(0).setText("");
    f->controle<forms::CheckBox>("CheckA", 0).setValue(1);
    f->btoolbar7_Click(6);
    EXPECT_TRUE(textes.empty());
    EXPECT_TRUE(demandes.empty());
    // Web-script mode: the whole text, whatever is selected, as typed.
    f->Picture3(2).setVisible(false);
    f->docmodele(5).setVisible(true);
    ASSERT_EQ(f->modepanneau(), FrmVexo::modeweb);
    const std::string web = dossierdonnees + "\\vexo\\vexo4\\";
    fichiers::creerChemin(web + "pages");
    barre(0, "pages", {}, "Pages");
    f->Code15(3).setText("<b>PRINT(1)</b> et la suite");
    f->Code15(3).setSelStart(0);
    f->Code15(3).setSelLength(15);
    saisies.push_back(std::string("gras"));
    f->btoolbar7_Click(6);
    std::string contenu;
    ASSERT_TRUE(fichiers::lire(web + "pages\\Gras.dat", contenu));
    EXPECT_EQ(contenu, "<b>PRINT(1)</b> et la suite\r\n");
}
