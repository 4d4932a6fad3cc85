#include "tools/docviewer/pagemenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace docviewer;

namespace
{

using Liste = std::vector<std::string>;

std::string liste(int n)
{
    std::string l = "<META content=vexo";
    for (int i = 1; i <= n; ++i)
        l += "-prog" + std::to_string(i) + "-";
    return l + ">";
}

const std::string scriptpendu =
    "<SCRIPT language=vexoscript>\r\n!Pendu\r\n!un jeu\r\nWINDOW(A, 100, 100)\r\n</SCRIPT>";

} // namespace

TEST(MenuPage, EntriesFromTheMarks)
{
    const struct {
        const char* nom;
        std::string html;
        bool script;
        Liste entrees;
    } cas[] = {
        {"two programs",
         "<HEAD><META content=vexo-jeu_de_dames--calcul-></HEAD>",
         false,
         {"Jeu de dames", "Calcul"}},
        {"title then programs",
         "<html>" + scriptpendu + "<META content=vexo-calcul->",
         true,
         {"Pendu", "Calcul"}},
        {"a single letter gives none", "<META content=vexo-a->", false, {}},
        {"two letters", "<META content=vexo-ab->", false, {"Ab"}},
        {"quoted and lower case, as the web view gives it back",
         "<head><meta content=\"vexo-jeu_de_dames--calcul-\"></head><body><script "
         "language=\"vexoscript\">\n!Pendu\n!\nEND\n</script>",
         true,
         {"Pendu", "Jeu de dames", "Calcul"}},
        {"single quotes", "<meta content='vexo-calcul-'>", false, {"Calcul"}},
        {"another script language", "<script language=javascript>\r\n!x\r\n</script>", false, {}},
        {"no closing bracket", "<META content=vexo-calcul-", false, {}},
        {"no mark", "<html><body>Bonjour</body></html>", false, {}},
    };
    EXPECT_FALSE(pagemarquee("<html><body>Bonjour</body></html>"));
    EXPECT_FALSE(pagemarquee("<script language=javascript></script><meta content=\"width\">"));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const MenuPage m = construiremenu(c.html);
        EXPECT_EQ(m.entreescript, c.script);
        EXPECT_EQ(m.entrees, c.entrees);
        if (!c.entrees.empty()) {
            EXPECT_TRUE(pagemarquee(c.html));
        }
    }
}

TEST(MenuPage, FiftyEntriesAtMost)
{
    const MenuPage seule = construiremenu(liste(60));
    ASSERT_EQ(seule.entrees.size(), 50u);
    EXPECT_EQ(seule.entrees.back(), "Prog50");
    const MenuPage avecscript = construiremenu(scriptpendu + liste(60));
    ASSERT_EQ(avecscript.entrees.size(), 50u);
    EXPECT_EQ(avecscript.entrees[0], "Pendu");
    EXPECT_EQ(avecscript.entrees.back(), "Prog49");
}

TEST(ScriptPage, SplitAtTheMarksOfTheNextScripts)
{
    const struct {
        const char* nom;
        std::string texte;
        Liste pieces;
    } cas[] = {
        {"marks 20 and 30",
         "!T\r\na\r\n! [GRP020]\r\nb\r\n! [GRP030]\r\nc",
         {"!T\r\na\r\n", "! [GRP020]\r\nb\r\n", "! [GRP030]\r\nc"}},
        {"two digits are no mark", "!T\r\na\r\n! [GRP20]\r\nb", {"!T\r\na\r\n! [GRP20]\r\nb"}},
        {"30 missing: 40 stays with 20",
         "a\r\n! [GRP020]\r\nb\r\n! [GRP040]\r\nd",
         {"a\r\n", "! [GRP020]\r\nb\r\n! [GRP040]\r\nd"}},
        {"marks keep their case", "a\r\n! [grp020]\r\nb", {"a\r\n! [grp020]\r\nb"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(decouperscripts(c.texte), c.pieces);
    }
}

TEST(ScriptPage, TextOfTheBlock)
{
    EXPECT_EQ(scriptpage("<SCRIPT language=vexoscript>\r\n!Pendu\r\nEND\r\n</SCRIPT>"), "!Pendu\r\nEND\r\n");
    EXPECT_EQ(scriptpage("<script language=\"vexoscript\">\n!P\nEND\n</script>"), "!P\nEND\n");
    EXPECT_EQ(scriptpage("<html>no block</html>"), std::nullopt);
    EXPECT_EQ(scriptpage("<SCRIPT language=vexoscript>\r\n!P\r\nEND\r\n"), std::nullopt);
    // "</script>" must begin within the page's first 32767 characters.
    const std::string tete = "<SCRIPT language=vexoscript>\r\n!P\r\n";
    for (const std::size_t debut : {std::size_t(32766), std::size_t(32767)}) {
        SCOPED_TRACE(debut);
        const std::string page = tete + std::string(debut - tete.size(), ' ') + "</SCRIPT>";
        EXPECT_EQ(scriptpage(page).has_value(), debut < 32767);
    }
}

TEST(ScriptPage, TheTitleNamesTheProgramWhenItCan)
{
    EXPECT_EQ(nomscriptpage("  Pendu "), "Pendu");
    EXPECT_EQ(nomscriptpage("a/b"), "page");
    EXPECT_EQ(nomscriptpage(".."), "page");
    EXPECT_EQ(nomscriptpage(""), "page");
}

TEST(ProgrammesPage, WhereAnEntryIsFetched)
{
    EXPECT_EQ(archivelocale("C:\\sites\\htdocs\\index.html", "Jeu de dames"),
              "C:\\sites\\htdocs\\Jeu_de_dames.bin");
    EXPECT_EQ(archivelocale("C:\\sites\\htdocs\\INDEX.HTML", "Calcul"), "C:\\sites\\htdocs\\Calcul.bin");
    EXPECT_EQ(archivelocale("C:\\sites\\htdocs", "Calcul"), "C:\\sites\\htdocs\\Calcul.bin");
    EXPECT_EQ(adresseweb("http://Exemple.org/Site/index.html", "Jeu de dames"),
              "http://exemple.org/site/jeu_de_dames.bin");
    EXPECT_EQ(adresseweb("http://exemple.org/site", "Calcul"), "http://exemple.org/site/calcul.bin");
    EXPECT_TRUE(estadresseweb("HTTP://exemple.org"));
    EXPECT_FALSE(estadresseweb("C:\\http\\index.html"));
}
