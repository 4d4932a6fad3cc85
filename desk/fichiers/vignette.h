// Thumbnails of programs and tools: a picture fitted into a box and kept
// as a BMP file.
#pragma once

#include <QSize>

#include <string_view>

namespace Module1
{

// The box sizes of the desk's thumbnails (pixels).
inline constexpr int vignetteprogramme = 180; // beside a program file, and the system bar's
inline constexpr int vignettebureau = 200;    // a desktop icon's

// The size of a picture fitted into largeur x hauteur with its proportions
// kept; a picture that fits keeps its size. At least 1 x 1.
QSize tailleajustee(QSize image, int largeur, int hauteur);

// Loads the source picture (any file the picture loading takes, PNG and
// packed pictures included) and saves it as a BMP file at `cible`,
// replacing it safely: with mode 0 fitted into largeur x hauteur, with
// another mode stretched to exactly that size. Does nothing and answers
// false when the source is missing or cannot be read or the target written.
bool redimimage(int mode, std::string_view source, std::string_view cible, int largeur, int hauteur);

} // namespace Module1
