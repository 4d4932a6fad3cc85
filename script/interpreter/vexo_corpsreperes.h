// The MARKER D .. K that the passes of a loop make at each pass
// (vexo_corps.h, Mouvement::appeler as a CALL A), several a loop, their
// sections before the loop, after it or in it past a MARKER L that jumps
// over them (marquersautsL). D, E and I: the search of a literal code 0
// (equality), the number searched a literal, a plain variable or local, or
// MOD of one by a whole literal plus or minus a literal, worked out as the
// run loop's search works it out (vexo_marqueur.cpp: recherchedirecte); of
// an I, one condition of the shapes the run loop's index works out, which
// when it does not hold leaves the search reading it and going on after
// itself. F and G: a literal text by a literal code, whose outcome the run
// loop's search keeps (textevu). H, I, J and K as D, E, F and G, their
// numbers after a literal flag read by the passes themselves, 1 to 4 of
// them, each a literal, a plain variable or local, or MOD of a variable or
// a local by a whole literal (conditionsdepasse), or of H and I one
// condition as the index works it out; their routines in a section after
// all the interpreter's code (marquesousconditions, reached from
// appelerenligne). Every marker of the plan a literal whose
// section, the statements after it, is plain assignments closed by a
// MARKER M; the section found then run, its M coming back after the
// search, as the run loop runs them one after the other. A search that
// finds none and whose walk ends at a MARKER C (the run then goes on past
// that C) gives the loop back to the run loop, as does any other shape.
// (Compiled in vexo_corpspixels.cpp, the library's file that the program
// takes last, in a section of their own, the routines the passes do not
// take at each pass among the cold ones: after all the others, they move
// none of theirs; a file of their own would have added its start-up
// routine among the program's start and moved all the code after it.)
#pragma once

#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_bouclecourte.h"
#include "script/interpreter/vexo_corps.h"
#include "script/interpreter/vexo_directes.h"
#include "script/interpreter/vexo_fonctions.h"

#include <algorithm>
#include <cstring>

namespace Vexo::rapide
{

namespace
{

// What the passes make of a search: what its direct index kept (while it
// stays the same: the same statement, forms, locals' base and script), and
// each marker's section.
struct Reperes {
    static constexpr int sectionmax = 6;
    const Enonce* e = nullptr; // nullptr: none kept
    Directe d;                 // what the run loop's search kept
    uint8_t lecture = 0;       // the number searched: lulitteral .. lureste
    // An F or G: its number searched the text operand's bits as a
    // literal's (lulitteral), its one marker's number the same when found;
    // what the run loop's search keeps (TexteVu) in d as a search of one
    // marker, the text read's place and bounds in d.placedest,
    // d.suivants[1] and [2]. (In the room before `sections`: the struct
    // keeps its size and its fields their places.)
    bool estexte = false;
    // Of an H, J or K whose numbers after its flag the passes read
    // themselves (d.condition set, d.conditionpas nullptr: conditionsde),
    // how many, each one's shape (lulitteral .. lureste, two bits each from
    // the first), and whether all of them must hold (its flag's). (In the
    // same room.)
    uint8_t nombres = 0;
    uint8_t sortes = 0;
    bool tous = false;
    // Each section's first statement, its assignments before its MARKER M,
    // and, of one assignment of two terms, their kinds and the second's
    // operator (deuxtermes | kind 1 | kind 2 << 2 | operator << 4), else 0.
    const Enonce* sections[marquesplan];
    uint8_t affectations[marquesplan];
    uint8_t termes[marquesplan];
    // What marquesousconditions reads at each pass without going through
    // the form (preparervite): the number searched, or of an element its
    // index, and each number after the flag (or the one comparison's
    // operand), as the routines below read them.
    struct Lu {
        uint8_t sorte = 0; // lulitteral .. lureste, or lurestelocale
        bool moins = false;
        bool ajout = false; // of an index, `plus` added after it
        int32_t adresse = 0;
        int32_t diviseur = 0;
        double valeur = 0; // a literal's, or of MOD what restelitteral answers for a number not whole
        double plus = 0;
    };
    Lu cherche;
    Lu lus[4];
    int32_t nom = 0;   // the value area of the table whose element is searched, its index `cherche`
    bool vite = false; // whether marquesousconditions makes it from these
};
constexpr uint8_t lulitteral = 0, luvariable = 1, lulocale = 2, lureste = 3;
// (the text searched an element of a text table, of a J or K: the marker
// its text finds worked out at each pass, marqueelement, its place in the
// plan searched as a number; d.bas the plan's first statement, d.tenues
// the code)
constexpr uint8_t luelement = 4;
// (MOD of a local by a whole literal, of Reperes::Lu)
constexpr uint8_t lurestelocale = 5;
constexpr uint8_t deuxtermes = 0x80;
constexpr uint8_t variablepluslitteral = deuxtermes | 1 | 0 << 2 | 1 << 4;

// The searches the passes make, kept over their runs. (On the heap, made
// once and kept, as the calls' blocks; the pointer, of the run's one
// thread, among the thread's variables, out of the program's data: among
// the engine's zeroed variables, or in a section of its own after them, it
// moved those after it.)
constexpr std::size_t reperesmax = 8;
thread_local Reperes* reperes = nullptr;

// A search step's place (its 32 bytes) holds its Reperes, then how its last
// run ended (the marker whose section it ran, or one of these), then
// whether the kinds of all its sections were checked for these passes.
constexpr uint8_t marqueabsente = 0xFE, conditionfausse = 0xFD;
constexpr std::size_t placeissue = sizeof(Reperes*), placesures = placeissue + 1;
// (then whether marquesousconditions makes it in these passes, from what
// preparervite kept)
constexpr std::size_t placevite = placesures + 1;
// (and, of an H, J or K whose numbers did not hold, the last one's value,
// or of one that ran a section, its last assignment's; of an element, its
// slot at its last run)
constexpr std::size_t placevaleur = 2 * sizeof(double), placeslot = 3 * sizeof(double);

// The routines of the numbers of H, J and K that the passes read, in a
// section of their own after all the interpreter's code (cmake/interprete.ld).
#define VEXO_PASSES_CONDITIONS "vexo.marques_passes"
// The numbers after the flag that the passes read at most.
constexpr int conditionsmax = 4;

// An assignment of plain operands into a named variable or a local, the
// statement s of f (the shape of the assignments the passes make in a
// called block, vexo_passes.cpp: affectationplate).
[[gnu::always_inline]] inline bool sectionplate(const Forme& f, const Enonce& s)
{
    if (s.sorte != Sorte::affectation || s.nops < 2)
        return false;
    const Operande* o = f.operandes.data() + s.premier;
    return (o[0].tag == tagvariable || o[0].tag == taglocale) &&
           std::none_of(o + 1, o + s.nops, [](const Operande& p) { return p.op >= 15; });
}

// A section's shape, found from its first statement k, into p's place j:
// false when it is not plain assignments closed by a MARKER M.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_MARQUES)]] bool sectionde(const Forme& f, uint16_t k,
                                                                               Reperes& p, int j)
{
    if (k == aucunenonce)
        return false;
    const Enonce* const dernier = f.enonces.data() + f.enonces.size();
    const Enonce* s = &f.enonces[k];
    int a = 0;
    for (; s < dernier && a < Reperes::sectionmax && sectionplate(f, *s); ++s)
        ++a;
    if (s == dernier || s->sorte != Sorte::recherche || s->lettre != 'M' ||
        tabhandlers[s->code] != execmarker)
        return false;
    p.sections[j] = &f.enonces[k];
    p.affectations[j] = static_cast<uint8_t>(a);
    const Operande* q = f.operandes.data() + f.enonces[k].premier;
    p.termes[j] =
        a == 1 && f.enonces[k].nops == 3 && q[1].op / 3 == 0
            ? static_cast<uint8_t>(deuxtermes | q[1].op % 3 | (q[2].op % 3) << 2 | (q[2].op / 3) << 4)
            : 0;
    return true;
}

// What the run loop's search F or G e of f kept, into p, as duplan. (Out
// of the section, defined at the end of the file.)
bool dutexte(const Forme& f, const Enonce& e, Reperes& p, bool& refus);

// What the run loop's search e of f kept, into p: false when it kept
// nothing for e yet, or for a search of other shapes (`refus` then true).
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_MARQUES)]] bool duplan(const Forme& f, const Enonce& e,
                                                                            Reperes& p, bool& refus)
{
    refus = true;
    if (tabhandlers[e.code] != execmarker || !marqueparpasse(f, e))
        return false;
    refus = false;
    if (e.lettre == 'F' || e.lettre == 'G')
        return dutexte(f, e, p, refus);
    if (!directes)
        return false;
    const Directe& d = directes[(reinterpret_cast<uintptr_t>(&e) / sizeof(Enonce)) % nombredirectes];
    if (d.e != &e || d.generation != generationformes || d.base != baselocales || d.script != scriptexec ||
        !d.valable)
        return false;
    refus = true;
    // (the condition of an I one that the index works out)
    if (e.lettre == 'I' && !d.condition)
        return false;
    const Operande& o = f.operandes[e.premier + 1];
    if (d.reste)
        p.lecture = lureste;
    else if (o.tag == tagnombre || o.tag == tagvariable || o.tag == taglocale)
        p.lecture = o.tag == tagnombre ? lulitteral : o.tag == tagvariable ? luvariable : lulocale;
    else
        return false;
    p.d = d;
    // Each marker's section: plain assignments closed by a MARKER M.
    for (int j = 0; j < d.nombre; ++j) {
        if (!sectionde(f, f.indice(d.suivants[j]), p, j))
            return false;
    }
    refus = false;
    return true;
}

// Whether the condition of d (Directe::condition) of the search that
// appelpasses holds, read from the memory m with the locals at base: when
// it does not, false, the search made (its plan's issue conditionfausse,
// the count after it in appelpasses.compte), or nothing done when its
// variable holds no number or the watch falls on the search. What reading
// it leaves, then the run on after the search e when it does not hold
// (tenue), left by laisserconditions: false then. (Out of the section,
// defined at the end of the file.)
bool conditiontenue(const Directe& d, const uint8_t* m, int32_t base, char* plan);

// The place of the table where the search e of f keeps its plan, nullptr
// when none is left for it (defined at the end of the file).
Reperes* placede(const Forme& f, const Enonce& e);

// The search e of f as the passes make it, found the first time they come
// to it: nullptr when the run loop's search kept nothing for it yet (the
// passes stop before it), or when they do not make it (its loop given back
// to the run loop): another shape, a section of other statements, another
// step of the loop that writes the raw value of an assignment or that they
// stop before (the sections' assignments write it as they run).
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_MARQUES)]] const Reperes* prendre(const Forme& f,
                                                                                       const Enonce& e)
{
    if (!reperes) [[unlikely]]
        reperes = new Reperes[reperesmax]();
    Reperes* const q = placede(f, e);
    if (!q) {
        pourmarque(f, e, Demande::refus);
        return nullptr;
    }
    Reperes& p = *q;
    // (another handler put in MARKER's place runs the statements: the run
    // loop's road leaves them to it)
    if (p.e == &e && p.d.generation == generationformes && p.d.base == baselocales &&
        p.d.script == scriptexec && tabhandlers[e.code] == execmarker)
        return &p;
    p.e = nullptr;
    bool refus;
    if (!duplan(f, e, p, refus)) {
        pourmarque(f, e, refus ? Demande::refus : Demande::manque);
        return nullptr;
    }
    if ((pourmarque(f, e, Demande::rien) & 3) != 3) {
        pourmarque(f, e, Demande::refus);
        return nullptr;
    }
    p.e = &e;
    return &p;
}

// The named variables that the a assignments from s of f read hold numbers,
// and those they write are numeric variables: the checks of the run loop's
// road, made before anything is written (no assignment changes a kind).
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_MARQUES)]] bool
genresdesection(const uint8_t* m, const Forme& f, const Enonce* s, int a)
{
    for (int k = 0; k < a; ++k) {
        const Operande* q = f.operandes.data() + s[k].premier;
        if (q[0].tag != taglocale && m[q[0].adresse - 2] != genrenombre)
            return false;
        for (int t = 1; t < s[k].nops; ++t) {
            if (q[t].op % 3 == 1 && !genrenumerique(m[q[t].adresse - 2]))
                return false;
        }
    }
    return true;
}

// Whether genresdesection holds for all the sections of p, the form f
// holding no letter (whose routine may change a kind; no other step does).
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_MARQUES)]] bool sures(const uint8_t* m, const Forme& f,
                                                                           const Reperes& p)
{
    if (std::any_of(f.etapes.begin(), f.etapes.end(),
                    [](const EtapeCorps& e) { return e.geste == Geste::lettre; }))
        return false;
    for (int j = 0; j < p.d.nombre; ++j) {
        if (!genresdesection(m, f, p.sections[j], p.affectations[j]))
            return false;
    }
    return true;
}

// The a assignments from s of f, their kinds checked first unless `surs`,
// written: false, nothing written, when a kind is not the one they need;
// the last one's value in `valeur`.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_MARQUES)]] bool
affectersection(uint8_t* m, const Forme& f, const Enonce* s, int a, bool surs, int32_t base, double& valeur)
{
    if (!surs && !genresdesection(m, f, s, a))
        return false;
    valeur = 0;
    for (int k = 0; k < a; ++k)
        valeur = affecterplat(m, f.operandes.data() + s[k].premier, s[k].nops, base);
    return true;
}

// The shape of a number after the flag of an H, J or K that the passes
// read themselves: a literal, a named variable or a local (lulitteral ..
// lulocale), or MOD of a variable or a local by a literal, which reads no
// element and calls no function (lureste, its joined steps those that
// conditionvite works out); -1 for any other.
[[gnu::noinline, gnu::section(VEXO_PASSES_CONDITIONS)]] int sortecondition(const Forme& f, const Operande& o)
{
    switch (o.tag) {
    case tagnombre:
        return lulitteral;
    case tagvariable:
        return luvariable;
    case taglocale:
        return lulocale;
    case tagexpression:
        break;
    default:
        return -1;
    }
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    if (o.moins || x.elements || x.effets || x.dest == Apres::element || x.nombrerapide != 3 ||
        x.rapide != o.expression.rapide)
        return -1;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    return (c[0].sorte == Calcul::variable || c[0].sorte == Calcul::locale) &&
                   c[1].sorte == Calcul::restenombre && c[2].sorte == Calcul::fin
               ? lureste
               : -1;
}

// Whether the numbers of the H, J or K e of f after its flag, a literal,
// are 1 to conditionsmax of the shapes above.
[[gnu::noinline, gnu::section(VEXO_PASSES_CONDITIONS)]] bool conditionsparpasse(const Forme& f,
                                                                                const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int n = e.nops - 3;
    if (n < 1 || n > conditionsmax || o[2].tag != tagnombre)
        return false;
    for (int k = 0; k < n; ++k) {
        if (sortecondition(f, o[3 + k]) < 0)
            return false;
    }
    return true;
}

// The numbers of the H, J or K e of f into p, read by the passes
// (conditionsdepasse): false when they are not of those shapes. Its flag
// asks all of them to hold from 1 on (NaN giving 0), as the run loop's
// search reads it (vexo_marqueur.cpp: conditionlue).
[[gnu::noinline, gnu::section(VEXO_PASSES_CONDITIONS)]] bool conditionsde(const Forme& f, const Enonce& e,
                                                                          Reperes& p)
{
    if (!conditionsparpasse(f, e))
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    const int n = e.nops - 3;
    unsigned sortes = 0;
    for (int k = 0; k < n; ++k)
        sortes |= static_cast<unsigned>(sortecondition(f, o[3 + k])) << (2 * k);
    p.nombres = static_cast<uint8_t>(n);
    p.sortes = static_cast<uint8_t>(sortes);
    p.tous = o[2].valeur >= 1;
    p.d.condition = true;
    p.d.conditionpas = nullptr;
    p.d.conditionx = nullptr;
    return true;
}

// MOD of h, not whole, by the literal of its step c[1] into h (restelitteral,
// which rounds it first), and whether it is not 0. (Out of line: the
// commonest numbers, whole, leave it aside.)
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_CONDITIONS)]] int resteautre(double& h,
                                                                                  const PasCalcul* c)
{
    h = restelitteral(h, c[1].index, c[1].valeur);
    return nonnul(h) ? 1 : 0;
}

// One of those numbers q of the shape s into h, as the run loop's search
// reads it: 1 when it is not 0, 0 when it is, -1 when its named variable
// holds no number.
[[gnu::always_inline]] inline int lucondition(const Forme& f, const Operande& q, unsigned s, const uint8_t* m,
                                              int32_t base, double& h)
{
    if (s == lureste) [[likely]] {
        const PasCalcul* c = f.rapides.data() + q.expression.rapide;
        if (!lireplain(c[0], m, base, h))
            return -1;
        const int32_t x = _mm_cvttsd_si32(_mm_set_sd(h));
        if (static_cast<double>(x) != h) [[unlikely]]
            return resteautre(h, c);
        const int32_t r = x % c[1].index;
        h = static_cast<double>(r);
        return r != 0 ? 1 : 0;
    }
    if (s == lulitteral) {
        h = q.valeur;
    } else if (s == luvariable) {
        if (!genrenumerique(m[q.adresse - 2]))
            return -1;
        h = valeurvariable(m, q.adresse);
        h = q.moins ? -h : h;
    } else {
        h = lire8(m, base + q.adresse);
        h = q.moins ? -h : h;
    }
    return nonnul(h) ? 1 : 0;
}

// The search of the plan whose numbers did not hold, made: its issue
// conditionfausse, h the last one's value, the count after it in
// appelpasses.compte; nothing done when the watch falls on it or the
// script's return is set (which the MARKER L after it, jumped over by the
// passes, would drop: the run loop runs that pass). False.
[[gnu::noinline, gnu::section(VEXO_PASSES_CONDITIONS)]] bool pasdeconditions(const Reperes* p, char* plan,
                                                                             double h)
{
    const uint32_t compte = appelpasses.compte;
    if (posretourmarq[p->d.place] == 0 && avantveille(compte, 2)) {
        plan[placeissue] = static_cast<char>(conditionfausse);
        std::memcpy(plan + placevaleur, &h, sizeof h);
        appelpasses.compte = compte + 1;
    }
    return false;
}

// The numbers of the H, I, J or K of the plan (conditionsde, or one
// comparison as the index works it out: Directe::conditionpas) read at a pass
// from the memory m with the locals at base, as the run loop's search
// reads them (every one, in order: conditionlue, a number not 0 outside
// -1 .. 1, NaN included): true when they hold. When they do not, the
// search made (its plan's issue conditionfausse, the last number's value
// kept, the count after it in appelpasses.compte), or nothing done when a
// variable holds no number, the watch falls on the search or the script's
// return is set (the MARKER L after it, which the passes jump over, drops
// it: the run loop runs that pass).
[[gnu::always_inline]] inline bool conditionsdepasse(const uint8_t* m, int32_t base, char* plan)
{
    const Reperes* p;
    std::memcpy(&p, plan, sizeof p);
    const Directe& d = p->d;
    double h = 0;
    if (d.conditionpas) {
        // (one comparison, as the index works it out: conditiontenue)
        const PasCalcul* c = d.conditionpas;
        if (!lireplain(c[0], m, base, h))
            return false;
        if (d.conditionreste)
            h = restelitteral(h, c[1].index, c[1].valeur);
        const double l = d.conditionlitteral;
        const unsigned issue = h < l ? 1u : h > l ? 4u : h == l ? 2u : 8u;
        if ((d.tenues & issue) != 0)
            return true;
        return pasdeconditions(p, plan, 0);
    }
    const Forme& f = *appelpasses.f;
    const Operande* o = f.operandes.data() + appelpasses.e->premier + 3;
    const int n = p->nombres;
    unsigned sortes = p->sortes;
    int oui = 0;
    for (int k = 0; k < n; ++k, sortes >>= 2) {
        const int r = lucondition(f, o[k], sortes & 3, m, base, h);
        if (r < 0)
            return false;
        oui += r;
    }
    if (p->tous ? oui == n : oui != 0)
        return true;
    return pasdeconditions(p, plan, h);
}

// What the numbers of an H, J or K leave (conditionsde), read after the
// number or text searched, `tenue` whether they held, the last one's value
// in the plan when not: of a text, read before them, its reading (no
// marker compared) when they did not hold, the marker compared last read
// again after them when they did; the run on after the search when they
// did not (false).
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_CONDITIONS)]] bool
laisserconditions(const Reperes& p, const Forme& f, const Enonce& e, int32_t base, bool tenue,
                  const double* plan)
{
    // (one comparison, as the index works it out: its value 1 or 0)
    if (p.d.conditionpas) {
        apresplatlue(*p.d.conditionx, base, tenue ? 1 : 0);
        if (!tenue)
            ptrinstr = e.suivant;
        return tenue;
    }
    const Operande* o = f.operandes.data() + e.premier;
    if (p.lecture == luelement) {
        // (the element read before them, in its slot at the last run)
        int32_t slot;
        std::memcpy(&slot, reinterpret_cast<const char*>(plan) + placeslot, sizeof slot);
        laisserelement(f, o[1], slot);
    } else if (p.estexte && !tenue) {
        adrdest = o[1].pos + 1;
        effacerlecture();
        typeoperande = typelitteral;
        valtexte.assign(f.textes.data() + o[1].texte.debut, o[1].texte.longueur);
    }
    double h;
    std::memcpy(&h, reinterpret_cast<const char*>(plan) + placevaleur, sizeof h);
    for (int k = 3; k < e.nops; ++k) {
        const double v = tenue || k + 1 < e.nops ? 0 : h;
        if (o[k].tag == tagexpression)
            apresplatlue(f.expressions[static_cast<std::size_t>(o[k].adresse)], base, v);
        else
            nombrelu(o[k], v);
    }
    if (!tenue) {
        ptrinstr = e.suivant;
        return false;
    }
    // (the raw value as the section's last assignment wrote it, other
    // steps of the loop leaving theirs in the order they ran)
    const auto issue = static_cast<uint8_t>(reinterpret_cast<const char*>(plan)[placeissue]);
    if (issue < marquesplan && p.affectations[issue] > 0) {
        std::memcpy(&valeurbrute, reinterpret_cast<const char*>(plan) + placevaleur, sizeof valeurbrute);
        drapaffectation = 0;
    }
    if (p.lecture == luelement) {
        laissermarqueelement(f, e, static_cast<uint16_t>(p.d.bas), issue < marquesplan ? issue : p.d.nombre);
    } else if (p.estexte) {
        adrdest = p.d.placedest;
        effacerlecture();
        typeoperande = typelitteral;
        valtexte.assign(f.textes.data() + static_cast<uint32_t>(p.d.suivants[1]),
                        static_cast<uint32_t>(p.d.suivants[2]));
    }
    return true;
}

// What the run loop's search H e of f kept, into p, as duplan (of the
// numbers after its flag, conditionsde, or of one condition as an I's).
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_CONDITIONS)]] bool
dunombre(const Forme& f, const Enonce& e, Reperes& p, bool& refus)
{
    if (!directes)
        return false;
    const Directe& d = directes[(reinterpret_cast<uintptr_t>(&e) / sizeof(Enonce)) % nombredirectes];
    if (d.e != &e || d.generation != generationformes || d.base != baselocales || d.script != scriptexec ||
        !d.valable)
        return false;
    refus = true;
    const Operande& o = f.operandes[e.premier + 1];
    if (d.reste)
        p.lecture = lureste;
    else if (o.tag == tagnombre || o.tag == tagvariable || o.tag == taglocale)
        p.lecture = o.tag == tagnombre ? lulitteral : o.tag == tagvariable ? luvariable : lulocale;
    else
        return false;
    p.estexte = false;
    p.d = d;
    if (!d.condition && !conditionsde(f, e, p))
        return false;
    for (int j = 0; j < d.nombre; ++j) {
        if (!sectionde(f, f.indice(d.suivants[j]), p, j))
            return false;
    }
    refus = false;
    return true;
}

} // namespace

// (Among the cold routines, out of the section: it holds the others within
// their page.)
[[gnu::noinline, gnu::cold]] bool marqueparpasse(const Forme& f, const Enonce& e)
{
    const uint8_t l = e.lettre;
    // (I of one condition after a literal flag: of its shapes, those the
    // run loop's index works out are checked when the passes come to it)
    const Operande* o = f.operandes.data() + e.premier;
    // (F and G of a literal text by a literal code: their outcome the same
    // at each search, which the run loop keeps)
    if (e.sorte == Sorte::recherche && (l == 'F' || l == 'G'))
        return o[0].tag == tagnombre && o[1].tag == tagtexte;
    if (e.sorte != Sorte::recherche ||
        (l != 'D' && l != 'E' &&
         !(l == 'I' && e.nops == 4 && o[2].tag == tagnombre && o[3].tag == tagexpression)))
        return false;
    // (a literal code 0, as the run loop's index takes it: its integer
    // part, bounded to 0 .. 6; of the codes below 0, made 0, none taken)
    const Operande& c = f.operandes[e.premier];
    return c.tag == tagnombre && c.valeur > -1 && c.valeur < 1;
}

[[gnu::noinline, gnu::section(VEXO_PASSES_CONDITIONS)]] bool parpasse(const Forme& f, const Enonce& e)
{
    if (marqueparpasse(f, e))
        return true;
    const uint8_t l = e.lettre;
    if (e.sorte != Sorte::recherche || l < 'H' || l > 'K')
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    // (J and K of a literal text or of an element of a text table by a
    // literal code)
    if (l >= 'J')
        return o[0].tag == tagnombre && (o[1].tag == tagtexte || o[1].tag == tagindexee) &&
               conditionsparpasse(f, e);
    // (H and I of a literal code 0, as D and E; H of one condition as I's)
    if (o[0].tag != tagnombre || !(o[0].valeur > -1 && o[0].valeur < 1))
        return false;
    return conditionsparpasse(f, e) ||
           (l == 'H' && e.nops == 4 && o[2].tag == tagnombre && o[3].tag == tagexpression);
}

// The search that the passes hand to appelerenligne (appelpasses): its
// number worked out, then the section of the marker
// found, its assignments' checks, then their writes, and the M that comes
// back, or the run on after it when none is found; the count after those
// statements in appelpasses.compte, and the last assignment's value
// answered. The count left as it was, nothing written, when the passes stop
// before it (nothing kept for it yet, the watch due within or just after
// them, a named variable of another kind).
//
// marquerenligne of a search the passes took, of no condition, of a
// literal or MOD of a plain operand, its sections' kinds checked for these
// passes, that finds a section of one assignment of a named variable plus
// a literal: as marquerenlignepleine makes it, by a routine that calls
// nothing, without its registers' saving. Any other, or the passes
// stopping before it: marquerenlignepleine, from the start (the number
// searched read again: reading it changes nothing). (marquerenlignepleine
// lies where marquerenligne lay, marquerenligne after it.)
double marquerenlignepleine();
[[gnu::noinline, gnu::section(VEXO_PASSES_MARQUES), gnu::aligned(128)]] double marquerenligne()
{
    if (!appelpasses.pris) [[unlikely]]
        return marquerenlignepleine();
    char* const plan = reinterpret_cast<char*>(appelpasses.plan);
    const Reperes* p;
    std::memcpy(&p, plan, sizeof p);
    if (p->d.condition || plan[placesures] == 0) [[unlikely]]
        return marquerenlignepleine();
    const Forme& f = *appelpasses.f;
    uint8_t* const m = mem();
    const int32_t base = baselocales;
    double v;
    if (p->lecture == lureste) {
        // (of a whole number; another, which MOD rounds first, by
        // marquerenlignepleine)
        double h;
        if (!lireplain(p->d.operande, m, base, h))
            return marquerenlignepleine();
        const int32_t x = _mm_cvttsd_si32(_mm_set_sd(h));
        if (static_cast<double>(x) != h) [[unlikely]]
            return marquerenlignepleine();
        v = static_cast<double>(x % p->d.pas.index);
        if (p->d.ajout)
            v += p->d.plus;
    } else if (p->lecture == lulitteral) {
        v = f.operandes[appelpasses.e->premier + 1].valeur;
    } else {
        return marquerenlignepleine();
    }
    const double* valeurs = p->d.valeurs;
    asm("" : "+r"(valeurs));
    const int nombre = p->d.nombre;
    int j = 0;
    while (j < nombre && !(valeurs[j] == v))
        ++j;
    if (j == nombre) [[unlikely]]
        return marquerenlignepleine();
    // (of one assignment, a named variable plus a literal)
    if (p->termes[j] != variablepluslitteral) [[unlikely]]
        return marquerenlignepleine();
    const uint32_t n = appelpasses.compte;
    if (!avantveille(n, 4u))
        return marquerenlignepleine();
    const Operande* q = f.operandes.data() + p->sections[j]->premier;
    const double valeur = valeurvariable(m, q[1].adresse) + q[2].valeur;
    if (q[0].tag == taglocale) {
        ecrire8(m, base + q[0].adresse, valeur);
    } else {
        m[q[0].adresse - 1] = tagnombre;
        ecrire8(m, q[0].adresse, valeur);
    }
    valeurbrute = valeur;
    drapaffectation = 0;
    posretourmarq[p->d.place] = 0;
    plan[placeissue] = static_cast<char>(j);
    appelpasses.compte = n + 3u;
    return valeur;
}

// marquerenligne of every search: what marquerenligne does not make
// itself. (In the section: GCC lays it first, where marquerenligne lay.)
[[gnu::noinline, gnu::section(VEXO_PASSES_MARQUES)]] double marquerenlignepleine()
{
    const Forme& f = *appelpasses.f;
    const Enonce& e = *appelpasses.e;
    const uint32_t n = appelpasses.compte;
    char* const plan = reinterpret_cast<char*>(appelpasses.plan);
    // (Taken in these passes, its place of the table still holds its plan:
    // a search takes the place of none of its loop's, placede, and the
    // passes run no other loop's. Checked at each pass, the extra branch
    // moved the routine's code: markd 5% slower.)
    const Reperes* p;
    if (appelpasses.pris) [[likely]] {
        std::memcpy(&p, plan, sizeof p);
    } else {
        p = prendre(f, e);
        if (!p)
            return 0;
        std::memcpy(plan, &p, sizeof p);
        // The kinds of every section's variables checked once for these
        // passes, else those of the section found at each run. (An I's
        // condition reads its variable's kind itself.)
        plan[placesures] = sures(mem(), f, *p) ? 1 : 0;
    }
    uint8_t* const m = mem();
    const int32_t base = baselocales;
    double v;
    const Operande& o = f.operandes[e.premier + 1];
    switch (p->lecture) {
    case lureste:
        if (!lireplain(p->d.operande, m, base, v))
            return 0;
        v = restelitteral(v, p->d.pas.index, p->d.pas.valeur);
        if (p->d.ajout)
            v += p->d.plus;
        break;
    case lulitteral:
        v = o.valeur;
        break;
    case luvariable:
        if (!genrenumerique(m[o.adresse - 2]))
            return 0;
        v = valeurvariable(m, o.adresse);
        v = o.moins ? -v : v;
        break;
    default:
        v = lire8(m, base + o.adresse);
        v = o.moins ? -v : v;
        break;
    }
    // (The condition of an I, as the run loop's search works it out, before
    // the markers are compared: when it does not hold, the search reads it
    // and goes on after itself, whatever it would have found.)
    if (p->d.condition && !conditiontenue(p->d, m, base, plan)) [[unlikely]]
        return 0;
    // (Hidden from the compiler, the numbers' array is not unrolled into a
    // chain of comparisons, each with a copy of what follows.)
    const double* valeurs = p->d.valeurs;
    asm("" : "+r"(valeurs));
    const int nombre = p->d.nombre;
    int j = 0;
    while (j < nombre && !(valeurs[j] == v))
        ++j;
    if (j == nombre) {
        // (the run on after a MARKER C, out of the loop: given back to the
        // run loop)
        if (p->d.fin == Issue::section) [[unlikely]] {
            pourmarque(f, e, Demande::refus);
            return 0;
        }
        if (!avantveille(n, 2))
            return 0;
        posretourmarq[p->d.place] = static_cast<int32_t>(p->d.retour);
        plan[placeissue] = static_cast<char>(marqueabsente);
        appelpasses.compte = n + 1;
        return 0;
    }
    // The search, the section's assignments, its M.
    const int a = p->affectations[j];
    if (!avantveille(n, static_cast<uint32_t>(a) + 3u))
        return 0;
    const Enonce* s = p->sections[j];
    const Operande* const operandes = f.operandes.data();
    double valeur;
    const uint8_t t = p->termes[j];
    if (t != 0 && plan[placesures] != 0) [[likely]] {
        // (affecterplat of its two terms; of the commonest, a named
        // variable plus a literal, without going through their kinds)
        const Operande* q = operandes + s->premier;
        if (t == variablepluslitteral) {
            valeur = valeurvariable(m, q[1].adresse) + q[2].valeur;
        } else {
            valeur = lireterme(q[1], t & 3, m, base);
            operer((t >> 4) & 7, valeur, lireterme(q[2], (t >> 2) & 3, m, base));
        }
        if (q[0].tag == taglocale) {
            ecrire8(m, base + q[0].adresse, valeur);
        } else {
            m[q[0].adresse - 1] = tagnombre;
            ecrire8(m, q[0].adresse, valeur);
        }
    } else if (!affectersection(m, f, s, a, plan[placesures] != 0, base, valeur)) {
        return 0;
    }
    if (a > 0) {
        valeurbrute = valeur;
        drapaffectation = 0;
    }
    posretourmarq[p->d.place] = 0;
    plan[placeissue] = static_cast<char>(j);
    appelpasses.compte = n + 2u + static_cast<uint32_t>(a);
    return valeur;
}

namespace
{

// What the run loop's search J or K e of f kept, into p, as dutexte (of a
// literal text by a literal code, textevucondition), with its numbers
// after the flag (conditionsde).
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_CONDITIONS)]] bool
dutexteconditions(const Forme& f, const Enonce& e, Reperes& p, bool& refus)
{
    TexteVu t;
    if (!textevucondition(f, e, t))
        return false;
    refus = true;
    const double w = f.operandes[e.premier + 1].valeur;
    if (!(w == w))
        return false;
    p.estexte = true;
    p.lecture = lulitteral;
    Directe& d = p.d;
    d = Directe{};
    d.e = &e;
    d.generation = generationformes;
    d.base = baselocales;
    d.script = scriptexec;
    d.place = t.place;
    d.valable = true;
    d.suite = t.suite;
    d.retour = static_cast<uint32_t>(t.retour);
    const bool trouve = t.retour != 0;
    d.fin = trouve || t.suite == e.suivant ? Issue::absent : Issue::section;
    d.nombre = trouve ? 1 : 0;
    d.valeurs[0] = w;
    d.suivants[0] = t.suite;
    d.placedest = t.adrdest;
    d.suivants[1] = static_cast<int32_t>(t.debut);
    d.suivants[2] = static_cast<int32_t>(t.longueur);
    if (trouve && !sectionde(f, f.indice(t.suite), p, 0))
        return false;
    if (!conditionsde(f, e, p))
        return false;
    refus = false;
    return true;
}

// What the run loop's search J or K e of f of an element of a text table
// kept, into p: its plan (planelement), each marker's section, its
// numbers after the flag (conditionsde).
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_CONDITIONS)]] bool
duelementconditions(const Forme& f, const Enonce& e, Reperes& p, bool& refus)
{
    Directe& d = p.d;
    d = Directe{};
    uint16_t depart;
    Issue fin;
    int32_t suite;
    uint8_t place;
    const int n = planelement(f, e, depart, d.suivants, fin, suite, place);
    if (n <= 0)
        return false;
    refus = true;
    p.estexte = true;
    p.lecture = luelement;
    d.e = &e;
    d.generation = generationformes;
    d.base = baselocales;
    d.script = scriptexec;
    d.place = place;
    d.valable = true;
    d.fin = fin;
    d.suite = suite;
    d.retour = 0;
    d.nombre = static_cast<uint8_t>(n);
    d.bas = depart;
    const Operande& c = f.operandes[e.premier];
    d.tenues = static_cast<uint8_t>(borner(c.n ? c.valeur : std::trunc(c.valeur), 0, 2));
    for (int j = 0; j < n; ++j) {
        d.valeurs[j] = j;
        if (!sectionde(f, f.indice(d.suivants[j]), p, j))
            return false;
    }
    // (the text that laissermarque reads of an F or G: none)
    d.placedest = 0;
    d.suivants[1] = d.suivants[2] = 0;
    if (!conditionsde(f, e, p))
        return false;
    refus = false;
    return true;
}

// Whether the steps of the loop of f that holds the search e, other than
// it, are assignments, searches and steps that write no raw value of an
// assignment (the search's section then leaves its raw value as it ran,
// laisserconditions), those the passes never run past a MARKER L aside.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_CONDITIONS)]] bool seulesaffectations(const Forme& f,
                                                                                           const Enonce& e)
{
    const auto k = static_cast<uint16_t>(&e - f.enonces.data());
    for (const Corps& c : f.corps) {
        const EtapeCorps* etapes = f.etapes.data() + c.premiere;
        if (std::none_of(etapes, etapes + c.nombre, [&](const EtapeCorps& q) { return q.enonce == k; }))
            continue;
        for (std::size_t j = 0; j < c.nombre; ++j) {
            const EtapeCorps& q = etapes[j];
            if (q.enonce == k || apresunL(f, etapes, c.nombre, j))
                continue;
            if (q.geste == Geste::lettre ||
                (q.geste == Geste::arret && f.enonces[q.enonce].sorte != Sorte::recherche))
                return false;
        }
        return true;
    }
    return false;
}

// The operand o of the shape sorte (sortecondition, or of the number
// searched the plan's lecture) into q as marquesousconditions reads it;
// false for a shape it leaves to marquesousconditionspleine.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_CONDITIONS)]] bool
luvite(const Forme& f, const Operande& o, unsigned sorte, Reperes::Lu& q)
{
    q = Reperes::Lu{};
    q.sorte = static_cast<uint8_t>(sorte);
    q.moins = o.moins;
    if (sorte == lulitteral) {
        q.valeur = o.valeur;
        return o.tag == tagnombre;
    }
    if (sorte != lureste) {
        q.adresse = o.adresse;
        return sorte == luvariable ? o.tag == tagvariable : o.tag == taglocale;
    }
    const PasCalcul* c = f.rapides.data() + f.expressions[static_cast<std::size_t>(o.adresse)].rapide;
    if (c[0].sorte == Calcul::locale)
        q.sorte = lurestelocale;
    q.moins = false;
    q.adresse = c[0].adresse;
    q.diviseur = c[1].index;
    q.valeur = c[1].valeur;
    return true;
}

// What marquesousconditions reads of the search e of f, into p (Reperes::
// cherche, lus, nom, vite): the number searched (a literal, a plain
// variable or local, MOD of one, an element's index of the commonest
// shapes, as slotelement works it out), then its numbers after the flag or
// its one comparison.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_CONDITIONS)]] void
preparervite(const Forme& f, const Enonce& e, Reperes& p)
{
    p.vite = false;
    const Operande* o = f.operandes.data() + e.premier;
    Reperes::Lu& q = p.cherche;
    q = Reperes::Lu{};
    switch (p.lecture) {
    case lureste:
        q.sorte = p.d.operande.sorte == Calcul::locale ? lurestelocale : lureste;
        q.adresse = p.d.operande.adresse;
        q.diviseur = p.d.pas.index;
        q.valeur = p.d.pas.valeur;
        q.ajout = p.d.ajout;
        q.plus = p.d.plus;
        if (p.d.operande.sorte != Calcul::locale && p.d.operande.sorte != Calcul::variable)
            return;
        break;
    case lulitteral:
        q.valeur = o[1].valeur;
        break;
    case luvariable:
    case lulocale:
        if (!luvite(f, o[1], p.lecture, q))
            return;
        break;
    case luelement: {
        if (o[1].tag != tagindexee || o[1].op == deuxindices)
            return;
        const Expression& x = f.expressions[static_cast<std::size_t>(o[1].adresse)];
        const PasCalcul* c = f.rapides.data() + x.rapide;
        const int nombre = x.nombrerapide;
        if (!(nombre == 2 ||
              (nombre == 3 && (c[1].sorte == Calcul::plusnombre || c[1].sorte == Calcul::moinsnombre))))
            return;
        if (c[0].sorte == Calcul::nombre)
            q.sorte = lulitteral;
        else if (c[0].sorte == Calcul::variable)
            q.sorte = luvariable;
        else if (c[0].sorte == Calcul::locale)
            q.sorte = lulocale;
        else
            return;
        q.valeur = c[0].valeur;
        q.adresse = c[0].adresse;
        q.ajout = nombre == 3;
        q.plus = nombre == 3 && c[1].sorte == Calcul::moinsnombre ? -c[1].valeur : c[1].valeur;
        p.nom = nomelement(o[1]);
        break;
    }
    default:
        return;
    }
    if (p.d.conditionpas) {
        // (one comparison, as the index works it out: its operand, then of
        // MOD its literal)
        const PasCalcul* c = p.d.conditionpas;
        if (c[0].sorte != Calcul::variable && c[0].sorte != Calcul::locale)
            return;
        Reperes::Lu& l = p.lus[0];
        l = Reperes::Lu{};
        l.sorte = c[0].sorte == Calcul::variable ? (p.d.conditionreste ? lureste : luvariable)
                                                 : (p.d.conditionreste ? lurestelocale : lulocale);
        l.adresse = c[0].adresse;
        l.diviseur = c[1].index;
        l.valeur = c[1].valeur;
    } else {
        unsigned sortes = p.sortes;
        for (int k = 0; k < p.nombres; ++k, sortes >>= 2) {
            if (!luvite(f, o[3 + k], sortes & 3, p.lus[k]))
                return;
        }
    }
    p.vite = true;
}

// The search H, I, J or K e of f as the passes make it, found the first
// time they come to it: as prendre finds the others, in a loop whose other
// steps may write the raw value of assignments (seulesaffectations).
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_CONDITIONS)]] const Reperes*
prendreconditions(const Forme& f, const Enonce& e)
{
    // (no text that the markers kept for elements' slots were found from
    // written since: the run loop ran between these passes and the last)
    if (f.operandes[e.premier + 1].tag == tagindexee)
        nouveautourelements();
    if (!reperes) [[unlikely]]
        reperes = new Reperes[reperesmax]();
    Reperes* const q = placede(f, e);
    if (!q) {
        pourmarque(f, e, Demande::refus);
        return nullptr;
    }
    Reperes& p = *q;
    if (p.e == &e && p.d.generation == generationformes && p.d.base == baselocales &&
        p.d.script == scriptexec && tabhandlers[e.code] == execmarker)
        return &p;
    p.e = nullptr;
    bool refus = true;
    bool pris = false;
    if (tabhandlers[e.code] == execmarker && parpasse(f, e)) {
        refus = false;
        pris = e.lettre <= 'I'                                ? dunombre(f, e, p, refus)
               : f.operandes[e.premier + 1].tag == tagindexee ? duelementconditions(f, e, p, refus)
                                                              : dutexteconditions(f, e, p, refus);
    }
    if (!pris) {
        pourmarque(f, e, refus ? Demande::refus : Demande::manque);
        return nullptr;
    }
    const uint8_t chaque = pourmarque(f, e, Demande::rien);
    if ((chaque & 1) == 0 || ((chaque & 2) == 0 && !seulesaffectations(f, e))) {
        pourmarque(f, e, Demande::refus);
        return nullptr;
    }
    preparervite(f, e, p);
    p.e = &e;
    return &p;
}

} // namespace

namespace
{

// MOD of h, not whole, of q (restelitteral). (Out of line: the commonest
// numbers, whole, leave it aside.)
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_CONDITIONS)]] double resteautrelu(double h,
                                                                                       const Reperes::Lu& q)
{
    return restelitteral(h, q.diviseur, q.valeur);
}

// The operand q read from the memory m with the locals at base into h, as
// the routines above read it, its named variable holding a number (as
// marquesousconditionspleine found it in these passes): 1 when it is not
// 0, 0 when it is (nonnul).
[[gnu::always_inline]] inline int lirevite(const Reperes::Lu& q, const uint8_t* m, int32_t base, double& h)
{
    if (q.sorte >= lureste) [[likely]] {
        h = q.sorte == lureste ? valeurvariable(m, q.adresse) : lire8(m, base + q.adresse);
        const int32_t x = _mm_cvttsd_si32(_mm_set_sd(h));
        if (static_cast<double>(x) != h) [[unlikely]] {
            h = resteautrelu(h, q);
            return nonnul(h) ? 1 : 0;
        }
        const int32_t r = x % q.diviseur;
        h = static_cast<double>(r);
        return r != 0 ? 1 : 0;
    }
    if (q.sorte == lulitteral) {
        h = q.valeur;
    } else {
        h = q.sorte == luvariable ? valeurvariable(m, q.adresse) : lire8(m, base + q.adresse);
        h = q.moins ? -h : h;
    }
    return nonnul(h) ? 1 : 0;
}

} // namespace

double marquesousconditionspleine();

// marquerenligne of an H, I, J or K whose plan marquesousconditionspleine
// took in these passes, where it read the kinds of the variables read
// here (placevite): its number or element, its numbers after the flag, the
// markers compared, the section found, from what preparervite kept,
// without going through the form. Any other, or one that the passes stop
// before: marquesousconditionspleine, from the start (the numbers read
// again: reading them changes nothing).
[[gnu::noinline, gnu::section(VEXO_PASSES_CONDITIONS)]] double marquesousconditions()
{
    char* const plan = reinterpret_cast<char*>(appelpasses.plan);
    if (!appelpasses.pris || plan[placevite] == 0) [[unlikely]]
        return marquesousconditionspleine();
    const Reperes* p;
    std::memcpy(&p, plan, sizeof p);
    uint8_t* const m = mem();
    const int32_t base = baselocales;
    const Forme& f = *appelpasses.f;
    double v;
    int j = 0;
    if (p->lecture == luelement) {
        // (the element's slot as slotelement finds it, then the marker its
        // text finds, kept for the slot)
        const int32_t nom = p->nom;
        if (m[nom - 2] != genretableautextes || m[nom] != 1) [[unlikely]]
            return marquesousconditionspleine();
        const Reperes::Lu& q = p->cherche;
        double x = q.sorte == lulitteral   ? q.valeur
                   : q.sorte == luvariable ? valeurvariable(m, q.adresse)
                                           : lire8(m, base + q.adresse);
        if (q.ajout)
            x += q.plus;
        const int32_t slot = slotindice(m, nom, x);
        if (slot < 0) [[unlikely]]
            return marquesousconditionspleine();
        j = marqueslot(f, *appelpasses.e, static_cast<uint16_t>(p->d.bas), p->d.tenues,
                       f.operandes[appelpasses.e->premier + 1], slot);
        if (j < 0) [[unlikely]]
            return marquesousconditionspleine();
        std::memcpy(plan + placeslot, &slot, sizeof slot);
        v = j;
    } else {
        lirevite(p->cherche, m, base, v);
        if (p->cherche.ajout)
            v += p->cherche.plus;
    }
    // The numbers after the flag, every one in order, or the one
    // comparison (conditionsdepasse).
    if (p->d.conditionpas) {
        double h;
        lirevite(p->lus[0], m, base, h);
        const double l = p->d.conditionlitteral;
        const unsigned issue = h < l ? 1u : h > l ? 4u : h == l ? 2u : 8u;
        if ((p->d.tenues & issue) == 0)
            return pasdeconditions(p, plan, 0);
    } else {
        const int n = p->nombres;
        int oui = 0;
        double h = 0;
        for (int k = 0; k < n; ++k)
            oui += lirevite(p->lus[k], m, base, h);
        if (!(p->tous ? oui == n : oui != 0))
            return pasdeconditions(p, plan, h);
    }
    const int nombre = p->d.nombre;
    if (p->lecture != luelement) {
        // (One after the other, of any number of markers: through the run
        // loop's index, the marker found hung on the division of the number
        // searched, where the comparisons' branches are foreseen; of six
        // markers, marqcond 30% slower.)
        const double* valeurs = p->d.valeurs;
        asm("" : "+r"(valeurs));
        j = 0;
        while (j < nombre && !(valeurs[j] == v))
            ++j;
    }
    const uint32_t n = appelpasses.compte;
    if (j == nombre) {
        if (p->d.fin == Issue::section || !avantveille(n, 2)) [[unlikely]]
            return marquesousconditionspleine();
        posretourmarq[p->d.place] = static_cast<int32_t>(p->d.retour);
        plan[placeissue] = static_cast<char>(marqueabsente);
        appelpasses.compte = n + 1;
        return 0;
    }
    const int a = p->affectations[j];
    const uint8_t t = p->termes[j];
    if (t == 0 || !avantveille(n, static_cast<uint32_t>(a) + 3u)) [[unlikely]]
        return marquesousconditionspleine();
    const Operande* q = f.operandes.data() + p->sections[j]->premier;
    double valeur;
    if (t == variablepluslitteral) {
        valeur = valeurvariable(m, q[1].adresse) + q[2].valeur;
    } else {
        valeur = lireterme(q[1], t & 3, m, base);
        operer((t >> 4) & 7, valeur, lireterme(q[2], (t >> 2) & 3, m, base));
    }
    if (q[0].tag == taglocale) {
        ecrire8(m, base + q[0].adresse, valeur);
    } else {
        m[q[0].adresse - 1] = tagnombre;
        ecrire8(m, q[0].adresse, valeur);
    }
    valeurbrute = valeur;
    drapaffectation = 0;
    std::memcpy(plan + placevaleur, &valeur, sizeof valeur);
    posretourmarq[p->d.place] = 0;
    plan[placeissue] = static_cast<char>(j);
    appelpasses.compte = n + 3u;
    return valeur;
}

// marquesousconditions of every search: as marquerenlignepleine makes the
// others, their numbers after the number or text searched read by
// conditionsdepasse, which makes the search when they do not hold.
[[gnu::noinline, gnu::section(VEXO_PASSES_CONDITIONS)]] double marquesousconditionspleine()
{
    const Forme& f = *appelpasses.f;
    const Enonce& e = *appelpasses.e;
    const uint32_t n = appelpasses.compte;
    char* const plan = reinterpret_cast<char*>(appelpasses.plan);
    const Reperes* p;
    if (appelpasses.pris) [[likely]] {
        std::memcpy(&p, plan, sizeof p);
    } else {
        p = prendreconditions(f, e);
        if (!p)
            return 0;
        std::memcpy(plan, &p, sizeof p);
        plan[placesures] = sures(mem(), f, *p) ? 1 : 0;
        // (the kinds of the variables that marquesousconditions reads
        // checked by this run, which makes the search or stops the passes
        // before it: in a form that holds no letter, no step of these
        // passes changes one)
        plan[placevite] = plan[placesures] != 0 && p->vite ? 1 : 0;
    }
    uint8_t* const m = mem();
    const int32_t base = baselocales;
    double v;
    const Operande& o = f.operandes[e.premier + 1];
    switch (p->lecture) {
    case lureste: {
        if (!lireplain(p->d.operande, m, base, v))
            return 0;
        // (of a whole number straight on, as marquerenligne)
        const int32_t x = _mm_cvttsd_si32(_mm_set_sd(v));
        if (static_cast<double>(x) == v) [[likely]]
            v = static_cast<double>(x % p->d.pas.index);
        else
            v = restelitteral(v, p->d.pas.index, p->d.pas.valeur);
        if (p->d.ajout)
            v += p->d.plus;
        break;
    }
    case lulitteral:
        v = o.valeur;
        break;
    case luvariable:
        if (!genrenumerique(m[o.adresse - 2]))
            return 0;
        v = valeurvariable(m, o.adresse);
        v = o.moins ? -v : v;
        break;
    case luelement: {
        int32_t slot;
        const int j = marqueelement(f, e, static_cast<uint16_t>(p->d.bas), p->d.tenues, o, slot);
        if (j < 0)
            return 0;
        std::memcpy(plan + placeslot, &slot, sizeof slot);
        v = j;
        break;
    }
    default:
        v = lire8(m, base + o.adresse);
        v = o.moins ? -v : v;
        break;
    }
    if (!conditionsdepasse(m, base, plan))
        return 0;
    const double* valeurs = p->d.valeurs;
    asm("" : "+r"(valeurs));
    const int nombre = p->d.nombre;
    int j = 0;
    while (j < nombre && !(valeurs[j] == v))
        ++j;
    if (j == nombre) {
        if (p->d.fin == Issue::section) [[unlikely]] {
            pourmarque(f, e, Demande::refus);
            return 0;
        }
        if (!avantveille(n, 2))
            return 0;
        posretourmarq[p->d.place] = static_cast<int32_t>(p->d.retour);
        plan[placeissue] = static_cast<char>(marqueabsente);
        appelpasses.compte = n + 1;
        return 0;
    }
    const int a = p->affectations[j];
    if (!avantveille(n, static_cast<uint32_t>(a) + 3u))
        return 0;
    const Enonce* s = p->sections[j];
    double valeur;
    const uint8_t t = p->termes[j];
    if (t != 0 && plan[placesures] != 0) [[likely]] {
        const Operande* q = f.operandes.data() + s->premier;
        if (t == variablepluslitteral) {
            valeur = valeurvariable(m, q[1].adresse) + q[2].valeur;
        } else {
            valeur = lireterme(q[1], t & 3, m, base);
            operer((t >> 4) & 7, valeur, lireterme(q[2], (t >> 2) & 3, m, base));
        }
        if (q[0].tag == taglocale) {
            ecrire8(m, base + q[0].adresse, valeur);
        } else {
            m[q[0].adresse - 1] = tagnombre;
            ecrire8(m, q[0].adresse, valeur);
        }
    } else if (!affectersection(m, f, s, a, plan[placesures] != 0, base, valeur)) {
        return 0;
    }
    if (a > 0) {
        valeurbrute = valeur;
        drapaffectation = 0;
        std::memcpy(plan + placevaleur, &valeur, sizeof valeur);
    }
    posretourmarq[p->d.place] = 0;
    plan[placeissue] = static_cast<char>(j);
    appelpasses.compte = n + 2u + static_cast<uint32_t>(a);
    return valeur;
}

// What the search leaves: the number searched, then the marker's number
// compared last, each assignment of the section
// found (the raw value as the last one run wrote it), the run back after
// the search; its M, or the search when none was found, the last command
// statement.
// (Among the cold routines, out of the section: it holds the others
// within its page.)
[[gnu::noinline, gnu::cold]] const Enonce* laissermarque(const Forme& f, const Enonce& e, int32_t base,
                                                         double v, const double* plan)
{
    const Reperes* p;
    std::memcpy(&p, plan, sizeof p);
    const auto issue = static_cast<uint8_t>(reinterpret_cast<const char*>(plan)[placeissue]);
    if (p->lecture == lureste) {
        adrtableau = 0;
        if (p->d.dest != Apres::aucune)
            adrdest = p->d.placedest + (p->d.dest == Apres::locale ? base : 0);
        indtextetab = 0;
    } else if (p->lecture == luvariable) {
        adrdest = f.operandes[e.premier + 1].adresse;
    } else if (p->lecture == lulocale) {
        adrdest = base + f.operandes[e.premier + 1].adresse;
    }
    if (p->estexte) {
        adrdest = p->d.placedest;
        effacerlecture();
        typeoperande = typelitteral;
        valtexte.assign(f.textes, static_cast<uint32_t>(p->d.suivants[1]),
                        static_cast<uint32_t>(p->d.suivants[2]));
    }
    // (an I's condition read, or the numbers of an H, J or K, then the
    // marker compared last)
    if (p->d.condition && !laisserconditions(*p, f, e, base, issue != conditionfausse, plan))
        return &e;
    ptrinstr = e.suivant;
    if (!p->estexte)
        apreslitteral(issue == marqueabsente ? p->d.dernier : p->d.valeurs[issue]);
    if (issue == marqueabsente)
        return &e;
    const Enonce* s = p->sections[issue];
    const int a = p->affectations[issue];
    const double brute = valeurbrute;
    const int16_t drapeau = drapaffectation;
    for (int k = 0; k < a; ++k)
        laisseraffectation(f.operandes.data() + s[k].premier, s[k].nops - 1, base, v);
    valeurbrute = brute;
    drapaffectation = drapeau;
    ptrinstr = e.suivant;
    return s + a;
}

namespace
{

// (These two, which the passes take only when they come to a search
// first, out of the section of its routines, after all the others: they
// move none of them.)

// Whether x is the statement of a step of the loop of f that holds e's.
[[gnu::noinline]] bool memeboucle(const Forme& f, const Enonce& e, const Enonce* x)
{
    const Enonce* const debut = f.enonces.data();
    if (x < debut || x >= debut + f.enonces.size())
        return false;
    auto tient = [&](const Corps& c, const Enonce* s) {
        return std::any_of(f.etapes.begin() + c.premiere, f.etapes.begin() + c.premiere + c.nombre,
                           [&](const EtapeCorps& p) { return debut + p.enonce == s; });
    };
    return std::any_of(f.corps.begin(), f.corps.end(),
                       [&](const Corps& c) { return tient(c, &e) && tient(c, x); });
}

[[gnu::noinline]] Reperes* placede(const Forme& f, const Enonce& e)
{
    // Its own place, else the first from the one its address names that
    // holds none still kept, else the first that holds none of the same
    // loop's searches (which the passes' steps may still name when they
    // stop: laissermarque); none, the loop is given back to the run loop.
    auto garde = [](const Reperes& r) {
        return r.e && r.d.generation == generationformes && r.d.base == baselocales &&
               r.d.script == scriptexec;
    };
    const std::size_t h = (reinterpret_cast<uintptr_t>(&e) / sizeof(Enonce)) % reperesmax;
    Reperes* q = nullptr;
    for (std::size_t k = 0; k < reperesmax; ++k) {
        Reperes& r = reperes[(h + k) % reperesmax];
        if (r.e == &e) {
            q = &r;
            break;
        }
        if (!q && !garde(r))
            q = &r;
    }
    for (std::size_t k = 0; !q && k < reperesmax; ++k) {
        Reperes& r = reperes[(h + k) % reperesmax];
        if (!memeboucle(f, e, r.e))
            q = &r;
    }
    // (a place whose plan is made again: of a search of numbers until
    // dutexte, even its own when no longer kept, which a statement of
    // another program at the same address may have held)
    if (q && (q->e != &e || !garde(*q)))
        q->estexte = false;
    return q;
}

} // namespace

// (These two, taken when decoding, out of the section of the searches'
// routines too, among the cold ones: the code of the routines that call
// them keeps its size.)
[[gnu::noinline, gnu::cold]] void marquersautsL(Forme& f, bool avant)
{
    const std::size_t nombre = f.enonces.size();
    for (std::size_t k = 1; k < nombre; ++k) {
        Enonce& e = f.enonces[k];
        if (!avant) {
            if (e.sorte == Sorte::saut && static_cast<Instr>(e.code) == Instr::MARKER && e.lettre == 'L')
                e.sorte = Sorte::recherche;
            continue;
        }
        if (e.sorte != Sorte::recherche || e.lettre != 'L' || !parpasse(f, f.enonces[k - 1]))
            continue;
        for (std::size_t j = k + 1; j + 1 < nombre && j + 1 < aucunenonce; ++j) {
            const Enonce& c = f.enonces[j];
            if (c.sorte >= Sorte::commande && static_cast<Instr>(c.code) == Instr::MARKER &&
                c.lettre == 'C') {
                e.sorte = Sorte::saut;
                e.cible = static_cast<uint16_t>(j + 1);
                e.aux = c.suivant;
                break;
            }
        }
    }
}

[[gnu::noinline, gnu::cold]] bool apresunL(const Forme& f, const EtapeCorps* etapes, std::size_t nombre,
                                           std::size_t j)
{
    auto saut = [](const EtapeCorps& p) {
        return p.geste == Geste::si || p.geste == Geste::sinombres || p.geste == Geste::saut ||
               p.geste == Geste::bond;
    };
    for (std::size_t l = 0; l < j; ++l) {
        const EtapeCorps& p = etapes[l];
        if (p.geste != Geste::saut || f.enonces[p.enonce].sorte != Sorte::recherche || p.saut <= j)
            continue;
        // (no other step leading between the L and where it jumps)
        return std::none_of(etapes, etapes + nombre, [&](const EtapeCorps& q) {
            return saut(q) && q.saut > l + 1 && q.saut < p.saut;
        });
    }
    return false;
}

namespace
{

[[gnu::noinline, gnu::cold]] bool conditiontenue(const Directe& d, const uint8_t* m, int32_t base, char* plan)
{
    const PasCalcul* c = d.conditionpas;
    double h;
    if (!lireplain(c[0], m, base, h))
        return false;
    if (d.conditionreste)
        h = restelitteral(h, c[1].index, c[1].valeur);
    const double l = d.conditionlitteral;
    const unsigned issue = h < l ? 1u : h > l ? 4u : h == l ? 2u : 8u;
    if ((d.tenues & issue) != 0)
        return true;
    const uint32_t n = appelpasses.compte;
    if (avantveille(n, 2)) {
        plan[placeissue] = static_cast<char>(conditionfausse);
        appelpasses.compte = n + 1;
    }
    return false;
}

} // namespace

namespace
{

// (The outcome kept as a Directe of one marker found, else
// of none: where the run goes on when none is found, the search's own
// next statement, or past a MARKER C.)
[[gnu::noinline, gnu::cold]] bool dutexte(const Forme& f, const Enonce& e, Reperes& p, bool& refus)
{
    TexteVu t;
    if (!textevu(e, t))
        return false;
    refus = true;
    const double w = f.operandes[e.premier + 1].valeur;
    if (!(w == w))
        return false;
    p.estexte = true;
    p.lecture = lulitteral;
    Directe& d = p.d;
    d = Directe{};
    d.e = &e;
    d.generation = generationformes;
    d.base = baselocales;
    d.script = scriptexec;
    d.place = t.place;
    d.valable = true;
    d.suite = t.suite;
    d.retour = static_cast<uint32_t>(t.retour);
    const bool trouve = t.retour != 0;
    d.fin = trouve || t.suite == e.suivant ? Issue::absent : Issue::section;
    d.nombre = trouve ? 1 : 0;
    d.valeurs[0] = w;
    d.suivants[0] = t.suite;
    d.placedest = t.adrdest;
    d.suivants[1] = static_cast<int32_t>(t.debut);
    d.suivants[2] = static_cast<int32_t>(t.longueur);
    if (trouve && !sectionde(f, f.indice(t.suite), p, 0))
        return false;
    refus = false;
    return true;
}

} // namespace

} // namespace Vexo::rapide
