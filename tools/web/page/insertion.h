// Where the web editor's insertions go in a page. The editing view marks the
// caret with a comment; the page read back (the view's own serialisation:
// every element closed, names in lower case) is scanned up to that mark, and
// the fragment goes in place of the mark, or after the element that must
// not hold it: a link, an object, a frame, a button or a layer never takes
// a fragment inside it (the caret stands there after Ctrl+End behind one of
// them), and a fragment holding blocks (a table, a paragraph, a division)
// never goes inside a paragraph, a heading or an inline element, which
// cannot hold blocks. In both cases it goes after the outermost such element
// around the caret, so that the page stays valid HTML.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pageweb
{

// The comment that stands for the caret.
inline constexpr std::string_view marquecurseur = "<!--tarvo-insertion-->";

// Whether the fragment holds a block element.
bool fragmentbloc(std::string_view fragment);

// The page with the fragment put where it may go for the caret's mark, the
// mark taken out; nothing when the page holds no mark.
std::optional<std::string> insererau(std::string_view page, std::string_view fragment);

// The page with the caret's mark taken out (nothing else changed).
std::string sansmarque(std::string_view page);

} // namespace pageweb
