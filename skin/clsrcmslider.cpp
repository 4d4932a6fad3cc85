/*
 * Draws the sliders of a form from pictures by answering their paint events. Attatch_Slider checks
 * the form and the four pictures, works out the thumb cell widths and has AttachControls keep one
 * record per slider. From then on eventFilter notes hover and button state, asks for a repaint,
 * and answers Paint by passing the rectangles from geometrieDe and the cell from celluleCurseur to
 * DrawSlider. Form and pictures have to be set before Attatch_Slider; the destructor undoes the
 * attachment.
 */
#include "skin/clsrcmslider.h"

#include "platform/gdi/couleurs.h"
#include "skin/clsrender.h"

#include <QEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>

namespace skin
{

clsRCMSlider::clsRCMSlider() = default;

clsRCMSlider::~clsRCMSlider()
{
    ReleaseSkin();
}

void clsRCMSlider::p_BackColor(std::int32_t c)
{
    // The conversion also applies to -1, so passing it stores a real colour and does not bring
    // back the thumb corner default.
    fond_ = habillage::SysColorToRGB(c);
}

void clsRCMSlider::Attatch_Slider()
{
    if (pisteV_.isNull() || pouceV_.isNull() || pisteH_.isNull() || pouceH_.isNull() || !p_OParentObj())
        return;
    // A thumb picture holds its two cells side by side, so a picture 18 pixels wide gives cells of
    // 9. The widths are worked out only here, from the pictures set at that moment.
    largeurPouceV_ = habillage::arrondiPair(pouceV_.width() / 2.0);
    largeurPouceH_ = habillage::arrondiPair(pouceH_.width() / 2.0);
    AttachControls();
    attache_ = true;
}

void clsRCMSlider::AttachControls()
{
    pourChaqueControle({"Slider"}, [this](forms::Control& c, QWidget* w) {
        auto* curseur = qobject_cast<QSlider*>(w);
        // The trouver test skips a slider that already has a record, so a second Attatch_Slider
        // does not register it twice.
        if (!estDuGenre(c, "Slider") || !curseur || trouver(curseur))
            return;
        auto h = std::make_unique<ControleHabille>();
        h->widget = curseur;
        retenir(std::move(h));
        curseur->setFocus();
        curseur->update();
    });
}

std::int32_t clsRCMSlider::couleurFond(bool vertical) const
{
    if (fond_ != -1)
        return fond_;
    const QImage& pouce = vertical ? pouceV_ : pouceH_;
    if (pouce.isNull())
        return 0;
    return std::int32_t(gdi::depuisPixel(pouce.pixel(0, 0)));
}

int clsRCMSlider::celluleCurseur(const QWidget* w) const
{
    const ControleHabille* h = trouver(w);
    if (!h)
        return -1;
    // The hot thumb stays away while the button is held.
    return h->survol && !boutonEnfonce_ ? 1 : 0;
}

clsRCMSlider::Geometrie clsRCMSlider::geometrie(QSize taille, bool vertical, QSize pouce, int epaisseurPiste,
                                                int minimum, int maximum, int valeur, bool inverse)
{
    // Worked out lying down; a vertical slider swaps the axes at the end.
    const int longueur = vertical ? taille.height() : taille.width();
    const int travers = vertical ? taille.width() : taille.height();
    const int lp = vertical ? pouce.height() : pouce.width();
    const int hp = vertical ? pouce.width() : pouce.height();
    // Half a thumb is left free at each end, so the thumb's middle travels along the channel. For
    // a length of 110 and a thumb of 9, debut is 4, course 101 and the channel 102 long. The max
    // keeps a slider shorter than its thumb from getting a negative travel.
    const int debut = lp / 2, course = std::max(0, longueur - lp);
    Geometrie g;
    g.canal = QRect(debut, (travers - epaisseurPiste) / 2, std::max(0, longueur - 2 * debut), epaisseurPiste);
    const int position = QStyle::sliderPositionFromValue(minimum, maximum, valeur, course, inverse);
    g.pouce = QRect(position, (travers - hp) / 2, lp, hp);
    if (vertical) {
        g.canal = QRect(g.canal.y(), g.canal.x(), g.canal.height(), g.canal.width());
        g.pouce = QRect(g.pouce.y(), g.pouce.x(), hp, lp);
    }
    return g;
}

clsRCMSlider::Geometrie clsRCMSlider::geometrieDe(const QSlider* s) const
{
    const bool vertical = s->orientation() == Qt::Vertical;
    const QImage& pouce = vertical ? pouceV_ : pouceH_;
    const QImage& piste = vertical ? pisteV_ : pisteH_;
    const int largeurCellule = vertical ? largeurPouceV_ : largeurPouceH_;
    // A vertical slider has its minimum at the bottom unless inverted.
    const bool inverse = vertical ? !s->invertedAppearance() : s->invertedAppearance();
    return geometrie(s->size(), vertical, QSize(largeurCellule, pouce.height()),
                     vertical ? piste.width() : piste.height(), s->minimum(), s->maximum(), s->value(),
                     inverse);
}

void clsRCMSlider::DrawSlider(QPainter& p, const Geometrie& g, bool vertical, int cellule) const
{
    clsRender rendu;
    const QRect& c = g.canal;
    if (vertical) {
        const QImage& piste = pisteV_;
        const int W = piste.width(), H = piste.height();
        // QRect::bottom() is the last row inside, so bottom() - 2 starts the lower cap. In a
        // channel from row 4, 102 high, the caps cover 4 to 6 and 103 to 105, with 96 stretched
        // rows between. A channel of six rows or less leaves the middle no height, and Stretch
        // then paints nothing for it.
        rendu.Stretch(p, c.left(), c.top(), c.width(), 3, piste, 0, 0, W, 3);
        rendu.Stretch(p, c.left(), c.top() + 3, c.width(), c.height() - 6, piste, 0, 3, W, H - 6);
        rendu.Stretch(p, c.left(), c.bottom() - 2, c.width(), 3, piste, 0, H - 3, W, 3);
        rendu.Stretch(p, g.pouce.x(), g.pouce.y(), g.pouce.width(), g.pouce.height(), pouceV_,
                      cellule * largeurPouceV_, 0, largeurPouceV_, pouceV_.height());
        return;
    }
    const QImage& piste = pisteH_;
    const int W = piste.width(), H = piste.height();
    rendu.Stretch(p, c.left(), c.top(), 3, c.height(), piste, 0, 0, 3, H);
    rendu.Stretch(p, c.left() + 3, c.top(), c.width() - 6, c.height(), piste, 3, 0, W - 6, H);
    rendu.Stretch(p, c.right() - 2, c.top(), 3, c.height(), piste, W - 3, 0, 3, H);
    rendu.Stretch(p, g.pouce.x(), g.pouce.y(), g.pouce.width(), g.pouce.height(), pouceH_,
                  cellule * largeurPouceH_, 0, largeurPouceH_, pouceH_.height());
}

bool clsRCMSlider::eventFilter(QObject* objet, QEvent* e)
{
    ControleHabille* h = trouver(objet);
    if (!h || !h->widget)
        return false;
    // Null once the slider's own destructor has run (its QWidget part
    // still sends events then).
    auto* s = qobject_cast<QSlider*>(h->widget.data());
    if (!s)
        return false;
    switch (e->type()) {
    case QEvent::Paint: {
        const bool vertical = s->orientation() == Qt::Vertical;
        QPainter p(s);
        p.fillRect(s->rect(), QColor::fromRgb(gdi::versPixel(std::uint32_t(couleurFond(vertical)))));
        DrawSlider(p, geometrieDe(s), vertical, celluleCurseur(s));
        // Returning true keeps the slider from painting its native look over the skin; the mouse
        // cases return false so that it still handles them.
        return true;
    }
    case QEvent::Enter:
    case QEvent::MouseMove:
        h->survol = true;
        s->update();
        return false;
    case QEvent::Leave:
        h->survol = false;
        s->update();
        return false;
    case QEvent::MouseButtonPress:
        boutonEnfonce_ = true;
        s->update();
        return false;
    case QEvent::MouseButtonRelease:
        boutonEnfonce_ = false;
        s->update();
        return false;
    default:
        return false;
    }
}

void clsRCMSlider::ReleaseSkin()
{
    if (!attache_)
        return;
    // The sliders are let go before the pictures are emptied, so that none is still painted from
    // null pictures.
    lacherControles();
    pisteV_ = pouceV_ = pisteH_ = pouceH_ = QImage();
    oublierForme();
    attache_ = false;
}

} // namespace skin
