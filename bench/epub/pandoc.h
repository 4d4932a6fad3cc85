// Pandoc, the peer of the ePub benchmarks: one run to its end.
#pragma once

#include <QProcess>
#include <QStringList>

namespace banc
{

inline bool pandoc(const QStringList& arguments)
{
    QProcess p;
    p.start("pandoc", arguments);
    return p.waitForFinished(-1) && p.exitCode() == 0;
}

} // namespace banc
