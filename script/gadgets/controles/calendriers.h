// What MONTHVIEW and DTPICKER share: two single controls each (one inside
// the sheet, one on the window, chosen by the first operand), a date read
// and set as numbers, as text or as names, and the same letters for
// showing, enabling, placing and tags.
#pragma once

#include <QDate>
#include <span>

#include "script/gadgets/cadregadget.h"

namespace Vexo::calendriers
{

using gadgets::Element;

QDate date(const Element& e);
void fixerdate(const Element& e, const QDate& d);

// The actions of the letters both instructions share (their letters).
namespace actions
{
bool activer(const Element& e);       // B: flag 0..1
bool montrer(const Element& e);       // C: flag 0..1
bool ordre(const Element& e);         // D: 0 front, 1 back
bool lireplace(const Element& e);     // F: x, y, width, height
bool etiquette(const Element& e);     // G: script, block
bool lireetiquette(const Element& e); // H: script, block
bool visible(const Element& e);       // I: 1 shown
bool actif(const Element& e);         // J: 1 enabled
bool tirer(const Element& e);         // K: mode 0..1: calls the tag now (shown; enabled for mode 1)
bool liredate(const Element& e);      // M: day, month, year
bool noms(const Element& e);          // N: the weekday's and the month's names
bool texte(const Element& e);         // O: direction 1 sets the date from a text, 0 returns it as text
bool aujourdhui(const Element& e);    // P: today
} // namespace actions

// The letters both instructions share: B, C, D, F to K, M to P.
std::span<const gadgets::Lettre> lettrescommunes();

// A, after the place: the font name (untrimmed), then size, script and
// block; in front, shown, today's date.
bool finircreation(const Element& e);

} // namespace Vexo::calendriers
