// An image list as the controls use it: pictures of one size numbered from
// 1, drawn transparently. The main window's icon lists fill one from the
// icon service; a host may fill its own. A list made from a built-in icon
// list draws each icon when it is first asked for, not before.
#pragma once

#include "controls/icones.h"

#include <QImage>
#include <optional>
#include <vector>

namespace controls
{

class ListeImages
{
public:
    ListeImages() = default;
    explicit ListeImages(ListeIcones liste);

    void ajouter(const QImage& image) { images_.push_back(image); }
    int nombre() const { return nombreIcones_ + int(images_.size()); }
    int imageHeight() const { return hauteur_; }
    void setImageHeight(int h) { hauteur_ = h; }
    // Picture `index` (from 1); none outside the list.
    std::optional<QImage> image(int index) const;

private:
    std::optional<ListeIcones> icones_; // pictures 1 .. nombreIcones_
    int nombreIcones_ = 0;
    std::vector<QImage> images_; // the pictures added after them
    int hauteur_ = 16;
};

} // namespace controls
