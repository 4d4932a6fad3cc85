// MATHTOOLS' settings letters (L, N, O, P, R, S, T, U, V) run from their
// decoded statements (reglages.cpp).
#pragma once

#pragma GCC visibility push(hidden)
namespace Vexo
{

// Installs them, after the handler.
void installerreglages();

} // namespace Vexo
#pragma GCC visibility pop
