// CONDITION F, I, K and L from their decoded form: the routines of their
// statements whose texts compared are literals, text variables or text
// locals (vexo_conditionstextes.cpp), and those of any statement of theirs,
// which hand those to the former and run the ones with elements of text
// tables among their texts compared (vexo_conditionselements.cpp). Each
// answers as a letter's decoded routine does (OperandesDecodes).
#pragma once

#include "script/interpreter/vexo_lettres.h"

#pragma GCC visibility push(hidden)
namespace Vexo
{
bool lettreFtextes(const OperandesDecodes& o);
bool lettreItextes(const OperandesDecodes& o);
bool lettreKtextes(const OperandesDecodes& o);
bool lettreLtextes(const OperandesDecodes& o);
bool lettreFdecodee(const OperandesDecodes& o);
bool lettreIdecodee(const OperandesDecodes& o);
bool lettreKdecodee(const OperandesDecodes& o);
bool lettreLdecodee(const OperandesDecodes& o);
// F, H and L of plain numbers into a named text variable and I and K of
// plain numbers run by the run loop from their decoded statements without the
// walk of their shapes (LettreVerifiee), and their direct routines.
bool lettreFverifiee(const Forme& f, const Enonce& e, const Operande* o);
bool lettreHverifiee(const Forme& f, const Enonce& e, const Operande* o);
bool lettreIverifiee(const Forme& f, const Enonce& e, const Operande* o);
bool lettreKverifiee(const Forme& f, const Enonce& e, const Operande* o);
bool lettreLverifiee(const Forme& f, const Enonce& e, const Operande* o);
void lettreFdirecte(const Forme& f, const Enonce& e, const Operande* o);
void lettreHdirecte(const Forme& f, const Enonce& e, const Operande* o);
void lettreIdirecte(const Forme& f, const Enonce& e, const Operande* o);
void lettreKdirecte(const Forme& f, const Enonce& e, const Operande* o);
void lettreLdirecte(const Forme& f, const Enonce& e, const Operande* o);
// Those routines given to the letters F, H, I, K and L installed before.
void installerlettresverifiees();
// The routines of the twins of D and H whose numbers read elements
// (installerlettreelements): true once the statement ran; false, nothing
// changed, when one of its operands cannot be read here (the letters'
// decoded routines, which the run loop then tries, refuse it too).
bool lettreDchoisie(const Forme& f, const Enonce& e, const Operande* o);
bool lettreHchoisie(const Forme& f, const Enonce& e, const Operande* o);
} // namespace Vexo
#pragma GCC visibility pop
