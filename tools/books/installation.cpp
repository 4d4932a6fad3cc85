#include "tools/books/installation.h"

#include "desk/frmvexo.h"
#include "tools/books/frmepub.h"

namespace tools::livres
{

void installer(Module1::FrmVexo& principal)
{
    Module1::FrmEpub& f = forms::instance<Module1::FrmEpub>();
    principal.installeroutil(3, {.decharger = [&f] { f.decharger(); },
                                 .fenetre = &f,
                                 .ouvrir =
                                     [&f, &principal] {
                                         f.srf = 2;
                                         f.osas1 = 0;
                                         f.show(forms::Modeless, &principal);
                                     },
                                 .restee = [&f] { return f.isLoaded(); }});
}

void ouvrirmodal(forms::Form& proprietaire)
{
    Module1::FrmEpub& f = forms::instance<Module1::FrmEpub>();
    if (f.isLoaded())
        return;
    f.srf = 0;
    f.osas1 = 0;
    f.show(forms::Modal, &proprietaire);
}

void lierediteurimage(OuvreurImage ouvrir)
{
    forms::instance<Module1::FrmEpub>().editeurimage = std::move(ouvrir);
}

} // namespace tools::livres
