/*
 * Blocks the caller on an asynchronous page while still running the application's events. A
 * script's value is obtained by sending the script, then waiting in that loop until its callback
 * has marked the shared answer as done.
 */
#include "platform/ocx/web/attente.h"

#include "platform/ocx/web/moteurweb.h"
#include "platform/ocx/web/webbrowser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <unistd.h>

#include <memory>

namespace ocx::web
{

Moteur* preparermoteur()
{
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return moteur();
}

bool attendreque(const std::function<bool()>& fini, const std::function<bool()>& vivant, bool commun)
{
    QElapsedTimer chrono;
    chrono.start();
    // The end is tested before the limits, so a condition already met gives true even past the
    // delay, without running any event.
    while (!fini()) {
        if ((commun && ((WebBrowser::interrompre && WebBrowser::interrompre()) ||
                        chrono.elapsed() > WebBrowser::delaiattente)) ||
            (vivant && !vivant()))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The short sleep keeps an idle wait from spinning, and is skipped once the events have
        // met the condition.
        if (!fini())
            QThread::msleep(2);
    }
    return true;
}

QVariant evaluer(Page& page, const QString& script, const std::function<bool()>& vivant, bool commun)
{
    // The answer may come after the wait gave up: it lands in a state the
    // callback shares, never in this frame.
    struct Reponse {
        bool fini = false;
        QVariant valeur;
    };
    const auto reponse = std::make_shared<Reponse>();
    page.executer(script, [reponse](const QVariant& v) {
        reponse->valeur = v;
        reponse->fini = true;
    });
    if (!attendreque([&reponse] { return reponse->fini; }, vivant, commun))
        return {};
    return reponse->valeur;
}

} // namespace ocx::web
