// Helpers of the FTP session (internal): remote paths, addresses and the
// masking of secrets in messages.
#pragma once

#include <string>
#include <string_view>

namespace ftp::detail
{

// A remote name with a line break or a NUL would end the command it is sent
// in and start another one.
bool nomAcceptable(std::string_view nom);

// The absolute remote path of `nom` (UTF-8) seen from the folder `courant`
// (absolute): "/" starts from the root, "." and ".." are folded, repeated
// "/" merged. "" names `courant` itself.
std::string resoudre(std::string_view courant, std::string_view nom);

// The address part for an absolute remote path: "/%2F" then the path with
// every byte but letters, digits, "-._~" and the separators escaped, so that
// libcurl changes to the folder by its absolute name in one step. A folder
// ends in "/".
std::string cheminAdresse(std::string_view absolu, bool dossier);

// "ftp://host:port" for a host name or address (IPv6 put in brackets); ""
// when the host holds a blank, a control character or one of "/\@?#".
std::string baseAdresse(std::string_view hoteUtf8, int port);

// Every occurrence of the secret replaced by "****".
std::string masquer(std::string message, std::string_view secret);

} // namespace ftp::detail
