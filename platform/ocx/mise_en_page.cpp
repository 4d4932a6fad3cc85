/*
 * Lays out a copy of a rich text document at the width of one page and finds where the page ends.
 * mettreEnPage trims the copy to the asked range, couper walks its laid-out lines to find the cut,
 * and the part above the cut is drawn if there is a painter. The answer, a position in the
 * caller's document, serves as `premier` for the next page.
 */
#include "platform/ocx/mise_en_page.h"

#include "platform/ocx/rtf_formats.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <memory>

namespace ocx
{

namespace
{

struct Coupe {
    int position = 0;   // first character left out
    double hauteur = 0; // height of what fits, document units
};

// Lines of 20 units on a page of 50 end at 20, 40 and 60: the third passes 50.5, so the cut is at
// its first character and the height is 40.
Coupe couper(QTextDocument& doc, double hauteurPage)
{
    const int fin = std::max(0, doc.characterCount() - 1);
    QAbstractTextDocumentLayout* mise = doc.documentLayout();
    bool uneLigne = false;
    double bas = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QRectF cadre = mise->blockBoundingRect(b);
        const QTextLayout* l = b.layout();
        if (!l || l->lineCount() == 0)
            continue;
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine ligne = l->lineAt(i);
            const double basLigne = cadre.top() + ligne.y() + ligne.height();
            // The half unit absorbs rounding; uneLigne lets a first line taller than the page
            // through.
            if (basLigne > hauteurPage + 0.5 && uneLigne)
                return {b.position() + ligne.textStart(), bas};
            uneLigne = true;
            bas = basLigne;
        }
        bas = std::max(bas, cadre.bottom());
    }
    return {fin, bas};
}

} // namespace

int mettreEnPage(const QTextDocument& document, QPainter* dessin, const QRectF& zone, int premier,
                 int dernier, double pointsParPouce)
{
    const int total = std::max(0, document.characterCount() - 1);
    premier = std::clamp(premier, 0, total);
    if (dernier < 0 || dernier > total)
        dernier = total;
    if (premier >= dernier || zone.width() <= 0 || zone.height() <= 0)
        return premier >= dernier ? dernier : premier;

    std::unique_ptr<QTextDocument> page(document.clone());
    QTextCursor c(page.get());
    // The tail goes before the head: removing the head first would shift `dernier`.
    if (dernier < total) {
        c.setPosition(dernier);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    if (premier > 0) {
        c.setPosition(0);
        c.setPosition(premier, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    page->setDocumentMargin(0);
    page->setTextWidth(zone.width() / rtf::twipsParPixel);
    const Coupe coupe = couper(*page, zone.height() / rtf::twipsParPixel);

    if (dessin) {
        // At 300 dots per inch the scale is 3.125, and a left of 1440 twips becomes 300 dots.
        const double echelle = pointsParPouce / 96.0;
        dessin->save();
        dessin->translate(zone.left() * pointsParPouce / 1440.0, zone.top() * pointsParPouce / 1440.0);
        dessin->scale(echelle, echelle);
        // Clipping at the cut hides the line that belongs to the next page.
        const QRectF visible(0, 0, zone.width() / rtf::twipsParPixel, coupe.hauteur);
        dessin->setClipRect(visible);
        page->drawContents(dessin, visible);
        dessin->restore();
    }
    // The cut counts from the trimmed copy's start: premier 100 and a cut at 40 give 140.
    return premier + coupe.position;
}

} // namespace ocx
