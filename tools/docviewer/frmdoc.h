// Frmdoc: the documentation viewer. A borderless window shown modally over
// its opener and centred on the main window: the topic text on the left
// (or, in the video view, the player), and a column on the right with the
// buttons, the topic tree (or the video list) and the set chooser. While a
// running program has named a help folder, that folder's chapters stand in
// for the documentation set, and the set chooser and the video view go.
//
// It is no tool window: the main window's tool protocol knows nothing of
// it, and it closes only through its close picture.
#pragma once

#include "controls/flatbtn.h"
#include "controls/listeimages.h"
#include "controls/toolboxbar.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/line.h"
#include "platform/forms/picturebox.h"
#include "platform/media/lecteurmedia.h"
#include "platform/ocx/richtextbox.h"
#include "tools/fenetreoutil.h"

#include <QJsonObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace skin
{
class clsRCMCombo;
}

namespace docviewer
{

class Frmdoc : public Module1::FenetreOutil
{
public:
    Frmdoc();
    ~Frmdoc() override;

    // Set by some openers; the viewer itself goes by the help folder.
    std::string adresse;
    // The documentation folder shown, without a trailing "\".
    std::string dossierdoc;
    // The message of the text table for an empty print (tests put their own in).
    std::function<void(int n)> message;
    // A message of the viewer's own (tests put their own in).
    std::function<void(const std::string&)> avertir;

    // The handlers, as the user reaches them.
    void Combo1_Click();
    void Docaide_ItemClick(const std::optional<controls::cToolItem>& article);
    void Listvid_BarSelected();
    void Listvid_ItemClick(const std::optional<controls::cToolItem>& article);
    void Commande_Click(int index);
    void fermer();

    // "T" while the text shows, "V" while the videos show.
    std::string vue() { return Commande[1].Caption(); }

    ocx::RichTextBox Textaide{*this, "Textaide"};
    forms::PictureBox Picture3{*this, "Picture3"};
    media::LecteurMedia Video1{Picture3, "Video1"};
    forms::ControlArray<controls::FlatBtn> Commande{*this, "Commande", 4};
    forms::Line Line1{*this, "Line1"};
    controls::ToolBoxBarCtl Docaide{*this, "Docaide"};
    controls::ToolBoxBarCtl Listvid{*this, "Listvid"};
    forms::Line Line2{*this, "Line2"};
    forms::ComboBox Combo1{*this, "Combo1"};
    forms::Line Line4{*this, "Line4"};
    forms::Image Image4{*this, "Image4"};
    forms::PictureBox Picture10{*this, "Picture10"};
    forms::ControlArray<forms::Image> Image2{Picture10, "Image2", 2};
    controls::ListeImages ImageList3;

protected:
    void concevoir() override;

private:
    void placercontroles();
    void placerfenetre();
    void disposer();
    void listerdocs();
    void rechargerdoc();
    void remplirdocaide();
    void styledefaut(bool taille);
    void viderlistvid();
    void remplirlistvid();
    void arretersilecture();
    void imprimer();
    void basculervue();
    void activation();
    void dechargement();
    void ecrireetat(QJsonObject& bloc);

    int premiereactivation_ = 0;
    std::unique_ptr<skin::clsRCMCombo> habillage_;
};

// Shows the viewer modally over `proprietaire` (the opener's code goes on
// once it is unloaded).
void afficherdoc(forms::Form* proprietaire, const std::string& adresse);

} // namespace docviewer
