// The handlers' letters run from their decoded form.
#pragma once

#include <cstring>
#include <string_view>

#include "script/compiler/variables.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_forme.h"

// The section of the routines that install decoded letters at the start of
// every program (installerlettredirecte and the like), whatever file they
// lie in: a program whose code the start's list lays out (cmake/demarrage.ld)
// puts them beside the other routines its start runs, the others after all
// their code (cmake/interprete.ld). An installer left among its file's
// routines maps a fresh window of pages at every start. Every new installer
// carries it, in place of any other section (vexo_harness.demarrage checks
// that the harness keeps every installer at the head of its code).
#define VEXO_INSTALLATION [[gnu::noinline, gnu::section("demarrage_installations")]]

// Hidden symbols: the code of the program that links them reaches them
// directly, not through the global offset table.
#pragma GCC visibility push(hidden)
namespace Vexo
{

// v into the numeric place o (a named variable, which gets its number
// mark, or a local of the running script), the decoder's variables left
// alone.
[[gnu::always_inline]] inline void posernombre(const Operande& o, double v)
{
    uint8_t* m = memoire.data();
    if (o.tag == taglocale) {
        std::memcpy(m + baselocales + o.adresse, &v, 8);
        return;
    }
    m[o.adresse - 1] = tagnombre;
    std::memcpy(m + o.adresse, &v, 8);
}

// A letter of `handler` run from its decoded form: its operands, read once
// when the script is decoded, are handed to `executer`, which does what the
// handler does after reading its letter and reads each operand, in the
// handler's order, through OperandesDecodes. `operandes` gives their shape,
// one character each: 'n' a number (a literal, a named variable or a local,
// with a minus or not, or an expression that calls no function that acts
// and reads no array element but in a twin's statements,
// installerlettreelements), 'd' a numeric place (a named variable or a
// local, no minus, or in a twin's statements an array element), 'p' a
// place of either kind (a named variable or a local, numeric or text, or
// in a twin's statements an array element), 't' a text (a literal, a text variable
// or a text local), 'e' a text or an element of a text table of one or two indices whose indices call no
// function that acts; a last '+' repeats the one before it to the end of the statement (`minimum` counts at
// least the operands before it). A statement of another shape, or of fewer than `minimum` or more than
// `maximum` operands, stays the handler's. Before `executer` runs,
// every 'n' and 'd' operand holds a number (each array element it reads
// takes its indices), every 'p' one a number or a text, every 't' one a
// text that no element binding holds and every 'e' one such a text or an element whose indices its
// table takes. `executer` answers false, having changed
// nothing but the decoder's variables, to send the statement to the handler (the byte path); once it answers
// true the loop goes on at the next statement, or stops when it set etatexec. It may write into the engine
// memory and call out.
class __attribute__((visibility("hidden"))) OperandesDecodes
{
public:
    OperandesDecodes(const Forme& f, const Operande* o, int n, int32_t fin)
        : forme(f), operandes(o), compte(n), finenonce(fin)
    {
    }
    int nombre() const { return compte; }
    // The first byte after the statement, where the handler's reads end.
    int32_t fin() const { return finenonce; }
    // Operand k read in number mode, as lireoperande reads it: its value,
    // also left in valnum.
    double lire(int k) const;
    // The same, truncated towards zero when asked, then clamped (lirenombre).
    double lire(int k, double bas, double haut, bool tronquer) const;
    // Operand k's value as lire gives it, of the decoder's variables setting
    // only what its expression sets beside its own reading (adrtableau,
    // indtextetab): for a letter whose later reads set all the others.
    double valeur(int k) const;
    // The operands from k on, when every one is a literal: their values
    // into v, leaving what reading them one after another leaves (the last
    // one's), and true; false, nothing read, when one is no literal.
    bool litteraux(int k, double* v) const;
    // A place operand ('p') that names a text: a text local, or a named
    // variable of a text kind (text, text array).
    bool texte(int k) const
    {
        const Operande& o = operandes[k];
        if (o.tag == taglocale)
            return o.n >= 10;
        return o.tag == tagvariable && genretextuel(memoire[static_cast<std::size_t>(o.adresse - 2)]);
    }
    bool locale(int k) const { return operandes[k].tag == taglocale; }
    // A place operand that reads as one plain text: a text local, or a
    // named variable of the text kind (no array) that no element binding
    // holds.
    bool textesimple(int k) const;
    // The slot of operand k, a text of the shape 'e' (a literal: -1), as
    // the evaluator finds an element's; false when it cannot be read here
    // (a table that refuses its indices, an index not worked out here).
    bool slotdetexte(int k, int32_t& slot) const;
    // The text of a 't' operand, or of a 'p' one that names a text, in
    // place (valid until a text is written).
    std::string_view contenu(int k) const;
    // Operand k read in text mode, as lireoperande reads it: the decoder's
    // variables it leaves, its text in valtexte.
    void lireentexte(int k) const;
    // Operands de .. a-1 read in text mode one after another: what the last
    // one leaves (its text in valtexte, unless not `texte`: valtexte then
    // left as it is), adrdest from the last one that sets it.
    void lireentexte(int de, int a, bool texte = true) const;
    // The number v into the numeric place operand k names (a named variable
    // gets its number mark; an array element, in a twin's statements, gets
    // v where its reading finds it), as rendrenombre writes it, the
    // decoder's variables left alone. The place is a variable's value area,
    // a local of the running script, whose locals lie in a head of the store
    // (the run loop runs decoded statements only then), or an element in
    // the arrays' area: no compiled statement is written.
    void poser(int k, double v) const
    {
        if (operandes[k].tag == tagexpression) [[unlikely]]
            poserelement(k, v);
        else
            posernombre(operandes[k], v);
    }
    // The numeric place operand k read, then v written there as
    // rendrenombre writes it: the decoder's variables its reading leaves,
    // adrlocale cleared for a local and an element (where it lay).
    void rendre(int k, double v) const
    {
        lire(k);
        poser(k, v);
        if (locale(k) || operandes[k].tag == tagexpression)
            adrlocale = 0;
    }
    // Its first byte, where lireoperande reads it from the bytes.
    int32_t position(int k) const { return operandes[k].pos; }
    // The decoded script and its operands, for a letter that reads them
    // with the run loop's own inline reads (vexo_lecture.h).
    const Forme& formelue() const { return forme; }
    const Operande* operandeslus() const { return operandes; }
    // The kinds of named variables read as texts.
    static bool genretextuel(uint8_t g) { return g == 6 || g == genretableautextes || g == genretexte; }

private:
    void poserelement(int k, double v) const;
    // lire and valeur of an operand that reads array elements.
    double lireelements(int k) const;
    double valeurelements(int k) const;

    const Forme& forme;
    const Operande* operandes;
    int compte;
    int32_t finenonce;
};
struct LettreDecodee {
    Handler handler;
    uint8_t lettre;
    const char* operandes;
    uint8_t minimum, maximum;
    bool (*executer)(const OperandesDecodes& o);
};
void installerlettredecodee(Instr code, const LettreDecodee& l);

// The letters installed, with their instruction code; the number of the
// one of (code, lettre), or -1; and the shape of operand k of l ('\0' past the
// last one it allows).
// A letter of the run loop's own whose operands are all numbers ('n' and
// 'd'), run from its decoded statement without OperandesDecodes: once they
// are checked, `direct` runs it and leaves ptrinstr where the run goes on,
// the next statement but for the letters that jump (LOOP E, ENDLOOP B and
// E). The loop letters' statements are of the kind lettreboucle
// (sortelettre). It evaluates nothing more than the decoded road would (a
// DATA item's expression at most).
using LettreDirecte = void (*)(const Forme& f, const Enonce& e, const Operande* o);
// A direct routine that checks each operand as it reads it, as `direct`
// would have them checked (nombrevalide): true once it ran (the statement
// counted in evenementsexternes, ptrinstr at the next statement); false,
// with nothing changed, when one of them cannot be read here.
using LettreVerifiee = bool (*)(const Forme& f, const Enonce& e, const Operande* o);
struct LettreDecodeeCode {
    LettreDecodee l;
    uint8_t code;
    bool textes; // its shape holds text operands ('t', 'e')
    // The letter's twin that runs its statements whose 'n' operands read
    // array elements or whose 'd' and 'p' ones are an element (an expression that
    // reads nothing after it): its `verifiee` checks each element's
    // indices as the evaluator takes them before anything is written
    // (installerlettreelements). lettredecodee never finds it.
    bool elements;
    LettreDirecte direct;
    LettreVerifiee verifiee = nullptr; // run in place of `direct` by the run loop
};
// Kept to 64 bytes: the run loop finds each decoded letter's entry by its
// number (at 72, a CHOICE C of literals took 1.5 ns more a statement).
static_assert(sizeof(LettreDecodeeCode) <= 64);
// l.executer, when there is one, runs the statements with an operand that
// `direct` cannot take (a text variable) on the decoded road.
void installerlettredirecte(Instr code, const LettreDecodee& l, LettreDirecte direct,
                            LettreVerifiee verifiee = nullptr);
// The twin of the letter (code, lettre) installed before, whose statements
// with array elements `verifiee` runs; the statements without stay the
// letter's own; it returns the twin's number (lettreelements's after it),
// so that an installer reads it without calling lettreelements, which lies
// among the routines of the run. The number of the twin of (code, lettre),
// or -1.
int installerlettreelements(Instr code, uint8_t lettre, LettreVerifiee verifiee);
int lettreelements(uint8_t code, uint8_t lettre);
// The direct routine of a letter whose `executer` never calls out: it runs,
// and the run goes on at the next statement.
template <bool (*executer)(const OperandesDecodes&)>
void lettredirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    executer(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}
namespace rapide
{
// slottexte of a text operand of the shape 'e', an element of a text table
// among them: its slot, and false when its table refuses its indices or one
// cannot be worked out here (vexo_conditionstextes.cpp, beside the letters
// that read them, out of the run loop's way).
bool slottexteouelement(const Forme& f, const Operande& o, int32_t& slot);
// CHOICE I of a plain text destination and literal texts, run from its
// decoded statement as its letter's decoded routine runs it: true once it
// ran; false, having changed nothing, for any other statement of I.
bool tirerlitteraux(const Forme& f, const Enonce& e, const Operande* o);
// Its direct routine, which the run loop never calls in place of it (a
// letter's `verifiee` runs when it has one): the same.
void tirerdirect(const Forme& f, const Enonce& e, const Operande* o);
} // namespace rapide
// True when the numbers o[0 .. n-1] may be read here: each one's variables
// hold numbers (nombrevalide) and each array element it reads takes its
// indices (the statements of a letter's twin, LettreDecodeeCode::elements).
bool nombreslisibles(const Forme& f, const Operande* o, int n);
// The verified routine of the twin of a letter of numbers (installerlettreelements)
// whose `executer` never calls out and reads every operand before it
// writes into the engine memory: every operand checked, elements and all,
// then run as lettredirecte runs it.
template <bool (*executer)(const OperandesDecodes&)>
bool lettreverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    if (!nombreslisibles(f, o, e.nops))
        return false;
    ++evenementsexternes;
    executer(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
    return true;
}
// The kind of the decoded statement e of a letter installed here (e.aux):
// lettredecodee, or lettreboucle for the loop letters (LOOP C, E, F, ENDLOOP B, E).
Sorte sortelettre(const Enonce& e);
// CONDITION A, C and G: their routines of numbers that check each operand
// as they read it, for any statement of their shape (vexo_condition.cpp),
// and those that run the statements marked by marquercondition, handing
// the others to the former (vexo_conditionsmarquees.cpp); these put in
// place of the former.
bool conditionverifieeA(const Forme& f, const Enonce& e, const Operande* o);
bool conditionverifieeC(const Forme& f, const Enonce& e, const Operande* o);
bool conditionverifieeG(const Forme& f, const Enonce& e, const Operande* o);
bool conditionmarqueeA(const Forme& f, const Enonce& e, const Operande* o);
bool conditionmarqueeC(const Forme& f, const Enonce& e, const Operande* o);
bool conditionmarqueeG(const Forme& f, const Enonce& e, const Operande* o);
void installerconditionsmarquees();
extern std::vector<LettreDecodeeCode> lettresdecodees;
int lettredecodee(uint8_t code, uint8_t lettre);
char formeoperande(const LettreDecodee& l, int k);

} // namespace Vexo
#pragma GCC visibility pop
