// Times the .tarvo writer and restore against tar | gzip -9 (and gzip -dc |
// tar -x) and against zip -q -r -9 (and unzip -q) on the same 100 MB tree of
// 3,000 files (text, JPEG pictures, binary records), generated in a
// temporary folder on the same disk. Each step runs three times; the best
// time counts.
//
//   bench_tarvo [size in MB, default 100] [folder for the work, default the temporary folder]
//
// Prints the times, the ratios our time / peer time (below 1: Tarvo is
// faster) and the archive sizes.
#include "archive/tarvo.h"
#include "platform/fs/chemins.h"

#include "bench/support/arbres.h"
#include "bench/support/chrono.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

namespace
{

using banc::genererArbre;
using banc::meilleurTemps;

bool shell(const QString& commande, const QString& dossier = {})
{
    QProcess p;
    p.setWorkingDirectory(dossier);
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), commande});
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

double mo(const QString& fichier)
{
    return QFileInfo(fichier).size() / 1048576.0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const qint64 megaoctets = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100;
    for (const char* outil : {"tar", "gzip", "zip", "unzip"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(outil)).isEmpty()) {
            std::fprintf(stderr, "%s est nécessaire (paquets Debian tar, gzip, zip et unzip)\n", outil);
            return 1;
        }
    }
    QTemporaryDir temp(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/bench-tarvo-XXXXXX" : QString());
    const QString arbre = temp.path() + "/arbre";
    const QString tarvo = temp.path() + "/arbre.tarvo";
    const QString tgz = temp.path() + "/arbre.tar.gz";
    const QString zip = temp.path() + "/arbre.zip";
    const QString sortie = temp.path() + "/sortie";
    const qint64 total = genererArbre(arbre, megaoctets * 1024 * 1024);
    std::printf("arbre : 3000 fichiers, %.1f Mo\n", total / 1048576.0);

    const auto sans = [](const QString& f) { return [f] { QFile::remove(f); }; };
    const double packTarvo = meilleurTemps(sans(tarvo), [&] {
        return tarvo::empaqueter(chemins::versWindows(arbre), chemins::versWindows(tarvo)).ok();
    });
    const double packTgz =
        meilleurTemps(sans(tgz), [&] { return shell("tar -cf - . | gzip -9 > " + tgz, arbre); });
    const double packZip =
        meilleurTemps(sans(zip), [&] { return shell("zip -q -r -9 " + zip + " .", arbre); });

    const auto vider = [&] {
        QDir(sortie).removeRecursively();
        QDir().mkpath(sortie);
    };
    const double unpackTarvo = meilleurTemps(vider, [&] {
        return tarvo::depaqueter(chemins::versWindows(tarvo), chemins::versWindows(sortie),
                                 tarvo::Mode::Fusion)
            .ok();
    });
    const double unpackTgz =
        meilleurTemps(vider, [&] { return shell("gzip -dc " + tgz + " | tar -xf -", sortie); });
    const double unpackZip = meilleurTemps(vider, [&] { return shell("unzip -q " + zip, sortie); });

    std::printf("%-12s %10s %12s %10s %14s %10s\n", "", "Tarvo (s)", "tar+gzip (s)", "ratio", "zip/unzip (s)",
                "ratio");
    std::printf("%-12s %10.3f %12.3f %10.2f %14.3f %10.2f\n", "empaqueter", packTarvo, packTgz,
                packTarvo / packTgz, packZip, packTarvo / packZip);
    std::printf("%-12s %10.3f %12.3f %10.2f %14.3f %10.2f\n", "depaqueter", unpackTarvo, unpackTgz,
                unpackTarvo / unpackTgz, unpackZip, unpackTarvo / unpackZip);
    std::printf("tailles : .tarvo %.1f Mo, .tar.gz %.1f Mo, .zip %.1f Mo\n", mo(tarvo), mo(tgz), mo(zip));
    return 0;
}
