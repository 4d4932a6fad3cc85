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

#include "tests/support/busprive.h"
#include "tests/support/testenv.h"

namespace testenv
{

class TrousseauPrive
{
public:
    // Starts the bus and the keyring; `pret` tells when the keyring serves
    // (polled up to 60 s). False when either could not start.
    template <class Pret> bool demarrer(Pret pret)
    {
        if (!bus_.demarrer())
            return false;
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
    BusPrive bus_;
};

} // namespace testenv
