#pragma once

#include <QString>

namespace testenv
{

// The temporary folder that XDG_DATA_HOME points at for this test process.
QString dataHome();

// A fresh, empty temporary folder that lives until the process ends.
QString freshDir();

// Writes bytes to a file, making its folder; returns false on failure.
bool writeFile(const QString& path, const QByteArray& bytes);

// Reads a whole file; empty when it cannot be read.
QByteArray readFile(const QString& path);

} // namespace testenv
