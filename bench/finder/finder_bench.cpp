// The finder's walk of 200,000 files in 20,000 folders (warm cache), for the
// fragment "photo" and the filter jpg, against
// `find DIR -iname '*photo*.jpg'` on the same tree, in the same run. Prints
// both times (best of five) and the ratio ours / find's.
#include "bench/support/chrono.h"
#include "platform/fs/chemins.h"
#include "tools/finder/recherche.h"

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

constexpr int dossiers = 20000, parDossier = 10;
const char* const noms[parDossier] = {"photo1.jpg", "PHOTO2.JPG", "vacances_photo.png", "note.txt",
                                      "a.jpg",      "image.jpeg", "myphotos.jpg",       "doc.pdf",
                                      "photo.gif",  "z.bin"};

// 20 folders of 20 sub-folders of 50 folders: 20,000 leaves, ten files each.
bool construire(const QString& racine)
{
    for (int i = 0; i < dossiers; ++i) {
        const QString d = QString("%1/d%2/e%3/f%4").arg(racine).arg(i / 1000).arg(i / 50 % 20).arg(i % 50);
        if (!QDir().mkpath(d))
            return false;
        for (const char* n : noms) {
            QFile f(d + "/" + n);
            if (!f.open(QIODevice::WriteOnly))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dossier;
    const QString racine = dossier.path() + "/arbre";
    if (!dossier.isValid() || !construire(racine)) {
        std::fprintf(stderr, "the tree could not be made\n");
        return 1;
    }
    std::size_t trouves = 0;
    const double nous = banc::meilleur(5, [&] {
        Module1::Recherche r;
        r.motifrecherche = Module1::motifdefiltre("jpg");
        r.fragmentrecherche = "photo";
        std::string depart = chemins::versWindows(racine);
        Module1::chercherdossier(r, depart);
        trouves = r.tabfichiers.size();
    });
    qsizetype lignes = 0;
    const double find = banc::meilleur(5, [&] {
        QProcess p;
        p.start("find", {racine, "-iname", "*photo*.jpg"});
        p.waitForFinished(-1);
        lignes = p.readAllStandardOutput().count('\n');
    });
    std::printf("walk: %.1f ms (%zu files)  find: %.1f ms (%lld files)  ratio: %.2f\n", nous, trouves, find,
                static_cast<long long>(lignes), nous / find);
    return trouves == std::size_t(lignes) ? 0 : 2;
}
