// What the ray tracer knows of its scene's elements: materials, point
// lights, texture pictures, and the object interface CObjet that the
// sphere, the cylinder and the polyhedron implement.
//
// The tracer renders rows on several threads over the same scene, so an
// object's intersection and texture queries change nothing: the texture
// coordinates of a ray's latest accepted hit travel in the ray's own hit
// record (Impact), which TrouveT writes and MapTexture reads.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>

namespace modTraceur
{

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

// A texture picture: the picture a texture slot holds. Objects keep the
// slot's picture (a shared reference), so changes made to the slot between
// renders show in later renders; nothing changes it during a render.
struct ImageTexture {
    QImage image; // 32-bit colour; its scale unit is the pixel
    float largeurechelle() const { return float(image.width()); }
    float hauteurechelle() const { return float(image.height()); }
    // The colour value (red in the low byte) at (x, y), rounded to the
    // nearest pixel; -1 outside the picture.
    int32_t point(double x, double y) const;
};
using RefTexture = std::shared_ptr<const ImageTexture>;

// The hit record of one ray: the texture coordinates (in the texture
// picture's units) of the latest hit an object accepted.
struct Impact {
    float MapX = 0, MapY = 0;
};

class CMateriau
{
public:
    uint8_t r = 0, g = 0, B = 0;
    double Coef_R = 0; // share of the light reflected (mirror ray)
    double Coef_T = 0; // share transmitted (refracted ray)
    double nRefrac = 0;
    std::string nomat;
};

class CLumiere
{
public:
    double cx = 0, cy = 0, Cz = 0;
    double Ir = 0, Ig = 0, Ib = 0; // 1 lights a surface facing the light at distance 0 fully
    double k = 0;                  // attenuation: weighted by e^(-k d)
    bool Transparent = false;      // true: no shadows
    std::string nomat;
};

class CObjet
{
public:
    virtual ~CObjet() = default;
    // The object's material (null when it has none).
    virtual const CMateriau* Materiau() const { return nullptr; }
    // The texture colour at the latest hit of the record: false without a
    // texture; a black point or one outside the picture leaves r, g, B as
    // given and still answers true.
    virtual bool MapTexture(const Impact& impact, uint8_t& r, uint8_t& g, uint8_t& B) const
    {
        (void)impact, (void)r, (void)g, (void)B;
        return false;
    }
    // The ray O + t d (d of unit length). A hit is accepted when t > 0 and,
    // when TMin >= 0, t < TMin: the hit point, the outward normal (never
    // turned towards the ray), t into TMin and the texture coordinates into
    // the record, and true. Otherwise false and nothing written.
    virtual bool TrouveT(const Vec3& O, const Vec3& d, Vec3& P, Vec3& N, double& TMin, Impact& impact) const
    {
        (void)O, (void)d, (void)P, (void)N, (void)TMin, (void)impact;
        return false;
    }
};

} // namespace modTraceur
