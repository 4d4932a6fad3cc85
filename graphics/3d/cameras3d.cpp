// The scene's camera and light: creation with their defaults, the camera's
// orbit, deletion, and the whole scene emptied.
#include <cmath>

#include "graphics/3d/moteur3d.h"

namespace Moteur3D
{

namespace
{

// Deletes member n of a (first, count) table: later members move down.
template <class T> void retirer(std::vector<T>& table, int32_t premier, int32_t& nombre, int32_t n)
{
    const int32_t dernier = dernierindice(premier, nombre);
    for (int32_t k = n; k <= dernier; ++k) {
        if (k < 0 || std::size_t(k) >= table.size())
            continue;
        // The last member has no successor and is reset to T{}. With a last index of 4, deleting 2
        // copies 3 into 2 and 4 into 3, then empties 4.
        const bool suivant = k < dernier && std::size_t(k + 1) < table.size();
        table[std::size_t(k)] = suivant ? table[std::size_t(k + 1)] : T{};
    }
    --nombre;
}

} // namespace

void regleranglevue(int32_t c, float angle)
{
    // The tangent of the half angle is stored, not the angle: 60 degrees gives tan 30, about
    // 0.577.
    if (Camera3D* cam = camera(c))
        cam->tandemiangle = static_cast<float>(std::tan(double(angle) / 2));
}

int32_t creercamera()
{
    const int32_t n = indicecameralibre();
    // 0 is the failure value handed on to the caller when no slot is free.
    if (n == 0)
        return 0;
    Camera3D& c = cameras3d[std::size_t(n)];
    c = Camera3D{};
    // 4 * atan(1) is pi, so 60 degrees becomes about 1.0472 radians.
    const double degreradian = 4 * std::atan(1.0) / 180;
    regleranglevue(n, static_cast<float>(60 * degreradian));
    c.proche = 1;
    c.lointain = 1600;
    c.debutbrume = 1;
    c.finbrume = 1600;
    c.recalcul = -1;
    ++nbcameras;
    return n;
}

int32_t creerlumiere()
{
    const int32_t n = indicelumierelibre();
    if (n == 0)
        return 0;
    Lumiere3D& l = lumieres3d[std::size_t(n)];
    l = Lumiere3D{};
    l.couleur = decomposercouleur(0xFFFFFF);
    l.proche = 1;
    l.lointain = 1600;
    l.allumee = -1;
    ++nblumieres;
    return n;
}

void placercamera(int32_t c, const Vecteur3& cible, float distance, float lacet, float tangage)
{
    Camera3D* cam = camera(c);
    if (!cam)
        return;
    const Vecteur3 a = creerangles(0, tangage, -lacet);
    // Stepping back from the target along the viewing direction leaves the camera facing it at
    // that distance.
    cam->position = sommevecteurs(cible, vecteurfois(directionangles(a), -distance));
    // Only y and z follow the orbit; the x angle stays as it was.
    cam->angles.y = a.y;
    cam->angles.z = a.z;
    cam->recalcul = -1;
}

void supprimercamera(int32_t c)
{
    retirer(cameras3d, premierecamera, nbcameras, c);
}

void supprimerlumiere(int32_t l)
{
    retirer(lumieres3d, premierelumiere, nblumieres, l);
}

void supprimerobjets(int32_t garder)
{
    for (int32_t i = dernierobjet(); i >= premierobjet; --i)
        if (i != garder)
            supprimerobjet(i);
}

void supprimercameras(int32_t garder)
{
    // Runs from the last member down, because each deletion moves the later ones down and a rising
    // loop would skip some. The kept member slides too, but only to indices the loop has yet to
    // pass: with cameras 1 to 3 and 2 kept, deleting 1 moves it to 1 and the loop ends.
    for (int32_t i = dernierindice(premierecamera, nbcameras); i >= premierecamera; --i)
        if (i != garder)
            supprimercamera(i);
}

void supprimerlumieres(int32_t garder)
{
    for (int32_t i = dernierindice(premierelumiere, nblumieres); i >= premierelumiere; --i)
        if (i != garder)
            supprimerlumiere(i);
}

// Each argument is the number of the one member to keep; a number matching none spares nothing.
void viderscene(int32_t objet, int32_t camera, int32_t lumiere)
{
    supprimerobjets(objet);
    supprimercameras(camera);
    supprimerlumieres(lumiere);
}

} // namespace Moteur3D
