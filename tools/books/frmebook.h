// Frmebook: the ePub converter, opened modally by the book editor. In
// export mode (typ 1) it writes the pages the editor hands it as an .epub
// file of the folder chosen in its tree; in import mode (typ 0) it turns
// the .epub chosen in its file list into a new book of the author folder
// `chemin`. The conversions themselves are tools/books/epub.
#pragma once

#include "controls/dirbox.h"
#include "controls/flatbtn.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/dirlistbox.h"
#include "platform/forms/filelistbox.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/progressbar.h"
#include "platform/media/gif89.h"
#include "tools/books/epub/ecriture.h"
#include "tools/books/frmepub.h"

#include <memory>
#include <string>
#include <vector>

namespace skin
{
class clsRCMCombo;
}

namespace Module1
{

class Frmebook : public forms::Form
{
public:
    Frmebook();
    ~Frmebook() override;

    // Set by the opener before the window is shown.
    std::string chemin;  // export: the book's folder; import: the author's folder
    std::string nomepub; // export: the name first offered
    std::string auteur;  // export: the author written into the book
    std::vector<tools::livres::epub::PageLivre> pages; // export: the category's items, in order
    int16_t typ = 0;
    // The editor's dialogues, through which the converter asks and tells.
    FrmEpub::Dialogues* dialogues = nullptr;

    void Com_Click(int index);
    void creerepub();
    void importerepub();
    // The folder of File1 and of the exported file: Dir1's, which follows
    // the folder chosen in the tree.
    std::string dossier() { return Dir1.path(); }
    void choisirdossier(const std::string& dossier);

    controls::Dirbox Dirbox1{*this, "Dirbox1"};
    forms::FileListBox File1{*this, "File1"};
    forms::ProgressBar prgTotal{*this, "prgTotal"};
    controls::FlatBtn Com0{*this, "Com", 0};
    controls::FlatBtn Com1{*this, "Com", 1};
    controls::FlatBtn Com2{*this, "Com", 2};
    forms::DirListBox Dir1{*this, "Dir1"};
    // The top edge's band and the title strip: its picture and its close
    // box close the window; the busy animation of the writer and importer
    // sits in it.
    forms::Image Image4{*this, "Image4"};
    forms::PictureBox Picture10{*this, "Picture10"};
    forms::ControlArray<forms::Image> Image2{Picture10, "Image2", 2};
    media::Gif89 Animat1{Picture10, "Animat1"};

protected:
    void concevoir() override;

private:
    void ecrireetat(QJsonObject& bloc);
    void animation(bool marche);
    std::unique_ptr<skin::clsRCMCombo> habillage_;
};

} // namespace Module1
