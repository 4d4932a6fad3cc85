// Texts of the questions fitted to their box, so that a long path shows
// whole where it can, and never loses its end (the file's own name) where
// it cannot. The text is broken into lines at its blanks and, inside a word
// wider than a line, after each "\" or "/"; when more lines than allowed
// are needed, the middle of its longest word (the path) gives way to "…",
// its start and its end kept.
#pragma once

#include <QFontMetrics>
#include <QString>

namespace Module1
{

// The text in at most `lignes` lines of `largeur` pixels, joined by "\n".
QString ajusterlignes(const QString& texte, const QFontMetrics& fm, int largeur, int lignes);

// Whether the text broken at its blanks alone needs more lines than that,
// or holds a word wider than a line.
bool deborde(const QString& texte, const QFontMetrics& fm, int largeur, int lignes);

} // namespace Module1
