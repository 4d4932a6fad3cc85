// FrmConf: the desk and theme manager, tool window 5 of the main window.
// Two halves, source above and target below, each with a desk bar, a theme
// bar and a program grid. A click on a desk lists its themes, a click on a
// theme lists its programs with their sizes. The buttons copy a theme or a
// program from the source half to the target half, rename, delete or
// create in the source half, and empty the source desk.
//
// It obeys the one-tool-window protocol: the main window sets its number
// and lock and shows it modeless; `decharger` closes it. Its own close
// button unloads it and runs the main window's close callback at once.
#pragma once

#include "controls/flatbtn.h"
#include "controls/toolboxbar.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/picturebox.h"
#include "platform/ocx/flexgrid.h"
#include "tools/fenetreoutil.h"

#include <QJsonObject>

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace Module1
{

class FrmConf : public FenetreOutil
{
public:
    FrmConf();

    // The keys selected in each half ("" for none): a desk key ("projets"
    // or "vexo\vexo3\projet<k>") and a theme key ("sys" for the desk
    // folder itself, else the sub-folder's name in lower case).
    std::string bureausource, themesource, bureaucible, themecible;

    // Closes the window for the one-tool-window protocol.
    void decharger();

    // What the user answers (tests put their own in): the choice box (true
    // for its first button; `avertissement`, when not empty, stands above
    // the buttons), the prompt (the typed text, or nothing when left
    // without validation), a message of the text table and one of our own.
    struct Dialogues {
        std::function<bool(const std::string& action, const std::string& avertissement)> choix;
        std::function<std::optional<std::string>(const std::string& legende, const std::string& depart)>
            demande;
        std::function<void(int n)> texte;
        std::function<void(const std::string&)> message;
    };
    Dialogues dialogues;

    // The lists of the halves.
    void listerbureaux();
    void listerthemessource();
    void listerthemescible();
    void listerlogicielssource();
    void listerlogicielscible();
    void razgrillesource();
    void razgrillecible();
    void razthemes();

    // The item clicks of the bars, by the item's key.
    void Bur1_ItemClick(const std::string& cle);
    void Bur2_ItemClick(const std::string& cle);
    void Thm1_ItemClick(const std::string& cle);
    void Thm2_ItemClick(const std::string& cle);
    // The buttons: 0 copy, 1 rename, 2 delete, 7 create a theme; 6 empty
    // the desk; 3 copy, 4 rename, 5 delete a program; 8 close.
    void xLabel1_Click(int index);

    // Controls, containers before what they hold.
    forms::Label Label2{*this, "Label2"};
    forms::PictureBox Picture11{*this, "Picture11"};
    controls::ToolBoxBarCtl Bur1{Picture11, "Bur1"};
    controls::ToolBoxBarCtl Thm1{Picture11, "Thm1"};
    ocx::FlexGrid Listbur1{Picture11, "Listbur1"};
    controls::ToolBoxBarCtl Bur2{Picture11, "Bur2"};
    controls::ToolBoxBarCtl Thm2{Picture11, "Thm2"};
    ocx::FlexGrid Listbur2{Picture11, "Listbur2"};
    forms::ControlArray<controls::FlatBtn> xLabel1{Picture11, "xLabel1", 9};
    forms::Line Line1{Picture11, "Line1"};
    forms::Line Line24{Picture11, "Line24"};
    forms::Line Line25{Picture11, "Line25"};
    forms::Line Line57{Picture11, "Line57"};
    forms::Line Line58{Picture11, "Line58"};
    forms::Line Line63{Picture11, "Line63"};

protected:
    void concevoir() override;

private:
    // Layout and lists (frmconf_listes.cpp).
    void placercontroles();
    void placerfenetre();
    void disposerpage();
    void listerthemes(controls::ToolBoxBarCtl& barre, ocx::FlexGrid& grille, const std::string& bureau,
                      std::string& theme);
    void listerlogiciels(ocx::FlexGrid& grille, const std::string& bureau, const std::string& theme);
    void razgrille(ocx::FlexGrid& grille);
    void dechargement();
    void ecrireetat(QJsonObject& bloc);

    // Commands (frmconf_commandes.cpp).
    // The name typed at `question` (offered: `depart`), trimmed; none when
    // the box is left, the name is empty or `depart` again (in any case),
    // or the name is refused (which is told).
    std::optional<std::string> nomsaisi(const std::string& question, const std::string& depart);
    void copiertheme();
    void renommertheme();
    void supprimertheme();
    void creertheme();
    void viderbureau();
    void copierlogiciel();
    void renommerlogiciel();
    void supprimerlogiciel();
    void fermer();
    std::string logicielchoisi();
    // The entries of program `nom` in `dossier` when none of them is there
    // yet; none, the user told (text 183), when one is.
    std::optional<std::array<std::string, 3>> entreeslibres(const std::string& dossier,
                                                            const std::string& nom);
    bool supprimer(const std::string& chemin, bool bureauentier);
    void rafraichirthemes();
};

} // namespace Module1
