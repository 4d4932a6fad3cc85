// Renaming, moving, copying and deleting files and folders by
// Windows-style path.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace Module1
{

// Result codes of renommefichier (0 = done), numbered as the system's errors.
inline constexpr int32_t renommageintrouvable = 2;   // the old path names nothing
inline constexpr int32_t renommagedossierabsent = 3; // the new path's folder does not exist
inline constexpr int32_t renommagerefuse = 5;        // the system refused
inline constexpr int32_t renommageautredisque = 17;  // the new path lies on another volume
inline constexpr int32_t renommagenominvalide = 123; // empty or unusable new name
inline constexpr int32_t renommageexistant = 183;    // something already has the new path

// Gives a file or folder its new path. An entry already at the new path is
// never replaced (the result is renommageexistant); a change of case alone
// ("Data" to "data") is a rename of the same entry and is done. The new name
// is created as spelled.
int32_t renommefichier(std::string_view ancien, std::string_view nouveau);
// The folder of a batch of renames, looked at once for all of its names:
// the new names' folder as the first of them found it, and the renames in
// it made by its descriptor, until a folder renamed elsewhere may have
// moved it. Kept by the batch's caller, with a chemins::NomsEnLot alive
// meanwhile.
struct DossierDeLot {
    DossierDeLot() = default;
    ~DossierDeLot();
    DossierDeLot(const DossierDeLot&) = delete;
    DossierDeLot& operator=(const DossierDeLot&) = delete;
    std::string windows; // as the new names spell it
    QString local;
    bool dossier = false; // whether it is one
    QByteArray octets;    // `local` as the file system spells it
    int fd = -1;
    bool connu = false;
    // Whether `local` names the folder by its own path, through no link:
    // an entry renamed in it then never changes where it is.
    bool canonique = false;
    void oublier();
};

// The same in a batch of renames whose folder `lot` is, each name made or
// taken away noted in the chemins::NomsEnLot alive meanwhile.
int32_t renommefichier(std::string_view ancien, std::string_view nouveau, DossierDeLot& lot);

// Codes of operationfichiers.
inline constexpr int operationdeplacer = 1;
inline constexpr int operationcopier = 2;
inline constexpr int operationsupprimer = 3;
inline constexpr int operationrenommer = 4;

// A file operation on one source and one target, done when it returns:
// 1 move, 2 copy, 3 delete (the source, for good; the target is not used),
// 4 rename (as renommefichier). Moving or copying onto an existing folder
// puts the source inside it; onto a path that does not exist, makes the
// source there under the target's name. Files that exist at the target are
// replaced safely and folders merged. A folder is never copied or moved into
// itself. The caller's texts are left unchanged. Lets the event loop run
// between entries (every 10 ms during a copy or a move). Failures are
// skipped; no result.
void operationfichiers(std::string_view source, std::string_view cible, int code);

} // namespace Module1
