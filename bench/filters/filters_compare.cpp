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

#include "bench/filters/parametres.h"
#include "graphics/mfilterg.h"

using bancfiltres::parametre;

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
