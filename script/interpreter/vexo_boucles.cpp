// The loop stack: LOOP, ENDLOOP, EXITLOOP and the end-of-script rule.
#include "script/interpreter/vexo_sautsboucles.h"

#include "script/interpreter/vexo_affectations.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_blocappel.h"
#include "script/interpreter/vexo_choixcalcules.h"
#include "script/interpreter/vexo_corps.h"
#include "script/interpreter/vexo_rejets.h"
#include "script/interpreter/vexo_tenus.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Vexo
{

std::array<Boucle, profondeurmax + 1> pileboucles{};

// (16 bytes at a time: a string store, which the compiler would make of a
// fill, starts slowly.)
[[gnu::noinline, gnu::optimize("no-tree-loop-distribute-patterns")]] void effacersignets(Boucle& b)
{
    std::array<int32_t, 35>& s = b.signets;
#if defined(__SSE2__)
    constexpr std::size_t blocs = sizeof s / 16;
    for (std::size_t k = 0; k < blocs; ++k)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(s.data() + 4 * k), _mm_setzero_si128());
    for (std::size_t k = 4 * blocs; k < s.size(); ++k)
        s[k] = 0;
#else
    s.fill(0);
#endif
    b.signetsposes = false;
}

void regleFinScript()
{
    while (Boucle* b = interieuredici()) {
        if (b->compte != 0) {
            b->compte -= 1;
            sauterdebut(*b);
            return;
        }
        depilerboucle();
    }
}

void execloop()
{
    uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A': {
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        double n = std::fabs(tronquer(valnum));
        empilerboucle(n == 0 ? 0 : n - 1);
        return;
    }
    case 'B':
        // (its number handed in tabargs, as the letter of numbers that the
        // decoded statements run hands it)
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        tabargs[0] = valnum;
        if (Boucle* b = interieuredici())
            b->compte = valnum;
        return;
    case 'C': {
        Boucle* b = interieure();
        rendrenombre(b ? b->compte : 0);
        return;
    }
    case 'D':
        empilerboucle(1);
        return;
    case 'E': {
        lirenombres(3, 1);
        if (etatexec != 0)
            return;
        int flag = static_cast<int>(borner(tabargs[0], 0, 1));
        int mode = static_cast<int>(borner(tabargs[1], 0, 3));
        int signet = static_cast<int>(borner(tabargs[2], 0, 32));
        bool test;
        if (!testtousouun(flag, test))
            return;
        Boucle* b = interieure();
        if (!b)
            return;
        bool sauter = (mode == 1 || mode == 2) ? test : !test;
        if (b->compte == 0) {
            depilerboucle();
            return;
        }
        if (!sauter) {
            b->retour = ptrinstr;
            return;
        }
        if (signet == 0) {
            sauterdebut(*b);
        } else if (b->signets[static_cast<std::size_t>(signet)] != 0) {
            ptrinstr = b->retour = b->signets[static_cast<std::size_t>(signet)];
        } else {
            ptrinstr = b->retour;
        }
        return;
    }
    case 'F': {
        int signet = static_cast<int>(lirenombre(0, 32, true));
        if (etatexec != 0)
            return;
        Boucle* b = interieure();
        if (signet != 0 && b)
            posersignet(*b, static_cast<std::size_t>(signet), ptrinstr);
        return;
    }
    case 'G':
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        empilerboucle(valnum);
        return;
    default:
        passerenonce();
        return;
    }
}

namespace rapide
{

void comptedirect(const Forme& f, const Enonce& e, const Operande* o)
{
    comptedans(f, o[0], interieure());
    ptrinstr = e.suivant;
}

void signetdirect(const Forme& f, const Enonce& e, const Operande* o)
{
    signetde(f, e, o, nullptr);
}

// LOOP B, a letter of numbers (its number in tabargs, read as lirenombre
// reads it): the count of the running script's innermost loop, as it comes
// (no loop, or one of another script, left alone). As a letter of numbers
// the passes of a loop run it among their steps.
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] double recompter()
{
    if (Boucle* b = boucledici())
        b->compte = tabargs[0];
    return 0;
}

namespace
{

// lettredeboucle of any letter and shape.
[[gnu::noinline]] bool lettredebouclequelconque(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    if (e.lettre == 'C')
        return compteici<'C'>(f, e, o);
    if (e.lettre == 'B')
        return compteici<'B'>(f, e, o);
    const int n = e.nops - 1;
    bool plains = true;
    for (int k = 0; k < n; ++k) {
        if (!nombrevalide(f, o[k]))
            return false;
        plains = plains && o[k].tag != tagexpression;
    }
    double v = 0;
    const int lu = plains && o[n].tag == tagexpression ? expressionverifiee(f, o[n], v) : 0;
    if (lu < 0 || (lu == 0 && !nombrevalide(f, o[n])))
        return false;
    ++evenementsexternes;
    const double* dernier = lu > 0 ? &v : nullptr;
    if (e.lettre == 'F')
        signetde(f, e, o, dernier);
    else if (e.code == octetinstr(Instr::LOOP))
        sautde(f, e, o, dernier);
    else
        finEde(f, e, o, dernier);
    return true;
}

} // namespace

// (The LOOP E of a rejection loop, decoded as an ENDLOOP E whose loop the
// passes run, by the road of its comparison.)
bool lettredeboucle(const Forme& f, const Enonce& e)
{
    if (e.sorte == Sorte::endloopEcorps && e.code == octetinstr(Instr::LOOP)) [[unlikely]]
        return sautcompare(f, e);
    return lettredebouclequelconque(f, e);
}

// tronquer written out (called, its slow part would be a copy of this
// file's among the suite's routines).
[[gnu::always_inline]] inline double tronque(double v)
{
    return troncaturemateriel ? tronquermateriel(v) : tronquerlogiciel(v);
}

// (The literals' values are worked out at each run as sautde works them
// out: tabargs holds them after it as after the byte path.)
[[gnu::noinline, gnu::section(VEXO_BOUCLES_RAPIDES)]] bool lettredebouclevite(const Forme& f, const Enonce& e)
{
    if ((e.court & sautcomparaison) != 0)
        return sautcompare(f, e);
    const Operande* o = f.operandes.data() + e.premier;
    if (e.lettre != 'E' || e.code != octetinstr(Instr::LOOP) || e.nops != 4 || o[0].tag != tagnombre ||
        o[1].tag != tagnombre || o[2].tag != tagnombre || o[3].tag != tagexpression)
        return lettredebouclequelconque(f, e);
    const Expression& x = f.expressions[static_cast<std::size_t>(o[3].adresse)];
    double v;
    // (a named variable that holds no number, or another shape: as it comes)
    if (calculjointsur<true>(f, x, baselocales, v) <= 0)
        return lettredebouclequelconque(f, e);
    ++evenementsexternes;
    const double mode = tronque(o[1].valeur), signet = tronque(o[2].valeur);
    tabargs[0] = tronque(o[0].valeur);
    tabargs[1] = mode;
    tabargs[2] = signet;
    apresexpressionlue(f, x, v);
    ptrinstr = e.suivant;
    Boucle* b = interieure();
    if (!b)
        return true;
    if (b->compte == 0) {
        depilerboucle();
        return true;
    }
    // One number: all of them and any of them are the same test. The mode
    // and the bookmark are whole (or NaN, which borner takes as 0): modes 1
    // and 2 jump on a number not 0, bookmarks below 1 are the loop's start,
    // past 32 the 32nd.
    const bool test = tronque(v) != 0;
    if ((mode >= 1 && mode <= 2) != test) {
        b->retour = e.suivant;
        return true;
    }
    if (!(signet >= 1)) {
        b->retour = b->reprise;
    } else {
        const int32_t vers = b->signets[signet > 32 ? 32 : static_cast<std::size_t>(signet)];
        if (vers != 0)
            b->retour = vers;
    }
    ptrinstr = b->retour;
    return true;
}

// (As lettredebouclevite, its number's comparison read straight from its
// operand: what reading it leaves is apresexpressionlue's of an expression
// that reads no element, apresplatlue.) Debut: the statement marked
// sautaudebut, its literals stored as they are, its jump to the loop's
// start on the outcome sautsitenu gives.
template <bool debut> [[gnu::always_inline]] inline bool sautcompareici(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const Expression& x = f.expressions[static_cast<std::size_t>(o[3].adresse)];
    const int32_t base = baselocales;
    const int tenu = tientcomparaison(f, x, mem(), base);
    // (a named variable that holds no number: as it comes)
    if (tenu < 0)
        return lettredebouclequelconque(f, e);
    ++evenementsexternes;
    double mode = 0, signet = 0;
    if constexpr (debut) {
        tabargs[0] = o[0].valeur;
        tabargs[1] = o[1].valeur;
        tabargs[2] = o[2].valeur;
    } else {
        mode = tronque(o[1].valeur);
        signet = tronque(o[2].valeur);
        tabargs[0] = tronque(o[0].valeur);
        tabargs[1] = mode;
        tabargs[2] = signet;
    }
    apresplatlue(x, base, tenu);
    ptrinstr = e.suivant;
    Boucle* b = interieure();
    if (!b)
        return true;
    if (b->compte == 0) {
        depilerboucle();
        return true;
    }
    const bool saute = debut ? (e.court & sautsitenu) != 0 : mode >= 1 && mode <= 2;
    if (saute != (tenu != 0)) {
        b->retour = e.suivant;
        return true;
    }
    if (debut || !(signet >= 1)) {
        b->retour = b->reprise;
    } else {
        const int32_t vers = b->signets[signet > 32 ? 32 : static_cast<std::size_t>(signet)];
        if (vers != 0)
            b->retour = vers;
    }
    ptrinstr = b->retour;
    return true;
}

// LOOP E whose last number alone reads array elements (`LOOP(E, 1, 1, 1,
// pris[c])`, rapide::sautelements, vexo_decodeur.cpp: boucleEelements).
// The numbers before the last checked as nombrevalide checks them, then
// the last one worked out, its elements checked as they are read (an index
// out of its bounds, an array of texts, a named variable that holds no
// number): false, nothing changed, for the byte path, which meets the same
// refusal. Else the jump as sautde makes it, that number's value handed on
// with where its last element lies.
[[gnu::noinline, gnu::section(VEXO_SAUTS_ELEMENTS)]] bool sautelementsde(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int n = e.nops - 1;
    for (int k = 0; k < n; ++k) {
        if (!nombrevalide(f, o[k]))
            return false;
    }
    const Expression& x = f.expressions[static_cast<std::size_t>(o[n].adresse)];
    const int32_t base = baselocales;
    double v = 0;
    Traces t;
    const int joint = calculchainesur<true>(f, x, base, v, t);
    if (joint < 0 || (joint == 0 && (!calculvalide(f, x, mem()) || !calculerelements(f, x, base, v, t))))
        return false;
    ++evenementsexternes;
    sautde(f, e, o, &v, &t);
    return true;
}

[[gnu::noinline, gnu::section(VEXO_SAUTS_COMPARES)]] bool sautcompare(const Forme& f, const Enonce& e)
{
    if ((e.court & sautelements) != 0) [[unlikely]]
        return sautelementsde(f, e);
    return (e.court & sautaudebut) != 0 ? sautcompareici<true>(f, e) : sautcompareici<false>(f, e);
}

[[gnu::noinline, gnu::section(VEXO_REJETS)]] Tour
passesrejet(const Forme& f, const Enonce& saut, uint32_t& compte, const Enonce*& ou, const Enonce*& commande)
{
    const Enonce* const debut = f.enonces.data() + saut.cible;
    const int32_t reprise = debut->pos;
    uint32_t n = compte;
    const Enonce* dernier = &saut;
    Tour tour = Tour::fin;
    commande = &saut;
    for (;;) {
        for (const Enonce* e = debut; e != &saut; ++e) {
            if (veilledue(n + 1)) [[unlikely]] {
                tour = Tour::veille;
                goto fini;
            }
            ++n;
            dernier = e;
            if (affectationcalculee(f, *e) == Fait::non) [[unlikely]] {
                tour = Tour::enonce;
                goto fini;
            }
        }
        if (veilledue(n + 1)) [[unlikely]] {
            tour = Tour::veille;
            goto fini;
        }
        ++n;
        dernier = &saut;
        if (!sautcompareici<true>(f, saut)) [[unlikely]] {
            tour = Tour::enonce;
            goto fini;
        }
        if (ptrinstr != reprise)
            break;
    }
fini:
    compte = n;
    ou = dernier;
    return tour;
}

} // namespace rapide

// The LOOP E of f of a literal flag, mode and bookmark whose one number
// compares a plain operand with a literal, of the kind lettreboucle, marked
// for sautcompare (rapide::sautcomparaison). (Run when decoding, after all
// else is made of the form's loops, in a section after all the code.)
[[gnu::noinline, gnu::cold, gnu::section("sauts_decodage")]] void marquersautscompares(Forme& f)
{
    for (Enonce& e : f.enonces) {
        if (e.sorte != Sorte::lettreboucle || e.code != octetinstr(Instr::LOOP) || e.lettre != 'E' ||
            e.nops != 4 || e.court != 0)
            continue;
        const Operande* o = f.operandes.data() + e.premier;
        if (o[0].tag != tagnombre || o[1].tag != tagnombre || o[2].tag != tagnombre ||
            o[3].tag != tagexpression)
            continue;
        const Expression& x = f.expressions[static_cast<std::size_t>(o[3].adresse)];
        if (x.comparaison == 0 || x.elements || x.effets)
            continue;
        e.court = rapide::sautcomparaison;
        const double drapeau = rapide::tronque(o[0].valeur), mode = rapide::tronque(o[1].valeur),
                     signet = rapide::tronque(o[2].valeur);
        const auto tel = [](double t, double v) {
            return std::bit_cast<uint64_t>(t) == std::bit_cast<uint64_t>(v);
        };
        if (tel(drapeau, o[0].valeur) && tel(mode, o[1].valeur) && tel(signet, o[2].valeur) && !(signet >= 1))
            e.court = static_cast<uint8_t>(e.court | rapide::sautaudebut |
                                           (mode >= 1 && mode <= 2 ? rapide::sautsitenu : 0));
    }
}

// The bond of each LOOP E of the kind rapide::sautelements among the moves
// of f's loops made Mouvement::bondelements, once all of them are made (a
// move of its own before it took room in the routine that makes them, and
// moved the routines after it).
[[gnu::noinline, gnu::cold, gnu::section("sauts_decodage")]] void marquerbondselements(Forme& f)
{
    for (std::size_t c = 0; c < f.corps.size(); ++c) {
        const Corps& corps = f.corps[c];
        const std::size_t fin = c + 1 < f.corps.size() ? f.corps[c + 1].mouvements : f.mouvements.size();
        for (std::size_t k = corps.mouvements; k < fin && k < f.mouvements.size(); ++k) {
            MouvementCorps& m = f.mouvements[k];
            if (m.sorte != Mouvement::bond || m.etape >= corps.nombre)
                continue;
            const EtapeCorps& p = f.etapes[corps.premiere + m.etape];
            if (p.elements && (f.enonces[p.enonce].court & rapide::sautelements) != 0)
                m.sorte = Mouvement::bondelements;
        }
    }
}

[[gnu::noinline, gnu::cold, gnu::section("sauts_decodage")]] void marquerrejets(Forme& f)
{
    marquerbondselements(f);
    constexpr uint8_t audebut = rapide::sautcomparaison | rapide::sautaudebut;
    for (std::size_t j = 1; j < f.enonces.size(); ++j) {
        Enonce& e = f.enonces[j];
        if (e.sorte != Sorte::lettreboucle || e.code != octetinstr(Instr::LOOP) || e.lettre != 'E' ||
            (e.court & audebut) != audebut)
            continue;
        std::size_t debut = j;
        while (debut > 0 && f.enonces[debut - 1].sorte == Sorte::affectationcalculee &&
               !f.expressions[static_cast<std::size_t>(f.enonces[debut - 1].aux)].effets)
            --debut;
        if (debut == j || debut == 0)
            continue;
        const Sorte ouverture = f.enonces[debut - 1].sorte;
        if (ouverture != Sorte::loopA && ouverture != Sorte::loopD && ouverture != Sorte::loopG)
            continue;
        e.sorte = Sorte::endloopEcorps;
        e.cible = static_cast<uint16_t>(debut);
        e.court = static_cast<uint8_t>(e.court | rapide::pairespixels);
    }
    // Then the blocks of a script that opens with comments, the decoding's
    // last mark (called from here: the decoder's code stays where it lay),
    // and the CHOICE C that the passes make.
    rapide::marquerentete(f);
    rapide::marquerchoixpasses(f);
}

// LOOP B, installed apart: one more install in installerlettresboucles
// moved the code after it.
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] void installerrecompte()
{
    installerlettrenombres(Instr::LOOP, {execloop, 'B', 1, false, false, rapide::recompter});
}

void installerlettresboucles()
{
    installerrecompte();
    installerlettredirecte(Instr::LOOP, {execloop, 'C', "d", 1, 1, nullptr}, rapide::comptedirect);
    installerlettredirecte(Instr::LOOP, {execloop, 'E', "nnnn+", 4, 255, nullptr}, rapide::sautdirect);
    installerlettredirecte(Instr::LOOP, {execloop, 'F', "n", 1, 1, nullptr}, rapide::signetdirect);
    installerlettredirecte(Instr::ENDLOOP, {execendloop, 'B', "d", 1, 1, nullptr}, rapide::finBdirect);
    installerlettredirecte(Instr::ENDLOOP, {execendloop, 'E', "n", 1, 1, nullptr}, rapide::finEdirect);
}

void execendloop()
{
    uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
        if (Boucle* b = interieuredici())
            rapide::passeroufermer(*b, true);
        return;
    case 'B': {
        Boucle* b = interieuredici();
        rendrenombre(b ? b->compte : 0);
        if (etatexec != 0)
            return;
        if (b)
            rapide::passeroufermer(*b, true);
        return;
    }
    case 'C':
        if (Boucle* b = interieuredici())
            rapide::passeroufermer(*b, false);
        return;
    case 'D': {
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        int flag = static_cast<int>(borner(tronquer(valnum), 0, 1));
        bool test;
        if (!testtousouun(flag, test))
            return;
        Boucle* b = interieure();
        if (!b)
            return;
        if (b->compte == 0) {
            depilerboucle();
        } else if (!test) {
            b->compte = 0;
            depilerboucle();
        } else {
            sauterdebut(*b);
        }
        return;
    }
    case 'E': {
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        if (Boucle* b = interieuredici()) {
            b->compte = std::fabs(tronquer(valnum));
            rapide::passeroufermer(*b, false);
        }
        return;
    }
    case 'F': {
        lirenombres(2, 0);
        if (etatexec != 0)
            return;
        double limite = tabargs[0], pas = tabargs[1];
        Boucle* b = interieure();
        if (pas == 0) {
            rendrenombre(b ? b->compte : 0);
            if (etatexec == 0 && b)
                depilerboucle();
            return;
        }
        if (!b || b->proprietaire != scriptexec) {
            rendrenombre(0);
            return;
        }
        double v = b->compte + pas;
        if ((pas > 0 && v > limite) || (pas < 0 && v < limite)) {
            depilerboucle();
            rendrenombre(v - pas);
            return;
        }
        b->compte = v;
        rendrenombre(v);
        if (etatexec != 0)
            return;
        sauterdebut(*b);
        return;
    }
    default:
        passerenonce();
        return;
    }
}

void execexitloop()
{
    int32_t p = finenoncecourant();
    for (;;) {
        uint8_t b = octet(p);
        if (b == tagcommande) {
            const Instr code = codeenonce(p);
            if (code == Instr::ENDSUB) { // the run goes on with it
                ptrinstr = p;
                return;
            }
            if (code == Instr::ENDLOOP) {
                ptrinstr = enoncesuivant(p);
                if (Boucle* l = interieuredici()) {
                    l->compte = 0;
                    depilerboucle();
                }
                return;
            }
        }
        int32_t s = enoncesuivant(p);
        if (s == 0) {
            ptrinstr = b == tagentete ? p : p + 1;
            return;
        }
        p = s;
    }
}

} // namespace Vexo
