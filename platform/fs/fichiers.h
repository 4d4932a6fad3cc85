// Files and folders by Windows-style path. Every call answers a status and
// never throws. Writes replace a file safely: a temporary file beside the
// target, then a rename over it; the old file stays until the new one is
// complete.
#pragma once

#include <QByteArray>

#include <string>
#include <string_view>
#include <vector>

namespace fichiers
{

bool existe(std::string_view chemin); // file or folder
// The same, with the Linux path it resolves to.
bool existe(std::string_view chemin, QByteArray& local);
bool estFichier(std::string_view chemin);
// The same, with the file's Linux path and its size when it is one.
bool estFichier(std::string_view chemin, QByteArray& local, long long& taille);
bool estDossier(std::string_view chemin);
long long taille(std::string_view chemin); // -1 when missing

bool creerDossier(std::string_view chemin); // one level; true when it exists afterwards
bool creerChemin(std::string_view chemin);  // all missing levels
bool supprimerFichier(std::string_view chemin);
bool supprimerDossierVide(std::string_view chemin);
bool renommer(std::string_view ancien, std::string_view nouveau); // no replace
bool copier(std::string_view source, std::string_view cible);     // replaces cible safely

// Whole files, bytes as they are.
bool lire(std::string_view chemin, std::string& contenu);
// The same for a plain file only: false for a folder, a device or a pipe,
// which are not opened.
bool lireFichier(std::string_view chemin, std::string& contenu);
bool ecrire(std::string_view chemin, std::string_view contenu); // safe replacement
// The same, for a file replaced again and again while its writer waits (a
// program stored): the old file stays open across the rename, so that the
// release of its blocks, a good part of the time of a replacement on a
// journaled file system, is made by a thread of its own meanwhile.
bool ecrireSansAttendreAncien(std::string_view chemin, std::string_view contenu);
// Appends, making the file when missing; a failed append leaves the file as
// it was (cut back to its old length).
bool ajouter(std::string_view chemin, std::string_view contenu);

// Text files: Windows-1252 lines with CR LF; reading accepts LF too. A last
// line without line end is still a line.
bool lireLignes(std::string_view chemin, std::vector<std::string>& lignes);
bool ecrireLignes(std::string_view chemin, const std::vector<std::string>& lignes);

// Folder listings, sorted without regard to case. `motif` is a Windows
// wildcard on the name ("*.bin", "*.*", "*" for all); "." and ".." never come.
enum class Sorte { Fichiers, Dossiers, Tout };
std::vector<std::string> lister(std::string_view dossier, std::string_view motif = "*",
                                Sorte sorte = Sorte::Tout, bool cachesAussi = true);

// A folder's entries with their kinds, for walks of a whole tree: the
// folder is named by its Linux path, already resolved (each sub-folder's
// path is its parent's and its `local` name), and hidden entries are left
// out. A link counts as a file when it leads to one, never as a folder, so
// that a walk does not enter linked folders. Sorted without regard to case.
struct Entree {
    enum class Genre { Fichier, Dossier, Autre };
    std::string nom;  // Windows-1252
    QByteArray local; // the name on the disk
    Genre genre = Genre::Autre;
};
std::vector<Entree> listerEntrees(const QByteArray& dossierLocal);

// Windows wildcard match ("*", "?"), without regard to case; "*.*" matches
// every name, with or without a dot.
bool correspond(std::string_view nom, std::string_view motif);

namespace detail
{
// The general walk correspond falls back on, any pattern: there a "*" in
// the name matches the pattern's "*" as a letter when they meet.
bool motifGeneral(std::string_view nom, std::string_view motif);
} // namespace detail

} // namespace fichiers
