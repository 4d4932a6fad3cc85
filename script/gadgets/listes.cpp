/*
 * Carries out the letters of the list boxes, and the item letters of the combo boxes. An action
 * finds its control through the element, takes its arguments from tabargs or texte, and answers
 * through rendre and rendrechaine; a missing control is tolerated throughout. Positions in a
 * statement count from 1 and those in the control from 0, with itemvalide checked before each
 * conversion. Of the actions here only tirersi can return true, passing on the result of the tag
 * call.
 */
#include "script/gadgets/listes.h"

#include <QRegion>

#include "platform/forms/combobox.h"
#include "platform/forms/listbox.h"
#include "platform/text/cp1252.h"
#include "script/interpreter/vexo.h"

namespace Vexo::listes
{

using namespace gadgets;

bool correspond(int mode, std::string_view texte, std::string_view s)
{
    const std::string a = cp1252::lower(texte), b = cp1252::lower(s);
    switch (mode) {
    case 0:
        return a == b;
    case 1:
        return a != b;
    // An empty s is found at position 0 of any text, so the test on a is what refuses the empty
    // text.
    default:
        return !a.empty() && a.find(b) != std::string::npos;
    }
}

int trouver(int n, const std::function<std::string(int)>& item, std::string_view cherche)
{
    const std::string t = cp1252::lower(cp1252::trim(cherche));
    if (t.empty())
        return 0;
    // The first match wins: among "Ab" and "AB", "ab" gives 1. Results start at 1, which leaves 0
    // free to mean no match.
    for (int i = 0; i < n; ++i)
        if (cp1252::lower(item(i)) == t)
            return i + 1;
    return 0;
}

void decoupefenetre(forms::Control& c, int n)
{
    const QRect r = c.pixels();
    // The rectangle is relative to the control and uses its present size: 100 by 40 cut by 3
    // leaves 94 by 34 at (3, 3). A control narrower than twice the cut gets a width of 0 instead
    // of a negative one.
    c.setRegion(gdi::Region(QRegion(n, n, std::max(0, r.width() - 2 * n), std::max(0, r.height() - 2 * n))));
}

forms::ListBox* boite(const Element& e)
{
    return e.comme<forms::ListBox>();
}

namespace actions
{

namespace
{
template <class Boite> int compte(Boite* b)
{
    return b ? b->listCount() : 0;
}
// Item k counted from 1, when it is one of the list's.
template <class Boite> bool itemvalide(Boite* b, double k)
{
    // The number is tested before it is converted to int, so an out-of-range value never reaches
    // the cast. With three items, 2.9 is accepted and then truncated to item 2, while 3.5 is
    // refused.
    return b && k >= 1 && k <= b->listCount();
}
} // namespace

template <class Boite> bool ajouter(const Element& e)
{
    std::string t;
    if (!texte(t))
        return false;
    t = cp1252::trim(t);
    if (Boite* b = e.comme<Boite>(); b && !t.empty())
        b->addItem(t);
    return false;
}

template <class Boite> bool retirer(const Element& e)
{
    if (Boite* b = e.comme<Boite>(); itemvalide(b, tabargs[2]))
        b->removeItem(static_cast<int>(tabargs[2]) - 1);
    return false;
}

template <class Boite> bool trouver(const Element& e)
{
    std::string t;
    if (!texte(t))
        return false;
    Boite* b = e.comme<Boite>();
    // Without a list the count is 0, so the function that reads items through b is never called
    // and the answer is 0.
    rendre(listes::trouver(
        compte(b), [b](int i) { return b->list(i); }, t));
    return false;
}

template <class Boite> bool ecrire(const Element& e)
{
    std::string t;
    if (!texte(t))
        return false;
    t = cp1252::trim(t);
    // A text that is empty once trimmed leaves the item unchanged; it does not blank it.
    if (Boite* b = e.comme<Boite>(); !t.empty() && itemvalide(b, tabargs[2]))
        b->setList(static_cast<int>(tabargs[2]) - 1, t);
    return false;
}

template <class Boite> bool lireitem(const Element& e)
{
    Boite* b = e.comme<Boite>();
    rendrechaine(itemvalide(b, tabargs[2]) ? b->list(static_cast<int>(tabargs[2]) - 1) : std::string());
    return false;
}

template <class Boite> bool vider(const Element& e)
{
    if (Boite* b = e.comme<Boite>())
        b->clear();
    return false;
}

template <class Boite> bool remplir(const Element& e)
{
    Boite* b = e.comme<Boite>();
    tabliste.clear();
    if (b && drapeau(tabargs[2]))
        b->clear();
    // The pieces are gone through even without a list, hence the test inside the callback. Each is
    // added as received, neither trimmed nor skipped when empty, unlike in ajouter.
    remplirliste([b](const std::string& piece) {
        if (b)
            b->addItem(piece);
    });
    return false;
}

template <class Boite> bool tirersi(const Element& e)
{
    const int mode = static_cast<int>(borner(tabargs[2], 0, 2));
    std::string t;
    if (!texte(t))
        return false;
    Boite* b = e.comme<Boite>();
    // The order matters: the text is read only if there is a list, and the tag is called only if
    // the text matches.
    return b && correspond(mode, b->text(), t) && gadgets::tirer(b->tag());
}

// The item letters of both list classes.
#define ACTIONS_ITEMS(Boite)                                                                                 \
    template bool ajouter<Boite>(const Element&);                                                            \
    template bool retirer<Boite>(const Element&);                                                            \
    template bool trouver<Boite>(const Element&);                                                            \
    template bool ecrire<Boite>(const Element&);                                                             \
    template bool lireitem<Boite>(const Element&);                                                           \
    template bool vider<Boite>(const Element&);                                                              \
    template bool remplir<Boite>(const Element&);                                                            \
    template bool tirersi<Boite>(const Element&);
// The template bodies are in this file and the header only declares them, so other files can link
// only to the classes instantiated here. Another kind of box needs its own line.
ACTIONS_ITEMS(forms::ListBox)
ACTIONS_ITEMS(forms::ComboBox)
#undef ACTIONS_ITEMS

bool selection(const Element& e)
{
    forms::ListBox* b = boite(e);
    // The text is given only if rendre reports success for the index; without a list the pair is
    // -1 and an empty text.
    if (rendre(b ? b->listIndex() : -1))
        rendrechaine(b ? b->text() : std::string());
    return false;
}

bool compter(const Element& e)
{
    rendre(compte(boite(e)));
    return false;
}

} // namespace actions

std::span<const Lettre> lettresboite()
{
    using forms::ListBox;
    // Static because the function returns a span over this table, which must outlive the call.
    static constexpr auto communes =
        standard::avec(standard::bloc<4, true>('H'), {
                                                         {'B', 2, actions::ajouter<ListBox>},
                                                         {'C', 3, actions::retirer<ListBox>},
                                                         {'D', 2, actions::trouver<ListBox>},
                                                         {'E', 3, actions::ecrire<ListBox>},
                                                         {'F', 3, actions::lireitem<ListBox>},
                                                         {'G', 2, actions::selection},
                                                         {'Q', 3, actions::tirersi<ListBox>},
                                                         standard::couleurs('R'),
                                                         standard::police('S'),
                                                         standard::tirer('T'),
                                                         {'U', 2, actions::vider<ListBox>},
                                                         standard::bordure('W'),
                                                         {'X', 2, actions::compter},
                                                         {'Z', 3, actions::remplir<ListBox>},
                                                     });
    return communes;
}

bool creer(const Element& e, int suivants, bool decouper, void (*finir)(forms::ListBox& l))
{
    // Copied first because nombres reuses tabargs from index 0: after it, tabargs[2] is the back
    // colour and no longer x.
    const std::array<double, 4> place = {tabargs[2], tabargs[3], tabargs[4], tabargs[5]};
    forms::ListBox* b = boite(e);
    std::string nom;
    if (!texte(nom))
        return false;
    if (b)
        b->font().setName(nom);
    // nombres stands before the test of b so that the numbers are read even when the element has
    // no list box. The font name is already set by then and stays if this read fails.
    if (!nombres(suivants) || !b)
        return false;
    b->font().setSize(tabargs[0]);
    // A border of 5 is clamped to 2 and so gives the flat look, appearance 0; a border of 1 is
    // passed on as it is.
    const bool decoupe = borner(tabargs[1], 0, 2) == 2;
    b->setAppearance(decoupe ? 0 : static_cast<int>(tabargs[1]));
    fixercouleurs(b, tabargs[2], tabargs[3]);
    gadgets::placer(e, place);
    // Must follow placer, since the cut is computed from the size the control has at that moment.
    if (decoupe && decouper)
        decoupefenetre(*b, 3);
    finir(*b);
    montrerdevant(b);
    return false;
}

} // namespace Vexo::listes
