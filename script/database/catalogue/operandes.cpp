/*
 * Fetches operands and hands back results through the interpreter's shared state: lireoperande
 * leaves its value in valtexte or valnum, and etatexec tells whether the statement may go on. The
 * status is tested before a value is copied out, so the caller's variable keeps its content when a
 * single-operand reader answers false.
 */
#include "script/database/catalogue/operandes.h"

#include "platform/text/cp1252.h"
#include "script/database/catalogue/nombres.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo.h"

namespace Vexo2::operandes
{

// Names and texts are read on every statement: into the caller's text, in
// place, with no copy built on the way.
bool nom(std::string& s)
{
    Vexo::lireoperande(Vexo::modetexte);
    if (Vexo::etatexec != 0)
        return false;
    nom(Vexo::valtexte, s);
    return true;
}

void nom(std::string_view t, std::string& s)
{
    // Trimmed and in lower case in one pass over the bytes.
    t = cp1252::trimmed(t);
    // Lowering maps one byte to one byte, so the final size is known before the loop.
    s.resize(t.size());
    char* d = s.data();
    for (std::size_t i = 0; i < t.size(); ++i)
        d[i] = cp1252::lower(t[i]);
}

void enminuscules(std::string& s)
{
    for (char& c : s)
        c = cp1252::lower(c);
}

bool texte(std::string& s)
{
    Vexo::lireoperande(Vexo::modetexte);
    if (Vexo::etatexec != 0)
        return false;
    s.assign(cp1252::trimmed(Vexo::valtexte));
    return true;
}

void texte(std::string_view t, std::string& s)
{
    s.assign(cp1252::trimmed(t));
}

bool entier(int32_t& v, int32_t bas, int32_t haut)
{
    // Read into a local first, so v changes only on success.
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
    // Uses what an earlier reels call left in tabargs; i must be a valid index there.
    return entierborne(Vexo::tabargs[static_cast<std::size_t>(i)], bas, haut);
}

bool resultat(double v)
{
    Vexo::rendrenombre(v);
    return Vexo::etatexec == 0;
}

bool resultattexte(const std::string& t)
{
    // Tested before the text is handed over, so a refused destination receives nothing.
    if (!Vexo::outils::destinationtexte())
        return false;
    Vexo::rendretexte(t);
    return Vexo::etatexec == 0;
}

} // namespace Vexo2::operandes
