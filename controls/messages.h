// The message boxes that the controls show. Tests put a recorder in place
// of the real box, which would wait for the user.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace controls
{

enum class IconeMessage { Critique, Exclamation, Information };

// Shows a box with an OK button, titled with the application's title.
void boiteMessage(std::string_view texte, IconeMessage icone);

// Replaces the box (an empty function puts the real box back).
void remplacerBoiteMessage(std::function<void(const std::string& texte, IconeMessage icone)> f);

} // namespace controls
