// CLIPBOARD: texts and pictures exchanged with the desktop's clipboard.
// Without a Gui application (a console run) there is no clipboard and every
// letter answers as for an empty one.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/text/cp1252.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/outils.h"

namespace Vexo
{

namespace
{

// Carries texts and pictures between script operands, the host's surfaces and the desktop
// clipboard. execclipboard reads the letter and hands over to a helper, which asks here for the
// clipboard; the cast yields null unless a Gui application is running, and the callers then skip
// their work or answer as for an empty clipboard. Operands are read and etatexec checked before
// the clipboard is touched, so a failed read leaves it unchanged.
QClipboard* pressepapiers()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                        : nullptr;
}

bool atexte(const QClipboard* c)
{
    const QMimeData* m = c ? c->mimeData() : nullptr;
    return m && m->hasText();
}
bool aimage(const QClipboard* c)
{
    const QMimeData* m = c ? c->mimeData() : nullptr;
    return m && m->hasImage();
}

void mettretexte()
{
    lireoperande(modetexte);
    // An empty text returns before clear(), so the earlier contents stay.
    if (etatexec != 0 || valtexte.empty())
        return;
    if (QClipboard* c = pressepapiers()) {
        c->clear();
        c->setText(cp1252::toUnicode(valtexte));
    }
}

void lire()
{
    if (!outils::destinationtexte())
        return;
    QClipboard* c = pressepapiers();
    // The destination is written in both cases: with only a picture on the clipboard it receives
    // an empty text.
    rendretexte(atexte(c) ? cp1252::fromUnicode(c->text()) : std::string());
}

void copier()
{
    double n = outils::nombre(0, 25);
    if (etatexec != 0)
        return;
    QClipboard* c = pressepapiers();
    if (!c)
        return;
    // Cleared before the surface is known to hold a picture, so copying an empty surface leaves
    // the clipboard empty.
    c->clear();
    QImage image = hote().dessinsurface(static_cast<int>(n));
    if (!image.isNull())
        c->setImage(image);
}

void coller()
{
    double n = outils::nombre(0, 25);
    if (etatexec != 0)
        return;
    QClipboard* c = pressepapiers();
    if (!aimage(c))
        return;
    hote().fixerimagesurface(static_cast<int>(n), c->image());
}

} // namespace

void execclipboard()
{
    switch (lirelettre()) {
    case 'A':
        if (QClipboard* c = pressepapiers())
            c->clear();
        break;
    case 'B':
        mettretexte();
        break;
    case 'C':
        lire();
        break;
    case 'D':
        copier();
        break;
    case 'E':
        coller();
        break;
    case 'F': {
        QClipboard* c = pressepapiers();
        // Text is tested first: contents offering both text and a picture answer 1.
        rendrenombre(atexte(c) ? 1 : aimage(c) ? 2 : 0);
        break;
    }
    default:
        break;
    }
}

} // namespace Vexo
