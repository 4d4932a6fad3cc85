/*
 * Turns an archive entry name into path pieces that cannot climb above the target folder, and lets
 * pending Qt events run during long work.
 */
#include "archive/extraction.h"

#include <QCoreApplication>

namespace extraction
{

static bool estSeparateur(QChar c)
{
    return c == u'/' || c == u'\\';
}

bool decouperNom(const QString& nom, QStringList& pieces)
{
    pieces.clear();
    if (nom.isEmpty() || estSeparateur(nom[0]) || nom.contains(QChar(0)))
        return false;
    if (nom.size() >= 2 && nom[1] == u':' && nom[0].unicode() < 128 && nom[0].isLetter())
        return false;
    qsizetype i = 0;
    while (i < nom.size()) {
        qsizetype j = i;
        while (j < nom.size() && !estSeparateur(nom[j]))
            ++j;
        const QString piece = nom.mid(i, j - i);
        // Steps over the separator. "docs\.//a.txt" gives "docs" and "a.txt"; on a refusal,
        // `pieces` may hold the pieces found before it, so callers must check the result.
        i = j + 1;
        if (piece.isEmpty() || piece == u".")
            continue;
        if (piece == u"..")
            return false;
        pieces.push_back(piece);
    }
    return !pieces.isEmpty();
}

void ceder()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace extraction
