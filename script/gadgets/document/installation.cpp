#include "platform/ocx/codemax.h"
#include "script/gadgets/document/document.h"
#include "script/gadgets/fabriquesgadgets.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/fabriques.h"

namespace Vexo
{

namespace
{

// The code editors; a bound string variable reads and writes the whole text.
Fabrique fabriquecodemax()
{
    Fabrique f = gadgets::fabriqueavec<ocx::CodeMax>([](forms::ControlArray<ocx::CodeMax>&) {});
    f.texte = [](forms::Control& c) { return static_cast<ocx::CodeMax&>(c).text(); };
    f.fixertexte = [](forms::Control& c, const std::string& t) { static_cast<ocx::CodeMax&>(c).setText(t); };
    return f;
}

} // namespace

void installerdocument()
{
    installerhandler(Instr::TEXTBOXRTF, exectextboxrtf);
    installerhandler(Instr::CODEMAX, execcodemax);
    for (int genre : {53, 54})
        installerfabrique(genre, fabriquecodemax());
}

} // namespace Vexo
