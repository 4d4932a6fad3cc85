// The IF whose last number reads elements, run by the passes of its loop
// (vexo_corps.cpp, construirecorpselements): the checks of its shape and
// its moves, made when decoding. (A file of its own, its routines after all
// the interpreter's code, cmake/interprete.ld: in vexo_corps.cpp, they
// changed how the decoder's routines there were compiled.)
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_controleselements.h"
#include "script/interpreter/vexo_corps.h"

#include <vector>

namespace Vexo
{

// True when the move m reads into the value an element of one index, plain
// (Mouvement::valeurelementnombre ...) or worked out into the value before
// it (Mouvement::elementvaleur).
[[gnu::section(VEXO_PASSES_ELEMENTS)]] bool elementunique(Mouvement m)
{
    return m == Mouvement::valeurelementnombre || m == Mouvement::valeurelementvariable ||
           m == Mouvement::valeurelementlocale || m == Mouvement::elementvaleur;
}

// The last move of v that reads an element of one index into the value
// (elementunique), or v.size() when none does, or when a move after it
// reads another element.
[[gnu::section(VEXO_PASSES_ELEMENTS)]] std::size_t dernierelement(const std::vector<MouvementCorps>& v)
{
    std::size_t l = v.size();
    for (std::size_t k = 0; k < v.size(); ++k) {
        const Mouvement m = v[k].sorte;
        if (elementunique(m))
            l = k;
        else if (m == Mouvement::elementnombre || m == Mouvement::elementvariable ||
                 m == Mouvement::elementlocale || m == Mouvement::element2nombre ||
                 m == Mouvement::element2variable || m == Mouvement::element2locale ||
                 m == Mouvement::element2valeurnombre || m == Mouvement::element2valeurvariable ||
                 m == Mouvement::element2valeurlocale || m == Mouvement::elementpile)
            l = v.size();
    }
    return l;
}

// True when the move m may follow the last element that the last number of
// such an IF reads: literals, locals, named variables (whose kind it
// checks: when one holds no number the passes stop before the IF, which
// the run loop then reads as a whole, as they do when the element itself
// falls outside its array), the values kept aside and the operators and
// comparisons that join them.
[[gnu::section(VEXO_PASSES_ELEMENTS)]] bool sansverification(Mouvement m)
{
    switch (m) {
    case Mouvement::nombre:
    case Mouvement::variable:
    case Mouvement::locale:
    case Mouvement::plusnombre:
    case Mouvement::plusvariable:
    case Mouvement::pluslocale:
    case Mouvement::moinsnombre:
    case Mouvement::moinsvariable:
    case Mouvement::moinslocale:
    case Mouvement::foisnombre:
    case Mouvement::foisvariable:
    case Mouvement::foislocale:
    case Mouvement::divisenombre:
    case Mouvement::divisevariable:
    case Mouvement::diviselocale:
    case Mouvement::garder:
    case Mouvement::garderdeux:
    case Mouvement::relever:
    case Mouvement::avecplus:
    case Mouvement::avecmoins:
    case Mouvement::avecfois:
    case Mouvement::avecdivise:
    case Mouvement::entreegal:
    case Mouvement::entredifferent:
    case Mouvement::entreinferieur:
    case Mouvement::entresuperieur:
    case Mouvement::entreinfegal:
    case Mouvement::entresupegal:
    case Mouvement::egal:
    case Mouvement::different:
    case Mouvement::inferieur:
    case Mouvement::superieur:
    case Mouvement::infegal:
    case Mouvement::supegal:
    case Mouvement::oppose:
        return true;
    default:
        return false;
    }
}

// True when the innermost loop around statement k (LOOP A, D or G up to its
// ENDLOOP) holds nothing but statements of the kinds the passes run
// (vexo_corps.cpp, sortecorps, and the loop letters) and CALL B, which they
// stop before: no loop, no IF G, no other command, call, search or string
// operation, which the decoder then decides of from the loop's IF steps
// (a CALL A the passes make, a conditional call they decide: whether it
// lies in a branch of an IF).
[[gnu::section(VEXO_PASSES_ELEMENTS)]] bool bouclesansarret(const Forme& f, std::size_t k)
{
    auto ferme = [](const Enonce& s) { return static_cast<Instr>(s.code) == Instr::ENDLOOP; };
    auto prise = [](const Enonce& s) {
        switch (s.sorte) {
        case Sorte::indentation:
        case Sorte::commentaire:
        case Sorte::endif:
        case Sorte::data:
        case Sorte::saut:
        case Sorte::sortieboucle:
        case Sorte::si:
        case Sorte::siunique:
        case Sorte::affectation:
        case Sorte::affectationcalculee:
        case Sorte::affectationelement:
        case Sorte::lettrenombres:
        case Sorte::callB:
            return true;
        case Sorte::lettreboucle:
            return static_cast<Instr>(s.code) == Instr::LOOP && s.lettre != 'A' && s.lettre != 'D' &&
                   s.lettre != 'G';
        default:
            return false;
        }
    };
    auto ouvre = [](const Enonce& s) {
        return static_cast<Instr>(s.code) == Instr::LOOP &&
               (s.lettre == 'A' || s.lettre == 'D' || s.lettre == 'G');
    };
    std::size_t debut = k;
    for (; debut > 0 && !ouvre(f.enonces[debut - 1]); --debut) {
        if (!prise(f.enonces[debut - 1]))
            return false;
    }
    if (debut == 0)
        return false;
    for (std::size_t j = k + 1; j < f.enonces.size(); ++j) {
        const Enonce& s = f.enonces[j];
        if (ferme(s))
            return true;
        if (!prise(s))
            return false;
    }
    return false;
}

// The moves of the IF step k of a loop (its moves w[debut .. fin)) whose
// last number reads elements (nombresaelements), pushed onto v, made for
// its leavings to be found where the step of a statement the passes stop
// before hands them (Geste::arret: laisserappel, vexo_passes.cpp, which
// gets jointes[k]): the value of each number but the last into
// jointes[k][j]; the index of the last element that the last number reads
// worked out (its checks) into jointes[k][3], then the element of that
// index read (its array: tableaudernier); the moves after it as they
// were. Where each move of the step lies in v, into ou
// (from the loop's first move of w, origine).
[[gnu::section(VEXO_PASSES_ELEMENTS)]] void mouvementssielements(const std::vector<MouvementCorps>& w,
                                                                 std::size_t debut, std::size_t fin,
                                                                 std::size_t origine, int nombres,
                                                                 std::vector<MouvementCorps>& v,
                                                                 std::vector<uint16_t>& ou)
{
    const auto etape = w[debut].etape;
    auto ajouter = [&](Mouvement m, int32_t adresse, int32_t index, double valeur) {
        v.push_back(MouvementCorps{m, etape, 0, adresse, index, valeur});
    };
    // (the last number's moves start after the test of the one before)
    std::size_t dernier = debut;
    int tests = 0;
    for (std::size_t k = debut; k < fin; ++k) {
        if (w[k].sorte == Mouvement::premiertest || w[k].sorte == Mouvement::cumul) {
            if (++tests == nombres - 1)
                dernier = k + 1;
        }
    }
    std::size_t l = fin;
    for (std::size_t k = dernier; k < fin; ++k) {
        if (elementunique(w[k].sorte))
            l = k;
    }
    int j = 0;
    const std::size_t premier = v.size();
    for (std::size_t k = debut; k < fin; ++k) {
        const MouvementCorps& g = w[k];
        ou[k - origine] = static_cast<uint16_t>(v.size());
        if ((g.sorte == Mouvement::premiertest || g.sorte == Mouvement::cumul) && j < nombres - 1)
            ajouter(Mouvement::deposer, 0, j++, 0);
        if (k != l) {
            v.push_back(g);
            continue;
        }
        // The index read as the element's own move reads it (a named
        // variable's kind checked), or worked out into the value before it,
        // kept, then the element of the value.
        if (g.sorte == Mouvement::elementvaleur) {
            ajouter(Mouvement::deposer, 0, 3, 0);
            v.push_back(g);
            continue;
        }
        if (g.sorte == Mouvement::valeurelementnombre)
            ajouter(Mouvement::nombre, 0, 0, g.valeur);
        else if (g.sorte == Mouvement::valeurelementvariable)
            ajouter(Mouvement::variable, g.index, 0, 0);
        else
            ajouter(Mouvement::locale, g.index, 0, 0);
        ajouter(Mouvement::deposer, 0, 3, 0);
        ajouter(Mouvement::elementvaleur, g.adresse, 0, 0);
    }
    // (its numbers that compare an element with a literal: one move each)
    testerelements(v, premier, ou.data() + (debut - origine), fin - debut);
}

// The array of the last element that the last number of such an IF e
// reads: the last element of its steps, which are those of one index,
// plain or worked out into the value (Calcul::element of one number), there
// (nombresaelements, dernierelement: no element is read after it).
[[gnu::section(VEXO_PASSES_ELEMENTS)]] int32_t tableaudernier(const Forme& f, const Enonce& e)
{
    const Operande& o = f.operandes[e.premier + e.nops - 1u];
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    const PasCalcul* c = f.rapides.data() + x.rapide;
    int32_t tableau = 0;
    for (int k = 0; k < x.nombrerapide; ++k) {
        if ((c[k].sorte >= Calcul::elementnombre && c[k].sorte <= Calcul::elementlocale) ||
            (c[k].sorte == Calcul::element && c[k].n == 1))
            tableau = c[k].adresse;
    }
    return tableau;
}

// The moves of the loops of f without their modes (Mouvement::mode) where
// all of them say that every test must hold, and no flag worked out at each
// pass (Mouvement::drapeau: ENDLOOP D, LOOP E) says otherwise: the passes
// start with all of them to hold (vexo_passes.cpp, `tous`). Each jump of such
// a loop to where the move it led to then lies, its ENDLOOP's first move
// and the loops after it likewise.
[[gnu::cold, gnu::section(VEXO_MODES_DECODAGE)]] void sansmodes(Forme& f)
{
    auto saute = [](Mouvement m) {
        return m == Mouvement::si || m == Mouvement::siretest || m == Mouvement::sitenu ||
               m == Mouvement::sitenuretest || m == Mouvement::sisinon || m == Mouvement::sisinonretest ||
               m == Mouvement::sicandidat || m == Mouvement::sinonrien || m == Mouvement::sauter ||
               m == Mouvement::siun || m == Mouvement::siunretest || m == Mouvement::bond;
    };
    std::vector<MouvementCorps>& v = f.mouvements;
    std::size_t ote = 0; // the modes taken out of the loops before
    for (std::size_t c = 0; c < f.corps.size(); ++c) {
        Corps& corps = f.corps[c];
        const std::size_t fin = c + 1 < f.corps.size() ? f.corps[c + 1].mouvements : v.size();
        corps.mouvements -= static_cast<uint32_t>(ote);
        MouvementCorps* const w = v.data() + corps.mouvements;
        const std::size_t n = fin - ote - corps.mouvements;
        // (the moves up to the k-th less the modes among them)
        auto avant = [&](std::size_t k) {
            std::size_t a = k;
            for (std::size_t j = 0; j < k; ++j)
                a -= w[ote + j].sorte == Mouvement::mode ? 1 : 0;
            return a;
        };
        bool modes = false, autres = false, tests = false;
        for (std::size_t k = 0; k < n; ++k) {
            const MouvementCorps& g = w[ote + k];
            modes = modes || g.sorte == Mouvement::mode;
            autres = autres || g.sorte == Mouvement::drapeau || (g.sorte == Mouvement::mode && g.valeur == 0);
            tests = tests || g.sorte == Mouvement::testelement || g.sorte == Mouvement::testelement2;
        }
        // (a loop of tests of elements run by the passes that make them)
        if (tests)
            f.enonces[f.etapes[corps.premiere + corps.nombre - 1u].enonce].court |= rapide::testsdeux;
        if (modes && !autres) {
            for (std::size_t k = 0; k < n; ++k) {
                MouvementCorps& g = w[ote + k];
                if (saute(g.sorte) && g.saut <= n)
                    g.saut = static_cast<uint16_t>(avant(g.saut));
            }
            corps.fin = static_cast<uint32_t>(avant(corps.fin));
        }
        // (the loop's moves where they now lie)
        std::size_t j = 0;
        for (std::size_t k = 0; k < n; ++k) {
            if (!(modes && !autres && w[ote + k].sorte == Mouvement::mode))
                w[j++] = w[ote + k];
        }
        ote += n - j;
    }
    v.erase(v.end() - static_cast<std::ptrdiff_t>(ote), v.end());
    // (then the LOOP E of a comparison, which none of the loops' building
    // reads again: vexo_boucles.cpp)
    marquersautscompares(f);
}

} // namespace Vexo
