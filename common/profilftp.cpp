/*
 * Keeps FTP profiles on disk and their passwords apart from them, in the secret service or, where
 * none answers, in a map that lasts as long as the process. The password helpers share one key
 * made of the profile's name and host, so the host read from the file is needed to find, move or
 * delete a password. That is why writing, deleting and renaming all read the profile first. Paths
 * start from dossierdonnees, which must be set before any of these calls.
 */
#include "common/profilftp.h"

#include "common/nomvalide.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/secrets.h"
#include "platform/text/cp1252.h"
#include "platform/text/values.h"
#include "start/globales.h"

#include <map>
#include <utility>
#include <vector>

namespace Module1
{

namespace
{

// Part of the key of each stored password: with another value, those already in the service would
// no longer be found.
constexpr std::string_view genre = "ftp";

// Passwords of this run where no service keeps them.
std::map<std::pair<std::string, std::string>, std::string>& memoire()
{
    static std::map<std::pair<std::string, std::string>, std::string> m;
    return m;
}

// Case and outer blanks do not count: " Mon Site " with "FTP.S" gives {"mon site", "ftp.s"}, the
// same entry as "mon site" with "ftp.s".
std::pair<std::string, std::string> cle(std::string_view nom, std::string_view hote)
{
    return {cp1252::lower(cp1252::trim(nom)), cp1252::lower(cp1252::trim(hote))};
}

// False when a service answers but does not take the password: the
// profile is then not stored, rather than said to be while its password
// would be asked again at the next start.
bool garder(std::string_view nom, std::string_view hote, std::string_view mot)
{
    const auto c = cle(nom, hote);
    if (secrets::stocker(genre, c.first, c.second, mot)) {
        // The service is now the one holder; a copy left in memory could come back outdated if the
        // service stopped answering.
        memoire().erase(c);
        return true;
    }
    if (secrets::disponible())
        return false;
    memoire()[c] = std::string(mot);
    return true;
}

std::optional<std::string> retrouver(std::string_view nom, std::string_view hote)
{
    const auto c = cle(nom, hote);
    // The service comes first; memory serves only when it has nothing to give.
    if (auto mot = secrets::lire(genre, c.first, c.second))
        return mot;
    if (auto it = memoire().find(c); it != memoire().end())
        return it->second;
    return std::nullopt;
}

void oublier(std::string_view nom, std::string_view hote)
{
    const auto c = cle(nom, hote);
    secrets::effacer(genre, c.first, c.second);
    memoire().erase(c);
}

// The password in p is not written: the fourth line comes in apart, and the callers give only the
// marker or "-".
bool ecrirelignes(std::string_view nom, const ProfilFtp& p, std::string_view ligne4)
{
    fichiers::creerChemin(dossierprofils());
    return fichiers::ecrireLignes(fichierprofil(nom),
                                  {p.adresse, p.hote, p.identifiant, std::string(ligne4)});
}

} // namespace

bool renseigne(std::string_view valeur)
{
    const std::string v = cp1252::trim(valeur);
    return !v.empty() && v != "-";
}

std::string dossierprofils()
{
    return dossierdonnees + "\\conf\\ftp";
}

std::string fichierprofil(std::string_view nom)
{
    return dossierprofils() + "\\" + cp1252::trim(nom) + ".dat";
}

std::optional<ProfilFtp> lireprofil(std::string_view nom)
{
    std::string octets;
    if (!fichiers::estFichier(fichierprofil(nom)) || !fichiers::lire(fichierprofil(nom), octets))
        return std::nullopt;
    std::vector<std::string> v = valeurs::toutesValeurs(octets);
    // A shorter file is filled up with empty values and a longer one cut, so v[0] to v[3] can be
    // read whatever the file holds.
    v.resize(4);
    ProfilFtp p{v[0], v[1], v[2], "-"};
    if (v[3] == marquesecret) {
        p.motdepasse = retrouver(nom, p.hote).value_or("-");
    } else if (renseigne(v[3])) {
        // An older file with the password in clear.
        p.motdepasse = v[3];
        const auto c = cle(nom, p.hote);
        // The clear line is replaced only after the service has taken the password; the other
        // order could lose it.
        if (secrets::stocker(genre, c.first, c.second, p.motdepasse))
            ecrirelignes(nom, p, marquesecret);
    }
    return p;
}

bool ecrireprofil(std::string_view nom, const ProfilFtp& profil, Ecriture ecriture)
{
    if (!nomvalide(nom))
        return false;
    ProfilFtp p = profil;
    if (ecriture == Ecriture::Creation) {
        for (std::string* v : {&p.adresse, &p.hote, &p.identifiant, &p.motdepasse}) {
            *v = cp1252::trim(*v);
            if (v->empty())
                v->assign(1, '-');
        }
    } else {
        // Only a trimmed copy is tested: " p@ss " keeps its blanks, and "-" passes as a value.
        for (const std::string* v : {&p.adresse, &p.hote, &p.identifiant, &p.motdepasse})
            if (cp1252::trim(*v).empty())
                return false;
    }
    // The password of the host the file named before goes with it, once
    // the new one is kept.
    const std::optional<ProfilFtp> ancien = lireprofil(nom);
    if (!renseigne(p.motdepasse))
        oublier(nom, p.hote);
    else if (!garder(nom, p.hote, p.motdepasse))
        return false;
    // Compared as keys, not as text: going from "FTP.S" to "ftp.s" keeps the same entry, and
    // forgetting the old host would erase the password just stored.
    if (ancien && cle(nom, ancien->hote) != cle(nom, p.hote))
        oublier(nom, ancien->hote);
    return ecrirelignes(nom, p, renseigne(p.motdepasse) ? marquesecret : "-");
}

bool supprimerprofil(std::string_view nom)
{
    // The host must be read while the file still exists.
    if (auto p = lireprofil(nom))
        oublier(nom, p->hote);
    return !fichiers::existe(fichierprofil(nom)) || fichiers::supprimerFichier(fichierprofil(nom));
}

bool renommerprofil(std::string_view ancien, std::string_view nouveau)
{
    const std::string neuf = cp1252::trim(nouveau);
    // A change of case alone is refused too: both names give one key, so the oublier at the end
    // would erase what garder had just stored.
    if (!nomvalide(neuf) || cp1252::lower(neuf) == cp1252::lower(cp1252::trim(ancien)) ||
        fichiers::existe(fichierprofil(neuf)))
        return false;
    const std::optional<ProfilFtp> p = lireprofil(ancien);
    if (!p || !fichiers::renommer(fichierprofil(ancien), fichierprofil(neuf)))
        return false;
    if (renseigne(p->motdepasse)) {
        if (!garder(neuf, p->hote, p->motdepasse)) {
            // The file takes its old name back, so that it stays with the password still held
            // under that name.
            fichiers::renommer(fichierprofil(neuf), fichierprofil(ancien));
            return false;
        }
        // The old entry goes last, once the new one is held.
        oublier(ancien, p->hote);
    }
    return true;
}

void retenirmotdepasse(std::string_view nom, std::string_view hote, std::string_view motdepasse)
{
    if (!garder(nom, hote, motdepasse))
        memoire()[cle(nom, hote)] = std::string(motdepasse); // for this run at least
}

} // namespace Module1
