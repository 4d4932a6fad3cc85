// The explorer tab bar Onglet1: beside the script, the keyword help, the
// modules or the utilities' programs; while the explorer panel is up, the
// modules, the interface scripts or the desk projects' programs.
#include "desk/frmvexo.h"

#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"

namespace Module1
{

void FrmVexo::Onglet1_Click()
{
    if (tictac != 0)
        Form_Click();
    if (Picture3(21).visible())
        Picture3(21).setVisible(false);
    if (Picture3(10).visible())
        return;
    for (int n : {9, 16, 66})
        if (Picture3(n).visible())
            Picture3(n).setVisible(false);
    fermerpanligne();
    const bool explorateur = Picture3(15).visible();
    forms::TextBox& source = Text15(3);
    auto hauteursource = [&] {
        source.setHeight(std::max<long>(0, long(Line3(8).y1()) - source.top() - 160));
    };
    auto cacherbarres = [&](bool modules) {
        if (modules)
            Picture3(62).setVisible(false);
        docmodele(8).setVisible(false);
        docmodele(5).setVisible(false);
        Picture3(13).setVisible(false);
    };
    switch (onglets("Onglet1").CurrentTab()) {
    case 0:
        if (explorateur) {
            hauteursource();
            Picture3(22).zorder(0);
            viderbarreinterfaces(0);
            Picture3(2).setVisible(false);
            btoolbar7(3).setVisible(true);
            btoolbar7(7).setVisible(false);
        }
        cacherbarres(true);
        return;
    case 1:
        if (!explorateur) {
            Picture3(62).setVisible(true);
            cacherbarres(false);
            Picture3(22).zorder(0);
            viderbarreinterfaces(0);
            return;
        }
        hauteursource();
        if (const int n = std::max(0, combo("Combo19").listIndex()); n > 0) {
            const std::string dossier = dossierdonnees + "\\interface\\script\\" + std::to_string(n - 1);
            if (!fichiers::estDossier(dossier)) {
                fichiers::creerChemin(dossier);
                forms::doEvents();
            }
        }
        Picture3(2).zorder(0);
        viderbarreinterfaces(1);
        Picture3(2).setVisible(true);
        btoolbar7(3).setVisible(false);
        btoolbar7(7).setVisible(true);
        cacherbarres(false);
        return;
    case 2:
        if (!explorateur) {
            docmodele(8).setVisible(true);
            Picture3(62).setVisible(false);
            docmodele(5).setVisible(false);
            Picture3(13).setVisible(false);
            Picture3(22).zorder(0);
            viderbarrebanque();
            return;
        }
        if (Combo3(7).listIndex() < 0 && Combo3(7).listCount() > 0)
            Combo3(7).setListIndex(0);
        docmodele(8).setVisible(false);
        Picture3(62).setVisible(false);
        docmodele(5).setVisible(true);
        Picture3(13).setVisible(true);
        Picture3(22).zorder(0);
        Picture3(2).setVisible(false);
        source.setHeight(std::max<long>(0, Picture3(15).height() - source.top() - 40));
        source.zorder(0);
        viderbarreinterfaces(2);
        return;
    default:
        return;
    }
}

} // namespace Module1
