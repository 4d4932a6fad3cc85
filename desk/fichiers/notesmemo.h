// The memo books' files: one folder per category, one `<note>.txt` per
// note holding its text and one CR LF; and the deletions of the desk's
// panels, to the trash and never outside their root.
#pragma once

#include <string>
#include <vector>

namespace Module1
{

// The note's text: the file less its last two bytes when it holds 2 to
// 65000 bytes, else empty (a missing file too).
std::string lirenote(const std::string& chemin);
// The text and one CR LF into the file, through a work file renamed over it.
bool ecrirenote(const std::string& chemin, const std::string& texte);
// The notes of a category folder: the ".txt" names less their extension.
std::vector<std::string> notesdossier(const std::string& dossier);

// Whether `chemin` lies strictly inside `racine` (Windows-style paths),
// no part of the way below the root being a symbolic link.
bool dansracine(const std::string& chemin, const std::string& racine);
// What a confirmation adds when the trash cannot take the entry: it is
// then deleted for good.
std::string suffixedefinitif(const std::string& chemin);
// A file or folder inside `racine` to the trash, or deleted for good where
// the trash cannot take it; false (nothing done) outside the root.
bool jeter(const std::string& chemin, const std::string& racine);

} // namespace Module1
