/*
 * Turns dates into Windows-1252 text and back under the system locale, and paints a
 * QCalendarWidget. Reading tries formats one after the other and the first valid date wins, so the
 * user's own day and month order goes before the fixed forms. The colouring reaches into the
 * calendar's inner widgets by their Qt object names, and skips a part it does not find.
 */
#include "platform/ocx/dates.h"

#include "platform/text/cp1252.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QTextCharFormat>
#include <QToolButton>

namespace ocx
{

std::string textedate(const QDate& d)
{
    return cp1252::fromUnicode(QLocale::system().toString(d, QLocale::ShortFormat));
}

QDate lecturedate(std::string_view texte)
{
    const QString t = cp1252::toUnicode(texte).trimmed();
    if (t.isEmpty())
        return {};
    const QLocale locale = QLocale::system();
    // With a short format that ends in "yy", "29" is read as 1929 and becomes 2029, while "30"
    // stays 1930.
    for (QLocale::FormatType f : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QString format = locale.dateFormat(f);
        QDate d = locale.toDate(t, format);
        if (!d.isValid())
            continue;
        // A two-digit year reads 1900 + yy: the years before 1930 are this century's.
        if (!format.contains(QLatin1String("yyyy")) && d.year() < 1930)
            d = d.addYears(100);
        return d;
    }
    for (const char* format : {"d/M/yyyy", "d.M.yyyy", "d-M-yyyy", "yyyy-MM-dd", "yyyy-M-d"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    return {};
}

void appliquercouleurs(QCalendarWidget* calendrier, const CouleursCalendrier& c)
{
    if (!calendrier)
        return;
    const QColor fond = gdi::versQColor(c.fond), texte = gdi::versQColor(c.texte),
                 titrefond = gdi::versQColor(c.titrefond), titretexte = gdi::versQColor(c.titretexte),
                 autres = gdi::versQColor(c.autresjours);
    if (QWidget* grille = calendrier->findChild<QWidget*>("qt_calendar_calendarview")) {
        QPalette p = grille->palette();
        p.setColor(QPalette::Base, fond);
        p.setColor(QPalette::Window, fond);
        p.setColor(QPalette::Text, texte);
        // Qt draws the days of the neighbouring months with the Disabled text colour. This must
        // follow the plain Text line, which sets that role for all groups at once.
        p.setColor(QPalette::Disabled, QPalette::Text, autres);
        grille->setPalette(p);
    }
    QTextCharFormat jours;
    jours.setForeground(texte);
    // Each weekday needs its own format, because QCalendarWidget starts with red for Saturday and
    // Sunday.
    for (Qt::DayOfWeek j :
         {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday, Qt::Saturday, Qt::Sunday})
        calendrier->setWeekdayTextFormat(j, jours);
    if (QWidget* titre = calendrier->findChild<QWidget*>("qt_calendar_navigationbar")) {
        // A plain widget fills itself with its palette's Window colour only when this is on.
        titre->setAutoFillBackground(true);
        QPalette p = titre->palette();
        p.setColor(QPalette::Window, titrefond);
        p.setColor(QPalette::Button, titrefond);
        p.setColor(QPalette::WindowText, titretexte);
        p.setColor(QPalette::ButtonText, titretexte);
        titre->setPalette(p);
        for (QToolButton* b : titre->findChildren<QToolButton*>())
            b->setPalette(p);
    }
}

} // namespace ocx
