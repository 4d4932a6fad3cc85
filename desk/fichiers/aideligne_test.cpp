/*
 * Checks the statement helpers against tables of inputs and expected results, and the page search
 * against a small keyword tree written to disk. The tests are independent of each other, and the
 * one that needs files makes its own fresh folder. In the tables the input is printed on failure,
 * which tells the failing row.
 */
#include "desk/fichiers/aideligne.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(AideLigne, StatementOnTheCaretLine)
{
    struct Cas {
        const char* texte;
        std::size_t curseur;
        const char* attendu;
    };
    // Carets are offsets from 0: "x=1" and its CR LF take 5 characters, so 8 falls inside WINDOW
    // and 15 is the full length of the third text. Caret 3 of the fourth is on the empty line,
    // where the selection has length 0.
    const Cas cas[] = {
        {"x=1\r\n\tWINDOW(A, 300, 200)  \r\ny=2", 8, "WINDOW(A, 300, 200)"},
        {"x=1\r\nLABEL(b,3)\r\n", 5, "LABEL(b,3)"}, // caret at the line's start
        {"x=1\r\nLABEL(b,3)", 15, "LABEL(b,3)"},    // caret at the text's end
        {"a\r\n\r\nb", 3, ""},
        {"  !note  ", 4, "!note"},
    };
    for (const Cas& c : cas) {
        const std::string_view t = c.texte;
        const Selection s = instructionsouscurseur(t, c.curseur);
        EXPECT_EQ(t.substr(s.debut, s.longueur), c.attendu) << c.texte;
    }
}

TEST(AideLigne, StatementTakenApart)
{
    struct Cas {
        const char* instruction;
        int erreur;
        const char* motcle;
        const char* lettre;
    };
    // The letter is taken untrimmed, so "WINDOW( A)" gives a blank. The TAB before "(" becomes a
    // blank and is trimmed off the keyword. In the error rows keyword and letter stay empty.
    const Cas cas[] = {
        {"WINDOW(A, 300, 200)", 0, "WINDOW", "A"},
        {"label\t(b,3)", 0, "label", "b"},
        {"WINDOW( A)", 0, "WINDOW", " "},
        {"x = 3", 132, "", ""},
        {"WINDOW A)", 132, "", ""},
        {"", 132, "", ""},
    };
    for (const Cas& c : cas) {
        const Instruction i = decouperinstruction(c.instruction);
        EXPECT_EQ(i.erreur, c.erreur) << c.instruction;
        EXPECT_EQ(i.motcle, c.motcle) << c.instruction;
        EXPECT_EQ(i.lettre, c.lettre) << c.instruction;
    }
}

TEST(AideLigne, LetterPageFromTheFirstCategoryHoldingTheKeyword)
{
    const std::string d = chemins::versWindows(testenv::freshDir()) + "\\keywords";
    for (const char* dossier : {"\\Fenetres\\WINDOW", "\\Autres\\WINDOW", "\\TEXTE"})
        ASSERT_TRUE(fichiers::creerChemin(d + dossier));
    // Both categories hold WINDOW, but B.rtf lies only under Autres and A.rtf only under Fenetres,
    // so the result shows which place was chosen.
    for (const char* f : {"\\Fenetres\\WINDOW.rtf", "\\Autres\\WINDOW.rtf", "\\Autres\\WINDOW\\B.rtf",
                          "\\Fenetres\\WINDOW\\A.rtf", "\\TEXTE.rtf", "\\TEXTE\\A.rtf"})
        ASSERT_TRUE(fichiers::ecrire(d + f, "{\\rtf1 }"));
    // The blanks around the first name check that categories are trimmed before they become part
    // of a path.
    const std::vector<std::string> categories = {" Fenetres ", "Autres"};
    // Lower-case names must find the upper-case files. Only the start of the path is compared, as
    // the case of its end is not what is tested.
    const std::string page = pagelettre(d, categories, "window", "a");
    EXPECT_TRUE(fichiers::estFichier(page) && page.starts_with(d + "\\Fenetres")) << page;
    // The first place holding the keyword is kept even without the letter.
    EXPECT_EQ(pagelettre(d, categories, "WINDOW", "B"), "");
    EXPECT_EQ(pagelettre(d, categories, "WINDOW", " "), "");
    EXPECT_EQ(pagelettre(d, categories, "ABSENT", "A"), "");
    // The keyword folder itself comes last.
    EXPECT_TRUE(pagelettre(d, categories, "TEXTE", "A").ends_with("TEXTE\\A.rtf"));
}

TEST(AideLigne, ApplyTakesATabBeforeTheCaretAsTheLineStart)
{
    const std::string t = "x=1\r\n\t\tLABEL(A,1,2)\r\n";
    // The two TABs are at 5 and 6, so the statement starts at 7 and the indentation stays outside
    // the selection.
    const Selection s = instructionsouscurseur(t, 9, true);
    EXPECT_EQ(t.substr(s.debut, s.longueur), "LABEL(A,1,2)");
    EXPECT_EQ(s.debut, 7u);
    const std::string milieu = "a = 1\tLABEL(A)";
    // The TAB at 5 cuts the line, giving a start of 6; without the flag the selection would start
    // at 0 and take in "a = 1".
    const Selection m = instructionsouscurseur(milieu, 10, true);
    EXPECT_EQ(milieu.substr(m.debut, m.longueur), "LABEL(A)");
}

TEST(AideLigne, ArgumentsSplitAtEveryComma)
{
    using V = std::vector<std::string>;
    // The blank after a comma stays in the argument, and commas inside parentheses or quotes split
    // too.
    EXPECT_EQ(argumentsinstruction("LABEL(A, 1, 2)"), (V{" 1", " 2"}));
    EXPECT_EQ(argumentsinstruction("WINDOW(A,f(1,2),\"a,b\")"), (V{"f(1", "2)", "\"a", "b\""}));
    EXPECT_EQ(argumentsinstruction("END(A)"), V{});
    EXPECT_EQ(argumentsinstruction("x = 1"), V{});
}

TEST(AideLigne, ValuesRefusedByKind)
{
    struct Cas {
        char sorte;
        const char* valeur;
        int choix;
        bool refus;
    };
    // For 'G' the third column is the list's length: 5 of 5 passes, 6 does not, a blank is
    // refused, and "x" passes because only all-digit values are compared.
    const Cas cas[] = {
        {'A', "12", 0, false}, {'A', "a$", 0, true}, {'C', "n", 0, false}, {'C', "n$", 0, true},
        {'D', "t$", 0, false}, {'D', "t", 0, true},  {'B', "$", 0, false}, {'G', "5", 5, false},
        {'G', "6", 5, true},   {'G', " ", 5, true},  {'G', "x", 5, false}, {'E', "", 0, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(valeurrefusee(c.sorte, c.valeur, c.choix), c.refus) << c.sorte << " " << c.valeur;
}

TEST(AideLigne, ScriptBlockAddedOnce)
{
    // The three cases are a statement ending the text, one followed by another line, and one whose
    // block is already there and must not be doubled.
    EXPECT_EQ(ajouterblocscript("SCRIPT(A)", 0), "SCRIPT(A)\r\n#\r\n \r\n#\r\n");
    EXPECT_EQ(ajouterblocscript("SCRIPT(A)\r\nx=1", 0), "SCRIPT(A)\r\n#\r\n \r\n#\r\nx=1");
    EXPECT_EQ(ajouterblocscript("SCRIPT(A)\r\n#\r\n", 0), "SCRIPT(A)\r\n#\r\n");
}
