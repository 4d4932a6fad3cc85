#include "platform/forms/application.h"

#include "platform/forms/corbeille.h"
#include "platform/forms/form.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace forms
{

namespace
{

struct EtatBoucle {
    QElapsedTimer depuisDebut;
    QElapsedTimer depuisPassage;
    bool entreeVue = false;
    bool quitte = false;
    bool branche = false;
};

EtatBoucle& etat()
{
    static EtatBoucle e;
    return e;
}

// Notes input events as they are handled.
class FiltreEntrees : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* o, QEvent* ev) override
    {
        switch (ev->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            etat().entreeVue = true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(o, ev);
    }
};

void brancher()
{
    auto& e = etat();
    if (e.branche || !QCoreApplication::instance())
        return;
    e.branche = true;
    if (!e.depuisDebut.isValid())
        e.depuisDebut.start();
    e.depuisPassage.start();
    auto* app = QCoreApplication::instance();
    // The application owns the filter; a later application gets its own.
    auto* filtre = new FiltreEntrees(app);
    app->installEventFilter(filtre);
    QObject::connect(filtre, &QObject::destroyed, [] { etat().branche = false; });
    QObject::connect(app, &QCoreApplication::aboutToQuit, [] { etat().quitte = true; });
}

} // namespace

void doEvents()
{
    brancher();
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    detail::viderCorbeille();
    etat().entreeVue = false;
    etat().depuisPassage.restart();
}

void cederSiSaisie()
{
    if (inputPending())
        doEvents();
}

bool inputPending()
{
    brancher();
    const auto& e = etat();
    return e.entreeVue || !e.depuisPassage.isValid() || e.depuisPassage.elapsed() >= 25;
}

bool applicationQuitte()
{
    return etat().quitte || QCoreApplication::closingDown() || !QCoreApplication::instance();
}

FinAttente waitUntil(const std::function<bool()>& condition, int delaiMs, const Form* fenetre)
{
    brancher();
    auto vivante = fenetre ? fenetre->jetonVie() : std::weak_ptr<const bool>();
    QElapsedTimer chrono;
    chrono.start();
    // A timer keeps the blocking wait for events short: the condition is
    // looked at again every 5 ms at most, and a shorter delay ends on time.
    QTimer reveil;
    reveil.start(delaiMs >= 0 ? std::clamp(delaiMs, 1, 5) : 5);
    for (;;) {
        try {
            if (condition && condition())
                return FinAttente::Condition;
        } catch (...) {
            return FinAttente::Condition;
        }
        if (applicationQuitte())
            return FinAttente::Quitte;
        if (fenetre) {
            auto v = vivante.lock();
            if (!v || !fenetre->isLoaded())
                return FinAttente::FenetreFermee;
        }
        if (delaiMs >= 0 && chrono.elapsed() >= delaiMs)
            return FinAttente::DelaiEcoule;
        // Sleeps until an event comes (the timer's at the latest). The
        // overload with a time limit never waits for events: it made every
        // wait spin.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        detail::viderCorbeille();
        etat().entreeVue = false;
        etat().depuisPassage.restart();
    }
}

std::uint32_t tickCount()
{
    auto& e = etat();
    if (!e.depuisDebut.isValid())
        e.depuisDebut.start();
    return std::uint32_t(e.depuisDebut.elapsed());
}

} // namespace forms
