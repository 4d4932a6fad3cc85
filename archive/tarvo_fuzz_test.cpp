// Damaged .tarvo archives: a fixed number of mutated copies of a written
// archive and of a hand-made one, with a fixed seed. Listing, checking,
// extracting and restoring never crash, never read past the end, never
// write outside their scratch target, and a restore that fails leaves the
// target exactly as it was.
#include "archive/tarvo.h"

#include "archive/arbre_test.h"
#include "archive/tarvo_table_test.h"
#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>

#include <random>

namespace
{

// Where the fields of a sound archive stand.
struct Champs {
    std::vector<std::size_t> longueurs; // each L
    std::vector<std::size_t> paquets;   // each D
    // Each entry whole, from its L to one past its packed bytes, as a half-open range.
    std::vector<std::pair<std::size_t, std::size_t>> entrees;
    std::size_t m = 0; // the folder count
};

// Walks the layout by its own counts and lengths without checking bounds, so `a` must be an intact
// archive. What it stores are offsets into `a`, m included.
Champs champs(const std::string& a)
{
    Champs c;
    auto mot = [&](std::size_t p) { return static_cast<int16_t>((a[p] & 0xFF) | ((a[p + 1] & 0xFF) << 8)); };
    std::size_t p = 4;
    for (int k = 0; k < mot(2); ++k) {
        const std::size_t debut = p;
        c.longueurs.push_back(p);
        p += 2 + static_cast<std::size_t>(mot(p));
        c.paquets.push_back(p);
        // D is joined from two 16-bit halves. The low one goes through uint16_t because mot is
        // signed: for D = 0xC000 it reads as -16384, and its sign bits would otherwise cover the
        // high half.
        p += 4 + static_cast<std::size_t>(static_cast<uint16_t>(mot(p)) | (mot(p + 2) << 16));
        c.entrees.emplace_back(debut, p);
    }
    c.m = p;
    return c;
}

std::string muter(std::string a, std::mt19937& alea)
{
    auto au = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(alea); };
    auto poser = [&](std::size_t p, uint32_t v, int n) {
        for (int i = 0; i < n && p + i < a.size(); ++i)
            a[p + i] = static_cast<char>(v >> (8 * i));
    };
    // The offsets are taken before any damage, while the lengths can still be followed.
    const Champs c = champs(a);
    // In a two-byte field only the low 16 bits are written: 0x7FFFFFFF becomes -1 and 0x80000000
    // becomes 0. 0x7D00 is 32000, the value of Suite.
    const uint32_t enormes[] = {0x7FFF, 0xFFFF, 0x8000, 0x7D00, 0x7FFFFFFF, 0xFFFFFFFF, 0x80000000};
    switch (au(6)) {
    case 0: // a few flipped bits
        for (std::size_t i = 0, n = 1 + au(6); i < n; ++i)
            a[au(a.size())] ^= static_cast<char>(1 << au(8));
        break;
    case 1: // cut short
        // The new size is at least one byte shorter and can be 0.
        a.resize(au(a.size()));
        break;
    case 2: { // a count or a length out of all measure
        const uint32_t v = enormes[au(std::size(enormes))];
        switch (au(4)) {
        case 0:
            poser(2, v, 2);
            break;
        case 1:
            poser(c.longueurs[au(c.longueurs.size())], v, 2);
            break;
        case 2:
            poser(c.paquets[au(c.paquets.size())], v, 4);
            break;
        default:
            poser(c.m, v, 2);
            break;
        }
        break;
    }
    case 3: { // an entry repeated, counted or not
        const auto [debut, fin] = c.entrees[au(c.entrees.size())];
        // The copy goes between the last entry and the folder count. If N is not raised below, the
        // copy's L stands where M is expected: a repeated "a.txt" gives a folder count of 5.
        a.insert(c.m, a.substr(debut, fin - debut));
        if (au(2))
            poser(2, static_cast<uint32_t>(c.entrees.size() + 1), 2);
        break;
    }
    case 4: { // a crafted section
        const char* const morceaux[] = {"a\\", "b\\",  "sous\\", "vide\\", "..\\",
                                        "\\",  "c:\\", "A\\",    ".\\",    "x"};
        std::string texte;
        for (std::size_t i = 0, n = au(12); i < n; ++i)
            texte += morceaux[au(std::size(morceaux))];
        a.resize(c.m);
        // Drawn independently of the text, so count and paths often disagree. It stays below 8,
        // hence the zero high byte.
        const auto m = static_cast<int16_t>(au(8));
        a.push_back(static_cast<char>(m));
        a.push_back(0);
        a += texte;
        break;
    }
    default: // bytes taken out of the middle
        a.erase(au(a.size()), 1 + au(16));
        break;
    }
    return a;
}

// Puts the target back to two known files. Both paths are also entries of the two source archives,
// so a restore meets existing files.
void preparer(const QString& cible)
{
    QDir(cible).removeRecursively();
    testenv::writeFile(cible + "/a.txt", "existant");
    testenv::writeFile(cible + "/sous/b.txt", "existant");
}

TEST(TarvoFuzz, ArchivesMuteesSansFuiteNiPlantage)
{
    const QString bac = testenv::freshDir();
    testenv::writeFile(bac + "/source/a.txt", QByteArray(700, 'a') + "fin");
    testenv::writeFile(bac + "/source/sous/b.txt", "b");
    QDir().mkpath(bac + "/source/vide/encore");
    ASSERT_TRUE(
        tarvo::empaqueter(chemins::versWindows(bac + "/source"), chemins::versWindows(bac + "/ecrite.tarvo"))
            .ok());
    const std::string sources[] = {
        testenv::readFile(bac + "/ecrite.tarvo").toStdString(),
        tarvotest::Table()
            .tete(3)
            .entree("a.txt", "table")
            .entree("sous\\b.txt", "table")
            .entree("sous\\c\\d.txt", "d")
            .section(3, "vide\\vide\\a\\sous\\c\\e\\")
            .octets(),
    };
    // Everything but the target, the witness and the current archive must be gone from `bac`,
    // because each round compares its whole listing.
    QDir(bac + "/source").removeRecursively();
    QFile::remove(bac + "/ecrite.tarvo");

    std::mt19937 alea(20250611);
    const QString cible = bac + "/cible";
    const QString temoin = bac + "/temoin.txt";
    testenv::writeFile(temoin, "ne pas toucher");
    const std::string archive = chemins::versWindows(bac + "/essai.tarvo");
    preparer(cible);
    // The reference for every refused restore, read once from the freshly prepared target.
    const auto prepare = arbretest::lireArbre(cible);
    int restaurees = 0, refusees = 0;
    for (int i = 0; i < 1500; ++i) {
        const std::string octets = muter(sources[i % 2], alea);
        testenv::writeFile(bac + "/essai.tarvo", QByteArray::fromStdString(octets));

        std::vector<tarvo::Entree> entrees;
        tarvo::lister(archive, entrees);
        tarvo::verifier(archive);
        tarvo::SourceFichier source;
        // Opening has to succeed even when the mutation left no bytes at all.
        ASSERT_TRUE(source.ouvrir(archive));
        tarvo::extraire(source, "A.TXT", chemins::versWindows(bac + "/extrait.bin"));
        QFile::remove(bac + "/extrait.bin");

        // The source alternates with i % 2 and the mode with i % 4 < 2, so four rounds in a row
        // pair both archives with both modes.
        const tarvo::Mode mode = i % 4 < 2 ? tarvo::Mode::Fusion : tarvo::Mode::Remplacement;
        const tarvo::Resultat r = tarvo::depaqueter(archive, chemins::versWindows(cible), mode);
        // NomRefuse counts as a restore here: the target may have changed, so it is rebuilt. After
        // any other failure it is not rebuilt, and the next round relies on the comparison below.
        if (r.statut == tarvo::Statut::Ok || r.statut == tarvo::Statut::NomRefuse) {
            ++restaurees;
            preparer(cible);
        } else {
            ++refusees;
            ASSERT_EQ(arbretest::lireArbre(cible), prepare) << "mutation " << i << ": " << r.message();
        }
        // Hidden entries are included so that a leftover ".tarvo-" work folder or journal shows
        // up. entryList sorts by name, which the expected list follows.
        const QStringList autour =
            QDir(bac).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        ASSERT_EQ(autour, (QStringList{"cible", "essai.tarvo", "temoin.txt"})) << "mutation " << i;
        ASSERT_EQ(testenv::readFile(temoin), "ne pas toucher") << "mutation " << i;
    }
    // The mutations reach both the restore and the refusals.
    EXPECT_GT(restaurees, 100);
    // A full run adds up to 1500 rounds, so the two bounds together accept 101 to 999 restores.
    // Changing the draws in muter shifts both counts.
    EXPECT_GT(refusees, 500);
}

} // namespace
