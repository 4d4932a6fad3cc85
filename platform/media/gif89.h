// Gif89: the animated-GIF control. Setting a file shows its first frame;
// play runs the animation (looping as the file says), stop halts it and
// goes back to the first frame. The speed value 50 is the file's own
// timing and scales it linearly (100 twice as fast, 25 half as fast);
// 0 holds the current frame. With auto-size on, the control takes the
// size of the file's frames when a file is set; otherwise the frames are
// drawn unscaled from the top-left corner, clipped. A file that holds no
// GIF shows nothing. No events.
#pragma once

#include "platform/forms/control.h"

#include <QMovie>

#include <memory>
#include <string>

namespace media
{

class Gif89 : public forms::Control
{
public:
    using Control::Control;
    ~Gif89() override;
    const char* typeName() const override { return "Gif89"; }

    // A real (Windows-style) path; "" shows nothing.
    const std::string& fileName();
    void setFileName(std::string_view chemin);
    void play();
    void stop();
    bool playing();
    int speed(); // 0..1000
    void setSpeed(int v);
    bool autoSize();
    void setAutoSize(bool v);
    // The frame shown (tests).
    int currentFrame();

    void copierReglages(forms::Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void liberer() override;

private:
    void ouvrir();
    void ajuster();
    QWidget* vue_ = nullptr;
    std::unique_ptr<QMovie> film_;
    std::string fichier_;
    int vitesse_ = 50;
    bool autoSize_ = false;
};

} // namespace media
