/*
 * Exercises icon entries on real files in fresh folders, then the program paths on plain text. The
 * file cases look at what was read, written or left untouched; the path cases pair an entry with
 * the exact path expected, or with an empty text when it must name no program.
 */
#include "desk/fichiers/entreeicone.h"

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{
struct Donnees {
    // The same folder in two notations: local for the Qt and test helpers, windows for the
    // functions under test. local has to be declared first, because windows is initialised from
    // it.
    QString local = testenv::freshDir();
    std::string windows = chemins::versWindows(local);
    std::string fichier(const char* relatif) const { return windows + "\\" + relatif; }
    void ecrire(const QString& relatif, const QByteArray& contenu) const
    {
        ASSERT_TRUE(testenv::writeFile(local + "/" + relatif, contenu));
    }
};
} // namespace

TEST(EntreeIcone, FourValuesReadInLineOrder)
{
    Donnees d;
    d.ecrire("e.dat", "monjeu\r\njeux\r\nvexo3\\projet1\r\n12\r\n");
    const auto e = lireentree(d.fichier("e.dat"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->programme, "monjeu");
    EXPECT_EQ(e->dossier, "jeux");
    EXPECT_EQ(e->projet, "vexo3\\projet1");
    EXPECT_EQ(e->icone, 12);
    EXPECT_EQ(e->valeurs, 4);
    EXPECT_FALSE(lireentree(d.fichier("absent.dat")));

    // Short and damaged entries say what they lack.
    d.ecrire("court.dat", "monjeu\r\njeux\r\n");
    EXPECT_EQ(lireentree(d.fichier("court.dat"))->valeurs, 2);
    // Two variations at once: lines ended by LF alone are still split, and an icon line that is
    // not a number gives 0 without spoiling the entry.
    d.ecrire("sansicone.dat", "monjeu\njeux\nvexo3\\projet1\nxx\n");
    EXPECT_EQ(lireentree(d.fichier("sansicone.dat"))->icone, 0);
}

TEST(EntreeIcone, WrittenOnceAndNeverReplaced)
{
    Donnees d;
    // The folder must be made first, since writing an entry does not create it, as the log9 case
    // below shows.
    QDir().mkpath(d.local + "/log1");
    const std::string chemin = d.fichier("log1\\monjeu.dat");
    // The final 4 is the count of values, which is not written: the file holds four lines ending
    // with the icon number 7.
    ASSERT_TRUE(ecrireentree(chemin, {"monjeu", "root", "vexo3\\projet2", 7, 4}));
    EXPECT_EQ(testenv::readFile(d.local + "/log1/monjeu.dat"), "monjeu\r\nroot\r\nvexo3\\projet2\r\n7\r\n");
    EXPECT_FALSE(ecrireentree(chemin, {"autre", "jeux", "vexo3\\projet2", 9, 4}));
    // The first program is still there, so the refused write did not touch the file.
    EXPECT_EQ(lireentree(chemin)->programme, "monjeu");
    // No folder: nothing written, nothing left.
    EXPECT_FALSE(ecrireentree(d.fichier("log9\\x.dat"), {"x", "root", "p", 1, 4}));
    EXPECT_FALSE(QDir(d.local + "/log9").exists());
}

TEST(EntreeIcone, ProgramPathsAndTheRootFolder)
{
    // This folder need not exist, because the paths are only built and compared as text.
    const std::string data = "C:\\home\\ana\\data";
    struct Cas {
        EntreeIcone e;
        const char* attendu; // "" for no program
    };
    // The refusals fail at different points. Five ".." fold to C:\home\passwd.bin, too short to be
    // inside. "D:\ailleurs" stays below the base in form but has a component with a colon. The
    // entry with a count of 2 is refused although all its texts are filled in.
    const Cas cas[] = {
        {{"monjeu", "jeux", "vexo3\\projet1", 1, 4},
         "C:\\home\\ana\\data\\vexo\\vexo3\\projet1\\jeux\\monjeu.bin"},
        {{"monjeu", "root", "vexo3\\projet1", 1, 4}, "C:\\home\\ana\\data\\vexo\\vexo3\\projet1\\monjeu.bin"},
        {{"monjeu", "Root", "vexo3\\projet1", 1, 4}, "C:\\home\\ana\\data\\vexo\\vexo3\\projet1\\monjeu.bin"},
        {{"monjeu", "ROOT", "vexo3\\projet1", 1, 4}, "C:\\home\\ana\\data\\vexo\\vexo3\\projet1\\monjeu.bin"},
        {{" monjeu ", " jeux ", " vexo3\\projet1 ", 1, 4},
         "C:\\home\\ana\\data\\vexo\\vexo3\\projet1\\jeux\\monjeu.bin"},
        // Folded paths that stay inside vexo\ are fine.
        {{"monjeu", "jeux\\..\\autres", "vexo3\\projet1", 1, 4},
         "C:\\home\\ana\\data\\vexo\\vexo3\\projet1\\jeux\\..\\autres\\monjeu.bin"},
        // Leaving vexo\, naming a drive, or lacking values: no program.
        {{"passwd", "..\\..\\..\\..\\..", "vexo3\\projet1", 1, 4}, ""},
        {{"x", "root", "..\\..\\conf", 1, 4}, ""},
        {{"x", "root", "..", 1, 4}, ""},
        {{"x", "D:\\ailleurs", "vexo3\\projet1", 1, 4}, ""},
        {{"x", "jeux", "vexo3\\projet1", 1, 2}, ""},
        {{"", "jeux", "vexo3\\projet1", 1, 4}, ""},
    };
    for (const Cas& c : cas) {
        const auto p = programmeentree(data, c.e);
        // A missing path is compared as an empty text, so one table serves both outcomes.
        EXPECT_EQ(p.value_or(""), c.attendu) << c.e.programme << " " << c.e.dossier << " " << c.e.projet;
    }
}

TEST(EntreeIcone, TheFirstSixtyFourLabelsInListingOrder)
{
    Donnees d;
    // The numbers are padded to two digits, so listing by name gives e00 to e69 in numeric order
    // and the 64th label is e63.
    for (int i = 0; i < 70; ++i)
        d.ecrire(QString("log1/e%1.dat").arg(i, 2, 10, QChar('0')), "x\r\nroot\r\np\r\n1\r\n");
    // A thumbnail beside its entry must not add a label; only names matching *.dat count.
    d.ecrire("log1/e00.bmp", "BM");
    const auto etiquettes = etiquettesicones(d.fichier("log1\\"));
    ASSERT_EQ(etiquettes.size(), 64u);
    EXPECT_EQ(etiquettes.front(), "e00");
    EXPECT_EQ(etiquettes.back(), "e63");
    EXPECT_TRUE(etiquettesicones(d.fichier("absent\\")).empty());
    EXPECT_EQ(dossiericones("D", 3, Barre::Systeme), "D\\tarvo\\3\\log2\\");
}
