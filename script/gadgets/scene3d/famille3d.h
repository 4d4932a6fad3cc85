// The 3-D family: what OBJECT3D, RENDER3D, SIDE3D, COORDINATESYSTEM, GRID,
// RAYTRACING, SPHERE, CYLINDER, POLYHEDRON, MATTER, LIGHTSPOT, FORM and
// TEXTURE share (one file per instruction, on the gadget frame). The mesh
// engine and the ray tracer themselves are graphics/3d.
//
// Life of the state kept here:
// - the mesh scene lives on one drawing surface from RENDER3D A to RENDER3D
//   B, the next A or the end of the run (surfacescene3d, 255: none);
// - the ray-traced scene lives from RAYTRACING A 1 to the next A or the end
//   of the run (modTraceur::scene, sceneprete);
// - the end-of-run clean-up drops both, and the engine's initialisation
//   resets the settings below; the slots of SPHERE, CYLINDER and POLYHEDRON,
//   the texture pictures and the grids of surfaces 20..24 survive runs.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/3d/cmodmaths.h"
#include "graphics/3d/cobjet.h"
#include "graphics/3d/objetstraceur.h"

namespace forms
{
class PictureBox;
class ProgressBar;
} // namespace forms

namespace Vexo
{

// ---- Handlers.
void execobject3d();
void execrender3d();
void execside3d();
void execcoordinatesystem();
void execgrid();
void execraytracing();
void execsphere();
void execcylinder();
void execpolyhedron();
void execmatter();
void execlightspot();
void execform();
void exectexture();

// Installs the handlers, the progress bar XRay3d on the window, the
// clean-up steps and the engine-initialisation reset (called by
// installergadgets()).
void installerscene3d();

// pi / 180.
inline const double degreradian = 4 * std::atan(1.0) / 180;

// Drawing surface 0..24 of the loaded run-time window; null without one.
forms::PictureBox* surface3d(int n);
// An operand truncated towards zero and limited.
double entierborne(double v, double bas, double haut);
// A truncated operand as a 32-bit number (a colour, a point of a surface);
// 0 outside the range.
int32_t entier32(double v);
// A name as the ray tracer's instructions take it: trimmed, lower case.
std::string nomtraceur(const std::string& texte);

// ---- The mesh scene.
extern int16_t surfacescene3d; // 0..24, 255 without a scene
extern double azimut3d, elevation3d, distance3d;
inline bool scenemaillage()
{
    return surfacescene3d != 255;
}
// Ends the scene: everything deleted, the tables released, no surface.
void fermerscene3d();
// An object number as scripts give it: truncated and limited to
// bas..65535; numbers above 32767 name no object (-1).
int32_t numeroobjet(double v, double bas = 1);
// True when the scene exists and n is one of its objects.
bool objetvalide(int32_t n);
// Clears the surface of the scene, draws the scene through camera 1 and
// lets the window show it.
void dessinerscene3d();

// ---- COORDINATESYSTEM and GRID: per surface, columns, rows, cell width
// and height, left and top margins (fields 0..5; 6..8 unused).
extern std::array<std::array<double, 9>, 25> tabgrilles;

// ---- The ray tracer's settings (RAYTRACING).
struct ReglagesTraceur {
    std::array<std::array<double, 3>, 2> pointsvue{{{8, 4, 4}, {0, -1, 0}}}; // eye, target
    double anglevue = 3.14159265358979 / 2;
    double perspectivevue = 0.15;
    double profondeurmax = 8;
    double seuilrayon = 0.01;
    double echellevue = 100;
    std::array<double, 3> parametresrelief{0.005, 4, 0.8};
};
extern ReglagesTraceur reglagestraceur;
// The 1-based position of the first material (light) of that name, 0 when
// none, for an empty name or without a scene. The name is already tidied.
int16_t indicemateriau(const std::string& nom);
int16_t indicelumiere(const std::string& nom);

// ---- Texture slots (TEXTURE): a picture and a name each; an empty name
// marks a free slot. The lookups visit slots 0..texmax.
struct EmplacementTexture {
    std::shared_ptr<modTraceur::ImageTexture> image = std::make_shared<modTraceur::ImageTexture>();
    std::string tag;
};
extern std::vector<EmplacementTexture> texture3r; // slot 0 exists from the start
extern int16_t texmax;
// The 1-based position of the first slot 0..texmax named so; 0 when none,
// for an empty name or without a ray-traced scene.
int16_t cherchetexture(const std::string& nom);
// The picture of slot t - 1 for an object, null for t = 0.
modTraceur::RefTexture texturedeposition(int16_t t);

// ---- FORM: the polyhedron under construction and its placement.
extern std::shared_ptr<modTraceur::ObjetPolyedre> formeencours;
extern std::optional<CmodMaths::Matrice3> matriceforme;
extern std::array<double, 3> origineforme;

// ---- The progress bar of the ray tracer on the window (null without one).
forms::ProgressBar* xray3d();

} // namespace Vexo
