// Elements of text tables of two indices, text operands of the string
// operations run from the decoded form (vexo_chainesdecodees.cpp), read as
// the evaluator reads them: the table's name, then each index worked out
// (the second a level up, as after a comma), then the element's text. Those
// of one index are vexo_lecture.h's. Include after vexo_lecture.h.
#pragma once

#include <cstdint>

namespace Vexo::rapide
{

// The slot of the element o, or -1 when the evaluator refuses it or an
// index cannot be worked out here. Changes nothing.
[[gnu::visibility("hidden")]] int32_t slotgrille(const Forme& f, const uint8_t* m, const Operande& o,
                                                 int32_t base);
// The same, the commonest indices worked out here (vexo.grille_rapide),
// the others by slotgrille.
[[gnu::visibility("hidden")]] int32_t slotgrillerapide(const Forme& f, const uint8_t* m, const Operande& o,
                                                       int32_t base);

} // namespace Vexo::rapide
