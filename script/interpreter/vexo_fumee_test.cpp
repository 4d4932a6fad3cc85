/*
 * Runs a two-line script and checks its result, then compiles the same script and prints its
 * bytes.
 */
#include <gtest/gtest.h>

#include "script/interpreter/essais.h"

TEST(Fumee, AffectationSimple) {
    int e = essais::lancer({"a = 2 + 3 * 4\nb$(X, x)\n"});
    EXPECT_EQ(e, 0);
    // Operators apply left to right without precedence: 2 + 3 = 5, then 5 * 4 = 20, not 14.
    EXPECT_EQ(essais::nombre("a"), 20);
}
#include <cstdio>
TEST(Fumee, Octets) {
    int e = essais::compiler({"a = 2 + 3 * 4\nb$(X, x)\n"});
    std::printf("etat %d ligne %d adr %d lg %d\n", e, Vexo::lignecompil, Vexo::adressescript(10), Vexo::longueurscript(10));
    int32_t t = Vexo::adressescript(10);
    int l = Vexo::longueurscript(10);
    // A length of 88 or less prints no bytes.
    for (int i = 88; i < l; ++i) std::printf("%02X ", Vexo::lireoctet(t + i));
    std::printf("\n");
}
