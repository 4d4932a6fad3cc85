// Facts about the user and the session, as start-up needs them.
#pragma once

#include <QString>
#include <string>

namespace utilisateur
{

std::string nom();                   // login name (Windows-1252); "" when none can be had
bool estAdministrateur();            // user id 0, or member of sudo, wheel or admin
QString dossierDonneesApplication(); // $XDG_DATA_HOME, default ~/.local/share
std::string langueSysteme();         // English name of the session language ("French", "English" ...)

} // namespace utilisateur
