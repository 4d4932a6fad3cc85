// AnimationAvi: the animation control, a silent clip (AVI and whatever the
// media backend decodes) painted frame by frame. Open loads a clip and
// shows its first frame, Play runs it over and over until Stop, which
// keeps the clip and its frame, Close lets it go. The clip is drawn
// unscaled, at the top-left corner or centred (Center); behind it the back
// colour (BackStyle 1, opaque), or nothing (BackStyle 0, transparent),
// where the clip's own background, the colour of its first pixel, is left
// out as well. No events. Without the backend's module, no clip opens.
#pragma once

#include "platform/forms/control.h"
#include "platform/media/moteurmedia.h"

#include <QImage>
#include <memory>
#include <string>

namespace media
{

class AnimationAvi : public forms::Control
{
public:
    using Control::Control;
    ~AnimationAvi() override;
    const char* typeName() const override { return "AnimationAvi"; }

    int backStyle(); // 0 transparent, 1 opaque
    void setBackStyle(int v);
    bool center();
    void setCenter(bool v);

    // A real (Windows-style) path: false when the file cannot be opened.
    bool open(std::string_view chemin);
    void play();
    void stop();
    void close();
    bool isOpen();
    bool playing();
    // Frames shown since the clip was opened (tests).
    int framesShown();

    void copierReglages(forms::Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void liberer() override;
    void appliquerApparence() override;

private:
    void image(const QImage& trame);
    QWidget* vue_ = nullptr;
    std::unique_ptr<moteur::Lecteur> lecteur_;
    QImage trame_;
    int fond_ = 1, images_ = 0;
    bool centre_ = false, ouvert_ = false, joue_ = false;
    unsigned cle_ = 0;
    bool cleConnue_ = false;
};

} // namespace media
