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

} // namespace pageweb
