// The frame of a control whose inside is made when the frame is first
// shown (or when the control asks for it): a hidden member never makes it.
#pragma once

#include <QWidget>

class QFrame;

#include <functional>

namespace ocx
{

class CadreDiffere : public QWidget
{
public:
    // When the inside is made: as the frame first shows, or once the frame
    // is first painted, that is, when some of it is in sight (a frame
    // shown beneath a panel that hides it is not painted).
    enum Quand { AuMontre, EnVue };
    // The frame holds a layout without margins or spacing for the inside.
    CadreDiffere(QWidget* parent, std::function<void()> avantMontre, Quand quand = AuMontre);

    // Takes the inside once made: shown and laid out before its first
    // paint, as if made with the frame; the frame passes its focus to it
    // (the focus it holds included).
    void accueillir(QWidget* interieur);
    // The frame's focus policy, set by the control, handed to the inside,
    // which then takes the tab stop.
    void passerFocus(QWidget* interieur);
    // A framed inside in the control's framing (its Appearance): a sunken
    // 3-D frame, or a flat one-pixel line.
    static void encadrer(QFrame* interieur, int apparence);

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    std::function<void()> avantMontre_;
    Quand quand_;
};

} // namespace ocx
