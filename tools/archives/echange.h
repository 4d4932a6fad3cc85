// The project archive page's remote steps over the process's FTP connection
// (opened on a profile's site, its folder "data" current): the programs a
// site offers, a program sent and fetched, the catalogue read and
// published. Nothing local changes before a download has come whole and
// passed the archive check and the user agreed; nothing on the site is
// truncated by a broken upload.
#pragma once

#include "common/cataloguedistant.h"
#include "common/profilftp.h"
#include "platform/net/ftp.h"
#include "tools/backup/backuppage.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Module1
{

// The profiles of conf\ftp, their names through nompropre.
std::vector<std::string> nomsprofils();

// The profile's site opened (its folder "data" current). Without a stored
// password, `demander` asks it (false: nothing opened); once the server has
// taken it, it is kept for this run and in the keyring when one answers,
// never in the file.
// Nothing when the profile is missing or not opened; its values otherwise.
std::optional<ProfilFtp> ouvrirprofil(std::string_view nom,
                                      const std::function<std::optional<std::string>()>& demander,
                                      ftp::Statut* statut = nullptr);

// What the user is told when a site could not be opened: « Mot de passe
// refusé » or « Serveur injoignable », the server's reply (else what went
// wrong) in brackets; "" for any other failure.
std::string messageconnexion(const ftp::Statut& s);

// The same, as the pages open a chosen profile: a password that is not
// kept asked in the masked prompt (text 713); a refused password or an
// unreachable server told apart (messageconnexion), text 755 for any other
// failure.
std::optional<ProfilFtp> ouvrirprofilchoisi(std::string_view nom, const DialoguesPage& dialogues);

// The names shown for the site's "<prefixe>-<x>.bin" files, in the order
// of the listing; names that could not be local file names are left out.
std::vector<std::string> listerdistants(std::string_view prefixe = "tarvo");

// The program `programme` (its ".bin" in `dossier`, Windows-style) with its
// data folder "<programme>-ddn", the program file inside it as "vexo.bin",
// packed in a private work folder of `temporaire` and put on the site as
// "tarvo-<x>.txt" (the data folder's "inf-0.txt", else two blanks) and then
// "tarvo-<x>.bin", `nom` giving <x>. The data folder itself is left as it
// was.
ftp::Statut envoyerprogramme(std::string_view dossier, std::string_view programme, std::string_view nom,
                             std::string_view temporaire);

struct Telechargement {
    enum Etat { Installe, Annule, Echec, Abime } etat = Echec;
    std::string message; // French, for Echec and Abime
};

// The site's program shown as `nom` into `dossier`: fetched into a private
// work folder, checked whole, then, once `confirmer` agreed, put in place:
// the archive's entries into "<nom>-ddn" (each replacing its namesake, the
// rest kept), its "vexo.bin" as "<nom>.bin", and the site's address `site`
// in "<nom>-ddn\origine.txt". A name that could not be a file name, a failed
// transfer or a damaged archive changes nothing.
Telechargement telechargerprogramme(std::string_view nom, std::string_view dossier, std::string_view site,
                                    std::string_view temporaire,
                                    const std::function<bool(const std::string& site)>& confirmer);

// A bundle of the backup folder (`lot`, Windows-style) put on the open site
// as "vexo-<x>.txt" (its description, else two blanks) and then
// "vexo-<x>.bin", `nom` giving <x>.
ftp::Statut envoyerlot(std::string_view lot, std::string_view nom, std::string_view temporaire);

// The site's bundle shown as `nom` fetched over HTTP from `adresse` (the
// site's ".../data/") into a private work folder, its contents read, then
// copied into `dossier` as "<nom>.tarvo" with its description: a bundle
// there before is replaced only then. A failed fetch or an unreadable
// bundle changes nothing.
Telechargement telechargerlot(std::string_view adresse, std::string_view nom, std::string_view dossier,
                              std::string_view temporaire);

// The same over the open FTP site.
Telechargement telechargerlotftp(std::string_view nom, std::string_view dossier, std::string_view temporaire);

// What the lists of a catalogue show: the categories in use, then the
// entries of category `c` (a list position), through nompropre.
std::vector<std::string> nomscategories(const Catalogue& catalogue);
std::vector<std::string> nomsentrees(const Catalogue& catalogue, int c);

// The site's catalogue `fichier` read into `catalogue` (emptied first); a
// missing file reads as an empty catalogue; one above 1 MB is refused
// (Refuse, with a French message).
ftp::Statut lirecatalogue(Catalogue& catalogue, std::string_view fichier, std::string_view temporaire);
// The catalogue's text with a final CR LF put on the site as `fichier`,
// replacing the old one only once whole.
ftp::Statut publiercatalogue(const Catalogue& catalogue, std::string_view fichier,
                             std::string_view temporaire);

} // namespace Module1
