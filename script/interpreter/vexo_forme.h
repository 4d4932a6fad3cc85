// The decoded form of an installed script, kept beside its bytecode.
//
// The bytes in the engine memory stay the reference: the decoded form is
// built from them on a script's first run, holds each statement with its
// operands already read, and is dropped as soon as a byte it was built from
// changes (any write into the code area is reported by the byte routines).
// The run loop runs a statement from its decoded form when there is one and
// from the bytes otherwise; both have exactly the same effects, down to the
// decoder's variables (valnum, adrdest ...) that a statement leaves behind.
//
// A decoded statement is one of the kinds below. `octets` statements are
// run by the byte path (one step); `commande` statements by their handler
// with `ptrinstr` on their letter, as the byte path does, unless the letter
// is one a handler declared as reading numbers only (installerlettrenombres):
// those are decoded with their operands and the loop calls the letter's own
// routine (`lettrenombres`) while the handler is still the one installed;
// so are the letters a handler offers in a decoded form
// (installerlettredecodee, `lettredecodee`).
// Every other kind has been checked by the decoder against what the byte
// path would read and is run here directly, after a check of what can change
// at run time (the kind of each named variable, the element binding of a
// text).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_memoire.h"

// Hidden symbols: the code of the program that links them reaches them
// directly, not through the global offset table.
#pragma GCC visibility push(hidden)
namespace Vexo
{

// The kinds, in their order, each with the label of the inner loop
// (vexo_rapide.cpp) that runs it; `autre` marks the kinds that the inner
// loop leaves to executerforme. The enum, the inner loop's table of labels
// and the set of the kinds it runs (sortesinternes) come from this list.
// clang-format off
#define VEXO_SORTES(X)                                                                                       \
    X(octets,              autre)           /* run by the byte path */                                       \
    X(fin,                 autre)           /* the byte that ends the statements of the script */            \
    X(indentation,         passe)           /* 0xFB n */                                                     \
    X(commentaire,         passe)           /* 0xAB len text */                                              \
    X(affectation,         affecte)         /* destination = operand (op operand)... */                      \
    X(affectationcalculee, calculee)        /* destination = expression (aux: its number) */                 \
    X(affectationelement,  elementaire)     /* array element = expression (aux: its number; the element's    \
                                               indices and place are the expression of the first operand) */ \
    X(chaine,              chainee)         /* string operation of a letter operationlue takes (the letter   \
                                               in `lettre`) */                                               \
    /* Command statements, from here on: */                                                                  \
    X(commande,            autre)           /* a handler reads its own operands */                           \
    X(subroutine,          bloc)                                                                             \
    X(endsub,              retour)          /* ENDSUB, RETURN B */                                           \
    X(retoursi,            retoursi)        /* RETURN C, D, E, F: back to the caller when its numbers say so \
                                               (E and F showing their text when they do) */                  \
    X(endif,               suite)                                                                            \
    X(data,                suite)                                                                            \
    X(loopA,               ouverte)         /* cible: the ENDLOOP of its loop when the passes run it */      \
    X(loopD,               ouverte)                                                                          \
    X(loopG,               ouverte)                                                                          \
    X(endloopA,            boucleA)                                                                          \
    X(endloopC,            boucleA)                                                                          \
    X(endloopF,            boucleFcalculee)                                                                  \
    X(endloopD,            boucleD)         /* ENDLOOP D: the next pass while all or any of its numbers      \
                                               hold */                                                       \
    X(callA,               appellecalcule)                                                                   \
    X(callB,               appellecalcule)                                                                   \
    X(callD,               appellesi)       /* CALL D, E: a call when its comparison holds */                \
    X(callE,               appellesi)                                                                        \
    X(marque,              marquee)         /* MARKER A (a number) or B (a text) met in the flow: its        \
                                               operand read */                                               \
    X(si,                  sitous)          /* IF A .. F, H .. K (aux: its walk in Forme::sauts) */          \
    X(siunique,            teste)           /* the same with one number and no statement tested on its       \
                                               walk */                                                       \
    X(saut,                sautee)          /* ELSE, ELSEIF, EXITIF, EXITLOOP that finds no ENDLOOP: aux:    \
                                               where the run goes on */                                      \
    X(sortieboucle,        sortie)          /* EXITLOOP that finds its ENDLOOP: aux: where the run goes      \
                                               on */                                                         \
    /* The same with constant operands, the common forms: */                                                 \
    X(callAconstant,       appelle)         /* CALL A, numbers only; aux: the script called */               \
    X(callAcible,          appelle)         /* CALL A of a literal script, numbers of any kind; aux: the     \
                                               script called */                                              \
    X(subroutineconstante, blocconstant)    /* SUBROUTINE, numbers only */                                   \
    X(endloopFconstant,    boucleF)         /* ENDLOOP F, numbers then a named variable */                   \
    X(lettrenombres,       lettree)         /* a handler's letter of numbers (aux: in lettresnombres) */     \
    X(lettredecodee,       lettree)         /* a handler's letter run from its decoded form (aux: in         \
                                               lettresdecodees) */                                           \
    X(endloopFseule,       boucleFseule)    /* endloopFconstant after an assignment that its loop may        \
                                               hold alone, of a shape whose passes the run loop runs one     \
                                               after the other (boucleseule) */                              \
    X(endloopFcorps,       boucleFcorps)    /* endloopFconstant after statements that its loop may hold,     \
                                               all of kinds that the run loop runs pass after pass (aux:     \
                                               in Forme::corps; cible: the loop's first statement) */        \
    X(endloopAcorps,       boucleAcorps)    /* the same of ENDLOOP A */                                      \
    X(endloopCcorps,       boucleAcorps)    /* the same of ENDLOOP C */                                      \
    X(endloopDcorps,       boucleDcorps)    /* the same of ENDLOOP D */                                      \
    X(endloopFcalculecorps, boucleFcalculeecorps) /* the same of ENDLOOP F whose limit or step is worked out   \
                                               (plain operands or expressions the moves hold), into a named  \
                                               variable or a local */                                        \
    X(callC,               appellecalcule)  /* CALL C: the script and block in one number */                 \
    X(callF,               appellesi)       /* CALL F, G: a block called when all or any of its numbers      \
                                               hold */                                                       \
    X(callG,               appellesi)                                                                        \
    X(lettreboucle,        bouclee)         /* LOOP C, E, F, ENDLOOP B and E (E and B may jump), run by the loop \
                                               (vexo_sautsboucles.h; aux: in lettresdecodees) */             \
    X(retourA,             rendu)           /* RETURN A: a script's number, then the numbers for the locals  \
                                               of the caller it goes back to */                              \
    X(endloopBcorps,       boucleBcorps)    /* ENDLOOP B of a loop the run loop runs pass after pass (aux:   \
                                               in Forme::corps; cible: the loop's first statement) */        \
    X(endloopEcorps,       boucleBcorps)    /* the same of ENDLOOP E */                                      \
    X(sisimple,            simple)          /* si whose numbers and those of the statements its walk tests   \
                                               are plain or compare one with a literal (vexo_sisimples.h;    \
                                               cible: where the walk stops) */                               \
    X(choixtexte,          choisie)         /* CHOICE A and B of the letters' decoded shapes                 \
                                               (vexo_choixtextes.h; aux: in lettresdecodees) */              \
    X(sicalcule,           calculesi)       /* si whose numbers and those of the statements its walk tests   \
                                               are plain or short worked-out ones without an element or a    \
                                               function (vexo_sisimples.h; cible: where the walk stops) */   \
    X(premierbloc,         bloccourt)       /* the first statement of a block after its SUBROUTINE of        \
                                               numbers, of the shapes run at once with those after it        \
                                               (vexo_blocappel.h; its own kind in Forme::etapesblocs) */   \
    X(endloopFappel,       boucleFappel)    /* endloopFconstant after a CALL A whose numbers have their      \
                                               steps and an assignment: the passes of a loop of those two    \
                                               that the run loop may run at once (passesappel; made          \
                                               endloopFconstant again when the loop goes another way) */    \
    X(choixcalcule,        choisie)         /* CHOICE C of a mode plain or of joined steps, into a named     \
                                               variable or a local, from literals (vexo_choixcalcules.h;     \
                                               aux: in lettresdecodees) */                                   \
    X(recherche,           sitous)          /* MARKER D .. K: a search of a marker of a number or a text,    \
                                               L, M, N, O: the section's end, the return, the bookmark       \
                                               (vexo_marqueur.cpp, run by si), on where it leaves the run */ \
    X(refait,              sitous)          /* IF G whose IF before it is an IF A .. F decoded, and not the  \
                                               whole loop with it: aux that IF's position, cible its index   \
                                               (run by si) */                                                \
    X(refaitcorps,         boucleDcorps)    /* refait whose IF and the statements between them the passes    \
                                               run as a loop, the IF's test its last step (run by finboucleD; \
                                               aux: in Forme::corps; cible: the statement after the IF;      \
                                               court: 1 when the IF is of one expression, 0 of numbers) */ \
    X(sicompare,           sitous)          /* si whose numbers and those of the statements its walk tests   \
                                               call no function that acts: each read by its steps in one     \
                                               routine (vexo_sicompares.cpp, run by si) */
// clang-format on

enum class Sorte : uint8_t {
#define VEXO_SORTE_ENUM(sorte, etiquette) sorte,
    VEXO_SORTES(VEXO_SORTE_ENUM)
#undef VEXO_SORTE_ENUM
};

// The numbers that a CALL of the kind s reads before those for the called
// script's locals (C, F, G: before the numbers it tests): A its script, C
// the script and block, D a comparison (its code and two numbers) and the
// script, E a comparison, F the flag, the script and the block, G the flag
// and the block; B none.
inline int entetesappel(Sorte s)
{
    switch (s) {
    case Sorte::callA:
    case Sorte::callC:
        return 1;
    case Sorte::callD:
        return 4;
    case Sorte::callE:
    case Sorte::callF:
        return 3;
    case Sorte::callG:
        return 2;
    default:
        return 0;
    }
}

// One operand as the decoder would read it.
struct Operande {
    uint8_t tag;   // 0xF1 number, 0xF0 named variable, 0xAF local, 0xF6 text, 0x00 empty,
                   // 0xF8 expression, 0xF7 an element of a text table (a string operation's text)
    uint8_t n;     // name number or local number; for a number: 1 when it is whole (and below 2^52)
    uint8_t moins; // 1 when a minus (0xAE) stands in front
    uint8_t op;    // in an expression: 3 x the operator in front (0 none, 1 + 2 - 3 * 4 /) + kind
    int32_t pos;   // position of its first byte (the 0xAE when there is one)
    union {
        double valeur;   // a number
        int32_t adresse; // a named variable: its value area; a local: 8 n; an expression: its number
        struct {
            uint32_t debut, longueur; // a text, in Forme::textes
        } texte;
        struct {
            int32_t numero;  // an expression: its number (adresse)
            uint32_t rapide; // and its first joined step (Expression::rapide)
        } expression;
    };
};

// Operande::op of an element of a text table read with two indices: the
// first one's expression in expression.rapide, the second one's in adresse.
inline constexpr uint8_t deuxindices = 2;

inline constexpr uint16_t aucunenonce = 0xFFFF;

struct Enonce {
    Sorte sorte;
    uint8_t code;   // instruction code of a command statement
    uint8_t lettre; // its sub-command letter (string operation: the operation)
    uint8_t nops;   // decoded operands, from Forme::operandes[premier]
    uint32_t premier;
    int32_t pos;     // first byte of the statement
    int32_t suivant; // first byte of the next one (by the statement's length)
    int32_t aux;     // what the kind needs beyond its operands
    uint16_t cible;  // where a jump (saut, a failed siunique) goes on: its statement, or aucunenonce
    bool effets;     // an operand's expression calls HAZ, MEM, COL or FONC, which act beyond the
                     // engine's variables
    uint8_t court;   // an assignment of an element of one index of a short shape, run by its own
                     // reader (vexo_elementscourts.h: rapide::courtlu ...), or 0; of a CHOICE
                     // of the kind choixtexte, its texts all literals (rapide::litterauxchoix:
                     // 1 or 2 for A, 3 for B)
};

// The operators joined to their operand, each with what it does to the
// value (value op= operand), and the comparisons with a literal, each with
// its test (value = value test literal ? 1 : 0); the joined steps and moves
// follow their order. The evaluator's joined steps (calculerpas, pasjoint)
// and the passes' moves (passescorps) are written from these lists.
// clang-format off
#define VEXO_OPERATEURS(X) X(plus, +=) X(moins, -=) X(fois, *=) X(divise, /=)
// Each operator joined to a literal, a variable and a local, in that order:
// steps of the evaluator (Calcul) and moves of the passes (Mouvement).
#define VEXO_OPERATEURS_JOINTS(X)                                                                            \
    X(plusnombre)   X(plusvariable)   X(pluslocale)                                                          \
    X(moinsnombre)  X(moinsvariable)  X(moinslocale)                                                         \
    X(foisnombre)   X(foisvariable)   X(foislocale)                                                          \
    X(divisenombre) X(divisevariable) X(diviselocale)
#define VEXO_COMPARAISONS(X)                                                                                 \
    X(egal, ==) X(different, !=) X(inferieur, <) X(superieur, >) X(infegal, <=) X(supegal, >=)
// The functions of two numbers joined to their second one when it is a
// named variable or a local, with or without its minus: each by the routine
// that works it out (vexo_fonctions.h) and its number (Calcul::fonction2).
#define VEXO_FONCTIONS_JOINTES(X) X(reste, 24) X(plusgrand, 22) X(pluspetit, 23)
// The four steps of one of them, in the order of its operand's kinds
// (Calcul::variable, locale, variablemoins, localemoins).
#define VEXO_FONCTION_JOINTE(X, nom) X(nom##variable) X(nom##locale) X(nom##variablemoins) X(nom##localemoins)
// clang-format on

// An expression in postfix order: the evaluator's left-to-right reading with
// its brackets, minus signs, functions and one comparison, worked out once.
// The steps, in their order (each name is also the label of its code in
// calculerpas); the enum and calculerpas's table of labels come from this
// list.
// clang-format off
#define VEXO_CALCULS(X)                                                                                      \
    X(nombre)                                                                                                \
    X(variable)                                                                                              \
    X(locale)                                                                                                \
    X(variablemoins)                                                                                         \
    X(localemoins)                                                                                           \
    X(plus)                                                                                                  \
    X(moins)                                                                                                 \
    X(fois)                                                                                                  \
    X(divise)                                                                                                \
    X(barre)           /* | : the right operand goes on */                                                   \
    X(oppose)          /* a minus before a bracket or a function */                                          \
    X(fonction1)       /* n: the function */                                                                 \
    X(fonction2)       /* n: the function */                                                                 \
    X(comparaison)     /* n: the comparison byte */                                                          \
    X(element)         /* an element of a numeric array: n its indices, taken off the stack; adresse the     \
                          value area of the array's name */                                                  \
    /* The steps that calculer runs: an operator, a function of two numbers, a comparison or an element      \
       of one index, joined to the plain operand (a literal in valeur, a variable or a local in index)       \
       that the step before pushed as its right operand or index. An operator's three kinds follow one       \
       another in the order of the plain operands, and the operators in the order of theirs. */              \
    VEXO_OPERATEURS_JOINTS(X)                                                                                \
    X(fonction2nombre)                                                                                       \
    X(restenombre)     /* MOD by a whole literal other than 0 and -1 (in index) */                           \
    X(egalnombre)      /* the comparisons with a literal, in the order of VEXO_COMPARAISONS */               \
    X(differentnombre)                                                                                       \
    X(inferieurnombre)                                                                                       \
    X(superieurnombre)                                                                                       \
    X(infegalnombre)                                                                                         \
    X(supegalnombre)                                                                                         \
    X(elementnombre)                                                                                         \
    X(elementvariable)                                                                                       \
    X(elementlocale)                                                                                         \
    X(element2nombre)  /* an element of two indices: the first the value below (pushed by the step before),  \
                          the second joined */                                                               \
    X(element2variable)                                                                                      \
    X(element2locale)                                                                                        \
    /* MOD, MAX and MIN of the value and a named variable or a local (in index), in the order of             \
       VEXO_FONCTIONS_JOINTES, n the function: calculerpas's alone */                                        \
    VEXO_FONCTION_JOINTE(X, reste)                                                                           \
    VEXO_FONCTION_JOINTE(X, plusgrand)                                                                       \
    VEXO_FONCTION_JOINTE(X, pluspetit)                                                                       \
    X(fin)             /* closes the joined steps of an expression */
// clang-format on

enum class Calcul : uint8_t {
#define VEXO_CALCUL_ENUM(nom) nom,
    VEXO_CALCULS(VEXO_CALCUL_ENUM)
#undef VEXO_CALCUL_ENUM
};
// The first of the four steps of the function n of two numbers joined to a
// named variable or a local (Calcul::restevariable ...), or Calcul::fin for
// a function that has none.
constexpr Calcul fonctionjointe(int n)
{
#define VEXO_PREMIER(nom, numero)                                                                            \
    if (n == numero)                                                                                         \
        return Calcul::nom##variable;
    VEXO_FONCTIONS_JOINTES(VEXO_PREMIER)
#undef VEXO_PREMIER
    return Calcul::fin;
}
// True for those steps.
constexpr bool pasfonctionjointe(Calcul s)
{
    return s >= Calcul::restevariable && s <= Calcul::pluspetitlocalemoins;
}
static_assert(static_cast<int>(Calcul::localemoins) - static_cast<int>(Calcul::variable) == 3 &&
                  static_cast<int>(Calcul::restelocalemoins) - static_cast<int>(Calcul::restevariable) == 3,
              "a joined function's steps follow its operand's kinds");
struct PasCalcul {
    Calcul sorte;
    uint8_t n;
    int32_t adresse; // a variable's value area; a local's 8 n; an array's value area
    int32_t index;   // a joined step's variable or local
    double valeur;
};
// The step c of a function of two numbers (Calcul::fonction2) joined to the
// operand d pushed just before it, its second number: true when the
// function has such steps and d is a named variable or a local, with or
// without its minus.
inline bool joindrefonction(PasCalcul& c, const PasCalcul& d)
{
    const Calcul premier = fonctionjointe(c.n);
    const int k = static_cast<int>(d.sorte) - static_cast<int>(Calcul::variable);
    if (premier == Calcul::fin || k < 0 || k > 3)
        return false;
    c.sorte = static_cast<Calcul>(static_cast<int>(premier) + k);
    c.index = d.adresse;
    c.valeur = d.valeur;
    return true;
}
// Where a decoder variable left by an expression comes from: left as it
// was (or 0: see each use), a place known when decoding, a local's place,
// the last element read.
enum class Apres : uint8_t { aucune, connue, locale, element };
struct Expression {
    uint32_t debut;  // first step in Forme::calculs, as the evaluator reads them
    uint16_t nombre; // steps
    // Of the one number of an IF of the kind siunique, a plain operand's remainder by a whole literal
    // compared with a literal (`MOD(n, 100) = 0`: its joined steps the operand, Calcul::restenombre,
    // the comparison, Calcul::fin): the outcomes for which it holds, as comparaison's bits; else 0.
    uint8_t reste;
    // Of the mode of a CHOICE A from literals, FIX of a plain operand joined to one operator
    // (`FIX(g / 8)`: its joined steps the operand, the operator, FIX, Calcul::fin) 1, and MOD of it by a
    // whole literal (`MOD(FIX(g / 8), 5)`: Calcul::restenombre before Calcul::fin) 2; else 0.
    uint8_t fixe;
    uint32_t rapide;       // the same joined (Calcul::plusnombre ...), as calculer runs them,
    uint16_t nombrerapide; // in Forme::rapides
    int16_t adresse;       // the last operand that names a place (adrdest), or -1
    int16_t dernier;       // the last operand read
    int16_t lectureplus;   // the last operand read by the operand decoder (a variable or a
                           // local with its minus, an array's name), or -1
    uint32_t verifs;       // its named variables, in Forme::verifs
    uint16_t nbverifs;
    bool elements;     // it reads array elements, which may refuse their indices
    bool effets;       // it calls HAZ, MEM, COL or FONC, which act beyond the engine's variables
    bool elementapres; // it reads an element after such a call
    bool chaine;       // its joined steps are one chain that calculchaine works out
    bool parties;      // calling no function that acts, its joined steps are of the shapes that the
                       // passes of loops work out (formeparties)
    // A plain operand compared with a literal, nothing else (its joined steps: the operand, the
    // comparison, Calcul::fin): the outcomes for which it holds, as bits (1 below, 2 equal, 4 above,
    // 8 unordered); else 0.
    uint8_t comparaison;
    // Reading no element and calling no function, two chains of joined steps compared (calculcotes):
    // the outcomes for which it holds, as comparaison's bits; else 0.
    uint8_t cotes;
    // What the evaluator leaves of its operands, from the steps above
    // (apresexpression): adrlocale, adrdest and what the operand decoder sets,
    // each from a place known here, a local's place or the last element read.
    Apres locale, dest, lecture;
    int32_t placelocale, placedest, placevariable;
};
inline constexpr int pilecalcul = 32;

// Where the last array element that an expression read lies: the element
// and the value area of its array's name.
struct Traces {
    int32_t adresse = 0;
    int32_t tableau = 0;
};

// The walk of a failed IF, worked out: the IF and ELSEIF statements that it
// tests on its way, in order (each as its statement number, plus toutes when
// every number must hold), and where it stops when none holds.
struct Saut {
    int32_t arret;
    uint32_t premier; // in Forme::candidats
    uint32_t nombre;
    bool effets; // a function that acts is among the numbers of the IF or those it tests
};
inline constexpr uint32_t toutes = 1u << 16;

// The statements of a loop run pass after pass (vexo_corps.h), each as a
// step: what its moves are built from, and what it leaves when the passes
// stop.
enum class Geste : uint8_t {
    passe,     // an indentation or a comment
    commande,  // ENDIF, DATA: nothing but the next statement
    si,        // IF of one expression that the moves work out (siunique)
    sinombres, // IF of plain numbers or chains of joined steps, and the ELSEIF of the same that
               // its walk tests
    saut,      // ELSE and the like, inside the loop
    affecte,   // destination = operand (op operand)... (affectation)
    calcule,   // destination = a joined expression or a sum over an array (boucleseule)
    element,   // element = a joined expression (boucleseule)
    fin,       // the ENDLOOP F of numbers that closes the loop
    finA,      // the ENDLOOP A that closes it
    finC,      // the ENDLOOP C that closes it
    finD,      // the ENDLOOP D that closes it
    sortie,    // an EXITLOOP that leaves the loop, on after its ENDLOOP
    finF,      // the ENDLOOP F of worked-out numbers that closes the loop
    lettre,    // a handler's letter of numbers (lettrenombres), its numbers those the moves work out
    arret,     // a statement the moves do not run (a command, a string operation, a loop inside the loop),
               // in a branch that an IF or ELSE may jump over: the passes stop before it
    comptage,  // LOOP C: the loop's count into its place
    signet,    // LOOP F: a bookmark of the loop set
    finB,      // the ENDLOOP B that closes the loop (its count into its place, then as ENDLOOP A)
    finE,      // the ENDLOOP E that closes it (its count from its number, then as ENDLOOP C)
    bond,      // LOOP E: its numbers those the moves work out; saut: the step after the LOOP F of the
               // loop that sets its literal bookmark (past the last step for bookmark 0), cible: that
               // step's position (-1: none known)
    ouvre,     // a LOOP D, or A of a literal count, inside the loop, whose loop's statements are steps of
               // its own (etapesimbriquees); cible: the position after it, where that loop restarts
    findedans, // the ENDLOOP C or A that closes that loop: saut: its first step; cible: as the LOOP's
               // (an EXITLOOP of that loop is a sortie whose saut, not 0, is the step after it)
    finDdans,  // the ENDLOOP D of numbers the moves test that closes such a LOOP D: saut, cible as
               // findedans's; calcul: its first operand; nombre: its operands
};
struct EtapeCorps {
    Geste geste;
    bool destlocale; // affecte, calcule: the destination is a local
    bool elements;   // calcule: a sum over an array; element, si: the value reads elements
    bool retest;     // si, sinombres: it sets the re-test position (IF A .. F)
    bool tous;       // sinombres: every number must hold (else one)
    bool apres;      // si, sinombres, saut: the jump lands on the statement of step saut, after the
                     // indentation before it that has no step of its own (Corps)
    uint16_t enonce; // its statement
    uint16_t saut;   // si, saut: the step where the run goes on when it jumps
    uint16_t nombre; // si, calcule, element: the joined steps of the value, with Calcul::fin;
                     // affecte: the operands after the destination
    int32_t cible;   // affecte, calcule: the destination's value area, or a local's offset;
                     // si: the re-test position
    uint32_t calcul; // si, calcule, element: the value's joined steps in Forme::rapides;
                     // affecte: the first operand after the destination in Forme::operandes;
                     // sinombres, finD, lettre: the statement's first operand
    uint32_t place;  // element: the destination's joined step in Forme::rapides;
                     // sinombres: its walk in Forme::sauts; lettre: the letter, in lettresnombres
};
// The same steps as a flat list of small moves run one after the other,
// which the passes run: the value of a statement is worked out in a
// register from its operands, then the statement's last move checks and
// writes it, counts the statement and goes on. The moves, in their order
// (each name is also the label of its code in passescorps); the enum and
// passescorps's table of labels come from this list.
// clang-format off
#define VEXO_MOUVEMENTS(X)                                                                                   \
    /* The value's first operand (adresse: a variable's value area, a local's offset). */                    \
    X(nombre)                                                                                                \
    X(variable)                                                                                              \
    X(locale)                                                                                                \
    /* An operator joined to its operand (index: the variable or the local), in the order of                 \
       Calcul::plusnombre .. diviselocale. */                                                                \
    VEXO_OPERATEURS_JOINTS(X)                                                                                \
    X(reste)           /* MOD by the whole index (valeur: the value of a dividend that is not whole) */      \
    X(egal)            /* the comparisons with valeur, in the order of VEXO_COMPARAISONS */                  \
    X(different)                                                                                             \
    X(inferieur)                                                                                             \
    X(superieur)                                                                                             \
    X(infegal)                                                                                               \
    X(supegal)                                                                                               \
    /* An element of one index (index: the literal, variable or local; adresse: the array's name), read      \
       beside the value (a sum over an array), or as the destination before it. */                           \
    X(elementnombre)                                                                                         \
    X(elementvariable)                                                                                       \
    X(elementlocale)                                                                                         \
    /* An element of two indices: the first one (index: the literal, variable or local) kept, then the       \
       element of it and the second (index), as the one of one index. */                                     \
    X(indicenombre)                                                                                          \
    X(indicevariable)                                                                                        \
    X(indicelocale)                                                                                          \
    X(element2nombre)                                                                                        \
    X(element2variable)                                                                                      \
    X(element2locale)                                                                                        \
    X(plus)            /* the value and the element read beside it, in the order of VEXO_OPERATEURS */       \
    X(moins)                                                                                                 \
    X(fois)                                                                                                  \
    X(divise)                                                                                                \
    /* A statement's last move. */                                                                           \
    X(si)              /* IF: on, or at saut */                                                              \
    X(siretest)        /* the same, setting the re-test position (adresse) */                                \
    /* The numbers tested by an IF of several numbers and by ENDLOOP D: whether every one must hold (tous),  \
       the first one's test, each other one's, then the statement's last move on the result. */              \
    X(mode)            /* tous = valeur != 0 */                                                              \
    X(drapeau)         /* tous = the value, truncated into 0 .. 1, is 1 (ENDLOOP D's flag) */                \
    X(premiertest)     /* tenu = the value is not 0 */                                                       \
    X(cumul)           /* tenu = tenu and (tous) or (else) the value is not 0 */                             \
    X(sitenu)          /* IF: on when tenu, else at saut */                                                  \
    X(sitenuretest)    /* the same, setting the re-test position (adresse) */                                \
    /* An IF whose walk tests ELSEIF: its own test (on at saut, its next step, when tenu), then each         \
       ELSEIF's (at saut, the step after it, when tenu), then none held (at saut, where the walk stops). */  \
    X(sisinon)                                                                                               \
    X(sisinonretest)   /* the same, setting the re-test position (adresse) */                                \
    X(sicandidat)      /* adresse: the ELSEIF's rank in the walk, from 1 */                                  \
    X(sinonrien)                                                                                             \
    X(versvariable)    /* the value into the variable at adresse */                                          \
    X(verslocale)      /* into the local at offset adresse */                                                \
    X(verselement)     /* into the element read before the value */                                          \
    X(compte)          /* a statement that does nothing but go on */                                         \
    X(sauter)          /* ELSE and the like: at saut */                                                      \
    X(sortir)          /* EXITLOOP: the loop closed, the passes ended */                                     \
    X(fin)             /* the ENDLOOP F */                                                                   \
    X(finA)            /* the ENDLOOP A */                                                                   \
    X(finC)            /* the ENDLOOP C */                                                                   \
    X(finD)            /* the ENDLOOP D: the next pass when tenu */                                          \
    /* The parts of an expression other than a chain of joined steps: a value kept aside (k) and joined to       \
       the value by an operator or a comparison, elements whose index is the value, a minus. */              \
    X(prendre)         /* the value = the element read beside it */                                          \
    X(garder)          /* k = the value, the next part worked out in the value */                            \
    X(oppose)          /* the value = -the value */                                                          \
    X(elementvaleur)   /* the value = the element of one index, the value (adresse: the array's name) */     \
    X(element2valeurnombre) /* the value = the element of two indices, the value and index (the literal,     \
                               variable or local) */                                                         \
    X(element2valeurvariable)                                                                                \
    X(element2valeurlocale)                                                                                  \
    X(elementpile)     /* the value = the element of two indices, k and the value */                         \
    X(avecplus)        /* the value = k op the value, in the order of VEXO_OPERATEURS */                     \
    X(avecmoins)                                                                                             \
    X(avecfois)                                                                                              \
    X(avecdivise)                                                                                            \
    X(entreegal)       /* the value = k test the value, in the order of VEXO_COMPARAISONS */                 \
    X(entredifferent)                                                                                        \
    X(entreinferieur)                                                                                        \
    X(entresuperieur)                                                                                        \
    X(entreinfegal)                                                                                          \
    X(entresupegal)                                                                                          \
    X(destination)     /* the element just read kept as the destination of a value that reads elements */   \
    X(versdestination) /* the value into the element kept */                                                \
    X(limite)          /* the limit of an ENDLOOP F of worked-out numbers = the value */                     \
    X(finF)            /* that ENDLOOP F, its step the value */                                              \
    X(finFnombre)      /* the same, its limit the value and its step the literal valeur */                  \
    X(siun)            /* IF of one number that tests nothing on its walk: on when the value is not 0, else  \
                          at saut */                                                                         \
    X(siunretest)      /* the same, setting the re-test position (adresse) */                                \
    X(valeurelementnombre) /* the value = the element of one index (index: the literal, variable or local;   \
                              adresse: the array's name) */                                                  \
    X(valeurelementvariable)                                                                                 \
    X(valeurelementlocale)                                                                                   \
    X(tracer)          /* where the last element read lies kept with the statement (a value that reads      \
                          elements, before its last move) */                                                 \
    /* A handler's letter of numbers (lettrenombres): each number worked out into the value and handed to    \
       the letter (index: its place in tabargs), kept whole or truncated, then the letter's routine called   \
       (index: the letter in lettresnombres; valeur: ptrinstr for it), its result into nothing, a named      \
       variable or a local (adresse). */                                                                     \
    X(argument)                                                                                              \
    X(argumentcoupe)                                                                                         \
    X(argumentvariable) /* the same of a named variable (adresse) read into the value */                     \
    X(argumentvariablecoupe)                                                                                 \
    X(argumentnombre)  /* a literal, as handed (valeur), but the last number of a letter with no result     \
                          (whose value the letter leaves) */                                                 \
    X(lettre)                                                                                                \
    X(lettrevariable)                                                                                        \
    X(lettrelocale)                                                                                          \
    X(verifier)        /* the letter's first move: its handler still the one that declared it (saut: the     \
                          code; index: the letter in lettresnombres), of the same truncation (adresse bit    \
                          0: truncated); valeur: its first byte + 4. For a MEMORY letter whose first two or  \
                          three numbers are literals: their count in adresse >> 1, the check handing them    \
                          from their argumentnombre moves right after it, which it skips */                  \
    X(arreter)         /* a statement the passes do not run: they stop before it, which runs on its own */   \
    X(bornes)          /* before the ENDLOOP F of numbers of a loop that holds letters or a LOOP E: its      \
                          limit and step handed as the statement hands them (tabargs) */                     \
    X(argumentlogiciel) /* argumentcoupe and argumentvariablecoupe truncating without the processor's        \
                           rounding instruction (chosen when decoding) */                                    \
    X(argumentvariablelogiciel)                                                                              \
    /* A letter of pixels (vexo_lettrespixels.h; saut: its number in lettrespixels), as lettrevariable,      \
       lettrelocale and lettre, reading or writing the pixel itself when it finds it. */                     \
    X(pixelvariable)                                                                                         \
    X(pixellocale)                                                                                           \
    X(pixelpose)                                                                                             \
    /* The loop letters (saut: the instruction's code, whose handler must still be the loop's). */           \
    X(compteversvariable) /* LOOP C: the loop's count into the variable at adresse */                        \
    X(compteverslocale)   /* into the local at offset adresse */                                             \
    X(signet)          /* LOOP F: the bookmark of the value (its number) set after the statement (adresse) */ \
    X(finBvariable)    /* ENDLOOP B: the count into the variable at adresse, then as finA */                 \
    X(finBlocale)      /* into the local at offset adresse */                                                \
    X(finE)            /* ENDLOOP E: the count from the value, then as finC */                               \
    X(verifierboucle)  /* LOOP E's first move: its handler still the loop's (saut: the code) */              \
    X(bond)            /* LOOP E, its flag, mode and bookmark in tabargs, its test in tenu: on (adresse: the \
                          position after it), or at the loop's start, or at saut (the first move of the step \
                          at position index), or out of the passes wherever else the bookmark leads */       \
    X(deposer)         /* a number of a letter of pixels worked out before it: the value where the letter    \
                          reads it (index: the number) */                                                    \
    X(reprendre)       /* the first move of a loop that holds a LOOP E: where a LOOP E leads that finds no   \
                          bookmark set, the loop's start, as the ENDLOOP sets it when it goes back */       \
    /* A built-in function that acts on nothing but its numbers (index: the function, as Calcul::fonction1   \
       and fonction2 hold it). */                                                                            \
    X(fonction1)       /* the value = the function of the value */                                           \
    X(fonction2nombre) /* the value = the function of the value and valeur */                                \
    X(avecfonction)    /* the value = the function of k and the value */                                     \
    /* A third value: k kept under it (k2), and taken back once k is used. */                                \
    X(garderdeux)      /* k2 = k, k = the value, the next part worked out in the value */                    \
    X(relever)         /* k = k2 */                                                                          \
    /* A loop inside the loop whose statements are steps of its own (Geste::ouvre). */                       \
    X(ouvrir)          /* its LOOP: the loop opened (valeur: its count), restarting at adresse */            \
    X(bouclerC)        /* its ENDLOOP C or A: the loop closed on a count of 0, else (of an A, index 1, its   \
                          count less 1) on at saut; of an ENDLOOP D (index bouclerDdedans), its flag and     \
                          tests read and its last number's value kept (deposer) before it, the count 0       \
                          first when they failed */                                                          \
    X(quitter)         /* its EXITLOOP: the loop closed, on at saut */                                       \
    X(appeler)         /* a CALL A of plain numbers whose block the passes run as their own steps when it    \
                          is of the kinds they run (appelerenligne), else stop before as arreter */      \
    /* A number of an IF of several numbers that compares an element with a literal (valeur), read from its  \
       array's head held while the passes run (vexo_controleselements.h), in place of the moves of that number and  \
       of its test (index: the index's variable or local; adresse: the array's name; saut: what the test     \
       is and leaves, vexo_controleselements.h). */                                                                 \
    X(testelement)     /* the element of one index */                                                        \
    X(testelement2)    /* the element of two indices, the value and index */                                 \
    X(bondelements)    /* bond of a LOOP E whose last number reads elements, where the last element read     \
                          lies kept first (set after the moves are made: vexo_boucles.cpp) */
// clang-format on

enum class Mouvement : uint8_t {
#define VEXO_MOUVEMENT_ENUM(nom) nom,
    VEXO_MOUVEMENTS(VEXO_MOUVEMENT_ENUM)
#undef VEXO_MOUVEMENT_ENUM
};
// The index of the bouclerC of an ENDLOOP D (Geste::finDdans).
inline constexpr int32_t bouclerDdedans = 2;
struct MouvementCorps {
    Mouvement sorte;
    uint8_t etape; // its statement's step
    uint16_t saut; // si, sauter: where the run goes on when it jumps
    int32_t adresse;
    int32_t index;
    double valeur;
};

// The indentations of a loop, but its first step's and the one before its
// ENDLOOP, have no step of their own: each is a Mouvement::compte of the
// spare step `nombre` (adresse: its statement) before the moves of the step
// after it, which the passes run as the run loop counts it (the watch
// after it goes on after it), and a step that nothing runs follows the
// ENDLOOP's in Forme::etapes.
struct Corps {
    uint32_t premiere;   // its first step in Forme::etapes; the last one is the ENDLOOP
    uint16_t nombre;     // steps
    uint16_t debut;      // the loop's first statement
    uint32_t mouvements; // its first move in Forme::mouvements
    uint32_t fin;        // the first move of its ENDLOOP, from `mouvements` on
};
// The steps of a loop's body that the passes run at most, its ENDLOOP among
// them (a longer body runs on the run loop); those of etapescourtes steps
// at most by the passes of every kind, the others by passes of their own
// (vexo_passeslongues.cpp), which keep more values on their stack.
inline constexpr int etapesmax = 64;
inline constexpr int etapescourtes = 32;

// The numbers of a CALL A or a RETURN A of the short kinds (literals,
// locals, named variables, chains of steps joined to literals and locals),
// worked out once into steps that the call or return runs straight on
// (vexo_courts.h).
struct PasCourt {
    uint8_t sorte;      // rapide::Court
    Apres apres;        // on the last step: adrdest after the numbers (aucune: as before)
    uint8_t expression; // on the last step: an expression is among the numbers (2: the last one
                        // read reads elements)
    uint8_t type;       // on the last step: typeoperande after them
    int32_t index;      // a local's 8 n, a variable's value area, a joined step (in Forme::rapides), a
                        // written local's offset; on the last step, adrdest's place
    union {
        double valeur; // a literal
        struct {
            int32_t locale;   // the local that adrlocale names after them (8 n), -1 none, -2 the last
                              // element read
            int32_t variable; // adrvariable after them
        } lu;                 // on the last step
    };
};

// A statement of a called block worked out for the routine that runs such
// statements at once (rapide::blocappel, vexo_blocappel.h): its shape.
// copie: a local into another; calcul: a local given MOD, MAX or MIN of
// two locals; autre (a CalculAutre in op): ENT, FIX, ABS or SGN of a plain
// operand and a step joined to it (`FIX(V1 / V2)`), a plain operand and a
// bracket of two (`V1 - (V3 * V2)`), a chain of joined steps (`MOD(V1, 3)
// + 2`), three plain terms or more (`V1 * 3 + V2 + s`); affectation: a
// local given one or two plain operands; sill, siln: an IF that compares
// two locals, a local and a literal; si: two plain operands of any kinds; saut: ELSE,
// ELSEIF and the like met in the flow; rendu: a RETURN A of numbers that
// have their steps and read no element: of one that retourparetapes reads
// itself (retourplat, retourcalcul) or of others (rendreautres); sichaine:
// an IF of two plain operands compared whose walk tests ELSEIFs of the
// same; choix: CHOICE C of a
// plain position into a local from a list of literals, as its direct
// routine runs it; feuille: a CALL A of a literal script and plain numbers
// into a block whose only statement is a RETURN A of a short number that
// reads its own locals (a leaf), the call, the SUBROUTINE and the RETURN
// run as the run loop runs them; boucle: a LOOP G whose loop of one
// assignment of two plain terms into a local, closed by an ENDLOOP F into a
// local, runs all its passes at once (boucleFcourte), the three statements
// run as the run loop runs them; boucleA: the same of a LOOP A of a plain
// count closed by its ENDLOOP A (boucleAcourte); recursion: a block that
// calls itself by CALL B, run from its first statement by blocrappele
// (vexo_rappels.cpp), only ever its first step, which blocappel hands over
// before its dispatch (no label of its own); bouclerendue: the same of a
// block of assignments of literals and locals into locals, a boucle that
// reads none of them in its count, limit or step, then a RETURN A of one
// local or literal or of a local and a literal joined, run by a routine of
// its own from the block's first step (the assignments counted in its
// `issues`), before blocappel's dispatch.
enum class PasBloc : uint8_t {
    aucun,
    finsi,
    copie,
    calcul,
    sill,
    siln,
    affectation,
    si,
    saut,
    rendu,
    sichaine,
    choix,
    feuille,
    boucle,
    boucleA,
    autre,
    recursion,
    bouclerendue
};

// The shapes of PasBloc::autre (its op); autrenommee an assignment of
// plain operands into a named variable (its place in l.cible).
enum CalculAutre : uint8_t { autrefonction = 3, autrecrochet, autrechaine, autretermes, autrenommee };

// One statement worked out for that routine (Forme::etapesblocs). Its plain
// operands, a and b (an IF's two compared), each a literal (va, vb), a named
// variable (its value area) or a local (its offset from the locals' base).
struct EtapeBloc {
    PasBloc sorte = PasBloc::aucun;
    uint8_t op = 0;                 // an assignment's second operand's operator (1 to 4), 0 when it has one;
                                    // calcul: 0 MOD, 1 MAX, 2 MIN; autre: a CalculAutre; rendu: its
                                    // steps' PasCourt::type
    uint8_t issues = 0;             // an IF: the outcomes of its comparison for which it holds (1 below, 2
                                    // equal, 4 above, 8 unordered)
    uint8_t type = 0;               // the typeoperande it leaves, with adrvariable `variable` (an IF, an
                                    // assignment into a local)
    uint8_t genrea = 0, genreb = 0; // 0 a literal, 1 a named variable, 2 a local
    bool destbase = false, localebase = false; // dest and locale from the locals' base
    uint16_t apres = aucunenonce;  // an IF: the statement the run goes on at when it does not hold; saut:
                                   // where it goes on
    Sorte origine = Sorte::octets; // the statement's kind as decoded (Sorte::premierbloc replaces it)
    uint8_t tests = 0;             // sichaine: the ELSEIFs its walk tests, from premiertest
    struct Lieux {
        int32_t cible = 0; // an assignment's destination (a local, a loop's too); an IF's re-test position
        int32_t dest = 0, locale = 0, variable = 0; // the places it leaves in adrdest, adrlocale, adrvariable
        int32_t suivant = 0; // ptrinstr after it (an IF: when it holds; saut: where it goes on)
        int32_t arret = 0;   // an IF: ptrinstr when it does not hold; boucle: ptrinstr after the LOOP
    };
    // The leaf a call goes into, as found while the forms are those of
    // `generation`: its live form's place in formesvivantes (-1 when it is
    // not a leaf) and the place there of its RETURN, the statement after
    // the SUBROUTINE that holds the call's key; the script `appelant` that
    // made the call and its live form's place.
    struct Feuille {
        uint32_t generation;
        int16_t appelant;
        int16_t forme, formeappelant;
        uint16_t retour;
    };
    union {
        Lieux l{};
        // rendu: the statement the run loop goes on at after it, the RETURN
        // itself of the kind that returns, as an ENDSUB does, once its
        // numbers are written.
        Enonce retour;
        // feuille: the leaf the call goes into.
        mutable Feuille feuille;
    };
    int32_t a = 0, b = 0;    // rendu: a its first step (in Forme::courts); feuille: a the count of the
                             // call's numbers, b the first (in Forme::operandes)
    int32_t premiertest = 0; // sichaine: the first of those ELSEIFs' steps, after the statements' (an
                             // ELSEIF's: suivant and apres where the run goes on when it holds);
                             // feuille: the script called; boucle: the LOOP's count (in
                             // Forme::operandes), the ENDLOOP's limit and step at l.dest, its local at
                             // l.locale, ptrinstr after it at l.suivant (boucleA: the count, and the
                             // places that the assignment leaves at l.dest and l.locale); autre: its
                             // first joined step (in Forme::rapides) or its first term (in
                             // Forme::operandes), the terms' count in `a`, a bracket's operator (as
                             // operer numbers it) in `b`
    double va = 0, vb = 0;
};
static_assert(sizeof(EtapeBloc) <= 64, "a step a line");
static_assert(sizeof(Enonce) == sizeof(EtapeBloc::Lieux));

struct Forme {
    int32_t tete = 0;   // position of the script's head
    int32_t taille = 0; // bytes covered, from the head to the closing byte inclusive
    int16_t numero = 0;
    bool vivante = true;
    // When a CHOICE B seeks among literals (rapide::litterauxchoix), the
    // size of textes as decoded: textes[pliees + k] is then textes[k]
    // through the table of small letters (appended once); else 0.
    uint32_t pliees = 0;
    std::vector<Enonce> enonces; // in the order of the bytes; the last one is the closing byte
    std::vector<Operande> operandes;
    std::vector<uint16_t> indices;   // statement number by offset from the head, or aucunenonce
    std::vector<uint16_t> blocs;     // the SUBROUTINE statements, in order
    std::vector<uint16_t> marqueurs; // the MARKER statements, in order
    std::string textes;
    std::vector<PasCalcul> calculs;
    std::vector<PasCalcul> rapides;
    std::vector<Expression> expressions;
    std::vector<int32_t> verifs; // the value areas of the variables of each expression
    std::vector<Saut> sauts;
    std::vector<uint32_t> candidats;
    std::vector<EtapeCorps> etapes;
    std::vector<MouvementCorps> mouvements;
    std::vector<Corps> corps;
    std::vector<PasCourt> courts;
    // Each statement as the routine that runs a called block's statements
    // takes it (vexo_blocappel.h); empty when no block's first statement is
    // one it takes.
    std::vector<EtapeBloc> etapesblocs;
    // Each loop's moves as the passes run them while the assignments' filter
    // is on (vexo_passesfiltrees.cpp: filtrerboucles), loop c's Corps at
    // corpsfiltres[c] (of no steps when those passes refuse it), its moves in
    // mouvementsfiltres; empty before the decoding makes them.
    std::vector<Corps> corpsfiltres;
    std::vector<MouvementCorps> mouvementsfiltres;

    // The statement that starts at pos, or aucunenonce.
    uint16_t indice(int32_t pos) const
    {
        const auto d = static_cast<uint32_t>(pos - tete);
        return d < indices.size() ? indices[d] : aucunenonce;
    }
    std::size_t octetsutilises() const;
};

// The kind the statement s of form g was decoded to: the first statement of
// a loop or a block that a routine of its own runs is marked
// Sorte::premierbloc in the run, its kind as decoded kept by its step.
[[gnu::always_inline]] inline Sorte sortedorigine(const Forme& g, const Enonce& s)
{
    return s.sorte == Sorte::premierbloc
               ? g.etapesblocs[static_cast<std::size_t>(&s - g.enonces.data())].origine
               : s.sorte;
}

// The handlers' letters of numbers (installerlettrenombres), with their
// instruction code; the number of the one of (code, lettre), or -1.
struct LettreNombresCode {
    LettreNombres l;
    uint8_t code;
};
extern std::vector<LettreNombresCode> lettresnombres;
int lettrenombres(uint8_t code, uint8_t lettre);

// True when the joined steps c (`nombre` of them, with Calcul::fin) are of
// the shapes that the passes of loops work out: plain operands and the steps joined to them, minus signs,
// elements of plain or worked-out indices of one or two, functions, and
// three values at most at a time joined two by two by an operator, a
// function, a comparison or an element of two indices (no deeper
// brackets). A function that acts is left out with its expression
// (Expression::effets).
bool formeparties(const PasCalcul* c, int nombre);

// True when the assignment s, followed by ENDLOOP F of numbers, is of a
// shape whose loop, when it holds s alone, is run pass after pass.
bool boucleseule(const Forme& f, const Enonce& s);

// Enonce::court of the assignment e (Sorte::affectationcalculee or
// affectationelement): its shape among those that vexo_elementscourts.h
// works out, or 0.
uint8_t formecourte(const Forme& f, const Enonce& e);

// Marks the ENDLOOP F of numbers whose loops are run pass after pass
// (Sorte::endloopFcorps) and works out their steps.
void construirecorps(Forme& f);
// The same, and the loops that an IF G closes from its IF
// (Sorte::refaitcorps) among them.
void construireboucles(Forme& f);
// Then the moves of a CALL A of plain numbers among their steps, which the
// passes stop before, made those of a call they may make themselves
// (Mouvement::appeler: vexo_passes.cpp). (Apart from construirecorps: in
// the calls' routines, it moves none of the decoder's.)
void marquerappels(Forme& f);
// True when the passes decide the condition of the CALL D, E, F or G e
// themselves, its numbers of the plain shapes of the run loop's road
// (vexo_appelssi.h): they go on after it when it does not hold, so that
// its step lies in a branch they may jump over (a call whose block they do
// not run gives its loops back to the run loop).
bool appelsipasses(const Enonce& e);
// True when the step k of the steps of a loop is such a call and the
// passes decide it there: the loop is ended by an ENDLOOP F of numbers or
// an ENDLOOP A (which the run loop may take back) and none of its
// assignments lies in a branch (each runs at each pass: what a call's block
// leaves of its last assignment and what an assignment of the loop leaves
// are then left in the order they last ran).
bool appeldecide(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, std::size_t k);
// True when the ENDLOOP of those steps hands its limit and step in tabargs
// at each pass for a call among them that appeldecide takes, or a LOOP E,
// which write them (as letters do).
bool bornesdues(const Forme& f, const EtapeCorps* etapes, std::size_t nombre);
// True when the step k of the steps of a loop is a CALL A that the passes
// may make themselves at each pass, in no branch a step may jump over: of
// numbers plain or that have their steps, the loop ended by an ENDLOOP F of
// literal numbers (which hands them in tabargs at each pass: bornesdues).
// A block they do not run gives its loop back to the run loop
// (refuserappel).
bool appelparpasse(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, std::size_t k);
// The same, or a CALL A of those numbers in a loop closed by ENDLOOP A
// (whose count the loop keeps: it writes no tabargs), in no branch, or a
// CHOICE C that the passes make at each pass (choixdanslespasses).
bool appelAparpasse(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, std::size_t k);
// True when the step k of those steps is STACK B, G, H or I of plain
// numbers (literals, named variables, locals) and, for H, I and B, a
// destination that is a named variable or a local, run by its direct
// routine, in no branch, in a loop that ENDLOOP F of literal numbers or
// ENDLOOP A closes and whose every other step the passes would stop before
// is such a statement too: the passes make it at each pass as a call
// (Mouvement::appeler: formuleenligne runs it as the run loop does,
// laisserapart leaves what it left). Made calls by marquerpiles, the
// decoding's last mark (from ouvrirlongues). (Both after all the code.)
bool pileparpasse(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, std::size_t k);
void marquerpiles(Forme& f);

// Builds the decoded form of the script whose head is at `tete`.
void decoderforme(Forme& f, int32_t tete);

// ---- The forms of the store.
// Decoding on (the default) or off: off, every statement runs from its bytes.
void activerdecodage(bool actif);
bool decodageactif();
// Bumped whenever a form is dropped; a holder of a Forme* looks again after
// any call that may write into the engine memory.
extern uint32_t generationformes;
// The live form of directory entry i, or nullptr; formede builds it when
// needed, for the script whose head is at `tete`.
extern Forme* formesvivantes[nbentreesscripts];
Forme* construireforme(int i, int32_t tete);
// The live form of the script of number `numero` in the store, or nullptr.
inline Forme* formevivante(int numero)
{
    return numero >= 10 && numero <= dernierscript && numero / 10 <= nbscripts
               ? formesvivantes[numero / 10 - 1]
               : nullptr;
}
inline Forme* formede(int32_t tete)
{
    const int numero = mot16(tete + EnteteScript::numero);
    if (numero < 10 || numero > dernierscript)
        return nullptr;
    Forme* f = formesvivantes[numero / 10 - 1];
    return f && f->tete == tete ? f : construireforme(numero / 10 - 1, tete);
}
// The live form with a statement at pos, or nullptr.
Forme* formeen(int32_t pos);
// Memory held by the live forms, in bytes.
std::size_t tailleformes();
// True when the locals at baselocales are those of a script in the store,
// so that writing them cannot touch compiled statements.
bool localessures();

} // namespace Vexo
#pragma GCC visibility pop
