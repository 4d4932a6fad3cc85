// VARIABLE's decoded letters (variable.cpp), and the routines of the
// commonest statements of A, B, C and G, whose numbers are whole literals
// (variablelitterale.cpp), which hand any other statement to them.
#pragma once

#include "script/interpreter/vexo_forme.h"

#pragma GCC visibility push(hidden)
namespace Vexo
{

#define VEXO_LETTRE_VARIABLE_DECLAREE(L)                                                                     \
    bool variable##L(const Forme& f, const Enonce& e, const Operande* o);                                    \
    void variabledirecte##L(const Forme& f, const Enonce& e, const Operande* o);
VEXO_LETTRE_VARIABLE_DECLAREE(A)
VEXO_LETTRE_VARIABLE_DECLAREE(B)
VEXO_LETTRE_VARIABLE_DECLAREE(C)
VEXO_LETTRE_VARIABLE_DECLAREE(D)
VEXO_LETTRE_VARIABLE_DECLAREE(E)
VEXO_LETTRE_VARIABLE_DECLAREE(F)
VEXO_LETTRE_VARIABLE_DECLAREE(G)
VEXO_LETTRE_VARIABLE_DECLAREE(H)
VEXO_LETTRE_VARIABLE_DECLAREE(litteraleA)
VEXO_LETTRE_VARIABLE_DECLAREE(litteraleB)
VEXO_LETTRE_VARIABLE_DECLAREE(litteraleC)
VEXO_LETTRE_VARIABLE_DECLAREE(litteraleG)
#undef VEXO_LETTRE_VARIABLE_DECLAREE
// A, B, C and G installed again with those routines, E, F and H with
// theirs (variableplateE, variableplateF, variableplateH).
// D of literal numbers and a plain text, in place of variableD.
bool variableplateD(const Forme& f, const Enonce& e, const Operande* o);
// D of literal numbers and a text literal, which variableplateD hands on.
bool variablelitteraleDtexte(const Forme& f, const Enonce& e, const Operande* o);
void installerlettresvariablelitterales();

} // namespace Vexo
#pragma GCC visibility pop
