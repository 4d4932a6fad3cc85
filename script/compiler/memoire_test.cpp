#include "script/compiler/memoire.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// A cleared block is zero throughout, whichever pages it spans and wherever
// a page holds its only byte set; the bytes on either side keep theirs.
TEST(Memoire, ABlockClearedIsZeroThroughoutAndNothingAroundIt)
{
    Vexo::initzones();
    const int32_t zone = Vexo::zonescripts;
    struct Cas {
        int32_t debut, nombre;
    };
    const Cas cas[] = {{1, 3}, {100, 4096}, {4095, 2}, {4000, 9000}, {1, Vexo::taillecode - 2}};
    for (const Cas& c : cas) {
        std::vector<int32_t> dedans;
        for (int32_t p = c.debut; p < c.debut + c.nombre; p += 1500)
            dedans.push_back(zone + p);
        dedans.push_back(zone + c.debut + c.nombre - 1);
        for (int32_t p : dedans)
            ASSERT_TRUE(Vexo::ecrireoctet(p, 7));
        const int32_t avant = zone + c.debut - 1, apres = zone + c.debut + c.nombre;
        ASSERT_TRUE(Vexo::ecrireoctet(avant, 9));
        ASSERT_TRUE(Vexo::ecrireoctet(apres, 9));

        Vexo::effacerbloc(zone + c.debut, c.nombre);

        for (int32_t p : dedans)
            EXPECT_EQ(Vexo::lireoctet(p), 0)
                << "block " << c.debut << "+" << c.nombre << ", byte " << p - zone;
        EXPECT_EQ(Vexo::lireoctet(avant), 9) << "block " << c.debut << "+" << c.nombre;
        EXPECT_EQ(Vexo::lireoctet(apres), 9) << "block " << c.debut << "+" << c.nombre;
        Vexo::effacerbloc(avant, c.nombre + 2);
    }
}

} // namespace
