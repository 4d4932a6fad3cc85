/*
 * Keeps a picture and paints it straight into the container's painter, at the pixel rectangle px_.
 * Picture, stretch and border changes end in appliquerApparence, and a stretch change gets there
 * by setting the same picture again.
 */
#include "platform/forms/image.h"

#include <QPainter>

namespace forms
{

void Image::reinitialiser()
{
    image_ = QImage();
    etirer_ = false;
    bordure_ = 0;
}

QImage Image::picture()
{
    assurer();
    return image_;
}

void Image::setPicture(const QImage& image)
{
    if (!assurer())
        return;
    image_ = image;
    if (!etirer_ && !image_.isNull()) {
        // The border takes one pixel on each side: a 32 by 32 picture gives a 34 by 34 control. A
        // null picture leaves the size alone.
        const int b = bordure_ ? 2 : 0;
        setPixels(QRect(px_.topLeft(), image_.size() + QSize(b, b)));
    }
    appliquerApparence();
}

bool Image::stretch()
{
    assurer();
    return etirer_;
}
void Image::setStretch(bool v)
{
    if (!assurer())
        return;
    etirer_ = v;
    // Turning stretch off thus snaps the control back to the picture's size, while turning it on
    // keeps the current one.
    setPicture(image_);
}

int Image::borderStyle()
{
    assurer();
    return bordure_;
}
void Image::setBorderStyle(int v)
{
    if (!assurer() || v < 0 || v > 1)
        return;
    bordure_ = v;
    appliquerApparence();
}

void Image::peindre(QPainter& p)
{
    QRect zone = px_;
    if (bordure_) {
        p.setPen(Qt::black);
        p.drawRect(px_.adjusted(0, 0, -1, -1));
        zone.adjust(1, 1, -1, -1);
    }
    if (image_.isNull())
        return;
    p.save();
    // An unstretched picture larger than the zone is cut here instead of covering its neighbours.
    p.setClipRect(zone);
    if (etirer_)
        p.drawImage(zone, image_);
    else
        p.drawImage(zone.topLeft(), image_);
    p.restore();
}

void Image::copierReglages(Control& modele)
{
    if (auto* m = dynamic_cast<Image*>(&modele); m && assurer() && m->assurer()) {
        image_ = m->image_;
        etirer_ = m->etirer_;
        bordure_ = m->bordure_;
    }
    ControlSansFenetre::copierReglages(modele);
}

} // namespace forms
