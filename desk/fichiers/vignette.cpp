#include "desk/fichiers/vignette.h"

#include "common/preparerimage.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace Module1
{

QSize tailleajustee(QSize image, int largeur, int hauteur)
{
    if (image.width() <= 0 || image.height() <= 0 || largeur <= 0 || hauteur <= 0)
        return QSize(1, 1);
    if (image.width() <= largeur && image.height() <= hauteur)
        return image;
    const double echelle = std::min(double(largeur) / image.width(), double(hauteur) / image.height());
    return QSize(std::max(1, int(std::lround(image.width() * echelle))),
                 std::max(1, int(std::lround(image.height() * echelle))));
}

bool redimimage(int mode, std::string_view source, std::string_view cible, int largeur, int hauteur)
{
    if (!fichiers::estFichier(source))
        return false;
    const QImage image(chemins::versLocal(Vexo2::preparerimage(std::string(source))));
    if (image.isNull())
        return false;
    const QSize taille = mode == 0 ? tailleajustee(image.size(), largeur, hauteur)
                                   : QSize(std::max(1, largeur), std::max(1, hauteur));
    const QImage petite = taille == image.size()
                              ? image
                              : image.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!petite.convertToFormat(QImage::Format_RGB888).save(&tampon, "BMP"))
        return false;
    return fichiers::ecrire(cible, std::string_view(octets.constData(), std::size_t(octets.size())));
}

} // namespace Module1
