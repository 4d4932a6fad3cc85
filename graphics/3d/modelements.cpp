// The constructors of the scene's elements: each makes one element and
// appends it to its collection.
#include <array>

#include "graphics/3d/cmodmaths.h"
#include "graphics/3d/modtraceur.h"
#include "graphics/3d/objetstraceur.h"

namespace modElements
{

using namespace modTraceur;

namespace
{

// Turns a material number counted from 1 into a shared element, so several objects can hold the
// same material. Numbers below 1 are refused before the unsigned conversion, which would otherwise
// make them huge. The result is null without a scene or for a number past the end.
std::shared_ptr<CMateriau> materiau(int16_t n)
{
    if (!scene || n < 1 || std::size_t(n) > scene->scenemateriaux.size())
        return nullptr;
    return scene->scenemateriaux[std::size_t(n - 1)];
}

// Takes the object over; without a scene the last reference ends here and the object is destroyed.
void ajouter(std::shared_ptr<CObjet> objet)
{
    if (scene)
        scene->sceneobjets.push_back(std::move(objet));
}

} // namespace

void creermateriau(uint8_t r, uint8_t g, uint8_t B, double Coef_R, double Coef_T, double nRefrac,
                   const std::string& nom)
{
    auto m = std::make_shared<CMateriau>();
    m->r = r;
    m->g = g;
    m->B = B;
    m->Coef_R = Coef_R;
    m->Coef_T = Coef_T;
    m->nRefrac = nRefrac;
    m->nomat = nom;
    if (scene)
        scene->scenemateriaux.push_back(std::move(m));
}

void creerlumiere(double cx, double cy, double Cz, double Ir, double Ig, double Ib, double k, bool ombres,
                  const std::string& nom)
{
    auto l = std::make_shared<CLumiere>();
    l->cx = cx;
    l->cy = cy;
    l->Cz = Cz;
    l->Ir = Ir;
    l->Ig = Ig;
    l->Ib = Ib;
    l->k = k;
    // The flag is stored inverted: a light made with ombres false is Transparent, and eclairer
    // then sends no shadow rays for it.
    l->Transparent = !ombres;
    l->nomat = nom;
    if (scene)
        scene->scenelumieres.push_back(std::move(l));
}

void creersphere(double cx, double cy, double Cz, double r, int16_t mat, RefTexture texture, double MapTheta,
                 double MapPhi)
{
    auto s = std::make_shared<ObjetSphere>();
    s->cx = cx;
    s->cy = cy;
    s->Cz = Cz;
    s->r = r;
    // A null material is accepted here; tracerrayon then treats the surface as neither reflecting
    // nor transmitting.
    s->materiau = materiau(mat);
    s->texture = std::move(texture);
    s->MapTheta = MapTheta;
    s->MapPhi = MapPhi;
    ajouter(std::move(s));
}

void creercylindre(double cx, double cy, double Cz, double r, double H, double Theta, double Phi,
                   bool FacesPlates, int16_t mat, double MapDephasage, RefTexture texture, RefTexture bump)
{
    auto c = std::make_shared<ObjetCylindre>();
    c->cx = cx;
    c->cy = cy;
    c->Cz = Cz;
    c->r = r;
    c->H = H;
    c->rotation(Theta, Phi);
    c->FacesPlates = FacesPlates;
    c->materiau = materiau(mat);
    c->MapDephasage = MapDephasage;
    c->texture = std::move(texture);
    c->bump = std::move(bump);
    ajouter(std::move(c));
}

void creerpolyedre(int16_t genre, double cx, double cy, double cz, double A1, double A2, double A3, double B1,
                   double B2, double B3, double angle1, double angle2, double angle3, int16_t mat,
                   RefTexture texture, RefTexture bump)
{
    // The lookup comes first because, unlike the sphere and the cylinder, a polyhedron is not made
    // without a material. A missing scene also gives null and ends here.
    std::shared_ptr<CMateriau> m = materiau(mat);
    if (!m)
        return;
    auto p = std::make_shared<ObjetPolyedre>();
    p->materiau = std::move(m);
    p->texture = std::move(texture);
    p->bump = std::move(bump);
    p->RedimSommet(8);
    const CmodMaths::Matrice3 rot = CmodMaths::calculermatricerotation(angle1, angle2, angle3);
    // The lower rectangle (vertices 1, 4, 5, 8) lies in y = -A2/2; the
    // upper one (2, 3, 6, 7) in y = B2/2, its x and z by kind.
    struct Local {
        double x, y, z;
    };
    // Slot 0 stays unused so that the indices match the vertex numbers 1 to 8.
    std::array<Local, 9> l{};
    l[1] = {A1 / 2, -A2 / 2, -A3 / 2};
    l[4] = {A1 / 2, -A2 / 2, A3 / 2};
    l[5] = {-A1 / 2, -A2 / 2, -A3 / 2};
    l[8] = {-A1 / 2, -A2 / 2, A3 / 2};
    // Four numbers describe the upper rectangle: each x or z value is shared by the two vertices
    // in its name, so its sides stay parallel to the local axes.
    double x23 = 0, x67 = 0, z26 = 0, z37 = 0;
    bool connu = true;
    // Kind 0 centres the upper rectangle. Kinds 1 and 2 align it with the lower one at the
    // greatest or least z, kinds 3 and 4 at the least or greatest x. With A3 = 4 and B3 = 2, kind
    // 1 gives z from 0 to 2 and kind 2 from -2 to 0; with A1 = 4 and B1 = 1, kind 3 gives x from
    // -2 to -1 and kind 4 from 1 to 2.
    switch (genre) {
    case 0:
        x23 = B1 / 2, x67 = -B1 / 2, z26 = -B3 / 2, z37 = B3 / 2;
        break;
    case 1:
        x23 = B1 / 2, x67 = -B1 / 2, z26 = A3 / 2 - B3, z37 = A3 / 2;
        break;
    case 2:
        x23 = B1 / 2, x67 = -B1 / 2, z26 = -A3 / 2, z37 = B3 - A3 / 2;
        break;
    case 3:
        x23 = B1 - A1 / 2, x67 = -A1 / 2, z26 = -B3 / 2, z37 = B3 / 2;
        break;
    case 4:
        x23 = A1 / 2, x67 = A1 / 2 - B1, z26 = -B3 / 2, z37 = B3 / 2;
        break;
    default:
        connu = false; // the vertices keep their cleared values
        break;
    }
    l[2] = {x23, B2 / 2, z26};
    l[3] = {x23, B2 / 2, z37};
    l[6] = {x67, B2 / 2, z26};
    l[7] = {x67, B2 / 2, z37};
    if (connu)
        for (int i = 1; i <= 8; ++i) {
            const Local& v = l[std::size_t(i)];
            // The local point is a row vector on the left of the matrix. The turn comes before cx,
            // cy, cz are added, so the solid turns about its local origin and not about the
            // scene's.
            auto coord = [&](int j) { return v.x * rot[0][j] + v.y * rot[1][j] + v.z * rot[2][j]; };
            p->CreeSommet(i, cx + coord(0), cy + coord(1), cz + coord(2));
        }
    p->RedimFace(6);
    // Vertex order matters: for a box of positive sizes the cross product of two successive edges
    // points outwards. Face 1 goes up along y and then along z, which gives +x, its own side. Two
    // neighbouring faces run along their common edge in opposite directions, so a reordered face
    // would break the pattern.
    p->CreeFace(1, 1, 2, 3, 4);
    p->CreeFace(2, 8, 7, 6, 5);
    p->CreeFace(3, 3, 2, 6, 7);
    p->CreeFace(4, 1, 4, 8, 5);
    p->CreeFace(5, 4, 3, 7, 8);
    p->CreeFace(6, 2, 1, 5, 6);
    ajouter(std::move(p));
}

} // namespace modElements
