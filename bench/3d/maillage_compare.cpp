// Times the mesh renderer on a torus of 10,000 faces at 800 x 600, for
// compare.sh:
//
//   bench_3d_maillage triangles.txt [runs]
//
// prints "tarvo-plat seconds": a whole RENDER3D C in flat shading (clear,
// transforms, face list and sort, shading, drawing), the best of the runs;
// and "tarvo-lisse-ips frames": smooth-shaded redraws a second while the
// camera orbits. triangles.txt receives the projected triangles of the flat
// drawing in drawing order, "x1 y1 x2 y2 x3 y3 r g b" a line, for the
// drawing that Pillow times.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "graphics/3d/moteur3d.h"
#include "graphics/3d/rendu3d.h"

namespace
{

using namespace Moteur3D;
using horloge = std::chrono::steady_clock;

double secondes(horloge::time_point debut)
{
    return std::chrono::duration<double>(horloge::now() - debut).count();
}

void scene()
{
    creertables();
    initialiserscene();
    creercamera();
    cameras3d[1].echelleparallele = 1;
    creerlumiere();
    const int32_t tore = creertore(150, 60, 100, 50);
    recentrerobjet(tore);
    colorerobjet(tore, {60, 200, 90}, 0.5f);
    cameras3d[1].reflets = -1;
}

void orbite(double degres)
{
    const float a = static_cast<float>(degres * pi / 180);
    placercamera(1, {}, 600, a, 0.5f);
    lumieres3d[1].position = cameras3d[1].position;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_3d_maillage triangles.txt [runs]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    scene();
    SurfaceImage3D surface(800, 600);
    orbite(20);
    cameras3d[1].mode = 2;
    double meilleur = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto debut = horloge::now();
        surface.effacer(0xFFFFFF);
        rendremaillage(surface, 1);
        meilleur = std::min(meilleur, secondes(debut));
    }
    std::ofstream f(argv[1]);
    int faces = 0;
    for (int32_t n : listefaces3d) {
        if (n == 0)
            break;
        const Face3D& fa = faces3d[std::size_t(n)];
        for (int32_t s : {fa.s1, fa.s2, fa.s3})
            f << int(std::nearbyint(sommetsecran3d[std::size_t(s)].x)) << ' '
              << int(std::nearbyint(sommetsecran3d[std::size_t(s)].y)) << ' ';
        const Couleur3D c = couleursfaces3d[std::size_t(n)];
        f << c.rouge << ' ' << c.vert << ' ' << c.bleu << '\n';
        ++faces;
    }
    std::printf("tarvo-plat %.6f\nfaces %d of %d\n", meilleur, faces, objets3d[1].nbfaces);

    cameras3d[1].mode = 5;
    const int images = 120;
    const auto debut = horloge::now();
    for (int i = 0; i < images; ++i) {
        orbite(20 + 3 * i);
        surface.effacer(0xFFFFFF);
        rendremaillage(surface, 1);
    }
    std::printf("tarvo-lisse-ips %.2f\n", images / secondes(debut));
    return 0;
}
