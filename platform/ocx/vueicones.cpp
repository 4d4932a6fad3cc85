/*
 * Paints a scrolling surface of icons with captions by hand, without a child widget per item.
 * Items live in articles_; disposer gives each one without a fixed position a cell in flux_, a
 * parallel vector, and sets the scroll bar's range. Drawing and hit testing share itemRect, which
 * works in content coordinates, and versContenu turns a widget point into those by adding the
 * scroll offset. add, clear and setPosition end in disposer, which asks for a repaint. Item
 * numbers start at 1, and 0 means none.
 */
#include "platform/ocx/vueicones.h"

#include "platform/text/cp1252.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace ocx
{

namespace
{

constexpr int marge = 8; // around the flowing items
constexpr int tailleIcone = 32;

// Hands painting and tool tips to the control. liberer sets controle to null, so each use tests it
// first: the widget may still receive events afterwards.
class SurfaceIcones : public QWidget
{
public:
    SurfaceIcones(QWidget* parent, VueIcones* controle) : QWidget(parent), controle(controle)
    {
        // Qt then does not erase the background before a paint, which works because peindre begins
        // by filling the whole surface.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(false);
    }
    VueIcones* controle;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!controle)
            return;
        QPainter p(this);
        controle->peindre(p, size());
    }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip && controle) {
            auto* he = static_cast<QHelpEvent*>(e);
            const QString texte = controle->infobulle(he->pos());
            if (texte.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(he->globalPos(), texte, this);
            return true;
        }
        return QWidget::event(e);
    }
    void wheelEvent(QWheelEvent* e) override
    {
        auto* barre = findChild<QScrollBar*>();
        // A usual wheel notch is 120, so it scrolls 60 pixels; turning up gives a positive delta
        // and lowers the value. The bar keeps the result within its range.
        if (barre && barre->isVisible())
            barre->setValue(barre->value() - e->angleDelta().y() / 2);
    }
};

// The text drawn under an icon: up to two lines, the rest elided.
QString texteArticle(const QFontMetrics& m, const QString& texte, int largeur)
{
    const QString une = m.elidedText(texte, Qt::ElideRight, largeur);
    if (une == texte)
        return texte;
    // Looks for the last space at or before the point where the text was cut. If "Rapport annuel
    // complet" elides to "Rapport an…", the search from index 10 finds the space at 7, so
    // "Rapport" fills the first line. Without a space the word itself is cut, after at least one
    // character.
    int coupe = texte.lastIndexOf(' ', int(une.size()) - 1);
    if (coupe <= 0)
        coupe = std::max<int>(1, int(une.size()) - 1);
    return texte.left(coupe) + "\n" + m.elidedText(texte.mid(coupe).trimmed(), Qt::ElideRight, largeur);
}

} // namespace

QWidget* VueIcones::construireWidget(QWidget* parent)
{
    auto* vue = new SurfaceIcones(parent, this);
    barre_ = new QScrollBar(Qt::Vertical, vue);
    barre_->hide();
    // The bar drives the offset: wheel and drag both change its value, and defiler copies that
    // into decalage_.
    QObject::connect(barre_, &QScrollBar::valueChanged, [this](int v) { defiler(v); });
    return vue;
}

void VueIcones::reinitialiser()
{
    articles_.clear();
    flux_.clear();
    fond_ = QImage();
    barre_ = nullptr;
    decalage_ = 0;
    presse_ = 0;
    pressee_ = false;
}

void VueIcones::liberer()
{
    if (auto* vue = dynamic_cast<SurfaceIcones*>(widget()))
        vue->controle = nullptr;
    barre_ = nullptr;
}

void VueIcones::geometrieChangee()
{
    disposer();
}

void VueIcones::setIcons(std::function<QImage(int)> source)
{
    // The function is called during painting, for each item in view, so its cost is paid on each
    // repaint.
    icones_ = std::move(source);
    repeindre();
}

void VueIcones::setPicture(const QImage& image)
{
    if (!assurer())
        return;
    fond_ = image;
    repeindre();
}

int VueIcones::add(std::string_view key, std::string_view text, int icon)
{
    if (!assurer())
        return 0;
    ListItem a;
    a.Key = std::string(key);
    a.Text = std::string(text);
    a.Icon = icon;
    articles_.push_back(std::move(a));
    disposer();
    return count();
}

void VueIcones::clear()
{
    if (!assurer())
        return;
    articles_.clear();
    // Forgets the pressed item, so that a release after the clearing cannot count as a click on a
    // new item with the same number.
    presse_ = 0;
    disposer();
}

// The pointer leads into articles_ and holds only until the next add or clear.
VueIcones::ListItem* VueIcones::item(int i)
{
    assurer();
    if (i < 1 || i > count())
        return nullptr;
    return &articles_[std::size_t(i - 1)];
}

int VueIcones::find(std::string_view key) const
{
    for (std::size_t i = 0; i < articles_.size(); ++i)
        if (articles_[i].Key == key)
            return int(i) + 1;
    return 0;
}

void VueIcones::setPosition(int i, int left, int top)
{
    if (ListItem* a = item(i)) {
        a->Left = left;
        a->Top = top;
        // Takes the item out of the flow, so flowing items after it move up by one cell.
        a->place = true;
        disposer();
    }
}

int VueIcones::selectedItem() const
{
    for (std::size_t i = 0; i < articles_.size(); ++i)
        if (articles_[i].Selected)
            return int(i) + 1;
    return 0;
}

void VueIcones::setSelectedItem(int i)
{
    if (!assurer())
        return;
    // Leaves at most one item selected; 0 or a number outside the list clears the selection.
    for (std::size_t k = 0; k < articles_.size(); ++k)
        articles_[k].Selected = int(k) + 1 == i;
    repeindre();
}

QRect VueIcones::itemRect(int i) const
{
    if (i < 1 || i > count())
        return {};
    const ListItem& a = articles_[std::size_t(i - 1)];
    // Relies on flux_ having one entry per item, so disposer must run after articles_ changes
    // size.
    const QPoint coin = a.place ? QPoint(a.Left, a.Top) : flux_[std::size_t(i - 1)];
    return QRect(coin, QSize(largeurArticle, hauteurArticle));
}

int VueIcones::hitTest(QPoint p) const
{
    // The last drawn is on top.
    for (int i = count(); i >= 1; --i) {
        const QRect r = itemRect(i);
        // Both ends are strict: a point exactly on the edge shared by two adjacent cells hits
        // neither.
        if (p.x() > r.left() && p.x() < r.left() + r.width() && p.y() > r.top() &&
            p.y() < r.top() + r.height())
            return i;
    }
    return 0;
}

QPoint VueIcones::versContenu(QPoint p) const
{
    return p + QPoint(0, decalage_);
}

// The places of the flowing items, and the scroll bar when they pass the bottom.
void VueIcones::disposer()
{
    const int largeur = std::max(1, px_.width() - marge);
    const int colonnes = std::max(1, (largeur - marge) / largeurArticle);
    // Sized before the loop, because itemRect already reads flux_ inside it.
    flux_.assign(articles_.size(), QPoint());
    int n = 0, bas = 0;
    for (std::size_t i = 0; i < articles_.size(); ++i) {
        const ListItem& a = articles_[i];
        if (!a.place) {
            // n counts flowing items only, so placed ones leave no hole. With 3 columns, n = 5
            // falls in column 2 of row 1, both counted from 0.
            flux_[i] =
                QPoint(marge + (n % colonnes) * largeurArticle, marge + (n / colonnes) * hauteurArticle);
            ++n;
        }
        // Placed items count as well, so one set far down lengthens the scroll range.
        // QRect::bottom() is the last row inside, hence the + 1.
        bas = std::max(bas, itemRect(int(i) + 1).bottom() + 1);
    }
    if (barre_) {
        // With bas at 500 and a height of 300, the content passes the bottom by 500 + 8 - 300 =
        // 208 pixels.
        const int depasse = std::max(0, bas + marge - px_.height());
        barre_->setRange(0, depasse);
        barre_->setPageStep(std::max(1, px_.height()));
        barre_->setSingleStep(hauteurArticle / 2);
        barre_->setGeometry(px_.width() - 16, 0, 16, px_.height());
        barre_->setVisible(depasse > 0);
        // Keeps the view from staying scrolled past the end when the content shrinks or the
        // control grows.
        decalage_ = std::min(decalage_, depasse);
    }
    repeindre();
}

void VueIcones::defiler(int valeur)
{
    decalage_ = valeur;
    repeindre();
}

void VueIcones::repeindre()
{
    if (QWidget* w = widget())
        w->update();
}

void VueIcones::peindre(QPainter& p, QSize taille)
{
    p.fillRect(QRect(QPoint(), taille), gdi::versQColor(backColor()));
    if (!fond_.isNull()) {
        // Scaled to cover the surface, then centred with the excess cut off: a 200 by 100 picture
        // on 400 by 400 becomes 800 by 400, drawn from x = -200.
        const QImage couverte =
            fond_.scaled(taille, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        p.drawImage((taille.width() - couverte.width()) / 2, (taille.height() - couverte.height()) / 2,
                    couverte);
    }
    p.setRenderHint(QPainter::Antialiasing);
    // Comes after the background, which therefore stays still while the items scroll. From here on
    // the painter works in content coordinates.
    p.translate(0, -decalage_);
    QFont police("Liberation Sans");
    police.setPixelSize(12);
    p.setFont(police);
    const QFontMetrics m(police);
    const QColor encre = gdi::versQColor(foreColor());
    // The shadow contrasts with the ink, dark under light text and light under dark text, to keep
    // captions readable over a picture.
    const QColor ombre = encre.lightness() > 128 ? QColor(0, 0, 0, 150) : QColor(255, 255, 255, 150);
    for (int i = 1; i <= count(); ++i) {
        const ListItem& a = articles_[std::size_t(i - 1)];
        const QRect r = itemRect(i);
        // Items outside the visible band are skipped, which also spares the call to icones_ for
        // them.
        if (r.bottom() < decalage_ || r.top() > decalage_ + taille.height())
            continue;
        const QRect zoneIcone(r.x() + (r.width() - tailleIcone) / 2, r.y() + 2, tailleIcone, tailleIcone);
        if (a.Selected) {
            p.setPen(QColor(255, 255, 255, 160));
            p.setBrush(QColor(60, 120, 220, 110));
            p.drawRoundedRect(QRectF(r).adjusted(1.5, 0.5, -1.5, -0.5), 4, 4);
        }
        const QImage image = icones_ ? icones_(a.Icon) : QImage();
        if (!image.isNull()) {
            p.drawImage(zoneIcone, image);
        } else {
            // Without a picture, a grey box marks the icon's place.
            p.setPen(QPen(QColor(90, 90, 90), 1.2));
            p.setBrush(QColor(230, 230, 230));
            p.drawRoundedRect(QRectF(zoneIcone).adjusted(4.5, 4.5, -4.5, -4.5), 3, 3);
        }
        const QRect zoneTexte(r.x() + 2, r.y() + tailleIcone + 5, r.width() - 4,
                              r.height() - tailleIcone - 5);
        const QString texte = texteArticle(m, cp1252::toUnicode(a.Text), zoneTexte.width());
        // The shadow goes first, one pixel down and right, so that the text lies over it.
        p.setPen(ombre);
        p.drawText(zoneTexte.translated(1, 1), Qt::AlignHCenter | Qt::AlignTop, texte);
        p.setPen(encre);
        p.drawText(zoneTexte, Qt::AlignHCenter | Qt::AlignTop, texte);
    }
}

QString VueIcones::infobulle(QPoint p) const
{
    const int i = hitTest(versContenu(p));
    return i == 0 ? QString() : cp1252::toUnicode(articles_[std::size_t(i - 1)].ToolTipText);
}

bool VueIcones::evenementWidget(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it is handled as one; otherwise the
    // release after it would find no press pending.
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(e);
        presse_ = hitTest(versContenu(me->position().toPoint()));
        pressee_ = true;
        // Done before the event is raised, so the handler already sees the new selection. A press
        // on empty ground passes 0 and clears it.
        setSelectedItem(presse_);
        leverSouris(onMouseDown, me);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        // Both press fields are reset before any handler runs, so a handler that leads back here
        // finds no press pending. A release without a press raises nothing.
        const int presse = std::exchange(presse_, 0);
        if (!std::exchange(pressee_, false))
            return true;
        leverSouris(onMouseUp, me);
        // The handler may have emptied the view: the item must still be the one pressed.
        if (presse != 0 && exists() && presse <= count() &&
            hitTest(versContenu(me->position().toPoint())) == presse)
            onItemClick.raise(presse);
        return true;
    }
    case QEvent::MouseMove:
        leverSouris(onMouseMove, static_cast<QMouseEvent*>(e));
        return true;
    default:
        return Control::evenementWidget(e);
    }
}

} // namespace ocx
