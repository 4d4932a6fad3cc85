#include "controls/listeimages.h"

namespace controls
{

ListeImages::ListeImages(ListeIcones liste) : hauteur_(tailleIcones(liste))
{
    for (int n = 1; n <= nombreIcones(liste); ++n)
        images_.push_back(icone(liste, n).value_or(QImage()));
}

std::optional<QImage> ListeImages::image(int index) const
{
    if (index < 1 || index > nombre() || images_[index - 1].isNull())
        return std::nullopt;
    return images_[index - 1];
}

} // namespace controls
