// The small settings files of the desk that hold one value: the display
// mode (tarvo\theme.dat), the recorder's frame rate
// (COMMON\data\video\frame.dat) and the caption colour of a desk's
// wallpaper (tarvo\img\<n>.dat), and the writers of the first and the
// last. Only the first value of each file counts:
// up to the first comma or line end.
#pragma once

#include <optional>
#include <string>

namespace Module1
{

// The first value of a file as a text; none when the file is missing or
// cannot be read. An empty file gives "".
std::optional<std::string> premierevaleur(const std::string& chemin);

// Display mode: 2 without the file; otherwise the first number of the file,
// 0 when it holds none (an empty file included).
int lireaffichage(const std::string& chemin);

// Frames per second of the screen recorder: 8 without the file; otherwise
// its first number.
int lireimagesparseconde(const std::string& chemin);

// A light wallpaper: the file's first value is exactly "1".
bool fondclair(const std::string& chemin);

// The writers, each a safe replacement (the old file stays when the new
// one cannot be written whole): the display mode as a number line
// (" 2 " CR LF), the caption colour as "1" (black captions) or "0" CR LF.
bool ecrireaffichage(const std::string& chemin, int mode);
bool ecrirefondclair(const std::string& chemin, bool clair);

} // namespace Module1
