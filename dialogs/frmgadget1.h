// The start chooser's panel of desks and projects: the kinds of desk, the
// twelve desks and the projects, in the colours of tarvo\menu.dat (its
// secondary texts kept readable). A double click on a desk or a project (or
// Open) makes the chooser's choice; "Fermer" or Escape closes the panel.
#pragma once

#include "controls/coollistbox.h"
#include "controls/flatbtn.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Module1
{

class Frmgadget1 : public forms::Form
{
public:
    Frmgadget1();

    controls::CoolListBox Bbureau4{*this, "Bbureau4"}; // kinds of desk
    controls::CoolListBox Bbureau{*this, "Bbureau"};   // the twelve desks
    controls::CoolListBox Bbureau2{*this, "Bbureau2"}; // the projects
    forms::ControlArray<forms::Shape> Shape1{*this, "Shape1", 3};
    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    controls::FlatBtn FlatBtn1{*this, "FlatBtn1"}; // open
    controls::FlatBtn FlatBtn2{*this, "FlatBtn2"}; // close

    // The projects listed: folders of data\vexo\vexo3, as "vexo3\<name>".
    const std::vector<std::string>& projets() const { return projets_; }
    // Opens what is selected: the project when one is, else the desk.
    void ouvrir();

protected:
    void concevoir() override;

private:
    void remplir();
    std::vector<std::string> projets_;
};

} // namespace Module1
