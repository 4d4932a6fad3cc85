// The tool windows in the main window's state for tests (TARVO_ETAT):
// while a tool is open it adds a block under its form name, with its
// window's rectangle, its visible named controls in the main window's form
// and the fields its own writer adds.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QRect>

#include <functional>
#include <optional>
#include <string>

class QToolButton;

namespace controls
{
class ToolBoxBarCtl;
struct tToolBoxBar;
struct tToolItem;
} // namespace controls

namespace forms
{
class Form;
}

namespace ocx
{
class Toolbar;
}

namespace Module1
{

// The tool's block is written while its window shows; `remplir` adds its
// own fields. A second call for the same window replaces the writer.
void inscrireblocoutil(forms::Form& fenetre, std::function<void(QJsonObject&)> remplir);
void retirerblocoutil(forms::Form& fenetre);

// A row as the state lists it: its text and its rectangle on the screen.
QJsonObject ligneetat(const std::string& texte, const QRect& ecran);
// `o` with the rectangle `ecran` added (x, y, w, h).
QJsonObject avecplace(QJsonObject o, const QRect& ecran);

// Gives each of the block's controls (its "controles" array, in its order)
// to `completer` with its name, for the fields the tool adds to it.
void completercontroles(QJsonObject& bloc,
                        const std::function<void(const QString& nom, QJsonObject& controle)>& completer);

// A toolbar's buttons that show, in their order (none while the bar does
// not show): caption ("text"), tool tip and rectangle; `plus` adds a tool's
// own fields for a button.
QJsonArray boutonsetat(ocx::Toolbar& barre,
                       const std::function<void(QToolButton& bouton, QJsonObject& ligne)>& plus = {});

// A tool-box bar control's rows while it shows: every bar's header
// ("barre" 1), each followed, for the open bar, by its items that show, cut
// to the items' area. `plus` adds a tool's own fields for a row: the bar's
// number (from 1), the bar and, for an item's row, the item.
using PlusBarre = std::function<void(QJsonObject& ligne, int numero, const controls::tToolBoxBar& barre,
                                     const controls::tToolItem* article)>;
QJsonArray barresetat(controls::ToolBoxBarCtl& controle, const PlusBarre& plus = {});
// Where an item of a tool-box bar shows on the screen, scrolled with its
// bar, its control's corner being at `origine`; none while its centre is
// out of the bar's item area.
std::optional<QRect> placearticle(const controls::tToolBoxBar& barre, const controls::tToolItem& article,
                                  const QPoint& origine);

// The drop-down menu that shows, if one does: its shown entries
// (separators left out), their text without the '&' marks, where they show.
std::optional<QJsonArray> menuouvert();

// Asks for the state to be written again once the program is idle, for a
// change that came without input (a list filled, a walk ended); with
// `maintenant`, writes it at once (a change seen while a handler runs).
void etatachange(bool maintenant = false);

} // namespace Module1
