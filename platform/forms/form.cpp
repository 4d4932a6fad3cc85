#include "platform/forms/form.h"

#include "platform/forms/application.h"
#include "platform/forms/cadre.h"
#include "platform/forms/control.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/menu.h"
#include "platform/forms/style_application.h"
#include "platform/forms/widget_hote.h"
#include "platform/text/cp1252.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace forms
{

// The top-level window of a form.
class FenetreForm : public QWidget
{
public:
    explicit FenetreForm(Form* f) : form(f) { setAttribute(Qt::WA_DeleteOnClose, false); }
    Form* form;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        if (form)
            form->fermetureDemandee(vbFormControlMenu);
    }
    void changeEvent(QEvent* e) override
    {
        QWidget::changeEvent(e);
        if (form && e->type() == QEvent::ActivationChange)
            form->evenementFenetre(isActiveWindow() ? 1 : 0);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        if (form)
            form->evenementFenetre(2);
    }
    // Keys reach the form itself only when no control has the focus (a key
    // a control leaves unused must not come to the form a second time).
    void keyPressEvent(QKeyEvent* e) override
    {
        if (form && !controleAuFocus())
            form->touche(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (form && !controleAuFocus())
            form->touche(e);
    }
    bool controleAuFocus() const
    {
        QWidget* f = QApplication::focusWidget();
        return f && f != this && f != form->widgetHote();
    }
};

Form::Form(std::string nom) : Apparence(0x8000000Fu, 0x80000012u), nom_(std::move(nom)), titre_(nom_)
{
    suivrePolice();
}

Form::~Form()
{
    detruit_ = true;
    vie_.reset();
    // The windows of the forms it owns go first, the way its own goes
    // (without events): they are children of its window.
    detruirePossedes();
    prendreProprietaire(nullptr);
    for (ControlArrayBase* t : tableaux_)
        t->formeDetruite();
    if (boucleModale_)
        boucleModale_->quit();
    if (fenetre_) {
        fenetre_->form = nullptr;
        interieur_->oublier();
        if (QCoreApplication::instance())
            delete fenetre_;
        fenetre_ = nullptr;
    }
}

QWidget* Form::fenetreQt() const
{
    return fenetre_;
}

Form* Form::deFenetre(const QWidget* fenetre)
{
    const auto* f = dynamic_cast<const FenetreForm*>(fenetre);
    return f ? f->form : nullptr;
}

QWidget* Form::widgetHote() const
{
    return interieur_;
}

bool Form::assurerCharge()
{
    if (charge_)
        return true;
    return load();
}

void Form::inscrireControle(Control* c)
{
    tous_.push_back(c);
}

void Form::desinscrireControle(Control* c)
{
    tous_.erase(std::remove(tous_.begin(), tous_.end(), c), tous_.end());
}

void Form::inscrireTableau(ControlArrayBase* t)
{
    tableaux_.push_back(t);
}

void Form::desinscrireTableau(ControlArrayBase* t)
{
    tableaux_.erase(std::remove(tableaux_.begin(), tableaux_.end(), t), tableaux_.end());
}

void Form::appliquerDrapeaux()
{
    if (!fenetre_)
        return;
    Qt::WindowFlags f = Qt::Window;
    if (bordure_ == 3)
        f = Qt::Dialog;
    if (bordure_ == 4 || bordure_ == 5 || !barreTaches_)
        f = Qt::Tool;
    if (bordure_ == 0 || cadre_)
        f |= Qt::FramelessWindowHint;
    if (auDessus_)
        f |= Qt::WindowStaysOnTopHint;
    QWidget* parent = proprietaire_ && proprietaire_->fenetre_ ? proprietaire_->fenetre_ : nullptr;
    const bool visible = fenetre_->isVisible();
    const QRect geo = fenetre_->geometry();
    if (fenetre_->parentWidget() != parent || fenetre_->windowFlags() != f) {
        fenetre_->setParent(parent, f);
        fenetre_->setGeometry(geo);
        if (visible)
            fenetre_->show();
    }
}

// The title the window manager shows: the caption, or the application's
// name for a form whose caption was never given (it still reads as the
// form's own name, which means nothing to a person) or is empty.
static QString titreFenetre(const std::string& titre, const std::string& nom)
{
    if (titre.empty() || titre == nom)
        return QCoreApplication::applicationName();
    return cp1252::toUnicode(titre);
}

bool Form::load()
{
    if (charge_)
        return true;
    if (detruit_ || chargement_ || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    chargement_ = true;
    installerStyleApplication();
    fenetre_ = new FenetreForm(this);
    fenetre_->setWindowTitle(titreFenetre(titre_, nom_));
    // The form's name stays on the window for whoever looks for it (X's
    // WM_WINDOW_ROLE): the title is for people.
    fenetre_->setWindowRole(QString::fromStdString(nom_));
    interieur_ = new WidgetHote(this, fenetre_);
    interieur_->rappels.peindreFond = [this](QPainter& p) { peindreSurface(p); };
    interieur_->rappels.evenement = [this](QEvent* e) { return sourisForm(e); };
    interieur_->rappels.redimensionne = [this] { tailleChangee(); };
    // A new form: 4800 by 3600 twips, centred.
    fenetre_->resize(4800 / TWIPS_PAR_PIXEL, 3600 / TWIPS_PAR_PIXEL);
    placerInterieur();
    reinitialiserApparence(0x8000000Fu, 0x80000012u);
    bordure_ = 2;
    barreTaches_ = true;
    apercuTouches_ = false;
    auDessus_ = false;
    montreUneFois_ = false;
    positionChoisie_ = false;
    actif_ = false;
    echelle_ = Echelle();
    charge_ = true;
    initialiserSurface(encre_, 1);
    appliquerDrapeaux();
    // The controls, in the order they were declared (containers first).
    const auto controles = tous_;
    for (Control* c : controles)
        c->creer();
    for (ControlArrayBase* t : tableaux_)
        t->formeChargee();
    try {
        concevoir();
    } catch (...) {
    }
    chargement_ = false;
    // The controls left visible by the design are made now, in their order.
    for (Control* c : std::vector<Control*>(tous_))
        c->finConception();
    menusChanges();
    derniereTaille_ = tailleInterieure();
    onLoad.raise();
    return charge_;
}

void Form::show(int modalite, Form* proprietaire)
{
    if (!assurerCharge() || !fenetre_)
        return;
    if (modalite == Modal && fenetre_->isVisible())
        return; // already shown: it cannot become modal
    if (proprietaire && proprietaire != this) {
        prendreProprietaire(proprietaire);
        appliquerDrapeaux();
    }
    modal_ = modalite == Modal;
    fenetre_->setWindowModality(modal_ ? Qt::ApplicationModal : Qt::NonModal);
    if (!montreUneFois_) {
        // Centred on the owner or the screen at the first show.
        QRect zone = proprietaire_ && proprietaire_->fenetre_ ? proprietaire_->fenetre_->geometry()
                                                              : QGuiApplication::primaryScreen()->geometry();
        if (!positionChoisie_)
            fenetre_->move(zone.x() + (zone.width() - fenetre_->width()) / 2,
                           zone.y() + (zone.height() - fenetre_->height()) / 2);
    }
    fenetre_->show();
    fenetre_->raise();
    fenetre_->activateWindow();
    if (!montreUneFois_) {
        montreUneFois_ = true;
        derniereTaille_ = tailleInterieure();
        onResize.raise();
    }
    if (charge_ && !actif_) {
        actif_ = true;
        onActivate.raise();
    }
    if (!modal_ || !charge_ || !fenetre_ || !fenetre_->isVisible())
        return;
    QEventLoop boucle;
    QEventLoop* precedente = std::exchange(boucleModale_, &boucle);
    auto vivante = jetonVie();
    // Quits with the application too.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &boucle,
                     &QEventLoop::quit);
    boucle.exec();
    if (vivante.expired())
        return;
    boucleModale_ = precedente;
    modal_ = false;
    if (fenetre_)
        fenetre_->setWindowModality(Qt::NonModal);
}

void Form::hide()
{
    if (!charge_ || !fenetre_)
        return;
    fenetre_->hide();
    actif_ = false;
    if (boucleModale_)
        boucleModale_->quit();
}

bool Form::visible() const
{
    return charge_ && fenetre_ && fenetre_->isVisible();
}

void Form::setVisible(bool v)
{
    if (v)
        show();
    else
        hide();
}

bool Form::fermetureDemandee(int mode)
{
    // Asked once: an unload from the handlers of a form it owns, unloaded
    // on its way out, is no second question.
    if (!charge_ || dechargement_ || possedesPartent_)
        return false;
    auto vivante = jetonVie();
    const bool avant = std::exchange(fermeture_, true);
    int annuler = 0;
    onQueryUnload.raise(annuler, mode);
    if (vivante.expired())
        return false;
    if (annuler == 0 && charge_)
        onUnload.raise(annuler);
    if (vivante.expired())
        return false;
    const bool part = annuler == 0 && charge_ && dechargerPossedes();
    if (vivante.expired())
        return false;
    fermeture_ = avant;
    if (!part || !charge_)
        return false;
    detruireFenetre();
    return true;
}

bool Form::unload()
{
    if (!charge_)
        return true;
    if (chargement_) {
        // Unloaded from its own Load: the load ends at once, the form is not shown.
        int annuler = 0;
        onQueryUnload.raise(annuler, int(vbFormCode));
        if (annuler)
            return false;
        onUnload.raise(annuler);
        if (annuler || !dechargerPossedes())
            return false;
        detruireFenetre();
        return true;
    }
    return fermetureDemandee(vbFormCode);
}

// The forms this one owns unload before it, each by its own unload: false
// when one stays loaded (it cancelled) or this form went meanwhile.
bool Form::dechargerPossedes()
{
    auto vivante = jetonVie();
    const bool avant = std::exchange(possedesPartent_, true);
    bool partis = true;
    while (partis && !possedes_.empty()) {
        Form* f = possedes_.front();
        // One on its way already (its own handlers unload its owner) ends
        // its unload by itself, its window taken out of this one's.
        if (f->fermeture_ || f->dechargement_) {
            f->seDetacher();
            continue;
        }
        // Judged by what is left: a form may refuse and go by another road
        // (its QueryUnload cancels and closes it otherwise).
        f->unload();
        if (vivante.expired())
            return false;
        if (!possedes_.empty() && possedes_.front() == f) {
            if (f->charge_)
                partis = false; // it stays loaded, over its owner
            else
                f->seDetacher();
        }
    }
    possedesPartent_ = avant;
    return partis;
}

void Form::prendreProprietaire(Form* proprietaire)
{
    if (proprietaire_ == proprietaire)
        return;
    if (proprietaire_)
        std::erase(proprietaire_->possedes_, this);
    proprietaire_ = proprietaire;
    if (proprietaire_)
        proprietaire_->possedes_.push_back(this);
}

// The forms this one owns drop their windows as it drops its own, those on
// their way out already (or while this one has no window to take theirs)
// left standing alone.
void Form::detruirePossedes()
{
    for (Form* f : std::vector<Form*>(possedes_)) {
        if (!fenetre_ || !QCoreApplication::instance() || f->fermeture_ || f->dechargement_)
            f->seDetacher();
        else
            f->detruireFenetre();
    }
}

// No longer owned: its window, if any, becomes a window of its own.
void Form::seDetacher()
{
    prendreProprietaire(nullptr);
    if (fenetre_ && QCoreApplication::instance())
        appliquerDrapeaux();
}

void Form::detruireFenetre()
{
    dechargement_ = true;
    auto vivante = jetonVie();
    if (fenetre_)
        fenetre_->hide();
    // Members loaded at run time go; the others drop their windows.
    for (ControlArrayBase* t : tableaux_)
        t->formeDechargee();
    const auto controles = tous_;
    for (auto it = controles.rbegin(); it != controles.rend(); ++it)
        (*it)->detruire();
    if (vivante.expired())
        return;
    charge_ = false;
    actif_ = false;
    montreUneFois_ = false;
    // Forms it still owns (it is being destroyed, or they were shown over
    // it on its way out) lose their windows with it, without events.
    detruirePossedes();
    if (vivante.expired())
        return;
    if (fenetre_) {
        fenetre_->form = nullptr;
        interieur_->oublier();
        fenetre_->deleteLater();
    }
    fenetre_ = nullptr;
    interieur_ = nullptr;
    libererSurface();
    menus_ = nullptr;
    cadre_ = nullptr;
    prendreProprietaire(nullptr);
    dechargement_ = false;
    if (boucleModale_)
        boucleModale_->quit();
}

void Form::evenementFenetre(int type)
{
    if (!charge_ || chargement_)
        return;
    if (type == 1 && !actif_ && montreUneFois_) {
        actif_ = true;
        onActivate.raise();
    } else if (type == 0 && actif_) {
        actif_ = false;
        onDeactivate.raise();
    } else if (type == 2) {
        placerInterieur();
    }
}

void Form::placerInterieur()
{
    if (!fenetre_ || !interieur_)
        return;
    int haut = 0;
    if (!cadre_ && menus_ && menus_->isVisibleTo(fenetre_)) {
        haut = menus_->sizeHint().height();
        menus_->setGeometry(0, 0, fenetre_->width(), haut);
    }
    const QMargins m = cadre_ ? cadre_->margesCadre() : QMargins();
    interieur_->setGeometry(m.left(), m.top() + haut, std::max(0, fenetre_->width() - m.left() - m.right()),
                            std::max(0, fenetre_->height() - haut - m.top() - m.bottom()));
    // A hidden window gets its resize event only when shown: follow at once.
    tailleChangee();
}

void Form::tailleChangee()
{
    if (!charge_)
        return;
    ajusterSurface();
    const QSize t = tailleInterieure();
    if (t == derniereTaille_ || chargement_ || !montreUneFois_)
        return;
    derniereTaille_ = t;
    onResize.raise();
}

QSize Form::tailleInterieure()
{
    return interieur_ ? interieur_->size() : QSize();
}

void Form::repeindreSurface()
{
    if (interieur_)
        interieur_->update();
}

namespace
{
// The key and mouse codes of the controls, for the form's own events.
struct CodesControle : Control {
    using Control::boutonSouris;
    using Control::boutonsSouris;
    using Control::codeTouche;
    using Control::etatMaj;
};
} // namespace

bool Form::sourisForm(QEvent* e)
{
    auto* me = static_cast<QMouseEvent*>(e);
    const QPointF p(echelle_.depuisPixelX(me->position().x()), echelle_.depuisPixelY(me->position().y()));
    const int maj = CodesControle::etatMaj(me->modifiers());
    auto bouton = &CodesControle::boutonSouris;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        apresDouble_ = false;
        onMouseDown.raise(bouton(me->button()), maj, float(p.x()), float(p.y()));
        break;
    case QEvent::MouseButtonDblClick:
        apresDouble_ = true;
        onDblClick.raise();
        break;
    case QEvent::MouseButtonRelease:
        onMouseUp.raise(bouton(me->button()), maj, float(p.x()), float(p.y()));
        if (!std::exchange(apresDouble_, false) && charge_ && interieur_ &&
            interieur_->rect().contains(me->position().toPoint()))
            onClick.raise();
        break;
    case QEvent::MouseMove:
        onMouseMove.raise(CodesControle::boutonsSouris(me->buttons()), maj, float(p.x()), float(p.y()));
        break;
    default:
        break;
    }
    return true;
}

void Form::touche(QEvent* e)
{
    auto* ke = static_cast<QKeyEvent*>(e);
    int code = CodesControle::codeTouche(ke);
    const int maj = CodesControle::etatMaj(ke->modifiers());
    if (e->type() == QEvent::KeyPress) {
        onKeyDown.raise(code, maj);
        const std::string b = cp1252::fromUnicode(ke->text());
        if (b.size() == 1) {
            int ascii = static_cast<unsigned char>(b[0]);
            onKeyPress.raise(ascii);
        }
    } else if (!ke->isAutoRepeat()) {
        onKeyUp.raise(code, maj);
    }
}

std::string Form::caption()
{
    assurerCharge();
    return titre_;
}

void Form::setCaption(std::string_view c)
{
    if (!assurerCharge())
        return;
    titre_ = std::string(c);
    fenetre_->setWindowTitle(titreFenetre(titre_, nom_));
}

static float enTwips(int pixels)
{
    return float(pixels * TWIPS_PAR_PIXEL);
}
static int enPixels(float twips)
{
    return arrondiPixels(double(twips) / TWIPS_PAR_PIXEL);
}

float Form::left()
{
    return assurerCharge() ? enTwips(fenetre_->frameGeometry().x()) : 0;
}
float Form::top()
{
    return assurerCharge() ? enTwips(fenetre_->frameGeometry().y()) : 0;
}
float Form::width()
{
    return assurerCharge() ? enTwips(fenetre_->frameGeometry().width()) : 0;
}
float Form::height()
{
    return assurerCharge() ? enTwips(fenetre_->frameGeometry().height()) : 0;
}

void Form::move(float gauche, float haut, float largeur, float hauteur)
{
    if (!assurerCharge())
        return;
    const QRect cadre = fenetre_->frameGeometry(), g = fenetre_->geometry();
    const int bordsL = cadre.width() - g.width(), bordsH = cadre.height() - g.height();
    positionChoisie_ = true;
    fenetre_->move(enPixels(gauche), enPixels(haut));
    QSize t = g.size();
    if (largeur >= 0)
        t.setWidth(std::max(1, enPixels(largeur) - bordsL));
    if (hauteur >= 0)
        t.setHeight(std::max(1, enPixels(hauteur) - bordsH));
    fenetre_->resize(t);
    placerInterieur();
}

void Form::setLeft(float v)
{
    move(v, top());
}
void Form::setTop(float v)
{
    move(left(), v);
}
void Form::setWidth(float v)
{
    move(left(), top(), v);
}
void Form::setHeight(float v)
{
    move(left(), top(), -1, v);
}

int Form::windowState()
{
    if (!assurerCharge())
        return 0;
    if (cadre_ && cadre_->etatCadre() >= 0)
        return cadre_->etatCadre();
    const auto s = fenetre_->windowState();
    return (s & Qt::WindowMinimized) ? 1 : (s & Qt::WindowMaximized) ? 2 : 0;
}

void Form::setWindowState(int etat)
{
    if (!assurerCharge())
        return;
    if (cadre_ && cadre_->demanderEtat(etat))
        return;
    fenetre_->setWindowState(etat == 1   ? Qt::WindowMinimized
                             : etat == 2 ? Qt::WindowMaximized
                                         : Qt::WindowNoState);
}

void Form::setBorderStyle(int style)
{
    if (!assurerCharge() || style < 0 || style > 5)
        return;
    bordure_ = style;
    appliquerDrapeaux();
}

void Form::setShowInTaskbar(bool v)
{
    if (!assurerCharge())
        return;
    barreTaches_ = v;
    appliquerDrapeaux();
}

bool Form::enabled()
{
    return assurerCharge() && fenetre_->isEnabled();
}

void Form::setEnabled(bool v)
{
    if (assurerCharge())
        fenetre_->setEnabled(v);
}

void Form::setTopmost(bool v)
{
    if (!assurerCharge())
        return;
    auDessus_ = v;
    appliquerDrapeaux();
}

void Form::setRegion(const gdi::Region& r)
{
    if (!assurerCharge())
        return;
    if (r.vide())
        fenetre_->clearMask();
    else
        fenetre_->setMask(r.qregion());
}

void Form::montrerApparence(Changement quoi)
{
    switch (quoi) {
    case Changement::Fond:
        synchroniserDc();
        effacerFond();
        return;
    case Changement::Encre:
        synchroniserDc();
        return;
    case Changement::Police:
        if (charge_ && fenetre_)
            fenetre_->setFont(police_.qfont());
        synchroniserDc();
        return;
    case Changement::Pointeur: {
        const int forme = formeCurseur(pointeur_);
        if (forme < 0)
            fenetre_->unsetCursor();
        else
            fenetre_->setCursor(QCursor(Qt::CursorShape(forme)));
        return;
    }
    }
}

void Form::setFocus()
{
    if (assurerCharge() && fenetre_->isVisible())
        fenetre_->activateWindow();
}

void Form::zorder(int position)
{
    if (!assurerCharge())
        return;
    if (position == 0)
        fenetre_->raise();
    else
        fenetre_->lower();
}

QMenuBar* Form::barreMenus()
{
    if (!fenetre_)
        return nullptr;
    for (Control* c : std::vector<Control*>(tous_))
        if (auto* m = dynamic_cast<Menu*>(c))
            m->ouvrir();
    return barreMenusNue();
}

QMenuBar* Form::barreMenusNue()
{
    if (!fenetre_)
        return nullptr;
    if (!menus_) {
        menus_ = new QMenuBar(fenetre_);
        menus_->setNativeMenuBar(false);
        menus_->hide();
    }
    return menus_;
}

void Form::menusChanges()
{
    // During the load the bar waits for the design's last word (the load
    // sets it once at its end): a bar shown for a moment measured its
    // menus in the default font, which it read for nothing.
    if (!menus_ || chargement_)
        return;
    menus_->setVisible(aDesMenus() && !cadre_);
    placerInterieur();
    if (cadre_ && fenetre_)
        fenetre_->update();
}

bool Form::aDesMenus() const
{
    if (!menus_)
        return false;
    for (QAction* a : menus_->actions())
        if (a->isVisible())
            return true;
    return false;
}

void Form::setCadre(CadreDessine* cadre)
{
    if (!assurerCharge() || cadre_ == cadre)
        return;
    cadre_ = cadre;
    appliquerDrapeaux();
    if (menus_)
        menus_->setVisible(aDesMenus() && !cadre_);
    placerInterieur();
    fenetre_->update();
}

void Form::cadreChange()
{
    placerInterieur();
    if (fenetre_)
        fenetre_->update();
}

void Form::popupMenu(Menu& menu)
{
    if (!assurerCharge())
        return;
    if (QMenu* m = menu.sousMenu())
        m->exec(QCursor::pos());
}

void Form::popupMenu(Menu& menu, float x, float y)
{
    if (!assurerCharge())
        return;
    if (QMenu* m = menu.sousMenu())
        m->exec(interieur_->mapToGlobal(
            QPoint(arrondiPixels(echelle_.versPixelX(x)), arrondiPixels(echelle_.versPixelY(y)))));
}

} // namespace forms
