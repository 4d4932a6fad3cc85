#include <array>

#include "script/database/objects/lettres.h"
#include "script/database/objects/objets.h"
#include "script/instructions/storage/outilsstockage.h"

namespace Vexo2
{

namespace
{

using namespace objets;

// The letters that trade with the window's elements stay empty (the
// statement is skipped) until the window's side puts them in.
std::array<Vexo::stockage::Lettre, 26> branches = {
    lettreA, nullptr, lettreC, nullptr, lettreE, nullptr, nullptr, lettreH, nullptr,
    nullptr, lettreK, lettreL, nullptr, lettreN, lettreO, nullptr, lettreQ, lettreR,
    lettreS, lettreT, lettreU, lettreV, lettreW, lettreX, lettreY, lettreZ,
};

} // namespace

void execkervaobject()
{
    Vexo::stockage::executerlettre(branches);
}

void objets::poserlettre(char lettre, void (*executer)())
{
    if (lettre >= 'A' && lettre <= 'Z')
        branches[static_cast<std::size_t>(lettre - 'A')] = executer;
}

} // namespace Vexo2
