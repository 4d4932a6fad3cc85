// The metadata pane `Picture3(1)` of the designer: the element scripts
// offered for the current element's type (the explorer bar `docmodele(1)`),
// or the rows 16..31 of the script's parameters with the values entered
// for the element, its description, and the three buttons that end the
// editing (`btoolbar17(16..18)`).
//
// An element's metadata record is "page|table|template|pairs|": the table
// holds 16 rows of four cells (kind, caption, name, shown flag) and a
// description, the pairs 16 value and name pairs, both with "²" between
// cells. The pane reads the record into its working fields and writes it
// back from them and from the rows; typing in a row stores nothing until
// Enter or the save button.
#pragma once

#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/textbox.h"

#include <array>
#include <memory>
#include <string>

namespace forms
{
class ComboBox;
class PictureBox;
} // namespace forms

namespace designer
{

class Concepteur;

class PanneauMeta
{
public:
    explicit PanneauMeta(Concepteur& d);
    ~PanneauMeta();
    PanneauMeta(const PanneauMeta&) = delete;
    PanneauMeta& operator=(const PanneauMeta&) = delete;

    // The record in hand, field by field, and whole.
    std::string metapage, metaparametres, metamodele, metavaleurs, metatexte;
    // The snippet last chosen or shown.
    std::string modelecourant;

    // Shows the pane for an element: its type's script list when the element
    // has no script, else its rows and values; hides it when the type
    // offers no script.
    void affichemeta(int type, int conteneur, int index);
    // Mode 0 reads the element's record into `metatexte`; mode 1 stores the
    // working fields with empty pairs; any other mode stores them with the
    // pairs of the rows.
    void ecritmeta(int mode, int type, int conteneur, int index);
    // The script list refilled for a type: one bar per category folder, one
    // item per script, keyed "type:CATEGORY:NAME".
    void viderbarrescripts(int type);
    // The pick of the script an item key names, for the current element.
    void choisirscript(const std::string& cle);

    // The element toolbar's "code": the pane of the designer's current
    // element, unless no type is chosen, the type list shows LINE or there
    // is no current element.
    void code();
    // The buttons: close (drops an incomplete snippet), clear, save.
    void annuler();
    void effacer();
    void enregistrer();
    // A key in a row 16..31: Enter stores the rows.
    void Text11_KeyPress(int rangee, int touche);
    // A click on a swatch 4..7: the colour chooser for its row.
    void Label5_Click(int k);
    // The designer's current element became (type, container, index): the
    // pane, showing another element, hides.
    void elementcourant(int type, int conteneur, int index);

    forms::Label& Label4(int rangee); // 16..31
    forms::Label& Label5(int k);      // 4..7
    forms::TextBox& Text11(int rangee);
    forms::ComboBox& Combo20();
    forms::ComboBox& Combo3_4();
    forms::PictureBox& Picture3_1();
    forms::Line Line3_6;
    forms::TextBox DDoc2;

private:
    void placer();
    void lier();
    void delier();
    // Every row hidden and emptied, the swatches and lists let go.
    void viderrangees();
    // The rows of a parameter table (cells separated by "²").
    void construirerangees(const std::string& table);
    void remplirvaleurs(const std::string& paires);
    void placerdescription(const std::string& description);
    // A shown row or list left empty.
    bool incomplet();
    // A value that would break the record; "" when all may be stored.
    std::string refusvaleurs();
    // The pairs of the rows, as stored.
    std::string pairesrangees();
    void oublierscript();
    void fermer();
    // The opening of a button's command.
    void entree();
    // The designer's change hook told.
    void signaler();

    Concepteur& d_;
    std::array<std::unique_ptr<forms::Label>, 16> libelles_;
    std::array<std::unique_ptr<forms::Label>, 4> pastilles_;
    // The element whose record the pane shows (index 0: none).
    int type_ = 0, conteneur_ = 0, index_ = 0;
};

} // namespace designer
