// The element events of the run-time window: each reacts to the one user
// action that counts as its element's event, reads the element's event
// tag, remembers what the program may ask about the action afterwards, and
// hands the script and block to the event runner. The factories
// (fabriques.cpp) bind them to the control arrays.
#pragma once

#include <string>

namespace controls
{
class cToolBoxBar;
class cToolItem;
} // namespace controls

namespace Vexo::evenements
{

// The common end of every handler: the tag trimmed (empty: nothing), read
// by the one tag reading, handed to the runner.
void tirer(const std::string& etiquette);
// A change of a scroll bar, up-down button or folder list: nothing before
// the window's first activation (values the load run sets fire nothing).
void tirerapresactivation(const std::string& etiquette);
// Selection-first handlers: nothing when the element's current text is empty.
void tirersiselection(const std::string& selection, const std::string& etiquette);

// Drive lists: the empty list takes the data drive; the link digit sets the
// folder list of the same surface (and its file list), then the tag from
// its third character fires.
void cliclecteur(int genre, int index);
// Folder lists: after activation, the link digit sets the file list of the
// same surface, then the tag from its third character fires.
void changedossier(int genre, int index);
// Own tab strips: the tab's event from the tab table; a tab without one
// closes the message panel.
void cliconglet(int genre, int index);
// Tool-box bars: the bar or item memories, then the bar's or item's tag.
void barrechoisie(int genre, int index, controls::cToolBoxBar& barre);
void elementclique(int genre, int index, const controls::cToolItem& element);

} // namespace Vexo::evenements
