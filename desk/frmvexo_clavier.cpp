#include "desk/clavier.h"

#include "desk/frmvexo.h"
#include "platform/forms/evenement.h"

namespace Module1
{

namespace
{

constexpr int toucheechap = 27;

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

} // namespace

bool echapprincipale(FrmVexo& f)
{
    if (panneaubureau(f)) {
        f.ListView1_MouseDown(forms::vbLeftButton); // as a press on the desk
        return true;
    }
    return false;
}

void installerclavier(FrmVexo& f)
{
    f.setKeyPreview(true);
    f.onKeyDown = [&f](int& touche, int) {
        if (touche == toucheechap && echapprincipale(f))
            touche = 0;
    };
}

} // namespace Module1
