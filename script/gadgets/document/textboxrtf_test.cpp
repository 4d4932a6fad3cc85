// TEXTBOXRTF on the real window: every letter's operands, the two
// surfaces, text edits, search, selection, files and justification.
#include <QFile>

#include "platform/ocx/richtextbox.h"
#include "script/gadgets/document/essaisdocument.h"

namespace
{

// Each test runs small TEXTBOXRTF programs in the load run of a real window, then checks the boxes
// left there, the script variables and the files written. The constructor's preparation runs ahead
// of each program, so box 1 starts with the same place, tag and text. Names to be read back go
// into `suivis` and `textessuivis` before the launch, because their values are taken when the run
// returns.
class TextBoxRtf : public essaisdocument::Fixture
{
protected:
    // Box 1 of the sheet: "Bonjour le monde", tag 20:3.
    TextBoxRtf()
    {
        debut = "TEXTBOXRTF(A, 0, 1, 10, 20, 200, 80, Arial, 10, 1, 16777215, 20, 3)\n"
                "TEXTBOXRTF(L, 0, 1, 0,Bonjour le monde)\n";
    }
    ocx::RichTextBox* boite(int n, int conteneur = 0)
    {
        // Kind 51 holds the boxes of the sheet and kind 52 those of the window, so `conteneur`
        // follows the statement's surface operand: 0 for the sheet, 1 for the window.
        return f.element<ocx::RichTextBox>(conteneur == 0 ? 51 : 52, n);
    }
    std::string chemin(const char* nom) const { return temporaire.filePath(nom).toStdString(); }
};

TEST_F(TextBoxRtf, EveryLetterLeavesTheNextStatementItsPlace)
{
    // Each statement has a run of its own, so no case sees what an earlier one changed. Expected
    // values come from the prepared box: C reads back 10, 20, 200, 80; P gives the 16 characters
    // of the text; Q finds MONDE at 12, counting from 1 and ignoring case.
    verifier({
        {"TEXTBOXRTF(B, 0, 1, 5, 6, 70, 80)", {}},
        {"TEXTBOXRTF(C, 0, 1, a, b, c, d)", {{"a", 10}, {"b", 20}, {"c", 200}, {"d", 80}}},
        {"TEXTBOXRTF(D, 0, 1, 0)", {}},
        {"TEXTBOXRTF(E, 0, 1, r)", {{"r", 1}}},
        {"TEXTBOXRTF(F, 0, 1, 0)", {}},
        {"TEXTBOXRTF(G, 0, 1, r)", {{"r", 1}}},
        {"TEXTBOXRTF(H, 0, 1, 1)", {}},
        {"TEXTBOXRTF(I, 0, 1, 255)", {}},
        {"TEXTBOXRTF(J, 0, 1,Courier, 12)", {}},
        {"TEXTBOXRTF(K, 0, 1, 0)", {}},
        {"TEXTBOXRTF(L, 0, 1, 1,!)", {}},
        {"TEXTBOXRTF(M, 0, 2, 1, 0)", {}},
        {"TEXTBOXRTF(N, 0, 1, 0, t$)", {}},
        {"TEXTBOXRTF(O, 0, 1,le,la)", {}},
        {"TEXTBOXRTF(P, 0, 1, r)", {{"r", 16}}},
        {"TEXTBOXRTF(Q, 0, 1, 0,MONDE, r)", {{"r", 12}}},
        {"TEXTBOXRTF(R, 0, 1, a, b)", {{"a", 0}, {"b", 0}}},
        {"TEXTBOXRTF(S, 0, 1, 2, 3)", {}},
        {"TEXTBOXRTF(T, 0, 1,x)", {}},
        {"TEXTBOXRTF(U, 0, 1, t$)", {}},
        {"TEXTBOXRTF(V, 0, 1, 0,TEMP:\\absent.txt)", {}},
        {"TEXTBOXRTF(W, 0, 1,)", {}},
        {"TEXTBOXRTF(X, 0, 2, 0, r)", {{"r", 2}}},
        {"TEXTBOXRTF(Y, 0, 1, 300)", {}},
        {"TEXTBOXRTF(Z,un deux, 5, t$)", {}},
    });
}

TEST_F(TextBoxRtf, SurfacesAndNumbersAreLimited)
{
    // Surface 2 becomes 1 and -1 becomes 0, while box 200 becomes 127.
    ASSERT_TRUE(lancer("TEXTBOXRTF(L, 2, 3, 0,fenetre)\nTEXTBOXRTF(L, -1, 200, 0,feuille)\n"
                       "TEXTBOXRTF(A, 1, 4, 1, 2, 30, 40, Arial, 9, 0, 255, 30, 7)\n"));
    ASSERT_NE(boite(3, 1), nullptr);
    EXPECT_EQ(boite(3, 1)->text(), "fenetre");
    ASSERT_NE(boite(127), nullptr);
    EXPECT_EQ(boite(127)->text(), "feuille");
    // A shows the box in front, emptied, with its tag.
    EXPECT_TRUE(boite(4, 1)->visible());
    EXPECT_EQ(boite(4, 1)->text(), "");
    EXPECT_EQ(boite(4, 1)->tag(), "30:7");
    EXPECT_FALSE(boite(2, 1)->visible()); // made by the registry, hidden
}

TEST_F(TextBoxRtf, TextsAreSetCopiedReplacedAndRead)
{
    textessuivis = {"a$", "b$", "c$"};
    // Box 3 receives box 1, then box 2 at its end, before O changes box 1; c$ therefore keeps its
    // letters o. The last operand of the first N replaces a$, whereas mode 1 adds to what b$
    // already holds, its final space included.
    ASSERT_TRUE(lancer("TEXTBOXRTF(L, 0, 2, 1,seul)\nTEXTBOXRTF(M, 0, 3, 1, 0)\nTEXTBOXRTF(M, 0, 3, 2, 1)\n"
                       "TEXTBOXRTF(O, 0, 1,o,0)\nTEXTBOXRTF(N, 0, 1, 0, a$)\nb$(X,avant )\n"
                       "TEXTBOXRTF(N, 0, 1, 1, b$)\nTEXTBOXRTF(N, 0, 3, 0, c$)\n"));
    EXPECT_EQ(dernierTexte("a$"), "B0nj0ur le m0nde");
    EXPECT_EQ(dernierTexte("b$"), "avant B0nj0ur le m0nde");
    EXPECT_EQ(dernierTexte("c$"), "Bonjour le mondeseul");
}

TEST_F(TextBoxRtf, SearchAndSelection)
{
    suivis = {"q0", "q1", "q2", "qv", "s1", "l1", "s2", "l2", "s3", "l3"};
    textessuivis = {"u$"};
    ASSERT_TRUE(lancer("TEXTBOXRTF(Q, 0, 1, 0,BONJOUR, q0)\nTEXTBOXRTF(Q, 0, 1, 2,o, q1)\n"
                       "TEXTBOXRTF(Q, 0, 1, 99,e, q2)\nTEXTBOXRTF(Q, 0, 5, 0,a, qv)\n"
                       "TEXTBOXRTF(S, 0, 1, 2, 3)\nTEXTBOXRTF(R, 0, 1, s1, l1)\nTEXTBOXRTF(U, 0, 1, u$)\n"
                       "TEXTBOXRTF(S, 0, 1, 14, 10)\nTEXTBOXRTF(R, 0, 1, s2, l2)\n"
                       "TEXTBOXRTF(S, 0, 1, 50, 1)\nTEXTBOXRTF(R, 0, 1, s3, l3)\n"));
    // Searches count from 1, and a start of 2 includes the second character itself.
    EXPECT_EQ(dernier("q0"), 1);
    EXPECT_EQ(dernier("q1"), 2);
    EXPECT_EQ(dernier("q2"), 16); // the start is limited to the length
    EXPECT_EQ(dernier("qv"), 0);  // an empty box
    // Selections count from 0, unlike searches: start 2 and length 3 cover "njo".
    EXPECT_EQ(dernier("s1"), 2);
    EXPECT_EQ(dernier("l1"), 3);
    EXPECT_EQ(dernierTexte("u$"), "njo");
    // Only two characters follow position 14 of 16, so the length 10 shrinks to 2; a start of 50
    // falls back to 16 with nothing selected.
    EXPECT_EQ(dernier("s2"), 14);
    EXPECT_EQ(dernier("l2"), 2);
    EXPECT_EQ(dernier("s3"), 16);
    EXPECT_EQ(dernier("l3"), 0);
}

TEST_F(TextBoxRtf, TextFiles)
{
    ecrire("deux.txt", "\r\n");
    ecrire("grand.txt", QByteArray(65001, 'x'));
    // The accented letter is a single byte in the file and must remain one in the box.
    ecrire("ok.txt", "ligne\xE9\r\n");
    ASSERT_TRUE(lancer("TEXTBOXRTF(W, 0, 1,TEMP:\\sortie.txt)\nTEXTBOXRTF(V, 0, 2, 0,TEMP:\\sortie.txt)\n"
                       "TEXTBOXRTF(L, 0, 3, 0,garde)\nTEXTBOXRTF(V, 0, 3, 0,TEMP:\\grand.txt)\n"
                       "TEXTBOXRTF(V, 0, 4, 0,TEMP:\\deux.txt)\nTEXTBOXRTF(L, 0, 5, 0,a)\n"
                       "TEXTBOXRTF(V, 0, 5, 1,TEMP:\\ok.txt)\n"));
    // W adds a line end that V takes off again, so the text returns unchanged in box 2.
    EXPECT_EQ(lire("sortie.txt"), QByteArray("Bonjour le monde\r\n"));
    EXPECT_EQ(boite(2)->text(), "Bonjour le monde");
    // The file of 65001 bytes is not loaded, and the box keeps its earlier text.
    EXPECT_EQ(boite(3)->text(), "garde");
    EXPECT_EQ(boite(4)->text(), "");
    // Mode 1 adds the file's text after the "a" already there.
    EXPECT_EQ(boite(5)->text(), "aligne\xE9");
}

TEST_F(TextBoxRtf, FreeBoxesAndJustifiedLines)
{
    suivis = {"x0", "x1", "x2"};
    textessuivis = {"z$", "v$"};
    // With 0, X answers a hidden box, with 1 a shown one; from box 9 on none is shown, hence -1. Z
    // trims its text first, and a width of 5 cuts nothing from "un deux".
    ASSERT_TRUE(lancer("TEXTBOXRTF(X, 0, 0, 0, x0)\nTEXTBOXRTF(X, 0, 1, 1, x1)\nTEXTBOXRTF(X, 0, 9, 1, x2)\n"
                       "TEXTBOXRTF(Z,  un deux , 5, z$)\nTEXTBOXRTF(Z,   , 500, v$)\n"));
    EXPECT_EQ(dernier("x0"), 0); // member 0 is hidden
    EXPECT_EQ(dernier("x1"), 1);
    EXPECT_EQ(dernier("x2"), -1);
    ASSERT_NE(boite(9), nullptr); // made while searching
    EXPECT_EQ(dernierTexte("z$"), "un deux");
    EXPECT_EQ(dernierTexte("v$"), "");
}

TEST_F(TextBoxRtf, ATextResultIntoALiteralStopsTheRun)
{
    // N needs a variable to write to; given a literal, it ends the run with status 1 and no window
    // stays loaded.
    EXPECT_FALSE(lancer("TEXTBOXRTF(N, 0, 1, 0,texte)\napres = 1\n"));
    EXPECT_EQ(dernierEtat(), 1);
}

} // namespace
