// The mesh engine's renderer: a painter's algorithm (no depth buffer) that
// draws the scene on a drawing surface through its device context.
//
// The pipeline of rendremaillage, each stage a step of its own:
//   transformations3d.cpp  world matrices, the view, the projection
//   listefaces3d.cpp       faces in view that face the camera, sorted back to front
//   eclairage3d.cpp        the colour of a lit point of a face
//   rendu3d.cpp            the six render modes and the marker objects
// The work tables (scene3d.h) keep their contents from one render to the
// next: SIDE3D's face tests read what the last drawing left there.
#pragma once

#include <cstdint>

#include "graphics/3d/scene3d.h"
#include "platform/gdi/dc.h"

namespace Moteur3D
{

// What the renderer needs of a drawing surface: its size in pixels (the
// projection uses it whatever the surface's scale), its device context, and
// the drawing properties the surface keeps after a drawing and keeps the
// context in step with.
class Surface3D
{
public:
    virtual ~Surface3D() = default;
    virtual int largeurpixels() = 0;
    virtual int hauteurpixels() = 0;
    virtual gdi::Dc dc() = 0;
    virtual void fixermodetrait(int rop2) = 0;     // draw mode 1..16
    virtual void fixerstyletrait(int style) = 0;   // 0 solid .. 5 invisible
    virtual void fixerstyleremplissage(int s) = 0; // 0 solid, 1 transparent
    virtual void fixerencre(int32_t couleur) = 0;  // fore colour: pens and text
    virtual void fixerremplissage(int32_t couleur) = 0;
};

// A surface over a picture in memory, for the engine's own use (tests,
// benchmarks): it keeps the pen, brush, raster operation and text colour of
// its context in step with its properties, as the window's surfaces do.
class SurfaceImage3D : public Surface3D
{
public:
    SurfaceImage3D(int largeur, int hauteur, int32_t fond = 0xFFFFFF);
    int largeurpixels() override;
    int hauteurpixels() override;
    gdi::Dc dc() override { return dc_; }
    void fixermodetrait(int rop2) override;
    void fixerstyletrait(int style) override;
    void fixerstyleremplissage(int s) override;
    void fixerencre(int32_t couleur) override;
    void fixerremplissage(int32_t couleur) override;
    // The picture cleared to a colour (red in the low byte).
    void effacer(int32_t fond);
    // The colour at a pixel, red in the low byte; -1 outside.
    int32_t pixel(int x, int y);

    int modetrait = 13, styletrait = 0, styleremplissage = 1;
    int32_t encre = 0, remplissage = 0;

private:
    void synchroniser();
    gdi::Dc dc_;
};

// ---- The pipeline.
void rendremaillage(Surface3D& surface, int32_t camera);
void transformerobjets();
void transformervue(int32_t camera);
void projetersommets(Surface3D& surface, int32_t camera);
Matrice4 matriceprojection(float p, float n, float f, float sx, float sy, float cx, float cy,
                           int16_t parallele, float k);
void listerfaces(int32_t camera);
// Sorts slots lo..hi of the keys ascending, moving the items with them.
void trirapide(std::vector<float>& cles, std::vector<int32_t>& elements, int32_t lo, int32_t hi);
void dessinerscene(Surface3D& surface, int32_t camera);
void remplirface(Surface3D& surface, int32_t face, const Couleur3D& couleur);
// The smooth fill of render mode 5: the corner colours graded linearly
// across the projected triangle.
void remplirtriangle(Surface3D& surface, int32_t face, const Couleur3D& c1, const Couleur3D& c2,
                     const Couleur3D& c3);

// ---- Shading.
// The colour of the lit point p of a face, of normal n (any length), as the
// camera sees it, summed over the lights that are on.
Couleur3D couleureclairee(const Vecteur3& p, const Vecteur3& n, int32_t face, int32_t camera);
// The mean of the face's three world positions.
Vecteur3 centreface(int32_t face);
// (P2 - P1) x (P3 - P1) of the world positions, not normalised.
Vecteur3 normaleface(int32_t face);

} // namespace Moteur3D
