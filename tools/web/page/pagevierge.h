// The blank pages of the web editor: the page a new site, theme or web root
// gets as its index.html and that the editor shows with no page open, and
// the page a new page of a site starts from. Both are HTML 4.01
// Transitional and declare it on their first line.
#pragma once

#include <string>
#include <string_view>

namespace pageweb
{

// The document type every page of the editor begins with.
inline constexpr std::string_view doctypehtml =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">";

// The blank page, its lines joined by CR LF, no line end after the last.
const std::string& pagevierge();
// A new page of a site: every line ends with CR LF (the write adds one more).
const std::string& pagecreee();

} // namespace pageweb
