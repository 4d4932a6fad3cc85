// RTFTOOLS on the real window: the address of existing boxes, styles and
// fonts of the selection, whole and selected rich text, search, pictures
// into the addressed box, the exported page and the input mode.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTextDocument>

#include "platform/ocx/richtextbox.h"
#include "script/gadgets/document/essaisdocument.h"
#include "start/genres.h"
#include "start/globales.h"

namespace
{

// Runs script lines against real boxes, then checks the script's variables and the boxes
// themselves. The two instructions address a box in opposite orders: TEXTBOXRTF takes the surface
// then the number, RTFTOOLS the number then the surface, so "0, 1" in the first and "1, 0" in the
// second are the same box.
class RtfTools : public essaisdocument::Fixture
{
protected:
    // Boxes 0..2 of the sheet and 0..1 of the window; box 1 of the sheet
    // holds "Bonjour le monde".
    RtfTools()
    {
        debut = "TEXTBOXRTF(A, 0, 2, 10, 10, 300, 100, Arial, 10, 1, 16777215, 0, 0)\n"
                "TEXTBOXRTF(A, 0, 1, 10, 120, 300, 100, Arial, 10, 1, 16777215, 0, 0)\n"
                "TEXTBOXRTF(A, 1, 1, 320, 10, 300, 100, Arial, 10, 1, 16777215, 0, 0)\n"
                "TEXTBOXRTF(L, 0, 1, 0,Bonjour le monde)\n";
    }
    ocx::RichTextBox* boite(int n, int conteneur = 0)
    {
        return f.element<ocx::RichTextBox>(conteneur == 0 ? 51 : 52, n);
    }
    // Counts the \pict control words in the rich text of a box, which must exist; searching on
    // from p + 1 steps past the match just counted.
    int images(int n, int conteneur = 0)
    {
        const std::string rtf = boite(n, conteneur)->textRTF();
        int c = 0;
        for (std::size_t p = rtf.find("\\pict"); p != std::string::npos; p = rtf.find("\\pict", p + 1))
            ++c;
        return c;
    }
};

// Pairs statements with the values expected in their result variables. C, E and L name absent
// files, and P and S get a blank text: these handlers return early, but only after reading their
// operands. The 16 from R and T is the length of "Bonjour le monde"; the 11 from W is the index of
// "monde", counted from 0.
TEST_F(RtfTools, EveryLetterLeavesTheNextStatementItsPlace)
{
    textessuivis = {"t$"};
    verifier({
        {"RTFTOOLS(A, 1, 0, 1)", {}},
        {"RTFTOOLS(B, 1, 0, 1, 1)", {}},
        {"RTFTOOLS(C, 1, 0,TEMP:\\absent.png)", {}},
        {"RTFTOOLS(E, 1, 0,TEMP:\\absent.rtf)", {}},
        {"RTFTOOLS(F, 1, 0,TEMP:\\sortie.rtf)", {}},
        {"RTFTOOLS(G, 1, 0,Courier)", {}},
        {"RTFTOOLS(H, 1, 0, 14)", {}},
        {"RTFTOOLS(I, 1, 0, 255)", {}},
        {"RTFTOOLS(J, 1, 2, 0, 0)", {}},
        {"RTFTOOLS(K, 2, 0)", {}},
        {"RTFTOOLS(L, 1, 0,TEMP:\\absent.txt)", {}},
        {"RTFTOOLS(M, 1, 0)", {}},
        {"RTFTOOLS(N, 1, 0, 1, r)", {{"r", 0}}},
        {"RTFTOOLS(O, 1, 0, t$, r)", {{"r", 10}}},
        {"RTFTOOLS(P, 1, 0, 5, 1, 1, 255, 0,  )", {}},
        {"RTFTOOLS(Q, 1, 0, 3)", {}},
        {"RTFTOOLS(R, 1, 0, t$, r)", {{"r", 16}}},
        {"RTFTOOLS(S, 2, 0,  , r)", {{"r", 0}}},
        {"RTFTOOLS(T, 1, 0, r)", {{"r", 16}}},
        {"RTFTOOLS(U, 2, 0, 1, 0)", {}},
        {"RTFTOOLS(V, 1, 0, 255)", {}},
        {"RTFTOOLS(W, 1, 0, 0, 1,monde, r)", {{"r", 11}}},
        {"RTFTOOLS(X, 1, 0,, r)", {{"r", 0}}},
        {"RTFTOOLS(Z, 0, 0, r)", {{"r", 0}}},
    });
}

TEST_F(RtfTools, AddressesReachOnlyExistingBoxes)
{
    // Out-of-range addresses are limited, not refused: number 99 becomes 2, the last box of the
    // sheet, -4 becomes 0, and surface 5 becomes 1, the window.
    ASSERT_TRUE(
        lancer("RTFTOOLS(S, 99, 0,haut, r)\nRTFTOOLS(S, -4, 0,zero, r)\nRTFTOOLS(S, 1, 5,fenetre, r)\n"));
    EXPECT_EQ(boite(2)->text(), "haut");
    EXPECT_EQ(boite(0)->text(), "zero");
    EXPECT_EQ(boite(1, 1)->text(), "fenetre");
    // Addressing box 99 must not have created it.
    EXPECT_EQ(f.element<ocx::RichTextBox>(Vexo::genres::textbox, 99), nullptr);
}

TEST_F(RtfTools, StylesOfTheSelection)
{
    suivis = {"b1", "b2", "b3", "c"};
    // Bold goes on "Bonjour" alone, then all 16 characters are selected. The mixed state has no
    // value, so N reads 0, and mode 2 clears it because it sets the style only where it reads
    // false. Mode 3 is limited to 2 and, now reading false, sets bold. Likewise N's 9 becomes 5,
    // the colour, and A's 7 becomes 2, right.
    ASSERT_TRUE(lancer("TEXTBOXRTF(S, 0, 1, 0, 7)\nRTFTOOLS(B, 1, 0, 1, 1)\nTEXTBOXRTF(S, 0, 1, 0, 16)\n"
                       "RTFTOOLS(N, 1, 0, 1, b1)\nRTFTOOLS(B, 1, 0, 1, 2)\nRTFTOOLS(N, 1, 0, 1, b2)\n"
                       "RTFTOOLS(B, 1, 0, 1, 3)\nRTFTOOLS(N, 1, 0, 1, b3)\n"
                       "RTFTOOLS(V, 1, 0, 65280)\nRTFTOOLS(N, 1, 0, 9, c)\nRTFTOOLS(A, 1, 0, 7)\n"));
    EXPECT_EQ(dernier("b1"), 0); // bold in part
    EXPECT_EQ(dernier("b2"), 0); // taken out of it by the toggle
    EXPECT_EQ(dernier("b3"), 1); // mode 3 toggles again
    EXPECT_EQ(dernier("c"), 65280);
    EXPECT_EQ(boite(1)->selAlignment(), ocx::rtfRight);
}

TEST_F(RtfTools, WholeAndSelectedRichText)
{
    suivis = {"s", "l", "w0", "w1", "w7"};
    textessuivis = {"r$"};
    // S trims the text before counting, hence 26; one space ends \b0 and the other is text, hence
    // the 11 of "gras maigre". U names the target first and inserts the four selected characters
    // at the end of box 1, while J names the source first and replaces the whole text of window
    // box 1. W's mode 7 is limited to 3.
    ASSERT_TRUE(lancer("RTFTOOLS(S, 2, 0,  {\\rtf1 \\b gras\\b0  maigre}  , s)\nRTFTOOLS(R, 2, 0, r$, l)\n"
                       "TEXTBOXRTF(S, 0, 2, 0, 4)\nTEXTBOXRTF(S, 0, 1, 16, 0)\nRTFTOOLS(U, 1, 0, 2, 0)\n"
                       "RTFTOOLS(J, 2, 1, 0, 1)\n"
                       "RTFTOOLS(W, 1, 0, 0, 1,BONJOUR, w0)\nRTFTOOLS(W, 1, 0, 0, 1,MONDE, w1)\n"
                       "RTFTOOLS(W, 1, 0, 7, 1,MONDE, w7)\n"));
    EXPECT_EQ(dernier("s"), 26);
    EXPECT_EQ(dernier("l"), 11);
    EXPECT_NE(dernierTexte("r$").find("\\b"), std::string::npos);
    EXPECT_EQ(boite(1)->text(), "Bonjour le mondegras");
    EXPECT_EQ(boite(1, 1)->text(), "gras maigre");
    EXPECT_EQ(dernier("w0"), 0); // never on the first character
    EXPECT_EQ(dernier("w1"), 11);
    EXPECT_EQ(dernier("w7"), 0); // case matched
}

TEST_F(RtfTools, PicturesGoIntoTheAddressedBox)
{
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::red);
    // Saved in lower case although the script writes ROUGE.PNG: letter C lowers the path before
    // looking for the file.
    ASSERT_TRUE(img.save(temporaire.filePath("rouge.png")));
    // The pictures go to window boxes 0 and 1 and sheet box 2, one each, so a wrong surface or
    // number shows in the counts. The last P has only spaces, which trim to nothing, and returns
    // before pasting or touching the clipboard.
    ASSERT_TRUE(lancer("RTFTOOLS(C, 0, 1,TEMP:\\ROUGE.PNG)\nDRAW(B, 3, 0, 20, 20, 5, 255)\n"
                       "RTFTOOLS(Q, 1, 1, 3)\nRTFTOOLS(P, 2, 0, 5, 1, 1, 255, 0,Ombre)\n"
                       "RTFTOOLS(P, 0, 0, 5, 1, 1, 255, 0,   )\n"));
    EXPECT_EQ(images(0, 1), 1);
    EXPECT_EQ(images(1, 1), 1);
    EXPECT_EQ(images(2), 1);
    EXPECT_EQ(images(0), 0);
    // P leaves the clipboard empty; Q's picture was replaced by P's first.
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
}

TEST_F(RtfTools, TheExportedPageIsWellFormed)
{
    suivis = {"x", "v"};
    // K empties box 2, so its conversion gives no HTML and X returns 0 before writing; that is why
    // vide.html must not exist.
    ASSERT_TRUE(lancer(
        "RTFTOOLS(S, 1, 0,{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\pard\\qc\\b Titre\\b0\\par"
        "\\pard\\cf1 a<b & c \\'e9t\\'e9\\tab fin\\par}, r)\n"
        "RTFTOOLS(X, 1, 0,TEMP:\\page.html, x)\nRTFTOOLS(K, 2, 0)\nRTFTOOLS(X, 2, 0,TEMP:\\vide.html, v)\n"));
    EXPECT_EQ(dernier("x"), 1);
    EXPECT_EQ(dernier("v"), 0);
    EXPECT_FALSE(QFile::exists(temporaire.filePath("vide.html")));
    QFile page(temporaire.filePath("page.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray contenu = page.readAll();
    EXPECT_TRUE(contenu.startsWith("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\""));
    // The source holds a \tab, but the exporter erases tab characters from the whole page.
    EXPECT_FALSE(contenu.contains('\t'));
    EXPECT_TRUE(contenu.contains("a&lt;b &amp; c &eacute;t&eacute;"));
    EXPECT_TRUE(contenu.contains("<td align=\"center\"><b>")) << contenu.toStdString();
    EXPECT_TRUE(contenu.contains("Titre</font></b></td></tr></table>")) << contenu.toStdString();
    QProcess xmllint;
    // The document type read from the local catalogue, for its entities.
    xmllint.start("xmllint", {"--noout", "--nonet", "--loaddtd", page.fileName()});
    // Without the tool only the XML check is skipped; the expectations above have already run.
    if (!xmllint.waitForStarted())
        GTEST_SKIP() << "no xmllint";
    ASSERT_TRUE(xmllint.waitForFinished());
    EXPECT_EQ(xmllint.exitCode(), 0);
    EXPECT_EQ(xmllint.readAllStandardError().toStdString(), "");
}

TEST_F(RtfTools, InputModeOnlyUnderTheSwitch)
{
    suivis = {"a", "b"};
    // With the switch at 0, Z ignores the requested 2 and returns the mode still in force.
    ASSERT_TRUE(lancer("RTFTOOLS(Z, 1, 2, a)\n"));
    EXPECT_EQ(dernier("a"), 0);
    f.term_Click();
    Module1::modesaisie = 1;
    ASSERT_TRUE(lancer("RTFTOOLS(Z, 1, 7, b)\n"));
    // The switch is a global, so it is put back for the tests that follow; the mode asked for, 7,
    // was limited to 2.
    Module1::modesaisie = 0;
    EXPECT_EQ(dernier("b"), 2);
}

// A word processor's document, loaded into a box and exported: the page
// is well-formed and holds what was reviewed once (libre_texte.html).
TEST_F(RtfTools, AWordProcessorDocumentExportsAsReviewed)
{
    suivis = {"x"};
    const QString source = QStringLiteral(TARVO_TESTDATA "/libre_texte.rtf");
    // Copied into the temporary folder, where the script finds it through TEMP:.
    ASSERT_TRUE(QFile::copy(source, temporaire.filePath("libre.rtf")));
    ASSERT_TRUE(lancer("RTFTOOLS(E, 1, 0,TEMP:\\libre.rtf)\nRTFTOOLS(X, 1, 0,TEMP:\\libre.html, x)\n"));
    EXPECT_EQ(dernier("x"), 1);
    QFile page(temporaire.filePath("libre.html")),
        attendu(QStringLiteral(TARVO_TESTDATA "/libre_texte.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray contenu = page.readAll();
    // With this variable set, the new page is put beside the expected one for comparison by eye.
    // This comes before the comparison, so a differing page is kept too; QFile::copy does not
    // overwrite, so an earlier copy must be removed first.
    if (qEnvironmentVariableIsSet("TARVO_REVOIR"))
        QFile(temporaire.filePath("libre.html"))
            .copy(QStringLiteral(TARVO_TESTDATA "/libre_texte.nouveau.html"));
    ASSERT_TRUE(attendu.open(QIODevice::ReadOnly));
    EXPECT_EQ(contenu.toStdString(), attendu.readAll().toStdString());
    QProcess xmllint;
    xmllint.start("xmllint", {"--noout", "--nonet", "--loaddtd", page.fileName()});
    if (!xmllint.waitForStarted())
        GTEST_SKIP() << "no xmllint";
    ASSERT_TRUE(xmllint.waitForFinished());
    EXPECT_EQ(xmllint.exitCode(), 0);
    EXPECT_EQ(xmllint.readAllStandardError().toStdString(), "");
}

} // namespace
