/*
 * Reads RTF, from fixture files and from literals, into QTextDocuments and checks the text,
 * formats, lists and pictures that come out. The round-trip tests send a document through
 * ocx::rtf::ecrire and lire again and compare the two copies. Small helpers find a block by number
 * and a character's format by offset or by word, so that expectations can be written against
 * visible text. ASSERT guards conditions that later lines build on, such as the block count, while
 * EXPECT lets a test go on and report several differences. No document is shared between tests.
 */
#include "platform/ocx/rtf_ecrivain.h"
#include "platform/ocx/rtf_formats.h"
#include "platform/ocx/rtf_lecteur.h"

#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

#include <vector>

namespace
{

// An unreadable file gives an empty string. lire then returns false, since nothing begins with
// {\rtf, and the caller's ASSERT_TRUE stops the test there; that is how a missing fixture shows.
std::string fixture(const char* nom)
{
    // TARVO_TESTDATA must be a macro holding a string literal: the compiler joins it to the "/"
    // inside QStringLiteral.
    QFile f(QStringLiteral(TARVO_TESTDATA "/") + QLatin1String(nom));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

// Blocks count from 0. A number past the end gives an invalid QTextBlock with empty text, so a
// missing paragraph shows up as a failed comparison.
QTextBlock bloc(const QTextDocument& d, int n)
{
    return d.findBlockByNumber(n);
}

// The format of the character at the given offset of block n.
QTextCharFormat formatA(const QTextDocument& d, int n, int decalage)
{
    const QTextBlock b = bloc(d, n);
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        // Fragment positions count from the start of the document, so the block's position is
        // added to the offset. The end is exclusive: with a block at 10 and a fragment of length 4
        // starting there, offsets 0 to 3 match and offset 4 belongs to what follows.
        if (b.position() + decalage >= f.position() && b.position() + decalage < f.position() + f.length())
            return f.charFormat();
    }
    // Reached for an empty block or an offset at or past the end of its text. The format has no
    // properties set, so reading a weight or a colour from it gives Qt's defaults.
    return {};
}

// Looks at the first character of the first occurrence of mot in block n, so a short word such as
// "2" must not occur earlier in the paragraph than the place meant.
QTextCharFormat formatDe(const QTextDocument& d, int n, const QString& mot)
{
    const int i = int(bloc(d, n).text().indexOf(mot));
    EXPECT_GE(i, 0) << mot.toStdString();
    // A word that is not found has been reported just above; offset 0 replaces -1 so that the
    // remaining checks still run.
    return formatA(d, n, std::max(0, i));
}

// Rounds to whole twips, the unit RTF measures in, so that margins held as floating-point pixels
// compare exactly with the file's integers. At 15 twips to the pixel, 1134 twips is 75.6 pixels
// and comes back as 1134.
int twips(double px)
{
    return int(std::lround(px * ocx::rtf::twipsParPixel));
}

} // namespace

TEST(Rtf, LitUnDocumentDeTraitementDeTexte)
{
    QTextDocument d;
    ASSERT_TRUE(ocx::rtf::lire(fixture("style_traitement.rtf"), d));
    ASSERT_EQ(d.blockCount(), 7);
    EXPECT_EQ(bloc(d, 0).text(), QString::fromUtf8("Le café € ici"));
    const QTextCharFormat titre = formatA(d, 0, 0);
    EXPECT_EQ(titre.fontWeight(), QFont::Bold);
    EXPECT_EQ(titre.fontPointSize(), 14.0);
    EXPECT_EQ(titre.fontFamilies().toStringList().value(0), "Liberation Sans");
    EXPECT_EQ(twips(bloc(d, 0).blockFormat().topMargin()), 240);

    EXPECT_EQ(bloc(d, 1).text(), QString::fromUtf8("Centré rouge souligné et barré et surligné2"));
    // The alignment is a set of flags, so one bit is tested instead of comparing the whole value.
    EXPECT_TRUE(bloc(d, 1).blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(formatDe(d, 1, "Centr").fontItalic());
    EXPECT_EQ(formatDe(d, 1, "Centr").fontFamilies().toStringList().value(0), "Liberation Serif");
    const QTextCharFormat rouge = formatDe(d, 1, "rouge");
    EXPECT_EQ(rouge.foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(rouge.fontUnderline());
    EXPECT_FALSE(rouge.fontItalic());
    EXPECT_TRUE(formatDe(d, 1, "barr").fontStrikeOut());
    EXPECT_EQ(formatDe(d, 1, "surlign").background().color(), QColor(255, 255, 0));
    EXPECT_EQ(formatDe(d, 1, "2").verticalAlignment(), QTextCharFormat::AlignSuperScript);

    const QTextBlock retrait = bloc(d, 2);
    // A line break inside a paragraph is U+2028 in the block's text and starts no new block, so it
    // adds nothing to the count of 7 above.
    EXPECT_EQ(retrait.text(), QString::fromUtf8("Retrait\ttabulé") + QChar(0x2028) + "ligne");
    EXPECT_EQ(twips(retrait.blockFormat().leftMargin()), 1134);
    EXPECT_EQ(twips(retrait.blockFormat().rightMargin()), 567);
    // A hanging indent: the first line starts at 1134 - 567 = 567 twips, the following ones at
    // 1134.
    EXPECT_EQ(twips(retrait.blockFormat().textIndent()), -567);
    ASSERT_EQ(retrait.blockFormat().tabPositions().size(), 2);
    EXPECT_EQ(twips(retrait.blockFormat().tabPositions()[1].position), 4536);

    ASSERT_NE(bloc(d, 3).textList(), nullptr);
    EXPECT_EQ(bloc(d, 3).text(), QString::fromUtf8("Première puce"));
    // Comparing the QTextList pointers checks that both bullets sit in one list; two separate
    // lists of the same style would fail here.
    EXPECT_EQ(bloc(d, 3).textList(), bloc(d, 4).textList());
    EXPECT_EQ(bloc(d, 3).textList()->format().style(), QTextListFormat::ListDisc);
    ASSERT_NE(bloc(d, 5).textList(), nullptr);
    EXPECT_EQ(bloc(d, 5).textList()->format().style(), QTextListFormat::ListDecimal);

    EXPECT_EQ(bloc(d, 6).text(), "lien fin");
    EXPECT_TRUE(bloc(d, 6).blockFormat().alignment() & Qt::AlignRight);
    EXPECT_EQ(formatDe(d, 6, "lien").foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(formatDe(d, 6, "fin").fontPointSize(), 10.0);
    EXPECT_EQ(bloc(d, 6).textList(), nullptr);
}

TEST(Rtf, LitUnDocumentDeBlocNotes)
{
    QTextDocument d;
    ASSERT_TRUE(ocx::rtf::lire(fixture("style_bloc_notes.rtf"), d));
    ASSERT_EQ(d.blockCount(), 5);
    EXPECT_EQ(bloc(d, 0).text(), "Texte rouge gras puis italique.");
    const QTextCharFormat gras = formatDe(d, 0, "rouge");
    EXPECT_EQ(gras.fontWeight(), QFont::Bold);
    EXPECT_EQ(gras.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(gras.fontFamilies().toStringList().value(0), "Calibri");
    EXPECT_EQ(gras.fontPointSize(), 11.0);
    EXPECT_NE(formatDe(d, 0, "puis").fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatDe(d, 0, "italique").fontItalic());
    // Old-style bullets; the second paragraph keeps the first one's properties.
    EXPECT_EQ(bloc(d, 1).text(), "Premier");
    EXPECT_EQ(bloc(d, 2).text(), "Second");
    ASSERT_NE(bloc(d, 1).textList(), nullptr);
    EXPECT_EQ(bloc(d, 1).textList(), bloc(d, 2).textList());
    EXPECT_EQ(twips(bloc(d, 2).blockFormat().leftMargin()), 720);
    EXPECT_EQ(bloc(d, 3).text(), QString::fromUtf8("café {entre accolades} \\ fin"));
    EXPECT_EQ(bloc(d, 3).textList(), nullptr);
    EXPECT_EQ(formatDe(d, 3, "caf").fontFamilies().toStringList().value(0), "Courier New");
    // The distance from the base line is kept under a property of its own, and its sign gives the
    // direction: positive for raised text, negative for lowered.
    EXPECT_EQ(formatDe(d, 4, "haut").intProperty(ocx::rtf::proprieteDecalage), 60);
    EXPECT_EQ(formatDe(d, 4, "bas").intProperty(ocx::rtf::proprieteDecalage), -40);
    EXPECT_EQ(formatDe(d, 4, "haut").foreground().color(), QColor(0, 176, 80));
}

TEST(Rtf, LitLesImagesPngJpegEtDib)
{
    QTextDocument d;
    ASSERT_TRUE(ocx::rtf::lire(fixture("images.rtf"), d));
    ASSERT_EQ(d.blockCount(), 1);
    const QString t = bloc(d, 0).text();
    // The metafile fallback is skipped: three pictures.
    EXPECT_EQ(t.count(QChar::ObjectReplacementCharacter), 3);
    EXPECT_EQ(QString(t).remove(QChar::ObjectReplacementCharacter), "Rouge  vert  bleu .");
    std::vector<QTextImageFormat> images;
    // A picture is one replacement character carrying an image format. Text stands between the
    // three, so no two share a fragment and the loop gives one entry for each, in document order.
    for (auto it = bloc(d, 0).begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            images.push_back(it.fragment().charFormat().toImageFormat());
    ASSERT_EQ(images.size(), 3u);
    const QRgb attendu[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    const double largeurs[] = {40, 10, 2};
    for (std::size_t i = 0; i < 3; ++i) {
        QImage img;
        // The image format holds only a name; the picture is a document resource under that name,
        // kept as encoded bytes, so it has to be decoded before a pixel can be read.
        const QVariant r = d.resource(QTextDocument::ImageResource, QUrl(images[i].name()));
        ASSERT_TRUE(img.loadFromData(r.toByteArray())) << i;
        const QColor c = img.pixelColor(0, 0);
        // The margin of 8 per channel is for JPEG, whose lossy compression can shift a pure colour
        // slightly.
        EXPECT_NEAR(c.red(), qRed(attendu[i]), 8) << i;
        EXPECT_NEAR(c.green(), qGreen(attendu[i]), 8) << i;
        EXPECT_NEAR(c.blue(), qBlue(attendu[i]), 8) << i;
        EXPECT_DOUBLE_EQ(images[i].width(), largeurs[i]) << i;
    }
}

TEST(Rtf, CodePageEtUnicode)
{
    struct Cas {
        const char* rtf;
        const char* texte; // UTF-8
    };
    const Cas cas[] = {
        {"{\\rtf1\\ansi\\ansicpg1252 caf\\'e9 \\'80\\'92}", "café €’"},
        {"{\\rtf1\\uc1 \\u233?t\\u-4064?}", "ét\xEF\x80\xA0"}, // negative values wrap to 16 bits
        {"{\\rtf1\\uc2 \\u8364\\'80\\'80!}", "€!"},
        {"{\\rtf1\\uc0 \\u8364 x}", "€x"},
        {"{\\rtf1 {\\uc2 \\u8364 ab}c\\u8364 d}", "€c€"}, // \uc goes with its group
        {"{\\rtf1 a\\~b\\_c\\-d\\emdash\\endash\\lquote\\rquote}", "a\xC2\xA0"
                                                                   "b\xE2\x80\x91"
                                                                   "cd—–‘’"},
        {"{\\rtf1 {\\*\\inconnu ignor\\'e9 {\\b imbriqu\\'e9}}vu{\\inconnu aussi}}", "vuaussi"},
        {"{\\rtf1 \\bin3 {}}x \\par}", "x "},
        // Other code pages: the document's, and a font's character set.
        {"{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}", "При"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 A;}{\\f1\\fcharset238 B;}{\\f2\\fcharset128 "
         "C;}}\\f1\\'e8\\f0\\'e8\\f2\\'82\\'a0}",
         "čèあ"},
        // Bytes written as they are, in runs of text: the document's code
        // page or the font's, control bytes left out, \uc's skip counted
        // over the run's first bytes.
        {"{\\rtf1\\ansi caf\xe9 \x80\x92\x9f}", "café €’Ÿ"},
        {"{\\rtf1 a\x01"
         "b\tc\x1f\x7f"
         "d}",
         "ab\tc\x7f"
         "d"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 A;}{\\f1\\fcharset204 B;}}\\f1 \xcf\xf0\xe8\\f0 \xe8}", "Приè"},
        {"{\\rtf1\\ansi\\ansicpg1251 \xcf\xf0\xe8 {\\uc3 \\u8364 abcdef}}", "При €def"},
    };
    for (const Cas& c : cas) {
        QTextDocument d;
        ASSERT_TRUE(ocx::rtf::lire(c.rtf, d)) << c.rtf;
        // toPlainText would turn the no-break space into an ordinary one and hide the result of
        // \~, hence toRawText.
        EXPECT_EQ(d.toRawText(), QString::fromUtf8(c.texte)) << c.rtf;
    }
}

TEST(Rtf, CeQuiNEstPasDuRtf)
{
    QTextDocument d;
    // The document starts with text so that a refusal that had already cleared it would be
    // noticed.
    d.setPlainText("garde");
    EXPECT_FALSE(ocx::rtf::lire("texte simple", d));
    EXPECT_EQ(d.toPlainText(), "garde");
    EXPECT_TRUE(ocx::rtf::estRtf("\r\n {\\rtf1}"));
    // The prefix has to be complete: four of its five characters are not enough.
    EXPECT_FALSE(ocx::rtf::estRtf("{\\rt"));
}

TEST(Rtf, AllerRetourGardeLeDocument)
{
    // Everything the writer knows, through the writer and back.
    QTextDocument d;
    ASSERT_TRUE(ocx::rtf::lire(fixture("style_traitement.rtf"), d));
    const std::string une = ocx::rtf::ecrire(d);
    QTextDocument relu;
    ASSERT_TRUE(ocx::rtf::lire(une, relu));
    ASSERT_EQ(relu.blockCount(), d.blockCount());
    EXPECT_EQ(relu.toRawText(), d.toRawText());
    for (int n = 0; n < d.blockCount(); ++n) {
        const QTextBlock a = bloc(d, n), b = bloc(relu, n);
        EXPECT_EQ(a.blockFormat().alignment(), b.blockFormat().alignment()) << n;
        // Margins are compared in twips because that is what the file carries; the pixel values
        // are derived from them.
        EXPECT_EQ(twips(a.blockFormat().leftMargin()), twips(b.blockFormat().leftMargin())) << n;
        EXPECT_EQ(twips(a.blockFormat().textIndent()), twips(b.blockFormat().textIndent())) << n;
        EXPECT_EQ(twips(a.blockFormat().rightMargin()), twips(b.blockFormat().rightMargin())) << n;
        // Compares how many tab stops there are, not where they stand.
        EXPECT_EQ(a.blockFormat().tabPositions().size(), b.blockFormat().tabPositions().size()) << n;
        EXPECT_EQ(a.textList() != nullptr, b.textList() != nullptr) << n;
        if (a.textList() && b.textList()) {
            EXPECT_EQ(a.textList()->format().style(), b.textList()->format().style()) << n;
        }
        // length() counts the paragraph separator too, hence the - 1. Each character is looked up
        // by offset in both documents, and the first difference ends the test with its paragraph
        // and offset in the message.
        for (int i = 0; i < a.length() - 1; ++i) {
            const QTextCharFormat fa = formatA(d, n, i), fb = formatA(relu, n, i);
            ASSERT_EQ(fa.fontWeight(), fb.fontWeight()) << n << ":" << i;
            ASSERT_EQ(fa.fontItalic(), fb.fontItalic()) << n << ":" << i;
            ASSERT_EQ(fa.fontUnderline(), fb.fontUnderline()) << n << ":" << i;
            ASSERT_EQ(fa.fontStrikeOut(), fb.fontStrikeOut()) << n << ":" << i;
            ASSERT_EQ(fa.fontPointSize(), fb.fontPointSize()) << n << ":" << i;
            ASSERT_EQ(fa.fontFamilies(), fb.fontFamilies()) << n << ":" << i;
            ASSERT_EQ(fa.foreground().color(), fb.foreground().color()) << n << ":" << i;
            // Compares whether there is a highlight, not its colour.
            ASSERT_EQ(fa.background().style() != Qt::NoBrush, fb.background().style() != Qt::NoBrush)
                << n << ":" << i;
            ASSERT_EQ(fa.verticalAlignment(), fb.verticalAlignment()) << n << ":" << i;
        }
    }
    // Written twice, the same bytes: the writer's output is stable.
    EXPECT_EQ(ocx::rtf::ecrire(relu), une);
    // Only ASCII goes out; the code page carries the rest.
    for (char c : une)
        ASSERT_GE(static_cast<unsigned char>(c), 0x0A) << "control byte in output";
    // These are € and é as raw Windows-1252 bytes. Both characters occur in the first paragraph,
    // so they would be found here if they were written without an escape; the next check looks for
    // the escaped é.
    EXPECT_EQ(une.find_first_of(std::string("\x80\xE9", 2)), std::string::npos);
    EXPECT_NE(une.find("caf\\'e9"), std::string::npos);
}

TEST(Rtf, AllerRetourDesImages)
{
    QTextDocument d;
    ASSERT_TRUE(ocx::rtf::lire(fixture("images.rtf"), d));
    const std::string rtf = ocx::rtf::ecrire(d);
    // Both keywords must appear: the writer does not bring all pictures to one format.
    EXPECT_NE(rtf.find("\\pngblip"), std::string::npos);
    EXPECT_NE(rtf.find("\\jpegblip"), std::string::npos);
    QTextDocument relu;
    ASSERT_TRUE(ocx::rtf::lire(rtf, relu));
    EXPECT_EQ(relu.toRawText(), d.toRawText());
    // Counted because the loop would check nothing at all if the pictures were lost.
    int images = 0;
    for (auto it = bloc(relu, 0).begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (!f.isImageFormat())
            continue;
        QImage img;
        EXPECT_TRUE(img.loadFromData(
            relu.resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name())).toByteArray()));
        ++images;
    }
    EXPECT_EQ(images, 3);
}

TEST(Rtf, ParagraphesVidesEtFinDuDocument)
{
    // The last \par is the document's end; empty paragraphs before it count.
    struct Cas {
        QString texte;
        int blocs;
    };
    // A text with n line feeds has n + 1 paragraphs. For "a\n" that is 2; a reader that opened a
    // new paragraph after the final \par would come back with 3.
    const Cas cas[] = {{"", 1}, {"a", 1}, {"a\n", 2}, {"\n\n", 3}, {"a\nb", 2}};
    for (const Cas& c : cas) {
        QTextDocument d;
        d.setPlainText(c.texte);
        ASSERT_EQ(d.blockCount(), c.blocs);
        QTextDocument relu;
        ASSERT_TRUE(ocx::rtf::lire(ocx::rtf::ecrire(d), relu));
        EXPECT_EQ(relu.blockCount(), c.blocs) << c.texte.toStdString();
        EXPECT_EQ(relu.toPlainText(), c.texte);
    }
}

TEST(Rtf, LeDernierParagrapheSansMarqueGardeSaForme)
{
    // A document that ends without \par: its last paragraph takes the form
    // its text was written in, however that text was written.
    for (const char* rtf : {"{\\rtf1 a\\par\\qc centre}", "{\\rtf1 a\\par\\qc centr\\'e9}",
                            "{\\rtf1 a\\par\\qc \\u233?}", "{\\rtf1 a\\par{\\qc centre}}"}) {
        QTextDocument d;
        ASSERT_TRUE(ocx::rtf::lire(rtf, d)) << rtf;
        ASSERT_EQ(d.blockCount(), 2) << rtf;
        // In the fourth text the group closes before the document ends, which restores the earlier
        // alignment. The centring therefore has to be taken when the text is written, not read
        // from the state at the end.
        EXPECT_EQ(bloc(d, 1).blockFormat().alignment(), Qt::AlignHCenter) << rtf;
        // The \qc comes after the first \par and must not reach back to the paragraph that it
        // closed.
        EXPECT_EQ(bloc(d, 0).blockFormat().alignment(), Qt::AlignLeft) << rtf;
    }
}

TEST(Rtf, UneTableDePolicesOuDeCouleursVenueTardChangeLesFormes)
{
    // The paragraph before a late table keeps the form it was written in;
    // the same control words after it take the new font or colour.
    QTextDocument d;
    // \f1 is used once before the table defines it and once after, so a format kept from the first
    // use must not serve for the second.
    ASSERT_TRUE(ocx::rtf::lire("{\\rtf1\\f1 avant\\par{\\fonttbl{\\f1 Courier New;}}\\f1 apres}", d));
    EXPECT_NE(formatDe(d, 0, "avant").fontFamilies().toStringList(), QStringList{"Courier New"});
    EXPECT_EQ(formatDe(d, 1, "apres").fontFamilies().toStringList(), QStringList{"Courier New"});
    ASSERT_TRUE(
        ocx::rtf::lire("{\\rtf1\\cf1 avant\\par{\\colortbl;\\red255\\green0\\blue0;}\\cf1 apres}", d));
    // The empty entry before the first semicolon is colour 0, which makes red colour 1. Until the
    // table has been read, \cf1 sets no foreground at all.
    EXPECT_FALSE(formatDe(d, 0, "avant").hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(formatDe(d, 1, "apres").foreground().color(), QColor(255, 0, 0));
}

TEST(Rtf, PartieDuDocumentEtInsertion)
{
    QTextDocument d;
    d.setPlainText("un deux\ntrois");
    QTextCursor c(&d);
    // In "un deux" the word "deux" takes positions 3 to 6, the paragraph separator is at 7 and
    // "trois" starts at 8. So 3 to 7 selects the word, and 3 to 11 below takes in the break and
    // "tro".
    c.setPosition(3);
    c.setPosition(7, QTextCursor::KeepAnchor);
    QTextCharFormat gras;
    gras.setFontWeight(QFont::Bold);
    c.mergeCharFormat(gras);
    const std::string morceau = ocx::rtf::ecrire(d, 3, 11); // "deux" + break + "tro"
    QTextDocument cible;
    cible.setPlainText("[]");
    QTextCursor ins(&cible);
    // Between the two brackets, so the closing one must end up after the inserted text, in the
    // second paragraph.
    ins.setPosition(1);
    ocx::rtf::inserer(morceau, ins);
    EXPECT_EQ(cible.toPlainText(), "[deux\ntro]");
    EXPECT_EQ(formatA(cible, 0, 2).fontWeight(), QFont::Bold);
    EXPECT_NE(formatA(cible, 1, 1).fontWeight(), QFont::Bold);
    // Plain text goes in as text.
    ocx::rtf::inserer("x\xE9", ins);
    // The first call left ins after "tro", so the new text lands before the bracket, with byte E9
    // read as é.
    EXPECT_EQ(cible.toPlainText(), QString::fromUtf8("[deux\ntroxé]"));
}

TEST(Rtf, LitCeQuEcritUnTraitementDeTexte)
{
    // Written by the office suite's word processor (testdata/fabriquer_libre.sh).
    QTextDocument d;
    ASSERT_TRUE(ocx::rtf::lire(fixture("libre_texte.rtf"), d));
    ASSERT_EQ(d.blockCount(), 8);
    const QString attendu[] = {
        QString::fromUtf8("Le café à Noël"),
        QString::fromUtf8("Centré gras souligné barré rouge x2"),
        QString::fromUtf8("Mono et € ‘guillemets’ — œuvre"),
        "Pomme",
        "Poire",
        "Un",
        "Deux",
        QStringLiteral("Image : ") + QChar::ObjectReplacementCharacter + " fin",
    };
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(bloc(d, n).text(), attendu[n]) << n;
    EXPECT_EQ(formatA(d, 0, 0).fontPointSize(), 24.0);
    EXPECT_EQ(formatA(d, 0, 0).fontWeight(), QFont::Bold);
    EXPECT_TRUE(bloc(d, 1).blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(formatDe(d, 1, "Centr").fontItalic());
    EXPECT_EQ(formatDe(d, 1, "gras").fontWeight(), QFont::Bold);
    EXPECT_NE(formatDe(d, 1, "Centr").fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatDe(d, 1, "soulign").fontUnderline());
    EXPECT_TRUE(formatDe(d, 1, "barr").fontStrikeOut());
    EXPECT_EQ(formatDe(d, 1, "rouge").foreground().color(), QColor(255, 0, 0));
    // This 2 is raised by a distance, so it is checked through proprieteDecalage; the 2 in the
    // first test is a superscript and shows in verticalAlignment.
    EXPECT_EQ(formatDe(d, 1, "2").intProperty(ocx::rtf::proprieteDecalage), 80);
    EXPECT_EQ(formatDe(d, 2, "Mono").fontFamilies().toStringList().value(0), "Liberation Mono");
    EXPECT_EQ(formatDe(d, 2, "Mono").fontPointSize(), 18.0);
    EXPECT_EQ(twips(bloc(d, 2).blockFormat().leftMargin()), 1134);
    ASSERT_NE(bloc(d, 3).textList(), nullptr);
    EXPECT_EQ(bloc(d, 3).textList(), bloc(d, 4).textList());
    EXPECT_EQ(bloc(d, 3).textList()->format().style(), QTextListFormat::ListDisc);
    ASSERT_NE(bloc(d, 5).textList(), nullptr);
    EXPECT_EQ(bloc(d, 5).textList(), bloc(d, 6).textList());
    EXPECT_EQ(bloc(d, 5).textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(bloc(d, 7).textList(), nullptr);
    EXPECT_TRUE(bloc(d, 7).blockFormat().alignment() & Qt::AlignRight);
    // "Image : " is eight characters long, so offset 8 is the picture.
    const QTextCharFormat image = formatA(d, 7, 8);
    ASSERT_TRUE(image.isImageFormat());
    // 60 twips times 10 is 600, and at 15 twips to the pixel that gives 40.
    EXPECT_DOUBLE_EQ(image.toImageFormat().width(), 40.0); // 60 twips at 1000 %
    QImage img;
    ASSERT_TRUE(img.loadFromData(
        d.resource(QTextDocument::ImageResource, QUrl(image.toImageFormat().name())).toByteArray()));
    // The scale changes only the displayed width; the stored picture keeps its own 4 by 3 pixels.
    EXPECT_EQ(img.size(), QSize(4, 3));
    EXPECT_EQ(img.pixelColor(1, 1), QColor(0, 0, 255));
}
