/*
 * Keeps the drawing of a control in a bitmap of the control's size, which the host widget paints
 * as its background. Making the widget prepares the bitmap and its device context; the next
 * appliquerApparence runs initialiser, and later geometry changes resize the bitmap, redraw and
 * recompute the mask. A control that waits for its widget is initialised without one, then drawn
 * at the first geometry change once the widget exists. Repaint holds are counted in niveauAttente
 * and share one queue of controls, emptied when the outermost hold ends.
 */
#include "controls/controleutilisateur.h"

#include "platform/forms/widget_hote.h"
#include "platform/gdi/blits.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <deque>

namespace controls
{

namespace
{

int niveauAttente = 0;
std::deque<ControleUtilisateur*>& enAttente()
{
    static std::deque<ControleUtilisateur*> liste;
    return liste;
}

} // namespace

ControleUtilisateur::ControleUtilisateur(forms::Conteneur& conteneur, std::string nom, int index)
    : Control(conteneur, std::move(nom), index)
{
}

ControleUtilisateur::~ControleUtilisateur()
{
    // The queue holds raw pointers, and enAttente_ is true just while this control stands in it. A
    // pointer left behind would have repeindre() called on a destroyed control when the hold ends.
    if (enAttente_)
        std::erase(enAttente(), this);
}

ControleUtilisateur::PeintureDifferee::PeintureDifferee()
{
    ++niveauAttente;
}

ControleUtilisateur::PeintureDifferee::~PeintureDifferee()
{
    // Holds nest: with two alive, the first to end takes the count from 2 to 1 and returns, the
    // second reaches 0 and runs the repaints.
    if (--niveauAttente > 0)
        return;
    // In the order noted; a repaint may note further controls or end others.
    while (!enAttente().empty()) {
        ControleUtilisateur* c = enAttente().front();
        enAttente().pop_front();
        // Popped and unmarked before the call, so the control can be noted again, or destroyed,
        // during its own repaint.
        c->enAttente_ = false;
        c->repeindre();
    }
}

bool ControleUtilisateur::differerPeinture()
{
    if (niveauAttente == 0)
        return false;
    // Repeated requests during a hold leave one entry, at the place of the first.
    if (!enAttente_) {
        enAttente_ = true;
        enAttente().push_back(this);
    }
    return true;
}

QWidget* ControleUtilisateur::construireWidget(QWidget* parent)
{
    hote_ = new forms::WidgetHote(this, parent);
    hote_->setAttribute(Qt::WA_OpaquePaintEvent);
    hote_->setMouseTracking(true);
    // The callback reads magasin_ at each paint, so ajusterSurface may replace the bitmap without
    // setting the callback again.
    hote_->rappels.peindreFond = [this](QPainter& p) { magasin_.peindre(p); };
    magasin_ = gdi::Bitmap();
    dc_ = gdi::Dc();
    ajusterSurface();
    // Initialize runs once the control is fully made (see appliquerApparence),
    // unless it ran while the widget waited.
    aInitialiser_ = !initialise_;
    // A control initialised while waiting has a blank surface at this point: the flag sends the
    // next geometrieChangee to dessinerApresAttente instead of redimensionner.
    apresAttente_ = initialise_;
    return hote_;
}

void ControleUtilisateur::reinitialiser()
{
    // A new load: the widget of the last one is gone, or going.
    hote_ = nullptr;
    masque_.reset();
    magasin_ = gdi::Bitmap();
    dc_ = gdi::Dc();
    initialise_ = apresAttente_ = false;
}

QWidget* ControleUtilisateur::widgetHote() const
{
    if (widgetEnAttente())
        widgetQt();
    return hote_;
}

const forms::Echelle& ControleUtilisateur::echelleEnfants() const
{
    // Children measure in the container's units from the control's corner.
    if (container())
        echelle_ = container()->echelleEnfants();
    echelle_.setGauche(0);
    echelle_.setHaut(0);
    return echelle_;
}

void ControleUtilisateur::ajusterSurface()
{
    // A control of zero width or height still gets a 1 x 1 bitmap, so the device context has
    // something to draw on.
    const int l = std::max(1, px_.width()), h = std::max(1, px_.height());
    if (magasin_.valide() && magasin_.largeur() == l && magasin_.hauteur() == h)
        return;
    // White until the control draws (the pixels come with its first drawing).
    const QRgb blanc = qRgb(255, 255, 255);
    magasin_ = magasin_.valide() ? magasin_.redimensionne(QSize(l, h), blanc) : gdi::Bitmap::uni(l, h, blanc);
    if (!dc_.valide()) {
        dc_ = gdi::Dc::surBitmap(magasin_);
        gdi::SelectObject(dc_, policeGdi());
    } else {
        gdi::SelectObject(dc_, magasin_);
    }
}

void ControleUtilisateur::geometrieChangee()
{
    if (!hote_) {
        if (widgetEnAttente() && initialise_)
            redimensionner();
        return;
    }
    ajusterSurface();
    // The surface must have its new size before the redraw, and the mask comes after it because it
    // is computed from the drawn pixels. Until Initialize has run, no Resize is sent.
    if (std::exchange(apresAttente_, false))
        dessinerApresAttente();
    else if (!aInitialiser_)
        redimensionner();
    appliquerMasque();
    hote_->update();
}

void ControleUtilisateur::appliquerApparence()
{
    Control::appliquerApparence();
    if (!hote_) {
        // Waiting for its widget: Initialize runs at the load all the same.
        if (widgetEnAttente() && !std::exchange(initialise_, true))
            initialiser();
        return;
    }
    hote_->setFocusPolicy(tabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    if (dc_.valide())
        gdi::SelectObject(dc_, policeGdi());
    // The first pass after the widget is made runs Initialize and stops there; apparenceModifiee
    // is for later changes.
    if (std::exchange(aInitialiser_, false)) {
        initialise_ = true;
        initialiser();
        return;
    }
    apparenceModifiee();
}

gdi::Police ControleUtilisateur::policeGdi()
{
    const forms::Font& f = font();
    return gdi::policeDepuis(f.name(), f.size(), f.bold(), f.italic(), f.underline(), f.strikethrough());
}

QImage ControleUtilisateur::imageSurface() const
{
    if (!magasin_.valide())
        return {};
    const QSize taille(std::max(1, px_.width()), std::max(1, px_.height()));
    if (taille == magasin_.taille())
        return magasin_.copie();
    return magasin_.image().copy(QRect(QPoint(0, 0), taille));
}

void ControleUtilisateur::afficher()
{
    if (!hote_)
        return;
    appliquerMasque();
    hote_->update();
}

void ControleUtilisateur::setCouleurMasque(std::optional<gdi::Couleur> couleur)
{
    masque_ = couleur;
    appliquerMasque();
}

void ControleUtilisateur::appliquerMasque()
{
    if (!hote_)
        return;
    if (!masque_) {
        if (!hote_->mask().isEmpty())
            hote_->clearMask();
        return;
    }
    const QImage image = imageSurface();
    const QBitmap forme =
        QBitmap::fromImage(image.createMaskFromColor(gdi::versPixel(*masque_), Qt::MaskInColor));
    // isVisibleTo(hote_) also counts children while the host itself is not shown yet, which
    // isVisible() would not.
    QRegion region(forme);
    // Child controls always show, whatever lies under them.
    for (QObject* o : hote_->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisibleTo(hote_))
            region += w->geometry();
    hote_->setMask(region);
}

bool ControleUtilisateur::evenementWidget(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return souris(e->type(), static_cast<QMouseEvent*>(e));
    case QEvent::Leave:
        // No mouse event comes with a leave: an override of souris() must test `me` before using
        // it.
        souris(QEvent::Leave, nullptr);
        return false;
    case QEvent::KeyPress:
        if (Control::evenementWidget(e))
            return true;
        return touche(static_cast<QKeyEvent*>(e));
    default:
        return Control::evenementWidget(e);
    }
}

} // namespace controls
