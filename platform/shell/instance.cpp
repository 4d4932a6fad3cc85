#include "platform/shell/instance.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace instance
{

namespace
{

// The process that holds the lock and the descriptor it holds it by. A child
// made by fork() shares the descriptor but is not the running copy.
pid_t gDetenteur = 0;
int gDescripteur = -1;

// The words of the exchange: a request, the running copy's answer.
const QByteArray demande = "activer\n";
const QByteArray reponse = "ok\n";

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
QString cheminSocket()
{
    const std::string runtime = dossierRuntime();
    if (!runtime.empty())
        return QString::fromStdString(runtime + "/tarvo.sock");
    return QString::fromStdString("/tmp/tarvo-" + std::to_string(::getuid()) + ".sock");
}

// A socket file of this user (in /tmp anyone could have made one first).
bool socketANous(const QString& chemin)
{
    struct stat st {
    };
    return ::lstat(chemin.toLocal8Bit().constData(), &st) == 0 && S_ISSOCK(st.st_mode) &&
           st.st_uid == ::getuid();
}

// The peer of a connection runs as this user.
bool pairANous(QLocalSocket* s)
{
    struct ucred pair {
    };
    socklen_t taille = sizeof pair;
    const auto fd = int(s->socketDescriptor());
    return fd >= 0 && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &pair, &taille) == 0 &&
           pair.uid == ::getuid();
}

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
    static QLocalServer* serveur = nullptr;
    if (serveur)
        return false;
    const QString chemin = cheminSocket();
    // We hold the lock: a socket left there belongs to a copy that ended.
    if (socketANous(chemin))
        QLocalServer::removeServer(chemin);
    auto* s = new QLocalServer;
    s->setSocketOptions(QLocalServer::UserAccessOption);
    if (!s->listen(chemin)) {
        delete s;
        return false;
    }
    serveur = s;
    QObject::connect(s, &QLocalServer::newConnection, s, [s, activer = std::move(activer)] {
        while (QLocalSocket* c = s->nextPendingConnection()) {
            QObject::connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
            if (!pairANous(c)) {
                c->disconnectFromServer();
                continue;
            }
            QObject::connect(c, &QLocalSocket::readyRead, c, [c, activer] {
                if (!c->canReadLine())
                    return;
                if (c->readLine(64) != demande) {
                    c->disconnectFromServer();
                    return;
                }
                c->write(reponse);
                c->flush();
                if (activer)
                    activer();
            });
        }
    });
    return true;
}

bool demanderActivation(int delaiMs)
{
    const QString chemin = cheminSocket();
    if (!socketANous(chemin))
        return false;
    QLocalSocket s;
    s.connectToServer(chemin);
    if (!s.waitForConnected(delaiMs))
        return false;
    s.write(demande);
    if (!s.waitForBytesWritten(delaiMs))
        return false;
    while (!s.canReadLine())
        if (!s.waitForReadyRead(delaiMs))
            return false;
    const bool ok = s.readLine(64) == reponse;
    s.disconnectFromServer();
    return ok;
}

} // namespace instance
