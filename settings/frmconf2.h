// FrmConf2: the text-table editor, tool window 7 of the main window. A grid
// of the 767 interface texts with their numbers; a click rewrites one
// through the prompt, "Stocker" writes the table to the language file,
// "Restaurer" reads it back, "Rechercher" finds the entry that holds a text
// in full.
//
// It obeys the one-tool-window protocol: the main window sets its number
// and lock and shows it modeless; `decharger` closes it. `resultat` (1 once
// an edit or a reload changed the table) outlives the window: the main
// window's close callback reads it to re-apply the texts.
#pragma once

#include "controls/flatbtn.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/ocx/flexgrid.h"
#include "tools/fenetreoutil.h"

#include <QJsonObject>

#include <cstdint>
#include <functional>
#include <string>

namespace Module1
{

class FrmConf2 : public FenetreOutil
{
public:
    FrmConf2();

    int16_t resultat = 0;

    // Closes the window for the one-tool-window protocol.
    void decharger();

    // What the user answers (tests put their own in): the prompt (true when
    // a text was validated, then in reponsedemande), a message of the text
    // table and a message of our own.
    struct Dialogues {
        std::function<bool(const std::string& legende, const std::string& depart)> demande;
        std::function<void(int n)> texte;
        std::function<void(const std::string&)> message;
    };
    Dialogues dialogues;

    // The commands: the current row rewritten, and the three buttons
    // (0 save, 1 reload, 2 find).
    void Listbur3_Click();
    void command_Click(int index);

    // The language file (Windows-style path).
    static std::string cheminlangue();

    // Controls, containers before what they hold.
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::ControlArray<controls::FlatBtn> command{Picture2, "command", 3};
    forms::Line Line3{Picture2, "Line3"};
    forms::TextBox Text1{Picture2, "Text1"};
    forms::PictureBox Picture3{Picture2, "Picture3"};
    forms::Label Label1{Picture3, "Label1"};
    forms::Line Line9{Picture2, "Line9"};
    forms::Line Line4{Picture2, "Line4"};
    ocx::FlexGrid Listbur3{Picture2, "Listbur3"};

protected:
    void concevoir() override;

private:
    bool surcellules();
    void placercontroles();
    void placerfenetre();
    void disposer();
    void legendes();
    void remplirgrille();
    void enregistrer();
    void relire();
    void rechercher();
    void dechargement();
    void ecrireetat(QJsonObject& bloc);
};

} // namespace Module1
