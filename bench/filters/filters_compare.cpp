// Times the filters on a picture file, for compare.sh: "filters_compare
// picture [runs]" prints one line per filter, "name seconds", the best of
// the runs, filtering only (the picture is loaded once and restored before
// each run, outside the timing): first the seven that ImageMagick also has,
// by their ImageMagick names, then all 37 by number ("filter-N").
#include <QImage>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/mfilterg.h"

// A parameter each filter takes in normal use.
static int32_t parametre(int32_t numero)
{
    switch (numero) {
    case 1:
        return 2;
    case 4:
        return 4;
    case 6:
        return 1;
    case 7:
    case 8:
    case 10:
        return 0x404040;
    case 14:
        return 20;
    case 15:
        return 4;
    case 16:
        return 2;
    case 17:
        return 10;
    case 18:
        return 0x808080;
    case 21:
    case 22:
    case 23:
        return 15;
    case 29:
        return 25;
    case 30:
        return 15;
    case 31:
        return 110;
    case 36:
        return 0x3080C0;
    case 37:
        return 0x102030;
    default:
        return 0;
    }
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: filters_compare picture [runs]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    source = source.convertToFormat(QImage::Format_RGB32);

    struct Cas {
        const char* nom;
        int32_t numero, parametre;
    };
    std::vector<Cas> cas = {{"blur", 3, 0},  {"sharpen", 1, 2}, {"grey", 12, 0},  {"negate", 2, 0},
                            {"flop", 32, 0}, {"flip", 33, 0},   {"emboss", 13, 0}};
    std::vector<std::string> noms;
    for (int32_t n = 1; n <= 37; ++n)
        noms.push_back("filter-" + std::to_string(n));
    for (int32_t n = 1; n <= 37; ++n)
        cas.push_back({noms[size_t(n - 1)].c_str(), n, parametre(n)});
    QImage image = source.copy();
    for (const Cas& c : cas) {
        double meilleur = 1e9;
        for (int i = 0; i < runs; ++i) {
            std::memcpy(image.bits(), source.constBits(), size_t(source.sizeInBytes()));
            const auto debut = std::chrono::steady_clock::now();
            mFilterG::appliquefiltre(c.numero, image, c.parametre, 0, 0, 0, 0);
            const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
            meilleur = std::min(meilleur, duree.count());
        }
        std::printf("%s %.6f\n", c.nom, meilleur);
    }
    return 0;
}
