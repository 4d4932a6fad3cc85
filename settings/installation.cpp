#include "settings/installation.h"

#include "desk/frmvexo.h"
#include "settings/frmconf.h"
#include "settings/frmconf14.h"
#include "settings/frmconf2.h"

namespace Module1
{

void installerreglages(FrmVexo& principal)
{
    FrmConf2& textes = forms::instance<FrmConf2>();
    principal.installeroutil(7,
                             {.decharger = [&textes] { textes.decharger(); },
                              .fenetre = &textes,
                              .ouvrir = [&textes, &principal] { textes.show(forms::Modeless, &principal); },
                              .restee = {},
                              .pleinecran = {}});
    FrmConf14& aspect = forms::instance<FrmConf14>();
    principal.installeroutil(4, {.decharger = [&aspect] { aspect.decharger(); },
                                 .fenetre = &aspect,
                                 .ouvrir =
                                     [&aspect, &principal] {
                                         aspect.bpgbur = principal.bpgbur;
                                         aspect.show(forms::Modeless, &principal);
                                     },
                                 .restee = {},
                                 .pleinecran = {}});
    FrmConf& gestion = forms::instance<FrmConf>();
    principal.installeroutil(5,
                             {.decharger = [&gestion] { gestion.decharger(); },
                              .fenetre = &gestion,
                              .ouvrir = [&gestion, &principal] { gestion.show(forms::Modeless, &principal); },
                              .restee = {},
                              .pleinecran = {}});
    principal.resultatconf2 = [&textes] { return textes.resultat; };
}

} // namespace Module1
