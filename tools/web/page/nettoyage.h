// The clean-up of a book page's HTML before it goes into a web page: two
// rule sets over the upper-case mark-up that `htmllivre` writes (unquoted
// values, CR LF between blocks). The normal set drops fonts and pictures
// and justifies unaligned paragraphs; the text set also drops spans,
// indented blocks, underline, italics and alignments, keeps bold only on
// whole paragraphs and follows each paragraph with a blank line.
#pragma once

#include <string>

namespace pageweb
{

std::string nettoyerhtml(std::string texte, bool modetexte);

// The text set's bold paragraphs ("<B><P ...>...</P>" and line ends, then
// "</B>") as valid mark-up, the bold inside the paragraph: a page engine
// and the gate take no paragraph inside bold.
std::string grasdansparagraphes(std::string texte);

} // namespace pageweb
