// The two ways an echo is sent (internal; tests reach them directly).
#pragma once

#include "platform/net/ping.h"

#include <QByteArray>

namespace ping::detail
{

// Through an ICMP datagram socket; `permis` false when the socket may not be
// opened (the echo is then Erreur).
Echo parSocket(hotes::Adresse cible, int ttl, int delaiMs, bool& permis);

// Through the `ping` program; `trouve` false when there is none.
Echo parProgramme(hotes::Adresse cible, int ttl, int delaiMs, bool& trouve);

// The answer of the `ping` program (C locale) and its exit code, read.
Echo lireSortiePing(const QByteArray& sortie, int codeSortie);

} // namespace ping::detail
