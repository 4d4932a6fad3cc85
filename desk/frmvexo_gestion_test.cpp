// Banks, folders, programs and notes from the program manager panel and
// the bank menu.
#include "desk/essaisediteur.h"

#include "common/nomvalide.h"
#include "desk/menuedition.h"

#include <QDir>
#include <QImage>

using namespace Module1;

namespace
{

// Before a click, a test fills reponses for the questions with buttons and saisies for the typed
// names; afterwards it reads textes, messages, demandes or choixvus to see what was shown. Here
// banque() ends in a backslash, unlike the function of that name in the program manager, so names
// are added to it directly.
class Gestion : public essai::Editeur
{
protected:
    std::vector<std::string> lignes(const char* nom)
    {
        std::vector<std::string> r;
        forms::ListBox& l = f->liste(nom);
        for (int i = 0; i < l.listCount(); ++i)
            r.push_back(l.list(i));
        return r;
    }
    // The text must be the one displayed, "Mesjeux" and not "MesJeux". One that isn't in the list
    // changes nothing, so the earlier selection stays and a later check may fail for that reason.
    void choisir(const char* nom, const std::string& texte)
    {
        forms::ListBox& l = f->liste(nom);
        for (int i = 0; i < l.listCount(); ++i)
            if (l.list(i) == texte)
                l.setListIndex(i);
    }
};

} // namespace

TEST_F(Gestion, ListsLeaveOutDataFoldersAndHiddenFolders)
{
    // "Images-Ddn" and "jeu-ddn" show that the suffix of data folders is recognised in either
    // case, and ".cache" stands for hidden folders. Only "MesJeux" may appear; the expected "Jeux"
    // isn't made here, so the bank must already hold it.
    for (const char* d : {"MesJeux", "Images-Ddn", ".cache", "jeu-ddn"})
        fichiers::creerChemin(banque() + d);
    essai::Editeur::ecrire("Jeu", {"x=1\r\n"});
    essai::Editeur::ecrire("Test-DDN", {"x=1\r\n"});
    // The dot belongs to the name: what follows it must not be dropped as an extension, hence
    // "A.b" in the list.
    essai::Editeur::ecrire("a.b", {"x=1\r\n"});
    f->combolpa();
    EXPECT_EQ(lignes("Combo4"), (std::vector<std::string>{"Root", "Jeux", "Mesjeux"}));
    EXPECT_EQ(lignes("Combo2"), (std::vector<std::string>{"A.b", "Jeu"}));
    EXPECT_EQ(f->repcourant, "Root");
    EXPECT_EQ(chemincourant, banque());
    // A folder chosen: its programs, chemincourant ending with it.
    essai::Editeur::ecrire("dedans", {"x=1\r\n"}, 0, banque() + "MesJeux\\");
    choisir("Combo4", "Mesjeux");
    f->Combo4_Click();
    // The list shows "Mesjeux" but repcourant and the path take the lowercase form, and the
    // program written under "MesJeux\" must still be found through it.
    EXPECT_EQ(f->repcourant, "mesjeux");
    EXPECT_EQ(chemincourant, banque() + "mesjeux\\");
    EXPECT_EQ(lignes("Combo2"), std::vector<std::string>{"Dedans"});
    choisir("Combo4", "Root");
    f->Combo4_Click();
    EXPECT_EQ(chemincourant, banque());
}

TEST_F(Gestion, RunOnlyProgramLeavesBothListsEmpty)
{
    essai::Editeur::ecrire("ferme", {"x=1\r\n"}, 20000);
    f->combolpa();
    // The picture is shown by hand first; otherwise the check that it ends up hidden would prove
    // nothing.
    f->Picture3(21).setVisible(true);
    choisir("Combo2", "Ferme");
    f->Combo2_DblClick();
    EXPECT_EQ(f->liste("Combo2").listCount(), 0);
    EXPECT_EQ(f->liste("Combo4").listCount(), 0);
    EXPECT_FALSE(f->Picture3(21).visible());
    EXPECT_EQ(Vexo::nbscripts, 0);
}

TEST_F(Gestion, FoldersMadeRenamedAndDeleted)
{
    f->combolpa();
    // One typed name feeds one click. The folder commands act on the bank the fixture has set.
    saisies = {"Nouveau"};
    f->xLabel3_Click(0);
    EXPECT_TRUE(fichiers::estDossier(banque() + "Nouveau"));
    EXPECT_EQ(textes, std::vector<int>{123});
    saisies = {"nouveau"};
    f->xLabel3_Click(0);
    // textes keeps growing from click to click, so the refused duplicate adds 122 behind the 123
    // of the first creation.
    EXPECT_EQ(textes, (std::vector<int>{123, 122}));
    // A name that cannot be a folder name: refused, nothing made.
    saisies = {"a:b"};
    f->xLabel3_Click(0);
    EXPECT_EQ(messages, std::vector<std::string>{std::string(messagenominvalide)});
    // Rename it, then delete it with its files.
    choisir("Combo4", "Nouveau");
    // A rename uses up two answers: 7 confirms the question, then "Autre" is typed.
    reponses = {7};
    saisies = {"Autre"};
    f->xLabel3_Click(4);
    EXPECT_TRUE(fichiers::estDossier(banque() + "Autre"));
    EXPECT_FALSE(fichiers::existe(banque() + "Nouveau"));
    // A file and a subfolder are put in, so that the deletion has to go through both of its steps:
    // the loop over the files and the removal of the rest.
    fichiers::ecrire(banque() + "Autre\\f.txt", "x");
    fichiers::creerChemin(banque() + "Autre\\sous");
    f->listerrepertoires();
    choisir("Combo4", "Autre");
    reponses = {7};
    f->xLabel3_Click(1);
    EXPECT_FALSE(fichiers::existe(banque() + "Autre"));
    EXPECT_EQ(f->repcourant, "Root");
    // "Root" is never deleted nor renamed.
    choisir("Combo4", "Root");
    // No answer is prepared for these two clicks, because both commands must return on "root"
    // before they open a dialog.
    f->xLabel3_Click(1);
    f->xLabel3_Click(4);
    EXPECT_TRUE(fichiers::estDossier(banque()));
}

// The desk lists the folders of its project: what the manager makes,
// renames or deletes there shows in the desk's list at once, without a
// restart; a folder of another bank leaves it as it is.
TEST_F(Gestion, TheDeskFolderListFollowsTheManagersFolders)
{
    // The entries are copied out at each call, so avant stays a true picture of the list before
    // the changes.
    const auto bureau = [&] {
        std::vector<std::string> t;
        for (int i = 0; i < f->Bbureau(0).ListCount(); ++i) {
            std::string s;
            f->Bbureau(0).ItemText(i, s);
            t.push_back(s);
        }
        return t;
    };
    using Noms = std::vector<std::string>;
    // projetbureau has to name the bank the manager is working in. If the two differed,
    // suivrebureau would skip the refresh and the first comparison would fail.
    f->projetbureau = "vexo3\\projet1";
    f->listerrepertoiresbureau();
    const Noms avant = bureau();
    f->combolpa();
    saisies = {"Nouveau"};
    f->xLabel3_Click(0);
    Noms attendu = avant;
    // The comparison takes order into account: the folder is expected last, first as "Nouveau" and
    // then as "Zeta".
    attendu.push_back("Nouveau");
    EXPECT_EQ(bureau(), attendu) << "made";
    choisir("Combo4", "Nouveau");
    reponses = {7};
    saisies = {"Zeta"};
    f->xLabel3_Click(4);
    attendu.back() = "Zeta";
    EXPECT_EQ(bureau(), attendu) << "renamed";
    f->listerrepertoires();
    choisir("Combo4", "Zeta");
    reponses = {7};
    f->xLabel3_Click(1);
    EXPECT_EQ(bureau(), avant) << "deleted";

    projetcourant = "vexo3\\projet2";
    // Only projetcourant has moved to the other bank. projetbureau still names "vexo3\projet1", so
    // the creation below must succeed without touching the desk's list.
    fichiers::creerChemin(banque());
    f->combolpa();
    saisies = {"Ailleurs"};
    f->xLabel3_Click(0);
    EXPECT_TRUE(fichiers::estDossier(banque() + "Ailleurs"));
    EXPECT_EQ(bureau(), avant) << "another bank";
}

TEST_F(Gestion, ProgramRenamedThenDeletedWithItsFourFiles)
{
    essai::Editeur::ecrire("abc", {"x=1\r\n"});
    fichiers::ecrire(banque() + "abc.bmp", "bmp");
    fichiers::ecrire(banque() + "abc-ddn.bin", "ddn");
    // The data folder gets a subfolder with a file in it, so that the rename must carry a whole
    // tree along and the deletion must remove one.
    fichiers::creerChemin(banque() + "abc-ddn\\sous");
    fichiers::ecrire(banque() + "abc-ddn\\sous\\d.txt", "d");
    f->combolpa();
    f->Picture3(25).setVisible(false); // one list: the bank folder itself
    choisir("Combo2", "Abc");
    reponses = {7};
    saisies = {"Neuf"};
    f->xLabel3_Click(5);
    for (const char* fin : {".bin", ".bmp", "-ddn.bin", "-ddn"}) {
        EXPECT_TRUE(fichiers::existe(banque() + "Neuf" + fin)) << fin;
        EXPECT_FALSE(fichiers::existe(banque() + "abc" + fin)) << fin;
    }
    // A name taken already: text 183, nothing renamed.
    essai::Editeur::ecrire("pris", {"x=1\r\n"});
    // "pris" was written straight to disk, so the list has to be read again before it can show the
    // program.
    f->listerprogs();
    choisir("Combo2", "Neuf");
    reponses = {7};
    // The capitals are deliberate: "PRIS" must be found taken although the file was written as
    // "pris".
    saisies = {"PRIS"};
    f->xLabel3_Click(5);
    EXPECT_EQ(textes, std::vector<int>{183});
    EXPECT_TRUE(fichiers::existe(banque() + "Neuf.bin"));
    // Delete: the four go.
    choisir("Combo2", "Neuf");
    reponses = {7};
    f->xLabel3_Click(3);
    for (const char* fin : {".bin", ".bmp", "-ddn.bin", "-ddn"})
        EXPECT_FALSE(fichiers::existe(banque() + "Neuf" + fin)) << fin;
    EXPECT_EQ(lignes("Combo2"), std::vector<std::string>{"Pris"});
    // No program chosen: text 116.
    textes.clear();
    // With index -1 nothing is selected and the deletion must stop before its question, which is
    // why no answer is prepared. textes was emptied first because it still held the 183 of the
    // rename.
    f->liste("Combo2").setListIndex(-1);
    f->xLabel3_Click(3);
    EXPECT_EQ(textes, std::vector<int>{116});
}

TEST_F(Gestion, NewProgramFromTheBankSkeletonIsSaved)
{
    f->combolpa();
    // Answer 6 takes the skeleton of the bank; "Premier" then answers the request for a name made
    // by the save.
    reponses = {6};
    saisies = {"Premier"};
    f->xLabel3_Click(2);
    // The typed capital is gone: file, data folder and nomprogcourant all bear "premier".
    EXPECT_TRUE(fichiers::estFichier(banque() + "premier.bin"));
    EXPECT_TRUE(fichiers::estDossier(banque() + "premier-ddn"));
    EXPECT_EQ(f->nomprogcourant, "premier");
    // WINDOW(A,800,400) occurs in skeleton C alone, as WINDOW(F,8,cf) further down does in B, so
    // one search is enough to tell which was used.
    EXPECT_NE(f->Text1().text().find("WINDOW(A,800,400)"), std::string::npos); // skeleton C
    EXPECT_EQ(Vexo::nbscripts, 1);
    // "Annuler" asks nothing more.
    reponses = {8};
    f->xLabel3_Click(2);
    // The single request is the one left from "Premier"; a second would mean that the cancelled
    // command went on to the save.
    EXPECT_EQ(demandes.size(), 1u);
    // A manager bank takes skeleton B.
    projetcourant = "vexo1\\0\\manager2";
    // The bank is set directly here rather than through the bank menu, which makes the folder
    // itself, so the test has to make it.
    fichiers::creerChemin(banque());
    f->combolpa();
    reponses = {6};
    saisies = {"Gestion"};
    f->xLabel3_Click(2);
    EXPECT_NE(f->Text1().text().find("WINDOW(F,8,cf)"), std::string::npos);
}

TEST_F(Gestion, BankMenuChoosesTheBankAndItsLayout)
{
    essai::Editeur::ecrire("prog", {"x=1\r\n"});
    // A script is opened first so that the change of bank has something to close: nbscripts must
    // fall from 1 to 0 and the editor must be empty.
    ouvrir("Prog");
    ASSERT_EQ(Vexo::nbscripts, 1);
    f->MMenub7_Click(5, 4); // "Utilitaires Texte"
    EXPECT_EQ(projetcourant, "vexo2\\Bank-B");
    EXPECT_TRUE(fichiers::estDossier(banque()));
    EXPECT_FALSE(f->Picture3(25).visible());
    EXPECT_EQ(Vexo::nbscripts, 0);
    EXPECT_TRUE(f->Text1().text().empty());
    EXPECT_EQ(f->repcourant, "Root");
    f->MMenub7_Click(5, 1); // "Utilitaires Vexo": two lists
    EXPECT_EQ(projetcourant, "vexo2\\Bank-H");
    EXPECT_TRUE(f->Picture3(25).visible());
    // Desk 7's managers from its project.
    projetcourant = "vexo3\\projet7";
    fichiers::creerChemin(dossierdonnees + "\\vexo\\vexo1\\7");
    // The desk number comes from the current project: with "vexo3\projet7", entry 3 leads to
    // "vexo1\7\manager3". Only "vexo1\7" was made beforehand, so the click must create the last
    // folder.
    f->MMenub7_Click(9, 3);
    EXPECT_EQ(projetcourant, "vexo1\\7\\manager3");
    EXPECT_TRUE(fichiers::estDossier(banque()));
    f->MMenub7_Click(1, 12);
    EXPECT_EQ(projetcourant, "vexo3\\projet12");
}

TEST_F(Gestion, UtilityAndToolMenusListTheirBanks)
{
    // The names run from "util100" to "util119". Starting at 100 gives them all three digits, so
    // alphabetical order and number order are the same.
    for (int i = 0; i < 20; ++i)
        essai::Editeur::ecrire("util" + std::to_string(100 + i), {"x=1\r\n"}, 0,
                               dossierdonnees + "\\vexo\\vexo2\\Bank-H\\");
    essai::Editeur::ecrire("MAJ", {"x=1\r\n"}, 0, dossierdonnees + "\\vexo\\vexo2\\Bank-D\\");
    f->remplirmenubanque();
    FrmVexo::MenuEdition& m = f->menuedition();
    EXPECT_TRUE(m.cont[1]->visible());
    EXPECT_EQ(m.cont[2]->caption(), "Util100");
    // The programs begin at cont[2], so cont[17] is fifteen places further on and shows "Util115".
    // The bank holds four more than this last one checked.
    EXPECT_EQ(m.cont[17]->caption(), "Util115");
    EXPECT_TRUE(m.cont[17]->visible());
    f->remplirmenuoutils();
    BarreOutils& outils = f->barre("Toolbar4");
    // Bank-D holds one program, so entry 3 takes its name and is shown while entry 4 stays hidden.
    // Entry 2, just before it, must remain visible.
    EXPECT_EQ(outils.entree(1, 3), "MAJ");
    EXPECT_FALSE(outils.cachee(1, 3));
    EXPECT_TRUE(outils.cachee(1, 4));
    EXPECT_FALSE(outils.cachee(1, 2));
}

TEST_F(Gestion, NotesCreatedStoredRenamedAndDeleted)
{
    // Listing the notes is enough to create the "note" folder when there is none.
    f->listernotes();
    EXPECT_TRUE(fichiers::estDossier(dossierdonnees + "\\note"));
    f->Text15(11).setText("  ma note  ");
    reponses = {7};
    saisies = {"Courses"};
    f->xcomm2_Click(14);
    std::string contenu;
    fichiers::lire(dossierdonnees + "\\note\\Courses.txt", contenu);
    // The blanks around the text are dropped in the file and in the box alike, but the closing
    // line break is added to the file only.
    EXPECT_EQ(contenu, "ma note\r\n");
    EXPECT_EQ(f->Text15(11).text(), "ma note");
    // The same name in another case is taken.
    reponses = {7};
    saisies = {"courses"};
    f->xcomm2_Click(14);
    EXPECT_EQ(textes, std::vector<int>{183});
    // Store, then rename to its own name in another case: nothing.
    f->Text15(11).setText("autre");
    reponses = {7};
    f->xcomm2_Click(15);
    fichiers::lire(dossierdonnees + "\\note\\Courses.txt", contenu);
    EXPECT_EQ(contenu, "autre\r\n");
    reponses = {7};
    saisies = {"COURSES"};
    // Nothing is renamed when only the case differs, and the file must survive the attempt.
    f->xcomm2_Click(17);
    EXPECT_TRUE(fichiers::estFichier(dossierdonnees + "\\note\\Courses.txt"));
    reponses = {7};
    saisies = {"Achats"};
    f->xcomm2_Click(17);
    EXPECT_TRUE(fichiers::estFichier(dossierdonnees + "\\note\\Achats.txt"));
    // After the rename the box names the note "Achats" and its text is still displayed.
    EXPECT_EQ(f->Combo3(8).text(), "Achats");
    EXPECT_EQ(f->Text15(11).text(), "autre");
    // Nothing while the text is empty; then delete.
    f->Text15(11).setText("");
    // No answer is prepared: with an empty text the command must return before its question and
    // leave the file.
    f->xcomm2_Click(16);
    EXPECT_TRUE(fichiers::estFichier(dossierdonnees + "\\note\\Achats.txt"));
    f->Text15(11).setText("autre");
    reponses = {7};
    f->xcomm2_Click(16);
    EXPECT_FALSE(fichiers::existe(dossierdonnees + "\\note\\Achats.txt"));
    EXPECT_EQ(f->Combo3(8).listCount(), 0);
    EXPECT_TRUE(f->Text15(11).text().empty());
    // A note of 65000 bytes is shown less its last two; 65001 is not.
    fichiers::ecrire(dossierdonnees + "\\note\\grande.txt", std::string(65000, 'a'));
    fichiers::ecrire(dossierdonnees + "\\note\\trop.txt", std::string(65001, 'a'));
    f->listernotes();
    f->Combo3(8).setText("Grande");
    f->Combo3_Click(8);
    EXPECT_EQ(f->Text15(11).text().size(), 64998u);
    f->Combo3(8).setText("Trop");
    f->Combo3_Click(8);
    // The box still held the 64998 characters of "Grande", so an empty text shows that a note over
    // the limit clears the previous one.
    EXPECT_TRUE(f->Text15(11).text().empty());
}

TEST_F(Gestion, LauncherCommandsAskFirstAndNeedAScript)
{
    // No script in the editor: no dialog at all.
    for (int icone : {2, 3, 4, 5})
        f->Image2_Click(icone);
    EXPECT_TRUE(choixvus.empty());
    // The reload keeps the script shown.
    essai::Editeur::ecrire("prog", {"x=1\r\n", "y=2\r\n"});
    ouvrir("Prog");
    // "20" is the second of the two scripts just written. The reload has to come back to it and
    // not to the first.
    f->Combo1(0).setText("20");
    f->Combo1_Click(0);
    // The text is spoiled on purpose: finding "y=2" again shows that the reload replaced what was
    // in the editor.
    f->Text1().setText("change");
    reponses = {7};
    f->Image2_Click(3);
    EXPECT_EQ(Vexo::scriptedite, 20);
    EXPECT_EQ(f->Text1().text(), "y=2");
    // Store asks "Mise a jours" and writes the file.
    chemincourant = banque();
    reponses = {7};
    f->Image2_Click(4);
    EXPECT_EQ(choixvus.back().second[0], "Mise a jours");
    // A tool that is not there yet opens nothing and says so.
    f->Image2_Click(11);
    EXPECT_EQ(messages.back(), "Cet outil n'est pas encore disponible.");
    // Both values must be 0 once the click on the missing tool is over.
    EXPECT_EQ(f->tictac, 0);
    EXPECT_EQ(f->lanceuroccupe, 0);
}

TEST_F(Gestion, IconGalleryShowsOneSetAtATime)
{
    f->affichericones(-1);
    EXPECT_TRUE(f->vue("Vueicone").articles().empty());
    f->affichericones(0);
    // A wrong count ends the test here, before the third item is read.
    ASSERT_EQ(int(f->vue("Vueicone").articles().size()), f->ImageList1.nombre());
    // Positions start at 0 but keys at 1, so item 2 has the key "ico3".
    EXPECT_EQ(f->vue("Vueicone").articles()[2].cle, "ico3");
    const QString dossier = chemins::versLocal(dossierprogramme + "\\data\\icon\\48");
    QDir().mkpath(dossier);
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The format is given explicitly, so all five files hold BMP data whatever their extension;
    // "c.png" is there to be refused by its name.
    for (const char* nom : {"a.gif.bmp", "b.JPG", "x.ico", "x.bmp", "c.png"})
        image.save(dossier + "/" + nom, "BMP");
    fichiers::ecrire(dossierprogramme + "\\data\\icon\\48\\notes.txt", "x");
    // Set 7 is the 48 pixel folder: 7 - 3 = 4, and taillesjeux[4] is 48.
    f->affichericones(7);
    std::vector<std::string> textes;
    for (const auto& a : f->vue("Vueicone").articles())
        textes.push_back(a.texte);
    // "a.gif.bmp" loses both extensions, "b.JPG" keeps its own because the removal respects case,
    // and "x.bmp" and "x.ico" share the single entry "X".
    EXPECT_EQ(textes, (std::vector<std::string>{"A", "B.JPG", "X"}));
    // There are four pictures for three items, since the second "x" file still takes its place in
    // ImageL.
    EXPECT_EQ(f->ImageL.nombre(), 4);
    EXPECT_EQ(f->ImageL.imageHeight(), 48);
}
