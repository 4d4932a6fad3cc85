// IF of worked-out numbers (Sorte::sicompare): every number of the IF and of
// the statements its walk tests read in one routine, each expression's
// joined steps run straight on with its named variables checked as they are
// read, instead of the general reader's tries of the shapes one after
// another and its check of every variable before the steps. Every number is
// read, in order, as the general reader (si) reads them, and the decoder's
// variables are left as the last one leaves them. The routine lies in a
// section of its own, after the calls' and the passes' ones: it moves no
// other routine.
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_fonctions.h"
#include "script/interpreter/vexo_nombres.h"
#include "script/interpreter/vexo_sicompares.h"
#include "script/interpreter/vexo_sisimples.h"

#define VEXO_SICOMPARES gnu::section("vexo_si_compares"), gnu::aligned(128)

namespace Vexo::rapide
{

namespace
{
// placeelement2, the same place and the same refusals, each index
// truncated to 64 bits and read without sign as placedans reads it (a
// negative one, NaN and one past 64 bits lie above every bound): the
// evaluator's test -1 < x < bound + 1 without its conversions.
[[gnu::always_inline]] inline int32_t placegrille(const uint8_t* m, int32_t nom, double x, double y)
{
    if (m[nom - 2] != genretableaunombres || m[nom] != 2)
        return 0;
    int32_t donnees;
    std::memcpy(&donnees, m + nom + 8, 4);
    const uint32_t debut = static_cast<uint32_t>(donnees) - static_cast<uint32_t>(zonetableaux);
    if (debut > tailletableaux - 6) [[unlikely]]
        return placeelement2(m, nom, x, y);
    int16_t bornes[3];
    std::memcpy(bornes, m + donnees, 6);
    const int32_t b0 = bornes[0], b1 = bornes[1], b2 = bornes[2];
    const auto i = static_cast<uint64_t>(_mm_cvttsd_si64(_mm_set_sd(x)));
    const auto j = static_cast<uint64_t>(_mm_cvttsd_si64(_mm_set_sd(y)));
    if (b0 < 0 || b1 < 0 || i > static_cast<uint64_t>(b0) || j > static_cast<uint64_t>(b1))
        return 0;
    const int64_t element = (static_cast<int64_t>(i) * (b1 + 1) + static_cast<int64_t>(j)) * (b2 + 1);
    const int64_t place = static_cast<int64_t>(debut) + 6 + 8 * element;
    if (place < 0 || place + 8 > tailletableaux)
        return 0;
    return zonetableaux + static_cast<int32_t>(place);
}
} // namespace

[[VEXO_SICOMPARES]] bool formesicompare(const Saut& s)
{
    return !s.effets;
}

// IF of the kind sicompare, as siplein runs one: its numbers, then, when
// they do not hold, those of each statement its walk tests until one
// holds (every number of a statement read, in order, as Lus::lire reads
// it); ptrinstr after the one that held, or where the walk stops. An
// expression's joined steps are run here as calculerpas runs them (the
// same steps in the same order, the same functions), each named variable
// checked as it is read: an element that cannot be read here or a
// variable that holds no number is what calculvalide and
// calculerelements refuse. False then, having changed nothing but decoder
// variables, what the functions do and the re-test position (which the
// byte path sets again).
[[gnu::noinline, VEXO_SICOMPARES]] bool sicompare(const Forme& f, const Enonce& e)
{
    static const void* const etapes[] = {
#define VEXO_CALCUL_ETIQUETTE(nom) &&nom,
        VEXO_CALCULS(VEXO_CALCUL_ETIQUETTE)
#undef VEXO_CALCUL_ETIQUETTE
    };
    const uint8_t l = e.lettre;
    if (l <= 'F') {
        if (int32_t* retest = positionretest())
            *retest = e.pos + 4;
    }
    const int32_t base = baselocales;
    Lus lus(adrdest);
    const Saut& s = f.sauts[static_cast<std::size_t>(e.aux)];
    const uint32_t* candidat = f.candidats.data() + s.premier;
    const uint32_t* const derniercandidat = candidat + s.nombre;
    const Operande* const operandes = f.operandes.data();
    const PasCalcul* const rapides = f.rapides.data();
    // The statement whose numbers are read, and the walk's next one.
    const Enonce* t = &e;
    bool tous = l == 'A' || l == 'C' || l == 'E' || l == 'H' || l == 'J';
    const Operande* o = operandes + t->premier;
    const Operande* bout = o + t->nops;
    bool chacun = true, un = false;
    const Expression* x = nullptr;
    const uint8_t* m;
    double pile[pilecalcul];
    double* h;
    double haut;
    const PasCalcul* c;
    int32_t a;
    double i;
    // clang-format off
#define VEXO_SUIVANTE goto* etapes[static_cast<uint8_t>((++c)->sorte)]
#define VEXO_NOMBRE(adresse)                                                                                 \
    if (!genrenumerique(m[(adresse) - 2])) [[unlikely]]                                                      \
        return false
    // clang-format on
nombresuivant:
    if (o == bout) {
        if (tous ? chacun : un) {
            ptrinstr = t->suivant;
            lus.finir(f, base);
            return true;
        }
        if (candidat == derniercandidat) {
            ptrinstr = s.arret;
            lus.finir(f, base);
            return true;
        }
        t = f.enonces.data() + (*candidat & 0xFFFF);
        tous = (*candidat & toutes) != 0;
        ++candidat;
        o = operandes + t->premier;
        bout = o + t->nops;
        chacun = true;
        un = false;
        goto nombresuivant;
    }
    // (A function of a number before may have made the memory grow.)
    m = mem();
    if (o->tag != tagexpression) {
        if (!liresimple<false>(f, lus, *o, m, base))
            return false;
        goto lu;
    }
    x = f.expressions.data() + o->adresse;
    if (x->comparaison != 0) {
        const int r = lus.tient(f, *x, m, base);
        if (r < 0)
            return false;
        lus.v = r;
        lus.dernier = o;
        goto lu;
    }
    c = rapides + x->rapide;
    h = pile;
    haut = 0;
    goto* etapes[static_cast<uint8_t>(c->sorte)];
nombre:
    *h++ = haut;
    haut = c->valeur;
    VEXO_SUIVANTE;
variable:
    VEXO_NOMBRE(c->adresse);
    *h++ = haut;
    haut = valeurvariable(m, c->adresse);
    VEXO_SUIVANTE;
locale:
    *h++ = haut;
    haut = lire8(m, base + c->adresse);
    VEXO_SUIVANTE;
variablemoins:
    VEXO_NOMBRE(c->adresse);
    *h++ = haut;
    haut = -valeurvariable(m, c->adresse);
    VEXO_SUIVANTE;
localemoins:
    *h++ = haut;
    haut = -lire8(m, base + c->adresse);
    VEXO_SUIVANTE;
plus:
    haut = *--h + haut;
    VEXO_SUIVANTE;
moins:
    haut = *--h - haut;
    VEXO_SUIVANTE;
fois:
    haut = *--h * haut;
    VEXO_SUIVANTE;
divise:
    haut = *--h / haut;
    VEXO_SUIVANTE;
barre:
    --h;
    VEXO_SUIVANTE;
oppose:
    haut = -haut;
    VEXO_SUIVANTE;
fonction1:
    // ABS, the commonest, straight on.
    if (c->n == 4) {
        haut = std::fabs(haut);
        VEXO_SUIVANTE;
    }
    haut = fonctionenligne(c->n, haut, 0);
    m = mem();
    VEXO_SUIVANTE;
fonction2:
    haut = fonctionenligne(c->n, *--h, haut);
    m = mem();
    VEXO_SUIVANTE;
comparaison:
    haut = comparer(c->n, *--h, haut);
    VEXO_SUIVANTE;
element:
    // The indices: the ones under the top, then the top.
    if (c->n == 1) {
        a = placeelement1(m, c->adresse, haut);
    } else if (c->n == 2) {
        a = placegrille(m, c->adresse, *--h, haut);
    } else {
        double ix[3];
        const int n = c->n;
        h -= n - 1;
        for (int k = 0; k < n - 1; ++k)
            ix[k] = h[k];
        ix[n - 1] = haut;
        a = placeelement(m, c->adresse, n, ix);
    }
    if (a == 0)
        return false;
    haut = lire8(m, a);
    lus.t.adresse = a;
    lus.t.tableau = c->adresse;
    VEXO_SUIVANTE;
#define VEXO_JOINT(nom, calcul)                                                                              \
    nom##nombre : haut calcul c->valeur;                                                                     \
    VEXO_SUIVANTE;                                                                                           \
    nom##variable : VEXO_NOMBRE(c->index);                                                                   \
    haut calcul valeurvariable(m, c->index);                                                                 \
    VEXO_SUIVANTE;                                                                                           \
    nom##locale : haut calcul lire8(m, base + c->index);                                                     \
    VEXO_SUIVANTE;
    VEXO_OPERATEURS(VEXO_JOINT)
#undef VEXO_JOINT
fonction2nombre:
    haut = fonctionenligne(c->n, haut, c->valeur);
    m = mem();
    VEXO_SUIVANTE;
restenombre:
    haut = restelitteral(haut, c->index, c->valeur);
    VEXO_SUIVANTE;
#define VEXO_COMPARE(nom, test)                                                                              \
    nom##nombre : haut = haut test c->valeur ? 1 : 0;                                                        \
    VEXO_SUIVANTE;
    VEXO_COMPARAISONS(VEXO_COMPARE)
#undef VEXO_COMPARE
elementnombre:
    i = c->valeur;
    goto elementjoint;
elementvariable:
    VEXO_NOMBRE(c->index);
    i = valeurvariable(m, c->index);
    goto elementjoint;
elementlocale:
    i = lire8(m, base + c->index);
elementjoint:
    a = placeelement1(m, c->adresse, i);
    if (a == 0)
        return false;
    *h++ = haut;
    haut = lire8(m, a);
    lus.t.adresse = a;
    lus.t.tableau = c->adresse;
    VEXO_SUIVANTE;
element2nombre:
    i = c->valeur;
    goto element2joint;
element2variable:
    VEXO_NOMBRE(c->index);
    i = valeurvariable(m, c->index);
    goto element2joint;
element2locale:
    i = lire8(m, base + c->index);
element2joint:
    // The first index is the value on top, which the element replaces.
    a = placegrille(m, c->adresse, haut, i);
    if (a == 0)
        return false;
    haut = lire8(m, a);
    lus.t.adresse = a;
    lus.t.tableau = c->adresse;
    VEXO_SUIVANTE;
#define VEXO_FONCTION(nom, numero)                                                                           \
    nom##variable : VEXO_NOMBRE(c->index);                                                                   \
    i = valeurvariable(m, c->index);                                                                         \
    goto nom##joint;                                                                                         \
    nom##locale : i = lire8(m, base + c->index);                                                             \
    goto nom##joint;                                                                                         \
    nom##variablemoins : VEXO_NOMBRE(c->index);                                                              \
    i = -valeurvariable(m, c->index);                                                                        \
    goto nom##joint;                                                                                         \
    nom##localemoins : i = -lire8(m, base + c->index);                                                       \
    nom##joint : haut = nom(haut, i);                                                                        \
    VEXO_SUIVANTE;
    VEXO_FONCTIONS_JOINTES(VEXO_FONCTION)
#undef VEXO_FONCTION
#undef VEXO_NOMBRE
#undef VEXO_SUIVANTE
fin:
    // What Lus::lire leaves after an expression.
    indtextetab = 0;
    adrtableau = x->elements ? lus.t.tableau : 0;
    lus.adr = destapres(*x, base, lus.adr, &lus.t);
    lus.v = haut;
    lus.dernier = o;
lu : {
    const bool n = nonnul(lus.v);
    chacun = chacun && n;
    un = un || n;
    ++o;
    goto nombresuivant;
}
}

} // namespace Vexo::rapide
