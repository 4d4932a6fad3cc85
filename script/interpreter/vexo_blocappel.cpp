#include "script/interpreter/vexo_blocappel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "script/interpreter/vexo_bouclecourte.h"
#include "script/interpreter/vexo_bouclecourtef.h"
#include "script/interpreter/vexo_courts.h"
#include "script/interpreter/vexo_fonctions.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo::rapide
{

namespace
{

// The value of the plain operand that the expression's step c pushes (a
// literal, a named variable or a local, its minus with it), as calculerpas
// reads it: false, nothing read, when it is a named variable that holds no
// number.
[[gnu::always_inline]] inline bool poussee(const PasCalcul& c, const uint8_t* m, int32_t base, double& v)
{
    switch (c.sorte) {
    case Calcul::nombre:
        v = c.valeur;
        return true;
    case Calcul::locale:
        v = lire8(m, base + c.adresse);
        return true;
    case Calcul::localemoins:
        v = -lire8(m, base + c.adresse);
        return true;
    default: // variable, variablemoins
        if (!genrenumerique(m[c.adresse - 2]))
            return false;
        v = c.sorte == Calcul::variable ? valeurvariable(m, c.adresse) : -valeurvariable(m, c.adresse);
        return true;
    }
}

// The value of the step p, PasBloc::autre (calculautre,
// vexo_etapesblocs.cpp), in a, its locals from `base`: its terms as
// affectationde reads them, its steps as calculerpas works them out, each
// named variable checked as it is read; false, nothing written, when one
// holds no number.
[[gnu::always_inline]] inline bool calculerautrede(const Forme& f, const EtapeBloc& p, const uint8_t* m,
                                                   int32_t base, double& a)
{
    double b;
    if (p.op == autretermes) {
        const Operande* t = f.operandes.data() + p.premiertest;
        const Operande* const apres = t + p.a;
        for (a = 0; t < apres; ++t) {
            b = t->valeur;
            if (!lirepargenre(static_cast<uint8_t>(t->op % 3), t->adresse, b, m, base))
                return false;
            operer(t->op / 3, a, b);
        }
        return true;
    }
    const PasCalcul* c = f.rapides.data() + p.premiertest;
    if (!poussee(c[0], m, base, a))
        return false;
    switch (p.op) {
    case autrefonction:
        if (pasjoint<true>(c[1], m, base, a) <= 0)
            return false;
        a = fonctionenligne(c[2].n, a, 0);
        return true;
    case autrecrochet:
        if (!poussee(c[1], m, base, b) || pasjoint<true>(c[2], m, base, b) <= 0)
            return false;
        operer(p.b, a, b);
        return true;
    default: // autrechaine
        while ((++c)->sorte != Calcul::fin) {
            if (pasjoint<true>(*c, m, base, a) <= 0)
                return false;
        }
        return true;
    }
}
// The same out of blocappelde, its answer in registers (a value of
// blocappelde's given by address would stay in memory all through it):
// lue 0 when nothing was written, 2 when the value is written already.
struct Valeur {
    double v;
    uint8_t lue;
};
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] Valeur calculerautre(const Forme& f, const EtapeBloc& p,
                                                                      int32_t base)
{
    const uint8_t* const m = mem();
    Valeur r{0, 0};
    r.lue = calculerautrede(f, p, m, base, r.v);
    return r;
}

// The step p of autrenommee (`x = a` or `x = a op b`, x a named variable),
// its locals from `base`, as affectationde runs it: x checked a number, a
// and b as they are read, nothing written before the value; then what the
// statements before it left of the decoder's variables that it leaves as
// they were (the last of them `dernier`, as laisser leaves them), and the
// value written with its number mark. Its answer's lue 2, or 0 when a
// check failed, nothing changed. With enattente, the call's frame pushed
// and its key read first, as blocappelde<true> pushes them, when the
// statements before it leave those three (the key's reading leaves them
// too, before them).
template <bool enattente>
[[gnu::always_inline]] inline Valeur affecternommeede(const EtapeBloc& p, int32_t base,
                                                      const EtapeBloc* dernier)
{
    uint8_t* const m = mem();
    const int32_t cible = p.l.cible;
    Valeur r{0, 0};
    if (m[cible - 2] != genrenombre)
        return r;
    double a = p.va;
    if (!lirepargenre(p.genrea, p.a, a, m, base))
        return r;
    if (p.issues != 0) {
        double b = p.vb;
        if (!lirepargenre(p.genreb, p.b, b, m, base))
            return r;
        operer(p.issues, a, b);
    }
    if (dernier && dernier->type != typegarde) {
        if constexpr (enattente) {
            if (!attente.poussee) {
                attente.poussee = true;
                ++profappel;
                scriptexec = attente.script;
                baselocales = attente.locales;
                ptrinstr = attente.apres;
                apreslitteral(attente.cle);
            }
        }
        adrvariable = dernier->l.variable;
        nomtableau = false;
        typeoperande = dernier->type;
    }
    m[cible - 1] = tagnombre;
    ecrire8(m, cible, a);
    r.v = a;
    r.lue = 2;
    return r;
}
[[gnu::noinline, gnu::section(VEXO_BLOCS_NOMMES)]] Valeur affecternommee(const EtapeBloc& p, int32_t base,
                                                                         const EtapeBloc* dernier)
{
    return affecternommeede<false>(p, base, dernier);
}
[[gnu::noinline, gnu::section(VEXO_BLOCS_NOMMES)]] Valeur
affecternommeeattente(const EtapeBloc& p, int32_t base, const EtapeBloc* dernier)
{
    return affecternommeede<true>(p, base, dernier);
}

// The numbers of a RETURN A of the steps r (of PasCourt::type 0), their
// locals read from `base`, run into the locals of the caller's form g as
// rendrecourts runs them: the locals among them, the common results,
// straight on (each written before the next is read), the others by their
// steps; after the statements before it that left their decoder's
// variables but adrdest, adrtableau (`dernier`, of the locals from `base`)
// and indtextetab (`compare`), which the numbers' reading leaves only after
// an expression, and adrdest after a number that names a place. False,
// having changed nothing, when one of its named variables holds no number.
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool rendreautres(const Forme& f, const PasCourt* r,
                                                                   int32_t base, const Forme& g,
                                                                   const EtapeBloc* dernier, bool compare)
{
    uint8_t* const m = mem();
    const int32_t locales = g.tete + EnteteScript::locales;
    const PasCourt* const q = apresverifications(m, r);
    if (!q)
        return false;
    r = q;
    if (dernier) {
        adrtableau = 0;
        adrdest = dernier->l.dest + (dernier->destbase ? base : 0);
    }
    if (compare)
        indtextetab = 0;
    double v = 0;
    for (; static_cast<Court>(r->sorte) == Court::localeecrire; ++r) {
        v = lire8(m, base + r->index);
        ecrire8(m, locales + r->lu.locale, v);
    }
    if (static_cast<Court>(r->sorte) != Court::fin)
        r = lirecourts<false>(f, r, base, locales, v, sanstraces);
    laissercourts<false>(*r, base, v, sanstraces);
    return true;
}

// The passes of `d = a op b` (op as operer takes it) that bouclecourte
// runs once its checks are made, a and b read at lp and lq at each, d
// written at cv: the last one's value.
template <int Op>
[[gnu::always_inline]] inline double passesA(const uint8_t* lp, const uint8_t* lq, uint8_t* cv,
                                             uint32_t passes)
{
    double acc;
    do {
        acc = bouclef::calcul<Op>(lirelieu(lp), lirelieu(lq));
        std::memcpy(cv, &acc, 8);
    } while (--passes != 0);
    return acc;
}
[[gnu::always_inline]] inline double passesAde(int op, const uint8_t* lp, const uint8_t* lq, uint8_t* cv,
                                               uint32_t passes)
{
    switch (op) {
    case 0:
        return passesA<0>(lp, lq, cv, passes);
    case 1:
        return passesA<1>(lp, lq, cv, passes);
    case 2:
        return passesA<2>(lp, lq, cv, passes);
    case 3:
        return passesA<3>(lp, lq, cv, passes);
    default:
        return passesA<4>(lp, lq, cv, passes);
    }
}

// Whether the comparison of issues holds of a and b, as tientcotes works
// it out.
[[gnu::always_inline]] inline bool tient(uint8_t issues, double a, double b)
{
    const unsigned issue = a < b ? 1u : a > b ? 4u : a == b ? 2u : 8u;
    return (issues & issue) != 0;
}

// Into the step p of a CALL A, the leaf it calls while the forms are
// these: the script's live form, whose first statement is a SUBROUTINE of
// numbers, the call's key held by it or by one further on that the run
// walks to (blocplusloin), that one followed by a RETURN A that hands
// nothing over, of one literal or local (its minus) or of a literal or
// local and a step joined (retourplat, retourcalcul), read as the run loop
// reads it; with the live form of the running script, which the call is
// made from (it may be the leaf's own). Nothing kept while either has no
// live form: it may have one later in these forms. (With the calls' roads:
// it moves no other routine.)
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] void trouverfeuille(const EtapeBloc& p)
{
    const int s = p.premiertest;
    const int32_t tete = s / 10 == 0 ? 0 : entetescript(s);
    const Forme* g = tete != 0 ? formevivante(s) : nullptr;
    const Forme* appelant = formevivante(scriptexec);
    p.feuille.forme = -1;
    if (!g || g->tete != tete || !appelant)
        return;
    EtapeBloc::Feuille t{generationformes, scriptexec, -1, static_cast<int16_t>(scriptexec / 10 - 1), 0};
    if (g->indice(tete + tailleentete) == 0 && !g->enonces.empty() &&
        g->enonces[0].sorte == Sorte::subroutineconstante) {
        const Enonce* entree = g->enonces.data();
        const Operande* c = g->operandes.data() + entree->premier;
        double nombre = 0;
        const Enonce* bloc =
            std::any_of(c, c + entree->nops, [&](const Operande& o) { return tientcle(o, p.va); })
                ? entree
                : blocplusloin(*g, entree, p.va, nombre);
        const auto j = bloc ? static_cast<std::size_t>(bloc - entree) + 1 : g->enonces.size();
        if (j < g->enonces.size() && g->enonces[j].pos == bloc->suivant) {
            const Enonce& r = g->enonces[j];
            if (r.sorte == Sorte::retourA && r.aux == retoursansrelais && r.cible != aucunenonce) {
                const PasCourt& q = g->courts[static_cast<std::size_t>(r.cible)];
                const auto sorte = static_cast<Court>(q.sorte);
                if (q.type == retourcalcul ||
                    (q.type == retourplat &&
                     (sorte == Court::locale || sorte == Court::localemoins || sorte == Court::nombre))) {
                    t.forme = static_cast<int16_t>(s / 10 - 1);
                    t.retour = static_cast<uint16_t>(j);
                }
            }
        }
    }
    p.feuille = t;
}

// The passes of a loop of a block of PasBloc::bouclerendue that
// nombrepassesvite does not work out.
[[gnu::noinline, gnu::flatten, gnu::section(VEXO_APRES_CODE)]] uint32_t
passesdebloc(double debut, double limite, double pas)
{
    return bouclef::nombrepasses(debut, limite, pas, 16384);
}

// The assignment of the step p (copie or affectation of literals and
// locals: a copy's op is 0) run into the locals: its value.
[[gnu::always_inline]] inline double affecter(const EtapeBloc& p, uint8_t* locales)
{
    double a = p.genrea == 2 ? lire8(locales, p.a) : p.va;
    if (p.op != 0)
        operer(p.op, a, p.genreb == 2 ? lire8(locales, p.b) : p.vb);
    ecrire8(locales, p.l.cible, a);
    return a;
}

// Where blocappelde stops in a block of PasBloc::bouclerendue whose first
// step is p, the statement count at n: after its first j assignments (the
// watch falling after the j-th, or the loop's checks failing), those run,
// what the last one leaves left, as its `fin` leaves them.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_APRES_CODE)]] Suite
arretbouclerendue(const Forme& f, const EtapeBloc* p, uint32_t j, uint32_t& n, const Enonce* commande)
{
    const Enonce* const e = f.enonces.data() + (p - f.etapesblocs.data());
    if (j == 0)
        return {commande, e};
    const int32_t base = baselocales;
    uint8_t* const locales = mem() + base;
    double a = 0;
    for (uint32_t k = 0; k < j; ++k)
        a = affecter(p[k], locales);
    laisser(p + j - 1, a, a, false, true, base);
    ptrinstr = p[j - 1].l.suivant;
    n += j - 1;
    return {commande, e + j};
}

// The passes of the loop of step b that bouclerendue has opened, its
// count `debut`, then the loop closed and the RETURN A after it run into
// the locals of `appelant`, as blocappelde's labels run them (what the
// loop's last ENDLOOP leaves of the decoder's variables that the RETURN
// replaces not written); n counts the loop's statements and the
// `affectations` before it; the answer the RETURN's step's retour.
[[gnu::always_inline]] inline const Enonce* passesrendues(const Forme& f, const EtapeBloc* b, uint32_t passes,
                                                          double debut, double limite, double pas,
                                                          const Forme* appelant, uint8_t* m, int32_t base,
                                                          uint32_t& n, uint32_t affectations)
{
    uint8_t* const locales = m + base;
    const uint8_t* const lp = b->genrea == 0 ? reinterpret_cast<const uint8_t*>(&b->va) : locales + b->a;
    const uint8_t* const lq = b->genreb == 0 ? reinterpret_cast<const uint8_t*>(&b->vb) : locales + b->b;
    double c = debut;
    const double a =
        bouclef::passesdirectesde(b->op, lp, lq, locales + b->l.cible, locales + b->l.locale, passes, pas, c);
    valeurbrute = a;
    drapaffectation = 0;
    tabargs[0] = limite;
    tabargs[1] = pas;
    pileboucles[static_cast<std::size_t>(profboucle)].compte = c;
    depilerboucle();
    ecrire8(locales, b->l.locale, pas == 0 ? c : (c + pas) - pas);
    n += affectations + 2 * passes;
    const EtapeBloc* const r = b + 3;
    const PasCourt* const q = f.courts.data() + r->a;
    const int32_t v0 = appelant->tete + EnteteScript::locales;
    if (r->op == retourplat) {
        adrtableau = 0;
        adrdest = base + b->l.locale;
        rendreplatde(q, m, base, v0);
    } else {
        const double h = lire8(locales, q[0].index) + q[1].valeur;
        ecrire8(m, v0, h);
        apresexpressionplate(base + q[2].index, 0, h);
    }
    return &r->retour;
}

// The block of PasBloc::bouclerendue whose first statement is `premier`
// (its assignments, a loop and a RETURN A), run as blocappelde runs its
// steps, n, retest, commande and the answer as there. Its stops are known
// before anything is written (nothing its assignments write is read by the
// loop's count, limit or step, and they read no named variable): the watch
// after an assignment, the loop's checks (the depth limit, passes that end
// within as many as blocappelde runs, none of them watched), then the
// watch after the loop or a RETURN with no caller's live form, which stop
// before the RETURN.
//
// With enattente, as blocappelde<true> runs them (cle the call's key): when
// none of them stops, the block run whole with the call's frame unpushed,
// its loop's owner the script called (rapide::attente), the answer's
// commande null; else the frame pushed and the key read first, as the call
// and its SUBROUTINE made them, then the block run as with it pushed.
Suite bouclerendue(const Forme& f, const Enonce& premier, uint32_t& n, int32_t* retest,
                   const Enonce* commande);
template <bool enattente>
[[gnu::always_inline]] inline Suite bouclerenduede(const Forme& f, const Enonce& premier, uint32_t& n,
                                                   int32_t* retest, const Enonce* commande, double cle)
{
    const auto pousser = [&premier, cle] {
        ++profappel;
        scriptexec = attente.script;
        baselocales = attente.locales;
        ptrinstr = (&premier)[-1].suivant;
        apreslitteral(cle);
    };
    if (((modefiltre | troncature) != 0) | (retest == nullptr)) [[unlikely]] {
        if constexpr (enattente)
            pousser();
        return {commande, &premier};
    }
    const EtapeBloc* p = f.etapesblocs.data() + (&premier - f.enonces.data());
    const uint32_t affectations = p->issues;
    const EtapeBloc* const b = p + affectations;
    uint8_t* const m = mem();
    const int32_t base = enattente ? attente.locales : baselocales;
    uint8_t* const locales = m + base;
    const Operande* const of = f.operandes.data() + b->l.dest;
    const auto lue = [locales](const Operande& o) {
        if (o.tag == tagnombre)
            return o.valeur;
        const double v = lire8(locales, o.adresse);
        return o.moins ? -v : v;
    };
    const double debut = lue(f.operandes[static_cast<std::size_t>(b->premiertest)]);
    const double limite = lue(of[0]), pas = lue(of[1]);
    uint32_t passes = bouclef::nombrepassesvite(debut, limite, pas, 16384);
    if (passes == bouclef::passesinconnues) [[unlikely]]
        passes = passesdebloc(debut, limite, pas);
    if constexpr (enattente) {
        const Forme* appelant;
        if (profboucle >= profondeurmax || passes == 0 || !avantveille(n, affectations + 2 * passes + 1) ||
            (appelant = formevivante(scriptexec)) == nullptr) [[unlikely]] {
            pousser();
            return bouclerendue(f, premier, n, retest, commande);
        }
        for (; p < b; ++p)
            affecter(*p, locales);
        // The loop opened as empilerboucle opens it, its owner the script
        // called.
        ptrinstr = b->l.arret;
        Boucle& ouverte = pileboucles[static_cast<std::size_t>(++profboucle)];
        ouverte.compte = debut;
        ouverte.reprise = ptrinstr;
        ouverte.proprietaire = attente.script;
        ouverte.retour = ptrinstr;
        if (ouverte.signetsposes) [[unlikely]]
            effacersignets(ouverte);
        ouverte.signets[0] = ptrinstr;
        return {nullptr, passesrendues(f, b, passes, debut, limite, pas, appelant, m, base, n, affectations)};
    } else {
        if (!avantveille(n, affectations)) [[unlikely]]
            return arretbouclerendue(f, p, periodeveille - (n & (periodeveille - 1)), n, commande);
        if (profboucle >= profondeurmax || passes == 0 || !avantveille(n + affectations, 2 * passes))
            [[unlikely]]
            return arretbouclerendue(f, p, affectations, n, commande);
        const Forme* appelant = nullptr;
        const bool rendre = !veilledue(n + affectations + 2 * passes + 1) && profappel != 0 &&
                            (appelant = formeappelant()) != nullptr;
        for (; p < b; ++p)
            affecter(*p, locales);
        // The loop, as blocappelde's label runs it.
        ptrinstr = b->l.arret;
        empilerboucle(debut);
        if (rendre) [[likely]] {
            const Enonce* const r =
                passesrendues(f, b, passes, debut, limite, pas, appelant, m, base, n, affectations);
            return {r, r};
        }
        // Stopped before the RETURN.
        const uint8_t* const lp = b->genrea == 0 ? reinterpret_cast<const uint8_t*>(&b->va) : locales + b->a;
        const uint8_t* const lq = b->genreb == 0 ? reinterpret_cast<const uint8_t*>(&b->vb) : locales + b->b;
        double c = debut;
        const double a = bouclef::passesdirectesde(b->op, lp, lq, locales + b->l.cible, locales + b->l.locale,
                                                   passes, pas, c);
        adrtableau = 0;
        valeurbrute = a;
        drapaffectation = 0;
        tabargs[0] = limite;
        tabargs[1] = pas;
        pileboucles[static_cast<std::size_t>(profboucle)].compte = c;
        depilerboucle();
        comptedansvariable(m, base + b->l.locale, true, false, pas == 0 ? c : (c + pas) - pas);
        n += affectations + 2 * passes;
        ptrinstr = b->l.suivant;
        const Enonce* const fin = f.enonces.data() + (b - f.etapesblocs.data()) + 2;
        return {fin, fin + 1};
    }
}
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] Suite
bouclerendue(const Forme& f, const Enonce& premier, uint32_t& n, int32_t* retest, const Enonce* commande)
{
    return bouclerenduede<false>(f, premier, n, retest, commande, 0);
}
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] Suite bouclerendueattente(const Forme& f,
                                                                           const Enonce& premier, uint32_t& n,
                                                                           int32_t* retest,
                                                                           const Enonce* commande, double cle)
{
    return bouclerenduede<true>(f, premier, n, retest, commande, cle);
}

} // namespace

Attente attente;

bool sansempiler(const Forme& f, std::size_t premier)
{
    for (std::size_t k = premier; k < f.enonces.size() && f.enonces[k].sorte != Sorte::endsub; ++k) {
        const PasBloc s = k < f.etapesblocs.size() ? f.etapesblocs[k].sorte : PasBloc::aucun;
        if (s == PasBloc::bouclerendue)
            return true;
        if (s == PasBloc::feuille || s == PasBloc::boucle || s == PasBloc::boucleA || s == PasBloc::choix)
            return false;
    }
    return true;
}

namespace
{

// blocappelde itself, `etape` the step of premier (a routine of its own,
// so that the check before it needs none of the registers it saves).
template <bool enattente>
[[gnu::noinline]] Suite blocappelcorps(const Forme& f, const Enonce& premier, uint32_t& n, int32_t* retest,
                                       const Enonce* commande, double cle, const EtapeBloc* etape)
{
    const Enonce* const enonces = f.enonces.data();
    const EtapeBloc* const etapes = f.etapesblocs.data();
    // The statement to run and its step.
    const Enonce* e = &premier;
    const EtapeBloc* p = etape;
    // With enattente, the call's frame not pushed yet nor the SUBROUTINE's
    // reading of its key made while attente.poussee is false (kept out of
    // the registers, which the steps need).
    if constexpr (enattente) {
        attente.poussee = false;
        attente.apres = (&premier)[-1].suivant;
        attente.cle = cle;
    }
    // Both made, as the call and its SUBROUTINE made them, ptrinstr after
    // the SUBROUTINE (before any step that needs them, and before the
    // decoder's variables that the steps run leave are left).
#define VEXO_POUSSER                                                                                         \
    if constexpr (enattente) {                                                                               \
        if (!attente.poussee) {                                                                              \
            attente.poussee = true;                                                                          \
            ++profappel;                                                                                     \
            scriptexec = attente.script;                                                                     \
            baselocales = attente.locales;                                                                   \
            ptrinstr = attente.apres;                                                                        \
            apreslitteral(attente.cle);                                                                      \
        }                                                                                                    \
    }
    if (((modefiltre | troncature) != 0) | (retest == nullptr)) {
        VEXO_POUSSER;
        return {commande, e};
    }
    uint8_t* const m = mem();
    const int32_t base = enattente ? attente.locales : baselocales;
    uint8_t* const locales = m + base;
    // Of the decoder's variables, the statement that left them last (each
    // step leaves them all), the value it left, the last assignment's value;
    // an IF ran, an assignment ran.
    const EtapeBloc* dernier = nullptr;
    double valeur = 0, brute = 0;
    bool compare = false, affecte = false;
    int32_t ptr = 0;
    // The statements run before e.
    uint32_t compte = n - 1;
    double a, b;
    // Each step goes on to the next by a jump of its own, as the run loop's
    // labels do (one shared jump guesses worse where the steps vary).
    static constexpr const void* etiquettes[] = {
        &&fin,  &&finsi, &&copie,    &&calcul, &&sill,    &&siln,   &&affecte, &&si,
        &&saut, &&rendu, &&sichaine, &&choix,  &&feuille, &&boucle, &&boucleA, &&autre};
    static_assert(std::size(etiquettes) == static_cast<std::size_t>(PasBloc::autre) + 1);
    // The next one, unless the watch falls on it.
#define VEXO_ETAPE_SUIVANTE                                                                                  \
    if (veilledue(++compte + 1))                                                                             \
        goto fin;                                                                                            \
    goto* etiquettes[static_cast<uint8_t>(p->sorte)]
    // An assignment of a into a local.
#define VEXO_ECRIRE                                                                                          \
    ecrire8(locales, p->l.cible, a);                                                                         \
    dernier = p;                                                                                             \
    valeur = brute = a;                                                                                      \
    affecte = true;                                                                                          \
    ptr = p->l.suivant;                                                                                      \
    ++p;                                                                                                     \
    ++e;                                                                                                     \
    VEXO_ETAPE_SUIVANTE
    // An IF of a and b, as siunique runs it.
#define VEXO_TESTER                                                                                          \
    dernier = p;                                                                                             \
    compare = true;                                                                                          \
    *retest = p->l.cible;                                                                                    \
    commande = e;                                                                                            \
    if (tient(p->issues, a, b)) {                                                                            \
        valeur = 1;                                                                                          \
        ptr = p->l.suivant;                                                                                  \
        ++p;                                                                                                 \
        ++e;                                                                                                 \
        VEXO_ETAPE_SUIVANTE;                                                                                 \
    }                                                                                                        \
    valeur = 0;                                                                                              \
    ptr = p->l.arret;                                                                                        \
    goto sauter
    // A block that calls itself, whose call's step keeps its frame pushed
    // first (sansempiler), by a routine of its own.
    if constexpr (!enattente) {
        if (p->sorte >= PasBloc::recursion) {
            if (p->sorte == PasBloc::recursion)
                return blocrappele(f, *e, n, commande);
            return bouclerendue(f, *e, n, retest, commande);
        }
    }
    goto* etiquettes[static_cast<uint8_t>(p->sorte)];
finsi:
    commande = e;
    ptr = p->l.suivant;
    ++p;
    ++e;
    VEXO_ETAPE_SUIVANTE;
copie:
    a = lire8(locales, p->a);
    VEXO_ECRIRE;
calcul:
    a = lire8(locales, p->a);
    b = lire8(locales, p->b);
    a = p->op == 0 ? reste(a, b) : p->op == 1 ? plusgrand(a, b) : pluspetit(a, b);
    VEXO_ECRIRE;
autre : {
    const Valeur r = p->op != autrenommee ? calculerautre(f, *p, base)
                     : enattente          ? affecternommeeattente(*p, base, dernier)
                                          : affecternommee(*p, base, dernier);
    if (!r.lue)
        goto fin;
    a = r.v;
    if (r.lue == 2)
        goto ecrite;
}
    ecrire8(locales, p->l.cible, a);
ecrite:
    dernier = p;
    valeur = brute = a;
    affecte = true;
    ptr = p->l.suivant;
    ++p;
    ++e;
    VEXO_ETAPE_SUIVANTE;
affecte:
    // As affectationde: each variable checked, nothing written before the
    // value.
    a = p->va;
    if (!lirepargenre(p->genrea, p->a, a, m, base))
        goto fin;
    if (p->op != 0) {
        b = p->vb;
        if (!lirepargenre(p->genreb, p->b, b, m, base))
            goto fin;
        operer(p->op, a, b);
    }
    VEXO_ECRIRE;
sill:
    a = lire8(locales, p->a);
    b = lire8(locales, p->b);
    VEXO_TESTER;
siln:
    a = lire8(locales, p->a);
    b = p->vb;
    VEXO_TESTER;
si:
    a = p->va;
    b = p->vb;
    if (!lirepargenre(p->genrea, p->a, a, m, base) || !lirepargenre(p->genreb, p->b, b, m, base))
        goto fin;
    VEXO_TESTER;
sichaine : {
    // As sisimple runs it: its number, then, while none holds, those of the
    // ELSEIFs its walk tests, each checked as it is read (the IF left to
    // the run loop when one fails); the last one read leaves the decoder's
    // variables.
    a = p->va;
    b = p->vb;
    if (!lirepargenre(p->genrea, p->a, a, m, base) || !lirepargenre(p->genreb, p->b, b, m, base))
        goto fin;
    if (tient(p->issues, a, b)) {
        dernier = p;
        compare = true;
        *retest = p->l.cible;
        commande = e;
        valeur = 1;
        ptr = p->l.suivant;
        ++p;
        ++e;
        VEXO_ETAPE_SUIVANTE;
    }
    const EtapeBloc* t = etapes + p->premiertest;
    const EtapeBloc* const fintests = t + p->tests;
    for (;; ++t) {
        a = t->va;
        b = t->vb;
        if (!lirepargenre(t->genrea, t->a, a, m, base) || !lirepargenre(t->genreb, t->b, b, m, base))
            goto fin;
        if (tient(t->issues, a, b) || t + 1 == fintests)
            break;
    }
    dernier = t;
    compare = true;
    *retest = p->l.cible;
    commande = e;
    if (tient(t->issues, a, b)) {
        valeur = 1;
        ptr = t->l.suivant;
        p = etapes + t->apres;
        e = enonces + t->apres;
        VEXO_ETAPE_SUIVANTE;
    }
    valeur = 0;
    ptr = p->l.arret;
    goto sauter;
}
choix : {
    // As choisirdirect runs it once lettredecodeeici has checked its
    // handler and its position: the decoder's variables that the
    // statements before it leave left first (it leaves only some), the
    // call's frame pushed before.
    VEXO_POUSSER;
    if (tabhandlers[e->code] != lettresdecodees[static_cast<std::size_t>(e->aux)].l.handler)
        goto fin;
    a = p->va;
    if (!lirepargenre(p->genrea, p->a, a, m, base))
        goto fin;
    if (dernier) {
        laisser<true>(dernier, valeur, brute, compare, affecte, base);
        dernier = nullptr;
        compare = affecte = false;
    }
    ++evenementsexternes;
    codeencours = e->code;
    corpsencours = e->pos + 4;
    const auto rang = static_cast<int32_t>(borner(std::trunc(a), 0, 31));
    adrdest = base + p->l.cible;
    adrlocale = 0;
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = typenombre;
    valnum = p->vb;
    ecrire8(locales, p->l.cible,
            rang < p->l.arret ? f.operandes[static_cast<std::size_t>(p->b + rang)].valeur : 0);
    commande = e;
    ptr = e->suivant;
    ++p;
    ++e;
    VEXO_ETAPE_SUIVANTE;
}
feuille:
    // (Kept apart from the other steps' registers.)
    [[gnu::cold]];
    {
        // As the run loop's CALL road of plain numbers into a block (appelnombres)
        // then the RETURN A there (retourparetapes, then the frame popped), all
        // checked first: the three statements counted, none of them watched.
        // Of the frame pushed and popped, what stays: the frame itself.
        VEXO_POUSSER;
        const EtapeBloc::Feuille& c = p->feuille;
        if (c.generation != generationformes || c.appelant != scriptexec) [[unlikely]]
            trouverfeuille(*p);
        if (c.forme < 0 || profappel >= profondeurmax || escprg == 1 || !avantveille(compte + 1, 2))
            goto fin;
        const Forme* const g = formesvivantes[c.forme];
        const int32_t appeles = g->tete + EnteteScript::locales;
        const Operande* const o = f.operandes.data() + p->b;
        const int nops = p->a;
        if (p->genrea != 0)
            for (int k = 2; k < nops; ++k)
                if (o[k].tag == tagvariable && !genrenumerique(m[o[k].adresse - 2]))
                    goto fin;
        const Enonce* const retour = g->enonces.data() + c.retour;
        const PasCourt* const r = g->courts.data() + retour->cible;
        // A RETURN of retourplat leaves adrdest, indtextetab and adrtableau as
        // they were: only with nothing left to leave before it.
        const bool plat = r->type == retourplat;
        if (plat && (dernier || compare || affecte))
            goto fin;
        // The call's reads leave adrdest.
        int32_t adr = adrdest;
        ecrire8(m, appeles, p->va);
        for (int k = 2; k < nops; ++k) {
            const Operande& q = o[k];
            a = q.valeur;
            if (q.tag != tagnombre) {
                adr = q.tag == tagvariable ? q.adresse : base + q.adresse;
                a = q.tag == tagvariable ? valeurvariable(m, adr) : lire8(m, adr);
                a = q.moins ? -a : a;
            }
            ecrire8(m, appeles + 8 * (k - 1), a);
        }
        pileappels[static_cast<std::size_t>(profappel) + 1] = Appel{e->suivant, scriptexec, base};
        const int32_t v0 = formesvivantes[c.formeappelant]->tete + EnteteScript::locales;
        if (plat) {
            // (Of a literal or a local: no check to fail. A literal leaves
            // adrdest where the call's reads left it.)
            adrdest = adr;
            rendreplatde(r, m, appeles, v0);
        } else {
            rendrecalculde(r, m, appeles, v0);
        }
        // Its RETURN leaves all the decoder's variables that the statements
        // before leave, but an assignment's value.
        dernier = nullptr;
        compare = false;
        commande = retour;
        ptr = e->suivant;
        compte += 2;
        ++p;
        ++e;
        VEXO_ETAPE_SUIVANTE;
    }
boucle:
    // (Kept apart from the other steps' registers.)
    [[gnu::cold]];
    {
        // As the run loop's LOOP G whose passes run at once: the loop opened
        // on its count (ouvrirsur), then all its passes and the last ENDLOOP
        // (bouclecourteFde, its terms read where they lie), all checked
        // first: below the depth limit, the count, limit and step numbers,
        // passes that end within as many as those run, none of their
        // statements watched.
        VEXO_POUSSER;
        const Operande* const of = f.operandes.data() + p->l.dest;
        double debut, limite, pas;
        if (profboucle >= profondeurmax ||
            !bouclef::valeurplate(f.operandes[static_cast<std::size_t>(p->premiertest)], m, base, debut) ||
            !bouclef::valeurplate(of[0], m, base, limite) || !bouclef::valeurplate(of[1], m, base, pas))
            goto fin;
        const uint32_t passes = bouclef::nombrepasses(debut, limite, pas, 16384);
        if (passes == 0 || !avantveille(compte + 1, 2 * passes))
            goto fin;
        ptrinstr = p->l.arret;
        empilerboucle(debut);
        const uint8_t* const lp = p->genrea == 0 ? reinterpret_cast<const uint8_t*>(&p->va) : locales + p->a;
        const uint8_t* const lq = p->genreb == 0 ? reinterpret_cast<const uint8_t*>(&p->vb) : locales + p->b;
        uint8_t* const cv = locales + p->l.cible;
        uint8_t* const av = locales + p->l.locale;
        double c = debut;
        a = bouclef::passesdirectesde(p->op, lp, lq, cv, av, passes, pas, c);
        // The last ENDLOOP leaves all the decoder's variables that the
        // statements before leave, but an IF's indtextetab.
        dernier = nullptr;
        affecte = false;
        adrtableau = 0;
        valeurbrute = a;
        drapaffectation = 0;
        tabargs[0] = limite;
        tabargs[1] = pas;
        pileboucles[static_cast<std::size_t>(profboucle)].compte = c;
        depilerboucle();
        comptedansvariable(m, base + p->l.locale, true, false, pas == 0 ? c : (c + pas) - pas);
        commande = e + 2;
        ptr = p->l.suivant;
        compte += 2 * passes;
        p += 3;
        e += 3;
        VEXO_ETAPE_SUIVANTE;
    }
boucleA:
    // (Kept apart from the other steps' registers.)
    [[gnu::cold]];
    {
        // As the run loop's LOOP A whose passes run at once: the loop opened
        // on its count (ouvrirsur), then all its passes and the last ENDLOOP
        // A (bouclecourte), all checked first: below the depth limit, a
        // count of a number, passes within a few thousand, none of their
        // statements watched. What they leave is the last assignment's.
        VEXO_POUSSER;
        if (profboucle >= profondeurmax ||
            !bouclef::valeurplate(f.operandes[static_cast<std::size_t>(p->premiertest)], m, base, a))
            goto fin;
        a = std::fabs(tronquer(a));
        a = a == 0 ? 0 : a - 1; // (the passes after the first)
        if (!(a >= 0 && a <= 16383))
            goto fin;
        const auto passes = static_cast<uint32_t>(a) + 1;
        if (static_cast<double>(passes - 1) != a || !avantveille(compte + 1, 2 * passes))
            goto fin;
        ptrinstr = p->l.arret;
        empilerboucle(a);
        const uint8_t* const lp = p->genrea == 0 ? reinterpret_cast<const uint8_t*>(&p->va) : locales + p->a;
        const uint8_t* const lq = p->genreb == 0 ? reinterpret_cast<const uint8_t*>(&p->vb) : locales + p->b;
        a = passesAde(p->op, lp, lq, locales + p->l.cible, passes);
        // Each ENDLOOP but the last went back to the start.
        pileboucles[static_cast<std::size_t>(profboucle)].compte = 0;
        depilerboucle();
        dernier = p;
        valeur = brute = a;
        affecte = true;
        commande = e + 2;
        ptr = p->l.suivant;
        compte += 2 * passes;
        p += 3;
        e += 3;
        VEXO_ETAPE_SUIVANTE;
    }
saut:
    commande = e;
    ptr = p->l.suivant;
sauter : {
    // On at the statement p->apres (ptr already where the run goes on).
    const uint16_t k = p->apres;
    if (k == aucunenonce) {
        ++compte;
        e = nullptr;
        goto fin;
    }
    p = etapes + k;
    e = enonces + k;
    VEXO_ETAPE_SUIVANTE;
}
rendu : {
    // As retourparetapes, checked before anything is left: the numbers
    // written once the statements before it have left what theirs do not.
    // With the frame not pushed, the caller is the running script (the
    // watch does not fall on the RETURN: the routine stops before it),
    // whose live form the caller may have found already.
    const Forme* appelant;
    const PasCourt* r = f.courts.data() + p->a;
    if ((enattente && !attente.poussee
             ? (appelant = attente.appelant ? attente.appelant : formevivante(scriptexec)) == nullptr
             : profappel == 0 || (appelant = formeappelant()) == nullptr) ||
        (static_cast<Court>(r->sorte) == Court::verifier && !genrenumerique(m[r->index - 2])) ||
        (p->op == 0 && !rendreautres(f, r, base, *appelant, dernier, compare)))
        goto fin;
    if (affecte) {
        valeurbrute = brute;
        drapaffectation = 0;
    }
    n = compte;
    const int32_t v0 = appelant->tete + EnteteScript::locales;
    if (p->op == retourplat) {
        if (dernier) {
            adrtableau = 0;
            adrdest = dernier->l.dest + (dernier->destbase ? base : 0);
        }
        if (compare)
            indtextetab = 0;
        rendreplatde(r, m, base, v0);
    } else if (p->op == rendulocaleplus) {
        // As rendrecalculde runs those steps.
        const double h = lire8(locales, r[0].index) + r[1].valeur;
        ecrire8(m, v0, h);
        apresexpressionplate(base + r[2].index, 0, h);
    } else if (p->op != 0) {
        // (It leaves adrdest, adrtableau and indtextetab itself, and all
        // that the key's reading leaves.)
        rendrecalculsur(r, base, v0);
    }
    // The run loop counts it as it goes on at it, then returns (ptrinstr
    // where the frame says), or, the frame not pushed, puts ptrinstr after
    // the call.
    if constexpr (enattente) {
        if (!attente.poussee)
            return {nullptr, &p->retour};
    }
    return {&p->retour, &p->retour};
}
#undef VEXO_TESTER
#undef VEXO_ECRIRE
#undef VEXO_ETAPE_SUIVANTE
fin:
    VEXO_POUSSER;
#undef VEXO_POUSSER
    if (compte != n - 1) {
        laisser<true>(dernier, valeur, brute, compare, affecte, base);
        ptrinstr = ptr;
        n = compte;
    }
    return {commande, e};
}

} // namespace

uint32_t blocentete = 0;

template <bool enattente>
Suite blocappelde(const Forme& f, const Enonce& premier, uint32_t& n, int32_t* retest, const Enonce* commande,
                  double cle)
{
    const EtapeBloc* const p = f.etapesblocs.data() + (&premier - f.enonces.data());
    if constexpr (enattente) {
        // A block of assignments, a loop and its RETURN A, by a routine of
        // its own.
        if (p->sorte == PasBloc::bouclerendue)
            return bouclerendueattente(f, premier, n, retest, commande, cle);
        return blocappelcorps<true>(f, premier, n, retest, commande, cle, p);
    } else {
        if (blocentete != 0) [[unlikely]] {
            n += blocentete;
            blocentete = 0;
            if (premier.sorte != Sorte::premierbloc)
                return {commande, &premier};
        }
        // A run of element writes (marquerecritures), by a routine of its
        // own.
        if (p->sorte == PasBloc::aucun)
            return ecritureselements(f, premier, n, commande);
        return blocappelcorps<false>(f, premier, n, retest, commande, cle, p);
    }
}

template Suite blocappelde<false>(const Forme&, const Enonce&, uint32_t&, int32_t*, const Enonce*, double);
template Suite blocappelde<true>(const Forme&, const Enonce&, uint32_t&, int32_t*, const Enonce*, double);

// (Run once a decoding, in the section of the calls into such scripts,
// cmake/interprete.ld.)
[[gnu::noinline, gnu::section("vexo.commentaires_entete")]] void marquerentete(Forme& f)
{
    std::vector<Enonce>& en = f.enonces;
    std::size_t k = 0;
    while (k < en.size() && (en[k].sorte == Sorte::commentaire || en[k].sorte == Sorte::indentation))
        ++k;
    if (k == 0 || k >= en.size() || en[k].sorte != Sorte::subroutineconstante)
        return;
    if (f.etapesblocs.size() < en.size())
        f.etapesblocs.resize(en.size());
    for (const uint16_t s : f.blocs) {
        const std::size_t i = s + 1u;
        if (en[s].sorte == Sorte::subroutineconstante && i < en.size() && en[i].sorte != Sorte::premierbloc)
            f.etapesblocs[i].origine = en[i].sorte;
    }
}

} // namespace Vexo::rapide
