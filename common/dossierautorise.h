// The guard of the commands that delete, rename, copy into or make folders
// at a path the user chose: the system's own folders, the home folder and
// the data folder itself are never touched.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace Module1
{

// -1 when the path (Windows-style) may be worked on, 0 when it is refused.
// The path is made canonical first (links followed, "." and ".." folded;
// for a path that does not exist yet, its nearest existing folder), then
// refused when it is "/", the home folder or the data folder itself, or
// equals or lies under /bin, /boot, /dev, /etc, /lib*, /proc, /run, /sbin,
// /sys, /usr, /var or the program folder.
int16_t estdossierautorise(std::string_view chemin);

// The same answer as estdossierautorise for each path of a batch, the home,
// data and program folders made canonical once for the batch, and each
// folder the paths lie in once: a path is then its folder's canonical form
// and its own last name, unless that name is a link (or ".."), which is
// followed by itself. For a batch only: folders made into links during it
// are not seen. While a chemins::NomsEnLot is open, a name of the folder
// judged last that none of its names answers to (nothing has it, so it is
// no link) takes the folder's verdict without being resolved again.
class DossiersAutorises
{
public:
    DossiersAutorises();
    int16_t verifier(std::string_view chemin);

private:
    // A folder the paths lie in: its canonical form (empty when it has
    // none) and the verdict on every name in it that is no link, or 1
    // where each name is judged by itself.
    struct Dossier {
        QString chemin;
        int16_t noms = 1;
    };
    Dossier lire(const QString& dossier) const;

    QString maison, donnees, programme;
    QHash<QString, Dossier> dossiers;
    QString dernier;
    Dossier dernierLu;
    // The Windows folder of the last path judged whole and the Linux path
    // it resolved to, for the next names of that folder.
    std::string dernierWindows;
    QByteArray dernierLocal;
};

} // namespace Module1
