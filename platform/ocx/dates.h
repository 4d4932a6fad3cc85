// Dates of the calendar controls: text to date and back under the user's
// locale, and the colours of a month calendar.
#pragma once

#include "platform/gdi/couleurs.h"

#include <QDate>
#include <string>
#include <string_view>

class QCalendarWidget;

namespace ocx
{

// A date written as the user's locale writes a short date (no time of day).
std::string textedate(const QDate& d);
// A date read from a text: the locale's short and long forms, then
// d/M/yyyy, d.M.yyyy, d-M-yyyy and yyyy-MM-dd (a two-digit year in the
// short forms counts from 1930); invalid when none fits.
QDate lecturedate(std::string_view texte);

// The colours of a month calendar, each only when set: the day grid's
// background and text, the title's background and text, and the days of
// the neighbouring months shown in the grid.
struct CouleursCalendrier {
    gdi::Couleur fond = 0x80000005u, texte = 0x80000008u, titrefond = 0x8000000Du, titretexte = 0x8000000Eu,
                 autresjours = 0x80000011u;
};
void appliquercouleurs(QCalendarWidget* calendrier, const CouleursCalendrier& c);

} // namespace ocx
