// The operations of the mesh engine over its scene (scene3d.h), by family:
//   stockage3d.cpp      moving, copying, compacting, joining and cleaning runs
//   placement3d.cpp     transforms of an object's mesh, its box, colour, the
//                       geodesic sphere and the one-point marker
//   cameras3d.cpp       the camera and the light, their deletion, the scene emptied
//   faceecran3d.cpp     the face under a point of the last drawing
//   operations3d.cpp    subdivisions, blending and random colours of faces
//   generateurs3d.cpp   ring grids: sphere, dome, torus, flat grid, capped solids
//   solides3d.cpp       box, tetrahedron, segment and point markers, axis gradient
//   maillage3d.cpp      the mesh file of one object
// The renderer is rendu3d.h.
//
// Object numbers passed in are existing objects (the instructions check
// them); every step that would reach outside a table is skipped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "graphics/3d/scene3d.h"

namespace Moteur3D
{

// ---- Storage.
// The object's runs copied above every used number, its record the last
// object; its new number, 0 (nothing changed) when the tables lack room.
int32_t deplacerobjet(int32_t o);
// A new last object: a copy of the record, vertices and faces in the first
// room that fits; its number, 0 when there is no room.
int32_t dupliquerobjet(int32_t o);
// The object replaced by such a copy; the new number, 0 when there is no
// room (the object then stays as it was).
int32_t compacterobjet(int32_t o);
// One object of the vertices and faces of a and b (a the higher), which
// are deleted; the result cleaned. Its number, 0 when there is no room.
int32_t fusionnerobjets(int32_t a, int32_t b);
// Merges vertices closer than 0.0001, drops unused vertices, faces with a
// corner outside the run and faces with two equal corners, in that order.
void nettoyerobjet(int32_t o);
void supprimerface(int32_t f);
// Removes vertex p; faces that used it use q instead.
void supprimersommet(int32_t p, int32_t q);
bool faceutilisesommet(int32_t v, int32_t f);

// ---- Placement.
void transformerobjet(int32_t o, const Matrice4& m);
// The vertices move by (old position - new), then the position is set.
void fixerposition(int32_t o, const Vecteur3& p);
Vecteur3 coinmaximum(int32_t o);
Vecteur3 coinminimum(int32_t o);
Vecteur3 centreboite(int32_t o);
void recentrerobjet(int32_t o);
void colorerobjet(int32_t o, const Couleur3D& c, float speculaire);
int32_t creergeosphere(float rayon, int32_t passes);
int32_t creerobjetpoint(const std::string& nom, const Vecteur3& p);

// ---- Cameras, lights, reset.
int32_t creercamera();
int32_t creerlumiere();
// The camera on an orbit of the target: angles (0, pitch, -yaw), eye at
// target - direction x distance; its view matrix marked out of date.
void placercamera(int32_t c, const Vecteur3& cible, float distance, float lacet, float tangage);
void supprimercamera(int32_t c);
void supprimerlumiere(int32_t l);
void supprimerobjets(int32_t garder);
void supprimercameras(int32_t garder);
void supprimerlumieres(int32_t garder);
void viderscene(int32_t objet, int32_t camera, int32_t lumiere);
// tan(angle / 2) into the camera's tandemiangle.
void regleranglevue(int32_t c, float angle);

// ---- Faces on the last drawing.
// True when c lies strictly on the right of the line from a to b (y up).
bool adroite(const PointEcran& a, const PointEcran& b, const PointEcran& c);
bool pointdansface(const PointEcran& p, int32_t f);
// The nearest listed face whose projected triangle holds p; 0 when none.
int32_t faceaupoint(const PointEcran& p);

// ---- Operations over an object's faces.
void melangerfaces(int32_t o, const Couleur3D& c, float valeur, float facteur);
void facesaleatoires(int32_t o);
// Each face into four (edge midpoints) or three (centroid), L times; the
// object ends as the last one, or is removed when the tables are full.
void subdiviserfaces(int32_t o, int32_t niveaux);
void subdivisercentres(int32_t o, int32_t niveaux);

// ---- Generators: a new object, 0 on failure (nothing left behind). A count
// below 1 (columns, bands, segments, rows) answers 0 and makes nothing.
int32_t creersphere(float rayon, int32_t colonnes, int32_t bandes);
int32_t creerdemisphere(float rayon, int32_t colonnes, int32_t bandes);
int32_t creertore(float grandrayon, float rayontube, int32_t segments, int32_t segmentstube);
int32_t creerplan(float largeur, float profondeur, int32_t colonnes, int32_t lignes, bool deuxfaces);
int32_t creercylindre(float rayon, float hauteur, int32_t segments);
int32_t creercone(float rayon, float hauteur, int32_t segments);
int32_t creersecteurcylindre(float rayon, float hauteur, float angle1, float angle2, int32_t segments);
int32_t creerpave(const Vecteur3& taille);
int32_t creertetraedre(float taille);
int32_t creersegment(const Vecteur3& a, const Vecteur3& b);
int32_t creerpointisole(const Vecteur3& p);
// Every face graded from colour 1 to colour 2 along axis 1..3 of the box.
void degradeaxe(int32_t o, int32_t axe, const Couleur3D& c1, const Couleur3D& c2, float speculaire);

// ---- The mesh file: name, 0, V, V vertices, F, F faces (little-endian).
// The bytes of one object's file.
std::string octetsmaillage(int32_t o);
// Writes the object's file (replaced safely); false when it was not written.
bool enregistrermaillage(int32_t o, std::string_view chemin);
// A new object from a file's bytes (or the file): its number, 0 when the
// counts are negative or more than the bytes hold, or no room.
int32_t chargeroctets(std::string_view octets);
int32_t chargermaillage(std::string_view chemin);

} // namespace Moteur3D
