// A program's run-time window that was minimised, or went behind other
// windows, while the main window waits greyed for it: a press on the main
// window (its launcher included) brings the run-time window back in front,
// with the focus, instead of being lost on the greyed window.
#include "desk/frmvexo.h"

#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstring>
#include <optional>
#include <xcb/xcb.h>

namespace Module1
{

namespace
{

// The window of a button press that the X server reports: a core event
// (type 4, window at byte 12), or an input extension one (generic event
// 35 whose type at byte 8 is 4, window at byte 24), as Qt asks for them.
std::optional<uint32_t> fenetrepression(const uint8_t* e)
{
    const auto mot = [e](int octet) {
        uint32_t v = 0;
        std::memcpy(&v, e + octet, sizeof v);
        return v;
    };
    const uint8_t genre = e[0] & 0x7F;
    if (genre == XCB_BUTTON_PRESS)
        return mot(12);
    uint16_t sorte = 0;
    std::memcpy(&sorte, e + 8, sizeof sorte);
    if (genre == XCB_GE_GENERIC && sorte == 4)
        return mot(24);
    return std::nullopt;
}

// The press reaches us at two levels: Qt's own event for a main window that
// is only disabled, the X server's for one that a modal run-time window
// blocks (Qt drops those presses before any event filter sees them).
class RetourExecution : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit RetourExecution(FrmVexo& f) : fenetre_(f)
    {
        qApp->installEventFilter(this);
        qApp->installNativeEventFilter(this);
    }
    ~RetourExecution() override
    {
        if (!qApp)
            return;
        qApp->removeEventFilter(this);
        qApp->removeNativeEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonPress || !objet->isWindowType())
            return false;
        QWidget* principale = attente();
        if (principale && objet == principale->windowHandle())
            ramener();
        return false;
    }

    bool nativeEventFilter(const QByteArray& genre, void* message, qintptr*) override
    {
        if (genre != "xcb_generic_event_t")
            return false;
        const auto fenetrex = fenetrepression(static_cast<const uint8_t*>(message));
        QWidget* principale = fenetrex ? attente() : nullptr;
        if (!principale)
            return false;
        // The press's window: the main window's own, or one of its native children.
        QWidget* cible = QWidget::find(WId(*fenetrex));
        if (WId(*fenetrex) == principale->winId() || (cible && cible->window() == principale))
            ramener();
        return false;
    }

private:
    // The main window, while it waits greyed (or blocked) for a run-time window.
    QWidget* attente() const
    {
        QWidget* principale = fenetre_.isLoaded() ? fenetre_.fenetreQt() : nullptr;
        Vexo::FrmVexo1* execution = Vexo::fenetrechargee();
        if (!principale || !execution || !execution->isLoaded() || !execution->fenetreQt())
            return nullptr;
        const bool bloquee = QGuiApplication::modalWindow() && principale->windowHandle() &&
                             QGuiApplication::modalWindow() != principale->windowHandle();
        return !principale->isEnabled() || bloquee ? principale : nullptr;
    }
    static void ramener()
    {
        QWidget* w = Vexo::fenetrechargee()->fenetreQt();
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
        w->raise();
        w->activateWindow();
    }

    FrmVexo& fenetre_;
};

} // namespace

void FrmVexo::suivreexecution()
{
    if (!retourexecution_ && qApp)
        retourexecution_ = std::make_unique<RetourExecution>(*this);
}

} // namespace Module1
