/*
 * Finds a picture by number, first among the built-in icons and then among the pictures added, and
 * answers a null image as none.
 */
#include "controls/listeimages.h"

namespace controls
{

ListeImages::ListeImages(ListeIcones liste)
    : icones_(liste), nombreIcones_(nombreIcones(liste)), hauteur_(tailleIcones(liste))
{
}

std::optional<QImage> ListeImages::image(int index) const
{
    if (index < 1 || index > nombre())
        return std::nullopt;
    if (index <= nombreIcones_) {
        // icones_ holds a value here: without a built-in list nombreIcones_ is 0, and index is at
        // least 1.
        std::optional<QImage> i = icone(*icones_, index);
        return i && !i->isNull() ? i : std::nullopt;
    }
    // With 5 built-in icons, index 6 gives images_[0].
    const QImage& i = images_[std::size_t(index - nombreIcones_ - 1)];
    return i.isNull() ? std::nullopt : std::optional<QImage>(i);
}

} // namespace controls
