// Frmedi: the picture chooser of the web editor and its dialogs. It lists
// the JPEG, GIF, PNG and BMP pictures of one folder, previews the one
// clicked, imports a picture file into the folder under a free "objet"
// number, deletes a picture (to the trash) and hands back the chosen name.
#pragma once

#include "controls/flatbtn.h"
#include "controls/listeimages.h"
#include "controls/toolboxbar.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Module1
{

class Frmedi : public forms::Form
{
public:
    Frmedi();

    // In: the folder to list. Out, with `okk5` 1: the chosen picture's
    // name as listed (empty when none was clicked).
    std::string ochemin;
    // 1000: any listed picture may be deleted; else only "objet" ones.
    int16_t jkk1 = 1000;
    int16_t okk5 = 0;
    // The screen place (twips) of the dialog's top right corner, 80 twips
    // to its right; set by the opener (none: the centre of the screen).
    int32_t ancredroite = -1, ancrehaut = -1;

    // What the user answers (tests put their own in): the file chooser
    // (folder and name in and out; false when none was chosen), the
    // confirmation (true for the first button) and the messages.
    struct Dialogues {
        std::function<bool(std::string& dossier, std::string& nom)> fichier;
        std::function<bool(const std::string& premier)> confirmer;
        std::function<void(const std::string&)> message;
    };
    Dialogues dialogues;

    // The commands, as the buttons run them.
    void remplirbarres();
    void filtrer(const std::string& extension);
    void choisir(const std::string& nom);
    void exporter();
    void importer();
    void supprimerimage();
    const std::string& imagechoisie() const { return imagechoisie_; }

    controls::ToolBoxBarCtl Lesmaps{*this, "Lesmaps"};
    forms::PictureBox picScrollbox{*this, "picScrollbox"};
    forms::PictureBox Picimage{picScrollbox, "Picimage"};
    forms::HScrollBar HscScroll{picScrollbox, "HscScroll"};
    forms::VScrollBar VscScroll{picScrollbox, "VscScroll"};
    forms::ControlArray<controls::FlatBtn> Label1{*this, "Label1", 9};

protected:
    void concevoir() override;

private:
    std::string dossier() const;
    void viderapercu();
    void disposerdefilement();

    std::string imagechoisie_;
    // The folder and the type filter the list shows.
    std::string dossier_, filtre_;
    controls::ListeImages images_;
};

} // namespace Module1
