// A private Secret Service for a test process: its own session bus and an
// unlocked keyring on it, in the process's XDG_DATA_HOME. The bus address
// is set in the environment while it lives and taken away afterwards.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QThread>

#include "tests/support/testenv.h"

#include <csignal>
#include <cstdlib>

namespace testenv
{

class TrousseauPrive
{
public:
    TrousseauPrive() = default;
    TrousseauPrive(const TrousseauPrive&) = delete;
    TrousseauPrive& operator=(const TrousseauPrive&) = delete;
    ~TrousseauPrive()
    {
        if (pid_ > 0)
            ::kill(static_cast<pid_t>(pid_), SIGTERM);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    // Starts the bus and the keyring; `pret` tells when the keyring serves
    // (polled up to 60 s). False when either could not start.
    template <class Pret> bool demarrer(Pret pret)
    {
        // A bus that starts no service on demand: the session's own
        // service files would start a second, locked keyring that races
        // this one for the name under load.
        const QString config = testenv::freshDir() + "/bus.conf";
        if (!testenv::writeFile(
                config, "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                        "<busconfig><type>session</type>"
                        "<listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
                        "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                        "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>"))
            return false;
        QProcess bus;
        bus.start("dbus-daemon", {"--config-file=" + config, "--fork", "--print-address=1", "--print-pid=1"});
        if (!bus.waitForFinished(60000) || bus.exitCode() != 0)
            return false;
        const QList<QByteArray> lignes = bus.readAllStandardOutput().trimmed().split('\n');
        if (lignes.size() < 2)
            return false;
        pid_ = lignes[1].trimmed().toLongLong();
        ::setenv("DBUS_SESSION_BUS_ADDRESS", lignes[0].trimmed().constData(), 1);
        // Its own runtime folder, so that it finds no other test's keyring.
        QProcess trousseau;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", testenv::freshDir());
        env.remove("GNOME_KEYRING_CONTROL");
        trousseau.setProcessEnvironment(env);
        trousseau.start("gnome-keyring-daemon", {"--unlock", "--components=secrets", "--daemonize"});
        trousseau.write("essai");
        trousseau.closeWriteChannel();
        if (!trousseau.waitForFinished(60000))
            return false;
        for (QDeadlineTimer fin(60000); !fin.hasExpired(); QThread::msleep(50))
            if (pret())
                return true;
        return false;
    }

private:
    qint64 pid_ = 0;
};

} // namespace testenv
