/*
 * Checks the tidying rule, the removal of empty blocks and the shortening of links, each with a
 * table of named cases. The expected texts are exact to the byte, blanks and line ends included,
 * so a change in the order of the replacements can show up here. The link test needs a real
 * temporary folder to build its addresses from.
 */
#include "tools/web/page/rangerhtml.h"

#include "platform/fs/chemins.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// One case: the name printed on failure, the text given and the exact text expected.
struct CasRanger {
    const char* nom;
    std::string entree;
    std::string attendu;
};

TEST(RangerHtml, LaysTagsOutOneALine)
{
    // Several results hang on the order of the steps. Four blanks of indentation leave one blank
    // before the line end, since the step that removes such blanks has already run. Three line
    // ends become two because the first pair is folded and the scan goes on after it. Joining at
    // "!" is expected only in vexoscript blocks, whether the language is quoted or not; text and
    // other scripts keep their lines.
    const CasRanger cas[] = {
        {"bold word in a paragraph", "<p><b>mot</b></p>", "<p>\r\n<b>mot</b>\r\n</p>"},
        {"one or two blanks between tags", "<p> <b>a</b>  </p>", "<p>\r\n<b>a</b>\r\n</p>"},
        {"four blanks of indentation", "<div>\r\n    <p>x</p>", "<div> \r\n<p>x</p>"},
        {"seven blanks stay", "<div>\r\n       <p>x</p>", "<div>\r\n       <p>x</p>"},
        {"three line ends become two", "a\r\n\r\n\r\nb", "a\r\n\r\nb"},
        {"a blank before a line end", "a \r\nb", "a b"},
        {"semicolons before tags", "x;<br>y; <br>", "x;\r\n<br>y; \r\n<br>"},
        {"every TAB goes", "a\tb\t\r\nc", "ab\r\nc"},
        {"an exclamation in text stays", "Attention !\r\nla suite !?", "Attention !\r\nla suite !?"},
        {"a bare script block joins its lines",
         "<SCRIPT language=vexoscript>\r\na = 1 !\r\n+ 2 !?\r\n</SCRIPT>\r\nFin !\r\nx",
         "<SCRIPT language=vexoscript>\r\na = 1 + 2 !\r\n</SCRIPT>\r\nFin !\r\nx"},
        {"a quoted script block as the engine writes it",
         "<script language=\"vexoscript\">b !\r\nc</script><p>Oui !\r\nNon</p>",
         "<script language=\"vexoscript\">b c</script>\r\n<p>Oui !\r\nNon</p>"},
        {"another script is left alone", "<script>a !\r\nb</script>", "<script>a !\r\nb</script>"},
    };
    // None of the cases holds a link, so the folder passed here has nothing to remove.
    for (const CasRanger& c : cas)
        EXPECT_EQ(pageweb::rangerhtml(c.entree, "c:\\site"), c.attendu) << c.nom;
}

TEST(RangerHtml, EmptyBlocksWithoutAttributesGo)
{
    // A block goes only when it has no attribute and holds nothing but blanks; "&nbsp;" counts as
    // content. The nested case needs a second pass. The script and comment cases put an empty DIV
    // inside and a real one after, so that skipping the first and removing the second are both
    // checked.
    const CasRanger cas[] = {
        {"a new page's block beside typed text", "texte\r\n<div>\r\n</div>\r\n</body>", "texte\r\n</body>"},
        {"upper case, blanks inside", "<DIV> \t</DIV>x", "x"},
        {"an empty block around an empty block", "<div><div></div></div>x", "x"},
        {"a block with an attribute stays", "<div id=\"a\"></div>", "<div id=\"a\"></div>"},
        {"a block with text stays", "<div>a</div>", "<div>a</div>"},
        {"a blank space stays", "<div>&nbsp;</div>", "<div>&nbsp;</div>"},
        {"a script's text stays", "<script>s = \"<div></div>\";</script><div></div>",
         "<script>s = \"<div></div>\";</script>"},
        {"a comment stays", "<!-- <div></div> --><DIV></DIV>", "<!-- <div></div> -->"},
        {"an unclosed comment keeps the rest", "<!-- <div></div>", "<!-- <div></div>"},
        {"another tag's name beginning the same", "<divx></divx>", "<divx></divx>"},
    };
    for (const CasRanger& c : cas)
        EXPECT_EQ(pageweb::sansdivvides(c.entree), c.attendu) << c.nom;
}

TEST(RangerHtml, LinksLoseThePageFolder)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The blank in the folder's name makes the plain and the encoded address differ, so each form
    // gets its own case.
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("mon site")));
    const std::string dossier = chemins::versWindows(tmp.path() + QStringLiteral("/mon site"));
    const std::string local = tmp.path().toStdString() + "/mon site/";
    const std::string encode = tmp.path().toStdString() + "/mon%20site/";
    const CasRanger cas[] = {
        {"written against the folder", "<a href=\"file://" + dossier + "\\b.html\">", "<a href=\"b.html\">"},
        {"with another letter case", "<a href=\"file://" + dossier + "\\B.html\">", "<a href=\"B.html\">"},
        {"the local address", "<img src=\"file://" + local + "i.png\">", "<img src=\"i.png\">"},
        {"the encoded local address", "<img src=\"file://" + encode + "i.png\">", "<img src=\"i.png\">"},
        {"another folder stays", "<a href=\"file:///ailleurs/b.html\">",
         "<a href=\"file:///ailleurs/b.html\">"},
    };
    // Goes through the whole rule rather than the link step alone; each input is a single tag,
    // which the layout steps leave as it is.
    for (const CasRanger& c : cas)
        EXPECT_EQ(pageweb::rangerhtml(c.entree, dossier), c.attendu) << c.nom;
}

} // namespace
