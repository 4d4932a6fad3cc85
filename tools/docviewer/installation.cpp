#include "tools/docviewer/installation.h"

#include "desk/frmvexo.h"
#include "script/runwindow/liensbureau.h"
#include "tools/docviewer/frmdoc.h"

namespace docviewer
{

void installer(Module1::FrmVexo& principale)
{
    principale.documentation = [&principale] { afficherdoc(&principale, ""); };
    Vexo::liensbureau().documentation = [](forms::Form& proprietaire, const std::string& adresse) {
        afficherdoc(&proprietaire, adresse);
    };
}

} // namespace docviewer
