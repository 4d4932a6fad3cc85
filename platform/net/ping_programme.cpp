/*
 * Sends one echo by running the system's `ping` program and reading its printed answer.
 * parProgramme starts it with a fixed locale and numeric output, keeps Qt events flowing until it
 * ends, then passes the text and exit code to lireSortiePing. The text decides first; the exit
 * code matters only when no known line is found.
 */
#include "platform/net/ping_moyens.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace ping::detail
{

namespace
{

QString programmePing()
{
    QString chemin = QStandardPaths::findExecutable("ping");
    // The search path of the process may lack the system folders, so these are tried as well.
    if (chemin.isEmpty())
        chemin = QStandardPaths::findExecutable("ping", {"/usr/bin", "/bin", "/usr/sbin", "/sbin"});
    return chemin;
}

} // namespace

Echo lireSortiePing(const QByteArray& sortie, int codeSortie)
{
    static const QRegularExpression reponse(R"(bytes from (\d+\.\d+\.\d+\.\d+).*time[=<]([\d.]+) ms)");
    static const QRegularExpression erreur(R"(From (\d+\.\d+\.\d+\.\d+)[^\n]* icmp_seq=\d+ ([^\n]*))");
    const QString texte = QString::fromLatin1(sortie);
    Echo echo;
    if (const QRegularExpressionMatch m = reponse.match(texte); m.hasMatch()) {
        hotes::lireAdresse(m.captured(1).toStdString(), echo.repondant);
        echo.etat = Etat::Reponse;
        echo.ms = static_cast<int>(std::floor(m.captured(2).toDouble()));
        return echo;
    }
    if (const QRegularExpressionMatch m = erreur.match(texte); m.hasMatch()) {
        hotes::lireAdresse(m.captured(1).toStdString(), echo.repondant);
        const QString quoi = m.captured(2);
        if (quoi.contains("Time to live exceeded"))
            echo.etat = Etat::TtlExpire;
        else if (quoi.contains("Unreachable"))
            echo.etat = Etat::Inaccessible;
        else
            echo.etat = Etat::Erreur;
        return echo;
    }
    // iputils answers 1 when no reply came, 2 on other errors.
    echo.etat = codeSortie == 1 ? Etat::DelaiDepasse : Etat::Erreur;
    return echo;
}

Echo parProgramme(hotes::Adresse cible, int ttl, int delaiMs, bool& trouve)
{
    const QString programme = programmePing();
    trouve = !programme.isEmpty();
    if (!trouve)
        return {};
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The patterns match English words, so the output must not be translated.
    env.insert("LC_ALL", "C");
    p.setProcessEnvironment(env);
    // Both output streams end up in the single readAll below.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    // Seconds with a decimal point in any locale: 2000 becomes "2.000". The lower bound of 1 ms
    // turns 0 or a negative delay into "0.001".
    const QString secondes = QString::number(std::max(delaiMs, 1) / 1000.0, 'f', 3);
    // "-n" prints bare addresses; with a host name after "from", the reply pattern would not
    // match.
    const QStringList arguments{"-n",
                                "-c",
                                "1",
                                "-W",
                                secondes,
                                "-t",
                                QString::number(std::clamp(ttl, 1, 255)),
                                QString::fromStdString(hotes::texte(cible))};
    QElapsedTimer chrono;
    chrono.start();
    p.start(programme, arguments);
    // The echo is then Erreur while `trouve` stays true, since a program was found.
    if (!p.waitForStarted(5000))
        return {};
    // The program keeps its own time limit; ours only guards against one
    // that hangs.
    while (!p.waitForFinished(20)) {
        // waitForFinished also answers false for a process that has already ended, for example
        // while events were being processed, so without this test the loop would run on to the
        // kill.
        if (p.state() == QProcess::NotRunning)
            break;
        // With a delay of 2000 ms the program is killed after 5000 ms.
        if (chrono.elapsed() > delaiMs + 3000) {
            p.kill();
            p.waitForFinished(2000);
            Echo echo;
            echo.etat = Etat::DelaiDepasse;
            return echo;
        }
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
    // Measured from before the start, so it includes launching the program.
    const int duree = static_cast<int>(chrono.elapsed());
    // An exit code means nothing after a crash, so 2 stands in and gives Erreur unless the text
    // holds an answer.
    Echo echo = lireSortiePing(p.readAll(), p.exitStatus() == QProcess::NormalExit ? p.exitCode() : 2);
    // The program gives no time for a router's answer: the whole wait stands for it.
    if (echo.etat == Etat::TtlExpire)
        echo.ms = duree;
    return echo;
}

} // namespace ping::detail
