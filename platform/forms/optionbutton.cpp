/*
 * Holds the chosen state in valeur_ and has the Qt radio button mirror it, working out here, among
 * the container's children, which button gives way. A user's click and setValue(true) both run
 * choisir() before Click is raised, so a handler already finds the whole group settled.
 */
#include "platform/forms/optionbutton.h"

#include "platform/forms/boutonentier.h"
#include "platform/forms/conteneur.h"
#include "platform/text/cp1252.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace forms
{

void OptionButton::reinitialiser()
{
    bouton_ = nullptr;
    titre_ = name();
    valeur_ = false;
}

QWidget* OptionButton::construireWidget(QWidget* parent)
{
    bouton_ = new BoutonEntier<QRadioButton>(cp1252::toUnicode(titre_), parent);
    // Qt's own exclusivity would uncheck buttons under the same parent widget without touching
    // their valeur_.
    bouton_->setAutoExclusive(false);
    QObject::connect(bouton_, &QRadioButton::clicked, [this] {
        // Qt has already toggled the button when clicked arrives, so a second click has just
        // unchecked it on screen; montrer() puts the mark back from valeur_.
        if (valeur_) {
            montrer(); // a click on the chosen button leaves it chosen
            return;
        }
        choisir();
        onClick.raise();
    });
    return bouton_;
}

void OptionButton::montrer()
{
    if (!bouton_)
        return;
    QSignalBlocker b(bouton_);
    bouton_->setChecked(valeur_);
}

void OptionButton::choisir()
{
    valeur_ = true;
    montrer();
    if (!container())
        return;
    for (Control* c : container()->enfants())
        if (auto* autre = dynamic_cast<OptionButton*>(c); autre && autre != this && autre->valeur_) {
            autre->valeur_ = false;
            autre->montrer();
        }
}

std::string OptionButton::caption()
{
    assurer();
    return titre_;
}

void OptionButton::setCaption(std::string_view c)
{
    if (!assurer())
        return;
    titre_ = std::string(c);
    if (bouton_)
        bouton_->setText(cp1252::toUnicode(titre_));
}

bool OptionButton::value()
{
    assurer();
    return valeur_;
}

void OptionButton::setValue(bool v)
{
    if (!assurer() || v == valeur_)
        return;
    if (!v) {
        valeur_ = false;
        montrer();
        return;
    }
    choisir();
    onClick.raise();
}

void OptionButton::copierReglages(Control& modele)
{
    if (auto* m = dynamic_cast<OptionButton*>(&modele); m && assurer() && m->assurer())
        setCaption(m->titre_);
    Control::copierReglages(modele);
}

} // namespace forms
