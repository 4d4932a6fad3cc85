// A script module file: the module's code (each parameter written "!" name
// "!"), "####", sixteen rows of four fields each ended by "|" (kind N, T,
// C, F or H; label; placeholder name; "1" when the row is used), then the
// help text ended by "|".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Module1
{

struct LigneModule {
    std::string sorte, libelle, nom;
    bool utilisee = false;
};

struct FicheModule {
    std::string code; // without blanks or line ends at its ends
    std::array<LigneModule, 16> lignes;
    std::string aide;
};

// None when the text has no "####" or starts with it.
std::optional<FicheModule> lirefichemodule(std::string_view texte);
std::string ecrirefichemodule(const FicheModule& fiche);

// A label that would shift the fields after it; its message, "" when it
// may be written.
std::string libelleinterdit(std::string_view libelle);

// The check a declaration passes before it is stored: every used row has a
// name (trimmed) whose placeholder "!" name "!" stands in the script, case
// counted; among the used rows at most 6 of kind C, 1 of F and 1 of H.
// Rows not in use are not looked at.
bool declarationvalide(const std::array<LigneModule, 16>& lignes, std::string_view script);

// The message refusing a record whose labels, names or help would shift
// the fields on reading; "" when it may be written.
std::string ficheinterdite(const FicheModule& fiche);

} // namespace Module1
