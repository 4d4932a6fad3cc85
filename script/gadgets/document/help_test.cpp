// HELP on the real window: the topics of a program's Doc.rtf, shown one at
// a time in the help box, and the box's place, look and text.
#include <QDir>
#include <QFile>

#include "platform/fs/chemins.h"
#include "platform/ocx/richtextbox.h"
#include "script/gadgets/document/essaisdocument.h"
#include "script/instructions/fichiers_etat.h"

namespace
{

class Help : public essaisdocument::Fixture
{
protected:
    void SetUp() override
    {
        essaisdocument::Fixture::SetUp();
        Module1::progcourant = chemins::versWindows(temporaire.filePath("prog.bin"));
        Vexo::sujetsaide.clear();
    }
    void TearDown() override
    {
        essaisdocument::Fixture::TearDown();
        Module1::progcourant.clear();
    }
    // The program's Doc.rtf with the given body.
    void documenter(const std::string& corps)
    {
        ASSERT_TRUE(QDir(temporaire.path()).mkpath("prog-ddn"));
        QFile f(temporaire.filePath("prog-ddn/Doc.rtf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}" + corps + "}";
        f.write(rtf.data(), static_cast<qint64>(rtf.size()));
    }
    ocx::RichTextBox* aide()
    {
        forms::ControlArrayBase* t = f.fixe("Textdoc");
        return t ? dynamic_cast<ocx::RichTextBox*>(t->membre(0)) : nullptr;
    }
};

TEST_F(Help, EveryLetterLeavesTheNextStatementItsPlace)
{
    textessuivis = {"t$"};
    verifier({
        {"HELP(A, 10, 20, 300, 200)", {}},
        {"HELP(B, a, b, c, d)", {{"a", 0}, {"b", 0}, {"c", 300}, {"d", 200}}},
        {"HELP(C, 2)", {}},
        {"HELP(D, r)", {{"r", 0}}},
        {"HELP(E, 1)", {}},
        {"HELP(F)", {}},
        {"HELP(G, r)", {{"r", 0}}},
        {"HELP(H, r)", {{"r", 0}}},
        {"HELP(I, 1, t$)", {}},
        {"HELP(J, 1)", {}},
        {"HELP(K,intro)", {}},
        {"HELP(L, 255)", {}},
        {"HELP(M, t$)", {}},
    });
}

TEST_F(Help, TopicsAreCollectedAndShown)
{
    documenter("[DOC]Intro :\\par Bienvenue.\\par [doc]Usage :\\par \\b Mode\\b0  d'emploi.\\par [Doc]Notes "
               "sans fin");
    suivis = {"g", "h", "c", "v"};
    textessuivis = {"i1$", "i3$", "m$"};
    ASSERT_TRUE(lancer("HELP(G, g)\nHELP(H, h)\nHELP(I, 1, i1$)\nHELP(I, 3, i3$)\nHELP(A, 10, 20, 300, 200)\n"
                       "HELP(C, 2)\nHELP(D, v)\nHELP(J, 2)\nHELP(M, m$)\n"));
    EXPECT_EQ(dernier("g"), 2);
    EXPECT_EQ(dernier("h"), 2);
    EXPECT_EQ(dernierTexte("i1$"), "intro");
    EXPECT_EQ(dernierTexte("i3$"), "");
    EXPECT_EQ(dernier("v"), 1);
    // The topic begins with its name, runs to the next marker, and keeps
    // its formatting.
    EXPECT_EQ(dernierTexte("m$").substr(0, 7), "Usage :");
    EXPECT_EQ(dernierTexte("m$").find("[doc]"), std::string::npos);
    EXPECT_NE(dernierTexte("m$").find("Mode d'emploi."), std::string::npos);
    ASSERT_NE(aide(), nullptr);
    EXPECT_NE(aide()->textRTF().find("\\b"), std::string::npos);
}

TEST_F(Help, NamesAndMarkers)
{
    documenter("[doc]introduction :\\par long\\par [doc]intro :\\par court\\par [doc] espace :\\par x");
    textessuivis = {"a$", "b$", "c$"};
    ASSERT_TRUE(lancer("HELP(K,  INTRO )\nHELP(M, a$)\nHELP(K,introduction)\nHELP(M, b$)\n"
                       "HELP(K,espace)\nHELP(M, c$)\n"));
    // The first marker whose name begins with the name given wins.
    EXPECT_EQ(dernierTexte("a$").substr(0, 14), "introduction :");
    EXPECT_EQ(dernierTexte("b$").substr(0, 14), "introduction :");
    EXPECT_EQ(dernierTexte("c$"), ""); // a blank after the marker: not found
}

TEST_F(Help, WithoutADocumentNothingIsShown)
{
    suivis = {"g", "h"};
    ASSERT_TRUE(lancer("HELP(G, g)\nHELP(H, h)\nHELP(J, 1)\n"));
    EXPECT_EQ(dernier("g"), 0);
    EXPECT_EQ(dernier("h"), 0);
}

TEST_F(Help, ATextResultIntoALiteralStopsTheRun)
{
    EXPECT_FALSE(lancer("HELP(M,texte)\napres = 1\n"));
    EXPECT_EQ(dernierEtat(), 1);
}

} // namespace
