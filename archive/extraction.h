// What every archive extractor of the system shares: turning an entry name
// into a path below the target folder without ever leaving it, making the
// folders an entry needs, and writing an entry's bytes so that a failure
// leaves nothing behind and an existing file stays until the new one is whole.
#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <string_view>

namespace extraction
{

// Splits an entry name at "/" and "\" into its pieces, dropping empty and
// "." pieces. Refuses (false) a name that is absolute ("/x", "\x"), that
// begins with a drive ("c:..."), that holds a ".." piece or that has no piece.
bool decouperNom(const QString& nom, QStringList& pieces);

// Lets the message loop run once when there is an application object.
void ceder();

// The target folder of one extraction and the local paths below it.
class Destination
{
public:
    // `dossier` is a Windows-style path; it is made when missing.
    bool ouvrir(std::string_view dossier);
    const QString& racine() const { return racineLocale_; }

    // Local path of a file or folder named by `pieces` below the target; its
    // folders are resolved as the file-system layer resolves every path
    // (existing names without regard to case). Empty when it would fall
    // outside the target.
    QString chemin(const QStringList& pieces);
    // Makes the folder named by `pieces` and its parents.
    bool creerDossier(const QStringList& pieces);

private:
    QString dossierLocal(const QStringList& pieces, qsizetype n);
    bool dedans(const QString& local) const;

    std::string racineWindows_;
    QString racineLocale_;
    std::map<QString, QString> dossiers_; // folder part already resolved
};

// A file written beside its target under a temporary name and renamed over
// the target once complete; dropped when abandoned or destroyed unfinished.
class FichierSortie
{
public:
    FichierSortie() = default;
    FichierSortie(const FichierSortie&) = delete;
    FichierSortie& operator=(const FichierSortie&) = delete;
    ~FichierSortie();

    bool ouvrir(const QString& cible);
    bool ecrire(const char* octets, qint64 n);
    // Gives the file its date (when valid) and puts it in place.
    bool terminer(const QDateTime& date);
    void abandonner();

private:
    QFile fichier_;
    QString cible_;
};

} // namespace extraction
