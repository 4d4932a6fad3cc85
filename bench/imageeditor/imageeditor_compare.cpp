// Times the image editor's work for compare.sh: "imageeditor_compare
// picture.jpg [runs]" prints one line per operation, "name seconds", the
// best of the runs: the JPEG read into work buffer 1, buffer 1 stored as
// JPEG and as PNG, and one undo and one redo of a whole-picture change.
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "bench/support/chrono.h"
#include "platform/fs/chemins.h"
#include "tools/imageeditor/annulation.h"
#include "tools/imageeditor/fichiersimage.h"
#include "tools/imageeditor/tampondib.h"

namespace
{

// In seconds, as compare.sh reads them.
double meilleur(int runs, const std::function<void()>& travail)
{
    return banc::meilleur(runs, travail) / 1000;
}

std::string windows(const QString& local)
{
    return chemins::versWindows(QDir::current().absoluteFilePath(local));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: imageeditor_compare picture.jpg [runs]\n");
        return 2;
    }
    const std::string source = windows(QString::fromLocal8Bit(argv[1]));
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    Module1::TamponDib dib1;
    const double lecture = meilleur(runs, [&] { dib1.charger(Module1::lireimageediteur(source)); });
    if (!dib1.existe()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const double jpeg =
        meilleur(runs, [&] { Module1::ecrirejpeg(dib1.image(), windows("sortie.jpg"), 0, 80); });
    const double png =
        meilleur(runs, [&] { Module1::stockerimage(dib1.image(), windows("sortie.png"), 80); });
    Module1::Annulation historique;
    QImage montree = dib1.image();
    historique.prendre(montree);
    montree = QImage(montree.size(), QImage::Format_BGR888);
    montree.fill(Qt::white);
    const double annuler = meilleur(runs,
                                    [&] {
                                        historique.annuler(montree);
                                        dib1.charger(montree);
                                        historique.refaire(montree);
                                        dib1.charger(montree);
                                    }) /
                           2;
    std::printf("jpegload %.6f\njpegsave %.6f\npngsave %.6f\nundo %.6f\n", lecture, jpeg, png, annuler);
    return 0;
}
