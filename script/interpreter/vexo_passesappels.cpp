// The CALLs A of plain numbers that the passes of a loop make themselves
// (vexo_corps.h, Mouvement::appeler): the call and its block's assignments
// run as steps of the pass, as the run loop runs them (vexo_rapide.cpp:
// appelnombresde, affectationde), the decoder's variables left to the
// passes (laisserappel).
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_corps.h"

namespace Vexo
{

namespace rapide
{

namespace
{

// The named variables that the CALL's numbers o[1 .. nops - 1] and the
// block's assignments read hold numbers, and the ones those write are
// numeric variables: the checks of the run loop's road, made before
// anything is written (no assignment changes a variable's kind).
bool genresdebloc(const uint8_t* m, const Operande* o, int nops, const BlocEnLigne& b)
{
    for (int k = 1; k < nops; ++k) {
        if (o[k].tag == tagvariable && !genrenumerique(m[o[k].adresse - 2]))
            return false;
    }
    const Forme& g = *b.forme;
    const Enonce* s = b.bloc + 1;
    for (int j = 0; j < b.affectations; ++j, ++s) {
        const Operande* q = g.operandes.data() + s->premier;
        if (q[0].tag != taglocale && m[q[0].adresse - 2] != genrenombre)
            return false;
        for (int t = 1; t < s->nops; ++t) {
            if (q[t].op % 3 == 1 && !genrenumerique(m[q[t].adresse - 2]))
                return false;
        }
    }
    return true;
}

// destination = operand (op operand)... of plain operands, the locals at
// `locales`: its value written as affectationde writes it (the filter off
// in the passes), and answered.
[[gnu::always_inline]] inline double affecterplat(uint8_t* m, const Operande* q, int nops, int32_t locales)
{
    double acc = 0;
    for (int t = 1; t < nops; ++t) {
        const Operande& p = q[t];
        const int genre = p.op % 3;
        const double v = genre == 0   ? p.valeur
                         : genre == 1 ? valeurvariable(m, p.adresse)
                                      : lire8(m, locales + p.adresse);
        switch (p.op / 3) {
        case 0:
            acc = v;
            break;
        case 1:
            acc += v;
            break;
        case 2:
            acc -= v;
            break;
        case 3:
            acc *= v;
            break;
        default:
            acc /= v;
            break;
        }
    }
    if (q[0].tag == taglocale) {
        ecrire8(m, locales + q[0].adresse, acc);
    } else {
        m[q[0].adresse - 1] = tagnombre;
        ecrire8(m, q[0].adresse, acc);
    }
    return acc;
}

// What blocpourpasses found for the calls that the passes came to, kept
// over their runs (which start again after each stop) while no form
// changes: a call refused for its block stops them at once. (Not a call
// for which the run loop has found nothing yet: it finds it when the
// passes stop before it.)
struct Trouve {
    const Enonce* appel;
    BlocEnLigne b;
};
constexpr std::size_t trouvesmax = 8;
Trouve trouves[trouvesmax];

// Into b, what was found for the call e, else found now: false when the
// passes stop before it.
bool trouverbloc(const Enonce& e, BlocEnLigne& b)
{
    Trouve& t = trouves[(reinterpret_cast<uintptr_t>(&e) >> 3) % trouvesmax];
    if (t.appel != &e || t.b.generation != generationformes) {
        if (!blocpourpasses(e, t.b)) {
            t.appel = nullptr;
            return false;
        }
        t.appel = &e;
    }
    if (!t.b.forme)
        return false;
    b = t.b;
    return true;
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] uint32_t
appelerenligne(const Forme& f, const Enonce& e, int etape, uint32_t n, AppelsEnLigne& appels)
{
    // What was found for the call in these passes, else found now.
    BlocEnLigne* b = appels.b;
    BlocEnLigne* const fin = appels.b + appels.nombre;
    while (b < fin && b->etape != etape)
        ++b;
    if (b == fin) {
        if (appels.nombre == appelsenlignemax || !trouverbloc(e, *b))
            return 0;
        ++appels.nombre;
        b->etape = etape;
    }
    const uint32_t enonces = 3u + static_cast<uint32_t>(b->affectations);
    if (b->generation != generationformes || profappel >= profondeurmax || b->locales == baselocales ||
        !avantveille(n, enonces + 1))
        return 0;
    uint8_t* const m = mem();
    const Operande* const o = f.operandes.data() + e.premier;
    if (!genresdebloc(m, o, e.nops, *b))
        return 0;
    // The numbers into the called script's locals, each as it is read.
    const int32_t base = baselocales, locales = b->locales;
    for (int k = 1; k < e.nops; ++k) {
        const Operande& p = o[k];
        double v = 0;
        if (p.tag == tagnombre) {
            v = p.valeur;
        } else if (p.tag == tagvariable) {
            v = valeurvariable(m, p.adresse);
            v = p.moins ? -v : v;
        } else if (p.tag == taglocale) {
            v = lire8(m, base + p.adresse);
            v = p.moins ? -v : v;
        }
        if (k <= 10)
            ecrire8(m, locales + 8 * (k - 1), v);
    }
    // The call's frame, written where the call pushes it; its ENDSUB pops
    // it, giving the caller's script and locals back.
    pileappels[static_cast<std::size_t>(profappel) + 1] = Appel{e.suivant, scriptexec, base};
    const Forme& g = *b->forme;
    const Enonce* s = b->bloc + 1;
    for (int j = 0; j < b->affectations; ++j, ++s)
        b->valeurs[j] = affecterplat(m, g.operandes.data() + s->premier, s->nops, locales);
    return enonces;
}

} // namespace rapide

} // namespace Vexo
