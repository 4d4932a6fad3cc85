// Damaged code never crashes the interpreter: random bytes in a script slot,
// and valid programs with random bytes changed, run with a fixed seed and a
// bounded number of rounds. A run that never ends is stopped by the stop
// flag. VEXO_FUZZ_TOURS raises the number of rounds for a longer run by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>

#include "script/interpreter/essais.h"

namespace
{

int surveillances = 0;

void installerbrut(int numero, const std::vector<uint8_t>& corps)
{
    std::vector<uint8_t> s(88, 0);
    s[0] = 0xFE;
    s[1] = 0xF2;
    s[2] = static_cast<uint8_t>(numero);
    s.insert(s.end(), corps.begin(), corps.end());
    s.push_back(0);
    s[4] = static_cast<uint8_t>(s.size() & 0xFF);
    s[5] = static_cast<uint8_t>(s.size() >> 8);
    Vexo::effacerbloc(Vexo::tamponcompil, 65536);
    std::memcpy(Vexo::memoire.data() + Vexo::tamponcompil, s.data(), s.size());
    Vexo::installescript();
}

std::vector<uint8_t> corpsde(int numero)
{
    int32_t t = Vexo::adressescript(numero);
    int l = Vexo::longueurscript(numero);
    std::vector<uint8_t> c;
    for (int i = 88; i < l - 1; ++i)
        c.push_back(Vexo::lireoctet(t + i));
    return c;
}

const char* const modeles[] = {
    "a = 2 + 3 * (4 - ABS(-1)) / MAX(1, 2)\nLOOP(A, 3)\nb = b + PN(2, a)\nENDLOOP(A)\nIF(C, a < 3)\nc = "
    "1\nELSE(A)\nc = 2\nENDIF(A)\n",
    "s$(X,abc,def)\ns$(T,1.5)\ns$(L,n)\ns$(G,m)\ns$(Y,0,1,k)\nt$(Z,0,1,0)\nCONDITION(F, s$, 2, b, x, y, "
    "u$)\n",
    "CALL(A, 20, 1, 2)\nMARKER(D, 0, 3)\nMARKER(A, 3)\nLOOP(G, 1)\nLOOP(C, c)\nENDLOOP(F, 4, 1, "
    "k)\nRETURN(B)\n",
};
const char* const appele = "SUBROUTINE(1)\nV2 = V1 * 2\nRETURN(A, 0, V2)\nENDSUB(A)\n";

void lancerprotege()
{
    surveillances = 0;
    Vexo::escprg = 0;
    Vexo::executer(10, 1);
    Vexo::escprg = 0;
    Vexo::drapfin = 0;
}

TEST(Fuzz, OctetsAuHasardEtProgrammesAbimes)
{
    int tours = 3000;
    if (const char* t = std::getenv("VEXO_FUZZ_TOURS"))
        tours = std::atoi(t);
    // Never yields; stops a run that the watch has seen twice.
    struct Hote : Vexo::HoteMoteur {
        void ceder(int) override {}
        void surveiller() override
        {
            if (++surveillances >= 2)
                Vexo::escprg = 1;
        }
    } hote;
    Vexo::fixerhotemoteur(&hote);
    std::mt19937 alea(20261217);
    std::vector<std::vector<uint8_t>> bases;
    for (const char* m : modeles) {
        ASSERT_EQ(essais::compiler({m, appele}), 0) << m;
        bases.push_back(corpsde(10));
    }
    ASSERT_EQ(essais::compiler({"a = 1\n", appele}), 0);
    int32_t tete20 = Vexo::adressescript(20);
    std::vector<uint8_t> script20(Vexo::memoire.begin() + tete20,
                                  Vexo::memoire.begin() + tete20 + Vexo::longueurscript(20));
    for (int tour = 0; tour < tours; ++tour) {
        std::vector<uint8_t> corps;
        if (tour % 3 == 0) {
            corps.resize(1 + alea() % 400);
            for (auto& b : corps) {
                // Lean towards the bytes the decoder cares about.
                uint32_t r = alea();
                b = (r & 1) ? static_cast<uint8_t>(0xA0 + (r >> 8) % 0x60) : static_cast<uint8_t>(r >> 8);
            }
        } else {
            corps = bases[static_cast<std::size_t>(tour) % bases.size()];
            int changements = 1 + static_cast<int>(alea() % 6);
            for (int k = 0; k < changements; ++k)
                corps[alea() % corps.size()] = static_cast<uint8_t>(alea());
        }
        Vexo::razinterpreteur(0);
        Vexo::creervariable("a", 0);
        Vexo::creervariable("s$", 9);
        installerbrut(10, corps);
        std::memcpy(Vexo::memoire.data() + Vexo::tamponcompil, script20.data(), script20.size());
        Vexo::installescript();
        lancerprotege();
        int e = Vexo::etatexec;
        EXPECT_TRUE(e == 0 || e == 1 || e == 2 || e == 3 || e == 5 || e == 6 || e == 10)
            << "tour " << tour << " etat " << e;
        EXPECT_EQ(Vexo::drapaffectation, 0);
    }
    Vexo::fixerhotemoteur(nullptr);
}

} // namespace
