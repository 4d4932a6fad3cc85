#include "designer/modeles_saisie.h"

#include "controls/toolboxbar.h"
#include "designer/elementsliste.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/dirlistbox.h"
#include "platform/forms/filelistbox.h"
#include "platform/forms/listbox.h"
#include "platform/forms/optionbutton.h"
#include "platform/ocx/codemax.h"
#include "platform/ocx/flexgrid.h"
#include "platform/ocx/listview.h"
#include "platform/ocx/slider.h"
#include "platform/ocx/updown.h"

namespace designer
{

namespace
{

template <class T> std::unique_ptr<forms::ControlArrayBase> tableaude(forms::Conteneur& c, const char* nom)
{
    return std::make_unique<forms::ControlArray<T>>(c, nom);
}

void police(forms::Control& m, double taille)
{
    m.font().setName("Arial");
    m.font().setSize(taille);
}

// A grid of a few rows and columns, the first of each fixed, as a new grid shows.
void grille(ocx::FlexGrid& g)
{
    g.setRows(5);
    g.setCols(4);
}

} // namespace

std::unique_ptr<forms::ControlArrayBase> fabriquersaisie(Classe k, forms::Conteneur& c, const char* nom)
{
    switch (k) {
    case Classe::Slider:
        return tableaude<ocx::Slider>(c, nom);
    case Classe::UpDown:
        return tableaude<ocx::UpDown>(c, nom);
    case Classe::ITDriveListbox:
        return tableaude<ITDriveListbox>(c, nom);
    case Classe::MSFlexGrid:
        return tableaude<ocx::FlexGrid>(c, nom);
    case Classe::ITListViewList:
        return tableaude<ITListViewList>(c, nom);
    case Classe::ITTreeView:
        return tableaude<ITTreeView>(c, nom);
    case Classe::ListView:
        return tableaude<ocx::ListViewIcones>(c, nom);
    case Classe::CodeMax:
        return tableaude<ocx::CodeMax>(c, nom);
    default:
        return nullptr;
    }
}

bool concevoirmodelesaisie(const TypeElement& t, forms::Control& m, bool feuille, FicheHote& hote)
{
    (void)hote;
    const std::string_view mot = t.motcle;
    if (auto* k = dynamic_cast<forms::CheckBox*>(&m)) {
        k->setCaption("Case a cocher");
        police(m, 9);
        m.move(0, 0, 121, 17);
    } else if (auto* o = dynamic_cast<forms::OptionButton*>(&m)) {
        o->setCaption("Option");
        police(m, 9);
        m.move(0, 0, 105, 17);
    } else if (auto* l = dynamic_cast<forms::ListBox*>(&m); l && mot != "LISTBOX") {
        l->setBackColor(0xFFFFFF);
        l->setForeColor(0);
        police(m, 9);
        if (mot == "LISTBOXCASE") {
            l->setStyle(1);
            m.move(0, 0, 121, 97);
        } else {
            m.move(0, 0, 121, 32);
        }
    } else if (dynamic_cast<forms::DirListBox*>(&m) || dynamic_cast<forms::FileListBox*>(&m)) {
        police(m, 9);
        m.move(0, 0, 121, 97);
    } else if (dynamic_cast<ocx::Slider*>(&m)) {
        m.move(0, 0, 121, 30);
    } else if (auto* u = dynamic_cast<ocx::UpDown*>(&m)) {
        const bool horizontal = mot == "UPDOWNH";
        u->setDisposition(horizontal ? ocx::UpDown::Disposition::Horizontale
                                     : ocx::UpDown::Disposition::Verticale);
        m.move(0, 0, horizontal ? 33 : 17, horizontal ? 17 : 33);
    } else if (dynamic_cast<ITDriveListbox*>(&m)) {
        m.move(0, 0, feuille ? 121 : 129, 23);
    } else if (auto* g = dynamic_cast<ocx::FlexGrid*>(&m)) {
        grille(*g);
        police(m, 8.25);
        m.move(0, 0, 161, 97);
    } else if (dynamic_cast<ITListViewList*>(&m)) {
        m.move(0, 0, feuille ? 113 : 97, 33);
    } else if (dynamic_cast<ITTreeView*>(&m)) {
        m.move(0, 0, feuille ? 121 : 97, feuille ? 41 : 33);
    } else if (dynamic_cast<ocx::ListView*>(&m)) {
        police(m, 8.25);
        m.move(0, 0, 121, 49);
    } else if (dynamic_cast<ocx::CodeMax*>(&m)) {
        m.move(0, 0, feuille ? 89 : 97, 57);
    } else if (auto* b = dynamic_cast<controls::ToolBoxBarCtl*>(&m)) {
        b->setModeUtilisateur(false); // placed in a design: its sample bars
        b->InitProperties();
        m.move(0, 0, 121, 145);
    } else {
        return false;
    }
    m.setVisible(false);
    return true;
}

void chargersaisie(forms::Control& modele, forms::Control& membre)
{
    auto* b = dynamic_cast<controls::ToolBoxBarCtl*>(&membre);
    auto* m = dynamic_cast<controls::ToolBoxBarCtl*>(&modele);
    if (!b || !m)
        return;
    controls::SacProprietes sac;
    m->WriteProperties(sac);
    b->setModeUtilisateur(false);
    b->ReadProperties(sac);
}

} // namespace designer
