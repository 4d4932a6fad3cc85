#include "platform/ocx/web/attente.h"

#include "platform/ocx/web/webbrowser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <unistd.h>

namespace ocx::web
{

void preparermoteur()
{
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

bool attendreque(const std::function<bool()>& fini, const std::function<bool()>& vivant)
{
    QElapsedTimer chrono;
    chrono.start();
    while (!fini()) {
        if ((WebBrowser::interrompre && WebBrowser::interrompre()) ||
            chrono.elapsed() > WebBrowser::delaiattente || (vivant && !vivant()))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!fini())
            QThread::msleep(2);
    }
    return true;
}

} // namespace ocx::web
