#include "settings/installation.h"

#include "desk/frmvexo.h"
#include "settings/frmconf.h"
#include "settings/frmconf14.h"
#include "settings/frmconf2.h"

namespace settings
{

using namespace Module1;

namespace
{

// A page opened modeless over the main window.
template <class Page> void installerpage(FrmVexo& principal, int numero)
{
    Page& page = forms::instance<Page>();
    principal.installeroutil(numero,
                             {.decharger = [&page] { page.decharger(); },
                              .fenetre = &page,
                              .ouvrir = [&page, &principal] { page.show(forms::Modeless, &principal); }});
}

} // namespace

void installer(FrmVexo& principal)
{
    installerpage<FrmConf2>(principal, 7);
    FrmConf14& aspect = forms::instance<FrmConf14>();
    principal.installeroutil(4, {.decharger = [&aspect] { aspect.decharger(); },
                                 .fenetre = &aspect,
                                 .ouvrir =
                                     [&aspect, &principal] {
                                         aspect.bpgbur = principal.bpgbur;
                                         aspect.show(forms::Modeless, &principal);
                                     }});
    installerpage<FrmConf>(principal, 5);
    FrmConf2& textes = forms::instance<FrmConf2>();
    principal.resultatconf2 = [&textes] { return textes.resultat; };
}

} // namespace settings
