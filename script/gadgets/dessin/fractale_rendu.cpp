// The fractal renderer: one family drawn point by point into a drawing
// surface (its picture, in the view's coordinates) or into pixel buffer 0,
// row by row from the view's top, one point a pixel. After each row the
// surface is repainted, the progress bar `Xfractal` moves on, and the
// window's events are let through; Escape, a stop request or the window's
// closing ends the drawing after that row.
#include <cmath>

#include "platform/gdi/couleurs.h"
#include "script/gadgets/ciblesdessin.h"
#include "script/gadgets/dessin/fractale.h"
#include "script/gadgets/dessin/palette.h"
#include "script/gadgets/tampons.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo::fractale
{

namespace
{

bool arretdemande()
{
    return escprg == 1 || drapfin == 1 || fenetrechargee() == nullptr;
}

// Where the points of a row land: a row of the surface's picture or of
// buffer 0 (channels 1 to 3, channel 4 kept).
class Destination
{
public:
    Destination(QImage* image, TamponPixels* tampon) : image_(image), tampon_(tampon) {}

    void ecrire(int32_t colonne, int32_t rangee, const PointCouleur& p, int32_t couleur)
    {
        if (image_) {
            const int x = colonne - 1, y = rangee - 1;
            if (x >= 0 && y >= 0 && x < image_->width() && y < image_->height())
                reinterpret_cast<uint32_t*>(image_->scanLine(y))[x] =
                    gdi::versPixel(static_cast<uint32_t>(couleur));
            return;
        }
        if (colonne < 1 || rangee < 1 || colonne > tampon_->largeur || rangee > tampon_->hauteur)
            return;
        uint8_t* o = tampon_->octet(1, colonne, rangee);
        if (p.composantes) {
            // A component outside 0..255 (colour mode 5) leaves its byte.
            auto octet = [](uint8_t& b, double v) {
                if (v >= 0 && v <= 255)
                    b = static_cast<uint8_t>(v);
            };
            octet(o[0], p.bleu);
            octet(o[1], p.vert);
            octet(o[2], p.rouge);
            return;
        }
        o[0] = static_cast<uint8_t>((couleur >> 16) & 255);
        o[1] = static_cast<uint8_t>((couleur >> 8) & 255);
        o[2] = static_cast<uint8_t>(couleur & 255);
    }

private:
    QImage* image_;
    TamponPixels* tampon_;
};

} // namespace

void dessinefractale(int cible, int famille)
{
    ceder(0);
    palette::creer();
    const Parametres& p = parametres;
    const double lnbase = p.baselog != 0 ? std::log(double(p.baselog)) : 0;
    if (famille < 0 || famille > 4)
        return;
    const VueFractale v = p.vues[std::size_t(famille)];
    if (!(v.xmin < v.xmax && v.ymin < v.ymax))
        return;
    double largeur = 0, hauteur = 0;
    dessin::Cible surface;
    gdi::Bitmap bitmap;
    if (cible >= 25) {
        if (!tamponpixlie())
            return;
        largeur = tamponpix.largeur, hauteur = tamponpix.hauteur;
    } else {
        surface = dessin::cible(cible);
        if (!surface)
            return;
        surface.surface()->setScaleMode(forms::ScaleMode::Pixels);
        largeur = surface.surface()->scaleWidth(), hauteur = surface.surface()->scaleHeight();
        bitmap = surface.dc().bitmap();
    }
    const double dx = (v.xmax - v.xmin) / largeur, dy = (v.ymax - v.ymin) / hauteur;
    if (surface)
        surface.surface()->scale(float(v.xmin), float(v.ymin), float(v.xmax), float(v.ymax));
    if (dx == 0 || dy == 0 || !std::isfinite(dx) || !std::isfinite(dy))
        return;
    Destination destination(surface ? &bitmap.image() : nullptr, surface ? nullptr : &tamponpix);
    forms::ProgressBar* barre = p.progres == 1 && fenetrechargee() ? &fenetrechargee()->Xfractal : nullptr;
    const std::vector<int32_t>& pal = palette::tabpalette;
    int32_t couleur = 0, index = 0, rangee = 0;
    int progres = 0;
    PointCouleur point;
    for (double y = v.ymin; y <= v.ymax; y += dy) {
        ++rangee;
        if (barre)
            barre->setValue(float(progres++));
        int32_t colonne = 0;
        for (double x = v.xmin; x <= v.xmax; x += dx) {
            ++colonne;
            if (famille <= 2) {
                point = colorer(p, iterations(p, famille, x, y), pal);
                couleur = point.couleur;
            } else {
                point.composantes = false;
                if (famille == 3 ? lyapunov(p, x, y, lnbase, index) : carte(p, x, y, lnbase, index))
                    if (index >= 0 && index <= 2048)
                        couleur = pal[std::size_t(index)];
            }
            destination.ecrire(colonne, rangee, point, couleur);
        }
        if (surface)
            surface.rafraichir();
        ceder(0);
        if (arretdemande())
            return;
    }
}

} // namespace Vexo::fractale
