#include "script/compiler/stockscripts.h"

#include <gtest/gtest.h>

#include "script/compiler/testoutils.h"

namespace
{

int32_t entree(int i, int champ)
{
    return Vexo::repscripts + i * Vexo::EntreeScript::taille + champ;
}

TEST(CompilateurStock, ScriptsLieInDirectoryOrder)
{
    essai::reinitialiser();
    ASSERT_EQ(essai::compiler("x=1", 10), 0);
    ASSERT_EQ(essai::compiler("LOOP(A,2)", 20), 0);
    ASSERT_EQ(essai::compiler("y=2", 30), 0);
    EXPECT_EQ(Vexo::nbscripts, 3);
    EXPECT_EQ(Vexo::adressescript(10), Vexo::zonescripts);
    EXPECT_EQ(Vexo::adressescript(20), Vexo::zonescripts + Vexo::longueurscript(10));
    EXPECT_EQ(Vexo::adressescript(30), Vexo::adressescript(20) + Vexo::longueurscript(20));
    EXPECT_EQ(Vexo::finscripts, Vexo::adressescript(30) + Vexo::longueurscript(30));
    EXPECT_EQ(Vexo::lirecourt(entree(2, Vexo::EntreeScript::numero)), 30);
    EXPECT_EQ(Vexo::lirelong(entree(2, Vexo::EntreeScript::position)), Vexo::adressescript(30));
    EXPECT_EQ(Vexo::adresselocale(20, 3), Vexo::adressescript(20) + 6 + 24);
}

TEST(CompilateurStock, ReplacingAScriptMovesTheOnesBehind)
{
    essai::reinitialiser();
    ASSERT_EQ(essai::compiler("x=1", 10), 0);
    ASSERT_EQ(essai::compiler("x=1", 20), 0);
    ASSERT_EQ(essai::compiler("LOOP(A,2)\nENDLOOP(A)", 30), 0);
    const auto trente = essai::script(30);

    ASSERT_EQ(essai::compiler("x=1\ny=2\nz=3", 20), 0); // longer
    EXPECT_EQ(essai::script(30), trente);
    EXPECT_EQ(Vexo::adressescript(30), Vexo::adressescript(20) + Vexo::longueurscript(20));
    EXPECT_EQ(Vexo::finscripts, Vexo::adressescript(30) + Vexo::longueurscript(30));

    ASSERT_EQ(essai::compiler("", 20), 0);         // nothing to install: the old one stays
    ASSERT_EQ(essai::compiler("! vide\n", 20), 0); // shorter
    EXPECT_EQ(essai::script(30), trente);
    EXPECT_EQ(Vexo::longueurscript(20), 88 + 10);
    for (int32_t p = Vexo::finscripts; p < Vexo::finscripts + 64; ++p)
        ASSERT_EQ(Vexo::lireoctet(p), 0) << p - Vexo::finscripts;
}

TEST(CompilateurStock, GapsInTheNumbersLeaveEmptyEntries)
{
    essai::reinitialiser();
    ASSERT_EQ(essai::compiler("x=1", 10), 0);
    ASSERT_EQ(essai::compiler("x=2", 40), 0);
    EXPECT_EQ(Vexo::nbscripts, 4);
    EXPECT_EQ(Vexo::adressescript(20), 0);
    EXPECT_EQ(Vexo::adressescript(30), 0);
    EXPECT_EQ(Vexo::adressescript(40), Vexo::zonescripts + Vexo::longueurscript(10));
    ASSERT_EQ(essai::compiler("y=3", 20), 0);
    EXPECT_EQ(Vexo::adressescript(40), Vexo::adressescript(20) + Vexo::longueurscript(20));
    EXPECT_EQ(essai::hex(essai::corps(40)), essai::hex(essai::octets("F3 0D 00 F0 01 E7 #2 F4 00")));
}

TEST(CompilateurStock, FullCodeAreaGivesStatus2AndKeepsTheStore)
{
    essai::reinitialiser();
    std::string grand;
    for (int i = 0; i < 2042; ++i)
        grand += "x=1\n";
    grand += "!a\n"; // 32,766 bytes
    for (int n = 10; n <= 100; n += 10)
        ASSERT_EQ(essai::compiler(grand, n), 0) << n;
    const int32_t fin = Vexo::finscripts;
    EXPECT_EQ(essai::compiler(grand, 110), 2);
    EXPECT_EQ(Vexo::finscripts, fin);
    EXPECT_EQ(Vexo::nbscripts, 10);
    EXPECT_EQ(Vexo::adressescript(110), 0);
}

TEST(CompilateurStock, EmptyingTheStore)
{
    essai::reinitialiser();
    ASSERT_EQ(essai::compiler("x=1", 10), 0);
    Vexo::viderstock();
    EXPECT_EQ(Vexo::nbscripts, 0);
    EXPECT_EQ(Vexo::finscripts, Vexo::zonescripts);
    EXPECT_EQ(Vexo::limitescripts, Vexo::zonescripts + 0x50000);
    EXPECT_EQ(Vexo::lireoctet(Vexo::zonescripts), 0);
    EXPECT_EQ(Vexo::lirecourt(entree(0, 0)), 0);
}

} // namespace
