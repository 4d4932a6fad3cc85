// The hand-over of a RETURN A to another script, run from the decoded forms.
#include "script/interpreter/vexo_relais.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "script/interpreter/vexo_courts.h"
#include "script/interpreter/vexo_nombres.h"

namespace Vexo::rapide
{

Relais relais{};

namespace
{

// The live form of the script whose head is `tete`, its number and its
// statement at its first one; nullptr when the bytes must pass that head
// (not a head, no live form or no statement there).
Forme* formerelais(int32_t tete, int16_t& numero, const Enonce*& entree)
{
    const uint8_t* m = mem();
    if (m[tete] != tagentete || m[tete + 1] != tagentete2)
        return nullptr;
    numero = mot16(tete + EnteteScript::numero);
    Forme* g = formevivante(numero);
    if (!g || g->tete != tete)
        return nullptr;
    const uint16_t j = g->indice(tete + tailleentete);
    if (j == aucunenonce)
        return nullptr;
    entree = g->enonces.data() + j;
    return g;
}

// What the hand-overs of RETURN A of the kind retourrelais found last: the
// head and number of the script handed over to, its form and first
// statement, each in the place of its statement's address (a few apart,
// for chains of hand-overs), holding while no form has changed since.
struct Connu {
    const Enonce* e = nullptr;
    uint32_t generation = 0;
    int32_t tete = 0;
    int16_t numero = 0;
    Forme* forme = nullptr;
    const Enonce* entree = nullptr;
};
Connu connus[8];

// The head passed: the script of form g, number `numero`, runs from its
// first statement `entree`.
int passertete(Forme* g, int32_t tete, int16_t numero, const Enonce* entree)
{
    scriptexec = numero;
    baselocales = tete + EnteteScript::locales;
    ptrinstr = tete + tailleentete;
    passageautorise = 0;
    relais = Relais{g, entree, positionretest()};
    return 2;
}

} // namespace

int relayer(const Forme& f, const Enonce& e, Lus& l, int32_t base)
{
    if (interieuredici())
        return -1;
    const int32_t tete = entetescript(static_cast<int32_t>(std::trunc(borner(l.v, 0, 32767))));
    int16_t numero;
    const Enonce* entree;
    Forme* g = formerelais(tete, numero, entree);
    if (!g)
        return -1;
    // Each number into that script's local as it is read, as the bytes
    // write them (a live form's head holds no statement: written without
    // telling the forms), the locals written put back when one cannot be
    // read here.
    const int32_t locales = tete + EnteteScript::locales;
    const Operande* o = f.operandes.data() + e.premier;
    double anciennes[10];
    for (int k = 1; k < e.nops; ++k) {
        const int i = k - 1;
        if (!l.lire(f, o[k], base)) {
            for (int p = 0; p < std::min(i, 10); ++p)
                ecrire8(mem(), locales + 8 * p, anciennes[p]);
            return -1;
        }
        if (i < 10) {
            anciennes[i] = lire8(mem(), locales + 8 * i);
            ecrire8(mem(), locales + 8 * i, l.v);
        }
    }
    l.finir(f, base);
    return passertete(g, tete, numero, entree);
}

int relayerlitteral(const Forme& f, const Enonce& e)
{
    Connu& c = connus[reinterpret_cast<uintptr_t>(&e) / sizeof(Enonce) % std::size(connus)];
    if (c.e != &e || c.generation != generationformes) {
        const double s = f.operandes[e.premier].valeur;
        const int32_t tete = entetescript(static_cast<int32_t>(std::trunc(borner(s, 0, 32767))));
        if (tete == 0 || e.cible == aucunenonce)
            return 0;
        Connu trouve{&e, generationformes, tete};
        trouve.forme = formerelais(tete, trouve.numero, trouve.entree);
        if (!trouve.forme)
            return -1;
        c = trouve;
    }
    if (interieuredici())
        return -1;
    const int32_t tete = c.tete;
    // The numbers' steps, each written into that script's local as it is
    // read (those written put back when an element refuses its index).
    if (!rendrecourtsselongenre(f, f.courts.data() + e.cible, baselocales, tete + EnteteScript::locales))
        return -1;
    return passertete(c.forme, tete, c.numero, c.entree);
}

} // namespace Vexo::rapide
