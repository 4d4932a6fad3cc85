/*
 * Keeps a check box's caption, value and alignment in fields of its own and mirrors them onto a
 * QCheckBox when there is one, so they can be set and read without a widget. A user's click and
 * setValue both change valeur_ first, then redraw through montrer and raise Click last, so a
 * handler reads the new value.
 */
#include "platform/forms/checkbox.h"

#include "platform/forms/boutonentier.h"
#include "platform/text/cp1252.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace forms
{

void CheckBox::reinitialiser()
{
    case_ = nullptr;
    titre_ = name();
    valeur_ = 0;
    alignement_ = 0;
}

QWidget* CheckBox::construireWidget(QWidget* parent)
{
    case_ = new BoutonEntier<QCheckBox>(cp1252::toUnicode(titre_), parent);
    QObject::connect(case_, &QCheckBox::clicked, [this] {
        // The user's click: the box decides its own next value.
        valeur_ = valeur_ == 1 ? 0 : 1;
        // Qt has already moved its own check state by now; this overwrites it with valeur_. From 2
        // the value becomes 1, whatever state Qt chose.
        montrer();
        onClick.raise();
    });
    return case_;
}

void CheckBox::montrer()
{
    if (!case_)
        return;
    // Click is raised by the callers; no Qt signal may leave from here.
    QSignalBlocker b(case_);
    case_->setTristate(valeur_ == 2);
    case_->setCheckState(valeur_ == 1 ? Qt::Checked : valeur_ == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::appliquerApparence()
{
    Control::appliquerApparence();
    if (case_)
        case_->setLayoutDirection(alignement_ == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

std::string CheckBox::caption()
{
    assurer();
    return titre_;
}

void CheckBox::setCaption(std::string_view c)
{
    if (!assurer())
        return;
    titre_ = std::string(c);
    if (case_)
        case_->setText(cp1252::toUnicode(titre_));
}

int CheckBox::value()
{
    assurer();
    return valeur_;
}

void CheckBox::setValue(int v)
{
    if (!assurer() || v < 0 || v > 2 || v == valeur_)
        return;
    valeur_ = v;
    montrer();
    onClick.raise();
}

int CheckBox::alignment()
{
    assurer();
    return alignement_;
}
void CheckBox::setAlignment(int v)
{
    if (!assurer() || v < 0 || v > 1)
        return;
    alignement_ = v;
    appliquerApparence();
}

void CheckBox::copierReglages(Control& modele)
{
    if (auto* m = dynamic_cast<CheckBox*>(&modele); m && assurer() && m->assurer()) {
        setCaption(m->titre_);
        alignement_ = m->alignement_;
        // Written directly, not through setValue, so that copying a model raises no Click.
        valeur_ = m->valeur_;
        montrer();
    }
    Control::copierReglages(modele);
}

} // namespace forms
