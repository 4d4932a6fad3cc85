// Times `restaurerelements` (each top-level entry of the archive put back
// into an existing folder) against `restaurernouveau` (the same archive into
// a new folder) on one archive of 10,000 top-level files, a tenth of which
// the folder already holds. Each runs three times; the best time counts.
//
//   bench_restaurations [entries, default 10000] [folder for the work, default the temporary folder]
//
// Prints both times and the ratio of the element restore over the new
// folder restore (the target: 2 at most).
#include "tools/backup/operations.h"

#include "bench/support/chrono.h"
#include "platform/fs/chemins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace
{

void ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write(octets);
}

// The folder the element restore goes into: every tenth name of the
// archive is there already (with other bytes), and a few of its own.
void preparerDossier(const QString& dossier, int n)
{
    QDir(dossier).removeRecursively();
    QDir().mkpath(dossier);
    for (int i = 0; i < n; i += 10)
        ecrire(QStringLiteral("%1/fichier-%2.txt").arg(dossier).arg(i), "ancien");
    for (int i = 0; i < 50; ++i)
        ecrire(QStringLiteral("%1/autre-%2.txt").arg(dossier).arg(i), "autre");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir tmp(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/bench-restaurations-XXXXXX"
                               : QDir::tempPath() + "/bench-restaurations-XXXXXX");
    if (!tmp.isValid() || n <= 0 || n > 32767) {
        std::fprintf(stderr, "bench_restaurations: no work folder, or a count outside 1..32767\n");
        return 1;
    }
    const QString racine = tmp.path();
    const QString source = racine + "/source";
    QDir().mkpath(source);
    for (int i = 0; i < n; ++i)
        ecrire(QStringLiteral("%1/fichier-%2.txt").arg(source).arg(i), QByteArray::number(i).repeated(20));
    const std::string archive = chemins::versWindows(racine + "/a.tarvo");
    if (!Module1::archiverdossier(chemins::versWindows(source), archive, false).ok()) {
        std::fprintf(stderr, "bench_restaurations: the archive could not be made\n");
        return 1;
    }

    // Turn about, so that both meet the same state of the disk; only the
    // restores are timed.
    bool ok = true;
    const QString neuf = racine + "/neuf";
    const QString dossier = racine + "/dossier";
    double nouveau = 1e18, elements = 1e18;
    for (int k = 0; k < 3; ++k) {
        QDir(neuf).removeRecursively();
        nouveau = std::min(nouveau, banc::meilleur(1, [&] {
                               ok = Module1::restaurernouveau(archive, chemins::versWindows(neuf)).ok() && ok;
                           }));
        preparerDossier(dossier, n);
        elements =
            std::min(elements, banc::meilleur(1, [&] {
                         ok = Module1::restaurerelements(archive, chemins::versWindows(dossier)).ok() && ok;
                     }));
    }
    if (!ok) {
        std::fprintf(stderr, "bench_restaurations: a restore failed\n");
        return 1;
    }
    std::printf("%d entries\n", n);
    std::printf("restaurernouveau    %10.1f ms\n", nouveau);
    std::printf("restaurerelements   %10.1f ms\n", elements);
    std::printf("ratio restaurerelements / restaurernouveau: %.2f (target: 2 at most)\n", elements / nouveau);
    return 0;
}
