#include "script/layout/operandespao.h"

#include <cmath>

#include "platform/text/cp1252.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/outilsfichiers.h"
#include "script/interpreter/vexo.h"
#include "script/layout/elementpao.h"

namespace Vexo2::opao
{

using Vexo::etatexec;

int32_t borne(double v, int32_t bas, int32_t haut)
{
    return static_cast<int32_t>(Vexo::borner(std::trunc(v), bas, haut));
}

bool nombres(int n)
{
    Vexo::lirenombres(static_cast<int16_t>(n), 1);
    return etatexec == 0;
}

int32_t arg(int i, int32_t bas, int32_t haut)
{
    return borne(Vexo::tabargs[static_cast<std::size_t>(i)], bas, haut);
}

bool nombre(int32_t& v, int32_t bas, int32_t haut)
{
    Vexo::lireoperande(Vexo::modenombre);
    if (etatexec != 0)
        return false;
    v = borne(Vexo::valnum, bas, haut);
    return true;
}

bool texte(std::string& t)
{
    Vexo::lireoperande(Vexo::modetexte);
    if (etatexec != 0)
        return false;
    t = Vexo::valtexte;
    return true;
}

bool textecourt(std::string& t)
{
    if (!texte(t))
        return false;
    t = cp1252::trim(t);
    return true;
}

bool chemin(std::string& c)
{
    if (!textecourt(c))
        return false;
    c = Vexo::traduirechemin(0, c);
    return true;
}

bool rendre(double v)
{
    Vexo::rendrenombre(v);
    return etatexec == 0;
}

bool rendretexte(const std::string& t)
{
    if (Vexo::outils::lirecible())
        return false;
    Vexo::rendretexte(t);
    return etatexec == 0;
}

bool cle(std::string& c)
{
    if (!nombres(2))
        return false;
    c = clepao(arg(0, 1, 255), arg(1, 1, 255));
    return true;
}

} // namespace Vexo2::opao
