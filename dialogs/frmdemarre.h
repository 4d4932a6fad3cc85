// The splash window (tp = 1: the start-up animation) and the about and
// account page (any other tp), borderless and rounded. The page shows the
// user and the data folder (as a path of this system); Escape or its
// "Fermer" button closes it. Its other button asks for confirmation and
// then moves the whole per-user data tree to the trash (deletes it where the
// trash cannot take it, as the confirmation says); tp1 is then 1 and the
// window unloads itself.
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

class Frmdemarre : public forms::Form
{
public:
    Frmdemarre();

    int16_t tp = 1;
    int16_t tp1 = 0;

    forms::Label Label1{*this, "Label1"}; // name of the system
    forms::Label Label2{*this, "Label2"}; // what is going on / the page's title
    forms::Label Label3{*this, "Label3"}; // the account (about page)
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::Timer Timer1{*this, "Timer1"};
    controls::FlatBtn FlatBtn1{*this, "FlatBtn1"}; // delete the account
    controls::FlatBtn FlatBtn2{*this, "FlatBtn2"}; // close

    // The account page's button: confirmation, then the deletion.
    void supprimercompte();

    // A Windows-style path as the user knows it on this system: the home
    // folder written "~" (Windows-1252).
    static std::string cheminutilisateur(const std::string& chemin);

protected:
    void concevoir() override;

private:
    void concevoirBouton(controls::FlatBtn& b, float x, float y, float l, float h);
    AnimationAttente animation_{Picture1, Timer1};
};

} // namespace Module1
