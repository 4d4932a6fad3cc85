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

#include "bench/support/contenus.h"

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

using banc::texte;

// Records of numbers and a little noise: compressible, less than text.
QByteArray binaire(std::mt19937& alea, qint64 taille)
{
    QByteArray b;
    b.reserve(taille + 16);
    while (b.size() < taille) {
        const quint32 v = alea() % 5000;
        b.append(reinterpret_cast<const char*>(&v), 4);
        b.append(static_cast<char>(alea()));
    }
    b.truncate(taille);
    return b;
}

// A photograph-like picture: gradients and noise, saved as JPEG.
QByteArray jpeg(std::mt19937& alea, int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    const int a = static_cast<int>(alea() % 255), b = static_cast<int>(alea() % 255);
    for (int y = 0; y < hauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < largeur; ++x) {
            const int bruit = static_cast<int>(alea() % 64);
            ligne[x] = qRgb((x + a + bruit) % 256, (y + b + bruit) % 256, (x * y / 64 + bruit) % 256);
        }
    }
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "JPG", 85);
    return octets;
}

void ecrire(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write(octets);
}

// 3,000 files in nested folders, a third of each kind, to about `cible` bytes.
qint64 genererArbre(const QString& racine, qint64 cible)
{
    std::mt19937 alea(42);
    qint64 total = 0;
    const qint64 parFichier = cible / 3000;
    for (int n = 0; n < 3000; ++n) {
        const QString dossier = QStringLiteral("%1/projet-%2/%3").arg(racine).arg(n % 12).arg(n % 5);
        QByteArray octets;
        QString nom;
        switch (n % 3) {
        case 0:
            octets = texte(alea, parFichier / 2 + alea() % parFichier);
            nom = QStringLiteral("note-%1.txt").arg(n);
            break;
        case 1: {
            // Pictures of about parFichier bytes.
            const int cote = static_cast<int>(std::sqrt(static_cast<double>(parFichier) * 1.6));
            octets = jpeg(alea, cote + static_cast<int>(alea() % 40), cote);
            nom = QStringLiteral("photo-%1.jpg").arg(n);
            break;
        }
        default:
            octets = binaire(alea, parFichier / 2 + alea() % parFichier);
            nom = QStringLiteral("table-%1.dat").arg(n);
            break;
        }
        ecrire(dossier + "/" + nom, octets);
        total += octets.size();
    }
    for (int i = 0; i < 20; ++i)
        QDir().mkpath(QStringLiteral("%1/vides/dossier-%2").arg(racine).arg(i));
    return total;
}

double meilleurTemps(const std::function<void()>& preparer, const std::function<bool()>& faire)
{
    double meilleur = 1e30;
    for (int i = 0; i < 3; ++i) {
        preparer();
        QElapsedTimer chrono;
        chrono.start();
        if (!faire()) {
            std::fprintf(stderr, "échec\n");
            return -1;
        }
        meilleur = std::min(meilleur, chrono.nsecsElapsed() / 1e9);
    }
    return meilleur;
}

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
