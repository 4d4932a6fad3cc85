/*
 * Checks where a fragment lands for a caret mark in a page, and which fragments count as blocks.
 * The first test runs a table of cases through insererau, each page built by avecmarque from the
 * text before and after the caret, and compares the whole result, so a mark left behind or a
 * misplaced character fails too. The second tries fragmentbloc alone, since the placement depends
 * on its answer.
 */
#include "tools/web/page/insertion.h"

#include <gtest/gtest.h>

namespace
{

using namespace pageweb;

// Takes the mark from marquecurseur itself, so the cases still hold if its text changes.
std::string avecmarque(std::string_view avant, std::string_view apres)
{
    return std::string(avant) + std::string(marquecurseur) + std::string(apres);
}

TEST(Insertion, AFragmentGoesWhereThePageCanHoldIt)
{
    const std::string table = "<TABLE><TR><TD>x</TD></TR></TABLE>";
    // The paragraph around the object is what makes this fragment a block; an object by itself
    // counts as inline.
    const std::string video = "<P><OBJECT data=\"v.avi\" type=\"video/x-msvideo\">v.avi</OBJECT></P>";
    const std::string image = "<IMG src=\"a.jpg\">";
    const std::string cadre = "<IFRAME NAME=\"c\">&nbsp;</IFRAME>";
    // The outermost element that refuses the fragment decides. With body, p and b open around the
    // caret, a block is refused by p and lands after the paragraph, not after the bold word. In a
    // link inside a paragraph, a picture leaves only the link, while a table leaves the paragraph.
    const struct {
        const char* nom;
        std::string page, fragment, attendu;
    } cas[] = {
        {"a table inside a paragraph goes after it", avecmarque("<body><p>Bon", "jour</p>\n</body>"), table,
         "<body><p>Bonjour</p>" + table + "\n</body>"},
        {"a video inside a bold word of a paragraph", avecmarque("<body><p>a <b>gr", "as</b> b</p></body>"),
         video, "<body><p>a <b>gras</b> b</p>" + video + "</body>"},
        {"a picture stays at the caret inside the paragraph", avecmarque("<p>Bon", "jour</p>"), image,
         "<p>Bon" + image + "jour</p>"},
        {"a frame is inline: at the caret", avecmarque("<h1>Ti", "tre</h1>"), cadre,
         "<h1>Ti" + cadre + "tre</h1>"},
        {"never inside a link, however small",
         avecmarque("<p><a href=\"#\" onclick=\"x()\">lien", "</a> fin</p>"), image,
         "<p><a href=\"#\" onclick=\"x()\">lien</a>" + image + " fin</p>"},
        {"never inside an object (Ctrl+End after a video)",
         avecmarque("<body><p><object data=\"v.avi\">v.avi", "</object></p></body>"), cadre,
         "<body><p><object data=\"v.avi\">v.avi</object>" + cadre + "</p></body>"},
        {"a block after a link goes after its paragraph",
         avecmarque("<p><a href=\"#\">lien", "</a></p><p>suite</p>"), table,
         "<p><a href=\"#\">lien</a></p>" + table + "<p>suite</p>"},
        {"never inside a layer",
         avecmarque("<body><div id=\"menu\" style=\"position: absolute; left: 3px\">carte", "</div></body>"),
         image,
         "<body><div id=\"menu\" style=\"position: absolute; left: 3px\">carte</div>" + image + "</body>"},
        {"a plain division takes a block", avecmarque("<div>a", "b</div>"), table,
         "<div>a" + table + "b</div>"},
        {"a table cell takes a block", avecmarque("<table><tbody><tr><td>a", "</td></tr></tbody></table>"),
         table, "<table><tbody><tr><td>a" + table + "</td></tr></tbody></table>"},
        {"a '>' inside an attribute, a void element, a comment and a script",
         avecmarque("<p title=\"a>b\">x<br><!-- <p> -->y", "z<script>var s = '</p>';</script></p><p>n</p>"),
         table,
         "<p title=\"a>b\">x<br><!-- <p> -->yz<script>var s = '</p>';</script></p>" + table + "<p>n</p>"},
    };
    for (const auto& c : cas) {
        const std::optional<std::string> r = insererau(c.page, c.fragment);
        // Ends the test when nothing came back, since the next line reads the value.
        ASSERT_TRUE(r) << c.nom;
        EXPECT_EQ(*r, c.attendu) << c.nom;
    }
    EXPECT_FALSE(insererau("<p>sans marque</p>", image));
}

TEST(Insertion, BlockFragmentsAreToldFromInlineOnes)
{
    for (const char* bloc : {"<TABLE><TR><TD>x</TD></TR></TABLE>", "<P>texte</P>", "<div>a</div>", "a<HR>b",
                             "<h2>Titre</h2>", "<UL><LI>x</LI></UL>"})
        EXPECT_TRUE(fragmentbloc(bloc)) << bloc;
    // In the last case p and div are mere text between inline tags; only tag names count.
    for (const char* ligne : {"<IMG src=\"a.jpg\">", "<A href=\"#\">x</A>", "<IFRAME>&nbsp;</IFRAME>",
                              "<BUTTON TYPE=button>ok</BUTTON>", "texte", "<b>p</b> <i>div</i>"})
        EXPECT_FALSE(fragmentbloc(ligne)) << ligne;
}

} // namespace
