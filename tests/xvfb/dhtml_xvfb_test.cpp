// An HTML editing element in the run-time window under a real X server:
// the user selects a line with the mouse, a click on a label makes it
// bold, and the page's HTML comes back with the bold text.
#include "tests/xvfb/programme_x.h"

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
           40);
    const QJsonObject e = attendrefenetre();
    const QJsonObject d = element(e, "DHTMLEDIT", 0);
    ASSERT_FALSE(d.isEmpty());
    const int x = d["x"].toInt(), y = d["y"].toInt() + 14;
    QThread::msleep(1000); // the page is drawn
    xvfb::glisser({x + 4, y}, {x + d["w"].toInt() - 20, y});
    QThread::msleep(300);
    xvfb::cliquer(centre(e, "LABEL", 1));
    QThread::msleep(1500);
    xvfb::garder(xvfb::capturer(QRect(x - 20, y - 90, 560, 340)), "dhtml_gras");
    xvfb::touche("Escape"); // closes the window
    const QJsonObject f = fin(20000);
    EXPECT_EQ(var(f, "fini"), 1);
    EXPECT_NE(vartexte(f, "h$").find("<b>un mot gras</b>"), std::string::npos) << vartexte(f, "h$");
}

} // namespace
