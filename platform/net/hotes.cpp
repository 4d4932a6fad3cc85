/*
 * Looks up host names and IPv4 addresses without blocking the Qt interface. Forward and reverse
 * lookups go through avecDelai, which runs the blocking system call on a detached thread and pumps
 * events until the answer or the time limit comes. Text enters and leaves as Windows-1252 and is
 * UTF-8 only towards the system calls. Addresses stay in network byte order throughout, with 0 or
 * an empty string standing for no answer.
 */
#include "platform/net/hotes.h"

#include "platform/text/cp1252.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace hotes
{

namespace
{

// Runs `travail` on a helper thread and waits for it, processing Qt events,
// for at most `delaiMs`. A lookup still running after that is left to end on
// its own; its answer is dropped.
template <typename R, typename F> R avecDelai(F travail, int delaiMs, R siDelai)
{
    // Owned jointly by the waiting call and the helper thread, so a lookup that ends after the
    // time-out still writes into live memory. The last owner frees it.
    struct Partage {
        std::mutex verrou;
        std::condition_variable fini;
        bool termine = false;
        R resultat{};
    };
    auto partage = std::make_shared<Partage>();
    try {
        // The work can outlive this call, so it must own what it reads: callers capture their name
        // or address by value, never by reference.
        std::thread([partage, travail = std::move(travail)]() mutable {
            R r = travail();
            std::lock_guard<std::mutex> garde(partage->verrou);
            partage->resultat = std::move(r);
            partage->termine = true;
            partage->fini.notify_all();
        }).detach();
    } catch (...) {
        return siDelai; // no thread could be made
    }
    QElapsedTimer chrono;
    chrono.start();
    for (;;) {
        {
            // The lock covers only this 20 ms wait. It is released before events are processed, so
            // the helper can publish its result while a handler runs.
            std::unique_lock<std::mutex> verrou(partage->verrou);
            partage->fini.wait_for(verrou, std::chrono::milliseconds(20), [&] { return partage->termine; });
            // Tested before the clock, so a result that arrives in the last slice is still
            // returned.
            if (partage->termine)
                return std::move(partage->resultat);
        }
        if (chrono.elapsed() >= delaiMs)
            return siDelai;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
}

bool boucleLocale(Adresse a)
{
    return (ntohl(a) >> 24) == 127;
}

std::vector<Adresse> adressesDe(const std::string& nomUtf8)
{
    std::vector<Adresse> liste;
    addrinfo indices{};
    indices.ai_family = AF_INET;
    // With one socket type asked for, getaddrinfo does not repeat each address for every type.
    indices.ai_socktype = SOCK_STREAM;
    addrinfo* resultats = nullptr;
    if (::getaddrinfo(nomUtf8.c_str(), nullptr, &indices, &resultats) != 0)
        return liste;
    for (addrinfo* r = resultats; r; r = r->ai_next) {
        if (r->ai_family == AF_INET && r->ai_addr)
            liste.push_back(reinterpret_cast<sockaddr_in*>(r->ai_addr)->sin_addr.s_addr);
    }
    ::freeaddrinfo(resultats);
    return liste;
}

Adresse premiereInterface()
{
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0)
        return 0;
    Adresse trouvee = 0;
    for (ifaddrs* i = interfaces; i && !trouvee; i = i->ifa_next) {
        // An interface without an address has a null ifa_addr, so that test must come first.
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP))
            continue;
        const Adresse a = reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr;
        if (!boucleLocale(a))
            trouvee = a;
    }
    ::freeifaddrs(interfaces);
    return trouvee;
}

} // namespace

std::string nomLocal()
{
    // The call is given one byte less than the buffer, so the last zero ends the string even when
    // the name is cut short.
    char nom[256] = {};
    if (::gethostname(nom, sizeof nom - 1) != 0)
        return {};
    return cp1252::trim(cp1252::fromUtf8(nom));
}

std::string adresseLocale()
{
    char nom[256] = {};
    std::vector<Adresse> duNom;
    if (::gethostname(nom, sizeof nom - 1) == 0 && nom[0]) {
        const std::string n = nom;
        duNom = avecDelai<std::vector<Adresse>>([n] { return adressesDe(n); }, 5000, {});
    }
    for (Adresse a : duNom) {
        if (!boucleLocale(a))
            return texte(a);
    }
    if (const Adresse a = premiereInterface())
        return texte(a);
    return duNom.empty() ? std::string() : texte(duNom.front());
}

Adresse resoudre(std::string_view nom, int delaiMs)
{
    const std::string n = cp1252::toUtf8(cp1252::trim(nom));
    if (n.empty())
        return 0;
    // Dotted text is answered at once, without a thread or a lookup.
    if (Adresse a = 0; lireAdresse(n, a))
        return a;
    const std::vector<Adresse> liste =
        avecDelai<std::vector<Adresse>>([n] { return adressesDe(n); }, delaiMs, {});
    return liste.empty() ? 0 : liste.front();
}

std::string nomDe(Adresse adresse, int delaiMs)
{
    const std::string utf8 = avecDelai<std::string>(
        [adresse] {
            sockaddr_in sa{};
            sa.sin_family = AF_INET;
            sa.sin_addr.s_addr = adresse;
            char nom[NI_MAXHOST] = {};
            // NI_NAMEREQD makes an address without a name fail; otherwise the call would hand back
            // the dotted address as if it were a name.
            if (::getnameinfo(reinterpret_cast<sockaddr*>(&sa), sizeof sa, nom, sizeof nom, nullptr, 0,
                              NI_NAMEREQD) != 0)
                return std::string();
            return std::string(nom);
        },
        delaiMs, {});
    return cp1252::trim(cp1252::fromUtf8(utf8));
}

std::string texte(Adresse adresse)
{
    in_addr a{};
    a.s_addr = adresse;
    char tampon[INET_ADDRSTRLEN] = {};
    if (!::inet_ntop(AF_INET, &a, tampon, sizeof tampon))
        return {};
    return tampon;
}

bool lireAdresse(std::string_view texte, Adresse& adresse)
{
    // inet_pton reads up to a terminating zero, which a string_view need not have, hence the copy.
    const std::string t(texte);
    in_addr a{};
    // Only 1 means success. On failure `adresse` keeps the value the caller gave it.
    if (::inet_pton(AF_INET, t.c_str(), &a) != 1)
        return false;
    adresse = a.s_addr;
    return true;
}

} // namespace hotes
