// Copies in a batch that waits for the disk once. While the process is in
// such a batch, `fichiers::copier` still replaces its target safely (a
// temporary file beside it, renamed over it: no half file ever stands
// under the target's name) but does not wait for each file to reach the
// disk; whoever opened the batch closes it and calls `synchroniser` once.
#pragma once

#include "platform/fs/equipe.h"

#include <QByteArray>
#include <QSet>

#include <fcntl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>

namespace fichiers
{

bool synchroDifferee();
void definirSynchroDifferee(bool v);

// Waits until what was written on the file system that holds `dossier`
// is on the disk. False when that cannot be done.
bool synchroniser(std::string_view dossier);

// The copy that `copier` makes inside a batch: where nothing has the
// target's name, plain writes into a file without a name, given that name
// once complete (a name taken meanwhile is left as it is: false); else, or
// where the file system makes no file without a name, into a new file
// beside the target, renamed over it, the target keeping its permissions.
bool copierSansAttendre(std::string_view source, std::string_view cible);

// A long batch's writes sent on their way to the disk while it goes on:
// each time enough was written since the last time, a thread of its own
// asks the file system that holds them to write out what it holds, and
// waits for it there, so that the batch's own wait for the disk at its end
// covers only what was written last. The thread only waits on the disk:
// it is worth having on one core too.
class EcritureEnFond
{
public:
    EcritureEnFond() = default;
    // Waits for the request under way.
    ~EcritureEnFond();
    EcritureEnFond(const EcritureEnFond&) = delete;
    EcritureEnFond& operator=(const EcritureEnFond&) = delete;

    // One more file of `octets` bytes written, at the Linux path `fichier`.
    void noter(const QByteArray& fichier, long long octets);
    // How many requests were made so far.
    int demandes() const;

    // So much written since the last request makes a new one.
    static constexpr int fichiersParDemande = 1000;
    static constexpr long long octetsParDemande = 64ll << 20;

private:
    void tourner();

    int fichiersNotes = 0;
    long long octetsNotes = 0;
    mutable std::mutex verrou;
    std::condition_variable reveil;
    QByteArray aEcrire; // the folder of the next request; empty when none waits
    int faites = 0;
    bool arret = false;
    std::thread fil;
};

// Copies of a batch made by a few threads while the caller goes on, each
// as copierSansAttendre makes it: its paths resolved on the caller's
// thread (where the batch's names are read), its bytes written by one of
// the threads, each new file's pages sent to the disk as soon as it is
// written so that the batch's wait for the disk at its end is short. A
// name is noted made in the batch (chemins::NomsEnLot) as its copy starts,
// and taken back if the copy fails.
struct CopiePreparee; // a copy of a batch once its paths are resolved

class CopiesEnLot
{
public:
    CopiesEnLot() = default;
    // Waits for every copy started.
    ~CopiesEnLot() { attendre(); }
    CopiesEnLot(const CopiesEnLot&) = delete;
    CopiesEnLot& operator=(const CopiesEnLot&) = delete;

    // Starts the copy of the file at the Linux path `source` (`taille`
    // bytes as last seen, -1 when not known) to the Windows-style path
    // `cible`; `fait`, which the caller keeps until attendre returns, then
    // says whether it was made.
    void copier(const QByteArray& source, long long taille, std::string_view cible, bool& fait);
    // A copy to a name that the caller saw nothing has: the copy gets it
    // once complete, unless something took it meanwhile. Its folders may
    // be held open by the caller (until attendre returns), each file then
    // found by its name there without its path looked up again.
    struct Libre {
        int dossierSource = AT_FDCWD; // a folder open, or AT_FDCWD
        QByteArray nomSource;         // of that folder (a whole path for AT_FDCWD)
        long long taille = -1;
        QByteArray cible;      // the Linux path of the target, as versLocal gives it
        int dossierCible = -1; // its folder open, -1 when not held
        QByteArray nomCible;   // its name there
    };
    void copierLibre(const Libre& copie, bool& fait);
    // Whether a copy started and not yet waited for writes the Linux path
    // `cible` (as versLocal gives it).
    bool ecrit(const QByteArray& cible) const { return cibles.contains(cible); }
    // Until every copy started is done.
    void attendre();

private:
    void lancer(CopiePreparee&& p, bool& fait);
    struct EnCours {
        QByteArray cible;
        bool* fait; // null for a target that was there before
    };
    Equipe equipe;
    EcritureEnFond versDisque;
    std::deque<EnCours> encours;
    QSet<QByteArray> cibles;
};

} // namespace fichiers
