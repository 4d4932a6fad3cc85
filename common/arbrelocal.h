// Walking, deleting and copying trees of Linux paths, for the folder and
// file-operation routines. Symbolic links are handled as links, never
// followed.
#pragma once

#include <QFileInfo>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace arbrelocal
{

// The entries of a folder, hidden ones and broken links included.
QFileInfoList entrees(const QString& dossier);

// A folder that is not a symbolic link.
bool estVraiDossier(const QFileInfo& entree);

// Deletes a file, a link, or a folder with everything below it, clearing
// read-only marks first. `apresEntree` runs after each entry. Ends whatever
// it cannot delete; true when nothing is left.
bool supprimer(const QString& chemin, const std::function<void()>& apresEntree = {});

// Copies a file (or link) or a whole folder to `cible`. Files that exist at
// the target are replaced safely (a temporary file, then a rename); folders
// that exist are merged. A folder the target lacks is made whole under a
// name of its own and renamed into place once every file in it is, so that
// it appears at once. True when every entry was copied.
bool copier(const QString& source, const QString& cible, const std::function<void()>& apresEntree = {});

// Whether `chemin` is `dossier` itself or lies below it (real paths).
bool estDansArbre(const QString& chemin, const QString& dossier);

// The files below a folder named in Windows form whose names match `motif`
// (fichiers::correspond), each as the folder's path with its "\", then its
// path below it (Windows-1252): a folder's own files first, sorted as a
// listing sorts them, then each sub-folder's in the same order. Hidden
// entries are left out, and a link to a folder is never entered (nor
// listed); a link to anything else counts as a file, unless it leads
// nowhere. The folder is resolved once and each level below it read once,
// by its name on the disk. `avantDossier` runs before each folder is read.
// With `garder`, only the files whose paths it keeps are listed (the same
// paths in the same order as the whole listing filtered afterwards).
std::vector<std::string> fichiersSous(std::string dossier, std::string_view motif,
                                      const std::function<void()>& avantDossier = {},
                                      const std::function<bool(const std::string&)>& garder = {});

} // namespace arbrelocal
