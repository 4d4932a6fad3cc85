/*
 * Sends ICMP echoes and builds the host ping and the route trace on them. Each echo tries the
 * datagram socket first and turns to the external program only when that socket may not be opened.
 */
#include "platform/net/ping.h"

#include "platform/net/ping_moyens.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ping
{

bool socketPermis()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

Echo envoyer(hotes::Adresse cible, int ttl, int delaiMs)
{
    if (cible == 0)
        return {};
    bool permis = false;
    const Echo echo = detail::parSocket(cible, ttl, delaiMs, permis);
    // The permission decides, not the outcome: a time-out on the socket is final and is not tried
    // again with the program.
    if (permis)
        return echo;
    bool trouve = false;
    return detail::parProgramme(cible, ttl, delaiMs, trouve);
}

int pingue(std::string_view hote, int delaiMs)
{
    // The lookup has its own default limit of 5000 ms; `delaiMs` covers the echo alone.
    const hotes::Adresse cible = hotes::resoudre(hote);
    if (cible == 0)
        return 0;
    const Echo echo = envoyer(cible, 128, delaiMs);
    switch (echo.etat) {
    case Etat::Reponse:
    case Etat::TtlExpire:
        return echo.ms;
    case Etat::DelaiDepasse:
        return -1;
    default:
        return 0;
    }
}

void traceroute(hotes::Adresse cible, int maxSauts, int delaiMs,
                const std::function<bool(const Saut&)>& parSaut)
{
    for (int ttl = 1; ttl <= maxSauts; ++ttl) {
        Saut saut;
        saut.numero = ttl;
        saut.echo = envoyer(cible, ttl, delaiMs);
        // Called before the stop test, so the last hop is reported too. For a host three hops
        // away, 1 and 2 give TtlExpire, 3 gives Reponse, and all three are handed over.
        if (parSaut && !parSaut(saut))
            return;
        if (saut.echo.etat != Etat::TtlExpire)
            return;
    }
}

} // namespace ping
