// Frmtexte7: the paragraph block dialog of the web editor. The user picks
// the block's alignment, margin and identifier; "Exporter" hands back the
// DIV fragment in `rscript`, "Fermer" an empty one.
#pragma once

#include "controls/flatbtn.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"

#include <memory>
#include <string>
#include <string_view>

namespace skin
{
class clsRCMCombo;
}

namespace Module1
{

// The fragment for an alignment caption, a margin as typed and an
// identifier. The alignment goes as its caption says: « Aligner a droite »
// gives align=right, « Aligner a gauche » align=left.
std::string blocparagraphe(std::string_view alignement, std::string_view marge, std::string_view identifiant);

class Frmtexte7 : public forms::Form
{
public:
    Frmtexte7();
    ~Frmtexte7() override;

    std::string rscript;
    // The screen place (twips) the dialog's bottom left corner stands on,
    // 60 twips above; set by the opener (none: the centre of the screen).
    int32_t ancregauche = -1, ancrehaut = -1;

    controls::FlatBtn Label3{*this, "Label3"};
    controls::FlatBtn FlatBtn1{*this, "FlatBtn1"};
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::ControlArray<forms::Label> Label1{Picture1, "Label1", 3};
    forms::ComboBox Combo1{*this, "Combo1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::TextBox Text5{*this, "Text5"};

protected:
    void concevoir() override;

private:
    std::unique_ptr<skin::clsRCMCombo> habillage_;
};

} // namespace Module1
