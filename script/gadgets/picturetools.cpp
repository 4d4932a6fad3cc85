// PICTURETOOLS: copies between the run-time window's drawing surfaces, its
// sheet and the memory pictures (at size, scaled, stretched), the fit of a
// size into a box, the size of a picture file, the capture of the window
// or the screen into a file, the transparent colour of the copies, and a
// picture from a scanner or a camera.
//
// The letters number their pictures three ways, each read by one resolver
// below: A and B (0..24 surfaces, 25 the sheet, 26.. memory picture n-26),
// C, D and E (0..24 surfaces, 25.. memory picture n-25), F (0..24 surfaces,
// 25 the sheet). A copy into a surface or the sheet refreshes it; a copy
// into a memory picture never does.
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/gdi/blits.h"
#include "platform/gdi/capture.h"
#include "platform/scan/acquisition.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/imagesmemoire.h"
#include "script/gadgets/outilsimages.h"
#include "script/gadgets/picturetools.h"
#include "script/instructions/images_fichiers.h"
#include "script/instructions/instructionssysteme.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "start/globales.h"

namespace Vexo
{

namespace
{

// One picture of a copy. A surface or the sheet without a loaded window
// has no box: every step on it is skipped.
struct Image {
    forms::PictureBox* boite = nullptr;
    cMemDC* memoire = nullptr;
    bool feuille = false;

    gdi::Dc dc() const { return boite ? boite->hDC() : memoire ? memoire->hDC() : gdi::Dc(); }
    int largeur() const { return boite ? gadgets::entier(boite->width()) : memoire ? memoire->Width() : 0; }
    int hauteur() const { return boite ? gadgets::entier(boite->height()) : memoire ? memoire->Height() : 0; }
    bool surface() const { return memoire == nullptr; }
    // Surfaces take the size exactly; memory pictures only grow.
    void dimensionner(int w, int h) const
    {
        if (boite) {
            boite->setWidth(static_cast<float>(w));
            boite->setHeight(static_cast<float>(h));
        } else if (memoire) {
            memoire->setWidth(w);
            memoire->setHeight(h);
        }
    }
    void rafraichir() const
    {
        if (boite)
            boite->refresh();
    }
};

int numero(double v)
{
    return static_cast<int>(borner(v, 0, 65535));
}

forms::PictureBox* boite(int n)
{
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return nullptr;
    return n == 25 ? &f->Feuille : f->OPicture.get(n);
}

// Memory picture n into `i`; false when it does not exist.
bool memoire(int n, Image& i)
{
    i.memoire = imagememoire(n);
    return i.memoire != nullptr;
}

// A and B: 0..24 a surface, 25 the sheet, 26.. memory picture n - 26.
bool imageab(int n, Image& i)
{
    if (n >= 26)
        return memoire(n - 26, i);
    i.boite = boite(n);
    i.feuille = n == 25;
    return true;
}

// C, D and E: 0..24 a surface, 25.. memory picture n - 25.
bool imagecde(int n, Image& i)
{
    if (n >= 25)
        return memoire(n - 25, i);
    i.boite = boite(n);
    return true;
}

// F: 0..24 a surface, 25 the sheet.
Image imagef(double v)
{
    Image i;
    const int n = static_cast<int>(borner(std::trunc(v), 0, 25));
    i.boite = boite(n);
    i.feuille = n == 25;
    return i;
}

void copier(const Image& vers, int x, int y, int w, int h, const Image& de, int xs, int ys, int ws, int hs,
            bool transparent)
{
    const gdi::Dc d = vers.dc(), s = de.dc();
    if (!d || !s)
        return;
    if (transparent)
        gdi::TransparentBlt(d, x, y, w, h, s, xs, ys, ws, hs, couleurtransparente);
    else if (w == ws && h == hs)
        gdi::BitBlt(d, x, y, w, h, s, xs, ys, gdi::SRCCOPY);
    else
        gdi::StretchBlt(d, x, y, w, h, s, xs, ys, ws, hs, gdi::SRCCOPY);
}

// A: a whole picture at (x, y); the sheet gives its current page.
void copierentier()
{
    if (!gadgets::nombres(5))
        return;
    const int d = numero(tabargs[0]), s = numero(tabargs[1]);
    if (d == s)
        return;
    Image vers, de;
    if (!imageab(d, vers) || !imageab(s, de))
        return;
    int w = de.largeur(), xs = 0;
    if (de.feuille) {
        if (nbpages != 0)
            w = largeurpagefeuille;
        xs = decalagepage;
    }
    const int x = gadgets::entier(tabargs[2]) + (vers.feuille ? decalagepage : 0);
    copier(vers, x, gadgets::entier(tabargs[3]), w, de.hauteur(), de, xs, 0, w, de.hauteur(),
           gadgets::drapeau(tabargs[4]));
    vers.rafraichir();
}

// B: a rectangle at (dx, dy); the page offset on the sheet's x only.
void copierpartie()
{
    if (!gadgets::nombres(9))
        return;
    const int d = numero(tabargs[0]), s = numero(tabargs[1]);
    if (d == s)
        return;
    Image vers, de;
    if (!imageab(d, vers) || !imageab(s, de))
        return;
    const auto n = [](int i) { return gadgets::entier(tabargs[i]); };
    const int xs = n(2) + (de.feuille ? decalagepage : 0);
    const int x = n(6) + (vers.feuille ? decalagepage : 0);
    copier(vers, x, n(7), n(4), n(5), de, xs, n(3), n(4), n(5), gadgets::drapeau(tabargs[8]));
    vers.rafraichir();
}

// C's size divided by |k|: cut between two surfaces, rounded (halves to
// even) when a memory picture takes part.
int diviser(int v, int k, bool coupe)
{
    return coupe ? v / k : static_cast<int>(std::nearbyint(static_cast<double>(v) / k));
}

// C (scaled by a whole factor, `facteur`) and D (stretched to the size of
// the operands): the destination takes the new size.
void etirerentier(bool facteur)
{
    if (!gadgets::nombres(facteur ? 3 : 5))
        return;
    const int a = numero(tabargs[0]), b = numero(tabargs[1]);
    const bool transparent = gadgets::drapeau(tabargs[2]);
    int k = 0;
    if (facteur) {
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        k = static_cast<int>(borner(std::nearbyint(valnum), -20, 20));
        if (a == b)
            return;
    }
    Image de, vers;
    if (!imagecde(a, de) || !imagecde(b, vers))
        return;
    const int w = de.largeur(), h = de.hauteur();
    int W = gadgets::entier(tabargs[3]), H = gadgets::entier(tabargs[4]);
    if (facteur) {
        const bool coupe = de.surface() && vers.surface();
        W = k >= 1 ? w * k : k == 0 ? w : diviser(w, -k, coupe);
        H = k >= 1 ? h * k : k == 0 ? h : diviser(h, -k, coupe);
    }
    vers.dimensionner(W, H);
    copier(vers, 0, 0, W, H, de, 0, 0, w, h, transparent);
    vers.rafraichir();
}

// E: a rectangle stretched onto a rectangle of a surface; a memory
// picture's rectangle is first cut to the picture.
void etirerpartie()
{
    if (!gadgets::nombres(3))
        return;
    const int a = numero(tabargs[0]);
    const int b = static_cast<int>(borner(tabargs[1], 0, 24));
    const bool transparent = gadgets::drapeau(tabargs[2]);
    if (!gadgets::nombres(8))
        return;
    Image de, vers;
    if (!imagecde(a, de))
        return;
    imagecde(b, vers);
    const auto n = [](int i) { return gadgets::entier(tabargs[i]); };
    int ws = n(2), hs = n(3);
    if (!de.surface()) {
        if (n(0) + ws > de.largeur())
            ws = de.largeur() - n(0);
        if (n(1) + hs > de.hauteur())
            hs = de.hauteur() - n(1);
    }
    copier(vers, n(4), n(5), n(6), n(7), de, n(0), n(1), ws, hs, transparent);
    vers.rafraichir();
}

// F: the source's image from (x, y), the destination's size, drawn
// enlarged or reduced by the factor.
void dessiner()
{
    if (!gadgets::nombres(5, false))
        return;
    const Image vers = imagef(tabargs[0]), de = imagef(tabargs[1]);
    if (std::trunc(borner(tabargs[0], 0, 25)) == std::trunc(borner(tabargs[1], 0, 25)))
        return;
    const int f = static_cast<int>(borner(std::nearbyint(tabargs[2]), -100, 100));
    if (std::abs(f) < 2 || !vers.boite || !de.boite)
        return;
    const float x = static_cast<float>(std::trunc(tabargs[3])),
                y = static_cast<float>(std::trunc(tabargs[4]));
    const float W = vers.boite->width(), H = vers.boite->height();
    const QImage source = de.boite->image();
    if (f >= 2) {
        vers.boite->paintPicture(source, 0, 0, W * f, H * f, x, y, W, H);
    } else {
        const float w = static_cast<float>(static_cast<int>(std::nearbyint(W)) / -f);
        const float h = static_cast<float>(static_cast<int>(std::nearbyint(H)) / -f);
        if (w > 0 && h > 0)
            vers.boite->paintPicture(source, 0, 0, w, h, x, y, W, H);
    }
    vers.rafraichir();
}

// G: the size fitted into the box in two rounds (the height first when
// both sides are too large, then the width). Sizes of 0 or below come back
// unchanged: the divisions would have no meaning.
void ajuster()
{
    if (!gadgets::nombres(4, false))
        return;
    double w = tabargs[0], h = tabargs[1];
    const double L = tabargs[2], M = tabargs[3];
    if (w > 0 && h > 0 && L > 0 && M > 0) {
        for (int tour = 0; tour < 2; ++tour) {
            if (w > L && h > M) {
                const double nw = w / (h / M);
                h = h / (w / nw);
                w = nw;
            } else if (w > L) {
                h = h / (w / L);
                w = L;
            } else if (h > M) {
                w = w / (h / M);
                h = M;
            }
        }
    }
    gadgets::rendre({w, h});
}

// H: the size of a picture file; 0 and 0 when there is none or it is no
// picture that can be read.
void taillefichier()
{
    std::string t;
    if (!gadgets::texte(t))
        return;
    const QImage image = images::charger(images::chemin(t));
    gadgets::rendre({double(image.width()), double(image.height())});
}

// I: the screen (mode 0) or the window's frame (mode 1) onto the
// clipboard, and the same capture saved as BMP or packed (.cbm).
void capturer()
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    const bool fenetre = borner(std::trunc(valnum), 0, 1) == 1;
    std::string t;
    if (!gadgets::texte(t))
        return;
    std::string chemin = images::chemin(t, true);
    // A program fetched from the web captures nothing outside its folders.
    if (!cheminpermis(chemin))
        return;
    QRect zone;
    if (fenetre) {
        FrmVexo1* f = fenetrechargee();
        if (QWidget* w = f ? f->fenetreQt() : nullptr)
            zone = w->frameGeometry();
    } else if (QScreen* e = QGuiApplication::primaryScreen()) {
        zone = QRect(QPoint(0, 0), e->size());
    }
    const QImage capture = modScreen::capturezone(zone.x(), zone.y(), zone.width(), zone.height());
    if (!capture.isNull())
        QGuiApplication::clipboard()->setImage(capture);
    ceder(0);
    if (chemin.empty()) // the clipboard alone
        return;
    if (images::extension(chemin) == ".cbm") {
        const std::string travail = Module1::dossiertemporaire + "\\image.bmp";
        if (fichiers::estFichier(travail))
            fichiers::supprimerFichier(travail);
        if (sauveimage(capture, travail, 1, 0))
            packer::compresser(travail, chemin);
        ceder(0);
        return;
    }
    if (images::extension(chemin) != ".bmp")
        chemin += ".bmp";
    sauveimage(capture, chemin, 1, 0);
}

void couleurtransparence()
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    const double c = std::trunc(valnum);
    couleurtransparente =
        c >= -2147483648.0 && c <= 4294967295.0 ? static_cast<gdi::Couleur>(static_cast<int64_t>(c)) : 0;
}

// K: a picture from a scanner or a camera into a BMP file; 1 when a new
// picture took its place. An older file stays as it was unless a whole new
// one replaces it (Annuler, Escape, the bound without data).
void acquerir()
{
    if (!gadgets::nombres(3, false))
        return;
    const auto echelle = static_cast<int16_t>(borner(std::trunc(tabargs[0]), 0, 1));
    const auto lw = static_cast<int16_t>(borner(std::trunc(tabargs[1]), 0, 8000));
    const auto lh = static_cast<int32_t>(borner(std::trunc(tabargs[2]), 0, 8000));
    std::string t;
    if (!gadgets::texte(t))
        return;
    // A name of spaces names no file either.
    std::string chemin = images::chemin(t);
    if (chemin.empty()) {
        gadgets::rendre(0);
        return;
    }
    if (images::extension(chemin) != ".bmp")
        chemin += ".bmp";
    if (!cheminpermis(chemin)) {
        gadgets::rendre(0);
        return;
    }
    ceder(0);
    const auto cede = [] { ceder(0); };
    const bool acquise = lw == 0 || lh == 0 ? Vexo2::acqueririmage(0, 0, 0, chemin, cede)
                                            : Vexo2::acqueririmage(echelle, std::max<int16_t>(lw, 16),
                                                                   std::max<int32_t>(lh, 16), chemin, cede);
    ceder(0);
    gadgets::rendre(gadgets::oui(acquise));
}

} // namespace

void execpicturetools()
{
    switch (lirelettre()) {
    case 'A':
        copierentier();
        break;
    case 'B':
        copierpartie();
        break;
    case 'C':
        etirerentier(true);
        break;
    case 'D':
        etirerentier(false);
        break;
    case 'E':
        etirerpartie();
        break;
    case 'F':
        dessiner();
        break;
    case 'G':
        ajuster();
        break;
    case 'H':
        taillefichier();
        break;
    case 'I':
        capturer();
        break;
    case 'J':
        couleurtransparence();
        break;
    case 'K':
        acquerir();
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
