/*
 * Prints one picture in grey on an A4 page and measures that page's printable area for the caller
 * to place the picture in. Both functions build their own device and pass it through `regler`, so
 * the area measured matches the page printed. A file goes through FichierImpression, which puts it
 * in place after the painter's end.
 */
#include "platform/print/impression_image.h"

#include "platform/fs/chemins.h"
#include "platform/gdi/peripherique.h"
#include "platform/print/fichierimpression.h"

#include <QPageSize>
#include <QPainter>
#include <memory>

namespace impression
{

namespace
{
void regler(Peripherique& p, bool paysage)
{
    p.setTaille(QPageSize(QPageSize::A4));
    p.setOrientation(paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    p.setGris();
}
} // namespace

QSizeF zoneImprimablePoints(const Imprimante& imprimante, bool paysage)
{
    std::unique_ptr<Peripherique> p = creerPeripherique(imprimante);
    if (!p)
        return {};
    regler(*p, paysage);
    return p->zone(QPageLayout::Point).size();
}

bool imprimerImage(const QImage& image, const Imprimante& imprimante, bool paysage, const QRectF& points,
                   int* erreur)
{
    if (erreur)
        *erreur = 0;
    // A null picture or an unusable device returns false with `erreur` still 0, as no write was
    // tried.
    if (image.isNull())
        return false;
    FichierImpression fichier(imprimante.fichier.empty() ? QString()
                                                         : chemins::versLocal(imprimante.fichier));
    std::unique_ptr<Peripherique> p = creerPeripherique(imprimante, fichier.travail());
    if (!p || (p->pdf() && p->fichier().isEmpty()))
        return false;
    regler(*p, paysage);
    QPainter dessin;
    if (!dessin.begin(p->device())) {
        fichier.echecouverture();
        if (erreur)
            *erreur = fichier.erreur();
        return false;
    }
    // A point is 1/72 inch: at 600 dots per inch the scale is 8.33, and 72 points become 600 dots.
    const double echelle = p->resolution() / 72.0;
    const QRectF rect(points.x() * echelle, points.y() * echelle, points.width() * echelle,
                      points.height() * echelle);
    dessin.setRenderHint(QPainter::SmoothPixmapTransform);
    dessin.drawImage(rect, image.convertToFormat(QImage::Format_Grayscale8));
    // The painter must end first, because that completes the PDF `placer` checks.
    const bool place = fichier.placer(dessin.end());
    if (erreur)
        *erreur = fichier.erreur();
    return place;
}

} // namespace impression
