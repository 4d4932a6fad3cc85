// The one FTP connection of the process, which the archive pages and the
// FTPFILES instruction share: opening a site closes the connection open
// before. And the remote steps of the archive pages on it.
#pragma once

#include "common/profilftp.h"
#include "platform/net/ftp.h"

#include <string>
#include <string_view>

namespace Module1
{

ftp::Session& connexionftp();

// "name:port" gives the port, a name alone port 21.
void decouperhote(std::string_view hote, std::string& nom, int& port);

// Logs into the profile's host (closing any open connection first) and
// makes the folder "data" current, found without regard to case and made
// when missing. A profile whose host, user name or password is not given
// is refused (`IdentificationRefusee`) without connecting.
ftp::Statut ouvrirsite(const ProfilFtp& profil);

// Sends a local file (Windows-style path) under its remote name in the
// current folder: first as "<name>.part", renamed over the final name once
// whole, so that a broken transfer leaves the file the site had.
ftp::Statut publier(std::string_view local, std::string_view distant);

} // namespace Module1
