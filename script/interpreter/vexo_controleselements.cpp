// The numbers of an IF of several numbers that compare an element with a
// literal, `g[u, v] = 1` or `t[v] < 0`, made into one move each for the
// passes (Mouvement::testelement, testelement2; vexo_controleselements.h), and the
// passes of the loops whose IF steps hold them: the passes of
// vexo_passes.cpp compiled again with those moves, in a section of their
// own with the routines of that file they call (in a file of their own, as
// those of the pairs of letters of pixels: the other loops' passes keep
// their code, where those moves stop the passes), with the routine that
// holds the head of an array of two indices for them. (The decoding's
// routines in the section of what the passes make of an IF whose last
// number reads elements: all after the interpreter's code, they move none
// of its routines. One file, with one start-up routine among the
// program's.)
#define VEXO_PAIRESSEULES 1
#define VEXO_TESTSSEULS 1
#define passesdeboucle passesdetests
#include "script/interpreter/vexo_passes.cpp"
#undef passesdeboucle
#include "script/interpreter/vexo_laisserappelcopies.h"

namespace Vexo::rapide
{

// (a section apart from that of the routines: that of a template's code is
// of another type)
template [[gnu::section("vexo.passes_tests"), gnu::aligned(128), gnu::flatten]] Tour
passesdetests<false>(const Forme&, const Enonce&, uint32_t&, const Enonce*&, const Enonce*&, uint32_t);

} // namespace Vexo::rapide

namespace Vexo
{

namespace rapide
{

[[gnu::noinline, gnu::section(VEXO_PASSES_DEUX)]] int32_t placetenue2lente(const uint8_t* m, int32_t nom,
                                                                           double x, double y, Tableau2& t)
{
    t.nom = 0;
    const int32_t a = placeelement2tete(m, nom, x, y);
    // Held only when placeelement2tete reads it from its head (numeric, of
    // two indices, its bounds not negative) and every element lies in the
    // arrays' zone: each element then found from the bounds alone.
    if (m[nom - 2] != genretableaunombres || m[nom] != 2)
        return a;
    int32_t donnees;
    std::memcpy(&donnees, m + nom + 8, 4);
    const uint32_t debut = static_cast<uint32_t>(donnees) - static_cast<uint32_t>(zonetableaux);
    if (debut > tailletableaux - 6)
        return a;
    int16_t b[3];
    std::memcpy(b, m + donnees, 6);
    if ((b[0] | b[1]) < 0)
        return a;
    const int64_t pas = static_cast<int64_t>(b[2]) + 1;
    const int64_t dernier = (static_cast<int64_t>(b[0]) * (b[1] + 1) + b[1]) * pas;
    if (pas <= 0 || static_cast<int64_t>(debut) + 6 + 8 * dernier + 8 > tailletableaux)
        return a;
    t.donnees = donnees;
    std::memcpy(&t.tete, m + donnees, 8);
    t.premier = zonetableaux + static_cast<int32_t>(debut) + 6;
    t.pas = static_cast<int32_t>(8 * pas);
    t.ligne = static_cast<int32_t>(8 * pas * (b[1] + 1));
    t.b0 = static_cast<uint64_t>(b[0]);
    t.b1 = static_cast<uint64_t>(b[1]);
    t.nom = nom;
    return a;
}

} // namespace rapide

namespace
{

bool comparaison(Mouvement m)
{
    return m >= Mouvement::egal && m <= Mouvement::supegal;
}

// The bits of saut that hold for each comparison (vexo_controleselements.h), in
// the order of VEXO_COMPARAISONS: by the rank 0 (NaN), 1 (<), 2 (>), 3 (=).
constexpr uint16_t vrais[] = {1u << 3, 1u << 0 | 1u << 1 | 1u << 2, 1u << 1,
                              1u << 2, 1u << 1 | 1u << 3,           1u << 2 | 1u << 3};

uint16_t vraisde(Mouvement m)
{
    return vrais[static_cast<int>(m) - static_cast<int>(Mouvement::egal)];
}

// The move after a number's moves: its first test (testpremier into
// saut), a test after it, or none, the IF's last move testing the only
// number (as a first one).
bool suitetest(const MouvementCorps& g, uint16_t& saut)
{
    if (g.sorte == Mouvement::premiertest || g.sorte == Mouvement::siun || g.sorte == Mouvement::siunretest)
        saut |= rapide::testpremier;
    return g.sorte == Mouvement::premiertest || g.sorte == Mouvement::cumul || g.sorte == Mouvement::siun ||
           g.sorte == Mouvement::siunretest;
}

} // namespace

[[gnu::section(VEXO_PASSES_DEUX)]] void testerelements(std::vector<MouvementCorps>& v, std::size_t debut,
                                                       uint16_t* ou, std::size_t nombre)
{
    using namespace rapide;
    std::vector<MouvementCorps> w;
    // Where each move of v from debut went, in w.
    std::vector<std::size_t> vers(v.size() - debut + 1);
    std::size_t k = debut;
    while (k < v.size()) {
        const std::size_t reste = v.size() - k;
        const MouvementCorps& g = v[k];
        const std::size_t ici = w.size();
        // A number before the last one: the element of a variable or a local
        // (of one index, or of two, the first the value), compared, its result
        // kept, then tested.
        const bool un =
            g.sorte == Mouvement::valeurelementvariable || g.sorte == Mouvement::valeurelementlocale;
        const bool deux =
            g.sorte == Mouvement::element2valeurvariable || g.sorte == Mouvement::element2valeurlocale;
        if ((un || deux) && reste >= 4 && comparaison(v[k + 1].sorte) &&
            v[k + 2].sorte == Mouvement::deposer && v[k + 2].index < 3 &&
            (v[k + 3].sorte == Mouvement::premiertest || v[k + 3].sorte == Mouvement::cumul)) {
            uint16_t saut = static_cast<uint16_t>(vraisde(v[k + 1].sorte) | v[k + 2].index << testrang);
            suitetest(v[k + 3], saut);
            if (g.sorte == Mouvement::valeurelementlocale || g.sorte == Mouvement::element2valeurlocale)
                saut |= testlocale;
            w.push_back(MouvementCorps{un ? Mouvement::testelement : Mouvement::testelement2, g.etape, saut,
                                       g.adresse, g.index, v[k + 1].valeur});
            for (std::size_t q = 0; q < 4; ++q)
                vers[k - debut + q] = ici;
            k += 4;
            continue;
        }
        // The last number (mouvementssielements): its index read and kept,
        // its element read, compared, then tested (or not: the IF's last
        // move tests it).
        uint16_t saut = 0;
        if ((g.sorte == Mouvement::variable || g.sorte == Mouvement::locale) && reste >= 5 &&
            v[k + 1].sorte == Mouvement::deposer && v[k + 1].index == 3 &&
            v[k + 2].sorte == Mouvement::elementvaleur && comparaison(v[k + 3].sorte) &&
            suitetest(v[k + 4], saut)) {
            saut |= static_cast<uint16_t>(vraisde(v[k + 3].sorte) | testindice | 2 << testrang);
            if (g.sorte == Mouvement::locale)
                saut |= testlocale;
            w.push_back(MouvementCorps{Mouvement::testelement, g.etape, saut, v[k + 2].adresse, g.adresse,
                                       v[k + 3].valeur});
            const std::size_t pris =
                v[k + 4].sorte == Mouvement::siun || v[k + 4].sorte == Mouvement::siunretest ? 4 : 5;
            for (std::size_t q = 0; q < pris; ++q)
                vers[k - debut + q] = ici;
            k += pris;
            continue;
        }
        vers[k - debut] = ici;
        w.push_back(g);
        ++k;
    }
    vers[v.size() - debut] = w.size();
    for (std::size_t q = 0; q < nombre; ++q) {
        if (ou[q] >= debut && ou[q] <= v.size())
            ou[q] = static_cast<uint16_t>(debut + vers[ou[q] - debut]);
    }
    v.resize(debut);
    v.insert(v.end(), w.begin(), w.end());
}

} // namespace Vexo
