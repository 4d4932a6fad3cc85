// The FTP profiles of the archive pages: <data>\conf\ftp\<name>.dat, four
// CR LF lines read value by value: the site's web address, the FTP host,
// the user name and the password's place, "-" for an empty value.
//
// The password is never in the file: its line holds only the marker
// "secret:" and the password lives in the Secret Service under the
// profile's name and host. Where no service answers, a password typed or
// asked in this run is kept in memory only. A file of an older form with the
// password in clear is read as it stands; once a service answers, the
// password moves there and the line becomes the marker.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Module1
{

inline constexpr std::string_view marquesecret = "secret:";

struct ProfilFtp {
    std::string adresse, hote, identifiant, motdepasse; // "-" for an empty value
};

// Whether a value is given: neither empty once trimmed nor "-".
bool renseigne(std::string_view valeur);

// <data>\conf\ftp and a profile's file in it.
std::string dossierprofils();
std::string fichierprofil(std::string_view nom);

// The profile, its password found as above ("-" when none is known: the
// caller asks for it). Nothing when the file is missing.
std::optional<ProfilFtp> lireprofil(std::string_view nom);

enum class Ecriture {
    Creation, // every value trimmed, "-" for an empty one
    Stockage, // values as typed; refused when one is empty once trimmed
};
// Writes the profile; false when refused or not written. The name must
// pass nomvalide.
bool ecrireprofil(std::string_view nom, const ProfilFtp& profil, Ecriture ecriture);

// The file and the password go; true when the file is gone.
bool supprimerprofil(std::string_view nom);
// The file and the password take the new name; refused when it is empty,
// cannot be a file name or names another profile (case aside).
bool renommerprofil(std::string_view ancien, std::string_view nouveau);

// A password asked at connection, kept for the run (and in the service when
// one answers).
void retenirmotdepasse(std::string_view nom, std::string_view hote, std::string_view motdepasse);

} // namespace Module1
