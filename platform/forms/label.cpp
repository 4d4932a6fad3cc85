/*
 * Measures and paints text in the container's painter, inside the pixel rectangle px_. Setters
 * store a value and call appliquerApparence, which first fits the size to the text and then hands
 * over to the base class. Measuring and painting both take their text from texteAffiche, so the
 * computed size matches what is drawn.
 */
#include "platform/forms/label.h"

#include "platform/forms/conteneur.h"
#include "platform/text/cp1252.h"

#include <QFontMetrics>
#include <QPainter>

namespace forms
{

void Label::reinitialiser()
{
    titre_ = name();
    alignement_ = 0;
    fondStyle_ = 1;
    bordure_ = 0;
    autoSize_ = wordWrap_ = false;
    mnemonique_ = true;
}

QString Label::texteAffiche() const
{
    QString t = cp1252::toUnicode(titre_);
    // The pair is replaced first, otherwise one CRLF would become two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (!mnemonique_)
        return t;
    QString r;
    for (int i = 0; i < t.size(); ++i) {
        // Skips the marker and keeps the character after it, so "&&" yields one ampersand. A lone
        // ampersand at the very end has nothing to mark and stays.
        if (t[i] == u'&' && i + 1 < t.size())
            ++i;
        r += t[i];
    }
    return r;
}

void Label::ajusterTaille()
{
    if (!autoSize_ || !exists())
        return;
    const QFontMetrics fm(font().qfont());
    const int b = bordure_ ? 2 : 0;
    QRect r = px_;
    // With wrapping the width is fixed and the height follows the text; without it both follow.
    // Text measuring 40 by 13 in a bordered label gives 42 by 15.
    if (wordWrap_) {
        // The lower bound of 1 keeps the measuring width positive when the label is no wider than
        // its border. The huge height leaves room for any number of lines.
        const QRect besoin = fm.boundingRect(QRect(0, 0, std::max(1, px_.width() - b), 1 << 20),
                                             Qt::TextWordWrap, texteAffiche());
        r.setHeight(besoin.height() + b);
    } else {
        const QRect besoin = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, texteAffiche());
        r.setWidth(besoin.width() + b);
        r.setHeight(besoin.height() + b);
    }
    if (r != px_)
        setPixels(r);
}

void Label::appliquerApparence()
{
    // Runs before the base class so that it works with the final size.
    ajusterTaille();
    ControlSansFenetre::appliquerApparence();
}

void Label::peindre(QPainter& p)
{
    p.save();
    // Text that does not fit is cut at the label's edge, and the restore below gives the shared
    // painter back unchanged.
    p.setClipRect(px_);
    if (fondStyle_ == 1)
        p.fillRect(px_, gdi::versQColor(backColor()));
    QRect zone = px_;
    if (bordure_ == 1) {
        p.setPen(apparence_ ? gdi::versQColor(0x80000010u) : QColor(Qt::black));
        p.drawRect(px_.adjusted(0, 0, -1, -1));
        zone.adjust(1, 1, -1, -1);
    }
    p.setFont(font().qfont());
    p.setPen(gdi::versQColor(enabled_ ? foreColor() : 0x80000011u));
    int drapeaux = alignement_ == 1 ? Qt::AlignRight : alignement_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    drapeaux |= Qt::AlignTop;
    // A label of fixed size wraps even when wordWrap_ is off. Only an auto-sized label without
    // wrapping keeps its lines whole, as its width was measured that way.
    if (wordWrap_ || !autoSize_)
        drapeaux |= Qt::TextWordWrap;
    p.drawText(zone, drapeaux, texteAffiche());
    p.restore();
}

std::string Label::caption()
{
    assurer();
    return titre_;
}

void Label::setCaption(std::string_view c)
{
    // Setting the same text again does nothing, so onChange is not raised for it.
    if (!assurer() || titre_ == c)
        return;
    titre_ = std::string(c);
    appliquerApparence();
    // Raised last, so a handler already sees the new caption and size.
    onChange.raise();
}

int Label::alignment()
{
    assurer();
    return alignement_;
}
void Label::setAlignment(int a)
{
    if (!assurer() || a < 0 || a > 2)
        return;
    alignement_ = a;
    appliquerApparence();
}

bool Label::autoSize()
{
    assurer();
    return autoSize_;
}
void Label::setAutoSize(bool v)
{
    if (!assurer())
        return;
    autoSize_ = v;
    appliquerApparence();
}

bool Label::wordWrap()
{
    assurer();
    return wordWrap_;
}
void Label::setWordWrap(bool v)
{
    if (!assurer())
        return;
    wordWrap_ = v;
    appliquerApparence();
}

int Label::backStyle()
{
    assurer();
    return fondStyle_;
}
void Label::setBackStyle(int v)
{
    if (!assurer() || v < 0 || v > 1)
        return;
    fondStyle_ = v;
    appliquerApparence();
}

int Label::borderStyle()
{
    assurer();
    return bordure_;
}
void Label::setBorderStyle(int v)
{
    if (!assurer() || v < 0 || v > 1)
        return;
    bordure_ = v;
    appliquerApparence();
}

bool Label::useMnemonic()
{
    assurer();
    return mnemonique_;
}
void Label::setUseMnemonic(bool v)
{
    if (!assurer())
        return;
    mnemonique_ = v;
    appliquerApparence();
}

void Label::copierReglages(Control& modele)
{
    // Fields are written directly instead of through the setters, so copying a caption raises no
    // onChange here.
    if (auto* m = dynamic_cast<Label*>(&modele); m && assurer() && m->assurer()) {
        titre_ = m->titre_;
        alignement_ = m->alignement_;
        fondStyle_ = m->fondStyle_;
        bordure_ = m->bordure_;
        autoSize_ = m->autoSize_;
        wordWrap_ = m->wordWrap_;
        mnemonique_ = m->mnemonique_;
    }
    ControlSansFenetre::copierReglages(modele);
}

} // namespace forms
