// The MP3 player's work on a library of 5,000 files in 100 folders (warm
// cache): the "?" listing (the walk, the pick and the rows) against
// `find DIR -iname '*.mp3'`, and the loading of a 100-entry play list with
// its total time against ffprobe reading the same 100 durations, in the
// same run. Prints the times (best of three) and the ratios ours / theirs.
#include "bench/support/chrono.h"
#include "platform/fs/chemins.h"
#include "script/instructions/dossiers_collecte.h"
#include "script/instructions/fichiers_etat.h"
#include "tools/audio/bibliothequemp3.h"
#include "tools/audio/listelecture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace
{

constexpr int dossiers = 100, parDossier = 50;

// Small MP3 files of one second: a 128 kbit/s frame header, then silence
// (sparse).
bool construire(const QString& racine, std::vector<std::string>& liste)
{
    QByteArray octets("\xFF\xFB\x90\x44", 4);
    octets.append(QByteArray(4000, '\0'));
    for (int i = 0; i < dossiers; ++i) {
        const QString d = QString("%1/artiste%2/album%3").arg(racine).arg(i / 10).arg(i % 10);
        if (!QDir().mkpath(d))
            return false;
        for (int k = 0; k < parDossier; ++k) {
            const QString f = QString("%1/nom%2 - titre%3.mp3").arg(d).arg(k % 7).arg(k);
            QFile fichier(f);
            if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size() ||
                !fichier.resize(16000 + 4))
                return false;
            if (liste.size() < 100)
                liste.push_back(chemins::versWindows(f));
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dossier;
    const QString racine = dossier.path() + "/musique";
    std::vector<std::string> cent;
    if (!dossier.isValid() || !construire(racine, cent)) {
        std::fprintf(stderr, "the library could not be made\n");
        return 1;
    }
    std::size_t lignes = 0;
    const double liste = banc::meilleur(3, [&] {
        Vexo2::viderfichiers();
        Vexo2::filtrefichiers = "*.mp3";
        std::string d = chemins::versWindows(racine) + "\\";
        Vexo2::collecterdossier(d, "", 0);
        std::vector<std::string> chemins(Vexo2::listefichiers.begin(),
                                         Vexo2::listefichiers.begin() + Vexo2::nbfichiers);
        Vexo2::viderfichiers();
        lignes =
            Module1::listermp3(Module1::selectionmp3(chemins, "?"), "?", 1, [] { return 0.5; }).lignes.size();
    });
    qsizetype trouves = 0;
    const double find = banc::meilleur(3, [&] {
        QProcess p;
        p.start("find", {racine, "-iname", "*.mp3"});
        p.waitForFinished(-1);
        trouves = p.readAllStandardOutput().count('\n');
    });
    std::printf("listing \"?\" of %d files: ours %.1f ms (%zu rows), find %.1f ms (%lld files), ratio %.2f\n",
                dossiers * parDossier, liste, lignes, find, static_cast<long long>(trouves), liste / find);

    std::vector<Module1::EntreeLecture> entrees;
    for (const std::string& c : cent)
        entrees.push_back({"Nom", "Titre", c});
    const std::string fichier = chemins::versWindows(dossier.path() + "/liste.dat");
    if (!Module1::ecrireliste(fichier, entrees)) {
        std::fprintf(stderr, "the play list could not be written\n");
        return 1;
    }
    int32_t total = 0;
    const double chargement =
        banc::meilleur(3, [&] { total = Module1::totalliste(Module1::lireliste(fichier)); });
    const double ffprobe = banc::meilleur(3, [&] {
        for (const std::string& c : cent) {
            QProcess p;
            p.start("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0",
                                chemins::versLocal(c)});
            p.waitForFinished(-1);
        }
    });
    std::printf("loading a 100-entry play list: ours %.1f ms (total %d s), ffprobe %.1f ms, ratio %.4f\n",
                chargement, total, ffprobe, chargement / ffprobe);
    return 0;
}
