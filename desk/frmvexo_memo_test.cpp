// The memo panel's buttons on both books: categories and notes created,
// renamed, stored and deleted, names that cannot be files refused, and the
// reading aloud of the note text.
#include "desk/essaisediteur.h"

#include "common/nomvalide.h"
#include "desk/fichiers/notesmemo.h"
#include "platform/shell/corbeille.h"
#include "script/gadgets/son/son.h"

#include <QDir>

using namespace Module1;

namespace
{

class Memo : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        f->direparole = [this](const std::string& t) { dits.push_back(t); };
        paroleencours = 0;
    }
    void TearDown() override
    {
        paroleencours = 0;
        essai::Editeur::TearDown();
    }
    void bouton(int i) { f->Bnote_Click(i); }
    std::vector<std::string> lignes(forms::ListBox& l)
    {
        std::vector<std::string> r;
        for (int i = 0; i < l.listCount(); ++i)
            r.push_back(l.list(i));
        return r;
    }
    forms::TextBox& texte() { return f->Text15(12); }
    std::vector<std::string> dits;
};

} // namespace

TEST_F(Memo, NotesAndCategoriesInBothBooks)
{
    for (const char* livre : {"Vexo", "Tarvo"}) {
        SCOPED_TRACE(livre);
        f->dossiermemo = dossierracine + "\\COMMON\\data\\Memo\\" + livre + "\\";
        fichiers::creerChemin(f->dossiermemo);
        f->listercategoriesmemo();
        textes.clear();
        // A category: made, chosen, with no notes and the text emptied.
        texte().setText("brouillon");
        reponses = {6};
        saisies = {std::string("  Idées  ")};
        bouton(2);
        ASSERT_TRUE(fichiers::estDossier(f->dossiermemo + "Idées"));
        EXPECT_EQ(f->Combo3(9).text(), "Idées");
        EXPECT_EQ(f->List1(8).listCount(), 0);
        EXPECT_EQ(texte().text(), "");
        // A note: the text and one CR LF; it stays chosen.
        texte().setText("lait\r\npain");
        reponses = {7};
        saisies = {std::string("courses")};
        bouton(5);
        std::string octets;
        ASSERT_TRUE(fichiers::lire(f->dossiermemo + "Idées\\courses.txt", octets));
        EXPECT_EQ(octets, "lait\r\npain\r\n");
        EXPECT_EQ(f->List1(8).text(), "Courses");
        EXPECT_EQ(texte().text(), "lait\r\npain");
        // The same name in other letters: 183, nothing written.
        reponses = {7};
        saisies = {std::string("COURSES")};
        bouton(5);
        EXPECT_EQ(textes.back(), 183);
        // Stored over, read back.
        texte().setText("oeufs");
        bouton(6);
        EXPECT_EQ(textes.back(), 510);
        f->List1(8).setListIndex(-1);
        f->List1(8).setListIndex(0);
        EXPECT_EQ(texte().text(), "oeufs");
        // Renamed in other letters only: nothing; under a new name: moved.
        textes.clear();
        saisies = {std::string("courses")};
        bouton(7);
        EXPECT_TRUE(textes.empty());
        EXPECT_TRUE(fichiers::estFichier(f->dossiermemo + "Idées\\courses.txt"));
        saisies = {std::string("Marché")};
        bouton(7);
        EXPECT_EQ(textes.back(), 510);
        EXPECT_EQ(lignes(f->List1(8)), std::vector<std::string>{"Marché"});
        EXPECT_EQ(f->List1(8).text(), "Marché");
        // Deleted: to the trash.
        reponses = {7};
        bouton(3);
        EXPECT_FALSE(fichiers::existe(f->dossiermemo + "Idées\\Marché.txt"));
        EXPECT_EQ(f->List1(8).listCount(), 0);
        EXPECT_TRUE(QDir(corbeille::dossierPrincipal() + "/files").exists());
        // The category renamed, then deleted with its notes.
        ecrirenote(f->dossiermemo + "Idées\\reste.txt", "x");
        reponses = {7};
        saisies = {std::string("Projets")};
        bouton(2);
        EXPECT_EQ(textes.back(), 510);
        EXPECT_EQ(f->Combo3(9).text(), "Projets");
        EXPECT_EQ(lignes(f->List1(8)), std::vector<std::string>{"Reste"});
        reponses = {8, 6};
        bouton(2);
        EXPECT_TRUE(fichiers::estDossier(f->dossiermemo + "Projets")) << "Annuler deletes nothing";
        reponses = {8, 7};
        bouton(2);
        EXPECT_FALSE(fichiers::existe(f->dossiermemo + "Projets"));
        EXPECT_EQ(f->Combo3(9).listCount(), 0);
    }
}

TEST_F(Memo, AnEmptyNoteIsTwoBytesAndLoadsEmpty)
{
    f->dossiermemo = dossierracine + "\\COMMON\\data\\Memo\\Vexo\\";
    fichiers::creerChemin(f->dossiermemo + "A");
    f->listercategoriesmemo();
    texte().setText("");
    reponses = {7};
    saisies = {std::string("vide")};
    bouton(5);
    EXPECT_EQ(fichiers::taille(f->dossiermemo + "A\\vide.txt"), 2);
    texte().setText("avant");
    f->List1(8).setListIndex(-1);
    f->List1(8).setListIndex(0);
    EXPECT_EQ(texte().text(), "");
}

TEST_F(Memo, NamesThatCannotBeFilesAreRefused)
{
    f->dossiermemo = dossierracine + "\\COMMON\\data\\Memo\\Vexo\\";
    fichiers::creerChemin(f->dossiermemo + "A");
    f->listercategoriesmemo();
    for (const char* nom : {"../x", "a/b", "..", "c:d"}) {
        SCOPED_TRACE(nom);
        messages.clear();
        reponses = {7};
        saisies = {std::string(nom)};
        bouton(5);
        reponses = {6};
        saisies = {std::string(nom)};
        bouton(2);
        EXPECT_EQ(messages, std::vector<std::string>(2, std::string(messagenominvalide)));
    }
    EXPECT_EQ(fichiers::lister(dossierracine + "\\COMMON\\data\\Memo\\"), (std::vector<std::string>{"Vexo"}));
    EXPECT_EQ(fichiers::lister(f->dossiermemo), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(fichiers::lister(f->dossiermemo + "A").empty());
}

TEST_F(Memo, ReadingAloudTheTextFromTheCaretOrTheSelection)
{
    texte().setText("Un deux trois");
    texte().setSelStart(0);
    bouton(4);
    EXPECT_EQ(paroleencours, 1);
    bouton(4);
    EXPECT_EQ(paroleencours, 0) << "a second press stops";
    texte().setSelStart(3);
    bouton(4);
    bouton(4);
    texte().setSelStart(8);
    texte().setSelLength(5);
    bouton(4);
    EXPECT_EQ(dits, (std::vector<std::string>{"Un deux trois", "deux trois", "trois"}));
    EXPECT_EQ(texte().selStart(), 8);
    EXPECT_EQ(texte().selLength(), 5);
}

TEST_F(Memo, TheFirstOpeningShowsTheGreyBook)
{
    const std::string gris = dossierracine + "\\COMMON\\data\\Memo\\Vexo\\";
    fichiers::creerChemin(gris + "Gris");
    fichiers::creerChemin(dossierracine + "\\COMMON\\data\\Memo\\Tarvo\\Jaune");
    f->hide();
    auto g = std::make_unique<FrmVexo>();
    ASSERT_TRUE(g->load());
    g->controle<controls::FlatBtn>("Bnote", 0).onClick.raise();
    EXPECT_TRUE(g->Picture3(67).visible());
    EXPECT_EQ(g->dossiermemo, gris);
    EXPECT_EQ(g->Combo3(9).text(), "Gris");
    // The top strip toggles the same look.
    g->Picture3(47).onClick.raise();
    EXPECT_FALSE(g->Picture3(67).visible());
    g->hide();
}

// The memo notes and the notepad take the same place over the editor: each
// opens in place of the other, never over it.
TEST_F(Memo, TheMemoNotesAndTheNotepadOpenOneAtATime)
{
    forms::PictureBox &memo = f->Picture3(67), &bloc = f->Picture3(66);
    f->conte_Click(9); // the editor menu's "Bloc Note"
    ASSERT_TRUE(bloc.visible());
    f->controle<controls::FlatBtn>("Bnote", 0).onClick.raise();
    EXPECT_TRUE(memo.visible());
    EXPECT_FALSE(bloc.visible());
    f->conte_Click(9);
    EXPECT_TRUE(bloc.visible());
    EXPECT_FALSE(memo.visible());
}
