// ICMP echo ("ping") and route tracing over IPv4.
//
// An echo goes through an unprivileged ICMP datagram socket when the system
// allows one (net.ipv4.ping_group_range), otherwise through the `ping`
// program (iputils), started without a shell. Both wait on the UI thread
// while the Qt event loop keeps running, and end on their time-out.
#pragma once

#include "platform/net/hotes.h"

#include <functional>
#include <string_view>

namespace ping
{

enum class Etat {
    Reponse,      // the host answered
    TtlExpire,    // a router on the way said the time-to-live ran out
    DelaiDepasse, // no answer in time
    Inaccessible, // a router or the host said the destination cannot be reached
    Erreur,       // nothing could be sent, or an answer of another kind
};

struct Echo {
    Etat etat = Etat::Erreur;
    int ms = 0;                   // round trip in whole milliseconds (Reponse, TtlExpire)
    hotes::Adresse repondant = 0; // who answered (Reponse, TtlExpire, Inaccessible)
};

// One echo request with the given time-to-live.
Echo envoyer(hotes::Adresse cible, int ttl = 128, int delaiMs = 2000);

// Pings a host (a name or a dotted address): the round trip in ms when it
// answers, -1 on time-out, 0 on any other failure (an unknown host included).
// A loopback answer may well take 0 ms.
int pingue(std::string_view hote, int delaiMs = 2000);

// One hop of a route trace.
struct Saut {
    int numero = 0; // the time-to-live used, from 1
    Echo echo;
};

// Sends echoes with time-to-live 1, 2, ... up to `maxSauts` and hands each
// hop to `parSaut` (which may add a line and yield). The trace goes on only
// while routers answer that the time-to-live ran out; it ends after the hop
// where the host answers, a time-out or an error, or when `parSaut` answers
// false.
void traceroute(hotes::Adresse cible, int maxSauts, int delaiMs,
                const std::function<bool(const Saut&)>& parSaut);

// Whether this process may open an ICMP datagram socket.
bool socketPermis();

} // namespace ping
