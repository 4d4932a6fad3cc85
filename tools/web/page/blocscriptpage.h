// The page's script block: "<SCRIPT language=vexoscript>", CR LF, the
// script, CR LF, "</SCRIPT>", put into the page's head, replaced or taken
// out. The block is found in the form the pages are written in and in the
// editing engine's (lower case, quoted value), ending at the first
// "</script>" after it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pageweb
{

// A library script file's text: a final CR LF cut, the rest then trimmed
// of blanks (a file without it stays whole).
std::string textescript(std::string_view fichier);

// A library script file's text as the block holds it: a final CR LF cut
// (the rest then trimmed of blanks), laid out as a page's script lines
// are, trimmed of blanks.
std::string textebloc(std::string_view fichier);

// The page holding `script` (as textebloc gives it) as its block: in place
// of the old block, else before the page's first "<script type", else
// before "</head>", followed by CR LF in those two places. Nothing when
// none applies or the old block has no "</script>".
std::optional<std::string> insererbloc(std::string_view page, std::string_view script);

// The page without its block (the line end after it stays); nothing when
// it has none or the block has no "</script>".
std::optional<std::string> retirerbloc(std::string_view page);

// The script the page's block holds, trimmed of blanks and line ends;
// nothing when the page has no closed block.
std::optional<std::string> scriptdubloc(std::string_view page);

// A script text split into the scripts of a program: script k (k = 2, 3,
// ...) begins at the first "! [GRP" + 10 x k in three digits or more + "]"
// after the one before. Each script but the last ends with that marker's
// "!", which also begins the next; a missing marker ends the split, the
// last script holding the rest.
std::vector<std::string> decouperscripts(std::string_view texte);

} // namespace pageweb
