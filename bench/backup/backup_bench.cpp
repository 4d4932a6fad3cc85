// A program of 38 MB (its compiled file, its data file and its data folder
// of pictures, texts and records) archived as the backup page archives a
// desk program, against `tar -czf` of the same three entries, in the same
// run. Each runs three times; the best time counts. Prints the times, the
// ratio ours / tar's (the aim: at most 1.5) and the archive sizes.
//
//   bench_backup [size in MB, default 38]
#include "bench/support/arbres.h"
#include "bench/support/chrono.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "tools/backup/operations.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

namespace
{

double mo(const QString& fichier)
{
    return QFileInfo(fichier).size() / 1048576.0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 taille = qint64(argc > 1 ? std::max(1, std::atoi(argv[1])) : 38) * 1024 * 1024;
    QTemporaryDir temp;
    const QString banque = temp.path() + "/banque", travail = temp.path() + "/temp";
    QDir().mkpath(banque);
    QDir().mkpath(travail);
    std::mt19937 alea(7);
    banc::ecrire(banque + "/jeu.bin", banc::binaire(alea, taille / 20));
    banc::ecrire(banque + "/jeu-ddn.bin", banc::binaire(alea, taille / 40));
    const qint64 total = taille / 20 + taille / 40 +
                         banc::genererArbre(banque + "/jeu-ddn", taille - taille / 20 - taille / 40, 400);

    // The page names its archives in small letters.
    const QString archive = temp.path() + "/j-jeu.tarvo", tgz = temp.path() + "/jeu.tar.gz";
    const std::string dossier = chemins::versWindows(banque), temporaire = chemins::versWindows(travail);
    // What the page gives the work between entries: pending input handled.
    const Module1::Progression suite = [](int64_t, int64_t) {
        forms::cederSiSaisie();
        return true;
    };
    const double nous = banc::meilleurTemps([&] { QFile::remove(archive); },
                                            [&] {
                                                return Module1::archiverprogramme(
                                                           dossier, "jeu", "jeu",
                                                           chemins::versWindows(archive), temporaire, suite)
                                                    .ok();
                                            });
    const double tar =
        banc::meilleurTemps([&] { QFile::remove(tgz); },
                            [&] {
                                return QProcess::execute("tar", {"-czf", tgz, "-C", banque, "jeu.bin",
                                                                 "jeu-ddn.bin", "jeu-ddn"}) == 0;
                            });
    if (nous < 0 || tar < 0) {
        std::fprintf(stderr, "%s failed\n", nous < 0 ? "the archive" : "tar -czf");
        return 1;
    }
    std::printf(
        "program of %.1f MB: archive %.3f s, tar -czf %.3f s, ratio ours / tar %.2f (aim: at most 1.5)\n",
        total / 1048576.0, nous, tar, nous / tar);
    std::printf("sizes: .tarvo %.1f MB, .tar.gz %.1f MB\n", mo(archive), mo(tgz));
    double charge[3] = {-1, -1, -1};
    getloadavg(charge, 3);
    std::printf("%u cores; load average %.2f %.2f %.2f\n", std::thread::hardware_concurrency(), charge[0],
                charge[1], charge[2]);
    return 0;
}
