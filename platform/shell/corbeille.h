// The desktop's trash, as the freedesktop.org trash standard has it:
// $XDG_DATA_HOME/Trash for files of the home volume, $topdir/.Trash/$uid
// or $topdir/.Trash-$uid for files of other volumes; every trashed item
// goes to files/ with a matching info/<name>.trashinfo (original path and
// deletion date).
#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

namespace corbeille
{

// Moves a file or folder (Windows-style path) to the trash. False when it
// could not be moved; it is then where it was.
bool deplacer(std::string_view chemin);
// The same for an item set aside on its way out (a restore's replaced
// tree): the trash records `origine`, the place it stood before and comes
// back to when put back, rather than where it stands now.
bool deplacer(std::string_view chemin, std::string_view origine);

// Whether the file or folder can go to the trash: its trash can be made and
// lies on the item's own file system (the move is a rename, so that the
// user can restore it). Makes the trash's folders when they are missing.
bool peutRecevoir(std::string_view chemin);

// Empties the user's trash folders (home trash and those of the mounted
// drives): everything in files/ and info/ goes. True when nothing is left.
bool vider();

// The home trash folder.
QString dossierPrincipal();

// The trash folders of the user on volumes mounted at `racines` (those that
// exist), the home trash first.
QStringList dossiers(const QStringList& racines);

// Empties one trash folder (files/, info/, the size cache).
bool viderDossier(const QString& corbeille);

} // namespace corbeille
