/*
 * Builds the box from two nested widgets: an outer frame that paints the border and an inner host
 * that shows the drawing surface and takes the mouse. The box can also be used while its widgets
 * wait to be made, its inner size then being computed from px_ and the border.
 * appliquerApparence() records the first size in either state; after that placerInterieur()
 * carries each change of size or border inwards, and Resize is raised only when the inner size
 * differs from derniereTaille_.
 */
#include "platform/forms/picturebox.h"

#include "platform/forms/widget_hote.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms
{

namespace
{
// The outer widget: paints the border around the inner area.
class CadreImage : public QWidget
{
public:
    using QWidget::QWidget;
    int bordure = 1, apparence = 1;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (bordure == 0)
            return;
        QPainter p(this);
        const QRect r = rect();
        if (apparence == 0) {
            p.setPen(Qt::black);
            // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and
            // height, so it is shrunk to keep the right and bottom lines inside the widget.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            return;
        }
        // Sunken 3-D edge, two pixels.
        p.setPen(gdi::versQColor(0x80000010u));
        // The outer ring is drawn first, then the one a pixel further in. In both, the bottom and
        // right lines come last and so take the corners they share with the top and left ones.
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(gdi::versQColor(0x80000014u));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(gdi::versQColor(0x80000015u));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
        p.setPen(gdi::versQColor(0x80000016u));
        p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
        p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
    }
};
} // namespace

PictureBox::PictureBox(Conteneur& conteneur, std::string nom, int index)
    : Control(conteneur, std::move(nom), index)
{
}

void PictureBox::reinitialiser()
{
    cadre_ = nullptr;
    interieur_ = nullptr;
    autoSize_ = false;
    pret_ = false;
    tailleSuivie_ = false;
    bordure_ = 1;
    echelle_ = Echelle();
    derniereTaille_ = QSize();
    // The drawing settings start with the box, whether its widget waits or not.
    reinitialiserDessin(1);
}

bool PictureBox::surfaceFaite()
{
    // The pixels need the surface: the widget is made.
    return assurerAvecWidget();
}

// Must match the number of pixels CadreImage paints on each side, or the inner widget would cover
// the border or leave a gap.
int PictureBox::epaisseurBord() const
{
    return bordure_ == 0 ? 0 : apparence_ == 0 ? 1 : 2;
}

QWidget* PictureBox::construireWidget(QWidget* parent)
{
    auto* cadre = new CadreImage(parent);
    cadre_ = cadre;
    interieur_ = new WidgetHote(this, cadre_);
    interieur_->rappels.peindreFond = [this](QPainter& p) { peindreSurface(p); };
    interieur_->rappels.evenement = [this](QEvent* e) { return souris(e); };
    interieur_->rappels.redimensionne = [this] {
        // Placing the inner widget for the first time also lands here, before creerSurface() has
        // run; nothing is followed until then.
        if (!pret_)
            return;
        ajusterSurface();
        const QSize t = tailleInterieure();
        // One change can be reported twice, by placerInterieur() and by Qt's own resize event. The
        // size is stored before the event is raised, so a handler that resizes the box again is
        // compared with the new size.
        if (t != derniereTaille_) {
            derniereTaille_ = t;
            onResize.raise();
        }
    };
    return cadre_;
}

QWidget* PictureBox::widgetHote() const
{
    if (widgetEnAttente())
        widgetQt();
    return interieur_;
}

QSize PictureBox::tailleInterieure()
{
    if (interieur_)
        return interieur_->size();
    if (!widgetEnAttente())
        return QSize();
    // The inner area the widget will have.
    const int b = epaisseurBord();
    // A box of 100 by 50 with the two-pixel border gives 96 by 46; one smaller than its border
    // gives 0, not a negative size.
    return QSize(std::max(0, px_.width() - 2 * b), std::max(0, px_.height() - 2 * b));
}

void PictureBox::repeindreSurface()
{
    if (interieur_)
        interieur_->update();
}

void PictureBox::placerInterieur()
{
    // Before appliquerApparence() has set tailleSuivie_ there is no earlier size to compare with,
    // so placing a waiting box raises no Resize.
    if (widgetEnAttente() && tailleSuivie_) {
        // The scale follows and Resize comes as with the widget.
        const QSize t = tailleInterieure();
        echelle_.redimensionner(t.width(), t.height());
        if (t != derniereTaille_) {
            derniereTaille_ = t;
            onResize.raise();
        }
        return;
    }
    if (!cadre_ || !interieur_)
        return;
    auto* cadre = static_cast<CadreImage*>(cadre_);
    cadre->bordure = bordure_;
    cadre->apparence = apparence_;
    const int b = epaisseurBord();
    interieur_->setGeometry(b, b, std::max(0, px_.width() - 2 * b), std::max(0, px_.height() - 2 * b));
    cadre_->update();
    // A hidden widget gets its resize event only when shown: follow at once.
    if (pret_ && interieur_->rappels.redimensionne)
        interieur_->rappels.redimensionne();
}

void PictureBox::appliquerApparence()
{
    Control::appliquerApparence();
    if (!interieur_) {
        if (widgetEnAttente() && !tailleSuivie_) {
            derniereTaille_ = tailleInterieure();
            echelle_.redimensionner(derniereTaille_.width(), derniereTaille_.height());
            tailleSuivie_ = true;
        }
        return;
    }
    placerInterieur();
    if (!pret_) {
        // First time: the drawing surface starts with the box (its settings
        // were set at its creation).
        placerInterieur();
        creerSurface();
        // Remembering the colour now keeps the comparison below from taking the first pass for a
        // colour change.
        dernierFond_ = backColor();
        derniereTaille_ = tailleInterieure();
        // Set last, once the surface and the starting size exist, so that creating the box raises
        // no Resize.
        pret_ = true;
    }
    synchroniserDc();
    if (backColor() != dernierFond_) {
        // A new background colour clears the drawing.
        dernierFond_ = backColor();
        effacerFond();
    }
    interieur_->update();
}

void PictureBox::geometrieChangee()
{
    placerInterieur();
}

QPointF PictureBox::positionSouris(QPoint px)
{
    // The pixel is counted from the outer widget's corner: with a two-pixel border, x = 12 is
    // converted as inner pixel 10.
    const int b = epaisseurBord();
    return QPointF(echelle_.depuisPixelX(px.x() - b), echelle_.depuisPixelY(px.y() - b));
}

bool PictureBox::souris(QEvent* e)
{
    // The cast holds only while the host passes nothing but mouse events to this callback.
    auto* me = static_cast<QMouseEvent*>(e);
    leverEvenementsSouris(
        me, [&] { return interieur_ && interieur_->rect().contains(me->position().toPoint()); });
    return true;
}

bool PictureBox::evenementWidget(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return false; // through the inner widget (windowless children first)
    default:
        return Control::evenementWidget(e);
    }
}

bool PictureBox::autoSize()
{
    assurer();
    return autoSize_;
}
void PictureBox::setAutoSize(bool v)
{
    if (!assurer())
        return;
    autoSize_ = v;
    // A box that waits has no picture yet: nothing to fit.
    if (!widgetEnAttente())
        setPicture(DrawSurface::picture());
}

int PictureBox::borderStyle()
{
    assurer();
    return bordure_;
}
void PictureBox::setBorderStyle(int v)
{
    if (!assurer() || v < 0 || v > 1)
        return;
    bordure_ = v;
    placerInterieur();
}

void PictureBox::setPicture(const QImage& image)
{
    if (!assurer())
        return;
    if (autoSize_ && !image.isNull()) {
        const int b = 2 * epaisseurBord();
        // The border is added on both sides: a 32 by 32 image in a two-pixel border makes a box of
        // 36 by 36. The box is resized before DrawSurface receives the image.
        setPixels(QRect(px_.topLeft(), image.size() + QSize(b, b)));
    }
    DrawSurface::setPicture(image);
}

void PictureBox::copierReglages(Control& modele)
{
    if (auto* m = dynamic_cast<PictureBox*>(&modele); m && assurer() && m->assurer()) {
        bordure_ = m->bordure_;
        autoSize_ = m->autoSize_;
        echelle_ = m->echelle_;
    }
    Control::copierReglages(modele);
    // The border was copied straight into its field, so the inner area must be placed again before
    // the surface is adjusted to it.
    placerInterieur();
    ajusterSurface();
}

} // namespace forms
