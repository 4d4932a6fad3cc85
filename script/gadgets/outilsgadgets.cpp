/*
 * Translates the operands of gadget statements into what the run-time window and the call routine
 * take, and back. Elements go through the registry, which settles the index before the window is
 * looked up. Colours and tags are checked first, and a refused value leaves the output colour or
 * the run untouched.
 */
#include "script/gadgets/outilsgadgets.h"

#include <cmath>

#include "platform/text/numbers.h"
#include "script/instructions/hote.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/registre.h"

namespace Vexo::gadgets
{

Element element(double conteneur, double numero, int genrefeuille)
{
    Element e;
    e.feuille = borner(conteneur, 0, 1) < 1;
    e.genre = e.feuille ? genrefeuille : genrefeuille + 1;
    e.index = assurerelement(e.genre, static_cast<int32_t>(borner(numero, -1e9, 1e9)));
    e.fenetre = fenetrechargee();
    return e;
}

double decalage(const Element& e)
{
    return e.feuille ? decalagepage : 0;
}

bool couleur(double v, gdi::Couleur& c)
{
    if (!std::isfinite(v) || v < -2147483648.0 || v > 4294967295.0)
        return false;
    // The detour through 64 bits lets both spellings of a system colour meet: -2147483633 and
    // 2147483663 both give 0x8000000F.
    const auto brut = static_cast<uint32_t>(static_cast<int64_t>(v));
    const bool rgb = v >= 0 && brut <= 0xFFFFFF;
    const bool systeme = brut >= 0x80000000u && brut <= 0x80000018u;
    if (!rgb && !systeme)
        return false;
    c = brut;
    return true;
}

double nombrecouleur(gdi::Couleur c)
{
    return static_cast<int32_t>(static_cast<uint32_t>(c));
}

std::string etiquette(double script, double bloc)
{
    return numtext::text(std::trunc(script)) + ":" + numtext::text(std::trunc(bloc));
}

namespace
{
// A number as the call routine takes it: 32-bit, then its low 16 bits.
int16_t court(double v)
{
    // Only the low half survives: 70000 becomes 4464.
    int32_t r = 0;
    numtext::toInt32(std::trunc(v), r);
    return static_cast<int16_t>(static_cast<uint16_t>(r));
}
} // namespace

bool tirer(const std::string& tag)
{
    double script = 0, bloc = 0;
    if (!lireetiquettearrondie(tag, script, bloc) || script == 0)
        return false;
    // The step is taken here, so a handler that stepped again after true would pass over one
    // statement too many.
    passerenonce();
    execcall(1, court(script), court(bloc));
    return true;
}

} // namespace Vexo::gadgets
