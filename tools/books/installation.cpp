#include "tools/books/installation.h"

#include "desk/fichiers/entreeicone.h"
#include "desk/frmvexo.h"
#include "platform/fs/fichiers.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"
#include "tools/books/frmepub.h"
#include "tools/books/frmlecebook.h"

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
                                 .restee = [&f] { return f.isLoaded(); },
                                 .pleinecran = [&principal] { ouvrirlecteur(principal); }});
}

void ouvrirlecteur(Module1::FrmVexo& principal)
{
    Module1::Frmlecebook& r = forms::instance<Module1::Frmlecebook>();
    if (r.isLoaded())
        return;
    r.chemi.clear();
    r.srf = 0;
    const std::string vignette =
        Module1::dossiericones(Module1::dossierdonnees, principal.bpgbur, Module1::Barre::Systeme) + "7.bmp";
    Vexo::faireminiature = fichiers::estFichier(vignette) ? 0 : 1;
    r.show(forms::Modal, &principal);
    principal.creervignette(7);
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
