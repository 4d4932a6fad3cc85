// The 3-D family's installation: its thirteen handlers, the ray tracer's
// progress bar on the window, the end-of-run steps that drop the scenes,
// and the reset of its settings with the engine's initialisation.
#include "graphics/3d/modtraceur.h"
#include "graphics/3d/moteur3d.h"
#include "platform/forms/progressbar.h"
#include "script/gadgets/scene3d/famille3d.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/fabriques.h"
#include "script/runwindow/nettoyage.h"

namespace Vexo
{

namespace
{

void initscene3d()
{
    if (scenemaillage())
        fermerscene3d(); // a scene left by a run that ended without the window
    surfacescene3d = 255;
    Moteur3D::maxsommets = 32768;
    Moteur3D::maxfaces = 10000;
    Moteur3D::maxobjets = 100;
    for (std::size_t s = 0; s < 20; ++s)
        std::fill(tabgrilles[s].begin(), tabgrilles[s].begin() + 6, 0.0);
    modTraceur::scene.reset();
    modTraceur::sceneprete = 0;
    formeencours.reset();
    matriceforme.reset();
    reglagestraceur = ReglagesTraceur{};
    texmax = 0;
}

TableauFixe barretraceur()
{
    TableauFixe t;
    t.nom = "XRay3d";
    t.surface = Surface::Fenetre;
    t.fabrique.creer = [](forms::Conteneur& c, const std::string& nom) {
        return std::unique_ptr<forms::ControlArrayBase>(
            std::make_unique<forms::ControlArray<forms::ProgressBar>>(c, nom));
    };
    t.conception = [](forms::Control& c) { c.setVisible(false); };
    return t;
}

} // namespace

void installerscene3d()
{
    installerhandler(Instr::OBJECT3D, execobject3d);
    installerhandler(Instr::GRID, execgrid);
    installerhandler(Instr::COORDINATESYSTEM, execcoordinatesystem);
    installerhandler(Instr::FORM, execform);
    installerhandler(Instr::RENDER3D, execrender3d);
    installerhandler(Instr::SIDE3D, execside3d);
    installerhandler(Instr::RAYTRACING, execraytracing);
    installerhandler(Instr::MATTER, execmatter);
    installerhandler(Instr::LIGHTSPOT, execlightspot);
    installerhandler(Instr::TEXTURE, exectexture);
    installerhandler(Instr::SPHERE, execsphere);
    installerhandler(Instr::CYLINDER, execcylinder);
    installerhandler(Instr::POLYHEDRON, execpolyhedron);
    installerfixe(barretraceur());
    ajouternettoyage(15, [] {
        if (scenemaillage())
            fermerscene3d();
    });
    ajouternettoyage(17, [] { modTraceur::scene.reset(); });
    ajouterinitmoteur(initscene3d);
}

} // namespace Vexo
