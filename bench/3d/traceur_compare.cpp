// Times the ray tracer on one scene and writes the same scene as a POV-Ray
// file, for compare.sh:
//
//   bench_3d_traceur scene.pov [runs] [threads] [picture.png]
//
// prints "tarvo seconds" (the best wall time of the runs, 640 x 480, one ray
// per pixel, depth 8, on `threads` threads, every core by default). The
// scene: 20 spheres (one of them the floor), 2 capped cylinders, 3 lights
// with shadows, mirror, glass and plain materials. POV-Ray's axes have y
// up and turn the other way, so the scene's (x, y, z) is written (x, z, y).
#include <QImage>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "graphics/3d/modtraceur.h"
#include "graphics/3d/objetstraceur.h"

namespace
{

using namespace modTraceur;

struct Materiau {
    // indice: the tracer's refraction ratio, outside over inside (POV-Ray's
    // ior is its inverse).
    double r, g, b, reflet, transmis, indice;
};
struct Boule {
    double x, y, z, rayon;
    int materiau;
};
struct Cylindre {
    double x, y, z, rayon, hauteur;
    int materiau;
};
struct Lampe {
    double x, y, z, intensite;
};

const Materiau materiaux[] = {
    {200, 60, 50, 0.0, 0.0, 1.0},       // plain red
    {210, 210, 220, 0.7, 0.0, 1.0},     // mirror
    {230, 235, 255, 0.1, 0.8, 1 / 1.5}, // glass
    {60, 90, 210, 0.25, 0.0, 1.0},      // glossy blue
    {180, 170, 150, 0.3, 0.0, 1.0},     // floor
};

std::vector<Boule> boules()
{
    std::vector<Boule> b;
    for (int i = 0; i < 19; ++i) {
        const int colonne = i % 5, rang = i / 5;
        b.push_back(
            {-4.0 + 2.0 * colonne + (rang % 2) * 0.7, -3.0 + 2.2 * rang, 0.2 + 0.15 * (i % 3), 0.75, i % 4});
    }
    b.push_back({0, 0, -1000, 999, 4});
    return b;
}
const Cylindre cylindres[] = {{-5.5, 3.5, 0.5, 0.5, 3, 0}, {5.5, -3, 0.5, 0.6, 3, 3}};
const Lampe lampes[] = {{10, 6, 12, 0.7}, {-8, 8, 8, 0.4}, {0, -10, 6, 0.3}};
const Vec3 oeil{12, 9, 7}, cible{0, 0, 0};

void construire(SceneTraceur& s)
{
    for (const Materiau& m : materiaux) {
        auto c = std::make_shared<CMateriau>();
        c->r = uint8_t(m.r), c->g = uint8_t(m.g), c->B = uint8_t(m.b);
        c->Coef_R = m.reflet, c->Coef_T = m.transmis, c->nRefrac = m.indice;
        s.scenemateriaux.push_back(c);
    }
    for (const Boule& b : boules()) {
        auto o = std::make_shared<ObjetSphere>();
        o->cx = b.x, o->cy = b.y, o->Cz = b.z, o->r = b.rayon;
        o->materiau = s.scenemateriaux[std::size_t(b.materiau)];
        s.sceneobjets.push_back(o);
    }
    for (const Cylindre& c : cylindres) {
        auto o = std::make_shared<ObjetCylindre>();
        o->cx = c.x, o->cy = c.y, o->Cz = c.z, o->r = c.rayon, o->H = c.hauteur;
        o->FacesPlates = true;
        o->rotation(0, 0);
        o->materiau = s.scenemateriaux[std::size_t(c.materiau)];
        s.sceneobjets.push_back(o);
    }
    for (const Lampe& l : lampes) {
        auto o = std::make_shared<CLumiere>();
        o->cx = l.x, o->cy = l.y, o->Cz = l.z;
        o->Ir = o->Ig = o->Ib = l.intensite;
        s.scenelumieres.push_back(o);
    }
}

std::string pov(double x, double y, double z)
{
    char t[128];
    std::snprintf(t, sizeof t, "<%g, %g, %g>", x, z, y);
    return t;
}

std::string texturepov(const Materiau& m)
{
    char t[512];
    std::snprintf(
        t, sizeof t,
        "texture { pigment { color rgbt <%g, %g, %g, %g> } finish { ambient %g diffuse %g reflection %g } } "
        "interior { ior %g }",
        m.r / 255, m.g / 255, m.b / 255, m.transmis, 10.0 / 255, 1 - m.reflet - m.transmis, m.reflet,
        1 / m.indice);
    return t;
}

// The same scene for POV-Ray: the view angle spans the same 640 pixels at
// 1 / perspective from the eye.
void ecrirepov(const char* chemin, double perspective, double echelle)
{
    std::ofstream f(chemin);
    const double angle = 2 * std::atan((320 / echelle) * perspective) * 180 / 3.14159265358979;
    f << "global_settings { max_trace_level 8 adc_bailout 0.01 assumed_gamma 1 }\n";
    f << "camera { location " << pov(oeil.x, oeil.y, oeil.z) << " look_at " << pov(cible.x, cible.y, cible.z)
      << " sky <0, 1, 0> right x * 4 / 3 angle " << angle << " }\n";
    for (const Lampe& l : lampes)
        f << "light_source { " << pov(l.x, l.y, l.z) << " color rgb " << l.intensite << " }\n";
    for (const Boule& b : boules())
        f << "sphere { " << pov(b.x, b.y, b.z) << ", " << b.rayon << " " << texturepov(materiaux[b.materiau])
          << " }\n";
    for (const Cylindre& c : cylindres)
        f << "cylinder { " << pov(c.x, c.y, c.z - c.hauteur / 2) << ", " << pov(c.x, c.y, c.z + c.hauteur / 2)
          << ", " << c.rayon << " " << texturepov(materiaux[c.materiau]) << " }\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_3d_traceur scene.pov [runs] [threads] [picture.png]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const int fils = argc > 3 && std::atoi(argv[3]) > 0
                         ? std::atoi(argv[3])
                         : int(std::max(1u, std::thread::hardware_concurrency()));
    SceneTraceur s;
    construire(s);
    Vue v;
    v.oeil = oeil;
    v.cible = cible;
    v.roulis = 3.14159265358979 / 2;
    v.perspective = 0.15;
    v.profondeur = 8;
    v.seuil = 0.01;
    v.echelle = 90;
    ecrirepov(argv[1], v.perspective, v.echelle);
    QImage image(640, 480, QImage::Format_RGB32);
    double meilleur = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto debut = std::chrono::steady_clock::now();
        rendrescene(s, v, 640, 480, fils,
                    {[&](int32_t y, const uint32_t* rangee) {
                         if (y < 480)
                             std::copy(rangee, rangee + 640, reinterpret_cast<uint32_t*>(image.scanLine(y)));
                         return true;
                     },
                     nullptr});
        const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
        meilleur = std::min(meilleur, duree.count());
    }
    if (argc > 4)
        image.save(QString::fromLocal8Bit(argv[4]));
    std::printf("tarvo %.6f\n", meilleur);
    return 0;
}
