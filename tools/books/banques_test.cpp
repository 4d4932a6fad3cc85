/*
 * Checks on fresh folders how the two banks differ in filtering, captions and limit.
 */
#include "tools/books/banques.h"

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"
#include "tools/outils_test.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tools::livres;

namespace
{

using outilstest::banque;

TEST(Banques, NamesAndFilesOfEachBank)
{
    const QString base = testenv::freshDir();
    const std::vector<QString> noms = {"Mon.Binder.bin", "notes-ddn.bin", "lire.BIN", "texte.txt"};
    const std::string b = banque(base + "/b", noms);
    // ".bin" goes from the caption wherever it stands, in any case: "Mon.Binder.bin" gives
    // "Monder".
    EXPECT_EQ(programmesB(b),
              (std::vector<ProgrammeBanque>{{"Lire", "lire.BIN"}, {"Monder", "Mon.Binder.bin"}}));
    const std::string g = banque(base + "/g", noms);
    // Here the inner ".Bin" stays, the "-ddn" file is listed, and "lire.BIN" comes back as
    // "Lire.bin".
    EXPECT_EQ(programmesG(g),
              (std::vector<ProgrammeBanque>{
                  {"Lire", "Lire.bin"}, {"Mon.Binder", "Mon.Binder.bin"}, {"Notes-ddn", "Notes-ddn.bin"}}));
    EXPECT_TRUE(programmesB(b + "\\absent").empty());
}

TEST(Banques, AtMostThirtyAndThirtyTwoPrograms)
{
    const QString base = testenv::freshDir();
    std::vector<QString> noms;
    // 33 names, p00 to p32, exceed both limits; the zero padding makes name order match number
    // order.
    for (int i = 0; i < 33; ++i)
        noms.push_back(QString("p%1.bin").arg(i, 2, 10, QChar('0')));
    EXPECT_EQ(programmesB(banque(base + "/b", noms)).size(), 30u);
    const std::vector<ProgrammeBanque> g = programmesG(banque(base + "/g", noms));
    ASSERT_EQ(g.size(), 32u);
    // The 32nd program has index 31, so p32 is the one dropped.
    EXPECT_EQ(g.back().texte, "P31");
}

} // namespace
