// A private work folder: made fresh under a unique name (never one already
// there, never a fixed name in a shared folder), readable by its owner
// alone (mode 0700), and removed with everything in it, without following
// links, when the object ends (unless it is kept).
#pragma once

#include "platform/fs/dossiercible.h"

#include <QString>

#include <string>
#include <string_view>

namespace fichiers
{

class DossierPrive
{
public:
    DossierPrive() = default;
    DossierPrive(const DossierPrive&) = delete;
    DossierPrive& operator=(const DossierPrive&) = delete;
    ~DossierPrive();

    // Makes "<prefixe>-<random hex>" in the folder `parent` (Windows-style,
    // which must exist). False when no such folder can be made.
    bool creer(std::string_view parent, std::string_view prefixe = "tarvo");
    // The same with the parent named by its Linux path.
    bool creerLocal(const QString& parent, std::string_view prefixe = "tarvo");

    bool cree() const { return !nom_.isEmpty(); }
    const std::string& chemin() const { return windows_; } // Windows-style
    const QString& local() const { return local_; }        // Linux path
    // The folder it was made in, held open.
    int parent() const { return parent_.fd(); }
    const QByteArray& nom() const { return nom_; }

    // Removes the folder and all it holds now; true when it is gone.
    bool supprimer();
    // Leaves the folder on the disk (it took another place or name).
    void garder();

private:
    Repertoire parent_;
    QByteArray nom_;
    QString local_;
    std::string windows_;
};

} // namespace fichiers
