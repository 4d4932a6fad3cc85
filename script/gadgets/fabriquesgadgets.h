// Factories of the gadget families: a control array of class T, its
// events bound by `brancher` (the array given), with `membres` design
// members; for script/runwindow/fabriques.h.
#pragma once

#include <memory>
#include <string>

#include "platform/forms/controlarray.h"
#include "script/runwindow/fabriques.h"

namespace Vexo::gadgets
{

template <class T, class Brancher> Fabrique fabriqueavec(Brancher brancher, int membres = 1)
{
    Fabrique f;
    f.creer = [brancher, membres](forms::Conteneur& c, const std::string& nom) {
        auto t = std::make_unique<forms::ControlArray<T>>(c, nom, membres);
        brancher(*t);
        return std::unique_ptr<forms::ControlArrayBase>(std::move(t));
    };
    return f;
}

// A design that only reaches members of class T.
template <class T, class Regler> Conception concevoir(Regler regler)
{
    return [regler](forms::Control& m) {
        if (auto* t = dynamic_cast<T*>(&m))
            regler(*t);
    };
}

} // namespace Vexo::gadgets
