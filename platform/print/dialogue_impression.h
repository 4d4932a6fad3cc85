// The system's print dialog.
#pragma once

#include "platform/print/imprimante.h"

#include <string_view>

namespace forms
{
class Form;
}

namespace impression
{

// What the user chose. The page range is 0 to 0 when all pages were asked
// for; `selection` when the dialog's "selection" choice was taken.
struct ChoixImpression {
    bool valide = false; // false: the dialog was cancelled
    Imprimante imprimante;
    int dePage = 0, aPage = 0;
    bool selection = false;
};

// Shows the print dialog, modal over `proprietaire`, titled `titre`, set on
// the current printer; `selectionPossible` offers printing the selection.
// A validated choice becomes the current printer.
ChoixImpression dialogueImpression(std::string_view titre, bool selectionPossible,
                                   forms::Form* proprietaire = nullptr);

} // namespace impression
