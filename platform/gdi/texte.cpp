/*
 * Draws and measures Windows-1252 text on a context with Qt's fonts. DrawText translates its flags
 * to Qt's, measures the text with `boiteTexte`, then either writes the size into the rectangle or
 * paints; TextOut and GetTextExtentPoint32 handle one line with font metrics alone. All three
 * first check that fonts are available, and all take their font from `policeDe`, so text is
 * measured with the font that draws it.
 */
#include "platform/gdi/texte.h"

#include "platform/gdi/boitetexte.h"
#include "platform/gdi/dc_etat.h"
#include "platform/text/cp1252.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

namespace gdi
{

static bool policesDisponibles()
{
    // The cast gives null both when there is no application and when it is a plain
    // QCoreApplication without GUI.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Removes the "&" prefixes; `souligne` gets the index of the marked letter.
static QString sansPrefixes(const QString& s, int& souligne)
{
    souligne = -1;
    QString r;
    for (int i = 0; i < s.size(); ++i) {
        // "Save &as" becomes "Save as" with index 5, counted in the stripped text; "A&&B" becomes
        // "A&B" with no mark. The first mark wins, and a final "&" is kept as a letter.
        if (s[i] == u'&' && i + 1 < s.size()) {
            ++i;
            if (s[i] != u'&' && souligne < 0)
                souligne = int(r.size());
        }
        r += s[i];
    }
    return r;
}

static QFont policeDe(const Dc::Etat& e)
{
    QFont f = e.police.qfont;
    // Smoothed letters would leave grey edges in a picture meant to hold black and white.
    if (e.bitmap.monochrome())
        f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

int DrawText(const Dc& dc, std::string_view texte, Rect& r, unsigned drapeaux)
{
    auto* e = dc.etat();
    if (!e || !policesDisponibles())
        return 0;
    int souligne = -1;
    QString t = cp1252::toUnicode(texte);
    if (!(drapeaux & DT_NOPREFIX))
        t = sansPrefixes(t, souligne);
    const QFont police = policeDe(*e);
    const QFontMetrics fm(police);
    int qflags = 0;
    qflags |= (drapeaux & DT_CENTER)  ? Qt::AlignHCenter
              : (drapeaux & DT_RIGHT) ? Qt::AlignRight
                                      : Qt::AlignLeft;
    // Vertical alignment counts for single lines only; other text is placed at the top whatever
    // the flags.
    if (drapeaux & DT_SINGLELINE)
        qflags |= (drapeaux & DT_VCENTER)  ? Qt::AlignVCenter
                  : (drapeaux & DT_BOTTOM) ? Qt::AlignBottom
                                           : Qt::AlignTop;
    else
        qflags |= Qt::AlignTop;
    if (drapeaux & DT_WORDBREAK)
        qflags |= Qt::TextWordWrap;
    if (drapeaux & DT_EXPANDTABS)
        qflags |= Qt::TextExpandTabs;
    // A single line turns each break character into a space, so a CR LF pair gives two. Otherwise
    // the pair is replaced before lone CRs, or it would become two line breaks.
    if (drapeaux & DT_SINGLELINE)
        t.replace(u'\r', u' ').replace(u'\n', u' ');
    else
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (drapeaux & DT_END_ELLIPSIS)
        t = fm.elidedText(t, Qt::ElideRight, std::max(0, r.largeur()));

    QRect zone = r.versQRect();
    const bool mesureSeule = drapeaux & DT_CALCRECT;
    // Without word breaking the width is made so large that no line reaches it; with it, at least
    // 1 is kept for an empty rectangle.
    const int largeurMesure = (drapeaux & DT_WORDBREAK) ? std::max(1, zone.width()) : 1 << 20;
    const QRect besoin =
        boiteTexte(police, QRect(zone.left(), zone.top(), largeurMesure, 1 << 20),
                   (qflags & ~(Qt::AlignHCenter | Qt::AlignRight | Qt::AlignVCenter | Qt::AlignBottom)) |
                       Qt::AlignLeft | Qt::AlignTop,
                   t);
    // Empty text still counts as one line high.
    const int hauteur = t.isEmpty() ? fm.height() : besoin.height();
    // Only the right and bottom edges move. This comes before the bitmap check, so measuring works
    // on a context without a valid bitmap.
    if (mesureSeule) {
        r.right = r.left + besoin.width();
        r.bottom = r.top + hauteur;
        return hauteur;
    }
    if (!e->bitmap.valide())
        return hauteur;
    QPainter p(&e->bitmap.image());
    if (!(drapeaux & DT_NOCLIP))
        p.setClipRect(zone);
    p.setFont(police);
    QRect dessin = zone;
    if (!(drapeaux & DT_SINGLELINE)) {
        // Multi-line text starts at the top; only single lines centre vertically.
        dessin.setHeight(std::max(zone.height(), hauteur));
    }
    // Where the text lies, laid out only when the background or the
    // underlined letter needs it.
    const QRect occupe =
        e->modeFond == OPAQUE || souligne >= 0 ? boiteTexte(police, dessin, qflags, t) : QRect();
    // The background must be filled before the letters, or it would cover them.
    if (e->modeFond == OPAQUE)
        p.fillRect(occupe, versQColor(e->fond));
    p.setPen(versQColor(e->texte));
    if (souligne >= 0) {
        // Underline the marked letter by drawing it again with an underlined font.
        p.drawText(dessin, qflags, t);
        QFont u = police;
        u.setUnderline(true);
        const QString avant = t.left(souligne);
        // The advance of the preceding text gives the letter's column only on the first line, so a
        // mark after a line break is not underlined.
        if (!avant.contains(u'\n')) {
            const int x = occupe.left() + fm.horizontalAdvance(avant);
            p.setFont(u);
            // Drawing at a point takes the baseline, so the ascent is added to the top of the
            // text.
            p.drawText(QPoint(x, occupe.top() + fm.ascent()), t.mid(souligne, 1));
        }
    } else {
        p.drawText(dessin, qflags, t);
    }
    return hauteur;
}

bool TextOut(const Dc& dc, int x, int y, std::string_view texte)
{
    auto* e = dc.etat();
    if (!e || !policesDisponibles())
        return false;
    // A context without a valid bitmap counts as success with nothing drawn, unlike a missing
    // context or missing fonts.
    if (!e->bitmap.valide())
        return true;
    const QString t = cp1252::toUnicode(texte);
    const QFont police = policeDe(*e);
    const QFontMetrics fm(police);
    QPainter p(&e->bitmap.image());
    p.setFont(police);
    if (e->modeFond == OPAQUE)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(t), fm.height()), versQColor(e->fond));
    p.setPen(versQColor(e->texte));
    // (x, y) is the top left corner of the text, while Qt expects the baseline here.
    p.drawText(QPoint(x, y + fm.ascent()), t);
    return true;
}

QSize GetTextExtentPoint32(const Dc& dc, std::string_view texte)
{
    auto* e = dc.etat();
    if (!e || !policesDisponibles())
        return QSize();
    const QFontMetrics fm(policeDe(*e));
    return QSize(fm.horizontalAdvance(cp1252::toUnicode(texte)), fm.height());
}

} // namespace gdi
