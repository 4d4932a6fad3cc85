// The editors' and the chart's libraries stay out of a program until a
// control needs them; each loads with its first control (a chart, with
// its first showing) and serves it, and neither brings the other.
#include "platform/forms/form.h"
#include "platform/ocx/codemax.h"
#include "platform/ocx/editeurcode.h"
#include "platform/ocx/graphique.h"
#include "tests/support/attendre.h"
#include "tests/support/chargee.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

// Read before main, so before any test of this program made a control.
const bool editeurAuDepart = testenv::bibliothequeChargee("libqscintilla2");
const bool graphiqueAuDepart = testenv::bibliothequeChargee("libQt6Charts");

class FenetreGraphique : public forms::Form
{
public:
    FenetreGraphique() : Form("FenetreGraphique") {}
    ocx::MSChart graphique{*this, "MSChart1"};
    ocx::CodeMax cache{*this, "CodeMax1"};

protected:
    void concevoir() override
    {
        graphique.move(0, 0, 4800, 3600);
        cache.setVisible(false);
    }
};

class FenetreCode : public forms::Form
{
public:
    FenetreCode() : Form("FenetreCode") {}
    ocx::EditeurCode code{*this, "Text1"};
    ocx::CodeMax codemax{*this, "CodeMax1"};

protected:
    void concevoir() override
    {
        code.move(0, 0, 4800, 1800);
        codemax.move(0, 1800, 4800, 1800);
    }
};

// Whether the picture shows this colour (the first series' bars).
bool montre(const QImage& image, const QColor& couleur)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == couleur.rgb())
                return true;
    return false;
}

} // namespace

TEST(Modules, EachLibraryLoadsWithItsFirstControl)
{
    EXPECT_FALSE(editeurAuDepart);
    EXPECT_FALSE(graphiqueAuDepart);

    // A chart loaded but not shown yet, and a hidden code editor.
    FenetreGraphique g;
    ASSERT_TRUE(g.load());
    EXPECT_FALSE(testenv::bibliothequeChargee("libQt6Charts"));
    g.show();
    EXPECT_TRUE(testenv::bibliothequeChargee("libQt6Charts"));
    EXPECT_FALSE(testenv::bibliothequeChargee("libqscintilla2"));
    ASSERT_NE(g.graphique.chart(), nullptr);
    EXPECT_TRUE(montre(g.graphique.widgetQt()->grab().toImage(), QColor(0x2F, 0x6E, 0xB5)));

    // A code editor loaded and given its text, not shown: no library yet.
    FenetreCode c;
    ASSERT_TRUE(c.load());
    c.code.setText("a\nb");
    EXPECT_FALSE(testenv::bibliothequeChargee("libqscintilla2"));
    c.show();
    // Made at its first paint.
    EXPECT_TRUE(testenv::attendre([] { return testenv::bibliothequeChargee("libqscintilla2"); }));
    EXPECT_EQ(c.code.ligneDe(3), 1); // the area holds the text given before
    c.code.setMotsCles({"PRINT"});
    c.code.setText("PRINT(x)\n");
    EXPECT_EQ(c.code.text(), "PRINT(x)\r\n");
    EXPECT_EQ(c.code.style(0), ocx::EditeurCode::styleMotCle);
    c.codemax.setLanguage("ASM");
    c.codemax.setColorSyntax(true);
    c.codemax.setText("mov ax, 1");
    EXPECT_EQ(c.codemax.text(), "mov ax, 1");
    EXPECT_NE(c.codemax.style(0), 0); // the instruction
    g.unload();
    c.unload();
}
