// Times Tarvo's zip writer and reader against Debian's zip and unzip on the
// same 100 MB tree of mixed files (text, structured and random data, many
// small files, a few large ones, empty files and folders), generated in a
// temporary folder. Each step runs three times; the best time counts.
//
//   bench_archive [size in MB, default 100]
//
// Prints the times and the ratios Tarvo / Debian (below 1: Tarvo is faster).
#include "archive/cgzipfiles.h"
#include "archive/clszip_unzip.h"
#include "platform/fs/chemins.h"

#include "bench/support/contenus.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <random>

namespace
{

using banc::texte;

// Keeps the low byte of each draw. The generator is shared by all the content makers, so changing
// the number or order of draws changes every file made afterwards.
QByteArray aleatoire(std::mt19937& alea, qint64 taille)
{
    QByteArray b(taille, '\0');
    for (char& c : b)
        c = static_cast<char>(alea());
    return b;
}

// Records of numbers: compressible, but less than text.
QByteArray structure(std::mt19937& alea, qint64 taille)
{
    QByteArray b;
    // Records are 5 bytes, so the last one can pass the requested size by up to 4 bytes; the
    // truncation below removes them.
    b.reserve(taille + 16);
    while (b.size() < taille) {
        // Values stay below 5000 (0x1388), so two of the four bytes are always zero, which is what
        // makes the data compressible.
        const quint32 v = alea() % 5000;
        b.append(reinterpret_cast<const char*>(&v), 4);
        b.append(static_cast<char>(alea() % 4));
    }
    b.truncate(taille);
    return b;
}

void ecrire(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write(octets);
}

// The fixed seed gives the same tree for the same target size. Each of the four kinds gets a
// quarter, 26,214,400 bytes for 100 MB. The result is the sum of these nominal shares; a loop may
// run past its share by part of its last file.
qint64 genererArbre(const QString& racine, qint64 cible)
{
    std::mt19937 alea(42);
    qint64 total = 0;
    // Runs on through the three loops below, so no file number is used twice.
    int n = 0;
    const qint64 part = cible / 4;
    for (qint64 t = 0; t < part; ++n) { // many small text files in nested folders
        const qint64 taille = 500 + alea() % 20000;
        // File 25 goes to d5/s4. As 20 and 7 share no factor, the files spread over up to 140
        // folders.
        ecrire(QStringLiteral("%1/textes/d%2/s%3/note-%4.txt").arg(racine).arg(n % 20).arg(n % 7).arg(n),
               texte(alea, taille));
        t += taille;
    }
    total += part;
    for (qint64 t = 0; t < part; ++n) { // structured data
        const qint64 taille = 50000 + alea() % 150000;
        ecrire(QStringLiteral("%1/données/table-%2.dat").arg(racine).arg(n), structure(alea, taille));
        t += taille;
    }
    total += part;
    for (qint64 t = 0; t < part; ++n) { // incompressible: pictures, archives
        const qint64 taille = 200000 + alea() % 1500000;
        ecrire(QStringLiteral("%1/images/photo-%2.jpg").arg(racine).arg(n), aleatoire(alea, taille));
        t += taille;
    }
    total += part;
    for (int i = 0; i < 3; ++i) // a few large text files
        ecrire(QStringLiteral("%1/gros/journal-%2.log").arg(racine).arg(i), texte(alea, part / 3));
    total += part;
    for (int i = 0; i < 50; ++i) {
        ecrire(QStringLiteral("%1/vides/vide-%2.txt").arg(racine).arg(i), {});
        QDir().mkpath(QStringLiteral("%1/vides/dossier-%2").arg(racine).arg(i));
    }
    // A hidden folder and accented names, so that the tree also holds these cases.
    ecrire(racine + "/.cache/réglages", "caché\n");
    return total;
}

// Runs the step three times and returns the shortest time in seconds, or -1 at the first failure.
// The output of the last run stays in place, which later steps rely on.
double meilleurTemps(const std::function<void()>& preparer, const std::function<bool()>& faire)
{
    double meilleur = 1e30;
    for (int i = 0; i < 3; ++i) {
        // Done before the clock starts, so the cleaning is not counted.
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

bool lancer(const QString& programme, const QStringList& arguments, const QString& dossier = {})
{
    QProcess p;
    p.setWorkingDirectory(dossier);
    p.start(programme, arguments);
    // Waits without a time limit. A program that fails to start or crashes counts as a failure,
    // like a nonzero exit code.
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 megaoctets = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100;
    const QString zip = QStandardPaths::findExecutable("zip");
    const QString unzip = QStandardPaths::findExecutable("unzip");
    // Tested before the tree is generated, so a missing program is reported at once.
    if (zip.isEmpty() || unzip.isEmpty()) {
        std::fprintf(stderr, "zip et unzip sont nécessaires (paquets Debian zip et unzip)\n");
        return 1;
    }
    // Deletes its folder when main returns, and with it the tree, both archives and the extracted
    // files.
    QTemporaryDir temp;
    const QString arbre = temp.path() + "/arbre";
    const QString zipDebian = temp.path() + "/debian.zip";
    const QString zipTarvo = temp.path() + "/tarvo.zip";
    const QString sortie = temp.path() + "/sortie";
    const qint64 total = genererArbre(arbre, megaoctets * 1024 * 1024);
    std::printf("arbre : %.1f Mo\n", total / 1048576.0);

    // zip updates an archive that already exists, so the old one is removed to make each run a
    // full compression.
    const double packDebian = meilleurTemps([&] { QFile::remove(zipDebian); },
                                            [&] {
                                                // Run inside the tree on ".", so the stored names
                                                // are relative to it. The time includes starting the
                                                // process.
                                                return lancer(zip, {"-r", "-q", zipDebian, "."}, arbre);
                                            });
    const double packTarvo = meilleurTemps([&] { QFile::remove(zipTarvo); },
                                           [&] {
                                               CGZipFiles z;
                                               z.RootDirectory(chemins::versWindows(arbre));
                                               z.ZipFileName(chemins::versWindows(zipTarvo));
                                               z.RecurseFolders(true);
                                               z.AddFile("*.*");
                                               return z.MakeZipFile() == 0;
                                           });
    std::printf("archive : zip %.1f Mo, Tarvo %.1f Mo\n", QFileInfo(zipDebian).size() / 1048576.0,
                QFileInfo(zipTarvo).size() / 1048576.0);

    // Each extraction starts without an output folder, so both readers create every file and
    // neither overwrites any.
    const auto vider = [&] { QDir(sortie).removeRecursively(); };
    const double unpackDebian = meilleurTemps(vider, [&] {
        // With -o, unzip never stops to ask about an existing file.
        return lancer(unzip, {"-q", "-o", zipDebian, "-d", sortie});
    });
    // Reads the archive made by zip, as unzip does, so both extractions work on the same input.
    // Opening it is part of the measured time.
    const double unpackTarvo = meilleurTemps(vider, [&] {
        clsZip_UnZip lecteur;
        return lecteur.ZipOpen(chemins::versWindows(zipDebian)) &&
               lecteur.ExtractAllFiles(chemins::versWindows(sortie), true, true);
    });

    std::printf("%-12s %10s %10s %8s\n", "", "Debian (s)", "Tarvo (s)", "ratio");
    // Tarvo at 1.5 s against 2.0 s prints a ratio of 0.75.
    std::printf("%-12s %10.3f %10.3f %8.2f\n", "compresser", packDebian, packTarvo, packTarvo / packDebian);
    std::printf("%-12s %10.3f %10.3f %8.2f\n", "extraire", unpackDebian, unpackTarvo,
                unpackTarvo / unpackDebian);
    return 0;
}
