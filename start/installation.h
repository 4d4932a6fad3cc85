// What start-up installs from the program folder and the settings it makes
// when they are missing. No routine here replaces a file that exists.
#pragma once

#include <string>
#include <vector>

namespace Module1
{

// First run only: the default settings of the program folder's
// user\default\ (menu.dat, listcolor.dat as tarvo\color.dat, theme.dat,
// tarvo-dev.dat, memoirecouleurs.dat as the colour chooser's conf\color.dat), the desk picture
// data\web\01.jpg as the wallpaper of the twelve desks, and the default archives found in the category
// folders of user\default\archives, copied into the backup category folders, and the keyword help pages of
// user\default\keywords. A failed copy is skipped. Also the documentation sets of user\default\documentation
// (for the documentation viewer and, as books, the RTF reader) and the
// example programs of user\default\exemples with their entries on the
// first desk. Answers the targets that could not be installed.
std::vector<std::string> installerdefauts();

// Every start: each desk 1..12 without its own tarvo\<n>\color.dat gets a copy
// of the program folder's user\default\color.dat.
void copiercouleursbureaux();

// Every start: the folder lists conf\adrimage.dat, adrvideo.dat and
// adrmp3.dat, when missing: the shared folder of their kind and text 180.
void creerlistesmedias();

} // namespace Module1
