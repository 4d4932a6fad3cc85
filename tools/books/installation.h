// The book editor as the main window's protocol knows it: tool 3.
#pragma once

#include <functional>
#include <string>

namespace forms
{
class Form;
}

namespace Module1
{
class FrmVexo;
}

namespace tools::livres
{

// Installs the editor's `decharger`, its window and its opening from the
// launcher (srf 2, osas1 0, modeless over the main window).
void installer(Module1::FrmVexo& principal);

// The book reader over the whole screen from the side bar: the library
// view, a thumbnail of it for the desk when it has none yet.
void ouvrirlecteur(Module1::FrmVexo& principal);

// The editor opened modally over another window (the web site editor's
// entry): placed right of the side bar, no busy animation to stop, the
// one-tool-window protocol left as it is.
void ouvrirmodal(forms::Form& proprietaire);

// How the editor opens the image editor modally over itself: on the
// picture at `chemin` (its folder and name apart), or on a new picture
// when `chemin` is empty.
using OuvreurImage = std::function<void(forms::Form& proprietaire, const std::string& chemin,
                                        const std::string& dossier, const std::string& nom)>;
void lierediteurimage(OuvreurImage ouvrir);

} // namespace tools::livres
