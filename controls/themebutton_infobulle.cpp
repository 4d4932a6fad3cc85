/*
 * Builds, sizes and paints a tooltip window from settings handed over at construction. The
 * constructor measures the text, fixes the window size and starts a single-shot timer, which leads
 * to montrer when the pointer is over the owner. The screen (paintEvent) and the off-screen
 * picture (image) both go through peindre, so they show the same drawing. calculerTaille and
 * peindre repeat the same fonts, margins and title height, so a change to one layout must be made
 * in the other.
 */
#include "controls/themebutton_infobulle.h"

#include "platform/text/cp1252.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace controls
{

namespace
{

constexpr int MARGE = 6;
constexpr int POINTE = 10; // height of the balloon's pointer
constexpr int LARGEUR_MAX = 320;

QFont policeTexte()
{
    QFont f("Liberation Sans");
    f.setPixelSize(12);
    return f;
}

QFont policeTitre()
{
    QFont f = policeTexte();
    f.setBold(true);
    return f;
}

QColor couleurIcone(int icone)
{
    switch (icone) {
    case 1:
        return QColor(40, 110, 200);
    case 2:
        return QColor(230, 170, 20);
    default:
        return QColor(200, 40, 40);
    }
}

// The three title icons, drawn plainly: a blue disc with "i", a yellow
// triangle with "!", a red disc with a cross.
void dessinerIcone(QPainter& p, QRect r, int icone)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(couleurIcone(icone));
    if (icone == 2) {
        // QRect::right() is left + width - 1, hence the + 1: for a 16-pixel box at 0 it gives 15,
        // and the base runs from 0 to 16.
        QPolygonF t;
        t << QPointF(r.center().x() + 0.5, r.top()) << QPointF(r.right() + 1, r.bottom() + 1)
          << QPointF(r.left(), r.bottom() + 1);
        p.drawPolygon(t);
    } else {
        p.drawEllipse(r);
    }
    p.setPen(QPen(Qt::white, 2));
    const QPointF c = QRectF(r).center();
    if (icone == 1) {
        p.drawLine(QPointF(c.x(), c.y() - 1), QPointF(c.x(), c.y() + 4));
        p.drawPoint(QPointF(c.x(), c.y() - 4));
    } else if (icone == 2) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(c.x(), c.y() - 2), QPointF(c.x(), c.y() + 2));
        p.drawPoint(QPointF(c.x(), c.y() + 5));
    } else {
        p.drawLine(QPointF(c.x() - 3, c.y() - 3), QPointF(c.x() + 3, c.y() + 3));
        p.drawLine(QPointF(c.x() + 3, c.y() - 3), QPointF(c.x() - 3, c.y() + 3));
    }
    p.restore();
}

} // namespace

InfobulleTheme::InfobulleTheme(QWidget* proprietaire, Reglages reglages)
    : QWidget(proprietaire, Qt::ToolTip | Qt::FramelessWindowHint), proprietaire_(proprietaire),
      r_(std::move(reglages))
{
    // The balloon leaves its rounded corners and the space beside the pointer unpainted, so its
    // window needs transparency; the rectangle covers its whole window.
    setAttribute(Qt::WA_TranslucentBackground, r_.ballon);
    // Showing the tooltip must not take the activation away from the window the user is working
    // in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(calculerTaille());
    minuterie_.setSingleShot(true);
    minuterie_.setInterval(500);
    // Like a system tooltip, it pops up only while the pointer rests on its owner.
    QObject::connect(&minuterie_, &QTimer::timeout, this, [this] {
        // Tested once, when the 500 ms have run out: if the pointer is elsewhere at that moment,
        // this timer does not try again.
        if (proprietaire_ && proprietaire_->underMouse())
            montrer();
    });
    minuterie_.start();
}

// Adds the margins and a 2-pixel allowance for the frame to the measured text. A text of 100 x 14
// without title gives 114 x 28 as a rectangle, and 118 x 42 as a balloon, which adds 4 across and
// POINTE + 4 down.
QSize InfobulleTheme::calculerTaille() const
{
    const QFontMetrics mt(policeTexte()), mti(policeTitre());
    const QRect texte =
        mt.boundingRect(QRect(0, 0, LARGEUR_MAX, 1000), Qt::TextWordWrap, cp1252::toUnicode(r_.texte));
    int l = texte.width(), h = texte.height();
    if (!r_.titre.empty() || r_.icone != 0) {
        // 22 is the 16-pixel icon plus a gap of 6, the same step peindre takes before the title.
        // The title is measured on one line, so a long one can widen the window beyond
        // LARGEUR_MAX.
        const int lt = mti.horizontalAdvance(cp1252::toUnicode(r_.titre)) + (r_.icone ? 22 : 0);
        l = std::max(l, lt);
        h += std::max(mti.height(), r_.icone ? 16 : 0) + 4;
    }
    QSize s(l + 2 * MARGE + 2, h + 2 * MARGE + 2);
    if (r_.ballon)
        s += QSize(4, POINTE + 4);
    return s;
}

void InfobulleTheme::montrer()
{
    // A direct call may come before the delay is over; stopping the timer avoids a second showing.
    minuterie_.stop();
    // The balloon is moved 20 pixels left of the owner's middle because its pointer tip is drawn
    // at x = 18, which puts the tip 2 pixels from that middle.
    if (proprietaire_)
        move(proprietaire_->mapToGlobal(
            QPoint(proprietaire_->width() / 2 - (r_.ballon ? 20 : 0), proprietaire_->height() + 2)));
    show();
    raise();
}

QImage InfobulleTheme::image()
{
    QImage img(size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    peindre(p);
    return img;
}

void InfobulleTheme::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    peindre(p);
}

void InfobulleTheme::peindre(QPainter& p)
{
    const QColor fond =
        r_.fond ? gdi::versQColor(*r_.fond) : gdi::versQColor(gdi::GetSysColor(gdi::COLOR_INFOBK));
    const QColor encre =
        r_.encre ? gdi::versQColor(*r_.encre) : gdi::versQColor(gdi::GetSysColor(gdi::COLOR_INFOTEXT));
    QRect corps = rect().adjusted(0, 0, -1, -1);
    p.setRenderHint(QPainter::Antialiasing, r_.ballon);
    if (r_.ballon) {
        // A rounded box with its pointer at the top left, towards the button.
        corps = QRect(1, POINTE + 1, width() - 3, height() - POINTE - 3);
        QPainterPath chemin;
        chemin.addRoundedRect(QRectF(corps).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
        QPainterPath pointe;
        // The pointer's base lies one pixel inside the box, so the two shapes overlap and united()
        // leaves one outline with no line between them.
        pointe.moveTo(16, corps.top() + 1);
        pointe.lineTo(18, 1);
        pointe.lineTo(30, corps.top() + 1);
        pointe.closeSubpath();
        chemin = chemin.united(pointe);
        p.setPen(QPen(QColor(118, 118, 118), 1));
        p.setBrush(fond);
        p.drawPath(chemin);
    } else {
        p.fillRect(corps, fond);
        p.setPen(QColor(118, 118, 118));
        p.drawRect(corps);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    int y = corps.top() + MARGE;
    const int x = corps.left() + MARGE;
    if (!r_.titre.empty() || r_.icone != 0) {
        int xt = x;
        const QFontMetrics mti(policeTitre());
        const int ht = std::max(mti.height(), r_.icone ? 16 : 0);
        if (r_.icone >= 1 && r_.icone <= 3) {
            dessinerIcone(p, QRect(x, y + (ht - 16) / 2, 16, 16), r_.icone);
            xt += 22;
        }
        p.setFont(policeTitre());
        p.setPen(encre);
        p.drawText(QRect(xt, y, corps.right() - xt, ht), Qt::AlignVCenter | Qt::AlignLeft,
                   cp1252::toUnicode(r_.titre));
        y += ht + 4;
    }
    p.setFont(policeTexte());
    p.setPen(encre);
    // With a measured width of 100, the rectangle has corps.right() 112 and x 6, so the text gets
    // 101 pixels; the balloon gives 103. A box narrower than the measured width could wrap the
    // lines differently and overflow the height.
    p.drawText(QRect(x, y, corps.right() - MARGE - x + 1, corps.bottom() - y), Qt::TextWordWrap,
               cp1252::toUnicode(r_.texte));
}

} // namespace controls
