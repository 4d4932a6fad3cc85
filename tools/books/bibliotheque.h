// The book library on disk: themes, authors, books, categories and pages
// (".rtf" files) in five folder levels under one root, and the notebook
// beside it. Keys hold names in upper case; paths are rebuilt from them in
// lower case and resolved without regard to case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools::livres
{

// dossierracine & "\COMMON\data\rtfbook" and "...\notebook".
std::string racinebibliotheque();
std::string dossierbloc();

// The sub-folders of a folder, in listing order: a name beginning with "."
// (hidden) and a folder the user cannot write into are not listed. A
// missing folder lists nothing.
std::vector<std::string> sousdossiers(std::string_view dossier);

// The page names of a category folder: its ".rtf" files (any case), the
// name less its last four characters, trimmed.
std::vector<std::string> pagesdecategorie(std::string_view dossier);

// The page names of a category in the order the user left them: those that
// the category's order file names first, in its order, then the others in
// listing order; a name whose page is gone is skipped.
std::vector<std::string> pagesenordre(std::string_view dossier);
// Keeps that order in the category's order file "ordre.dat" (the page
// names, one a line); false when it could not be written.
bool garderordre(std::string_view dossier, const std::vector<std::string>& pages);

// A bar's key: the name trimmed, in upper case.
std::string clebarre(std::string_view nom);
// A page item's key: category key ":" page name in upper case.
std::string clepage(std::string_view clecategorie, std::string_view page);
// The page file of an item key under the open folder: ":" becomes "\",
// ".rtf" added, the whole trimmed and in lower case.
std::string cheminpage(std::string_view ouvert, std::string_view cle);
// The page file of a named page in the category of key `clecategorie`.
std::string cheminpagenommee(std::string_view ouvert, std::string_view clecategorie, std::string_view page);

// What a creation of a folder gave.
enum class Creation { Faite, NomInvalide, Existe, Echec };
// Makes `nom` (trimmed) under `parent`: refused when the name cannot be a
// file name, or when the parent already holds that name in any case.
Creation creerdossier(std::string_view parent, std::string_view nom);

// A book's folder name from the typed name: trimmed, lower case, first
// letter in upper case ("mon Livre" gives "Mon livre").
std::string nomlivre(std::string_view saisi);

// The page name an import proposes for a chosen file: its name in lower
// case without any ".txt" (a text file) or any ".rtf" (any other file),
// through nompropre ("Notes.TXT" gives "Notes", "a.rtf.rtf" "A").
std::string nomimport(std::string_view fichier);
// Whether an imported file is read as plain text.
bool importtexte(std::string_view fichier);
// The file name an export writes: the chosen name in lower case without
// any ".txt", then any ".rtf", followed by ".txt" or ".rtf".
std::string nomexport(std::string_view choisi, bool texte);

// Whether `chemin` lies strictly inside `dossier` (both resolved; no
// "..", no way out through a link).
bool dansdossier(std::string_view chemin, std::string_view dossier);

} // namespace tools::livres
