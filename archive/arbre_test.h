// Test helpers shared by the archive tests: a folder tree read into a map
// (relative path -> bytes, folders marked), to compare trees byte for byte,
// and work run where files cannot grow, as on a full disk.
#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <csignal>
#include <functional>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace arbretest
{

// The files in a folder, hidden ones included: to check nothing else was left there.
inline QStringList voisins(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

inline const QByteArray MarqueDossier = QByteArrayLiteral("<dossier>");

inline std::map<QString, QByteArray> lireArbre(const QString& racine)
{
    std::map<QString, QByteArray> arbre;
    QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString rel = QDir(racine).relativeFilePath(it.filePath());
        if (it.fileInfo().isDir()) {
            arbre[rel] = MarqueDossier;
            continue;
        }
        QFile f(it.filePath());
        arbre[rel] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArrayLiteral("<illisible>");
    }
    return arbre;
}

// The tree as path -> size and digest: readable when a comparison fails.
inline std::map<std::string, std::string> empreinte(const QString& racine)
{
    std::map<std::string, std::string> e;
    for (const auto& [nom, octets] : lireArbre(racine))
        e[nom.toStdString()] =
            std::to_string(octets.size()) + " " +
            QCryptographicHash::hash(octets, QCryptographicHash::Md5).toHex().toStdString();
    return e;
}

// Runs `travail` in a child process whose files may not grow beyond `limite`
// bytes, SIGXFSZ ignored so that a write past it fails (EFBIG) as on a full
// disk. Answers the child's answer (0 to 127), -1 when it died.
inline int souslimite(const std::function<int()>& travail, rlim_t limite)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limite, limite};
        ::setrlimit(RLIMIT_FSIZE, &r);
        ::_exit(travail() & 0x7F);
    }
    int statut = 0;
    if (pid < 0 || ::waitpid(pid, &statut, 0) != pid || !WIFEXITED(statut))
        return -1;
    return WEXITSTATUS(statut);
}

} // namespace arbretest
