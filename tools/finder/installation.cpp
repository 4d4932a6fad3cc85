#include "tools/finder/installation.h"

#include "desk/frmvexo.h"
#include "tools/finder/frmrecherche.h"

namespace tools::finder
{

void installer(Module1::FrmVexo& principal)
{
    Module1::FrmRecherche& f = forms::instance<Module1::FrmRecherche>();
    principal.installeroutil(18, {.decharger = [&f] { f.decharger(); },
                                  .fenetre = &f,
                                  .ouvrir =
                                      [&f, &principal] {
                                          f.tfa = 0;
                                          f.tfa1 = 3;
                                          f.show(forms::Modeless, &principal);
                                      }});
}

} // namespace tools::finder
