// The pictures of a page's folder as the picture chooser lists and imports
// them: JPEG, GIF, PNG and BMP files, imported as "objet" and a number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pageweb
{

// The folder's pictures of one type (".jpg"...; empty: the four types),
// in name order.
std::vector<std::string> imagesdossier(std::string_view dossier, std::string_view extension = {});

// The lowest number from 1 to 300 that no "objet" name of the list takes
// ("objet" then two digits, three for names of 12 characters or more; a
// number above 300 takes 300); none when all are taken.
std::optional<int> numerolibre(const std::vector<std::string>& noms);
// "objet01.jpg": the number with two digits at least, the extension
// (".jpg", ".gif", ".png" or ".bmp", any case) in lower case; empty for
// another extension.
std::string nomimport(int numero, std::string_view extension);

} // namespace pageweb
