// Bundles: several backup archives of the categories, each with its
// description, and their table of contents in one file, which the general
// archive page keeps in its bundle folders and exchanges with sites.
//
// Layout, little-endian, texts in Windows-1252 without terminator:
//   Int16 version           written 3, skipped on reading
//   Int16 N
//   N lines of contents:    Int16 length, the line; its group is written
//                           as the group's two-digit index ("00 : A : Nom")
//   N entries, in the same order:
//     Int16 L, L bytes      the archive's path under backup\vexo\, such as
//                           "A\a-nom.tarvo"
//     Int32 D, D bytes      the archive, byte for byte
//     Int16 L'              0 when it has no description; otherwise L'
//     bytes of its path ("A\a-nom.txt"), Int32 D' and D' bytes of it.
//
// A line of the list reads "<group caption> : <category> : <name>"; it is
// ticked when its archive is to be left out.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::lot
{

struct Ligne {
    std::string texte;
    bool cochee = false;
};

struct Contexte {
    // <data folder>\backup\vexo, Windows-style, with or without its last "\".
    std::string racine;
    // The group captions in the order of the page's group list.
    std::vector<std::string> groupes;
    // Called between steps, where the caller lets pending input through.
    std::function<void()> ceder;
};

// The path under the root, without extension, of the archive a line names:
// "Bureau : A : Monarchive" gives "A\a-monarchive".
std::string traduireligne(std::string_view ligne, const std::vector<std::string>& groupes);

// Direction 0 writes each group caption followed by " : " as its two-digit
// index; any other direction turns the indexes back into captions.
std::string codergroupes(int direction, std::string_view ligne, const std::vector<std::string>& groupes);

// Writes the bundle of the lines' archives to `chemin` (trimmed, lower
// case). A line whose archive is missing is ticked and left out, the others
// unticked. When no archive exists, the lines are emptied and nothing is
// written: a bundle already at that path stays. The bundle replaces the old
// file only once whole; false when it could not be written.
bool creerlot(std::vector<Ligne>& lignes, std::string_view chemin, const Contexte& contexte);

// The bundle's table of contents, the groups under their captions; false
// when the file cannot be read (the lines read before a fault are kept).
bool lirecontenulot(std::string_view chemin, std::vector<Ligne>& lignes, const Contexte& contexte);

struct Installation {
    int archives = 0;               // archives put in their category folders
    int descriptions = 0;           // descriptions written
    int refusees = 0;               // archives that failed the check or had a name of another form
    int descriptionsrefusees = 0;   // descriptions under another name than their archive's
    std::vector<std::string> refus; // the names of what was refused, archives and descriptions
    bool lisible = true;            // false when the bundle could not be read to its end
};

// Installs the bundle's archives whose line is not ticked (an entry with no
// line is installed), each with its description, into their category
// folders; a category folder that does not exist is skipped and not made.
// Every archive ("<letter>\<name>.tarvo") is checked before it replaces the
// file of its name; one that fails the check is not installed, nor is its
// description. A description is written only under its archive's path with
// ".txt" in place of ".tarvo"; any other name is refused, so that a bundle
// cannot replace any other file. Every line is unticked afterwards.
Installation installerlot(std::string_view chemin, std::vector<Ligne>& lignes, const Contexte& contexte);

// True when a stored name has the form the writer gives it: one letter or
// digit, a backslash, then a file name without "\", "/", ":" or "..".
bool nomdelot(std::string_view nom);

} // namespace tarvo::lot
