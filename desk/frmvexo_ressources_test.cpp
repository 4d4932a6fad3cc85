// The resources panel's commands: themes made, emptied and deleted, the
// data folder archived and restored, files deleted, imported and renamed.
#include "desk/essaisediteur.h"

#include "common/nomvalide.h"
#include "platform/text/cp1252.h"

using namespace Module1;

namespace
{

class Ressources : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        f->dossierressources = dossierdonnees + "\\jeu-ddn";
        fichiers::creerChemin(f->dossierressources);
    }
    std::string racine() const { return f->dossierressources + "\\"; }
    void remplir()
    {
        f->viderbarremodeles();
        f->selressources = {};
    }
    void choisir(int b, int n = 0) { cliquer(3, b, n); }
    void commande(int i) { f->btoolbar17(i).onClick.raise(); }
    // Every file and folder below the data folder with the files' bytes.
    std::vector<std::string> arbre()
    {
        std::vector<std::string> r;
        const auto parcourir = [&](auto&& soi, const std::string& d, const std::string& rel) -> void {
            for (const std::string& n : fichiers::lister(d, "*", fichiers::Sorte::Dossiers, false)) {
                r.push_back(rel + n + "\\");
                soi(soi, d + n + "\\", rel + n + "\\");
            }
            for (const std::string& n : fichiers::lister(d, "*", fichiers::Sorte::Fichiers, false)) {
                std::string o;
                fichiers::lire(d + n, o);
                r.push_back(rel + n + "=" + o);
            }
        };
        parcourir(parcourir, racine(), "");
        // The archive keeps names in lower case.
        for (std::string& e : r)
            e = cp1252::lower(e);
        std::sort(r.begin(), r.end());
        return r;
    }
};

} // namespace

TEST_F(Ressources, ThemesAreMadeEmptiedAndDeleted)
{
    fichier(racine() + "Images\\a.png");
    fichier(racine() + "Sons\\b.wav");
    fichier(racine() + "Doc.rtf");
    remplir();
    // Typed as "Mes Photos": the folder as typed, the caption in lower case.
    saisies = {"Mes Photos"};
    commande(4);
    EXPECT_TRUE(fichiers::estDossier(racine() + "Mes Photos"));
    ASSERT_EQ(contenu(3).size(), 3u);
    EXPECT_EQ(contenu(3)[2], "MES PHOTOS=Mes photos|");
    EXPECT_EQ(f->selressources.numbarre, 0);
    // Nothing selected: delete and empty ask nothing.
    commande(5);
    commande(1);
    EXPECT_TRUE(choixvus.empty());
    // A name taken by a folder or a file, or not a file name: nothing made.
    saisies = {"images", "doc.rtf", "a/b", std::nullopt};
    for (int i = 0; i < 4; ++i)
        commande(4);
    EXPECT_EQ(contenu(3).size(), 3u);
    EXPECT_EQ(messages, std::vector<std::string>{std::string(messagenominvalide)});
    // Cancelled or closed: all stays.
    choisir(1);
    reponses = {6, 0};
    commande(1);
    commande(5);
    EXPECT_TRUE(fichiers::estFichier(racine() + "Images\\a.png"));
    ASSERT_EQ(choixvus.size(), 2u);
    EXPECT_EQ(choixvus[0].second[0], texte(151) + " : Images");
    EXPECT_EQ(choixvus[1].second[0], texte(25) + " : Images");
    // Emptied: the folder stays, empty, its bar without items; its files in the trash.
    reponses = {7};
    commande(1);
    EXPECT_TRUE(fichiers::estDossier(racine() + "Images"));
    EXPECT_FALSE(fichiers::existe(racine() + "Images\\a.png"));
    EXPECT_EQ(contenu(3)[0], "IMAGES=Images|");
    EXPECT_EQ(f->selressources.numbarre, 0);
    EXPECT_TRUE(danscorbeille("Images"));
    // Deleted: folder and bar gone.
    choisir(2);
    reponses = {7};
    commande(5);
    EXPECT_FALSE(fichiers::existe(racine() + "Sons"));
    EXPECT_TRUE(danscorbeille("Sons"));
    EXPECT_EQ(contenu(3), (std::vector<std::string>{"IMAGES=Images|", "MES PHOTOS=Mes photos|"}));
    EXPECT_TRUE(fichiers::estFichier(racine() + "Doc.rtf"));
}

TEST_F(Ressources, TheFolderIsArchivedAndRestoredWhole)
{
    const std::string archive = f->dossierressources + ".bin";
    // Nothing to pack: no archive, the library's message, not text 117.
    fichiers::creerChemin(racine() + "Vide");
    commande(2);
    EXPECT_FALSE(fichiers::existe(archive));
    EXPECT_TRUE(textes.empty());
    EXPECT_EQ(messages.size(), 1u);
    // Restore without an archive: nothing, no text.
    commande(3);
    EXPECT_TRUE(textes.empty());
    fichier(racine() + "Images\\a.png");
    fichiers::ecrire(racine() + "Doc.rtf", "aide");
    commande(2);
    EXPECT_EQ(textes, std::vector<int>{117});
    // Archived again over the first.
    fichiers::ecrire(racine() + "Images\\a.png", "deux");
    commande(2);
    const std::vector<std::string> archive2 = arbre();
    std::string octets;
    ASSERT_TRUE(fichiers::lire(archive, octets));
    // Only themes made empty: the archive in place stays.
    fichiers::creerChemin(dossierdonnees + "\\vide-ddn\\T");
    f->dossierressources = dossierdonnees + "\\vide-ddn";
    fichiers::copier(archive, f->dossierressources + ".bin");
    commande(2);
    std::string garde;
    ASSERT_TRUE(fichiers::lire(f->dossierressources + ".bin", garde));
    EXPECT_EQ(garde, octets);
    f->dossierressources = dossierdonnees + "\\jeu-ddn";
    // Restored: what came after the archive gone (to the trash), Doc.rtf as archived.
    fichier(racine() + "Nouveau\\n.txt");
    fichiers::ecrire(racine() + "Doc.rtf", "changé");
    textes.clear();
    commande(3);
    EXPECT_EQ(textes, std::vector<int>{119});
    EXPECT_EQ(arbre(), archive2);
    EXPECT_TRUE(danscorbeille("jeu-ddn"));
    EXPECT_EQ(f->selressources.numbarre, 1);
    // A truncated archive: the library's message, the folder as it was.
    fichiers::ecrire(archive, octets.substr(0, octets.size() / 2));
    fichier(racine() + "Apres\\c.txt");
    const std::vector<std::string> avant = arbre();
    textes.clear();
    messages.clear();
    commande(3);
    EXPECT_TRUE(textes.empty());
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(arbre(), avant);
}

TEST_F(Ressources, FilesAreDeletedImportedAndRenamed)
{
    fichier(racine() + "Images\\photo.jpg");
    fichier(racine() + "Images\\autre.png");
    const std::string ailleurs = dossierdonnees + "\\ailleurs\\";
    fichiers::creerChemin(ailleurs);
    fichiers::ecrire(ailleurs + "photo.jpg", "jpeg");
    fichiers::ecrire(ailleurs + "page.html", "html");
    remplir();
    std::string choisi;
    f->dialogues.image = [&](const std::string&, const std::string&) { return choisi; };
    // Theme but no file: delete and rename do nothing.
    choisir(1);
    commande(0);
    commande(15);
    EXPECT_TRUE(choixvus.empty());
    EXPECT_TRUE(demandes.empty());
    struct Import {
        const char* source;
        std::optional<std::string> nom;
        const char* fichier; // "" none made
        const char* article;
    };
    const Import imports[] = {
        {"photo.jpg", "Vacances", "Vacances.jpg", " IMAGES:VACANCES.JPG=Vacances/47"},
        {"page.html", "Accueil", "Accueilhtml", " IMAGES:ACCUEILHTML=Accueil/47"},
        {"", "X", "", ""},
        {"page.html", std::nullopt, "", ""},
        {"page.html", "a:b", "", ""},
    };
    std::string attendu = contenu(3)[0];
    for (const Import& c : imports) {
        SCOPED_TRACE(c.source);
        choisi = *c.source ? cp1252::lower(ailleurs + c.source) : "";
        saisies = {c.nom};
        commande(6);
        if (*c.fichier) {
            EXPECT_TRUE(fichiers::estFichier(racine() + "Images\\" + c.fichier));
            attendu += c.article;
        }
        EXPECT_EQ(contenu(3)[0], attendu);
        EXPECT_EQ(f->selressources.numbarre, 1);
    }
    EXPECT_EQ(fichiers::lister(racine() + "Images", "*", fichiers::Sorte::Fichiers, false).size(), 4u);
    // A file of the theme imported onto itself stays whole.
    choisi = cp1252::lower(racine() + "Images\\Vacances.jpg");
    saisies = {"Vacances"};
    commande(6);
    std::string octets;
    ASSERT_TRUE(fichiers::lire(racine() + "Images\\Vacances.jpg", octets));
    EXPECT_EQ(octets, "jpeg");
    // Renames that change nothing: same name in another case, empty, another file's name.
    saisies = {"PHOTO.JPG", std::nullopt, "autre.png"};
    for (int i = 0; i < 3; ++i) {
        choisir(1, 2);
        commande(15);
    }
    EXPECT_TRUE(fichiers::estFichier(racine() + "Images\\photo.jpg"));
    // A refilled Photo.jpg renamed Vacances2: no extension left; the item at the end.
    choisir(1, 2);
    saisies = {"Vacances2"};
    commande(15);
    EXPECT_TRUE(fichiers::estFichier(racine() + "Images\\Vacances2"));
    EXPECT_FALSE(fichiers::existe(racine() + "Images\\photo.jpg"));
    const std::string fin = contenu(3)[0].substr(contenu(3)[0].rfind(' '));
    EXPECT_EQ(fin, " images:Vacances2=Vacances2/47");
    EXPECT_EQ(f->selressources.numfichier, 0);
    EXPECT_EQ(f->selressources.numbarre, 1);
    // An item whose file is gone: no question.
    const int dernier = f->docmodele(3).Bars().item(1.0).valeur->Items().valeur->Count().valeur;
    fichiers::supprimerFichier(racine() + "Images\\Vacances2");
    choisir(1, dernier);
    commande(0);
    EXPECT_TRUE(choixvus.empty());
    // Delete: closed keeps it, confirmed trashes it and its item.
    choisir(1, 1);
    const std::string titre = f->selressources.titrefichier;
    reponses = {0, 7};
    commande(0);
    choisir(1, 1);
    commande(0);
    ASSERT_EQ(choixvus.size(), 2u);
    EXPECT_EQ(choixvus[0].second[0], texte(25) + " : " + titre);
    EXPECT_FALSE(fichiers::existe(racine() + "Images\\" + titre));
    EXPECT_EQ(f->docmodele(3).Bars().item(1.0).valeur->Items().valeur->Count().valeur, dernier - 1);
    EXPECT_EQ(f->selressources.numfichier, 0);
}
