/*
 * Turns timer ticks into steps of a ring of dots. The constructor hooks the tick handler, which
 * moves pas_ on by one and calls dessiner; starting and stopping switch the timer and the box but
 * leave pas_ alone, so a restart resumes at the same step. The handler captures this, so the
 * object has to stay alive and in place while the timer can still tick.
 */
#include "dialogs/animation.h"

#include "controls/flatbtn.h"

#include <cmath>

namespace Module1
{

namespace
{
constexpr int points = 12;
constexpr int intervalle = 80; // milliseconds per step
} // namespace

AnimationAttente::AnimationAttente(forms::PictureBox& surface, forms::Timer& minuterie)
    : surface_(surface), minuterie_(minuterie)
{
    minuterie_.onTimer = [this] {
        pas_ = (pas_ + 1) % points;
        dessiner();
    };
}

void AnimationAttente::setCouleurs(int32_t fond, int32_t encre)
{
    fond_ = fond;
    encre_ = encre;
}

void AnimationAttente::demarrer()
{
    enCours_ = true;
    surface_.setVisible(true);
    dessiner();
    minuterie_.setInterval(intervalle);
    minuterie_.setEnabled(true);
}

void AnimationAttente::arreter()
{
    enCours_ = false;
    minuterie_.setEnabled(false);
    surface_.setVisible(false);
}

void AnimationAttente::dessiner()
{
    // A tick can come when the box has no window; the step still counts.
    if (!surface_.exists())
        return;
    surface_.setAutoRedraw(true);
    surface_.setBackColor(gdi::Couleur(fond_));
    surface_.setScaleMode(forms::ScaleMode::Pixels);
    const float l = surface_.scaleWidth(), h = surface_.scaleHeight();
    const float cx = l / 2, cy = h / 2;
    const float rayon = std::min(l, h) / 2 * 0.72f;
    const float taille = std::max(2.0f, std::min(l, h) / 14);
    surface_.setFillStyle(0);
    for (int i = 0; i < points; ++i) {
        // Distance behind the bright dot: 0 is the bright one.
        const int retard = (pas_ - i + points) % points;
        // Dots 0 to 5 behind give 100, 85, 70, 55, 40, 25; the rest stay at 10.
        const double part = retard < 6 ? 100.0 - retard * 15 : 10.0;
        const gdi::Couleur c =
            controls::FlatBtn::melangecouleurs(gdi::Couleur(fond_), gdi::Couleur(encre_), part);
        // The quarter turn taken off puts dot 0 at the top; y grows downwards, so the dots run
        // clockwise.
        const double angle = 2 * M_PI * i / points - M_PI / 2;
        surface_.setFillColor(c);
        surface_.circle(float(cx + rayon * std::cos(angle)), float(cy + rayon * std::sin(angle)),
                        retard == 0 ? taille * 1.25f : taille, c);
    }
}

} // namespace Module1
