#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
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

// The web engine as the tests start it: without its sandbox and without
// the GPU, which the machines that run them lack.
void moteurWeb();

// Sets an environment variable for the life of the object, then puts back
// what was there.
struct Variable {
    QByteArray nom, avant;
    bool existait;
    Variable(const char* n, const QByteArray& valeur)
        : nom(n), avant(qgetenv(n)), existait(qEnvironmentVariableIsSet(n))
    {
        qputenv(n, valeur);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable()
    {
        if (existait)
            qputenv(nom.constData(), avant);
        else
            qunsetenv(nom.constData());
    }
};

// While it lives, temporary folders (those of the processes started then
// too, such as a death test's, which ends without removing its own) are
// made inside a fresh folder of this process, which goes when it ends.
struct TemporairesIci : Variable {
    TemporairesIci() : Variable("TMPDIR", freshDir().toUtf8()) {}
};

#ifdef TARVO_SOURCE_DIR
// The program's busy animations (data/gif of the installed program) put
// under a test's program folder (a local path).
inline bool animationsprogramme(const QString& dossierProgramme)
{
    const QString source = QStringLiteral(TARVO_SOURCE_DIR "/assets/data/gif/");
    const QString cible = dossierProgramme + QStringLiteral("/data/gif/");
    QDir().mkpath(cible);
    for (const char* nom : {"ani1.gif", "ani3.gif"})
        if (!QFile::exists(cible + nom) && !QFile::copy(source + nom, cible + nom))
            return false;
    return true;
}
#endif

} // namespace testenv
