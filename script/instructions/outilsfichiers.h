// Small helpers of the file instructions: operand reading, the existence
// tests and the file attributes as scripts see them.
#pragma once

#include <cstdint>
#include <string>

namespace Vexo::outils
{

// Reads a text operand, trimmed; false when the decoding set `etatexec`.
bool lirecourt(std::string& texte);
// Reads a text operand, trimmed and mapped from a virtual path.
bool lirechemin(std::string& chemin);
// A path that a confined program may not open, make, rename or delete
// (instructionssysteme.h, cheminpermis) becomes empty, so that the
// instruction does nothing, as for an empty path, and answers its failure.
void confiner(std::string& chemin);
// True when the destination about to be decoded is a text literal: sets
// `etatexec` to 1 (a text result needs a variable).
bool lirecible();

// File test: a plain file (no folder, no hidden file) at the path; a name
// with wildcards passes when some such file matches.
bool fichiertrouve(const std::string& chemin);
// Folder test: a file or folder that is not hidden.
bool elementtrouve(const std::string& chemin);

// Attribute bits as scripts know them: 1 read-only (no owner write
// permission), 2 hidden (a name beginning with ".", or the mark), 4 system
// (the mark), 16 folder, 32 archive (the mark; a plain file without marks
// of its own has it). The marks live in the file's extended attribute
// "user.tarvo.attributs". -1 when the path names nothing.
inline constexpr int32_t attrlecture = 1, attrcache = 2, attrsysteme = 4, attrdossier = 16, attrarchive = 32;
int32_t attributs(const std::string& chemin);
// Gives the file or folder exactly one attribute (1, 2, 4 or 32), every
// other one cleared (a name beginning with "." stays hidden). False when
// the path names nothing or the file system keeps no marks.
bool fixerattribut(const std::string& chemin, int32_t attribut);
// Folder attribute test: a folder that is neither read-only nor hidden.
bool dossiersimple(const std::string& chemin);
// Sets or clears the read-only mark (owner write permission).
bool lectureseule(const std::string& chemin, bool oui);

// Splits at the last "\" (or "/"): the folder without its separator, the name.
void separer(const std::string& chemin, std::string& dossier, std::string& nom);
bool joker(const std::string& nom);
// A folder with a closing "\".
std::string avecbarre(std::string dossier);

} // namespace Vexo::outils
