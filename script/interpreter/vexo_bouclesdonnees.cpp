// The passes of a LOOP A whose loop holds DATATABLES K or L of numbers,
// which the passes of loops leave to the run loop: marked when decoding,
// the loop's statements are run one after the other by one routine from
// its first one, each as the run loop runs it, K and L of their commonest
// shape read here as their verified routines read them
// (script/interpreter/vexo_tableslitterales.h), each ENDLOOP A back to
// the first statement made here. (Compiled without cold parts and jump
// tables, its code in a section of its own that the link script lays
// after all the interpreter's code, the page offset of what follows kept:
// nothing else moves.)
#include <cstddef>
#include <cstring>
#include <vector>

// (GCC takes the chain's first operand that nombrejoint reads for unset
// where it is only read once set: its reading answered 1.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "script/interpreter/vexo_tableslitterales.h"
#pragma GCC diagnostic pop
#include "script/interpreter/vexo_affectations.h"
#include "script/interpreter/vexo_blocappel.h"
#include "script/interpreter/vexo_bouclesdonnees.h"
#include "script/interpreter/vexo_finboucled.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_recursions.h"
#include "script/interpreter/vexo_sisimples.h"
#include "script/interpreter/vexo_tenus.h"

namespace Vexo
{
// The store's tables, which the storage letters hold: reached weakly, so
// that a program without them links (no K or L is decoded there, and no
// loop marked), and one with them loads none of their files for it.
extern std::vector<TableDonnees> tablesdonnees [[gnu::weak]];
} // namespace Vexo

#define VEXO_DONNEES_SECTION_ETAPES VEXO_BOUCLES_DONNEES
#include "script/interpreter/vexo_bouclesdonneesetapes.h"

namespace Vexo::rapide
{

namespace
{

// A DATATABLES K or L of numbers whose verified routine is installed.
[[gnu::always_inline]] inline bool tablekl(const Enonce& e)
{
    if (e.sorte != Sorte::lettredecodee || e.code != octetinstr(Instr::DATATABLES) ||
        (e.lettre != 'K' && e.lettre != 'L'))
        return false;
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e.aux)];
    return c.direct && c.verifiee;
}

// 1 for a DATATABLES K or L of numbers whose verified routine is
// installed, 2 for such a STACK J or K, 0 for any other statement. (Out
// of the marking's code, which keeps its size, in the section after it.)
[[gnu::noinline, gnu::section(VEXO_BOUCLES_PILES)]] int lettrecourue(const Enonce& e)
{
    if (tablekl(e))
        return 1;
    if (e.sorte != Sorte::lettredecodee || e.code != octetinstr(Instr::STACK) ||
        (e.lettre != 'J' && e.lettre != 'K'))
        return 0;
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e.aux)];
    return c.direct && c.verifiee ? 2 : 0;
}

// The ENDLOOP that closes the loop opened by `ouvre`: an ENDLOOP A of a
// LOOP A, or an ENDLOOP D of a LOOP D of a literal flag whose numbers are
// read straight from their places (no function called).
[[gnu::always_inline]] inline bool fermeture(const Enonce& ouvre, const Enonce& e)
{
    if (ouvre.sorte == Sorte::loopA)
        return e.sorte == Sorte::endloopA;
    return ouvre.sorte == Sorte::loopD && e.sorte == Sorte::endloopD &&
           (e.aux == finDun || e.aux == finDtous || e.aux == finDcompare);
}

// A statement the storage letters' routine runs: the assignments of plain
// operands and of worked-out expressions (of no function that acts), the
// IFs of one plain number, of a comparison of a plain operand with a
// literal or of two plain operands, of a short chain, of plain numbers
// (sisimple, sicalcule),
// ENDIF, ELSE, the comments, and DATATABLES K and L of numbers.
[[gnu::always_inline]] inline bool couru(const Forme& f, const Enonce& e)
{
    switch (e.sorte) {
    case Sorte::affectation:
        return !e.effets;
    case Sorte::affectationcalculee:
    case Sorte::affectationelement:
        return !e.effets && !f.expressions[static_cast<std::size_t>(e.aux)].effets &&
               (e.sorte == Sorte::affectationcalculee || f.operandes[e.premier].tag != tagexpression ||
                !f.expressions[static_cast<std::size_t>(f.operandes[e.premier].adresse)].effets);
    case Sorte::siunique: {
        const Operande& o = f.operandes[e.premier];
        if (o.tag != tagexpression)
            return true;
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        return x.comparaison != 0 || (x.cotes && x.nombrerapide == 4) || chainecourte(x);
    }
    case Sorte::sisimple:
    case Sorte::sicalcule:
    case Sorte::endif:
    case Sorte::saut:
    case Sorte::commentaire:
    case Sorte::indentation:
        return true;
    case Sorte::lettredecodee:
        return lettrecourue(e) != 0;
    default:
        return false;
    }
}

// A statement the routine stops before whatever it holds, for the run loop
// to run it: of none of the kinds it runs, or a decoded letter other than
// DATATABLES K and L of numbers (an assignment is of a kind it runs).
[[gnu::always_inline]] inline bool arretavant(const Enonce& e)
{
    switch (e.sorte) {
    case Sorte::affectation:
    case Sorte::affectationcalculee:
    case Sorte::affectationelement:
        return false;
    default:
        return true;
    }
}

// A statement that opens or closes a loop.
[[gnu::always_inline]] inline bool deboucle(const Enonce& e)
{
    return e.code == octetinstr(Instr::LOOP) || e.code == octetinstr(Instr::ENDLOOP);
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_BOUCLES_DONNEES)]] void marquerbouclesdonnees(Forme& f) noexcept
{
    const std::size_t nombre = f.enonces.size();
    for (std::size_t k = 0; k + 2 < nombre; ++k) {
        if (f.enonces[k].sorte != Sorte::loopA && f.enonces[k].sorte != Sorte::loopD)
            continue;
        // Up to its ENDLOOP A, every statement of a kind the routine runs
        // (no other loop opened or closed between), but for those it stops
        // before inside an IF, which most passes go round (the run loop
        // runs them, the next pass back here), a DATATABLES K or L among
        // them.
        std::size_t j = k + 1;
        bool table = false, tous = true, pile = f.enonces[k].sorte == Sorte::loopD;
        int sis = 0;
        while (j < nombre && !deboucle(f.enonces[j])) {
            const Enonce& e = f.enonces[j];
            const int l = lettrecourue(e);
            table = table || l != 0;
            pile = pile || l == 2;
            tous = tous && (couru(f, e) || (sis > 0 && arretavant(e)));
            sis += e.code == octetinstr(Instr::IF) ? 1 : e.code == octetinstr(Instr::ENDIF) ? -1 : 0;
            ++j;
        }
        if (j + 1 >= nombre || j == k + 1 || !table || !tous || !fermeture(f.enonces[k], f.enonces[j]))
            continue;
        // Its first statement, an assignment, a K or L or a comment (no IF,
        // which another IF's walk may test, nor a statement another one
        // jumps to), of no step of its own yet.
        Enonce& premier = f.enonces[k + 1];
        const Sorte s = premier.sorte;
        if ((s != Sorte::affectation && s != Sorte::affectationcalculee && s != Sorte::affectationelement &&
             s != Sorte::lettredecodee && s != Sorte::commentaire && s != Sorte::indentation) ||
            (k + 1 < f.etapesblocs.size() &&
             (f.etapesblocs[k + 1].sorte != PasBloc::aucun || f.etapesblocs[k + 1].origine != Sorte::octets ||
              f.etapesblocs[k + 1].premiertest != 0)))
            continue;
        if (f.etapesblocs.size() < nombre)
            f.etapesblocs.resize(nombre);
        // Its K and L of whole literal tables and lists marked with their
        // shape, which the routine then reads without its tests.
        for (std::size_t h = k + 1; h < j; ++h) {
            if (tablekl(f.enonces[h]))
                f.enonces[h].court = stockage::formelitterale(f, f.enonces[h]);
        }
        EtapeBloc& p = f.etapesblocs[k + 1];
        p = EtapeBloc{};
        p.origine = premier.sorte;
        p.premiertest = pile ? passespiles : passesdonnees;
        // (The ENDLOOP that closes it.)
        p.apres = static_cast<uint16_t>(j);
        premier.sorte = Sorte::premierbloc;
        k = j;
    }
}

// The routine of the loops of STACK J and K and of the LOOP Ds
// (vexo_bouclespiles.cpp).
Suite courirpiles(const Forme& f, const Enonce& premier, uint32_t& n, const Enonce* commande);

// The routine of the loops of DATATABLES K and L, after the marking in the
// file's section (vexo_bouclesdonneescorps.h).
Suite courirtables(const Forme& f, const Enonce& premier, uint32_t& n, const Enonce* commande);

#define VEXO_DONNEES_ROUTINE courirtables
#define VEXO_DONNEES_PILES 0
#define VEXO_DONNEES_SECTION VEXO_BOUCLES_DONNEES
#define VEXO_DONNEES_SECTION_SORTES VEXO_BOUCLES_DONNEES_SORTES
#include "script/interpreter/vexo_bouclesdonneescorps.h"
#undef VEXO_DONNEES_ROUTINE
#undef VEXO_DONNEES_PILES
#undef VEXO_DONNEES_SECTION
#undef VEXO_DONNEES_SECTION_SORTES

// (In the section of the second routine: the first keeps its place.)
[[gnu::noinline, gnu::section(VEXO_BOUCLES_PILES)]] Suite bouclestables(const Forme& f, const Enonce& premier,
                                                                        uint32_t& n, const Enonce* commande)
{
    const int32_t t = f.etapesblocs[static_cast<std::size_t>(&premier - f.enonces.data())].premiertest;
    if (t == passespiles)
        return courirpiles(f, premier, n, commande);
    // (A block that calls itself, by its own routine.)
    if (t == passesrecursives) [[unlikely]]
        return blocrecursif(f, premier, n, commande);
    return courirtables(f, premier, n, commande);
}

} // namespace Vexo::rapide
