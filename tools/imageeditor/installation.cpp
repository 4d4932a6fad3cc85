#include "tools/imageeditor/installation.h"

#include "desk/frmvexo.h"
#include "tools/books/installation.h"
#include "tools/imageeditor/frmvoir.h"
#include "tools/web/frmdhtml.h"
#include "tools/web/tables/frmtb1.h"

namespace tools::imageeditor
{

namespace
{

// The editor opened modally over another window on the picture at `chemin`
// (its folder and name apart), or on a new picture when `chemin` is empty;
// nothing when it is open already.
void ouvrirmodal(forms::Form& proprietaire, const std::string& chemin, const std::string& dossier,
                 const std::string& nom)
{
    Module1::Frmvoir& v = forms::instance<Module1::Frmvoir>();
    if (v.isLoaded())
        return;
    Module1::imageaouvrir = chemin;
    Module1::dossieraouvrir = dossier;
    Module1::fichieraouvrir = nom;
    v.osas = chemin.empty() ? 1 : 0;
    v.show(forms::Modal, &proprietaire);
}

} // namespace

void installer(Module1::FrmVexo& principal)
{
    Module1::Frmvoir& f = forms::instance<Module1::Frmvoir>();
    Module1::Outil outil = Module1::outilfenetre(f, principal, [&f] {
        Module1::imageaouvrir.clear();
        Module1::dossieraouvrir.clear();
        Module1::fichieraouvrir.clear();
        f.osas = 1;
        f.osas1 = 0;
        f.srf = 2;
    });
    outil.restee = [&f] { return f.isLoaded(); };
    principal.installeroutil(1, std::move(outil));
    tools::books::lierediteurimage(ouvrirmodal);
    forms::instance<Module1::Frmtb1>().editeurimage = ouvrirmodal;
    forms::instance<Module1::FrmDhtml>().voisins.editeurimage = [](forms::Form& proprietaire) {
        forms::instance<Module1::Frmvoir>().osas1 = 0;
        ouvrirmodal(proprietaire, "", "", "");
    };
}

} // namespace tools::imageeditor
