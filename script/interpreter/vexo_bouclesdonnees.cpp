// The marking of the LOOP A whose loop holds DATATABLES K or L of
// numbers, which the passes of loops leave to the run loop: their passes
// are run by a routine of the storage letters' (bouclestables.cpp) from
// the loop's first statement. (Its code in a section of its own that the
// link script lays after all the interpreter's code, the page offset of
// what follows kept: nothing else moves.)
#include <cstddef>

#include "script/interpreter/vexo_blocappel.h"
#include "script/interpreter/vexo_bouclesdonnees.h"
#include "script/interpreter/vexo_lettres.h"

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

// A statement the storage letters' routine runs: the assignments of plain
// operands and of worked-out expressions (of no function that acts), the
// IFs of one plain number, of a comparison of a plain operand with a
// literal or of two plain operands, of plain numbers (sisimple, sicalcule),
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
        return x.comparaison != 0 || (x.cotes && x.nombrerapide == 4);
    }
    case Sorte::sisimple:
    case Sorte::sicalcule:
    case Sorte::endif:
    case Sorte::saut:
    case Sorte::commentaire:
    case Sorte::indentation:
        return true;
    case Sorte::lettredecodee:
        return tablekl(e);
    default:
        return false;
    }
}

// A statement that opens or closes a loop.
[[gnu::always_inline]] inline bool deboucle(const Enonce& e)
{
    return e.code == octetinstr(Instr::LOOP) || e.code == octetinstr(Instr::ENDLOOP);
}

} // namespace

Suite (*routinebouclesdonnees)(const Forme& f, const Enonce& premier, uint32_t& n,
                               const Enonce* commande) = nullptr;

[[gnu::noinline, gnu::section(VEXO_BOUCLES_DONNEES)]] void marquerbouclesdonnees(Forme& f) noexcept
{
    const std::size_t nombre = f.enonces.size();
    if (!routinebouclesdonnees)
        return;
    for (std::size_t k = 0; k + 2 < nombre; ++k) {
        if (f.enonces[k].sorte != Sorte::loopA)
            continue;
        // Up to its ENDLOOP A, every statement of a kind the routine runs
        // (no other loop opened or closed between), a DATATABLES K or L
        // among them.
        std::size_t j = k + 1;
        bool table = false, tous = true;
        while (j < nombre && !deboucle(f.enonces[j])) {
            table = table || tablekl(f.enonces[j]);
            tous = tous && couru(f, f.enonces[j]);
            ++j;
        }
        if (j + 1 >= nombre || j == k + 1 || !table || !tous || f.enonces[j].sorte != Sorte::endloopA)
            continue;
        // Its first statement of no step of its own yet.
        Enonce& premier = f.enonces[k + 1];
        if (k + 1 < f.etapesblocs.size() &&
            (f.etapesblocs[k + 1].sorte != PasBloc::aucun || f.etapesblocs[k + 1].origine != Sorte::octets ||
             f.etapesblocs[k + 1].premiertest != 0))
            continue;
        if (f.etapesblocs.size() < nombre)
            f.etapesblocs.resize(nombre);
        EtapeBloc& p = f.etapesblocs[k + 1];
        p = EtapeBloc{};
        p.origine = premier.sorte;
        p.premiertest = passesdonnees;
        // (The ENDLOOP A that closes it.)
        p.apres = static_cast<uint16_t>(j);
        premier.sorte = Sorte::premierbloc;
        k = j;
    }
}

} // namespace Vexo::rapide
