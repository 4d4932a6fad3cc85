// Internals shared by the interpreter's own files; not for handlers.
#pragma once

#include <cmath>
#include <cstdint>
#include <ctime>
#include <string>

#include "script/interpreter/vexo.h"

// Hidden symbols: the code of the program that links them reaches them
// directly, not through the global offset table.
#pragma GCC visibility push(hidden)
namespace Vexo
{

inline constexpr int profondeurmax = 30;

// Call stack: return position, calling script, calling locals.
struct Appel {
    int32_t retour;
    int16_t script;
    int32_t locales;
};
extern std::array<Appel, profondeurmax + 1> pileappels;

// Loop stack: count, restart, owner, resume and bookmarks 0..34;
// `signetsposes` is set by every writer of a bookmark from 1 on: while it is
// off, they are all 0 (so that opening a loop clears them only when set).
struct Boucle {
    double compte;
    int32_t reprise;
    int16_t proprietaire;
    bool signetsposes;
    int32_t retour;
    std::array<int32_t, 35> signets;
};
extern std::array<Boucle, profondeurmax + 1> pileboucles;

// RETURN A hands the run over to this head; the run loop lets the run pass
// into that script (and only that one).
extern int32_t passageautorise;
// The operand decoded last was a whole array (no index).
extern bool nomtableau;

void lancerinitmoteurs();

// Position of the letter of the command statement being run; its end follows.
extern int32_t corpsencours;

// IF G lets the window act once a tick of the coarse clock (a few
// milliseconds) in a loop that works: the tick now, and the one of its last
// turn to the window.
inline int64_t ticcession()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
}
extern int64_t derniercession;

inline int32_t finenoncecourant()
{
    return corpsencours + lirelongueur(corpsencours - 2);
}

#if defined(__x86_64__)
// The processor rounds towards zero in one instruction (SSE4.1); off, the
// conversion below does it.
inline bool troncaturemateriel = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse4.1") != 0;
}();
#endif

// Truncation towards zero that never traps, exactly std::trunc (the sign of
// a zero kept, NaN and the infinities as they are) without a call into the
// maths library. Written as the processor's instructions: the run loop
// truncates every operand of the letters of numbers, on their critical path.
// tronquermateriel needs troncaturemateriel; tronquerlogiciel does without.
#if defined(__x86_64__)
inline double tronquermateriel(double v)
{
    double r;
    asm("roundsd $11, %1, %0" : "=x"(r) : "x"(v)); // towards zero, no inexact exception
    return r;
}
inline double tronquerlogiciel(double v)
{
    // The conversion answers INT64_MIN for NaN, the infinities and every
    // number from 2^63 in size, all of which are whole already (compilers
    // fold the intrinsic on a constant NaN to 0, not to this).
    int64_t i;
    asm("cvttsd2si %1, %0" : "=r"(i) : "x"(v));
    if (i == INT64_MIN)
        return v;
    return std::copysign(static_cast<double>(i), v);
}
#else
inline constexpr bool troncaturemateriel = false;
inline double tronquermateriel(double v)
{
    return std::trunc(v);
}
inline double tronquerlogiciel(double v)
{
    return std::trunc(v);
}
#endif
inline double tronquer(double v)
{
    if (troncaturemateriel) [[likely]]
        return tronquermateriel(v);
    return tronquerlogiciel(v);
}

// The all-or-any test: flag 1 every number, 0 at least one; numbers are read
// to the end of the statement (at least one). Answers false on a status.
bool testtousouun(int flag, bool& resultat);

// The innermost loop, and the same when it belongs to the running script.
inline Boucle* interieure()
{
    return profboucle > 0 ? &pileboucles[static_cast<std::size_t>(profboucle)] : nullptr;
}
inline Boucle* interieuredici()
{
    Boucle* b = interieure();
    return (b && b->proprietaire == scriptexec) ? b : nullptr;
}
// The bookmarks of the loop b unset (out of line: only a loop whose
// bookmarks were set needs it).
void effacersignets(Boucle& b);
// Bookmark s (1 .. 34) of the loop b set to pos, the loop marked as having
// bookmarks to clear when its frame is opened again.
[[gnu::always_inline]] inline void posersignet(Boucle& b, std::size_t s, int32_t pos)
{
    b.signets[s] = pos;
    b.signetsposes = true;
}
// Opens a loop of the given count that restarts at ptrinstr (status 6 beyond 30).
[[gnu::always_inline]] inline void empilerboucle(double compte)
{
    if (profboucle >= profondeurmax) [[unlikely]] {
        etatexec = etattype;
        return;
    }
    ++profboucle;
    Boucle& b = pileboucles[static_cast<std::size_t>(profboucle)];
    b.compte = compte;
    b.reprise = ptrinstr;
    b.proprietaire = scriptexec;
    b.retour = ptrinstr;
    if (b.signetsposes) [[unlikely]]
        effacersignets(b);
    b.signets[0] = ptrinstr;
}
// Jumps back to the loop's start; closes the innermost loop.
inline void sauterdebut(Boucle& b)
{
    ptrinstr = b.reprise;
    b.retour = b.reprise;
}
inline void depilerboucle()
{
    if (profboucle > 0)
        --profboucle;
}
// The count that ENDLOOP F writes into its variable once its limit and
// step are read, b the innermost loop or null: the next pass's, the loop
// sent back to its start; past the limit, the last one, the loop closed; a
// step of 0 closes the loop on its count; a loop of another script, or
// none, gives 0. (NaN goes on, as past neither.)
[[gnu::always_inline]] inline double comptefinboucleF(Boucle* b, double limite, double pas)
{
    double v = 0;
    if (pas == 0) {
        if (b) {
            v = b->compte;
            depilerboucle();
        }
    } else if (b && b->proprietaire == scriptexec) {
        v = b->compte + pas;
        if (pas > 0 ? v > limite : v < limite) {
            depilerboucle();
            v -= pas;
        } else {
            b->compte = v;
            sauterdebut(*b);
        }
    }
    return v;
}
void regleFinScript(); // end-of-script rule at a head

// Statement walk helpers: position of the letter of a command statement.
inline Instr codeenonce(int32_t p)
{
    return static_cast<Instr>(octet(p + 1));
}
inline uint8_t lettreenonce(int32_t p)
{
    return octet(p + 4);
}

// Calls: the target's head (0 with a status when it cannot be called), the
// push of a frame, and the return to the caller (or the end of the run at
// depth 0).
inline int32_t verifiercible(int32_t s)
{
    if (s / 10 == 0) {
        etatexec = etatfin;
        return 0;
    }
    int32_t tete = entetescript(s);
    if (tete == 0) {
        etatexec = etatfin;
        return 0;
    }
    if (profappel >= profondeurmax) {
        etatexec = etattype;
        return 0;
    }
    return tete;
}
// A frame pushed: the caller returns to `retour`; the script `script`,
// whose locals lie at `locales`, runs.
[[gnu::always_inline]] inline void empiler(int32_t retour, int16_t script, int32_t locales)
{
    ++profappel;
    pileappels[static_cast<std::size_t>(profappel)] = Appel{retour, scriptexec, baselocales};
    scriptexec = script;
    baselocales = locales;
}
// A call of the script whose head is `tete`, returning to `retour`: the run
// goes on at its first statement.
inline void empiler(int32_t tete, int32_t retour)
{
    empiler(retour, mot16(tete + EnteteScript::numero), tete + EnteteScript::locales);
    ptrinstr = tete + tailleentete;
}
// The last frame popped: the run goes on where it returns.
[[gnu::always_inline]] inline void depiler()
{
    const Appel& a = pileappels[static_cast<std::size_t>(profappel)];
    ptrinstr = a.retour;
    scriptexec = a.script;
    baselocales = a.locales;
    --profappel;
}
// The return of the statement that ends at `fin`: to where the last frame
// returns, or, with no frame, the end of the run with the run on `fin`.
inline void retourner(int32_t fin)
{
    if (profappel == 0) {
        ptrinstr = fin;
        drapretour = 1;
        return;
    }
    depiler();
}

// True when a named text variable of this slot and name number reads and
// writes a window element's text instead of its own.
bool textelie(int32_t slot, int16_t numero);

// The dispatch table, and one statement run from its bytes; false when the
// run stops.
extern Handler tabhandlers[256];
void assurerhandlers();
bool pasoctets();
// Runs statements from their decoded forms while ptrinstr is on one; false
// when the run stops, true when the statement at ptrinstr needs the bytes.
bool executerforme(uint32_t& pas);
// The watch (the host's surveiller) runs after every 65,536th statement of
// a run: veilledue(n) is true when it runs after the statement counted n,
// and dernieravantveille(n) is the last count from n on after which it does
// not.
inline constexpr uint32_t periodeveille = 0x10000;
[[gnu::always_inline]] inline bool veilledue(uint32_t n)
{
    return (n & (periodeveille - 1)) == 0;
}
[[gnu::always_inline]] inline uint32_t dernieravantveille(uint32_t n)
{
    return n | (periodeveille - 1);
}
// True when the k statements after the n-th (k at least 1) all run before
// the watch falls (the count of statements wrapping round included).
[[gnu::always_inline]] inline bool avantveille(uint32_t n, uint32_t k)
{
    return (n & (periodeveille - 1)) + uint64_t{k} < periodeveille;
}

// The checks after every statement that lets the run go on: the escape
// flag, and the watch (`regarde` tells that it ran). False when the run
// stops.
inline bool apresenonce(uint32_t& pas, bool& regarde)
{
    regarde = false;
    if (escprg == 1) [[unlikely]]
        return false;
    if (veilledue(++pas)) [[unlikely]] {
        ++evenementsexternes;
        hotemoteur().surveiller();
        libererhautsvecteurs();
        regarde = true;
        if (escprg == 1)
            return false;
    }
    return true;
}

// The comparison of an expression (its byte: 0xE7 = 0xE0 <> 0xE9 < 0xEA >
// 0xEB <= 0xEC >=) as the number a script receives: 1 or 0.
inline double comparer(uint8_t comparaison, double g, double d)
{
    switch (comparaison) {
    case 0xE7:
        return g == d ? 1 : 0;
    case 0xE0:
        return g != d ? 1 : 0;
    case 0xE9:
        return g < d ? 1 : 0;
    case 0xEA:
        return g > d ? 1 : 0;
    case 0xEB:
        return g <= d ? 1 : 0;
    case 0xEC:
        return g >= d ? 1 : 0;
    default:
        return 0;
    }
}

// The comparison of code k (0 =, 1 <>, 2 <, 3 <=, 4 >, 5 >=; any other
// than 0 to 4 taken as 5).
[[gnu::always_inline]] inline bool comparerselon(int k, double x, double y)
{
    switch (k) {
    case 0:
        return x == y;
    case 1:
        return x != y;
    case 2:
        return x < y;
    case 3:
        return x <= y;
    case 4:
        return x > y;
    default:
        return x >= y;
    }
}

// The comparison of CALL D, E and RETURN D, F by its code (truncated, and
// any other than 0 to 5 taken as the nearest).
inline bool comparercode(double code, double x, double y)
{
    return comparerselon(static_cast<int>(borner(tronquer(code), 0, 5)), x, y);
}

// The units digit of the whole number c (its sign kept, as fmod keeps it)
// and c in 0 .. 640 less its units digit, as fmod gives them, without the
// maths library while c is a whole number of no more than 31 bits.
inline double chiffreunites(double c)
{
    if (std::fabs(c) < 2147483648.0) {
        const auto r = static_cast<double>(static_cast<int32_t>(c) % 10);
        return r == 0 ? std::copysign(0.0, c) : r;
    }
    return std::fmod(c, 10.0);
}
inline double dizaines(double c)
{
    const double s = borner(c, 0, 640);
    if (s > 0 && s <= 640)
        return static_cast<double>(static_cast<int32_t>(s) / 10 * 10);
    return s - std::fmod(s, 10.0);
}
// The script that CALL C's code c (whole already) calls: c less its units
// digit, in 0 .. 640.
inline int32_t scriptdechiffres(double c)
{
    return static_cast<int32_t>(borner(tronquer(dizaines(c)), 0, 640));
}
// CALL C's code as read (not truncated yet) split into the script it calls,
// as scriptdechiffres gives it, and its units digit into `chiffre`, as
// chiffreunites gives it (-0 from -0); a code from 0 to 640 by whole
// numbers without either.
[[gnu::always_inline]] inline int32_t scriptetchiffre(double code, double& chiffre)
{
    if (code >= 0 && code < 641) {
        const auto k = static_cast<int32_t>(code);
        const int32_t sanschiffre = k / 10 * 10;
        chiffre = k == sanschiffre ? std::copysign(0.0, code) : static_cast<double>(k - sanschiffre);
        return sanschiffre;
    }
    chiffre = chiffreunites(tronquer(code));
    return scriptdechiffres(tronquer(code));
}

// What the operand decoder clears before it reads an operand.
inline void effacerlecture()
{
    adrlocale = 0;
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    valnum = 0;
}

// The decoder's variables after a number literal was read.
inline void apreslitteral(double v)
{
    effacerlecture();
    typeoperande = typenombre;
    valnum = v;
}

// State of the random generator of HAZ: a splitmix64 state, seeded from the
// clock on first use when 0. HAZ(x) mixes x into it before drawing.
extern uint64_t etathasard;

// The text of a number that the string operation T writes: rounded to
// `nbdecimales` decimals, halves to even, by the number writing rules.
void ecrirenombreT(double x, std::string& t);
// 10 to the power d.
inline double puissancedix(int16_t d)
{
    static constexpr double puissances[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    return d >= 0 && d <= 15 ? puissances[d] : std::pow(10.0, d);
}
// True when ecrirenombreT writes x as the digits of a whole number, n: x is
// whole, and its product by 10^nbdecimales (10 or more) exact, so that the
// rounding gives it back as it is (such an x converts exactly; NaN fails).
inline bool entierT(double x, int64_t& n)
{
    if (nbdecimales < 1 || !(std::fabs(x) * puissancedix(nbdecimales) < 9007199254740992.0))
        return false;
    n = static_cast<int64_t>(x);
    return static_cast<double>(n) == x;
}
// The string operations' work on texts, shared by the run from the bytes and
// from the decoded forms. H: s with every f replaced by r. F: the first
// (cote 0) or last n characters of t in r; false when t stays as it is. C:
// 1 when t equals s (ci 1: without regard to case). R: the position (from
// 1) of s in t from position debut on, 0 when none.
std::string remplacertexte(std::string s, const std::string& f, const std::string& r);
bool gardertexte(const std::string& t, double cote, double n, std::string& r);
double comparertexte(std::string t, std::string s, double ci);
double positiontexte(std::string t, std::string s, double ci, double debut);
// E: t without its blanks at both ends, its first character in capitals;
// false when nothing is left (t then stays as it is). K: t changed by the
// kind k (0 .. 9); an empty t stays as it is. W: the number t begins with
// (blanks taken off) written in hexadecimal in r; false when it is no 32-bit
// number.
bool majusculeinitiale(std::string& t);
void retoucher(std::string& t, int k);
bool hexadecimal(const std::string& t, std::string& r);
// P: the bytes of the 32-bit number x (truncated) from its first that is
// not 0, written over t; a single 0 byte for 0 and for what is no 32-bit
// number. O: the first n (1 .. 4) characters of t, the last repeated past
// its end, read as a number of n bytes (of 1, 2 and 4 with their sign); 0
// for an empty t.
void ecrireoctets(double x, std::string& t);
double lireoctets(std::string_view t, int n);
// B: n (1 .. 65535) line ends, TABs or spaces added to t by the kind genre
// (0 .. 6). D: the last position (from 1), from p (truncated) down, of the
// first character of c (blanks taken off), without regard to case when ci
// is 1; 0 when none. Q: the replacement of kind q (0 .. 13) made in t. S:
// TABs or line ends in place of u (not empty, blanks taken off), or the
// reverse, by the kind m (0 .. 3).
void ajouterblancs(std::string& t, int genre, int n);
double positionarriere(std::string_view t, std::string_view c, double ci, double p);
void remplacerselon(std::string& t, int q);
void remplacerseparateur(std::string& t, int m, const std::string& u);
// A: the path and text tool m (0 .. 4) applied to t; false when t is to
// stay as it is (t is then unchanged).
bool outilschemin(std::string& t, int m);
// G: the value of the formula t (blanks taken off, round brackets read as
// square ones); 0 when it is empty or its brackets do not pair.
double valeurformule(std::string_view t);
// Y: the tables of texts emptied (m 0: table t, 0 .. 9, or all of them for
// 10), or the count of items of table t (m 2); the text (blanks taken off)
// cut at its bars into table t, answering its count of items (0, nothing
// done, for an empty text). Z: item i (truncated) of table t, nullptr when
// the table has no such item.
double tabledetextes(double t, int m);
double decoupertexte(std::string_view texte, double t);
std::string* elementdetable(double t, double i);

// The digits of n (below 2^53 in size), with its minus, written over t.
void ecrireentier(int64_t n, std::string& t);

// Handlers of this core.
void execsubroutine();
void execloop();
// The loop letters LOOP C, E, F, ENDLOOP B and E offered in their decoded
// form, each with its direct routine (installerlettredirecte).
void installerlettresboucles();
void execexitloop();
void execendloop();
void execcallhandler();
void execreturn();
void execendsub();
void execinstrutil();
void execif();
void execelseif();
void execelse();
void execexitif();
void execend();
void execmarker();
void execcondition();
// CONDITION A, C and G offered in their decoded form (installerlettredirecte).
void installerlettrescondition();
// CONDITION B, D to F, H, I, K and L offered in their decoded form (vexo_conditionstextes.cpp).
void installerlettresconditiontextes();

} // namespace Vexo
#pragma GCC visibility pop
