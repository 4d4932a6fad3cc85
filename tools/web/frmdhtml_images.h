// The web editor's 31 small pictures (16 x 16) for its tool bars and its
// two tool-box bars, drawn here: a glyph each on a clear ground.
#pragma once

#include "controls/listeimages.h"
#include "platform/ocx/imagecombo.h"

#include <vector>

namespace Module1
{

class ImagesDhtml : public ocx::SourceImages
{
public:
    ImagesDhtml();
    int nombre() const override { return int(images_.size()); }
    QImage image(int numero) const override;
    controls::ListeImages listeimages() const;

private:
    std::vector<QImage> images_;
};

} // namespace Module1
