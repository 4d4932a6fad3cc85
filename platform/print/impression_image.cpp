#include "platform/print/impression_image.h"

#include "platform/fs/chemins.h"
#include "platform/print/fichierimpression.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <memory>

namespace impression
{

namespace
{
void regler(QPrinter& p, bool paysage)
{
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    p.setColorMode(QPrinter::GrayScale);
}
} // namespace

QSizeF zoneImprimablePoints(const Imprimante& imprimante, bool paysage)
{
    std::unique_ptr<QPrinter> p = creerPeripherique(imprimante);
    regler(*p, paysage);
    return p->pageRect(QPrinter::Point).size();
}

bool imprimerImage(const QImage& image, const Imprimante& imprimante, bool paysage, const QRectF& points,
                   int* erreur)
{
    if (erreur)
        *erreur = 0;
    if (image.isNull())
        return false;
    FichierImpression fichier(imprimante.fichier.empty() ? QString()
                                                         : chemins::versLocal(imprimante.fichier));
    std::unique_ptr<QPrinter> p = creerPeripherique(imprimante, fichier.travail());
    if (p->outputFormat() == QPrinter::PdfFormat && p->outputFileName().isEmpty())
        return false;
    regler(*p, paysage);
    QPainter dessin;
    if (!dessin.begin(p.get())) {
        fichier.echecouverture();
        if (erreur)
            *erreur = fichier.erreur();
        return false;
    }
    const double echelle = p->resolution() / 72.0;
    const QRectF rect(points.x() * echelle, points.y() * echelle, points.width() * echelle,
                      points.height() * echelle);
    dessin.setRenderHint(QPainter::SmoothPixmapTransform);
    dessin.drawImage(rect, image.convertToFormat(QImage::Format_Grayscale8));
    const bool place = fichier.placer(dessin.end());
    if (erreur)
        *erreur = fichier.erreur();
    return place;
}

} // namespace impression
