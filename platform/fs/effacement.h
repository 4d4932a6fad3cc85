// Removing a file or a whole folder tree without following symbolic links:
// a link met anywhere is removed itself, never what it leads to, and a
// folder swapped for a link during the removal is not entered. The walk
// opens each folder from its parent's descriptor and holds a bounded number
// of descriptors whatever the depth of the tree.
#pragma once

#include <QByteArray>
#include <QString>

namespace fichiers
{

// Removes `nom` of the open folder `dossier` (a descriptor), with all it
// holds when it is a folder. True when it is gone (or was not there).
bool supprimerSous(int dossier, const QByteArray& nom);

// The same for a Linux path: links are followed for the folders above the
// last level (the caller's own path), never at or below it.
bool supprimerSansSuivre(const QString& local);

} // namespace fichiers
