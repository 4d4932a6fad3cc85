// The toolbars, tool-box bars and tab strips: what TOOLBARLIST, TOOLBARICON,
// TOOLBOXBAR, TABSTRIP and TABSTRIP2 share beyond the gadget frame. Their
// tags' blocks run up to 65,535 and reach the script as they are.
#pragma once

#include <string>

#include "script/gadgets/cadregadget.h"

namespace Vexo::barres
{

// Calls a block from the statement, as its last step: nothing for script
// 0; otherwise the statement is stepped over and the script (in tens) is
// called with V0 = block (a 16-bit number, or 32768..65535 as it is).
// True when the call was made: the handler returns at once.
bool appeler(double script, double bloc);
// The same with a tag "script:block" (nothing for an empty tag).
bool appeler(const std::string& tag);

// The back colour of every toolbar of the window (TOOLBARLIST F,
// TOOLBARICON T): the toolbars there now, and those made later, until the
// next change (it outlives the run). False when it is no colour.
bool fondbarres(double couleur);
// The colour last given (none yet: the toolbars keep their own).
bool fondbarresdonne(gdi::Couleur& c);

} // namespace Vexo::barres
