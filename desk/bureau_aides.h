// Helpers that the desk shell's files share (frmvexo_bureau_*.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace forms
{
class Form;
}
namespace controls
{
class CoolListBox;
}

namespace Module1::bureau
{

// The choice box in layout 0 (action button above the cancel button),
// modal over `proprietaire`: 7 for the action button, else 6 or 0.
int16_t choix(forms::Form& proprietaire, std::string_view action, std::string_view annuler);
// The prompt, modal: the typed text, trimmed; "" when closed without Enter.
std::string requete(forms::Form& proprietaire, std::string_view legende, std::string_view depart,
                    std::string_view masque = "");

// The text of a desk list's selected row; "" when no row is selected.
std::string selection(controls::CoolListBox& liste);

// Field n (from 0) of a text split at "|"; "" past the last.
std::string champ(std::string_view texte, int n);

// The name, as the folder has it, of the file or folder a Windows-style
// path names (found without regard to case); the path's own last part when
// nothing is there.
std::string nomreel(std::string_view chemin);

// A folder copied (operationcopier) or moved (operationdeplacer) to
// `cible` with all it holds: made there when `cible` does not exist, else
// merged into it, files of the same name replaced.
void fusionnerdossier(const std::string& source, const std::string& cible, int operation);

// Deletes a file when there is one.
void supprimer(const std::string& chemin);

} // namespace Module1::bureau
