// Programs in the run-time window under a real X server: vexo-harness
// --window runs them, its state file says where the elements stand, and
// the real pointer and keyboard act on them.
#include "tests/xvfb/programme_x.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace
{

// The label of the tests: label 1 of the sheet, which fires 20:1.
const char* const ouverture =
    "WINDOW(A, 400, 300)\nWINDOW(D,Essai Vexo)\n"
    "LABEL(A, 0, 1, 20, 20, 160, 40, Arial, 12,Cliquez, 2, 1, 1, 16777215, 0, 20, 1)\n";

using Programme = xvfb::Programme;

TEST_F(Programme, AClickOnALabelRunsItsBlock)
{
    lancer({ouverture, "SUBROUTINE(1)\nclics = clics + 1\nLABEL(F, 0, 1, clics)\nENDSUB(A)\n"});
    const QPoint p = centre(attendrefenetre(), "LABEL", 1);
    ASSERT_FALSE(p.isNull());
    xvfb::cliquer(p);
    ASSERT_TRUE(attendrevar("clics", 1));
    xvfb::pauseDoubleClic(); // a second click, not a double click
    xvfb::cliquer(p);
    ASSERT_TRUE(attendrevar("clics", 2));
    xvfb::touche("Escape");
    const QJsonObject e = fin();
    EXPECT_EQ(e["status"].toInt(), 0);
    EXPECT_EQ(var(e, "clics"), 2);
}

// The block waits 1.5 s letting the window's events through: a second
// click meanwhile is dropped, not run afterwards. A click on label 2 made
// after the block comes to the program after the second click: once its
// block has run, the second click has been dealt with.
TEST_F(Programme, AClickDuringARunIsDropped)
{
    lancer({std::string(ouverture) +
                "LABEL(A, 0, 2, 200, 20, 160, 40, Arial, 12,Ensuite, 2, 1, 1, 16777215, 0, 20, 2)\n",
            "SUBROUTINE(1)\nCLOCK(A, 1500)\nclics = clics + 1\nENDSUB(A)\nSUBROUTINE(2)\napres = "
            "1\nENDSUB(A)\n"});
    const QJsonObject e = attendrefenetre();
    const QPoint p = centre(e, "LABEL", 1);
    xvfb::cliquer(p);
    xvfb::pauseDoubleClic(); // a click of its own, not the second half of a double click
    xvfb::cliquer(p);
    ASSERT_TRUE(attendrevar("clics", 1));
    xvfb::cliquer(centre(e, "LABEL", 2));
    ASSERT_TRUE(attendrevar("apres", 1));
    EXPECT_EQ(var(lireetat(), "clics"), 1);
    xvfb::touche("Escape");
    EXPECT_EQ(var(fin(), "clics"), 1);
}

// The loop is seen running by the processor time the harness spends.
TEST_F(Programme, EscapeEndsATightLoop)
{
    lancer({ouverture, "SUBROUTINE(1)\ntours = 1\nLOOP(D)\ntours = tours + 1\nENDLOOP(C)\nENDSUB(A)\n"});
    const QPoint p = centre(attendrefenetre(), "LABEL", 1);
    const qint64 avant = xvfb::tempsProcesseur(processus.processId());
    xvfb::cliquer(p);
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::tempsProcesseur(processus.processId()) > avant + 300; }));
    xvfb::touche("Escape");
    ASSERT_TRUE(termine(90000));
    const QJsonObject e = QJsonDocument::fromJson(processus.readAllStandardOutput()).object();
    EXPECT_GT(var(e, "tours"), 1000);
}

// END A ends the program without the END B closing event; the close
// command runs that event first.
TEST_F(Programme, EndClosesWithoutTheClosingEvent)
{
    lancer({std::string(ouverture) + "END(B, 30, 1)\n", "SUBROUTINE(1)\nEND(A)\nENDSUB(A)\n", "ferme = 1\n"});
    xvfb::cliquer(centre(attendrefenetre(), "LABEL", 1));
    const QJsonObject e = fin();
    EXPECT_EQ(var(e, "ferme"), 0);
    EXPECT_EQ(e["end"].toInt(), 1);
}

TEST_F(Programme, TheCloseCommandRunsTheClosingEvent)
{
    lancer({std::string(ouverture) + "END(B, 30, 1)\n", "SUBROUTINE(1)\nEND(A)\nENDSUB(A)\n", "ferme = 1\n"});
    attendrefenetre();
    xvfb::touche("Escape");
    const QJsonObject e = fin();
    EXPECT_EQ(var(e, "ferme"), 1);
    EXPECT_EQ(e["status"].toInt(), 0);
}

// The tag runs again and again, each tick no sooner than its interval
// after the clock's start (read by the program itself with CLOCK M); a
// loaded machine can only make the ticks later.
TEST_F(Programme, AClockTagFiresAboutEveryInterval)
{
    lancer({std::string(ouverture) + "CLOCK(D, 0, 200, 20, 1)\nCLOCK(E, 0, 1)\nCLOCK(M, debut)\n",
            "SUBROUTINE(1)\ntics = tics + 1\nCLOCK(M, t)\necart = t - debut\nENDSUB(A)\n"});
    attendrefenetre();
    ASSERT_TRUE(xvfb::attendre([&] { return var(lireetat(), "tics") >= 5; }));
    xvfb::touche("Escape");
    const QJsonObject e = fin();
    const double tics = var(e, "tics");
    EXPECT_GE(tics, 5);
    // Qt may fire a coarse timer up to 5 % early.
    EXPECT_GE(var(e, "ecart"), tics * 0.2 * 0.9) << tics << " ticks";
}

// The harness would end the run only at its time limit.
TEST_F(Programme, WithoutAWindowTheProgramEndsAtOnce)
{
    lancer({"x = 1\n"}, 600);
    const QJsonObject e = fin(60000);
    EXPECT_EQ(e["status"].toInt(), 1);
    EXPECT_EQ(var(e, "x"), 1);
}

namespace
{
// Asks the window named `titre` to close, as a window manager's close box
// does (WM_DELETE_WINDOW).
bool demanderfermeture(const char* titre)
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return false;
    Window racine = DefaultRootWindow(d), parent = 0, *enfants = nullptr;
    unsigned int nb = 0;
    bool envoye = false;
    XQueryTree(d, racine, &racine, &parent, &enfants, &nb);
    for (unsigned int i = 0; i < nb && !envoye; ++i) {
        char* nom = nullptr;
        if (XFetchName(d, enfants[i], &nom) && nom && std::string(nom) == titre) {
            XEvent ev{};
            ev.xclient.type = ClientMessage;
            ev.xclient.window = enfants[i];
            ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
            ev.xclient.format = 32;
            ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
            ev.xclient.data.l[1] = CurrentTime;
            XSendEvent(d, enfants[i], False, NoEventMask, &ev);
            envoye = true;
        }
        if (nom)
            XFree(nom);
    }
    if (enfants)
        XFree(enfants);
    XFlush(d);
    XCloseDisplay(d);
    return envoye;
}
} // namespace

// The frame's close runs the clean-up: the closing event runs, the clock
// stops with the window.
TEST_F(Programme, TheFrameCloseRunsTheCleanUp)
{
    lancer({std::string(ouverture) + "END(B, 30, 1)\nCLOCK(D, 0, 100, 20, 1)\nCLOCK(E, 0, 1)\n",
            "SUBROUTINE(1)\ntics = tics + 1\nENDSUB(A)\n", "ferme = 1\n"});
    attendrefenetre();
    ASSERT_TRUE(demanderfermeture("Essai Vexo"));
    const QJsonObject e = fin();
    EXPECT_EQ(var(e, "ferme"), 1);
    EXPECT_EQ(e["status"].toInt(), 0);
}

} // namespace
