// The busy animation of the start windows, drawn by us: twelve dots on a
// circle, one bright dot going round with a fading tail. It draws into a
// picture box at each tick of a timer of the same form.
#pragma once

#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"

#include <cstdint>

namespace Module1
{

class AnimationAttente
{
public:
    AnimationAttente(forms::PictureBox& surface, forms::Timer& minuterie);

    void demarrer();
    void arreter(); // stops it and hides the box
    bool enCours() const { return enCours_; }
    void setCouleurs(int32_t fond, int32_t encre);
    void dessiner(); // the current step

private:
    forms::PictureBox& surface_;
    forms::Timer& minuterie_;
    int pas_ = 0;
    bool enCours_ = false;
    int32_t fond_ = 0xEEEEEE, encre_ = 0x8A5A1E;
};

} // namespace Module1
