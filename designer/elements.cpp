#include "designer/elements.h"

#include "controls/cadres.h"
#include "controls/klbtab.h"
#include "controls/themebutton.h"
#include "controls/toolboxbar.h"
#include "controls/xp_progressbar.h"
#include "designer/elementprovisoire.h"
#include "designer/elementsurface.h"
#include "designer/elementtexte.h"
#include "designer/itimagecombo.h"
#include "designer/itscrollbars.h"
#include "designer/itshape.h"
#include "designer/modeles_saisie.h"
#include "designer/proprietes_24a44.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/dirlistbox.h"
#include "platform/forms/filelistbox.h"
#include "platform/forms/frame.h"
#include "platform/forms/line.h"
#include "platform/forms/listbox.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/progressbar.h"
#include "platform/forms/unites.h"
#include "platform/ocx/toolbar.h"

namespace designer
{

namespace
{

template <class T> std::unique_ptr<forms::ControlArrayBase> tableaude(forms::Conteneur& c, const char* nom)
{
    return std::make_unique<forms::ControlArray<T>>(c, nom);
}

// One array of the class of a type. The classes the designer does not have
// yet stand in as a framed box with the keyword.
std::unique_ptr<forms::ControlArrayBase> fabriquer(Classe k, forms::Conteneur& c, const char* nom)
{
    if (auto a = fabriquersaisie(k, c, nom))
        return a;
    switch (k) {
    case Classe::ThemeButton:
        return tableaude<controls::ThemeButton>(c, nom);
    case Classe::KLBTab:
        return tableaude<controls::KLBTab>(c, nom);
    case Classe::ITLabel:
        return tableaude<ITLabel>(c, nom);
    case Classe::ITcombo:
        return tableaude<ITcombo>(c, nom);
    case Classe::ITTextBoxText:
        return tableaude<ITTextBoxText>(c, nom);
    case Classe::ITTextBox:
        return tableaude<ITTextBox>(c, nom);
    case Classe::ListBox:
        return tableaude<forms::ListBox>(c, nom);
    case Classe::CheckBox:
        return tableaude<forms::CheckBox>(c, nom);
    case Classe::OptionButton:
        return tableaude<forms::OptionButton>(c, nom);
    case Classe::DirListBox:
        return tableaude<forms::DirListBox>(c, nom);
    case Classe::FileListBox:
        return tableaude<forms::FileListBox>(c, nom);
    case Classe::ToolBoxBarCtl:
        return tableaude<controls::ToolBoxBarCtl>(c, nom);
    case Classe::Cadres:
        return tableaude<controls::Cadres>(c, nom);
    case Classe::XP_ProgressBar:
        return tableaude<controls::XP_ProgressBar>(c, nom);
    case Classe::ProgressBar:
        return tableaude<forms::ProgressBar>(c, nom);
    case Classe::PictureBox:
        return tableaude<forms::PictureBox>(c, nom);
    case Classe::Frame:
        return tableaude<forms::Frame>(c, nom);
    case Classe::Line:
        return tableaude<forms::Line>(c, nom);
    // types 24..44
    case Classe::ITAnimation:
        return tableaude<ITAnimation>(c, nom);
    case Classe::ITAnimationGif:
        return tableaude<ITAnimationGif>(c, nom);
    case Classe::Toolbar:
        return tableaude<ocx::Toolbar>(c, nom);
    case Classe::ITPictureScroll:
        return tableaude<ITPictureScroll>(c, nom);
    case Classe::ITImage:
        return tableaude<ITImage>(c, nom);
    case Classe::ITShape:
        return tableaude<ITShape>(c, nom);
    case Classe::ITTextBoxRTF:
        return tableaude<ITTextBoxRTF>(c, nom);
    case Classe::ITDhtmlEdit:
        return tableaude<ITDhtmlEdit>(c, nom);
    case Classe::ITWebBrowser:
        return tableaude<ITWebBrowser>(c, nom);
    case Classe::ITMSChart:
        return tableaude<ITMSChart>(c, nom);
    case Classe::ITHHscroll1:
        return tableaude<ITHHscroll1>(c, nom);
    case Classe::ITVVscroll1:
        return tableaude<ITVVscroll1>(c, nom);
    case Classe::ITImageCombo:
        return tableaude<ITImageCombo>(c, nom);
    default:
        return tableaude<ElementProvisoire>(c, nom);
    }
}

// The template's own settings besides its place: the values a new member
// of the array starts from (sizes in pixels).
void concevoirmodele(const TypeElement& t, forms::Control& m, bool feuille, FicheHote& hote)
{
    hote.tag = "0:0";
    m.setVisible(false);
    if (concevoirmodelesaisie(t, m, feuille, hote))
        return;
    if (auto* b = dynamic_cast<controls::ThemeButton*>(&m)) {
        b->setCaption("Commande");
        b->setstyle(1);
        b->setNonThemeStyle(1);
        b->setUseCustomColors(true);
        b->setToolTipType(1);
        b->setToolTipIcon(0);
        b->setToolTipForeColor(0);
        b->setFont(controls::PoliceSac{"Arial", 9});
        b->setToolTipTitle(feuille ? "1" : "");
        m.move(0, 0, 105, 25);
    } else if (auto* o = dynamic_cast<controls::KLBTab*>(&m)) {
        o->font().setName("Arial");
        o->font().setSize(8.25);
        m.move(0, 0, 217, 26);
    } else if (dynamic_cast<ITLabel*>(&m)) {
        m.move(0, 0, 291, 17);
    } else if (dynamic_cast<ITcombo*>(&m)) {
        m.move(0, 0, 241, 28);
    } else if (auto* l = dynamic_cast<forms::ListBox*>(&m)) {
        l->setBackColor(0xFFFFFF);
        l->setForeColor(0);
        l->font().setName("Arial");
        l->font().setSize(9);
        m.move(0, 0, 121, 97);
    } else if (dynamic_cast<ITTextBox*>(&m)) {
        m.move(0, 0, 259, 27);
    } else if (dynamic_cast<ITTextBoxText*>(&m)) {
        m.move(0, 0, 289, 145);
    } else if (concevoirmodele2444(m, feuille, hote)) {
    } else if (auto* p = dynamic_cast<ElementProvisoire*>(&m)) {
        p->setLegende(std::string(t.motcle));
        m.move(0, 0, 121, 33);
    }
    m.setVisible(false);
}

} // namespace

Elements::Elements(forms::Conteneur& feuille, forms::Conteneur& surface)
{
    for (int t = 0; t < nbtypes; ++t) {
        const TypeElement& e = *typeelement(t);
        Paire& p = tableaux_[std::size_t(t)];
        if (e.feuille)
            p.feuille = fabriquer(e.classe, feuille, e.feuille);
        if (e.surface)
            p.surface = fabriquer(e.classe, surface, e.surface);
        for (auto* a : {p.feuille.get(), p.surface.get()}) {
            forms::Control* modele = a ? a->membre(0) : nullptr;
            if (!modele)
                continue;
            if (!modele->exists())
                modele->creer();
            concevoirmodele(e, *modele, a == p.feuille.get(), hote(*modele));
        }
    }
}

Elements::~Elements() = default;

forms::ControlArrayBase* Elements::tableau(int type, int conteneur) const
{
    if (type < 0 || type >= nbtypes)
        return nullptr;
    const Paire& p = tableaux_[std::size_t(type)];
    return conteneur == 0 ? p.feuille.get() : p.surface.get();
}

forms::Control* Elements::membre(int type, int conteneur, int index) const
{
    forms::ControlArrayBase* a = tableau(type, conteneur);
    return a ? a->membre(index) : nullptr;
}

int Elements::bornesup(int type, int conteneur) const
{
    forms::ControlArrayBase* a = tableau(type, conteneur);
    return a ? std::max(0, a->ubound()) : 0;
}

bool Elements::charger(int type, int conteneur, int index)
{
    forms::ControlArrayBase* a = tableau(type, conteneur);
    if (!a || index < 1 || !a->load(index))
        return false;
    forms::Control* m = a->membre(index);
    forms::Control* modele = a->membre(0);
    if (!m || !modele)
        return false;
    // The own controls copy their settings through their property bag.
    if (auto* b = dynamic_cast<controls::ThemeButton*>(m)) {
        controls::SacProprietes sac;
        static_cast<controls::ThemeButton*>(modele)->WriteProperties(sac);
        b->ReadProperties(sac);
    } else if (auto* o = dynamic_cast<controls::KLBTab*>(m)) {
        controls::SacProprietes sac;
        static_cast<controls::KLBTab*>(modele)->WriteProperties(sac);
        o->ReadProperties(sac);
    } else {
        copiermodele2444(*modele, *m);
    }
    chargersaisie(*modele, *m);
    hotes_[m] = hote(*modele);
    m->setVisible(false);
    if (surchargement)
        surchargement(type, conteneur, index, *m);
    return true;
}

bool Elements::decharger(int type, int conteneur, int index)
{
    forms::ControlArrayBase* a = tableau(type, conteneur);
    forms::Control* m = a && index > 0 ? a->membre(index) : nullptr;
    if (!m)
        return false;
    hotes_.erase(m);
    return a->unload(index);
}

FicheHote& Elements::hote(forms::Control& c)
{
    return hotes_[&c];
}

float garde(const std::optional<float>& v, float reel)
{
    if (v && forms::arrondiPixels(*v) == forms::arrondiPixels(reel))
        return *v;
    return reel;
}

float Elements::gauche(forms::Control& c)
{
    return garde(hote(c).gauche, c.left());
}

float Elements::haut(forms::Control& c)
{
    return garde(hote(c).haut, c.top());
}

float Elements::largeur(forms::Control& c)
{
    return garde(hote(c).largeur, c.width());
}

float Elements::hauteur(forms::Control& c)
{
    return garde(hote(c).hauteur, c.height());
}

void Elements::setGauche(forms::Control& c, float v)
{
    c.setLeft(v);
    hote(c).gauche = v;
}

void Elements::setHaut(forms::Control& c, float v)
{
    c.setTop(v);
    hote(c).haut = v;
}

bool Elements::setLargeur(forms::Control& c, float v)
{
    if (!(v >= 0))
        return false;
    c.setWidth(v);
    hote(c).largeur = v;
    return true;
}

bool Elements::setHauteur(forms::Control& c, float v)
{
    if (!(v >= 0))
        return false;
    c.setHeight(v);
    hote(c).hauteur = v;
    return true;
}

} // namespace designer
