#include "platform/shell/instance.h"

#include <QObject>
#include <QSocketNotifier>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace instance
{

namespace
{

// The process that holds the lock and the descriptor it holds it by. A child
// made by fork() shares the descriptor but is not the running copy.
pid_t gDetenteur = 0;
int gDescripteur = -1;

// The words of the exchange: a request, the running copy's answer.
constexpr std::string_view demande = "activer\n";
constexpr std::string_view reponse = "ok\n";
// The longest line read: a request is a few bytes.
constexpr std::size_t lignemax = 64;

// The runtime folder when the session has one of its own; never the data tree.
std::string dossierRuntime()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {
    };
    if (runtime && runtime[0] == '/' && ::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) &&
        st.st_uid == ::getuid())
        return runtime;
    return {};
}

// The lock in the runtime folder, /tmp otherwise.
std::string cheminVerrou()
{
    const std::string runtime = dossierRuntime();
    if (!runtime.empty())
        return runtime + "/tarvo.lock";
    return "/tmp/tarvo-" + std::to_string(::getuid()) + ".lock";
}

// The socket beside the lock.
std::string cheminSocket()
{
    const std::string runtime = dossierRuntime();
    if (!runtime.empty())
        return runtime + "/tarvo.sock";
    return "/tmp/tarvo-" + std::to_string(::getuid()) + ".sock";
}

// A socket file of this user (in /tmp anyone could have made one first).
bool socketANous(const std::string& chemin)
{
    struct stat st {
    };
    return ::lstat(chemin.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid();
}

// The peer of a connection runs as this user.
bool pairANous(int fd)
{
    struct ucred pair {
    };
    socklen_t taille = sizeof pair;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &pair, &taille) == 0 && pair.uid == ::getuid();
}

// The address of a socket file; false when the path does not fit.
bool adresse(const std::string& chemin, sockaddr_un& a)
{
    a = sockaddr_un{};
    a.sun_family = AF_UNIX;
    if (chemin.size() >= sizeof a.sun_path)
        return false;
    std::memcpy(a.sun_path, chemin.c_str(), chemin.size() + 1);
    return true;
}

// Waits until fd is ready for `evenements` or the time is out.
bool attendre(int fd, short evenements, std::chrono::steady_clock::time_point fin)
{
    for (;;) {
        const auto reste =
            std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now())
                .count();
        if (reste <= 0)
            return false;
        pollfd p{fd, evenements, 0};
        const int n = ::poll(&p, 1, int(reste));
        if (n > 0)
            return (p.revents & evenements) != 0;
        if (n < 0 && errno != EINTR)
            return false;
    }
}

// One connection of a later copy: reads its line, answers a request and
// runs `activer`; anything else closes it. Deletes itself when done.
class Connexion : public QObject
{
public:
    Connexion(int fd, std::function<void()> activer)
        : fd_(fd), activer_(std::move(activer)), lecture_(fd, QSocketNotifier::Read)
    {
        QObject::connect(&lecture_, &QSocketNotifier::activated, this, [this] { lire(); });
    }
    ~Connexion() override { ::close(fd_); }

private:
    void lire()
    {
        char octets[lignemax];
        const ssize_t n = ::recv(fd_, octets, sizeof octets, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n <= 0)
            return finir();
        ligne_.append(octets, std::size_t(n));
        const auto fin = ligne_.find('\n');
        if (fin == std::string::npos) {
            if (ligne_.size() >= lignemax)
                finir();
            return;
        }
        if (std::string_view(ligne_).substr(0, fin + 1) == demande) {
            (void)::send(fd_, reponse.data(), reponse.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (activer_)
                activer_();
        }
        finir();
    }
    void finir()
    {
        lecture_.setEnabled(false);
        deleteLater();
    }

    int fd_;
    std::function<void()> activer_;
    QSocketNotifier lecture_;
    std::string ligne_;
};

} // namespace

bool prendreVerrou()
{
    if (gDescripteur >= 0 && gDetenteur == ::getpid())
        return true;
    const std::string chemin = cheminVerrou();
    const int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // Held until the process ends: the descriptor is never closed.
    gDescripteur = fd;
    gDetenteur = ::getpid();
    return true;
}

bool ecouterActivations(std::function<void()> activer)
{
    if (gDescripteur < 0 || gDetenteur != ::getpid())
        return false;
    static QSocketNotifier* serveur = nullptr;
    if (serveur)
        return false;
    const std::string chemin = cheminSocket();
    sockaddr_un a;
    if (!adresse(chemin, a))
        return false;
    // We hold the lock: a socket left there belongs to a copy that ended.
    if (socketANous(chemin))
        ::unlink(chemin.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Only this user may connect: the file is made without rights for others.
    const mode_t masque = ::umask(0077);
    const bool lie = ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    ::umask(masque);
    if (!lie || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    serveur = new QSocketNotifier(fd, QSocketNotifier::Read);
    QObject::connect(serveur, &QSocketNotifier::activated, serveur, [fd, activer = std::move(activer)] {
        for (;;) {
            const int c = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (c < 0)
                return;
            if (!pairANous(c)) {
                ::close(c);
                continue;
            }
            new Connexion(c, activer);
        }
    });
    return true;
}

bool demanderActivation(int delaiMs)
{
    const std::string chemin = cheminSocket();
    sockaddr_un a;
    if (!socketANous(chemin) || !adresse(chemin, a))
        return false;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(delaiMs);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    struct Fermeture {
        int fd;
        ~Fermeture() { ::close(fd); }
    } fermeture{fd};
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
        // A full queue: wait until the running copy takes the connection.
        if (errno != EAGAIN && errno != EINPROGRESS)
            return false;
        int erreur = 0;
        socklen_t taille = sizeof erreur;
        if (!attendre(fd, POLLOUT, fin) || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &erreur, &taille) != 0 ||
            erreur != 0)
            return false;
    }
    std::size_t ecrit = 0;
    while (ecrit < demande.size()) {
        if (!attendre(fd, POLLOUT, fin))
            return false;
        const ssize_t n = ::send(fd, demande.data() + ecrit, demande.size() - ecrit, MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (n > 0)
            ecrit += std::size_t(n);
    }
    std::string lu;
    while (lu.find('\n') == std::string::npos && lu.size() < lignemax) {
        if (!attendre(fd, POLLIN, fin))
            return false;
        char octets[lignemax];
        const ssize_t n = ::recv(fd, octets, sizeof octets, 0);
        if (n == 0)
            return false;
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            return false;
        }
        lu.append(octets, std::size_t(n));
    }
    return lu == reponse;
}

} // namespace instance
