// The tidying rule of the web editor: lays a page's HTML out one tag a
// line before it is shown as source, saved or kept as a model.
#pragma once

#include <string>
#include <string_view>

namespace pageweb
{

// The rule's eighteen replacements on `html`. `dossier` is the page
// folder as the editor keeps it (Windows style, lower case, no final "\"):
// links written against it, as "file://" + dossier + "\" or as the
// folder's local file address, lose that prefix. The joining of a line
// ending with "!" to the next (and "!?" into "!") is a rule of the script
// language, so it applies only inside a page's script block. The result is
// not trimmed.
std::string rangerhtml(std::string_view html, std::string_view dossier);
// A script's text as it goes into a page's script block: the rule's
// replacements but the last, the joining of lines applied to the whole.
std::string rangerscript(std::string_view script);
// The page without its empty blocks: every DIV with no attribute that holds
// nothing but blanks and line ends (a new page's first block once text was
// typed beside it) goes, with the line end after it, as an empty block
// shows nothing; scripts, styles and comments are left as they are.
std::string sansdivvides(std::string_view html);
// Only the last step: links written against the page folder made relative.
std::string retirerdossier(std::string_view html, std::string_view dossier);
// Line ends as CR LF, whatever they were (CR LF, LF or CR).
std::string lignescrlf(std::string_view texte);

} // namespace pageweb
