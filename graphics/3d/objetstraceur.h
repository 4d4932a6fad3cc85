// The three kinds of ray-traced objects: the sphere (objetsphere.cpp), the
// finite cylinder in any direction with or without flat ends
// (objetcylindre.cpp), and the polyhedron of triangles and planar
// quadrilaterals (objetpolyedre.cpp). Their fields are set once, before any
// ray is traced; tracing changes nothing in them.
#pragma once

#include <optional>
#include <vector>

#include "graphics/3d/cmodmaths.h"
#include "graphics/3d/cobjet.h"

namespace modTraceur
{

class ObjetSphere : public CObjet
{
public:
    double cx = 0, cy = 0, Cz = 0, r = 0;
    std::shared_ptr<CMateriau> materiau;
    RefTexture texture;
    double MapTheta = 0; // added to a hit's polar angle before the texture lookup
    double MapPhi = 0;   // added to its azimuth

    const CMateriau* Materiau() const override { return materiau.get(); }
    bool MapTexture(const Impact& impact, uint8_t& r, uint8_t& g, uint8_t& B) const override;
    bool TrouveT(const Vec3& O, const Vec3& d, Vec3& P, Vec3& N, double& TMin, Impact& impact) const override;
};

// Centred on (cx, cy, Cz), spanning -H/2 .. H/2 along its axis. rotation()
// gives it its axis and must run before the first trace. Texture
// coordinates after a hit on an end disc are -1, -1 (no texture there).
class ObjetCylindre : public CObjet
{
public:
    double cx = 0, cy = 0, Cz = 0, r = 0, H = 0;
    bool FacesPlates = false;
    std::shared_ptr<CMateriau> materiau;
    RefTexture texture;
    RefTexture bump;
    double MapDephasage = 0; // added to the angle about the axis before the texture lookup

    // The axis of polar angle Theta and azimuth Phi.
    void rotation(double Theta, double Phi);
    const CMateriau* Materiau() const override { return materiau.get(); }
    bool MapTexture(const Impact& impact, uint8_t& r, uint8_t& g, uint8_t& B) const override;
    bool TrouveT(const Vec3& O, const Vec3& d, Vec3& P, Vec3& N, double& TMin, Impact& impact) const override;

private:
    Vec3 Axe;
    std::optional<CmodMaths::Matrice3> MatRotation; // world to local; row 3 is the axis
};

struct SommetPolyedre {
    double x = 0, y = 0, z = 0;
};
// S4 <= 0: the triangle S1, S2, S3; otherwise the quadrilateral taken as
// the triangles (S1, S2, S3) and (S1, S4, S3), in the plane of the first.
struct FacePolyedre {
    int16_t S1 = 0, S2 = 0, S3 = 0, S4 = 0;
    double nx = 0, ny = 0, nz = 0; // unit normal: (S2 - S1) x (S3 - S1)
    double dist = 0;               // the plane n . P + dist = 0
};

// Vertices and faces numbered from 1. A face's plane is fixed when it is
// stored, from the vertices stored then. The texture lies on every face:
// S1 takes the picture's top-right corner, S2 the top-left, S3 the
// bottom-left, S4 the bottom-right.
class ObjetPolyedre : public CObjet
{
public:
    std::shared_ptr<CMateriau> materiau;
    RefTexture texture;
    RefTexture bump;

    // New tables of Max zero vertices (faces); false for Max below 1.
    bool RedimSommet(int32_t Max);
    bool RedimFace(int32_t Max);
    // False (nothing stored) for a number outside the table.
    bool CreeSommet(int32_t Index, double Sx, double Sy, double sz);
    void CreeFace(int32_t Index, int16_t S1, int16_t S2, int16_t S3, int16_t S4);
    int32_t nombresommets() const { return int32_t(Sommets.size()) - 1; }
    int32_t nombrefaces() const { return int32_t(Faces.size()) - 1; }
    const SommetPolyedre* sommet(int32_t n) const;
    const FacePolyedre* face(int32_t n) const;

    const CMateriau* Materiau() const override { return materiau.get(); }
    bool MapTexture(const Impact& impact, uint8_t& r, uint8_t& g, uint8_t& B) const override;
    bool TrouveT(const Vec3& O, const Vec3& d, Vec3& P, Vec3& N, double& TMin, Impact& impact) const override;

private:
    std::vector<SommetPolyedre> Sommets; // slot 0 unused
    std::vector<FacePolyedre> Faces;     // slot 0 unused
};

// The common texture lookup: the colour of the picture at the record's
// coordinates split into r, g, B; false without a picture.
bool couleurtexture(const RefTexture& texture, const Impact& impact, uint8_t& r, uint8_t& g, uint8_t& B);

} // namespace modTraceur
