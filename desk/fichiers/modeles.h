// Script templates: text files "<data>\interface\visual\<category>\<name>.dat"
// whose first line gives the stored text's length plus 2, followed by the
// text with its keywords as tokens "#code#(", then CR LF.
#pragma once

#include <string>
#include <string_view>

namespace Module1
{

// The default template "generique\defaut.dat": a two-block window program.
std::string modeledefaut();
// A template file's content for a script text (its keywords coded).
std::string ecrirefichiermodele(std::string_view texte);
// The script text of a template file's content, its keywords spelled out.
// A first line announcing more characters than follow gives those there.
std::string lirefichiermodele(std::string_view contenu);

} // namespace Module1
