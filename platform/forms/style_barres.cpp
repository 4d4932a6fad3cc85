/*
 * Draws scroll bars as flat filled rectangles in palette colours and hands every other complex
 * control to the proxied style. Only the drawing is replaced: the place of each part still comes
 * from subControlRect(), so what is painted matches where the mouse acts. One instance, made on
 * first use, serves all the bars passed to appliquerStyleBarres().
 */
#include "platform/forms/style_barres.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <QWidget>

namespace forms
{

namespace
{

// A frame one pixel wide in solid fills: a pen would draw each side as
// spans too.
void cadre(QPainter& p, const QRect& r, const QColor& c)
{
    if (r.width() < 1 || r.height() < 1)
        return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    // QRect::right() is left + width - 1, so this side lies inside r: for a left of 5 and a width
    // of 10 it is column 14.
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

class StyleBarres : public QProxyStyle
{
public:
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* option, QPainter* p,
                            const QWidget* widget) const override
    {
        // The cast gives null for an option of another type, which then goes to the base style
        // too.
        const auto* barre = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (cc != CC_ScrollBar || !barre || !p)
            return QProxyStyle::drawComplexControl(cc, option, p, widget);
        const bool actif = barre->state & State_Enabled;
        const QPalette::ColorGroup groupe = actif ? QPalette::Active : QPalette::Disabled;
        const QPalette& pal = barre->palette;
        const QColor fond = pal.color(groupe, QPalette::Window).darker(108);
        const QColor bouton = pal.color(groupe, QPalette::Button);
        const QColor bord = pal.color(groupe, QPalette::Mid);
        p->save();
        p->setRenderHint(QPainter::Antialiasing, false);
        p->fillRect(barre->rect, fond);
        // The part under the mouse is lighter, the one pressed darker.
        const auto teinte = [&](SubControl partie) {
            if (!actif || !(barre->activeSubControls & partie))
                return bouton;
            // Pressed is tested before hovered, since a part held down usually has the mouse over
            // it as well.
            if (barre->state & State_Sunken)
                return bouton.darker(115);
            return (barre->state & State_MouseOver) ? bouton.lighter(106) : bouton;
        };
        const bool horizontale = barre->orientation == Qt::Horizontal;
        const struct {
            SubControl partie;
            PrimitiveElement fleche;
        } boutons[] = {
            {SC_ScrollBarSubLine, horizontale ? PE_IndicatorArrowLeft : PE_IndicatorArrowUp},
            {SC_ScrollBarAddLine, horizontale ? PE_IndicatorArrowRight : PE_IndicatorArrowDown},
        };
        for (const auto& b : boutons) {
            // The option names the parts to draw; the others are left alone.
            if (!(barre->subControls & b.partie))
                continue;
            const QRect r = subControlRect(cc, barre, b.partie, widget);
            if (!r.isValid())
                continue;
            p->fillRect(r, teinte(b.partie));
            cadre(*p, r, bord);
            QStyleOption fleche(*barre);
            fleche.rect = r.adjusted(2, 2, -2, -2);
            // State_Sunken describes the whole bar. Left in, pressing the slider or one arrow
            // could make both arrows look pressed.
            fleche.state &= ~State_Sunken;
            // Going through proxy() lets a style wrapped around this one draw the arrow its own
            // way.
            proxy()->drawPrimitive(b.fleche, &fleche, p, widget);
        }
        // With equal bounds there is nothing to scroll, so the track stays without a slider.
        if ((barre->subControls & SC_ScrollBarSlider) && barre->maximum > barre->minimum) {
            const QRect r = subControlRect(cc, barre, SC_ScrollBarSlider, widget);
            if (r.isValid()) {
                p->fillRect(r, teinte(SC_ScrollBarSlider));
                cadre(*p, r, bord);
            }
        }
        if (barre->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Assigns just the common part of the option, such as state and palette; the rectangle
            // is replaced next.
            focus.QStyleOption::operator=(*barre);
            focus.rect = subControlRect(cc, barre, SC_ScrollBarSlider, widget).adjusted(2, 2, -2, -2);
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, p, widget);
        }
        p->restore();
    }
};

} // namespace

QStyle* styleBarres()
{
    // The application owns the style and deletes it on its way out. The guarded pointer then
    // becomes null, so a later call makes a new style instead of returning a dead one.
    static QPointer<QStyle> style;
    if (!style) {
        style = new StyleBarres;
        if (QCoreApplication* application = QCoreApplication::instance())
            style->setParent(application);
    }
    return style;
}

// QWidget::setStyle() takes no ownership, which is what allows many bars to share one style.
void appliquerStyleBarres(QWidget* barre)
{
    if (barre)
        barre->setStyle(styleBarres());
}

} // namespace forms
