/*
 * Carries out the instruction letters common to calendar elements, whether the control is a
 * MonthView or a DTPicker. The table at the end ties each letter to a number count and an action,
 * and an action finds its numbers in the shared `tabargs` from index 1 up. Dates pass through one
 * pair of functions that hide which control is behind the element. Actions return false, except
 * the one that fires a tag, which passes on the result of the call.
 */
#include "script/gadgets/controles/calendriers.h"

#include "platform/ocx/dtpicker.h"
#include "platform/ocx/monthview.h"
#include "platform/text/cp1252.h"
#include "script/compiler/syntaxe.h"
#include "script/interpreter/vexo.h"

namespace Vexo::calendriers
{

using namespace gadgets;

QDate date(const Element& e)
{
    if (auto* m = e.comme<ocx::MonthView>())
        return m->value();
    if (auto* d = e.comme<ocx::DTPicker>())
        return d->value();
    // An element that is neither kind of calendar reads as today, so callers still get a valid
    // date.
    return QDate::currentDate();
}

void fixerdate(const Element& e, const QDate& d)
{
    if (auto* m = e.comme<ocx::MonthView>())
        m->setValue(d);
    else if (auto* p = e.comme<ocx::DTPicker>())
        p->setValue(d);
}

namespace actions
{

bool activer(const Element& e)
{
    if (forms::Control* c = e.controle())
        c->setEnabled(drapeau(tabargs[1]));
    return false;
}

bool montrer(const Element& e)
{
    if (forms::Control* c = e.controle())
        c->setVisible(drapeau(tabargs[1]));
    return false;
}

bool ordre(const Element& e)
{
    gadgets::ordre(e.controle(), tabargs[1]);
    return false;
}

bool lireplace(const Element& e)
{
    rendreplace(e);
    return false;
}

bool etiquette(const Element& e)
{
    if (forms::Control* c = e.controle())
        c->setTag(gadgets::etiquette(tabargs[1], tabargs[2]));
    return false;
}

bool lireetiquette(const Element& e)
{
    forms::Control* c = e.controle();
    rendreetiquette(c ? c->tag() : std::string());
    return false;
}

bool visible(const Element& e)
{
    forms::Control* c = e.controle();
    rendre(oui(c && c->visible()));
    return false;
}

bool actif(const Element& e)
{
    forms::Control* c = e.controle();
    rendre(oui(c && c->enabled()));
    return false;
}

bool tirer(const Element& e)
{
    forms::Control* c = e.controle();
    // A hidden control does not fire its tag. A disabled one is held back only when the flag is
    // set; with flag 0 it still fires.
    if (!c || !c->visible() || (drapeau(tabargs[1]) && !c->enabled()))
        return false;
    return gadgets::tirer(c->tag());
}

bool liredate(const Element& e)
{
    const QDate d = date(e);
    rendre({double(d.day()), double(d.month()), double(d.year())});
    return false;
}

bool noms(const Element& e)
{
    const QDate d = date(e);
    // QDate counts Monday as 1 and Sunday as 7, so the remainder puts Sunday at index 0, while
    // December (12) becomes index 11. The month is written only if the day's name was accepted.
    if (rendrechaine(nomsjours[static_cast<std::size_t>(d.dayOfWeek() % 7)]))
        rendrechaine(nomsmois[static_cast<std::size_t>(d.month() - 1)]);
    return false;
}

bool texte(const Element& e)
{
    if (!drapeau(tabargs[1])) {
        rendrechaine(ocx::textedate(date(e)));
        return false;
    }
    std::string t;
    if (!gadgets::texte(t))
        return false;
    t = cp1252::trim(t);
    if (t.empty())
        return false;
    // The picker receives the text itself; the other calendar receives a parsed date and keeps its
    // current one when the text is not a valid date.
    if (auto* p = e.comme<ocx::DTPicker>()) {
        p->setValueText(t);
        return false;
    }
    if (const QDate d = ocx::lecturedate(t); d.isValid())
        fixerdate(e, d);
    return false;
}

bool aujourdhui(const Element& e)
{
    fixerdate(e, QDate::currentDate());
    return false;
}

} // namespace actions

std::span<const Lettre> lettrescommunes()
{
    static constexpr Lettre communes[] = {
        {'B', 2, actions::activer},    {'C', 2, actions::montrer},   {'D', 2, actions::ordre},
        {'F', 1, actions::lireplace},  {'G', 3, actions::etiquette}, {'H', 1, actions::lireetiquette},
        {'I', 1, actions::visible},    {'J', 1, actions::actif},     {'K', 2, actions::tirer},
        {'M', 1, actions::liredate},   {'N', 1, actions::noms},      {'O', 2, actions::texte},
        {'P', 1, actions::aujourdhui},
    };
    return communes;
}

bool finircreation(const Element& e)
{
    forms::Control* c = e.controle();
    std::string nom;
    if (!gadgets::texte(nom))
        return false;
    if (c)
        c->font().setName(nom);
    // The numbers are read before the control is tested, so these operands are consumed even
    // without one. This read refills `tabargs` from index 0, hence the size at 0 and the tag's two
    // numbers at 1 and 2.
    if (!nombres(3) || !c)
        return false;
    c->font().setSize(tabargs[0]);
    c->setTag(gadgets::etiquette(tabargs[1], tabargs[2]));
    montrerdevant(c);
    fixerdate(e, QDate::currentDate());
    return false;
}

} // namespace Vexo::calendriers
