// The box a text takes laid out in a rectangle, as QFontMetrics gives it,
// kept for the texts measured last: a control measures its caption again
// on each change of one of its properties. What is kept is forgotten when
// the fonts or the screens change.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

namespace gdi
{

// QFontMetrics(police).boundingRect(zone, drapeaux, texte); needs the GUI
// application.
QRect boiteTexte(const QFont& police, const QRect& zone, int drapeaux, const QString& texte);

} // namespace gdi
