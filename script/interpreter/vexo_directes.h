// The direct index that the run loop's MARKER D, E, H and I of a literal
// code keep of their plans (vexo_marqueur.cpp: recherchedirecte), which the
// passes read as well (vexo_corpsreperes.cpp).
#pragma once

#include "script/interpreter/vexo_forme.h"
#include "script/interpreter/vexo_lecture.h"

#pragma GCC visibility push(hidden)
namespace Vexo
{

// How a search ends. (inconnue: the decoded search leaves it to the byte
// path.)
enum class Issue { trouve, section, absent, inconnue };

namespace rapide
{

// The markers of a literal that a search's plan compares at most.
inline constexpr int marquesplan = 14;

// The search of a number by equality of one statement D, E, H or I, while
// no form changes, from the same locals' base and script: its plan's markers,
// whole numbers from `bas` on, as a direct index (`places`: the plan's
// marker of each number, aucuneplace for none), the number of the last one
// compared, and what follows when none is equal.
struct Directe {
    static constexpr int etendue = 16;
    static constexpr uint8_t aucuneplace = 0xFF;
    const Enonce* e = nullptr;
    uint32_t generation = 0;
    int32_t base = 0;
    int16_t script = 0;
    uint8_t place = 0; // the script's in posretourmarq
    bool valable = false;
    Issue fin = Issue::absent;
    int32_t bas = 0;
    int32_t suite = 0;   // where the run goes on when none is equal
    uint32_t retour = 0; // the script's return (posretourmarq)
    uint8_t nombre = 0;  // the plan's markers
    double dernier = 0;  // the last marker's number
    // The number searched when it is MOD of a variable or a local by a
    // whole literal, with or without a literal added or taken away after it
    // (its operand and step as calculjointde runs them, `plus` what is
    // added), and the place that reading it leaves in adrdest (destapres).
    bool reste = false;
    PasCalcul operande, pas;
    bool ajout = false;
    double plus = 0;
    Apres dest = Apres::aucune;
    int32_t placedest = 0;
    // The one condition of H or I after a literal when it compares a
    // variable or a local, or MOD of one by a whole literal, with a literal
    // (`tenues`: the outcomes for which it holds, as Expression::comparaison
    // has them), and its expression, for what reading it leaves.
    bool condition = false;
    bool conditionreste = false;
    uint8_t tenues = 0;
    double conditionlitteral = 0;
    const PasCalcul* conditionpas = nullptr; // its joined steps, in Forme::rapides
    const Expression* conditionx = nullptr;
    uint8_t places[etendue];
    double valeurs[marquesplan];
    int32_t suivants[marquesplan];
};
// The value of a variable or a local p, as calculjointde reads it (the
// number a search looks for): false for a named variable that holds no
// number.
[[gnu::always_inline]] inline bool lireplain(const PasCalcul& p, const uint8_t* m, int32_t base, double& h)
{
    if (p.sorte == Calcul::variable) {
        if (!genrenumerique(m[p.adresse - 2]))
            return false;
        h = valeurvariable(m, p.adresse);
    } else {
        h = lire8(m, base + p.adresse);
    }
    return true;
}

constexpr std::size_t nombredirectes = 64;
// (On the heap, made once and kept.)
extern Directe* directes;

// What the run loop's search F or G of a literal text by a literal code
// keeps of the statement e (vexo_marqueur.cpp: recherchetextedirecte), the
// same at every search while no form changes, from the same locals' base
// and script: the marker compared last (its place and text), where the run
// goes on and the script's return (0 when none was found), the script's
// place in posretourmarq. False when it keeps nothing valid for e.
struct TexteVu {
    int32_t adrdest;
    uint32_t debut, longueur;
    int32_t suite, retour;
    uint8_t place;
};
bool textevu(const Enonce& e, TexteVu& t);
// The same of a search J or K of a literal text by a literal code of the
// form f, worked out from the plan of the run loop's search: what it
// leaves once its numbers hold.
bool textevucondition(const Forme& f, const Enonce& e, TexteVu& t);
// The same of J and K of an element of a text table, their search made at
// each pass (vexo_marqueur.cpp): the plan, the marker found at a pass, what
// reading the element and comparing a marker leave.
int planelement(const Forme& f, const Enonce& e, uint16_t& depart, int32_t* suivants, Issue& fin,
                int32_t& suite, uint8_t& place);
int marqueelement(const Forme& f, const Enonce& e, uint16_t depart, int code, const Operande& o,
                  int32_t& slot);
int marqueslot(const Forme& f, const Enonce& e, uint16_t depart, int code, const Operande& o, int32_t slot);
// (the markers marqueelement keeps for the slots forgotten: each time the
// passes take a search of an element)
void nouveautourelements();
void laisserelement(const Forme& f, const Operande& o, int32_t slot);
void laissermarqueelement(const Forme& f, const Enonce& e, uint16_t depart, int j);

} // namespace rapide
} // namespace Vexo
#pragma GCC visibility pop
