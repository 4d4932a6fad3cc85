/*
 * Runs programs directly, without a shell, either waiting for them and collecting their output or
 * leaving them on their own. Programs and arguments arrive as Windows-1252 and reach Qt as
 * Unicode; output is read as UTF-8 and returned as Windows-1252. While executer waits, it
 * processes the application's events, so other code may run, even another executer, before it
 * returns.
 */
#include "platform/shell/processus.h"

#include "platform/fs/chemins.h"
#include "platform/shell/ligne_commande.h"
#include "platform/text/cp1252.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace processus
{

namespace
{

void cederBoucle()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Output may stop inside a UTF-8 sequence: the decoder keeps the
// incomplete bytes for the next read.
class Lecteur
{
public:
    explicit Lecteur(const Options& options) : options_(options) {}

    void lire(QProcess& p, std::string& sortie)
    {
        const QByteArray octets = p.readAllStandardOutput();
        if (octets.isEmpty())
            return;
        const std::string morceau = cp1252::fromUnicode(QString(decodeur_.decode(octets)));
        // A read may hold just the start of a character: é is C3 A9, and C3 alone gives no text
        // until A9 comes. The callback is not run for that.
        if (morceau.empty())
            return;
        sortie += morceau;
        if (options_.surSortie)
            options_.surSortie(morceau);
    }

private:
    // Held by reference, so the options must outlive the reader; in executer both last for the
    // call.
    const Options& options_;
    QStringDecoder decodeur_{QStringDecoder::Utf8};
};

// Ends the program and its process group: SIGTERM, then SIGKILL after the
// grace period. Events keep being processed meanwhile.
void arreterGroupe(QProcess& p, int graceMs)
{
    // Kept aside because processId() falls back to 0 once the program ends, while its group is
    // still to be signalled below.
    const qint64 pid = p.processId();
    // kill() with 0 would signal this process's own group.
    if (pid <= 0)
        return;
    ::kill(-static_cast<pid_t>(pid), SIGTERM);
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    QElapsedTimer chrono;
    chrono.start();
    while (p.state() != QProcess::NotRunning && chrono.elapsed() < graceMs) {
        p.waitForFinished(20);
        cederBoucle();
    }
    // Whatever is left of the group goes too, the leader included.
    ::kill(-static_cast<pid_t>(pid), SIGKILL);
    if (p.state() != QProcess::NotRunning) {
        ::kill(static_cast<pid_t>(pid), SIGKILL);
        p.waitForFinished(5000);
    }
}

} // namespace

QString cheminProgramme(std::string_view programme)
{
    const std::string nom = cp1252::trim(programme);
    if (nom.empty())
        return {};
    QString chemin;
    // The second test catches a drive without a separator, such as "C:x".
    if (nom.find_first_of("\\/") != std::string::npos || (nom.size() >= 2 && nom[1] == ':'))
        chemin = chemins::versLocal(nom);
    else
        chemin = QStandardPaths::findExecutable(cp1252::toUnicode(nom));
    const QFileInfo info(chemin);
    if (chemin.isEmpty() || !info.isFile() || !info.isExecutable())
        return {};
    // An absolute path still names the same file when executer sets another working folder.
    return info.absoluteFilePath();
}

Resultat executer(std::string_view programme, const std::vector<std::string>& arguments,
                  const Options& options)
{
    Resultat resultat;
    const QString chemin = cheminProgramme(programme);
    // A program that is not found or does not start leaves the result as constructed; `fin` is set
    // only after the start.
    if (chemin.isEmpty())
        return resultat;

    QProcess p;
    p.setProgram(chemin);
    p.setArguments(cp1252::toUnicode(arguments));
    if (!options.dossier.isEmpty())
        p.setWorkingDirectory(options.dossier);
    // A program that reads its input meets the end at once and does not wait for ever.
    p.setStandardInputFile(QProcess::nullDevice());
    // Merged, the error output arrives with the standard output, the only channel that Lecteur
    // reads.
    p.setProcessChannelMode(options.capturer ? QProcess::MergedChannels : QProcess::ForwardedChannels);
    // Its own process group, so that a stop reaches its children too.
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start();
    if (!p.waitForStarted(10000)) {
        if (p.state() != QProcess::NotRunning)
            arreterGroupe(p, 0);
        return resultat;
    }

    Lecteur lecteur(options);
    QElapsedTimer chrono;
    chrono.start();
    resultat.fin = Fin::Terminee;
    while (p.state() != QProcess::NotRunning) {
        // Sleeps until the program writes or ends, 20 ms at most.
        p.waitForFinished(20);
        if (options.capturer)
            lecteur.lire(p, resultat.sortie);
        // Tested before the stop request and the deadline, so a program that has just ended counts
        // as finished even if its time is also out.
        if (p.state() == QProcess::NotRunning)
            break;
        if (options.arreter && options.arreter()) {
            resultat.fin = Fin::Arretee;
            break;
        }
        // A negative delay means no limit.
        if (options.delaiMs >= 0 && chrono.elapsed() > options.delaiMs) {
            resultat.fin = Fin::DelaiDepasse;
            break;
        }
        cederBoucle();
    }
    if (resultat.fin != Fin::Terminee) {
        arreterGroupe(p, options.graceMs);
        // What the program wrote before it was stopped is kept.
        if (options.capturer)
            lecteur.lire(p, resultat.sortie);
        return resultat;
    }
    // Also covers a program that ended before the loop made its first turn.
    if (options.capturer)
        lecteur.lire(p, resultat.sortie);
    // After a crash the exit code has no meaning, so -1 stands in for it.
    resultat.codeSortie = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return resultat;
}

Resultat executerLigne(std::string_view ligne, const Options& options)
{
    std::vector<std::string> morceaux = decouperLigne(ligne);
    if (morceaux.empty())
        return {};
    const std::string programme = morceaux.front();
    morceaux.erase(morceaux.begin());
    return executer(programme, morceaux, options);
}

bool demarrerDetache(std::string_view programme, const std::vector<std::string>& arguments)
{
    const QString chemin = cheminProgramme(programme);
    if (chemin.isEmpty())
        return false;
    QProcess p;
    p.setProgram(chemin);
    p.setArguments(cp1252::toUnicode(arguments));
    p.setStandardInputFile(QProcess::nullDevice());
    // The detached program does not depend on `p`, which is destroyed on return.
    return p.startDetached();
}

} // namespace processus
