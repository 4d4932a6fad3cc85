// What the book editor plugs into the main window and into the web editor.
#pragma once

#include "desk/outils.h"

#include <functional>
#include <string>

namespace tools::books
{

// Tool 3: the editor's `decharger`, its window and its opening from the
// launcher (srf 2, osas1 0, modeless over the main window), and the book
// reader over the whole screen from the side bar. The web editor opens the
// book editor modally over itself.
void installer(Module1::FrmVexo& principal);

// How the editor opens the image editor modally over itself: on the
// picture at `chemin` (its folder and name apart), or on a new picture
// when `chemin` is empty.
using OuvreurImage = std::function<void(forms::Form& proprietaire, const std::string& chemin,
                                        const std::string& dossier, const std::string& nom)>;
void lierediteurimage(OuvreurImage ouvrir);

} // namespace tools::books
