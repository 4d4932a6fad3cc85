// MATHTOOLS: its handler, and its letter D run from the decoded form.
#pragma once

namespace Vexo
{

void installermathtools();

// W's result of the four numbers in tabargs (width, operation, operands):
// on the straight roads of 8 and 16 bits, and by the general one.
double bitsWproches();
double bitsWloin();

struct Forme;
struct Enonce;
struct Operande;
// D's statement as its letter's decoded routine runs it (mathtools.cpp),
// for directD (textesformules.cpp), which runs the commonest ones itself.
void generalD(const Forme& f, const Enonce& e, const Operande* o);
void directD(const Forme& f, const Enonce& e, const Operande* o);

} // namespace Vexo
