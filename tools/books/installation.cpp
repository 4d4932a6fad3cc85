#include "tools/books/installation.h"

#include "desk/fichiers/entreeicone.h"
#include "desk/frmvexo.h"
#include "platform/fs/fichiers.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"
#include "tools/books/frmepub.h"
#include "tools/books/frmlecebook.h"
#include "tools/web/frmdhtml.h"

namespace tools::books
{

namespace
{

// The book reader over the whole screen from the side bar: the library
// view, a thumbnail of it for the desk when it has none yet.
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

// The editor opened modally over another window (the web site editor's
// entry): placed right of the side bar, no busy animation to stop, the
// one-tool-window protocol left as it is.
void ouvrirmodal(forms::Form& proprietaire)
{
    Module1::FrmEpub& f = forms::instance<Module1::FrmEpub>();
    if (f.isLoaded())
        return;
    f.srf = 0;
    f.osas1 = 0;
    f.show(forms::Modal, &proprietaire);
}

} // namespace

void installer(Module1::FrmVexo& principal)
{
    Module1::FrmEpub& f = forms::instance<Module1::FrmEpub>();
    Module1::Outil outil = Module1::outilfenetre(f, principal, [&f] {
        f.srf = 2;
        f.osas1 = 0;
    });
    outil.restee = [&f] { return f.isLoaded(); };
    outil.pleinecran = [&principal] { ouvrirlecteur(principal); };
    principal.installeroutil(3, std::move(outil));
    forms::instance<Module1::FrmDhtml>().voisins.editeurlivres = ouvrirmodal;
}

void lierediteurimage(OuvreurImage ouvrir)
{
    forms::instance<Module1::FrmEpub>().editeurimage = std::move(ouvrir);
}

} // namespace tools::books
