#include "platform/shell/terminer_nom.h"

#include "platform/text/cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace processus
{

namespace
{

// The kernel keeps at most 15 characters of a process name.
constexpr qsizetype kLongueurNomNoyau = 15;

struct Processus {
    pid_t pid = 0;
    QByteArray debut; // start time (field 22 of stat): tells a reused pid apart
};

QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// State letter and start time from /proc/<pid>/stat (the name in parentheses
// may hold blanks and parentheses: the fields start after the last ')').
bool lireStat(pid_t pid, char& etat, QByteArray& debut)
{
    const QByteArray stat = lire(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype fin = stat.lastIndexOf(')');
    if (fin < 0)
        return false;
    const QList<QByteArray> champs = stat.mid(fin + 2).split(' ');
    if (champs.size() < 20)
        return false;
    etat = champs[0].isEmpty() ? '?' : champs[0][0];
    debut = champs[19]; // field 22 counted from the pid
    return true;
}

QByteArray baseNom(QByteArray chemin)
{
    if (chemin.endsWith(" (deleted)"))
        chemin.chop(10);
    const qsizetype barre = chemin.lastIndexOf('/');
    return barre >= 0 ? chemin.mid(barre + 1) : chemin;
}

bool correspond(pid_t pid, const QByteArray& nom)
{
    const QString dossier = QStringLiteral("/proc/%1").arg(pid);
    const QByteArray ligneCommande = lire(dossier + "/cmdline");
    if (ligneCommande.isEmpty())
        return false; // kernel threads and zombies have none
    const QByteArray programme = QFile::symLinkTarget(dossier + "/exe").toUtf8();
    if (!programme.isEmpty() && baseNom(programme) == nom)
        return true;
    QByteArray comm = lire(dossier + "/comm");
    if (comm.endsWith('\n'))
        comm.chop(1);
    if (comm != nom)
        return false;
    if (comm.size() < kLongueurNomNoyau)
        return true;
    // A name of 15 characters may be cut short: the command line decides.
    return baseNom(ligneCommande.left(ligneCommande.indexOf('\0'))) == nom;
}

std::vector<Processus> trouver(const QByteArray& nom)
{
    std::vector<Processus> trouves;
    const uid_t moi = ::getuid();
    const pid_t nous = ::getpid();
    const QStringList entrees = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : entrees) {
        bool nombre = false;
        const pid_t pid = static_cast<pid_t>(e.toInt(&nombre));
        if (!nombre || pid <= 0 || pid == nous)
            continue;
        struct stat st {
        };
        if (::stat(QStringLiteral("/proc/%1").arg(pid).toLocal8Bit().constData(), &st) != 0 ||
            st.st_uid != moi)
            continue;
        Processus p;
        p.pid = pid;
        char etat = '?';
        if (!lireStat(pid, etat, p.debut) || etat == 'Z' || etat == 'X')
            continue;
        if (correspond(pid, nom))
            trouves.push_back(p);
    }
    return trouves;
}

// Still the same process, and not yet ended.
bool vivant(const Processus& p)
{
    char etat = '?';
    QByteArray debut;
    return lireStat(p.pid, etat, debut) && debut == p.debut && etat != 'Z' && etat != 'X';
}

} // namespace

int terminerParNom(std::string_view nom, int graceMs)
{
    const QByteArray utf8 = QByteArray::fromStdString(cp1252::toUtf8(nom));
    if (utf8.isEmpty() || utf8.contains('/'))
        return 0;
    std::vector<Processus> cibles;
    for (const Processus& p : trouver(utf8)) {
        if (::kill(p.pid, SIGTERM) == 0)
            cibles.push_back(p);
    }
    const int termines = static_cast<int>(cibles.size());

    QElapsedTimer chrono;
    chrono.start();
    for (;;) {
        std::erase_if(cibles, [](const Processus& p) { return !vivant(p); });
        if (cibles.empty() || chrono.elapsed() >= graceMs)
            break;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        ::usleep(20000);
    }
    for (const Processus& p : cibles) {
        if (vivant(p))
            ::kill(p.pid, SIGKILL);
    }
    return termines;
}

} // namespace processus
