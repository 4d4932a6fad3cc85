// The reading position of a book: "-position.dat" in its folder, seven
// lines (Windows-1252, CR LF), its texts quoted so that a comma in a folder
// name reads back whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tools::livres
{

struct PositionLecture {
    std::string cheminpage; // the page file, lower case
    int categorie = 0;      // index of its category bar, from 1
    int page = 0;           // index of its item in that bar, from 1
    std::string cle;        // the item's key
    int taille = 0;         // font size, 0 none chosen
    int caret = 0;          // the caret's character offset
    int fond = 0;           // 0 white page, 1 dark page
};

std::string fichierposition(std::string_view dossierlivre);
bool ecrireposition(std::string_view dossierlivre, const PositionLecture& p);
// Nullopt when the book has no position file; values that are not numbers
// read 0.
std::optional<PositionLecture> lireposition(std::string_view dossierlivre);

} // namespace tools::livres
