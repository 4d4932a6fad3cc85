// The backup, information and memo lists of the reference list array.
#include "desk/essaisediteur.h"

#include "platform/ocx/richtextbox.h"

using namespace Module1;

namespace
{

// The fixture drives the lists of the editor window `f` as a user would: it selects a row and then
// looks at the lists, captions and pane that the selection changed.
class ListesReference : public essai::Editeur
{
protected:
    // The catalogue text and the online flag are globals that outlive the window, so they are
    // reset here to keep one test from feeding the next.
    void TearDown() override
    {
        textesinfos[0].clear();
        serveurenligne = 0;
        essai::Editeur::TearDown();
    }
    std::vector<std::string> lignes(int i)
    {
        std::vector<std::string> r;
        for (int k = 0; k < f->List1(i).listCount(); ++k)
            r.push_back(f->List1(i).list(k));
        return r;
    }
    // Selects by shown text, because the order of a folder listing is not fixed. `setListIndex`
    // raises the list's click, which runs `listesreference`; a text that is not found leaves the
    // selection as it was.
    void choisir(int i, const std::string& texte)
    {
        for (int k = 0; k < f->List1(i).listCount(); ++k)
            if (f->List1(i).list(k) == texte)
                f->List1(i).setListIndex(k);
    }
};

} // namespace

// Of the files in the set, "notes.txt" must not be listed since it is no ".bak". "lundi" has a
// note beside it and "mardi" has none, which covers both the shown and the hidden pane.
TEST_F(ListesReference, BackupsOfASetAndTheirNotes)
{
    const std::string jeu = dossierdonnees + "\\backup\\tarvo\\hiver\\";
    fichiers::creerChemin(jeu);
    // Byte E9 is a small e acute in code page 1252; `nompropre` must raise it to C9, the capital,
    // and not just handle plain ASCII letters.
    fichiers::creerChemin(dossierdonnees + "\\backup\\tarvo\\\xE9t\xE9");
    for (const char* n : {"lundi.bak", "mardi.bak", "notes.txt"})
        fichiers::ecrire(jeu + n, "x");
    fichiers::ecrire(jeu + "lundi.txt", "{\\rtf1\\ansi Sauvegarde du lundi\\par}");
    f->listersauvegardes(0);
    std::vector<std::string> jeux = lignes(4);
    std::sort(jeux.begin(), jeux.end());
    EXPECT_EQ(jeux, (std::vector<std::string>{"Hiver", "\xC9t\xE9"}));
    choisir(4, "Hiver");
    std::vector<std::string> sauvegardes = lignes(5);
    std::sort(sauvegardes.begin(), sauvegardes.end());
    EXPECT_EQ(sauvegardes, (std::vector<std::string>{"Lundi", "Mardi"}));
    choisir(5, "Lundi");
    EXPECT_EQ(f->controle<forms::Label>("Label4", 32).caption(), "Lundi");
    EXPECT_TRUE(f->Picture3(55).visible());
    ocx::RichTextBox& note = f->controle<ocx::RichTextBox>("TextCom", 0);
    EXPECT_NE(note.text().find("Sauvegarde du lundi"), std::string::npos);
    // The caret is moved into the text so that the colour read is that of a written character; a
    // missing colour counts as 0 and fails the check.
    note.setSelStart(2);
    EXPECT_EQ(note.selColor().value_or(0), 0xFFFFFFu);
    choisir(5, "Mardi");
    EXPECT_FALSE(f->Picture3(55).visible());
}

TEST_F(ListesReference, InformationCategoryAndEntry)
{
    // The category names stand before "#01", and each numbered section holds the entries of one
    // category. The third category, index 2, leads to "#03", whose "beta" is shown as "Beta".
    textesinfos[0] = "BIN:12\r\nUn\r\nDeux\r\nTrois\r\n#01\r\nx\r\n#02\r\ny\r\n#03\r\nAlpha\r\nbeta\r\n#";
    for (const char* c : {"Un", "Deux", "Trois"})
        f->List1(6).addItem(c);
    // Shown beforehand, so that finding it hidden proves that the category click did it.
    f->Picture3(55).setVisible(true);
    f->List1(6).setListIndex(2);
    EXPECT_EQ(lignes(7), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(f->controle<forms::Label>("Label4", 33).caption(), "-");
    EXPECT_FALSE(f->Picture3(55).visible());
    // The server marked offline: no text, no pane.
    f->Picture3(55).setVisible(true);
    f->List1(7).setListIndex(1);
    EXPECT_EQ(f->controle<forms::Label>("Label4", 33).caption(), "Beta");
    EXPECT_FALSE(f->Picture3(55).visible());
}

// Checks the sizes at both limits: 2 bytes show nothing and 65000 are still shown, while 65001
// give an empty box.
TEST_F(ListesReference, MemoNotesBetweenTwoAndSixtyFiveThousandBytes)
{
    f->dossiermemo = dossierdonnees + "\\memo\\";
    fichiers::creerChemin(f->dossiermemo + "Idees");
    struct Cas {
        const char* nom;
        std::size_t taille;
        std::size_t montre;
    };
    // `montre` is the length expected in the box. The closing line break is not shown: the 7 bytes
    // of "court" are five letters and CR LF, so 5 remain.
    const Cas cas[] = {{"vide", 0, 0},          {"un", 1, 0},      {"deux", 2, 0}, {"court", 7, 5},
                       {"plein", 65000, 64998}, {"trop", 65001, 0}};
    f->Combo3(9).addItem("Idees");
    f->Combo3(9).setListIndex(0);
    forms::TextBox& texte = f->controle<forms::TextBox>("Text15", 12);
    for (const Cas& c : cas) {
        // Above 2 bytes the line break is counted in the size, so the file is exactly `taille`
        // bytes long.
        fichiers::ecrire(f->dossiermemo + "Idees\\" + c.nom + ".txt",
                         std::string(c.taille > 2 ? c.taille - 2 : c.taille, 'a') +
                             (c.taille > 2 ? "\r\n" : ""));
        f->List1(8).clear();
        f->List1(8).addItem(c.nom);
        texte.setText("avant");
        f->List1(8).setListIndex(0);
        EXPECT_EQ(texte.text().size(), c.montre) << c.nom;
    }
    // While the memo buttons select their note again, nothing is reloaded.
    f->drapnotes = 1;
    texte.setText("en cours");
    // Going through -1 makes the next selection a real change of row, so the click is raised and
    // the flag alone holds back the reload.
    f->List1(8).setListIndex(-1);
    f->List1(8).setListIndex(0);
    EXPECT_EQ(texte.text(), "en cours");
}
