// CARDS: a deck of 52 cards and a back, dealt onto the image objects of the
// run-time window.
#include "script/instructions/instructionssysteme.h"

namespace Vexo {

void execcards() { passerenonce(); }

}  // namespace Vexo
