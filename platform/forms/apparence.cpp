/*
 * Stores the look of a form or control and reports its changes to the owner. Getters answer with
 * the stored value even when loading fails; setters give up then, and otherwise store first and
 * report second, so the owner already finds the new value.
 */
#include "platform/forms/apparence.h"

namespace forms
{

gdi::Couleur Apparence::backColor()
{
    assurerApparence();
    return fond_;
}

void Apparence::setBackColor(gdi::Couleur c)
{
    if (!assurerApparence())
        return;
    fond_ = c;
    montrerApparence(Changement::Fond);
}

gdi::Couleur Apparence::foreColor()
{
    assurerApparence();
    return encre_;
}

void Apparence::setForeColor(gdi::Couleur c)
{
    if (!assurerApparence())
        return;
    encre_ = c;
    montrerApparence(Changement::Encre);
}

Font& Apparence::font()
{
    assurerApparence();
    return police_;
}

void Apparence::setMousePointer(int v)
{
    if (!assurerApparence())
        return;
    pointeur_ = v;
    montrerApparence(Changement::Pointeur);
}

void Apparence::suivrePolice()
{
    police_.surChangement([this] { montrerApparence(Changement::Police); });
}

void Apparence::reinitialiserApparence(gdi::Couleur fond, gdi::Couleur encre)
{
    fond_ = fond;
    encre_ = encre;
    pointeur_ = 0;
    // Detached first, so that replacing the font reports nothing while the look is being reset.
    police_.surChangement(nullptr);
    police_ = Font();
    suivrePolice();
}

void Apparence::copierApparence(const Apparence& modele)
{
    pointeur_ = modele.pointeur_;
    fond_ = modele.fond_;
    encre_ = modele.encre_;
    police_ = modele.police_;
}

} // namespace forms
