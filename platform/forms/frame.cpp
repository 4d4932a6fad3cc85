/*
 * Paints a captioned border on a host widget and turns that widget's mouse events into the
 * control's own. construireWidget ties the host to peindre and souris through callbacks, and until
 * it has run hote_ is null, which the painting and the setters allow for. Properties live in plain
 * fields: a setter stores the value, then asks the host to repaint if there is one.
 */
#include "platform/forms/frame.h"

#include "platform/forms/widget_hote.h"
#include "platform/text/cp1252.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

namespace forms
{

Frame::Frame(Conteneur& conteneur, std::string nom, int index) : Control(conteneur, std::move(nom), index) {}

void Frame::reinitialiser()
{
    // Drops the pointer without deleting the widget.
    hote_ = nullptr;
    titre_ = name();
    bordure_ = 1;
}

QWidget* Frame::construireWidget(QWidget* parent)
{
    hote_ = new WidgetHote(this, parent);
    hote_->rappels.peindreFond = [this](QPainter& p) { peindre(p); };
    hote_->rappels.evenement = [this](QEvent* e) { return souris(e); };
    return hote_;
}

QWidget* Frame::widgetHote() const
{
    return hote_;
}

// Refreshes the cached scale on each call and returns a reference to it, so a later call can
// change what an earlier caller still holds. With no container the last units stay.
const Echelle& Frame::echelleEnfants() const
{
    // The container's units, from the frame's own corner.
    if (container())
        echelle_ = container()->echelleEnfants();
    // A container origin of, say, 100 would otherwise shift every child, since children count from
    // the frame's corner.
    if (echelle_.gauche() != 0 || echelle_.haut() != 0) {
        echelle_.setGauche(0);
        echelle_.setHaut(0);
    }
    return echelle_;
}

void Frame::peindre(QPainter& p)
{
    if (!hote_)
        return;
    p.fillRect(hote_->rect(), gdi::versQColor(backColor()));
    if (bordure_ == 0)
        return;
    const QFontMetrics fm(font().qfont());
    // Half the text height puts the top line behind the middle of the caption: with a height of 16
    // the line is at y = 8 and the caption covers 0 to 15.
    const int haut = titre_.empty() ? 0 : fm.height() / 2;
    const QRect r = hote_->rect().adjusted(0, haut, -1, -1);
    p.setPen(gdi::versQColor(0x80000010u));
    if (appearance() == 0) {
        // The flat look: one line.
        p.drawRect(r);
    } else {
        // Two outlines one pixel apart, the second drawn over the first, give the etched look.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(gdi::versQColor(0x80000014u));
        p.drawRect(r.adjusted(1, 1, 0, 0));
    }
    if (titre_.empty())
        return;
    QString t = cp1252::toUnicode(titre_);
    // Drops each ampersand not followed by another: "&File" becomes "File" and "A&&B" becomes
    // "A&B".
    t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    const QRect zoneTitre(8, 0, fm.horizontalAdvance(t) + 4, fm.height());
    // Filling with the background colour cuts the border line behind the caption, so this must
    // come after the border and before the text.
    p.fillRect(zoneTitre, gdi::versQColor(backColor()));
    p.setFont(font().qfont());
    p.setPen(gdi::versQColor(enabled_ ? foreColor() : 0x80000011u));
    p.drawText(zoneTitre.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, t);
}

bool Frame::souris(QEvent* e)
{
    // The cast is unchecked, so the callback must receive nothing but mouse events.
    auto* me = static_cast<QMouseEvent*>(e);
    leverEvenementsSouris(me, [&] { return hote_ && hote_->rect().contains(me->position().toPoint()); });
    return true;
}

bool Frame::evenementWidget(QEvent* e)
{
    // The frame's own mouse input comes through its widget; keys and focus as usual.
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return false;
    default:
        return Control::evenementWidget(e);
    }
}

std::string Frame::caption()
{
    assurer();
    return titre_;
}

void Frame::setCaption(std::string_view c)
{
    if (!assurer())
        return;
    titre_ = std::string(c);
    if (hote_)
        hote_->update();
}

int Frame::borderStyle()
{
    assurer();
    return bordure_;
}
void Frame::setBorderStyle(int v)
{
    if (!assurer() || v < 0 || v > 1)
        return;
    bordure_ = v;
    if (hote_)
        hote_->update();
}

void Frame::copierReglages(Control& modele)
{
    if (auto* m = dynamic_cast<Frame*>(&modele); m && assurer() && m->assurer()) {
        titre_ = m->titre_;
        bordure_ = m->bordure_;
    }
    Control::copierReglages(modele);
}

} // namespace forms
