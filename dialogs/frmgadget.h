// The start chooser: a small rounded window near the top right corner of
// the screen, shown modally at the end of the start while the main window
// waits hidden. Its buttons open the current desk, the panel of desks and
// projects, the about page, or quit.
#pragma once

#include "controls/flatbtn.h"
#include "dialogs/animation.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"

#include <cstdint>
#include <string>

namespace Module1
{

// 1 until the chooser's first activation has read the start options.
extern int16_t premiereactivation;

class Frmgadget : public forms::Form
{
public:
    Frmgadget();

    // What the user chose, read by the start once the chooser has closed:
    // the desk to open (1 .. 12; 0 the current one), the project chosen on
    // the panel ("" none), and whether to quit instead.
    int16_t bureauchoisi = 0;
    std::string projetchoisi;
    bool quitter = false;

    forms::PictureBox Image3{*this, "Image3"};   // the chooser's picture
    forms::PictureBox Animat1{*this, "Animat1"}; // busy animation in its place
    forms::Timer Timer1{*this, "Timer1"};
    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    controls::FlatBtn Bouton1{*this, "Bouton1"}; // the desk
    controls::FlatBtn Bouton2{*this, "Bouton2"}; // desks and projects
    controls::FlatBtn Bouton3{*this, "Bouton3"}; // about
    controls::FlatBtn Bouton4{*this, "Bouton4"}; // quit

    // Ends the choice: the desk (and project) to open, then the chooser closes.
    void choisirbureau(int16_t bureau, const std::string& projet = {});
    void quitterprogramme();
    // The busy animation in place of the picture, and back.
    void demarreranimation();
    void arreteranimation();

protected:
    void concevoir() override;

private:
    void premiereActivation();
    void dessinerImage();
    void concevoirBouton(controls::FlatBtn& b, int n, float y);
    AnimationAttente animation_{Animat1, Timer1};
    int32_t fond_ = 0xC85D02, second_ = 0xC3500D, bordure_ = 0xFFD0D0;
};

} // namespace Module1
