// Windows-style paths on Linux.
//
// Paths in the system's data and in scripts are Windows-style Windows-1252
// strings ("C:\home\ana\.local\share\Tarvo\data\conf\lang.dat"). Drive C: is
// the Linux root "/"; further letters D:, E: ... name mounted volumes (under
// /media, /mnt and /run/media) in mount order. "\" and "/" both separate.
// Each component is resolved exactly, then without regard to case among the
// names that exist, so that "Data" and "data" are one folder as on Windows;
// a component that does not exist is kept as spelled (new names are created
// as written). "." and ".." are folded lexically.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace chemins
{

// Windows-style path (Windows-1252) to the Linux path, resolved as above.
// A relative path is taken from the current folder.
QString versLocal(std::string_view cheminWindows);
// What the resolution learnt of the path it gave: `present` when that path
// named a file as spelled (`etat` then holds what lstat said of it),
// `absent` when lstat found nothing there (no file, no link), `inconnu`
// when the path was resolved otherwise.
enum class Vu : unsigned char { inconnu, present, absent };
// The same as versLocal, with what it learnt of the path in `vu`.
QString versLocal(std::string_view cheminWindows, struct stat& etat, Vu& vu);

// A batch of work on many names of the same folders. While one is alive on
// a thread, a folder's names are read once, the first time a name in it
// must be found without regard to case, and later lookups on that thread
// answer from that reading instead of reading the folder again. Whoever
// opens it notes every name it makes or takes away in those folders
// (Linux paths, as versLocal gave them), and nothing else may change them
// meanwhile. Batches may nest; the readings go with the outermost.
class NomsEnLot
{
public:
    NomsEnLot();
    ~NomsEnLot();
    NomsEnLot(const NomsEnLot&) = delete;
    NomsEnLot& operator=(const NomsEnLot&) = delete;
    static void noterCree(const QString& cheminLocal);
    // The same of a path as the file system spells it.
    static void noterCree(const QByteArray& cheminLocal);
    static void noterRetire(const QString& cheminLocal);

    // The entry `ancien` of the folder `dossier` (a Linux path as versLocal
    // gives it) renamed `nouveau` there (names as the file system spells
    // them) by `renommer`, which gives 0 when done or the system's error:
    // called only when the batch has read that folder and its reading
    // holds `ancien` as spelled and no name that answers to `nouveau` in
    // any case, and the rename noted as noterRetire and noterCree note it.
    // -1, `renommer` not called, where the reading does not tell.
    static int renommerLu(const QByteArray& dossier, const QByteArray& ancien, const QByteArray& nouveau,
                          const std::function<int()>& renommer);

    // The name of the folder `dossier` (a Linux path as versLocal gives
    // it) that answers to `nom` (as the file system spells it), as the
    // batch holds that folder's names (read now when not yet): `nom` itself
    // when it is there as spelled, else the first in byte order of those
    // that differ in case only; empty when none does. False, `trouve` not
    // set, when no batch is open on this thread, the folder cannot be read,
    // or `nom` holds a "?" (which the folder's own reading answers).
    static bool chercher(const QByteArray& dossier, const QByteArray& nom, QByteArray& trouve);
};

// Linux path to its Windows-style form ("/home/ana" -> "C:\home\ana").
std::string versWindows(const QString& cheminLocal);

// A drive known to the system: its letter (upper case) and mount point.
struct Lecteur {
    char lettre;
    QString racine;                // "/" for C:
    bool amovible;                 // a removable or optical volume
    std::string peripherique = {}; // the mounted device ("/dev/sr0"); empty for C:
};
// C: first, then the mounted volumes in mount order.
std::vector<Lecteur> lecteurs();
// Where lecteurs() reads the mount table (the system's /proc/self/mounts);
// tests put a fixture table in its place.
extern std::string (*lireTableMontages)();
// The same from the text of a mount table (the format of /proc/self/mounts).
std::vector<Lecteur> lecteursDe(std::string_view tableMontages);

// Helpers on Windows-style text.
std::string joindre(std::string_view dossier, std::string_view nom); // one "\" between
std::string dossierParent(std::string_view chemin);                  // without trailing "\"
std::string nomFichier(std::string_view chemin);                     // last component

} // namespace chemins
