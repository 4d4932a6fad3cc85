// The one hand-off of our paths to the libraries.
//
// Our paths are Windows-style Windows-1252 text; the file system spells its
// names in UTF-8, and "vidéos" or "Café à l'été" are ordinary French names.
// Whatever opens a file by its name outside our own layer gets the real
// Linux path from here:
// - the C libraries that take a name as bytes (libarchive, libzip, libcurl,
//   mpg123 and LAME through the standard streams) get `octetslocaux`: the
//   UTF-8 bytes;
// - the classes that take a URL (Qt Multimedia, the web engine, the
//   desktop's opener) get `urllocale`: QUrl::fromLocalFile of the path;
// - Qt's own file classes (QFile, QImageReader and QImageWriter, QMovie,
//   the PDF writer) take the path as chemins::versLocal gives it, and encode
//   it the same way themselves.
// Texts that are no path but still leave for a UTF-8 library (the Secret
// Service's attributes, D-Bus arguments) go through cp1252::toUtf8.
#pragma once

#include "platform/fs/chemins.h"

#include <QUrl>
#include <string>
#include <string_view>

namespace chemins
{

// The real path as UTF-8 bytes; "" when the path names nothing (an empty
// path, a missing drive, a network share).
std::string octetslocaux(std::string_view cheminWindows);
// The same from a Linux path already resolved.
std::string octetslocaux(const QString& cheminLocal);

// The real path as a file URL; an empty URL when the path names nothing.
QUrl urllocale(std::string_view cheminWindows);
// A folder as the base URL of the pages in it: the same with its final "/".
QUrl urldossier(std::string_view dossierWindows);

} // namespace chemins
