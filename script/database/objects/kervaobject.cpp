#include <array>

#include "script/database/objects/lettres.h"
#include "script/database/objects/objets.h"
#include "script/instructions/storage/outilsstockage.h"

namespace Vexo2
{

namespace
{

using namespace objets;

constexpr std::array<Vexo::stockage::Lettre, 26> branches = {
    lettreA, lettreB, lettreC, lettreD, lettreE, lettreF, lettreG, lettreH, lettreI,
    lettreJ, lettreK, lettreL, lettreM, lettreN, lettreO, lettreP, lettreQ, lettreR,
    lettreS, lettreT, lettreU, lettreV, lettreW, lettreX, lettreY, lettreZ,
};

} // namespace

void execkervaobject()
{
    Vexo::stockage::executerlettre(branches);
}

} // namespace Vexo2
