// The RTF-to-HTML converter: token sequences, the reader's cases, the
// element routines, and damaged input.
#include "script/instructions/document/rtfhtml/rtfhtml.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>

namespace
{

using namespace Module3;

// Checks the converter at three levels: whole conversions compared with exact HTML, single reading
// and element routines called on their own, and randomly damaged or very deep input checked for
// balanced tags. The table-driven cases go through convertir, which uses a new converter each
// time, while several other tests keep one converter on purpose to observe the state that lasts
// between conversions. The element tests fill `pile` and `attente` directly and look at both the
// returned mark-up and what is left in them.
const std::string polices = "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New Roman;}}";
// The ";" right after the keyword is the automatic entry, so \cf1 is FF0000 and \cf2 is 008000.
const std::string couleurs = "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}";

std::string convertir(const std::string& corps, const std::string& options = "")
{
    // A converter of its own keeps tables, default size and the count of tokens to skip from
    // leaking between cases. The outer braces added below are taken off again by rtfenhtml.
    Convertisseur c;
    return c.rtfenhtml("{" + polices + couleurs + corps + "}", options);
}

struct Cas {
    const char* nom;
    std::string rtf, options, html;
    // GoogleTest finds this by argument-dependent lookup and shows the case's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }
};

class Sequences : public ::testing::TestWithParam<Cas>
{
};

TEST_P(Sequences, GiveTheirMarkUp)
{
    const Cas& c = GetParam();
    EXPECT_EQ(convertir(c.rtf, c.options), c.html) << c.nom;
}

// Stops before the alignment value; each case adds the quoted word and the rest of the row.
const std::string table = "<table width=\"100%\"><tr><td align=";

// Unless a name generator is given, GoogleTest numbers the cases by position, so inserting one in
// the middle renames those after it. The two strike cases differ on purpose: repeated at the outer
// level it stays one element, inside bold it nests, which the deep input test relies on. In the
// colour case beyond the table, entries stop at 2, so \cf9 leaves the red of \cf1 in force.
INSTANTIATE_TEST_SUITE_P(
    Jetons, Sequences,
    ::testing::Values(
        Cas{"bold then plain", "\\b bold\\b0 plain", "", "<b>bold</b>plain"},
        Cas{"opened outermost first", "\\b\\i x", "", "<b><i>x</i></b>"},
        Cas{"closing bold reopens italic", "\\b x\\i y\\b0 z", "", "<b>x<i>y</i></b><i>z</i>"},
        Cas{"blank between groups", "{\\b bold} {\\i it}", "", "<b>bold </b><i>it</i>"},
        Cas{"blank after par", "a\\par  \\b b", "", "a&nbsp;<br /><b>b</b>"},
        Cas{"line ends with +CR", "a\\par b\\par", "+CR", "a<br />\r\nb"},
        Cas{"list items", "\\pard{\\pntext *}item one\\par{\\pntext *}item two\\par\\pard after", "",
            "<li>item one</li><li>item two</li>after"},
        Cas{"list items with +CR", "\\pard{\\pntext *}un\\par{\\pntext *}deux\\par\\pard fin", "+CR",
            "<li>un</li>\r\n<li>deux</li>\r\nfin"},
        Cas{"bold survives into the next item", "\\pard{\\pntext *}a\\b\\par{\\pntext *}b", "",
            "<li>a</li><li><b>b</b></li>"},
        Cas{"centred paragraph", "\\pard\\qc centred\\par\\pard left", "",
            table + "\"center\">centred</td></tr></table><br />left"},
        Cas{"last alignment wins", "\\pard\\qc\\qr t", "", table + "\"right\">t</td></tr></table>"},
        Cas{"alignment mid-paragraph", "x\\qc y\\par z", "",
            "xy<br />" + table + "\"center\">z</td></tr></table>"},
        Cas{"formatting inside a late table", "x\\qc\\b y\\par z", "",
            "x<b>y<br /></b>" + table + "\"center\"><b>z</b></td></tr></table>"},
        Cas{"strike twice", "\\strike a\\strike b", "", "<s>ab</s>"},
        Cas{"strike inside bold", "\\b\\strike a\\strike b", "", "<b><s>a<s>b</s></s></b>"},
        Cas{"bold twice", "\\b\\b x", "", "<b><b>x</b></b>"},
        Cas{"size 13", "\\fs13 x", "", "<font size=\"1\">x</font>"},
        Cas{"size 14", "\\fs14 x", "", "<font size=\"2\">x</font>"},
        Cas{"size 24", "\\fs24 x", "", "<font size=\"3\">x</font>"},
        Cas{"size 55", "\\fs55 x", "", "<font size=\"7\">x</font>"},
        Cas{"size 56 stops at 7", "\\fs56 x", "", "<font size=\"7\">x</font>"},
        Cas{"size 200 stops at 7", "\\fs200 x", "", "<font size=\"7\">x</font>"},
        Cas{"size 0", "\\fs0 x", "", "<font size=\"1\">x</font>"},
        Cas{"negative size", "\\fs-20 x", "", "<font size=\"1\">x</font>"},
        Cas{"default size left out", "\\fs24 x", "+F=3", "x"},
        Cas{"default size with a face", "\\fs24\\f0 x", "+F=3", "<font face=\"Arial\">x</font>"},
        Cas{"no faces", "\\f1\\fs24 x", "-FF", "<font size=\"3\">x</font>"},
        Cas{"last colour wins", "\\cf1\\cf2 x", "", "<font color=\"#008000\">x</font>"},
        Cas{"colour beyond the table", "\\cf1\\cf9 x", "", "<font color=\"#FF0000\">x</font>"},
        Cas{"plain keeps the same font", "\\f0\\fs20 a\\plain\\f0\\fs20 b", "",
            "<font face=\"Arial\" size=\"2\">ab</font>"},
        Cas{"a group end forgets the font", "\\f0\\fs20{\\b a}b", "",
            "<b><font face=\"Arial\" size=\"2\">a</font></b>b"},
        Cas{"number text skipped", "\\pntxta .{x}", "", "x"},
        Cas{"escaped characters", "a\\\\\\{\\}", "", "a\\{}"},
        Cas{"unknown words", "\\lang1036\\ql\\u8364 x", "", "x"},
        Cas{"text is escaped", "a<b & c>", "", "a&lt;b &amp; c&gt;"}, Cas{"tab", "\\tab x", "", "\tx"},
        Cas{"escape", "\\'e9t", "", "&eacute;t"}, Cas{"escape in upper case", "\\'E9t", "", "&eacute;t"},
        Cas{"a umlaut", "\\'e4", "", "&auml;"}, Cas{"trade mark", "\\'99", "", "\x99"},
        Cas{"ellipsis", "\\'85", "", "\x85"}, Cas{"no-break space", "\\'a0x", "", "&nbsp;x"},
        Cas{"escaped brace", "\\'7bx\\'5c", "", "{x\\"},
        Cas{"control character dropped", "a\\'01b", "", "ab"}));

// These cases turn on how lines and tokens are cut. "ab \r\ncd\r\n  ef" is read as "ab ", "cd" and
// "ef": blanks before a line end stay, those at a line start go. In "\b  x" one blank belongs to
// the control word and the second is text. "\'e" at a line end is a three-character token that
// yields nothing, and the "9x" of the next line is plain text.
INSTANTIATE_TEST_SUITE_P(
    Lecture, Sequences,
    ::testing::Values(Cas{"blanks lost at line starts", "ab \r\ncd\r\n  ef", "", "ab cdef"},
                      Cas{"blank after a control word", "\\b  x", "", "<b> x</b>"},
                      Cas{"blank after an escape stays", "\\'e9 t", "", "&eacute; t"},
                      Cas{"control symbol with a word", "\\~mot x", "", "x"},
                      Cas{"text then a group end", "{\\b x}", "", "<b>x</b>"},
                      Cas{"generator group skipped", "{\\*\\generator Writer;}x", "", "x"},
                      Cas{"nested skip", "{\\*\\shppict{\\pict abc{\\x}}}x", "", "x"},
                      Cas{"trailing empty paragraphs", "a\\par\\par\\par", "", "a"},
                      Cas{"escape split by a line end", "\\'e\r\n9x", "", "9x"}));

TEST(Lecture, EmptyTextAndOuterBraces)
{
    Convertisseur c;
    EXPECT_EQ(c.rtfenhtml("", ""), "");
    // Blanks go first, then the line end, which leaves an empty text, so the reading loop is not
    // entered.
    EXPECT_EQ(c.rtfenhtml("  \r\n ", ""), "");
    // A first "{" without a last "}": both braces reach the handler.
    EXPECT_EQ(c.rtfenhtml("{\\b x", ""), "<b>x</b>");
}

TEST(Lecture, TablesAndOptions)
{
    // One converter serves the whole test, because what each conversion leaves to the next is part
    // of what is checked.
    Convertisseur c;
    // Without the automatic entry the first colour is lost.
    EXPECT_EQ(c.rtfenhtml("{{\\colortbl\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\\cf1 x}", ""),
              "<font color=\"#0000FF\">x</font>");
    // The nested panose group is stepped over on the way to the name. \f2 is missing, so the
    // search ends there and Courier is not read.
    c.rtfenhtml("{{\\fonttbl{\\f0\\fnil{\\*\\panose 02}Arial;}{\\f1 Times;}{\\f3 Courier;}}x}", "");
    EXPECT_EQ(c.tablepolices, (std::vector<std::string>{"Arial", "Times"}));
    // Tables last until a text holds its keyword again.
    EXPECT_EQ(c.rtfenhtml("{\\f1 x}", ""), "<font face=\"Times\">x</font>");

    c.rtfenhtml("x", "+F=12");
    EXPECT_EQ(c.tailledefaut, 12);
    // No "+F=" here, so the 12 stays, whereas the line end and face options go back to their
    // defaults.
    c.rtfenhtml("x", "");
    EXPECT_EQ(c.tailledefaut, 12);
    EXPECT_EQ(c.sautligne, "");
    EXPECT_TRUE(c.policesactives);
    // "+F=" without a digit sets 0. The other two options are matched by case, so the lower-case
    // forms have no effect.
    c.rtfenhtml("x", "+F=x +cr -ff");
    EXPECT_EQ(c.tailledefaut, 0);
    EXPECT_EQ(c.sautligne, "");
    EXPECT_TRUE(c.policesactives);
}

TEST(Lecture, FaceNamesAreEscaped)
{
    // The table keeps the name as it was read; it has to be escaped when written, or its quote
    // would end the face attribute early.
    Convertisseur c;
    EXPECT_EQ(c.rtfenhtml("{{\\fonttbl{\\f0 A\"<b>;}}\\f0 x}", ""),
              "<font face=\"A&quot;&lt;b&gt;\">x</font>");
}

TEST(Lecture, AnEndAfterNumberTextSkipsTheNextConversionsFirstToken)
{
    Convertisseur c;
    // The text ends right after a word that asks for the next token to be skipped. The request
    // outlives the conversion, so the following one loses its "\b" and "y" comes out plain.
    c.rtfenhtml("x\\pntxtb", "");
    EXPECT_EQ(c.rtfenhtml("\\b y", ""), "y");
}

TEST(Lecture, TokensAndGroups)
{
    Convertisseur c;
    std::size_t pos = 0, fin;
    const std::string t = "  un \r\n\r\n deux  \r\ntrois ";
    // `fin` is passed by reference and shrinks: the first call already takes off the blank after
    // "trois".
    fin = t.size();
    // The blank before the line end is kept, the two leading ones are not.
    EXPECT_EQ(Convertisseur::lignesuivante(t, pos, fin), "un ");
    EXPECT_EQ(Convertisseur::lignesuivante(t, pos, fin), "deux  ");
    EXPECT_EQ(Convertisseur::lignesuivante(t, pos, fin), "trois");
    EXPECT_EQ(pos, fin);

    std::string texte = "a{b{\\colortbl;x}c}\r\n\r\n\r\nd";
    // Only the innermost group around the keyword is cut; the group holding "b" and "c" stays.
    EXPECT_EQ(Convertisseur::extrairegroupe(texte, texte.find("\\colortbl")), "{\\colortbl;x}");
    // Three line ends become two, not one: the replacement makes a single pass and does not look
    // again at what it has put in.
    EXPECT_EQ(texte, "a{bc}\r\n\r\nd");
}

// ---- The element routines.

// An element of the open stack whose opening tag was written.
Element ouvert(const char* fermante, const char* ouvrante, Etat etat = Etat::A)
{
    // `ecrit` is true whatever state is passed; a test that needs an unwritten element must clear
    // it by hand.
    return {fermante, ouvrante, etat, true};
}

TEST(Routines, CommittingPutsTheListItemOutermost)
{
    Convertisseur c;
    c.mettreenattente("</b>", "<b>");
    c.mettreenattente("</li>", "<li>");
    c.mettreenattente("</i>", "<i>");
    c.validerattente();
    // An assertion that stops the test, since the lines below index the stack.
    ASSERT_EQ(c.pile.size(), 3u);
    // The list item was queued second but lands at the bottom of the stack, as a group element, so
    // that the formatting sits inside it; bold and italic keep their queue order.
    EXPECT_EQ(c.pile[0].fermante, "</li>");
    EXPECT_EQ(c.pile[0].etat, Etat::PG);
    EXPECT_EQ(c.pile[1].fermante, "</b>");
    EXPECT_EQ(c.pile[2].fermante, "</i>");
    EXPECT_EQ(c.pile[2].etat, Etat::P);
    EXPECT_TRUE(c.attente.empty());
}

TEST(Routines, PendingListEdits)
{
    Convertisseur c;
    c.mettreenattente("</b>", "<b>");
    c.mettreenattente("</i>", "<i>");
    c.mettreenattente("</b>", "<b>");
    // Only the first match goes: bold, italic, bold becomes italic, bold.
    c.retirerattente("</b>");
    ASSERT_EQ(c.attente.size(), 2u);
    EXPECT_EQ(c.attente[1].fermante, "</b>");
    // Up to "</li>" as the third entry: the two before it go.
    c.mettreenattente("</li>", "<li>");
    c.viderattente("</li>");
    ASSERT_EQ(c.attente.size(), 1u);
    EXPECT_EQ(c.attente[0].fermante, "</li>");
    // With a tag that is not in the queue, nothing stops the removal and the queue ends up empty.
    c.viderattente("</u>");
    EXPECT_TRUE(c.attente.empty());
}

TEST(Routines, ClosingAnElementReopensWhatLayInside)
{
    Convertisseur c;
    // Bold is marked for closing while italic, inside it, is to stay open. HTML must close the
    // inner tag first, so italic is closed too and queued again to reopen after the bold.
    c.pile = {ouvert("</b>", "<b>", Etat::K), ouvert("</i>", "<i>")};
    EXPECT_EQ(c.fermermarques(), "</i></b>");
    ASSERT_EQ(c.attente.size(), 1u);
    EXPECT_EQ(c.attente[0].fermante, "</i>");
    // What was never written is never closed.
    Convertisseur d;
    d.pile = {ouvert("</b>", "<b>", Etat::K), ouvert("</i>", "<i>", Etat::P)};
    // Both states stay as they were; clearing `ecrit` alone is what makes the result empty.
    d.pile[0].ecrit = false;
    d.pile[1].ecrit = false;
    EXPECT_EQ(d.fermermarques(), "");
}

TEST(Routines, FontTagAndClosingAll)
{
    Convertisseur c;
    EXPECT_EQ(c.balisepolice("", "", ""), "");
    EXPECT_EQ(c.balisepolice("", "", "Arial"), "<font face=\"Arial\">");
    EXPECT_EQ(c.balisepolice("#FF0000", "3", "Arial"), "<font face=\"Arial\" color=\"#FF0000\" size=\"3\">");
    // A size equal to the default is left out, while the colour still needs the tag.
    c.tailledefaut = 3;
    EXPECT_EQ(c.balisepolice("#FF0000", "3", ""), "<font color=\"#FF0000\">");
    EXPECT_EQ(c.toutfermer(), "");
    // Italic is in state P, yet `ouvert` has set its `ecrit`, so its closing tag is expected,
    // innermost first.
    c.pile = {ouvert("</b>", "<b>", Etat::K), ouvert("</i>", "<i>", Etat::P)};
    EXPECT_EQ(c.toutfermer(), "</i></b>");
}

TEST(Routines, EscapesAndReplacement)
{
    // Two steps: the escape becomes one Windows-1252 byte, and enhtml then turns that byte into an
    // entity.
    EXPECT_EQ(enhtml(caracterehexa("e9")), "&eacute;");
    EXPECT_EQ(enhtml(caracterehexa("E9")), "&eacute;");
    EXPECT_EQ(caracterehexa("85"), "\x85");
    EXPECT_EQ(caracterehexa("9e"), "\x9E");
    EXPECT_EQ(enhtml(caracterehexa("00")), "&nbsp;");
    // 81 has no character in Windows-1252, and the next two keys are not two hexadecimal digits;
    // all three give nothing.
    EXPECT_EQ(caracterehexa("81"), "");
    EXPECT_EQ(caracterehexa("e"), "");
    EXPECT_EQ(caracterehexa("zz"), "");
    // The blanks uncovered by removing the line ends stay, since blanks are trimmed just once.
    EXPECT_EQ(nettoyerbords("  \r\n a \n "), " a ");
    EXPECT_TRUE(estchiffre("7"));
    EXPECT_FALSE(estchiffre(""));
    EXPECT_FALSE(estchiffre("12"));
}

// ---- Damaged input: the output stays balanced and the work bounded.

// True when the converter's tags in `html` open and close in order.
bool equilibre(const std::string& html)
{
    // Built once because it is costly and runs on every round. The blank or ">" required after the
    // name keeps "<br />" from counting as an open "b". Text from the input cannot match, as its
    // "<" is written as an entity.
    static const std::regex balise("<(/?)(b|i|u|s|sup|sub|font|li|table|tr|td)[ >]");
    std::vector<std::string> pile;
    for (std::sregex_iterator i(html.begin(), html.end(), balise), fin; i != fin; ++i) {
        const std::string nom = (*i)[2];
        if ((*i)[1].length() == 0) {
            pile.push_back(nom);
        } else {
            // A closing tag must match the latest one still open; mere equal counts would let
            // crossed tags through.
            if (pile.empty() || pile.back() != nom)
                return false;
            pile.pop_back();
        }
    }
    return pile.empty();
}

TEST(Endommage, NeverCrashesAndStaysBalanced)
{
    const std::string modele =
        "{\\rtf1\\ansi" + polices + couleurs +
        "\\pard\\qc\\b\\fs28 Titre\\b0\\par\\pard{\\pntext\\'b7\\tab}\\cf1 un\\i deux\\par"
        "{\\pntext\\'b7\\tab}\\strike trois\\strike0\\par\\pard\\qr\\ul droite\\ulnone\\par"
        "\\plain\\f1 fin\\super 2\\nosupersub\\'e9\\tab{\\*\\x y}}";
    // Characters that carry meaning in RTF, so that many changes hit braces, escapes and numbers
    // rather than plain text.
    const char pieces[] = "{}\\';\r\n abqc0123456789";
    // The fixed seed gives the same damage on every run. The standard fixes this engine's output,
    // and plain remainders keep it so, where the library's distributions may differ between
    // platforms.
    std::mt19937 alea(20261217);
    // Shared by all rounds, so tables and counters left by damaged text reach the next one. A
    // failing text may therefore need the rounds before it to fail again.
    Convertisseur c;
    for (int tour = 0; tour < 3000; ++tour) {
        std::string s = modele;
        const int n = 1 + static_cast<int>(alea() % 8);
        for (int k = 0; k < n; ++k) {
            // The range includes the end of the text, where an insertion is valid.
            const std::size_t p = alea() % (s.size() + 1);
            switch (alea() % 3) {
            case 0:
                // The subtraction leaves out the array's closing null character.
                s.insert(p, 1, pieces[alea() % (sizeof pieces - 1)]);
                break;
            case 1:
                if (p < s.size())
                    s.erase(p, 1 + alea() % 6);
                break;
            default:
                // Any byte may come in, the null character and the unused codes included.
                s.insert(p, 1, static_cast<char>(alea() % 256));
            }
        }
        const std::string html = c.rtfenhtml(s, tour % 2 ? "+CR" : "");
        // Stops at the first unbalanced result; PrintToString shows unprintable bytes as escapes,
        // so the text can be copied from the log.
        ASSERT_TRUE(equilibre(html)) << "round " << tour << ": " << ::testing::PrintToString(html)
                                     << "\nfrom " << ::testing::PrintToString(s);
    }
}

TEST(Endommage, DeepInputStaysBounded)
{
    // Each strike nests inside the last: the elements stop growing at the
    // bound, and the conversion ends.
    std::string s = "\\b ";
    // About 900,000 characters on a single line and 100,000 requests for an element, far above the
    // bound of 1024.
    for (int i = 0; i < 100000; ++i)
        s += "\\strike a";
    Convertisseur c;
    const std::string html = c.rtfenhtml(s, "");
    EXPECT_TRUE(equilibre(html));
    // toutfermer only reads the stack to write the closing tags, so its size can still be checked
    // after the conversion.
    EXPECT_LE(c.pile.size() + c.attente.size(), Convertisseur::maxelements);
}

} // namespace
