// A loop closed by ENDLOOP F of numbers or of worked-out numbers (or by
// ENDLOOP A, B, C, D, E) whose statements are all of a few kinds (IF of
// numbers, ELSE and the like, an EXITLOOP that leaves the loop, ENDIF,
// comments, assignments of plain operands and of values into variables,
// locals and elements, a handler's letters of numbers, LOOP C, E and F;
// a LOOP E leads to the statement its bookmark names within the loop, or
// ends the passes), their
// expressions of the
// shapes the moves work out (formeparties: functions among them that act on
// nothing but their numbers), run pass after pass by the loop over decoded
// forms (vexo_rapide.cpp). Commands, string operations and
// loops inside the loop may stand in a branch that an IF or ELSE jumps
// over: the passes stop before them, and the run loop runs them.
// Each statement makes the checks and the writes into the memory that it
// makes on its own, in the same order. What it leaves in the decoder's
// variables, which none of them reads, is kept with it; when the passes stop,
// the statements that ran leave it, in the order they last ran, so that the
// variables end as the statements run one by one would have left them.
#pragma once

#include "script/interpreter/vexo_boucleseule.h"

#include <cstring>

// Hidden symbols: the code of the program that links them reaches them
// directly, not through the global offset table.
#pragma GCC visibility push(hidden)
namespace Vexo::rapide
{

// An array of one index whose elements the passes find without looking its
// name and bounds up again: nothing they run makes or frees arrays, and a
// write into its bounds (from an element of another array whose bounds
// were damaged) forgets it.
struct Tableau1 {
    int32_t nom = 0;     // the value area of its name; 0: none
    int32_t premier = 0; // the place of its first element
    int32_t pas = 0;     // bytes from one element to the next
    double fin = 0;      // its bound + 1
};

// The array that the passes found last, with all it was found from: its
// name's kind and number of indices, its data's place and bounds, the
// memory and its array area. While none of them has changed, placeretenue
// finds it again: the passes of a loop that stop before a statement and
// start again look for it at each start.
struct Tableau1Retenu {
    Tableau1 t; // t.nom 0: none
    const uint8_t* m = nullptr;
    int32_t donnees = 0;
    int32_t zone = 0;
    uint8_t bornes[6] = {};
};
extern Tableau1Retenu retenu;

// placegardee when the array is none of the last ones found: found again,
// then kept in `retenu`.
int32_t placetrouvee(const uint8_t* m, int32_t nom, double x, Tableau1& connu);
// placetrouvee after a look among the last arrays it found (vexo_corps.cpp).
int32_t placegardee(const uint8_t* m, int32_t nom, double x, Tableau1& connu);

// The place of the element of index x of the array named at nom, as
// placeelement1 finds it, with the array kept in `connu` for the next ones.
[[gnu::always_inline]] inline int32_t placeretenue(const uint8_t* m, int32_t nom, double x, Tableau1& connu)
{
    int32_t donnees;
    if (nom != retenu.t.nom || m != retenu.m || m[nom - 2] != genretableaunombres || m[nom] != 1) [[unlikely]]
        return placegardee(m, nom, x, connu);
    std::memcpy(&donnees, m + nom + 8, 4);
    if (donnees != retenu.donnees || zonetableaux != retenu.zone ||
        std::memcmp(m + donnees, retenu.bornes, 6) != 0) [[unlikely]]
        return placegardee(m, nom, x, connu);
    connu = retenu.t;
    return x > -1.0 && x < connu.fin ? connu.premier + connu.pas * static_cast<int32_t>(x) : 0;
}

// True when the innermost loop, which the ENDLOOP F of that limit and step
// has just sent back to its start, has passes enough to come for its passes
// to be run from its steps: a single pass costs less one statement after
// the other.
inline bool assezdepasses(double limite, double pas)
{
    const double compte = pileboucles[static_cast<std::size_t>(profboucle)].compte;
    return (limite - compte) / pas >= 2;
}

// A CALL A of plain numbers (Mouvement::appeler) whose block the passes
// run as their own steps, the block after its SUBROUTINE being assignments
// of plain operands into named variables and the called script's locals,
// and returns on a condition of plain operands (RETURN C of one, G of two
// locals compared with literals), up to its ENDSUB:
// found from what the run loop found for the call
// (appelesconnus), kept while no form changes, and taken by the passes the
// first time they come to the call, into the place of its step among the
// numbers kept for letters of pixels (which the step of a CALL does not
// use): 32 bytes.
inline constexpr int blocenlignemax = 6;
// The routines of those calls go into a section after the calls' one
// (VEXO_APRES_CODE): they move none of its routines.
#define VEXO_PASSES_APPELS "vexo_enligne"
struct BlocEnLigne {
    const Forme* forme;  // the called block's form; nullptr: the passes stop before the call
    const Enonce* bloc;  // its SUBROUTINE
    double cle;          // that SUBROUTINE's number that holds the call's key (of a block that
                         // holds returns, once it ran: its last return's last read, blocderetours)
    int32_t locales;     // the called script's locals
    int8_t affectations; // the block's statements before its ENDSUB (or up to its RETURN A)
    uint8_t retours;     // those of them that are returns, bit j for statement j
    uint8_t sortie;      // the statement the block's last run went back at (affectations: its ENDSUB)
    uint8_t lecture;     // lusparpas: the call's numbers read by their steps; retourscodes: a
                         // return among them is a RETURN D, which writes tabargs; genressurs:
                         // the kinds checked for the passes that run (appelerenligneA);
                         // brutesecrites: the raw value written by each assignment run;
                         // renduA: the block's one return a RETURN A, which ends it (run
                         // from a plan, appelerrendu); imbriques: a block of CALL E and G
                         // that the passes decide, each a frame of its own (its retours 1,
                         // sortie its place among the nested blocks' plans); calculees: a
                         // block without returns some of whose assignments are of worked-out
                         // values (affectationcalculee, run as the run loop runs them);
                         // choixplats (with calculees): a block of such assignments that
                         // holds CONDITION C of plain numbers or more than blocenlignemax
                         // statements (vexo_passes.cpp: blocpourchoix)
};
inline constexpr uint8_t lusparpas = 1, retourscodes = 2, genressurs = 4, brutesecrites = 8, renduA = 16,
                         imbriques = 32, calculees = 64, choixplats = 128;
static_assert(sizeof(BlocEnLigne) <= 4 * sizeof(double));

// The CALL A of plain numbers that the passes come to, handed to
// appelerenligne: the statement e of form f, the statement count at it,
// and whether its step ran in these passes (`pris`: `plan`, the place of
// its step, then holds what was found for it, BlocEnLigne). appelerenligne
// makes the call, its block's statements run as the run loop runs them
// (the numbers into the called script's locals, the frame written and
// popped, each assignment's checks and writes, each return's reads, up to
// the first that goes back), and answers the last assignment's value, with
// the count after the statements run (the CALL, its SUBROUTINE, the
// block's statements up to that return, else its ENDSUB) in `compte`; or
// leaves `compte` as it was, having done nothing, when the passes stop
// before the call (nothing found for it, the depth limit, the watch due
// within the call or after it, a named variable of another kind). Nothing
// is left in the decoder's variables: laisserappel leaves what the call
// left. (Handed through memory to a routine of no argument: a call of the
// passes' code that took arguments and answered in registers moved their
// registers, a value that every pass reads then kept on the stack.)
struct AppelPasses {
    const Forme* f;
    const Enonce* e;
    uint32_t compte;
    bool pris;
    double* plan;
};
extern AppelPasses appelpasses;
double appelerenligne();

// A MARKER D .. K that the passes make at each pass (Mouvement::appeler,
// handed to appelerenligne as a call: vexo_corpsreperes.h), the search,
// the section it finds and that section's MARKER M run as steps of the
// pass. (Its routines in a section of their own, in a file the program
// takes after the passes' own: after all the others, they move none of
// theirs.)
#define VEXO_PASSES_MARQUES "vexo_enligne_marques"
// True when the search e is of a shape the passes may make at each pass
// (its code, its letter; the rest is checked when they come to it).
bool marqueparpasse(const Forme& f, const Enonce& e);
// The same of those and of an H, I, J or K whose numbers after the flag
// the passes read (vexo_corpsreperes.h: conditionsparpasse).
bool parpasse(const Forme& f, const Enonce& e);
// The search that appelpasses holds, made as appelerenligne makes a call.
double marquerenligne();
// The same of an H, I, J or K, their numbers after the flag read by the
// passes (in a section of their own after all the interpreter's code).
double marquesousconditions();
// What such a search left (plan: its step's place), v the value its last
// run answered; the last command statement.
const Enonce* laissermarque(const Forme& f, const Enonce& e, int32_t base, double v, const double* plan);

// The MARKER L of f just after a search that the passes may make at each
// pass (marqueparpasse), made jumps for the passes of the loop they stand
// in: with `avant`, before construirecorps (construireboucles), each
// stands as an ELSE (Sorte::saut, a jump for the passes when the statement
// its cible names lies within the loop), cible the statement after the
// next MARKER C, aux where the run goes on there; after it (not `avant`:
// marquerappels, which the decoder calls next), each is a MARKER L again,
// its cible and aux kept. Such a search leaves no return for the L
// to drop: the walk of one that finds no marker ends at that C, where the
// passes give the loop back to the run loop.
void marquersautsL(Forme& f, bool avant);
// True when the step j of the loop of f whose steps are etapes .. nombre
// lies past a MARKER L that the passes jump over it (marquersautsL), where
// no other step leads: the passes never run it.
bool apresunL(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, std::size_t j);

// What those searches ask of the calls' routines (vexo_passes.cpp): the
// search e of form f refused, its loops given back to the run loop (refus),
// nothing found for it when the passes came to it, refused when it happens
// twice in a row (manque), or nothing; then the index of its move
// (marquerappels: bit 1 at each pass, bit 2 when no other step of the loop
// writes the raw value of an assignment or stops the passes).
enum class Demande : uint8_t { rien, refus, manque };
uint8_t pourmarque(const Forme& f, const Enonce& e, Demande d);

// The passes of the loop that the ENDLOOP `fin` (Sorte::endloopFcorps ...)
// has just sent back to its first statement: as tourner, with `ou` the
// statement the passes stopped after (the watch, Tour::veille), before (its
// check failed, Tour::enonce) or the ENDLOOP that ended the loop; `commande`
// is the last command statement run, or nullptr when none ran. From
// `depuis` (Corps::fin), the passes start at the ENDLOOP itself, not yet run
// nor counted, the innermost loop being the one it closes (entrerparlafin).
Tour passescorps(const Forme& f, const Enonce& fin, uint32_t& compte, const Enonce*& ou,
                 const Enonce*& commande, uint32_t depuis = 0);
// The bit of Enonce::court of an ENDLOOP whose loop the passes run set when
// its moves hold a letter of pixels that reads paired with the one that
// writes after it (vexo_corps.cpp, jumelerpixels): passescorps runs such a
// loop by passes of their own.
inline constexpr uint8_t pairespixels = 0x80;
// The ENDLOOP of a loop of more than etapescourtes steps among which the
// passes stop before a statement (Geste::arret) (Enonce::court): the run
// loop runs it, not the passes, which would start again at each pass.
inline constexpr uint8_t corpsarretes = 0x20;
// The ENDLOOP of a loop some of whose indentations have no step of their
// own (Enonce::court; Corps): passescorps runs it by passesindentees, and no
// pairs of letters of pixels.
inline constexpr uint8_t corpsindente = 0x10;
// The section of the routines of those pairs when decoding and of those
// that their passes call (vexo_passes.cpp): after all the others, it moves
// none of their routines.
#define VEXO_PASSES_PIXELS "vexo_passes_pixels"

// The section of the routines of the IF whose last number reads elements
// that the passes run (vexo_corps.cpp, vexo_passeselements.cpp), after all
// the interpreter's code (cmake/interprete.ld): it moves none of its
// routines.
#define VEXO_PASSES_ELEMENTS "vexo.passes_elements"
// The IF of one number that reads elements with ELSEIFs that the passes
// run (vexo_corps.cpp, sinonaelements; vexo_passes.cpp, laissersinon), in
// a section of their own after all the interpreter's code.
#define VEXO_SINON_ELEMENTS "vexo.sinon_elements"
// The building of the loops that decoding runs (a run-time window's start
// among others: construirecorpselements, construireboucles, marquerpaires),
// in a section of its own apart from the passes' routines, their room kept
// there (cmake/interprete.ld): the start maps them without them.
#define VEXO_CORPS_DECODAGE "corps_decodage"
// The IFs' modes set once as their loop's passes start (sansmodes,
// vexo_passeselements.cpp), made when decoding,
// after all the code (cmake/interprete.ld), apart from the start's code of a
// program whose start demarrage.ld lays out: they move none of it.
#define VEXO_MODES_DECODAGE "modes_decodage"

// The routines of the loops that an IF G closes from its IF
// (Sorte::refaitcorps), run when decoding or when the passes stop, go into
// a section of their own after the others: they move none of the passes'
// routines nor the run loop's.
#define VEXO_REFAITS "vexo_refaits"
// (those that the passes call, refairecorps and laisserrefait, after the
// room of construireboucles.)
#define VEXO_REFAITS_PASSES "vexo_refaits_passes"

// The IF G g that closes its loop from its IF (Sorte::refaitcorps), its IF
// before the statement at cible, run as the run loop runs an IF G (its IF
// run again while it is the IF the script ran last and no turn to the
// window is due, else nothing done: the byte path), the run then back at
// the loop's first statement when the IF holds, which the passes run from
// the second time on (boucleDcorps, by finboucleD).
bool refairecorps(const Forme& f, const Enonce& g);

// What the IF G g that closes its loop from its IF (Sorte::refaitcorps)
// leaves when its IF's test, of value v, held, as the IF run again leaves
// it: the run on at the loop's first statement; answers g, the last command
// statement. Of another IF, which the passes run as the step of a statement
// they stop before (its last number reading elements), its locals at base
// and plan its step's place among the numbers kept for letters of pixels:
// what laissersielements leaves.
const Enonce* laisserrefait(const Forme& f, const Enonce& g, int32_t base, double v, const double* plan);

// True when the passes of the loop that `fin` closes may start at `fin`
// itself, the statement counted n: the innermost loop is the one it closes,
// of this script, and the watch does not fall on the ENDLOOP.
inline bool entrerparlafin(const Forme& f, const Enonce& fin, uint32_t n)
{
    const Boucle& b = pileboucles[static_cast<std::size_t>(profboucle)];
    return (modefiltre | troncature) == 0 && profboucle > 0 && b.proprietaire == scriptexec &&
           b.reprise == f.enonces[fin.cible].pos && !veilledue(n);
}

// The loops of form f run pass after pass that hold MATHTOOLS K: each
// assignment into a variable or a local handed to bornerenligne as a call
// the passes make, which writes it bounded as the bounding stands
// (vexo_bornesboucles.cpp).
void bornerboucles(Forme& f);
double bornerenligne();
// The moves of each loop of form f as the passes run them while the
// assignments' filter is on (vexo_passesfiltrees.cpp), once every other
// marking is made (Forme::corpsfiltres, mouvementsfiltres).
void filtrerboucles(Forme& f);

// MATHTOOLS D and E of literal slots into a named variable or a local, in
// a loop run pass after pass, that the passes make at each pass as a call
// (vexo_formulespasses.cpp): formuleparpasse, true for such a statement;
// marquerformules, the moves of those that appelparpasse takes made calls
// (after bornerboucles); formuleenligne, the statement that appelpasses
// holds run as the run loop runs it (bornerenligne of an assignment);
// laisserapart, what its last run left (plan: its step's place, v the
// value it answered), the statement the last command statement
// (laisserrefait of an IF).
bool formuleparpasse(const Forme& f, const Enonce& e);
void marquerformules(Forme& f);
double formuleenligne();
const Enonce* laisserapart(const Forme& f, const Enonce& e, int32_t base, double v, const double* plan);

// MEMORY F, G, H and I and the string operation L of two named variables,
// in such a loop, made by the passes at each pass likewise, in the loops
// that ENDLOOP F of literal numbers or ENDLOOP A close
// (vexo_textespasses.cpp): texteparpasse, true for such a statement (which
// formuleparpasse takes); MEMORY's through formuleenligne and laisserapart;
// L's run by longueurenligne, what it left by laisserlongueur (v the value
// it answered).
bool texteparpasse(const Forme& f, const Enonce& e);
// Whether the loop of steps etapes .. nombre that its ENDLOOP of kind `fin`
// closes lets the passes make e at each pass (appelparpasse): ENDLOOP F of
// literal numbers; for a statement that texteparpasse takes, ENDLOOP F or
// A, and no other statement of the loop that the passes would stop before
// (passes stopped at every pass cost more than the run loop's statements).
bool finparpasse(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, const Enonce& e, Sorte fin);
double longueurenligne();
const Enonce* laisserlongueur(const Forme& f, const Enonce& e, double v);
// The string operations X, J, T, R, C and I of the shapes texteparpasse takes
// (no element): chaineenligne runs the one that appelpasses holds by its
// decoded road, as the run loop does (longueurenligne hands them on);
// laisserchaine (from laisserlongueur),
// what its last run left (v the value it answered), answering the last
// command statement before it in its loop.
double chaineenligne();
const Enonce* laisserchaine(const Forme& f, const Enonce& e, double v);
// CHOICE A of a list of literals into a named text variable that the
// passes make at each pass likewise (texteparpasse takes it), its statement
// given its plain letter's kind again once its move is made a call
// (marquerchoixA, from ouvrirlongues: the run loop runs it so too), which
// appelerenligne hands to formuleenligne: choixAenligne runs it as
// choixlitteraux does, after its checks (0, nothing changed, the count left
// as it was, when the run loop must run it); laisserchoixA leaves what its
// last run left (from laisserchoix).
void marquerchoixA(Forme& f);
double choixAenligne();
const Enonce* laisserchoixA(const Forme& f, const Enonce& e);

} // namespace Vexo::rapide

// What vexo_passeselements.cpp decides and makes of such an IF when
// decoding.
namespace Vexo
{
std::size_t dernierelement(const std::vector<MouvementCorps>& v);
bool sansverification(Mouvement m);
bool bouclesansarret(const Forme& f, std::size_t k);
void mouvementssielements(const std::vector<MouvementCorps>& w, std::size_t debut, std::size_t fin,
                          std::size_t origine, int nombres, std::vector<MouvementCorps>& v,
                          std::vector<uint16_t>& ou);
int32_t tableaudernier(const Forme& f, const Enonce& e);
void sansmodes(Forme& f);
// The LOOP E of f that rapide::sautcompare runs marked
// (rapide::sautcomparaison, vexo_boucles.cpp), at the end of sansmodes.
void marquersautscompares(Forme& f);
} // namespace Vexo
#pragma GCC visibility pop
