// CLOCK K run from its decoded statement (vexo_horlogeappel.h).
#include "script/interpreter/vexo_horlogeappel.h"

#include <algorithm>
#include <cstring>
#include <emmintrin.h>

#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_nombres.h"

namespace Vexo
{

namespace
{
const CibleHorloge* ciblehorloge = nullptr;
} // namespace

// The marking of K's decoded statements, which the decoder runs (the
// start of a run-time window among others), apart from their call, which
// the run calls: the start maps the first without the second.
#define VEXO_HORLOGE_DECODAGE [[gnu::noinline, gnu::section("horloge_decodage")]]

VEXO_INSTALLATION void installerciblehorloge(const CibleHorloge* cible)
{
    ciblehorloge = cible;
}

namespace rapide
{

namespace
{

// The operand from p to fin, the statement's end, when it is one number
// of those shapes, read as the decoder reads them (o); false for another.
VEXO_HORLOGE_DECODAGE bool nombreseul(int32_t p, int32_t fin, Operande& o)
{
    o = Operande{};
    o.pos = p;
    int tag = p < fin ? octet(p) : -1;
    if (tag == tagmoins) {
        o.moins = 1;
        tag = ++p < fin ? octet(p) : -1;
        if (tag != tagvariable && tag != taglocale)
            return false;
    }
    if (tag == tagnombre) {
        if (p + 9 != fin)
            return false;
        o.tag = tagnombre;
        o.valeur = reel(p + 1);
        o.n = std::trunc(o.valeur) == o.valeur && std::fabs(o.valeur) < 4503599627370496.0; // 2^52
        return true;
    }
    if (p + 2 != fin)
        return false;
    const int n = octet(p + 1);
    if (tag == tagvariable && n > 0) {
        o.adresse = adressevariable(n) + DescVariable::valeur;
        o.op = 1;
    } else if (tag == taglocale && n <= 9) {
        o.adresse = 8 * n;
        o.op = 2;
    } else {
        return false;
    }
    o.tag = static_cast<uint8_t>(tag);
    o.n = static_cast<uint8_t>(n);
    return true;
}

// The n bytes at p and q (n at most AppelHorloge::octetsmax) the same, read
// in the widest words that fit, which overlap.
[[gnu::always_inline]] inline bool memesoctets(const char* p, const char* q, std::size_t n)
{
    auto mot = [](const char* c, std::size_t k, auto largeur) {
        decltype(largeur) m;
        std::memcpy(&m, c + k, sizeof m);
        return m;
    };
    static_assert(AppelHorloge::octetsmax <= 16);
    if (n >= 8)
        return ((mot(p, 0, uint64_t{}) ^ mot(q, 0, uint64_t{})) |
                (mot(p, n - 8, uint64_t{}) ^ mot(q, n - 8, uint64_t{}))) == 0;
    if (n >= 4)
        return ((mot(p, 0, uint32_t{}) ^ mot(q, 0, uint32_t{})) |
                (mot(p, n - 4, uint32_t{}) ^ mot(q, n - 4, uint32_t{}))) == 0;
    return n == 0 || (p[0] == q[0] && p[n / 2] == q[n / 2] && p[n - 1] == q[n - 1]);
}

// What K calls for clock n, as appels[n] holds it: read again by `cible`
// when the tag's bytes are no longer those it was read from.
[[gnu::always_inline]] inline AppelHorloge& appelhorlogede(int n, bool& relu)
{
    const CibleHorloge& c = *ciblehorloge;
    AppelHorloge& a = c.appels[n];
    const auto& t = *reinterpret_cast<const std::string*>(reinterpret_cast<const char*>(c.etiquettes) +
                                                          c.pas * static_cast<std::size_t>(n));
    relu = a.taille > AppelHorloge::octetsmax || t.size() != a.taille ||
           !memesoctets(t.data(), a.octets, a.taille);
    return a;
}

// The call that a names made, the script's head `tete` already checked.
[[gnu::always_inline]] inline void appeler(const Enonce& e, const AppelHorloge& a, int32_t tete)
{
    // V0 lies in the script's head, where no form lies: written as it is.
    ecrire8(mem(), tete + EnteteScript::locales, a.bloc);
    empiler(tete, e.suivant);
}

// K past its number, for clock n, on any road. In a section of its own
// (cmake/interprete.ld), which moves no routine: appelhorloge keeps its
// place and its slot.
#define VEXO_HORLOGE_SUITE [[gnu::noinline, gnu::section("horloge_suite")]]
VEXO_HORLOGE_SUITE bool appelhorlogesuite(const Enonce& e, int n);

} // namespace

VEXO_HORLOGE_DECODAGE void marquerhorloges(Forme& f)
{
    if (!ciblehorloge)
        return;
    for (Enonce& e : f.enonces) {
        Operande o;
        if (e.sorte != Sorte::commande || e.code != octetinstr(Instr::CLOCK) || e.lettre != 'K' ||
            !nombreseul(e.pos + 5, e.suivant, o))
            continue;
        e.premier = static_cast<uint32_t>(f.operandes.size());
        e.nops = 1;
        f.operandes.push_back(o);
        e.sorte = Sorte::callC;
        e.effets = true;
        e.aux = o.tag == tagnombre ? static_cast<int32_t>(borner(tronquer(o.valeur), 0, 8)) : 0;
    }
}

VEXO_HORLOGE_APPEL bool appelhorloge(const Forme& f, const Enonce& e, const Operande* o)
{
    // The number read as Lus reads these shapes.
    const Operande& c = o[0];
    const int32_t base = baselocales;
    int32_t adr = adrdest;
    double v;
    if (c.tag == tagnombre) {
        v = c.valeur;
    } else {
        const uint8_t* m = mem();
        if (c.tag == tagvariable) {
            if (!genrenumerique(m[c.adresse - 2]))
                return false;
            adr = c.adresse;
            v = valeurvariable(m, adr);
        } else {
            adr = base + c.adresse;
            v = lire8(m, adr);
        }
        v = c.moins ? -v : v;
    }
    apreslecture(f, c, base, v);
    adrdest = adr;
    // (A whole number of 32 bits, the commonest, limited without truncating it.)
    int n = e.aux;
    if (c.tag != tagnombre) {
        const int32_t i = _mm_cvttsd_si32(_mm_set_sd(v));
        n = static_cast<double>(i) == v ? std::clamp(i, 0, 8) : static_cast<int>(borner(tronquer(v), 0, 8));
    }
    // The common case, the tag as it was read and the script's head as it
    // was looked up, here; any other in appelhorlogesuite.
    bool relu;
    const AppelHorloge& a = appelhorlogede(n, relu);
    if (relu) [[unlikely]]
        return appelhorlogesuite(e, n);
    ptrinstr = e.suivant;
    if (!a.appelle || a.script == 0)
        return true;
    int32_t tete;
    uint32_t generation;
    std::memcpy(&tete, a.tete, 4);
    std::memcpy(&generation, a.generation, 4);
    if (a.scriptvu != a.script || generation != generationformes || profappel >= profondeurmax) [[unlikely]]
        return appelhorlogesuite(e, n);
    appeler(e, a, tete);
    return true;
}

namespace
{

// K past its number, for clock n: the tag read again when its bytes
// changed, the run after the statement, then the call with its script's
// head looked up again when it may have changed. Out of the common road,
// which keeps no frame of its own for the routines called here.
VEXO_HORLOGE_SUITE bool appelhorlogesuite(const Enonce& e, int n)
{
    bool relu;
    AppelHorloge& a = appelhorlogede(n, relu);
    if (relu)
        ciblehorloge->cible(n);
    ptrinstr = e.suivant;
    if (!a.appelle || a.script == 0)
        return true;
    int32_t tete;
    uint32_t generation;
    std::memcpy(&tete, a.tete, 4);
    std::memcpy(&generation, a.generation, 4);
    if (a.scriptvu != a.script || generation != generationformes || profappel >= profondeurmax) {
        tete = verifiercible(a.script);
        if (tete == 0)
            return true;
        a.scriptvu = a.script;
        std::memcpy(a.tete, &tete, 4);
        std::memcpy(a.generation, &generationformes, 4);
    }
    appeler(e, a, tete);
    return true;
}

} // namespace

bool (*const routehorloge)(const Forme&, const Enonce&, const Operande*) = appelhorloge;

[[gnu::noinline, gnu::section("vexo.horloges_passes")]] bool horlogemarquee(const Enonce& e)
{
    if (e.code != octetinstr(Instr::CLOCK) || !ciblehorloge)
        return false;
    if (e.sorte == Sorte::callC)
        return e.nops == 1;
    Operande o;
    return e.sorte == Sorte::commande && e.lettre == 'K' && nombreseul(e.pos + 5, e.suivant, o);
}

[[gnu::noinline, gnu::section("vexo.horloges_passes")]] const AppelHorloge* appelhorlogetenu(int n)
{
    if (!ciblehorloge)
        return nullptr;
    bool relu;
    const AppelHorloge& a = appelhorlogede(n, relu);
    return relu ? nullptr : &a;
}

} // namespace rapide

} // namespace Vexo
