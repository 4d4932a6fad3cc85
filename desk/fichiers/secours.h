// The recovery copy of a program: what the editor held when the program was
// ended with nobody there to answer (the session closing), kept beside the
// program file as `<name>.secours` until the editor offers it at the next
// open of that program.
//
// The file (Windows-1252, lines ended by CR LF):
//   "secours"      the mark line
//   script         a number line: the script the editor showed
//   L + text       a length line, then L characters: the editor's text as
//                  typed (compiled or not), followed by CR LF
//   work text      the program's work text (desk/fichiers/programme.h) as
//                  the program store held it, to the end of the file
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Module1
{

struct CopieSecours {
    int16_t script = 10;
    std::string texte;
    std::string travail;
};

// "<program file less .bin>.secours": the copy of that program file.
std::string fichiersecours(std::string_view programme);

// Written through safe replacement; false when it could not be written.
bool ecrirecopiesecours(std::string_view chemin, const CopieSecours& copie);
// False when the file is missing or is no recovery copy.
bool lirecopiesecours(std::string_view chemin, CopieSecours& copie);

} // namespace Module1
