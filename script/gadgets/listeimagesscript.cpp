/*
 * Keeps pictures and their tags in two parallel vectors, and the same pictures in the same order
 * in liste_ for the controls. Positions from 1 become indices from 0 after valide has checked
 * them. Adding appends to all three, while emptying, removing and setting the size rebuild liste_
 * through refaireliste.
 */
#include "script/gadgets/listeimagesscript.h"

namespace Vexo
{

void ListeImagesScript::vider()
{
    images_.clear();
    etiquettes_.clear();
    refaireliste();
}

void ListeImagesScript::fixertaille(int hauteur, int largeur)
{
    if (!images_.empty())
        return;
    hauteur_ = hauteur;
    largeur_ = largeur;
    refaireliste();
}

bool ListeImagesScript::ajouter(const QImage& image)
{
    if (image.isNull())
        return false;
    if (hauteur_ <= 0 || largeur_ <= 0) {
        hauteur_ = image.height();
        largeur_ = image.width();
    }
    // A picture of another shape is stretched, not cropped: in a list of 16 by 16, one of 32 by 16
    // is squeezed to half its width.
    QImage i = image.size() == QSize(largeur_, hauteur_)
                   ? image
                   : image.scaled(largeur_, hauteur_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (i.isNull())
        return false;
    images_.push_back(i);
    etiquettes_.emplace_back();
    liste_.ajouter(i);
    return true;
}

bool ListeImagesScript::retirer(int p)
{
    if (!valide(p))
        return false;
    images_.erase(images_.begin() + (p - 1));
    etiquettes_.erase(etiquettes_.begin() + (p - 1));
    refaireliste();
    return true;
}

QImage ListeImagesScript::image(int p) const
{
    return valide(p) ? images_[static_cast<std::size_t>(p - 1)] : QImage();
}

std::string ListeImagesScript::etiquette(int p) const
{
    return valide(p) ? etiquettes_[static_cast<std::size_t>(p - 1)] : std::string();
}

void ListeImagesScript::fixeretiquette(int p, const std::string& t)
{
    if (valide(p))
        etiquettes_[static_cast<std::size_t>(p - 1)] = t;
}

void ListeImagesScript::refaireliste()
{
    // Assigned in place, so a reference obtained from liste() sees the rebuilt pictures.
    liste_ = controls::ListeImages();
    liste_.setImageHeight(hauteur_);
    for (const QImage& i : images_)
        liste_.ajouter(i);
}

} // namespace Vexo
