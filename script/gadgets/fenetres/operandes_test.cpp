// Every letter of the window, chrome, dialog and menu instructions reads
// exactly the operands its statement carries: the statement after it runs,
// and the run goes on without an error. Dialogs and popup menus that a
// letter opens are closed as a user would.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "script/gadgets/essaisgadgets.h"

namespace
{

// Runs one small program per instruction letter and checks that the statement after it still
// executes. A letter that read too few or too many operands would leave the interpreter at the
// wrong place in the program, so the marker variable set by the next statement, together with the
// run's final state, reveals the mismatch. The results the letters produce are not checked here. A
// repeating timer closes whatever dialog or popup a letter opens, because the load run would
// otherwise wait for a user.
class Operandes : public essaisgadgets::Fixture
{
};

TEST_F(Operandes, EveryLetterLeavesTheNextStatementItsPlace)
{
    // Each row must carry the full operand list in the order the letter's code reads it:
    // MESSAGEBOX N, for example, reads two numbers and then a text, hence "0, 60,t". Names such as
    // r, a and t$ receive results where the letter returns something, while a plain t in a text
    // position is literal text. A letter whose operands change needs its row changed too, and a
    // new letter needs a new row.
    const char* const cas[] = {
        // WINDOW
        "WINDOW(A, 300, 200)",
        "WINDOW(B, 0)",
        "WINDOW(C, 1)",
        "WINDOW(D,t)",
        "WINDOW(E)",
        "WINDOW(F, 0, r)",
        "WINDOW(G, 0, 0, 0, 0, 300, 200)",
        "WINDOW(H, 0, 0, 300, 200)",
        "WINDOW(I, 0, 1)",
        "WINDOW(J, 0)",
        "WINDOW(K, 0, a, b)",
        "WINDOW(L, 2)",
        "WINDOW(M, 1, 0)",
        "WINDOW(N, r)",
        "WINDOW(O, 1, a, b)",
        "WINDOW(P, 0, 200)",
        "WINDOW(Q, 0, 10, 10, 300, 200)",
        "WINDOW(R, 0, a, b, c, d)",
        "WINDOW(S,Arial, 10, 0, 0)",
        "WINDOW(T, 0)",
        "WINDOW(U,absent.png)",
        "WINDOW(V)",
        "WINDOW(W, 2, r)",
        "WINDOW(X, 1, r)",
        "WINDOW(Y, 0, 255)",
        "WINDOW(Z, a, b, c, d)",
        // WINDOWFORM and WINDOWACTIVE
        "WINDOWFORM(A, 0, 0, 0, 300, 200, 0, 2, 2, 0)",
        "WINDOWFORM(B, 1,t, 20, 1)",
        "WINDOWFORM(C, 1, 0)",
        "WINDOWFORM(D, 1)",
        "WINDOWFORM(E, 0, 255)",
        "WINDOWFORM(F, 0)",
        "WINDOWFORM(G, r)",
        "WINDOWFORM(H, 1)",
        "WINDOWFORM(I, 1)",
        "WINDOWFORM(J, 1, 1)",
        "WINDOWFORM(K, 1, r)",
        "WINDOWACTIVE(A, 1)",
        "WINDOWACTIVE(B, r)",
        // VEXODESK
        "VEXODESK(A, 0, 300, 0,, 0, 0, 0, 0, 0)",
        "VEXODESK(B, r)",
        "VEXODESK(C,t, 1, 20, 1)",
        "VEXODESK(D, 20, 0)",
        "VEXODESK(E,absent.bmp)",
        "VEXODESK(F)",
        "VEXODESK(G, 1)",
        "VEXODESK(H, r)",
        // MSCHART
        "MSCHART(A, 1, 0, 0, 100, 100, 0, 0, 0)",
        "MSCHART(B, 1, 0, 0, 50, 50)",
        "MSCHART(C, 1, 1)",
        "MSCHART(D, 1, 0)",
        "MSCHART(E, 1, 1)",
        "MSCHART(F, 1)",
        "MSCHART(G, 1, 0, 3)",
        "MSCHART(H, 1, a, b)",
        "MSCHART(I, 1, 0, 1)",
        "MSCHART(J, 1, a, b)",
        "MSCHART(K, 1, 2.5)",
        "MSCHART(L, 1, r)",
        "MSCHART(M, 1, 0,t)",
        "MSCHART(N, 1, 3)",
        "MSCHART(O, 1, 0,t)",
        "MSCHART(P, 1, 0,Arial, 10, 2, 1)",
        "MSCHART(Q, 1, a, b)",
        // COOLWINDOWS
        "COOLWINDOWS(A, 0, 1, 0, 0,a,b,c,d,e, r)",
        "COOLWINDOWS(B, 0,t)",
        "COOLWINDOWS(C, t$)",
        "COOLWINDOWS(D,t)",
        "COOLWINDOWS(E,a,b, t$)",
        "COOLWINDOWS(F,a,b,c,d, r, t$, u$)",
        "COOLWINDOWS(G, 255, a, b)",
        "COOLWINDOWS(H,a,b, r, t$, u$)",
        "COOLWINDOWS(I,a,b, r)",
        "COOLWINDOWS(J,a,b,c, r)",
        "COOLWINDOWS(K,a,b,c,d, r)",
        "COOLWINDOWS(L,a,b,c,d,e, r)",
        "COOLWINDOWS(M,a,b,c,d,e,f, r)",
        "COOLWINDOWS(N, 0, 20, 1,t,x)",
        "COOLWINDOWS(O, 3)",
        "COOLWINDOWS(P, 0)",
        "COOLWINDOWS(Q,a,b,c, r)",
        "COOLWINDOWS(R, t$)",
        "COOLWINDOWS(S, 2)",
        "COOLWINDOWS(T)",
        "COOLWINDOWS(U, 1, 20, 1,t)",
        "COOLWINDOWS(V, 1,x)",
        "COOLWINDOWS(W, 0)",
        // MESSAGEBOX
        "MESSAGEBOX(A,t)",
        "MESSAGEBOX(B,t)",
        "MESSAGEBOX(C,t, 2)",
        "MESSAGEBOX(D, 0, 0, 300, 50)",
        "MESSAGEBOX(E, 1, 2, 3, 4, 5, 6)",
        "MESSAGEBOX(F,Arial, 9, 0, 0)",
        "MESSAGEBOX(G, 0)",
        "MESSAGEBOX(H, 0)",
        "MESSAGEBOX(I, 1)",
        "MESSAGEBOX(J, 0, 20, 1)",
        "MESSAGEBOX(K,t)",
        "MESSAGEBOX(L, r)",
        "MESSAGEBOX(M,t, 0)",
        "MESSAGEBOX(N, 0, 60,t)",
        "MESSAGEBOX(O, 0, 21)",
        "MESSAGEBOX(P, 0, 10, 5)",
        "MESSAGEBOX(Q, 5)",
        "MESSAGEBOX(R, 0)",
        "MESSAGEBOX(S, t$)",
        // MENUBAR
        "MENUBAR(A, 1)",
        "MENUBAR(B, 1, 0, 1)",
        "MENUBAR(C, 1, 0, 0, 1)",
        "MENUBAR(D, 1,t)",
        "MENUBAR(E, 1, 0,t)",
        "MENUBAR(F, 1, 0, 20, 1)",
        "MENUBAR(G, 1, 0, a, b)",
        "MENUBAR(H, 1, 0)",
        "MENUBAR(I, 1)",
        "MENUBAR(J, 1)",
        "MENUBAR(K, 0)",
        "MENUBAR(L, 20, 1)",
        "MENUBAR(M, a, b)",
        "MENUBAR(N, 1)",
        "MENUBAR(O, 255)",
        "MENUBAR(P, 1, 0, 1)",
        "MENUBAR(Q, 1, 0, r)",
        "MENUBAR(R, 1, 0,t, 20, 1)",
    };
    // A dialog or a popup that a letter opens is closed at once.
    QTimer fermeture;
    // The timeout is delivered inside the nested event loop that a modal dialog or popup runs,
    // which is why it can act while the statement is still waiting.
    QObject::connect(&fermeture, &QTimer::timeout, [] {
        // A popup is tried before a modal window, since it may be open on top of one. One widget
        // is closed per tick, and anything left goes on the next.
        if (QWidget* p = QApplication::activePopupWidget())
            p->close();
        else if (QWidget* m = QApplication::activeModalWidget(); m && m->isVisible())
            m->close();
    });
    // Left repeating over the whole loop, because several rows may open something and a single
    // statement may open more than one window in turn.
    fermeture.start(50);
    for (const char* instruction : cas) {
        // All rows share one fixture, so the readings and states of the row before are dropped
        // first. Otherwise an old suite = 1 could make a row pass whose own marker never ran.
        suivis = {"suite"};
        releves.clear();
        etats.clear();
        // A program that fails to open ends the test at that row, while the two expectations below
        // let the loop go on and report every failing statement by its text.
        ASSERT_TRUE(ouvrirprogramme({std::string("WINDOW(A, 640, 480)\n") + instruction + "\nsuite = 1\n"}))
            << instruction;
        EXPECT_EQ(dernier("suite"), 1) << instruction;
        // State 0 means the run ended without an error; the marker alone would not show an error
        // raised after it was set.
        EXPECT_EQ(dernierEtat(), 0) << instruction;
        // Ends the program so that the next row opens the same window afresh.
        f.term_Click();
    }
}

} // namespace
