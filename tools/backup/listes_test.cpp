/*
 * Checks the listings and descriptions against real files laid out in a fresh folder for each
 * test. Paths are built with Qt separators and go through chemins::versWindows before they reach
 * the code under test. The helpers cles and barres flatten results into strings, so that one
 * comparison covers keys, captions and order together.
 */
#include "tools/backup/listes.h"

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>

namespace
{

using namespace Module1;

// Joins key and caption as "003d-outils|Outils", so a failed comparison prints the whole list.
std::vector<std::string> cles(const std::vector<ElementListe>& elements)
{
    std::vector<std::string> v;
    for (const ElementListe& e : elements)
        v.push_back(e.cle + "|" + e.legende);
    return v;
}

// Keys carry the bar's position and the base name in lower case; captions
// drop the two-character prefix, whatever it is.
TEST(SauvegardeListes, ClesEtLegendesDesArchives)
{
    const QString bac = testenv::freshDir();
    // Each name tries one rule: "d-.tarvo" has nothing after its prefix, "x.tarvo" is shorter than
    // the prefix, ".tarvo" has no base name, and "q-backup.TARVO" has its extension in capitals.
    for (const char* nom : {"d-Outils.tarvo", "jrtools.tarvo", "Test.tarvo", "x.tarvo", "d-.tarvo", ".tarvo",
                            "d-notes.txt", "q-backup.TARVO"})
        testenv::writeFile(bac + "/" + nom, "x");
    // A folder with the right extension must not be taken for an archive.
    QDir(bac).mkdir("d-dossier.tarvo");
    EXPECT_EQ(cles(listerarchives(chemins::versWindows(bac), 3)),
              (std::vector<std::string>{"003d-|", "003d-outils|Outils", "003jrtools|Tools",
                                        "003q-backup|Backup", "003test|St", "003x|"}));
    EXPECT_TRUE(listerarchives(chemins::versWindows(bac + "/absent"), 1).empty());
    EXPECT_EQ(nomdecle("003d-outils"), "d-outils");
    EXPECT_EQ(nomdecle("003"), "");
}

// A bank: the Root bar first, the sub-folders without "-ddn" (hidden ones
// left out), the programs without their "-ddn.bin" companions and without a
// file named only ".bin".
TEST(SauvegardeListes, BanqueEtDossiersDeScripts)
{
    const QString bac = testenv::freshDir();
    // "Vide" holds only a ".dat" file, so it gives an empty bar in the ".bin" listing and a filled
    // one in the ".dat" listing.
    for (const char* nom : {"calc.bin", "calc-ddn.bin", ".bin", "Notes.bin", "lisezmoi.txt", "Jeux/Dames.bin",
                            "Jeux/dames-DDN.bin", "prog-ddn/x.bin", ".cache/y.bin", "Vide/a.dat"})
        testenv::writeFile(bac + "/" + nom, "x");
    const std::vector<BarreListe> banque = listerprogrammes(chemins::versWindows(bac), ".bin", true);
    // A fatal check, because the lines below index the three bars.
    ASSERT_EQ(banque.size(), 3u);
    EXPECT_EQ(banque[0].cle, "sys");
    EXPECT_EQ(banque[0].legende, "Root");
    EXPECT_EQ(cles(banque[0].elements), (std::vector<std::string>{"001calc|Calc", "001notes|Notes"}));
    EXPECT_EQ(banque[1].cle, "jeux");
    EXPECT_EQ(banque[1].legende, "Jeux");
    EXPECT_EQ(cles(banque[1].elements), (std::vector<std::string>{"002dames|Dames"}));
    EXPECT_EQ(banque[2].cle, "vide");
    EXPECT_TRUE(banque[2].elements.empty());

    // The script library: no bar for the library itself.
    const std::vector<BarreListe> scripts = listerprogrammes(chemins::versWindows(bac), ".dat", false);
    // Without the Root bar the numbers move down by one: "Jeux" is bar 1 and "Vide" bar 2, hence
    // the key "002a".
    ASSERT_EQ(scripts.size(), 2u);
    EXPECT_EQ(cles(scripts[1].elements), (std::vector<std::string>{"002a|A"}));
    EXPECT_EQ(dossierdebarre("C:\\b", "ROOT"), "C:\\b");
    EXPECT_EQ(dossierdebarre("C:\\b", "Jeux"), "C:\\b\\Jeux");
}

TEST(SauvegardeListes, DescriptionsDe2A65000Octets)
{
    const QString bac = testenv::freshDir();
    const struct {
        qsizetype taille;
        bool montre;
    } cas[] = {{0, false}, {1, false}, {2, true}, {65000, true}, {65001, false}};
    // The sizes stand on both sides of each limit: 1 and 2, then 65000 and 65001.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.taille);
        testenv::writeFile(bac + "/d.txt", QByteArray(c.taille, 'a'));
        const auto texte = liredescription(chemins::versWindows(bac + "/d.txt"));
        ASSERT_EQ(texte.has_value(), c.montre);
        if (texte) {
            // The cut is by length alone: these files end in "aa", not CR LF, and still lose two
            // bytes.
            EXPECT_EQ(texte->size(), std::size_t(c.taille - 2));
        }
    }
    EXPECT_FALSE(liredescription(chemins::versWindows(bac + "/absent.txt")));
    ASSERT_TRUE(ecriredescription(chemins::versWindows(bac + "/e.txt"), "  Une note  "));
    EXPECT_EQ(testenv::readFile(bac + "/e.txt"), "Une note\r\n");
    // The round trip gives back the trimmed text: the ten bytes stored lose their CR LF and leave
    // eight.
    EXPECT_EQ(liredescription(chemins::versWindows(bac + "/e.txt")), "Une note");
}

} // namespace

namespace
{

// Like cles, with a "[key|caption]" line before the items of each bar, so an empty bar still
// shows.
std::vector<std::string> barres(const std::vector<BarreListe>& liste)
{
    std::vector<std::string> v;
    for (const BarreListe& b : liste) {
        v.push_back("[" + b.cle + "|" + b.legende + "]");
        for (const ElementListe& e : b.elements)
            v.push_back(e.cle + "|" + e.legende);
    }
    return v;
}

// A content folder's groups: files lying in the folder itself, folders
// inside a group, hidden folders and other extensions are not listed; the
// same name in two groups gives two keys; keyword pages show capitals.
TEST(SauvegardeListes, GroupesDUnDossierDeContenu)
{
    const QString bac = testenv::freshDir();
    testenv::writeFile(bac + "/seul.dat", "x");
    testenv::writeFile(bac + "/geo/point.dat", "x");
    testenv::writeFile(bac + "/geo/point.txt", "x");
    testenv::writeFile(bac + "/geo/sous/cache.dat", "x");
    testenv::writeFile(bac + "/outils/Mon Script.DAT", "x");
    testenv::writeFile(bac + "/outils/point.dat", "x");
    testenv::writeFile(bac + "/.cache/c.dat", "x");
    QDir(bac).mkpath("vide");
    // "point" is in both groups and stays distinct through the bar number: "001point" and
    // "002point". The empty folder "vide" keeps its bar.
    EXPECT_EQ(barres(listergroupes(chemins::versWindows(bac), ".dat", false)),
              (std::vector<std::string>{"[geo|Geo]", "001point|Point", "[outils|Outils]",
                                        "002mon script|Mon Script", "002point|Point", "[vide|Vide]"}));

    const QString mots = testenv::freshDir();
    testenv::writeFile(mots + "/maths/abs.rtf", "x");
    // A folder with the same name as the keyword file, holding its picture; it must not add a
    // second "ABS" item.
    testenv::writeFile(mots + "/maths/ABS/image.png", "x");
    // Capitals apply to the items only: the bar's caption still goes through nompropre and reads
    // "Maths".
    EXPECT_EQ(barres(listergroupes(chemins::versWindows(mots), ".rtf", true)),
              (std::vector<std::string>{"[maths|Maths]", "001abs|ABS"}));
    EXPECT_TRUE(listergroupes(chemins::versWindows(bac + "/absent"), ".dat", false).empty());
}

} // namespace
