// What the web editor's dialogs share: their look and their place against
// the editor, and the colour chooser as they open it.
#pragma once

#include "platform/forms/form.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace controls
{
class FlatBtn;
}
namespace forms
{
class CheckBox;
class ComboBox;
class TextBox;
class Label;
class PictureBox;
template <class T> class ControlArray;
} // namespace forms
namespace skin
{
class clsRCMCombo;
}

namespace Module1
{

// A dialog of the web editor placed against the editor's marker: the
// anchor the editor sets before showing it (see presenterdialogue), its
// combo boxes skinned once it is laid out, the skin dropped and pending
// input let through at its unload.
class DialogueWeb : public forms::Form
{
public:
    // The screen place (twips) of the dialog's top right corner, 80 twips
    // to its right (none: the centre of the screen).
    int32_t ancredroite = -1, ancrehaut = -1;

protected:
    explicit DialogueWeb(const std::string& nom);
    ~DialogueWeb() override;
    // Skins the combo boxes as they now stand (habillercombos).
    void habiller();
    // The dialog closed, by its cancel or once its answer is set: pending
    // input let through first, then the dialog unloaded.
    void quitter();

private:
    std::unique_ptr<skin::clsRCMCombo> habillage_;
};

// Borderless, out of the task bar, light grey, Arial 8.25, `largeur` by
// `hauteur` twips. With an anchor (the editor's marker, on the screen),
// the dialog's corner stands by it: `audessus` false, its top right
// corner 80 twips left of the anchor; true, its bottom left corner 60
// twips above it. Without one: the centre of the screen.
void presenterdialogue(forms::Form& f, float largeur, float hauteur, int32_t ancrex, int32_t ancrey,
                       bool audessus = false);

// A dialog's two answer buttons, `largeur` wide and 330 twips high at the
// height `haut`: `annuler` at `gauche1` captioned text 2, `valider` at
// `gauche2` captioned text 3.
void boutonsreponse(controls::FlatBtn& annuler, controls::FlatBtn& valider, float gauche1, float gauche2,
                    float haut, float largeur);

// `bouton` as the dialog's cancel: the answer `reponse` 0, the dialog
// unloaded.
void boutonannuler(forms::Form& dialogue, controls::FlatBtn& bouton, int16_t& reponse);

// The unit boxes of a width and of a height: each, once clicked and
// ticked, writes the size typed in its field (when there is one) as a
// percentage.
void brancherunites(forms::CheckBox& unitelargeur, forms::TextBox& largeur, forms::CheckBox& unitehauteur,
                    forms::TextBox& hauteur);

// The captions of a dialog's rows: `cadre` (borderless, the dialog's grey)
// at its place, its labels from the text table, one every 360 twips.
void legendeslignes(forms::PictureBox& cadre, forms::ControlArray<forms::Label>& legendes,
                    std::initializer_list<int> textes, float gauche, float haut, float largeur,
                    float hauteur);

// The colour chooser started on `depart`, its memory in `dossier`: the
// colour adopted, nothing when none was.
std::optional<uint32_t> choisircouleur(const std::string& dossier, uint32_t depart,
                                       forms::Form* proprietaire);

// The picture chooser on `dossier`, placed as the dialog opening it: the
// name chosen (empty when confirmed without one), nothing when left.
std::optional<std::string> choisirimage(const std::string& dossier, int32_t ancrex, int32_t ancrey);

// The sub-folders of a folder that are neither hidden nor read-only, in
// the listing's order, as named on the disk.
std::vector<std::string> dossiersvisibles(const std::string& dossier);
// The sub-folders of a site that the link dialogs offer (neither hidden nor
// read-only), in the listing's order, as shown (first letter in capitals).
std::vector<std::string> dossierssite(const std::string& site);
// Whether a site bar entry is the site's own folder or the web root.
bool entreeprincipale(const std::string& entree);
// The pages the link dialogs list for the folder box's text `choisi`
// ("*.html" then "*.rtf", shown with blanks for "_"), and the address's
// folder prefix ("" or the folder and "/"). `entree` is the site bar's
// entry in lower case; a theme is listed from its folder ("_" for blanks).
struct PagesSite {
    std::vector<std::string> pages;
    std::string prefixe;
};
PagesSite pagessite(const std::string& site, const std::string& entree, const std::string& choisi);
// `liste` emptied, then listing those pages; `prefixe` their address's
// folder prefix.
void listerpagessite(forms::ComboBox& liste, const std::string& site, const std::string& entree,
                     const std::string& choisi, std::string& prefixe);

} // namespace Module1
