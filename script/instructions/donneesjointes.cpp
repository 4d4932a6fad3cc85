// DATACOLLECT A and B whose pointer is a literal and whose destinations,
// any number of them in any order, are plain numbers and plain texts read
// from literals of their kinds: each destination's kind, its text slot and
// its item found in one walk, the texts' lengths found 16 bytes at a time,
// then the items written and the decoder's variables left as the reads
// leave them. A statement of one number goes first to lireunplat; any
// statement neither takes goes to the letter's direct routine when its
// operands read as numbers, else to the decoded road. (A file of its own,
// its routines in a section after all the other code: the routines of
// donneeslitterales.cpp, which it takes the place of, keep their code and
// their places.)
#include <cstring>
#include <emmintrin.h>
#include <string>

#include "script/compiler/stockscripts.h"
#include "script/compiler/variables.h"
#include "script/instructions/data.h"
#include "script/instructions/donneeschoix.h"
#include "script/instructions/donneesitems.h"
#include "script/instructions/donneeslitterales.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

namespace
{

// The most destinations read here.
constexpr int maxlus = 32;

// The length of the bytes from s up to their 0x00, which must lie before
// fin (the end of the memory): 16 bytes at a time while 16 lie before fin,
// the rest by memchr; false when no 0x00 lies before fin.
[[gnu::always_inline]] inline bool longueurzero(const uint8_t* s, const uint8_t* fin, uint32_t& l)
{
    const uint8_t* p = s;
    while (fin - p >= 16) {
        const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int zeros = _mm_movemask_epi8(_mm_cmpeq_epi8(octets, _mm_setzero_si128()));
        if (zeros != 0) {
            l = static_cast<uint32_t>(p - s) +
                static_cast<uint32_t>(__builtin_ctz(static_cast<unsigned>(zeros)));
            return true;
        }
        p += 16;
    }
    const void* zero = std::memchr(p, 0, static_cast<std::size_t>(fin - p));
    if (zero == nullptr)
        return false;
    l = static_cast<uint32_t>(static_cast<const uint8_t*>(zero) - s);
    return true;
}

// The n bytes from s into d (the one place that writes a text here): up
// to 15 by one move of 16 bytes when 16 can be read from s before fin,
// without a road chosen by d's old length (the texts a loop reads into one
// variable change their lengths from read to read), d given first 15
// zeros its room holds, then cut to n; a longer text by assign.
[[gnu::noinline, gnu::section(DONNEES_JOINTES)]] void ecrire(std::string& d, const char* s, std::size_t n,
                                                             const char* fin)
{
    if (n <= 15 && fin - s >= 16) {
        const __m128i tout = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        d.assign(15, '\0');
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d.data()), tout);
        d.resize(n);
        return;
    }
    d.assign(s, n);
}

// The statement of lirejoints that reads a text, pointer n's items from q
// on: each destination's kind, a text's slot and each item found in one
// walk over the destinations, the texts' lengths 16 bytes at a time, then
// the items written in order and the decoder's variables left as the last
// text's read, then the last number's, leave them; true. False, nothing
// changed, for a destination the decoded road does not read as a number or
// as a plain text, or an item of another kind.
[[gnu::always_inline]] inline bool lirejointstextes(const Forme& f, const Enonce& e, const Operande* op,
                                                    std::size_t n, int32_t q)
{
    const int nops = e.nops;
    const uint8_t* m = memoire.data();
    const auto taille = static_cast<uint64_t>(memoire.size());
    const int32_t depart = departsdata[n];
    // Each destination's text slot (-1 for a number), its item's place and
    // a text's length (its quotes with it).
    int32_t lieux[maxlus];
    int32_t places[maxlus];
    uint32_t longueurs[maxlus];
    int dernier = 0; // the last text
    for (int k = 1; k < nops; ++k) {
        const Operande& d = op[k];
        int32_t lieu = -1;
        if (d.tag == taglocale) {
            if (d.n >= 10) {
                lieu = scriptexec + 235 + d.n;
                if (lieu < 0 || lieu >= nbvartextes)
                    return false;
            }
        } else if (d.tag != tagvariable) {
            return false;
        } else if (const uint8_t g = m[d.adresse - 2]; OperandesDecodes::genretextuel(g)) {
            // (a kind read as a number too is read as a text, into a plain
            // text variable that no element binding holds only)
            if (g != genretexte ||
                (drapliaison == 1 && !OperandesDecodes(f, op, nops, e.suivant).textesimple(k)))
                return false;
            lieu = m[d.adresse - 1];
        } else if (g == genretableaunombres) {
            return false; // (every other kind is read as a number)
        }
        lieux[k] = lieu;
        if (!itemla(m, taille, q))
            return false;
        int32_t p = q + 3;
        places[k] = p;
        if (lieu >= 0) {
            if (m[p] != tagtexte || !longueurzero(m + p + 1, m + taille, longueurs[k]))
                return false;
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
    const char* octets = reinterpret_cast<const char*>(m);
    const char* fin = octets + taille;
    double v = 0;
    for (int k = 1; k < nops; ++k) {
        const char* debut = octets + places[k] + 1;
        if (lieux[k] >= 0) {
            // (the text between its quotes)
            const uint32_t l = longueurs[k];
            ecrire(vartextes[static_cast<std::size_t>(lieux[k])], debut + (l >= 2 ? 1 : 0),
                   l >= 2 ? l - 2 : 0, fin);
        } else {
            std::memcpy(&v, debut, 8);
            posernombre(op[k], v);
        }
    }
    // What the last text's read leaves (its literal, quotes and all, in
    // valtexte), then the last number's when one is read after it.
    ecrire(valtexte, octets + places[dernier] + 1, longueurs[dernier], fin);
    adrlocale = 0;
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    if (dernier != nops - 1) {
        const Operande& d = op[nops - 1];
        adrdest = d.tag == taglocale ? baselocales + d.adresse : d.adresse;
        typeoperande = typenombre;
        valnum = v;
    } else {
        adrdest = places[dernier] + 1;
        typeoperande = typelitteral;
        valnum = 0;
    }
    ptrinstr = e.suivant;
    return true;
}

// The statement read when its pointer is a literal of 0 .. 64, placed, its
// destinations named variables and locals that the decoded road reads as
// numbers or as plain texts, and its items from the pointer's place on
// (from its start for B) literals of their destinations' kinds: the items
// written in order, the pointer moved past them (back to its start at the
// end of the DATA) and the decoder's variables left as the reads leave
// them; true. False, nothing changed, for any other statement. (Numbers
// only, as donneeslitterales.cpp reads them.)
[[gnu::always_inline]] inline bool lirejoints(const Forme& f, const Enonce& e, const Operande* op)
{
    const int nops = e.nops;
    if (op[0].tag != tagnombre || !(op[0].valeur >= 0 && op[0].valeur < 65) || nops > maxlus)
        return false;
    const auto n = static_cast<std::size_t>(op[0].valeur);
    if (!pointeurplace(n))
        return false;
    const uint8_t* m = memoire.data();
    const int32_t depart = departsdata[n];
    int32_t q = e.lettre == 'B' ? depart : courantsdata[n];
    // The destinations' kinds: at the first text, the statement is
    // lirejointstextes'.
    for (int k = 1; k < nops; ++k) {
        const Operande& d = op[k];
        if (d.tag == taglocale ? d.n >= 10
                               : d.tag == tagvariable && OperandesDecodes::genretextuel(m[d.adresse - 2]))
            return lirejointstextes(f, e, op, n, q);
        if (d.tag != taglocale && (d.tag != tagvariable || m[d.adresse - 2] == genretableaunombres))
            return false; // (every other kind is read as a number)
    }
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
    // (what reading the last item into the last destination leaves)
    const Operande& d = op[nops - 1];
    adrdest = d.tag == taglocale ? baselocales + d.adresse : d.adresse;
    apresnombreplat(v);
    ptrinstr = e.suivant;
    return true;
}

// A statement of literals by lirejoints, any other whose operands read as
// numbers by the letter's direct routine (data.cpp's); false for the rest
// (the decoded road).
[[gnu::noinline, gnu::section(DONNEES_JOINTES)]] bool lireplusieurs(const Forme& f, const Enonce& e,
                                                                    const Operande* op)
{
    if (lirejoints(f, e, op))
        return true;
    if (!nombreslisibles(f, op, e.nops))
        return false;
    ++evenementsexternes;
    lettresdecodees[e.aux].direct(f, e, op);
    return true;
}

// A or B (the statement's letter): a statement of one number read by
// lireunplat, any other by lireplusieurs (its only call a last one, out of
// the way of the common road). (One routine for both letters: the unwind
// tables of two more took the read-only data past the end of their page,
// the written data moved by a page, and eclaireurs17_motsdepasse, of the
// same instructions, took 40 % longer.)
[[gnu::noinline, gnu::section(DONNEES_JOINTES)]] bool lireAB(const Forme& f, const Enonce& e,
                                                             const Operande* op)
{
    return (e.nops == 2 && lireunplat<0>(e, op)) || lireplusieurs(f, e, op);
}

} // namespace

VEXO_INSTALLATION void installerdonneesjointes()
{
    const uint8_t code = octetinstr(Instr::DATACOLLECT);
    for (const uint8_t lettre : {uint8_t{'A'}, uint8_t{'B'}}) {
        if (const int i = lettredecodee(code, lettre); i >= 0)
            lettresdecodees[static_cast<std::size_t>(i)].verifiee = lireAB;
    }
}

} // namespace Vexo
