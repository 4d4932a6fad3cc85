// FrmLpa3: the library of script templates, modal over the main window.
// Categories are the folders of "<data>\interface\visual\", templates the
// ".dat" files in them; "Exporter" puts the chosen template into the program
// editor as a new program (res = 1), "Importer" stores the editor's text as
// a template. The default category "generique" with "defaut.dat" comes back
// whenever it is missing.
#pragma once

#include "controls/flatbtn.h"
#include "platform/forms/form.h"
#include "platform/forms/line.h"
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Module1
{

class FrmVexo;

class FrmLpa3 : public forms::Form
{
public:
    explicit FrmLpa3(FrmVexo& vexo);

    int16_t res = 0; // 1 once a template went into the editor

    forms::PictureBox Picture1{*this, "Picture1"};
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::ListBox List1{Picture1, "List1"}; // categories
    forms::ListBox List2{Picture2, "List2"}; // templates
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    std::array<std::unique_ptr<controls::FlatBtn>, 7> Label1;

    void Label1_Click(int index);
    void listerthemes();
    void listermodeles();

protected:
    void concevoir() override;

private:
    std::string dossiertheme() const;
    std::string fichiermodele() const;
    bool nomaccepte(const std::string& nom);
    void exporter();
    void importer();
    void creertheme();
    void supprimertheme();
    void renommermodele();
    void supprimermodele();
    FrmVexo& f;
};

} // namespace Module1
