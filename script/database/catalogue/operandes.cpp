#include "script/database/catalogue/operandes.h"

#include "platform/text/cp1252.h"
#include "script/database/catalogue/nombres.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo.h"

namespace Vexo2::operandes
{

bool nom(std::string& s)
{
    if (!texte(s))
        return false;
    s = cp1252::lower(s);
    return true;
}

bool texte(std::string& s)
{
    Vexo::lireoperande(Vexo::modetexte);
    if (Vexo::etatexec != 0)
        return false;
    s = cp1252::trim(Vexo::valtexte);
    return true;
}

bool entier(int32_t& v, int32_t bas, int32_t haut)
{
    double r = 0;
    if (!reel(r))
        return false;
    v = entierborne(r, bas, haut);
    return true;
}

bool reel(double& v)
{
    Vexo::lireoperande(Vexo::modenombre);
    if (Vexo::etatexec != 0)
        return false;
    v = Vexo::valnum;
    return true;
}

bool reels(int16_t n, bool tronquer)
{
    Vexo::lirenombres(n, tronquer ? 1 : 0);
    return Vexo::etatexec == 0;
}

int32_t argument(int i, int32_t bas, int32_t haut)
{
    return entierborne(Vexo::tabargs[static_cast<std::size_t>(i)], bas, haut);
}

bool resultat(double v)
{
    Vexo::rendrenombre(v);
    return Vexo::etatexec == 0;
}

bool resultattexte(const std::string& t)
{
    if (!Vexo::outils::destinationtexte())
        return false;
    Vexo::rendretexte(t);
    return Vexo::etatexec == 0;
}

} // namespace Vexo2::operandes
