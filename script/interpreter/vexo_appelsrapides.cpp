// The calls and returns of a shape the decoder recognised, run with the
// reads of that shape only.
#include "script/interpreter/vexo_lecture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>

#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_appelssi.h"
#include "script/interpreter/vexo_bouclecourtef.h"
#include "script/interpreter/vexo_courts.h"
#include "script/interpreter/vexo_lecturelegere.h"
#include "script/interpreter/vexo_nombres.h"
#include "script/interpreter/vexo_relais.h"
#include "script/interpreter/vexo_tenus.h"

namespace Vexo::rapide
{

Traces sanstraces;

namespace
{

// The place among the numbers of f's first statement, a SUBROUTINE of
// numbers, of the first one that holds the literal key k, or aucunenonce.
uint16_t cledebloc(const Forme& f, const Operande& k)
{
    if (k.tag != tagnombre || f.enonces.empty() || f.enonces[0].sorte != Sorte::subroutineconstante)
        return aucunenonce;
    const Enonce& s = f.enonces[0];
    for (int j = 0; j < s.nops; ++j) {
        if (tientcle(f.operandes[s.premier + j], k.valeur))
            return static_cast<uint16_t>(j);
    }
    return aucunenonce;
}

bool plain(const Operande& o)
{
    return o.tag == tagnombre || o.tag == tagvariable || o.tag == taglocale || o.tag == 0;
}

// A comparison of a plain operand with a literal, nothing else.
bool comparaisonseule(const Forme& f, const Operande& o)
{
    return o.tag == tagexpression && f.expressions[static_cast<std::size_t>(o.adresse)].comparaison != 0;
}

// A number that the joined reader reads whole (calculjointsur), a
// comparison of a plain operand with a literal, or a plain operand.
bool leger(const Forme& f, const Operande& o)
{
    if (o.tag != tagexpression)
        return plain(o);
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    return x.comparaison != 0 || (x.chaine && !x.elements && x.nombrerapide <= 4);
}

// An expression that calculjointde works out whole: a plain operand, then
// at most two steps joined to a literal, a variable or a local (an
// operator, MOD by a whole literal, a comparison with a literal), nothing
// that reads an element or calls a function (`MOD(i, 5)`, `MOD(V1, 3) =
// 0`, `k * 2 + 1`). (Read when decoding, as those below: in the section of
// the calls' roads, where it moves no other routine.)
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool jointseul(const Forme& f, const Operande& o)
{
    if (o.tag != tagexpression)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    if (!x.chaine || x.elements || x.effets || x.comparaison != 0 || x.nombrerapide < 2 || x.nombrerapide > 4)
        return false;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    if (c[0].sorte != Calcul::nombre && c[0].sorte != Calcul::variable && c[0].sorte != Calcul::locale)
        return false;
    for (int k = 1; k + 1 < x.nombrerapide; ++k) {
        switch (c[k].sorte) {
#define VEXO_JOINT_SEUL(nom) case Calcul::nom:
            VEXO_OPERATEURS_JOINTS(VEXO_JOINT_SEUL)
#undef VEXO_JOINT_SEUL
#define VEXO_COMPARE_SEUL(nom, test) case Calcul::nom##nombre:
            VEXO_COMPARAISONS(VEXO_COMPARE_SEUL)
#undef VEXO_COMPARE_SEUL
        case Calcul::restenombre:
            break;
        default:
            return false;
        }
    }
    return c[x.nombrerapide - 1].sorte == Calcul::fin;
}

// A number the conditional calls' road of CALL A reads whole by its steps
// (appelcomparejoint, appelsiplat): a plain operand, a comparison of one
// with a literal, or a chain of joined steps (jointseul).
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool joint(const Forme& f, const Operande& o)
{
    return plain(o) || comparaisonseule(f, o) || jointseul(f, o);
}

// For the CALL D or E e of a literal code (and D of a literal script) whose
// other numbers are not all plain, of numbers o: Enonce::court
// comparesjoints when each of them is one the road of CALL A reads by its
// steps (joint), with suiteplate when those after the comparison are all
// literals, named variables or locals, the place among them of the last
// one that names a place and platsverifies then as comparaisonlitterale
// has them; else 0.
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] void comparesjointesde(const Forme& f, Enonce& e,
                                                                        const Operande* o)
{
    e.court = 0;
    if (!std::all_of(o + 1, o + e.nops, [&](const Operande& n) { return joint(f, n); }))
        return;
    const int entetes = entetesappel(e.sorte);
    uint8_t c = comparesjoints | suiteplate;
    for (int k = entetes; k < e.nops; ++k) {
        if (o[k].tag != tagnombre && o[k].tag != tagvariable && o[k].tag != taglocale) {
            c = comparesjoints;
            break;
        }
        if (o[k].tag != tagnombre)
            c = static_cast<uint8_t>((c & ~placesuite) | (k + 1));
        if (o[k].tag == tagvariable)
            c |= platsverifies;
    }
    e.court = c;
}

// Enonce::cible of the CALL D or E e of a literal code (and D of a literal
// script), of numbers o, its code truncated: the comparison it makes
// (0 .. 5, as comparercode reads the code), with comparesplates
// when its other numbers are all literals, named variables or locals,
// Enonce::court then as platsverifies tells; else Enonce::court
// comparesjoints when each of them is one the road of CALL A reads (joint).
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] uint16_t comparaisonlitterale(const Forme& f, Enonce& e,
                                                                               const Operande* o, double code)
{
    const auto comparaison = static_cast<uint16_t>(borner(code, 0, 5));
    const int entetes = entetesappel(e.sorte);
    uint8_t c = 0;
    for (int k = 1; k < e.nops; ++k) {
        if (o[k].tag != tagnombre && o[k].tag != tagvariable && o[k].tag != taglocale) {
            comparesjointesde(f, e, o);
            return comparaison;
        }
        if (o[k].tag != tagnombre)
            c = static_cast<uint8_t>(k + 1);
        if (k >= entetes && o[k].tag == tagvariable)
            c |= platsverifies;
    }
    e.court = c;
    return comparaison | comparesplates;
}

// Enonce::court of a CALL F or G whose numbers tested are o on: testesplats
// when each is a plain operand or a comparison of one with a literal,
// testesjoints when each is that or a chain of joined steps (joint), with
// the bits that testesrestesde gives a CALL F of two remainders.
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] uint8_t testesplatsde(Forme& f, const Enonce& e,
                                                                       const Operande* o)
{
    const Operande* fin = f.operandes.data() + e.premier + e.nops;
    if (std::all_of(o, fin, [&](const Operande& n) { return plain(n) || comparaisonseule(f, n); }))
        return testesplats;
    return std::all_of(o, fin, [&](const Operande& n) { return joint(f, n); })
               ? testesjoints | testesrestesde(f, e)
               : 0;
}

// Enonce::cible of a CALL C ... G of the shape appelleger: for D and E of a
// literal code (and D of a literal script), the comparison it makes (0 ..
// 5, as comparercode reads the code); for F and G whose numbers before the
// tested ones are literals, the block they call twice over, plus 1 when
// every number tested must hold; else aucunenonce.
uint16_t tetesconnues(Forme& f, Enonce& e, const Operande* o)
{
    auto litteral = [&](int k) { return o[k].tag == tagnombre; };
    if (e.sorte == Sorte::callD || e.sorte == Sorte::callE) {
        if (!litteral(0) || (e.sorte == Sorte::callD && !litteral(3)))
            return aucunenonce;
        return comparaisonlitterale(f, e, o, tronquer(o[0].valeur));
    }
    if (e.sorte != Sorte::callF && e.sorte != Sorte::callG)
        return aucunenonce;
    const int entetes = entetesappel(e.sorte);
    for (int k = 0; k < entetes; ++k) {
        if (!litteral(k))
            return aucunenonce;
    }
    const double bloc = borner(tronquer(o[entetes - 1].valeur), 1, 65535);
    if (bloc >= aucunenonce / 2)
        return aucunenonce;
    const bool tous = borner(tronquer(o[0].valeur), 0, 1) == 1;
    e.court = testesplatsde(f, e, o + entetes);
    return static_cast<uint16_t>(static_cast<int>(bloc) * 2 + (tous ? 1 : 0));
}

} // namespace

// RETURN D of plain operands (out of the program's other code, where its
// size moves no routine).
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] void marquerretourplat(Enonce& e, const Operande* o)
{
    if (e.nops != 3 || !plain(o[0]) || !plain(o[1]) || !plain(o[2]))
        return;
    e.aux = retourcompare;
    if (o[0].tag == tagnombre) {
        e.aux = retourcodeplat;
        const auto code = static_cast<uint32_t>(borner(tronquer(o[0].valeur), 0, 5));
        e.court = static_cast<uint8_t>(issuescodes >> (4 * code) & 0xF);
    }
}

// The text's shapes of RETURN E and F (retourtextelitteral,
// retourtextecourt, retourtextereste) added to their Enonce::cible.
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] void marquerretourtexte(Forme& f, Enonce& e,
                                                                         const Operande* o)
{
    if (o[e.nops - 1].tag != tagtexte)
        return;
    e.cible |= retourtextelitteral;
    if (e.lettre == 'E' && e.nops == 2 && o[0].tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(o[0].adresse)];
        if (!x.chaine || x.elements || x.comparaison != 0)
            return;
        PasCalcul* c = f.rapides.data() + x.rapide;
        const Calcul s = c[0].sorte;
        if (x.nombrerapide != 3 || (s != Calcul::nombre && s != Calcul::variable && s != Calcul::locale) ||
            c[1].sorte != Calcul::restenombre || c[2].sorte != Calcul::fin) {
            e.cible |= retourtextecourt;
            return;
        }
        // (Each step of Newton's doubles the bits right: an odd q is its
        // own inverse modulo 8.)
        const uint32_t d =
            c[1].index < 0 ? 0u - static_cast<uint32_t>(c[1].index) : static_cast<uint32_t>(c[1].index);
        const uint32_t q = d >> std::countr_zero(d);
        uint32_t inverse = q;
        for (int k = 0; k < 4; ++k)
            inverse *= 2u - q * inverse;
        c[1].adresse = static_cast<int32_t>(inverse);
        e.cible |= retourtextereste;
    }
}

// RETURN G of two comparisons, when each is of a local with a literal.
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] void marquerdeuxlocales(const Forme& f, Enonce& e,
                                                                         const Operande* o, bool tous)
{
    for (int k = 1; k < 3; ++k) {
        if (f.rapides[o[k].expression.rapide].sorte != Calcul::locale)
            return;
    }
    e.aux = retourdeuxlocales;
    e.court = tous ? 1 : 0;
}

void marquerappel(Forme& f, Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    if (e.sorte == Sorte::callC || e.sorte == Sorte::callD || e.sorte == Sorte::callE ||
        e.sorte == Sorte::callF || e.sorte == Sorte::callG) {
        const int entetes = entetesappel(e.sorte);
        const bool teste = e.sorte == Sorte::callF || e.sorte == Sorte::callG;
        // (CALL C of more than ten numbers goes to the byte path.)
        const int plus = e.sorte == Sorte::callC ? 9 : 10;
        if (e.effets || e.nops < entetes + (teste ? 1 : 0) || (!teste && e.nops > entetes + plus))
            return;
        for (int k = 0; k < e.nops; ++k) {
            if (!leger(f, o[k])) {
                // (CALL C of a remainder in its code, by the fused road's copy;
                // D and E of truncated chains, by their steps.)
                if (k == 0 && e.sorte == Sorte::callC)
                    marquerchiffrecalcule(f, e);
                else if (e.sorte != Sorte::callC && !teste)
                    marquerappeltronque(f, e);
                return;
            }
        }
        e.aux = appelleger;
        e.cible = tetesconnues(f, e, o);
        if (e.sorte == Sorte::callC && codefusionnable(f, o[0]))
            e.cible = chiffrefusionne;
        if ((e.sorte != Sorte::callD && e.sorte != Sorte::callE) || e.nops <= entetes)
            return;
        // CALL D and E whose numbers have their steps, after a step that
        // tells, for a literal key, which number of the running script's
        // first SUBROUTINE holds it (a call into that script).
        const std::size_t debut = f.courts.size();
        if (debut + 1 >= aucunenonce ||
            std::none_of(o + entetes, o + e.nops, [](const Operande& n) { return n.tag == tagexpression; }))
            return;
        const uint16_t j = cledebloc(f, o[entetes]);
        const int32_t cle = j == aucunenonce ? -1 : j;
        // (Its `type` tells when the comparison's numbers have their steps,
        // `apres` and lu.locale adrdest after them.)
        const bool comparaison = std::all_of(o, o + entetes, plain);
        PasCourt r{static_cast<uint8_t>(Court::fin), Apres::aucune, 0, comparaison, cle, {}};
        r.lu.locale = 0;
        r.lu.variable = 0;
        for (int k = 0; k < entetes; ++k) {
            if (o[k].tag == taglocale || o[k].tag == tagvariable) {
                r.apres = o[k].tag == taglocale ? Apres::locale : Apres::connue;
                r.lu.locale = o[k].adresse;
            }
        }
        f.courts.push_back(r);
        if (compilercourts(f, e, entetes, comparaison) == aucunenonce || f.courts[debut + 1].type != 0) {
            f.courts.resize(debut);
            return;
        }
        if (PasCourt& d = f.courts.back(); comparaison && d.apres == Apres::aucune) {
            // (adrdest after the numbers: the comparison's place when they name none.)
            d.apres = f.courts[debut].apres;
            d.index = f.courts[debut].lu.locale;
        }
        e.aux = appelcomparecourt;
        e.cible = static_cast<uint16_t>(debut);
        return;
    }
    if (e.sorte == Sorte::retoursi && (e.lettre == 'E' || e.lettre == 'F')) {
        e.cible = e.lettre == 'F' && plain(o[0]) && plain(o[1]) && plain(o[2]) ? retourtextescompare : 0;
        marquerretourtexte(f, e, o);
        return;
    }
    if (e.sorte == Sorte::retoursi && e.lettre == 'D' && !e.effets) {
        marquerretourplat(e, o);
        return;
    }
    if (e.sorte == Sorte::retoursi && e.lettre == 'C' && e.nops >= 1 && !e.effets) {
        if (std::all_of(o, o + e.nops, plain))
            e.aux = e.nops == 1 ? retournulseul : retournul;
        else
            marquerretoursjoints(f, e);
        return;
    }
    if (e.sorte == Sorte::retoursi && e.lettre == 'G' && e.nops >= 2 && o[0].tag == tagnombre && !e.effets) {
        bool comparaisons = true;
        for (int k = 1; k < e.nops; ++k) {
            if (!comparaisonseule(f, o[k]))
                comparaisons = false;
            if (!plain(o[k]) && !comparaisonseule(f, o[k]))
                return marquerretoursjoints(f, e);
        }
        const bool tous = borner(std::trunc(o[0].valeur), 0, 1) == 1;
        e.aux = comparaisons ? (tous ? retourcomparestous : retourcomparesun) : tous ? retourtous : retourun;
        if (comparaisons && e.nops == 3)
            marquerdeuxlocales(f, e, o, tous);
        return;
    }
    if (e.sorte != Sorte::callB || e.nops > 10 || e.effets)
        return;
    e.aux = appelpropre;
    if (e.nops >= 1)
        e.cible = cledebloc(f, o[0]);
    if (e.nops == 2 && o[0].tag == tagnombre && o[1].tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(o[1].adresse)];
        if (x.chaine && x.comparaison == 0)
            e.aux = !x.elements && x.nombrerapide <= 4                          ? appelcourt
                    : formeindexee(f.rapides.data() + x.rapide, x.nombrerapide) ? appelindexe
                                                                                : appelchaine;
    }
}

namespace
{
// The walk of blocplusloin, each time.
const Enonce* marcheblocs(const Forme& g, const Enonce* entree, double v0, double& nombre)
{
    const double cle = tronquer(v0);
    const auto k = static_cast<uint16_t>(entree - g.enonces.data());
    const uint16_t* b = std::lower_bound(g.blocs.data(), g.blocs.data() + g.blocs.size(), k);
    const uint16_t* fin = g.blocs.data() + g.blocs.size();
    if (b == fin || *b != k)
        return nullptr;
    for (; b != fin; ++b) {
        const Enonce& s = g.enonces[*b];
        if (s.sorte != Sorte::subroutineconstante)
            return nullptr;
        const Operande* o = g.operandes.data() + s.premier;
        for (int j = 0; j < s.nops; ++j) {
            const double v = o[j].valeur;
            if ((o[j].n ? v : tronquer(v)) == cle) {
                nombre = v;
                return &s;
            }
        }
    }
    return nullptr;
}

// The last walks, by the key's bits: what they found while no form changed.
struct Marche {
    const Forme* g = nullptr;
    uint32_t generation = 0;
    const Enonce* entree = nullptr;
    uint64_t cle = 0;
    const Enonce* s = nullptr;
    double nombre = 0;
};
Marche marches[8];

// The walk made, into m (kept out of blocplusloin: its hits save no
// registers).
[[gnu::noinline]] const Enonce* marcher(Marche& m, const Forme& g, const Enonce* entree, double v0,
                                        uint64_t cle, double& nombre)
{
    const Enonce* s = marcheblocs(g, entree, v0, nombre);
    m = Marche{&g, generationformes, entree, cle, s, s ? nombre : 0};
    return s;
}
} // namespace

const Enonce* blocplusloin(const Forme& g, const Enonce* entree, double v0, double& nombre)
{
    uint64_t cle;
    std::memcpy(&cle, &v0, 8);
    // Keys that are whole numbers one after another, those of states taking
    // turns, each in a place of its own; others by their bits.
    const std::size_t place = std::fabs(v0) < 1e9
                                  ? static_cast<std::size_t>(static_cast<int64_t>(v0)) & 7u
                                  : static_cast<std::size_t>((cle * 0x9E3779B97F4A7C15u) >> 61);
    Marche& m = marches[place];
    if (m.g == &g && m.generation == generationformes && m.entree == entree && m.cle == cle) {
        nombre = m.nombre;
        return m.s;
    }
    return marcher(m, g, entree, v0, cle, nombre);
}

namespace
{
// appelsurplace of N numbers (0: of e.nops, ten at most).
template <int N>
[[gnu::always_inline]] inline int appelsurplacede(const Forme& f, const Enonce& e, int32_t tete,
                                                  int16_t script, const Forme& g, const Enonce* bloc,
                                                  const Operande* cle)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int32_t base = baselocales;
    const int32_t locales = tete + EnteteScript::locales;
    Lus l(adrdest);
    // Each number into its local as it is read; a number that cannot be
    // read here puts back the locals written before it (the running
    // script's own, which a later number may read).
    const int n = N > 0 ? N : e.nops;
    double anciennes[N > 0 ? N : 10];
#pragma GCC unroll 4
    for (int k = 0; k < n; ++k) {
        if (!l.lire(f, o[k], base)) {
            for (int j = 0; j < k; ++j)
                ecrire8(mem(), locales + 8 * j, anciennes[j]);
            return -1;
        }
        uint8_t* m = mem();
        anciennes[k] = lire8(m, locales + 8 * k);
        ecrire8(m, locales + 8 * k, l.v);
    }
    empiler(e.suivant, script, locales);
    if (cle) {
        // The SUBROUTINE reads its number last: the call's reads leave
        // adrdest, and what reading an expression clears, only.
        adrdest = l.adr;
        apreslitteral(cle->valeur);
        ptrinstr = bloc->suivant;
        return 2;
    }
    if (bloc) {
        const Operande* c = g.operandes.data() + bloc->premier;
        const double v0 = lire8(mem(), locales);
        for (int j = 0; j < bloc->nops; ++j) {
            if (tientcle(c[j], v0)) {
                adrdest = l.adr;
                apreslitteral(c[j].valeur);
                ptrinstr = bloc->suivant;
                return 2;
            }
        }
    }
    l.finir(f, base);
    ptrinstr = tete + tailleentete;
    return 1;
}

[[gnu::noinline]] int appelsurplacegeneral(const Forme& f, const Enonce& e, int32_t tete, int16_t script,
                                           const Forme& g, const Enonce* bloc, const Operande* cle)
{
    switch (e.nops) {
    case 1:
        return appelsurplacede<1>(f, e, tete, script, g, bloc, cle);
    case 2:
        return appelsurplacede<2>(f, e, tete, script, g, bloc, cle);
    case 3:
        return appelsurplacede<3>(f, e, tete, script, g, bloc, cle);
    default:
        return appelsurplacede<0>(f, e, tete, script, g, bloc, cle);
    }
}

// appelsurplace of the shape appelcourt, appelindexe or appelchaine (`forme`)
// into the SUBROUTINE whose number `cle` holds the key, in the running
// script's own form f: the same as appelsurplacede, with the reads of that
// shape only (the general path when the expression has a step of another
// kind). Its six arguments all go in registers, so that appelsurplace jumps
// to it.
template <int32_t forme>
[[gnu::noinline]] int appeldeux(const Forme& f, const Enonce& e, int32_t tete, int16_t script,
                                const Enonce* bloc, const Operande* cle)
{
    const Operande* o = f.operandes.data() + e.premier;
    const Expression& x = f.expressions[static_cast<std::size_t>(o[1].adresse)];
    const int32_t base = baselocales;
    const int32_t locales = tete + EnteteScript::locales;
    // The first number is in its local before the second is read.
    uint8_t* m = mem();
    const double ancienne = lire8(m, locales);
    ecrire8(m, locales, o[0].valeur);
    // Its steps straight from the operand (a chain, as marquerappel found).
    const PasCalcul* c = f.rapides.data() + o[1].expression.rapide;
    double v;
    Traces t;
    constexpr bool court = forme == appelcourt;
    const int r = court                  ? calculjointde<true>(c, x.nombrerapide, base, v)
                  : forme == appelindexe ? calculindexe<true>(c, x.nombrerapide, base, v, t)
                                         : calculchainede<true>(c, x.nombrerapide, !x.elements, base, v, t);
    if (r <= 0) {
        ecrire8(m, locales, ancienne);
        return r < 0 ? -1 : appelsurplacegeneral(f, e, tete, script, f, bloc, cle);
    }
    ecrire8(m, locales + 8, v);
    // What reading the expression leaves, of what the SUBROUTINE reading
    // its number does not replace.
    indtextetab = 0;
    adrtableau = !court && x.elements ? t.tableau : 0;
    const int32_t adr = destapres(x, base, adrdest, &t);
    empiler(e.suivant, script, locales);
    adrdest = adr;
    apreslitteral(cle->valeur);
    ptrinstr = bloc->suivant;
    return 2;
}
} // namespace

// The steps that read no element, shared by the runners of steps (m the
// memory, h the value worked on, VEXO_COURT_REFUS what a named variable of
// another kind does, VEXO_COURT_ECRIRE(i, v) v into the called script's
// local at offset i). (MOD by a literal has its own step, never `joint`,
// which would look its joined step up again.)
// clang-format off
#define VEXO_COURTS_SANS_ELEMENTS                                                                            \
verifier:                                                                                                    \
    if (!genrenumerique(m[p->index - 2]))                                                                    \
        VEXO_COURT_REFUS;                                                                                    \
    VEXO_COURT_SUIVANT;                                                                                      \
nombre:                                                                                                      \
    h = p->valeur;                                                                                           \
    VEXO_COURT_SUIVANT;                                                                                      \
locale:                                                                                                      \
    h = lire8(m, base + p->index);                                                                           \
    VEXO_COURT_SUIVANT;                                                                                      \
localemoins:                                                                                                 \
    h = -lire8(m, base + p->index);                                                                          \
    VEXO_COURT_SUIVANT;                                                                                      \
variable:                                                                                                    \
    h = valeurvariable(m, p->index);                                                                         \
    VEXO_COURT_SUIVANT;                                                                                      \
variablemoins:                                                                                               \
    h = -valeurvariable(m, p->index);                                                                        \
    VEXO_COURT_SUIVANT;                                                                                      \
plusnombre:                                                                                                  \
    h += p->valeur;                                                                                          \
    VEXO_COURT_SUIVANT;                                                                                      \
pluslocale:                                                                                                  \
    h += lire8(m, base + p->index);                                                                          \
    VEXO_COURT_SUIVANT;                                                                                      \
moinsnombre:                                                                                                 \
    h -= p->valeur;                                                                                          \
    VEXO_COURT_SUIVANT;                                                                                      \
moinslocale:                                                                                                 \
    h -= lire8(m, base + p->index);                                                                          \
    VEXO_COURT_SUIVANT;                                                                                      \
foisnombre:                                                                                                  \
    h *= p->valeur;                                                                                          \
    VEXO_COURT_SUIVANT;                                                                                      \
foislocale:                                                                                                  \
    h *= lire8(m, base + p->index);                                                                          \
    VEXO_COURT_SUIVANT;                                                                                      \
divisenombre:                                                                                                \
    h /= p->valeur;                                                                                          \
    VEXO_COURT_SUIVANT;                                                                                      \
diviselocale:                                                                                                \
    h /= lire8(m, base + p->index);                                                                          \
    VEXO_COURT_SUIVANT;                                                                                      \
restenombre:                                                                                                 \
    h = restelitteral(h, p->index, p->valeur);                                                                  \
    VEXO_COURT_SUIVANT;                                                                                      \
joint:                                                                                                       \
    pasjoint<false>(f.rapides[static_cast<std::size_t>(p->index)], m, base, h);                              \
    VEXO_COURT_SUIVANT;                                                                                      \
ecrire:                                                                                                      \
    VEXO_COURT_ECRIRE(p->index, h);                                                                          \
    VEXO_COURT_SUIVANT;                                                                                      \
ecrirenombre:                                                                                                \
    h = p->valeur;                                                                                           \
    VEXO_COURT_ECRIRE(p->index, h);                                                                          \
    VEXO_COURT_SUIVANT;                                                                                      \
localeecrire:                                                                                                \
    h = lire8(m, base + p->index);                                                                           \
    VEXO_COURT_ECRIRE(p->lu.locale, h);                                                                      \
    VEXO_COURT_SUIVANT;                                                                                      \
plusnombreecrire:                                                                                            \
    h += p->valeur;                                                                                          \
    VEXO_COURT_ECRIRE(p->index, h);                                                                          \
    VEXO_COURT_SUIVANT;
// clang-format on

namespace
{
template <int entetes>
[[gnu::noinline]] int appelcomparecourtde(const Forme& f, const Enonce& e, int32_t tete, int16_t script,
                                          const Forme& g, const Enonce* bloc);
} // namespace

int appelsurplace(const Forme& f, const Enonce& e, int32_t tete, int16_t script, const Forme& g,
                  const Enonce* bloc)
{
    if (e.sorte != Sorte::callB)
        return e.sorte == Sorte::callE ? appelcompareparetapes<3>(f, e, tete, script, g, bloc)
                                       : appelcompareparetapes<4>(f, e, tete, script, g, bloc);
    if (e.aux == appelplat)
        return rappelplatdeforme(f, e, tete, script, g, bloc);
    const Operande* cle =
        bloc && &g == &f && e.cible != aucunenonce ? g.operandes.data() + bloc->premier + e.cible : nullptr;
    if (e.aux == appelcourt && cle)
        return appeldeux<appelcourt>(f, e, tete, script, bloc, cle);
    if (e.aux == appelindexe && cle)
        return appeldeux<appelindexe>(f, e, tete, script, bloc, cle);
    if (e.aux == appelchaine && cle)
        return appeldeux<appelchaine>(f, e, tete, script, bloc, cle);
    if (e.nops == 4 || e.nops == 5)
        return appelnombreux(f, e, tete, script, g, bloc, cle);
    return appelsurplacegeneral(f, e, tete, script, g, bloc, cle);
}

namespace
{
// The numbers of e from `premier` on read but for nothing (a call whose
// comparison does not hold), the ones before the last passed when they are
// no expression: 1, or what lireleger answers for the one it could not read
// (0: the general call, -1: the byte path).
[[gnu::always_inline]] inline int lirepourrien(const Forme& f, const Enonce& e, const Operande* o,
                                               int premier, const uint8_t* m, int32_t base, int32_t& adr,
                                               double& dernier, bool& expression)
{
    for (int k = premier; k < e.nops; ++k) {
        const Operande& p = o[k];
        if (k + 1 < e.nops && p.tag != tagexpression) {
            if (p.tag == tagvariable) {
                if (!genrenumerique(m[p.adresse - 2]))
                    return -1;
                adr = p.adresse;
            } else if (p.tag == taglocale) {
                adr = base + p.adresse;
            }
            continue;
        }
        if (const int r = lireleger(f, p, m, base, adr, dernier, expression); r <= 0)
            return r;
    }
    return 1;
}

// CALL D and E, as appelcompareconnu makes them. With `connues`, its code
// and (D) its script are literals, the comparison in Enonce::cible
// (tetesconnues): only the two numbers compared are read as such.
template <int entetes, bool connues>
[[gnu::noinline]] int appelcomparantde(const Forme& f, const Enonce& e, int32_t tete, int16_t script)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int32_t base = baselocales;
    const uint8_t* m = mem();
    int32_t adr = adrdest;
    bool expression = false;
    double v[entetes];
#pragma GCC unroll 4
    for (int k = 0; k < entetes; ++k) {
        if (connues && (k == 0 || k == 3)) {
            v[k] = o[k].valeur;
            continue;
        }
        if (const int r = lireleger(f, o[k], m, base, adr, v[k], expression); r <= 0)
            return r < 0 ? -1 : appelconnu(f, e, o, tete, script);
    }
    const bool condition = connues ? comparerselon(e.cible, v[1], v[2]) : comparercode(v[0], v[1], v[2]);
    const int32_t locales = tete + EnteteScript::locales;
    double dernier = v[entetes - 1];
    if (condition) {
        // Each number into its local as it is read, those written put back
        // when one cannot be read here.
        double anciennes[10];
        for (int k = entetes; k < e.nops; ++k) {
            const int i = k - entetes;
            if (const int r = lireleger(f, o[k], m, base, adr, dernier, expression); r <= 0) {
                for (int j = 0; j < i; ++j)
                    ecrire8(mem(), locales + 8 * j, anciennes[j]);
                return r < 0 ? -1 : appelconnu(f, e, o, tete, script);
            }
            uint8_t* w = mem();
            anciennes[i] = lire8(w, locales + 8 * i);
            ecrire8(w, locales + 8 * i, dernier);
        }
    } else {
        // Every number read but for nothing, the ones before the last
        // passed when they are no expression.
        if (const int r = lirepourrien(f, e, o, entetes, m, base, adr, dernier, expression); r <= 0)
            return r < 0 ? -1 : appelconnu(f, e, o, tete, script);
    }
    std::copy_n(v, entetes, tabargs.begin());
    apresnombres(f, o[e.nops - 1], base, dernier, adr, expression);
    ptrinstr = e.suivant;
    if (!condition)
        return 0;
    empiler(e.suivant, script, locales);
    ptrinstr = tete + tailleentete;
    return 1;
}

// The same of a CALL D or E whose code and (D) script are literals and
// whose other numbers are all of the shape plat (comparesplates): the named
// variables' kinds after the comparison checked before anything is written
// (nothing changed when one fails, as the road above puts back what it
// wrote), adrdest left at the place that the last number naming one names
// (Enonce::court).
template <int entetes>
[[gnu::always_inline]] inline int appelcompareplatde(const Forme& f, const Enonce& e, int32_t tete,
                                                     int16_t script)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int nops = e.nops;
    const int32_t base = baselocales;
    const uint8_t* m = mem();
    double a, b;
    if (!comparesplatslus<entetes>(e, o, nops, m, base, a, b))
        return -1;
    const bool condition = comparerselon(e.cible & ~comparesplates, a, b);
    const int32_t locales = tete + EnteteScript::locales;
    const Operande& l = o[nops - 1];
    double dernier = 0;
    if (condition && nops > entetes) {
        // Each number into its local as it is read (a later one may read
        // what an earlier one wrote).
        uint8_t* w = mem();
        for (int k = entetes; k < nops; ++k) {
            bouclef::valeurplate(o[k], w, base, dernier);
            ecrire8(w, locales + 8 * (k - entetes), dernier);
        }
    } else {
        bouclef::valeurplate(l, m, base, dernier);
    }
    const int32_t adr = comparesplatsposes<entetes>(e, o, base, a, b);
    apresnombres(f, l, base, dernier, adr, false);
    ptrinstr = e.suivant;
    if (!condition)
        return 0;
    empiler(e.suivant, script, locales);
    ptrinstr = tete + tailleentete;
    return 1;
}
// (Not templates: the compiler puts each instance of a template in a
// section of its own, whatever VEXO_APRES_CODE asks.)
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] int appelcompareplatD(const Forme& f, const Enonce& e,
                                                                       int32_t tete, int16_t script)
{
    return appelcompareplatde<4>(f, e, tete, script);
}
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] int appelcompareplatE(const Forme& f, const Enonce& e,
                                                                       int32_t tete, int16_t script)
{
    return appelcompareplatde<3>(f, e, tete, script);
}

// CALL F and G, as appelsiconnu makes them: the flag, (F) the script, the
// block, then every number tested, all or any of them to hold. With
// `connues`, the numbers before the tested ones are literals, the block
// and the flag in Enonce::cible (tetesconnues). With `testes`, the count of
// the numbers tested, known beforehand (the loop over them unrolled).
template <int entetes, bool connues, int testes>
[[gnu::always_inline]] inline int appelsilegerde(const Forme& f, const Enonce& e, int32_t tete,
                                                 int16_t script)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int32_t base = baselocales;
    const uint8_t* m = mem();
    int32_t adr = adrdest;
    bool expression = false;
    double v[entetes];
#pragma GCC unroll 3
    for (int k = 0; k < entetes; ++k) {
        if (connues) {
            v[k] = o[k].valeur;
            continue;
        }
        if (const int r = lireleger(f, o[k], m, base, adr, v[k], expression); r <= 0)
            return r < 0 ? -1 : appelconnu(f, e, o, tete, script);
    }
    bool chacun = true, un = false;
    double dernier = 0;
    if constexpr (testes != 0) {
        // Each number tested: -1, or 0 for the general call, when it
        // cannot be read here.
#pragma GCC unroll 4
        for (int k = entetes; k < entetes + testes; ++k) {
            if (const int r = lireleger(f, o[k], m, base, adr, dernier, expression); r <= 0)
                return r < 0 ? -1 : appelconnu(f, e, o, tete, script);
            const bool n = nonnul(dernier);
            chacun = chacun && n;
            un = un || n;
        }
    } else {
        for (int k = entetes; k < e.nops; ++k) {
            if (const int r = lireleger(f, o[k], m, base, adr, dernier, expression); r <= 0)
                return r < 0 ? -1 : appelconnu(f, e, o, tete, script);
            const bool n = nonnul(dernier);
            chacun = chacun && n;
            un = un || n;
        }
    }
    std::copy_n(v, entetes, tabargs.begin());
    const bool tous = connues ? (e.cible & 1) != 0 : borner(tronquer(v[0]), 0, 1) == 1;
    const double bloc =
        connues ? static_cast<double>(e.cible >> 1) : borner(tronquer(v[entetes - 1]), 1, 65535);
    apresnombres(f, o[(testes != 0 ? entetes + testes : e.nops) - 1], base, dernier, adr, expression);
    ptrinstr = e.suivant;
    if (!(tous ? chacun : un))
        return 0;
    const int32_t locales = tete + EnteteScript::locales;
    ecrire8(mem(), locales, bloc);
    empiler(e.suivant, script, locales);
    ptrinstr = tete + tailleentete;
    return 1;
}
template <int entetes, bool connues>
[[gnu::noinline]] int appelsileger(const Forme& f, const Enonce& e, int32_t tete, int16_t script)
{
    return appelsilegerde<entetes, connues, 0>(f, e, tete, script);
}
// Of two numbers tested.
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] int appelsidoubleF(const Forme& f, const Enonce& e,
                                                                    int32_t tete, int16_t script)
{
    return appelsilegerde<3, true, 2>(f, e, tete, script);
}
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] int appelsidoubleG(const Forme& f, const Enonce& e,
                                                                    int32_t tete, int16_t script)
{
    return appelsilegerde<2, true, 2>(f, e, tete, script);
}

// The code of a CALL C that ciblechiffrelue has just read for the run loop,
// as lireleger left it, for the call that follows at once (nothing written
// between them): its statement, while no form changed, taken once.
struct CodeLu {
    const Enonce* e = nullptr;
    uint32_t generation = 0;
    int32_t adr = 0;
    bool expression = false;
    double code = 0;
    double chiffre = 0; // its units digit, as the call writes it into V0
};
CodeLu codelu;

// CALL C of two numbers whose code ciblechiffrelue has just read for the
// run loop (codelu, for e), the second no expression, as appelchiffreleger
// makes it: the units digit into V0, then the second number, read with V0
// written, into V1 (V0 put back when a named variable holds no number); in
// a section of its own after the others (no switch of steps here: their
// tables would go into .rodata and move the data after it).
[[gnu::noinline, gnu::section("vexo.appels_chiffres")]] int appelchiffredeux(const Forme& f, const Enonce& e,
                                                                             int32_t tete, int16_t script)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int32_t base = baselocales;
    int32_t adr = codelu.adr;
    bool expression = codelu.expression;
    double dernier = codelu.code;
    codelu.e = nullptr;
    const int32_t locales = tete + EnteteScript::locales;
    uint8_t* w = mem();
    const double ancienne = lire8(w, locales);
    ecrire8(w, locales, codelu.chiffre);
    if (!lireplat(o[1], w, base, dernier, adr)) [[unlikely]] {
        ecrire8(mem(), locales, ancienne);
        return -1;
    }
    ecrire8(mem(), locales + 8, dernier);
    apresnombres(f, o[1], base, dernier, adr, expression);
    empiler(e.suivant, script, locales);
    ptrinstr = tete + tailleentete;
    return 1;
}

// CALL C, as appelchiffreconnu makes it: the units digit of its first
// number into V0, the others into V1 ...
[[gnu::noinline]] int appelchiffreleger(const Forme& f, const Enonce& e, int32_t tete, int16_t script)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int32_t base = baselocales;
    const uint8_t* m = mem();
    int32_t adr = adrdest;
    bool expression = false;
    double dernier;
    double chiffre;
    if (codelu.e == &e && codelu.generation == generationformes) {
        if (e.nops == 2 && o[1].tag != tagexpression) [[likely]]
            return appelchiffredeux(f, e, tete, script);
        codelu.e = nullptr;
        adr = codelu.adr;
        expression = codelu.expression;
        dernier = codelu.code;
        chiffre = codelu.chiffre;
    } else if (const int r = lireleger(f, o[0], m, base, adr, dernier, expression); r <= 0) {
        return r < 0 ? -1 : appelconnu(f, e, o, tete, script);
    } else {
        chiffre = chiffreunites(tronquer(dernier));
    }
    const int32_t locales = tete + EnteteScript::locales;
    double anciennes[10];
    uint8_t* w = mem();
    anciennes[0] = lire8(w, locales);
    ecrire8(w, locales, chiffre);
    for (int k = 1; k < e.nops; ++k) {
        if (const int r = lireleger(f, o[k], m, base, adr, dernier, expression); r <= 0) {
            for (int j = 0; j < k; ++j)
                ecrire8(mem(), locales + 8 * j, anciennes[j]);
            return r < 0 ? -1 : appelconnu(f, e, o, tete, script);
        }
        w = mem();
        anciennes[k] = lire8(w, locales + 8 * k);
        ecrire8(w, locales + 8 * k, dernier);
    }
    apresnombres(f, o[e.nops - 1], base, dernier, adr, expression);
    empiler(e.suivant, script, locales);
    ptrinstr = tete + tailleentete;
    return 1;
}

// CALL C of the shape appelleger by the road of its code's shape: the fused
// road, a code worked out by the general reader (chiffrecalcule) or the
// others'. (In the section of the worked-out codes' road: appelcourant, at
// the end of the room its routine has, keeps its size.)
[[gnu::noinline, gnu::section(VEXO_APPELS_CHIFFRES_CALCULES)]] int
appelchiffrecourant(const Forme& f, const Enonce& e, int32_t tete, int16_t script)
{
    return e.cible == chiffrefusionne  ? appelchiffrefusionne(f, e, tete, script)
           : e.cible == chiffrecalcule ? appelchiffrecalcule(f, e, tete, script)
                                       : appelchiffreleger(f, e, tete, script);
}
} // namespace

int32_t ciblechiffrelue(const Enonce& e)
{
    int32_t adr = adrdest;
    bool expression = false;
    double code;
    if (e.cible == chiffrereste) {
        // (Its code read by its terms.)
        codelu.e = nullptr;
        if (!lirechiffrereste(e, adr, code))
            return 0;
        expression = true;
    } else {
        const int numero = scriptexec / 10 - 1;
        const Forme* f = numero >= 0 && numero < static_cast<int>(std::size(formesvivantes))
                             ? formesvivantes[numero]
                             : nullptr;
        if (!f || &e < f->enonces.data() || &e >= f->enonces.data() + f->enonces.size())
            return 0;
        codelu.e = nullptr;
        if (e.cible == chiffrecalcule)
            return ciblechiffrecalcule(*f, e);
        if (lireleger(*f, f->operandes[e.premier], mem(), baselocales, adr, code, expression) <= 0)
            return 0;
    }
    codelu = CodeLu{&e, generationformes, adr, expression, code, 0};
    return scriptetchiffre(code, codelu.chiffre);
}

int appelcourant(const Forme& f, const Enonce& e, int32_t tete, int16_t script)
{
    switch (e.sorte) {
    case Sorte::callC:
        return appelchiffrecourant(f, e, tete, script);
    case Sorte::callD:
        // (aucunenonce holds the bit comparesplates too.)
        return (e.cible & comparesplates) == 0 ? appelcomparantde<4, true>(f, e, tete, script)
               : e.cible != aucunenonce        ? appelcompareplatD(f, e, tete, script)
                                               : appelcomparantde<4, false>(f, e, tete, script);
    case Sorte::callE:
        return (e.cible & comparesplates) == 0 ? appelcomparantde<3, true>(f, e, tete, script)
               : e.cible != aucunenonce        ? appelcompareplatE(f, e, tete, script)
                                               : appelcomparantde<3, false>(f, e, tete, script);
    case Sorte::callF:
        // (of two plain operands compared, testescotes: the general call,
        // which reads them)
        if (e.court == testescotes)
            break;
        return e.cible != aucunenonce ? (e.nops == 5 ? appelsidoubleF(f, e, tete, script)
                                                     : appelsileger<3, true>(f, e, tete, script))
                                      : appelsileger<3, false>(f, e, tete, script);
    case Sorte::callG:
        if (e.court == testescotes)
            break;
        return e.cible != aucunenonce ? (e.nops == 4 ? appelsidoubleG(f, e, tete, script)
                                                     : appelsileger<2, true>(f, e, tete, script))
                                      : appelsileger<2, false>(f, e, tete, script);
    default:
        break;
    }
    return appelconnu(f, e, f.operandes.data() + e.premier, tete, script);
}

namespace
{
// The call made by appelconnu (the numbers read by the general reader), then
// entered as entrer does.
[[gnu::noinline]] int appelentier(const Forme& f, const Enonce& e, int32_t tete, int16_t script,
                                  const Forme& g, const Enonce* bloc)
{
    const int r = appelconnu(f, e, f.operandes.data() + e.premier, tete, script);
    if (r != 1 || !bloc)
        return r;
    const Enonce* s = entrerbloc(g, bloc);
    return s ? 2 + static_cast<int>(s - bloc) : 1;
}

// The end of a call whose frame is pushed, into the script whose head is
// `tete`: through `bloc`, the SUBROUTINE of numbers at its first statement
// (of form g), or the one further on that holds the key the call wrote
// into V0, as entrerbloc runs it with the call: 2 + how far on it lies
// then; else 1, the run at that first statement.
[[gnu::always_inline]] inline int entrer(const Forme& g, const Enonce* bloc, int32_t tete)
{
    if (bloc) {
        if (const Enonce* s = entrerbloc(g, bloc))
            return 2 + static_cast<int>(s - bloc);
    }
    ptrinstr = tete + tailleentete;
    return 1;
}

// CALL D or E whose comparison (its first numbers v, read as lireleger
// reads them: adr, expression) does not hold, as appelcomparantde goes on:
// every number after them read but for nothing, the ones before the last
// passed when they are no expression; 0, or -1 and the general call as
// lireleger says.
template <int entetes>
[[gnu::always_inline]] inline int sansappel(const Forme& f, const Enonce& e, const double* v, int32_t adr,
                                            bool expression, double dernier, int32_t tete, int16_t script,
                                            const Forme& g, const Enonce* bloc)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int32_t base = baselocales;
    const uint8_t* m = mem();
    if (const int r = lirepourrien(f, e, o, entetes, m, base, adr, dernier, expression); r <= 0)
        return r < 0 ? -1 : appelentier(f, e, tete, script, g, bloc);
    std::copy_n(v, entetes, tabargs.begin());
    apresnombres(f, o[e.nops - 1], base, dernier, adr, expression);
    ptrinstr = e.suivant;
    return 0;
}

// CALL D or E of the shape appelcomparecourt, as appelcomparantde makes it:
// when its comparison holds, the numbers after it by their steps, each into
// its local as it is read, their named variables checked first.
template <int entetes>
[[gnu::noinline]] int appelcomparecourtde(const Forme& f, const Enonce& e, int32_t tete, int16_t script,
                                          const Forme& g, const Enonce* bloc)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int32_t base = baselocales;
    const uint8_t* m = mem();
    int32_t adr = adrdest;
    bool expression = false;
    double v[entetes];
#pragma GCC unroll 4
    for (int k = 0; k < entetes; ++k) {
        if (const int r = lireleger(f, o[k], m, base, adr, v[k], expression); r <= 0)
            return r < 0 ? -1 : appelentier(f, e, tete, script, g, bloc);
    }
    if (!comparercode(v[0], v[1], v[2]))
        return sansappel<entetes>(f, e, v, adr, expression, v[entetes - 1], tete, script, g, bloc);
    const int32_t locales = tete + EnteteScript::locales;
    const PasCourt* r = f.courts.data() + e.cible;
    double dernier;
    const PasCourt* fin = lirecourts<false>(f, r + 1, base, locales, dernier, sanstraces);
    if (!fin)
        return -1;
    std::copy_n(v, entetes, tabargs.begin());
    if (expression || fin->expression) {
        indtextetab = 0;
        adrtableau = 0;
    }
    adrdest = adr;
    if (bloc && &g == &f && r->index >= 0) {
        // Into the running script's SUBROUTINE whose number, known when
        // decoding, holds the literal key: it reads that number last, over
        // what the call's last number left but adrdest.
        adrdest = adressecourts(*fin, base);
        empiler(e.suivant, script, locales);
        apreslitteral(g.operandes[bloc->premier + r->index].valeur);
        ptrinstr = bloc->suivant;
        return 2;
    }
    laissercourts<false>(*fin, base, dernier, sanstraces);
    empiler(e.suivant, script, locales);
    return entrer(g, bloc, tete);
}

} // namespace

// The same when the comparison's numbers have their steps too, before the
// others' (the named variables of all checked first), run here: the
// numbers before the comparison into tabargs, then the others into the
// called script's locals when it holds.
template <int entetes>
int appelcompareparetapes(const Forme& f, const Enonce& e, int32_t tete, int16_t script, const Forme& g,
                          const Enonce* bloc)
{
    // clang-format off
    static constexpr void* etapes[] = {
        &&verifier, &&nombre, &&locale, &&localemoins, &&variable, &&variablemoins, &&plusnombre,
        &&pluslocale, &&moinsnombre, &&moinslocale, &&foisnombre, &&foislocale, &&divisenombre,
        &&diviselocale, &&restenombre, &&joint, &&ecrire, &&autre, &&autre, &&autre, &&autre,
        &&autre, &&autre, &&autre, &&autre, &&autre, &&autre, &&argument,
        &&argumentnombre, &&argumentlocale, &&argumentslocale, &&egal, &&different, &&inferieur, &&auplus,
        &&superieur, &&aumoins, &&selon, &&ecrirenombre, &&localeecrire, &&plusnombreecrire, &&fin};
    // clang-format on
    static_assert(std::size(etapes) == static_cast<std::size_t>(Court::fin) + 1);
    const int32_t base = baselocales;
    const int32_t locales = tete + EnteteScript::locales;
    uint8_t* m = mem();
    const PasCourt* r = f.courts.data() + e.cible;
    if (r->type == 0)
        return appelcomparecourtde<entetes>(f, e, tete, script, g, bloc);
    if (r->type == etapestronquees) {
        if constexpr (entetes == 3)
            return appelcomparetronqueE(f, e, tete, script, g, bloc);
        else
            return appelcomparetronqueD(f, e, tete, script, g, bloc);
    }
    const PasCourt* p = r + 1;
    double h = 0;
#define VEXO_COURT goto* etapes[p->sorte]
#define VEXO_COURT_SUIVANT                                                                                   \
    ++p;                                                                                                     \
    VEXO_COURT
#define VEXO_COURT_REFUS return -1
#define VEXO_COURT_ECRIRE(i, v) ecrire8(m, locales + (i), v)
    VEXO_COURT;
    VEXO_COURTS_SANS_ELEMENTS
argument:
    tabargs[static_cast<std::size_t>(p->index)] = h;
    VEXO_COURT_SUIVANT;
argumentnombre:
    tabargs[static_cast<std::size_t>(p->index)] = p->valeur;
    VEXO_COURT_SUIVANT;
argumentlocale:
    tabargs[static_cast<std::size_t>(p->lu.locale)] = lire8(m, base + p->index);
    VEXO_COURT_SUIVANT;
argumentslocale:
    tabargs[0] = p->expression;
    tabargs[1] = lire8(m, base + p->index);
    tabargs[2] = p->valeur;
    VEXO_COURT_SUIVANT;
egal:
    if (!(tabargs[1] == tabargs[2]))
        goto sans;
    VEXO_COURT_SUIVANT;
different:
    if (!(tabargs[1] != tabargs[2]))
        goto sans;
    VEXO_COURT_SUIVANT;
inferieur:
    if (!(tabargs[1] < tabargs[2]))
        goto sans;
    VEXO_COURT_SUIVANT;
auplus:
    if (!(tabargs[1] <= tabargs[2]))
        goto sans;
    VEXO_COURT_SUIVANT;
superieur:
    if (!(tabargs[1] > tabargs[2]))
        goto sans;
    VEXO_COURT_SUIVANT;
aumoins:
    if (!(tabargs[1] >= tabargs[2]))
        goto sans;
    VEXO_COURT_SUIVANT;
selon:
    if (!comparercode(tabargs[0], tabargs[1], tabargs[2]))
        goto sans;
    VEXO_COURT_SUIVANT;
autre: // (the steps of elements: never in these)
    return -1;
#undef VEXO_COURT_REFUS
#undef VEXO_COURT_ECRIRE
#undef VEXO_COURT_SUIVANT
#undef VEXO_COURT
fin : {
    // adrdest after the others' numbers, else the comparison's (marquerappel
    // put that place on the last step).
    const PasCourt& d = *p;
    if (d.expression) {
        indtextetab = 0;
        adrtableau = 0;
    }
    if (bloc && &g == &f && r->index >= 0) {
        adrdest = adressecourts(d, base);
        empiler(e.suivant, script, locales);
        apreslitteral(g.operandes[bloc->premier + r->index].valeur);
        ptrinstr = bloc->suivant;
        return 2;
    }
    laissercourts<false>(d, base, h, sanstraces);
    empiler(e.suivant, script, locales);
    return entrer(g, bloc, tete);
}
sans : {
    const int32_t adr = r->apres == Apres::aucune   ? adrdest
                        : r->apres == Apres::locale ? base + r->lu.locale
                                                    : r->lu.locale;
    double v[entetes];
    std::copy_n(tabargs.begin(), entetes, v);
    return sansappel<entetes>(f, e, v, adr, false, v[entetes - 1], tete, script, g, bloc);
}
}
template int appelcompareparetapes<3>(const Forme&, const Enonce&, int32_t, int16_t, const Forme&,
                                      const Enonce*);
template int appelcompareparetapes<4>(const Forme&, const Enonce&, int32_t, int16_t, const Forme&,
                                      const Enonce*);

namespace
{
// The steps of an expression that reads elements of one index, each worked
// out or itself an element (`V0 + t[st[d]]`, `t[0]`, `t[i - 1] * 2`): its
// evaluator's steps as two values, the one worked on and an element read
// aside for it, each element refusing what calculerpas refuses
// (placeelement1). Put at the end of pas when not null; false for another
// shape (the steps put then are to be dropped).
bool pasdelements(const Forme& f, const Expression& x, std::vector<PasCourt>* pas)
{
    auto met = [&](Court s, int32_t index = 0, double valeur = 0) {
        if (pas)
            pas->push_back(PasCourt{static_cast<uint8_t>(s), Apres::aucune, 0, 0, index, {valeur}});
    };
    const PasCalcul* c = f.rapides.data() + x.rapide;
    bool aside = false; // the value on top is the element read aside
    for (int k = 0; k < x.nombrerapide; ++k) {
        const PasCalcul& p = c[k];
        const Calcul s = p.sorte;
        const int d = static_cast<int>(s) - static_cast<int>(Calcul::plusnombre);
        if (k == 0) {
            switch (s) {
            case Calcul::nombre:
                met(Court::nombre, 0, p.valeur);
                continue;
            case Calcul::locale:
                met(Court::locale, p.adresse);
                continue;
            case Calcul::localemoins:
                met(Court::localemoins, p.adresse);
                continue;
            case Calcul::variable:
                met(Court::variable, p.adresse);
                continue;
            case Calcul::variablemoins:
                met(Court::variablemoins, p.adresse);
                continue;
            case Calcul::elementnombre:
                met(Court::nombre, 0, p.valeur);
                met(Court::elementh, p.adresse);
                continue;
            case Calcul::elementvariable:
                met(Court::variable, p.index);
                met(Court::elementh, p.adresse);
                continue;
            case Calcul::elementlocale:
                met(Court::locale, p.index);
                met(Court::elementh, p.adresse);
                continue;
            default:
                return false;
            }
        }
        if (s == Calcul::element && p.n == 1) {
            met(aside ? Court::elementg : Court::elementh, p.adresse);
        } else if (aside) {
            if (s < Calcul::plus || s > Calcul::divise)
                return false;
            met(static_cast<Court>(static_cast<int>(Court::plusg) + static_cast<int>(s) -
                                   static_cast<int>(Calcul::plus)));
            aside = false;
        } else if (s == Calcul::elementnombre || s == Calcul::elementvariable || s == Calcul::elementlocale) {
            met(s == Calcul::elementnombre     ? Court::indicenombre
                : s == Calcul::elementvariable ? Court::indicevariable
                                               : Court::indicelocale,
                p.index, p.valeur);
            met(Court::elementg, p.adresse);
            aside = true;
        } else if (d >= 0 && d < 12 && d % 3 != 1) {
            // An operator's literal or local.
            met(static_cast<Court>(static_cast<int>(Court::plusnombre) + 2 * (d / 3) + d % 3 / 2), p.index,
                p.valeur);
        } else if (s == Calcul::restenombre) {
            met(Court::restenombre, p.index, p.valeur);
        } else if (pasjoignant(s)) {
            met(Court::joint, static_cast<int32_t>(x.rapide) + k);
        } else {
            return s == Calcul::fin && k == x.nombrerapide - 1;
        }
    }
    return false;
}
} // namespace

bool expressioncourte(const Forme& f, const Operande& o)
{
    if (o.tag != tagexpression)
        return o.tag == tagnombre || o.tag == taglocale || o.tag == tagvariable || o.tag == 0x00;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    if (x.elements)
        return !x.effets && x.comparaison == 0 && pasdelements(f, x, nullptr);
    if (!x.chaine || x.elements || x.effets || x.comparaison != 0)
        return false;
    // A plain operand, then steps joined to their operands (its named
    // variables checked before the numbers are read).
    const PasCalcul* c = f.rapides.data() + x.rapide;
    if (c[0].sorte != Calcul::nombre && c[0].sorte != Calcul::locale && c[0].sorte != Calcul::variable)
        return false;
    for (int k = 1; k < x.nombrerapide - 1; ++k) {
        if (!pasjoignant(c[k].sorte))
            return false;
    }
    return c[x.nombrerapide - 1].sorte == Calcul::fin;
}

template <bool elements>
const PasCourt* lirecourts(const Forme& f, const PasCourt* p, int32_t base, int32_t locales, double& v,
                           Traces& t)
{
    // clang-format off
    static constexpr void* etapes[] = {
        &&verifier, &&nombre, &&locale, &&localemoins, &&variable, &&variablemoins, &&plusnombre,
        &&pluslocale, &&moinsnombre, &&moinslocale, &&foisnombre, &&foislocale, &&divisenombre,
        &&diviselocale, &&restenombre, &&joint, &&ecrire, &&garder, &&indicenombre, &&indicevariable,
        &&indicelocale,
        &&elementg, &&elementh, &&plusg, &&moinsg, &&foisg, &&diviseg, &&refus,
        &&refus, &&refus, &&refus, &&refus, &&refus, &&refus, &&refus,
        &&refus, &&refus, &&refus, &&ecrirenombre, &&localeecrire, &&plusnombreecrire, &&fin};
    // clang-format on
    static_assert(std::size(etapes) == static_cast<std::size_t>(Court::fin) + 1);
    uint8_t* m = mem();
    double h = 0;
    [[maybe_unused]] double g = 0;
    [[maybe_unused]] int32_t a;
    // The locals that garder wrote, with what they held.
    [[maybe_unused]] double anciennes[10];
    [[maybe_unused]] int gardees = 0;
#define VEXO_COURT goto* etapes[p->sorte]
#define VEXO_COURT_SUIVANT                                                                                   \
    ++p;                                                                                                     \
    VEXO_COURT
#define VEXO_COURT_REFUS return nullptr
    // (Without elements, the locals written from their first one's place,
    // each step's offset added to it as it stands: with them, that place
    // held in one more register costs their steps more than it saves.)
    uint8_t* const ecrites = elements ? m : m + locales;
    const int32_t decalage = elements ? locales : 0;
#define VEXO_COURT_ECRIRE(i, v) ecrire8(ecrites, decalage + (i), v)
    VEXO_COURT;
    VEXO_COURTS_SANS_ELEMENTS
garder:
    if constexpr (elements) {
        anciennes[gardees++] = lire8(m, locales + p->index);
        ecrire8(m, locales + p->index, h);
    }
    VEXO_COURT_SUIVANT;
indicenombre:
    if constexpr (elements) {
        g = p->valeur;
    }
    VEXO_COURT_SUIVANT;
indicevariable:
    if constexpr (elements) {
        g = valeurvariable(m, p->index);
    }
    VEXO_COURT_SUIVANT;
indicelocale:
    if constexpr (elements) {
        g = lire8(m, base + p->index);
    }
    VEXO_COURT_SUIVANT;
elementg:
    if constexpr (elements) {
        a = placeelement1(m, p->index, g);
        if (a == 0)
            goto refus;
        g = lire8(m, a);
        t.adresse = a;
        t.tableau = p->index;
    }
    VEXO_COURT_SUIVANT;
elementh:
    if constexpr (elements) {
        a = placeelement1(m, p->index, h);
        if (a == 0)
            goto refus;
        h = lire8(m, a);
        t.adresse = a;
        t.tableau = p->index;
    }
    VEXO_COURT_SUIVANT;
plusg:
    if constexpr (elements) {
        h += g;
    }
    VEXO_COURT_SUIVANT;
moinsg:
    if constexpr (elements) {
        h -= g;
    }
    VEXO_COURT_SUIVANT;
foisg:
    if constexpr (elements) {
        h *= g;
    }
    VEXO_COURT_SUIVANT;
diviseg:
    if constexpr (elements) {
        h /= g;
    }
    VEXO_COURT_SUIVANT;
fin:
    v = h;
    return p;
refus: // (reached from the element steps only; a call's comparison is not run here)
    __attribute__((unused));
    if constexpr (elements) {
        // The locals written put back (the numbers go to the byte path).
        for (int k = 0; k < gardees; ++k)
            ecrire8(m, locales + 8 * k, anciennes[k]);
    }
    return nullptr;
#undef VEXO_COURT_REFUS
#undef VEXO_COURT_ECRIRE
#undef VEXO_COURT_SUIVANT
#undef VEXO_COURT
}
template const PasCourt* lirecourts<false>(const Forme&, const PasCourt*, int32_t, int32_t, double&, Traces&);
template const PasCourt* lirecourts<true>(const Forme&, const PasCourt*, int32_t, int32_t, double&, Traces&);

uint16_t compilercourts(Forme& f, const Enonce& e, int premier, bool comparaison)
{
    if (e.effets || e.nops <= premier || f.courts.size() + 8u * e.nops + 1u >= aucunenonce)
        return aucunenonce;
    for (int k = premier; k < e.nops; ++k) {
        if (!expressioncourte(f, f.operandes[e.premier + k]))
            return aucunenonce;
    }
    if (comparaison &&
        !std::all_of(f.operandes.data() + e.premier, f.operandes.data() + e.premier + premier, plain))
        return aucunenonce;
    const auto debut = static_cast<uint16_t>(f.courts.size());
    auto pas = [&](Court s, int32_t index = 0, double valeur = 0) {
        f.courts.push_back(PasCourt{static_cast<uint8_t>(s), Apres::aucune, false, 0, index, {valeur}});
    };
    const Operande* o = f.operandes.data() + e.premier;
    // A RETURN A of one plain number, whose steps retourparetapes reads
    // itself (rendreplat: its value, ecrire, fin).
    const bool plat = e.sorte == Sorte::retourA && e.aux == retoursansrelais && e.nops == 2 && !comparaison &&
                      (o[1].tag == tagnombre || o[1].tag == taglocale || o[1].tag == tagvariable);
    // A RETURN A of one expression of a literal or a local and one step
    // joined to a literal or a local, whose steps retourparetapes reads
    // itself (rendrecalcul).
    bool calcul = false;
    if (e.sorte == Sorte::retourA && e.aux == retoursansrelais && e.nops == 2 && !comparaison &&
        o[1].tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(o[1].adresse)];
        const PasCalcul* c = f.rapides.data() + x.rapide;
        const int d =
            x.nombrerapide == 3 ? static_cast<int>(c[1].sorte) - static_cast<int>(Calcul::plusnombre) : -1;
        calcul = !x.elements && x.nbverifs == 0 &&
                 (c[0].sorte == Calcul::nombre || c[0].sorte == Calcul::locale) && d >= 0 && d < 12 &&
                 d % 3 != 1;
    }
    // Each named variable checked before anything is written; when an
    // element may refuse its index, the locals written are kept to be put
    // back.
    bool elements = false;
    auto verifier = [&](int32_t variable) {
        for (std::size_t j = debut; j < f.courts.size(); ++j) {
            if (f.courts[j].index == variable)
                return;
        }
        pas(Court::verifier, variable);
    };
    for (int k = comparaison ? 0 : premier; k < e.nops; ++k) {
        if (o[k].tag == tagvariable)
            verifier(o[k].adresse);
        if (o[k].tag != tagexpression)
            continue;
        const Expression& x = f.expressions[static_cast<std::size_t>(o[k].adresse)];
        elements = elements || x.elements;
        for (uint16_t j = 0; j < x.nbverifs; ++j)
            verifier(f.verifs[x.verifs + j]);
    }
    // The comparison's numbers, as lireleger reads them, then the comparison
    // by its code when that is a literal, whole from 0 to 5.
    int k0 = 0;
    if (comparaison && o[0].tag == tagnombre && o[1].tag == taglocale && !o[1].moins &&
        o[2].tag == tagnombre &&
        (o[0].valeur == 0 || o[0].valeur == 1 || o[0].valeur == 2 || o[0].valeur == 3 || o[0].valeur == 4 ||
         o[0].valeur == 5)) {
        // (A local compared with a literal by a literal code: one step.)
        pas(Court::argumentslocale, o[1].adresse, o[2].valeur);
        f.courts.back().expression = static_cast<uint8_t>(o[0].valeur);
        k0 = 3;
    }
    for (int k = k0; comparaison && k < premier; ++k) {
        const Operande& n = o[k];
        if (n.tag != taglocale && n.tag != tagvariable) {
            pas(Court::argumentnombre, k, n.tag == tagnombre ? n.valeur : 0.0);
            continue;
        }
        if (n.tag == taglocale && !n.moins) {
            pas(Court::argumentlocale, n.adresse);
            f.courts.back().lu.locale = k;
            continue;
        }
        if (n.tag == taglocale)
            pas(n.moins ? Court::localemoins : Court::locale, n.adresse);
        else
            pas(n.moins ? Court::variablemoins : Court::variable, n.adresse);
        pas(Court::argument, k);
    }
    if (comparaison) {
        const double c = o[0].tag == tagnombre ? o[0].valeur : -1;
        pas(c == 0 || c == 1 || c == 2 || c == 3 || c == 4 || c == 5
                ? static_cast<Court>(static_cast<int>(Court::egal) + static_cast<int>(c))
                : Court::selon);
    }
    // adrdest after them: that of the last number that names a place.
    Apres apres = Apres::aucune;
    int32_t place = 0;
    uint8_t expression = 0;
    for (int k = premier; k < e.nops; ++k) {
        const Operande& n = o[k];
        switch (n.tag) {
        case tagnombre:
            pas(Court::nombre, 0, n.valeur);
            break;
        case taglocale:
            pas(n.moins ? Court::localemoins : Court::locale, n.adresse);
            apres = Apres::locale;
            place = n.adresse;
            break;
        case tagvariable:
            pas(n.moins ? Court::variablemoins : Court::variable, n.adresse);
            apres = Apres::connue;
            place = n.adresse;
            break;
        case tagexpression: {
            const Expression& x = f.expressions[static_cast<std::size_t>(n.adresse)];
            if (x.elements) {
                // (An element names a place: a place named before does not
                // outlive it.)
                if (!pasdelements(f, x, &f.courts) || x.dest == Apres::aucune) {
                    f.courts.resize(debut);
                    return aucunenonce;
                }
                apres = x.dest;
                place = x.placedest;
                expression = 2;
                break;
            }
            const PasCalcul* c = f.rapides.data() + x.rapide;
            switch (c[0].sorte) {
            case Calcul::nombre:
                pas(Court::nombre, 0, c[0].valeur);
                break;
            case Calcul::locale:
                pas(Court::locale, c[0].adresse);
                break;
            default:
                pas(Court::variable, c[0].adresse);
                break;
            }
            for (int j = 1; j < x.nombrerapide - 1; ++j) {
                const int d = static_cast<int>(c[j].sorte) - static_cast<int>(Calcul::plusnombre);
                if (d >= 0 && d < 12 && d % 3 != 1) {
                    // An operator's literal or local (a variable's goes through pasjoint).
                    const auto s =
                        static_cast<Court>(static_cast<int>(Court::plusnombre) + 2 * (d / 3) + d % 3 / 2);
                    pas(s, c[j].index, c[j].valeur);
                } else if (c[j].sorte == Calcul::restenombre) {
                    pas(Court::restenombre, c[j].index, c[j].valeur);
                } else {
                    pas(Court::joint, static_cast<int32_t>(x.rapide) + j);
                }
            }
            expression = 1;
            if (x.dest == Apres::connue || x.dest == Apres::locale) {
                apres = x.dest;
                place = x.placedest;
            }
            break;
        }
        default: // the empty operand
            pas(Court::nombre, 0, 0.0);
            break;
        }
        if (k - premier >= 10)
            continue;
        // (Without elements, or a call's comparison, the number's last step
        // writes it when it can, as ecrire after it would: a literal, a
        // local, a literal added.)
        PasCourt& dernier = f.courts.back();
        const auto s = static_cast<Court>(dernier.sorte);
        if ((comparaison || (!elements && !plat)) && n.tag != tagexpression && s == Court::nombre) {
            dernier.sorte = static_cast<uint8_t>(Court::ecrirenombre);
            dernier.index = 8 * (k - premier);
            continue;
        }
        if (!elements && !plat && n.tag == taglocale && s == Court::locale) {
            dernier.sorte = static_cast<uint8_t>(Court::localeecrire);
            dernier.lu.locale = 8 * (k - premier);
            continue;
        }
        if (!elements && n.tag == tagexpression && s == Court::plusnombre) {
            dernier.sorte = static_cast<uint8_t>(Court::plusnombreecrire);
            dernier.index = 8 * (k - premier);
            continue;
        }
        pas(elements ? Court::garder : Court::ecrire, 8 * (k - premier));
    }
    // What reading the last number leaves (apreslecture).
    PasCourt fin{static_cast<uint8_t>(Court::fin), apres, expression,
                 static_cast<uint8_t>(typenombre), place, {}};
    fin.lu.locale = -1;
    fin.lu.variable = 0;
    const Operande& d = o[e.nops - 1];
    if (d.tag == taglocale) {
        fin.lu.locale = d.adresse;
        fin.type = static_cast<uint8_t>(typelocale);
    } else if (d.tag == tagvariable) {
        fin.lu.variable = d.adresse;
    } else if (d.tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(d.adresse)];
        if (x.locale == Apres::locale) {
            fin.lu.locale = x.placelocale;
        } else if (x.locale == Apres::element && x.elements) {
            fin.lu.locale = -2;
        } else if (x.locale != Apres::aucune) {
            f.courts.resize(debut);
            return aucunenonce;
        }
        fin.type = static_cast<uint8_t>(typeexpression);
    } else if (d.tag != tagnombre) {
        fin.type = 0;
    }
    f.courts.push_back(fin);
    // (The first step's `type` tells the steps that read elements, or those
    // of a RETURN A of one plain number that retourparetapes reads itself.)
    f.courts[debut].type = elements ? 1 : 0;
    if (plat)
        f.courts[debut].type = retourplat;
    if (calcul && fin.apres == Apres::locale && fin.expression == 1 && fin.lu.variable == 0 &&
        fin.type == typeexpression)
        f.courts[debut].type = retourcalcul;
    return debut;
}

// (The decoder gives CALL A no numbers that read elements.)
int32_t appelcourts(const Forme& f, const Enonce& e, int32_t tete)
{
    const PasCourt* p = apresverifications(mem(), f.courts.data() + e.cible);
    if (!p)
        return -1;
    const int32_t base = baselocales;
    double v;
    const PasCourt* fin = lirecourts<false>(f, p, base, tete + EnteteScript::locales, v, sanstraces);
    laissercourts<false>(*fin, base, v, sanstraces);
    empiler(tete, e.suivant);
    return tete;
}

namespace
{

// RETURN A whose numbers have their steps (Enonce::cible) into a caller of
// live form g, below depth 0, as retourA makes it: false, having changed
// nothing, when one of its named variables holds no number.
[[gnu::always_inline]] inline bool retourcourts(const Forme& f, const Enonce& e, const Forme& g)
{
    return rendrecourtsselongenre(f, f.courts.data() + e.cible, baselocales, g.tete + EnteteScript::locales);
}

[[gnu::noinline]] int retourlu(const Forme& f, const Enonce& e);

} // namespace

int retourA(const Forme& f, const Enonce& e)
{
    if (e.aux == retourrelais && profappel != 0) {
        if (const int r = relayerlitteral(f, e); r != 0)
            return r;
    }
    if (e.cible != aucunenonce && profappel != 0) {
        if (const Forme* g = formeappelant())
            return retourcourts(f, e, *g) ? 1 : -1;
    }
    return retourlu(f, e);
}

namespace
{

// retourA of any numbers, read one after another (Lus).
int retourlu(const Forme& f, const Enonce& e)
{
    if (e.effets)
        return -1;
    const Operande* o = f.operandes.data() + e.premier;
    const int32_t base = baselocales;
    Lus l(adrdest);
    if (!l.lire(f, o[0], base))
        return -1;
    if (profappel == 0) {
        // The end of the run, on the first number's end.
        l.finir(f, base);
        ptrinstr = e.nops > 1 ? o[1].pos : e.suivant;
        drapretour = 1;
        return 0;
    }
    if (e.aux != retoursansrelais && scriptrelais(l.v) &&
        entetescript(static_cast<int32_t>(std::trunc(borner(l.v, 0, 32767)))) != 0)
        return relayer(f, e, l, base); // the run handed over to that script
    // The locals of a script that has its form lie in its head, from which
    // no form is built: written without telling the forms. (A live form's
    // head is where its directory entry says: writing the directory drops
    // every form.)
    const int16_t numero = pileappels[static_cast<std::size_t>(profappel)].script;
    const Forme* g = formevivante(numero);
    if (g && e.nops == 2) {
        // One number, for V0: nothing to put back.
        if (!l.lire(f, o[1], base))
            return -1;
        ecrire8(mem(), g->tete + EnteteScript::locales, l.v);
        l.finir(f, base);
        return 1;
    }
    if (g) {
        const int32_t locales = g->tete + EnteteScript::locales;
        uint8_t* m = mem();
        double anciennes[10];
        for (int k = 1; k < e.nops; ++k) {
            const int i = k - 1;
            if (!l.lire(f, o[k], base)) {
                for (int j = 0; j < std::min(i, 10); ++j)
                    ecrire8(m, locales + 8 * j, anciennes[j]);
                return -1;
            }
            if (i < 10) {
                anciennes[i] = lire8(m, locales + 8 * i);
                ecrire8(m, locales + 8 * i, l.v);
            }
        }
        l.finir(f, base);
        return 1;
    }
    const int32_t appelant = entetescript(numero);
    const int32_t locales = appelant != 0 ? appelant + EnteteScript::locales : 0;
    // Each number into the caller's local as it is read, as a call writes
    // them (the locals written put back when one cannot be read here).
    double anciennes[10];
    for (int k = 1; k < e.nops; ++k) {
        const int i = k - 1;
        if (!l.lire(f, o[k], base)) {
            for (int j = 0; j < std::min(i, 10) && locales != 0; ++j)
                poserreel(locales + 8 * j, anciennes[j]);
            return -1;
        }
        if (locales != 0 && i < 10) {
            anciennes[i] = reel(locales + 8 * i);
            poserreel(locales + 8 * i, l.v);
        }
    }
    l.finir(f, base);
    return 1;
}

} // namespace

} // namespace Vexo::rapide
