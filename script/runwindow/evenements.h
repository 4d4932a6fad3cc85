// The element events of the run-time window: each reacts to the one user
// action that counts as its element's event, reads the element's event
// tag, remembers what the program may ask about the action afterwards, and
// hands the script and block to the event runner. The factories
// (fabriques.cpp) bind them to the control arrays.
#pragma once

#include <cstdint>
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
// The same for the bars' and tabs' tags, whose blocks 32768..65535 reach
// the script as they are.
void tirerlarge(const std::string& etiquette);
// A tag's block as those tags keep it: a 16-bit number or 32768..65535;
// false (0) for any other value.
bool bloclarge(double bloc, int32_t& b);
// A change of a scroll bar, up-down button or folder list: nothing before
// the window's first activation (values the load run sets fire nothing).
void tirerapresactivation(const std::string& etiquette);
// Selection-first handlers: nothing when the element's current text is empty.
void tirersiselection(const std::string& selection, const std::string& etiquette);

// The tag of a drive or folder list: the link, ":", then the event tag.
// The link is the number before the first ":" (0 for none); k from 1 names
// list k - 1 of the next kind on the same surface.
int lienetiquette(const std::string& etiquette);
// The event tag after the link (empty when the tag has no ":").
std::string evenementlien(const std::string& etiquette);

// Drive lists: the empty list takes the data drive; the link sets the
// folder list of the same surface (and its file list), then the event tag
// after the link fires.
void cliclecteur(int genre, int index);
// Folder lists: after activation, the link sets the file list of the same
// surface, then the event tag after the link fires.
void changedossier(int genre, int index);
// Own tab strips: the tab's event from the tab table; a tab without one
// closes the message panel.
void cliconglet(int genre, int index);
// Tool-box bars: the bar or item memories, then the bar's or item's tag.
void barrechoisie(int genre, int index, controls::cToolBoxBar& barre);
void elementclique(int genre, int index, const controls::cToolItem& element);

// Icon toolbars (kinds 13, 14): the button's number is kept as the
// toolbar's last click, then the button's tag fires.
void boutonclique(int genre, int index, int bouton);
// Toolbars with menus (19, 20): the chosen entry's tag fires.
void entreechoisie(int genre, int index, int bouton, int entree);
// Tree views (57, 58): the clicked node's tag when the tree's node switch
// is on, else the tree's own tag.
void noeudclique(int genre, int index, int noeud);

} // namespace Vexo::evenements
