// The program mark of a page: a META tag in its head that names the
// programs published beside it, "<META content=vexo-jeu_de_des--agenda->"
// (each name between hyphens, two between names, blanks as "_", none:
// "<META content=vexo>"). It is found without regard to case, in the form
// the pages are written in and in the editing engine's
// (<meta content="vexo-...">), and ends at the first ">" after it; a mark
// that a command changes is written in the pages' form.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pageweb
{

// The names the page's mark lists, "_" as blanks, first letter in upper
// case. A mark with fewer than three characters of list, or holding a
// single one-letter name, lists nothing.
std::vector<std::string> programmesmarque(std::string_view page);

// A shown name as the mark and the archive name write it: lower case,
// blanks as "_".
std::string nomdemarque(std::string_view nom);

// The page naming one program more: nothing when "-<name>-" already stands
// anywhere in it, or when it has no mark and no head to take one (a new
// mark goes on its own line after the head's opening tag).
std::optional<std::string> ajouterprogramme(std::string_view page, std::string_view nom);

// The page without the program in its mark; the mark's line goes with its
// last name. Nothing when the page has no mark.
std::optional<std::string> retirerprogramme(std::string_view page, std::string_view nom);

// The page whose mark names exactly `noms` (those whose archive exists, in
// order), an empty mark when none; nothing when it has no mark and no head.
std::optional<std::string> nettoyermarque(std::string_view page, const std::vector<std::string>& noms);

// The preview's program menu: the title of the page's script block (its
// first line's text between "!" marks, or nothing when the page has no
// block) and the programs of the mark, 50 entries at most in all.
inline constexpr std::size_t entreesmenu = 50;
struct MenuProgrammes {
    std::optional<std::string> script;
    std::vector<std::string> programmes;
};
MenuProgrammes menuprogrammes(std::string_view page);

} // namespace pageweb
