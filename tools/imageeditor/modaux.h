// The editor's modal dialogs: a dialog loaded afresh, shown modally over
// its owner with its block in the state file while it shows; and the
// colour chooser started from a colour.
#pragma once

#include "platform/forms/application.h"
#include "platform/forms/form.h"

#include <cstdint>

namespace Module1
{

// The dialog unloaded when still loaded, ready for its inputs.
template <class F> F& dialogueneuf()
{
    F& f = forms::instance<F>();
    if (f.isLoaded())
        f.unload();
    return f;
}

// Shows it modally over `proprietaire` and returns once it has closed.
void montrermodal(forms::Form& dialogue, forms::Form* proprietaire);

// The colour chooser with its shared memory, from `couleur`; false when
// no colour was adopted (then `couleur` is left alone).
bool choisircouleur(int32_t& couleur, forms::Form* proprietaire);

} // namespace Module1
