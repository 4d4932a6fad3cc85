/*
 * Saves one picture per call: the source is resolved to an image, checked, and written between a
 * start and a stop of the shared flag. The outcome stays in etatgdip after the stop, for callers
 * to read.
 */
#include "script/gadgets/images/sauveurimages.h"

#include "script/gadgets/outilsimages.h"
#include "script/instructions/images_fichiers.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/nettoyage.h"

namespace Vexo
{

int16_t gdipdemarre = 0;
int32_t etatgdip = 0;
int16_t qualitejpeg = 75;

namespace
{
// Status values as the picture library reports them.
constexpr int32_t ok = 0, parametre = 2, ecriture = 7, absent = 10;
} // namespace

void ouvrefermegdip(int16_t mode)
{
    // Starting twice changes nothing, status included. Only a real start sets the status back to
    // 0, and a stop leaves it as it was.
    if (mode == 1) {
        if (gdipdemarre == 1)
            return;
        etatgdip = ok;
        gdipdemarre = 1;
        return;
    }
    gdipdemarre = 0;
}

QImage imagesource(int16_t source, const std::string& chemin)
{
    if (source <= 0)
        return images::charger(chemin);
    // Sources count from 1 and surfaces from 0, so source 26 asks for surface 25.
    if (source <= 26) {
        forms::DrawSurface* s = images::surface(source - 1);
        return s ? s->image() : QImage();
    }
    FrmVexo1* f = fenetrechargee();
    return f ? f->Picture2.image() : QImage();
}

void sauveimagegdip(int16_t source, const std::string& chemin, const std::string& cible, int16_t format,
                    int16_t qualite)
{
    ouvrefermegdip(1);
    if (etatgdip != ok)
        return;
    const QImage image = imagesource(source, chemin);
    // A missing image is reported before a bad format: with no image and format 9 the status is
    // 10, not 2. A quality of 101 is saved as 75.
    if (image.isNull())
        etatgdip = absent;
    else if (format < 1 || format > 4)
        etatgdip = parametre;
    else
        etatgdip =
            sauveimage(image, cible, format, qualite >= 0 && qualite <= 100 ? qualite : 75) ? ok : ecriture;
    ouvrefermegdip(0);
}

namespace
{
void initsauveur()
{
    qualitejpeg = 75;
    ouvrefermegdip(0);
    gdipdemarre = 0;
}
} // namespace

void installersauveur()
{
    // Keeps a second call from registering the reset and the cleanup again.
    static bool installe = false;
    if (installe)
        return;
    installe = true;
    ajouterinitmoteur(initsauveur);
    ajouternettoyage(19, [] {
        if (gdipdemarre == 1)
            ouvrefermegdip(0);
    });
}

} // namespace Vexo
