/*
 * Keeps a date and five calendar colours, and mirrors them in a QDateEdit once that field exists.
 * The date lives in date_, so it can be read and set without a field. User changes come in through
 * the field's signals, while setValue writes the other way with silence_ raised so that the same
 * signals are ignored.
 */
#include "platform/ocx/dtpicker.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLocale>

namespace ocx
{

namespace
{
// These bounds serve both the field's own range and the checks in setValue and setValueText.
const QDate premier(1601, 1, 1), dernier(9999, 12, 31);
}

void DTPicker::reinitialiser()
{
    champ_ = nullptr;
    // A reset picker holds today's date, which construireWidget then puts in the field.
    date_ = QDate::currentDate();
    couleurs_ = {};
    silence_ = 0;
}

QWidget* DTPicker::construireWidget(QWidget* parent)
{
    champ_ = new QDateEdit(parent);
    // The popup must be on before calendarWidget() is asked for below, as Qt returns null without
    // it.
    champ_->setCalendarPopup(true);
    // The range goes in before the date: Qt's default range starts in 1752 and would not take an
    // earlier one.
    champ_->setDateRange(premier, dernier);
    champ_->setDisplayFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
    champ_->setDate(date_);
    QObject::connect(champ_, &QDateEdit::dateChanged, [this](const QDate& d) {
        if (silence_ == 0 && d.isValid())
            date_ = d;
    });
    QObject::connect(champ_, &QDateEdit::editingFinished, [this] {
        if (silence_ == 0)
            onClick.raise();
    });
    // The picked day is stored here too, so a Click handler reads the new value whether or not
    // dateChanged has come first.
    QObject::connect(champ_->calendarWidget(), &QCalendarWidget::clicked, [this](const QDate& d) {
        if (silence_ != 0 || !d.isValid())
            return;
        date_ = d;
        onClick.raise();
    });
    return champ_;
}

void DTPicker::appliquerApparence()
{
    Control::appliquerApparence();
    if (champ_)
        appliquercouleurs(champ_->calendarWidget(), couleurs_);
}

QDate DTPicker::value()
{
    assurer();
    return date_;
}

void DTPicker::setValue(const QDate& d)
{
    // A refused date leaves the old one in place, without any report to the caller.
    if (!assurer() || !d.isValid() || d < premier || d > dernier)
        return;
    date_ = d;
    if (!champ_)
        return;
    // date_ is already set, so the handlers have nothing to do; a counter rather than a flag lets
    // such sections nest.
    ++silence_;
    champ_->setDate(d);
    --silence_;
}

bool DTPicker::setValueText(std::string_view texte)
{
    const QDate d = lecturedate(texte);
    // setValue refuses silently, so the range is tested here as well: a date in the year 1500
    // gives false.
    if (!d.isValid() || d < premier || d > dernier)
        return false;
    setValue(d);
    return true;
}

gdi::Couleur DTPicker::calendarBackColor()
{
    assurer();
    return couleurs_.fond;
}
void DTPicker::setCalendarBackColor(gdi::Couleur c)
{
    if (!assurer())
        return;
    couleurs_.fond = c;
    // The five colour setters work alike: the colour is stored, then the whole look is applied
    // again. Without a field it simply stays in couleurs_.
    appliquerApparence();
}
gdi::Couleur DTPicker::calendarForeColor()
{
    assurer();
    return couleurs_.texte;
}
void DTPicker::setCalendarForeColor(gdi::Couleur c)
{
    if (!assurer())
        return;
    couleurs_.texte = c;
    appliquerApparence();
}
gdi::Couleur DTPicker::calendarTitleBackColor()
{
    assurer();
    return couleurs_.titrefond;
}
void DTPicker::setCalendarTitleBackColor(gdi::Couleur c)
{
    if (!assurer())
        return;
    couleurs_.titrefond = c;
    appliquerApparence();
}
gdi::Couleur DTPicker::calendarTitleForeColor()
{
    assurer();
    return couleurs_.titretexte;
}
void DTPicker::setCalendarTitleForeColor(gdi::Couleur c)
{
    if (!assurer())
        return;
    couleurs_.titretexte = c;
    appliquerApparence();
}
gdi::Couleur DTPicker::calendarTrailingForeColor()
{
    assurer();
    return couleurs_.autresjours;
}
void DTPicker::setCalendarTrailingForeColor(gdi::Couleur c)
{
    if (!assurer())
        return;
    couleurs_.autresjours = c;
    appliquerApparence();
}

void DTPicker::copierReglages(forms::Control& modele)
{
    if (auto* m = dynamic_cast<DTPicker*>(&modele); m && assurer() && m->assurer()) {
        couleurs_ = m->couleurs_;
        // Going through setValue updates an existing field without raising Click.
        setValue(m->date_);
    }
    Control::copierReglages(modele);
}

} // namespace ocx
