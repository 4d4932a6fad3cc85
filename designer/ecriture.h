// Writing the designed window into the program: the "Script" buttons of
// the designer (`btoolbar17(9)` on the window page, `btoolbar17(46)` on the
// element page) put the generated block in the place of the design block
// of the program's first script, compile it and store the program. The
// designer's elements also answer the main window's block opener with
// their event tags.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>

namespace designer
{

class Concepteur;

// Where a generated block goes in an editor text: `longueur` characters
// from `debut` give way to `texte`.
struct PlaceBloc {
    std::size_t debut = 0, longueur = 0;
    std::string texte;
};

// A blank text becomes the block; the first design block ("SUBROUTINE(0)"
// through the first "ENDSUB(A)" after it) gives way to it; without one, the
// block and a line "!" go in front of the first entry block
// ("SUBROUTINE(1)"). None: a design block without its end, or a text with
// neither a design block nor an entry block.
std::optional<PlaceBloc> placebloc(const std::string& texte, const std::string& bloc);

// How many lines of the text that the place replaces are neither in the new
// block nor among `ecrites`, the lines the designer wrote before (blank
// lines aside, blanks and tabs around a line ignored).
std::size_t lignesperdues(const std::string& texte, const PlaceBloc& place,
                          const std::set<std::string>& ecrites);

// A design has just been read with its program: the lines of the block it
// gives are the designer's, told apart from the user's own at the next
// "Script" (the generator's buffer and the compiler's source are kept).
void noterdessinlu();

// The command of both "Script" buttons. When the block replaced holds lines
// that the designer did not write, the user is asked first, told how many go.
void ecrirefenetre(Concepteur& d);
// The block that the last command generated ("" before the first).
const std::string& dernierbloc();

// The buttons, the element tags and the block opener bound to the main
// window, and let go again.
void lierecriture(Concepteur& d);
void delierecriture(Concepteur& d);

} // namespace designer
