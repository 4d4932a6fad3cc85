/*
 * Drives the ocx::RichTextBox control through a small form with two boxes and checks what a caller
 * sees: text, selection, formats, files, paging and events. Most checks select a range, set or
 * read a property, and compare. Several tests fill the first box, carry its content to the second
 * as RTF, a file or the clipboard, and look for the same text and formats there. Positions count a
 * line break as two characters, \r\n. The format getters return an optional that is empty when the
 * selection mixes values.
 */
#include "platform/ocx/richtextbox.h"

#include "platform/forms/form.h"
#include "platform/fs/fichiers.h"
#include "platform/gdi/bitmap.h"
#include "platform/text/cp1252.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace
{

// The boxes are members bound to the form at construction, so they live exactly as long as it
// does; a test that needs a clean box makes a new form.
class FormRiche : public forms::Form
{
public:
    FormRiche() : Form("FormRiche") {}
    ocx::RichTextBox texte{*this, "RichTextBox1"};
    ocx::RichTextBox copie{*this, "RichTextBox2"};

protected:
    void concevoir() override
    {
        texte.move(0, 0, 6000, 3000);
        // Starts at 3000, the height of the first box, so the two do not overlap.
        copie.move(0, 3000, 6000, 3000);
    }
};

// The start is set before the length because the length is counted from it: (4, 4) in "un\r\ndeux"
// covers "deux".
void selectionner(ocx::RichTextBox& r, int debut, int longueur)
{
    r.setSelStart(debut);
    r.setSelLength(longueur);
}

// A Windows-style path to a file of a fresh folder ("C:" is the root).
std::string cheminWindows(const char* nom)
{
    QString p = testenv::freshDir() + QLatin1Char('/') + QLatin1String(nom);
    p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // The conversion to code page 1252 comes last, once the slashes are turned, because the box
    // takes its paths as byte strings.
    return "C:" + cp1252::fromUnicode(p);
}

} // namespace

// Checks that positions, lengths and text all use the same \r\n counting, and that onChange fires
// for a real change of text.
TEST(RichTextBox, TexteEtPositionsEnCrLf)
{
    FormRiche f;
    f.show();
    int changements = 0;
    f.texte.onChange = [&] { ++changements; };
    f.texte.setText("un\r\ndeux\r\ntrois");
    EXPECT_EQ(changements, 1);
    // Setting the text it already holds must not raise onChange, so the count stays at 1.
    f.texte.setText("un\r\ndeux\r\ntrois");
    EXPECT_EQ(changements, 1);
    EXPECT_EQ(f.texte.text(), "un\r\ndeux\r\ntrois");
    selectionner(f.texte, 4, 4);
    EXPECT_EQ(f.texte.selText(), "deux");
    EXPECT_EQ(f.texte.selStart(), 4);
    EXPECT_EQ(f.texte.selLength(), 4);
    // Position 2 is the \r after "un": six characters are the two of the line break and the four
    // of "deux".
    selectionner(f.texte, 2, 6);
    EXPECT_EQ(f.texte.selText(), "\r\ndeux");
    f.texte.setSelText("-2-");
    EXPECT_EQ(f.texte.text(), "un-2-\r\ntrois");
    EXPECT_EQ(changements, 2);
    // The insertion point ends up after the inserted text: 2 + 3 characters.
    EXPECT_EQ(f.texte.selStart(), 5);
    // Past the end: the end.
    f.texte.setSelStart(999);
    // "un-2-\r\ntrois" is 5 + 2 + 5 = 12 characters long.
    EXPECT_EQ(f.texte.selStart(), 12);
    EXPECT_EQ(f.texte.selLength(), 0);
}

// Formats "deux" alone, then reads selections that lie inside it, straddle it or sit at a point,
// to tell a uniform value from a mixed one. Paragraph properties follow the same rule, by
// paragraph instead of by character.
TEST(RichTextBox, ProprietesDeSelectionMelangees)
{
    FormRiche f;
    f.show();
    ocx::RichTextBox& r = f.texte;
    r.setText("un deux\r\ntrois");
    selectionner(r, 3, 4);
    r.setSelBold(true);
    r.setSelColor(gdi::RGB(255, 0, 0));
    r.setSelFontName("Liberation Mono");
    r.setSelFontSize(14);
    // The offset is in twips: 60 is 3 points, and must come back as the same number.
    r.setSelCharOffset(60);
    EXPECT_EQ(r.selBold(), std::optional<bool>(true));
    EXPECT_EQ(r.selColor(), std::optional<gdi::Couleur>(gdi::RGB(255, 0, 0)));
    EXPECT_EQ(r.selFontName(), std::optional<std::string>("Liberation Mono"));
    EXPECT_EQ(r.selFontSize(), std::optional<double>(14));
    EXPECT_EQ(r.selCharOffset(), std::optional<int>(60));
    EXPECT_EQ(r.selItalic(), std::optional<bool>(false));

    selectionner(r, 0, 7); // "un deux": two formats
    EXPECT_EQ(r.selBold(), std::nullopt);
    EXPECT_EQ(r.selColor(), std::nullopt);
    EXPECT_EQ(r.selFontName(), std::nullopt);
    EXPECT_EQ(r.selFontSize(), std::nullopt);
    EXPECT_EQ(r.selCharOffset(), std::nullopt);
    EXPECT_EQ(r.selItalic(), std::optional<bool>(false)); // the same all through
    // Setting a value over a mixed selection makes that property uniform, whatever the other
    // properties hold.
    r.setSelItalic(true);
    EXPECT_EQ(r.selItalic(), std::optional<bool>(true));
    // The insertion point answers the format before it.
    selectionner(r, 5, 0);
    EXPECT_EQ(r.selBold(), std::optional<bool>(true));

    // Paragraph properties, per paragraph.
    selectionner(r, 0, 0);
    r.setSelAlignment(ocx::rtfCenter);
    r.setSelIndent(720);
    r.setSelHangingIndent(360);
    r.setSelRightIndent(150);
    EXPECT_EQ(r.selAlignment(), std::optional<int>(ocx::rtfCenter));
    EXPECT_EQ(r.selIndent(), std::optional<int>(720));
    EXPECT_EQ(r.selHangingIndent(), std::optional<int>(360));
    EXPECT_EQ(r.selRightIndent(), std::optional<int>(150));
    // "trois" starts at 9, so twelve characters reach into the second paragraph, which kept its
    // defaults: alignment and indent are now mixed, while the bullet is still off in both.
    selectionner(r, 0, 12);
    EXPECT_EQ(r.selAlignment(), std::nullopt);
    EXPECT_EQ(r.selIndent(), std::nullopt);
    EXPECT_EQ(r.selBullet(), std::optional<bool>(false));
    r.setSelBullet(true);
    EXPECT_EQ(r.selBullet(), std::optional<bool>(true));
    // Position 10 is inside "trois": taking the bullet off there must leave the first paragraph's
    // bullet alone, which the mixed answer below confirms.
    selectionner(r, 10, 0);
    r.setSelBullet(false);
    selectionner(r, 0, 12);
    EXPECT_EQ(r.selBullet(), std::nullopt);
}

// Content written as RTF by one box must be read by the other with the same text and formats, as a
// whole and as a fragment.
TEST(RichTextBox, RtfEntreDeuxBoites)
{
    FormRiche f;
    f.show();
    f.texte.setText("avant gras apres\r\nsuite");
    selectionner(f.texte, 6, 4);
    f.texte.setSelBold(true);
    f.texte.setSelUnderline(true);

    // The whole text through TextRTF.
    f.copie.setTextRTF(f.texte.textRTF());
    EXPECT_EQ(f.copie.text(), f.texte.text());
    selectionner(f.copie, 6, 4);
    EXPECT_EQ(f.copie.selBold(), std::optional<bool>(true));
    EXPECT_EQ(f.copie.selUnderline(), std::optional<bool>(true));

    // A part through SelRTF, at the insertion point.
    selectionner(f.texte, 6, 4);
    // Kept in a string, since the fragment is written from the current selection of the first box.
    const std::string morceau = f.texte.selRTF();
    f.copie.setText("[]");
    selectionner(f.copie, 1, 0);
    // Inserting a fragment must not add a paragraph break, although the RTF writer ends its last
    // paragraph with \par: the result is "[gras]" on one line.
    f.copie.setSelRTF(morceau);
    EXPECT_EQ(f.copie.text(), "[gras]");
    selectionner(f.copie, 1, 4);
    EXPECT_EQ(f.copie.selBold(), std::optional<bool>(true));

    // Text that is not RTF goes in as text.
    f.copie.setTextRTF("simple");
    EXPECT_EQ(f.copie.text(), "simple");
}

// Saves one text as RTF and as plain text, reloads both in the other box, then searches the
// reloaded text.
TEST(RichTextBox, FichiersEtRecherche)
{
    FormRiche f;
    f.show();
    f.texte.setText("Le Chat et le chaton\r\nchat");
    selectionner(f.texte, 3, 4);
    f.texte.setSelItalic(true);
    const std::string rtf = cheminWindows("doc.rtf"), txt = cheminWindows("doc.txt");
    ASSERT_TRUE(f.texte.saveFile(rtf));
    ASSERT_TRUE(f.texte.saveFile(txt, ocx::rtfText));
    // Saving also sets the file name, so the second save wins.
    EXPECT_EQ(f.texte.fileName(), txt);

    ASSERT_TRUE(f.copie.loadFile(rtf));
    EXPECT_EQ(f.copie.text(), f.texte.text());
    selectionner(f.copie, 3, 4);
    EXPECT_EQ(f.copie.selItalic(), std::optional<bool>(true));
    // A text file is no RTF: refused as such, read as text.
    EXPECT_FALSE(f.copie.loadFile(txt));
    EXPECT_EQ(f.copie.text(), f.texte.text());
    // A missing file is reported by the return value.
    EXPECT_FALSE(f.copie.loadFile(cheminWindows("absent.rtf")));
    ASSERT_TRUE(f.copie.loadFile(txt, ocx::rtfText));
    EXPECT_EQ(f.copie.text(), f.texte.text());

    struct Cas {
        const char* mot;
        int debut, fin, options, attendu;
    };
    // In "Le Chat et le chaton\r\nchat" the matches start at 3, 14 and 22. Ignoring case gives 3;
    // matching case skips "Chat" and gives 14; asking for a whole word also skips "chaton" and
    // gives 22. An end of -1 sets no limit, and with an end of 17 the match at 14 to 18 does not
    // fit, hence -1.
    const Cas cas[] = {
        {"chat", 0, -1, 0, 3},
        {"chat", 0, -1, ocx::rtfMatchCase, 14},
        {"chat", 0, -1, ocx::rtfMatchCase | ocx::rtfWholeWord, 22},
        {"chat", 4, -1, 0, 14},
        {"chat", 4, 17, 0, -1},
        {"chien", 0, -1, 0, -1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(f.copie.find(c.mot, c.debut, c.fin, c.options), c.attendu) << c.mot << " " << c.options;
    // Puts the insertion point back at the start, so that the zero length read after the next
    // search shows that rtfNoHighlight left the match unselected.
    f.copie.setSelStart(0);
    EXPECT_EQ(f.copie.find("chaton", 0, -1, ocx::rtfNoHighlight), 14);
    EXPECT_EQ(f.copie.selLength(), 0);
    EXPECT_EQ(f.copie.find("chaton"), 14);
    EXPECT_EQ(f.copie.selText(), "chaton");
}

// Prints a long text page by page: formatRange returns the position where the next page starts,
// and the caller passes it back until the end of the text.
TEST(RichTextBox, MiseEnPageParPage)
{
    FormRiche f;
    f.show();
    std::string t;
    for (int i = 0; i < 60; ++i)
        t += "Ligne " + std::to_string(i) + " d'un long texte a mettre en pages\r\n";
    f.texte.setText(t);
    const int longueur = int(f.texte.text().size());
    // A page of 3 x 1 inches.
    const gdi::Rect zone{0, 0, 4320, 1440};
    // At 15 twips to the pixel the zone is 288 x 96 pixels, so this bitmap holds all of it.
    gdi::Bitmap page = gdi::Bitmap::creer(300, 100);
    page.image().fill(Qt::white);
    const gdi::Dc dc = gdi::Dc::surBitmap(page);
    int position = 0, pages = 0;
    // The cap of 100 pages and the check for progress keep a paging error from looping without
    // end.
    while (position < longueur && pages < 100) {
        const int suivant = f.texte.formatRange(dc, zone, position);
        ASSERT_GT(suivant, position);
        position = suivant;
        ++pages;
    }
    EXPECT_EQ(position, longueur);
    EXPECT_GT(pages, 5);
    // Fewer pages than the 60 lines means that pages hold more than one line on average.
    EXPECT_LT(pages, 60);
    // Something was drawn; measuring alone gives the same pages.
    EXPECT_NE(page.image().pixelColor(10, 8), QColor(Qt::white)) << "no ink at the top left";
    // Three pages are measured without a device or drawing, then three are drawn; both runs must
    // stop at the same position, or a page count made beforehand would not match the print.
    int mesure = 0;
    for (int i = 0; i < 3; ++i)
        mesure = f.texte.formatRange(gdi::Dc(), zone, mesure, -1, false);
    int dessine = 0;
    for (int i = 0; i < 3; ++i)
        dessine = f.texte.formatRange(dc, zone, dessine);
    EXPECT_EQ(mesure, dessine);
    // A page where not even one line fits still moves on.
    EXPECT_GT(f.texte.formatRange(gdi::Dc(), gdi::Rect{0, 0, 4320, 15}, 0, -1, false), 0);
}

// Loads through the file-name property, then embeds two files at the insertion point and sends the
// result through RTF and back.
TEST(RichTextBox, NomDeFichierEtObjetsIncorpores)
{
    FormRiche f;
    f.show();
    // The file-name property reads rich text and plain text alike.
    const std::string txt = cheminWindows("notes.txt");
    ASSERT_TRUE(
        testenv::writeFile(QString::fromStdString(txt.substr(2)).replace(u'\\', u'/'), "ligne 1\r\nligne 2"));
    ASSERT_TRUE(f.texte.setFileName(txt));
    EXPECT_EQ(f.texte.text(), "ligne 1\r\nligne 2");
    EXPECT_EQ(f.texte.fileName(), txt);

    // Embedded files: a picture shows as itself, another file as an icon;
    // both go out in the RTF as pictures and come back.
    QImage bleu(5, 4, QImage::Format_RGB32);
    bleu.fill(Qt::blue);
    const std::string png = cheminWindows("bleu.png");
    ASSERT_TRUE(bleu.save(QString::fromStdString(png.substr(2)).replace(u'\\', u'/')));
    // Position 7 is the end of "ligne 1", before the line break.
    f.texte.setSelStart(7);
    ASSERT_TRUE(f.texte.oleObjectsAdd(png));
    ASSERT_TRUE(f.texte.oleObjectsAdd(txt));
    EXPECT_FALSE(f.texte.oleObjectsAdd(cheminWindows("absent.doc")));
    // Each embedded object counts as one character and reads as a space, hence the two spaces; the
    // refused file adds nothing.
    EXPECT_EQ(f.texte.text(), "ligne 1  \r\nligne 2");
    const std::string rtf = f.texte.textRTF();
    // The picture keeps its own pixel size, 5 by 4, in the RTF.
    EXPECT_NE(rtf.find("\\pict\\pngblip\\picw5\\pich4"), std::string::npos);
    f.copie.setTextRTF(rtf);
    EXPECT_EQ(f.copie.text(), f.texte.text());
    // Writing again what was read gives the same bytes, so pictures do not change from one save to
    // the next.
    EXPECT_EQ(f.copie.textRTF(), rtf);
}

// Records the order of the events for one keystroke, then checks a key cancelled in onKeyPress and
// a locked box.
TEST(RichTextBox, EvenementsDeLaFrappe)
{
    FormRiche f;
    f.show();
    std::string journal;
    ocx::RichTextBox& r = f.texte;
    r.onKeyDown = [&](int&, int) { journal += "KeyDown,"; };
    r.onKeyPress = [&](int& k) {
        journal += "KeyPress,";
        if (k == 'x')
            k = 0;
    };
    // Logs the text as seen from inside the event, which shows that it is already updated when
    // Change fires.
    r.onChange = [&] { journal += "Change:" + r.text() + ","; };
    r.onSelChange = [&] { journal += "SelChange,"; };
    r.onKeyUp = [&](int&, int) { journal += "KeyUp"; };
    r.widgetQt()->setFocus();
    // sendEvent delivers at once, so the journal is complete when this returns.
    auto taper = [&](int touche, const QString& texte) {
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
        QApplication::sendEvent(r.widgetQt(), &appui);
        QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
        QApplication::sendEvent(r.widgetQt(), &relache);
    };
    taper(Qt::Key_A, "a");
    EXPECT_EQ(journal, "KeyDown,KeyPress,SelChange,Change:a,KeyUp");
    journal.clear();
    taper(Qt::Key_X, "x");
    EXPECT_EQ(journal, "KeyDown,KeyPress,KeyUp");
    journal.clear();
    r.setLocked(true);
    taper(Qt::Key_B, "b");
    EXPECT_EQ(r.text(), "a");
}

// Copies a partly bold selection from one box and pastes it in the other, where the bold part must
// be the same word.
TEST(RichTextBox, CopierCollerGardeLesFormats)
{
    FormRiche f;
    f.show();
    f.texte.setText("un mot gras");
    selectionner(f.texte, 7, 4);
    f.texte.setSelBold(true);
    selectionner(f.texte, 3, 8);
    auto* source = qobject_cast<QTextEdit*>(f.texte.widgetQt());
    ASSERT_NE(source, nullptr);
    source->copy();
    const QMimeData* m = QApplication::clipboard()->mimeData();
    ASSERT_NE(m, nullptr);
    // Without RTF on the clipboard the paste could carry the text but not its formats; on failure
    // the message lists what is there.
    ASSERT_TRUE(m->hasFormat("text/rtf"))
        << m->formats().join(",").toStdString() << "/" << m->text().toStdString();
    f.copie.setText("<>");
    selectionner(f.copie, 1, 0);
    qobject_cast<QTextEdit*>(f.copie.widgetQt())->paste();
    EXPECT_EQ(f.copie.text(), "<mot gras>");
    // Pasted after "<", "mot" covers 1 to 3 and "gras" 5 to 8.
    selectionner(f.copie, 5, 4);
    EXPECT_EQ(f.copie.selBold(), std::optional<bool>(true));
    selectionner(f.copie, 1, 3);
    EXPECT_EQ(f.copie.selBold(), std::optional<bool>(false));
}

// Text typed into a box carries the box's own font, which the controls set
// in pixels: its size in points must survive, in the selection's size and
// in the RTF written (a 14-point box once wrote \fs1).
TEST(RichTextBox, LaTailleDeLaPoliceDeLaBoiteResteEnPoints)
{
    struct Cas {
        double points;
        // RTF counts font sizes in half-points: 14 points is \fs28.
        const char* demipoints;
    };
    for (const Cas c : {Cas{14, "\\fs28"}, Cas{8, "\\fs16"}, Cas{9, "\\fs18"}, Cas{10, "\\fs20"},
                        Cas{11, "\\fs22"}, Cas{36, "\\fs72"}}) {
        FormRiche f;
        ocx::RichTextBox& r = f.texte;
        r.font().setSize(c.points);
        r.setText("Bonjour");
        selectionner(r, 0, 7);
        EXPECT_EQ(r.selFontSize(), c.points);
        // The backslash added to the search requires the number to end there, so \fs16 is not
        // found inside \fs160.
        EXPECT_NE(r.textRTF().find(std::string(c.demipoints) + "\\"), std::string::npos) << r.textRTF();
    }
}

// A text read as RTF replaces the box's text whole, with the box's own
// settings (font, margin) kept from one text to the next; its changes made
// before it shows are what shows, and plain text is not handed to them.
TEST(RichTextBox, UnRtfLuEtRetoucheGardeLesReglagesDeLaBoite)
{
    FormRiche f;
    f.show();
    ocx::RichTextBox& r = f.texte;
    r.font().setSize(14);
    // Gives the first load a text to replace, so that it counts as one change.
    r.setText("ancien texte");
    int changements = 0, retouches = 0;
    r.onChange = [&] { ++changements; };
    // Runs on the document just read, whose plain text uses \n where the box answers \r\n, and
    // turns all of it italic.
    const auto italique = [&](QTextDocument& d) {
        ++retouches;
        EXPECT_EQ(cp1252::fromUnicode(d.toPlainText()), "un\ndeux");
        QTextCursor c(&d);
        c.select(QTextCursor::Document);
        QTextCharFormat g;
        g.setFontItalic(true);
        c.mergeCharFormat(g);
    };
    const std::string fichier = cheminWindows("page.rtf");
    ASSERT_TRUE(fichiers::ecrire(fichier, "{\\rtf1\\ansi {\\b un}\\par deux\\par}"));
    for (int fois = 0; fois < 3; ++fois) {
        SCOPED_TRACE(fois);
        ASSERT_TRUE(r.loadFile(fichier, ocx::rtfRTF, italique));
        EXPECT_EQ(r.text(), "un\r\ndeux");
        EXPECT_EQ(r.fileName(), fichier);
        EXPECT_EQ(r.selStart(), 0);
        // Eight characters are the whole text: "un", the line break and "deux".
        selectionner(r, 0, 8);
        EXPECT_EQ(r.selItalic(), std::optional<bool>(true));
        EXPECT_EQ(r.selBold(), std::nullopt); // "un" only
        ASSERT_TRUE(r.document());
        // The margin belongs to the document, so it has to be set again when a load brings in new
        // content; the three rounds check that it is not lost.
        EXPECT_EQ(r.document()->documentMargin(), 2);
    }
    EXPECT_EQ(retouches, 3);
    EXPECT_EQ(changements, 1); // the same text read again is no change

    // A load that fails leaves the text and hands nothing over; plain text
    // then goes in with the box's own font.
    EXPECT_FALSE(r.loadFile(cheminWindows("absent.rtf"), ocx::rtfRTF, italique));
    r.setTextRTF("simple", italique);
    // Neither the missing file nor the plain text called the function, so the count is still 3.
    EXPECT_EQ(retouches, 3);
    EXPECT_EQ(r.text(), "simple");
    selectionner(r, 0, 6);
    EXPECT_EQ(r.selItalic(), std::optional<bool>(false));
    EXPECT_EQ(r.selFontSize(), std::optional<double>(14));

    // Typed after a load, text takes the format where it goes.
    r.setTextRTF("{\\rtf1\\ansi {\\b gras}}");
    // At the end of "gras" the insertion point takes the bold before it, so "!" comes out bold and
    // the five characters answer one value.
    r.setSelStart(4);
    r.setSelText("!");
    EXPECT_EQ(r.text(), "gras!");
    selectionner(r, 0, 5);
    EXPECT_EQ(r.selBold(), std::optional<bool>(true));
}
