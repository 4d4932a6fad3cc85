// The numbers a command statement reads (lirenombres, then rendrenombre on
// its destination) leave the same state from the decoded forms as from the
// bytes alone when they are expressions: built-in functions of operands and
// of brackets, nested and negated, products out of 32-bit whole numbers,
// divisions by zero, random draws, elements and texts among them, locals
// read and written back, a variable changing kind under the loop, errors
// in the middle of an expression. What the command finds after each read
// (its numbers and the decoder's variables) is compared statement by
// statement, as is the whole state at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/interpreter/essaisdifferentiels.h"

namespace
{

// The decoder's variables (and the numbers) after each read of the stand-in.
std::vector<std::string> lus;

// A stand-in for a drawing command: D reads six numbers, E five truncated,
// O one number and hands it back, tripled and plus one, to its second
// operand (the place its reading left).
void essaidessin()
{
    switch (Vexo::lirelettre()) {
    case 'D':
        Vexo::lirenombres(6, 0);
        break;
    case 'E':
        Vexo::lirenombres(5, 1);
        break;
    case 'O':
        Vexo::lirenombres(1, 0);
        if (Vexo::etatexec == 0)
            Vexo::rendrenombre(Vexo::tabargs[0] * 3 + 1);
        break;
    default:
        --Vexo::ptrinstr;
        Vexo::passerenonce();
        return;
    }
    lus.push_back(essais::valeursenligne());
}

class DifferentielNombres : public essais::EssaiGenreMem<2>
{
public:
    void SetUp() override
    {
        EssaiGenreMem::SetUp();
        Vexo::installerhandler(Vexo::Instr::DRAW, essaidessin);
    }

    struct Cas {
        const char* nom;
        std::string source;
        std::size_t lectures; // reads of the stand-in on each path
    };
    // Each case on the two paths (with `g` the kind MEM(3) gives w): the
    // same reads and the same state at the end.
    template <std::size_t n> static void verifier(const Cas (&cas)[n], uint8_t g = 9)
    {
        for (const Cas& c : cas) {
            genre = g;
            std::size_t vues[2] = {0, 0};
            int chemin = 0;
            const std::string d = essais::deuxchemins(
                [&] {
                    lus.clear();
                    lancer({c.source});
                },
                [&](essais::Instantane& i) {
                    vues[chemin++] = lus.size();
                    for (std::size_t k = 0; k < lus.size(); ++k)
                        i.noter("lu" + std::to_string(k), lus[k]);
                });
            EXPECT_EQ(d, "") << c.nom;
            EXPECT_EQ(vues[0], c.lectures) << c.nom << (lus.empty() ? "" : lus.back().substr(0, 60));
            EXPECT_EQ(vues[1], c.lectures) << c.nom;
        }
    }
};

std::string enboucle(const std::string& avant, const std::string& corps)
{
    return avant + "LOOP(G, 1)\n" + corps + "ENDLOOP(F, 12, 1, i)\n";
}

TEST_F(DifferentielNombres, ExpressionsDesNombresDUneCommande)
{
    const Cas cas[] = {
        {"MOD de produits",
         enboucle("", "DRAW(D, 3, MOD(i * 7919, 1920), MOD(i * 104729, 1080), MOD(i * 1789, 1920), "
                      "MOD(i * 823, 1080), MOD(i * 4999, 16777216))\n"),
         12},
        {"fonctions de crochets",
         enboucle("", "DRAW(D, ABS(i - 7), ENT((i - 5) / 3), FIX(-(i / 4)), MAX(i * 2, (i + 3) * 2), "
                      "MIN(-ABS(i - 3), 2), SGN(i - 6) * 5 + CMP(MOD(i, 4), 1))\n"),
         12},
        {"imbriquees et negatives",
         enboucle("y = 4\n", "DRAW(D, MOD(ABS(i - 9) * 3, MAX(i, y)), -MOD(i, 3), (i + 1) * (i - 1), "
                             "y / (i - 6), -(ABS(i - y) - (i / 2)), MAX(MIN(i, 8), MOD(i * i, 5)) - 1)\n"
                             "y = MOD(y * 3, i + 1)\n"),
         12},
        {"hors des entiers",
         enboucle("z = 0\n", "DRAW(D, MOD(i * 1000000000, 7), MOD(i, z), MOD(i, z - 1), MOD(i / z, 3), "
                             "MOD(z / z + i, 5), MOD(-i * 3, i - 6))\n"
                             "DRAW(E, i / z, (z / z) * i, 2.75 * i, -(i / 3), ENT(i * 2147483647))\n"),
         24},
        {"tirages",
         enboucle("", "DRAW(D, HAZ(10) + i, HAZ(i) * HAZ(3), MOD(HAZ(1000), 7), i + HAZ(2), (HAZ(5)), "
                      "MAX(HAZ(i), i))\n"),
         12},
        {"elements et appels",
         enboucle("TABLE(A, t, 20)\n",
                  "t[i] = i * 3\nDRAW(D, HAZ(9) + t[i], MOD(t[i], 4), t[i / 2] + 1, ABS(t[i]) - 5, "
                  "MOD(i, 3) + MEM(4), HAZ(4) * ABS(MEM(i)))\n"
                  "DRAW(E, MOD(i, 2), MOD(t[i], i) = 3, HAZ(3) + MEM(i), (t[i] + 1) * 2, -ABS(t[i]))\n"
                  "DRAW(D, t[i], MOD(i, 3), t[1], ABS(i - 4), -t[i], (i + 1) * 2)\n"),
         36},
        {"locales lues et rendues",
         enboucle("V1 = 4\n", "V2 = i\nDRAW(D, MOD(V2 * 3, V1), V1 + V2, -(V1 - i), ABS(V9 - V2), "
                              "MAX(V2, V1) * V1, (V3))\n"
                              "DRAW(O, MOD(i, 5), 0 * V2 + V4)\nDRAW(O, V2 + 1, MOD(V5, 7))\n"
                              "DRAW(O, i * 2, ABS(V6))\nDRAW(O, -(i), (V7 + 1) * 2)\n"
                              "DRAW(O, i, MAX(w, V8))\nDRAW(O, i, w * 1)\nDRAW(O, i + 1, MAX(V8, (w)))\n"),
         96},
        {"operateurs que le calcul rapide laisse",
         enboucle("", "DRAW(D, i | 3 + MOD(i, 2), MOD(i, 3) < 2, (i > 4) + ABS(i), "
                      "MOD(((((((i + 1)))))) * 2, 5), FONC(i) + 1, MOD(i, 3) + -i)\n"),
         12},
    };
    verifier(cas);
}

// w becomes a text, an array of numbers or of texts, or a number holding
// none at the sixth pass, while the expressions read it.
TEST_F(DifferentielNombres, VariableQuiChangeDeGenre)
{
    const Cas cas[] = {
        {"w change",
         enboucle("w = 2\n", "IF(C, i = 6)\nz = MEM(3)\nENDIF(A)\n"
                             "DRAW(D, MOD(w * 3, 7), w + 1, ABS(w), -(w), MAX(i, w) * 2, HAZ(6) + w)\n"),
         12},
    };
    for (const uint8_t g : {5, 8, 9, 3})
        verifier(cas, g);
}

// Errors in the middle of an expression stop both paths at the same read:
// an element outside its array, an index that is no number.
TEST_F(DifferentielNombres, ErreursAuMilieuDUneExpression)
{
    const Cas cas[] = {
        {"element hors du tableau",
         enboucle("TABLE(A, t, 20)\n", "DRAW(D, i, MOD(i, 3) + HAZ(5), ABS(i) + t[i * 3], i, i, i)\n"), 7},
        {"element suivi d'un operateur dans une fonction",
         enboucle("TABLE(A, t, 20)\n", "DRAW(D, i, HAZ(7), MOD(i, 3) + ABS(t[i - 1] - 5), i, i, i)\n"), 1},
        {"indice infini",
         enboucle("TABLE(A, t, 20)\nz = 0\n", "DRAW(D, i, MOD(i, 3) * 2, ABS(i - 2) + t[i / z], i, i, i)\n"),
         1},
    };
    verifier(cas);
}

} // namespace
