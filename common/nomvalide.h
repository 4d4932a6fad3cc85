// The one check of a typed name that becomes a file or folder name (banks,
// folders, programs, notes, names saved under): not empty once trimmed, no
// "\", "/" or ":", no control character, not "." or "..". A name that is
// also written into a list file may hold no "," or double quote either.
#pragma once

#include <string_view>

namespace Module1
{

// The message that refuses such a name (Windows-1252).
inline constexpr std::string_view messagenominvalide = "Ce nom ne peut pas servir de nom de fichier.";

// Whether the name, trimmed of blanks, can be used; `dansliste` for a name
// that a list file keeps.
bool nomvalide(std::string_view nom, bool dansliste = false);

} // namespace Module1
