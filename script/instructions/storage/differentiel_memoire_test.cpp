// MEMORY C to I and K to O leave the same state from the decoded forms
// as from the bytes alone, the areas included, after every statement:
// every format and format numbers out of range, values that do not fit,
// offsets out of the area, negative, fractional or beyond 32 bits, areas
// never made, freed or made anew smaller between two statements, the
// cursor of the sequential mode, destinations that are locals, elements or
// variables of another kind by the run; sizes, cursors set, block copies
// in and out of range, texts written and read at offsets, the area that
// MEM reads; the watch falling on each statement of a loop of them in
// turn; and loops of D and of E that the passes run, reads refused among
// them, with the watch on each of their statements.
#include "script/instructions/essaisdeuxchemins.h"
#include "script/instructions/storage/essaiszones.h"
#include "script/instructions/storage/stockage.h"

#include <algorithm>
#include <vector>

namespace
{

using CasDifferentiel = essaisinstr::ProgrammeNomme;
using essaiszones::comparerenpasses;
using essaiszones::enpasses;
using essaiszones::noterzones;

// MESSAGEBOX's stand-in: the whole state with the areas taken.
void regarderzones()
{
    essais::Instantane i = essais::prendre(false);
    noterzones(i);
    essaisregards::vus.push_back(std::move(i));
    Vexo::lirelettre();
    --Vexo::ptrinstr;
    Vexo::passerenonce();
}

// The watch's view with the areas.
struct HoteZones : essaisinstr::HoteEssai {
    void surveiller() override
    {
        essais::Instantane i = essais::prendre(false);
        noterzones(i);
        essaisinstr::vus.push_back(essais::valeursenligne(i));
    }
};

class DifferentielMemoire : public essaisinstr::DeuxChemins<HoteZones>
{
protected:
    void SetUp() override
    {
        essaisinstr::DeuxChemins<HoteZones>::SetUp();
        Vexo::installerinstructionsstockage();
        Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, regarderzones);
    }
};

void comparerzonesvides(const CasDifferentiel* debut, const CasDifferentiel* fin)
{
    for (const CasDifferentiel* c = debut; c != fin; ++c) {
        int compile = -1;
        // Each run begins with no area, as the one before it would leave them.
        EXPECT_EQ(essaisregards::deuxchemins(c->scripts, compile, Vexo::effacerzones), "") << c->nom;
        EXPECT_EQ(compile, 0) << c->nom;
    }
}

TEST_F(DifferentielMemoire, EcrituresEtLectures)
{
    const CasDifferentiel cas[] = {
        {"formats",
         {"MEMORY(B, 1, 40, ok)\nx = 3\nMEMORY(D, 1, 0, 0, 200)\nMEMORY(D, 1, 0, 1, 256)\n"
          "MEMORY(D, 1, 0, 2, -1)\nMEMORY(D, 1, 0, 3, 7.9)\nMEMORY(D, 1, 1, 4, 40000)\nMEMORY(D, 1, 1, 6, "
          "65536)\n"
          "MEMORY(D, 1, 1, 8, -2)\nMEMORY(D, 1, 2, 10, -x * 1000000)\nMEMORY(D, 1, 2, 14, 3000000000)\n"
          "MEMORY(D, 1, 2, 18, 0 / 0)\nMEMORY(D, 1, 3, 22, x / 7)\nMEMORY(D, 1, 3, 30, 1E300 * 1E300)\n"
          "MEMORY(E, 1, 0, 0, a)\nMEMORY(E, 1, 1, 4, b)\nMEMORY(E, 1, 1, 8, c)\nMEMORY(E, 1, 2, 10, d)\n"
          "MEMORY(E, 1, 2, 14, e)\nMEMORY(E, 1, 3, 22, f)\nMEMORY(E, 1, 3, 30, g)\nMEMORY(E, 1, 2, 1, h)\n"}},
        {"formats_bornes",
         {"MEMORY(B, 2, 20, ok)\nMEMORY(D, 2, -1, 0, 300)\nMEMORY(D, 2, 9, 4, 1.5)\nMEMORY(D, 2, 2.9, 12, "
          "70000)\n"
          "MEMORY(D, 2, 0 / 0, 16, 5)\nMEMORY(E, 2, -4, 0, a)\nMEMORY(E, 2, 3.99, 4, b)\nMEMORY(E, 2, 1.5, "
          "12, "
          "c)\n"
          "MEMORY(E, 2, 0 / 0, 16, d)\n"}},
        {"zones_bornes",
         {"MEMORY(B, 0, 16, ok)\nMEMORY(B, 9, 16, ok)\nMEMORY(D, -3, 0, 0, 11)\nMEMORY(D, 14, 0, 1, 12)\n"
          "MEMORY(D, 0.7, 0, 2, 13)\nMEMORY(D, 9.5, 0, 3, 14)\nMEMORY(D, 0 / 0, 0, 4, 15)\nMEMORY(E, -1, 0, "
          "0, "
          "a)\n"
          "MEMORY(E, 22, 0, 1, b)\nMEMORY(E, 0.2, 0, 2, c)\n"}},
        {"positions",
         {"MEMORY(B, 1, 16, ok)\nMEMORY(D, 1, 0, -1, 9)\nMEMORY(D, 1, 0, -0.5, 8)\nMEMORY(D, 1, 0, 3.9, 7)\n"
          "MEMORY(D, 1, 2, 12, 6)\nMEMORY(D, 1, 2, 13, 5)\nMEMORY(D, 1, 3, 8, 4)\nMEMORY(D, 1, 3, 9, 3)\n"
          "MEMORY(D, 1, 0, 5000000000, 2)\nMEMORY(D, 1, 0, -5000000000, 2)\nMEMORY(D, 1, 0, 0 / 0, 1)\n"
          "a = 77\nb = 77\nc = 77\nd = 77\nMEMORY(E, 1, 0, -1, a)\nMEMORY(E, 1, 0, -0.9, b)\nMEMORY(E, 1, 2, "
          "13, c)\n"
          "MEMORY(E, 1, 3, 9, d)\nMEMORY(E, 1, 0, 15.5, e)\nMEMORY(E, 1, 0, 16, f)\nMEMORY(E, 1, 0, 1E10, "
          "g)\n"}},
        {"absente_effacee_refaite",
         {"a = 5\nMEMORY(E, 3, 0, 0, a)\nMEMORY(D, 3, 0, 0, 1)\nMEMORY(B, 3, 64, ok)\nMEMORY(D, 3, 2, 40, "
          "123456)\n"
          "MEMORY(E, 3, 2, 40, b)\nMEMORY(A, 3, 0)\nc = 9\nMEMORY(E, 3, 2, 40, c)\nMEMORY(D, 3, 2, 40, 1)\n"
          "MEMORY(B, 3, 64, ok)\nMEMORY(D, 3, 2, 40, 654321)\nMEMORY(B, 3, 16, ok)\nd = 9\nMEMORY(E, 3, 2, "
          "40, d)\n"
          "MEMORY(D, 3, 2, 40, 7)\nMEMORY(D, 3, 2, 12, 7)\nMEMORY(E, 3, 2, 12, e)\nMEMORY(A, 3, "
          "1)\nMEMORY(E, "
          "3, 2, 12, f)\n"}},
        {"curseur",
         {"MEMORY(B, 4, 16, ok)\nMEMORY(L, 4, 1)\nMEMORY(D, 4, 2, 99, 1)\nMEMORY(D, 4, 3, -5, 2.5)\n"
          "MEMORY(D, 4, 2, 0, 3)\nMEMORY(D, 4, 0, 0, 4)\nMEMORY(D, 4, 0, 0, 5)\nMEMORY(D, 4, 0, 0, 6)\n"
          "MEMORY(D, 4, 1, 0, 7)\nMEMORY(N, 4, 0)\nMEMORY(E, 4, 2, 50, a)\nMEMORY(E, 4, 3, 50, b)\n"
          "MEMORY(E, 4, 1, 50, c)\nMEMORY(E, 4, 0, 50, d)\nMEMORY(E, 4, 0, 50, e)\nMEMORY(E, 4, 1, 50, f)\n"
          "MEMORY(M, 4, m)\nMEMORY(L, 4, 0)\nMEMORY(E, 4, 2, 4, g)\nMEMORY(M, 4, n)\n"}},
        {"boucles",
         {"MEMORY(B, 1, 800, ok)\nLOOP(A, 3)\ni = 0\nLOOP(G, 0)\nMEMORY(D, 1, 2, i * 4, i * 3 + s)\n"
          "ENDLOOP(F, 199, 1, i)\ni = 0\nLOOP(G, 0)\nMEMORY(E, 1, 2, i * 4, v)\ns = s + v\nENDLOOP(F, 205, "
          "1, "
          "i)\n"
          "ENDLOOP(A)\n"}},
        {"locales",
         {"MEMORY(B, 5, 32, ok)\nCALL(A, 20, 2, 12, 7.5)\n",
          "MEMORY(D, 5, V1, V2, V3)\nMEMORY(D, 5, 0, V2 + 8, -V3)\nMEMORY(E, 5, V1, V2, V4)\n"
          "MEMORY(E, 5, 3, V2 - 12, V1)\nMEMORY(E, 5, 2, 100, V2)\nMEMORY(E, 5, 2, V2 + 8, V3)\n"
          "MEMORY(B, 6, 16, ok)\nMEMORY(A, 6, 0)\nMEMORY(E, 6, 2, 0, V4)\nx = V1 + V2 + V3 + "
          "V4\nENDSUB(A)\n"}},
        {"elements",
         {"MEMORY(B, 1, 16, ok)\nTABLE(A, u, 3)\nu[1] = 4\nMEMORY(D, 1, 2, u[1], 99)\nMEMORY(D, 1, 0, 0, "
          "u[1])\n"
          "MEMORY(E, 1, 2, u[1], u[2])\nMEMORY(E, 1, 0, 0, u[3])\n"}},
        {"refusees_de_chaque_sorte",
         {"MEMORY(B, 1, 16, ok)\nk = 99\na = 1\nMEMORY(E, 1, 0, k, a)\nMEMORY(E, 1, 0, -k, a)\n"
          "MEMORY(E, 1, 2, k / 2, a)\nMEMORY(E, 1, 0, 16, a)\nCALL(A, 20, 40)\n",
          "MEMORY(E, 1, 0, V1, V2)\nMEMORY(E, 1, 1, -V1, V1)\nENDSUB(A)\n"}},
        {"hasard",
         {"MEMORY(B, 1, 16, ok)\nMEMORY(D, 1, 2, 4, 77)\na = 1\nb = 2\nc = 3\nd = 4\n"
          "MEMORY(E, 1, 0, HAZ(32), a)\nMEMORY(E, 1, 2, HAZ(32), b)\nMEMORY(E, 1, 0, 4 + HAZ(24), c)\n"
          "MEMORY(E, 1, 1, HAZ(32), d)\nMEMORY(E, 1, 0, HAZ(32), e)\nMEMORY(E, 1, 2, 3 + HAZ(4), f)\n"}},
        {"fonctions_des_zones",
         {"MEMORY(B, 1, 16, ok)\nMEMORY(D, 1, 2, 0, 258)\nMEMORY(O, 1, 0)\nMEMORY(D, 1, 0, MEM(0), 9)\n"
          "MEMORY(L, 1, 1)\nMEMORY(D, 1, 0, 0, COL(0))\nMEMORY(E, 1, 0, COL(1), a)\nMEMORY(M, 1, m)\n"}},
    };
    comparerzonesvides(std::begin(cas), std::end(cas));
}

TEST_F(DifferentielMemoire, TaillesCurseursCopiesEtChoix)
{
    const CasDifferentiel cas[] = {
        {"tailles",
         {"MEMORY(C, 1, a)\nMEMORY(B, 1, 20, ok)\nMEMORY(B, 9, 17, ok)\nMEMORY(C, 1.9, b)\nMEMORY(C, -2, c)\n"
          "MEMORY(C, 11.5, d)\nMEMORY(C, 0 / 0, e)\nx = 1\nMEMORY(C, x, f)\n"}},
        {"curseurs",
         {"MEMORY(M, 1, a)\nMEMORY(N, 1, 5)\nMEMORY(B, 1, 20, ok)\nMEMORY(N, 1, 7.8)\nMEMORY(M, 1, b)\n"
          "MEMORY(N, 1, 100)\nMEMORY(M, 1, c)\nMEMORY(N, 1, -3)\nMEMORY(M, 1, d)\nMEMORY(N, 1, 0 / 0)\n"
          "MEMORY(M, 1, e)\nMEMORY(N, 1, 9)\nMEMORY(L, 1, 1)\nMEMORY(M, 1, f)\nMEMORY(N, 1, 19)\n"
          "MEMORY(D, 1, 0, 0, 5)\nMEMORY(M, 1.5, g)\nMEMORY(L, 1, 5)\nMEMORY(L, 1, -1)\nMEMORY(L, 1, 0.9)\n"
          "MEMORY(L, 12, 1)\nMEMORY(L, 0 / 0, 1)\nMEMORY(M, 14, h)\nMEMORY(N, -5, 3)\n"}},
        {"copies",
         {"MEMORY(K, 1, 0, 2, 0, 4, a)\nMEMORY(B, 1, 16, ok)\nMEMORY(K, 1, 0, 2, 0, 4, b)\nMEMORY(B, 2, 16, "
          "ok)\n"
          "MEMORY(D, 1, 3, 0, 1.5)\nMEMORY(D, 1, 3, 8, -7)\nMEMORY(K, 1, 0, 2, 4, 8, c)\nMEMORY(K, 1, 0, 1, "
          "3, 12, d)\n"
          "MEMORY(K, 1, 0, 2, 0, 0, e)\nMEMORY(K, 1, 0, 2, 0, -4, f)\nMEMORY(K, 1, -1, 2, 0, 4, g)\n"
          "MEMORY(K, 1, 0, 2, 9, 8, h)\nMEMORY(K, 1, 8.9, 2, 0.5, 8.9, i)\nMEMORY(K, 1, 5000000000, 2, 0, 4, "
          "j)\n"
          "MEMORY(K, 1, 0, 2, 0, 0 / 0, k)\nMEMORY(K, 1, 0, 2, 0, 16, l)\nMEMORY(K, 1, 0, 2, 0, 17, m)\n"}},
        {"choix",
         {"MEMORY(O, 1, 2)\na = MEM(0)\nMEMORY(B, 1, 16, ok)\nMEMORY(D, 1, 2, 4, 77)\nMEMORY(O, 1, 2)\nb = "
          "MEM(4)\n"
          "MEMORY(O, 1, 9)\nc = MEM(4)\nMEMORY(O, 5, 2)\nd = MEM(4)\nMEMORY(O, 1.7, -1)\ne = MEM(4)\n"
          "MEMORY(B, 0, 16, ok)\nMEMORY(O, -1, 1)\nMEMORY(O, 0 / 0, 0 / 0)\nMEMORY(A, 0, 0)\nf = MEM(0)\n"}},
        {"locales",
         {"MEMORY(B, 3, 32, ok)\nCALL(A, 20, 3, 8, 1)\n",
          "MEMORY(C, V1, V4)\nMEMORY(N, V1, V2)\nMEMORY(M, V1, V5)\nMEMORY(K, V1, V3, V1, V2, V2, V6)\n"
          "MEMORY(L, V1, V3)\nMEMORY(O, V1, V3)\nMEMORY(M, V1, V3)\nx = V4 + V5 + V6\nENDSUB(A)\n"}},
    };
    comparerzonesvides(std::begin(cas), std::end(cas));
}

// F, G, H and I, run from their decoded statement: offsets at the first
// and the last byte, past them, negative, fractional, beyond 32 bits or not
// a number, areas never made, freed or out of range; texts empty, of one
// byte, filling the area to its last byte or one past it, literals, text
// variables and locals, elements of text tables of one and two indices;
// texts read up to a zero byte, to the last byte and to the ceiling; the
// cursor of the sequential mode; places that are locals, or numeric or
// literal (the handler's error stops both runs alike), and an element
// whose index its table refuses.
TEST_F(DifferentielMemoire, TextesDansLesZones)
{
    const std::string dix = "MEMORY(B, 1, 10, ok)\nMEMORY(B, 2, 16, ok)\n";
    const std::string table =
        "TABLE(A, c$, 3)\nc$[0](X, nord)\nc$[1](X, sud-ouest)\nc$[3](X, abcdefghijklmnop)\n"
        "TABLE(A, g$, 2, 2)\ng$[1, 2](X, xyz)\n";
    const CasDifferentiel cas[] = {
        {"bornes_de_h",
         {dix + "MEMORY(H, 2, 0, abcdefghijklmn)\nMEMORY(I, 2, 0, a$)\nMEMORY(H, 2, 1, abcdefghijklmn)\n"
                "MEMORY(I, 2, 0, b$)\nMEMORY(H, 2, 0, abcdefghijklmno)\nMEMORY(I, 2, 0, c$)\n"
                "MEMORY(H, 2, 15, x)\nMEMORY(I, 2, 15, d$)\nMEMORY(H, 2, 14, x)\nMEMORY(I, 2, 14, e$)\n"
                "MEMORY(H, 2, 16, x)\nMEMORY(H, 2, -1, x)\nMEMORY(H, 2, 3.9, yz)\nMEMORY(H, 2, -0.5, w)\n"
                "MEMORY(H, 2, 5000000000, w)\nMEMORY(H, 2, 0 / 0, w)\nMEMORY(H, 1, 2, )\n"
                "MEMORY(I, 2, 3, f$)\nMEMORY(I, 1, 0, g$)\nMEMORY(M, 2, m)\nMEMORY(M, 1, n)\n"}},
        {"bornes_de_i_et_g",
         {dix +
          "MEMORY(H, 1, 0, abcdefgh)\nMEMORY(D, 1, 0, 9, 65)\na$(X, avant)\nMEMORY(I, 1, 0, a$)\n"
          "b$(X, avant)\nMEMORY(I, 1, 9, b$)\nc$(X, avant)\nMEMORY(I, 1, 10, c$)\nMEMORY(I, 1, -1, c$)\n"
          "MEMORY(I, 1, 8, d$)\nMEMORY(D, 1, 0, 8, 66)\nMEMORY(I, 1, 2, e$)\nMEMORY(M, 1, m)\n"
          "MEMORY(G, 1, 0, f$)\nMEMORY(G, 1, 8, g$)\nMEMORY(G, 1, 9, h$)\nh$(X, avant)\n"
          "MEMORY(G, 1, 10, h$)\nMEMORY(G, 1, 0 / 0, h$)\nMEMORY(G, 1, 1E10, h$)\nMEMORY(M, 1, n)\n"}},
        {"f",
         {dix + "MEMORY(F, 1, 0, abc)\nMEMORY(F, 1, 9, z)\nMEMORY(F, 1, 10, y)\nMEMORY(F, 1, 3, )\n"
                "MEMORY(M, 1, m)\nt$(X, qrs)\nMEMORY(F, 1, 4, t$)\nMEMORY(I, 1, 0, a$)\n"}},
        {"zones_absentes_et_hors_bornes",
         {"a$(X, garde)\nMEMORY(H, 3, 0, abc)\nMEMORY(I, 3, 0, a$)\nMEMORY(G, 3, 0, a$)\nMEMORY(F, 3, 0, a)\n"
          "MEMORY(B, 0, 16, ok)\nMEMORY(B, 9, 16, ok)\nMEMORY(H, -2, 0, moins)\nMEMORY(H, 12.5, 0, plus)\n"
          "MEMORY(I, -7, 0, b$)\nMEMORY(I, 30, 0, c$)\nMEMORY(H, 0 / 0, 4, nan)\nMEMORY(I, 0.9, 4, d$)\n"
          "MEMORY(B, 4, 16, ok)\nMEMORY(H, 4, 0, abc)\nMEMORY(A, 4, 0)\nMEMORY(I, 4, 0, e$)\n"
          "MEMORY(H, 4, 0, abc)\nMEMORY(B, 4, 16, ok)\nMEMORY(I, 4, 0, f$)\n"}},
        {"plafond",
         {"MEMORY(B, 1, 40000, ok)\nMEMORY(B, 2, 32790, ok)\nt$(X, abcdefgh)\nLOOP(A, 12)\nt$(J, t$)\n"
          "ENDLOOP(A)\nt$(J, abcdefghijklmnop)\nt$(J, abcdefgh)\nMEMORY(H, 1, 0, t$)\nMEMORY(I, 1, 0, "
          "a$)\nMEMORY(M, 1, m)\n"
          "MEMORY(I, 1, 10, b$)\nMEMORY(M, 1, n)\nMEMORY(I, 1, 7300, c$)\nMEMORY(M, 1, o)\n"
          "u$(L, ua)\nu$(X, )\nMEMORY(K, 1, 0, 2, 0, 32790, k)\nMEMORY(I, 2, 0, d$)\nMEMORY(M, 2, p)\n"
          "MEMORY(I, 2, 3, e$)\nMEMORY(M, 2, q)\nMEMORY(I, 2, 4, f$)\nMEMORY(M, 2, r)\n"
          "a$(L, la)\nb$(L, lb)\nc$(L, lc)\nd$(L, ld)\ne$(L, le)\nf$(L, lf)\na$(X, )\nb$(X, )\nc$(X, )\n"
          "t$(X, )\n"}},
        {"sequentiel",
         {"MEMORY(B, 5, 24, ok)\nMEMORY(L, 5, 1)\nMEMORY(H, 5, 99, un)\nMEMORY(H, 5, -3, deux)\n"
          "MEMORY(F, 5, 0, t)\nMEMORY(H, 5, 0, )\nMEMORY(M, 5, m)\nMEMORY(N, 5, 0)\nMEMORY(I, 5, 50, a$)\n"
          "MEMORY(I, 5, 50, b$)\nMEMORY(G, 5, 7, c$)\nMEMORY(G, 5, 7, d$)\nMEMORY(I, 5, 0, e$)\n"
          "MEMORY(M, 5, n)\nMEMORY(L, 5, 0)\nMEMORY(G, 5, 4, f$)\nMEMORY(M, 5, o)\n"}},
        {"elements",
         {dix + table +
          "j = 1\nMEMORY(H, 2, 0, c$[j])\nMEMORY(I, 2, 0, a$)\nMEMORY(H, 2, 0, c$[j + 2])\n"
          "MEMORY(I, 2, 0, b$)\nMEMORY(H, 2, 0, c$[2])\nMEMORY(I, 2, 0, d$)\nk = 2\n"
          "MEMORY(H, 2, 4, g$[1, k])\nMEMORY(I, 2, 0, e$)\nMEMORY(F, 2, 1, c$[0])\n"
          "MEMORY(I, 2, 0, f$)\nMEMORY(H, 2, j * 3, c$[j * 3 - 2])\nMEMORY(I, 2, 0, h$)\n"}},
        {"element_refuse",
         {dix + table + "MEMORY(H, 2, 0, abc)\nj = 4\nMEMORY(H, 2, 0, c$[j])\nMEMORY(I, 2, 0, a$)\n"}},
        {"element_nan", {dix + table + "j = 0 / 0\nMEMORY(H, 2, 0, c$[j])\nMEMORY(I, 2, 0, a$)\n"}},
        {"locales",
         {dix + "a$(X, dehors)\nCALL(A, 20, 1, 3)\nMEMORY(I, 1, 0, b$)\n",
          "V1$(X, local)\nMEMORY(H, V1, V2, V1$)\nMEMORY(I, V1, V2, V2$)\nMEMORY(G, V1, V2 + 1, V3$)\n"
          "MEMORY(I, 1, 0, V4$)\nMEMORY(H, V1, 0, V2$)\nMEMORY(F, V1, V2, V3$)\nMEMORY(I, 1, V2, V5$)\n"
          "MEMORY(I, V1, 99, V6$)\nMEMORY(G, 1, 99, V7$)\na$(J, V2$)\nMEMORY(H, 1, 0, a$)\n"
          "MEMORY(I, 1, V1 + V2, V8$)\nENDSUB(A)\n"}},
        {"place_numerique", {dix + "MEMORY(H, 1, 0, abc)\nMEMORY(I, 1, 0, n)\nx = 1\n"}},
        {"place_litterale", {dix + "MEMORY(H, 1, 0, abc)\nMEMORY(G, 1, 0, abc)\nx = 1\n"}},
        {"place_element", {dix + table + "MEMORY(H, 1, 0, abc)\nMEMORY(I, 1, 0, c$[1])\nx = 1\n"}},
    };
    comparerzonesvides(std::begin(cas), std::end(cas));
}

// F, G, H and I of an area or an offset at the edges of the whole
// conversion (a zero of either sign, fractions on either side of 0, area 9
// and 10, 2^31 - 1 and 2^31 on either side, 2^63, NaN, the infinities),
// given as a variable and as it is written, at offsets and in the cursor
// mode.
TEST_F(DifferentielMemoire, TextesAuxBornesDesNombres)
{
    const char* const nombres[] = {
        "0 * -1",
        "0 - 0.5",
        "0.999",
        "9",
        "9.99",
        "10",
        "-1",
        "0 / 0",
        "1E300 * 1E300",
        "-1E300 * 1E300",
        "15",
        "15.5",
        "16",
        "2147483647",
        "2147483648",
        "-2147483648",
        "-2147483648.5",
        "-2147483649",
        "4294967298",
        "9223372036854775808",
        "-9223372036854775808",
    };
    std::vector<std::string> noms;
    std::vector<CasDifferentiel> cas;
    noms.reserve(std::size(nombres) * 2);
    for (const char* n : nombres)
        for (bool curseur : {false, true}) {
            std::string s = "MEMORY(B, 1, 16, ok)\nMEMORY(B, 9, 16, ok)\nMEMORY(B, 0, 16, ok)\n"
                            "MEMORY(H, 1, 0, abcdefghijklmn)\nMEMORY(H, 9, 0, nopqrstuvwxyz)\n"
                            "MEMORY(H, 0, 0, 0123456789)\n";
            if (curseur)
                s += "MEMORY(L, 1, 1)\nMEMORY(L, 9, 1)\nMEMORY(L, 0, 1)\nMEMORY(N, 1, 12)\nMEMORY(N, 9, 5)\n";
            s += std::string("x = ") + n + "\nt$(X, uv)\n";
            for (const std::string& v : {std::string("x"), std::string(n)}) {
                s += "MEMORY(F, " + v + ", 2, q)\nMEMORY(G, " + v + ", 3, a$)\nMEMORY(H, " + v +
                     ", 4, t$)\nMEMORY(I, " + v + ", 0, b$)\n";
                s += "MEMORY(F, 1, " + v + ", t$)\nMEMORY(G, 1, " + v + ", c$)\nMEMORY(H, 1, " + v +
                     ", de)\nMEMORY(I, 1, " + v + ", d$)\nMEMORY(I, 9, " + v + ", e$)\n";
            }
            noms.push_back(std::string(n) + (curseur ? " curseur" : ""));
            cas.push_back({noms.back().c_str(), {s}});
        }
    comparerzonesvides(cas.data(), cas.data() + cas.size());
}

// The four letters of the loop below are run from their decoded statement.
TEST_F(DifferentielMemoire, SurveillanceDesTextes)
{
    essaisinstr::veilleschaqueenonce(
        "MEMORY(B, 1, 160, ok)\nTABLE(A, c$, 3)\nc$[0](X, nord)\nc$[1](X, sud-ouest)\nc$[3](X, est)\n",
        "i = 1\nLOOP(G, 1)\nk = MOD(i, 11)\nj = MOD(i, 4)\nMEMORY(H, 1, k * 16, c$[j])\n"
        "MEMORY(I, 1, k * 16, r$)\nMEMORY(G, 1, k * 16 + 1, g$)\nMEMORY(F, 1, k * 16 + 2, r$)\n"
        "s = s + k\nENDLOOP(F, 60000, 1, i)\n",
        Vexo::effacerzones,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   (e.lettre == 'F' || e.lettre == 'G' || e.lettre == 'H' || e.lettre == 'I');
        },
        4);
}

// D and E of a literal area and format, which the passes of the loop below
// read and write themselves, in the cursor mode and at offsets: the watch
// on each statement sees the same areas and state on both paths.
TEST_F(DifferentielMemoire, SurveillanceDesNombres)
{
    essaisinstr::veilleschaqueenonce(
        "MEMORY(B, 1, 64, ok)\nMEMORY(B, 2, 32, ok)\nMEMORY(L, 2, 1)\n",
        "i = 1\nLOOP(G, 1)\nk = MOD(i, 7)\nMEMORY(D, 1, 3, k * 8, i / 4)\nMEMORY(D, 2, 0, 0, k + 250)\n"
        "MEMORY(E, 1, 3, k * 8 + 8, a)\nMEMORY(E, 2, 1, 0, b)\ns = s + a + b\nENDLOOP(F, 60000, 1, i)\n",
        Vexo::effacerzones,
        [](const Vexo::Enonce& e) {
            return e.code == Module1::octetinstr(Vexo::Instr::MEMORY) && (e.lettre == 'D' || e.lettre == 'E');
        },
        4);
}

// D with array elements among its numbers, run from its decoded form:
// indices literal, a variable, a local, worked out, of two; in the array,
// its last one, past it, negative, fractional, NaN; an index variable that
// holds no number. An index the array refuses stops both runs at the same
// place, nothing written into the area.
TEST_F(DifferentielMemoire, ElementsParmiLesNombres)
{
    const char* const valeurs[] = {"0", "1", "3", "4", "-1", "2.9", "-0.5", "0 / 0"};
    const char* const lignes[] = {
        "MEMORY(D, 1, 2, u[@], 99)",      "MEMORY(D, 1, 0, 3, u[@])",
        "MEMORY(D, u[@], u[@], 0, 5)",    "MEMORY(D, 1, 1, u[@ + 1] * 2, g[1, @])",
        "MEMORY(D, 1, 3, g[@, 1], u[@])",
    };
    const std::string avant = "MEMORY(B, 1, 16, ok)\nTABLE(A, u, 3)\nTABLE(A, g, 2, 2)\nu[0] = 1\nu[1] = 4\n"
                              "u[2] = 0 / 0\nu[3] = 2\ng[1, 1] = 6\ng[2, 1] = 3\n";
    const std::string apres = "MEMORY(E, 1, 2, 0, a)\nMEMORY(E, 1, 2, 4, b)\nMEMORY(E, 1, 3, 8, c)\n";
    essaisinstr::lignesindicees(
        valeurs, lignes, avant, apres, apres, Vexo::effacerzones,
        [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::lettredecodee && e.lettre == 'D'; }, 2);
    // A local index, and one that holds no number by the run.
    for (const char* valeur : valeurs) {
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins({avant + "CALL(A, 20, " + valeur + ")\n" + apres,
                                              "MEMORY(D, 1, 2, u[V1], u[V1 + 1])\nENDSUB(A)\n"},
                                             compile, Vexo::effacerzones),
                  "")
            << valeur;
    }
    for (const uint8_t genre : {5, 8, 9}) {
        int compile = -1;
        EXPECT_EQ(essaisregards::deuxchemins(
                      {avant + "MEMORY(D, 1, 2, 0, u[k])\n" + apres}, compile,
                      [&] {
                          Vexo::effacerzones();
                          Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("k")) + 10, genre);
                      }),
                  "")
            << static_cast<int>(genre);
    }
}

// A variable of the statements that holds another kind by the run than it
// did when compiled: the statement goes to the bytes, which read it as
// they do.
TEST_F(DifferentielMemoire, VariableDUnAutreGenre)
{
    Vexo::effacerzones();
    essaisregards::autresgenres(
        {"MEMORY(B, 1, 16, ok)\nMEMORY(D, 1, 0, 0, n)", "MEMORY(B, 1, 16, ok)\nMEMORY(D, n, 0, 0, 5)",
         "MEMORY(B, 1, 16, ok)\nMEMORY(D, 1, n, 0, 5)", "MEMORY(B, 1, 16, ok)\nMEMORY(D, 1, 0, n, 5)",
         "MEMORY(B, 1, 16, ok)\nMEMORY(E, 1, 0, 0, n)", "MEMORY(B, 1, 16, ok)\nMEMORY(E, 1, 0, n, v)",
         "MEMORY(B, 1, 16, ok)\nMEMORY(C, n, v)", "MEMORY(B, 1, 16, ok)\nMEMORY(M, 1, n)",
         "MEMORY(B, 1, 16, ok)\nMEMORY(K, 1, 0, 1, n, 4, v)",
         "MEMORY(B, 1, 16, ok)\nMEMORY(K, 1, 0, 1, 8, 4, n)", "MEMORY(B, 1, 16, ok)\nMEMORY(L, 1, n)",
         "MEMORY(B, 1, 16, ok)\nMEMORY(N, n, 3)", "MEMORY(B, 1, 16, ok)\nMEMORY(O, 1, n)",
         "MEMORY(B, 1, 16, ok)\nMEMORY(H, 1, n, m$)", "MEMORY(B, 1, 16, ok)\nMEMORY(I, n, 0, m$)",
         "MEMORY(B, 1, 16, ok)\nMEMORY(G, 1, n, m$)", "MEMORY(B, 1, 16, ok)\nMEMORY(F, n, 0, m$)"});
    // Short expressions of such a variable.
    essaisregards::autresgenres({"MEMORY(B, 1, 16, ok)\nMEMORY(H, 1, n * 2 + 1, m$)",
                                 "MEMORY(B, 1, 16, ok)\nMEMORY(I, n - 0, 0, m$)",
                                 "MEMORY(B, 1, 16, ok)\nMEMORY(G, 1, MOD(n, 3), m$)",
                                 "MEMORY(B, 1, 16, ok)\nMEMORY(F, 1, 2 * n, m$)"});
}

// F, G, H and I whose numbers are short expressions, an operand and one
// or two steps joined to theirs (worked out in one pass), or longer ones:
// of a literal and of a variable holding each value, the area and the
// offset, run once and in a loop; what the area holds read after them.
TEST_F(DifferentielMemoire, TextesAuxNombresCourts)
{
    const char* const valeurs[] = {"0", "1", "2", "3.5", "-1", "-2.5", "7", "1E10", "0 / 0"};
    const char* const lignes[] = {
        "MEMORY(H, 1, @ * 4 + 1, abc)", "MEMORY(F, 1, MOD(@, 5) * 3, t$)",
        "MEMORY(H, 1, 3 - @, t$)",      "MEMORY(H, @ - 2, @ * 2, de)",
        "MEMORY(I, 1, @ * 4 + 1, r$)",  "MEMORY(I, @ / 2 + 2, @ > 1, r$)",
        "MEMORY(G, 1, 2 * @, r$)",      "MEMORY(G, 1, @ * 2 + 1 - 1, r$)",
        "MEMORY(I, 1, 20 - @ * 2, r$)", "MEMORY(G, MOD(@, 4), 1 + @, r$)",
    };
    const std::string avant =
        "MEMORY(B, 1, 24, ok)\nMEMORY(B, 3, 8, ok)\nMEMORY(H, 1, 0, abcdefghijklmnopqrstuvw)\n"
        "MEMORY(H, 3, 0, stuvwx)\nt$(X, texte)\nr$(X, avant)\n";
    const std::string apres = "MEMORY(I, 1, 0, a$)\nMEMORY(I, 1, 5, b$)\nMEMORY(I, 1, 9, c$)\n"
                              "MEMORY(I, 1, 13, d$)\nMEMORY(I, 3, 0, e$)\nMEMORY(M, 1, m)\nMEMORY(M, 3, n)\n";
    essaisinstr::lignesindicees(
        valeurs, lignes, avant, "", apres, Vexo::effacerzones,
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   (e.lettre == 'F' || e.lettre == 'G' || e.lettre == 'H' || e.lettre == 'I');
        },
        9);
}

// The watch falls on every statement of a loop of writes and reads in turn
// (the statements before the loop shift it): it sees the same statement and
// the same state, the areas included, on both paths.
TEST_F(DifferentielMemoire, SurveillanceSurChaqueEnonce)
{
    // The six letters of the loop are run from their decoded form.
    essaisinstr::veilleschaqueenonce(
        "MEMORY(B, 2, 64, ok)\n",
        "i = 1\nLOOP(G, 1)\nMEMORY(D, 2, 2, MOD(i, 16) * 4, i * 3)\nMEMORY(E, 2, 2, MOD(i * 7, 16) * 4, v)\n"
        "s = s + v\nMEMORY(D, 2, 0, MOD(i, 70), i)\nMEMORY(E, 2, 1, MOD(i, 64), w)\n"
        "MEMORY(K, 2, MOD(i, 60), 2, MOD(i * 3, 60), 4, k)\nMEMORY(M, 2, m)\nENDLOOP(F, 70000, 1, i)\n",
        Vexo::effacerzones,
        [](const Vexo::Enonce& e) {
            return (e.sorte == Vexo::Sorte::lettredecodee || e.sorte == Vexo::Sorte::lettrenombres) &&
                   (e.lettre == 'D' || e.lettre == 'E' || e.lettre == 'K' || e.lettre == 'M');
        },
        6);
}

// Loops of D that the passes run: writes running out of the area, formats,
// areas and offsets out of range or beyond 32 bits, values that do not fit
// or are fractions, an area never made, the cursor mode reaching the end,
// locals and variables with a minus as numbers.
TEST_F(DifferentielMemoire, EcrituresDansLesPasses)
{
    const CasDifferentiel cas[] = {
        {"hors_de_la_zone",
         {"MEMORY(B, 1, 64, ok)\ni = 0\nLOOP(G, 0)\nMEMORY(D, 1, 2, i * 4, i * 3 + 0.5)\nENDLOOP(F, 20, 1, "
          "i)\n"
          "MEMORY(E, 1, 2, 60, a)\nMEMORY(E, 1, 2, 8, b)\n"}},
        {"formats_zones_decalages",
         {"MEMORY(B, 1, 40, ok)\nMEMORY(B, 9, 40, ok)\ni = 0\nLOOP(G, 0)\n"
          "MEMORY(D, 1, 3, i * 1E9, i)\nMEMORY(D, 9, 0 / 0, MOD(i, 9) * 4, 0 / 0)\n"
          "MEMORY(D, MOD(i, 13) * 0.9 - 1, MOD(i, 7) * 0.8 - 1, i - 3.5, i * 1000.7 - 5000)\n"
          "ENDLOOP(F, 60, 1, i)\n"}},
        {"valeurs_qui_ne_tiennent_pas",
         {"MEMORY(B, 2, 48, ok)\nx = 0\ni = 0\nLOOP(G, 0)\nx = x * -3 + 7.25\nMEMORY(D, 2, 0, i, x)\n"
          "MEMORY(D, 2, 1, 8 + i * 2, -x)\nMEMORY(D, 2, 2, 24 + MOD(i, 4) * 4, x * 1000)\n"
          "MEMORY(D, 2, 3, 40, -x)\nENDLOOP(F, 7, 1, i)\n"}},
        {"zone_absente", {"i = 0\nLOOP(G, 0)\nMEMORY(D, 7, 0, i, i)\nENDLOOP(F, 9, 1, i)\n"}},
        {"curseur",
         {"MEMORY(B, 4, 20, ok)\nMEMORY(L, 4, 1)\ni = 0\nLOOP(G, 0)\nMEMORY(D, 4, MOD(i, 4), 99, i * 300)\n"
          "ENDLOOP(F, 12, 1, i)\nMEMORY(M, 4, m)\n"}},
        {"locales",
         {"MEMORY(B, 5, 64, ok)\nCALL(A, 20, 2, 3, -1.5)\n",
          "i = 0\nLOOP(G, 0)\nMEMORY(D, 5, V1, i * V2, V3 - i)\nMEMORY(D, 5, 0, 60 - i, -V3)\n"
          "ENDLOOP(F, 15, 1, i)\nENDSUB(A)\n"}},
    };
    comparerenpasses(std::begin(cas), std::end(cas));
}

// Loops of E that the passes run, reads refused (out of the area, beyond 32
// bits, a NaN offset) among the others: the destination keeps its value and
// the decoder's variables are those that the read of the third number left,
// whatever its kind (a literal, a variable with or without a minus, an
// expression, a local); areas and formats out of range or fractional, an
// area never made, freed or made anew smaller by a statement of the loop
// that the passes stop before, the cursor mode reaching the end, a read
// refused on every pass.
TEST_F(DifferentielMemoire, LecturesDansLesPasses)
{
    const std::string remplie =
        "MEMORY(B, 1, 40, ok)\ni = 0\nLOOP(G, 0)\nMEMORY(D, 1, 2, i * 4, i * 7 - 30)\n"
        "ENDLOOP(F, 9, 1, i)\n";
    const CasDifferentiel cas[] = {
        {"hors_de_la_zone",
         {remplie + "v = -7\ns = 0\ni = 0\nLOOP(G, 0)\nMEMORY(E, 1, 2, i * 4 - 8, v)\ns = s + v\n"
                    "ENDLOOP(F, 15, 1, i)\n"}},
        {"dernier_nombre_de_chaque_sorte",
         {remplie + "a = 1\nb = 2\nc = 3\nd = 4\ni = 0\nLOOP(G, 0)\nk = MOD(i, 3) * 30\n"
                    "MEMORY(E, 1, 0, 99, a)\nMEMORY(E, 1, 1, k, b)\nMEMORY(E, 1, 0, -k, c)\n"
                    "MEMORY(E, 1, 2, k + 0.5, d)\nMEMORY(E, 1, 3, 5000000000, e)\nMEMORY(E, 1, 0, 0 / 0, f)\n"
                    "t = t + a + b + c + d\nENDLOOP(F, 11, 1, i)\n"}},
        {"formats_zones_decalages",
         {remplie + "MEMORY(B, 9, 40, ok)\ni = 0\nLOOP(G, 0)\n"
                    "MEMORY(E, MOD(i, 13) * 0.9 - 1, MOD(i, 7) * 0.8 - 1, i - 3.5, u)\n"
                    "MEMORY(E, 9, 0 / 0, MOD(i, 11) * 4, w)\nMEMORY(E, 1, 3, i * 1E9, x)\n"
                    "MEMORY(E, 1, -1.5, 39.9, y)\nMEMORY(E, 1, 7, 32.5, z)\nt = t + u + w + x + y + z\n"
                    "ENDLOOP(F, 40, 1, i)\n"}},
        {"zone_absente",
         {"v = 5\ni = 0\nLOOP(G, 0)\nMEMORY(E, 7, 0, i, v)\ns = s + v\nENDLOOP(F, 9, 1, i)\n"}},
        {"zone_liberee_puis_refaite",
         {remplie + "i = 0\nLOOP(G, 0)\nMEMORY(E, 1, 2, MOD(i, 12) * 4, v)\ns = s + v\n"
                    "IF(C, MOD(i, 9) = 4)\nMEMORY(A, 1, 0)\nENDIF(A)\nIF(C, MOD(i, 9) = 6)\n"
                    "MEMORY(B, 1, 24 + i, ok)\nMEMORY(D, 1, 2, 4, i)\nENDIF(A)\nENDLOOP(F, 40, 1, i)\n"}},
        {"curseur",
         {remplie + "MEMORY(L, 1, 1)\nv = 9\ni = 0\nLOOP(G, 0)\nMEMORY(E, 1, MOD(i, 3) + 1, 99, v)\n"
                    "s = s + v\nENDLOOP(F, 30, 1, i)\nMEMORY(M, 1, m)\n"}},
        {"toujours_refusee",
         {remplie + "v = 3\ni = 0\nLOOP(G, 0)\nMEMORY(E, 1, 2, 40 + i, v)\ns = s + v\n"
                    "ENDLOOP(F, 20, 1, i)\n"}},
        {"locales",
         {remplie + "CALL(A, 20, 2, 4, -1.5)\n",
          "V3 = 77\nV4 = 66\ni = 0\nLOOP(G, 0)\nMEMORY(E, 1, V1, i * V2 - 4, V3)\ns = s + V3\n"
          "MEMORY(E, 1, 0, V2 * 10 - i, V4)\nt = t + V4\nENDLOOP(F, 15, 1, i)\nENDSUB(A)\n"}},
    };
    comparerenpasses(std::begin(cas), std::end(cas));
}

// Loops that read the areas through MEM, which the passes run: every
// format and formats out of range, offsets negative, fractional, beyond
// the area or not a number, no area selected, an area freed or made anew
// smaller by a statement that the passes stop before, another area or
// format selected between two passes, MEM among the numbers of D and E
// (what D wrote read back by the next pass), in a condition and in the
// index of an element written.
TEST_F(DifferentielMemoire, MemDansLesPasses)
{
    const std::string remplie = "MEMORY(B, 1, 40, ok)\ni = 0\nLOOP(G, 0)\nMEMORY(D, 1, 0, i, i * 29 - 300)\n"
                                "ENDLOOP(F, 39, 1, i)\n";
    const CasDifferentiel cas[] = {
        {"formats_et_decalages",
         {remplie +
          "i = 0\nLOOP(G, 0)\nMEMORY(O, 1, MOD(i, 7) - 1.5)\nk = 0\nLOOP(G, 0)\n"
          "s = s + MEM(k * 1.7 - 3) + MEM(-k) * 2\nt = t + MEM(40 - k) - MEM(0 / 0) + MEM(1E12 + k)\n"
          "ENDLOOP(F, 44, 1, k)\nENDLOOP(F, 7, 1, i)\n"}},
        {"aucune_zone", {"s = 5\nk = 0\nLOOP(G, 0)\ns = s + MEM(k)\nENDLOOP(F, 9, 1, k)\n"}},
        {"zone_liberee_puis_refaite",
         {remplie + "MEMORY(O, 1, 2)\ni = 0\nLOOP(G, 0)\ns = s + MEM(MOD(i, 12) * 4)\n"
                    "IF(C, MOD(i, 9) = 4)\nMEMORY(A, 1, 0)\nENDIF(A)\nIF(C, MOD(i, 9) = 6)\n"
                    "MEMORY(B, 1, 24 + i, ok)\nMEMORY(D, 1, 2, 4, i)\nENDIF(A)\nENDLOOP(F, 40, 1, i)\n"}},
        {"autre_zone_choisie",
         {remplie +
          "MEMORY(B, 3, 16, ok)\nMEMORY(D, 3, 3, 8, 2.5)\ni = 0\nLOOP(G, 0)\n"
          "IF(C, MOD(i, 5) = 2)\nMEMORY(O, 3, 3)\nELSE(A)\nMEMORY(O, 1, MOD(i, 3))\nENDIF(A)\n"
          "k = 0\nLOOP(G, 0)\ns = s * 0.5 + MEM(k * 4)\nENDLOOP(F, 12, 1, k)\nENDLOOP(F, 20, 1, i)\n"}},
        {"parmi_les_nombres_des_lettres",
         {"MEMORY(B, 1, 400, ok)\nMEMORY(O, 1, 3)\nMEMORY(D, 1, 3, 0, 1)\ni = 1\nLOOP(G, 1)\n"
          "MEMORY(D, 1, 3, i * 8, MEM(i * 8 - 8) * 1.5 + i)\nMEMORY(E, 1, 3, MEM(0) * 8 * MOD(i, 3), v)\n"
          "s = s + v\nENDLOOP(F, 49, 1, i)\n"}},
        {"conditions_et_indices",
         {remplie + "TABLE(A, t, 40)\nMEMORY(O, 1, 0)\ni = 0\nLOOP(G, 0)\n"
                    "IF(C, MEM(i) > 100)\nn = n + 1\nENDIF(A)\nk = MOD(MEM(i), 40)\nt[k] = i\n"
                    "ENDLOOP(F, 39, 1, i)\nu = t[3] + t[17]\n"}},
        {"locales",
         {remplie + "MEMORY(O, 1, 1)\nCALL(A, 20, 2, 4)\n",
          "i = 0\nLOOP(G, 0)\nV3 = V3 + MEM(i * V1 - V2)\nENDLOOP(F, 15, 1, i)\nENDSUB(A)\n"}},
    };
    comparerenpasses(std::begin(cas), std::end(cas));
}

// The watch falls on every statement in turn of a loop of D, and of a loop
// of E whose reads are refused every few passes (their last number of each
// kind), that the passes run.
TEST_F(DifferentielMemoire, SurveillanceDansLesPasses)
{
    struct Boucle {
        const char* source;
        int enonces; // in a pass of the loop
    };
    const Boucle boucles[] = {
        {"i = 1\nLOOP(G, 1)\nMEMORY(D, 2, 2, MOD(i, 17) * 4, i * 3)\ns = s + i\n"
         "MEMORY(D, 2.5 - MOD(i, 2) * 0.3, MOD(i, 4) + 0.5, MOD(i * 7, 70) + 0.25, -i * 1.5)\n"
         "ENDLOOP(F, 50000, 1, i)\n",
         4},
        {"MEMORY(D, 2, 2, 8, 5)\ni = 1\nLOOP(G, 1)\nMEMORY(E, 2, 2, MOD(i, 17) * 4, v)\ns = s + v\n"
         "MEMORY(E, 2.5 - MOD(i, 2) * 0.3, MOD(i, 4) + 0.5, MOD(i * 7, 70) + 0.25, w)\nt = t - w\n"
         "V1 = MOD(i, 3) * 40\nMEMORY(E, 2, 0, V1, x)\nk = MOD(i, 5) * 20\nMEMORY(E, 2, 1, -k, y)\n"
         "MEMORY(E, 2, 1, k, y)\nMEMORY(E, 2, 3, 70, y)\nENDLOOP(F, 50000, 1, i)\n",
         11},
        {"MEMORY(O, 2, 2)\ni = 1\nLOOP(G, 1)\nMEMORY(D, 2, 2, MOD(i, 15) * 4, MEM(MOD(i + 3, 15) * 4) + i)\n"
         "s = s + MEM(MOD(i, 17) * 4)\nIF(C, MEM(8) > s)\nt = t + 1\nENDIF(A)\nENDLOOP(F, 50000, 1, i)\n",
         6},
    };
    for (const Boucle& b : boucles) {
        const char* const boucle = b.source;
        for (int decalage = 0; decalage <= b.enonces; ++decalage) {
            std::string source = "MEMORY(B, 2, 64, ok)\n";
            for (int k = 0; k < decalage; ++k)
                source += "z = z + 1\n";
            source += boucle;
            Vexo::effacerzones();
            const std::vector<std::string> octets = essaisinstr::veilles(source, false);
            Vexo::effacerzones();
            const std::vector<std::string> decodes = essaisinstr::veilles(source, true);
            EXPECT_TRUE(enpasses()) << decalage << " " << boucle;
            EXPECT_GE(octets.size(), 1u);
            EXPECT_EQ(octets, decodes) << decalage << " " << boucle;
        }
    }
}

} // namespace
