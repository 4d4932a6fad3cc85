// LecteurMedia: the media player control, a picture fitted to the control
// (its proportions kept) and its sound, without buttons of its own. A file
// given to it starts playing at once (auto-start). Volume 0..100, 50 at
// first. Its state reads as the player codes scripts know: 0 nothing
// loaded, 1 stopped, 2 paused, 3 playing, 6 buffering (loading included),
// 8 ended, 10 ready (loaded, not started); a file it cannot read counts
// as nothing loaded. Full screen is the picture's
// own window over the whole screen; leaving it brings the picture back.
// No events. The multimedia backend starts with the first file or full
// screen, not with the control.
//
// The frames go from the player to a sink of our own, which hands each one
// on to the picture's, on the backend's thread: as it is, or, for the
// 16-bit frames of MS Video 1 clips that the backend labels 32-bit, as a
// true 32-bit frame. Nothing of it waits on or queues work for the window's
// thread. Without the backend's module, nothing plays (the state stays 0).
#pragma once

#include "platform/forms/control.h"
#include "platform/media/moteurmedia.h"

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>

namespace media
{

class LecteurMedia : public forms::Control
{
public:
    using Control::Control;
    ~LecteurMedia() override;
    const char* typeName() const override { return "LecteurMedia"; }

    // A real (Windows-style) path; "" empties the player.
    void setUrl(std::string_view chemin);
    const std::string& url();
    void play();
    void pause();
    void stop();
    // Stops and lets the file go.
    void close();
    int volume();
    void setVolume(int v); // 0..100
    int playState();
    // The backend could not read the file given last (damaged, or of a
    // form it does not know).
    bool illisible() const { return illisible_; }
    bool fullScreen();
    void setFullScreen(bool v);
    // Where the file stands, in milliseconds.
    int64_t position();
    // The frame the picture shows now (null before the first).
    QImage imagecourante();

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    // Its settings are its own: a file given or full screen makes the widget
    // (the picture's and the player's home).
    bool differable() const override { return true; }
    void liberer() override;

private:
    bool assurerlecteur();
    moteur::Vue* assurervue();
    QWidget* cadre_ = nullptr;
    moteur::Vue* vue_ = nullptr; // a widget inside cadre_
    std::unique_ptr<moteur::Lecteur> lecteur_;
    std::string url_;
    int volume_ = 50;
    bool demarre_ = false;   // played since the file was set
    bool arrete_ = false;    // stopped by a call (not by its end)
    bool illisible_ = false; // the backend could not read the file
};

} // namespace media
