// The filter engine: busy flag, rectangle, the table of the 37 filters and
// the pixel transfer. The picture is filtered in its own memory; the filters
// that read unchanged neighbours keep aside only the rows they still need.
#include "graphics/mfilterg.h"

#include <QImage>
#include <array>

#include "graphics/filtres_internes.h"
#include "platform/gdi/bitmap.h"

namespace mFilterG
{

int16_t filtreoccupe = 0;
int16_t filtreprogres = 0;
int32_t colonnedebut = 0, colonnefin = 0, lignedebut = 0, lignefin = 0;

namespace
{

using namespace interne;

// tabfiltres, numbers 1..37.
const std::array<void (*)(Travail&), 37> tabfiltres = {{
    accentuer,           // 1 sharpen
    inverser,            // 2 negative
    flouter,             // 3 blur
    diffuser,            // 4 diffuse
    lisser,              // 5 smooth
    rehausser,           // 6 enhance edges
    tracercontour,       // 7 contour
    estamper,            // 8 relief, lower-right
    reliefgauche,        // 9 left minus right
    graver,              // 10 relief reversed
    reliefdroit,         // 11 right minus left
    griser,              // 12 grey
    mettreenrelief,      // 13 relief kernel
    reglerluminosite,    // 14 brightness
    pixeliser,           // 15 pixelise
    permutercanaux,      // 16 channel permutation
    reglercontraste,     // 17 contrast
    seuiller,            // 18 threshold
    encrer,              // 19 ink
    tramerordonne,       // 20 ordered dither
    tramerfloyd,         // 21 Floyd-Steinberg
    tramerburkes,        // 22 Burkes
    tramerstucki,        // 23 Stucki
    aquareller,          // 24 watercolour
    dilater,             // 25 dilate
    eroder,              // 26 erode
    detecterbords,       // 27 edge
    etirerniveaux,       // 28 levels stretch
    bruiter,             // 29 noise
    reglersaturation,    // 30 saturation
    reglerintensite,     // 31 intensity
    retournerhorizontal, // 32 horizontal flip
    retournervertical,   // 33 vertical flip
    symetriehorizontale, // 34 horizontal mirror
    symetrieverticale,   // 35 vertical mirror
    teinter,             // 36 tint
    ombrer,              // 37 shade
}};

// Clears the busy flag on every way out.
struct Occupation {
    Occupation() { filtreoccupe = -1; }
    ~Occupation() { filtreoccupe = 0; }
};

// The rectangle of a call, or false when it is empty.
bool fixerRectangle(Travail& t, int32_t gauche, int32_t largeur, int32_t haut, int32_t hauteur)
{
    if (gauche == 0 && largeur == 0 && haut == 0 && hauteur == 0) {
        t.c0 = 1;
        t.l0 = 1;
        t.c1 = t.W;
        t.l1 = t.H;
        return true;
    }
    if (gauche <= 0)
        gauche = 1;
    if (haut <= 0)
        haut = 1;
    int64_t fin = int64_t(gauche) + largeur;
    int64_t bas = int64_t(haut) + hauteur;
    if (bas > t.H)
        bas = t.H;
    if (fin > t.W)
        fin = t.W;
    if (fin < gauche || bas < haut)
        return false;
    t.c0 = gauche;
    t.l0 = haut;
    t.c1 = static_cast<int32_t>(fin);
    t.l1 = static_cast<int32_t>(bas);
    return true;
}

} // namespace

void separecouleur(int32_t couleur, int32_t& rouge, int32_t& vert, int32_t& bleu)
{
    rouge = couleur % 256;
    vert = (couleur >> 8) & 255;
    bleu = (couleur >> 16) & 255;
}

int32_t borne(int32_t valeur, int32_t minimum, int32_t maximum)
{
    if (valeur < minimum)
        return minimum;
    if (valeur > maximum)
        return maximum;
    return valeur;
}

void appliquefiltre(int32_t numero, Image32 image, int32_t parametre, int32_t gauche, int32_t largeur,
                    int32_t haut, int32_t hauteur)
{
    if (filtreoccupe)
        return;
    Occupation occupation;
    if (!image.octets || image.largeur <= 0 || image.hauteur <= 0 || image.pas < int64_t(image.largeur) * 4)
        return;

    Travail t;
    t.W = image.largeur;
    t.H = image.hauteur;
    t.p = parametre;
    t.filtre = Vue{image.octets, image.pas, 1};
    if (!fixerRectangle(t, gauche, largeur, haut, hauteur))
        return;
    colonnedebut = t.c0;
    colonnefin = t.c1;
    lignedebut = t.l0;
    lignefin = t.l1;
    preparerBarre(t.l1 - t.l0);
    if (numero < 1 || numero > static_cast<int32_t>(tabfiltres.size()))
        return;

    tabfiltres[size_t(numero - 1)](t);
}

void appliquefiltre(int32_t numero, QImage& image, int32_t parametre, int32_t gauche, int32_t largeur,
                    int32_t haut, int32_t hauteur)
{
    if (filtreoccupe || image.isNull())
        return;
    const QImage::Format format = image.format();
    const bool direct = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                        format == QImage::Format_ARGB32_Premultiplied;
    // While the filter yields, the caller's picture may be replaced or drawn
    // on; `travail` keeps the memory being filtered alive meanwhile.
    uchar* octets = nullptr;
    QImage travail;
    if (direct) {
        octets = image.bits();
        travail = image;
    } else {
        travail = image.convertToFormat(QImage::Format_RGB32);
        octets = travail.bits();
    }
    if (!octets)
        return;
    appliquefiltre(numero, Image32{octets, travail.width(), travail.height(), travail.bytesPerLine()},
                   parametre, gauche, largeur, haut, hauteur);
    if (!direct) {
        image = travail.convertToFormat(format);
        return;
    }
    if (image.constBits() == travail.constBits())
        return;
    // The caller's picture was detached meanwhile: the filtered pixels go
    // back into it when it still has the same shape.
    if (image.size() == travail.size() && image.format() == travail.format())
        image = travail;
}

void appliquefiltre(int32_t numero, gdi::Bitmap bitmap, int32_t parametre, int32_t gauche, int32_t largeur,
                    int32_t haut, int32_t hauteur)
{
    if (!bitmap.valide())
        return;
    appliquefiltre(numero, bitmap.image(), parametre, gauche, largeur, haut, hauteur);
}

} // namespace mFilterG
