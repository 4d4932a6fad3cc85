// ARCHIVE from scripts: one tree through .zim (with volumes) and zip, packed
// files, the listed names and the settings.
#include <QDir>

#include "archive/arbre_test.h"
#include "archive/clszip_unzip.h"
#include "script/instructions/archive_instr.h"
#include "script/instructions/essaisfichiers.h"
#include "script/instructions/zim.h"

namespace
{

class Archive : public essaisfichiers::Fixture
{
protected:
    QString a; // TARVO-A:\ as a Linux path
    void SetUp() override
    {
        Fixture::SetUp();
        a = chemins::versLocal(Module1::dossierracine + "\\a");
        testenv::writeFile(a + "/arbre/lettre.txt", "Ch\xE8re amie");
        testenv::writeFile(a + "/arbre/caf\xC3\xA9/cr\xC3\xA8me.txt", QByteArray(3000, 'x') + "fin");
        testenv::writeFile(a + "/arbre/.cache.txt", "cache");
        QDir().mkpath(a + "/arbre/vide/plus vide");
    }
    double r(const std::string& source)
    {
        EXPECT_EQ(lancer(source), 0) << source;
        return essais::nombre("r");
    }
};

TEST_F(Archive, ZimAllerRetour)
{
    Vexo2::limitevolumeessai = 50;
    EXPECT_EQ(r("ARCHIVE(K, 0)\nARCHIVE(C, TARVO-A:\\arbre, TEMP:\\Arbre.zim, r)\n"), 2);
    Vexo2::limitevolumeessai = 0;
    EXPECT_TRUE(fichiers::estFichier(temp("arbre.1.zim")));
    EXPECT_EQ(r("ARCHIVE(D, TEMP:\\arbre.zim, TARVO-A:\\retour, r)\n"), 2);
    auto attendu = arbretest::lireArbre(a + "/arbre");
    attendu.erase(".cache.txt"); // hidden files stay out of .zim archives
    EXPECT_EQ(arbretest::lireArbre(a + "/retour"), attendu);
    EXPECT_EQ(r("ARCHIVE(D, TEMP:\\arbre.zim, TARVO-A:\\manque\\retour, r)\n"), 0);
    EXPECT_FALSE(QDir(a + "/manque").exists());
}

TEST_F(Archive, ZipAllerRetour)
{
    const QString courant = QDir::currentPath();
    EXPECT_EQ(r("ARCHIVE(M,arbre.zip, TARVO-B:\\, TARVO-A:\\arbre\\, r)\n"), 1);
    std::string zip = Module1::dossierracine + "\\b\\arbre.zip";
    ASSERT_TRUE(fichiers::estFichier(zip));
    EXPECT_FALSE(fichiers::existe(Module1::dossierracine + "\\a\\arbre\\arbre.zip"));
    clsZip_UnZip lecteur;
    ASSERT_TRUE(lecteur.ZipOpen(zip));
    ASSERT_TRUE(lecteur.ExtractAllFiles(Module1::dossierracine + "\\a\\retour", true, true))
        << lecteur.FileList("|") << " " << lecteur.FileCount();
    EXPECT_EQ(arbretest::lireArbre(a + "/retour"), arbretest::lireArbre(a + "/arbre"));
    EXPECT_EQ(QDir::currentPath(), courant);
}

TEST_F(Archive, ZipDansLeDossierLuiMeme)
{
    // Destination and source alike: the zip file stays where it was made.
    EXPECT_EQ(r("ARCHIVE(M,z.zip, TARVO-A:\\arbre\\, TARVO-A:\\arbre\\, r)\n"), 1);
    EXPECT_TRUE(fichiers::estFichier(Module1::dossierracine + "\\a\\arbre\\z.zip"));
}

TEST_F(Archive, DezipperAplatit)
{
    ASSERT_EQ(r("ARCHIVE(M,arbre.zip, TARVO-B:\\, TARVO-A:\\arbre\\, r)\n"), 1);
    r("ARCHIVE(N,arbre.zip, TARVO-B:\\, TARVO-C:\\, 1, 3)\nr = 0\n");
    EXPECT_EQ(lire(Module1::dossierracine + "\\c\\cr\xE8me.txt").size(), 3003u);
    EXPECT_EQ(Vexo::barrezip[0], 4);
}

TEST_F(Archive, PaquetEtListe)
{
    EXPECT_EQ(r("ARCHIVE(A, TARVO-A:\\arbre\\lettre.txt, TEMP:\\l.pak, r)\n"), 1);
    EXPECT_EQ(r("ARCHIVE(B, TEMP:\\l.pak, TEMP:\\l.txt, r)\n"), 1);
    EXPECT_EQ(lire(temp("l.txt")), "Ch\xE8re amie");
    fichiers::ecrire(temp("garde.pak"), "garde");
    EXPECT_EQ(r("ARCHIVE(A, TARVO-A:\\absent.txt, TEMP:\\garde.pak, r)\n"), 0);
    EXPECT_EQ(lire(temp("garde.pak")), "garde");
    EXPECT_EQ(r("ARCHIVE(B, TEMP:\\garde.pak, TEMP:\\l.txt, r)\n"), 0);
    EXPECT_EQ(lire(temp("l.txt")), "Ch\xE8re amie");

    ASSERT_EQ(r("ARCHIVE(C, TARVO-A:\\arbre, TEMP:\\t.zim, r)\n"), 2);
    ASSERT_EQ(
        lancer("ARCHIVE(G, TEMP:\\t.zim, r)\nARCHIVE(H, 1, a$)\nARCHIVE(H, 2, b$)\nARCHIVE(H, 40000, c$)\n"
               "ARCHIVE(J, TEMP:\\t.zim, TEMP:\\un.txt, LETTRE.TXT, s)\nARCHIVE(I)\nARCHIVE(H, 0, d$)\n"),
        0);
    EXPECT_EQ(essais::nombre("r"), 2);
    EXPECT_EQ(essais::texte("a$"), "caf\xE9\\cr\xE8me.txt");
    EXPECT_EQ(essais::texte("b$"), "");
    EXPECT_EQ(essais::texte("c$"), "");
    EXPECT_EQ(essais::texte("d$"), "");
    EXPECT_EQ(essais::nombre("s"), 1);
    EXPECT_EQ(lire(temp("un.txt")), "Ch\xE8re amie");
    EXPECT_EQ(lancer("ARCHIVE(H, 0, texte)\n"), 1);
}

TEST_F(Archive, TailleDesVolumes)
{
    ASSERT_EQ(lancer("ARCHIVE(K, 7)\n"), 0);
    EXPECT_EQ(Vexo::codevolumes, 4);
    ASSERT_EQ(lancer("ARCHIVE(K, -3)\n"), 0);
    EXPECT_EQ(Vexo::codevolumes, 0);
    EXPECT_EQ(Vexo2::limitevolume(0), 67108864);
    EXPECT_EQ(Vexo2::limitevolume(9), 1073741824);
}

} // namespace
