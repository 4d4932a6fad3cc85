// ARCHIVE from scripts: one tree through .zim (with volumes) and zip, packed
// files, the listed names and the settings; failed writes that leave every
// folder as it was.
#include <QDir>
#include <QRandomGenerator>

#include "archive/arbre_test.h"
#include "archive/clszip_unzip.h"
#include "archive/tarvo.h"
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

// ARCHIVE D of a .tarvo archive into a folder to make: a damaged archive
// (its entry count lowered) restores nothing and makes no folder; the whole
// one makes it with its tree.
TEST_F(Archive, TarvoDansUnDossierAFaireEntierOuRien)
{
    ASSERT_TRUE(tarvo::empaqueter(Module1::dossierracine + "\\a\\arbre", temp("a.tarvo")).ok());
    QByteArray octets = testenv::readFile(chemins::versLocal(temp("a.tarvo")));
    octets[2] = char(octets[2] - 1);
    testenv::writeFile(chemins::versLocal(temp("abimee.tarvo")), octets);
    EXPECT_EQ(r("ARCHIVE(D, TEMP:\\abimee.tarvo, TARVO-A:\\neuf, r)\n"), 0);
    EXPECT_FALSE(QFileInfo::exists(a + "/neuf"));
    EXPECT_EQ(r("ARCHIVE(D, TEMP:\\a.tarvo, TARVO-A:\\neuf, r)\n"), 2);
    EXPECT_EQ(testenv::readFile(a + "/neuf/lettre.txt"), "Ch\xE8re amie");
}

TEST_F(Archive, ZimLaisseLesFichiersVoisins)
{
    // A file that bears the name the writer would give its work file stays.
    fichiers::ecrire(temp("v.zim.part"), "\xE0 moi");
    EXPECT_EQ(r("ARCHIVE(C, TARVO-A:\\arbre, TEMP:\\v.zim, r)\n"), 2);
    EXPECT_EQ(lire(temp("v.zim.part")), "\xE0 moi");
    EXPECT_EQ(fichiers::lister(Module1::dossiertemporaire, "v.*"),
              (std::vector<std::string>{"v.zim", "v.zim.part"}));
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

TEST_F(Archive, ZipDontLaSourceNeFinitPasParLeSeparateur)
{
    // The made file stays in the source folder; a file that merely bears the
    // joined name is not moved.
    fichiers::ecrire(Module1::dossierracine + "\\a\\arbrez.zip", "autre");
    EXPECT_EQ(r("ARCHIVE(M,z.zip, TARVO-B:\\, TARVO-A:\\arbre, r)\n"), 1);
    EXPECT_TRUE(fichiers::estFichier(Module1::dossierracine + "\\a\\arbre\\z.zip"));
    EXPECT_EQ(lire(Module1::dossierracine + "\\a\\arbrez.zip"), "autre");
    EXPECT_FALSE(fichiers::existe(Module1::dossierracine + "\\b\\z.zip"));
}

TEST_F(Archive, ZipSansRienALireLaisseLAncienneArchive)
{
    // Nothing of the source can be read: a stale zip of that name in it and
    // the destination's file both stay.
    const QString vide = a + "/muet";
    testenv::writeFile(vide + "/illisible.txt", "secret");
    QFile::setPermissions(vide + "/illisible.txt", QFileDevice::WriteOwner);
    testenv::writeFile(vide + "/m.zip", "ancienne");
    fichiers::ecrire(Module1::dossierracine + "\\b\\m.zip", "garde");
    if (QFile(vide + "/illisible.txt").open(QIODevice::ReadOnly))
        GTEST_SKIP() << "every file is readable to this user";
    EXPECT_EQ(r("ARCHIVE(M,m.zip, TARVO-B:\\, TARVO-A:\\muet\\, r)\n"), 0);
    EXPECT_EQ(lire(Module1::dossierracine + "\\a\\muet\\m.zip"), "ancienne");
    EXPECT_EQ(lire(Module1::dossierracine + "\\b\\m.zip"), "garde");
}

// Files of the process may not grow beyond a few kilobytes, as on a full
// disk: every writing letter answers its failure (when it answers) and
// leaves every folder exactly as it was, its temporary files gone.
class ArchiveSousLimite : public Archive
{
protected:
    static constexpr rlim_t limite = 16 * 1024;

    // Files of 40 KiB that no packer shrinks, and what the letters read.
    void SetUp() override
    {
        Archive::SetUp();
        QByteArray bruit(40 * 1024, '\0');
        QRandomGenerator alea(43);
        for (char& c : bruit)
            c = static_cast<char>(alea.bounded(256));
        testenv::writeFile(a + "/gros/un.bin", bruit);
        testenv::writeFile(a + "/gros/sous/deux.bin", bruit.right(30000) + bruit.left(10000));
        ASSERT_EQ(r("ARCHIVE(C, TARVO-A:\\gros, TARVO-C:\\gros.zim, r)\n"), 2);
        ASSERT_EQ(r("ARCHIVE(A, TARVO-A:\\gros\\un.bin, TARVO-C:\\un.pak, r)\n"), 1);
        ASSERT_EQ(r("ARCHIVE(M,gros.zip, TARVO-C:\\, TARVO-A:\\gros\\, r)\n"), 1);
        // What the failed writes must not replace.
        testenv::writeFile(a + "/gros/gros.zip", "une archive perimee");
        for (const char* nom : {"gros.zip", "gros.zim", "un.pak", "un.bin", "neuf.zim"})
            fichiers::ecrire(Module1::dossierracine + "\\b\\" + nom, std::string("ancien ") + nom);
        testenv::writeFile(b() + "/extrait/un.bin", "ancien un");
        testenv::writeFile(b() + "/extrait/sous/deux.bin", "ancien deux");
        testenv::writeFile(b() + "/plat/un.bin", "ancien un");
        testenv::writeFile(b() + "/plat/deux.bin", "ancien deux");
    }
    QString b() const { return chemins::versLocal(Module1::dossierracine + "\\b"); }

    // Runs the statements under the limit. Answers r, 100 when the run
    // leaves no r, 101 when the run stopped, -1 when the child died.
    static int souslimite(const std::string& source)
    {
        return arbretest::souslimite(
            [&source] {
                if (lancer(source) != 0)
                    return 101;
                const double v = essais::nombre("r");
                return v == -999999 ? 100 : static_cast<int>(v);
            },
            limite);
    }
};

TEST_F(ArchiveSousLimite, RienNeBougeQuandLEcritureEchoue)
{
    const struct {
        const char* source;
        int reponse;
    } cas[] = {
        {"ARCHIVE(M,gros.zip, TARVO-B:\\, TARVO-A:\\gros\\, r)\n", 0},
        {"ARCHIVE(A, TARVO-A:\\gros\\un.bin, TARVO-B:\\un.pak, r)\n", 0},
        {"ARCHIVE(B, TARVO-C:\\un.pak, TARVO-B:\\un.bin, r)\n", 0},
        {"ARCHIVE(C, TARVO-A:\\gros, TARVO-B:\\gros.zim, r)\n", 0},
        {"ARCHIVE(C, TARVO-A:\\gros, TARVO-B:\\neuf.zim, r)\n", 0},
        {"ARCHIVE(D, TARVO-C:\\gros.zim, TARVO-B:\\extrait, r)\n", 0},
        {"ARCHIVE(J, TARVO-C:\\gros.zim, TARVO-B:\\un.bin, UN.BIN, r)\n", 0},
        {"ARCHIVE(N,gros.zip, TARVO-C:\\, TARVO-B:\\plat, 1, 0)\n", 100},
    };
    for (const auto& c : cas) {
        const auto source = arbretest::empreinte(a);
        const auto destination = arbretest::empreinte(b());
        EXPECT_EQ(souslimite(c.source), c.reponse) << c.source;
        EXPECT_EQ(arbretest::empreinte(a), source) << c.source;
        EXPECT_EQ(arbretest::empreinte(b()), destination) << c.source;
    }
    // Without the limit the same zip goes through.
    EXPECT_EQ(r("ARCHIVE(M,gros.zip, TARVO-B:\\, TARVO-A:\\gros\\, r)\n"), 1);
    EXPECT_FALSE(fichiers::existe(Module1::dossierracine + "\\a\\gros\\gros.zip"));
    EXPECT_GT(fichiers::taille(Module1::dossierracine + "\\b\\gros.zip"), 60000);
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
