// Text literals read in place: what reading one leaves.
#include "script/interpreter/vexo_litteraux.h"

#include "script/interpreter/vexo_interne.h"

namespace Vexo
{

void apreslitteraltexte(int32_t tag, std::string_view texte)
{
    effacerlecture();
    adrdest = tag + 1;
    valtexte.assign(texte);
    typeoperande = typelitteral;
}

} // namespace Vexo
