// RTF writer: puts a QTextDocument (or a range of it) out as rich text in
// the ANSI code page 1252, in the shape the rich text box has always
// written: a font table, a colour table, then \pard paragraphs with their
// properties and runs of text whose changes of format are control words.
// Every paragraph ends with \par, the last one included (it stands for the
// document's end mark, which readers drop).
#pragma once

#include <string>

class QTextDocument;

namespace ocx::rtf
{

std::string ecrire(const QTextDocument& document);
// The characters from debut (included) to fin (excluded), Qt positions.
std::string ecrire(const QTextDocument& document, int debut, int fin);

} // namespace ocx::rtf
