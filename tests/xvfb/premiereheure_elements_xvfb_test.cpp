// Elements of the run-time window as a newcomer places them, run by the
// harness on the private X server: a label of the window (container 1)
// lies beneath the area that holds the sheet, and the state says whether
// it can be seen; a button without a tool tip shows no balloon.
#include "tests/xvfb/programme_x.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

namespace
{

class PremiereHeureElements : public xvfb::Programme
{
};

// The colour near the right end of an element (past a short caption), as
// the screen shows it.
QColor couleurDans(const QJsonObject& o)
{
    const QPoint p(o["x"].toInt() + o["w"].toInt() - 10, o["y"].toInt() + o["h"].toInt() / 2);
    return xvfb::capturer(QRect(p, QSize(1, 1))).pixelColor(0, 0);
}

} // namespace

TEST_F(PremiereHeureElements, AWindowLabelShowsOnlyOutsideTheSheetsAreaAndTheStateSaysSo)
{
    // A red label and a button beside it, both on the window; with and
    // without the area hidden.
    const std::string elements =
        "LABEL(A, 1, 1, 30, 40, 160, 30, Arial, 12,Bonjour, 0, 0, 0, 255, 16777215, 0, 0)\n"
        "COMMANDBUTTON(A, 1, 1, 220, 40, 120, 30, 5, 15790320, 16771280, Arial, 0, 0, 9,Ok, 0, 0)\n";
    const struct {
        const char* nom;
        const char* zone;
        bool vue;
    } cas[] = {{"under the area", "", false}, {"the area hidden", "WINDOW(I, 0, 0)\n", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        lancer({std::string("WINDOW(A, 420, 280)\nWINDOW(D,Etiquette)\n") + c.zone + elements});
        const QJsonObject e = attendrefenetre();
        const QJsonObject etiquette = element(e, "LABEL", 1), bouton = element(e, "COMMANDBUTTON", 1);
        ASSERT_FALSE(etiquette.isEmpty());
        EXPECT_EQ(etiquette["visible"].toBool(), c.vue);
        EXPECT_TRUE(bouton["visible"].toBool());
        // What the screen shows agrees: the label's red, or not.
        EXPECT_EQ(couleurDans(etiquette) == QColor(255, 0, 0), c.vue);
        xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}),
                     std::string("etiquette-fenetre-") + (c.vue ? "1" : "0"));
        xvfb::touche("Escape");
        fin();
    }
}

TEST_F(PremiereHeureElements, AButtonWithoutToolTipShowsNoBalloon)
{
    lancer({"WINDOW(A, 420, 280)\nWINDOW(D,Bulles)\n"
            "COMMANDBUTTON(A, 0, 1, 30, 40, 120, 30, 5, 15790320, 16771280, Arial, 0, 0, 9,Sans, 0, 0)\n"
            "COMMANDBUTTON(A, 0, 2, 200, 40, 120, 30, 5, 15790320, 16771280, Arial, 0, 0, 9,Avec, 0, 0)\n"
            "COMMANDBUTTON(W, 0, 2,Une aide)\n"});
    const QJsonObject e = attendrefenetre();
    const auto fenetres = [] { return xvfb::fenetresMontrees().size(); };
    const std::size_t avant = fenetres();
    // The button that has a text shows its balloon; the time it took on
    // this machine, now, is the measure of the wait on the other button.
    QElapsedTimer chrono;
    chrono.start();
    xvfb::deplacer(centre(e, "COMMANDBUTTON", 2));
    ASSERT_TRUE(xvfb::attendre([&] { return fenetres() > avant; })) << "no balloon with the text";
    const int temoin = int(chrono.elapsed());
    xvfb::garder(xvfb::capturer({0, 0, 1920, 1080}), "bulle-bouton");
    // The pointer on the window away from the buttons: the balloon goes.
    const QPoint bouton1 = centre(e, "COMMANDBUTTON", 1);
    xvfb::deplacer(bouton1 + QPoint(0, 80));
    ASSERT_TRUE(xvfb::attendre([&] { return fenetres() == avant; })) << "the balloon stayed";
    // Resting on the button without a text three times as long, then a
    // click on it and as long again: no window comes.
    xvfb::deplacer(bouton1);
    EXPECT_FALSE(xvfb::attendre([&] { return fenetres() > avant; }, 3 * temoin)) << "a balloon showed";
    xvfb::cliquer(bouton1);
    EXPECT_FALSE(xvfb::attendre([&] { return fenetres() > avant; }, 3 * temoin)) << "a balloon showed";
    xvfb::touche("Escape");
    fin();
}
