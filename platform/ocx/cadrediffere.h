// The frame of a control whose inside is made when the frame is first
// shown (or when the control asks for it): a hidden member never makes it.
#pragma once

#include <QWidget>

#include <functional>

namespace ocx
{

class CadreDiffere : public QWidget
{
public:
    // The frame holds a layout without margins or spacing for the inside.
    CadreDiffere(QWidget* parent, std::function<void()> avantMontre);

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::function<void()> avantMontre_;
};

} // namespace ocx
