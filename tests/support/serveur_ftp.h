// The loopback FTP server of platform/net/testdata/serveur_ftp.py
// (pyftpdlib) over a fresh root folder, started for one test and stopped
// with it. Test use only.
#pragma once

#include "tests/support/testenv.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace essaiftp
{

// The Python that has pyftpdlib (Debian's), or "" when none has it.
inline QString pythonAvecServeur()
{
    for (const QString& candidat : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess p;
        p.start(candidat, {"-c", "import pyftpdlib"});
        if (p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return candidat;
    }
    return {};
}

class Serveur
{
public:
    Serveur() = default;
    Serveur(const Serveur&) = delete;
    Serveur& operator=(const Serveur&) = delete;
    ~Serveur() { arreter(); }

    // One user with every right over the root; with a certificate and key
    // file the server speaks explicit FTPS only.
    bool demarrer(QString& erreur, const QString& utilisateur, const QString& motdepasse,
                  const QString& certificat = {})
    {
        const QString python = pythonAvecServeur();
        if (python.isEmpty()) {
            erreur = "pyftpdlib absent (paquet python3-pyftpdlib)";
            return false;
        }
        racine = testenv::freshDir();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("FTP_UTILISATEUR", utilisateur);
        env.insert("FTP_MOTDEPASSE", motdepasse);
        processus_.setProcessEnvironment(env);
        processus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{QStringLiteral(TARVO_SOURCE_DIR "/platform/net/testdata/serveur_ftp.py"),
                              racine};
        if (!certificat.isEmpty())
            arguments << certificat;
        processus_.start(python, arguments);
        QByteArray sortie;
        while (!sortie.contains('\n') && processus_.waitForReadyRead(20000))
            sortie += processus_.readAllStandardOutput();
        if (!sortie.startsWith("PORT ")) {
            erreur = "le serveur FTP d'essai n'a pas démarré";
            return false;
        }
        port = sortie.mid(5).trimmed().toInt();
        return true;
    }
    void arreter()
    {
        if (processus_.state() == QProcess::NotRunning)
            return;
        processus_.terminate();
        if (!processus_.waitForFinished(5000)) {
            processus_.kill();
            processus_.waitForFinished(5000);
        }
    }

    QString racine;
    int port = 0;

private:
    QProcess processus_;
};

} // namespace essaiftp
