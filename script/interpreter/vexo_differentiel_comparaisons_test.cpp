// Comparisons of a plain operand with a literal, among the numbers of RETURN,
// CALL and IF, and of two worked-out sides in IF, ENDLOOP D, CALL and
// RETURN, leave the same state from the decoded forms as from the bytes
// alone: each comparison, on either side of the literal, equal, NaN and
// infinities, a variable, a local and a literal compared, and a variable
// that holds no number by then; and a remainder by a literal compared with a
// literal as the one number of an IF.
#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

#include "script/interpreter/essaisregards.h"
#include "script/interpreter/vexo_finboucled.h"

namespace
{

using essaisregards::deuxchemins;

// The ENDLOOP D statements of script 10 whose numbers are read straight
// from their places (vexo_finboucled.h), and the others.
std::pair<int, int> finsD()
{
    const int32_t tete = Vexo::adressescript(10);
    const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
    std::pair<int, int> n{0, 0};
    for (const Vexo::Enonce& e : f ? f->enonces : std::vector<Vexo::Enonce>{}) {
        if (e.sorte == Vexo::Sorte::endloopD)
            ++(e.aux != 0 ? n.first : n.second);
    }
    return n;
}

// The ENDLOOP D statements of script 10 of one comparison of a plain
// operand with a literal (finDcompare).
int finsDcomparees()
{
    const int32_t tete = Vexo::adressescript(10);
    const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
    int n = 0;
    for (const Vexo::Enonce& e : f ? f->enonces : std::vector<Vexo::Enonce>{})
        n += e.sorte == Vexo::Sorte::endloopD && e.aux == Vexo::rapide::finDcompare ? 1 : 0;
    return n;
}

class Comparaisons : public essaisregards::EssaiRegarde
{
};

TEST_F(Comparaisons, AvecUnLitteral)
{
    // The values compared, each in x and in V1 of the blocks.
    const std::string valeurs[] = {"-1", "0", "2", "2.5", "0 / 0", "1 / 0", "-1 / 0"};
    const std::string comparaisons[] = {"=", "<>", "<", ">", "<=", ">="};
    // Block k returns at once when V1 and 2 compare by the k-th comparison,
    // block 10 + k when all or any of two hold.
    std::string blocs, appels;
    for (int k = 0; k < 6; ++k) {
        const std::string c = comparaisons[k], n = std::to_string(k + 1);
        blocs += "SUBROUTINE(" + n + ")\nRETURN(G, 0, V1 " + c + " 2)\nc = c + " + n + "\nENDSUB(A)\n";
        blocs += "SUBROUTINE(1" + n + ")\nRETURN(G, " + std::to_string(k % 2) + ", 2.5 " + c + " 2.5, V1 " +
                 c + " 0)\nc = c + 1" + n + "\nENDSUB(A)\n";
        appels += "CALL(A, 20, " + n + ", x)\nCALL(A, 20, 1" + n + ", x)\nIF(B, x " + c +
                  " 0, 2 > 3)\nc = c * 2\nENDIF(A)\nCALL(G, 1, " + n + ", x " + c + " 2.5, 3 > 2)\n";
    }
    for (const std::string& valeur : valeurs) {
        int compile = -1;
        EXPECT_EQ(deuxchemins({"x = " + valeur + "\nV3 = x\n" + appels, blocs}, compile), "") << valeur;
        EXPECT_EQ(compile, 0) << valeur;
    }
}

// The IF statements of script 10 of one number that the run loop reads
// itself (Sorte::siunique), and those whose number it reads straight as a
// remainder compared (Expression::reste).
std::pair<int, int> siuniques()
{
    const int32_t tete = Vexo::adressescript(10);
    const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
    std::pair<int, int> n{0, 0};
    for (const Vexo::Enonce& e : f ? f->enonces : std::vector<Vexo::Enonce>{}) {
        if (e.sorte != Vexo::Sorte::siunique)
            continue;
        ++n.first;
        const Vexo::Operande& o = f->operandes[e.premier];
        if (o.tag == Vexo::tagexpression && f->expressions[static_cast<std::size_t>(o.adresse)].reste != 0)
            ++n.second;
    }
    return n;
}

// A remainder by a literal compared with a literal (`MOD(n, 100) = 0`) as
// the one number of IF H, I, J and C: each comparison, divisors of either
// sign, the value negative, halfway (rounded to even), out of 32 bits, NaN
// and infinite; a literal and a local of a block divided, IF H inside IF
// H, and the variable divided holding no number (given another kind).
TEST_F(Comparaisons, UnResteCompare)
{
    const std::string valeurs[] = {"-7", "0", "2.5", "3.5", "3000000000", "0 / 0", "1 / 0", "-1 / 0"};
    const std::string comparaisons[] = {"=", "<>", "<", ">", "<=", ">="};
    const std::pair<std::string, std::string> restes[] = {
        {"3", "0"}, {"-4", "1"}, {"100", "99"}, {"2", "-1"}};
    std::string tests, bloc = "SUBROUTINE(1)\n";
    int n = 0;
    for (const std::string& c : comparaisons) {
        for (const auto& [d, l] : restes) {
            const std::string r = "MOD(x, " + d + ") " + c + " " + l, p = std::to_string(++n);
            tests += "IF(H, " + r + ")\ns = s + " + p + "\nENDIF(A)\nIF(J, " + r + ")\nt = t + " + p +
                     "\nIF(I, " + r + ")\nu = u * 2 + 1\nELSE(A)\nu = u * 2\nENDIF(A)\nIF(C, " + r +
                     ")\nv = v + " + p + "\nELSE(A)\nv = v - 1\nENDIF(A)\n";
            bloc += "IF(H, MOD(V1, " + d + ") " + c + " " + l + ")\nq = q + " + p + "\nENDIF(A)\n";
        }
    }
    tests +=
        "IF(H, MOD(-7, 3) = -1)\ns = s * 2\nENDIF(A)\n"
        "IF(H, MOD(x, 3) <> 0)\ns = s + 1\nIF(H, MOD(x, 2) = 1)\ns = s + 2\nENDIF(A)\ns = s + 4\nENDIF(A)\n"
        "CALL(A, 20, 1, x)\n";
    bloc += "ENDSUB(A)\n";
    for (const std::string& valeur : valeurs) {
        int compile = -1;
        EXPECT_EQ(deuxchemins({"x = " + valeur + "\n" + tests, bloc}, compile), "") << valeur;
        EXPECT_EQ(compile, 0) << valeur;
        EXPECT_EQ(Vexo::etatexec, 0) << valeur;
        const std::pair<int, int> n = siuniques();
        EXPECT_GT(n.first, 0) << valeur;
        EXPECT_EQ(n.second, n.first) << valeur;
    }
    // The variable divided of another kind: the bytes read it as they do.
    for (const uint8_t genre : {5, 8, 9, 3}) {
        int compile = -1;
        EXPECT_EQ(deuxchemins({"w = 4\nIF(H, MOD(w, 3) = 1)\nc = c + 1\nENDIF(A)\nc = c + 2\n"}, compile,
                              [&] {
                                  Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10,
                                                    genre);
                              }),
                  "")
            << static_cast<int>(genre);
        EXPECT_EQ(compile, 0);
    }
}

// Two worked-out sides compared (`x < y`, `x + 1 >= y * 2`), in an IF of
// one number, of two, in an ELSEIF chain and on the locals of a block: each
// comparison, the values equal, NaN and infinities on either side.
TEST_F(Comparaisons, EntreDeuxCotes)
{
    const std::string valeurs[] = {"-1", "0", "2", "2.5", "0 / 0", "1 / 0", "-1 / 0"};
    const std::string comparaisons[] = {"=", "<>", "<", ">", "<=", ">="};
    std::string blocs = "SUBROUTINE(1)\n", tests;
    for (int k = 0; k < 6; ++k) {
        const std::string c = comparaisons[k], n = std::to_string(k + 1);
        tests += "IF(C, x " + c + " y)\nc = c + " + n + "\nENDIF(A)\nIF(C, x + 1 " + c +
                 " y * 2)\nc = c * 2\nENDIF(A)\nIF(D, 2 > 3, y - x " + c + " 0)\nc = c + 1" + n +
                 "\nENDIF(A)\nIF(C, x " + c + " 2 * y)\nd = d + 1\nELSEIF(A, y " + c +
                 " x - 1)\nd = d + 2\nELSEIF(B, 0, x / y " + c + " 1)\nd = d + 4\nENDIF(A)\n";
        blocs += "IF(C, V1 " + c + " V2)\nr = r + " + n + "\nELSEIF(A, V2 * 2 " + c +
                 " V1 + 1)\nr = r * 3\n"
                 "ENDIF(A)\n";
    }
    blocs += "ENDSUB(A)\n";
    for (const std::string& gauche : valeurs) {
        for (const std::string& droite : valeurs) {
            int compile = -1;
            EXPECT_EQ(
                deuxchemins(
                    {"x = " + gauche + "\ny = " + droite + "\n" + tests + "CALL(A, 20, 1, x, y)\n", blocs},
                    compile),
                "")
                << gauche << " " << droite;
            EXPECT_EQ(compile, 0) << gauche << " " << droite;
        }
    }
}

// Two plain operands compared (`x < y`, `V1 >= k`, `2.5 = x`) and two chains,
// among the numbers of ENDLOOP D, CALL F and G and RETURN G, all or any of
// them with plain numbers and comparisons with a literal: each comparison,
// variables, locals and literals on either side, the values equal, NaN and
// infinities on either side; the state after every statement.
TEST_F(Comparaisons, DeuxOperandesDansLesTests)
{
    const std::string valeurs[] = {"-1", "0", "2", "2.5", "0 / 0", "1 / 0", "-1 / 0"};
    const std::string comparaisons[] = {"=", "<>", "<", ">", "<=", ">="};
    // Every loop also ends at its fourth pass (the numbers it tests may hold
    // for ever).
    auto boucle = [](const std::string& test) {
        return "k = 0\nLOOP(D)\nk = k + 1\nIF(C, k > 3)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(D, " + test +
               ")\nn = n + k\n";
    };
    for (const std::string& c : comparaisons) {
        // Each run kept short: the state after every statement is kept.
        const std::string principaux[] = {
            boucle("1, x " + c + " y, k < 3") + boucle("0, k > 2, y " + c + " x") +
                boucle("1, k < 3, 2.5 " + c + " x, y"),
            boucle("0, k " + c + " y, k = 2, -x") + boucle("1, x + 1 " + c + " y * 2, k < 3") +
                boucle("0, k > 2, y " + c + " k, 0"),
            "k = 1\nCALL(A, 20, 1, x, y)\nCALL(F, 0, 20, 3, y " + c + " 2.5, k " + c + " x)\n",
        };
        // The locals of a block, and a named variable beside one; CALL G
        // from it into another block of its script.
        std::string blocs = "SUBROUTINE(1)\n" + boucle("1, V1 " + c + " V2, k < 3, V1") +
                            boucle("0, k > 2, V2 " + c + " y") +
                            boucle("0, V1 " + c + " y, k < 2, V2 < 0, -V2") +
                            boucle("1, k < 3, V1 " + c + " 2.5, x " + c + " 2");
        blocs += "RETURN(G, 1, V1 " + c + " V2, k > 0)\nr = r + 1\n";
        blocs += "CALL(G, 1, 2, x " + c + " V2, k > 0)\n";
        blocs += "RETURN(G, 0, V2 = 7, x " + c + " V1, 0)\nr = r * 3\nENDSUB(A)\n";
        blocs += "SUBROUTINE(2, 3)\nr = r + V0\nRETURN(G, 0, x " + c + " y, V0 > 2)\nr = r * 2\nENDSUB(A)\n";
        // The loops of the first two read their numbers straight.
        const std::pair<int, int> finsattendues[] = {{3, 0}, {3, 0}, {0, 0}};
        for (std::size_t p = 0; p < std::size(principaux); ++p) {
            const std::string& principal = principaux[p];
            for (const std::string& gauche : valeurs) {
                for (const std::string& droite : valeurs) {
                    int compile = -1;
                    EXPECT_EQ(
                        deuxchemins({"x = " + gauche + "\ny = " + droite + "\n" + principal, blocs}, compile),
                        "")
                        << principal << " " << gauche << " " << droite;
                    EXPECT_EQ(compile, 0) << principal << " " << gauche << " " << droite;
                    EXPECT_EQ(Vexo::etatexec, 0) << principal << " " << gauche << " " << droite;
                }
            }
            EXPECT_EQ(finsD(), finsattendues[p]) << principal;
        }
    }
}

// ENDLOOP D of two plain operands compared beside numbers that only the
// general reader reads (a flag that is a variable, a chain that compares
// nothing or a literal, a function of one number), one after the other in
// a program with loops that read all their numbers straight: each
// comparison, NaN and infinities on either side, the flag NaN or out of
// 0 .. 1; the state after every statement.
TEST_F(Comparaisons, DeuxOperandesEtLeLecteurGeneral)
{
    const std::string valeurs[] = {"-1", "2", "2.5", "0 / 0", "1 / 0"};
    const std::string comparaisons[] = {"=", "<>", "<", ">", "<=", ">="};
    auto boucle = [](const std::string& test) {
        return "k = 0\nLOOP(D)\nk = k + 1\nIF(C, k > 3)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(D, " + test +
               ")\nn = n * 2 + k\n";
    };
    for (const std::string& c : comparaisons) {
        const std::string principal = boucle("1, x " + c + " y, k < 3") + boucle("x, x " + c + " y, k < 3") +
                                      boucle("1, y " + c + " x, MOD(k, 2) = 1") + boucle("0, k > 2, x - y") +
                                      boucle("0, k " + c + " ABS(y), x " + c + " y, k = 2") +
                                      boucle("1, k < 3, x " + c + " y");
        for (const std::string& gauche : valeurs) {
            for (const std::string& droite : valeurs) {
                int compile = -1;
                EXPECT_EQ(deuxchemins({"x = " + gauche + "\ny = " + droite + "\n" + principal}, compile), "")
                    << c << " " << gauche << " " << droite;
                EXPECT_EQ(compile, 0) << c << " " << gauche << " " << droite;
                EXPECT_EQ(Vexo::etatexec, 0) << c << " " << gauche << " " << droite;
            }
        }
        EXPECT_EQ(finsD(), std::make_pair(2, 4)) << c;
    }
}

// A variable compared that holds no number (an array's name, a text): the
// statement goes to the bytes, which read it as they do.
TEST_F(Comparaisons, VariableQuiNestPasUnNombre)
{
    const std::string bloc = "SUBROUTINE(1)\nRETURN(G, 0, w = 0, V1 < 0)\nc = c + 1\nENDSUB(A)\n"
                             "SUBROUTINE(3)\nRETURN(G, 0, V1 = 0, V1 > w)\nc = c + 1\nENDSUB(A)\n";
    // Each program reads w first where it stands first (the bytes stop the
    // run at the first statement that reads it): a comparison with a
    // literal, then two worked-out sides, w on the right or on the left, in
    // an IF of one number, of two, and in an ELSEIF chain.
    const std::string principaux[] = {
        "CALL(A, 20, 1, 2)\nIF(A, w > 1, 2 > 1)\nc = c * 2\nENDIF(A)\nCALL(G, 1, 2, 3 > 1, w <= 0)\n",
        "IF(C, c < w)\nc = c + 1\nENDIF(A)\n",
        "IF(C, w >= c)\nc = c + 8\nENDIF(A)\n",
        "IF(C, w + 1 < c, 1)\nc = c + 16\nENDIF(A)\n",
        "IF(C, c * 2 > 1, 0)\nc = c + 2\nELSEIF(A, w = c)\nc = c + 4\nENDIF(A)\n",
        // Two plain operands compared, w on either side, among the numbers
        // of ENDLOOP D, CALL G and RETURN G, after other numbers.
        "LOOP(D)\nk = k + 1\nENDLOOP(D, 1, k < 3, w < k)\n",
        "LOOP(D)\nk = k + 1\nENDLOOP(D, 0, k < 3, k < w, 0)\n",
        "LOOP(D)\nk = k + 1\nENDLOOP(D, 1, k < 3, w + 1 < k)\n",
        "LOOP(D)\nk = k + 1\nENDLOOP(D, 1, k < 3, w)\n",
        "LOOP(D)\nk = k + 1\nENDLOOP(D, 0, k < 3, w > 2)\n",
        "CALL(G, 1, 2, 3 > 1, k <> w)\n",
        "CALL(A, 20, 3, 2)\n",
    };
    for (const std::string& principal : principaux) {
        for (const uint8_t genre : {5, 8, 9, 3}) {
            int compile = -1;
            EXPECT_EQ(deuxchemins({"k = 1\n" + principal, bloc}, compile,
                                  [&] {
                                      Vexo::ecrireoctet(
                                          Vexo::adressevariable(Vexo::cherchervariable("w")) + 10, genre);
                                  }),
                      "")
                << static_cast<int>(genre) << principal;
            EXPECT_EQ(compile, 0);
        }
    }
}

// ENDLOOP D of one comparison of a plain operand with a literal, in loops
// that the run loop runs statement by statement: each comparison, the
// literal on either side, either flag, the value compared NaN or infinite,
// a local of a block, an EXITLOOP or an element read before it, and the
// variable compared holding no number (given another kind before the run).
// The shapes of two numbers, or of a comparison of two worked-out sides,
// keep the other roads.
TEST_F(Comparaisons, FinDUneComparaison)
{
    const std::string comparaisons[] = {"=", "<>", "<", ">", "<=", ">="};
    struct Cas {
        std::string source;
        int comparees; // the ENDLOOP D of that shape
    };
    std::vector<Cas> cas;
    for (int k = 0; k < 6; ++k) {
        const std::string c = comparaisons[k], drapeau = std::to_string(k % 2);
        cas.push_back(
            {"k = 0\nLOOP(D)\nk = k + 1\nc = c + k\nENDLOOP(D, " + drapeau + ", k " + c + " 5)\n", 1});
        cas.push_back({"k = 0\nLOOP(D)\nk = k + 1\nENDLOOP(D, " + drapeau + ", 5 " + c + " k)\nc = k\n", 0});
        for (const char* x : {"0 / 0", "1 / 0", "-1 / 0", "2.5"})
            cas.push_back({std::string("x = ") + x +
                               "\nLOOP(D)\nc = c + 1\nIF(C, c > 3)\nEXITLOOP(A)\n"
                               "ENDIF(A)\nENDLOOP(D, 1, x " +
                               c + " 2.5)\n",
                           1});
    }
    // An element of a number table or of a text table read last before it.
    cas.push_back({"TABLE(A, t, 9)\nk = 0\nLOOP(D)\nk = k + 1\nc = t[k]\nENDLOOP(D, 1, k < 5)\n", 1});
    cas.push_back({"TABLE(A, n$, 9)\nk = 0\nLOOP(D)\nk = k + 1\na$(X, n$[k])\nENDLOOP(D, 0, k >= 5)\n", 1});
    cas.push_back({"CALL(A, 20, 1, 0)\n", 0});
    cas.push_back({"k = 0\nLOOP(D)\nk = k + 1\nENDLOOP(D, 1, k < 5, k > 0)\n", 0});
    cas.push_back({"k = 0\nLOOP(D)\nk = k + 1\nENDLOOP(D, 0, k + 1 < k * 2)\n", 0});
    const std::string bloc =
        "SUBROUTINE(1)\nLOOP(D)\nV1 = V1 + 1\nENDLOOP(D, 0, V1 < 4)\nc = V1\nENDSUB(A)\n";
    for (const Cas& l : cas) {
        int compile = -1;
        EXPECT_EQ(deuxchemins({l.source, bloc}, compile), "") << l.source;
        EXPECT_EQ(compile, 0) << l.source;
        EXPECT_EQ(finsDcomparees(), l.comparees) << l.source;
    }
    // w read first by the ENDLOOP, of each kind.
    for (const uint8_t genre : {5, 8, 9, 3}) {
        int compile = -1;
        EXPECT_EQ(
            deuxchemins(
                {"LOOP(D)\nc = c + 1\nIF(C, c > 3)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(D, 1, w < 3)\n", bloc},
                compile,
                [&] { Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10, genre); }),
            "")
            << static_cast<int>(genre);
        EXPECT_EQ(compile, 0);
    }
}

} // namespace
