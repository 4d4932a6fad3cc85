// Test helpers of the mesh engine: a scene made as RENDER3D A makes it
// (tables, camera 1 at (0, 0, -400), light 1 at the camera), released after
// each test, and small builders of hand-made objects.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "graphics/3d/moteur3d.h"
#include "graphics/3d/rendu3d.h"

namespace essais3d
{

inline void creerscene(int32_t sommets = 32768, int32_t faces = 10000, int32_t objets = 100)
{
    Moteur3D::maxsommets = sommets;
    Moteur3D::maxfaces = faces;
    Moteur3D::maxobjets = objets;
    Moteur3D::creertables();
    Moteur3D::initialiserscene();
    Moteur3D::creercamera();
    Moteur3D::cameras3d[1].echelleparallele = 1;
    Moteur3D::cameras3d[1].mode = 2;
    Moteur3D::cameras3d[1].nom = "CAMERA";
    Moteur3D::creerlumiere();
    Moteur3D::lumieres3d[1].nom = "SPOT";
    Moteur3D::placercamera(1, {}, 400, 0, 0);
    Moteur3D::lumieres3d[1].position = Moteur3D::cameras3d[1].position;
}

inline void fermerscene()
{
    Moteur3D::viderscene(0, 0, 0);
    Moteur3D::liberertables();
    Moteur3D::maxsommets = 32768;
    Moteur3D::maxfaces = 10000;
    Moteur3D::maxobjets = 100;
}

class Scene : public ::testing::Test
{
protected:
    void SetUp() override { creerscene(); }
    void TearDown() override { fermerscene(); }
};

// An object of the given vertices and faces (corners relative to its first
// vertex), coloured `couleur`; its number.
inline int32_t objet(const std::vector<Moteur3D::Vecteur3>& sommets,
                     const std::vector<std::array<int, 3>>& faces, int32_t couleur = 0xFFFFFF)
{
    const int32_t o = Moteur3D::creerobjet(int32_t(sommets.size()), int32_t(faces.size()));
    if (o == 0)
        return 0;
    const Moteur3D::Objet3D& ob = Moteur3D::objets3d[std::size_t(o)];
    for (std::size_t i = 0; i < sommets.size(); ++i)
        Moteur3D::sommets3d[std::size_t(ob.premiersommet) + i] = sommets[i];
    for (std::size_t i = 0; i < faces.size(); ++i) {
        Moteur3D::Face3D& f = Moteur3D::faces3d[std::size_t(ob.premiereface) + i];
        f.s1 = ob.premiersommet + faces[i][0];
        f.s2 = ob.premiersommet + faces[i][1];
        f.s3 = ob.premiersommet + faces[i][2];
        f.couleur = Moteur3D::decomposercouleur(couleur);
        f.speculaire = 0.5f;
    }
    return o;
}

inline const Moteur3D::Objet3D& ob(int32_t o)
{
    return Moteur3D::objets3d[std::size_t(o)];
}

// The corners of a face relative to its object's first vertex.
inline std::array<int, 3> coins(int32_t o, int32_t k)
{
    const Moteur3D::Face3D& f = Moteur3D::faces3d[std::size_t(ob(o).premiereface + k)];
    const int32_t p = ob(o).premiersommet;
    return {f.s1 - p, f.s2 - p, f.s3 - p};
}

inline Moteur3D::Vecteur3 position(int32_t o, int32_t k)
{
    return Moteur3D::sommets3d[std::size_t(ob(o).premiersommet + k)];
}

} // namespace essais3d
