/*
 * Wraps a QCalendarWidget and keeps the chosen date in date_, where the user's picks and the
 * program's settings meet. Dates set by code pass through fixer, which checks them and moves the
 * calendar silently; the calendar's own signals write date_ directly. Colours and border are
 * stored first and then put on the widget by appliquerApparence, which also fits the control to
 * the calendar's size.
 */
#include "platform/ocx/monthview.h"

#include <QCalendarWidget>
#include <QSignalBlocker>

namespace ocx
{

namespace
{
const QDate premier(1753, 1, 1), dernier(9999, 12, 31);
}

void MonthView::reinitialiser()
{
    calendrier_ = nullptr;
    date_ = QDate::currentDate();
    couleurs_ = {};
    couleurs_.fond = 0x80000005u;
    bordure_ = 1;
}

QWidget* MonthView::construireWidget(QWidget* parent)
{
    calendrier_ = new QCalendarWidget(parent);
    calendrier_->setMinimumDate(premier);
    calendrier_->setMaximumDate(dernier);
    calendrier_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendrier_->setGridVisible(false);
    // Set before the handlers are connected, so building the widget runs neither of them.
    calendrier_->setSelectedDate(date_);
    QObject::connect(calendrier_, &QCalendarWidget::clicked, [this](const QDate& d) {
        if (!d.isValid())
            return;
        // Stored before the event, so that a DateClick handler reads the clicked day from value().
        date_ = d;
        onDateClick.raise();
    });
    // Follows selections made without a click, such as with the arrow keys, and raises no event.
    QObject::connect(calendrier_, &QCalendarWidget::selectionChanged, [this] {
        if (calendrier_)
            date_ = calendrier_->selectedDate();
    });
    return calendrier_;
}

// The look: colours, font, border; the calendar takes the size its font asks.
void MonthView::appliquerApparence()
{
    Control::appliquerApparence();
    if (!calendrier_)
        return;
    // A copy, so that the control's text colour is used without being stored in couleurs_.
    CouleursCalendrier c = couleurs_;
    c.texte = foreColor();
    appliquercouleurs(calendrier_, c);
    calendrier_->setStyleSheet(
        bordure_ == 1 ? QStringLiteral("QCalendarWidget { border: 1px solid #7a7a7a; }") : QString());
    // Asked after the font and the style sheet are set, since both change the size the calendar
    // wants.
    const QSize taille = calendrier_->sizeHint();
    if (px_.size() != taille) {
        px_.setSize(taille);
        calendrier_->setGeometry(px_);
    }
}

bool MonthView::fixer(const QDate& d)
{
    if (!assurer() || !d.isValid() || d < premier || d > dernier)
        return false;
    date_ = d;
    if (calendrier_) {
        // Keeps the selectionChanged handler above from running for a date set by code.
        const QSignalBlocker b(calendrier_);
        calendrier_->setSelectedDate(d);
        calendrier_->setCurrentPage(d.year(), d.month());
    }
    return true;
}

QDate MonthView::value()
{
    assurer();
    return date_;
}
void MonthView::setValue(const QDate& d)
{
    fixer(d);
}

int MonthView::day()
{
    return value().day();
}
bool MonthView::setDay(int v)
{
    const QDate d = value();
    // Day 31 while April is shown makes an invalid QDate, which fixer refuses.
    return fixer(QDate(d.year(), d.month(), v));
}
int MonthView::month()
{
    return value().month();
}
bool MonthView::setMonth(int v)
{
    const QDate d = value();
    // The day is not shortened to fit: from 31 January, month 2 is refused.
    return fixer(QDate(d.year(), v, d.day()));
}
int MonthView::year()
{
    return value().year();
}
bool MonthView::setYear(int v)
{
    const QDate d = value();
    // From 29 February 2024, year 2023 is refused and 2028 is taken.
    return fixer(QDate(v, d.month(), d.day()));
}
int MonthView::dayOfWeek()
{
    // Qt counts Monday 1 to Sunday 7: Sunday gives 7 % 7 + 1 = 1, Saturday 6 + 1 = 7.
    return value().dayOfWeek() % 7 + 1;
}

gdi::Couleur MonthView::monthBackColor()
{
    assurer();
    return couleurs_.fond;
}
void MonthView::setMonthBackColor(gdi::Couleur c)
{
    if (!assurer())
        return;
    couleurs_.fond = c;
    appliquerApparence();
}
gdi::Couleur MonthView::titleBackColor()
{
    assurer();
    return couleurs_.titrefond;
}
void MonthView::setTitleBackColor(gdi::Couleur c)
{
    if (!assurer())
        return;
    couleurs_.titrefond = c;
    appliquerApparence();
}
gdi::Couleur MonthView::titleForeColor()
{
    assurer();
    return couleurs_.titretexte;
}
void MonthView::setTitleForeColor(gdi::Couleur c)
{
    if (!assurer())
        return;
    couleurs_.titretexte = c;
    appliquerApparence();
}
gdi::Couleur MonthView::trailingForeColor()
{
    assurer();
    return couleurs_.autresjours;
}
void MonthView::setTrailingForeColor(gdi::Couleur c)
{
    if (!assurer())
        return;
    couleurs_.autresjours = c;
    appliquerApparence();
}

int MonthView::borderStyle()
{
    assurer();
    return bordure_;
}
void MonthView::setBorderStyle(int v)
{
    if (!assurer() || v < 0 || v > 1)
        return;
    bordure_ = v;
    appliquerApparence();
}

void MonthView::copierReglages(forms::Control& modele)
{
    if (auto* m = dynamic_cast<MonthView*>(&modele); m && assurer() && m->assurer()) {
        couleurs_ = m->couleurs_;
        bordure_ = m->bordure_;
        // The model's date is taken over too, without a DateClick.
        fixer(m->date_);
    }
    Control::copierReglages(modele);
}

} // namespace ocx
