// The script block of a page, in the pages' form and in the editing
// engine's, the library text put into it, and a text split into scripts.
#include "tools/web/page/blocscriptpage.h"

#include <gtest/gtest.h>

namespace
{

TEST(BlocScript, InsertedReplacedAndRemoved)
{
    const std::string bloc = "<SCRIPT language=vexoscript>\r\nx = 1\r\n</SCRIPT>";
    const struct {
        const char* page;
        const char* attendu; // nullptr: unchanged
    } cas[] = {
        {"<HEAD><TITLE>t</TITLE></HEAD>", "<HEAD><TITLE>t</TITLE>\x01\r\n</HEAD>"},
        {"<HEAD></HEAD><BODY><script type=\"text/javascript\">a()</script></BODY>",
         "<HEAD></HEAD><BODY>\x01\r\n<script type=\"text/javascript\">a()</script></BODY>"},
        {"<HEAD><SCRIPT LANGUAGE=VEXOSCRIPT>\r\nold\r\n</SCRIPT>\r\n</HEAD>", "<HEAD>\x01\r\n</HEAD>"},
        {"<head><script language=\"vexoscript\">old</script></head>", "<head>\x01</head>"},
        {"<HEAD><SCRIPT language=vexoscript>\r\nold\r\n</HEAD>", nullptr},
        {"<BODY></BODY>", nullptr},
    };
    for (const auto& c : cas) {
        const auto r = pageweb::insererbloc(c.page, "  x = 1 ");
        if (!c.attendu) {
            EXPECT_FALSE(r.has_value()) << c.page;
            continue;
        }
        std::string attendu = c.attendu;
        attendu.replace(attendu.find('\x01'), 1, bloc);
        EXPECT_EQ(r.value_or("(rien)"), attendu) << c.page;
    }

    EXPECT_EQ(pageweb::retirerbloc("<HEAD>" + bloc + "\r\n</HEAD>").value(), "<HEAD>\r\n</HEAD>");
    EXPECT_EQ(pageweb::retirerbloc("<head><script language='vexoscript'>x</script></head>").value(),
              "<head></head>");
    EXPECT_FALSE(pageweb::retirerbloc("<HEAD></HEAD>").has_value());
    EXPECT_FALSE(pageweb::retirerbloc("<HEAD><SCRIPT language=vexoscript>x</HEAD>").has_value());
}

TEST(BlocScript, TheScriptTheBlockHolds)
{
    const struct {
        const char* page;
        const char* script; // nullptr: none
    } cas[] = {
        {"<HEAD><SCRIPT language=vexoscript>\r\nA = 1\r\nB = 2\r\n</SCRIPT></HEAD>", "A = 1\r\nB = 2"},
        {"<head><script language=\"vexoscript\">\nwin a\n</script></head>", "win a"},
        {"<HEAD><SCRIPT language=vexoscript></SCRIPT></HEAD>", ""},
        {"<HEAD><SCRIPT language=vexoscript>\r\nA = 1\r\n</HEAD>", nullptr},
        {"<HEAD><script type=\"text/javascript\">a()</script></HEAD>", nullptr},
    };
    for (const auto& c : cas) {
        const auto r = pageweb::scriptdubloc(c.page);
        if (!c.script)
            EXPECT_FALSE(r.has_value()) << c.page;
        else
            EXPECT_EQ(r.value_or("(rien)"), c.script) << c.page;
    }
}

TEST(BlocScript, LibraryTextLaidOut)
{
    EXPECT_EQ(pageweb::textebloc("\tA!\r\nB\r\n!\r\n\tC  \r\n"), "AB\r\nC");
    // Without a final line end nothing is cut before the layout.
    EXPECT_EQ(pageweb::textebloc(" x = 1\r\n!"), "x = 1\r\n!");
}

TEST(BlocScript, ScriptsSplitAtTheirMarkers)
{
    using V = std::vector<std::string>;
    const struct {
        const char* texte;
        V scripts;
    } cas[] = {
        {"a\r\nb", {"a\r\nb"}},
        {"a\r\n! [GRP020] deux\r\nb\r\n! [GRP030]\r\nc",
         {"a\r\n!", "! [GRP020] deux\r\nb\r\n!", "! [GRP030]\r\nc"}},
        {"a\r\n! [GRP020]\r\nb\r\n! [GRP040]\r\nd", {"a\r\n!", "! [GRP020]\r\nb\r\n! [GRP040]\r\nd"}},
        {"! [GRP030]x", {"! [GRP030]x"}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(pageweb::decouperscripts(c.texte), c.scripts) << c.texte;
    // A long text is split whole.
    const std::string long_ = std::string(40000, 'x') + "! [GRP020]y";
    EXPECT_EQ(pageweb::decouperscripts(long_), (V{std::string(40000, 'x') + "!", "! [GRP020]y"}));
}

} // namespace
