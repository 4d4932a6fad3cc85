/*
 * Gives the forms the screen size, one pointer for the whole application, the font names and the
 * clipboard. Each access to Qt first checks that a GUI application exists; without one, reads
 * answer zero, empty or false and writes to the clipboard do nothing. The pointer depends on two
 * separate settings, the chosen shape and the show count: changing either calls
 * appliquerPointeur(), which works out the result from both.
 */
#include "platform/forms/ecran.h"

#include "platform/forms/control.h"
#include "platform/text/cp1252.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QMimeData>
#include <QScreen>

namespace forms::Screen
{

namespace
{
int pointeurApplication = 0;
int compteurAffichage = 0; // the pointer shows while it is 0 or more
// Qt keeps override cursors on a stack. This flag keeps at most one entry there from this code:
// later changes replace it, and a single restore removes it.
bool surcharge = false;    // the application's pointer is set over every window

QScreen* ecran()
{
    // The cast gives null both when there is no application object and when it is not a graphical
    // one.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                        : nullptr;
}

// One pointer over every window: blank while hidden, else the shape chosen.
void appliquerPointeur()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const int qt = formeCurseur(pointeurApplication);
    const bool cache = compteurAffichage < 0;
    // Hiding wins over the shape: while the count is negative the blank cursor is set even if the
    // shape is 0.
    if (!cache && (pointeurApplication == 0 || qt < 0)) {
        if (surcharge)
            QGuiApplication::restoreOverrideCursor();
        surcharge = false;
        return;
    }
    const QCursor curseur(cache ? Qt::BlankCursor : Qt::CursorShape(qt));
    if (surcharge)
        QGuiApplication::changeOverrideCursor(curseur);
    else
        QGuiApplication::setOverrideCursor(curseur);
    surcharge = true;
}
} // namespace

float width()
{
    QScreen* e = ecran();
    // At 15 twips a pixel, a width of 1920 pixels answers 28800.
    return e ? float(e->geometry().width() * twipsPerPixelX()) : 0.0f;
}

float height()
{
    QScreen* e = ecran();
    return e ? float(e->geometry().height() * twipsPerPixelY()) : 0.0f;
}

int mousePointer()
{
    return pointeurApplication;
}

void setMousePointer(int forme)
{
    // A shape that formeCurseur() does not know is stored as 0, which mousePointer() then answers.
    pointeurApplication = formeCurseur(forme) < 0 ? 0 : forme;
    appliquerPointeur();
}

int showCursor(bool montrer)
{
    // Two hides from 0 give -2; one show gives -1, still hidden, and the next gives 0, visible
    // again.
    compteurAffichage += montrer ? 1 : -1;
    appliquerPointeur();
    return compteurAffichage;
}

std::vector<std::string> fonts()
{
    std::vector<std::string> v;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return v;
    for (const QString& f : QFontDatabase::families())
        if (!f.startsWith(u'@'))
            v.push_back(cp1252::fromUnicode(f));
    return v;
}

} // namespace forms::Screen

namespace forms::Clipboard
{

static QClipboard* pressePapiers()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                        : nullptr;
}

void clear()
{
    if (auto* c = pressePapiers())
        c->clear();
}

void setText(std::string_view texte)
{
    if (auto* c = pressePapiers())
        c->setText(cp1252::toUnicode(texte));
}

std::string getText()
{
    auto* c = pressePapiers();
    return c ? cp1252::fromUnicode(c->text()) : std::string();
}

void setData(const QImage& image)
{
    if (auto* c = pressePapiers())
        c->setImage(image);
}

QImage getData()
{
    auto* c = pressePapiers();
    return c ? c->image() : QImage();
}

bool getFormat(int format)
{
    auto* c = pressePapiers();
    if (!c)
        return false;
    const QMimeData* m = c->mimeData();
    if (!m)
        return false;
    switch (format) {
    case vbCFText:
        return m->hasText();
    case vbCFBitmap:
    case vbCFDIB:
        return m->hasImage();
    case vbCFRTF:
        // Rich text may be announced under either MIME name, so both are tried.
        return m->hasFormat(QStringLiteral("text/rtf")) || m->hasFormat(QStringLiteral("application/rtf"));
    default:
        return false;
    }
}

} // namespace forms::Clipboard
