// CLOCK K, J and G run from their decoded statements (vexo_horlogeappel.h).
#include "script/interpreter/vexo_horlogeappel.h"

#include <algorithm>
#include <cstring>
#include <emmintrin.h>

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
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

// J's road, the marking of K's, J's and G's statements and the road that
// tells them apart; and G's road: in the rooms after two of the
// interpreter's page sections (cmake/interprete.ld), where every other
// routine keeps its place and its bytes, and the file its offsets.
#define VEXO_HORLOGE_LECTURES [[gnu::noinline, gnu::section("horloge_lectures")]]
#define VEXO_HORLOGE_ETIQUETTES [[gnu::noinline, gnu::section("horloge_etiquettes")]]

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

namespace
{

// The end of the operand at p, before fin, when it is a literal, a named
// variable or a local, with a minus before either of the latter two or
// not (nombreseul checks it); -1 for another.
VEXO_HORLOGE_LECTURES int32_t finoperande(int32_t p, int32_t fin)
{
    const int32_t q = p < fin && octet(p) == tagmoins ? p + 1 : p;
    if (q >= fin)
        return -1;
    const int32_t l = octet(q) == tagnombre ? 9 : 2;
    return q + l <= fin ? q + l : -1;
}

// K's statements of one number, J's of one number then two numeric places,
// each a named variable or a local (no minus), and G's letters of numbers
// of three numbers, made of CALL C's kind (marquerhorloges).
VEXO_HORLOGE_LECTURES void marquerhorlogeslues(Forme& f)
{
    for (Enonce& e : f.enonces) {
        if (e.code != octetinstr(Instr::CLOCK) ||
            !(e.sorte == Sorte::commande ? e.lettre == 'K' || e.lettre == 'J'
                                         : e.sorte == Sorte::lettrenombres && e.lettre == 'G'))
            continue;
        Operande o[3];
        const int nombre = e.lettre == 'K' ? 1 : 3;
        const bool places = e.lettre == 'J';
        int32_t p = e.pos + 5;
        bool ok = true;
        for (int k = 0; k < nombre && ok; ++k) {
            const int32_t q = nombre == 1 ? e.suivant : finoperande(p, e.suivant);
            ok = q > 0 && nombreseul(p, q, o[k]) &&
                 (k == 0 || !places || (o[k].tag != tagnombre && !o[k].moins));
            p = q;
        }
        if (!ok || p != e.suivant)
            continue;
        e.premier = static_cast<uint32_t>(f.operandes.size());
        e.nops = static_cast<uint8_t>(nombre);
        for (int k = 0; k < nombre; ++k)
            f.operandes.push_back(o[k]);
        e.sorte = Sorte::callC;
        e.effets = true;
        // (G keeps its letter's number, which the passes read.)
        if (e.lettre != 'G')
            e.aux = o[0].tag == tagnombre ? static_cast<int32_t>(borner(tronquer(o[0].valeur), 0, 8)) : 0;
    }
}

} // namespace

VEXO_HORLOGE_DECODAGE void marquerhorloges(Forme& f)
{
    if (!ciblehorloge)
        return;
    marquerhorlogeslues(f);
    // (Room jumped over, which keeps the section at the size it had when
    // the marking lay here: the start's code after it keeps its place.)
    asm volatile("jmp 1f\n\t.skip 0x22e, 0xcc\n1:");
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

namespace
{

// std::trunc(v), v itself when it is a whole number of 64 bits (-0 kept).
[[gnu::always_inline]] inline double tronque(double v)
{
    return static_cast<double>(_mm_cvttsd_si64(_mm_set_sd(v))) == v ? v : std::trunc(v);
}

// A half of a tag from p to fin, an optional minus then 1 to 15 digits, as
// numtext::val reads it into v (a whole number, exact); false for any other.
[[gnu::always_inline]] inline bool moitieentiere(const char* p, const char* fin, double& v)
{
    const bool moins = p != fin && *p == '-';
    p += moins;
    if (p == fin || fin - p > 15)
        return false;
    uint64_t u = 0;
    for (; p != fin; ++p) {
        const unsigned c = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (c > 9)
            return false;
        u = u * 10 + c;
    }
    const auto w = static_cast<double>(static_cast<int64_t>(u));
    v = moins ? -w : w;
    return true;
}

// What J last read of each clock's tag of up to 16 bytes, its two numbers
// kept with the tag's bytes (a longer tag: none kept; the tag of a clock
// never set, empty, reads 0 and 0 as the zeroed entry says), written by
// J's reading of the text and by G's decoded road: J reads the text again
// only when the tag's bytes are not those kept, whatever changed them.
// (Zeroed data after the interpreter's others, cmake/interprete.ld.)
struct LectureHorloge {
    static constexpr std::size_t octetsmax = 16;
    double script, bloc;
    char octets[octetsmax];
    uint8_t taille; // of the tag read; above octetsmax: none kept
};
alignas(8) [[gnu::section(".lbss.horloges_lues")]] LectureHorloge lectureshorloges[9];
static_assert(sizeof lectureshorloges == 0x168);

// The tag t of l bytes and its numbers v kept for clock n's J when it is
// short enough (`seize`: t's buffer holds 16 bytes at least).
template <bool seize>
[[gnu::always_inline]] inline void retenirlecture(std::size_t n, const char* t, std::size_t l,
                                                  const double* v)
{
    LectureHorloge& r = lectureshorloges[n];
    r.taille = 0xFF;
    if (l > LectureHorloge::octetsmax)
        return;
    r.script = v[0];
    r.bloc = v[1];
    std::memcpy(r.octets, t, seize ? LectureHorloge::octetsmax : l);
    r.taille = static_cast<uint8_t>(l);
}

// The tag of clock n read into v as lireetiquette (hote.h) reads it, and
// kept with its numbers: the commonest tag, two whole numbers about its one
// ":" (as G writes them), here; any other trimmed and split at its first
// ":" (script 0 without one), each half read by numtext::val.
VEXO_HORLOGE_LECTURES void lireetiquetteJ(std::size_t n, const std::string& etiquette, double* v)
{
    const char* debut = etiquette.data();
    const char* fin = debut + etiquette.size();
    const char* deux = static_cast<const char*>(std::memchr(debut, ':', etiquette.size()));
    if (!deux || !moitieentiere(debut, deux, v[0]) || !moitieentiere(deux + 1, fin, v[1])) {
        const std::string_view t = cp1252::trimmed(etiquette);
        const std::size_t p = t.find(':');
        v[0] = p == std::string_view::npos ? 0 : numtext::val(std::string_view(t.data(), p));
        v[1] = numtext::val(
            p == std::string_view::npos ? t : std::string_view(t.data() + p + 1, t.size() - p - 1));
    }
    retenirlecture<false>(n, debut, etiquette.size(), v);
}

// J as its handler runs it: the clock's number read, truncated and
// limited, the clock's tag read as lireetiquette (hote.h) reads it, its
// script then its block written as rendrenombre writes them. False, having
// changed nothing, when a named variable among its operands holds no
// number (the handler then runs it). The decoder's variables are those the
// reading of the block's place leaves (the clock's number is a literal, a
// variable or a local, the places variables or locals: that last reading
// sets every one the others set).
VEXO_HORLOGE_LECTURES bool lectureJ(const Forme& f, const Enonce& e, const Operande* o)
{
    const uint8_t* m = mem();
    for (int k = 0; k < 3; ++k) {
        if (o[k].tag == tagvariable && !genrenumerique(m[o[k].adresse - 2]))
            return false;
    }
    ++evenementsexternes;
    const int32_t base = baselocales;
    double c = o[0].valeur;
    if (o[0].tag != tagnombre) {
        c = o[0].tag == tagvariable ? valeurvariable(m, o[0].adresse) : lire8(m, base + o[0].adresse);
        c = o[0].moins ? -c : c;
    }
    // (A whole number of 32 bits, the commonest, limited without truncating it.)
    const int32_t i = _mm_cvttsd_si32(_mm_set_sd(c));
    const auto n = static_cast<std::size_t>(static_cast<double>(i) == c ? std::clamp(i, 0, 8)
                                                                        : borner(std::trunc(c), 0, 8));
    const auto& etiquette = *reinterpret_cast<const std::string*>(
        reinterpret_cast<const char*>(ciblehorloge->etiquettes) + n * ciblehorloge->pas);
    double v[2];
    const LectureHorloge& r = lectureshorloges[n];
    if (etiquette.size() == r.taille && memesoctets(etiquette.data(), r.octets, r.taille)) [[likely]] {
        v[0] = r.script;
        v[1] = r.bloc;
    } else {
        lireetiquetteJ(n, etiquette, v);
    }
    posernombre(o[1], v[0]);
    // The block's place read as lirenombre reads it, then written.
    const bool locale = o[2].tag == taglocale;
    const int32_t adr = locale ? base + o[2].adresse : o[2].adresse;
    valnum = locale ? lire8(m, adr) : valeurvariable(m, adr);
    adrvariable = locale ? 0 : adr;
    adrdest = adr;
    adrlocale = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = locale ? typelocale : typenombre;
    posernombre(o[2], v[1]);
    ptrinstr = e.suivant;
    return true;
}

// v, a truncated number below 10^15, into out as numtext::text writes it:
// its digits (0 for either zero) after its minus. Its length; out holds 16
// bytes more than it.
[[gnu::always_inline]] inline std::size_t ecrireentier(double v, char* out)
{
    auto u = static_cast<uint64_t>(static_cast<int64_t>(std::fabs(v)));
    char* p = out;
    if (v < 0)
        *p++ = '-';
    // (One or two digits, the commonest, without the loop.)
    if (u < 100) {
        const auto dizaines = static_cast<unsigned>(u) / 10;
        p[0] = static_cast<char>('0' + dizaines);
        p[dizaines != 0] = static_cast<char>('0' + static_cast<unsigned>(u) % 10);
        return static_cast<std::size_t>(p - out) + 1 + (dizaines != 0);
    }
    char chiffres[32];
    char* d = chiffres + 16;
    do {
        *--d = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    // (16 bytes, of which those past the digits are written over or left.)
    std::memcpy(p, d, 16);
    return static_cast<std::size_t>(p - out) + static_cast<std::size_t>(chiffres + 16 - d);
}

// G's new tag for clock n of the numbers script and bloc, already
// truncated, when both are below 10^15: written as its handler writes it
// (fixeretiquette, clock.cpp: numtext::text of each about a ':'), and
// what K reads of it kept with its bytes as the handler keeps it (K does
// not read it again); false, nothing written, for any other numbers.
VEXO_HORLOGE_ETIQUETTES bool etiquetteentiere(int n, double script, double bloc)
{
    if (!(std::fabs(script) < 1e15 && std::fabs(bloc) < 1e15))
        return false;
    char texte[2 * 16 + 1 + 16];
    std::size_t l = ecrireentier(script, texte);
    texte[l++] = ':';
    l += ecrireentier(bloc, texte + l);
    const CibleHorloge& c = *ciblehorloge;
    auto& etiquette = const_cast<std::string&>(*reinterpret_cast<const std::string*>(
        reinterpret_cast<const char*>(c.etiquettes) + c.pas * static_cast<std::size_t>(n)));
    // (A tag of the same length, the commonest, written over in place.)
    textedemelongueur(etiquette, texte, l);
    // What J reads of it: the numbers, -0 reading 0 as its text says.
    const double lus[2] = {script + 0.0, bloc + 0.0};
    retenirlecture<true>(static_cast<std::size_t>(n), texte, l, lus);
    // Each whole number as the call takes it (numtext::toInt32): 32 bits
    // (else 0), then its low 16.
    auto court = [](double v) {
        const int32_t r = v >= -2147483648.0 && v <= 2147483647.0 ? static_cast<int32_t>(v) : 0;
        return static_cast<int16_t>(static_cast<uint16_t>(r));
    };
    AppelHorloge& a = c.appels[n];
    a.appelle = script != 0;
    a.script = court(script);
    a.bloc = court(bloc);
    a.taille = 0xFF;
    if (l <= AppelHorloge::octetsmax) {
        std::memcpy(a.octets, texte, AppelHorloge::octetsmax);
        a.taille = static_cast<uint8_t>(l);
    }
    return true;
}

// G as its letter of numbers runs it, while its handler is the one that
// declared it: its three numbers read and truncated into tabargs, then the
// new tag (etiquetteentiere, else the letter's own routine). False, having
// changed nothing, when a named variable among them holds no number.
VEXO_HORLOGE_ETIQUETTES bool etiquetteG(const Forme& f, const Enonce& e, const Operande* o)
{
    const LettreNombres& l = lettresnombres[static_cast<std::size_t>(e.aux)].l;
    if (tabhandlers[e.code] != l.handler)
        return false;
    const uint8_t* m = mem();
    for (int k = 0; k < 3; ++k) {
        if (o[k].tag == tagvariable && !genrenumerique(m[o[k].adresse - 2]))
            return false;
    }
    ++evenementsexternes;
    // Each number as lirenombre reads it: the decoder's variables those the
    // last one leaves, but adrdest, from the last variable or local.
    const int32_t base = baselocales;
    int32_t dest = adrdest;
    for (int k = 0; k < 3; ++k) {
        double v = o[k].valeur;
        if (o[k].tag != tagnombre) {
            dest = o[k].tag == tagvariable ? o[k].adresse : base + o[k].adresse;
            v = o[k].tag == tagvariable ? valeurvariable(m, dest) : lire8(m, dest);
            v = o[k].moins ? -v : v;
        }
        tabargs[static_cast<std::size_t>(k)] = tronque(v);
    }
    const bool locale = o[2].tag == taglocale;
    adrdest = dest;
    adrvariable = o[2].tag == tagvariable ? dest : 0;
    adrlocale = locale ? dest : 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = locale ? typelocale : typenombre;
    valnum = tabargs[2];
    const auto n = static_cast<int>(borner(tabargs[0], 0, 8));
    if (!etiquetteentiere(n, tabargs[1], tabargs[2])) [[unlikely]]
        l.calcul();
    ptrinstr = e.suivant;
    return true;
}

// The decoded K's, J's and G's road, as the general call reaches them.
VEXO_HORLOGE_LECTURES bool appelhorlogeoulecture(const Forme& f, const Enonce& e, const Operande* o)
{
    if (e.nops != 1) [[unlikely]]
        return e.lettre == 'J' ? lectureJ(f, e, o) : etiquetteG(f, e, o);
    return appelhorloge(f, e, o);
}

} // namespace

bool (*const routehorloge)(const Forme&, const Enonce&, const Operande*) = appelhorlogeoulecture;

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
