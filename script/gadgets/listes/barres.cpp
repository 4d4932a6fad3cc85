#include "script/gadgets/listes/barres.h"

#include "platform/forms/controlarray.h"
#include "script/instructions/hote.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/evenements.h"
#include "start/genres.h"

#include <optional>

namespace Vexo::barres
{

using namespace gadgets;

namespace
{
std::optional<gdi::Couleur> fond;
}

bool appeler(double script, double bloc)
{
    // The script as the call takes it: 32-bit, then its low 16 bits.
    const auto s = static_cast<int16_t>(static_cast<uint16_t>(entier(script)));
    if (s == 0)
        return false;
    int32_t b = 0;
    evenements::bloclarge(bloc, b);
    passerenonce();
    execcall(1, s, b);
    return true;
}

bool appeler(const std::string& tag)
{
    double script = 0, bloc = 0;
    if (!lireetiquettearrondie(tag, script, bloc))
        return false;
    return appeler(script, bloc);
}

bool fondbarres(double couleur)
{
    gdi::Couleur c = 0;
    if (!gadgets::couleur(couleur, c))
        return false;
    fond = c;
    FrmVexo1* f = fenetrechargee();
    for (int genre : {genres::toolb, genres::ftoolb, genres::ltoolb, genres::lltoolb}) {
        forms::ControlArrayBase* t = f ? f->tableau(genre) : nullptr;
        for (int i : t ? t->indices() : std::vector<int>{})
            t->membre(i)->setBackColor(c);
    }
    return true;
}

bool fondbarresdonne(gdi::Couleur& c)
{
    if (fond)
        c = *fond;
    return fond.has_value();
}

} // namespace Vexo::barres
