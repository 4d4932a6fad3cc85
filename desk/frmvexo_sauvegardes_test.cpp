// The backup page's set and archive actions, and a desk program archived
// into a set and installed again.
#include "archive/tarvo.h"
#include "desk/essaisediteur.h"
#include "platform/shell/corbeille.h"

#include <QFileInfo>

using namespace Module1;

namespace
{

// The tests drive the real menu handlers and script their dialogs. `reponses` holds the answers to
// the choice boxes, where the handlers take 7 as yes and anything else as no, and `saisies` holds
// the typed names. Both are set before each action, and what was shown is read back from
// `messages`, `textes` and `choixvus`.
class Sauvegardes : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        fichiers::creerChemin(racine());
        // programmebureau() reports no valid program while the project is blank, so archiving and
        // installing would both return before asking anything.
        f->projetbureau = "vexo3\\projet1";
        f->listerrepertoiresbureau();
    }
    static std::string racine() { return dossierdonnees + "\\backup\\tarvo\\"; }
    static std::string projet(const std::string& relatif) { return banque() + relatif; }
    // Sorted, so that the expected values do not depend on the order in which the list was filled.
    // List 4 holds the sets, list 5 the archives of the chosen set.
    std::vector<std::string> lignes(int i)
    {
        std::vector<std::string> r;
        for (int k = 0; k < f->List1(i).listCount(); ++k)
            r.push_back(f->List1(i).list(k));
        std::sort(r.begin(), r.end());
        return r;
    }
    void choisir(int i, const std::string& texte)
    {
        // Cleared first: a text that is not in the list then leaves no row selected, and the
        // handlers see an empty name instead of the previous choice. The match is on the shown
        // text, so the folder "hiver" is chosen as "Hiver".
        f->List1(i).setListIndex(-1);
        for (int k = 0; k < f->List1(i).listCount(); ++k)
            if (f->List1(i).list(k) == texte)
                f->List1(i).setListIndex(k);
    }
    // An action of Combo1(8) or Combo1(9) chosen as the user does.
    void agir(int liste, int position)
    {
        // Both handlers return at once for positions of 0 or less, so this reset runs no action.
        // It makes the next line a real change of row even when the same action is chosen twice
        // running.
        f->Combo1(liste).setListIndex(-1);
        f->Combo1(liste).setListIndex(position);
    }
    // The desk lists on folder `dossier` ("Root" or a folder) and program `nom`.
    void choisirbureau(const std::string& dossier, const std::string& nom = "")
    {
        controls::CoolListBox& d = f->Bbureau(0);
        for (int k = 0; k < d.ListCount(); ++k) {
            std::string t;
            d.ItemText(k, t);
            if (t == dossier)
                d.setListIndex(k);
        }
        // The program list depends on the chosen folder, so it is refilled before `nom` is looked
        // up. With `nom` empty no program is selected, which is enough for an install: it needs
        // only the folder.
        f->listerprogsbureau();
        controls::CoolListBox& p = f->Bbureau(1);
        p.setListIndex(-1);
        for (int k = 0; k < p.ListCount(); ++k) {
            std::string t;
            p.ItemText(k, t);
            if (!nom.empty() && t == nom)
                p.setListIndex(k);
        }
    }
    static void ecrire(const std::string& chemin, const std::string& octets)
    {
        fichiers::creerChemin(chemin.substr(0, chemin.rfind('\\')));
        // ASSERT_TRUE needs a function returning void, and its failure leaves only this helper:
        // the calling test is marked failed but runs on.
        ASSERT_TRUE(fichiers::ecrire(chemin, octets));
    }
    static std::string contenu(const std::string& chemin)
    {
        std::string c;
        fichiers::lire(chemin, c);
        return c;
    }
};

} // namespace

TEST_F(Sauvegardes, SetsAreCreatedRenamedAndTrashed)
{
    fichiers::creerDossier(racine() + "hiver");
    fichiers::ecrire(racine() + "notes", "x");
    f->listersauvegardes(0);
    // The order matters: the first case creates the set that the second finds taken. A taken name
    // ends silently, while "a/b" fails nomaccepte(), which comes before the existence test and
    // shows the one message counted by `refus`.
    struct Cas {
        const char* nom;
        std::vector<std::string> attendus;
        bool refus;
    } cas[] = {
        {"Projets", {"Hiver", "Projets"}, false},
        {"projets", {"Hiver", "Projets"}, false}, // taken
        {"notes", {"Hiver", "Projets"}, false},   // a file of the root
        {"a/b", {"Hiver", "Projets"}, true},
    };
    for (const Cas& c : cas) {
        messages.clear();
        reponses = {7};
        saisies = {std::string(c.nom)};
        agir(8, 1);
        EXPECT_EQ(lignes(4), c.attendus) << c.nom;
        EXPECT_EQ(messages.size(), c.refus ? 1u : 0u) << c.nom;
        // A refused name also leaves the switch by break, so remettre() puts the combo's text back
        // in every case.
        EXPECT_EQ(f->Combo1(8).text(), "Annuler");
    }
    // Renames: a change of case alone, another set, a file: refused.
    for (const char* nom : {"PROJETS", "Hiver", "notes"}) {
        // "PROJETS" stops at the comparison without case, the other two at the existence test.
        choisir(4, "Projets");
        reponses = {7};
        saisies = {std::string(nom)};
        agir(8, 2);
        EXPECT_EQ(lignes(4), (std::vector<std::string>{"Hiver", "Projets"})) << nom;
    }
    choisir(4, "Projets");
    reponses = {7};
    saisies = {std::string("Printemps")};
    agir(8, 2);
    EXPECT_EQ(lignes(4), (std::vector<std::string>{"Hiver", "Printemps"}));
    EXPECT_TRUE(fichiers::estDossier(racine() + "Printemps"));

    fichiers::ecrire(racine() + "hiver\\a.bak", "x");
    choisir(4, "Hiver");
    reponses = {7};
    agir(8, 3);
    // The question carries the shown name, "Hiver", whereas the deletion works on the stored name
    // that stocke() finds, hence "hiver" in the recycle bin below.
    EXPECT_EQ(choixvus.back().second.front(), "Supprimer : Hiver");
    EXPECT_EQ(lignes(4), (std::vector<std::string>{"Printemps"}));
    EXPECT_TRUE(lignes(5).empty());
    EXPECT_FALSE(fichiers::existe(racine() + "hiver"));
    EXPECT_TRUE(danscorbeille("hiver"));
}

TEST_F(Sauvegardes, ArchivesAreRenamedWithTheirNotesAndTrashed)
{
    const std::string jeu = racine() + "hiver\\";
    fichiers::creerChemin(jeu);
    // Each file contains its own name, so a later read tells which original file sits under a
    // given name.
    for (const char* n : {"lundi.bak", "lundi.txt", "mardi.bak", "jeudi.txt"})
        fichiers::ecrire(jeu + n, n);
    f->listersauvegardes(0);
    choisir(4, "Hiver");
    // Onto an archive, onto a lone note, a change of case: refused, nothing replaced.
    for (const char* nom : {"Mardi", "Jeudi", "LUNDI"}) {
        choisir(5, "Lundi");
        reponses = {7};
        saisies = {std::string(nom)};
        agir(9, 1);
        EXPECT_EQ(contenu(jeu + "mardi.bak"), "mardi.bak") << nom;
        EXPECT_EQ(contenu(jeu + "jeudi.txt"), "jeudi.txt") << nom;
        EXPECT_TRUE(fichiers::estFichier(jeu + "lundi.bak")) << nom;
    }
    choisir(5, "Lundi");
    reponses = {7};
    saisies = {std::string("Dimanche")};
    agir(9, 1);
    // The old name as content proves that the file was moved. The note follows only once the
    // archive's own rename has returned 0.
    EXPECT_EQ(contenu(jeu + "Dimanche.bak"), "lundi.bak");
    EXPECT_EQ(contenu(jeu + "Dimanche.txt"), "lundi.txt");
    // "Jeudi" is absent because a note without an archive gets no row.
    EXPECT_EQ(lignes(5), (std::vector<std::string>{"Dimanche", "Mardi"}));

    choisir(5, "Dimanche");
    reponses = {7};
    agir(9, 2);
    EXPECT_EQ(lignes(5), (std::vector<std::string>{"Mardi"}));
    EXPECT_TRUE(danscorbeille("Dimanche.bak"));
    EXPECT_TRUE(danscorbeille("Dimanche.txt"));
    EXPECT_FALSE(fichiers::existe(jeu + "Dimanche.txt"));

    // An archive gone since the list was made: nothing shown, list as it was.
    choisir(5, "Mardi");
    fichiers::supprimerFichier(jeu + "mardi.bak");
    reponses = {7};
    agir(9, 2);
    // The handler leaves before listersauvegardes(1) when the file is missing, so the outdated row
    // stays.
    EXPECT_EQ(lignes(5), (std::vector<std::string>{"Mardi"}));
    EXPECT_TRUE(textes.empty());
}

TEST_F(Sauvegardes, AProgramIsArchivedAndInstalledAgain)
{
    fichiers::creerChemin(racine() + "Sauvegarde1");
    ecrire(projet("Jeux\\Course.bin"), "programme");
    ecrire(projet("Jeux\\Course.bmp"), "vignette");
    ecrire(projet("Jeux\\Course-ddn\\inf-0.txt"), "{\\rtf1\\ansi La course\\par}");
    ecrire(projet("Jeux\\Course-ddn\\niveaux\\un.dat"), "1");
    // Listed again because the folder "Jeux" did not exist when SetUp filled the desk list.
    f->listerrepertoiresbureau();
    f->listersauvegardes(0);
    choisir(4, "Sauvegarde1");
    choisirbureau("Jeux", "Course");
    reponses = {7};
    saisies = {std::string("Course Un")};
    agir(9, 5);
    EXPECT_EQ(textes, (std::vector<int>{117}));
    const std::string jeu = racine() + "Sauvegarde1\\";
    EXPECT_TRUE(fichiers::estFichier(jeu + "course un.bak")); // the packer's small letters
    // The note is copied under the name as typed, so its case can differ from the archive's.
    EXPECT_EQ(contenu(jeu + "Course Un.txt"), "{\\rtf1\\ansi La course\\par}");
    EXPECT_EQ(lignes(5), (std::vector<std::string>{"Course un"}));
    // The copies stay in the data folder.
    EXPECT_EQ(contenu(projet("Jeux\\Course-ddn\\vexo.bin")), "programme");

    // Installed at the project's top ("Root") under another name.
    textes.clear();
    choisirbureau("Root");
    choisir(5, "Course un");
    reponses = {7};
    saisies = {std::string("Copie")};
    agir(9, 3);
    EXPECT_EQ(textes, (std::vector<int>{524}));
    // The archive holds the program as vexo.bin. The install copies it out beside the data folder
    // under the new name, then deletes the inner copy, and does the same with the thumbnail.
    EXPECT_EQ(contenu(projet("Copie.bin")), "programme");
    EXPECT_EQ(contenu(projet("Copie.bmp")), "vignette");
    EXPECT_EQ(contenu(projet("Copie-ddn\\niveaux\\un.dat")), "1");
    EXPECT_TRUE(fichiers::estFichier(projet("Copie-ddn\\inf-0.txt")));
    EXPECT_FALSE(fichiers::existe(projet("Copie-ddn\\vexo.bin")));
    EXPECT_FALSE(fichiers::existe(projet("Copie-ddn\\vexo.bmp")));
    EXPECT_TRUE(f->Picture3(55).visible()); // the archive's note shown before the answer

    // A program without a thumbnail: an older copy in its data folder goes first.
    fichiers::supprimerFichier(projet("Jeux\\Course.bmp"));
    textes.clear();
    choisirbureau("Jeux", "Course");
    reponses = {7};
    saisies = {std::string("Sans")};
    agir(9, 5);
    std::vector<tarvo::Entree> entrees;
    ASSERT_TRUE(tarvo::lister(jeu + "sans.bak", entrees).ok());
    for (const tarvo::Entree& e : entrees)
        EXPECT_NE(e.nom, "vexo.bmp");
    // The three are vexo.bin, inf-0.txt and the level file.
    EXPECT_EQ(entrees.size(), 3u);
}

TEST_F(Sauvegardes, AnInstallThatCannotBeDoneLeavesNothingBehind)
{
    const std::string jeu = racine() + "Sauvegarde1\\";
    fichiers::creerChemin(jeu);
    ecrire(projet("autre\\page.txt"), "pas un programme");
    // Packed directly, since archiving a desk program would have put its vexo.bin in the folder.
    ASSERT_TRUE(tarvo::empaqueter(projet("autre"), jeu + "autre.bak").ok());
    ecrire(projet("prog\\vexo.bin"), "programme");
    ASSERT_TRUE(tarvo::empaqueter(projet("prog"), jeu + "prog.bak").ok());
    std::string octets = contenu(jeu + "prog.bak");
    // Losing its last 8 bytes makes the archive fail to unpack.
    fichiers::ecrire(jeu + "tronque.bak", octets.substr(0, octets.size() - 8));
    ecrire(projet("Pris.bin"), "ancien");
    fichiers::creerDossier(projet("Existant-ddn"));
    f->listersauvegardes(0);
    choisir(4, "Sauvegarde1");
    choisirbureau("Root");
    // The second answer in `reponses` goes to the question about replacing a program file. In the
    // "Pris" case 7 confirms the install, then 6 declines the replacement, before anything is
    // unpacked.
    struct Cas {
        const char* archive;
        const char* nom;
        std::deque<int16_t> reponses;
        std::vector<int> textes;
        size_t messages;
    } cas[] = {
        {"Autre", "Autre", {7}, {27}, 0},   // no vexo.bin at the top
        {"Tronque", "Tronque", {7}, {}, 1}, // the library's message
        {"Prog", "Existant", {7}, {}, 0},   // its data folder exists
        {"Prog", "Pris", {7, 6}, {}, 0},    // a program file without data folder, kept
    };
    for (const Cas& c : cas) {
        textes.clear();
        messages.clear();
        choisir(5, c.archive);
        reponses = c.reponses;
        saisies = {std::string(c.nom)};
        agir(9, 3);
        EXPECT_EQ(textes, c.textes) << c.nom;
        EXPECT_EQ(messages.size(), c.messages) << c.nom;
        // "Existant" is left out because its data folder was there beforehand; that it stayed
        // empty is checked after the loop.
        if (std::string(c.nom) != "Existant") {
            EXPECT_FALSE(fichiers::existe(projet(std::string(c.nom) + "-ddn"))) << c.nom;
        }
    }
    EXPECT_EQ(contenu(projet("Pris.bin")), "ancien");
    EXPECT_TRUE(fichiers::lister(projet("Existant-ddn"), "*", fichiers::Sorte::Tout).empty());
    // Said yes: the program file is replaced.
    textes.clear();
    choisir(5, "Prog");
    reponses = {7, 7};
    saisies = {std::string("Pris")};
    agir(9, 3);
    EXPECT_EQ(textes, (std::vector<int>{524}));
    EXPECT_EQ(contenu(projet("Pris.bin")), "programme");
}
