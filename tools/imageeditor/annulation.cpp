/*
 * Keeps two pictures and the kind of the last step. annuler and refaire hand the same two copies
 * to revenir in opposite roles.
 */
#include "tools/imageeditor/annulation.h"

namespace Module1
{

bool Annulation::prendre(const QImage& avant)
{
    if (avant.isNull())
        return true; // nothing shown yet: nothing to keep
    annul_ = avant;
    refait_ = QImage();
    dernier_ = Dernier::Changement;
    return true;
}

bool Annulation::annuler(QImage& courant)
{
    return revenir(courant, annul_, refait_, Dernier::Annulation);
}

bool Annulation::refaire(QImage& courant)
{
    return revenir(courant, refait_, annul_, Dernier::Refaire);
}

bool Annulation::revenir(QImage& courant, const QImage& copie, QImage& inverse, Dernier pas)
{
    if (copie.isNull())
        return false;
    // With A kept and B shown, the first undo saves B for redo; a second one would overwrite B
    // with A.
    if (dernier_ != pas)
        inverse = courant;
    courant = copie;
    dernier_ = pas;
    return true;
}

void Annulation::vider()
{
    annul_ = refait_ = QImage();
    dernier_ = Dernier::Changement;
}

} // namespace Module1
