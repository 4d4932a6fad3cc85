#include "designer/proprietes_saisie.h"

#include "controls/toolboxbar.h"
#include "designer/classe.h"
#include "designer/elements.h"
#include "designer/elementsliste.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/dirlistbox.h"
#include "platform/forms/filelistbox.h"
#include "platform/forms/listbox.h"
#include "platform/forms/optionbutton.h"
#include "platform/ocx/codemax.h"
#include "platform/ocx/flexgrid.h"
#include "platform/ocx/listview.h"
#include "platform/text/numbers.h"

#include <array>

namespace designer
{

namespace
{

// The names under which the designer keeps the values that a control of
// its own does not hold.
constexpr const char* tailleicones = "Icones";
constexpr const char* typebordure = "TypeBordure";

// The border types of the code editor, by position in the panel's list.
constexpr std::array<int, 6> bordurescode = {0, 1, 2, 4, 8, 10};

std::optional<int32_t> entier(const Valeur& v)
{
    const double n =
        std::holds_alternative<double>(v) ? std::get<double>(v) : numtext::val(std::get<std::string>(v));
    int32_t r = 0;
    if (!numtext::toInt32(n, r))
        return std::nullopt;
    return r;
}

std::optional<Valeur> nombre(double v)
{
    return Valeur(v);
}

// The look that the framework's own controls take (0 flat, 1 sunken).
bool aapparence(forms::Control* c)
{
    return comme<forms::DirListBox>(c) || comme<forms::FileListBox>(c) || comme<ocx::FlexGrid>(c) ||
           comme<ocx::ListView>(c);
}

// A value kept by name beside the member.
std::optional<Valeur> lirestocke(Element& e, const char* nom)
{
    const auto& m = e.elements.hote(*e.controle).magasin;
    const auto i = m.find(nom);
    return nombre(i == m.end() ? 0 : i->second);
}

// The element classes of these types that keep properties of their own.
struct Classes {
    explicit Classes(forms::Control* c)
        : aligne(comme<ElementAligne>(c)), vue(comme<ITVue>(c)), lecteur(comme<ITDriveListbox>(c)),
          barre(comme<controls::ToolBoxBarCtl>(c))
    {
    }
    ElementAligne* aligne;
    ITVue* vue;
    ITDriveListbox* lecteur;
    controls::ToolBoxBarCtl* barre;
};

} // namespace

std::optional<Valeur> lireproprietesaisie(Element& e, Prop p)
{
    forms::Control* c = e.controle;
    if (!c)
        return std::nullopt;
    const auto [aligne, vue, lecteur, barre] = Classes(c);
    switch (p) {
    case Prop::Value:
        if (auto* k = comme<forms::CheckBox>(c))
            return nombre(k->value());
        if (auto* o = comme<forms::OptionButton>(c))
            return nombre(o->value() ? 1 : 0);
        break;
    case Prop::Colonnes:
        if (auto* l = comme<forms::ListBox>(c))
            return nombre(l->columns());
        break;
    case Prop::Icones:
        if (vue)
            return nombre(vue->Icones());
        if (comme<ocx::ListView>(c) || barre)
            return lirestocke(e, tailleicones);
        break;
    case Prop::Alignment:
        if (aligne)
            return nombre(aligne->Alignment());
        break;
    case Prop::Appearance:
        if (aligne)
            return nombre(aligne->Appearance());
        if (lecteur)
            return nombre(lecteur->Appearance());
        if (aapparence(c))
            return nombre(c->appearance());
        break;
    case Prop::Borderstyle:
        if (aligne)
            return nombre(aligne->Borderstyle());
        if (vue)
            return nombre(vue->Borderstyle());
        if (auto* g = comme<ocx::FlexGrid>(c))
            return nombre(g->borderStyle());
        if (auto* l = comme<ocx::ListView>(c))
            return nombre(l->borderStyle());
        if (barre)
            return nombre(barre->Borderstyle());
        if (comme<ocx::CodeMax>(c))
            return lirestocke(e, typebordure);
        break;
    case Prop::BackColor:
        if (barre)
            return nombre(double(int32_t(barre->BackColor())));
        break;
    case Prop::ForeColor:
        if (barre)
            return nombre(double(int32_t(barre->ForeColor())));
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<bool> ecrireproprietesaisie(Element& e, Prop p, const Valeur& v)
{
    forms::Control* c = e.controle;
    if (!c)
        return std::nullopt;
    const auto [aligne, vue, lecteur, barre] = Classes(c);
    const std::optional<int32_t> n = entier(v);
    switch (p) {
    case Prop::Caption:
        if (comme<forms::CheckBox>(c) || comme<forms::OptionButton>(c))
            return c->setCaptionIfAny(std::holds_alternative<std::string>(v)
                                          ? std::get<std::string>(v)
                                          : numtext::text(std::get<double>(v)));
        break;
    case Prop::Value:
        if (auto* k = comme<forms::CheckBox>(c)) {
            if (!n || *n < 0 || *n > 2)
                return false;
            k->setValue(*n);
            return true;
        }
        if (auto* o = comme<forms::OptionButton>(c)) {
            o->setValue(n && *n != 0);
            return true;
        }
        break;
    case Prop::Colonnes:
        if (auto* l = comme<forms::ListBox>(c)) {
            if (!n || *n < 0 || *n > 32767)
                return false;
            l->setColumns(*n);
            return true;
        }
        break;
    case Prop::Icones:
        if (!n)
            return vue || barre || comme<ocx::ListView>(c) ? std::optional<bool>(false) : std::nullopt;
        if (vue) {
            vue->setIcones(*n);
            return true;
        }
        if (comme<ocx::ListView>(c) || barre) {
            e.elements.hote(*c).magasin[tailleicones] = *n;
            return true;
        }
        break;
    case Prop::Alignment:
        if (aligne) {
            if (!n)
                return false;
            aligne->setAlignment(*n);
            return true;
        }
        break;
    case Prop::Appearance:
        if (aligne || lecteur) {
            if (!n)
                return false;
            aligne ? aligne->setAppearance(*n) : lecteur->setAppearance(*n);
            return true;
        }
        if (aapparence(c)) {
            if (!n || *n < 0 || *n > 1)
                return false;
            c->setAppearance(*n);
            return true;
        }
        break;
    case Prop::Borderstyle:
        if (aligne || vue || barre) {
            if (!n)
                return false;
            if (aligne)
                aligne->setBorderstyle(*n);
            else if (vue)
                vue->setBorderstyle(*n);
            else
                barre->setBorderstyle(*n);
            return true;
        }
        if (auto* g = comme<ocx::FlexGrid>(c)) {
            if (!n || *n < 0 || *n > 1)
                return false;
            g->setBorderStyle(*n);
            return true;
        }
        if (auto* l = comme<ocx::ListView>(c)) {
            if (!n || *n < 0 || *n > 1)
                return false;
            l->setBorderStyle(*n);
            return true;
        }
        if (auto* m = comme<ocx::CodeMax>(c)) {
            // The position is kept; the editor shows the border of the item.
            if (!n)
                return false;
            e.elements.hote(*c).magasin[typebordure] = *n;
            if (*n >= 0 && *n < int(bordurescode.size()))
                m->setBorderStyle(bordurescode[std::size_t(*n)]);
            return true;
        }
        break;
    case Prop::BackColor:
    case Prop::ForeColor:
        if (barre) {
            if (!n)
                return false;
            p == Prop::BackColor ? barre->setBackColor(gdi::Couleur(*n))
                                 : barre->setForeColor(gdi::Couleur(*n));
            return true;
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace designer
