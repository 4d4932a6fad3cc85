// Shared libraries loaded when first needed, so that a program that never
// uses them does not map them nor what they bring.
#pragma once

#include <dlfcn.h>

namespace bibliotheque
{

// Sets `fonction` to the function `nom` of the loaded library; false when
// it has none of that name.
template <class F> bool trouver(void* bibliotheque, const char* nom, F& fonction)
{
    fonction = reinterpret_cast<F>(dlsym(bibliotheque, nom));
    return fonction != nullptr;
}

// Loads the library `nom` (its soname) and fills a T of its functions
// with `remplir(handle, T&)`, which answers whether it found them all; null
// when the library or one of the functions is missing. The library stays
// loaded. Callers keep the answer in a static of their own, to load once.
template <class T, class R> const T* charger(const char* nom, R remplir)
{
    void* b = dlopen(nom, RTLD_NOW | RTLD_LOCAL);
    if (!b)
        return nullptr;
    static T fonctions;
    return remplir(b, fonctions) ? &fonctions : nullptr;
}

} // namespace bibliotheque
