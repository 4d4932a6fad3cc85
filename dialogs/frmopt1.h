// The choice box: up to six flat buttons laid out by `typ`, in a
// borderless rounded window that closes only through its buttons.
//
// Layouts and the answer each button gives (result9):
//   0: Bouton2 (7) above bouton3 (6)
//   1: Bouton2 (6), bouton3 (7) / bouton5 (8), bouton6 (9)
//   2: Bouton2 (6), bouton5 (7) / bouton3 (8) full width
//   3: as 1, then bouton7 (10) full width
//   4: as 1, then bouton7 (10), bouton8 (11)
// Return and the space bar press the focused button (the first one when
// the box shows), Escape the one captioned "Annuler".
// A caller's `question` (emptied at each close) stands in a row above the
// buttons and is the window's title; without one the title is the first
// button's caption. The question takes up to four lines, a button across
// the box as many, half a box two: the rows grow to hold them. A text too
// long for that (a path, most often) is shown broken into lines, after "\"
// and "/" inside a path, and loses the middle of its path, never its end,
// when even that is not enough; the captions themselves stay as set.
// Captions are shown as the caller sets them. result9 is 0 at load and
// stays 0 when the box closes without a button; the pressed caption goes to
// hchaine. `typ` keeps its value between showings.
#pragma once

#include "controls/flatbtn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

#include <array>
#include <cstdint>
#include <string>

namespace Module1
{

class Frmopt1 : public forms::Form
{
public:
    Frmopt1();

    int16_t typ = 0;
    int16_t result9 = 0;
    std::string hchaine;
    std::string question;

    controls::FlatBtn Bouton2{*this, "Bouton2"};
    controls::FlatBtn bouton3{*this, "bouton3"};
    controls::FlatBtn bouton5{*this, "bouton5"};
    controls::FlatBtn bouton6{*this, "bouton6"};
    controls::FlatBtn bouton7{*this, "bouton7"};
    controls::FlatBtn bouton8{*this, "bouton8"};
    forms::Label Question{*this, "Question"};

protected:
    void concevoir() override;

private:
    void disposer();
    void choisir(size_t i);
    void annuler();
    std::array<controls::FlatBtn*, 6> boutons();
    std::array<int16_t, 6> reponses_{};
    bool disposition_ = false;
    int16_t typDispose_ = -1;
};

} // namespace Module1
