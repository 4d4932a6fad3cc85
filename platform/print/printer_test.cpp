#include "platform/print/printer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// A printer whose jobs go into a PDF file of a private folder.
impression::Printer& mesureur()
{
    static QTemporaryDir dossier;
    static impression::Printer p;
    p.setFichierSortie(dossier.filePath("sortie.pdf"));
    return p;
}

} // namespace

// A width is the one of the font in use: a text measured again after a
// change of font, size or style is laid out again, not taken from an
// earlier measure.
TEST(Printer, AWidthFollowsTheFontInUse)
{
    impression::Printer& p = mesureur();
    const std::string texte = "Les pages du rapport";
    p.fontName = "Liberation Sans";
    p.fontSize = 10;
    const double dix = p.textWidth(texte);
    ASSERT_GT(dix, 0);
    p.fontSize = 20;
    EXPECT_NEAR(p.textWidth(texte), 2 * dix, dix / 10);
    p.fontSize = 10;
    p.fontBold = true;
    EXPECT_NE(p.textWidth(texte), dix);
    p.fontBold = false;
    p.fontName = "Liberation Mono";
    const double mono = p.textWidth(texte);
    EXPECT_NE(mono, dix);
    EXPECT_NEAR(mono, 2 * p.textWidth(texte.substr(0, 10)), 1e-9); // every character as wide
    p.fontName = "Liberation Sans";
    EXPECT_EQ(p.textWidth(texte), dix);
    EXPECT_LT(p.textWidth(texte.substr(0, 9)), dix);
}

// Text printed with a line break goes to the start of the next line; text
// printed without one moves the position by its width.
TEST(Printer, PrintingMovesThePosition)
{
    impression::Printer& p = mesureur();
    p.fontName = "Liberation Sans";
    p.fontSize = 12;
    for (bool transparent : {true, false}) {
        p.fontTransparent = transparent;
        p.currentX = 5;
        p.currentY = 7;
        p.print("Bonjour", false);
        EXPECT_DOUBLE_EQ(p.currentX, 5 + p.textWidth("Bonjour"));
        EXPECT_DOUBLE_EQ(p.currentY, 7);
        p.print("tout le monde", true);
        EXPECT_DOUBLE_EQ(p.currentX, 0);
        EXPECT_DOUBLE_EQ(p.currentY, 7 + p.textHeight("tout le monde"));
    }
    p.fontTransparent = true;
    p.killDoc();
}
