// An HTML editing element in the run-time window under a real X server:
// the user selects a line with the mouse, a click on a label makes it
// bold, and the page's HTML comes back with the bold text.
#include "tests/xvfb/programme_x.h"

#include <algorithm>

namespace
{

class Dhtml : public xvfb::Programme
{
};

TEST_F(Dhtml, AMouseSelectionIsMadeBoldAndReadBack)
{
    lancer({"WINDOW(A, 600, 400)\nWINDOW(D,Editeur)\nDHTMLEDIT(A, 0, 10, 60, 500, 250, 1,)\n"
            "DHTMLEDIT(L, 0,<html><body style='margin:0'><div style='font-size:20px'>un mot gras</div>"
            "</body></html>)\n"
            "LABEL(A, 0, 1, 20, 20, 100, 24, Arial, 10,Gras, 2, 1, 1, 14737632, 0, 20, 1)\n",
            "SUBROUTINE(1)\nDHTMLEDIT(M, 0, 0)\nDHTMLEDIT(K, 0, h$)\nfini = 1\nENDSUB(A)\n"},
           300);
    const QJsonObject e = attendrefenetre(120000);
    const QJsonObject d = element(e, "DHTMLEDIT", 0);
    ASSERT_FALSE(d.isEmpty());
    const int x = d["x"].toInt(), y = d["y"].toInt() + 14;
    // The page is drawn once its line of text shows; the drag over it
    // selects it.
    const QRect ligne(x, y - 12, d["w"].toInt(), 24);
    auto encre = [](const QImage& i) {
        int n = 0;
        for (int py = 0; py < i.height(); ++py)
            for (int px = 0; px < i.width(); ++px)
                n += qGray(i.pixel(px, py)) < 100;
        return n;
    };
    const QImage page = xvfb::capturerQuand(
        ligne, [&](const QImage& i) { return encre(i) > 100; }, 60000);
    ASSERT_GT(encre(page), 100) << "the page was not drawn";
    xvfb::glisser({x + 4, y}, {x + d["w"].toInt() - 20, y});
    // The selection's highlight: coloured pixels (the page is black on white).
    auto surligne = [](const QImage& i) {
        int n = 0;
        for (int py = 0; py < i.height(); ++py)
            for (int px = 0; px < i.width(); ++px) {
                const QColor c = i.pixelColor(px, py);
                n += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60;
            }
        return n;
    };
    ASSERT_TRUE(xvfb::attendre([&] { return surligne(xvfb::capturer(ligne)) > 100; })) << "nothing selected";
    xvfb::cliquer(centre(e, "LABEL", 1));
    ASSERT_TRUE(attendrevar("fini", 1));
    xvfb::garder(xvfb::capturer(QRect(x - 20, y - 90, 560, 340)), "dhtml_gras");
    xvfb::touche("Escape"); // closes the window
    const QJsonObject f = fin();
    EXPECT_EQ(var(f, "fini"), 1);
    EXPECT_NE(vartexte(f, "h$").find("<b>un mot gras</b>"), std::string::npos) << vartexte(f, "h$");
}

} // namespace
