// Page layout of rich text: lays the text out on one page and draws it,
// as a print preview or a printer asks page after page.
#pragma once

#include <QRectF>

class QPainter;
class QTextDocument;

namespace ocx
{

// Lays out the document's text from Qt position `premier` up to `dernier`
// (excluded; -1 for the end) in the rectangle `zone` (twips from the
// device's origin) of a device of `pointsParPouce` dots per inch, and
// draws the lines that fit on `dessin` when it is given (null: measures
// only). Answers the position of the first character that did not fit, or
// the end when everything did. At least one line goes on each page, so
// that a caller's loop always moves on.
int mettreEnPage(const QTextDocument& document, QPainter* dessin, const QRectF& zone, int premier,
                 int dernier = -1, double pointsParPouce = 96.0);

} // namespace ocx
