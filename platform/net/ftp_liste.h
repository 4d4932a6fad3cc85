// Folder listings of FTP servers: the answer to LIST, in the Unix form
// ("drwxr-xr-x 2 ana ana 4096 Jan  5 12:00 name") or the DOS form
// ("01-05-24  12:00PM  <DIR>  name"), read into entries.
#pragma once

#include <QDate>
#include <QDateTime>

#include <string>
#include <string_view>
#include <vector>

namespace ftp
{

struct Entree {
    std::string nom;      // Windows-1252
    long long taille = 0; // bytes (0 for folders)
    bool dossier = false;
    bool lien = false; // a symbolic link (Unix form); its target is left out of the name
    QDateTime date;    // invalid when the line gives none
};

// One line of a listing, without its line end. False for lines that hold no
// entry (the "total" line, blank or unreadable lines). A Unix date without a
// year is placed in the year that puts it no later than a day after `aujourdhui`.
bool lireLigne(std::string_view ligne, const QDate& aujourdhui, Entree& entree);

// A whole listing (lines ended by LF or CR LF). "." and ".." are left out.
std::vector<Entree> lireListe(std::string_view texte, const QDate& aujourdhui);

// Server names are UTF-8 as a rule; bytes that are not valid UTF-8 are taken
// as Windows-1252 as they stand.
std::string nomDepuisServeur(std::string_view octets);

} // namespace ftp
