/*
 * Puts a QPushButton behind a control that raises Click from three sources: the widget's own
 * click, setValue(true), and window-wide shortcuts for Return and Escape once the default or
 * cancel role is set. The caption and the two roles live in fields, which the shortcuts read when
 * they fire.
 */
#include "platform/forms/commandbutton.h"

#include "platform/text/cp1252.h"

#include <QPushButton>
#include <QShortcut>

namespace forms
{

void CommandButton::reinitialiser()
{
    bouton_ = nullptr;
    titre_ = name();
    defaut_ = annuler_ = false;
}

QWidget* CommandButton::construireWidget(QWidget* parent)
{
    bouton_ = new QPushButton(cp1252::toUnicode(titre_), parent);
    bouton_->setAutoDefault(false);
    QObject::connect(bouton_, &QPushButton::clicked, [this] { onClick.raise(); });
    return bouton_;
}

std::string CommandButton::caption()
{
    assurer();
    return titre_;
}

void CommandButton::setCaption(std::string_view c)
{
    if (!assurer())
        return;
    titre_ = std::string(c);
    if (bouton_)
        bouton_->setText(cp1252::toUnicode(titre_));
}

void CommandButton::setValue(bool v)
{
    if (v && assurer())
        onClick.raise();
}

bool CommandButton::isDefault()
{
    assurer();
    return defaut_;
}
void CommandButton::setDefault(bool v)
{
    if (!assurer())
        return;
    defaut_ = v;
    if (!bouton_ || !v)
        return;
    auto* raccourci = new QShortcut(QKeySequence(Qt::Key_Return), bouton_->window());
    // The shortcut belongs to the window, but with bouton_ as context the connection ends when the
    // button is destroyed. The flags are tested at each press, so clearing the role, or disabling
    // or hiding the control, silences it.
    QObject::connect(raccourci, &QShortcut::activated, bouton_, [this] {
        if (defaut_ && enabled_ && visible_)
            onClick.raise();
    });
}

bool CommandButton::cancel()
{
    assurer();
    return annuler_;
}
void CommandButton::setCancel(bool v)
{
    if (!assurer())
        return;
    annuler_ = v;
    if (!bouton_ || !v)
        return;
    auto* raccourci = new QShortcut(QKeySequence(Qt::Key_Escape), bouton_->window());
    QObject::connect(raccourci, &QShortcut::activated, bouton_, [this] {
        if (annuler_ && enabled_ && visible_)
            onClick.raise();
    });
}

void CommandButton::copierReglages(Control& modele)
{
    if (auto* m = dynamic_cast<CommandButton*>(&modele); m && assurer() && m->assurer())
        setCaption(m->titre_);
    Control::copierReglages(modele);
}

} // namespace forms
