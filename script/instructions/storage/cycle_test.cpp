// What each event of the engine does to the stores: kept or erased, one
// row per event, with `gardedonnees` 0 and 1 where it matters.
#include "script/instructions/storage/essaisstockage.h"
#include "script/instructions/storage/outilsstockage.h"

namespace
{

using namespace essaisstockage;
using namespace Vexo;

// Every store holds something, the copy buffers included, and area 7 is
// selected.
void remplir()
{
    tablesdonnees.assign(3, TableDonnees{});
    tablesdonnees[2].textes[0] = {"", "x"};
    stockage::fixertablevar(4, {"a", ""});
    casiersvar = {"c", ""};
    tamponcopietextes = {"", "t"};
    tamponcopienombres = {0, 1};
    capacitepiles = 10;
    for (Pile& p : piles) {
        p.nombres.assign(11, 1.0);
        p.textes.assign(11, "p");
        p.nbnombres = p.nbtextes = 3;
    }
    for (ZoneMemoire& z : zonesmemoire)
        z.octets.assign(16, 1);
    zonechoisie = 8;
    formatchoisi = 2;
}

// What a row expects: true when the store is as `remplir` left it, false
// when it is erased.
struct Ligne {
    const char* evenement;
    int16_t garde;
    bool donnees, tablesvar, tampons, piles, zones04, zones59, selection;
};
void PrintTo(const Ligne& l, std::ostream* os)
{
    *os << l.evenement << " garde " << l.garde;
}

// Runs a program: compiled first (the reset before a run), then the stores
// are filled and the program runs.
void programme(const std::string& source)
{
    ASSERT_EQ(essais::compiler({source}), 0);
    remplir();
    executer(10, 1);
    ASSERT_EQ(etatexec, 0);
}

// The run-time window's clean-up at the end of a run: the engine
// initialisation, then the steps registered for it.
void finexecution()
{
    initmoteur();
    lancerfinexecution();
}

void evenement(const std::string& nom)
{
    if (nom == "demarrage") {
        remplir();
        stockagesdepart();
    } else if (nom == "razinterpreteur") {
        remplir();
        razinterpreteur(1);
    } else if (nom == "initmoteur") {
        remplir();
        initmoteur();
    } else if (nom == "fin") {
        remplir();
        finexecution();
    } else if (nom == "lanceur") {
        remplir();
        liberergardedonnees();
    } else {
        programme(nom + "\n"); // MANAGER(A, n) or MEMORY(P)
    }
}

class Cycle : public Fixture, public ::testing::WithParamInterface<Ligne>
{
};

TEST_P(Cycle, StoresKeptOrErased)
{
    const Ligne& l = GetParam();
    gardedonnees = l.garde;
    evenement(l.evenement);
    EXPECT_EQ(nbtablesdonnees() == 2, l.donnees) << "data tables";
    if (!l.donnees) {
        EXPECT_TRUE(tablesdonnees.empty());
    }
    EXPECT_EQ(!tablesvar[4].empty() && !casiersvar.empty(), l.tablesvar) << "variable tables";
    if (!l.tablesvar) {
        EXPECT_TRUE(tablesvar[4].empty() && !tablesvarpresentes[4] && casiersvar.empty());
    }
    EXPECT_EQ(!tamponcopietextes.empty() && !tamponcopienombres.empty(), l.tampons) << "copy buffers";
    EXPECT_EQ(capacitepiles == 10, l.piles) << "stacks";
    if (!l.piles) {
        for (const Pile& p : piles)
            EXPECT_TRUE(p.nombres.empty() && p.textes.empty() && p.nbnombres == 0 && p.nbtextes == 0);
    }
    for (std::size_t a = 0; a < 10; ++a)
        EXPECT_EQ(!zonesmemoire[a].octets.empty(), a < 5 ? l.zones04 : l.zones59) << "area " << a;
    EXPECT_EQ(zonechoisie == 8 && formatchoisi == 2, l.selection) << "selection";
    if (!l.selection) {
        EXPECT_TRUE(zonechoisie == 0 && formatchoisi == 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Evenements, Cycle,
    ::testing::Values(
        //   event                 garde  tables vartab buffers stacks areas0-4 areas5-9 selection
        Ligne{"demarrage", 0, false, false, false, false, false, false, false},
        Ligne{"razinterpreteur", 0, true, true, true, true, false, true, false},
        Ligne{"initmoteur", 0, true, false, false, true, true, true, false},
        Ligne{"fin", 0, false, false, false, false, false, false, false},
        Ligne{"fin", 1, true, false, false, true, false, false, false},
        Ligne{"MANAGER(A, 1)", 0, true, true, true, false, true, true, true},
        Ligne{"MANAGER(A, 2)", 0, true, false, true, true, true, true, true},
        Ligne{"MANAGER(A, 3)", 0, false, true, true, true, true, true, true},
        Ligne{"MANAGER(A, 5)", 0, false, false, true, false, true, true, true},
        Ligne{"MANAGER(A, 0)", 0, true, true, true, true, true, true, true},
        Ligne{"lanceur", 1, false, false, true, false, true, true, true},
        Ligne{"lanceur", 0, true, true, true, true, true, true, true},
        Ligne{"MEMORY(P)", 0, true, true, true, true, false, false, false}));

// The launcher's start chooser puts the flag back; the end of a run keeps it.
TEST_F(Fixture, LauncherClearsTheKeepFlag)
{
    gardedonnees = 1;
    finexecution();
    EXPECT_EQ(gardedonnees, 1);
    liberergardedonnees();
    EXPECT_EQ(gardedonnees, 0);
}

} // namespace
