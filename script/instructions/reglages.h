// MATHTOOLS' settings letters (L, N, O, P, R, S, T, U, V) run from their
// decoded statements (reglages.cpp).
#pragma once

#pragma GCC visibility push(hidden)
namespace Vexo
{

// Installs them, after the handler.
void installerreglages();

// (The run loop's, declared in vexo_interne.h, which the files of these
// letters do not include: its inline variables would give them code run at
// the start of every program.)
extern bool nomtableau;

} // namespace Vexo
#pragma GCC visibility pop
