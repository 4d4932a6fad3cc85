// A program's run-time window that was minimised, or went behind other
// windows, while the main window waits greyed for it: a press on the main
// window (its launcher included) brings the run-time window back in front,
// with the focus, instead of being lost on the greyed window.
#include "desk/frmvexo.h"

#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace Module1
{

namespace
{

class RetourExecution : public QObject
{
public:
    explicit RetourExecution(FrmVexo& f) : fenetre_(f) { qApp->installEventFilter(this); }
    ~RetourExecution() override
    {
        if (qApp)
            qApp->removeEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonPress || !objet->isWindowType())
            return false;
        QWidget* principale = fenetre_.isLoaded() ? fenetre_.fenetreQt() : nullptr;
        if (!principale || objet != principale->windowHandle() || principale->isEnabled())
            return false;
        Vexo::FrmVexo1* execution = Vexo::fenetrechargee();
        QWidget* w = execution ? execution->fenetreQt() : nullptr;
        if (!w || !execution->isLoaded())
            return false;
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
        w->raise();
        w->activateWindow();
        return true;
    }

private:
    FrmVexo& fenetre_;
};

} // namespace

void FrmVexo::suivreexecution()
{
    if (!retourexecution_ && qApp)
        retourexecution_ = std::make_unique<RetourExecution>(*this);
}

} // namespace Module1
