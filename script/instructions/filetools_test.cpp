// FILETOOLS: each letter's result and what it really did on disk.
#include "script/instructions/essaisfichiers.h"
#include "script/instructions/outilsfichiers.h"

namespace
{

// Runs short FILETOOLS scripts on real files, then checks both the number left in the script
// variable r and the state of the disk. Every test starts from the four files and the empty folder
// made by SetUp in folder a, which the scripts reach as TARVO-A:\. Inside a test the steps build
// on one another, so moving one changes what later ones should find.
class OutilsFichiers : public essaisfichiers::Fixture
{
protected:
    std::string a(const std::string& nom) { return Module1::dossierracine + "\\a\\" + nom; }
    void SetUp() override
    {
        Fixture::SetUp();
        fichiers::ecrire(a("notes.txt"), "notes");
        fichiers::ecrire(a("autre.txt"), "autre");
        // The two images differ in content so that ParMotif can tell which one became img0.png.
        fichiers::ecrire(a("image.png"), "png1");
        fichiers::ecrire(a("photo.png"), "png2");
        fichiers::creerDossier(a("sous"));
    }
    // The instruction must leave its result in r. A failed run is reported with its text, but r is
    // still read and returned.
    double resultat(const std::string& instruction)
    {
        EXPECT_EQ(lancer(instruction + "\n"), 0) << instruction;
        return essais::nombre("r");
    }
};

TEST_F(OutilsFichiers, Tests)
{
    EXPECT_EQ(resultat("FILETOOLS(A, TARVO-A:\\, r)"), 1);
    EXPECT_EQ(resultat("FILETOOLS(A, TARVO-A:\\sous, r)"), 1);
    EXPECT_EQ(resultat("FILETOOLS(A, TARVO-A:\\notes.txt, r)"), 0);
    EXPECT_EQ(resultat("FILETOOLS(A, TARVO-A:\\absent, r)"), 0);
    EXPECT_EQ(resultat("FILETOOLS(F, TARVO-A:\\sous, r)"), 0);
    // Two files match, yet the result is 1: F tells presence, not a count.
    EXPECT_EQ(resultat("FILETOOLS(F, TARVO-A:\\*.txt, r)"), 1);
    EXPECT_EQ(resultat("FILETOOLS(F, TARVO-A:\\Notes.TXT, r)"), 1);
    EXPECT_EQ(resultat("FILETOOLS(F, TARVO-A:\\*.doc, r)"), 0);
    // A also answers 0 for a folder that exists but is read-only.
    Vexo::outils::lectureseule(a("sous"), true);
    EXPECT_EQ(resultat("FILETOOLS(A, TARVO-A:\\sous, r)"), 0);
    Vexo::outils::lectureseule(a("sous"), false);
}

TEST_F(OutilsFichiers, RenommerSansJamaisRemplacer)
{
    // B refuses a target that exists, leaving both files as they were.
    EXPECT_EQ(resultat("FILETOOLS(B, TARVO-A:\\notes.txt, TARVO-A:\\autre.txt, r)"), 0);
    EXPECT_EQ(lire(a("notes.txt")), "notes");
    EXPECT_EQ(lire(a("autre.txt")), "autre");
    EXPECT_EQ(resultat("FILETOOLS(B, TARVO-A:\\absent.txt, TARVO-A:\\neuf.txt, r)"), 0);
    EXPECT_EQ(resultat("FILETOOLS(G, TARVO-A:\\notes.txt, TARVO-A:\\sous\\n.txt, r)"), 1);
    EXPECT_EQ(lire(a("sous\\n.txt")), "notes");
    EXPECT_FALSE(fichiers::existe(a("notes.txt")));
}

TEST_F(OutilsFichiers, CopierDeplacerSupprimer)
{
    // Unlike B, H overwrites an existing target.
    EXPECT_EQ(resultat("FILETOOLS(H, TARVO-A:\\notes.txt, TARVO-A:\\autre.txt, r)"), 1);
    EXPECT_EQ(lire(a("autre.txt")), "notes");
    EXPECT_EQ(resultat("FILETOOLS(H, TARVO-A:\\notes.txt, TARVO-A:\\manque\\x.txt, r)"), 0);
    EXPECT_EQ(resultat("FILETOOLS(I, TARVO-A:\\notes.txt, TARVO-A:\\sous\\n.txt, r)"), 1);
    EXPECT_FALSE(fichiers::existe(a("notes.txt")));
    EXPECT_EQ(resultat("FILETOOLS(J, TARVO-A:\\*.png, r)"), 1);
    EXPECT_TRUE(fichiers::lister(Module1::dossierracine + "\\a", "*.png").empty());
    EXPECT_EQ(resultat("FILETOOLS(J, TARVO-A:\\absent.txt, r)"), 0);
    EXPECT_EQ(resultat("FILETOOLS(C, TARVO-A:\\sous, TARVO-A:\\copie, r)"), 1);
    EXPECT_EQ(lire(a("copie\\n.txt")), "notes");
}

TEST_F(OutilsFichiers, CopiesNumerotees)
{
    // The target name is taken, so O keeps that file and writes db-0-autre.txt, then
    // db-1-autre.txt on the second call.
    EXPECT_EQ(resultat("FILETOOLS(O, TARVO-A:\\notes.txt, TARVO-A:\\autre.txt, r)"), 1);
    EXPECT_EQ(resultat("FILETOOLS(O, TARVO-A:\\notes.txt, TARVO-A:\\autre.txt, r)"), 1);
    EXPECT_EQ(lire(a("autre.txt")), "autre");
    EXPECT_EQ(lire(a("db-0-autre.txt")), "notes");
    EXPECT_EQ(lire(a("db-1-autre.txt")), "notes");
    EXPECT_EQ(resultat("FILETOOLS(P, TARVO-A:\\notes.txt, TARVO-A:\\neuf.txt, r)"), 1);
    EXPECT_FALSE(fichiers::existe(a("notes.txt")));
    EXPECT_EQ(resultat("FILETOOLS(O, TARVO-A:\\absent.txt, TARVO-A:\\x.txt, r)"), 0);
}

TEST_F(OutilsFichiers, Dossiers)
{
    // D has no result variable, so the added r = 0 gives resultat a value to read; only the disk
    // is checked.
    resultat("FILETOOLS(D, TARVO-A:\\Nouveau)\nr = 0");
    EXPECT_TRUE(fichiers::estDossier(a("nouveau")));
    // The parent manque is missing, and D does not create it.
    resultat("FILETOOLS(D, TARVO-A:\\manque\\deux)\nr = 0");
    EXPECT_FALSE(fichiers::existe(a("manque")));
    EXPECT_EQ(resultat("FILETOOLS(E, TARVO-A:\\absent, r)"), 0);
    fichiers::ecrire(a("sous\\ro.txt"), "x");
    fichiers::creerChemin(a("sous\\b\\c"));
    // E must remove a folder even with nested folders and a read-only file inside.
    Vexo::outils::lectureseule(a("sous\\ro.txt"), true);
    const QString courant = QDir::currentPath();
    EXPECT_EQ(resultat("FILETOOLS(E, TARVO-A:\\sous, r)"), 1);
    EXPECT_EQ(QDir::currentPath(), courant);
    EXPECT_FALSE(fichiers::existe(a("sous")));
    EXPECT_TRUE(fichiers::existe(a("notes.txt")));
}

TEST_F(OutilsFichiers, ParMotif)
{
    fichiers::creerDossier(a("cible"));
    // K returns a count: notes.txt and autre.txt make 2.
    EXPECT_EQ(resultat("FILETOOLS(K, TARVO-A:\\, TARVO-A:\\cible, txt, r)"), 2);
    EXPECT_EQ(lire(a("cible\\notes.txt")), "notes");
    EXPECT_FALSE(fichiers::existe(a("cible\\image.png")));
    EXPECT_EQ(resultat("FILETOOLS(K, TARVO-A:\\, TARVO-A:\\cible, doc, r)"), 0);
    // M numbers matches from 0 after the prefix: image.png becomes img0.png, photo.png img1.png.
    EXPECT_EQ(resultat("FILETOOLS(M, TARVO-A:\\, img, *.png, r)"), 2);
    EXPECT_EQ(lire(a("img0.png")), "png1");
    EXPECT_EQ(lire(a("img1.png")), "png2");
    EXPECT_EQ(resultat("FILETOOLS(N, TARVO-A:\\cible, TARVO-A:\\sous, *.txt, r)"), 2);
    EXPECT_TRUE(fichiers::lister(a("cible")).empty());
    EXPECT_EQ(resultat("FILETOOLS(L, TARVO-A:\\sous, txt, r)"), 2);
    EXPECT_TRUE(fichiers::lister(a("sous")).empty());
    EXPECT_EQ(Vexo2::nbfichiers, 0);
}

TEST_F(OutilsFichiers, Partage)
{
    EXPECT_EQ(resultat("FILETOOLS(R, r)"), 0);
    EXPECT_EQ(resultat("FILETOOLS(Q, serveur, Docs, r)"), 0);
    EXPECT_EQ(Module1::dossierexterne, "\\\\Serveur\\docs");
    // An empty server name clears the path set just before; the result is 0 both times, so only
    // dossierexterne shows the difference.
    EXPECT_EQ(resultat("FILETOOLS(Q, , Docs, r)"), 0);
    EXPECT_EQ(Module1::dossierexterne, "");
}

} // namespace
