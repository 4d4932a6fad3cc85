/*
 * Checks the listing and extraction of RAR archives on small fixtures, and on damaged copies of
 * one of them made on the spot. Extraction goes through Module1::extrairerar, so the expected
 * answers are -1 and 0. Most checks then read the target back, as a whole tree or file by file, to
 * show that a failed entry neither stops the others nor touches anything outside. Each test works
 * in folders from testenv::freshDir.
 */
#include "archive/rar.h"

#include "archive/arbre_test.h"
#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace
{

// The RAR fixtures are laid out by testdata/make-rar.py (stored entries).
std::string fixturerar(const char* nom)
{
    return chemins::versWindows(QStringLiteral(TARVO_TESTDATA "/") + QString::fromUtf8(nom));
}

TEST(Rar, ListsEntries)
{
    std::vector<archiverar::EntreeRar> entrees;
    ASSERT_TRUE(archiverar::lister(fixturerar("stocke.rar"), entrees));
    // The indexes below rely on archive order: the folder "docs" comes before the file it holds.
    ASSERT_EQ(entrees.size(), 5u);
    EXPECT_EQ(entrees[0].nom, "docs");
    EXPECT_TRUE(entrees[0].dossier);
    EXPECT_EQ(entrees[1].nom, "docs\\note.txt");
    // The text is a 39-byte line repeated 20 times, 780 bytes in all, as the extraction test
    // spells it out.
    EXPECT_EQ(entrees[1].taille, 780);
    EXPECT_FALSE(entrees[1].chiffree);

    // The same vector is passed again on purpose: a size of 2 shows that lister drops the five
    // earlier entries.
    ASSERT_TRUE(archiverar::lister(fixturerar("chiffre.rar"), entrees));
    ASSERT_EQ(entrees.size(), 2u);
    EXPECT_TRUE(entrees[1].chiffree);
    EXPECT_FALSE(archiverar::lister(fixturerar("absent.rar"), entrees));
}

TEST(Rar, ExtractsFilesFoldersAndEmptyFiles)
{
    const QString cible = testenv::freshDir() + "/sortie";
    EXPECT_EQ(Module1::extrairerar(fixturerar("stocke.rar"), chemins::versWindows(cible), ""), -1);
    const auto arbre = arbretest::lireArbre(cible);
    ASSERT_EQ(arbre.size(), 5u);
    // The literal is cut after \xE9 because a hexadecimal escape takes in every hex digit that
    // follows, and the next letter, "e", is one.
    EXPECT_EQ(arbre.at("docs/note.txt"), QByteArray("Une note rang\xE9"
                                                    "e dans une archive RAR.\r\n")
                                             .repeated(20));
    EXPECT_EQ(arbre.at("vide.txt"), "");
    EXPECT_EQ(arbre.at("racine.txt"), "racine\r\n");
    EXPECT_EQ(arbre.at("dossier-vide"), arbretest::MarqueDossier);
    // The expected date is in local time, and the equality shows that the entry's own time reached
    // the file.
    EXPECT_EQ(QFileInfo(cible + "/racine.txt").lastModified(), QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
}

TEST(Rar, RefusesEscapingNamesButExtractsTheRest)
{
    const QString bac = testenv::freshDir();
    // The target lies two levels below the folder that is compared, so an entry climbing one or
    // two levels would show up in the tree. That is also why "a" and "a/b" are expected.
    const QString cible = bac + "/a/b";
    EXPECT_EQ(Module1::extrairerar(fixturerar("evasion.rar"), chemins::versWindows(cible), ""), 0);
    const std::map<QString, QByteArray> attendu = {
        {"a", arbretest::MarqueDossier}, {"a/b", arbretest::MarqueDossier}, {"a/b/sain.txt", "dedans\r\n"}};
    EXPECT_EQ(arbretest::lireArbre(bac), attendu);
    EXPECT_FALSE(QFileInfo::exists("/tmp/absolu.txt"));
}

// Links already in the target (a folder of an entry's path, an entry's
// own place) are never written through: those entries fail, the victims
// outside stay byte for byte, the other entries come out.
TEST(Rar, NeverWritesThroughALinkInTheTarget)
{
    const QString bac = testenv::freshDir();
    testenv::writeFile(bac + "/ailleurs/note.txt", "la note de l'utilisateur");
    testenv::writeFile(bac + "/ailleurs/victime", "victime");
    QDir().mkpath(bac + "/cible");
    // The first link stands in for a folder on the way to docs/note.txt, the second for the very
    // place of racine.txt.
    ASSERT_TRUE(QFile::link(bac + "/ailleurs", bac + "/cible/docs"));
    ASSERT_TRUE(QFile::link(bac + "/ailleurs/victime", bac + "/cible/racine.txt"));
    EXPECT_EQ(Module1::extrairerar(fixturerar("stocke.rar"), chemins::versWindows(bac + "/cible"), ""), 0);
    EXPECT_EQ(
        arbretest::lireArbre(bac + "/ailleurs"),
        (std::map<QString, QByteArray>{{"note.txt", "la note de l'utilisateur"}, {"victime", "victime"}}));
    // The links must still be links: replacing them with a real folder or file would also have
    // kept the victims intact.
    EXPECT_TRUE(QFileInfo(bac + "/cible/docs").isSymLink());
    EXPECT_TRUE(QFileInfo(bac + "/cible/racine.txt").isSymLink());
    EXPECT_EQ(testenv::readFile(bac + "/cible/vide.txt"), "");
    EXPECT_TRUE(QFileInfo(bac + "/cible/dossier-vide").isDir());
}

TEST(Rar, EncryptedEntriesFailWithOrWithoutPassword)
{
    for (const char* motdepasse : {"", "secret"}) {
        const QString cible = testenv::freshDir();
        EXPECT_EQ(Module1::extrairerar(fixturerar("chiffre.rar"), chemins::versWindows(cible), motdepasse),
                  0);
        EXPECT_FALSE(QFileInfo::exists(cible + "/secret.txt"));
        // The readable entry comes out although the call answers 0.
        EXPECT_EQ(testenv::readFile(cible + "/clair.txt"), "clair\r\n");
    }
}

TEST(Rar, DamagedOrMissingArchivesFailAndKeepExistingFiles)
{
    const QByteArray rar = testenv::readFile(TARVO_TESTDATA "/stocke.rar");
    const QString bac = testenv::freshDir();
    const QString cible = bac + "/cible";
    // The target is shared by all the cases and never reset, so what one case extracts is still
    // there for the next.
    testenv::writeFile(cible + "/docs/note.txt", "existant");
    struct Cas {
        const char* nom;
        QByteArray octets;
    } cas[] = {
        {"tronque", rar.left(rar.size() / 2)},
        {"entete", rar.left(30) + QByteArray(8, '\x55') + rar.mid(38)},
        {"rien", QByteArray("pas une archive")},
    };
    for (const Cas& c : cas) {
        testenv::writeFile(bac + "/x.rar", c.octets);
        EXPECT_EQ(Module1::extrairerar(chemins::versWindows(bac + "/x.rar"), chemins::versWindows(cible), ""),
                  0)
            << c.nom;
        const QByteArray note = testenv::readFile(cible + "/docs/note.txt");
        // Depending on where the damage lies, the note is either untouched or replaced whole with
        // its 780 bytes. Any other size would mean a file left half written.
        EXPECT_TRUE(note == "existant" || note.size() == 780) << c.nom;
    }
    EXPECT_EQ(
        Module1::extrairerar(chemins::versWindows(bac + "/absent.rar"), chemins::versWindows(cible), ""), 0);
}

} // namespace
