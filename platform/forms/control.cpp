#include "platform/forms/control.h"

#include "platform/forms/conteneur.h"
#include "platform/forms/form.h"
#include "platform/forms/style_barres.h"
#include "platform/text/cp1252.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace forms
{

// Hands the events of a control's widget (and of the widgets inside it) to
// the control.
class RelaisControle : public QObject
{
public:
    explicit RelaisControle(Control* c) : controle(c) {}
    // Null once the control has let go of its widget: the relay lives on as the widget's child
    // until the deferred delete, and then lets every event by. It is also null for a moment while
    // leverToucheAppuyee sends a replacement key.
    Control* controle;

    // The colours the control last put in its widget's palette, and the
    // palette it left: the palette is made again only when one of them
    // changed (a control applies its whole look on each change of it).
    struct Palette {
        QColor fond, encre, gris;
        // The cache key of the palette as the control left it; a palette changed from elsewhere
        // has another key and is made again.
        qint64 cle = 0;
        bool faite = false;
        bool operator==(const Palette&) const = default;
    } palette;

    void suivre(QWidget* w)
    {
        // Qt keeps a filter installed twice only once, so this can be run again on the same widget
        // when it has gained children.
        w->installEventFilter(this);
        for (QWidget* enfant : w->findChildren<QWidget*>())
            enfant->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!controle)
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            break;
        default:
            return false;
        }
        // Focus moving between the widgets inside one control is no change of focus.
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            auto* fe = static_cast<QFocusEvent*>(e);
            QWidget* autre = QApplication::focusWidget();
            QWidget* w = controle->widget_;
            // Qt has already recorded the new focus widget when it sends FocusOut, so autre tells
            // where the focus goes. It is null when the focus leaves for no widget of the
            // application, and LostFocus is then raised.
            if (e->type() == QEvent::FocusOut && autre && w && (autre == w || w->isAncestorOf(autre)))
                return false;
            if (e->type() == QEvent::FocusIn && o != w && w && !w->isAncestorOf(qobject_cast<QWidget*>(o)))
                return false;
            (void)fe;
        }
        return controle->evenementWidget(e);
    }
};

// The stand-in of waiting controls (see poserTenant): the controls declared
// one after another in the same host, with no widget between them, share
// one, in their order.
class Tenant : public QWidget
{
public:
    using QWidget::QWidget;
    std::vector<Control*> membres; // made or waiting, in their order
};

// A stand-in goes once none of its members waits.
static void finirTenant(Tenant* t, bool plusTard)
{
    if (std::any_of(t->membres.begin(), t->membres.end(), [](Control* m) { return m->widgetEnAttente(); }))
        return;
    if (plusTard)
        t->deleteLater();
    else
        delete t;
}

// The control leaves its stand-in (it goes, or its widget went).
static void lacherTenant(QPointer<QObject>& tenant, Control* c, bool plusTard)
{
    auto* t = dynamic_cast<Tenant*>(tenant.data());
    tenant = nullptr;
    if (!t)
        return;
    std::erase(t->membres, c);
    finirTenant(t, plusTard);
}

static void faireTaire(QWidget* w)
{
    // Between now and its deferred delete the widget still exists, and handlers connected to it
    // hold the control's address. Blocking it and every object inside it keeps those handlers from
    // being run by their signals.
    w->blockSignals(true);
    for (QObject* o : w->findChildren<QObject*>())
        o->blockSignals(true);
}

Control::Control() : Apparence(0, 0) {}

Control::Control(Conteneur& conteneur, std::string nom, int index)
    : Apparence(0, 0), conteneur_(&conteneur), nom_(std::move(nom)), index_(index)
{
    // Only registration happens here; the state is reset and the widget made later, by creer.
    conteneur.inscrire(this);
    if (Form* f = conteneur.formeParente())
        f->inscrireControle(this);
    suivrePolice();
}

Control::~Control()
{
    if (relais_)
        relais_->controle = nullptr;
    // Once the application object is gone, widgets can no longer be used, so the pointer is just
    // dropped.
    if (widget_ && QCoreApplication::instance()) {
        faireTaire(widget_);
        widget_->hide();
        widget_->deleteLater();
    }
    widget_ = nullptr;
    if (QCoreApplication::instance())
        lacherTenant(tenant_, this, true);
    detacher();
}

void Control::detacher()
{
    if (!conteneur_)
        return;
    // A control that holds controls (a user control) takes them along:
    // they leave the form with it, which must not reach them once it is gone.
    if (auto* interieur = dynamic_cast<Conteneur*>(this); interieur && interieur != conteneur_) {
        // A copy, as each detacher erases the child from the container's list. From ~Control the
        // cast above gives null, the derived part being gone, so this branch serves calls made
        // while the object is still whole.
        const std::vector<Control*> enfants = interieur->enfants();
        for (Control* enfant : enfants)
            enfant->detacher();
    }
    // form() goes through conteneur_, so the form is told before that pointer is cleared.
    if (Form* f = form())
        f->desinscrireControle(this);
    conteneur_->desinscrire(this);
    conteneur_ = nullptr;
}

Form* Control::form() const
{
    return conteneur_ ? conteneur_->formeParente() : nullptr;
}

bool Control::assurer()
{
    if (cree_)
        return true;
    Form* f = form();
    if (!f)
        return false;
    // The answer is read again after the call: it is true only if this made the control.
    f->assurerCharge();
    return cree_;
}

bool Control::assurerAvecWidget()
{
    if (!assurer())
        return false;
    // The result says that the control exists, not that it has a widget: a windowless one gives
    // true here and false from assurerWidget.
    if (attente_)
        assurerWidget();
    return true;
}

gdi::Couleur Control::couleurFondDefaut() const
{
    return 0x8000000Fu;
}

void Control::creer()
{
    if (!conteneur_)
        return;
    // Does nothing the first time; when the control is made again, it drops the former widget.
    detruire();
    visible_ = true;
    enabled_ = true;
    tag_.clear();
    infobulle_.clear();
    tabStop_ = true;
    apparence_ = 1;
    reinitialiserApparence(couleurFondDefaut(), couleurEncreDefaut());
    px_ = QRect(0, 0, 100, 30);
    // The derived fields are reset before construire, since construireWidget reads them, a caption
    // or a style for instance.
    reinitialiser();
    auto* sf = dynamic_cast<ControlSansFenetre*>(this);
    Form* f = form();
    if (sf && conteneur_->hoteEnAttente()) {
        // Painted by its container, it needs no widget of the container's yet.
    } else if (differable() && conteneur_->hoteEnAttente()) {
        attente_ = true;
    } else if (QWidget* hote = conteneur_->widgetHote();
               hote && differable() && (recreation_ || (f && f->enChargement()))) {
        // While the form loads, or during recreer, only the place is taken. The widget is made by
        // finConception if it shows, or by the first call that needs it.
        attente_ = true;
        poserTenant(hote);
    } else if (hote) {
        construire(hote);
    }
    // Set before appliquerApparence, where a windowless control's repaint tests exists().
    cree_ = true;
    if (sf)
        conteneur_->inscrireSansFenetre(sf);
    appliquerApparence();
    if (widget_)
        widget_->setVisible(visible_);
    // A windowless control has had its own part repainted just above.
    if (!sf)
        conteneur_->repeindre();
}

void Control::recreer()
{
    recreation_ = true;
    creer();
    recreation_ = false;
}

void Control::construire(QWidget* hote)
{
    widget_ = construireWidget(hote);
    if (!widget_)
        return;
    relais_ = new RelaisControle(this);
    // As a child of the widget, the relay is deleted with it.
    relais_->setParent(widget_);
    relais_->suivre(widget_);
    // Mouse events over the contents of a scroll area go to its viewport, not to the area itself.
    if (auto* zone = qobject_cast<QAbstractScrollArea*>(widget_))
        relais_->suivre(zone->viewport());
    // The control's scroll bars, its own or those of its lists and
    // text areas.
    if (qobject_cast<QScrollBar*>(widget_))
        appliquerStyleBarres(widget_);
    for (QScrollBar* barre : widget_->findChildren<QScrollBar*>())
        appliquerStyleBarres(barre);
    // The place may have been set several times while the widget waited; only the last one counts.
    widget_->setGeometry(px_);
}

// The stand-in: hidden, it holds the place the widget would have had among
// its siblings and in the tab order (a widget with no focus is left out of
// Qt's tab order changes). A control that waits right after another in the
// same host, no widget made since anywhere in the window (its stand-in is
// the last child of the host and the last in the tab order), shares it; a
// control made afresh gets its own.
void Control::poserTenant(QWidget* hote)
{
    if (!recreation_ && !hote->children().isEmpty())
        if (auto* t = dynamic_cast<Tenant*>(hote->children().last());
            t && t->parentWidget() == hote && t->nextInFocusChain() == t->window()) {
            t->membres.push_back(this);
            tenant_ = t;
            return;
        }
    auto* tenant = new Tenant(hote);
    tenant->setFocusPolicy(Qt::TabFocus);
    tenant->hide();
    tenant->membres.push_back(this);
    tenant_ = tenant;
}

QWidget* Control::widgetQt() const
{
    // Asking for the widget ends the wait, even through a const method, so a caller never gets
    // null merely because the control was waiting.
    if (attente_)
        const_cast<Control*>(this)->assurerWidget();
    return widget_;
}

bool Control::assurerWidget()
{
    if (!assurer())
        return false;
    if (!attente_)
        return widget_ != nullptr;
    // A waiting container is made first, and makes its visible children.
    QWidget* hote = conteneur_->widgetHote();
    // Tested again: asking for the host may have built the container, and this control with it as
    // one of its visible children.
    if (attente_ && hote)
        sortirAttente(hote);
    return widget_ != nullptr;
}

void Control::sortirAttente(QWidget* hote)
{
    // Cleared first, so that a call to widgetQt during the building does not come back here
    // through assurerWidget.
    attente_ = false;
    construire(hote);
    // Settings and place given during the wait were kept in the fields; they reach the new widget
    // now, before it shows.
    appliquerApparence();
    geometrieChangee();
    if (auto* tenant = dynamic_cast<Tenant*>(tenant_.data())) {
        if (widget_)
            prendrePlace(*tenant);
        // Made, it stays a member: the members made after it find it there.
        finirTenant(tenant, false);
    }
    if (widget_)
        widget_->setVisible(visible_);
    auto* interieur = dynamic_cast<Conteneur*>(this);
    QWidget* hoteEnfants = interieur ? interieur->widgetHote() : nullptr;
    if (!hoteEnfants)
        return;
    // The children in their order: made when they show (after the design),
    // else given their stand-ins.
    const Form* f = form();
    const bool conception = f && f->enChargement();
    // A copy, so that building the children cannot disturb the walk if the list changes.
    const std::vector<Control*> enfants = interieur->enfants();
    for (Control* enfant : enfants) {
        if (!enfant->attente_)
            continue;
        if (!conception && enfant->montre())
            enfant->sortirAttente(hoteEnfants);
        else if (!enfant->tenant_)
            enfant->poserTenant(hoteEnfants);
    }
    interieur->repeindre();
}

// The members of a stand-in made so far stand right under it, in their
// order: the widget goes under the first of them that comes after it (else
// under the stand-in), and after the last made before it that takes the
// focus in the tab order (else after the stand-in).
void Control::prendrePlace(Tenant& tenant)
{
    const std::vector<Control*>& m = tenant.membres;
    const auto moi = std::find(m.begin(), m.end(), this);
    QWidget* dessus = &tenant;
    const QObjectList& freres = tenant.parentWidget()->children();
    for (qsizetype k = freres.indexOf(&tenant) - 1; k >= 0; --k) {
        auto* w = qobject_cast<QWidget*>(freres[k]);
        const auto membre =
            std::find_if(m.begin(), m.end(), [w](Control* c) { return w && c->widget_ == w; });
        if (membre == m.end() || membre < moi)
            break;
        dessus = w;
    }
    QWidget* avant = &tenant;
    for (auto it = m.begin(); it != moi; ++it)
        if (!(*it)->attente_ && (*it)->widget_ && (*it)->widget_->focusPolicy() != Qt::NoFocus)
            avant = (*it)->widget_;
    widget_->stackUnder(dessus);
    QWidget::setTabOrder(avant, widget_);
}

bool Control::montre() const
{
    // Reads the visible_ fields rather than Qt's state, as the widgets may not exist yet. The
    // climb ends at the first container that is not itself a control.
    if (!visible_)
        return false;
    for (Conteneur* c = conteneur_; c;) {
        auto* controle = dynamic_cast<Control*>(c);
        if (!controle)
            break;
        if (!controle->visible_)
            return false;
        c = controle->conteneur_;
    }
    return true;
}

void Control::montrerEnAttente()
{
    auto* interieur = dynamic_cast<Conteneur*>(this);
    if (!interieur)
        return;
    const std::vector<Control*> enfants = interieur->enfants();
    for (Control* enfant : enfants) {
        // A hidden child ends the descent: what it holds is made when setVisible shows that child.
        if (!enfant->visible_ || !enfant->cree_)
            continue;
        if (enfant->attente_)
            enfant->assurerWidget(); // with its own waiting children
        else
            enfant->montrerEnAttente();
    }
}

void Control::finConception()
{
    // In a container that still waits the control is left alone: the container builds its visible
    // children when its own turn comes.
    if (attente_ && montre() && !conteneur_->hoteEnAttente())
        assurerWidget();
}

void Control::suivreNouveauxEnfants()
{
    // Children added to the widget after construire have no filter yet; without this their events
    // would not reach the control.
    if (relais_ && widget_)
        relais_->suivre(widget_);
}

void Control::creerInterieur()
{
    auto* interieur = dynamic_cast<Conteneur*>(this);
    if (!interieur || !exists())
        return;
    const std::vector<Control*> enfants = interieur->enfants();
    for (Control* enfant : enfants) {
        if (!enfant->exists())
            enfant->creer();
        enfant->creerInterieur();
    }
}

void Control::detruire()
{
    if (!cree_)
        return;
    // Cleared before liberer and the repaint below, which so find a control that no longer exists.
    cree_ = false;
    attente_ = false;
    lacherTenant(tenant_, this, false);
    liberer();
    if (relais_) {
        // The widget outlives this call; cut off here, the relay passes no more of its events to
        // the control.
        relais_->controle = nullptr;
        relais_ = nullptr;
    }
    if (widget_) {
        // Deleted later: the widget may be inside one of its own event
        // handlers. Silent from now on: its signals reach no control.
        faireTaire(widget_);
        widget_->hide();
        widget_->deleteLater();
        widget_ = nullptr;
    }
    // For a windowless control the new area is now empty, so only the place it was last painted in
    // is repainted.
    if (auto* sf = dynamic_cast<ControlSansFenetre*>(this); sf && conteneur_)
        sf->repeindreZone();
    else if (conteneur_)
        conteneur_->repeindre();
}

void Control::copierReglages(Control& m)
{
    if (!assurer() || !m.assurer())
        return;
    tag_ = m.tag_;
    infobulle_ = m.infobulle_;
    tabStop_ = m.tabStop_;
    apparence_ = m.apparence_;
    enabled_ = m.enabled_;
    copierApparence(m);
    setPixels(m.px_);
    // The copy starts hidden, whatever the model's state; showing it is left to the caller.
    setVisible(false);
    appliquerApparence();
}

void Control::appliquerApparence()
{
    if (!widget_)
        return;
    widget_->setEnabled(enabled_);
    widget_->setFont(police_.qfont());
    // Each setter of Qt's below tells the widget again even when nothing
    // changes: only a change is made.
    if (const QString bulle = cp1252::toUnicode(infobulle_); widget_->toolTip() != bulle)
        widget_->setToolTip(bulle);
    widget_->setFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
    // A disabled control writes in the system's grey text colour.
    const RelaisControle::Palette voulue{gdi::versQColor(fond_), gdi::versQColor(encre_),
                                         gdi::versQColor(0x80000011u), widget_->palette().cacheKey(), true};
    // voulue carries the palette's present key, so equality means the same three colours and a
    // palette nobody else has touched since.
    if (!relais_ || !(relais_->palette == voulue)) {
        QPalette pal = widget_->palette();
        for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button})
            pal.setColor(r, voulue.fond);
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            pal.setColor(r, voulue.encre);
            pal.setColor(QPalette::Disabled, r, voulue.gris);
        }
        widget_->setPalette(pal);
        if (relais_) {
            relais_->palette = voulue;
            // Read after setPalette, as the palette set has a new key; with the earlier one the
            // next comparison would fail and the palette be made again.
            relais_->palette.cle = widget_->palette().cacheKey();
        }
    }
    // Framed widgets: a sunken 3-D frame, or a flat one-pixel line.
    if (auto* cadre = qobject_cast<QFrame*>(widget_); cadre && cadre->frameShape() != QFrame::NoFrame) {
        const QFrame::Shape trait = apparence_ == 0 ? QFrame::Box : QFrame::StyledPanel;
        const QFrame::Shadow ombre = apparence_ == 0 ? QFrame::Plain : QFrame::Sunken;
        if (cadre->frameShape() != trait || cadre->frameShadow() != ombre)
            cadre->setFrameStyle(trait | ombre);
        cadre->setLineWidth(1);
    }
    const int forme = formeCurseur(pointeur_);
    // Tells a cursor set on this widget from one inherited from its parent, which cursor() alone
    // does not show. A negative shape means inheriting, so a cursor of its own is then removed.
    const bool pointeurPropre = widget_->testAttribute(Qt::WA_SetCursor);
    if (forme < 0) {
        if (pointeurPropre)
            widget_->unsetCursor();
    } else if (!pointeurPropre || widget_->cursor().shape() != Qt::CursorShape(forme)) {
        widget_->setCursor(QCursor(Qt::CursorShape(forme)));
    }
}

QRect Control::pixels()
{
    assurer();
    return px_;
}

void Control::setPixels(const QRect& r)
{
    if (!assurer())
        return;
    // px_ is the reference for the geometry, and a waiting widget takes it when it is built. A
    // negative size becomes 0: a width of -5 is kept as 0.
    px_ = QRect(r.x(), r.y(), std::max(0, r.width()), std::max(0, r.height()));
    if (widget_)
        widget_->setGeometry(px_);
    geometrieChangee();
}

static const Echelle& echelleDe(Conteneur* c)
{
    // A control without a container measures in pixels. The scale is made once and stays, since a
    // reference to it is returned.
    static const Echelle pixels = [] {
        Echelle e;
        e.setMode(ScaleMode::Pixels, 0, 0);
        return e;
    }();
    return c ? c->echelleEnfants() : pixels;
}

float Control::left()
{
    if (!assurer())
        return 0;
    return float(echelleDe(conteneur_).depuisPixelX(px_.x()));
}

float Control::top()
{
    if (!assurer())
        return 0;
    return float(echelleDe(conteneur_).depuisPixelY(px_.y()));
}

float Control::width()
{
    if (!assurer())
        return 0;
    return float(echelleDe(conteneur_).longueurDepuisPixelsX(px_.width()));
}

float Control::height()
{
    if (!assurer())
        return 0;
    return float(echelleDe(conteneur_).longueurDepuisPixelsY(px_.height()));
}

void Control::move(float gauche, float haut, float largeur, float hauteur)
{
    if (!assurer())
        return;
    const Echelle& e = echelleDe(conteneur_);
    // Starting from the present rectangle, moveLeft and moveTop shift it without changing its
    // size. A negative size leaves that dimension alone, which is how setHeight, passing -1 as the
    // width, changes only the height; 0 is applied.
    QRect r = px_;
    r.moveLeft(arrondiPixels(e.versPixelX(gauche)));
    r.moveTop(arrondiPixels(e.versPixelY(haut)));
    if (largeur >= 0)
        r.setWidth(arrondiPixels(e.longueurVersPixelsX(largeur)));
    if (hauteur >= 0)
        r.setHeight(arrondiPixels(e.longueurVersPixelsY(hauteur)));
    setPixels(r);
}

void Control::setLeft(float v)
{
    move(v, top());
}
void Control::setTop(float v)
{
    move(left(), v);
}
void Control::setWidth(float v)
{
    if (v >= 0)
        move(left(), top(), v);
}
void Control::setHeight(float v)
{
    if (v >= 0)
        move(left(), top(), -1, v);
}

bool Control::visible()
{
    assurer();
    return visible_;
}

void Control::setVisible(bool v)
{
    if (!assurer())
        return;
    // Set before the tests below, as montre reads it and the widget built by assurerWidget is
    // shown from it.
    visible_ = v;
    // Shown after the design: a waiting control is made now, or the
    // waiting controls it holds that show with it.
    if (const Form* f = form(); v && f && !f->enChargement()) {
        if (attente_) {
            if (montre())
                assurerWidget();
        } else {
            montrerEnAttente();
        }
    }
    // Without a widget, a windowless control repaints its place through appliquerApparence, with
    // or without itself according to visible_.
    if (widget_)
        widget_->setVisible(v);
    else
        appliquerApparence();
}

bool Control::enabled()
{
    assurer();
    return enabled_;
}

void Control::setEnabled(bool v)
{
    if (!assurer())
        return;
    enabled_ = v;
    appliquerApparence();
}

const std::string& Control::tag()
{
    assurer();
    return tag_;
}

void Control::setTag(std::string_view t)
{
    if (assurer())
        tag_ = std::string(t);
}

const std::string& Control::toolTipText()
{
    assurer();
    return infobulle_;
}

void Control::setToolTipText(std::string_view t)
{
    if (!assurer())
        return;
    infobulle_ = std::string(t);
    appliquerApparence();
}

bool Control::tabStop()
{
    assurer();
    return tabStop_;
}

void Control::setTabStop(bool v)
{
    if (!assurer())
        return;
    tabStop_ = v;
    appliquerApparence();
}

int Control::mousePointer()
{
    assurer();
    return pointeur_;
}

int Control::appearance()
{
    assurer();
    return apparence_;
}

void Control::setAppearance(int v)
{
    if (!assurer() || v < 0 || v > 1)
        return;
    apparence_ = v;
    appliquerApparence();
}

void Control::setFont(const Font& f)
{
    if (assurer())
        police_ = f;
}

void Control::zorder(int position)
{
    if (!assurer())
        return;
    if (attente_)
        assurerWidget();
    if (widget_) {
        if (position == 0)
            widget_->raise();
        else
            widget_->lower();
    } else if (auto* sf = dynamic_cast<ControlSansFenetre*>(this)) {
        conteneur_->placerDevant(sf, position == 0);
    }
}

void Control::setFocus()
{
    // A waiting control that is disabled or hidden could not take the focus, so it is not built
    // for this.
    if (assurer() && attente_ && enabled_ && visible_)
        assurerWidget();
    if (assurer() && widget_ && enabled_ && visible_)
        widget_->setFocus(Qt::OtherFocusReason);
}

void Control::setRegion(const gdi::Region& r)
{
    if (!assurerWidget())
        return;
    // An empty region takes the mask away: the whole control shows, not nothing. A control without
    // a widget never gets this far.
    if (r.vide())
        widget_->clearMask();
    else
        widget_->setMask(r.qregion());
}

void Control::refresh()
{
    if (!assurer())
        return;
    if (widget_)
        widget_->update();
    else if (auto* sf = dynamic_cast<ControlSansFenetre*>(this))
        sf->repeindreZone();
    else
        conteneur_->repeindre();
}

int Control::boutonSouris(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return vbLeftButton;
    case Qt::RightButton:
        return vbRightButton;
    case Qt::MiddleButton:
        return vbMiddleButton;
    default:
        return 0;
    }
}

int Control::boutonsSouris(Qt::MouseButtons b)
{
    int r = 0;
    if (b & Qt::LeftButton)
        r |= vbLeftButton;
    if (b & Qt::RightButton)
        r |= vbRightButton;
    if (b & Qt::MiddleButton)
        r |= vbMiddleButton;
    return r;
}

int Control::etatMaj(Qt::KeyboardModifiers m)
{
    int r = 0;
    if (m & Qt::ShiftModifier)
        r |= vbShiftMask;
    if (m & Qt::ControlModifier)
        r |= vbCtrlMask;
    if (m & Qt::AltModifier)
        r |= vbAltMask;
    return r;
}

int Control::codeTouche(const QKeyEvent* ke)
{
    const int k = ke->key();
    // Qt's codes for letters and digits are their upper-case ASCII values, which are also the
    // virtual key codes returned here.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k; // the same codes
    // F1 gives 112 and the others follow, so F5 gives 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        break;
    }
    const QString t = ke->text();
    // Any other key takes the code-page byte of its character, in upper case. Without a single
    // character in its text the code is 0.
    if (t.size() == 1) {
        const std::string b = cp1252::fromUnicode(t);
        if (!b.empty())
            return static_cast<unsigned char>(cp1252::upper(b[0]));
    }
    return 0;
}

QPointF Control::positionSouris(QPoint px)
{
    const Echelle& e = echelleDe(conteneur_);
    // The point is relative to the control's own corner, so it is converted as a length, in the
    // container's units.
    return QPointF(e.longueurDepuisPixelsX(px.x()), e.longueurDepuisPixelsY(px.y()));
}

void Control::leverSouris(Event<int, int, float, float>& ev, QMouseEvent* me)
{
    // The event may have come to a widget inside the control, so the point is remade from the
    // screen position. A windowless control gets its container's coordinates instead: with its
    // corner at (40, 10), a mouse at (45, 12) gives (5, 2).
    QPoint local = me->position().toPoint();
    if (widget_)
        local = widget_->mapFromGlobal(me->globalPosition().toPoint());
    else
        local -= px_.topLeft();
    const QPointF p = positionSouris(local);
    // A press or release names the one button that changed, a move adds up those held: left and
    // right held give both bits, while releasing the left one gives vbLeftButton alone.
    const int bouton =
        me->type() == QEvent::MouseMove ? boutonsSouris(me->buttons()) : boutonSouris(me->button());
    ev.raise(bouton, etatMaj(me->modifiers()), float(p.x()), float(p.y()));
}

void Control::leverEvenementsSouris(QMouseEvent* me, const std::function<bool()>& dedans)
{
    switch (me->type()) {
    case QEvent::MouseButtonPress:
        apresDouble_ = false;
        leverSouris(onMouseDown, me);
        break;
    case QEvent::MouseButtonDblClick:
        // Qt sends a double click as press, release, double click, release. That raises MouseDown,
        // MouseUp, Click, DblClick, MouseUp, and this flag stops the second Click.
        apresDouble_ = true;
        onDblClick.raise();
        break;
    case QEvent::MouseButtonRelease:
        // dedans is asked after the MouseUp handlers have run, so a control that one of them
        // unloaded raises no Click.
        leverSouris(onMouseUp, me);
        // The release that ends a double click raises no second Click.
        if (!std::exchange(apresDouble_, false) && dedans())
            onClick.raise();
        break;
    case QEvent::MouseMove:
        leverSouris(onMouseMove, me);
        break;
    default:
        break;
    }
}

bool Control::leverToucheAppuyee(QKeyEvent* ke)
{
    Form* f = form();
    int code = codeTouche(ke);
    const int maj = etatMaj(ke->modifiers());
    // With key preview the form's handlers come first and share the variable with the control's,
    // so a code they change is the one the control sees. Setting it to 0 ends the key here, unless
    // the key had no code to begin with.
    if (f && f->keyPreview()) {
        f->onKeyDown.raise(code, maj);
        // The form took the key for itself: it goes no further, neither to
        // this control nor, ignored by it, up to the controls holding it.
        if (code == 0 && codeTouche(ke) != 0)
            return true;
    }
    onKeyDown.raise(code, maj);
    const QString t = ke->text();
    // Keys without a character, such as the arrows, raise no KeyPress and go on to the widget.
    if (t.size() != 1)
        return false;
    const std::string b = cp1252::fromUnicode(t);
    int ascii = static_cast<unsigned char>(b[0]);
    if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)
        ascii = 13;
    const int avant = ascii;
    if (f && f->keyPreview())
        f->onKeyPress.raise(ascii);
    onKeyPress.raise(ascii);
    // A handler that sets the character to 0 swallows the key: true stops it in the relay, before
    // the widget.
    if (ascii == 0)
        return true;
    if (ascii != avant && widget_) {
        // Another character replaces the typed one.
        const QString nouveau = cp1252::toUnicode(std::string(1, char(ascii)));
        // The typed key is stopped and one carrying only the new text is sent: if a handler turns
        // 97 into 65, the widget receives A.
        QKeyEvent remplacant(QEvent::KeyPress, 0, ke->modifiers(), nouveau);
        // The replacement goes through the same filter; with the relay left on, it would raise
        // KeyDown and KeyPress a second time.
        if (relais_)
            relais_->controle = nullptr;
        QCoreApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : widget_,
                                    &remplacant);
        // Tested again, as the control may have been unloaded by what the key set off, and its
        // relay dropped.
        if (relais_)
            relais_->controle = this;
        return true;
    }
    return false;
}

void Control::leverToucheRelachee(QKeyEvent* ke)
{
    Form* f = form();
    int code = codeTouche(ke);
    const int maj = etatMaj(ke->modifiers());
    if (f && f->keyPreview())
        f->onKeyUp.raise(code, maj);
    onKeyUp.raise(code, maj);
}

bool Control::evenementWidget(QEvent* e)
{
    // The result tells Qt whether to stop the event. Only a swallowed or replaced key gives true;
    // the rest goes on to the widget, whose own signals give CheckBox and CommandButton their
    // Click.
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        leverSouris(onMouseDown, static_cast<QMouseEvent*>(e));
        return false;
    case QEvent::MouseButtonDblClick:
        if (recoitDblClick())
            onDblClick.raise();
        else
            leverSouris(onMouseDown, static_cast<QMouseEvent*>(e));
        return false;
    case QEvent::MouseButtonRelease:
        leverSouris(onMouseUp, static_cast<QMouseEvent*>(e));
        return false;
    case QEvent::MouseMove:
        leverSouris(onMouseMove, static_cast<QMouseEvent*>(e));
        return false;
    case QEvent::KeyPress: {
        return leverToucheAppuyee(static_cast<QKeyEvent*>(e));
    }
    case QEvent::KeyRelease:
        // A key held down repeats KeyDown and KeyPress, but raises KeyUp only when it is really
        // let go.
        if (!static_cast<QKeyEvent*>(e)->isAutoRepeat())
            leverToucheRelachee(static_cast<QKeyEvent*>(e));
        return false;
    case QEvent::FocusIn:
        onGotFocus.raise();
        return false;
    case QEvent::FocusOut:
        onLostFocus.raise();
        return false;
    default:
        return false;
    }
}

void ControlSansFenetre::repeindreZone()
{
    // peint_ remembers where the control was last painted, since px_ has already changed when
    // geometrieChangee leads here. Both places are repainted; a hidden control has an empty new
    // one, so its image is only wiped.
    const QRect ancien = peint_;
    peint_ = exists() && visible_ ? etendue() : QRect();
    if (container())
        container()->repeindre(ancien, peint_);
}

void ControlSansFenetre::appliquerApparence()
{
    repeindreZone();
}

void ControlSansFenetre::geometrieChangee()
{
    repeindreZone();
}

void ControlSansFenetre::sourisDuConteneur(QMouseEvent* me)
{
    // The point is in the container's coordinates, like px_. A button let go outside the control
    // raises MouseUp but no Click.
    leverEvenementsSouris(me, [&] { return exists() && px_.contains(me->position().toPoint()); });
}

// Values without a case here, 0 and 4 among them, give -1, on which appliquerApparence lets the
// widget inherit its parent's cursor.
int formeCurseur(int mousePointer)
{
    switch (mousePointer) {
    case 1:
        return Qt::ArrowCursor;
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
    case 15:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    case 99:
        return Qt::PointingHandCursor;
    default:
        return -1;
    }
}

} // namespace forms
