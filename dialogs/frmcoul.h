// The colour chooser: three component bars with their values, entries and
// hexadecimal labels, darker and lighter steps, the 148 named colours, a
// gradient strip between two swatches and 111 swatches kept in the colour
// memory file from one use of the program to the next.
//
// The caller sets `aflour` ("" for the shared memory under the data folder,
// or a folder of its own), `colr1` 1 and `Colr` the colour being edited,
// shows the dialog modally and reads `flour` once it has closed: 1 when the
// user exported a colour (then `Colr` holds it), 0 otherwise. `Colr` always
// holds the dialog's last colour.
//
// The dialog is laid out in pixels; components are numbered 0 red,
// 1 green, 2 blue on the controls, 1 to 3 in the memory tables.
#pragma once

#include "controls/flatbtn.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/textbox.h"

#include <cstdint>
#include <memory>
#include <string>

namespace skin
{
class clsRCMCombo;
}

namespace Module1
{

class Frmcoul : public forms::Form
{
public:
    Frmcoul();
    ~Frmcoul() override;

    int32_t Colr = 0;    // in: the starting colour (colr1 not 0); out: the current colour
    int16_t colr1 = 0;   // not 0: start from Colr; 0: from the last exported colour
    int16_t flour = 0;   // out: 1 when a colour was exported
    std::string aflour;  // folder of the memory file; "" the shared one
    std::string aflour1; // accepted, not read
    int32_t aflou1 = 0;  // accepted, not read

    // The memory file's path, worked out at each load.
    const std::string& cheminmemoire() const { return cheminmemoire_; }

    forms::ComboBox Combo1{*this, "Combo1"};
    controls::FlatBtn FlatBtn1{*this, "FlatBtn1"}; // close
    controls::FlatBtn label5{*this, "label5"};     // export
    forms::Label Label6{*this, "Label6"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label9{*this, "Label9"};
    forms::ControlArray<forms::VScrollBar> VScroll{*this, "VScroll", 3};
    forms::PictureBox Picture3{*this, "Picture3"};
    forms::ControlArray<forms::Label> lbl{"lbl", {&Picture3, &Picture3, &Picture3}};
    forms::PictureBox Picture4{*this, "Picture4"};
    forms::ControlArray<forms::Label> Label4{"Label4",
                                             {&Picture4, &Picture4, &Picture4, &Picture4, &Picture4}};
    controls::FlatBtn FlatBtn2{Picture4, "FlatBtn2"}; // "RVB" / "BVR"
    forms::ControlArray<forms::TextBox> Exlbl{"Exlbl", {&Picture4, &Picture4, &Picture4}};
    forms::Line Line1{*this, "Line1"};
    controls::FlatBtn Command1{*this, "Command1"};                       // "-"
    forms::PictureBox Picture1{*this, "Picture1"};                       // the preview
    controls::FlatBtn Command2{*this, "Command2"};                       // "+"
    forms::PictureBox p1{*this, "p1"};                                   // the gradient strip
    forms::ControlArray<forms::PictureBox> Label8{*this, "Label8", 111}; // the swatches

    // Handlers, as the controls raise them (public for the callers' tests).
    void changebarre(int i);
    void changesaisie(int i);
    void basculeordre();
    void pas(int sens); // -1 darker, +1 lighter
    void choixnomme();
    void tracedegrade();
    void choixdegrade(float x, float y);
    void clicnuancier(int k);
    void exportecouleur();
    void fermer();

protected:
    void concevoir() override;

private:
    void dessiner();
    void placernuancier();
    void charger();
    void decharger();
    void oterarrets();
    void habillercombo();
    void montrercomposantes(int r, int g, int b);
    void calculenombres();
    void memoriser(int slot);
    void adopter(int slot, bool prendrecolr);
    void lirememoire();
    void ecrirememoire();

    std::string valeurnommee_;                     // value text of the named colour last picked
    std::string cheminmemoire_;                    // the memory file
    std::unique_ptr<skin::clsRCMCombo> habillage_; // the combo skin, load to unload
};

} // namespace Module1
