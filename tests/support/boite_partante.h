// For tests of a modal box that must outlive the window it stands over:
// once the box shows, notes whether it stands over that window, has the
// window unloaded, and answers the box three turns of the event loop after
// the window went; past 30 s it answers anyway, so that a fault fails the
// test rather than hangs it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <utility>

namespace testenv
{

class BoitePartante
{
public:
    // `temoin`: the window, or a widget that goes with it; `partir` unloads
    // the window; `repondre` answers the box, told whether the window went.
    BoitePartante(QPointer<QWidget> temoin, std::function<void()> partir,
                  std::function<void(QDialog&, bool parti)> repondre)
        : temoin_(std::move(temoin)), partir_(std::move(partir)), repondre_(std::move(repondre))
    {
        limite_.start();
        pas_.setInterval(10);
        QObject::connect(&pas_, &QTimer::timeout, [this] { tour(); });
        pas_.start();
    }
    ~BoitePartante() { pas_.stop(); }
    BoitePartante(const BoitePartante&) = delete;
    BoitePartante& operator=(const BoitePartante&) = delete;

    bool vue() const { return vue_; }       // the box showed
    bool dessus() const { return dessus_; } // over the window, when it showed
    int apres() const { return apres_; }    // turns seen after the window went (3 when answered then)
    bool partie() const { return temoin_.isNull(); }

private:
    void tour()
    {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        if (!vue_) {
            vue_ = true;
            dessus_ = temoin_ && temoin_->window()->frameGeometry().contains(d->frameGeometry().center());
            partir_();
        } else if (!temoin_ && ++apres_ == 3) {
            repondre_(*d, true);
        } else if (limite_.hasExpired(30000)) {
            repondre_(*d, false);
        }
    }

    QPointer<QWidget> temoin_;
    std::function<void()> partir_;
    std::function<void(QDialog&, bool)> repondre_;
    QElapsedTimer limite_;
    QTimer pas_;
    bool vue_ = false, dessus_ = false;
    int apres_ = 0;
};

} // namespace testenv
