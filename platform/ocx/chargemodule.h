// The modules of lib/tarvo (beside the executable's bin/, or tests/ in a
// build) that hold the controls' heavy libraries, so that no executable
// maps them before a control needs them.
#pragma once

namespace ocx
{

// What the function `fabrique` of the module `fichier` (a file name in
// lib/tarvo) answers; the module stays loaded for the rest of the process.
// Null, with one line on the standard error ("<nom> indisponible : why"),
// when the module cannot be loaded or answers nothing.
void* chargerModule(const char* fichier, const char* fabrique, const char* nom);

// The same, as the module's interface, loaded at the first call only.
template <class Interface> Interface* moduleCharge(const char* fichier, const char* fabrique, const char* nom)
{
    static Interface* const m = static_cast<Interface*>(chargerModule(fichier, fabrique, nom));
    return m;
}

} // namespace ocx
