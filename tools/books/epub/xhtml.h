// A rich-text page as the body of an XHTML 1.1 page: paragraphs and bold
// runs only, every other format dropped.
#pragma once

#include <QString>

#include <string>

class QTextDocument;

namespace tools::livres::epub
{

// The body mark-up, UTF-8: one "<p>" per paragraph, its bold runs as "<b>"
// inside it, each "</p>" followed by a blank line. Italic, underline,
// fonts, colours, alignment and pictures leave no mark (their letters
// stay); "…" becomes "..."; a paragraph of blanks only is dropped, one
// holding a no-break space is kept. Empty when the page has no text.
std::string corpsxhtml(const QTextDocument& page);

// The text escaped for XML content and attribute values, UTF-8.
std::string echapper(const QString& texte);

} // namespace tools::livres::epub
