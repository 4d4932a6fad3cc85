// The print preview of rich text: the text laid out page by page on the
// printable area of the current printer, with the print margins
// (`margesimpression` times `facteursmarges`), shown at its true size in a
// scrolling view, a page list to move through the pages, and the print
// button that prints the window's copy of the text.
//
// How callers open it (always modal, with their own window as owner):
//   Frmimp& imp = forms::instance<Frmimp>();
//   imp.oui = 6;                   // which source (below)
//   imp.source = &Textdoc;         // the rich-text box of that source
//   forms::Screen::setMousePointer(13);
//   imp.show(forms::Modal, this);
//   forms::Screen::setMousePointer(0);
// Sources (`oui`): 6 the book editor's document box `Textdoc`, 7 the
// documentation viewer's page box `Textaide`, 8 element `oui1` of the
// run-time window's sheet array `TextBox`, 9 element `oui1` of its window
// array `FTextBox`. Sources 6 and 7 are shown on white; 8 and 9 keep the
// element's back colour. A caller without a box (source null) gives the
// rich text in `textesource` and, for 8 and 9, the colour in `fondsource`.
//
// The window places itself against the main window (`fenetreprincipale`,
// set once by the main window; the whole screen stands in for it until
// then): centred across it, 640 twips below its top and 1280 twips shorter,
// or 3400 below and 7860 shorter when it is more than 14500 twips high.
//
// Public methods as the rest of the system uses them:
//   DocWYSIWYG   the printable line width of the current printer (twips):
//                page width minus the left and right margins;
//   PageCtnProc  number of pages of the copy on the current printer's page;
//   FormPreviewPage  draws one page into a picture box (a page beyond the
//                last draws the last).
#pragma once

#include "controls/flatbtn.h"
#include "platform/forms/combobox.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/ocx/richtextbox.h"
#include "platform/print/impression_texte.h"
#include "skin/clsrcmcombo.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Module1
{

class Frmimp : public forms::Form
{
public:
    Frmimp();
    ~Frmimp() override;

    // Inputs, set before the window loads.
    int16_t oui = 6;
    int16_t oui1 = 0;
    ocx::RichTextBox* source = nullptr;
    std::string textesource;            // RTF (or plain text) when `source` is null
    gdi::Couleur fondsource = 0xFFFFFF; // back colour of sources 8 and 9 without a box
    static forms::Form* fenetreprincipale;

    int32_t DocWYSIWYG(ocx::RichTextBox& boite);
    int16_t PageCtnProc(forms::PictureBox& P);
    void FormPreviewPage(forms::PictureBox& P, const int16_t& page);

    // The print button: asks for the printer and the page range, then prints.
    void imprimetexte();
    // Prints pages `premiere` to `derniere` of the copy on `imprimante`
    // (0 to 0: all), as the print button does once the dialog has answered.
    impression::Resultat imprimerpages(const impression::Imprimante& imprimante, int premiere, int derniere);

    // State that callers and tests read.
    int16_t nbpages() const { return nbpages_; }
    int16_t niveauzoom() const { return niveauzoom_; }
    forms::PictureBox& zoom(int n); // Pic1 .. Pic5

    forms::Image Image4{*this, "Image4"};
    forms::PictureBox Picture10{*this, "Picture10"};
    forms::Image Image2_11{Picture10, "Image2", 11}; // the grey tab
    forms::Image Image2_10{Picture10, "Image2", 10}; // the close glyph
    controls::FlatBtn Label1{*this, "Label1"};
    forms::ComboBox CboPageNo{*this, "CboPageNo"};
    forms::PictureBox PicZ{*this, "PicZ"};
    forms::PictureBox PicX{PicZ, "PicX"};
    forms::PictureBox PicP{PicZ, "PicP"};
    forms::PictureBox Pic1{PicZ, "Pic1"};
    forms::PictureBox Pic2{PicZ, "Pic2"};
    forms::PictureBox Pic3{PicZ, "Pic3"};
    forms::PictureBox Pic4{PicZ, "Pic4"};
    forms::PictureBox Pic5{PicZ, "Pic5"};
    forms::VScrollBar VScroll1{*this, "VScroll1"};
    forms::HScrollBar HScroll1{*this, "HScroll1"};
    ocx::RichTextBox Text1{*this, "Text1"};

protected:
    void concevoir() override;

private:
    // Load and closing (frmimp.cpp).
    void chargement();
    void finchargement();
    void placerfenetre();
    void copiersource();
    void fermer();
    void habillerliste();
    // Pages and zooms (frmimp_pages.cpp).
    void preparerpage();
    void mesurerpages();
    impression::Marges marges() const;
    bool copiepage(int n);
    void affichezoom();
    void dimensionnerzooms(int W, int H);
    void choisirpage();
    bool montrerpage(int16_t page);
    void defiler();
    // Printing (frmimp_impression.cpp).
    void signalerissue(impression::Issue issue);

    std::unique_ptr<skin::clsRCMCombo> habillage; // skin of the page list, from load to unload
    impression::FormatPage format_;               // the current printer's page, read at load
    gdi::Rect zonetexte_{}, zonepage_{};
    int32_t longueurtexte_ = 0;
    int32_t positionsuivante_ = 0;
    std::vector<int32_t> debutspages_; // where each page starts (positions of Text1)
    bool masquage_ = false;
    int16_t niveauzoom_ = 2;
    int16_t nbpages_ = 0;
    bool sansplace_ = false;                                // the margins leave no room for the text
    bool occupe_ = false;                                   // laying out: page choices and printing wait
    bool enchargement_ = false, fermetureattendue_ = false; // a close asked while loading
};

} // namespace Module1
