// What the explorer bars' clicks do: the viewer a data file opens in, the
// documentation page, the class description, the module viewer, the desk
// program's listing and the bank-H program run with the editor kept.
#include "desk/essaisediteur.h"

#include "controls/toolboxbar_barre.h"
#include "controls/toolboxbar_barres.h"
#include "controls/toolboxbar_element.h"
#include "controls/toolboxbar_elements.h"
#include "platform/ocx/editeurcode.h"
#include "platform/ocx/richtextbox.h"
#include "script/instructions/transmit.h"
#include "start/motscles.h"

using namespace Module1;

namespace
{

// Each test lays files under the data folder, refills the bar concerned and then clicks an item
// found by its key. The keys that the fill builds are therefore checked along with the click, and
// a file written after the fill has no item to click.
class Actions : public essai::Editeur
{
protected:
    // Looks through the bars of control k in order and returns the first item holding the key. A
    // missing key fails the test but still returns an empty item, so the test runs on to its other
    // checks.
    controls::cToolItem article(int k, const std::string& cle)
    {
        controls::cToolBoxBarCollection b = f->docmodele(k).Bars();
        // Bars are numbered from 1 and asked for by a double; the string given to the items asks
        // by key.
        for (int i = 1; i <= b.Count(); ++i)
            if (auto a = b.item(double(i)).valeur->Items().valeur->item(cle).valeur)
                return *a;
        ADD_FAILURE() << cle;
        return {};
    }
    // The path must hold a backslash, since what stands before the last one is created as the
    // folder. The name hides the base's ecrire, so tests that store programs call
    // essai::Editeur::ecrire in full.
    static void ecrire(const std::string& chemin, const std::string& contenu)
    {
        fichiers::creerChemin(chemin.substr(0, chemin.rfind('\\')));
        fichiers::ecrire(chemin, contenu);
    }
    void cliquer(int k, const std::string& cle) { f->docmodele_ItemClick(k, article(k, cle)); }
};

} // namespace

TEST_F(Actions, EachDataFileInTheViewerOfItsLastThreeLetters)
{
    // Set before the refill, because the root of bar 3 is this folder plus a backslash.
    f->dossierressources = dossierdonnees + "\\jeu-ddn";
    const std::string d = f->dossierressources + "\\F\\";
    struct Cas {
        const char *fichier, *cle;
        std::string contenu;
        int vue;
        const char* texte; // the text viewer's text, when shown
        std::size_t longueur = 0;
    };
    // The sizes stand on both sides of a limit: 64998 letters and a line break make 65000 bytes
    // and are shown, while 65001 bytes leave the text empty. The last line break is dropped from
    // the text, so "<p>\r\n" shows as "<p>" and a lone line break as nothing.
    const Cas cas[] = {
        {"deux.txt", "F:DEUX.TXT", "\r\n", 2, ""},
        {"grand.txt", "F:GRAND.TXT", std::string(65001, 'a'), 2, ""},
        {"juste.txt", "F:JUSTE.TXT", std::string(64998, 'b') + "\r\n", 2, nullptr, 64998},
        {"page.html", "F:PAGE.HTML", "<p>\r\n", 2, "<p>"},
        {"code.js", "F:CODE.JS", "x;\r\n", 2, "x;"},
        {"image.cbm", "F:IMAGE.CBM", "xx", 0, nullptr},
        {"photo.jpeg", "F:PHOTO.JPEG", "xx", 0, nullptr},
        {"Aide.RTF", "F:AIDE.RTF", "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}\\cf1 Rouge\\par}", 3,
         nullptr},
    };
    for (const Cas& c : cas)
        ecrire(d + c.fichier, c.contenu);
    f->viderbarremodeles();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        // A text that no case expects, so a click that leaves the viewer untouched cannot pass for
        // one that emptied it.
        f->Code15(2).setText("avant");
        cliquer(3, c.cle);
        EXPECT_EQ(visionneuse(), c.vue);
        if (c.texte) {
            EXPECT_EQ(f->Code15(2).text(), c.texte);
        }
        // Zero means that the length is not checked.
        if (c.longueur) {
            EXPECT_EQ(f->Code15(2).text().size(), c.longueur);
        }
    }
    // The rich text shows in light grey, whatever its colours.
    ocx::RichTextBox& riche = f->controle<ocx::RichTextBox>("Text3");
    // The RTF file is the last case of the table, so Text3 still holds it here.
    EXPECT_NE(riche.text().find("Rouge"), std::string::npos);
    riche.setSelStart(0);
    riche.setSelLength(int(riche.text().size()));
    // 14671839 is 223 * 65536 + 223 * 256 + 223: the same value in the three colour bytes.
    EXPECT_EQ(riche.selColor(), std::optional<gdi::Couleur>(14671839));
}

TEST_F(Actions, APageOpensInTheDocumentationPane)
{
    // Unlike the folder of bar 3, this one is used as the root just as it stands, so it needs its
    // closing backslash.
    f->dossierdoc = dossierdonnees + "\\documentation\\Tarvo\\";
    ecrire(f->dossierdoc + "Aide\\intro.rtf", "{\\rtf1\\ansi Bienvenue\\par}");
    f->viderbarredocs();
    // The item is taken while the file exists. It outlives the deletion, which lets the click meet
    // a missing page, then the page written again, with no refill between.
    controls::cToolItem intro = article(2, "AIDE:INTRO");
    fichiers::supprimerFichier(f->dossierdoc + "Aide\\intro.rtf");
    f->docmodele_ItemClick(2, intro);
    EXPECT_EQ(f->controle<ocx::RichTextBox>("Doc3").text(), "Fichier introuvable");
    ecrire(f->dossierdoc + "Aide\\intro.rtf", "{\\rtf1\\ansi Bienvenue\\par}");
    f->docmodele_ItemClick(2, intro);
    EXPECT_NE(f->controle<ocx::RichTextBox>("Doc3").text().find("Bienvenue"), std::string::npos);
    EXPECT_EQ(f->selbarres[2].clefichier, "AIDE:INTRO");
    EXPECT_EQ(f->selbarres[2].titrefichier, "Intro");
    EXPECT_EQ(f->selbarres[2].numfichier, 1);
}

TEST_F(Actions, AClassShowsItsDescription)
{
    const std::string c = dossierdonnees + "\\Class\\Formes\\";
    ecrire(c + "cercle.dat", "x\r\n");
    ecrire(c + "carre.dat", "x\r\n");
    // The description is a .txt file beside the .dat of the same name, and of its three lines the
    // second is the one shown. The class "carre" has none, so its click must wipe "Rond".
    ecrire(c + "cercle.txt", "6\r\nRond\r\nreste");
    f->viderbarreclasses();
    f->Text15(6).setText("avant");
    cliquer(6, "FORMES:CERCLE");
    EXPECT_EQ(f->Text15(6).text(), "Rond");
    cliquer(6, "FORMES:CARRE");
    EXPECT_EQ(f->Text15(6).text(), "");
    // Opening the bar empties the box.
    f->Text15(6).setText("avant");
    controls::cToolBoxBar formes = *f->docmodele(6).Bars().item(1.0).valeur;
    f->docmodele_BarSelected(6, formes);
    EXPECT_EQ(f->Text15(6).text(), "");
}

TEST_F(Actions, AModuleShowsInTheModuleViewerOnlyWhenItIsUp)
{
    const std::string m = dossierdonnees + "\\vexo\\vexo5\\Outils\\";
    ecrire(m + "trier.dat", "x=1\r\n");
    ecrire(m + "grand.dat", std::string(65001, 'a'));
    f->viderbarremodules();
    f->Code15(1).setText("avant");
    cliquer(7, "OUTILS:TRIER");
    EXPECT_EQ(f->Code15(1).text(), "avant") << "the viewer is hidden: only the record";
    EXPECT_EQ(f->selbarres[7].clebarre, "OUTILS");
    // The closing blank comes from the caption, which the fill lengthens by one for bars 6 and 7.
    EXPECT_EQ(f->titrebarremodules, "Outils ");
    f->Picture3(19).setVisible(true);
    cliquer(7, "OUTILS:TRIER");
    EXPECT_EQ(f->Code15(1).text(), "x=1");
    // At 65001 bytes the module is not shown and the former text stays, where the text viewer of
    // bar 3 is emptied.
    cliquer(7, "OUTILS:GRAND");
    EXPECT_EQ(f->Code15(1).text(), "x=1");
    EXPECT_EQ(f->occupe, 0) << "the next click of bar 5, 7 or 8 works";
    // While a long action runs the click does nothing at all.
    f->occupe = 1;
    // Blanked so that a key still empty after the click proves that nothing was recorded.
    f->selbarres[7] = {};
    cliquer(7, "OUTILS:TRIER");
    EXPECT_EQ(f->selbarres[7].clefichier, "");
    f->occupe = 0;
}

TEST_F(Actions, ADeskProgramListsItsScripts)
{
    // List position 0 selects the folder projet1, where the two programs are stored.
    f->Combo3(7).setListIndex(0);
    const std::string p = dossierdonnees + "\\vexo\\vexo3\\projet1\\Jeux\\";
    essai::Editeur::ecrire("pong", {"x=1\r\n"}, 0, p);
    // The 1 passed here, against 0 for "pong", is what makes the click show text 446 in place of
    // the source.
    essai::Editeur::ecrire("ferme", {"x=1\r\n"}, 1, p);
    f->viderbarreprojets();
    cliquer(5, "JEUX:PONG");
    EXPECT_NE(f->Code15(3).text().find("x=1"), std::string::npos);
    cliquer(5, "JEUX:FERME");
    EXPECT_EQ(f->Code15(3).text(), tabtextes[446]);
}

TEST_F(Actions, ABankHProgramHandsBackToTheEditor)
{
    essai::Editeur::ecrire("prog", {"!\r\n!\tprog\r\nx=1\r\n"});
    ouvrir("Prog");
    const std::string h = dossierdonnees + "\\vexo\\vexo2\\Bank-H\\Outils\\";
    fichiers::creerChemin(h);
    // One program hands over a text that compiles, one hands over none, and one a text that does
    // not compile.
    essai::Editeur::ecrire("remplace", {"TRANSMIT(B,2,y=9)\r\nTRANSMIT(C,1)\r\nEND(A)\r\n"}, 0, h);
    essai::Editeur::ecrire("curseur", {"TRANSMIT(C,2)\r\nEND(A)\r\n"}, 0, h);
    essai::Editeur::ecrire("casse", {"TRANSMIT(B,2,mauvais texte)\r\nTRANSMIT(C,1)\r\nEND(A)\r\n"}, 0, h);
    f->viderbarrebanque();
    // The run clears the editor: the program is opened again, as stored.
    const std::string stocke = f->Text1().text();
    // Away from 0, so that a reopening which loses the caret is noticed.
    f->Text1().setSelStart(2);
    cliquer(8, "OUTILS:CURSEUR");
    EXPECT_EQ(f->Text1().text(), stocke);
    EXPECT_EQ(f->Text1().selStart(), 2);
    EXPECT_EQ(f->nomprogcourant, "Prog");
    cliquer(8, "OUTILS:CASSE");
    EXPECT_EQ(f->Text1().text(), stocke);
    EXPECT_EQ(Vexo::etatexec, 0);
    // A text that compiles replaces the editor's: the program did run.
    cliquer(8, "OUTILS:REMPLACE");
    // This case comes last because the editor's text is no longer the stored one afterwards.
    EXPECT_EQ(f->Text1().text(), "y=9");
    EXPECT_EQ(f->occupe, 0);
    EXPECT_EQ(retourmode, 0);
}

TEST_F(Actions, CodeSourcesShowAModuleOrLoadAnInterfaceScript)
{
    const int code = codemotcle("WINDOW");
    ASSERT_GE(code, 31);
    // A stored script holds a keyword as its code between two # signs; the viewer must show the
    // word again, here WINDOW.
    const std::string jeton = "#" + std::to_string(code) + "#(";
    ecrire(dossierdonnees + "\\vexo\\vexo5\\Outils\\fenetre.dat", jeton + "A, 300, 200)\r\n");
    f->viderbarreinterfaces(0);
    cliquer(0, "OUTILS:FENETRE");
    EXPECT_EQ(f->Code15(3).text(), "WINDOW(A, 300, 200)");
    // The declaration panel shown: the script's rows, kinds, names and
    // description go into it, the template into the preview.
    std::string table = "N|Largeur|larg|1|T|Titre|titre|0|";
    // Sixteen rows of four fields make 64. The two rows above fill 8, the loop adds 56 empty ones,
    // and the description follows as the next field.
    for (int i = 8; i < 64; ++i)
        table += "|";
    table += "  Une fen\xEAtre  |";
    // The #### parts the template from the table. The blanks around the template and the
    // description must be gone once shown.
    ecrire(dossierdonnees + "\\mods\\Boutons\\ok.dat", "  " + jeton + "A, 1, 2)  ####" + table + "\r\n");
    f->Picture3(2).setVisible(true);
    f->viderbarreinterfaces(1);
    cliquer(0, "BOUTONS:OK");
    EXPECT_EQ(f->Code15(3).text(), "WINDOW(A, 1, 2)");
    EXPECT_EQ(f->controle<controls::FlatBtn>("CommA1", 0).Caption(), "N");
    EXPECT_EQ(f->controle<forms::Label>("LabelA1", 1).caption(), "Titre");
    EXPECT_EQ(f->Text9(0).text(), "larg");
    EXPECT_EQ(f->controle<forms::CheckBox>("CheckA", 0).value(), 1);
    EXPECT_EQ(f->controle<forms::CheckBox>("CheckA", 1).value(), 0);
    EXPECT_EQ(f->Text15(5).text(), "Une fen\xEAtre");
    // Missing: the preview emptied.
    fichiers::supprimerFichier(dossierdonnees + "\\mods\\Boutons\\ok.dat");
    // The bar is not refilled, so its item is still there to be clicked.
    cliquer(0, "BOUTONS:OK");
    EXPECT_EQ(f->Code15(3).text(), "");
}
