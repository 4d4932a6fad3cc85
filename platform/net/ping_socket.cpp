/*
 * Sends one ICMP echo over a Linux datagram socket and waits for its reply, for an ICMP error
 * about it, or for the end of the delay. parSocket opens a socket for the call, numbers and sends
 * the packet, then polls in short slices, passing queued errors to one reader and replies to the
 * other. Both readers fill the same Echo: true from either ends the wait, false lets it go on.
 */
#include "platform/net/ping_moyens.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <linux/errqueue.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace ping::detail
{

namespace
{

// The data every echo carries.
constexpr char kDonnees[] = "PINGECHOICMPTEST";

// The bytes go out exactly as laid out here, so the struct must stay free of padding: 8 bytes of
// header, then 16 of data without the terminating zero.
struct Paquet {
    icmphdr tete;
    char donnees[sizeof kDonnees - 1];
};

class Descripteur
{
public:
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

int millisecondes(const QElapsedTimer& chrono)
{
    // Rounded down: 12.7 ms counts as 12, and an answer within the first millisecond gives 0.
    return static_cast<int>(chrono.nsecsElapsed() / 1000000);
}

// An ICMP error the kernel queued for our echo (IP_RECVERR): the time-to-
// live ran out on the way, or the destination cannot be reached.
bool lireErreur(int fd, std::uint16_t sequence, Echo& echo)
{
    Paquet original{};
    char controle[512];
    iovec iov{&original, sizeof original};
    msghdr msg{};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = controle;
    msg.msg_controllen = sizeof controle;
    const ssize_t n = ::recvmsg(fd, &msg, MSG_ERRQUEUE | MSG_DONTWAIT);
    if (n < 0)
        return false;
    // The error queue hands back the start of the packet that failed, so its sequence number tells
    // which echo the error is about. With less than a header there is nothing to compare, and the
    // control data alone decides.
    if (n >= static_cast<ssize_t>(sizeof(icmphdr)) && ntohs(original.tete.un.echo.sequence) != sequence)
        return false; // an error about an earlier echo
    for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
        if (c->cmsg_level != SOL_IP || c->cmsg_type != IP_RECVERR)
            continue;
        const auto* ee = reinterpret_cast<const sock_extended_err*>(CMSG_DATA(c));
        const auto* auteur = reinterpret_cast<const sockaddr_in*>(SO_EE_OFFENDER(ee));
        // An error raised on this machine rather than by an ICMP message has no remote sender, so
        // repondant is left as it was.
        if (ee->ee_origin != SO_EE_ORIGIN_ICMP) {
            echo.etat = Etat::Erreur;
            return true;
        }
        echo.repondant = auteur->sin_family == AF_INET ? auteur->sin_addr.s_addr : 0;
        if (ee->ee_type == ICMP_TIME_EXCEEDED)
            echo.etat = Etat::TtlExpire;
        else if (ee->ee_type == ICMP_DEST_UNREACH)
            echo.etat = Etat::Inaccessible;
        else
            echo.etat = Etat::Erreur;
        return true;
    }
    return false;
}

bool lireReponse(int fd, std::uint16_t sequence, Echo& echo)
{
    char tampon[1500];
    sockaddr_in de{};
    socklen_t taille = sizeof de;
    const ssize_t n =
        ::recvfrom(fd, tampon, sizeof tampon, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&de), &taille);
    // The cast keeps the comparison signed; otherwise the -1 of a failed read would pass for a
    // very large size.
    if (n < static_cast<ssize_t>(sizeof(icmphdr)))
        return false;
    icmphdr tete;
    std::memcpy(&tete, tampon, sizeof tete);
    if (tete.type != ICMP_ECHOREPLY || ntohs(tete.un.echo.sequence) != sequence)
        return false;
    echo.etat = Etat::Reponse;
    echo.repondant = de.sin_addr.s_addr;
    return true;
}

} // namespace

Echo parSocket(hotes::Adresse cible, int ttl, int delaiMs, bool& permis)
{
    Echo echo;
    const Descripteur s(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_ICMP));
    // Tells the caller whether this means exists at all: a later failure returns with permis still
    // true.
    permis = s.fd() >= 0;
    if (!permis)
        return echo;

    // IP_TTL refuses 0 and values above 255, so a ttl of 0 becomes 1 and 300 becomes 255.
    const int vie = std::clamp(ttl, 1, 255);
    const int oui = 1;
    if (::setsockopt(s.fd(), IPPROTO_IP, IP_TTL, &vie, sizeof vie) != 0 ||
        ::setsockopt(s.fd(), IPPROTO_IP, IP_RECVERR, &oui, sizeof oui) != 0)
        return echo;

    static std::atomic<std::uint16_t> compteur{0};
    // Shared by all calls and threads; after 65535 it wraps to 0.
    const std::uint16_t sequence = ++compteur;
    Paquet paquet{};
    paquet.tete.type = ICMP_ECHO;
    paquet.tete.un.echo.sequence = htons(sequence); // the kernel sets the identifier and the checksum
    std::memcpy(paquet.donnees, kDonnees, sizeof paquet.donnees);
    sockaddr_in vers{};
    vers.sin_family = AF_INET;
    vers.sin_addr.s_addr = cible;

    QElapsedTimer chrono;
    chrono.start();
    if (::sendto(s.fd(), &paquet, sizeof paquet, 0, reinterpret_cast<sockaddr*>(&vers), sizeof vers) < 0) {
        echo.etat = (errno == EHOSTUNREACH || errno == ENETUNREACH) ? Etat::Inaccessible : Etat::Erreur;
        return echo;
    }
    for (;;) {
        const int reste = delaiMs - millisecondes(chrono);
        if (reste <= 0) {
            echo.etat = Etat::DelaiDepasse;
            return echo;
        }
        // With 2000 ms allowed and 1990 gone, the poll lasts 10 ms; with more left it is cut at 20
        // so that Qt events run between slices.
        pollfd p{s.fd(), POLLIN, 0};
        ::poll(&p, 1, std::min(reste, 20));
        if ((p.revents & POLLERR) && lireErreur(s.fd(), sequence, echo)) {
            echo.ms = millisecondes(chrono);
            return echo;
        }
        if ((p.revents & POLLIN) && lireReponse(s.fd(), sequence, echo)) {
            echo.ms = millisecondes(chrono);
            return echo;
        }
        // Handlers run here count against the delay, since the chronometer keeps going.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
}

} // namespace ping::detail
