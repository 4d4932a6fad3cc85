// Whether a shared library is mapped in the test process, by a part of its
// file name ("libcurl"): for the libraries loaded at their first use.
#pragma once

#include <QFile>

namespace testenv
{

inline bool bibliothequeChargee(const char* nom)
{
    QFile f(QStringLiteral("/proc/self/maps"));
    return f.open(QIODevice::ReadOnly) && f.readAll().contains(nom);
}

} // namespace testenv
