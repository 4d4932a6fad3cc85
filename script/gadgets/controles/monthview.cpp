// MONTHVIEW: the two month calendars, `Vdate` inside the sheet and
// `FVdate` on the window, single controls that always exist (no registry,
// no element number: the first operand chooses the calendar). A click on
// a day runs the calendar's tag (the window's events); K calls it now.
#include "platform/ocx/monthview.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/controles/calendriers.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

using namespace gadgets;

ocx::MonthView* calendrier(const Element& e)
{
    return e.comme<ocx::MonthView>();
}

// A: x, y, look 0..1, border 0..1, then the font, size, script and block.
bool creer(const Element& e)
{
    const double place[] = {tabargs[1], tabargs[2]};
    placer(e, place);
    if (ocx::MonthView* m = calendrier(e)) {
        m->setAppearance(static_cast<int>(borner(tabargs[3], 0, 1)));
        m->setBorderStyle(static_cast<int>(borner(tabargs[4], 0, 1)));
    }
    return calendriers::finircreation(e);
}

bool deplacer(const Element& e)
{
    const double place[] = {tabargs[1], tabargs[2]};
    placer(e, place);
    return false;
}

// L: size, then the name trimmed; an empty name changes nothing.
bool police(const Element& e)
{
    std::string nom;
    if (!texte(nom))
        return false;
    nom = cp1252::trim(nom);
    forms::Control* c = e.controle();
    if (!c || nom.empty())
        return false;
    c->font().setName(nom);
    c->font().setSize(tabargs[1]);
    return false;
}

bool couleurs(const Element& e)
{
    ocx::MonthView* m = calendrier(e);
    if (!m)
        return false;
    fixercouleurs(m, tabargs[1], tabargs[2]);
    gdi::Couleur c = 0;
    if (couleur(tabargs[3], c))
        m->setMonthBackColor(c);
    if (couleur(tabargs[4], c))
        m->setTitleBackColor(c);
    if (couleur(tabargs[5], c))
        m->setTitleForeColor(c);
    if (couleur(tabargs[6], c))
        m->setTrailingForeColor(c);
    return false;
}

// R: the number of days of the calendar's month, its date left as it was.
bool longueurmois(const Element& e)
{
    ocx::MonthView* m = calendrier(e);
    int longueur = 28;
    if (m) {
        const int jour = m->day();
        for (int j : {31, 30, 29})
            if (m->setDay(j) && m->day() == j) {
                longueur = j;
                break;
            }
        m->setDay(jour);
    }
    rendre(longueur);
    return false;
}

// S: day 1..31, month 1..12, year; 1 when the calendar kept the day, else
// 0 with the month's last day.
bool fixerjour(const Element& e)
{
    ocx::MonthView* m = calendrier(e);
    const int jour = static_cast<int>(borner(tabargs[1], 1, 31));
    bool garde = false;
    if (m) {
        m->setDay(1);
        m->setMonth(static_cast<int>(borner(tabargs[2], 1, 12)));
        m->setYear(static_cast<int16_t>(static_cast<uint16_t>(entier(tabargs[3]))));
        garde = m->setDay(jour) && m->day() == jour;
        for (int j : {31, 30, 29, 28})
            if (garde || m->setDay(j))
                break;
    }
    rendre(oui(garde));
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 5, creer},    {'E', 3, deplacer},     {'L', 2, police},
    {'Q', 7, couleurs}, {'R', 1, longueurmois}, {'S', 4, fixerjour},
};

} // namespace

void execmonthview()
{
    executerlettre(lettres, calendriers::lettrescommunes(), lirelettre(),
                   [](const Lettre&) { return elementfixe(tabargs[0], "Vdate", "FVdate"); });
}

} // namespace Vexo
