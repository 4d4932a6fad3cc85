// FrmRTFhtm: one page of a book of the shared library imported into the
// page being edited. Three lists: the themes with their categories, the
// books of the category clicked, the sections of the book chosen with
// their pages; a click on a page reads its rich text, writes it as HTML
// and cleans it (« Mode texte » chooses the stricter rules), the dialog
// closing with the fragment in `cdhtml`. Neither the clipboard nor any
// other window is touched.
#pragma once

#include "controls/coollistbox.h"
#include "controls/flatbtn.h"
#include "controls/listeimages.h"
#include "controls/toolboxbar.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/form.h"

#include <map>
#include <string>

namespace Module1
{

class FrmRTFhtm : public forms::Form
{
public:
    FrmRTFhtm();

    // Out: the cleaned fragment of the page imported; empty when none was.
    std::string cdhtml;
    int32_t ancredroite = -1, ancrehaut = -1;

    // The commands, as the lists run them (keys as the lists hold them).
    void remplirthemes();
    void choisircategorie(const std::string& cle);
    void choisirlivre(const std::string& nom);
    void importerpage(const std::string& cle);

    controls::ToolBoxBarCtl Docfav{*this, "Docfav"};
    controls::CoolListBox Bbureau3{*this, "Bbureau3"};
    controls::ToolBoxBarCtl Docmenu{*this, "Docmenu"};
    controls::FlatBtn FlatBtn1{*this, "FlatBtn1"};
    forms::CheckBox Check1{*this, "Check1"};

    // The library's root: "\COMMON\data\rtfbook" of the drives' root.
    static std::string racinebibliotheque();

protected:
    void concevoir() override;

private:
    void remplirpages();
    std::string clecategorie_, dossierlivre_;
    // The page files by their item keys ("SECTION:PAGE").
    std::map<std::string, std::string> pages_;
    controls::ListeImages images_;
};

} // namespace Module1
