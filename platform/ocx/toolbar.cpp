/*
 * Keeps a row of buttons as plain records in boutons_ and shows them as tool buttons on a Qt tool
 * bar inside a frame. add, remove, clear and setButtons edit the records and then call
 * montrerTout, which rebuilds the whole row; montrerBouton refreshes a single button in place.
 * Records, widgets and bar actions sit in three parallel vectors, so index n - 1 names the same
 * button in each. After either kind of refresh, ajuster measures the widgets and sets the
 * control's height.
 */
#include "platform/ocx/toolbar.h"

#include "platform/text/cp1252.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace ocx
{

// Forgets the widgets without deleting them. The records go too, but source_, style_, alignement_
// and bordure_ keep their values for the next construction.
void Toolbar::reinitialiser()
{
    cadre_ = nullptr;
    barre_ = nullptr;
    outils_.clear();
    places_.clear();
    boutons_.clear();
}

QWidget* Toolbar::construireWidget(QWidget* parent)
{
    cadre_ = new QFrame(parent);
    cadre_->setAutoFillBackground(true);
    auto* couche = new QHBoxLayout(cadre_);
    couche->setContentsMargins(1, 1, 1, 1);
    couche->setSpacing(0);
    barre_ = new QToolBar(cadre_);
    barre_->setMovable(false);
    barre_->setFloatable(false);
    barre_->setAutoFillBackground(false);
    couche->addWidget(barre_);
    couche->addStretch(1);
    // Both pointers must be set by now: the frame and height work behind these two calls is
    // skipped while they are null.
    setBorderStyle(bordure_);
    montrerTout();
    return cadre_;
}

void Toolbar::appliquerApparence()
{
    Control::appliquerApparence();
    if (!cadre_)
        return;
    if (bordure_ == 0) {
        cadre_->setFrameShape(QFrame::NoFrame);
    } else {
        cadre_->setFrameShape(QFrame::Panel);
        cadre_->setFrameShadow(appearance() == 0 ? QFrame::Plain : QFrame::Raised);
        cadre_->setLineWidth(1);
    }
    // Copied after the base class has run, so that bar and frame share one palette.
    if (barre_)
        barre_->setPalette(cadre_->palette());
}

int Toolbar::count()
{
    assurer();
    return int(boutons_.size());
}

bool Toolbar::add(int position, const Bouton& b)
{
    // One past the end is accepted and appends: with 3 buttons, position 4 adds at the end and 5
    // is refused.
    if (!assurer() || position < 1 || position > int(boutons_.size()) + 1)
        return false;
    boutons_.insert(boutons_.begin() + (position - 1), b);
    montrerTout();
    return true;
}

bool Toolbar::remove(int position)
{
    if (!assurer() || position < 1 || position > int(boutons_.size()))
        return false;
    boutons_.erase(boutons_.begin() + (position - 1));
    montrerTout();
    return true;
}

void Toolbar::clear()
{
    if (!assurer())
        return;
    boutons_.clear();
    montrerTout();
}

void Toolbar::setButtons(std::vector<Bouton> boutons)
{
    if (!assurer())
        return;
    boutons_ = std::move(boutons);
    montrerTout();
}

// The pointer leads into boutons_, so it holds only until the next call that adds, removes or
// replaces buttons.
const Toolbar::Bouton* Toolbar::button(int n)
{
    return assurer() && n >= 1 && n <= int(boutons_.size()) ? &boutons_[std::size_t(n - 1)] : nullptr;
}

void Toolbar::montrerTout()
{
    if (!barre_)
        return;
    barre_->clear();
    outils_.clear();
    places_.clear();
    for (int n = 1; n <= int(boutons_.size()); ++n) {
        auto* outil = new QToolButton(barre_);
        // n is captured by value, so a widget answers with the number it had when made. An
        // insertion or removal shifts the numbers after it, which is why those calls rebuild the
        // row.
        QObject::connect(outil, &QToolButton::clicked, [this, n] { onButtonClick.raise(n); });
        outils_.push_back(outil);
        places_.push_back(barre_->addWidget(outil));
        // Both vectors must already hold this button, because montrerBouton indexes outils_ and
        // places_ with n - 1.
        montrerBouton(n);
    }
    ajuster();
}

void Toolbar::montrerBouton(int n)
{
    if (n < 1 || n > int(outils_.size()))
        return;
    const Bouton& b = boutons_[std::size_t(n - 1)];
    QToolButton* outil = outils_[std::size_t(n - 1)];
    // A null image stands for "no picture", whether the list is missing or the number is 0. The
    // icon and the button style below both depend on it.
    const QImage image = source_ && b.image > 0 ? source_->image(b.image) : QImage();
    outil->setText(cp1252::toUnicode(b.legende));
    outil->setToolTip(cp1252::toUnicode(b.infobulle.empty() ? b.legende : b.infobulle));
    outil->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    outil->setEnabled(b.actif);
    // Qt ignores setChecked on a button that is not checkable, so this order matters.
    outil->setCheckable(b.presse);
    outil->setChecked(b.presse);
    outil->setAutoRaise(style_ == 1);
    // The picture decides first: without one the button is text only, even with an empty caption.
    // With a picture and the caption "Open", alignement_ 0 puts the text under it and 1 beside it.
    outil->setToolButtonStyle(image.isNull()      ? Qt::ToolButtonTextOnly
                              : b.legende.empty() ? Qt::ToolButtonIconOnly
                              : alignement_ == 0  ? Qt::ToolButtonTextUnderIcon
                                                  : Qt::ToolButtonTextBesideIcon);
    if (b.style == 5) {
        // The entries are made when the menu opens: most menus of a bar are
        // never opened, and a bar of many drop-downs would otherwise hold
        // hundreds of actions.
        QMenu* menu = outil->menu();
        // An existing menu is kept, so aboutToShow is connected once per menu and pointers to it
        // stay good across refreshes.
        if (!menu) {
            menu = new QMenu(outil);
            outil->setMenu(menu);
            QObject::connect(menu, &QMenu::aboutToShow, menu, [this, n, menu] { remplirMenu(n, *menu); });
        }
        menu->clear();
        outil->setPopupMode(QToolButton::InstantPopup);
    } else {
        outil->setMenu(nullptr);
    }
    // Comes last because it overrides the icon, text, tip and enabled state set above. Style 4
    // with largeur 120 leaves 120 pixels; a negative width counts as 0.
    if (b.style == 3 || b.style == 4) {
        // A separator's gap, or a place for another control laid over the
        // bar: nothing to click.
        outil->setIcon(QIcon());
        outil->setText(QString());
        outil->setToolTip(QString());
        outil->setEnabled(false);
        outil->setAutoRaise(true);
        outil->setFixedWidth(b.style == 3 ? 8 : std::max(0, b.largeur));
    }
    // On a QToolBar an added widget is shown or hidden through its action, not through the widget
    // itself.
    places_[std::size_t(n - 1)]->setVisible(b.visible);
    ajuster();
}

// The entries of button n's menu, as they stand when it opens.
void Toolbar::remplirMenu(int n, QMenu& menu)
{
    menu.clear();
    if (n < 1 || n > int(boutons_.size()))
        return;
    const Bouton& b = boutons_[std::size_t(n - 1)];
    for (int m = 1; m <= int(b.menu.size()); ++m) {
        const Entree& e = b.menu[std::size_t(m - 1)];
        QAction* a = e.texte == "-" ? menu.addSeparator() : menu.addAction(cp1252::toUnicode(e.texte));
        a->setVisible(e.visible);
        a->setEnabled(e.actif);
        // m counts separators and hidden entries too: in "Un", "-", "Deux", choosing "Deux" raises
        // 3.
        QObject::connect(a, &QAction::triggered, [this, n, m] { onButtonMenuClick.raise(n, m); });
    }
}

// The height the visible buttons need (the width stays as given). The
// toolbar's own size hint counts no button while it is hidden, as it is
// when the letters fill it, so the buttons are measured one by one.
void Toolbar::ajuster()
{
    if (!cadre_ || !barre_)
        return;
    int boutons = 0;
    // The action tells whether the button is meant to be shown; the widget's own isVisible is
    // false while the bar is off screen.
    for (std::size_t i = 0; i < outils_.size(); ++i)
        if (places_[i]->isVisible())
            boutons = std::max(boutons, outils_[i]->sizeHint().height());
    const QMargins m = barre_->contentsMargins();
    const int cadre = 2 + 2 * cadre_->frameWidth(); // the layout's margins and the frame
    // With a tallest button of 22, no bar margins, a bar hint of 20 and a frame 1 wide: max(20,
    // 24, 8) + 4 = 28.
    const int h = std::max({barre_->sizeHint().height(), boutons + m.top() + m.bottom() + 2, 8}) + cadre;
    const QRect r = pixels();
    if (r.height() != h)
        setPixels(QRect(r.x(), r.y(), r.width(), h));
}

void Toolbar::setImageList(const SourceImages* source)
{
    if (!assurer())
        return;
    // Only the pointer is kept, so the list must live as long as the toolbar uses it.
    source_ = source;
    int taille = 16;
    if (source_ && source_->nombre() > 0)
        taille = std::max(8, source_->image(1).height());
    if (barre_)
        barre_->setIconSize(QSize(taille, taille));
    for (int n = 1; n <= int(outils_.size()); ++n)
        montrerBouton(n);
}

void Toolbar::setStyle(int v)
{
    if (!assurer())
        return;
    style_ = v == 1 ? 1 : 0;
    for (int n = 1; n <= int(outils_.size()); ++n)
        montrerBouton(n);
}

void Toolbar::setTextAlignment(int v)
{
    if (!assurer())
        return;
    alignement_ = v == 1 ? 1 : 0;
    for (int n = 1; n <= int(outils_.size()); ++n)
        montrerBouton(n);
}

void Toolbar::setBorderStyle(int v)
{
    if (!assurer())
        return;
    bordure_ = v == 1 ? 1 : 0;
    // The frame is restyled before ajuster, which reads its width: 0 without a border, 1 with one.
    appliquerApparence();
    ajuster();
}

// The picture list is shared with modele, not duplicated. A modele of another type still has its
// base settings copied.
void Toolbar::copierReglages(forms::Control& modele)
{
    if (auto* m = dynamic_cast<Toolbar*>(&modele); m && assurer() && m->assurer()) {
        boutons_ = m->boutons_;
        style_ = m->style_;
        alignement_ = m->alignement_;
        setImageList(m->source_);
        setBorderStyle(m->bordure_);
        montrerTout();
    }
    Control::copierReglages(modele);
}

} // namespace ocx
