#include "script/compiler/stockscripts.h"

#include "script/compiler/memoire.h"

namespace Vexo
{

int16_t nbscripts = 0;
int32_t finscripts = 0;
int32_t limitescripts = 0;

static int32_t entree(int i)
{
    return repscripts + i * EntreeScript::taille;
}

void viderstock()
{
    initzones();
    nbscripts = 0;
    finscripts = zonescripts;
    limitescripts = zonescripts + taillecode;
    effacerbloc(repscripts, taillerepertoire);
    effacerbloc(zonescripts, taillecode);
}

// The store is set up lazily for callers that install before any reset.
static void assurerstock()
{
    initzones();
    if (finscripts == 0)
        viderstock();
}

int32_t adressescript(int numero)
{
    assurerstock();
    if (numero < 10 || numero > dernierscript)
        return 0;
    const int i = numero / 10 - 1;
    if (i >= nbscripts || lirecourt(entree(i) + EntreeScript::numero) == 0)
        return 0;
    return lirelong(entree(i) + EntreeScript::position);
}

int32_t adresselocale(int numero, int n)
{
    const int32_t tete = adressescript(numero);
    if (tete == 0 || n < 0 || n > 9)
        return 0;
    return tete + EnteteScript::locales + 8 * n;
}

int32_t longueurscript(int numero)
{
    const int32_t tete = adressescript(numero);
    return tete == 0 ? 0 : static_cast<uint16_t>(lirecourt(tete + EnteteScript::longueur));
}

void installescript()
{
    assurerstock();
    const int numero = lirecourt(tamponcompil + EnteteScript::numero);
    const int32_t longueur = static_cast<uint16_t>(lirecourt(tamponcompil + EnteteScript::longueur));
    if (numero < 10 || numero > dernierscript || longueur < EnteteScript::taille) {
        etatexec = 2;
        return;
    }
    const int i = numero / 10 - 1;
    // What is installed was in the compile buffer, however it came there.
    marquertamponcompil(tamponcompil, longueur);

    // Where the script goes and how long the one it replaces is. Entries
    // between the last one in use and this one become empty entries.
    int32_t place = finscripts;
    int32_t ancienne = 0;
    if (i < nbscripts) {
        place = lirelong(entree(i) + EntreeScript::position);
        if (lirecourt(entree(i) + EntreeScript::numero) != 0)
            ancienne = static_cast<uint16_t>(lirecourt(place + EnteteScript::longueur));
    }
    const int32_t ecart = longueur - ancienne;
    if (finscripts + ecart > limitescripts) {
        etatexec = 2;
        return;
    }

    // Move what lies behind the replaced script through the work area.
    const int32_t suite = place + ancienne;
    const int32_t taillesuite = finscripts - suite;
    if (ecart != 0 && taillesuite > 0) {
        copierbloc(suite, tamponcopie, taillesuite);
        copierbloc(tamponcopie, suite + ecart, taillesuite);
        for (int j = i + 1; j < nbscripts; ++j)
            ecrirelong(entree(j) + EntreeScript::position,
                       lirelong(entree(j) + EntreeScript::position) + ecart);
    }
    copierbloc(tamponcompil, place, longueur);
    if (ecart < 0)
        effacerbloc(finscripts + ecart, -ecart);
    finscripts += ecart;

    for (int j = nbscripts; j < i; ++j) {
        ecrirecourt(entree(j) + EntreeScript::numero, 0);
        ecrirelong(entree(j) + EntreeScript::position, place);
    }
    ecrirecourt(entree(i) + EntreeScript::numero, numero);
    ecrirelong(entree(i) + EntreeScript::position, place);
    if (i >= nbscripts)
        nbscripts = static_cast<int16_t>(i + 1);
}

} // namespace Vexo
