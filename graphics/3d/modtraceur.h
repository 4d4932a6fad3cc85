// The ray tracer: its scene (objects, named materials, named point lights)
// and the renderer. One primary ray per pixel through an image plane in
// front of the eye, the nearest hit among all objects, diffuse lighting by
// point lights with shadow rays and exponential attenuation, a constant
// ambient term of 10, and mirror and refraction rays down to a depth limit
// and a weight threshold.
//
// Rows are rendered on a pool of threads over the read-only scene; each
// pixel is computed alone, so the picture is the same, pixel for pixel,
// whatever the number of threads. Finished rows reach the caller in order,
// on the calling thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "graphics/3d/cobjet.h"

namespace modTraceur
{

// The scene: three collections, present together or not at all.
struct SceneTraceur {
    std::vector<std::shared_ptr<CObjet>> sceneobjets; // tested in this order
    std::vector<std::shared_ptr<CMateriau>> scenemateriaux;
    std::vector<std::shared_ptr<CLumiere>> scenelumieres;
};
// The scene of the scripts: null while none is started.
extern std::unique_ptr<SceneTraceur> scene;
// 1 once the scene is started, 0 otherwise.
extern int16_t sceneprete;

// The greatest depth of reflected and refracted rays (the primary ray has
// depth 0) and the weight a secondary ray must exceed; set by each render.
extern int16_t profmax;
extern double seuilpoids;

struct Vue {
    Vec3 oeil, cible;
    double roulis = 0; // turns the picture about the line of sight
    double perspective =
        0; // above 0: the image plane 1 / perspective in front of the eye; else parallel rays
    int16_t profondeur = 0;
    double seuil = 0;
    double echelle = 1; // pixels per scene unit
};

// A rendered pixel, as a 32-bit picture holds it: blue in the low byte,
// then green and red; the top byte is 0xFF when all three channels could
// be made bytes. A channel below 0 cannot be: its bit of the top byte
// (0x01 blue, 0x02 green, 0x04 red) is then clear and its byte 0.
inline constexpr uint32_t pixelcomplet = 0xFF000000u;
inline bool canalvalide(uint32_t pixel, int canal) // 0 blue, 1 green, 2 red
{
    return (pixel >> 24) & (1u << canal);
}

// Where the rows go: `ligne` receives each finished row (y from 1, W
// pixels for columns 1..W) in order, on the calling thread; `patienter` is
// called about every 20 ms while the next row is not ready. Either answers
// false to stop: the render ends after the rows in progress.
struct Sortie {
    std::function<bool(int32_t y, const uint32_t* rangee)> ligne;
    std::function<bool()> patienter;
};

// Renders W x H pixels with `fils` threads (1: on the calling thread).
void rendrescene(const SceneTraceur& scene, const Vue& vue, int32_t largeur, int32_t hauteur, int fils,
                 const Sortie& sortie);
// The image plane's horizontal axis U and vertical axis V for a unit
// viewing direction and a roll angle.
void basecamera(const Vec3& direction, double roulis, Vec3& U, Vec3& V);
// Adds the ray's contribution (0..255 scale) to the accumulators.
void tracerrayon(const SceneTraceur& scene, const Vec3& O, const Vec3& D, double poids, int16_t profondeur,
                 double& r, double& g, double& b);
// The light sums (0..1 each) at a point of unit normal N.
void eclairer(const SceneTraceur& scene, const Vec3& P, const Vec3& N, double& lr, double& lg, double& lb);

} // namespace modTraceur

namespace modElements
{

// Each makes one element and appends it to its collection of the scripts'
// scene; without a scene the element is made and dropped.
void creermateriau(uint8_t r, uint8_t g, uint8_t B, double Coef_R, double Coef_T, double nRefrac,
                   const std::string& nom);
void creerlumiere(double cx, double cy, double Cz, double Ir, double Ig, double Ib, double k, bool ombres,
                  const std::string& nom);
// Material numbers count from 1 in scenemateriaux; a number outside it
// leaves the sphere or cylinder without material.
void creersphere(double cx, double cy, double Cz, double r, int16_t materiau, modTraceur::RefTexture texture,
                 double MapTheta, double MapPhi);
void creercylindre(double cx, double cy, double Cz, double r, double H, double Theta, double Phi,
                   bool FacesPlates, int16_t materiau, double MapDephasage, modTraceur::RefTexture texture,
                   modTraceur::RefTexture bump);
// The eight-vertex, six-face polyhedron of kind 0..4 (a box or frustum,
// or a frustum whose upper rectangle is flush with one side of the lower
// one); nothing is appended without a scene or with a material number
// outside scenemateriaux.
void creerpolyedre(int16_t genre, double cx, double cy, double cz, double A1, double A2, double A3, double B1,
                   double B2, double B3, double angle1, double angle2, double angle3, int16_t materiau,
                   modTraceur::RefTexture texture, modTraceur::RefTexture bump);

} // namespace modElements
