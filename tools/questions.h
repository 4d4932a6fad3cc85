// The questions the tool windows and their dialogs ask the user: a
// confirmation in the choice box, a text in the prompt.
#pragma once

#include <optional>
#include <string>

namespace forms
{
class Form;
}

namespace Module1
{

// The choice box over `proprietaire` in its two-button layout: `premier`
// and `second` (none given: « Annuler », text 18), `question` above them
// when one is given; true for the first.
bool confirmer(const std::string& premier, forms::Form* proprietaire, const std::string& question = {},
               const std::optional<std::string>& second = std::nullopt);

// The prompt over `proprietaire`, captioned `legende`, started on
// `depart`: the answer (trimmed), none when cancelled.
std::optional<std::string> reponse(const std::string& legende, const std::string& depart,
                                   forms::Form* proprietaire);

} // namespace Module1
