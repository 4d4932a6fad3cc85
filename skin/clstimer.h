// A timer object without a window: `Interval` in milliseconds starts,
// restarts or stops it, and every tick raises `ThatTime` on the user
// interface thread.
//
// Setting a positive interval that differs from the current one (re)starts
// the timer; the same value again changes nothing (the running timer keeps
// its rhythm); 0 or less stops it. A timer the system cannot start stays
// stopped (Interval 0) and the setter answers the error &H80043554
// "Erreur interface". A handler of `ThatTime` may stop its own timer or even
// delete the object: the tick ends cleanly. Deleting a timer stops it.
#pragma once

#include "platform/forms/evenement.h"

#include <QVariant>
#include <cstdint>
#include <memory>
#include <string>

class QTimer;

namespace skin
{

// An error as the code that set the interval receives it; numero 0: none.
struct ErreurTimer {
    std::int32_t numero = 0;
    std::string source;
    std::string description;
    bool ok() const { return numero == 0; }
};

class clsTimer
{
public:
    clsTimer();
    ~clsTimer();
    clsTimer(const clsTimer&) = delete;
    clsTimer& operator=(const clsTimer&) = delete;

    // The owner's value; the timer never reads it.
    const QVariant& item() const { return item_; }
    void item(const QVariant& v) { item_ = v; }

    std::int32_t Interval() const { return intervalle_; }
    ErreurTimer Interval(std::int32_t iIntervalA);

    // Raises ThatTime once (every tick comes through here).
    void PulseTimer();

    forms::Event<> ThatTime;

    // The timer error of that number: up to 1000 as it stands, above it
    // added to the object-error base &H80040000 with the program's source
    // name; 13651 (no free timer) and 13652 (timer refused) carry
    // "Erreur interface".
    static ErreurTimer RaiseError(std::int32_t numero);

    // For tests: the id of the running system timer, 0 when stopped.
    int TimerId() const;

private:
    bool demarrer();
    void arreter();

    QVariant item_;
    std::int32_t intervalle_ = 0;
    QTimer* minuterie_ = nullptr;
    std::shared_ptr<bool> vivant_ = std::make_shared<bool>(true);
    bool enImpulsion_ = false;
};

} // namespace skin
