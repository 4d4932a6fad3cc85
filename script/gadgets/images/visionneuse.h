// The picture viewer's routines of IMAGEPLAYER: listing a folder into a
// viewer's albums, filling a page of thumbnails, showing one picture in the
// zoom picture, and emptying a viewer. Viewer 0 is the sheet's, any other
// the window's; its controls and state are the run-time window's
// (script/runwindow/medias.h).
#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <string>

namespace forms
{
class Image;
}

namespace Vexo
{

namespace Vexo1
{
// Empties the viewer and lists the folder (a real path) into its albums:
// each first-level sub-folder that holds files of the kind (mode 0
// pictures, 1 text pages, 2 the extension) is an album of those files, at
// any depth below it. 1 when the drive is there and the tree holds any
// file at all, 0 otherwise.
int16_t listerfichiersvisu(int16_t viewer, int16_t mode, std::string extension, std::string dossier);
// Fills the page of the album that holds file `debut` (0 counting as 1).
void afficherpagevignettes(int viewer, int album, int debut);
} // namespace Vexo1

namespace visionneuse
{
// What a file is by its last four characters: 1 a picture, 2 a text page, 0 other.
int sorte(const std::string& chemin);
// Hides and empties the zoom picture and the thumbnails (their tooltips too
// when `infobulles`), and the text box when `texte`.
void vider(int viewer, bool texte, bool infobulles);
// A picture file into a thumbnail or the zoom picture: shrunk to the box
// (stretched) when larger, else at its own size; decoded at that size.
void montrerajuste(forms::Image& i, const std::string& chemin, QSize boite);
// Shows a picture file in the zoom picture, shrunk to fit the frame when larger, centred.
void afficherzoom(int viewer, const std::string& chemin);
// The cells of a grid over a frame: the cell size (frame size integer-divided
// by the columns and rows, less 8) and where cell k's corner lies.
QSize cellule(int largeurcadre, int hauteurcadre, int colonnes, int lignes);
// The built-in placeholder of text pages, 128 x 128: 166 light, 167 dark.
QImage imagesubstitut(int numero);
} // namespace visionneuse

} // namespace Vexo
