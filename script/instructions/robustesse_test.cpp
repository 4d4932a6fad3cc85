// Damaged code: a program that uses every instruction of this folder, with
// bytes of its statements changed at random, runs to some status and never
// reads or writes outside the engine's state.
#include <random>

#include "script/compiler/stockscripts.h"
#include "script/instructions/essaisinstr.h"

namespace
{

using namespace essaisinstr;

class Robustesse : public Fixture
{
};

// The statements must compile and run to status 0 undamaged, since the test checks both before it
// changes a byte.
const char* programme = "TABLE(A, t, 5)\nTABLE(A, n$, 3, 2)\nVARIABLE(C, 20, 3, 7.5)\nVARIABLE(B, 20, 2, "
                        "a$)\nVARIABLE(G, 20, 4, 1, 1)\n"
                        "ALIAS(C, a$, 0, 2, 1, r)\nALIAS(E, 1)\nALIAS(G, 2, a$)\nALIAS(D, a$, s, k, i)\n"
                        "EVENT(B, 0, 20, 100)\nEVENT(C, 0, 0, 3, 4, 10)\nEVENT(D, 0, 1, 0, 1,oui)\nEVENT(H, "
                        "0, 3, 1, h)\nEVENT(J, 0, e$)\n"
                        "EVENT(M, 0, 1, m)\nCLOCK(D, 0, 100, 20, 7)\nCLOCK(E, 0, 1)\nCLOCK(J, 0, s, "
                        "b)\nCLOCK(L, 75, c$)\nCLOCK(K, 0)\n"
                        "CHOICE(A, 1, n$[1, 1],un,deux)\nCHOICE(E, 3, 7, p, -6, 10)\nCHOICE(I, "
                        "a$,x,y)\nSCRIPT(B, 1, b$)\n#\n[V1] [V0$]\n#\n"
                        "SCRIPTTOOL(F,txt)\nSCRIPTTOOL(G, g$)\nMANAGER(C, 0, 1, 4, c)\nMANAGER(E, 1, 2, "
                        "9)\nMANAGER(H, 1, 1, h$)\n"
                        "MANAGER(I, 5, 2.75)\nMATHTOOLS(A, 4, 2, [v0+1]*2)\nMATHTOOLS(E, 4, 5, "
                        "f)\nMATHTOOLS(W, 1, 1, 256, 1, w)\n"
                        "MATHTOOLS(I, -1, x$)\nMATHTOOLS(B, 4, y$, z)\n";

// A host that stops the run whenever it is asked to yield or to watch.
struct HoteArret : HoteEssai {
    // Setting escprg asks the run to end, so a damaged statement that waits or loops does not hold
    // up the test once the host is called.
    void ceder(int) override { Vexo::escprg = 1; }
    void surveiller() override { Vexo::escprg = 1; }
};

TEST_F(Robustesse, DamagedStatementsNeverCrash)
{
    ASSERT_EQ(essais::compiler({programme, "SUBROUTINE(7, 100)\nx = V0\nENDSUB(A)\n"}), 0);
    const int32_t tete = Vexo::adressescript(10);
    const int32_t longueur = Vexo::longueurscript(10);
    // Also keeps the range of position valid, whose lower bound is 88.
    ASSERT_GT(longueur, 200);
    std::vector<uint8_t> original(static_cast<std::size_t>(longueur));
    for (int32_t i = 0; i < longueur; ++i)
        original[static_cast<std::size_t>(i)] = Vexo::lireoctet(tete + i);
    // The undamaged run shows that the statements work, so later statuses come from the changed
    // bytes.
    Vexo::executer(10, 1);
    ASSERT_EQ(Vexo::etatexec, 0);

    HoteArret arret;
    Vexo::fixerhote(&arret);
    // The fixed seed repeats the same damage at each launch, so a failure can be reproduced.
    std::mt19937 hasard(12345);
    std::uniform_int_distribution<int32_t> position(88, longueur - 2);
    std::uniform_int_distribution<int> octet(0, 255);
    for (int essai = 0; essai < 3000; ++essai) {
        // Every pass starts from the intact bytes; otherwise damage would pile up from one pass to
        // the next.
        for (int32_t i = 0; i < longueur; ++i)
            Vexo::ecrireoctet(tete + i, original[static_cast<std::size_t>(i)]);
        // One to four bytes change per pass: essai 0 changes one, essai 3 four. A draw may hit the
        // same place twice or write the value already there.
        for (int k = 0; k < 1 + essai % 4; ++k)
            Vexo::ecrireoctet(tete + position(hasard), octet(hasard));
        // The host may have set it during the pass before, and it must not end this run at once.
        Vexo::escprg = 0;
        Vexo::executer(10, 1);
        // Any status in 0 to 10 passes, as damage may still leave a valid statement.
        EXPECT_TRUE(Vexo::etatexec >= 0 && Vexo::etatexec <= 10);
    }
    // arret is local to this test, so the fixture's host is put back before it goes out of scope.
    Vexo::fixerhote(&hote);
    Vexo::escprg = 0;
}

} // namespace
