// Making and restoring the backup pages' archives through the .tarvo
// library. Every restore is a transaction: a damaged or vanished archive, a
// full disk or a cancel leaves the current data as it was.
#pragma once

#include "archive/tarvo.h"
#include "platform/fs/dossierprive.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Module1
{

// What the long steps call between entries: yield, animate; false cancels.
using Progression = std::function<bool(int64_t fait, int64_t total)>;

// A private work folder inside the temporary folder (made when missing),
// for one operation and removed with everything in it, never through a
// link, when it goes. Nothing else of the temporary folder is touched.
class DossierPrive : public fichiers::DossierPrive
{
public:
    explicit DossierPrive(std::string_view temporaire);
    bool ok() const { return cree(); }
};

// Packs a folder into an archive (a file already there is replaced only once
// the new archive is whole). `dossiersvides` writes the section of folders
// that hold no file.
tarvo::Resultat archiverdossier(std::string_view dossier, std::string_view archive, bool dossiersvides,
                                const Progression& progression = {});

// One program of a folder: `<programme>.bin`, its "-ddn.bin" and its "-ddn"
// folder when they exist, staged in a private folder of the temporary
// folder under `nom` (the bank pages name the program after the archive,
// the Manager page keeps its name, and writes no empty folder).
// Introuvable when the ".bin" is gone.
tarvo::Resultat archiverprogramme(std::string_view dossier, std::string_view programme, std::string_view nom,
                                  std::string_view archive, std::string_view temporaire,
                                  const Progression& progression = {}, bool dossiersvides = true);

// Files and folders staged together in a private folder of the temporary
// folder, each under its name there, then packed (`dossiersvides` as for
// archiverdossier).
struct Piece {
    std::string source; // a file or a folder
    std::string nom;    // its name in the archive
};
tarvo::Resultat archiverpieces(const std::vector<Piece>& pieces, std::string_view archive,
                               std::string_view temporaire, const Progression& progression = {},
                               bool dossiersvides = true);

// One file alone under a new name (a script: `<nom>.dat`).
tarvo::Resultat archiverfichier(std::string_view fichier, std::string_view nom, std::string_view archive,
                                std::string_view temporaire, const Progression& progression = {});

// The target folder replaced whole by the archive's tree; the old tree goes
// to the trash (removed only when the trash cannot take it).
tarvo::Resultat restaurerdossier(std::string_view archive, std::string_view cible,
                                 const Progression& progression = {});

// A new folder made from the archive; it must not exist yet (its parent
// must). Nothing is made when the archive cannot be restored whole.
tarvo::Resultat restaurernouveau(std::string_view archive, std::string_view cible,
                                 const Progression& progression = {});

// The entries the archive holds put back into an existing folder: each
// file or folder at the archive's top level replaces its namesake (a
// replaced folder goes to the trash); nothing else of the folder is
// touched. The archive is unpacked whole into a work folder beside the
// target before anything is replaced, then swapped in whole or not at all.
tarvo::Resultat restaurerelements(std::string_view archive, std::string_view dossier,
                                  const Progression& progression = {});

} // namespace Module1
