// The window's own parts under real input: the message panel, a popup
// menu, the themed chrome's header buttons, a disabled window, the
// secondary sheet's tabs and the desk's start menu. Each program puts a
// small label on the window's surface at a known place, whose screen
// rectangle (from the harness's state) tells where the window's client
// area stands.
#include "tests/xvfb/programme_x.h"

#include <vector>

namespace
{

class Parties : public xvfb::Programme
{
protected:
    // The top-left corner on the screen of label n of a surface (0 the sheet, 1 the window).
    static QPoint coin(const QJsonObject& e, int surface, int n)
    {
        for (const QJsonValue v : e["elements"].toArray()) {
            const QJsonObject o = v.toObject();
            if (o["kind"].toString() == "LABEL" && o["surface"].toInt() == surface && o["index"].toInt() == n)
                return {o["x"].toInt(), o["y"].toInt()};
        }
        return {-1, -1};
    }
    // The window's client origin: window label 1, placed at (0, 0).
    static constexpr const char* repere =
        "LABEL(A, 1, 1, 0, 0, 4, 4, Arial, 8,, 0, 0, 0, 16777215, 0, 0, 0)\n";
};

TEST_F(Parties, TheMessagePanelAnswersAClickAndAnInputLine)
{
    lancer({std::string("WINDOW(A, 600, 400)\n") + repere +
                "MESSAGEBOX(D, 40, 100, 500, 60)\nMESSAGEBOX(J, 1, 20, 1)\nMESSAGEBOX(K,Enregistrer la fiche "
                "?)\n",
            "SUBROUTINE(1)\nMESSAGEBOX(J, 3, 20, 2)\nMESSAGEBOX(M,, 0)\noui = 1\nENDSUB(A)\n"
            "SUBROUTINE(2)\nMESSAGEBOX(S, nom$)\nMESSAGEBOX(L, reponse)\nENDSUB(A)\n"});
    const QPoint o = coin(attendrefenetre(), 1, 1);
    ASSERT_NE(o, QPoint(-1, -1));
    // The panel takes the click once the program has drawn it and waits.
    ASSERT_TRUE(auRepos());
    // The first button, 8 pixels inside the panel, centred on its height.
    xvfb::cliquer(o + QPoint(40 + 8 + 30, 100 + 30));
    // The input line stands once "oui" is set: typing goes to it.
    ASSERT_TRUE(attendrevar("oui", 1));
    xvfb::toucheAvec("Shift_L", "d");
    for (const char* t : {"u", "p", "o", "n", "t"})
        xvfb::touche(t);
    xvfb::touche("Return");
    ASSERT_TRUE(attendrevar("reponse", 4));
    xvfb::touche("Escape");
    const QJsonObject e = fin();
    EXPECT_EQ(e["vars"].toObject()["nom$"].toString(), "Dupont");
}

TEST_F(Parties, APopupMenuUnderRedirectionIsAChoiceList)
{
    lancer({std::string("WINDOW(A, 600, 400)\n") + repere +
                "LABEL(A, 0, 1, 100, 100, 160, 40, Arial, 12,Choisir, 2, 1, 1, 16777215, 0, 20, 1)\n"
                "MENUBAR(R, 2, 0,Ouvrir, 30, 1)\nMENUBAR(R, 2, 1,Enregistrer, 40, 6)\n",
            "SUBROUTINE(1)\nMENUBAR(K, 1)\nMENUBAR(N, 2)\nMENUBAR(M, s, b)\nfait = 1\nENDSUB(A)\n"});
    const QPoint p = centre(attendrefenetre(), "LABEL", 1);
    const std::size_t avant = xvfb::fenetresMontrees().size();
    xvfb::cliquer(p);
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::fenetresMontrees().size() > avant; }));
    // The popup is the top window; its second item is in its lower half.
    const QRect menu = xvfb::geometrieX(xvfb::fenetresMontrees().back());
    xvfb::cliquer(QPoint(menu.x() + menu.width() / 2, menu.y() + menu.height() * 3 / 4));
    ASSERT_TRUE(attendrevar("fait", 1));
    const QJsonObject e = lireetat();
    EXPECT_EQ(var(e, "s"), 40);
    EXPECT_EQ(var(e, "b"), 6);
    xvfb::touche("Escape");
    fin();
}

TEST_F(Parties, AHeaderButtonOfTheChromeRunsItsBlock)
{
    lancer({std::string("COOLWINDOWS(A, 0, 1, 0, 0,Fiches,Tarvo,,Atelier,Gestion, c)\n") + repere +
                "COOLWINDOWS(N, 1, 20, 1,Compter,)\n",
            "SUBROUTINE(1)\nclics = clics + 1\nENDSUB(A)\n"});
    const QPoint o = coin(attendrefenetre(), 1, 1);
    ASSERT_NE(o, QPoint(-1, -1));
    xvfb::cliquer(o + QPoint(341 + 16, 35 + 16));
    ASSERT_TRUE(attendrevar("clics", 1));
    // The close button at the top right ends the run.
    xvfb::cliquer(QPoint(o.x() + 1920 - 20, o.y() + 12));
    const QJsonObject f = fin();
    EXPECT_EQ(f["status"].toInt(), 0);
}

// The program ends itself (END A from a clock's block, 2 s after the
// window shows); the click and Escape made at once have not ended it.
TEST_F(Parties, ADisabledWindowIgnoresClicksAndEscape)
{
    lancer(
        {"WINDOW(A, 400, 300)\nLABEL(A, 0, 1, 20, 20, 160, 40, Arial, 12,Cliquez, 2, 1, 1, 16777215, 0, 20, "
         "1)\nWINDOWACTIVE(A, 0)\nCLOCK(D, 0, 2000, 20, 2)\nCLOCK(E, 0, 1)\n",
         "SUBROUTINE(1)\nclics = clics + 1\nENDSUB(A)\nSUBROUTINE(2)\nfin = 1\nEND(A)\nENDSUB(A)\n"});
    const QPoint p = centre(attendrefenetre(), "LABEL", 1);
    xvfb::cliquer(p);
    xvfb::touche("Escape");
    const QJsonObject e = fin();
    EXPECT_EQ(var(e, "fin"), 1) << "the window closed before its clock ended it";
    EXPECT_EQ(e["end"].toInt(), 1);
    EXPECT_EQ(var(e, "clics"), 0);
}

TEST_F(Parties, ATabTurnsThePageAndRunsItsTag)
{
    lancer({std::string("WINDOW(A, 600, 400)\n") + repere +
                "WINDOWFORM(A, 0, 10, 10, 420, 300, 16777215, 3, 3, 0)\nWINDOWFORM(B, 1,Accueil, 0, 0)\n"
                "WINDOWFORM(B, 2,Fiches, 20, 5)\nWINDOWFORM(C, 1, 0)\n",
            "SUBROUTINE(5)\ntours = tours + 1\nWINDOW(N, page)\nENDSUB(A)\n"});
    const QPoint o = coin(attendrefenetre(), 1, 1);
    ASSERT_NE(o, QPoint(-1, -1));
    // Three equal tabs across the strip's 420 pixels: the second one's middle.
    xvfb::cliquer(o + QPoint(10 + 210, 10 + 12));
    ASSERT_TRUE(attendrevar("tours", 1));
    EXPECT_EQ(var(lireetat(), "page"), 2);
    xvfb::touche("Escape");
    fin();
}

TEST_F(Parties, TheDesksStartMenuRunsAnEntry)
{
    lancer({"VEXODESK(A, 0, 300, 0,, 0, 0, 0, 0, 0)\nWINDOW(K, 1, w, h)\n"
            "LABEL(A, 1, 1, 0, h - 40, 4, 4, Arial, 8,, 0, 0, 0, 0, 0, 0, 0)\n"
            "VEXODESK(C,Fiches, 5, 20, 1)\nVEXODESK(C,Rapports, 12, 20, 2)\n",
            "SUBROUTINE(2)\nrapports = rapports + 1\nENDSUB(A)\n"});
    const QPoint barre = coin(attendrefenetre(), 1, 1);
    ASSERT_NE(barre, QPoint(-1, -1));
    // The menu ends one pixel above the bar; its list starts 34 pixels
    // below the menu's top, one entry every 40 pixels.
    const int haut = barre.y() - 301;
    const QRect menu(barre.x(), haut, 300, 300);
    const QImage avant = xvfb::capturer(menu);
    xvfb::cliquer(barre + QPoint(34, 20));
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::capturer(menu) != avant; })) << "no menu";
    xvfb::cliquer(QPoint(barre.x() + 100, haut + 34 + 40 + 20));
    ASSERT_TRUE(attendrevar("rapports", 1));
    xvfb::touche("Escape");
    fin();
}

// A click on a bar records its series and point; the chart's tag runs.
TEST_F(Parties, AClickOnABarGivesTheChartItsPoint)
{
    lancer({"WINDOW(A, 700, 500)\nMSCHART(A, 1, 0, 0, 600, 400, 0, 20, 1)\nMSCHART(G, 1, 0, 2)\n"
            "MSCHART(G, 1, 1, 1)\nMSCHART(I, 1, 0, 1)\nMSCHART(K, 1, 10)\nMSCHART(I, 1, 0, 2)\nMSCHART(K, 1, "
            "10)\n",
            "SUBROUTINE(1)\nMSCHART(Q, 1, s, p)\nENDSUB(A)\n"});
    const QJsonObject e = attendrefenetre();
    QRect graphique;
    for (const QJsonValue v : e["elements"].toArray()) {
        const QJsonObject o = v.toObject();
        if (o["kind"].toString() == "MSCHART" && o["index"].toInt() == 1)
            graphique = QRect(o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt());
    }
    ASSERT_FALSE(graphique.isEmpty());
    // Two bars of the same height: the second stands in the right half.
    xvfb::cliquer(
        QPoint(graphique.x() + graphique.width() * 3 / 4, graphique.y() + graphique.height() * 3 / 5));
    ASSERT_TRUE(attendrevar("p", 2));
    EXPECT_EQ(var(lireetat(), "s"), 1);
    xvfb::touche("Escape");
    fin();
}

} // namespace
