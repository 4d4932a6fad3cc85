// DTPicker: a date field with a drop-down month calendar; Value is a date
// without time of day between 1 January 1601 and 31 December 9999, shown
// in the user's short date format. The five calendar colours apply to the
// drop-down calendar.
// Events:
//   user picks a day in the drop-down calendar, or ends typing a date
//   (Enter, or leaving the field): Click;
//   code sets Value: nothing.
#pragma once

#include "platform/forms/control.h"
#include "platform/ocx/dates.h"

#include <QDate>

class QDateEdit;

namespace ocx
{

class DTPicker : public forms::Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "DTPicker"; }

    QDate value();
    void setValue(const QDate& d); // refused outside the range
    // A text the picker turns into a date itself (see lecturedate); false
    // when it is no date (the date stays).
    bool setValueText(std::string_view texte);

    gdi::Couleur calendarBackColor();
    void setCalendarBackColor(gdi::Couleur c);
    gdi::Couleur calendarForeColor();
    void setCalendarForeColor(gdi::Couleur c);
    gdi::Couleur calendarTitleBackColor();
    void setCalendarTitleBackColor(gdi::Couleur c);
    gdi::Couleur calendarTitleForeColor();
    void setCalendarTitleForeColor(gdi::Couleur c);
    gdi::Couleur calendarTrailingForeColor();
    void setCalendarTrailingForeColor(gdi::Couleur c);

    // The field itself, for tests (null while unloaded).
    QDateEdit* champ() const { return champ_; }

    void copierReglages(forms::Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void appliquerApparence() override;

private:
    QDateEdit* champ_ = nullptr;
    QDate date_;
    CouleursCalendrier couleurs_;
    int silence_ = 0;
};

} // namespace ocx
