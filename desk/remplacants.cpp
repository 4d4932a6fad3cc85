/*
 * Draws simple pictures for controls and turns presses on them into callbacks. A redraw asks the
 * control for a drawing closure that carries copies of its data; the closure runs at once, or
 * waits in `differe_` while the widget is hidden, until avantLecture runs it. Size changes are
 * gathered into one redraw by a zero-delay timer. Tool bars and tab strips test presses against
 * the same rectangles they draw from. Changes made through a tool bar's references, or by adding
 * list items, appear only after a call to redessiner.
 */
#include "desk/remplacants.h"

#include "platform/forms/form.h"
#include "platform/gdi/couleurs.h"
#include "platform/text/cp1252.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWidget>

namespace Module1
{

namespace
{

QColor qcouleur(gdi::Couleur c)
{
    return gdi::versQColor(c);
}

// Used both to measure captions in placesBoutons and to paint them, so a button's width fits its
// text. Changing it moves the buttons as well.
QFont policePetite()
{
    QFont f("Liberation Sans");
    f.setPixelSize(11);
    return f;
}

} // namespace

Remplacant::Remplacant(forms::Conteneur& conteneur, std::string nom, int index)
    : PictureBox(conteneur, std::move(nom), index)
{
}

void Remplacant::redessiner()
{
    // Clearing the flag makes a timer still pending from geometrieChangee do nothing, and dropping
    // the old closure keeps an outdated drawing from replacing this one later.
    enAttente_ = false;
    differe_ = nullptr;
    const QRect r = pixels();
    if (!exists() || r.width() <= 0 || r.height() <= 0)
        return;
    Dessin d = dessin(r.size());
    // Only a widget that exists and is hidden defers the drawing; with no widget at all the
    // picture is made at once.
    if (QWidget* w = widgetQt(); w && !w->isVisible()) {
        // Drawn when shown or read; the old picture is not kept meanwhile.
        if (dessine_) {
            dessine_ = false;
            setPicture(QImage());
        }
        differe_ = std::move(d);
        return;
    }
    setPicture(d());
    dessine_ = true;
}

void Remplacant::avantLecture()
{
    if (!differe_)
        return;
    // The member is emptied before the picture is set, so a nested call would find nothing left to
    // draw. The explicit null is needed because a moved-from std::function has an unspecified
    // state.
    const Dessin d = std::move(differe_);
    differe_ = nullptr;
    setPicture(d());
    dessine_ = true;
}

// Drawn once the places of a whole layout are given, not at each step.
void Remplacant::geometrieChangee()
{
    PictureBox::geometrieChangee();
    if (enAttente_)
        return;
    enAttente_ = true;
    // The timer fires from the event loop, perhaps after the window has gone, so the lambda tests
    // a weak token from the form before it touches `this`. Without a form the pointer is empty and
    // counts as expired.
    auto vivant = form() ? form()->jetonVie() : std::weak_ptr<const bool>();
    QTimer::singleShot(0, [this, vivant] {
        if (!vivant.expired() && enAttente_)
            redessiner();
    });
}

// ---- Tool bars.

BarreOutils::Bouton& BarreOutils::bouton(int n)
{
    // Numbers below 1 mean button 1, and a gap is filled with blank buttons: bouton(4) on an empty
    // bar makes four. The returned reference is good only until the bar grows again, since the
    // resize may move the buttons.
    if (n < 1)
        n = 1;
    if (int(boutons_.size()) < n)
        boutons_.resize(std::size_t(n));
    return boutons_[std::size_t(n - 1)];
}

std::string& BarreOutils::entree(int n, int k)
{
    Bouton& b = bouton(n);
    if (k < 1)
        k = 1;
    if (int(b.menu.size()) < k)
        b.menu.resize(std::size_t(k));
    return b.menu[std::size_t(k - 1)];
}

namespace
{

// Grows `v` to hold member k, counted from 1. k must be at least 1, which the callers ensure with
// std::max.
template <class T> T& membre(std::vector<T>& v, int k, T defaut = T())
{
    if (int(v.size()) < k)
        v.resize(std::size_t(k), defaut);
    return v[std::size_t(k - 1)];
}

} // namespace

std::string& BarreOutils::cle(int n, int k)
{
    // Makes the menu entry first, so a key never exists without its entry. The reverse can happen:
    // `cles` is lengthened only when a key is asked for, so it may be shorter than `menu`.
    entree(n, k);
    return membre(bouton(n).cles, std::max(1, k));
}

std::string& BarreOutils::tagentree(int n, int k)
{
    entree(n, k);
    return membre(bouton(n).tags, std::max(1, k));
}

// The flags reach only as far as the highest entry set so far, new ones being false; cachee and
// presser both take an entry beyond their end as shown.
void BarreOutils::cacher(int n, int k, bool cachee)
{
    entree(n, k);
    std::vector<bool>& v = bouton(n).cachees;
    if (int(v.size()) < k)
        v.resize(std::size_t(k), false);
    v[std::size_t(std::max(1, k) - 1)] = cachee;
}

bool BarreOutils::cachee(int n, int k)
{
    // Asking about a button that does not exist yet creates it, because bouton grows the bar.
    const std::vector<bool>& v = bouton(n).cachees;
    return k >= 1 && k <= int(v.size()) && v[std::size_t(k - 1)];
}

void BarreOutils::presser(float x, float y)
{
    const QPoint px(int(echelleEnfants().versPixelX(x)), int(echelleEnfants().versPixelY(y)));
    const auto places = placesBoutons();
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!places[i].contains(px))
            continue;
        const int n = int(i) + 1;
        const Bouton b = boutons_[i];
        // A button without a menu reports entry 0, which no menu entry can have since they count
        // from 1.
        if (b.menu.empty()) {
            if (onMenu)
                onMenu(n, 0);
            return;
        }
        QMenu menu;
        for (std::size_t k = 0; k < b.menu.size(); ++k) {
            if (k < b.cachees.size() && b.cachees[k])
                continue;
            if (b.menu[k] == "-") {
                menu.addSeparator();
                continue;
            }
            QAction* a = menu.addAction(cp1252::toUnicode(b.menu[k]));
            // The action carries the entry's position in the full list, so hidden entries and
            // separators do not shift the numbers: with "Ouvrir", "-", "Fermer", choosing "Fermer"
            // reports 3.
            a->setData(int(k) + 1);
        }
        QWidget* w = widgetQt();
        // Blocks until the menu closes, and gives null when it is dismissed without a choice;
        // onMenu is then not called.
        QAction* choisie = menu.exec(w ? w->mapToGlobal(places[i].bottomLeft()) : QCursor::pos());
        if (choisie && onMenu)
            onMenu(n, choisie->data().toInt());
        return;
    }
}

// The bar's tool tip follows the pointer: the one of the button under it.
bool BarreOutils::evenementWidget(QEvent* e)
{
    QWidget* w = widgetQt();
    if (e->type() == QEvent::MouseMove && w) {
        // Mapped into the widget's own pixels, the unit of placesBoutons. Between two buttons no
        // place matches and the tip becomes empty.
        const QPoint p = w->mapFromGlobal(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        QString texte;
        const auto places = placesBoutons();
        for (std::size_t i = 0; i < places.size(); ++i)
            if (places[i].contains(p))
                texte = cp1252::toUnicode(boutons_[i].infobulle);
        if (w->toolTip() != texte)
            w->setToolTip(texte);
    }
    return Remplacant::evenementWidget(e);
}

std::vector<QRect> BarreOutils::placesBoutons()
{
    std::vector<QRect> places;
    const QFontMetrics m(policePetite());
    const int h = std::max(0, pixels().height() - 2);
    int x = 2;
    for (const Bouton& b : boutons_) {
        // A captionless button is 22 pixels wide, and a menu adds 10 for the arrow. With one pixel
        // between buttons, a plain icon button at x = 2 puts the next at 25; if that one has an
        // icon and a menu, it is 32 wide.
        const int largeur = b.legende.empty() ? 22 : m.horizontalAdvance(cp1252::toUnicode(b.legende)) + 12;
        places.emplace_back(x, 1, largeur + (b.menu.empty() ? 0 : 10), h);
        x += places.back().width() + 1;
    }
    return places;
}

Remplacant::Dessin BarreOutils::dessin(QSize taille)
{
    struct Trace {
        QRect place;
        QString legende;
        int icone;
        bool menu;
    };
    // Everything is copied out of the buttons here, because the closure may run after they have
    // been changed or removed.
    std::vector<Trace> traces;
    const auto places = placesBoutons();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Bouton& b = boutons_[i];
        traces.push_back({places[i], cp1252::toUnicode(b.legende), b.icone, !b.menu.empty()});
    }
    return [taille, fond = backColor(), traces = std::move(traces)] {
        QImage image(taille, QImage::Format_RGB32);
        image.fill(qcouleur(fond));
        QPainter p(&image);
        p.setFont(policePetite());
        for (const Trace& b : traces) {
            const QRect r = b.place;
            p.setPen(QColor(190, 196, 204));
            p.setBrush(QColor(248, 248, 248));
            p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 3, 3);
            // The caption takes precedence: an icon is drawn only when there is none, and an icon
            // number without an image leaves the button blank.
            if (!b.legende.isEmpty()) {
                p.setPen(QColor(40, 40, 40));
                p.drawText(QRect(r.x(), r.y(), r.width() - (b.menu ? 10 : 0), r.height()), Qt::AlignCenter,
                           b.legende);
            } else if (auto icone = controls::icone(controls::ListeIcones::Petites, b.icone)) {
                p.drawImage(r.x() + 3, r.y() + (r.height() - 16) / 2, *icone);
            }
            if (b.menu) {
                const int x = r.right() - 8, y = r.center().y();
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(60, 60, 60));
                p.drawPolygon(QPolygon({QPoint(x, y - 1), QPoint(x + 5, y - 1), QPoint(x + 2, y + 2)}));
            }
        }
        return image;
    };
}

// ---- List views.

void VueListe::setFond(const QImage& image)
{
    fond_ = image;
    redessiner();
}

void VueListe::setCouleurTexte(int32_t c)
{
    couleurTexte_ = c;
    redessiner();
}

void VueListe::setIcones(const controls::ListeImages* liste)
{
    // The list is not owned and must stay alive while it is set. Drawings already asked for do not
    // need it, since dessin takes the images out beforehand.
    icones_ = liste;
}

void VueListe::ajouter(Article a)
{
    articles_.push_back(std::move(a));
}

void VueListe::vider()
{
    articles_.clear();
    // The icon list goes with the items, so setIcones must be called again before new items show
    // icons; the background and text colour stay.
    icones_ = nullptr;
    redessiner();
}

QRect VueListe::placeArticle(int i) const
{
    constexpr int largeur = 76, hauteur = 64;
    // At least one column, or a narrow view would divide by zero below. In a view 320 pixels wide,
    // 312 / 76 gives 4 columns, so item 5 stands in column 1 of row 1, at (84, 72).
    const int colonnes = std::max(1, (px_.width() - 8) / largeur);
    return QRect(8 + (i % colonnes) * largeur, 8 + (i / colonnes) * hauteur, largeur, hauteur);
}

Remplacant::Dessin VueListe::dessin(QSize taille)
{
    struct Trace {
        QRect place;
        QImage icone;
        QString texte;
    };
    std::vector<Trace> traces;
    for (int i = 0; i < int(articles_.size()); ++i) {
        const QRect r = placeArticle(i);
        // Items fill row after row, so once one starts below the view all later ones do too.
        if (r.top() > taille.height())
            break;
        const Article& a = articles_[std::size_t(i)];
        auto icone = icones_ ? icones_->image(a.icone) : std::nullopt;
        traces.push_back({r, icone.value_or(QImage()), cp1252::toUnicode(a.texte)});
    }
    return [taille, fond = backColor(), image = fond_, encre = couleurTexte_, traces = std::move(traces)] {
        QImage dessin(taille, QImage::Format_RGB32);
        dessin.fill(qcouleur(fond));
        QPainter p(&dessin);
        if (!image.isNull()) {
            // Scaled to cover the view with its proportions kept; the excess is cut equally on
            // both sides. A 200x100 picture in a 100x100 view stays 200 wide and is drawn from x =
            // -50.
            const QImage etiree =
                image.scaled(taille, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            p.drawImage((taille.width() - etiree.width()) / 2, (taille.height() - etiree.height()) / 2,
                        etiree);
        }
        p.setFont(policePetite());
        p.setPen(qcouleur(gdi::Couleur(encre)));
        for (const Trace& t : traces) {
            const QRect r = t.place;
            if (!t.icone.isNull())
                p.drawImage(r.x() + (r.width() - t.icone.width()) / 2, r.y() + 4, t.icone);
            p.drawText(QRect(r.x(), r.y() + 40, r.width(), 20), Qt::AlignHCenter | Qt::AlignTop, t.texte);
        }
        return dessin;
    };
}

// ---- Plain stand-ins.

Remplacement::Remplacement(forms::Conteneur& conteneur, std::string nom, int index, const char* genre)
    : Remplacant(conteneur, std::move(nom), index), genre_(genre)
{
}

Remplacant::Dessin Remplacement::dessin(QSize taille)
{
    // The kind is compared by its characters, not its address, and only the answer is kept for the
    // drawing.
    return [taille, fond = backColor(), fleches = std::string_view(genre_) == "UpDown"] {
        QImage image(taille, QImage::Format_RGB32);
        image.fill(qcouleur(fond));
        QPainter p(&image);
        p.setPen(QColor(180, 186, 194));
        p.drawRect(0, 0, taille.width() - 1, taille.height() - 1);
        if (fleches) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 70, 70));
            const int m = taille.width() / 2, y = taille.height() / 2;
            p.drawPolygon(QPolygon({QPoint(m / 2 + 3, y), QPoint(m / 2 - 2, y - 4), QPoint(m / 2 - 2, y + 4)})
                              .translated(-1, 0));
            p.drawPolygon(QPolygon(
                {QPoint(m + m / 2 - 3, y), QPoint(m + m / 2 + 2, y - 4), QPoint(m + m / 2 + 2, y + 4)}));
        }
        return image;
    };
}

// ---- The upright tab strip.

void OngletsDroits::setLegende(int onglet, std::string_view texte)
{
    // The number of tabs is fixed by `legendes_`; a number outside it is ignored and adds no tab.
    if (onglet < 1 || onglet > int(legendes_.size()))
        return;
    legendes_[std::size_t(onglet - 1)] = std::string(texte);
    redessiner();
}

std::string OngletsDroits::legende(int onglet) const
{
    if (onglet < 1 || onglet > int(legendes_.size()))
        return {};
    return legendes_[std::size_t(onglet - 1)];
}

void OngletsDroits::setLongueurOnglet(double twips)
{
    longueur_ = twips;
    redessiner();
}

void OngletsDroits::setCourant(int onglet)
{
    if (onglet < 1 || onglet > int(legendes_.size()))
        return;
    // The new tab is stored and redrawn before Click is raised, so a handler reading courant()
    // sees it. Selecting the current tab again redraws without a Click.
    const bool change = onglet != courant_;
    courant_ = onglet;
    redessiner();
    if (change)
        onClick.raise();
}

void OngletsDroits::presser(float x, float y)
{
    // Twips become pixels at 15 to one. With tabs of 1500 twips, 100 pixels each, a press at y =
    // 3100 falls on pixel 206 and selects tab 3, which covers 200 to 299.
    const QPoint point(int(x / 15), int(y / 15));
    for (int n = 1; n <= nombre(); ++n)
        if (placeOnglet(n).contains(point))
            setCourant(n);
}

QRect OngletsDroits::placeOnglet(int n) const
{
    const int l = int(longueur_ / 15);
    return QRect(0, (n - 1) * l, px_.width(), l);
}

Remplacant::Dessin OngletsDroits::dessin(QSize taille)
{
    struct Trace {
        QRect place;
        QString legende;
        bool actif;
    };
    std::vector<Trace> traces;
    // The margins are taken off for drawing only; presser tests the whole tab, so a press on the
    // gap between two tabs still counts.
    for (int n = 1; n <= nombre(); ++n)
        traces.push_back({placeOnglet(n).adjusted(2, 1, -2, -1),
                          cp1252::toUnicode(legendes_[std::size_t(n - 1)]), n == courant_});
    return [taille, fond = backColor(), traces = std::move(traces)] {
        QImage image(taille, QImage::Format_ARGB32_Premultiplied);
        image.fill(qcouleur(fond));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QFont police = policePetite();
        police.setBold(true);
        p.setFont(police);
        for (const Trace& t : traces) {
            const QRect r = t.place;
            p.setPen(QColor(150, 160, 175));
            p.setBrush(t.actif ? QColor(255, 255, 255) : QColor(222, 228, 236));
            // The half-pixel inset centres the one-pixel outline on the pixels, which keeps it
            // sharp under antialiasing.
            p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
            p.save();
            // The origin moves to the tab's centre and turns a quarter, so the caption reads
            // upwards and its rectangle swaps width and height: a place 20 by 98 gives text room
            // of 98 by 20. The restore below undoes this before the next tab.
            p.translate(r.center());
            p.rotate(-90);
            p.setPen(t.actif ? QColor(20, 40, 80) : QColor(70, 80, 95));
            p.drawText(QRect(-r.height() / 2, -r.width() / 2, r.height(), r.width()), Qt::AlignCenter,
                       t.legende);
            p.restore();
        }
        return image;
    };
}

} // namespace Module1
