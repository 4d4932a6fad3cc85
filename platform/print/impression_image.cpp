#include "platform/print/impression_image.h"

#include "platform/fs/chemins.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <cstdio>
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

bool imprimerImage(const QImage& image, const Imprimante& imprimante, bool paysage, const QRectF& points)
{
    if (image.isNull())
        return false;
    const QString cible = imprimante.fichier.empty() ? QString() : chemins::versLocal(imprimante.fichier);
    const QString travail = cible.isEmpty() ? QString() : cible + QStringLiteral(".partiel");
    std::unique_ptr<QPrinter> p = creerPeripherique(imprimante, travail);
    if (p->outputFormat() == QPrinter::PdfFormat && p->outputFileName().isEmpty())
        return false;
    regler(*p, paysage);
    QPainter dessin;
    if (!dessin.begin(p.get())) {
        if (!travail.isEmpty())
            QFile::remove(travail);
        return false;
    }
    const double echelle = p->resolution() / 72.0;
    const QRectF rect(points.x() * echelle, points.y() * echelle, points.width() * echelle,
                      points.height() * echelle);
    dessin.setRenderHint(QPainter::SmoothPixmapTransform);
    dessin.drawImage(rect, image.convertToFormat(QImage::Format_Grayscale8));
    const bool termine = dessin.end();
    if (travail.isEmpty())
        return termine;
    const QByteArray de = QFile::encodeName(travail), vers = QFile::encodeName(cible);
    if (!termine || std::rename(de.constData(), vers.constData()) != 0) {
        QFile::remove(travail);
        return false;
    }
    return true;
}

} // namespace impression
