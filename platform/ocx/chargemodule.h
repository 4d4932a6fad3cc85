// The modules of lib/tarvo (beside the executable's bin/, or tests/ in a
// build) that hold the controls' heavy libraries, so that no executable
// maps them before a control needs them.
#pragma once

#include <QLibrary>

namespace ocx
{

// What the function `fabrique` of the module `fichier` (a file name in
// lib/tarvo), loaded by `module`, answers. Null, with one line on the
// standard error ("<nom> indisponible : why"), when the module cannot be
// loaded or answers nothing.
void* chargerModule(QLibrary& module, const char* fichier, const char* fabrique, const char* nom);

// The same, as the module's interface, loaded at the first call only.
template <class Interface> Interface* moduleCharge(const char* fichier, const char* fabrique, const char* nom)
{
    // Never unloaded nor deleted: the objects the module made live on.
    static QLibrary* const module = new QLibrary();
    static Interface* const m = static_cast<Interface*>(chargerModule(*module, fichier, fabrique, nom));
    return m;
}

} // namespace ocx
