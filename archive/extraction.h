// What every archive extractor of the system shares: turning an entry name
// into the levels of a path below the target folder without ever leaving
// it. The files and folders themselves are written through
// platform/fs/dossiercible.h, which never follows a link below the target.
#pragma once

#include <QString>
#include <QStringList>

namespace extraction
{

// Splits an entry name at "/" and "\" into its pieces, dropping empty and
// "." pieces. Refuses (false) a name that is absolute ("/x", "\x"), that
// begins with a drive ("c:..."), that holds a ".." piece or that has no piece.
bool decouperNom(const QString& nom, QStringList& pieces);

// Lets the message loop run once when there is an application object.
void ceder();

} // namespace extraction
