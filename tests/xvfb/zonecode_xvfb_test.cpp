// The code editor on a real X server, in the program editor's font: a
// bracket typed at a line's end is drawn where the text puts it, lit as the
// match of the opening one, and the caret stands after it.
#include "platform/forms/form.h"
#include "platform/ocx/editeurcode.h"
#include "tests/xvfb/serveur_x.h"

#include <Qsci/qsciscintilla.h>

#include <QImage>
#include <gtest/gtest.h>

#include <vector>

namespace
{

class FormCode : public forms::Form
{
public:
    FormCode() : Form("FormCode") {}
    ocx::EditeurCode code{*this, "Text1"};

protected:
    void concevoir() override { code.move(0, 0, 13500, 1500); }
};

QsciScintilla* zoneFaite(ocx::EditeurCode& e)
{
    return e.widgetQt() ? e.widgetQt()->findChild<QsciScintilla*>() : nullptr;
}

// The columns of a band of the picture where some character is drawn,
// whatever its colour and the line's background: a pixel more than half as
// dark as the column's lightest one.
std::vector<bool> encre(const QImage& image, int haut, int bas)
{
    const auto clarte = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return std::min({qRed(p), qGreen(p), qBlue(p)});
    };
    std::vector<bool> colonnes(std::size_t(image.width()), false);
    for (int x = 0; x < image.width(); ++x) {
        int fond = 0;
        for (int y = haut; y < bas; ++y)
            fond = std::max(fond, clarte(x, y));
        for (int y = haut; y < bas; ++y)
            if (2 * clarte(x, y) < fond)
                colonnes[std::size_t(x)] = true;
    }
    return colonnes;
}

} // namespace

// The program editor's statement typed to its end, a long one: every
// character stands where the same line shows once the caret has left it.
TEST(ZoneCode, TypedClosingBracketStandsWhereTheLineIsDrawnWithoutTheCaret)
{
    if (!xvfb::actif())
        GTEST_SKIP() << "no X server";
    FormCode f;
    f.code.font().setName("Courier New");
    f.code.font().setSize(10);
    f.code.setMotsCles({"LABEL"});
    f.show();
    ASSERT_TRUE(xvfb::attendre([&] { return zoneFaite(f.code) && xvfb::posee(f.fenetreQt()); }));
    QsciScintilla* zone = zoneFaite(f.code);
    const std::string ligne =
        "LABEL(A, 0, 1, 40, 40, 200, 60, Arial, 14, Cliquer ici, 2, 1, 1, 16777215, 0, 20, 1";
    f.code.setText(ligne + "\r\nx=1");
    // No window manager here gives the window the keyboard.
    f.fenetreQt()->activateWindow();
    xvfb::cliquer(zone->viewport()->mapToGlobal(QPoint(zone->viewport()->width() - 20, 4)));
    ASSERT_TRUE(xvfb::attendre([&] { return zone->hasFocus(); }));
    xvfb::toucheAvec("Control_L", "Home");
    xvfb::touche("End");
    xvfb::toucheAvec("Shift_L", "parenright");
    ASSERT_TRUE(xvfb::attendre([&] { return f.code.text() == ligne + ")\r\nx=1"; }));

    using Sci = QsciScintillaBase;
    const long fin = zone->SendScintilla(Sci::SCI_GETLINEENDPOSITION, 0UL);
    const int caret = int(zone->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, fin));
    const int hauteur = int(zone->SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL));
    ASSERT_LT(caret, zone->viewport()->width()) << "the line runs out of sight";
    const QImage tapee = zone->viewport()->grab().toImage();
    // The caret on the next line: no bracket lit, the line drawn as one.
    xvfb::touche("Down");
    ASSERT_TRUE(xvfb::attendre([&] { return f.code.selStart() > int(ligne.size()) + 1; }));
    const QImage temoin = zone->viewport()->grab().toImage();
    xvfb::garder(tapee, "zonecode-tapee");
    xvfb::garder(temoin, "zonecode-temoin");

    std::vector<bool> a = encre(tapee, 0, hauteur), b = encre(temoin, 0, hauteur);
    // The bracket's ink ends just before the caret, not beyond it.
    int derniere = 0;
    for (int x = 0; x < int(b.size()); ++x)
        if (b[std::size_t(x)])
            derniere = x;
    EXPECT_LT(derniere, caret);
    EXPECT_GT(derniere, caret - 8);
    // The caret's own column (and its neighbours) aside: it blinks.
    for (int x = caret - 1; x <= caret + 1; ++x)
        a[std::size_t(x)] = b[std::size_t(x)] = false;
    int ecarts = 0, premier = -1;
    for (std::size_t x = 0; x < a.size(); ++x)
        if (a[x] != b[x]) {
            ++ecarts;
            if (premier < 0)
                premier = int(x);
        }
    EXPECT_EQ(ecarts, 0) << "first column that differs: " << premier << " (caret at " << caret << ")";
}
