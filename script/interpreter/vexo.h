// The Vexo interpreter core: engine state, the handler protocol and the entry
// points that the rest of the system calls.
//
// Every instruction handler is entered with `ptrinstr` on its sub-command
// letter. It reads the letter with lireoctet, its operands in the order of
// the letter's signature with lireoperande / lirenombres (returning at once
// when `etatexec` is not 0), clamps each number with borner, hands numeric
// results back with rendrenombre and text results with rendretexte (after
// decoding the destination in text mode), and leaves `ptrinstr` on the first
// byte of the next statement. Everything runs on the user-interface thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "script/interpreter/vexo_memoire.h"
#include "start/motscles.h"

// Hidden symbols: the code of the program that links them reaches them
// directly, not through the global offset table.
#pragma GCC visibility push(hidden)
namespace Vexo
{

using Module1::Instr;

// ---- Status values of `etatexec`.
enum Etat : int16_t {
    etatok = 0,
    etaterreur = 1,      // run-time error reported by an instruction
    etatplein = 2,       // store, variable table or text slots full; no declaration
    etatsyntaxe = 3,     // syntax error; minus before an operand that cannot be negated
    etatinconnu = 4,     // variable name not found (compiler)
    etatfin = 5,         // ended: END, bad script head, missing script
    etattype = 6,        // operand of the wrong type, nesting over 30
    etatexpression = 10, // expression error
};

// ---- Operand tags and statement bytes.
inline constexpr uint8_t tagcommande = 0xFF, tagaffectation = 0xF3, tagindentation = 0xFB,
                         tagcommentaire = 0xAB, tagentete = 0xFE, tagentete2 = 0xF2;
inline constexpr uint8_t taglocale = 0xAF, tagnombre = 0xF1, tagtexte = 0xF6, tagvariable = 0xF0,
                         tagbanque2 = 0xF5, tagexpression = 0xF8, tagindexee = 0xF7, tagmoins = 0xAE,
                         tagchaine = 0xFC;

// A statement begins (and an open-ended operand list ends) at these bytes.
inline bool finenonce(uint8_t b)
{
    return b == 0xFF || b == 0xF3 || b == 0x00 || b == 0xFE || b == 0xFB || b == 0xAB;
}

// Operand kinds left in `typeoperande`.
inline constexpr int32_t typelocale = 175, typenombre = 241, typeexpression = 240, typelitteral = 254,
                         typevariabletexte = 255;

// Modes of lireoperande.
inline constexpr int16_t modenombre = 2, modetexte = 3, modetableau = 5, modetableautexte = 8;

// ---- Text slots: `vartextes` (variables.h); script s has V0$ .. V9$ at s + 245 .. s + 254.

// ---- Interpreter variables.
extern int16_t drapfin;
extern int16_t drapretour;
extern double valnum;
extern std::string valtexte;
extern int32_t typeoperande;
extern int32_t indtexte;
extern int16_t numnom;
extern int32_t adrdest;
extern int32_t adrlocale;
extern int32_t adrvariable; // value area of the named numeric variable decoded last; 0 otherwise
extern int32_t indtextetab;
extern int32_t adrtableau;
extern int16_t drapaffectation;
extern std::array<double, 21> tabargs;
extern int16_t scriptexec;
extern int32_t baselocales;
extern int16_t profappel;
extern int16_t profboucle;
extern int32_t fintableaux, limitetableaux;
extern int32_t textelibre;
extern int16_t reinitencours;
extern int16_t escprg; // the run-time window's escape flag: 1 stops the run

// ---- Element bindings of named text variables (filled by ALIAS).
extern std::array<uint8_t, 512> tabliaisons; // [n] kind 0..20, [256 + n] element index
extern int16_t drapliaison;

// The texts of bound elements go through the host (lireelement / ecrireelement).

// ---- Assignment filter, number text and angle unit.
extern int16_t modefiltre, troncature;
extern double limitebasse, limitehaute, valeurbasse, valeurmilieu, valeurhaute, valeurbrute;
extern int16_t nbdecimales;
extern std::string clescript;
extern std::string clescriptdefaut; // a setting; "KUPLEM" unless changed
extern double uniteangle;
extern std::array<std::vector<std::string>, 10> tablesvar;
// A count for each table of tablesvar that the roads writing its records
// without telling VARTABLE E's index (script/instructions/storage/
// indextextes.h) move on; in the page of zeroed data after .bss
// (cmake/interprete.ld): .bss keeps its size.
extern std::array<uint64_t, 10> generationstablesvar;
// A count that the string operations move on, Y and Z of which write the
// tables' records (beside generationstablesvar).
extern uint64_t epoquechaines;
extern std::array<bool, 10> tablesvarpresentes;
extern std::array<std::array<std::string, 129>, 2> tabformules;

// ---- Per-script positions (index script / 10) and the closing event.
extern std::array<int32_t, 66> posretest;     // IF G
extern std::array<int32_t, 66> posretourmarq; // MARKER M
extern std::array<int32_t, 66> signetmarq;    // MARKER N / O
extern int16_t evtfinscript;
extern int32_t evtfinbloc;

// ---- Byte access and small tools of the handler protocol.
// Clamp: bas below bas, haut above haut, bas for a value that is no number.
inline double borner(double x, double bas, double haut)
{
    if (x < bas)
        return bas;
    if (x > haut)
        return haut;
    if (x != x)
        return bas;
    return x;
}
std::string normalisernombre(const std::string& texte);
int lirecaractere(int n);

// Decodes the operand at `ptrinstr` in the given mode (2 number, 3 text, 5 or
// 8 array name) and moves past it.
void lireoperande(int16_t mode);
// Leaves the decoder's variables as reading the number literal v does (a
// handler that reads a literal from its bytes itself).
void litterallu(double v);
// Decodes n numbers into tabargs[0..n-1], each truncated when `tronquer`.
void lirenombres(int16_t n, int16_t tronquer);
// Decodes the next operand as a numeric destination and stores the value.
void rendrenombre(double valeur);
// Stores a text into the text destination decoded last.
void rendretexte(const std::string& texte);
std::string liretextevar(int32_t slot, int16_t numero);
void ecriretextevar(int32_t slot, int16_t numero, const std::string& texte);

// Reads one letter byte and moves past it.
inline uint8_t lirelettre()
{
    return octet(ptrinstr++);
}
// Reads one number operand, truncated towards zero when asked, then clamped.
double lirenombre(double bas, double haut, bool tronquer);

// ---- Expressions, functions, formula strings.
void evaluefonction();
// The same, the common shapes (built-in functions and brackets of operands)
// worked out at once while the decoding is on.
void evaluerexpression();
double fonctionintegree(int n, double a, double b);
// One draw in [0, 1) of the process's random generator, the one HAZ,
// CHOICE and CARDS draw from: what the picture filters draw from too.
float tirageunite();
// The built-in functions of one argument that a layer above provides: MEM
// and COL read the MEMORY areas. They give 0 until installed.
using Fonction = double (*)(double);
void installerfonction(Instr fonction, Fonction f);
// Set, once MEM is installed, by a layer whose MEM only reads the areas (it
// writes nothing, stops nothing and calls nothing): the decoded roads then
// take its expressions as those of numbers, the passes of loops among
// them. Installing MEM clears it. The forms decoded before keep what they
// took MEM for: MEM is installed before any script runs (a form that took
// an acting MEM for one that only reads would be wrong; the other way
// round it is only slower).
extern bool memlue;
std::string textenombre(double v); // number writing rules (15 digits, ".5")
double appliquerfiltre(double v);

// ---- Runs.
// The argument becomes V0 as given (blocks of event tags reach 65,535).
void executer(int16_t script, int32_t argument);
void execcall(int16_t mode, int16_t script, int32_t argument);
void execaffectation();
void razinterpreteur(int16_t garderdeclarations);
void initmoteur();

// Program store lookup: the head position of script n (10..640), 0 when absent.
// A number between two tens names the lower ten (25 is script 20).
inline int32_t entetescript(int32_t numero)
{
    if (numero < 10 || numero > 649)
        return 0;
    const int32_t i = numero / 10 - 1;
    if (i >= nbscripts)
        return 0;
    const int32_t entree = repscripts + EntreeScript::taille * i;
    return mot16(entree + EntreeScript::numero) == 0 ? 0 : mot32(entree + EntreeScript::position);
}

// ---- Handlers.
using Handler = void (*)();
// Installs the handler of an instruction (SUBROUTINE .. VOCAL); later layers
// use this for the instruction families they implement.
void installerhandler(Instr code, Handler h);
// True when a handler other than the default step-over runs `code`.
bool handlerinstalle(Instr code);
// A letter of `handler` that reads `entrees` numbers (lirenombres, truncated
// when `tronquer`) then, when `resultat`, gives one number back
// (rendrenombre), and reads nothing else. From a decoded statement the run
// loop reads the operands itself and calls `calcul`, which works on tabargs
// as the handler does after its reads and answers the number given back; it
// must not fail, run a script or write into the engine memory.
// A letter with a result whose handler refuses some statements once its
// numbers are read (reading no destination, writing nothing) says so with
// `refuse`: its `calcul` then sets lettrerefusee, having written nothing,
// and the run loop leaves what the reads of the numbers leave.
struct LettreNombres {
    Handler handler;
    uint8_t lettre;
    uint8_t entrees;
    bool tronquer;
    bool resultat;
    double (*calcul)();
    bool refuse = false;
};
void installerlettrenombres(Instr code, const LettreNombres& l);
// Set by the `calcul` of a letter that refuses its statement; cleared by the
// run loop.
extern bool lettrerefusee;
// (Letters run from a decoded form: vexo_lettres.h.)
extern int16_t codeencours; // code of the command statement being run

// Steps the current command statement over by its length (ptrinstr on its letter).
void passerenonce();
// Position of the statement after the one starting at p; 0 at a script end.
int32_t enoncesuivant(int32_t p);

// Hooks for layers above: more reset steps.
using Crochet = void (*)();
void ajouterreinit(Crochet c);     // run by razinterpreteur
void ajouterinitmoteur(Crochet c); // run by initmoteur
// Steps of the run-time window's clean-up at the end of a run: the window
// calls lancerfinexecution() once the engine initialisation is done. None
// by default.
void ajouterfinexecution(Crochet c);
void lancerfinexecution();

// ---- The host: what the engine asks of the window system above it.
// The instructions' layer extends it (Vexo::Hote, script/instructions/hote.h)
// and the run-time window implements that once; every method has a harmless
// default, so the engine runs headless with no host installed. (Of default
// visibility, as the hosts that extend it.)
#pragma GCC visibility push(default)
class HoteMoteur
{
public:
    virtual ~HoteMoteur() = default;
    // Lets the window system process its events; with ms > 0, waits up to
    // `ms` milliseconds for one (sleeping in the event loop, never
    // spinning). The default processes the pending events of the Qt
    // application, when there is one.
    virtual void ceder(int ms);
    // Called every 65,536 statements of a run, so that a program that never
    // yields can still be stopped (the window lets Escape through here).
    virtual void surveiller() {}
    // Shows the text of RETURN E / F in the run-time window's message panel.
    virtual void afficherMessage(const std::string& texte) { (void)texte; }
    // The text of the element a named string variable is bound to (ALIAS
    // binding kind 1..20 and element index): false when there is none.
    virtual bool lireelement(int genre, int index, std::string& texte)
    {
        (void)genre, (void)index, (void)texte;
        return false;
    }
    virtual void ecrireelement(int genre, int index, const std::string& texte)
    {
        (void)genre, (void)index, (void)texte;
    }
};
#pragma GCC visibility pop
// The host in use; never null.
HoteMoteur& hotemoteur();
// Installs the engine's host (nullptr puts the default back). The
// instructions' fixerhote() calls this: callers above use that one.
void fixerhotemoteur(HoteMoteur* h);
// Counts what may act outside the engine while programs run: every run
// begun, every handler called (and every letter of numbers worked out),
// every yield to the window system and every watch. A layer that keeps
// state of the world outside between statements (the script database's
// open files) looks at it again once the count has moved by more than its
// own handler's call.
extern uint64_t evenementsexternes;

// Clears the upper halves of the processor's vector registers where it has
// them. Code of other libraries (the window system's) may leave them in use;
// every switch between the run loop's code and the vector code of the C
// library (its mathematics and string routines) then costs the processor a
// save or a merge of those halves, up to ten times the work of a function
// of numbers. Called where a run begins and where it comes back from the
// window system; it changes no value (the vector registers are a caller's
// to save across any call).
void libererhautsvecteurs();

// Yields to the window system through the host.
inline void ceder(int ms)
{
    ++evenementsexternes;
    hotemoteur().ceder(ms);
    libererhautsvecteurs();
}

} // namespace Vexo

namespace Vexo2
{
double evalueformule(const std::string& formule, int16_t drapeau);
std::string simplifieformule(const std::string& texte);
std::string calculeformule(const std::string& texte);
} // namespace Vexo2
#pragma GCC visibility pop
