// MonthView: a month calendar showing one month, sized for its font, whose
// Value is a date without time of day between 1 January 1753 and 31
// December 9999. It never holds an impossible date: setting Day, Month or
// Year to a value that would make one is refused (the date stays).
// Colours: BackColor and ForeColor the control's, MonthBackColor the day
// grid's, TitleBackColor and TitleForeColor the month title's,
// TrailingForeColor the days of the neighbouring months.
// Events:
//   user clicks a day: the date becomes Value, then DateClick;
//   code sets Value: nothing.
#pragma once

#include "platform/forms/control.h"
#include "platform/ocx/dates.h"

#include <QDate>

class QCalendarWidget;

namespace ocx
{

class MonthView : public forms::Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "MonthView"; }

    QDate value();
    void setValue(const QDate& d); // refused outside the range
    int day();
    bool setDay(int v);
    int month();
    bool setMonth(int v);
    int year();
    bool setYear(int v);
    int dayOfWeek(); // 1 Sunday .. 7 Saturday

    gdi::Couleur monthBackColor();
    void setMonthBackColor(gdi::Couleur c);
    gdi::Couleur titleBackColor();
    void setTitleBackColor(gdi::Couleur c);
    gdi::Couleur titleForeColor();
    void setTitleForeColor(gdi::Couleur c);
    gdi::Couleur trailingForeColor();
    void setTrailingForeColor(gdi::Couleur c);
    // 0 no border, 1 a single line.
    int borderStyle();
    void setBorderStyle(int v);

    forms::Event<> onDateClick;

    // The calendar itself, for tests and screenshots (null while unloaded).
    QCalendarWidget* calendrier() const { return calendrier_; }

    void copierReglages(forms::Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void appliquerApparence() override;

private:
    bool fixer(const QDate& d);
    QCalendarWidget* calendrier_ = nullptr;
    QDate date_;
    CouleursCalendrier couleurs_;
    int bordure_ = 1;
};

} // namespace ocx
