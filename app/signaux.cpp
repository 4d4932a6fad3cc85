/*
 * Turns SIGTERM into a call made from the Qt event loop: the handler writes one byte to a pipe, a
 * notifier watches the other end and runs the callback.
 */
#include "app/signaux.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace app
{

namespace
{

int tube[2] = {-1, -1};

// Only what a signal handler may do: one byte into the pipe.
void surterminaison(int)
{
    const char octet = 1;
    [[maybe_unused]] const ssize_t n = ::write(tube[1], &octet, 1);
}

} // namespace

void ignorerlimitetaille()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void installerfinsession(std::function<void()> terminer)
{
    // A second call returns here, its callback unused, because the read end is already open.
    // O_NONBLOCK lets the draining loop below end on an empty pipe.
    if (tube[0] >= 0 || ::pipe2(tube, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notificateur = new QSocketNotifier(tube[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notificateur, &QSocketNotifier::activated, [terminer = std::move(terminer)] {
        char octets[16];
        while (::read(tube[0], octets, sizeof octets) > 0) {
        }
        terminer();
    });
    struct sigaction action {
    };
    action.sa_handler = surterminaison;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace app
