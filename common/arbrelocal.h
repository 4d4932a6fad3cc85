// Walking, deleting and copying trees of Linux paths, for the folder and
// file-operation routines. Symbolic links are handled as links, never
// followed.
#pragma once

#include <QFileInfo>
#include <QString>

#include <functional>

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
// that exist are merged. True when every entry was copied.
bool copier(const QString& source, const QString& cible, const std::function<void()>& apresEntree = {});

// Whether `chemin` is `dossier` itself or lies below it (real paths).
bool estDansArbre(const QString& chemin, const QString& dossier);

} // namespace arbrelocal
