// A private session bus for a test process: its own dbus-daemon, which
// starts no service on demand, its address set in the environment while it
// lives and taken away afterwards. Start it before the process first
// reaches the session bus.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include "tests/support/testenv.h"

#include <csignal>
#include <cstdlib>

namespace testenv
{

class BusPrive
{
public:
    BusPrive() = default;
    BusPrive(const BusPrive&) = delete;
    BusPrive& operator=(const BusPrive&) = delete;
    ~BusPrive()
    {
        if (pid_ > 0)
            ::kill(static_cast<pid_t>(pid_), SIGTERM);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    // False when the bus could not start.
    bool demarrer()
    {
        // No service files: the session's own services would otherwise be
        // started on demand, racing the test's own for their names.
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
        return true;
    }

private:
    qint64 pid_ = 0;
};

} // namespace testenv
