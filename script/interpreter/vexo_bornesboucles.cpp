// The loops run pass after pass that hold MATHTOOLS K (a letter of
// numbers, whose routine switches the assignments' bounding). The passes
// start only with the bounding off (passesdeboucle); within them a K may
// switch it on and off again, and M change its bounds. Each assignment of
// such a loop into a named variable or a local then hands its value
// (Mouvement::deposer) to a call the passes make (Mouvement::appeler,
// appelerenligne: bornerenligne), which writes it bounded as the bounding
// stands when it runs and answers the raw value: what the passes keep of
// it, which laisser bounds again when they stop (the bounding then as it
// was when the assignment ran last, unless a K or M ran after it, which
// leaves its own value). An assignment into an element stops the passes
// and runs on its own; so does every statement they stop before, calls and
// searches among them, which they never make themselves in such a loop
// (they would run the block's assignments unbounded).
// Worked out once a decoding, after the loops' moves are made
// (construireboucles); the passes' own code stays as it was.
//
// In sections of their own after all the program's other code: it moves no
// other routine. The work of the decoding, which every program's start runs,
// lies in one, the routine the passes call in the other, so that the start
// can map the first without the second (cmake/demarrage.sh).
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_corps.h"
#include "script/interpreter/vexo_interne.h"

#define VEXO_BORNES_BOUCLES "bornes_boucles"
#define VEXO_BORNES_DECODAGE "bornes_decodage"

namespace Vexo::rapide
{

namespace
{

// True when step p of a loop is MATHTOOLS K as a letter of numbers.
[[gnu::section(VEXO_BORNES_DECODAGE)]] bool bornage(const Forme& f, const EtapeCorps& p)
{
    if (p.geste != Geste::lettre)
        return false;
    const Enonce& e = f.enonces[p.enonce];
    return e.sorte >= Sorte::commande && static_cast<Instr>(e.code) == Instr::MATHTOOLS && e.lettre == 'K';
}

// True when m jumps to the move of its saut (vexo_corps.cpp, mouvementsde).
[[gnu::section(VEXO_BORNES_DECODAGE)]] bool saute(Mouvement m)
{
    return m == Mouvement::si || m == Mouvement::siretest || m == Mouvement::sitenu ||
           m == Mouvement::sitenuretest || m == Mouvement::sisinon || m == Mouvement::sisinonretest ||
           m == Mouvement::sicandidat || m == Mouvement::sinonrien || m == Mouvement::sauter ||
           m == Mouvement::siun || m == Mouvement::siunretest || m == Mouvement::bond ||
           m == Mouvement::bouclerC || m == Mouvement::quitter;
}

// The moves of a loop (from `debut` to `fin` in f.mouvements) made those
// of a loop that holds a K, its ENDLOOP's first move found again; answers
// how many moves it gained.
[[gnu::section(VEXO_BORNES_DECODAGE)]] std::size_t bornercorps(Forme& f, Corps& corps, std::size_t debut,
                                                               std::size_t fin)
{
    const EtapeCorps* const etapes = f.etapes.data() + corps.premiere;
    // The check of a K's letter (its first move).
    MouvementCorps k0{};
    for (std::size_t k = debut; k < fin; ++k) {
        if (f.mouvements[k].sorte == Mouvement::verifier && bornage(f, etapes[f.mouvements[k].etape]))
            k0 = f.mouvements[k];
    }
    std::vector<MouvementCorps> v;
    v.reserve(fin - debut + corps.nombre);
    // Where each old move lies now.
    std::vector<uint32_t> ou(fin - debut + 1);
    for (std::size_t k = debut; k < fin; ++k) {
        ou[k - debut] = static_cast<uint32_t>(v.size());
        const MouvementCorps& g = f.mouvements[k];
        if (g.sorte == Mouvement::versvariable || g.sorte == Mouvement::verslocale) {
            v.push_back(MouvementCorps{Mouvement::deposer, g.etape, 0, 0, 0, 0});
            v.push_back(MouvementCorps{Mouvement::appeler, g.etape, 0, 0, 0, 0});
        } else if (g.sorte == Mouvement::verselement || g.sorte == Mouvement::versdestination) {
            v.push_back(MouvementCorps{Mouvement::arreter, g.etape, 0, 0, 0, 0});
        } else if (g.sorte == Mouvement::arreter && etapes[g.etape].geste == Geste::arret) {
            // (a statement the passes stop before, a call among them: the
            // check of K's letter of another truncation, which never holds
            // and which marquerappels leaves as it is)
            MouvementCorps arret = k0;
            arret.etape = g.etape;
            arret.adresse = k0.adresse != 0 ? 0 : 1;
            v.push_back(arret);
        } else {
            v.push_back(g);
        }
    }
    ou[fin - debut] = static_cast<uint32_t>(v.size());
    for (MouvementCorps& g : v) {
        if (saute(g.sorte))
            g.saut = static_cast<uint16_t>(ou[g.saut]);
    }
    corps.fin = ou[corps.fin];
    const std::size_t gagnes = v.size() - (fin - debut);
    f.mouvements.erase(f.mouvements.begin() + static_cast<std::ptrdiff_t>(debut),
                       f.mouvements.begin() + static_cast<std::ptrdiff_t>(fin));
    f.mouvements.insert(f.mouvements.begin() + static_cast<std::ptrdiff_t>(debut), v.begin(), v.end());
    return gagnes;
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_BORNES_DECODAGE)]] void bornerboucles(Forme& f)
{
    for (std::size_t c = 0; c < f.corps.size(); ++c) {
        Corps& corps = f.corps[c];
        const EtapeCorps* const etapes = f.etapes.data() + corps.premiere;
        bool borne = false;
        for (int k = 0; k < corps.nombre && !borne; ++k)
            borne = bornage(f, etapes[k]);
        if (!borne)
            continue;
        // (each loop's moves run up to the next loop's first one)
        const std::size_t debut = corps.mouvements;
        const std::size_t fin = c + 1 < f.corps.size() ? f.corps[c + 1].mouvements : f.mouvements.size();
        const std::size_t gagnes = bornercorps(f, corps, debut, fin);
        for (std::size_t j = c + 1; j < f.corps.size(); ++j)
            f.corps[j].mouvements += static_cast<uint32_t>(gagnes);
    }
    // (then the loops' MATHTOOLS D and E that the passes make: in a loop
    // that holds a K, their moves are the K's check, left as they are)
    marquerformules(f);
}

// The assignment that the passes hand to appelerenligne in such a loop
// (its value deposited in appelpasses.plan[0]) written bounded, the
// statement counted, its raw value answered; nothing done (the passes stop
// before it, and it runs on its own) when the passes would stop after it
// for the watch or its variable holds no number.
[[gnu::noinline, gnu::section(VEXO_BORNES_BOUCLES)]] double bornerenligne()
{
    const Enonce& e = *appelpasses.e;
    const uint32_t n = appelpasses.compte;
    // (the passes go on after a call without looking at the watch: not the
    // statement after which they stop for it, the last before it falls)
    if (veilledue(n + 2))
        return 0;
    const Operande& d = appelpasses.f->operandes[e.premier];
    uint8_t* const m = mem();
    const int32_t a = d.tag == taglocale ? baselocales + d.adresse : d.adresse;
    if (d.tag != taglocale && m[a - 2] != genrenombre)
        return 0;
    const double h = appelpasses.plan[0];
    // (the raw value written, as the statement writes it)
    const double v = appliquerfiltre(h);
    if (d.tag != taglocale)
        m[a - 1] = tagnombre;
    ecrire8(m, a, v);
    appelpasses.compte = n + 1;
    return h;
}

} // namespace Vexo::rapide
