// A PulseAudio server of the test's own, with one null sink named "essai",
// in a private runtime folder: what the programs under test play goes
// there, and a test records the sink's monitor to hear it.
#pragma once

#include "tests/xvfb/serveur_x.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class ServeurSon
{
public:
    explicit ServeurSon(const QString& dossier) : dossier_(dossier)
    {
        QDir().mkpath(dossier);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", dossier);
        env.insert("HOME", dossier);
        serveur_.setProcessEnvironment(env);
        serveur_.setProcessChannelMode(QProcess::MergedChannels);
        serveur_.start("pulseaudio",
                       {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disallow-exit",
                        "--load=module-native-protocol-unix socket=" + socket() + " auth-anonymous=1",
                        "--load=module-null-sink sink_name=essai"});
        if (!serveur_.waitForStarted(10000))
            return;
        pret_ = xvfb::attendre([&] { return pactl({"info"}); });
    }
    ~ServeurSon()
    {
        if (serveur_.state() != QProcess::NotRunning) {
            serveur_.terminate();
            if (!serveur_.waitForFinished(10000))
                serveur_.kill();
        }
    }
    ServeurSon(const ServeurSon&) = delete;
    ServeurSon& operator=(const ServeurSon&) = delete;

    // The server answers.
    bool pret() const { return pret_; }
    QString socket() const { return dossier_ + "/native"; }
    // What PULSE_SERVER names to reach it.
    QString adresse() const { return "unix:" + socket(); }
    QProcessEnvironment environnement() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", adresse());
        return env;
    }
    bool pactl(const QStringList& a) const
    {
        QProcess p;
        p.setProcessEnvironment(environnement());
        p.start("pactl", a);
        return p.waitForFinished(10000) && p.exitCode() == 0;
    }

private:
    QString dossier_;
    QProcess serveur_;
    bool pret_ = false;
};
