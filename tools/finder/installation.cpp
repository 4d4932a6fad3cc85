/*
 * Plugs the finder's form into the main window; the opening callback holds that form by reference,
 * so the instance must outlive the registration.
 */
#include "tools/finder/installation.h"

#include "desk/frmvexo.h"
#include "tools/finder/frmrecherche.h"

namespace tools::finder
{

void installer(Module1::FrmVexo& principal)
{
    Module1::FrmRecherche& f = forms::instance<Module1::FrmRecherche>();
    principal.installeroutil(18, Module1::outilfenetre(f, principal, [&f] {
                                 f.tfa = 0;
                                 f.tfa1 = 3;
                             }));
}

} // namespace tools::finder
