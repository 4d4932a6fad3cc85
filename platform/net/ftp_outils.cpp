#include "platform/net/ftp_outils.h"

#include <vector>

namespace ftp::detail
{

bool nomAcceptable(std::string_view nom)
{
    return nom.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string resoudre(std::string_view courant, std::string_view nom)
{
    std::vector<std::string> parties;
    auto ajouter = [&parties](std::string_view chemin) {
        size_t debut = 0;
        while (debut <= chemin.size()) {
            size_t fin = chemin.find('/', debut);
            if (fin == std::string_view::npos)
                fin = chemin.size();
            const std::string_view partie = chemin.substr(debut, fin - debut);
            if (partie == "..") {
                if (!parties.empty())
                    parties.pop_back();
            } else if (!partie.empty() && partie != ".") {
                parties.emplace_back(partie);
            }
            debut = fin + 1;
        }
    };
    if (nom.empty() || nom.front() != '/')
        ajouter(courant);
    ajouter(nom);
    std::string absolu;
    for (const std::string& p : parties)
        absolu += "/" + p;
    return absolu.empty() ? "/" : absolu;
}

std::string cheminAdresse(std::string_view absolu, bool dossier)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string adresse = "/%2F";
    const std::string_view reste = absolu.empty() || absolu.front() != '/' ? absolu : absolu.substr(1);
    for (char c : reste) {
        const auto o = static_cast<unsigned char>(c);
        if ((o >= 'A' && o <= 'Z') || (o >= 'a' && o <= 'z') || (o >= '0' && o <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~' || c == '/') {
            adresse += c;
        } else {
            adresse += '%';
            adresse += hex[o >> 4];
            adresse += hex[o & 15];
        }
    }
    if (dossier && adresse.back() != '/')
        adresse += '/';
    return adresse;
}

std::string baseAdresse(std::string_view hote, int port)
{
    if (hote.empty() || hote.find_first_of(" /\\@?#") != std::string_view::npos)
        return {};
    for (char c : hote) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return {};
    }
    if (port <= 0 || port > 65535)
        port = 21;
    std::string h(hote);
    if (h.find(':') != std::string::npos && h.front() != '[')
        h = "[" + h + "]";
    return "ftp://" + h + ":" + std::to_string(port);
}

std::string masquer(std::string message, std::string_view secret)
{
    if (secret.empty())
        return message;
    size_t pos = 0;
    while ((pos = message.find(secret, pos)) != std::string::npos) {
        message.replace(pos, secret.size(), "****");
        pos += 4;
    }
    return message;
}

} // namespace ftp::detail
