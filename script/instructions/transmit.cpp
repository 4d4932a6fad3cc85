// TRANSMIT: exchanges of texts and pictures with the suite's tool windows.
#include "script/instructions/instructionssysteme.h"

namespace Vexo {

void exectransmit() { passerenonce(); }

}  // namespace Vexo
