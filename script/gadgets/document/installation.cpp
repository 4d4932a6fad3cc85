#include "script/gadgets/document/document.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

void installerdocument()
{
    installerhandler(Instr::TEXTBOXRTF, exectextboxrtf);
}

} // namespace Vexo
