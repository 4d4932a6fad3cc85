// The modules of lib/tarvo (beside the executable's bin/, or tests/ in a
// build) that hold heavy libraries (the web engine, the code editor, the
// chart, the media back-end), so that no executable maps them before
// something needs them.
#pragma once

#include <QLibrary>

namespace modules
{

// What the function `fabrique` of the module `fichier` (a file name in
// lib/tarvo), loaded by `module`, answers. Null, with one line on the
// standard error ("<nom> indisponible : why"), when the module cannot be
// loaded or answers nothing.
void* charger(QLibrary& module, const char* fichier, const char* fabrique, const char* nom);

// The same, as the module's interface, loaded at the first call only.
template <class Interface> Interface* charge(const char* fichier, const char* fabrique, const char* nom)
{
    // Never unloaded nor deleted: the objects the module made live on.
    static QLibrary* const module = new QLibrary();
    static Interface* const m = static_cast<Interface*>(charger(*module, fichier, fabrique, nom));
    return m;
}

} // namespace modules
