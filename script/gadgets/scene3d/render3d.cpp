// RENDER3D: creates and ends the mesh scene on a drawing surface, orbits its
// camera ("CAMERA", with the light "SPOT" always where the camera stands)
// round the origin, chooses the render mode and options, the outline
// colour, the table sizes of the next scene, and draws.
#include <cmath>

#include "graphics/3d/moteur3d.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/scene3d/famille3d.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

using namespace Moteur3D;

constexpr double pi = Moteur3D::pi;

// Null without a scene, so one test of the result covers both a missing scene and a missing
// camera.
Camera3D* camera1()
{
    return scenemaillage() ? camera(1) : nullptr;
}

// The camera at the orbit's place, looking at the origin; the light follows.
void placer()
{
    placercamera(1, {}, static_cast<float>(distance3d), static_cast<float>(azimut3d),
                 static_cast<float>(elevation3d));
    // Fetched after the move, so the light copies the new position and not the previous one.
    Camera3D* c = camera(1);
    Lumiere3D* l = lumiere(1);
    if (c && l)
        l->position = c->position;
}

// An angle once into -pi .. pi, in single precision.
float ramener(float a)
{
    // One turn is enough: a stored angle lies within half a turn and angle() adds at most one full
    // turn. The bound is pi rounded up to single precision, so exactly 180 degrees stays 180,
    // while 270 becomes -90.
    if (a > 3.1415927f)
        return static_cast<float>(a - 2 * pi);
    if (a < -pi)
        return static_cast<float>(a + 2 * pi);
    return a;
}

float angle(double degres)
{
    return static_cast<float>(borner(degres, -360, 360) * degreradian);
}

void creer()
{
    // Read before anything is closed: a failed read leaves the current scene as it was. Surface 30
    // becomes 24.
    const auto s = static_cast<int16_t>(lirenombre(0, 24, true));
    if (etatexec != 0)
        return;
    // The old scene must end before the new surface number is stored, because closing resets that
    // number.
    if (scenemaillage())
        fermerscene3d();
    creertables();
    surfacescene3d = s;
    couleurtraits3d = 0;
    initialiserscene();
    creercamera();
    if (Camera3D* c = camera(1)) {
        c->echelleparallele = 1;
        c->mode = 2;
        c->nom = "CAMERA";
    }
    creerlumiere();
    if (Lumiere3D* l = lumiere(1))
        l->nom = "SPOT";
    // Every new scene starts from the same orbit, whatever the previous one left; placer() then
    // applies it to the camera and light.
    azimut3d = elevation3d = 0;
    distance3d = 400;
    placer();
    dessinerscene3d();
}

void orbite()
{
    lirenombres(3, 0);
    if (etatexec != 0 || !scenemaillage())
        return;
    // Elevation comes first here but second in F's answer: D with 30, 45, 200 is read back as 45,
    // 30, 200.
    elevation3d = ramener(angle(tabargs[0]));
    azimut3d = ramener(angle(tabargs[1]));
    distance3d = static_cast<float>(borner(tabargs[2], 0, 65535));
    placer();
}

void ajouter()
{
    lirenombres(2, 0);
    if (etatexec != 0 || !scenemaillage())
        return;
    // Selects what changes: 0 azimuth, 1 elevation, 2 distance. The step is relative, and a
    // distance of 400 less 1000 stops at 0.
    const double quoi = entierborne(tabargs[0], 0, 2);
    auto a = static_cast<float>(azimut3d), e = static_cast<float>(elevation3d);
    auto d = static_cast<float>(distance3d);
    if (quoi == 0)
        a = static_cast<float>(a + double(angle(tabargs[1])));
    else if (quoi == 1)
        e = static_cast<float>(e + double(angle(tabargs[1])));
    else
        d = std::max(0.0f, static_cast<float>(d + borner(tabargs[1], -65535, 65535)));
    azimut3d = ramener(a);
    elevation3d = ramener(e);
    distance3d = d;
    placer();
}

int16_t* option(Camera3D& c, double n)
{
    switch (static_cast<int>(n)) {
    case 0:
        return &c.facesarriere;
    case 1:
        return &c.reflets;
    case 2:
        return &c.attenuation;
    default:
        return &c.modulation;
    }
}

void tailles()
{
    lirenombres(3, 1);
    // Refused while a scene exists, so the sizes keep matching the tables it was created with.
    if (etatexec != 0 || scenemaillage())
        return;
    maxsommets = static_cast<int32_t>(borner(tabargs[0], 100, 65535));
    maxfaces = static_cast<int32_t>(borner(tabargs[1], 100, 65535));
    maxobjets = static_cast<int32_t>(borner(tabargs[2], 10, 65535));
}

} // namespace

void execrender3d()
{
    switch (lirelettre()) {
    case 'A':
        creer();
        break;
    case 'B':
        if (scenemaillage())
            fermerscene3d();
        break;
    case 'C':
        if (scenemaillage())
            dessinerscene3d();
        break;
    case 'D':
        orbite();
        break;
    case 'E':
        ajouter();
        break;
    case 'F':
        // Angles are kept in radians and given back in degrees.
        if (scenemaillage())
            gadgets::rendre({azimut3d / degreradian, elevation3d / degreradian, distance3d});
        else
            gadgets::rendre({0, 0, 0});
        break;
    case 'G': {
        const double mode = lirenombre(0, 5, true);
        if (etatexec == 0 && camera1())
            camera1()->mode = static_cast<int16_t>(mode);
        break;
    }
    case 'H':
        rendrenombre(camera1() ? camera1()->mode : 0);
        break;
    case 'I': {
        // An option is stored as -1 for on and 0 for off; a value of 5 is limited to 1 and so
        // stored as -1. J turns -1 back into 1.
        lirenombres(2, 1);
        if (etatexec != 0 || !camera1())
            break;
        *option(*camera1(), borner(tabargs[0], 0, 3)) = borner(tabargs[1], 0, 1) == 1 ? -1 : 0;
        break;
    }
    case 'J': {
        const double n = lirenombre(0, 3, true);
        if (etatexec == 0)
            rendrenombre(camera1() && *option(*camera1(), n) == -1 ? 1 : 0);
        break;
    }
    case 'K': {
        lireoperande(modenombre);
        // Ignored without a scene; creer() would reset the colour to 0 anyway.
        if (etatexec == 0 && scenemaillage())
            couleurtraits3d = entier32(valnum);
        break;
    }
    case 'L':
        tailles();
        break;
    case 'M':
        gadgets::rendre({double(maxsommets), double(maxfaces), double(maxobjets)});
        break;
    default:
        break;
    }
    // Unknown letters come through here too; after an error the statement is left where it
    // stopped.
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
