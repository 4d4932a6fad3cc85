// Windows metafiles as pictures: a .wmf (with or without its placeable
// header) through libwmf, an .emf through libemf2svg, each turned into SVG
// and drawn by QtSvg (loaded with the first, dessinsvg.h) at the
// metafile's own size on white. Known by their content, whatever the file
// is called.
#pragma once

#include <QByteArray>
#include <QImage>

#include <string_view>

namespace gdi
{

// Whether the bytes start like a metafile.
bool estMetafichier(const QByteArray& contenu);
// The metafile drawn; null when it is none or cannot be read.
QImage lireMetafichier(const QByteArray& contenu);
// The metafile at a Windows-style path (null as above, or when the file
// cannot be read).
QImage lireMetafichier(std::string_view chemin);

} // namespace gdi
