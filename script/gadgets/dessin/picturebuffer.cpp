// PICTUREBUFFER: two pixel buffers bound to the pictures of drawing targets
// (0..24 the surfaces, 25 the sheet): binding and release (A, C, D, M, O),
// size (B), pixels read and written (F, G, H, I), whole layers filled (J),
// effects between the layers (K, L, P, U, Q to T, effetspixels.h) and the
// transfers between a layer and its picture (E, N). Nothing here repaints:
// a picture written back shows at its surface's next repaint.
#include <cmath>
#include <cstdint>

#include "platform/gdi/transferts.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/ciblesdessin.h"
#include "script/gadgets/dessin/effetspixels.h"
#include "script/gadgets/tampons.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

namespace
{

using dessin::entier32;

TamponPixels& tampon(double numero)
{
    return borner(numero, 0, 1) == 1 ? tamponpix2 : tamponpix;
}

// The layer of a selector 0..2 and its buffer; null when the buffer is free.
struct Couche {
    TamponPixels* tampon = nullptr;
    uint8_t* octets = nullptr;
    std::size_t pixels() const { return std::size_t(tampon->largeur) * std::size_t(tampon->hauteur); }
    explicit operator bool() const { return octets != nullptr; }
};

Couche couche(double selecteur)
{
    const int s = int(borner(selecteur, 0, 2));
    TamponPixels& t = s == 2 ? tamponpix2 : tamponpix;
    if (t.lie != -1)
        return {};
    return {&t, s == 1 ? t.copie.data() : t.pixels.data()};
}

// The picture of a target 0..25 (the sheet above 24); its surface's pixels
// as the control measures them, for the binding's empty-surface test.
gdi::Bitmap image(double numero, QSize* taille = nullptr)
{
    const dessin::Cible c = dessin::cible(dessin::bornercible(numero, 25));
    if (!c)
        return {};
    if (taille)
        *taille = c.controle() ? c.controle()->pixels().size() : QSize();
    return c.dc().bitmap();
}

void lier()
{
    if (!gadgets::nombres(2))
        return;
    const bool second = borner(tabargs[0], 0, 1) == 1;
    TamponPixels& t = second ? tamponpix2 : tamponpix;
    if (t.lie == -1)
        second ? liberetamponpix2() : liberetamponpix();
    QSize taille;
    const gdi::Bitmap b = image(tabargs[1], &taille);
    // A surface of no width or height leaves the buffer free.
    if (!taille.isEmpty())
        second ? lietampon2(b) : lietampon(b);
    rendrenombre(1);
}

double lireun()
{
    return lirenombre(0, 1, true);
}

void taille()
{
    const double n = lireun();
    if (etatexec != 0)
        return;
    const TamponPixels& t = tampon(n);
    const bool lie = t.lie != 0;
    gadgets::rendre({lie ? double(t.largeur) : 0, lie ? double(t.hauteur) : 0});
}

void ecrireimage(TamponPixels& t, const uint8_t* octets)
{
    gdi::SetDIBits(t.bitmap, 0, t.hauteur, octets);
}

void transferer()
{
    if (!gadgets::nombres(2))
        return;
    const Couche c = couche(tabargs[0]);
    if (!c)
        return;
    if (borner(tabargs[1], 0, 1) == 1)
        ecrireimage(*c.tampon, c.octets);
    else
        gdi::GetDIBits(c.tampon->bitmap, 0, c.tampon->hauteur, c.octets);
}

uint8_t* pixel(const Couche& c, double x, double y)
{
    const auto px = int32_t(borner(x, 1, c.tampon->largeur)), py = int32_t(borner(y, 1, c.tampon->hauteur));
    return c.octets + (std::size_t(py - 1) * std::size_t(c.tampon->largeur) + std::size_t(px - 1)) * 4;
}

// The pixel of tabargs[0 .. 2] (a free buffer's are all 0).
const uint8_t* pixellu()
{
    static const uint8_t zero[4] = {};
    const Couche c = couche(tabargs[0]);
    return c ? pixel(c, tabargs[1], tabargs[2]) : zero;
}

// H: the colour of the pixel (also run by the loop over decoded forms; the
// passes of loops read the pixel that pixeldirect finds themselves).
double couleurlue()
{
    const uint8_t* p = pixeldirect(tamponpix.couche, tabargs[0], tabargs[1], tabargs[2]);
    return couleurpixel(p ? p : pixellu());
}

void lirepixel(bool couleur)
{
    if (!gadgets::nombres(3))
        return;
    if (couleur) {
        rendrenombre(couleurlue());
        return;
    }
    const uint8_t* p = pixellu();
    gadgets::rendre({double(p[2]), double(p[1]), double(p[0])});
}

void ecrirepixel()
{
    if (!gadgets::nombres(6))
        return;
    const Couche c = couche(tabargs[0]);
    if (!c)
        return;
    uint8_t* p = pixel(c, tabargs[1], tabargs[2]);
    p[2] = uint8_t(borner(tabargs[3], 0, 255));
    p[1] = uint8_t(borner(tabargs[4], 0, 255));
    p[0] = uint8_t(borner(tabargs[5], 0, 255));
}

struct Rvb {
    uint8_t r, v, b;
};
// The channels as composantecouleur gives them (divisions truncating towards
// zero, so negative colours split the same way), inline for the pixel loops.
Rvb separer(double couleur)
{
    const int32_t c = entier32(couleur);
    return {uint8_t(c & 255), uint8_t((c / 256) & 255), uint8_t((c / 65536) & 255)};
}

// I: the pixel of tabargs[0 .. 2] takes the colour tabargs[3] (also run by
// the loop over decoded forms).
double poserpixel()
{
    // A colour of 0 .. 2^31 - 1, the usual one, into a pixel of buffer 0
    // inside it (the passes of loops write that one themselves).
    if (uint8_t* p = pixeldirect(tamponpix.couche, tabargs[0], tabargs[1], tabargs[2]);
        p && posercouleur(p, tabargs[3]))
        return 0;
    const Couche c = couche(tabargs[0]);
    if (!c)
        return 0;
    uint8_t* p = pixel(c, tabargs[1], tabargs[2]);
    const Rvb k = separer(tabargs[3]);
    p[0] = k.b, p[1] = k.v, p[2] = k.r;
    return 0;
}

void ecrirecouleur()
{
    if (gadgets::nombres(4))
        poserpixel();
}

void remplircouche()
{
    if (!gadgets::nombres(2))
        return;
    const Couche c = couche(tabargs[0]);
    const Rvb k = separer(tabargs[1]);
    if (c)
        pixels::remplir(c.octets, c.pixels(), k.r, k.v, k.b);
}

// M: another target's picture of the same size takes the binding's place.
void rattacher()
{
    if (!gadgets::nombres(2))
        return;
    TamponPixels& t = tampon(tabargs[0]);
    if (t.lie == 0) {
        rendrenombre(0);
        return;
    }
    QSize taille;
    const gdi::Bitmap b = image(tabargs[1], &taille);
    if (b.valide() && b == t.bitmap) {
        rendrenombre(1);
        return;
    }
    const bool meme = b.valide() && b.largeur() == t.largeur && b.hauteur() == t.hauteur;
    if (meme)
        t.bitmap = b;
    rendrenombre(meme ? 1 : 0);
}

void estlie()
{
    if (!gadgets::nombres(2))
        return;
    const TamponPixels& t = tampon(tabargs[0]);
    const gdi::Bitmap b = image(tabargs[1]);
    rendrenombre(t.lie != 0 && b.valide() && b == t.bitmap ? 1 : 0);
}

pixels::Calques calques()
{
    const bool memetaille = tamponpix2.lie == -1 && tamponpix2.largeur == tamponpix.largeur &&
                            tamponpix2.hauteur == tamponpix.hauteur;
    return {tamponpix.pixels.data(), tamponpix.copie.data(), memetaille ? tamponpix2.pixels.data() : nullptr,
            std::size_t(tamponpix.largeur) * std::size_t(tamponpix.hauteur)};
}

void effet()
{
    const double e = lirenombre(0, 14, true);
    if (etatexec != 0 || tamponpix.lie != -1)
        return;
    pixels::appliquereffet(int(e), calques());
}

void filtre()
{
    if (!gadgets::nombres(4))
        return;
    const int operation = int(borner(tabargs[1], 0, 2)), choix = int(borner(tabargs[2], 0, 3));
    const auto niveau = int32_t(borner(tabargs[3], 2, operation == 0 ? 10 : 255));
    const Couche c = couche(tabargs[0]);
    if (c)
        pixels::filtrercanaux(c.octets, c.pixels(), operation, choix, niveau);
}

// P and U: effects 4 and above need buffer 1 of buffer 0's size.
void cle(bool transparence)
{
    if (!gadgets::nombres(transparence ? 2 : 3))
        return;
    int e = int(borner(tabargs[0], 0, 13));
    const int32_t cle = entier32(tabargs[1]), transparente = entier32(tabargs[transparence ? 1 : 2]);
    if (tamponpix.lie != -1)
        return;
    const pixels::Calques c = calques();
    if (e >= 4 && !c.tampon2)
        return;
    if (transparence)
        e = pixels::effetclepourtransparence(e);
    pixels::copiercle(pixels::trioeffet(e, c), c.n, cle, transparente);
}

void remplacer()
{
    if (!gadgets::nombres(3))
        return;
    const Couche c = couche(tabargs[0]);
    const Rvb k = separer(tabargs[2]);
    if (c)
        pixels::remplacer(c.octets, c.pixels(), entier32(tabargs[1]), k.r, k.v, k.b);
}

void rectangle()
{
    if (!gadgets::nombres(6))
        return;
    const Couche c = couche(tabargs[0]);
    const Rvb k = separer(tabargs[5]);
    if (!c)
        return;
    auto v = [](double a) { return int32_t(borner(a, 1, 65535)); };
    pixels::rectangle(c.octets, c.tampon->largeur, c.tampon->hauteur, v(tabargs[1]), v(tabargs[2]),
                      v(tabargs[3]), v(tabargs[4]), k.r, k.v, k.b);
}

void moyennes()
{
    const double s = lirenombre(0, 2, true);
    if (etatexec != 0)
        return;
    const Couche c = couche(s);
    const auto m =
        c ? pixels::moyennes(c.octets, c.tampon->largeur, c.tampon->hauteur) : std::array<double, 3>{};
    gadgets::rendre({m[0], m[1], m[2]});
}

void ajuster()
{
    if (!gadgets::nombres(3, false))
        return;
    const Couche c = couche(std::trunc(tabargs[0]));
    if (c)
        pixels::ajustercanal(c.octets, c.pixels(), int(borner(std::trunc(tabargs[1]), 0, 2)),
                             borner(tabargs[2], -100, 100));
}

} // namespace

void installerpicturebuffer()
{
    installerhandler(Instr::PICTUREBUFFER, execpicturebuffer);
    installerlettrenombres(Instr::PICTUREBUFFER, {execpicturebuffer, 'H', 3, true, true, couleurlue});
    installerlettrenombres(Instr::PICTUREBUFFER, {execpicturebuffer, 'I', 4, true, false, poserpixel});
    installerlettrepixels(Instr::PICTUREBUFFER, {0, 'H', false, couleurlue, &tamponpix.couche});
    installerlettrepixels(Instr::PICTUREBUFFER, {0, 'I', true, poserpixel, &tamponpix.couche});
}

void execpicturebuffer()
{
    switch (lirelettre()) {
    case 'A':
        lier();
        break;
    case 'B':
        taille();
        break;
    case 'C': {
        const double n = lireun();
        if (etatexec == 0)
            rendrenombre(tampon(n).lie == -1 ? 1 : 0);
        break;
    }
    case 'D': {
        const double n = lireun();
        if (etatexec == 0 && tampon(n).lie == -1)
            n == 1 ? liberetamponpix2() : liberetamponpix();
        break;
    }
    case 'E':
        if (tamponpix.lie == -1)
            ecrireimage(tamponpix, tamponpix.pixels.data());
        break;
    case 'F':
        lirepixel(false);
        break;
    case 'G':
        ecrirepixel();
        break;
    case 'H':
        lirepixel(true);
        break;
    case 'I':
        ecrirecouleur();
        break;
    case 'J':
        remplircouche();
        break;
    case 'K':
        effet();
        break;
    case 'L':
        filtre();
        break;
    case 'M':
        rattacher();
        break;
    case 'N':
        transferer();
        break;
    case 'O':
        estlie();
        break;
    case 'P':
        cle(false);
        break;
    case 'Q':
        remplacer();
        break;
    case 'R':
        rectangle();
        break;
    case 'S':
        moyennes();
        break;
    case 'T':
        ajuster();
        break;
    case 'U':
        cle(true);
        break;
    default:
        break;
    }
}

} // namespace Vexo
