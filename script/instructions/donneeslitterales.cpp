// DATACOLLECT A and B of a literal pointer whose next items are literals of
// their destinations' kinds, the commonest statements of these letters: a
// number into each numeric destination, a text into each plain text one.
// The run loop hands them here before their direct routine (data.cpp): the
// items are found first, in one pass over the DATA bytes, then written, and
// the decoder's variables left as the letters' routines leave them; any
// other statement goes to those routines, nothing changed. (A file of its
// own, its routines in a section after all the program's other code: in
// data.cpp they changed how the files compiled with it were compiled and
// moved the handlers after it, MEMORY's among them.)
#include "script/instructions/donneeslitterales.h"

#include <cstring>
#include <emmintrin.h>

#include "script/compiler/stockscripts.h"
#include "script/instructions/data.h"
#include "script/instructions/donneeschoix.h"
#include "script/instructions/donneesitems.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_litteraux.h"

namespace Vexo
{

namespace
{

// The most destinations read here (a mask holds their kinds).
constexpr int maxlus = 32;

// The last destination's read, then its number literal's: what reading
// the last item into it leaves.
[[gnu::always_inline]] inline void apresnombre(const Operande& d, double v)
{
    adrdest = d.tag == taglocale ? baselocales + d.adresse : d.adresse;
    litterallu(v);
}

// The place of the element that the joined steps c of an element alone
// name, of one plain index (a literal, a named numeric variable, a local),
// in an array of one index as TABLE makes it, as the evaluator finds it
// (vexo_lecture.h's tete1 and placedans, repeated here: that header brings
// a start-up routine this file leaves out); 0 for any other element, or one
// the evaluator would refuse, or an index variable that holds no number.
[[gnu::always_inline]] inline int32_t placeindice(const PasCalcul* c, int nombre, const uint8_t* m,
                                                  int32_t base)
{
    if (nombre != 2)
        return 0;
    double x;
    switch (c[0].sorte) {
    case Calcul::elementnombre:
        x = c[0].valeur;
        break;
    case Calcul::elementvariable: {
        const uint8_t g = m[c[0].index - 2];
        if (g == genretableaunombres || g == genretableautextes || g == genretexte)
            return 0;
        x = 0;
        if (m[c[0].index - 1] == tagnombre)
            std::memcpy(&x, m + c[0].index, 8);
        break;
    }
    case Calcul::elementlocale:
        std::memcpy(&x, m + base + c[0].index, 8);
        break;
    default:
        return 0;
    }
    const int32_t nom = c[0].adresse;
    if (m[nom - 2] != genretableaunombres || m[nom] != 1)
        return 0;
    int32_t donnees;
    std::memcpy(&donnees, m + nom + 8, 4);
    const uint32_t debut = static_cast<uint32_t>(donnees) - static_cast<uint32_t>(zonetableaux);
    if (debut > tailletableaux - 6)
        return 0;
    int16_t b0;
    uint32_t autres;
    std::memcpy(&b0, m + donnees, 2);
    std::memcpy(&autres, m + donnees + 2, 4);
    if (b0 < 0 || autres != 0)
        return 0;
    // (a negative index, NaN and anything past 64 bits lie above every bound)
    const auto i = static_cast<uint64_t>(_mm_cvttsd_si64(_mm_set_sd(x)));
    if (i > static_cast<uint16_t>(b0))
        return 0;
    const uint32_t place = debut + 6 + 8 * static_cast<uint32_t>(i);
    if (place + 8 > tailletableaux)
        return 0;
    return zonetableaux + static_cast<int32_t>(place);
}

// The statement of lireelement whose element is of another shape: its
// indices checked, then the element read as the handler reads the
// destination (its place left in adrlocale), the item v written there, the
// pointer n moved on to `suite`; false, nothing changed, when the indices
// cannot be read here.
[[gnu::noinline, gnu::section(DONNEES_ELEMENTS)]] bool
lireelementautre(const Forme& f, const Enonce& e, const Operande* op, std::size_t n, int32_t suite, double v)
{
    if (!nombreslisibles(f, op + 1, 1))
        return false;
    ++evenementsexternes;
    OperandesDecodes(f, op, e.nops, e.suivant).lire(1);
    std::memcpy(memoire.data() + adrlocale, &v, 8);
    courantsdata[n] = suite;
    ptrinstr = e.suivant;
    apresnombreplat(v);
    return true;
}

// A or B (the statement's letter) of one destination that is an element
// of a numeric table (the letters' twin, whose statements read elements),
// its pointer a literal of 0 .. 64, placed, its next item (from its start
// for B) a number literal: the element's indices checked (an element of a
// text table refuses them), the item written where they lead, the pointer
// moved past it (back to its start at the end of the DATA) and the
// decoder's variables left as the item's read leaves them after the
// element's; true. False, nothing changed, for any other statement of the
// twin (more destinations, whose reads may change the indices of those
// after them, a pointer that reads an element, an item of another kind
// ...): the handler's.
[[gnu::noinline, gnu::section(DONNEES_ELEMENTS)]] bool lireelement(const Forme& f, const Enonce& e,
                                                                   const Operande* op)
{
    const Operande& d = op[1];
    if (e.nops != 2 || op[0].tag != tagnombre || !(op[0].valeur >= 0 && op[0].valeur < 65) ||
        d.tag != tagexpression)
        return false;
    const auto n = static_cast<std::size_t>(op[0].valeur);
    if (!pointeurplace(n))
        return false;
    const uint8_t* m = memoire.data();
    const auto taille = static_cast<uint64_t>(memoire.size());
    const int32_t depart = departsdata[n];
    const int32_t q = e.lettre == 'B' ? depart : courantsdata[n];
    if (!itemla(m, taille, q) || m[q + 3] != tagnombre)
        return false;
    double v;
    std::memcpy(&v, m + q + 4, 8);
    const int32_t suite = suivant(m, taille, q + 12, depart);
    // (an element alone, as the decoder takes a place: its joined steps
    // name its array)
    const Expression& x = f.expressions[static_cast<std::size_t>(d.adresse)];
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const int32_t place = placeindice(c, x.nombrerapide, m, baselocales);
    if (place == 0)
        return lireelementautre(f, e, op, n, suite, v);
    ++evenementsexternes;
    std::memcpy(memoire.data() + place, &v, 8);
    courantsdata[n] = suite;
    ptrinstr = e.suivant;
    // What the element's read leaves, then the literal's.
    adrtableau = c[0].adresse;
    adrdest = place;
    indtextetab = 0;
    apresnombreplat(v);
    return true;
}

// The statement of lirelitteraux whose destinations of the bits of
// `textes` are plain texts, the others numbers, pointer n's items from q
// on: the same, the texts' slots as reading them finds them.
[[gnu::noinline, gnu::section(DONNEES_APRES)]] bool lirelitterauxtextes(const Forme& f, const Enonce& e,
                                                                        const Operande* op, std::size_t n,
                                                                        int32_t q, uint32_t textes)
{
    const int nops = e.nops;
    const uint8_t* m = memoire.data();
    const auto taille = static_cast<uint64_t>(memoire.size());
    // Each text's slot, as reading it finds it: a text variable's (that no
    // element binding holds, which only a binding's check tells while
    // bindings are on), a text local's of the running script.
    int32_t slotstextes[maxlus];
    for (int k = 1; k < nops; ++k) {
        if (!(textes & (1u << k)))
            continue;
        const Operande& d = op[k];
        if (d.tag == taglocale) {
            slotstextes[k] = scriptexec + 235 + d.n;
            if (slotstextes[k] < 0 || slotstextes[k] >= nbvartextes)
                return false;
        } else {
            slotstextes[k] = m[d.adresse - 1];
            if (m[d.adresse - 2] != genretexte ||
                (drapliaison == 1 && !OperandesDecodes(f, op, nops, e.suivant).textesimple(k)))
                return false;
        }
    }
    // The items: where each literal stands, a text's length (its quotes
    // with it).
    const int32_t depart = departsdata[n];
    int32_t places[maxlus];
    uint32_t longueurs[maxlus];
    int dernier = 0; // the last text
    for (int k = 1; k < nops; ++k) {
        if (!itemla(m, taille, q))
            return false;
        int32_t p = q + 3;
        places[k] = p;
        if (textes & (1u << k)) {
            if (m[p] != tagtexte)
                return false;
            const auto* zero = static_cast<const uint8_t*>(std::memchr(m + p + 1, 0, taille - (p + 1)));
            if (zero == nullptr)
                return false;
            longueurs[k] = static_cast<uint32_t>(zero - (m + p + 1));
            p += static_cast<int32_t>(longueurs[k]) + 2;
            dernier = k;
        } else {
            if (m[p] != tagnombre)
                return false;
            p += 9;
        }
        q = suivant(m, taille, p, depart);
    }
    ++evenementsexternes;
    courantsdata[n] = q;
    double v = 0;
    for (int k = 1; k < nops; ++k) {
        const char* debut = reinterpret_cast<const char*>(m) + places[k] + 1;
        if (textes & (1u << k)) {
            const uint32_t l = longueurs[k];
            vartextes[static_cast<std::size_t>(slotstextes[k])].assign(debut + (l >= 2 ? 1 : 0),
                                                                       l >= 2 ? l - 2 : 0);
        } else {
            std::memcpy(&v, debut, 8);
            posernombre(op[k], v);
        }
    }
    ptrinstr = places[dernier] + static_cast<int32_t>(longueurs[dernier]) + 2;
    apreslitteraltexte(places[dernier],
                       {reinterpret_cast<const char*>(m) + places[dernier] + 1, longueurs[dernier]});
    if (dernier != nops - 1)
        apresnombre(op[nops - 1], v);
    ptrinstr = e.suivant;
    return true;
}

// A or B read here when its pointer is a literal of 0 .. 64, placed, its
// destinations named variables and locals that the decoded road reads as
// numbers or as plain texts, and its items from the pointer's place on
// (from its start for B) literals of their destinations' kinds: counted,
// the items written, the pointer moved past them (back to its start at the
// end of the DATA) and the decoder's variables left as the last text's
// read, then the last number's, leave them; true. False, nothing changed,
// for any other statement.
template <uint8_t lettre>
[[gnu::always_inline]] inline bool lirelitteraux(const Forme& f, const Enonce& e, const Operande* op)
{
    const int nops = e.nops;
    if (op[0].tag != tagnombre || !(op[0].valeur >= 0 && op[0].valeur < 65) || nops > maxlus)
        return false;
    const auto n = static_cast<std::size_t>(op[0].valeur);
    if (!pointeurplace(n))
        return false;
    const uint8_t* m = memoire.data();
    // The destinations' kinds.
    uint32_t textes = 0;
    for (int k = 1; k < nops; ++k) {
        const Operande& d = op[k];
        if (d.tag == taglocale) {
            textes |= static_cast<uint32_t>(d.n >= 10) << k;
        } else if (d.tag != tagvariable) {
            return false;
        } else if (OperandesDecodes::genretextuel(m[d.adresse - 2])) {
            textes |= 1u << k; // (a kind read as a number too is read as a text)
        } else if (m[d.adresse - 2] == genretableaunombres) {
            return false; // (every other kind is read as a number)
        }
    }
    const int32_t depart = departsdata[n];
    int32_t q = lettre == 'B' ? depart : courantsdata[n];
    if (textes != 0)
        return lirelitterauxtextes(f, e, op, n, q, textes);
    // Numbers only: the items checked, then read.
    const auto taille = static_cast<uint64_t>(memoire.size());
    int32_t r = q;
    for (int k = 1; k < nops; ++k) {
        if (!itemla(m, taille, r) || m[r + 3] != tagnombre)
            return false;
        r = suivant(m, taille, r + 12, depart);
    }
    ++evenementsexternes;
    courantsdata[n] = r;
    double v = 0;
    for (int k = 1; k < nops; ++k) {
        std::memcpy(&v, m + q + 4, 8);
        posernombre(op[k], v);
        q = suivant(m, taille, q + 12, depart);
    }
    apresnombre(op[nops - 1], v);
    ptrinstr = e.suivant;
    return true;
}

// lirelitteraux, else the direct routine when every operand reads as a
// number (false otherwise: the decoded road).
template <uint8_t lettre>
[[gnu::always_inline]] inline bool lire(const Forme& f, const Enonce& e, const Operande* op)
{
    if (lirelitteraux<lettre>(f, e, op))
        return true;
    // (no element among the operands: the letters have no twin)
    if (!nombreslisibles(f, op, e.nops))
        return false;
    ++evenementsexternes;
    // (the letter's direct routine, data.cpp's)
    lettresdecodees[e.aux].direct(f, e, op);
    return true;
}

[[gnu::noinline, gnu::section(DONNEES_APRES)]] bool lireA(const Forme& f, const Enonce& e, const Operande* op)
{
    return lire<'A'>(f, e, op);
}
[[gnu::noinline, gnu::section(DONNEES_APRES)]] bool lireB(const Forme& f, const Enonce& e, const Operande* op)
{
    return lire<'B'>(f, e, op);
}

// lirelitteraux of a statement of one destination that it reads as a
// number, its item a number literal: the same, its checks and writes
// written out for one, the run going on at the next statement; false,
// nothing changed, for any other statement.
template <uint8_t lettre> [[gnu::always_inline]] inline bool lireunnombre(const Enonce& e, const Operande* op)
{
    const Operande& d = op[1];
    if (op[0].tag != tagnombre || !(op[0].valeur >= 0 && op[0].valeur < 65))
        return false;
    const uint8_t* m = memoire.data();
    if (d.tag == taglocale ? d.n >= 10
                           : d.tag != tagvariable || OperandesDecodes::genretextuel(m[d.adresse - 2]) ||
                                 m[d.adresse - 2] == genretableaunombres)
        return false;
    const auto n = static_cast<std::size_t>(op[0].valeur);
    if (!pointeurplace(n))
        return false;
    const auto taille = static_cast<uint64_t>(memoire.size());
    const int32_t depart = departsdata[n];
    const int32_t q = lettre == 'B' ? depart : courantsdata[n];
    if (!itemla(m, taille, q) || m[q + 3] != tagnombre)
        return false;
    ++evenementsexternes;
    courantsdata[n] = suivant(m, taille, q + 12, depart);
    double v;
    std::memcpy(&v, m + q + 4, 8);
    posernombre(d, v);
    ptrinstr = e.suivant;
    // (apresnombre, the literal's read written out)
    adrdest = d.tag == taglocale ? baselocales + d.adresse : d.adresse;
    apresnombreplat(v);
    return true;
}

// A statement of one number read by lireunnombre, any other by lireA or
// lireB (its only call a last one, out of the way of the common road).
[[gnu::noinline, gnu::section(DONNEES_APRES)]] bool lireunA(const Forme& f, const Enonce& e,
                                                            const Operande* op)
{
    if (e.nops == 2 && lireunnombre<'A'>(e, op))
        return true;
    return lireA(f, e, op);
}
[[gnu::noinline, gnu::section(DONNEES_APRES)]] bool lireunB(const Forme& f, const Enonce& e,
                                                            const Operande* op)
{
    if (e.nops == 2 && lireunnombre<'B'>(e, op))
        return true;
    return lireB(f, e, op);
}

// A statement of one number read by lireunplat (else by lireunA or
// lireunB), any other by lireA or lireB.
[[gnu::section(DONNEES_ELEMENTS)]] bool lireplatA(const Forme& f, const Enonce& e, const Operande* op)
{
    if (e.nops != 2)
        return lireA(f, e, op);
    return lireunplat<'A'>(e, op) || lireunA(f, e, op);
}
[[gnu::section(DONNEES_ELEMENTS)]] bool lireplatB(const Forme& f, const Enonce& e, const Operande* op)
{
    if (e.nops != 2)
        return lireB(f, e, op);
    return lireunplat<'B'>(e, op) || lireunB(f, e, op);
}

} // namespace

VEXO_INSTALLATION void installerdonneeslitterales()
{
    const uint8_t code = octetinstr(Instr::DATACOLLECT);
    // The statements whose destination or pointer is an element: those that
    // lireelement refuses go to the handler, not to the decoded road, which
    // reads every destination's indices before the first item is written.
    for (const uint8_t lettre : {uint8_t{'A'}, uint8_t{'B'}}) {
        if (const int j = installerlettreelements(Instr::DATACOLLECT, lettre, lireelement); j >= 0)
            lettresdecodees[static_cast<std::size_t>(j)].l.executer = nullptr;
    }
    for (const uint8_t lettre : {uint8_t{'A'}, uint8_t{'B'}}) {
        const int i = lettredecodee(code, lettre);
        if (i < 0)
            continue;
        lettresdecodees[static_cast<std::size_t>(i)].verifiee = lettre == 'A' ? lireplatA : lireplatB;
    }
    installerdonneeschoix();
    installerdonneesjointes();
}

} // namespace Vexo
