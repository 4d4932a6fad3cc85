// Damaged rich text: mutations of real documents, read and written back,
// must end without crashing or hanging.
#include "platform/ocx/rtf_ecrivain.h"
#include "platform/ocx/rtf_lecteur.h"

#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace
{

// Returns an empty string when the file cannot be opened; the test checks for that before it
// starts.
std::string lirefixture(const char* nom)
{
    QFile f(QStringLiteral(TARVO_TESTDATA "/") + QLatin1String(nom));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

// Works on its own copy and applies one to eight random changes: cut, insert, erase or overwrite.
// A cut at 0 empties the text and ends the loop early.
std::string muter(std::string s, std::mt19937& alea)
{
    // Fragments chosen to upset a reader when dropped at a random place: braces that unbalance
    // groups, control words cut short, numbers too large or negative, pictures without their data.
    static const char* morceaux[] = {"{",
                                     "}",
                                     "\\",
                                     "\\'",
                                     "\\'zz",
                                     "\\u",
                                     "\\u-",
                                     "\\uc99999 ",
                                     "\\bin",
                                     "\\bin99999999999 ",
                                     "\\fs-5 ",
                                     "\\f999999999999999999 ",
                                     "\\pict",
                                     "\\*",
                                     "\\par",
                                     "\\cf77 ",
                                     "\\li-2147483648 ",
                                     "\\tx99999999 ",
                                     "{\\pict\\pngblip 89504e",
                                     "\\ls5 ",
                                     "{\\*\\pn\\pnlvlblt}",
                                     "\\dibitmap0 ",
                                     "28000000ffffff7f",
                                     "\\picscalex0 ",
                                     "\\rtf1"};
    const int n = 1 + int(alea() % 8);
    for (int i = 0; i < n && !s.empty(); ++i) {
        // The position may be one past the last character, where cutting and inserting are valid;
        // erasing and overwriting test for it first.
        const std::size_t pos = alea() % (s.size() + 1);
        switch (alea() % 4) {
        case 0: // cut here
            s.resize(pos);
            break;
        case 1:
            s.insert(pos, morceaux[alea() % std::size(morceaux)]);
            break;
        case 2:
            if (pos < s.size())
                s.erase(pos, 1 + alea() % 16);
            break;
        default:
            if (pos < s.size())
                s[pos] = char(alea() % 256);
            break;
        }
    }
    return s;
}

} // namespace

// Reads each damaged text, writes the result and reads that again. The damaged input may be
// refused, but whatever document came out of it must be written as valid RTF that gives back the
// same raw text.
TEST(RtfAbime, NeCassePasEtNeBouclePas)
{
    const std::string sources[] = {lirefixture("style_traitement.rtf"), lirefixture("style_bloc_notes.rtf"),
                                   lirefixture("images.rtf"), lirefixture("libre_texte.rtf")};
    for (const std::string& s : sources)
        ASSERT_FALSE(s.empty());
    // The seed is fixed and the raw numbers are used directly, so a failing index i stands for the
    // same input on the next run.
    std::mt19937 alea(20240317);
    for (int i = 0; i < 1500; ++i) {
        // Takes the four sources in turn, 375 rounds each.
        const std::string abime = muter(sources[std::size_t(i) % std::size(sources)], alea);
        QTextDocument d;
        // The result is not checked: a change may have broken the opening that marks the text as
        // RTF.
        ocx::rtf::lire(abime, d);
        const std::string reecrit = ocx::rtf::ecrire(d);
        QTextDocument relu;
        ASSERT_TRUE(ocx::rtf::lire(reecrit, relu)) << i;
        ASSERT_EQ(relu.toRawText(), d.toRawText()) << i;
    }
}

// Hand-made extremes: unclosed and surplus braces, very deep nesting, numbers beyond the integer
// range, data that ends too soon, very long words and names. Each still opens as RTF, so reading
// must succeed.
TEST(RtfAbime, CasExtremes)
{
    const std::string cas[] = {
        "{\\rtf1",
        "{\\rtf1 }}}}}} texte apres",
        "{\\rtf1 " + std::string(100000, '{') + "x",
        "{\\rtf1 " + std::string(5000, '{') + "x" + std::string(5000, '}') + "y}",
        "{\\rtf1 \\fs99999999999999999999999999 a\\li-99999999999999999 b}",
        "{\\rtf1 \\bin2147483647 ",
        "{\\rtf1 \\u99999999999 \\u-99999999 x}",
        "{\\rtf1 {\\pict\\dibitmap0 ffffffff00000000ffffffff}{\\pict\\pngblip 0}{\\pict\\jpegblip}}",
        "{\\rtf1 \\'",
        "{\\rtf1 \\",
        "{\\rtf1 \\" + std::string(10000, 'a') + " fin}",
        "{\\rtf1 {\\fonttbl{\\f0 " + std::string(10000, 'N') + ";}}\\f0 x}",
    };
    for (const std::string& s : cas) {
        QTextDocument d;
        EXPECT_TRUE(ocx::rtf::lire(s, d));
        // Run for its completion alone; the text is not compared.
        ocx::rtf::ecrire(d);
    }
    QTextDocument d;
    // Cases are picked by index, so a new one belongs at the end of the array. Here the 5000
    // nested groups all close, and the "y" after them must still be read.
    ocx::rtf::lire(cas[3], d);
    EXPECT_EQ(d.toRawText(), "xy");
    // Reading into the same document replaces the "xy". The control word of 10000 letters is
    // unknown and skipped along with the space that ends it, which leaves "fin".
    ocx::rtf::lire(cas[10], d);
    EXPECT_EQ(d.toRawText(), "fin");
}
