/*
 * Loads a picture file, works out in points where it goes on the page, and hands it with that
 * rectangle to the printing layer. placerimpression is pure arithmetic and needs no printer;
 * imprimeimage feeds it the picture's size and the rounded printable area, and shows a message
 * when printing fails with an error code.
 */
#include "script/gadgets/images/imprimeimage.h"

#include <cmath>

#include "dialogs/dialogues.h"
#include "platform/print/fichierimpression.h"
#include "platform/print/impression_image.h"
#include "platform/text/numbers.h"
#include "script/gadgets/outilsmedias.h"

namespace Vexo
{

PlacementImpression placerimpression(double w0, double h0, double pw, double ph)
{
    PlacementImpression p;
    double w = w0, h = h0;
    if (w > pw || h > ph) {
        // Two passes, because when both sides are too large the first fits only the height and the
        // width may still overflow: 1500 x 1000 on 500 x 800 becomes 1200 x 800, then 500 x
        // 333.33.
        for (int passe = 0; passe < 2; ++passe) {
            if (w > pw && h > ph) {
                const double ancien = w;
                w = w / (h / ph);
                h = h / (ancien / w);
            } else if (w > pw) {
                h = h / (w / pw);
                w = pw;
            } else if (h > ph) {
                w = w / (h / ph);
                h = ph;
            }
        }
    }
    p.largeur = w;
    p.hauteur = h;
    // The whole margin is rounded before it is halved and cut: 99 points left over give 49.
    p.x = std::trunc(numtext::roundHalfEven(pw - w) / 2);
    p.y = std::trunc(numtext::roundHalfEven(ph - h) / 2);
    return p;
}

void imprimeimage(int16_t orientation, const std::string& chemin)
{
    const QImage image = medias::chargerimage(chemin);
    if (image.isNull())
        return;
    const impression::Imprimante& imprimante = impression::imprimanteCourante();
    // Any orientation other than 2 prints as portrait.
    const bool paysage = orientation == 2;
    const QSizeF zone = impression::zoneImprimablePoints(imprimante, paysage);
    const double pw = numtext::roundHalfEven(zone.width()), ph = numtext::roundHalfEven(zone.height());
    // The screen's 96 pixels to the inch: 0.75 point per pixel.
    const PlacementImpression p = placerimpression(image.width() * 0.75, image.height() * 0.75, pw, ph);
    int erreur = 0;
    // Printed into a file that could not be written: said, the older file kept.
    if (!impression::imprimerImage(image, imprimante, paysage, QRectF(p.x, p.y, p.largeur, p.hauteur),
                                   &erreur) &&
        erreur != 0)
        Module1::affichemessage(impression::messageimpression(imprimante.fichier, erreur));
}

} // namespace Vexo
