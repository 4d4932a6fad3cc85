// A private PulseAudio server with one null sink "tarvo", for tests that
// reach the sound server through ALSA's pulse plugin. Its runtime folder is
// a fresh temporary one; this process's environment points at it, so that
// ALSA's default card is the server. Test use only.
#pragma once

#include "tests/support/testenv.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <alsa/asoundlib.h>

namespace essaipulse
{

class Serveur
{
public:
    Serveur()
    {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty() ||
            QStandardPaths::findExecutable("pactl").isEmpty()) {
            erreur_ = "pulseaudio ou pactl absent (paquets pulseaudio et pulseaudio-utils)";
            return;
        }
        dossier_ = testenv::freshDir();
        QDir(dossier_).mkpath("pulse");
        QFile::setPermissions(dossier_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = environnement();
        processus_.setProcessEnvironment(env);
        processus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processus_.start("pulseaudio",
                         {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                          "--disable-shm=yes", "--log-target=stderr", "--log-level=error", "-L",
                          "module-null-sink sink_name=tarvo", "-L", "module-native-protocol-unix"});
        if (!processus_.waitForStarted(60000)) {
            erreur_ = "pulseaudio ne démarre pas";
            return;
        }
        // A minute at most, for a loaded machine; the wait ends once the
        // server answers.
        QDeadlineTimer limite(60000);
        while (!pret() && !limite.hasExpired())
            QThread::msleep(100);
        if (!pret()) {
            erreur_ = "pulseaudio ne répond pas à pactl";
            return;
        }
        qputenv("XDG_RUNTIME_DIR", dossier_.toLocal8Bit());
        qputenv("PULSE_SERVER", ("unix:" + dossier_ + "/pulse/native").toLocal8Bit());
        // ALSA decides at loading its configuration whether the default card
        // is the server: make it load again now that the server runs.
        snd_config_update_free_global();
    }

    ~Serveur()
    {
        if (processus_.state() == QProcess::NotRunning)
            return;
        processus_.terminate();
        if (!processus_.waitForFinished(3000))
            processus_.kill();
        processus_.waitForFinished(1000);
    }

    // Empty when the server runs, else why it does not.
    const QString& erreur() const { return erreur_; }

    // The output of pactl with these arguments, on this server.
    QString pactl(const QStringList& arguments) const
    {
        QProcess p;
        p.setProcessEnvironment(environnement());
        p.start("pactl", arguments);
        p.waitForFinished(60000);
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

private:
    QProcessEnvironment environnement() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", dossier_);
        env.insert("HOME", dossier_);
        env.insert("PULSE_SERVER", "unix:" + dossier_ + "/pulse/native");
        return env;
    }

    bool pret() const
    {
        return processus_.state() == QProcess::Running && pactl({"list", "short", "sinks"}).contains("tarvo");
    }

    QString dossier_;
    QString erreur_;
    QProcess processus_;
};

} // namespace essaipulse
