#include "tools/docviewer/installation.h"

#include "desk/frmvexo.h"
#include "script/runwindow/liensbureau.h"
#include "tools/docviewer/frmdoc.h"
#include "tools/docviewer/frmsit1.h"

namespace tools::docviewer
{

using ::docviewer::afficherdoc;
using ::docviewer::Frmsit1;
using ::docviewer::ouvrirnavigateur;
using ::docviewer::pagebureau;

void installer(Module1::FrmVexo& principale)
{
    principale.documentation = [&principale](const std::string& ensemble) {
        afficherdoc(&principale, "", ensemble);
    };
    Vexo::liensbureau().documentation = [](forms::Form& proprietaire, const std::string& adresse) {
        afficherdoc(&proprietaire, adresse);
    };
    Vexo::liensbureau().navigateur = [](forms::Form& proprietaire, int gauche, int haut, int largeur,
                                        int hauteur, const std::string& adresse) {
        ouvrirnavigateur(&proprietaire, gauche, haut, largeur, hauteur, adresse);
    };
    Frmsit1& site = forms::instance<Frmsit1>();
    principale.installeroutil(20, Module1::outilfenetre(site, principale, [&site, &principale] {
                                  site.nvtp = principale.bpgbur;
                                  site.nvtp1 = 0;
                                  site.adresse = pagebureau(principale.bpgbur);
                              }));
    // The side bar's entry: the desk's site, placed over the desk.
    principale.sitebureau = [&site, &principale](const std::string& page) {
        site.nvtp = 0;
        site.nvtp1 = 0;
        site.adresse = page;
        site.Px = 880;
        site.py = 1170;
        site.lg = principale.width() - 960;
        site.ht = principale.height() - 1720;
        site.show(forms::Modeless, &principale);
    };
}

} // namespace tools::docviewer
