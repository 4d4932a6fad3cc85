#include "skin/clstimer.h"

#include "platform/text/cp1252.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

namespace skin
{

namespace
{
constexpr std::int32_t baseErreursObjet = std::int32_t(0x80040000u);
constexpr std::int32_t erreurAucunTimer = 13651;
constexpr std::int32_t erreurTimerRefuse = 13652;
} // namespace

clsTimer::clsTimer() = default;

clsTimer::~clsTimer()
{
    *vivant_ = false;
    arreter();
}

ErreurTimer clsTimer::RaiseError(std::int32_t numero)
{
    ErreurTimer e;
    if (numero <= 1000) {
        e.numero = numero;
        return e;
    }
    e.numero = std::int32_t(std::uint32_t(numero) + std::uint32_t(baseErreursObjet));
    QString programme = QStringLiteral("tarvo");
    if (QCoreApplication::instance())
        programme = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    e.source = cp1252::fromUnicode(programme) + ".WindowProc";
    if (numero == erreurAucunTimer || numero == erreurTimerRefuse)
        e.description = "Erreur interface";
    return e;
}

ErreurTimer clsTimer::Interval(std::int32_t iIntervalA)
{
    if (iIntervalA <= 0) {
        if (intervalle_ > 0) {
            intervalle_ = 0;
            arreter();
        }
        return {};
    }
    if (iIntervalA == intervalle_)
        return {};
    if (intervalle_ != 0)
        arreter();
    intervalle_ = iIntervalA;
    if (!demarrer())
        return RaiseError(erreurTimerRefuse);
    return {};
}

// A fresh system timer for the current interval; a timer the system does
// not start (no event loop on this thread) leaves the object stopped.
bool clsTimer::demarrer()
{
    minuterie_ = new QTimer;
    minuterie_->setTimerType(Qt::PreciseTimer);
    QObject::connect(minuterie_, &QTimer::timeout, [this, vivant = std::weak_ptr<bool>(vivant_)] {
        if (auto v = vivant.lock(); v && *v)
            PulseTimer();
    });
    minuterie_->start(intervalle_);
    if (minuterie_->isActive() && minuterie_->timerId() > 0)
        return true;
    delete minuterie_;
    minuterie_ = nullptr;
    intervalle_ = 0;
    return false;
}

void clsTimer::arreter()
{
    if (!minuterie_)
        return;
    minuterie_->stop();
    QObject::disconnect(minuterie_, nullptr, nullptr, nullptr);
    // The tick being handled may be this timer's own: let Qt finish it.
    if (enImpulsion_)
        minuterie_->deleteLater();
    else
        delete minuterie_;
    minuterie_ = nullptr;
}

void clsTimer::PulseTimer()
{
    // The handler may delete this object: keep only what outlives it.
    std::shared_ptr<bool> vivant = vivant_;
    const bool avant = enImpulsion_;
    enImpulsion_ = true;
    ThatTime.raise();
    if (*vivant)
        enImpulsion_ = avant;
}

int clsTimer::TimerId() const
{
    return minuterie_ ? minuterie_->timerId() : 0;
}

} // namespace skin
