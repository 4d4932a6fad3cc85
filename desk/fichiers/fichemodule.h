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

} // namespace Module1
