// The .tarvo archives: one folder tree in one file. Every part of the system
// that keeps a tree in one file packs, lists, checks and restores it here.
//
// Layout, little-endian, no padding, texts in Windows-1252:
//   Int16 mark              written 3, never tested on reading
//   Int16 N                 the entries written
//   N entries:
//     Int16 L >= 1          L bytes: the file's path relative to the archived
//                           folder, lower case, "\" between levels
//     Int32 D >= 0          D bytes: the file packed as platform/fs/packer
//                           packs it (one zlib stream, level 9)
//   Int16 M                 folders of the section
//   M folder paths          relative, lower case, each ending "\", back to
//                           back up to the end of the file (no lengths)
//
// A folder goes in the section when its own level holds no archived file;
// the archived folder itself never does. Names starting "." are neither
// archived nor entered, symbolic links neither followed nor archived.
//
// Reading checks the whole layout: an archive whose entries are not
// followed by exactly its folder section up to the end (a count of entries
// lowered or raised, bytes left over, a section that is not M paths) is
// damaged (Illisible).
//
// Paths given to these calls are Windows-style (platform/fs). Every call
// answers a Resultat and never throws. A restore is a transaction: the
// archive is unpacked into a work folder beside the target, and files move
// in only once the whole archive has been read, unpacked and fitted; on
// damage, truncation, a full disk or a cancel the target stays exactly as it
// was. The moves follow a journal written beside the target: a restore cut
// short (the process killed) is carried to its end, or taken back, at the
// next start (`reprendre`) or before the next restore beside that target.
// Nothing is written through a symbolic link. A writer puts the archive in
// place only once it is whole.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo
{

enum class Statut {
    Ok,
    RienAArchiver,      // the folder holds no file to archive: nothing written
    Introuvable,        // no such archive, folder or target
    Illisible,          // damaged archive
    Incomplete,         // the archive ends early (or a volume is missing)
    EspaceInsuffisant,  // restore: the disk filled up
    DisquePlein,        // packing: the disk filled up
    NomRefuse,          // restore: entries refused by the guard, the others restored
    NomImpossible,      // packing: a name the layout cannot hold (`nom`)
    FichierTropGros,    // packing: a packed file of 2 GiB or more (`nom`)
    TropDeFichiers,     // packing: over 32,767 files or empty folders
    EcritureImpossible, // a file or folder could not be written (`nom`)
    Annule,             // the progression hook asked to stop
};

struct Resultat {
    Statut statut = Statut::Ok;
    int32_t entrees = 0;  // reading: N, the entries the archive's head counts
    int32_t fichiers = 0; // entries written, restored, listed or checked
    int32_t dossiers = 0; // folders of the section written or made
    int32_t refuses = 0;  // entries and folders refused by the guard
    int32_t liens = 0;    // symbolic links left out by the walk
    int32_t absents = 0;  // files gone (or unreadable) between the walk and their packing
    std::string nom = {}; // the name at fault, Windows-1252

    bool ok() const { return statut == Statut::Ok; }
    // The French text for the user (Windows-1252); empty for Ok.
    std::string message() const;
};

// Takes a folder or file that a restore set aside (Windows-style path, where
// it now stands) to the trash, `origine` being the place it stood before the
// restore (what the trash records, so that putting it back returns it
// there); false when it did not, and the item is then removed.
using Corbeille = std::function<bool(std::string_view chemin, std::string_view origine)>;

struct Options {
    // Packing: write the section of folders that hold no file (off: M = 0).
    bool dossiersvides = true;
    // Called between entries and every MiB with the bytes done and the
    // total; answering false cancels. Callers yield and animate here.
    std::function<bool(int64_t fait, int64_t total)> progression;
    // Restore in Remplacement and Elements: when set, the old folder is
    // handed to it instead of being removed.
    Corbeille corbeille;
};

enum class Mode {
    Fusion,       // files of the same path replaced, the others kept
    Remplacement, // the target replaced whole by the archive's tree
    Elements,     // each file or folder of the archive's top level replaces its
                  // namesake in the target (a replaced folder is handed to
                  // `corbeille`), the rest of the target kept
};

struct Entree {
    std::string nom;    // as stored
    int32_t taille = 0; // packed bytes
};

// Where a reader takes its bytes from: one file, or volumes that a caller
// strings together.
class Source
{
public:
    virtual ~Source() = default;
    // Up to `n` bytes of the current volume; 0 at its end, -1 on error.
    virtual int64_t lire(char* octets, int64_t n) = 0;
    // Bytes left in the current volume.
    virtual int64_t reste() const = 0;
    // Passes over `n` bytes of the current volume (n <= reste()).
    virtual bool sauter(int64_t n);
    // The bytes of all volumes, for the progression (0 when unknown).
    virtual int64_t taille() const { return 0; }

    // An Int16 32000 stood where a name length or the folder count stands.
    // A plain archive reads it as a length (Aucune); a source of volumes
    // goes on in the next volume (Suivie) or has none (Manquante).
    enum class Suite { Aucune, Suivie, Manquante };
    virtual Suite suivre() { return Suite::Aucune; }
};

// One archive file.
class SourceFichier : public Source
{
public:
    SourceFichier() = default;
    SourceFichier(const SourceFichier&) = delete;
    SourceFichier& operator=(const SourceFichier&) = delete;
    ~SourceFichier() override;

    // The file at a Windows-style path; false when it is no readable file.
    bool ouvrir(std::string_view chemin);
    void fermer();

    int64_t lire(char* octets, int64_t n) override;
    int64_t reste() const override { return taille_ - position_; }
    bool sauter(int64_t n) override;
    int64_t taille() const override { return taille_; }

private:
    int fd_ = -1;
    int64_t taille_ = 0;
    int64_t position_ = 0;
};

// Packs the folder into the archive (only the archive's file name is
// lower-cased). A folder without files writes nothing and keeps an older
// archive: RienAArchiver.
Resultat empaqueter(std::string_view dossier, std::string_view archive, const Options& options = {});

// Restores the archive into the target folder. Fusion and Elements need an
// existing target; Remplacement makes it when missing (its parent must
// exist).
Resultat depaqueter(std::string_view archive, std::string_view cible, Mode mode, const Options& options = {});
Resultat depaqueter(Source& source, std::string_view cible, Mode mode, const Options& options = {});

// The entries, in archive order (those read before a fault stay listed).
Resultat lister(std::string_view archive, std::vector<Entree>& entrees);
Resultat lister(Source& source, std::vector<Entree>& entrees);

// Reads the whole archive, unpacks every entry and writes nothing: Ok,
// Illisible, Incomplete, or NomRefuse for names a restore would refuse.
Resultat verifier(std::string_view archive);
Resultat verifier(Source& source);

// Unpacks the first entry whose name equals `nom` without regard to case
// into the file `fichier`, replaced only once it is whole. Introuvable when
// no entry has that name.
Resultat extraire(Source& source, std::string_view nom, std::string_view fichier);

// Where the journals of restores under way are named (a Windows-style
// folder, made when needed; empty: nowhere, the default), so that
// `reprendre` finds them at the next start.
void definirRegistre(std::string_view dossier);
// Carries to their end (or takes back) the restores that the registry names
// and that a process left unfinished; what they set aside for the trash goes
// to `corbeille` (removed when it answers false or is empty).
void reprendre(const Corbeille& corbeille = {});

// The guard on one stored name, alone: false for an absolute path, a drive,
// a ".." level, a control character, a level over 255 bytes or no level.
bool nomSur(std::string_view nom);

} // namespace tarvo
