// The main window's texts: the caption walk of the load, the fixed tool
// tips, tab captions, tool-bar texts and fixed lists, their refresh after
// the text table was reloaded, and the width of the main tab bar.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "desk/legendes.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

// The launcher's icons and their texts.
constexpr std::pair<int, int> infobullesLanceur[] = {
    {0, 145}, {1, 13}, {2, 161},  {3, 144},  {4, 143},  {5, 142}, {6, 141},  {7, 301},
    {8, 170}, {9, 11}, {10, 552}, {11, 200}, {12, 302}, {19, 10}, {23, 502}, {28, 728},
};

// Sets the tabs' captions of a tab bar (tab k the text of textes[k]),
// keeping its current tab.
void legendesonglets(controls::KLBTab& barre, std::initializer_list<int> textes, int courant)
{
    int k = 0;
    for (int n : textes) {
        barre.setCurrentTab(k++);
        barre.setCaption(textepropre(n));
    }
    barre.setCurrentTab(courant);
}

void remplir(forms::ComboBox& liste, std::initializer_list<std::string> entrees)
{
    liste.clear();
    for (const std::string& e : entrees)
        liste.addItem(e);
}

} // namespace

void FrmVexo::traduirelegendes()
{
    Module1::traduirelegendes(*this);
}

// The texts that the load and the refresh share: the launcher's tool tips,
// the tool bars' tool tips, the bank menu bar and the program manager's menu.
static void textesbarres(FrmVexo& f)
{
    for (auto [icone, n] : infobullesLanceur)
        f.Image2(icone).setToolTipText(textepropre(n));

    f.barre("Toolbar9").bouton(1).infobulle = "Manager Vexo";
    f.barre("Toolbar4").bouton(1).infobulle = texte(447);
    f.barre("Toolbar4").entree(1, 1) = texte(144);
    for (auto [bouton, n] : {std::pair{9, 200},
                             {11, 375},
                             {12, 40},
                             {13, 37},
                             {14, 25},
                             {16, 19},
                             {17, 36},
                             {18, 698},
                             {20, 162}})
        f.Toolbar3().changeButton(bouton, [n = n](ocx::Toolbar::Bouton& b) { b.infobulle = texte(n); });
    for (auto [bouton, n] : {std::pair{9, 40}, {10, 144}, {11, 190}})
        f.Toolbar1().changeButton(bouton, [n = n](ocx::Toolbar::Bouton& b) { b.infobulle = texte(n); });

    BarreOutils& banque = f.barre("MMenub7");
    banque.bouton(1).legende = "  " + texte(9) + "  ";
    banque.bouton(3).legende = "  " + texte(458) + "  ";
    banque.bouton(5).legende = "  " + texte(303) + "  ";
    banque.bouton(7).legende = "  M Vexo  ";
    banque.bouton(9).legende = "  M " + texte(9) + "  ";
    for (auto [k, n] : {std::pair{1, 447}, {2, 450}, {3, 451}, {4, 452}, {5, 501}})
        banque.entree(3, k) = nompropre(cp1252::lower(texte(n)));
    for (auto [k, n] : {std::pair{6, 735}, {7, 736}, {9, 162}})
        banque.entree(3, k) = textepropre(n);
    for (auto [k, n] :
         {std::pair{1, 456}, {2, 453}, {3, 454}, {4, 455}, {5, 737}, {6, 738}, {7, 739}, {9, 162}})
        banque.entree(5, k) = textepropre(n);
    for (int k = 1; k <= 12; ++k) {
        banque.entree(1, k) = textepropre(9) + " " + std::to_string(k);
        banque.entree(7, k) = textepropre(457) + " " + std::to_string(k);
        banque.entree(9, k) = textepropre(457) + " " + std::to_string(k);
    }
    for (int bouton : {1, 7, 9})
        banque.entree(bouton, 14) = textepropre(162);
    f.barre("Toolbar6").entree(1, 1) = textepropre(495);
    f.barre("Toolbar6").entree(1, 2) = textepropre(388);
    for (const char* nom : {"Toolbar4", "Toolbar6", "Toolbar9", "MMenub7"})
        f.barre(nom).redessiner();
}

// Step 18 of the load.
void FrmVexo::textesfixes()
{
    textesbarres(*this);
    legendesonglets(onglets("Onglet"), {14, 28, 365, 30, 301, 458, 303, 457}, 0);
    forms::doEvents();
    legendesonglets(onglets("Onglet1"), {30, 405, 7}, 0);
    forms::doEvents();
    legendesonglets(onglets("Onglet3"), {35, 1}, 0);
    forms::doEvents();
    int onglet = 1;
    for (int n : {405, 29, 10, 200, 410})
        TabStrip2().setLegende(onglet++, textepropre(n));

    combo("Combo14").clear();
    for (int n = 1; n <= 7; ++n)
        combo("Combo14").addItem(textepropre(305) + " " + std::to_string(n));
    combo("Combo14").addItem(textepropre(458));
    combo("Combo14").setListIndex(0);
    for (const char* nom : {"Combo18", "Combo31", "Combo32"})
        combo(nom).clear();
    for (int n = 1; n <= 32; ++n)
        for (const char* nom : {"Combo18", "Combo31", "Combo32"})
            combo(nom).addItem(std::to_string(n));
    combo("Combo18").setListIndex(0);
    combo("Combo31").setListIndex(0);
    remplir(combo("Combo26"), {"WINDOWS", "COOLWINDOWS", "VEXODESK", cp1252::upper(texte(405))});
    remplir(combo("Combo33"), {texte(649), texte(720), texte(473)});
    combo("Combo27").clear();
    for (int n = 0; n <= 7; ++n)
        combo("Combo27").addItem(" " + std::to_string(n));
    combo("Combo27").setListIndex(0);
    remplir(combo("Combo30"), {texte(353), texte(351)});
    combo("Combo30").setListIndex(0);
    Combo35(9).clear();
    for (int n = 1; n <= 12; ++n)
        Combo35(9).addItem(std::to_string(n));
    Combo35(9).setText("1");
    Combo1(0).clear();
    Combo1(7).clear();
    for (const char* n : {"N16", "N24", "N32"})
        Combo1(7).addItem(n);
    const std::string icones = dossierprogramme + "\\data\\icon";
    if (fichiers::estDossier(icones))
        for (const char* taille : {"16", "22", "24", "32", "48", "64", "96", "128"})
            if (fichiers::estDossier(icones + "\\" + taille))
                Combo1(7).addItem(taille);
    forms::cederSiSaisie();
    remplir(Combo1(8), {texte(18), texte(361), texte(21), texte(499)});
    Combo1(8).setText(texte(18));
    remplir(Combo1(9), {texte(18), texte(519), texte(520), texte(521), texte(741), texte(518)});
    Combo1(9).setText(texte(18));
    forms::cederSiSaisie();
    remplir(combo("Combo36"), {"1", "2", "3", "4", "5", "6"});
    combo("Combo36").setListIndex(0);
    Text1().setText("");
    forms::cederSiSaisie();
}

void FrmVexo::legendesmenulateral()
{
    for (auto [label, n] : {std::pair{7, 722},
                            {8, 529},
                            {9, 457},
                            {10, 724},
                            {12, 14},
                            {13, 726},
                            {56, 517},
                            {57, 728},
                            {14, 10}})
        Label2(label).setCaption(texte(n));
}

void FrmVexo::appliquertextes()
{
    forms::doEvents();
    forms::Screen::setMousePointer(13);
    Module1::traduirelegendes(*this);
    textesbarres(*this);
    legendesonglets(onglets("Onglet"), {14, 28, 365, 30}, onglets("Onglet").CurrentTab());
    legendesonglets(onglets("Onglet1"), {30, 303, 7}, onglets("Onglet1").CurrentTab());
    legendesonglets(onglets("Onglet3"), {35, 1}, onglets("Onglet3").CurrentTab());
    int onglet = 1;
    for (int n : {405, 29, 10, 181, 410})
        TabStrip2().setLegende(onglet++, textepropre(n));
    legendesmenulateral();
    forms::Screen::setMousePointer(0);
    forms::doEvents();
}

void FrmVexo::ajusteronglet(int mode)
{
    controls::KLBTab& onglet = onglets("Onglet");
    const bool large = mode != 0;
    if (large)
        onglet.setWidth(scaleWidth() - onglet.left() + 20);
    else
        onglet.setWidth(onglets("Onglet1").left() - onglet.left() + 20);
    Line3(41).setVisible(!large);
    Line3(42).setVisible(!large);
    onglet.zorder(0);
    controle<controls::FlatBtn>("Bnote", 0).zorder(0);
    barre("Toolbar4").zorder(0);
    barre("Toolbar9").zorder(0);
    Picture3(41).zorder(0);
    modeonglet = int16_t(mode);
}

} // namespace Module1
