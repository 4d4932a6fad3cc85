// Control classes of the element kinds whose members must copy more than
// the framework's settings, and the image-list element.
//
// New members of a kind start as copies of member 0 (the element
// registry); the program's own controls keep their settings in their
// property bag, so a copy goes through it: the themed command buttons
// (kinds 11 / 12) and the titled borders (73 / 74).
#pragma once

#include "controls/cadres.h"
#include "controls/listeimages.h"
#include "controls/sacproprietes.h"
#include "controls/themebutton.h"
#include "script/runwindow/fabriques.h"

namespace Vexo
{

template <class T> class AvecCopie : public T
{
public:
    using T::T;
    void copierReglages(forms::Control& modele) override
    {
        if (auto* m = dynamic_cast<T*>(&modele); m && m->exists()) {
            controls::SacProprietes sac;
            m->WriteProperties(sac);
            this->ReadProperties(sac);
        }
        T::copierReglages(modele);
    }
};

using BoutonCommande = AvecCopie<controls::ThemeButton>;
using CadreTitre = AvecCopie<controls::Cadres>;

} // namespace Vexo
