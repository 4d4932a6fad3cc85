// The two panels both archive pages share: the FTP profiles (a profile
// list, its four values and the commands that create, store, rename and
// delete a profile) and the editable copy of the open site's catalogue (its
// categories, the entries of the chosen one, and the commands that edit it
// in memory and publish it).
#pragma once

#include "common/cataloguedistant.h"
#include "common/profilftp.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/net/ftp.h"
#include "tools/backup/backuppage.h"

#include <functional>
#include <string>

namespace Module1
{

// The profile panel. The password is never shown: its box stays empty, and
// a profile stored with it empty keeps the password it has.
class PanneauProfils
{
public:
    // `relister` fills the page's lists of profiles again.
    PanneauProfils(forms::PictureBox& cadre, const DialoguesPage& dialogues, const char* etiquettes,
                   std::function<void()> relister);

    forms::ComboBox Combo3;
    forms::ControlArray<forms::TextBox> Text2;
    forms::ControlArray<forms::Label> Label1;

    // The list, the boxes and their labels in the panel.
    void placer();
    // The profile named in Combo3 shown (its password box left empty).
    void Combo3_Click();
    void stocker();
    void supprimer();
    void renommer();
    void creer();
    // The web address of Text2(0) saved as the data server's (conf\tarvo-dev.dat).
    void definirserveur();
    void vider();

private:
    ProfilFtp montre();
    const DialoguesPage& dialogues_;
    std::function<void()> relister_;
};

// The catalogue of the open site, edited in memory until published as
// `fichier` ("tarvo.bin" or "vexo.bin") in the site's folder "data".
class EditeurCatalogue
{
public:
    // `categories` and `entrees` show the catalogue; `distants` is the
    // list of the site's files whose chosen line an added entry takes.
    EditeurCatalogue(forms::ListBox& categories, forms::ListBox& entrees, forms::ListBox& distants,
                     const DialoguesPage& dialogues, std::string fichier);

    Catalogue catalogue;

    // The open site's catalogue read (emptied first) and listed; a
    // catalogue above 1 MB is refused with a message.
    void lire();
    void vider();
    // The categories listed, then the entries of the chosen one.
    void listercategories();
    void listerentrees();
    void ajoutercategorie();
    void retirercategorie();
    void ajouterentree();
    void retirerentree();
    // Put on the open site (text 120, or 110 on failure).
    void publier();

private:
    // What the user is told of `quoi` ("Cette catégorie" …) that the
    // catalogue would not take.
    void refusajout(const std::string& quoi);
    forms::ListBox& categories_;
    forms::ListBox& entrees_;
    forms::ListBox& distants_;
    const DialoguesPage& dialogues_;
    std::string fichier_;
};

// The site's file chosen in `distants` ("<prefixe>-<x>.bin" with its
// ".txt") renamed after a confirmation and a prompt; an empty, taken or
// unusable name is refused with a message. True when the site changed.
bool renommerdistant(forms::ListBox& distants, const DialoguesPage& dialogues, std::string_view prefixe);
// The same deleted after a confirmation.
bool supprimerdistant(forms::ListBox& distants, const DialoguesPage& dialogues, std::string_view prefixe);

} // namespace Module1
