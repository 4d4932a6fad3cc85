// The picture library's tables, without windows: which folders are
// categories and picture folders, the bars and items a category gives, the
// thumbnail pages and cells, the fitting of a picture into a box, the steps
// of a slide, and the reading of a thumbnail at its reduced size.
//
// A folder is listed when it is a real folder (not a link), not hidden and
// open to its owner's writing (a read-only folder is not offered). A
// picture is a file whose last four characters are .gif, .jpg, .bmp, .png
// or .cbm in any case. Listings come in the folder's listing order.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Module1
{

// Whether the name ends in one of the five picture extensions.
bool estimagebibli(std::string_view nom);

// The sub-folders of `dossier` (Windows-style path) that are listed.
std::vector<std::string> listerdossiersbibli(const std::string& dossier);
// The pictures lying directly in `dossier`, by name as listed.
std::vector<std::string> listerimagesbibli(const std::string& dossier);

struct ArticleBibli {
    std::string cle;     // dossierbibli, dossiercategorie, "\", the path below it in lower case
    std::string legende; // the file name in lower case less its extension, through nompropre
};

struct BarreBibli {
    std::string cle;     // the picture folder in lower case with its "\"
    std::string legende; // that name through nompropre
    std::vector<ArticleBibli> articles;
};

// The bars of a category: one per first-level sub-folder of
// `dossierbibli` & `dossiercategorie` that holds a picture at any depth,
// each with every picture below it, in walk order (a folder's own files,
// then its sub-folders one by one). `ceder` runs after each folder walked.
std::vector<BarreBibli> listerbarres(const std::string& dossierbibli, const std::string& dossiercategorie,
                                     const std::function<void()>& ceder = {});

// Thumbnail pages of 25: the first item asked for by a mode of
// affichervignettes (1 the page of `numimage`, k >= 2 page k - 2), never 0.
int debutvignettes(int mode, int numimage);
inline int pagede(int numero)
{
    return (numero - 1) / 25;
}

// The cell size of a viewing area (its width and height, rounded, each
// divided by 5) and the corner of cell s (0 .. 24): 8 pixels between
// cells, the grid shifted 8 pixels up and left.
QSize tailleCellule(double largeur, double hauteur);
QPoint coinCellule(int s, QSize cellule);

// A picture of w by h fitted into a box: kept in its proportions, never
// enlarged, rounded at the end.
QSize ajuster(double w, double h, double largeurboite, double hauteurboite);

// A slide of the large view (modes 1 .. 4; any other has no step): the
// new picture's coordinate at each step of the first phase, the old
// picture's at each step of both phases. `vertical` for modes 3 and 4.
struct Glisse {
    bool vertical = false;
    std::vector<int> nouveau, ancien1, ancien2;
};
// `cible` where the new picture ends, `ancien` where the old one stands,
// `aire` the viewing area's size.
Glisse etapesglisse(int mode, const QRect& cible, const QRect& ancien, QSize aire);

// A picture read for a box of the given size: JPEG, PNG, BMP and GIF
// decoded straight at the fitted size (JPEG at 1/2, 1/4 or 1/8 of its
// size), .cbm through the script engine's reader then reduced. Null when
// it cannot be read.
QImage lirevignette(const std::string& chemin, QSize boite);

} // namespace Module1
