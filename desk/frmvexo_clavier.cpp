#include "desk/clavier.h"

#include "desk/frmvexo.h"
#include "platform/forms/evenement.h"

namespace Module1
{

namespace
{

constexpr int toucheechap = 27, toucheO = 'O', toucheS = 'S';

// The desk's overlay panels, which a press on the desk closes: the side-bar
// menu, the desk lists, the icon chooser, the list panels, the program
// information, the note (saved on its way out), the client-mode options
// and their frame, the memo notes.
bool panneaubureau(FrmVexo& f)
{
    for (int n : {57, 42, 45, 46, 55, 63, 50, 48, 67})
        if (f.Picture3(n).visible())
            return true;
    return f.RoundPict(0).visible();
}

// The program editor's page is in front (the desk surface hidden, no tool
// window open).
bool editeurdevant(FrmVexo& f)
{
    return !f.Picture3(41).visible() && (f.tictac == 0 || f.tictac == 255);
}

} // namespace

bool echapprincipale(FrmVexo& f)
{
    if (panneaubureau(f)) {
        f.ListView1_MouseDown(forms::vbLeftButton); // as a press on the desk
        return true;
    }
    if (!editeurdevant(f))
        return false;
    // The keyword page borrowing the notes pane: given back to the notes.
    if (f.Picture3(19).visible() && f.pageaffichee) {
        f.fermerpanligne();
        return true;
    }
    // The editor's own panels without a close of their own (the notepad,
    // the program manager, the class settings ...): hidden as a click in the
    // editor hides them.
    for (int n : {66, 21, 36, 38, 39, 40, 9, 16})
        if (f.Picture3(n).visible()) {
            f.Picture3(n).setVisible(false);
            return true;
        }
    return false;
}

// Ctrl+S and Ctrl+O in the program editor: the launcher's commands, asked
// for as their icons ask: "Mise a jours" stores the program, the program
// manager opens one.
static bool raccourci(FrmVexo& f, int touche, int maj)
{
    if ((maj & forms::vbCtrlMask) == 0 || !editeurdevant(f))
        return false;
    if (touche == toucheS) {
        f.Image2_Click(4);
        return true;
    }
    if (touche == toucheO) {
        if (!f.Picture3(21).visible())
            f.Image2_Click(0);
        return true;
    }
    return false;
}

void installerclavier(FrmVexo& f)
{
    f.setKeyPreview(true);
    f.onKeyDown = [&f](int& touche, int maj) {
        if ((touche == toucheechap && echapprincipale(f)) || raccourci(f, touche, maj))
            touche = 0;
    };
}

} // namespace Module1
