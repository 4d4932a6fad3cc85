// A book page's rich text as HTML in the upper-case vocabulary that the
// page clean-up (nettoyage.h) reads: one block a line ("<P>", "<P
// align=center>", indented blocks inside "<DIR>"), "<B>", "<I>", "<U>",
// "<FONT face=... size=... color=#rrggbb>", highlight as "<SPAN style=...>",
// pictures as "<IMG>", values unquoted unless they hold blanks, blocks
// separated by CR LF. Text in Windows-1252 ("?" for what it cannot hold).
#pragma once

#include <string>

class QTextDocument;

namespace pageweb
{

std::string htmllivre(const QTextDocument& document);

} // namespace pageweb
