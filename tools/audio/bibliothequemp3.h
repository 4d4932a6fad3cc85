// The MP3 library as the player lists it: no catalogue, everything from the
// file names ("name - title.mp3"). A listing keeps the files of a tab (an
// initial, "#" for a digit, "?" for a random pick of at most 50), numbers
// its rows and counts the runs of neighbouring files by the same name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Module1
{

struct NomTitre {
    std::string nom;   // lower case, trimmed, without "-", ":", "(" and ")"
    std::string titre; // lower case, trimmed
};

// Splits a file name (every ".mp3" taken out first) at its first "-", else
// its first ":", else its first "("; the separator and the one character
// after it are dropped. Without a separator the whole name is the name.
NomTitre separernom(std::string nomfichier);

// The number of row k: three digits below 100 ("001"), its digits above.
std::string numeroligne(int32_t k);

struct LigneMp3 {
    std::string numero, nom, titre, chemin; // nom and titre through nompropre
};

struct ListageMp3 {
    std::vector<LigneMp3> lignes;
    std::vector<std::string> noms; // the entries of the name list: "Orage (3)"
};

// The paths kept for the tab key `c` ("?", "#" or a letter) among the walked
// paths (lower case), in walk order; files not ending in ".mp3" are passed
// over.
std::vector<std::string> selectionmp3(const std::vector<std::string>& chemins, const std::string& c);

// The rows of a selection. On the "?" tab more than 10 files are shuffled
// with `aleatoire` (numbers in [0, 1)) and at most 50 kept, and every run
// enters the name list; on the other tabs a run enters it when it holds at
// least `minimum` files.
ListageMp3 listermp3(std::vector<std::string> selection, const std::string& c, int minimum,
                     const std::function<double()>& aleatoire);

// ---- Searching the library.

// The tab a search text moves to: 27 ("#") for a first digit, 1 .. 26 for a
// first letter; -1 for any other first character (nothing is listed).
int ongletrecherche(const std::string& recherche);
// Whether a walked path (lower case) is kept by a search (`recherche`
// trimmed and lower case, not empty): mode 0 when its file name holds the
// text; mode 1 (a name of the name list) when the file name begins with
// the name followed by one character and "-", and holds `filtre` (the
// search box, lower case) when that is not blank.
bool garderrecherche(const std::string& chemin, const std::string& recherche, int mode,
                     const std::string& filtre);
// The name an entry of the name list searches for: the text before its
// "(" when one stands after the first character, trimmed ("Orage (3)"
// gives "Orage"; the listing lowers it).
std::string nomdentree(const std::string& entree);

// ---- Renaming a library file.

// The text a row shows in the confirmations: "Orage - Pluie".
std::string affichageligne(const std::string& nom, const std::string& titre);
// A typed name (trimmed, lower case) split as renaming splits it: the
// title after the first "-" (else ":", else "(") and the character after
// it; without any of them, all but the first character. The name is what
// remains once the title is taken out, without "-", ":", "(" and ")".
NomTitre separerrenommage(const std::string& saisie);
// The new path of a file: its path in lower case with the shown text D
// (lower case) replaced by "name - title". The same path when the file
// name does not hold D.
std::string cheminrenomme(const std::string& chemin, const std::string& affichage, const NomTitre& nt);

} // namespace Module1
