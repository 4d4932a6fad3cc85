// The tool windows in the main window's state for tests (TARVO_ETAT):
// while a tool is open it adds a block under its form name, with its
// window's rectangle, its visible named controls in the main window's form
// and the fields its own writer adds.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QRect>

#include <functional>
#include <string>

namespace forms
{
class Form;
}

namespace Module1
{

// The tool's block is written while its window shows; `remplir` adds its
// own fields. A second call for the same window replaces the writer.
void inscrireblocoutil(forms::Form& fenetre, std::function<void(QJsonObject&)> remplir);
void retirerblocoutil(forms::Form& fenetre);

// A row as the state lists it: its text and its rectangle on the screen.
QJsonObject ligneetat(const std::string& texte, const QRect& ecran);

// Asks for the state to be written again once the program is idle, for a
// change that came without input (a list filled, a walk ended); with
// `maintenant`, writes it at once (a change seen while a handler runs).
void etatachange(bool maintenant = false);

} // namespace Module1
