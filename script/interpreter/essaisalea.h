// Test helpers: the corpus of damaged code, rounds of random bytes and of
// valid programs with random bytes changed, drawn from a fixed seed. The
// fuzz test and the comparison of the two run paths draw the same rounds.
#pragma once

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "script/interpreter/essais.h"

namespace essais
{

class CorpusAleatoire
{
public:
    // Compiles the model programs; false when one does not compile.
    bool preparer()
    {
        static const char* const modeles[] = {
            "a = 2 + 3 * (4 - ABS(-1)) / MAX(1, 2)\nLOOP(A, 3)\nb = b + PN(2, a)\nENDLOOP(A)\nIF(C, a < "
            "3)\nc = 1\nELSE(A)\nc = 2\nENDIF(A)\n",
            "s$(X,abc,def)\ns$(T,1.5)\ns$(L,n)\ns$(G,m)\ns$(Y,0,1,k)\nt$(Z,0,1,0)\nCONDITION(F, s$, 2, b, "
            "x, y, u$)\n",
            "CALL(A, 20, 1, 2)\nMARKER(D, 0, 3)\nMARKER(A, 3)\nLOOP(G, 1)\nLOOP(C, c)\nENDLOOP(F, 4, 1, "
            "k)\nRETURN(B)\n",
        };
        const char* const appele = "SUBROUTINE(1)\nV2 = V1 * 2\nRETURN(A, 0, V2)\nENDSUB(A)\n";
        alea.seed(20261217);
        bases.clear();
        for (const char* m : modeles) {
            if (compiler({m, appele}) != 0)
                return false;
            bases.push_back(corpsde(10));
        }
        if (compiler({"a = 1\n", appele}) != 0)
            return false;
        const int32_t tete20 = Vexo::adressescript(20);
        script20.assign(Vexo::memoire.begin() + tete20,
                        Vexo::memoire.begin() + tete20 + Vexo::longueurscript(20));
        return true;
    }

    // The statements of the next round's script 10.
    std::vector<uint8_t> tirer(int tour)
    {
        std::vector<uint8_t> corps;
        if (tour % 3 == 0) {
            corps.resize(1 + alea() % 400);
            for (auto& b : corps) {
                // Lean towards the bytes the decoder cares about.
                uint32_t r = alea();
                b = (r & 1) ? static_cast<uint8_t>(0xA0 + (r >> 8) % 0x60) : static_cast<uint8_t>(r >> 8);
            }
            return corps;
        }
        corps = bases[static_cast<std::size_t>(tour) % bases.size()];
        int changements = 1 + static_cast<int>(alea() % 6);
        for (int k = 0; k < changements; ++k)
            corps[alea() % corps.size()] = static_cast<uint8_t>(alea());
        return corps;
    }

    // An empty store with the round's script 10 and the called script 20.
    void installer(const std::vector<uint8_t>& corps) const
    {
        Vexo::razinterpreteur(0);
        Vexo::creervariable("a", 0);
        Vexo::creervariable("s$", 9);
        installerbrut(10, corps);
        std::memcpy(Vexo::memoire.data() + Vexo::tamponcompil, script20.data(), script20.size());
        Vexo::installescript();
    }

    // Statements installed as script `numero` behind a sound head.
    static void installerbrut(int numero, const std::vector<uint8_t>& corps)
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

private:
    static std::vector<uint8_t> corpsde(int numero)
    {
        int32_t t = Vexo::adressescript(numero);
        int l = Vexo::longueurscript(numero);
        std::vector<uint8_t> c;
        for (int i = 88; i < l - 1; ++i)
            c.push_back(Vexo::lireoctet(t + i));
        return c;
    }

    std::mt19937 alea;
    std::vector<std::vector<uint8_t>> bases;
    std::vector<uint8_t> script20;
};

} // namespace essais
