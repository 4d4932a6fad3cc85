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

// A text measured word by word, its spaces and their kerning added, is
// exactly as wide as the text measured whole: a word wrap breaks its lines
// where the whole lines' widths say. Pairs that kern across a space,
// accents, empty words and a leading space.
TEST(Printer, WordsJoinedMeasureAsTheWholeText)
{
    impression::Printer& p = mesureur();
    p.fontName = "Liberation Sans";
    p.fontBold = false;
    const char* const textes[] = {
        "AVA T\xEAte Y. L'\xE9t\xE9 \x9Cuvre fa\xE7"
        "ade",
        "Tr\xE8s  Vite, A T Y V W",
        " Avant",
        "fin ",
        "Les pages du rapport portent des lignes de texte coup\xE9"
        "es \xE0 la largeur.",
    };
    for (double taille : {10.0, 11.5, 40.0}) {
        p.fontSize = taille;
        for (const std::string texte : textes) {
            impression::Printer::Mots mots;
            std::size_t debut = 0;
            for (bool premier = true;; premier = false) {
                const std::size_t espace = texte.find(' ', debut);
                const impression::Printer::Mots mot = p.mots(std::string_view(texte).substr(
                    debut, espace == std::string::npos ? espace : espace - debut));
                mots = premier ? mot : p.joindre(mots, mot);
                if (espace == std::string::npos)
                    break;
                debut = espace + 1;
            }
            EXPECT_EQ(p.textWidth(mots), p.textWidth(texte)) << texte << " " << taille;
        }
    }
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
