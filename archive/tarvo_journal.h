// Restores as transactions with a journal on the disk.
//
// A restore stages everything in a work folder beside its target, then
// swaps it in by renames. Before the work folder is made, a journal is
// written beside it (".tarvo-<hex>.journal" for the work folder
// ".tarvo-<hex>~"); once everything is staged, the whole plan of moves goes
// to the journal, and only then does the first move happen. A process that
// ends at any moment leaves a journal that says what to do: a plan not yet
// engaged is dropped with its work folder (the target was never touched); an
// engaged plan is carried to its end, or taken back when that cannot be
// done. This happens at the next start (every journal the registry names)
// and before the next restore beside the same target.
//
// Each move is a rename on one file system, never through a link (every
// folder is opened through platform/fs/dossiercible.h), so the state of the
// disk tells which moves were done: a staged item that is no longer in the
// work folder has been moved in.
#pragma once

#include "archive/tarvo.h"
#include "platform/fs/dossiercible.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>
#include <vector>

namespace tarvo::interne
{

using Corbeille = tarvo::Corbeille;

// One move of a restore.
struct Deplacement {
    QStringList source;     // the staged item, below the work folder
    QStringList place;      // where it goes, below the root (names as on the disk)
    QStringList ecart;      // below the work folder: where what stands at the place
                            // goes first; empty when the place is free
    bool corbeille = false; // what was set aside is offered to the trash at the end
};

struct Plan {
    bool engage = false;
    QString racine;                    // the folder the places lie below (local path)
    std::vector<QStringList> dossiers; // folders to make below the root, each after its parent
    std::vector<Deplacement> deplacements;
};

// Called after each step of a restore; tests stop the process there.
extern void (*etapeEssai)();
void etape(); // calls it when set

class Transaction
{
public:
    Transaction() = default;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    // Unfinished: the work folder and the journal go (moves already made
    // were taken back by executer).
    ~Transaction();

    // Begins a restore whose places lie below `racine` (a local folder;
    // links are followed for it alone, it is the caller's own), with the
    // work folder and the journal in `pres` (the folder that holds the
    // target). False with the error number in `erreur`.
    bool commencer(const QString& racine, const QString& pres, int& erreur);

    fichiers::DossierCible& racine() { return racine_; }
    fichiers::DossierCible& travail() { return travail_; }
    const QString& cheminTravail() const { return travail_.racine(); }

    void ajouterDossier(const QStringList& pieces) { plan_.dossiers.push_back(pieces); }
    void ajouter(Deplacement d) { plan_.deplacements.push_back(std::move(d)); }

    // Engages the plan, makes its folders and its moves in order, then sends
    // what was set aside to `corbeille` or away and drops the work folder
    // and the journal. When a folder or a move fails, every move made is
    // taken back; false, with the error number in `erreur` and the move at
    // fault in `faute` (-1 for a folder).
    bool executer(const Corbeille& corbeille, int& erreur, int& faute);

private:
    void abandonner();

    Plan plan_;
    fichiers::Repertoire pres_;
    QString presLocal_;
    QByteArray nom_; // ".tarvo-<hex>"
    fichiers::DossierCible racine_, travail_;
    bool fini_ = true;
};

// Carries to their end (or takes back) the restores that a process left
// unfinished in the folder `dossier` (a local path) for one of the folders
// `racines` (local paths: the target about to be restored and its parent).
// A journal is a file anyone who may write that folder can make: one is
// followed only when the registry names it (when there is a registry) and
// when its places lie below one of `racines`.
void reprendreDans(const QString& dossier, const QStringList& racines, const Corbeille& corbeille);

} // namespace tarvo::interne
