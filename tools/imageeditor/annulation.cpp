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
    if (annul_.isNull())
        return false;
    if (dernier_ != Dernier::Annulation)
        refait_ = courant;
    courant = annul_;
    dernier_ = Dernier::Annulation;
    return true;
}

bool Annulation::refaire(QImage& courant)
{
    if (refait_.isNull())
        return false;
    if (dernier_ != Dernier::Refaire)
        annul_ = courant;
    courant = refait_;
    dernier_ = Dernier::Refaire;
    return true;
}

void Annulation::vider()
{
    annul_ = refait_ = QImage();
    dernier_ = Dernier::Changement;
}

} // namespace Module1
