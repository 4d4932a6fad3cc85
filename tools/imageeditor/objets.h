// The object library: its category and sub-folders (hidden ones left out),
// the object files of a folder (".cbm", ".jpg", ".bmp", ".gif", ".png" by
// their last four characters, any case; at most 300), the preview fitted
// in 375 by 239 pixels and centred in its 377 by 241 frame, and where an
// object of a given size may stand on the picture.
#pragma once

#include <QRect>

#include <cstdint>
#include <string>
#include <vector>

namespace Module1
{

inline constexpr int objetsmaximum = 300;

std::vector<std::string> dossiersobjets(const std::string& dossier);
std::vector<std::string> fichiersobjets(const std::string& dossier);
bool estobjet(const std::string& nom);

// The preview of a w x h picture: left, top, width and height in its
// frame; a picture whose fitted height comes out 0 has an empty preview.
QRect apercuobjet(int w, int h);

// The top-left corner of an object of `taille` placed at `v` (rounded) on
// a picture of `cote`, moved back so that the object ends inside it.
int32_t placerobjet(float v, int32_t taille, int32_t cote);

} // namespace Module1
