// DTPICKER: the two date pickers, `DTPicker` inside the sheet and
// `FDTPicker` on the window, single controls that always exist (the first
// operand chooses the picker): a date field with a drop-down calendar. A
// click runs the picker's tag (the window's events); K calls it now.
#include "platform/ocx/dtpicker.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/controles/calendriers.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

using namespace gadgets;

ocx::DTPicker* selecteur(const Element& e)
{
    return e.comme<ocx::DTPicker>();
}

// A: x, y, width, height, then the font, size, script and block.
bool creer(const Element& e)
{
    placer(e, std::span(tabargs).subspan(1, 4));
    return calendriers::finircreation(e);
}

// L: size; the name (trimmed, set even when empty); style and flag; a repaint.
bool police(const Element& e)
{
    const double taille = tabargs[1];
    std::string nom;
    if (!texte(nom))
        return false;
    forms::Control* c = e.controle();
    if (c) {
        c->font().setName(cp1252::trim(nom));
        c->font().setSize(taille);
    }
    if (!nombres(2) || !c)
        return false;
    gadgets::police(c->font(), c->font().name(), c->font().size(), tabargs[0], tabargs[1]);
    c->refresh();
    return false;
}

bool couleurs(const Element& e)
{
    ocx::DTPicker* p = selecteur(e);
    if (!p)
        return false;
    // The five colours in the order of the operands, each set by a plain
    // function: GCC's bounds check misreads the index of a table of
    // member-function pointers called in a loop (a false out-of-bounds report).
    using Fixer = void (*)(ocx::DTPicker&, gdi::Couleur);
    constexpr Fixer fixer[] = {
        [](ocx::DTPicker& d, gdi::Couleur c) { d.setCalendarBackColor(c); },
        [](ocx::DTPicker& d, gdi::Couleur c) { d.setCalendarForeColor(c); },
        [](ocx::DTPicker& d, gdi::Couleur c) { d.setCalendarTitleBackColor(c); },
        [](ocx::DTPicker& d, gdi::Couleur c) { d.setCalendarTitleForeColor(c); },
        [](ocx::DTPicker& d, gdi::Couleur c) { d.setCalendarTrailingForeColor(c); },
    };
    for (std::size_t i = 0; i < std::size(fixer); ++i)
        if (gdi::Couleur c = 0; couleur(tabargs[i + 1], c))
            fixer[i](*p, c);
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 5, creer},
    standard::placer('E', 4, 1),
    {'L', 2, police},
    {'Q', 6, couleurs},
};

} // namespace

void execdtpicker()
{
    executerlettre(lettres, calendriers::lettrescommunes(), lirelettre(),
                   [](const Lettre&) { return elementfixe(tabargs[0], "DTPicker", "FDTPicker"); });
}

} // namespace Vexo
