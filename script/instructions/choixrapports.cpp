// CHOICE D to G with array elements among their numbers or for their
// destination (`CHOICE(E, 0, 1000, c, ln[0], ln[1], ln[2])`): the letters'
// twins among elements (installerlettreelements), run from their decoded
// form as the handler runs them. Compiled alone, its code in sections of
// its own (cmake/interprete.ld): the files of the handler and those
// compiled with them keep their code as it was.
#define VEXO_CHOIX_NOMBRES [[gnu::section("vexo.choix_rapports")]]
#include "script/instructions/choixnombres.h"

#include "script/instructions/instructions.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_nombres.h"

namespace Vexo
{

namespace
{

// Each operand checked as it is read, in the handler's order (the mode, x
// or a and b, the destination, the list), the decoder's variables left as
// the last one leaves them, then the choice written where the destination
// lies (nothing is written between the reads: the decoder takes no
// function that acts among them). False, having changed nothing but the
// decoder's variables, when a named variable holds no number or an element
// refuses its indices.
[[gnu::section("vexo.choix_rapports")]] bool choisirrapportselements(const Forme& f, const Enonce& e,
                                                                     const Operande* o)
{
    const uint8_t lettre = e.lettre;
    const int fixes = lettre == 'D' || lettre == 'E' ? 2 : 3;
    const int32_t base = baselocales;
    rapide::Lus lus(adrdest);
    double fixe[3] = {};
    int32_t place = 0; // (of an element destination)
    ListeNombres nombres;
    for (int k = 0; k < e.nops; ++k) {
        if (!lus.lire(f, o[k], base))
            return false;
        if (k > fixes)
            nombres.push_back(lus.v);
        else if (k < fixes)
            fixe[k] = lus.v;
        else
            place = lus.t.adresse;
    }
    const Operande& d = o[fixes];
    ++evenementsexternes;
    lus.finir(f, base);
    double n = borner(std::trunc(fixe[0]), 0, 31);
    double x = 0, a = 0, b = 0;
    if (fixes == 2) {
        x = fixe[1];
        n = borner(n, 0, 5);
    } else {
        a = tabargs[0] = fixe[1];
        b = tabargs[1] = fixe[2];
        n = borner(n, 0, 3);
    }
    const double v = valeurchoisie(lettre, nombres, static_cast<int>(n), x, a, b);
    if (d.tag == tagexpression)
        rapide::ecrire8(rapide::mem(), place, v);
    else
        posernombre(d, v);
    ptrinstr = e.suivant;
    return true;
}

} // namespace

VEXO_INSTALLATION void installerchoixrapports()
{
    for (const uint8_t lettre : {'D', 'E', 'F', 'G'})
        installerlettreelements(Instr::CHOICE, lettre, choisirrapportselements);
}

} // namespace Vexo
