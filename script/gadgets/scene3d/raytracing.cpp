// RAYTRACING: starts and ends the ray-traced scene, holds the view (eye,
// target, roll, perspective, depth, threshold, scale, relief kernel),
// renders into a drawing surface or pixel buffer 0, and places and shows
// the progress bar XRay3d.
//
// The render (Q) runs on every core; this thread receives the finished
// rows in order, copies them into the target, moves the bar, shows the
// picture at most 25 times a second and yields after each row. A stop
// request (Escape, the window closing) ends it after the rows in progress.
#include <QElapsedTimer>
#include <cmath>
#include <thread>

#include "graphics/3d/maths3d.h"
#include "graphics/3d/modmapping.h"
#include "graphics/3d/modtraceur.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/progressbar.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/scene3d/famille3d.h"
#include "script/gadgets/tampons.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

namespace
{

ReglagesTraceur& r = reglagestraceur;

bool prete()
{
    return modTraceur::sceneprete == 1;
}

void demarrer()
{
    const double n = lirenombre(0, 1, true);
    if (etatexec != 0)
        return;
    modTraceur::scene.reset();
    modTraceur::sceneprete = 0;
    if (n != 1)
        return;
    modTraceur::scene = std::make_unique<modTraceur::SceneTraceur>();
    r = ReglagesTraceur{};
    modMapping::preparernoyau(0.005, 4, 0.8);
    modTraceur::sceneprete = 1;
}

void relief()
{
    lirenombres(3, 0);
    if (etatexec != 0 || !prete())
        return;
    r.parametresrelief = {tabargs[0], tabargs[1], tabargs[2]};
    if (const auto n = Moteur3D::versentier16(tabargs[1]))
        modMapping::preparernoyau(tabargs[0], *n, tabargs[2]);
}

// The setters G, I, K, M and O store their number unchanged in a scene.
void fixer(double& reglage)
{
    lireoperande(modenombre);
    if (etatexec == 0 && prete())
        reglage = valnum;
}

void lire(double reglage)
{
    gadgets::rendre(prete() ? reglage : 0);
}

// ---- Q.

// Where the rows go: a drawing surface's back store, or pixel buffer 0.
struct Cible {
    forms::PictureBox* surface = nullptr;
    int32_t largeur = 0, hauteur = 0;

    // Pixel buffer 0 takes blue, green and red of each pixel in its first
    // three channels, each only when it could be made a byte; the fourth is
    // left alone.
    void ecriretampon(int32_t y, const uint32_t* rangee) const
    {
        if (!tamponpixlie() || y < 1 || y > tamponpix.hauteur)
            return;
        const int32_t fin = std::min(largeur, tamponpix.largeur);
        for (int32_t x = 1; x <= fin; ++x) {
            uint8_t* o = tamponpix.octet(1, x, y);
            for (int canal = 0; canal < 3; ++canal)
                if (modTraceur::canalvalide(rangee[x - 1], canal))
                    o[canal] = uint8_t(rangee[x - 1] >> (8 * canal));
        }
    }

    void ecrire(int32_t y, const uint32_t* rangee) const
    {
        if (!surface) {
            ecriretampon(y, rangee);
            return;
        }
        gdi::Bitmap b = surface->hDC().bitmap();
        if (!b.valide() || y >= b.image().height())
            return;
        auto* ligne = reinterpret_cast<uint32_t*>(b.image().scanLine(y));
        const int32_t fin = std::min(largeur, b.image().width() - 1);
        for (int32_t x = 1; x <= fin; ++x)
            if ((rangee[x - 1] & modTraceur::pixelcomplet) == modTraceur::pixelcomplet)
                ligne[x] = rangee[x - 1];
    }
};

bool cible(int t, Cible& c)
{
    if (t == 25) {
        if (!tamponpixlie())
            return false;
        c.largeur = tamponpix.largeur;
        c.hauteur = tamponpix.hauteur;
        return true;
    }
    c.surface = surface3d(t);
    if (!c.surface)
        return true; // a size of 0 by 0: nothing drawn
    c.surface->setScaleMode(forms::ScaleMode::Pixels);
    c.largeur = Moteur3D::versentier16(c.surface->scaleWidth()).value_or(0);
    c.hauteur = Moteur3D::versentier16(c.surface->scaleHeight()).value_or(0);
    return true;
}

void rendre()
{
    const int t = static_cast<int>(lirenombre(0, 25, true));
    if (etatexec != 0)
        return;
    Cible c;
    if (!cible(t, c) || !prete() || !modTraceur::scene)
        return;
    const auto profondeur = Moteur3D::versentier16(r.profondeurmax);
    if (!profondeur)
        return;
    modTraceur::Vue v;
    v.oeil = {r.pointsvue[0][0], r.pointsvue[0][1], r.pointsvue[0][2]};
    v.cible = {r.pointsvue[1][0], r.pointsvue[1][1], r.pointsvue[1][2]};
    v.roulis = r.anglevue;
    v.perspective = r.perspectivevue;
    v.profondeur = *profondeur;
    v.seuil = r.seuilrayon;
    v.echelle = r.echellevue;
    forms::ProgressBar* barre = xray3d();
    if (barre && !barre->visible())
        barre = nullptr;
    if (barre && c.hauteur > 0) {
        barre->setValue(0);
        barre->setMax(static_cast<float>(c.hauteur));
    }
    QElapsedTimer montre;
    montre.start();
    auto montrer = [&] {
        if (c.surface)
            c.surface->refresh();
        montre.restart();
    };
    modTraceur::Sortie sortie;
    sortie.ligne = [&](int32_t y, const uint32_t* rangee) {
        c.ecrire(y, rangee);
        if (barre)
            barre->setValue(static_cast<float>(y));
        if (montre.elapsed() >= 40)
            montrer();
        ceder(0);
        return escprg != 1 && fenetrechargee() != nullptr;
    };
    sortie.patienter = [] {
        ceder(0);
        return escprg != 1 && fenetrechargee() != nullptr;
    };
    const int fils = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    modTraceur::rendrescene(*modTraceur::scene, v, c.largeur, c.hauteur, fils, sortie);
    if (fenetrechargee())
        montrer();
}

// ---- The progress bar.

void placerbarre()
{
    lirenombres(9, 1);
    if (etatexec != 0)
        return;
    forms::ProgressBar* b = xray3d();
    if (!b)
        return;
    // The seventh number, a display option of another toolkit's bar, has
    // no meaning here; the border style neither.
    b->setAppearance(entier32(tabargs[4]));
    b->move(static_cast<float>(tabargs[0]), static_cast<float>(tabargs[1]), static_cast<float>(tabargs[2]),
            static_cast<float>(tabargs[3]));
    b->setMax(1);
    b->setMin(0);
    b->setValue(0);
    b->zorder(0);
    b->setBackColor(static_cast<gdi::Couleur>(entier32(tabargs[7])));
    b->setBarColor(static_cast<gdi::Couleur>(entier32(tabargs[8])));
    b->setVisible(true);
    b->zorder(0);
    if (FrmVexo1* f = fenetrechargee())
        f->refresh();
}

void montrerbarre()
{
    const double n = lirenombre(0, 1, true);
    forms::ProgressBar* b = xray3d();
    if (etatexec != 0 || !b)
        return;
    if (n == 1)
        gadgets::montrerdevant(b);
    else
        b->setVisible(false);
}

} // namespace

void execraytracing()
{
    switch (lirelettre()) {
    case 'A':
        demarrer();
        break;
    case 'B':
        gadgets::rendre(modTraceur::sceneprete);
        break;
    case 'C':
        relief();
        break;
    case 'D':
        gadgets::rendre({prete() ? r.parametresrelief[0] : 0, prete() ? r.parametresrelief[1] : 0,
                         prete() ? r.parametresrelief[2] : 0});
        break;
    case 'E': {
        lirenombres(4, 0);
        if (etatexec != 0 || !prete())
            break;
        auto& ligne = r.pointsvue[static_cast<std::size_t>(entierborne(tabargs[0], 0, 1))];
        ligne = {tabargs[1], tabargs[2], tabargs[3]};
        break;
    }
    case 'F': {
        const double n = lirenombre(0, 1, true);
        if (etatexec != 0)
            break;
        const auto& ligne = r.pointsvue[static_cast<std::size_t>(n)];
        gadgets::rendre({prete() ? ligne[0] : 0, prete() ? ligne[1] : 0, prete() ? ligne[2] : 0});
        break;
    }
    case 'G':
        fixer(r.anglevue);
        break;
    case 'H':
        lire(r.anglevue);
        break;
    case 'I':
        fixer(r.perspectivevue);
        break;
    case 'J':
        lire(r.perspectivevue);
        break;
    case 'K':
        fixer(r.profondeurmax);
        break;
    case 'L':
        lire(r.profondeurmax);
        break;
    case 'M':
        fixer(r.seuilrayon);
        break;
    case 'N':
        lire(r.seuilrayon);
        break;
    case 'O':
        fixer(r.echellevue);
        break;
    case 'P':
        lire(r.echellevue);
        break;
    case 'Q':
        rendre();
        break;
    case 'R':
        placerbarre();
        break;
    case 'S':
        montrerbarre();
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
