// The 3-D family's shared state and helpers: the mesh scene's surface and
// its end, the window's surfaces as the renderer sees them, the ray
// tracer's settings, lookups by name, and the texture slots.
#include "script/gadgets/scene3d/famille3d.h"

#include <cmath>

#include "graphics/3d/modtraceur.h"
#include "graphics/3d/moteur3d.h"
#include "graphics/3d/rendu3d.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/progressbar.h"
#include "platform/text/cp1252.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

int16_t surfacescene3d = 255;
double azimut3d = 0, elevation3d = 0, distance3d = 0;
std::array<std::array<double, 9>, 25> tabgrilles{};
ReglagesTraceur reglagestraceur;
// One slot exists from the start, so a lookup with texmax at 0 already has slot 0 to visit.
std::vector<EmplacementTexture> texture3r(1);
int16_t texmax = 0;
std::shared_ptr<modTraceur::ObjetPolyedre> formeencours;
std::optional<CmodMaths::Matrice3> matriceforme;
std::array<double, 3> origineforme{};

namespace
{

// A drawing surface of the window as the mesh renderer draws on it: its
// size in pixels whatever its scale, its context, and its drawing
// properties, which it keeps after the drawing.
class SurfaceFenetre : public Moteur3D::Surface3D
{
public:
    // Holds a reference and no copy, so the adapter must not outlive the picture box.
    // dessinerscene3d() makes one for a single drawing.
    explicit SurfaceFenetre(forms::PictureBox& p) : p_(p) {}
    int largeurpixels() override { return p_.hDC().largeur(); }
    int hauteurpixels() override { return p_.hDC().hauteur(); }
    gdi::Dc dc() override { return p_.hDC(); }
    void fixermodetrait(int rop2) override { p_.setDrawMode(rop2); }
    void fixerstyletrait(int style) override { p_.setDrawStyle(style); }
    void fixerstyleremplissage(int s) override { p_.setFillStyle(s); }
    void fixerencre(int32_t couleur) override { p_.setForeColor(static_cast<gdi::Couleur>(couleur)); }
    void fixerremplissage(int32_t couleur) override { p_.setFillColor(static_cast<gdi::Couleur>(couleur)); }

private:
    forms::PictureBox& p_;
};

} // namespace

// The range test also turns 255, the mark of no scene, into null, so a caller may pass
// surfacescene3d without testing it first.
forms::PictureBox* surface3d(int n)
{
    FrmVexo1* f = fenetrechargee();
    return f && n >= 0 && n <= 24 ? f->OPicture.get(n) : nullptr;
}

double entierborne(double v, double bas, double haut)
{
    // Truncation comes before the limits: with 0..24, 24.9 gives 24 and -0.5 gives 0.
    return borner(std::trunc(v), bas, haut);
}

int32_t entier32(double v)
{
    // The range is tested on the truncated value, so 2147483647.9 still passes. Converting a
    // double outside the range would be undefined, hence the 0, which a NaN also gets because both
    // comparisons fail.
    const double t = std::trunc(v);
    return t >= -2147483648.0 && t <= 2147483647.0 ? static_cast<int32_t>(t) : 0;
}

std::string nomtraceur(const std::string& texte)
{
    return cp1252::lower(cp1252::trim(texte));
}

// ---- The mesh scene.

void fermerscene3d()
{
    Moteur3D::viderscene(0, 0, 0);
    Moteur3D::liberertables();
    surfacescene3d = 255;
}

int32_t numeroobjet(double v, double bas)
{
    // Limiting comes first: with bas 1, both 0 and -3 become 1, while 70000 becomes 65535 and then
    // -1, just as 40000 does.
    const double n = entierborne(v, bas, 65535);
    return n > 32767 ? -1 : static_cast<int32_t>(n);
}

bool objetvalide(int32_t n)
{
    return scenemaillage() && n >= 1 && n <= Moteur3D::dernierobjet();
}

void dessinerscene3d()
{
    forms::PictureBox* p = surface3d(surfacescene3d);
    if (!p)
        return;
    p->cls();
    SurfaceFenetre s(*p);
    Moteur3D::rendremaillage(s, 1);
    p->refresh();
    ceder(0);
}

// ---- The ray tracer.

namespace
{

// Finds the first element whose tidied name equals `nom`, which must be tidied already. It answers
// 0 until sceneprete is 1, even when the scene object exists.
template <class T> int16_t indice(const std::vector<std::shared_ptr<T>>& t, const std::string& nom)
{
    if (nom.empty() || modTraceur::sceneprete != 1)
        return 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (nomtraceur(t[i]->nomat) == nom)
            return static_cast<int16_t>(i + 1);
    return 0;
}

} // namespace

int16_t indicemateriau(const std::string& nom)
{
    // The pointer is tested here because indice() looks at sceneprete alone, and the collection is
    // reached through the scene before that test runs.
    return modTraceur::scene ? indice(modTraceur::scene->scenemateriaux, nom) : 0;
}

int16_t indicelumiere(const std::string& nom)
{
    return modTraceur::scene ? indice(modTraceur::scene->scenelumieres, nom) : 0;
}

int16_t cherchetexture(const std::string& nom)
{
    // Free slots have an empty name, so an empty request must stop here or it would match one of
    // them.
    if (nom.empty() || modTraceur::sceneprete != 1)
        return 0;
    // The engine's initialisation sets texmax back to 0 but leaves the vector as it is, so slots
    // above texmax may still hold pictures and are not found.
    for (int t = 0; t <= texmax && std::size_t(t) < texture3r.size(); ++t)
        if (nomtraceur(texture3r[std::size_t(t)].tag) == nom)
            return static_cast<int16_t>(t + 1);
    return 0;
}

modTraceur::RefTexture texturedeposition(int16_t t)
{
    // The bound is the size of the vector, not texmax. Position 1 stands for slot 0.
    if (t < 1 || std::size_t(t) > texture3r.size())
        return nullptr;
    return texture3r[std::size_t(t - 1)].image;
}

forms::ProgressBar* xray3d()
{
    FrmVexo1* f = fenetrechargee();
    forms::ControlArrayBase* t = f ? f->fixe("XRay3d") : nullptr;
    return t ? dynamic_cast<forms::ProgressBar*>(t->membre(0)) : nullptr;
}

} // namespace Vexo
