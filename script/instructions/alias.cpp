// ALIAS: binds named string variables to element texts of the run-time
// window. The reads and writes through a binding are the operand routines'
// (liretextevar / ecriretextevar); this handler fills `tabliaisons` and
// switches `drapliaison`.
#include "script/instructions/hote.h"
#include "script/instructions/instructions.h"
#include "script/instructions/outils.h"

namespace Vexo
{

namespace
{

// Decodes the variable operand; true when it is a bindable variable (a
// named string variable whose slot is 1..254). The text it gave is in valtexte.
bool lirevariable(bool& liable)
{
    lireoperande(modetexte);
    if (etatexec != 0)
        return false;
    liable =
        typeoperande == typevariabletexte && indtexte >= 1 && indtexte <= 254 && numnom >= 1 && numnom <= 255;
    return true;
}

void delier()
{
    bool liable;
    if (!lirevariable(liable))
        return;
    if (liable) {
        tabliaisons[static_cast<std::size_t>(numnom)] = 0;
        tabliaisons[static_cast<std::size_t>(256 + numnom)] = 0;
    }
    rendrenombre(liable ? 1 : 0);
}

void lier()
{
    bool liable;
    if (!lirevariable(liable))
        return;
    int16_t nom = numnom;
    lirenombres(3, 1);
    if (etatexec != 0)
        return;
    int surface = static_cast<int>(borner(tabargs[0], 0, 1));
    int genre = static_cast<int>(borner(tabargs[1], 0, 10));
    if (!liable || genre == 0) {
        rendrenombre(0);
        return;
    }
    int lie = genre + (surface == 1 ? 10 : 0);
    int dernier = (genre == 6) ? 7 : std::max(0, std::min(127, hote().dernierelement(genreregistrelie(lie))));
    int index = static_cast<int>(borner(tabargs[2], 0, dernier));
    tabliaisons[static_cast<std::size_t>(nom)] = static_cast<uint8_t>(lie);
    tabliaisons[static_cast<std::size_t>(256 + nom)] = static_cast<uint8_t>(index);
    rendrenombre(1);
}

void liaison()
{
    bool liable;
    if (!lirevariable(liable))
        return;
    int lie = liable ? tabliaisons[static_cast<std::size_t>(numnom)] : 0;
    int index = liable ? tabliaisons[static_cast<std::size_t>(256 + numnom)] : 0;
    rendrenombre(lie > 10 ? 1 : 0);
    if (etatexec != 0)
        return;
    rendrenombre(lie > 10 ? lie - 10 : lie);
    if (etatexec != 0)
        return;
    rendrenombre(index);
}

// G: texts between the variable's own text and the text reading it gives.
void echanger()
{
    int mode = static_cast<int>(outils::nombre(0, 2));
    if (etatexec != 0)
        return;
    bool liable;
    if (!lirevariable(liable))
        return;
    if (!liable) {
        etatexec = etaterreur;
        return;
    }
    std::string& propre = vartextes[static_cast<std::size_t>(indtexte)];
    std::string courant = valtexte;
    switch (mode) {
    case 0:
        propre = courant;
        break;
    case 1:
        rendretexte(propre);
        break;
    default: {
        std::string ancien = propre;
        propre = courant;
        rendretexte(ancien);
        break;
    }
    }
}

} // namespace

void execalias()
{
    switch (lirelettre()) {
    case 'A':
        tabliaisons.fill(0);
        break;
    case 'B':
        delier();
        break;
    case 'C':
        lier();
        break;
    case 'D':
        liaison();
        break;
    case 'E': {
        double v = outils::nombre(0, 1);
        if (etatexec == 0)
            drapliaison = static_cast<int16_t>(v);
        break;
    }
    case 'F':
        rendrenombre(drapliaison);
        break;
    case 'G':
        echanger();
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
