/*
 * Answers property requests for a set of control classes before the general procedures do, and
 * gives the templates and new members of those classes their starting state. A chain of class
 * tests finds the control, then the property is looked up for that class alone. The answer is
 * either nothing, which sends the request on to the general code, or final, including a final
 * refusal. Line ends, a progress bar's border and some tags are kept in the element's record
 * beside the control, so the reading and the writing side must use the same fields.
 */
#include "designer/proprietes_24a44.h"

#include "controls/cadres.h"
#include "controls/xp_progressbar.h"
#include "designer/classe.h"
#include "designer/elements.h"
#include "designer/elementsurface.h"
#include "designer/itimagecombo.h"
#include "designer/itscrollbars.h"
#include "designer/itshape.h"
#include "platform/forms/frame.h"
#include "platform/forms/line.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/progressbar.h"
#include "platform/ocx/toolbar.h"
#include "platform/text/numbers.h"

namespace designer
{

namespace
{

using Lu = std::optional<std::optional<Valeur>>;

Lu vu(double n)
{
    // The inner optional is spelled out so that the outer one is filled too: the caller takes this
    // as a final answer.
    return std::optional<Valeur>(Valeur(n));
}

Lu vu(const std::string& s)
{
    return std::optional<Valeur>(Valeur(s));
}

Lu couleur(gdi::Couleur c)
{
    // The colour is read as a signed number: 0x80000005 gives -2147483643. poser32 accepts that
    // form, whereas 2147483653 would not fit 32 signed bits.
    return vu(double(int32_t(c)));
}

// A 32-bit set on a member: the value taken to the nearest whole number.
template <class C, class F> std::optional<bool> poser32(C* c, const Valeur& v, F f)
{
    // A value that does not fit gives false, not nothing: the property belongs to this class, so
    // the general code must not try it again. 3000000000 is refused this way and f is not called.
    const auto n = entier32(v);
    if (!n)
        return false;
    f(*c, *n);
    return true;
}

template <class C, class F> std::optional<bool> poser16(C* c, const Valeur& v, F f)
{
    // For setters that take 16 bits: 40000 is refused before the control is touched, and 2.5 is
    // set as 2.
    const auto n = entier16(v);
    if (!n)
        return false;
    f(*c, *n);
    return true;
}

// ---- Reading, class by class.

Lu lireplaceholder(ElementSurface& s, Prop p)
{
    // The first class that matches takes the request. A property it does not list leaves the chain
    // and meets the rule at the end, as does a member of a class not named here.
    if (auto* a = comme<ITAnimation>(&s)) {
        if (p == Prop::BackColor)
            return couleur(a->BackColor());
        if (p == Prop::BackStyle)
            return vu(a->BackStyle());
    } else if (auto* g = comme<ITAnimationGif>(&s)) {
        if (p == Prop::Autosize)
            return vu(g->Autosize());
    } else if (auto* ps = comme<ITPictureScroll>(&s)) {
        if (p == Prop::BackColor)
            return couleur(ps->BackColor());
        if (p == Prop::Borderstyle)
            return vu(ps->Borderstyle());
    } else if (auto* i = comme<ITImage>(&s)) {
        if (p == Prop::Appearance)
            return vu(i->Appearance());
        if (p == Prop::Borderstyle)
            return vu(i->Borderstyle());
        if (p == Prop::Stretch)
            return vu(i->Stretch());
    } else if (auto* r = comme<ITTextBoxRTF>(&s)) {
        if (p == Prop::FontName)
            return vu(r->FontName());
        if (p == Prop::FontSize)
            return vu(r->FontSize());
        if (p == Prop::Borderstyle)
            return vu(r->Borderstyle());
        if (p == Prop::BackColor)
            return couleur(r->BackColor());
    } else if (auto* h = comme<ITDhtmlEdit>(&s)) {
        if (p == Prop::Appearance)
            return vu(h->Appearence());
    } else if (auto* m = comme<ITMSChart>(&s)) {
        if (p == Prop::Legende)
            return vu(m->Legende());
    } else if (auto* f = comme<ITShape>(&s)) {
        // The cases without a match leave the switch and reach the common rule below, so a shape's
        // Left or Width still goes to the general code.
        switch (p) {
        case Prop::BackStyle:
            return vu(f->BackStyle());
        case Prop::Borderstyle:
            return vu(f->Borderstyle());
        case Prop::BorderWidth:
            return vu(f->BorderWidth());
        case Prop::DrawMode:
            return vu(f->DrawMode());
        case Prop::FillStyle:
            return vu(f->FillStyle());
        case Prop::Forme:
            return vu(f->Shape());
        case Prop::BackColor:
            return couleur(f->BackColor());
        case Prop::BorderColor:
            return couleur(f->BorderColor());
        case Prop::FillColor:
            return couleur(f->FillColor());
        default:
            break;
        }
    }
    // Any other property of these members is none of theirs, the common
    // geometry aside.
    if (p == Prop::Left || p == Prop::Top || p == Prop::Width || p == Prop::Height || p == Prop::Evenement)
        return std::nullopt;
    // An outer optional holding an empty one, which is a refusal. Returning plain nothing would
    // let the general switch answer: the BackColor of an ITAnimationGif would then be read from
    // the control's base colour.
    return std::optional<Valeur>();
}

Lu lireligne(Element& e, forms::Line& l, Prop p)
{
    // A line is described by its two ends, so everything not listed is refused, Left, Top, Width
    // and Height included. The ends are numbered 0 to 3 in the order X1, Y1, X2, Y2.
    switch (p) {
    case Prop::X1:
        return vu(boutligne(e.elements, l, 0));
    case Prop::Y1:
        return vu(boutligne(e.elements, l, 1));
    case Prop::X2:
        return vu(boutligne(e.elements, l, 2));
    case Prop::Y2:
        return vu(boutligne(e.elements, l, 3));
    case Prop::BorderColor:
        return couleur(l.borderColor());
    case Prop::BorderWidth:
        return vu(l.borderWidth());
    case Prop::Borderstyle:
        return vu(l.borderStyle());
    default:
        return std::optional<Valeur>();
    }
}

Lu liretoolbar(Element& e, ocx::Toolbar& b, Prop p)
{
    switch (p) {
    case Prop::Appearance:
        return vu(b.appearance());
    case Prop::Borderstyle:
        return vu(b.borderStyle());
    case Prop::BoutonsBarre:
        return vu(b.style());
    case Prop::AlignementBarre:
        return vu(b.textAlignment());
    case Prop::TagIcones:
        // The toolbar has no field for this text; it uses the tag of the element's record, the
        // same one that the Tag cases of the metadata and the event tag use.
        return vu(e.elements.hote(b).tag);
    default:
        // Nothing, not a refusal: position, size and the other shared properties of a toolbar are
        // left to the general code.
        return std::nullopt;
    }
}

} // namespace

// Gives one coordinate of a line from two sources, the line itself and the value kept by
// placerboutligne. n must be 0 to 3, because it indexes both arrays without a check.
float boutligne(Elements& e, forms::Line& l, int n)
{
    const float reels[] = {l.x1(), l.y1(), l.x2(), l.y2()};
    return garde(e.hote(l).bouts[std::size_t(n)], reels[n]);
}

// Moves one coordinate and keeps the value as it was asked for, so that boutligne has both to work
// from. Code that moves an end of a member should come through here, or the kept value goes stale.
void placerboutligne(Elements& e, forms::Line& l, int n, float v)
{
    switch (n) {
    case 0:
        l.setX1(v);
        break;
    case 1:
        l.setY1(v);
        break;
    case 2:
        l.setX2(v);
        break;
    default:
        l.setY2(v);
        break;
    }
    // n is used as the index here, so although the switch treats any other number as 3, only 0 to
    // 3 is valid.
    e.hote(l).bouts[std::size_t(n)] = v;
}

// Once a class matches, its branch decides and no later class is tried. Surface elements and lines
// can refuse a property for good; the other branches return nothing for what they do not list, so
// the BackColor of a picture box is read by the general code.
Lu lirepropriete2444(Element& e, Prop p)
{
    forms::Control* c = e.controle;
    if (!c)
        return std::nullopt;
    if (auto* s = comme<ElementSurface>(c))
        return lireplaceholder(*s, p);
    if (auto* l = comme<forms::Line>(c))
        return lireligne(e, *l, p);
    if (auto* b = comme<ocx::Toolbar>(c))
        return liretoolbar(e, *b, p);
    if (auto* k = comme<ITImageCombo>(c)) {
        if (p == Prop::Imaglist)
            return vu(k->Imaglist());
        return std::nullopt;
    }
    if (auto* k = comme<controls::Cadres>(c)) {
        if (p == Prop::TypeCadre)
            return vu(k->TypeCadre());
        if (p == Prop::MDCad)
            return vu(k->MDCad());
        if (p == Prop::Transparence)
            return vu(k->Transparence());
        return std::nullopt;
    }
    if (auto* x = comme<controls::XP_ProgressBar>(c)) {
        if (p == Prop::Orientation)
            return vu(x->Orientation());
        if (p == Prop::Scrolling)
            return vu(x->Scrolling());
        return std::nullopt;
    }
    if (auto* b = comme<forms::ProgressBar>(c)) {
        if (p == Prop::Appearance)
            return vu(b->appearance());
        // Read from the element's record, where ecrirepropriete2444 puts it; the control is not
        // asked.
        if (p == Prop::Borderstyle)
            return vu(e.elements.hote(*b).bordurebarre);
        if (p == Prop::Orientation)
            return vu(b->orientation());
        return std::nullopt;
    }
    if (auto* b = comme<forms::PictureBox>(c)) {
        if (p == Prop::Appearance)
            return vu(b->appearance());
        if (p == Prop::Borderstyle)
            return vu(b->borderStyle());
        // The flag is given as 1 or 0, whatever nonzero number was used to set it.
        if (p == Prop::Autosize)
            return vu(b->autoSize() ? 1 : 0);
        return std::nullopt;
    }
    if (auto* f = comme<forms::Frame>(c)) {
        if (p == Prop::Appearance)
            return vu(f->appearance());
        if (p == Prop::Borderstyle)
            return vu(f->borderStyle());
        return std::nullopt;
    }
    return std::nullopt;
}

namespace
{

// The writing side of lireplaceholder, with the same classes and properties; a property added to
// one needs its match in the other. Numbers go through poser32, so one that does not fit is
// refused and the element stays as it was.
std::optional<bool> ecrireplaceholder(ElementSurface& s, Prop p, const Valeur& v)
{
    if (auto* a = comme<ITAnimation>(&s)) {
        if (p == Prop::BackColor)
            return poser32(a, v, [](auto& c, int32_t n) { c.setBackColor(gdi::Couleur(n)); });
        if (p == Prop::BackStyle)
            return poser32(a, v, [](auto& c, int32_t n) { c.setBackStyle(n); });
    } else if (auto* g = comme<ITAnimationGif>(&s)) {
        if (p == Prop::Autosize)
            return poser32(g, v, [](auto& c, int32_t n) { c.setAutosize(n); });
    } else if (auto* ps = comme<ITPictureScroll>(&s)) {
        if (p == Prop::BackColor)
            return poser32(ps, v, [](auto& c, int32_t n) { c.setBackColor(gdi::Couleur(n)); });
        if (p == Prop::Borderstyle)
            return poser32(ps, v, [](auto& c, int32_t n) { c.setBorderstyle(n); });
    } else if (auto* i = comme<ITImage>(&s)) {
        if (p == Prop::Appearance)
            return poser32(i, v, [](auto& c, int32_t n) { c.setAppearance(n); });
        if (p == Prop::Borderstyle)
            return poser32(i, v, [](auto& c, int32_t n) { c.setBorderstyle(n); });
        if (p == Prop::Stretch)
            return poser32(i, v, [](auto& c, int32_t n) { c.setStretch(n); });
    } else if (auto* r = comme<ITTextBoxRTF>(&s)) {
        if (p == Prop::FontName) {
            // A text needs no range check, so this case sets it directly and cannot refuse.
            r->setFontName(texte(v));
            return true;
        }
        // The size is a whole number here: 10.5 is stored as 10 and 11.5 as 12.
        if (p == Prop::FontSize)
            return poser32(r, v, [](auto& c, int32_t n) { c.setFontSize(n); });
        if (p == Prop::Borderstyle)
            return poser32(r, v, [](auto& c, int32_t n) { c.setBorderstyle(n); });
        if (p == Prop::BackColor)
            return poser32(r, v, [](auto& c, int32_t n) { c.setBackColor(gdi::Couleur(n)); });
    } else if (auto* h = comme<ITDhtmlEdit>(&s)) {
        if (p == Prop::Appearance)
            return poser32(h, v, [](auto& c, int32_t n) { c.setAppearence(n); });
    } else if (auto* m = comme<ITMSChart>(&s)) {
        if (p == Prop::Legende)
            return poser32(m, v, [](auto& c, int32_t n) { c.setLegende(n); });
    } else if (auto* f = comme<ITShape>(&s)) {
        switch (p) {
        case Prop::BackStyle:
            return poser32(f, v, [](auto& c, int32_t n) { c.setBackStyle(n); });
        case Prop::Borderstyle:
            return poser32(f, v, [](auto& c, int32_t n) { c.setBorderstyle(n); });
        case Prop::BorderWidth:
            return poser32(f, v, [](auto& c, int32_t n) { c.setBorderWidth(n); });
        case Prop::DrawMode:
            return poser32(f, v, [](auto& c, int32_t n) { c.setDrawMode(n); });
        case Prop::FillStyle:
            return poser32(f, v, [](auto& c, int32_t n) { c.setFillStyle(n); });
        case Prop::Forme:
            return poser32(f, v, [](auto& c, int32_t n) { c.setShape(n); });
        case Prop::BackColor:
            return poser32(f, v, [](auto& c, int32_t n) { c.setBackColor(gdi::Couleur(n)); });
        case Prop::BorderColor:
            return poser32(f, v, [](auto& c, int32_t n) { c.setBorderColor(gdi::Couleur(n)); });
        case Prop::FillColor:
            return poser32(f, v, [](auto& c, int32_t n) { c.setFillColor(gdi::Couleur(n)); });
        default:
            break;
        }
    }
    // Geometry and the event tag are handled alike for all members, so they go on to the general
    // code.
    if (p == Prop::Left || p == Prop::Top || p == Prop::Width || p == Prop::Height || p == Prop::Evenement)
        return std::nullopt;
    // False is final. Nothing in its place would let the general switch set the base control's
    // colour or font on an element that does not offer it.
    return false;
}

std::optional<bool> ecrireligne(Element& e, forms::Line& l, Prop p, const Valeur& v)
{
    // Taken once for the four ends and narrowed to single precision, the type the line works in.
    // The colour, width and style cases convert v afresh, because they need a whole number that
    // fits.
    const float x = float(nombre(v));
    switch (p) {
    case Prop::X1:
        placerboutligne(e.elements, l, 0, x);
        return true;
    case Prop::Y1:
        placerboutligne(e.elements, l, 1, x);
        return true;
    case Prop::X2:
        placerboutligne(e.elements, l, 2, x);
        return true;
    case Prop::Y2:
        placerboutligne(e.elements, l, 3, x);
        return true;
    case Prop::BorderColor:
        return poser32(&l, v, [](auto& c, int32_t n) { c.setBorderColor(gdi::Couleur(n)); });
    case Prop::BorderWidth:
        // Width and style take 16 bits while the colour above takes 32, so a width of 40000 is
        // refused.
        return poser16(&l, v, [](auto& c, int16_t n) { c.setBorderWidth(n); });
    case Prop::Borderstyle:
        return poser16(&l, v, [](auto& c, int16_t n) { c.setBorderStyle(n); });
    default:
        // As in lireligne, a line refuses what it does not list, so a box position can never reach
        // it through the general code.
        return false;
    }
}

std::optional<bool> ecriretoolbar(Element& e, ocx::Toolbar& b, Prop p, const Valeur& v)
{
    switch (p) {
    case Prop::Appearance:
        return poser32(&b, v, [](auto& c, int32_t n) { c.setAppearance(n); });
    case Prop::Borderstyle:
        return poser32(&b, v, [](auto& c, int32_t n) { c.setBorderStyle(n); });
    case Prop::BoutonsBarre:
        return poser32(&b, v, [](auto& c, int32_t n) { c.setStyle(n); });
    case Prop::AlignementBarre:
        return poser32(&b, v, [](auto& c, int32_t n) { c.setTextAlignment(n); });
    case Prop::TagIcones:
        // Stored as text whatever form the value came in; a number is turned into its text first.
        e.elements.hote(b).tag = texte(v);
        return true;
    default:
        return std::nullopt;
    }
}

} // namespace

// Tries the classes in the same order as lirepropriete2444, so both sides settle on the same
// branch for a given control. Nothing means the general code should go on; true or false is the
// final result.
std::optional<bool> ecrirepropriete2444(Element& e, Prop p, const Valeur& v)
{
    forms::Control* c = e.controle;
    if (!c)
        return std::nullopt;
    if (auto* s = comme<ElementSurface>(c))
        return ecrireplaceholder(*s, p, v);
    if (auto* l = comme<forms::Line>(c))
        return ecrireligne(e, *l, p, v);
    if (auto* b = comme<ocx::Toolbar>(c))
        return ecriretoolbar(e, *b, p, v);
    if (auto* k = comme<ITImageCombo>(c)) {
        if (p == Prop::Imaglist)
            return poser32(k, v, [](auto& x, int32_t n) { x.setImaglist(n); });
        return std::nullopt;
    }
    if (auto* k = comme<controls::Cadres>(c)) {
        // The frame keeps its kind, theme and transparency in range itself.
        if (p == Prop::TypeCadre)
            return poser16(k, v, [](auto& x, int16_t n) { x.setTypeCadre(n); });
        if (p == Prop::MDCad)
            return poser16(k, v, [](auto& x, int16_t n) { x.setMDCad(n); });
        if (p == Prop::Transparence)
            return poser16(k, v, [](auto& x, int16_t n) { x.setTransparence(n); });
        return std::nullopt;
    }
    if (auto* x = comme<controls::XP_ProgressBar>(c)) {
        if (p == Prop::Orientation)
            return poser32(x, v, [](auto& b, int32_t n) { b.setOrientation(n); });
        if (p == Prop::Scrolling)
            return poser32(x, v, [](auto& b, int32_t n) { b.setScrolling(n); });
        return std::nullopt;
    }
    if (auto* b = comme<forms::ProgressBar>(c)) {
        if (p == Prop::Appearance)
            return poser32(b, v, [](auto& x, int32_t n) { x.setAppearance(n); });
        // The bar draws no border of its own: the designer keeps the choice.
        if (p == Prop::Borderstyle)
            return poser32(b, v, [&e](auto& x, int32_t n) { e.elements.hote(x).bordurebarre = n; });
        if (p == Prop::Orientation)
            return poser32(b, v, [](auto& x, int32_t n) { x.setOrientation(n); });
        return std::nullopt;
    }
    if (auto* b = comme<forms::PictureBox>(c)) {
        if (p == Prop::Appearance)
            return poser16(b, v, [](auto& x, int16_t n) { x.setAppearance(n); });
        if (p == Prop::Borderstyle)
            return poser16(b, v, [](auto& x, int16_t n) { x.setBorderStyle(n); });
        if (p == Prop::Autosize) {
            // Any nonzero number switches it on, -1 and 0.5 included. No whole number is needed,
            // so no value is refused for its size.
            b->setAutoSize(nombre(v) != 0);
            return true;
        }
        return std::nullopt;
    }
    if (auto* f = comme<forms::Frame>(c)) {
        if (p == Prop::Appearance)
            return poser16(f, v, [](auto& x, int16_t n) { x.setAppearance(n); });
        if (p == Prop::Borderstyle)
            return poser16(f, v, [](auto& x, int16_t n) { x.setBorderStyle(n); });
        // The frame itself reports whether it took the caption. There is no matching case on the
        // reading side: the general code gets it through legende.
        if (p == Prop::Caption)
            return f->setCaptionIfAny(texte(v));
        return std::nullopt;
    }
    return std::nullopt;
}

// Gives a template its starting size and look according to its class, and returns false for a
// class that is not listed, leaving it untouched. feuille chooses between two sizes for several
// classes: a shape starts at 41 by 41 with it and at 57 by 49 without.
bool concevoirmodele2444(forms::Control& m, bool feuille, FicheHote& hote)
{
    // The template goes to the origin, so only the size carries meaning.
    auto taille = [&m](int l, int h) { m.move(0, 0, float(l), float(h)); };
    if (comme<ITShape>(&m)) {
        feuille ? taille(41, 41) : taille(57, 49);
    } else if (comme<ITAnimation>(&m)) {
        feuille ? taille(121, 49) : taille(89, 33);
    } else if (comme<ITAnimationGif>(&m)) {
        feuille ? taille(121, 33) : taille(97, 33);
    } else if (comme<ITPictureScroll>(&m)) {
        feuille ? taille(105, 33) : taille(105, 17);
    } else if (comme<ITImage>(&m) || comme<ITMSChart>(&m)) {
        taille(41, 41);
    } else if (comme<ITTextBoxRTF>(&m)) {
        feuille ? taille(73, 33) : taille(73, 65);
    } else if (comme<ITDhtmlEdit>(&m)) {
        taille(65, 65);
    } else if (comme<ITWebBrowser>(&m)) {
        feuille ? taille(33, 57) : taille(65, 57);
        // Clears the tag in the record passed in, so that no earlier text stays with this
        // template.
        hote.tag.clear();
    } else if (comme<ITHHscroll1>(&m)) {
        feuille ? taille(137, 9) : taille(49, 9);
    } else if (comme<ITVVscroll1>(&m)) {
        feuille ? taille(9, 113) : taille(9, 81);
    } else if (auto* k = comme<ITImageCombo>(&m)) {
        // The white background is set only without feuille; with it the combo keeps the colour it
        // has.
        if (!feuille)
            k->setBackColor(0xFFFFFF);
        feuille ? taille(113, 24) : taille(105, 24);
    } else if (auto* b = comme<ocx::Toolbar>(&m)) {
        b->setAppearance(1);
        b->setBorderStyle(1);
        taille(200, 28);
    } else if (auto* k = comme<controls::Cadres>(&m)) {
        k->setCaption("Cadre");
        k->setTitre(60);
        taille(160, 100);
    } else if (auto* x = comme<controls::XP_ProgressBar>(&m)) {
        // The maximum comes before the value, so that the value is set within the final range.
        x->setMax(100);
        x->setValue(0);
        taille(150, 20);
    } else if (auto* p = comme<forms::ProgressBar>(&m)) {
        p->setMax(100);
        p->setValue(0);
        taille(150, 20);
    } else if (auto* p = comme<forms::PictureBox>(&m)) {
        p->setBackColor(0xFFFFFF);
        p->setBorderStyle(1);
        taille(100, 80);
    } else if (auto* f = comme<forms::Frame>(&m)) {
        f->setCaptionIfAny("Frame");
        f->setBackColor(0xEEEEEE);
        f->setForeColor(0);
        f->font().setName("Arial");
        f->font().setSize(9);
        f->setAppearance(0);
        f->setBorderStyle(1);
        taille(49, 41);
    } else if (auto* l = comme<forms::Line>(&m)) {
        // A line has ends and no size: it starts as a level stroke from 0 to 100. The ends go
        // straight to the line, and nothing is noted in hote.
        l->setX1(0);
        l->setY1(0);
        l->setX2(100);
        l->setY2(0);
    } else {
        return false;
    }
    return true;
}

// Carries the template's settings to a member for the two classes that can write themselves into a
// property bag; for other classes it does nothing.
void copiermodele2444(forms::Control& modele, forms::Control& membre)
{
    controls::SacProprietes sac;
    if (auto* k = comme<controls::Cadres>(&membre)) {
        // Only membre is tested, so modele must be of the same class: the static_cast does not
        // check it, and a mismatched pair would be undefined behaviour. The bag starts empty and
        // has to be filled before the member reads it.
        static_cast<controls::Cadres&>(modele).WriteProperties(sac);
        k->ReadProperties(sac);
    } else if (auto* x = comme<controls::XP_ProgressBar>(&membre)) {
        static_cast<controls::XP_ProgressBar&>(modele).WriteProperties(sac);
        x->ReadProperties(sac);
    }
}

// Sets the state of a member that has just been placed. px and py matter for a line alone; the
// bars ignore them.
void preparernouveau(Element& e, int px, int py)
{
    if (auto* l = comme<forms::Line>(e.controle)) {
        // Only the first end moves to the point; the second stays where it was. Going through
        // placerboutligne updates the kept ends along with the line.
        placerboutligne(e.elements, *l, 0, float(px));
        placerboutligne(e.elements, *l, 1, float(py));
    } else if (auto* x = comme<controls::XP_ProgressBar>(e.controle)) {
        // The maximum is set first, since 50 could lie outside the range the bar had before. A new
        // bar thus stands half full, while its template stands at 0.
        x->setMax(100);
        x->setValue(50);
    } else if (auto* p = comme<forms::ProgressBar>(e.controle)) {
        p->setMax(100);
        p->setValue(50);
    }
}

} // namespace designer
