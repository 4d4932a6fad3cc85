// CODEMAX on the real window: every letter's operands, the two surfaces,
// text edits and copies, search, files, colouring and the border table.
#include <QFile>

#include "platform/ocx/codemax.h"
#include "script/gadgets/document/essaisdocument.h"
#include "start/genres.h"

namespace
{

class CodeMax : public essaisdocument::Fixture
{
protected:
    // Editor 1 of the sheet holds "abcabc".
    CodeMax() { debut = "CODEMAX(A, 0, 1, 10, 20, 300, 200, 2)\nCODEMAX(I, 0, 1, 0,abcabc)\n"; }
    ocx::CodeMax* editeur(int n, int conteneur = 0)
    {
        return f.element<ocx::CodeMax>(conteneur == 0 ? 53 : 54, n);
    }
};

TEST_F(CodeMax, EveryLetterLeavesTheNextStatementItsPlace)
{
    verifier({
        {"CODEMAX(B, 0, 1, 5, 6, 70, 80)", {}},
        {"CODEMAX(C, 0, 1, a, b, c, d)", {{"a", 10}, {"b", 20}, {"c", 300}, {"d", 200}}},
        {"CODEMAX(D, 0, 1, 0)", {}},
        {"CODEMAX(E, 0, 1, r)", {{"r", 1}}},
        {"CODEMAX(F, 0, 1, 0)", {}},
        {"CODEMAX(G, 0, 1, r)", {{"r", 1}}},
        {"CODEMAX(H, 0, 1, 1)", {}},
        {"CODEMAX(J, 0, 2, 1, 0)", {}},
        {"CODEMAX(K, 0, 1, 0, t$)", {}},
        {"CODEMAX(L, 0, 1,a,b)", {}},
        {"CODEMAX(M, 0, 1, r)", {{"r", 6}}},
        {"CODEMAX(N, 0, 1, 9,c, r)", {{"r", 6}}},
        {"CODEMAX(O, 0, 1,note)", {}},
        {"CODEMAX(P, 0, 1, t$)", {}},
        {"CODEMAX(Q, 0, 1, 0,TEMP:\\absent.txt)", {}},
        {"CODEMAX(R, 0, 1,)", {}},
        {"CODEMAX(S, 0, 1)", {}},
        {"CODEMAX(T, 0, 1)", {}},
        {"CODEMAX(U, 0, 1, 7)", {}},
        {"CODEMAX(V, 0, 1, 1)", {}},
        {"CODEMAX(W, 0, 1)", {}},
    });
}

TEST_F(CodeMax, BordersLanguagesAndTheSecondText)
{
    textessuivis = {"p$"};
    ASSERT_TRUE(lancer("CODEMAX(A, 1, 2, 0, 0, 50, 50, 9)\nCODEMAX(A, 1, 3, 0, 0, 50, 50, -1)\n"
                       "CODEMAX(A, 1, 4, 0, 0, 50, 50, 3)\nCODEMAX(U, 0, 1, 7)\nCODEMAX(O, 0, 1,note)\n"
                       "CODEMAX(P, 0, 1, p$)\nCODEMAX(U, 1, 2, 1)\nCODEMAX(U, 1, 2, 0)\n"));
    EXPECT_EQ(editeur(2, 1)->borderStyle(), 10);
    EXPECT_EQ(editeur(3, 1)->borderStyle(), 0);
    EXPECT_EQ(editeur(4, 1)->borderStyle(), 4);
    EXPECT_TRUE(editeur(1)->colorSyntax());
    EXPECT_EQ(editeur(1)->language(), "ASM");
    EXPECT_FALSE(editeur(2, 1)->colorSyntax());
    EXPECT_EQ(editeur(2, 1)->language(), "");
    EXPECT_EQ(dernierTexte("p$"), "note");
}

TEST_F(CodeMax, TextsAreCopiedReplacedAndSearched)
{
    suivis = {"n0", "n1", "ne", "nv", "e"};
    textessuivis = {"k$"};
    ASSERT_TRUE(lancer("CODEMAX(I, 0, 2, 0,xy)\nCODEMAX(I, 0, 2, 1,z)\nCODEMAX(J, 0, 3, 2, 0)\n"
                       "CODEMAX(J, 0, 3, 1, 1)\nCODEMAX(J, 0, 3, 3, 0)\nCODEMAX(J, 0, 3, 90, 0)\n"
                       "CODEMAX(I, 0, 4, 0,Aaa)\nCODEMAX(L, 0, 4,a,b)\nk$(X,x)\nCODEMAX(K, 0, 2, 1, k$)\n"
                       "CODEMAX(N, 0, 1, 0,abc, n0)\nCODEMAX(N, 0, 1, 2,abc, n1)\nCODEMAX(N, 0, 1, 3,, ne)\n"
                       "CODEMAX(N, 0, 5, 1,a, nv)\nCODEMAX(B, 0, 6, 1, 1, 9, 9)\nCODEMAX(E, 0, 6, e)\n"));
    EXPECT_EQ(editeur(2)->text(), "xyz");
    EXPECT_EQ(editeur(3)->text(), "xyzabcabc");
    EXPECT_EQ(editeur(4)->text(), "Abb");
    EXPECT_EQ(dernierTexte("k$"), "xxyz");
    EXPECT_EQ(dernier("n0"), 1);
    EXPECT_EQ(dernier("n1"), 4);
    EXPECT_EQ(dernier("ne"), 3);
    EXPECT_EQ(dernier("nv"), 0);
    EXPECT_EQ(dernier("e"), 0); // only B touched it
    EXPECT_EQ(f.element<ocx::CodeMax>(Vexo::genres::codem, 90), nullptr);
}

TEST_F(CodeMax, TextFilesComeBackExactly)
{
    ecrire("un.txt", "x");
    ecrire("grand.txt", QByteArray(65001, 'x'));
    ASSERT_TRUE(lancer(
        "CODEMAX(I, 0, 1, 0,ligne\xE9)\nCODEMAX(I, 0, 1, 1,)\n"
        "CODEMAX(R, 0, 1,TEMP:\\code.txt)\nCODEMAX(Q, 0, 2, 0,TEMP:\\code.txt)\n"
        "CODEMAX(R, 0, 3,TEMP:\\vide.txt)\nCODEMAX(I, 0, 4, 0,garde)\nCODEMAX(Q, 0, 4, 0,TEMP:\\vide.txt)\n"
        "CODEMAX(I, 0, 5, 0,garde)\nCODEMAX(Q, 0, 5, 0,TEMP:\\un.txt)\n"
        "CODEMAX(Q, 0, 5, 1,TEMP:\\grand.txt)\n"));
    EXPECT_EQ(lire("code.txt"), QByteArray("ligne\xE9\r\n"));
    EXPECT_EQ(editeur(2)->text(), "ligne\xE9");
    EXPECT_EQ(lire("vide.txt"), QByteArray("\r\n"));
    EXPECT_EQ(editeur(4)->text(), "");
    EXPECT_EQ(editeur(5)->text(), "garde");
}

TEST_F(CodeMax, AssemblerIsColoured)
{
    ASSERT_TRUE(lancer("CODEMAX(I, 0, 1, 0,debut: mov ax; copie)\nCODEMAX(U, 0, 1, 4)\n"));
    ocx::CodeMax* c = editeur(1);
    EXPECT_NE(c->style(0), c->style(7));   // the label, the instruction
    EXPECT_NE(c->style(7), c->style(14));  // the instruction, the comment
    EXPECT_EQ(c->style(13), c->style(19)); // all of the comment
}

} // namespace
