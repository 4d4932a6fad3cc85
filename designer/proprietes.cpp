/*
 * Reads and writes the properties of one designed element through a single pair of procedures,
 * whatever class of control it holds. lirepropriete and ecrirepropriete first offer the request to
 * two helpers for particular classes and stop at the first that answers; what remains goes to a
 * switch that acts on the control by its class. Values travel as Valeur, and the small converters
 * at the top turn them into numbers, texts or whole numbers. Metadata and event tags are found
 * through the type table instead, and part of the state lives in the element's record in Elements,
 * not in the control. particularites is a separate step for once the properties are set.
 */
#include "designer/proprietes.h"

#include "controls/klbtab.h"
#include "controls/themebutton.h"
#include "controls/toolboxbar.h"
#include "designer/classe.h"
#include "designer/elements.h"
#include "designer/elementsliste.h"
#include "designer/elementtexte.h"
#include "designer/proprietes_24a44.h"
#include "designer/proprietes_saisie.h"
#include "platform/forms/listbox.h"
#include "platform/text/numbers.h"

#include <QFrame>
#include <cmath>

namespace designer
{

double nombre(const Valeur& v)
{
    // A number is returned untouched; the get below cannot miss, because the variant has just one
    // other alternative.
    if (const double* d = std::get_if<double>(&v))
        return *d;
    return numtext::val(std::get<std::string>(v));
}

std::string texte(const Valeur& v)
{
    if (const std::string* s = std::get_if<std::string>(&v))
        return *s;
    return numtext::text(std::get<double>(v));
}

std::optional<int32_t> entier32(const Valeur& v)
{
    int32_t n = 0;
    // A text goes through nombre first, so the text 12 and the number 12.0 both give 12. Halves go
    // to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    if (!numtext::toInt32(nombre(v), n))
        return std::nullopt;
    return n;
}

std::optional<int16_t> entier16(const Valeur& v)
{
    int16_t n = 0;
    // The range is the narrower one: 40000 gives nothing here, while entier32 accepts it.
    if (!numtext::toInt16(nombre(v), n))
        return std::nullopt;
    return n;
}

namespace
{

// A font size kept as points with four decimals.
double pointsfixes(double v)
{
    // The value is scaled, rounded and scaled back, which drops the noise of single precision:
    // 9.75000095 becomes 97500.0095, then 97500, then 9.75.
    return std::round(v * 10000) / 10000;
}

// The list box's border: 0 flat, 1 sunken, 2 none (kept beside it).
std::optional<Valeur> bordureliste(Element& e, forms::ListBox& l)
{
    // The stored 2 wins over the control, which has no such state of its own; any other stored
    // value leaves the answer to the list box.
    const int a = e.elements.hote(l).apparence;
    return Valeur(double(a == 2 ? 2 : l.appearance()));
}

// Keeps the stored choice and the Qt frame in step. Values other than 0, 1 and 2 are refused
// before anything is changed.
bool setbordureliste(Element& e, forms::ListBox& l, int v)
{
    // Null when the widget is not a QFrame; the stored choice still changes then, and just the
    // frame shape is left alone.
    auto* cadre = qobject_cast<QFrame*>(l.widgetQt());
    if (v == 2) {
        e.elements.hote(l).apparence = 2;
        if (cadre)
            cadre->setFrameShape(QFrame::NoFrame);
        return true;
    }
    if (v != 0 && v != 1)
        return false;
    // Anything but 2 would do here: it cancels the stored "none", so that bordureliste reads the
    // list box again.
    e.elements.hote(l).apparence = -1;
    // A shape is put back only if "none" had removed it; a frame with another shape keeps it when
    // switching between 0 and 1.
    if (cadre && cadre->frameShape() == QFrame::NoFrame)
        cadre->setFrameShape(QFrame::StyledPanel);
    l.setAppearance(v);
    return true;
}

} // namespace

std::optional<std::string> legende(forms::Control& c)
{
    // The button and the text element hold captions of their own and are asked first; the other
    // classes answer through captionIfAny, which may give nothing.
    if (auto* b = comme<controls::ThemeButton>(&c))
        return b->Caption();
    if (auto* t = comme<ElementTexte>(&c))
        return t->Caption();
    return c.captionIfAny();
}

std::optional<Valeur> lirepropriete(Element& e, Prop p)
{
    forms::Control* c = e.controle;
    if (!c)
        return std::nullopt;
    // An empty answer from this helper means "go on", so it has no way to refuse a property.
    if (auto v = lireproprietesaisie(e, p))
        return v;
    // This helper answers on two levels. An empty outer optional means "go on"; a filled one ends
    // the search even if the inner value is empty, which is then returned as "no such property".
    if (auto v = lirepropriete2444(e, p))
        return *v;
    // Each pointer is null unless the control is of that class, so the cases below test the
    // pointer to choose the getter.
    auto* bouton = comme<controls::ThemeButton>(c);
    auto* onglets = comme<controls::KLBTab>(c);
    auto* txt = comme<ElementTexte>(c);
    auto* liste = comme<forms::ListBox>(c);
    auto* lbl = comme<ITLabel>(c);
    auto n = [](double v) { return std::optional<Valeur>(Valeur(v)); };
    // The colour passes through a signed 32-bit number, the same form that entier32 accepts on the
    // way back, so a colour with its top bit set survives a read and a write.
    auto coul = [](gdi::Couleur v) { return std::optional<Valeur>(Valeur(double(int32_t(v)))); };
    switch (p) {
    case Prop::Left:
        return n(e.elements.gauche(*c));
    case Prop::Top:
        return n(e.elements.haut(*c));
    case Prop::Width:
        return n(e.elements.largeur(*c));
    case Prop::Height:
        return n(e.elements.hauteur(*c));
    case Prop::Style:
        if (bouton)
            return n(bouton->style());
        if (onglets)
            return n(onglets->style());
        break;
    case Prop::Caption:
        if (auto t = legende(*c))
            return Valeur(*t);
        break;
    case Prop::BackColor:
    // The two names share one reading: for a tab strip it is the background, even though writing
    // CouleursOnglets sets three colours.
    case Prop::CouleursOnglets:
        if (bouton)
            return coul(bouton->BackColor());
        if (onglets)
            return coul(onglets->BackColor());
        if (txt)
            return coul(txt->BackColor());
        return coul(c->backColor());
    case Prop::HighlightColor:
        if (bouton)
            return coul(bouton->HighlightColor());
        break;
    case Prop::FontColor:
        if (bouton)
            return coul(bouton->FontColor());
        break;
    case Prop::FontHighlightColor:
        if (bouton)
            return coul(bouton->FontHighlightColor());
        break;
    case Prop::ForeColor:
        if (txt)
            return coul(txt->ForeColor());
        return coul(c->foreColor());
    case Prop::FontName:
        if (txt)
            return Valeur(txt->FontName());
        return Valeur(c->font().name());
    case Prop::FontSize:
        if (txt)
            return n(txt->FontSize());
        // Rounded as it is on writing, so a size that was set compares equal when read back; the
        // text element's size is passed on as it is.
        return n(pointsfixes(c->font().size()));
    case Prop::Alignment:
        if (lbl)
            return n(lbl->Alignment());
        break;
    case Prop::Borderstyle:
        if (lbl)
            return n(lbl->Borderstyle());
        break;
    case Prop::BackStyle:
        if (lbl)
            return n(lbl->BackStyle());
        break;
    case Prop::Appearance:
        if (liste)
            return bordureliste(e, *liste);
        break;
    case Prop::Tabs:
        if (onglets)
            return n(onglets->Tabs());
        break;
    case Prop::LenTab:
        if (onglets)
            return n(onglets->LenTab());
        break;
    case Prop::Evenement:
        if (auto t = liretag(e))
            return Valeur(*t);
        break;
    default: // the properties of the types 24..44 alone
        break;
    }
    return std::nullopt;
}

bool ecrirepropriete(Element& e, Prop p, const Valeur& v)
{
    forms::Control* c = e.controle;
    if (!c)
        return false;
    // The answer has three states: nothing lets the search go on, while true and false are both
    // final.
    if (auto r = ecrireproprietesaisie(e, p, v))
        return *r;
    if (auto r = ecrirepropriete2444(e, p, v))
        return *r;
    auto* bouton = comme<controls::ThemeButton>(c);
    auto* onglets = comme<controls::KLBTab>(c);
    auto* txt = comme<ElementTexte>(c);
    auto* liste = comme<forms::ListBox>(c);
    auto* lbl = comme<ITLabel>(c);
    // Converted once for all the whole-number cases. Those cases test it before touching the
    // control, so a value that does not fit changes nothing; the position, size and text cases
    // ignore it.
    const auto i32 = entier32(v);
    switch (p) {
    case Prop::Left:
        e.elements.setGauche(*c, float(nombre(v)));
        return true;
    case Prop::Top:
        e.elements.setHaut(*c, float(nombre(v)));
        return true;
    case Prop::Width:
        // Unlike the position, a new size can be turned down, and the result of the setter is
        // passed on.
        return e.elements.setLargeur(*c, float(nombre(v)));
    case Prop::Height:
        return e.elements.setHauteur(*c, float(nombre(v)));
    case Prop::Style:
        if (!i32)
            return false;
        if (bouton)
            bouton->setstyle(*i32);
        else if (onglets)
            onglets->setstyle(*i32);
        return bouton || onglets;
    case Prop::Caption:
        if (bouton)
            bouton->setCaption(texte(v));
        else if (txt)
            txt->setCaption(texte(v));
        // True only if one of the two classes took the text. A frame's caption does not get this
        // far, as ecrirepropriete2444 sets it.
        return bouton || txt;
    case Prop::BackColor:
        if (!i32)
            return false;
        if (bouton)
            bouton->setBackColor(gdi::Couleur(*i32));
        else if (txt)
            txt->setBackColor(gdi::Couleur(*i32));
        else
            c->setBackColor(gdi::Couleur(*i32));
        return true;
    case Prop::CouleursOnglets:
        if (!i32 || !onglets)
            return false;
        // One value paints the background, the tabs and the selected tab alike.
        onglets->setBackColor(gdi::Couleur(*i32));
        onglets->setTabColor(gdi::Couleur(*i32));
        onglets->setSelectedTabColor(gdi::Couleur(*i32));
        return true;
    case Prop::HighlightColor:
        if (!i32 || !bouton)
            return false;
        bouton->setHighlightColor(gdi::Couleur(*i32));
        return true;
    case Prop::FontColor:
        if (!i32 || !bouton)
            return false;
        bouton->setFontColor(gdi::Couleur(*i32));
        return true;
    case Prop::FontHighlightColor:
        if (!i32 || !bouton)
            return false;
        bouton->setFontHighlightColor(gdi::Couleur(*i32));
        return true;
    case Prop::ForeColor:
        if (!i32)
            return false;
        if (txt)
            txt->setForeColor(gdi::Couleur(*i32));
        else
            c->setForeColor(gdi::Couleur(*i32));
        return true;
    case Prop::FontName:
        if (txt)
            txt->setFontName(texte(v));
        else
            c->font().setName(texte(v));
        return true;
    case Prop::FontSize:
        if (txt) {
            // A text element takes whole sizes, so 10.5 becomes 10 there, while the font of
            // another control keeps 10.5.
            if (!i32)
                return false;
            txt->setFontSize(*i32);
            return true;
        }
        c->font().setSize(pointsfixes(nombre(v)));
        return true;
    case Prop::Alignment:
        if (!i32 || !lbl)
            return false;
        lbl->setAlignment(*i32);
        return true;
    case Prop::Borderstyle:
        if (!i32 || !lbl)
            return false;
        lbl->setBorderstyle(*i32);
        return true;
    case Prop::BackStyle:
        if (!i32 || !lbl)
            return false;
        lbl->setBackStyle(*i32);
        return true;
    case Prop::Appearance:
        return i32 && liste && setbordureliste(e, *liste, *i32);
    case Prop::Tabs:
        // The count must fit 16 bits: 40000 is refused, not cut down.
        if (auto n = entier16(v); n && onglets) {
            onglets->setTabs(*n);
            return true;
        }
        return false;
    case Prop::LenTab:
        if (auto n = entier16(v); n && onglets) {
            onglets->setLenTab(*n);
            return true;
        }
        return false;
    case Prop::Evenement:
        return ecriretag(e, texte(v));
    default:
        break;
    }
    return false;
}

std::optional<std::string> liremeta(Element& e)
{
    forms::Control* c = e.controle;
    if (!c)
        return std::nullopt;
    // The type table names the place, but the control's class must match it too; otherwise the
    // result is nothing.
    switch (e.type.meta) {
    case OuMeta::ToolTipTitle:
        if (auto* b = comme<controls::ThemeButton>(c))
            return b->ToolTipTitle();
        return std::nullopt;
    case OuMeta::ToolTipText1:
        if (auto* k = comme<ITcombo>(c))
            return k->ToolTipText1();
        if (auto* l = comme<ITDriveListbox>(c))
            return l->ToolTipText1();
        return std::nullopt;
    case OuMeta::Tag:
        return e.elements.hote(*c).tag;
    case OuMeta::ToolTipText:
        return e.elements.hote(*c).toolTipText;
    }
    return std::nullopt;
}

bool ecriremeta(Element& e, const std::string& v)
{
    forms::Control* c = e.controle;
    if (!c)
        return false;
    switch (e.type.meta) {
    case OuMeta::ToolTipTitle:
        if (auto* b = comme<controls::ThemeButton>(c)) {
            b->setToolTipTitle(v);
            return true;
        }
        return false;
    case OuMeta::ToolTipText1:
        if (auto* k = comme<ITcombo>(c)) {
            k->setToolTipText1(v);
            return true;
        }
        if (auto* l = comme<ITDriveListbox>(c)) {
            l->setToolTipText1(v);
            return true;
        }
        return false;
    case OuMeta::Tag:
        // OuEvenement::Tag in ecriretag writes this same field, so each of the two overwrites what
        // the other stored.
        e.elements.hote(*c).tag = v;
        return true;
    case OuMeta::ToolTipText:
        e.elements.hote(*c).toolTipText = v;
        return true;
    }
    return false;
}

std::optional<std::string> liretag(Element& e)
{
    forms::Control* c = e.controle;
    if (!c)
        return std::nullopt;
    switch (e.type.evenement) {
    case OuEvenement::Tag:
        return e.elements.hote(*c).tag;
    // Only an ITcombo offers this second tag; any other class reads as nothing, even if the type
    // table asks for it.
    case OuEvenement::Tag1:
        if (auto* k = comme<ITcombo>(c))
            return k->Tag1();
        return std::nullopt;
    case OuEvenement::Aucun:
        break;
    }
    return std::nullopt;
}

bool ecriretag(Element& e, const std::string& v)
{
    forms::Control* c = e.controle;
    if (!c)
        return false;
    switch (e.type.evenement) {
    case OuEvenement::Tag:
        e.elements.hote(*c).tag = v;
        return true;
    case OuEvenement::Tag1:
        if (auto* k = comme<ITcombo>(c)) {
            k->setTag1(v);
            return true;
        }
        return false;
    // A type without an event tag refuses the text, so the caller learns that nothing was stored.
    case OuEvenement::Aucun:
        break;
    }
    return false;
}

void particularites(Element& e)
{
    if (!e.controle)
        return;
    // The flags are independent bits, and one type may ask for both steps. Numbering comes first,
    // so the refresh below acts on the new captions.
    if (e.type.particularites & NumeroterOnglets) {
        if (auto* o = comme<controls::KLBTab>(e.controle)) {
            // The tabs the strip holds after the set, however many were asked for.
            const int n = std::min(o->Tabs(), 32767);
            for (int i = 1; i <= n; ++i) {
                // setCaption labels the current tab, so each tab is selected before it is named.
                // Positions count from 0 and labels from 1: three tabs read 1, 2, 3.
                o->setCurrentTab(i - 1);
                o->setCaption(numtext::text(i));
            }
            // The loop leaves the last tab selected; this returns to the first.
            o->setCurrentTab(0);
        }
    }
    if (e.type.particularites & Rafraichir) {
        if (auto* b = comme<controls::ThemeButton>(e.controle))
            b->Refresh();
        else if (auto* o = comme<controls::KLBTab>(e.controle))
            o->Refresh();
        else if (auto* t = comme<controls::ToolBoxBarCtl>(e.controle))
            t->Refresh();
    }
}

} // namespace designer
