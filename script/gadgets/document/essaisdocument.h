// Test fixture of the document gadgets: their handlers and factories
// installed before the run-time window is made.
#pragma once

#include <QByteArray>
#include <QFile>

#include "script/gadgets/document/document.h"
#include "script/gadgets/essaisgadgets.h"

namespace essaisdocument
{

struct Installation {
    Installation() { Vexo::installertout(); }
};

class Fixture : private Installation, public essaisgadgets::Fixture
{
protected:
    // A file of the test's temporary folder (TEMP:\ for scripts).
    void ecrire(const char* nom, const QByteArray& contenu)
    {
        QFile f(temporaire.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    QByteArray lire(const char* nom)
    {
        QFile f(temporaire.filePath(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
};

} // namespace essaisdocument
