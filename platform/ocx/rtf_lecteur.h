// RTF reader: turns rich text into a QTextDocument, without widgets.
//
// What it keeps: fonts, colours (text and highlight), bold, italic,
// underline, strike, sizes, raised or lowered text, paragraphs and line
// breaks, alignment, indents, space before and after, tab stops, bullets
// and numbered paragraphs, pictures (\pict with PNG, JPEG and
// device-independent bitmaps) and text in the ANSI code page (\'xx) or in
// Unicode (\u with its \uc fallback). Every other group is read for its
// text or skipped whole (\* destinations, font and style tables, document
// information, headers, list tables, objects' data).
//
// Damaged input never fails: unbalanced braces, a truncated file or huge
// numbers give whatever text was read up to there.
#pragma once

#include <string_view>

class QTextCursor;
class QTextDocument;

namespace ocx::rtf
{

// Replaces the document's contents with the rich text. False when the text
// does not begin as RTF ("{\rtf"); the document is then left unchanged.
bool lire(std::string_view rtf, QTextDocument& document);

// Inserts the rich text at the cursor (replacing its selection). Text that
// is not RTF is inserted as plain Windows-1252 text. The cursor ends after
// what was inserted.
void inserer(std::string_view rtf, QTextCursor& curseur);

// Whether the bytes begin as RTF (blanks allowed before the brace).
bool estRtf(std::string_view texte);

} // namespace ocx::rtf
