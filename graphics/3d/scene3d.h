// The mesh scene: five tables owned by the engine (vertices, faces,
// objects, cameras, lights), the renderer's eight work tables, and the
// numbering rules every operation of the engine follows.
//
// Tables are indexed from 0 and slot 0 is never a member: number 0 means
// none everywhere (parent 0, the end of the face list, a failed creation).
// An object owns one contiguous run of vertices and one of faces; runs of
// different objects never overlap, are not kept in object order and may
// leave gaps. Objects are numbered premierobjet .. premierobjet + nbobjets
// - 1 without holes: deleting one moves every later object down a number,
// and every slot above the last object holds a cleared record. A face's
// corners are absolute vertex numbers in its own object's run (except a
// marker's single face, whose corners are 0), so moving a run adds its
// offset to the corners of the object's faces.
//
// Numbers are 32-bit inside the engine, so every slot of a table sized up
// to 65535 can be reached; scripts see the same numbers.
//
// Everything here runs on the thread that runs scripts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/3d/maths3d.h"

namespace Moteur3D
{

struct Objet3D {
    int32_t premiersommet = 0, nbsommets = 0, premiereface = 0, nbfaces = 0;
    Vecteur3 echelle;
    float anglez = 0, anglex = 0, angley = 0; // turns of the world matrix, in that order
    Vecteur3 position;
    int32_t parent = 0;   // the object whose matrix applies after this one's, 0 for none
    int16_t recalcul = 0; // -1: the matrix must be rebuilt before the next drawing
    Matrice4 matrice;
    int16_t visible = 0; // -1: drawn
    std::string nom;
};

struct Face3D {
    int32_t s1 = 0, s2 = 0, s3 = 0; // corners in drawing order (which side is the front)
    Couleur3D couleur;
    float speculaire = 0; // weight of the highlight term
};

struct Camera3D {
    float tandemiangle = 0; // tan of half the view angle
    float proche = 0, lointain = 0;
    float debutbrume = 0, finbrume = 0;
    Vecteur3 angles; // (turn about Z, turn about X, turn about Y)
    Vecteur3 position;
    int16_t recalcul = 0;
    Matrice4 matrice; // the view matrix
    // Render options 0..3 (-1 on): faces turned away are drawn too;
    // highlights; distance effects; the modulated colour model.
    int16_t facesarriere = 0, reflets = 0, attenuation = 0, modulation = 0;
    Couleur3D couleurbrume;
    int16_t mode = 0; // render mode 0..5
    int16_t parallele = 0;
    float echelleparallele = 0;
    std::string nom;
};

struct Lumiere3D {
    Couleur3D couleur;
    float proche = 0, lointain = 0; // attenuation distances
    Vecteur3 angles;                // direction of the spot
    Vecteur3 position;
    float cosinterieur = 0, cosexterieur = 0; // a spot only when cosexterieur > 0
    int16_t allumee = 0;
    std::string nom;
};

// ---- The tables (empty while there is no scene).
extern std::vector<Vecteur3> sommets3d;
extern std::vector<Face3D> faces3d;
extern std::vector<Objet3D> objets3d;
extern std::vector<Camera3D> cameras3d;
extern std::vector<Lumiere3D> lumieres3d;

// ---- The renderer's work tables (per vertex, per face, per list slot),
// made zero-filled with the scene; they keep their contents between
// renders.
extern std::vector<Vecteur3> sommetsmonde3d, sommetsvue3d, sommetsecran3d, normalessommets3d;
extern std::vector<Couleur3D> couleurssommets3d, couleursfaces3d;
extern std::vector<float> profondeurs3d;
extern std::vector<int32_t> listefaces3d;
// The pen colour of the outlines in render modes 0 and 1.
extern int32_t couleurtraits3d;

// ---- Numbering: (first number, count) pairs.
extern int32_t premierobjet, nbobjets, premierecamera, nbcameras, premierelumiere, nblumieres;
// The highest numbers of the vertex, face and object tables of the next
// scene (32768, 10000 and 100 after the engine's initialisation).
extern int32_t maxsommets, maxfaces, maxobjets;

// Makes every table, cleared, at the sizes above (cameras and lights 0..1).
void creertables();
// Releases every table.
void liberertables();
// True while the tables exist.
bool tablespresentes();

// ---- Checked access: null for a number outside its table.
Vecteur3* sommet(int32_t n);
Face3D* face(int32_t n);
Objet3D* objet(int32_t n);
Camera3D* camera(int32_t n);
Lumiere3D* lumiere(int32_t n);

// first + count - 1.
inline int32_t dernierindice(int32_t premier, int32_t nombre)
{
    return premier + nombre - 1;
}
inline int32_t dernierobjet()
{
    return dernierindice(premierobjet, nbobjets);
}
inline int32_t derniersommet(const Objet3D& o)
{
    return dernierindice(o.premiersommet, o.nbsommets);
}
inline int32_t derniereface(const Objet3D& o)
{
    return dernierindice(o.premiereface, o.nbfaces);
}

// A number for a new object (camera, light): the last one + 1 when the
// table reaches it, else 0.
int32_t indiceobjetlibre();
int32_t indicecameralibre();
int32_t indicelumierelibre();
// The first number of a free run of n vertices (faces), 0 when there is
// none; nothing is reserved. A request for 0 answers one above the highest
// number in use, which may lie one past the table's end.
int32_t allouersommets(int32_t n);
int32_t allouerfaces(int32_t n);
// A new last object owning a run of n vertices and one of m faces, with
// scale (1, 1, 1), visible and out of date; 0 (nothing changed) when the
// number or either run cannot be found. The runs' contents are the caller's.
int32_t creerobjet(int32_t n, int32_t m);
// Removes an existing object: parents renumbered, later objects moved
// down a number. Its runs simply become free.
void supprimerobjet(int32_t p);
bool sommetdansobjet(int32_t v, int32_t o);
bool facedansobjet(int32_t f, int32_t o);
// The first object whose face run holds the face; 0 when none.
int32_t objetdelaface(int32_t f);
// The first object whose name equals the text, both upper-cased; 0 when none.
int32_t chercherobjet(const std::string& nom);
void initialiserscene();

} // namespace Moteur3D
