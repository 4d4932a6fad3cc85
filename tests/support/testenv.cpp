/*
 * Gives the tests temporary folders, whole-file reading and writing, and environment settings. One
 * static list owns the folders, so they last until the process exits normally.
 */
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace testenv
{

namespace
{
std::vector<std::unique_ptr<QTemporaryDir>>& dirs()
{
    static std::vector<std::unique_ptr<QTemporaryDir>> all;
    return all;
}
} // namespace

QString dataHome()
{
    return qEnvironmentVariable("XDG_DATA_HOME");
}

QString freshDir()
{
    dirs().push_back(std::make_unique<QTemporaryDir>());
    return dirs().back()->path();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // A folder that cannot be made shows up as the failed open below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

void moteurWeb()
{
    // Chromium reads both variables when it starts, so this call must come before the first use of
    // the web engine.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace testenv
