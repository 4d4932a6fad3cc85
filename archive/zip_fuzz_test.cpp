// Damaged archives: a fixed number of mutated copies of real archives, with a
// fixed seed. The reader must never crash, never write outside its target
// folder and never touch the files already there.
#include "archive/clszip_unzip.h"

#include "archive/arbre_test.h"
#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

std::string lireFixture(const char* nom)
{
    return testenv::readFile(QStringLiteral(TARVO_TESTDATA "/") + QString::fromUtf8(nom)).toStdString();
}

std::string muter(std::string zip, std::mt19937& alea)
{
    auto au = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(alea); };
    switch (au(5)) {
    case 0: // a few flipped bits
        for (std::size_t i = 0, n = 1 + au(8); i < n; ++i)
            zip[au(zip.size())] ^= static_cast<char>(1 << au(8));
        break;
    case 1: // cut short
        zip.resize(au(zip.size()));
        break;
    case 2: { // a field of the directory or a header overwritten
        const std::size_t pos = au(zip.size());
        const std::uint32_t v = au(3) == 0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(alea());
        for (std::size_t i = 0; i < 4 && pos + i < zip.size(); ++i)
            zip[pos + i] = static_cast<char>(v >> (8 * i));
        break;
    }
    case 3: // bytes taken out of the middle
        zip.erase(au(zip.size()), 1 + au(64));
        break;
    default: { // a name turned into a climb out of the folder
        const std::size_t pos = zip.find("lisez");
        if (pos != std::string::npos)
            zip.replace(pos, 3, au(2) ? "../" : "/..");
        zip[au(zip.size())] ^= static_cast<char>(alea());
        break;
    }
    }
    return zip;
}

TEST(ZipFuzz, MutatedArchivesNeverEscapeOrCrash)
{
    const std::string sources[] = {lireFixture("python-deflate.zip"), lireFixture("zip-debian.zip"),
                                   lireFixture("python-descripteurs.zip")};
    std::mt19937 alea(20241217);
    const QString bac = testenv::freshDir();
    const QString cible = bac + "/cible";
    const QString temoin = bac + "/temoin.txt";
    testenv::writeFile(temoin, "ne pas toucher");
    const std::string cheminZip = chemins::versWindows(bac + "/essai.zip");

    int ouvertes = 0;
    int reussies = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string zip = muter(sources[i % 3], alea);
        testenv::writeFile(bac + "/essai.zip", QByteArray::fromStdString(zip));
        QDir(cible).removeRecursively();
        QDir().mkpath(cible);
        testenv::writeFile(cible + "/lisez-moi.txt", "existant");

        clsZip_UnZip lecteur;
        if (!lecteur.ZipOpen(cheminZip))
            continue;
        ++ouvertes;
        for (int n = 0; n <= lecteur.FileCount() + 1; ++n)
            lecteur.FileName(n);
        if (lecteur.ExtractAllFiles(chemins::versWindows(cible), i % 2 == 0, i % 4 < 2))
            ++reussies;
        lecteur.ExtractSingleFile(1, chemins::versWindows(cible), true, false);

        // Nothing beside the target folder changed.
        const QStringList autour =
            QDir(bac).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        ASSERT_EQ(autour, (QStringList{"cible", "essai.zip", "temoin.txt"})) << "mutation " << i;
        ASSERT_EQ(testenv::readFile(temoin), "ne pas toucher") << "mutation " << i;
        // An existing file is either kept or replaced by a whole, checked entry.
        const QByteArray lisez = testenv::readFile(cible + "/lisez-moi.txt");
        ASSERT_TRUE(lisez == "existant" || lisez == testenv::readFile(TARVO_TESTDATA "/arbre/lisez-moi.txt"))
            << "mutation " << i;
    }
    // The mutations reach the extraction code, not only the opening.
    EXPECT_GT(ouvertes, 500);
    EXPECT_GT(reussies, 10);
}

} // namespace
