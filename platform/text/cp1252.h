// Windows-1252 text: the one encoding inside the system.
//
// Every text the system keeps (settings, scripts, the text table, records) is
// a std::string holding one Windows-1252 byte per character. Conversion to
// Qt's UTF-16 or to UTF-8 (file names, environment, process output) happens
// only through these functions. A character that Windows-1252 lacks becomes
// "?".
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace cp1252
{

// Windows-1252 bytes to Unicode; the five bytes the code page leaves
// undefined (0x81 0x8D 0x8F 0x90 0x9D) map to the matching C1 controls, so
// that all 256 bytes round trip.
QString toUnicode(std::string_view bytes);
// Unicode to Windows-1252; unmapped characters become '?'.
std::string fromUnicode(QStringView text);
// Unicode to Windows-1252 for HTML text: a character the code page lacks
// becomes its numeric character reference ("&#8594;"), so nothing is lost.
std::string fromUnicodeHtml(QStringView text);

std::string fromUtf8(std::string_view utf8);
std::string toUtf8(std::string_view bytes);

// Case by the Windows-1252 table (accented letters included), never the C locale.
char upper(char c);
char lower(char c);
std::string upper(std::string_view s);
std::string lower(std::string_view s);
bool equalsNoCase(std::string_view a, std::string_view b);

// Blanks (spaces) trimmed at both ends, as Trim does.
std::string trim(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trimRight(std::string_view s);

// `texte` with every `cherche` replaced by `par`, left to right; the text
// put in is not searched again. An empty `cherche` changes nothing.
std::string replaceAll(std::string texte, std::string_view cherche, std::string_view par);

} // namespace cp1252
