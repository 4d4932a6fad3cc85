// The module assistant Picture3(40): the modules of "<data>\mods\" as a
// tree by group; a module opened shows one row per parameter, its colour
// cells, its help and title, and its code becomes the template that the
// panel's insert command fills. Combo19 chooses the general modules or the
// interface scripts of an element type.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "controls/flatbtn.h"
#include "desk/fichiers/fichemodule.h"
#include "desk/largeurassistant.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/forms/checkbox.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/editeurcode.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/globales.h"
#include "start/textes.h"

#include <algorithm>
#include <string_view>

namespace Module1
{

// One array serves three roles: 0 to 15 are the captions of the parameter rows, with the
// parameter's name in the tag; 16 is the module's title; 17 to 22 are the colour cells, whose tag
// holds the row they belong to.
forms::Label& FrmVexo::Label6(int i)
{
    return controle<forms::Label>("Label6", i);
}

// The value field of a parameter row; its tag holds the kind letter read from the module.
forms::TextBox& FrmVexo::Text2(int i)
{
    return controle<forms::TextBox>("Text2", i);
}

// Fills the tree in two passes, so that all groups stand between the "Script" and "End Script"
// nodes and each parent exists before its modules are added.
void FrmVexo::remplirarbremodules()
{
    viderchampsmodule();
    VueArbre& arbre = this->arbre("TreeView2");
    arbre.vider();
    arbre.ajouter("", "SCRIPT", "Script");
    const std::string mods = dossierdonnees + "\\mods\\";
    std::vector<std::string> groupes;
    for (const std::string& nom : fichiers::lister(mods, "*", fichiers::Sorte::Dossiers, false))
        if (nom != "." && nom != "..") {
            groupes.push_back(mods + nom);
            // The prefix "GRP" separates a group's key from a module's key, which is the plain
            // path of its file. TreeView2_NodeClick relies on this to know what can be opened.
            arbre.ajouter("", "GRP" + mods + nom, nom);
        }
    arbre.ajouter("", "END", "End Script");
    for (const std::string& groupe : groupes)
        for (const std::string& f :
             fichiers::lister(groupe + "\\", "*.dat", fichiers::Sorte::Fichiers, false))
            arbre.ajouter("GRP" + groupe, groupe + "\\" + f, nompropre(f.substr(0, f.size() - 4)));
    arbre.setBackColor(0xEEEEEE);
}

// Returns the panel to its empty state. It has to run before a module is shown, because the row
// loop only sets what the new module uses and would otherwise leave the previous one's fields
// visible.
void FrmVexo::viderchampsmodule()
{
    for (int i = 0; i <= 15; ++i) {
        Label6(i).setVisible(false);
        Label6(i).setCaption("");
        controle<forms::ComboBox>("Combo24", i).setVisible(false);
        controle<forms::ComboBox>("Combo24", i).clear();
        Text2(i).setText("");
        Text2(i).setTag("");
        Text2(i).setWidth(2420);
        Text2(i).setVisible(false);
    }
    for (int n : {5, 6}) {
        Combo3(n).setVisible(false);
        Combo3(n).setTag("");
    }
    // Hiding the six colour cells also releases them: TreeView2_NodeClick hands out the first one
    // that is not visible. The colour is reset as well, because Label6_Click starts the chooser
    // from it.
    for (int j = 17; j <= 22; ++j) {
        Label6(j).setVisible(false);
        Label6(j).setBackColor(0x80000005u);
        Label6(j).setTag("");
    }
    Label6(16).setCaption("");
    Text15(10).setText("");
    Line3(101).setVisible(false);
}

// The assistant narrowed to its tree or widened to a module's rows:
// "Appliquer" shows only while the panel holds it whole.
void largeurassistant(FrmVexo& f, float largeur)
{
    f.Picture3(40).setWidth(largeur);
    // Button 21 keeps a distance of 480 from the right edge: at 4220 in the narrow panel of 4700,
    // at 9480 in the wide one of 9960.
    f.btoolbar17(21).setLeft(largeur - 480);
    controls::FlatBtn& appliquer = f.xcomm2(2);
    appliquer.setVisible(appliquer.left() + appliquer.width() <= largeur);
}

void FrmVexo::TreeView2_NodeClick()
{
    VueArbre& arbre = this->arbre("TreeView2");
    const std::string cle = arbre.selection();
    // Groups and the two script nodes have no file behind them, so the panel just shrinks back to
    // the tree.
    if (cle.empty() || cle == "END" || cle == "SCRIPT" || cle.rfind("GRP", 0) == 0) {
        largeurassistant(*this, 4700);
        return;
    }
    std::string contenu;
    if (!fichiers::estFichier(cle) || !fichiers::lire(cle, contenu)) {
        dialogues.texte(130);
        viderchampsmodule();
        largeurassistant(*this, 4700);
        return;
    }
    forms::cederSiSaisie();
    viderchampsmodule();
    if (contenu.empty())
        return;
    const std::optional<FicheModule> fiche = lirefichemodule(contenu);
    if (!fiche) {
        largeurassistant(*this, 4700);
        return;
    }
    largeurassistant(*this, 9960);
    modeleassistant = fiche->code;
    // i counts the rows shown, not the lines of the module: unused lines are skipped without
    // leaving a gap, and every tag written below refers to this row number.
    int i = 0;
    for (const LigneModule& l : fiche->lignes) {
        if (!l.utilisee)
            continue;
        // An empty kind becomes a blank, which matches none of the letters; such a row gets an
        // empty caption and no input field.
        const char sorte = l.sorte.empty() ? ' ' : l.sorte[0];
        forms::Label& legende = Label6(i);
        const bool nombre = sorte == 'N' || sorte == 'C' || sorte == 'H',
                   texte = sorte == 'T' || sorte == 'F';
        legende.setCaption(nombre ? "N     " + l.libelle : texte ? "T     " + l.libelle : std::string());
        legende.setTag(l.nom);
        legende.setVisible(true);
        forms::TextBox& champ = Text2(i);
        if (sorte == 'N' || sorte == 'T') {
            champ.setWidth(2420);
            champ.setVisible(true);
        } else if (sorte == 'C') {
            // A colour row has a field 290 narrower than the normal 2420 and takes the next free
            // colour cell at its height. When all six are in use, the row still has its text
            // field.
            champ.setWidth(2130);
            champ.setVisible(true);
            for (int j = 17; j <= 22; ++j) {
                if (Label6(j).visible())
                    continue;
                Label6(j).setTag(std::to_string(i));
                Label6(j).setTop(champ.top());
                Label6(j).setVisible(true);
                break;
            }
        } else if (sorte == 'F' || sorte == 'H') {
            // Kinds F and H are entered through a shared list placed at the row's height, and the
            // row's own text field stays hidden. The list's tag says which row it serves.
            forms::ComboBox& liste = Combo3(sorte == 'F' ? 6 : 5);
            liste.setTop(champ.top());
            liste.setTag(std::to_string(i));
            liste.setVisible(true);
        }
        champ.setTag(l.sorte);
        ++i;
    }
    // i is now the first unused row, and the line is drawn 180 below its top: with three rows in
    // use, it is placed by row 3. The test also keeps i within the existing fields when the panel
    // is full.
    if (i <= 14) {
        const float y = Text2(i).top() + 180;
        Line3(101).setY1(y);
        Line3(101).setY2(y);
        Line3(101).setVisible(true);
    }
    aidemodule = fiche->aide;
    Text15(10).setText(aidemodule);
    Label6(16).setCaption(arbre.texte(cle));
}

// A colour cell: the chooser from the cell's own colour.
void FrmVexo::Label6_Click(int j)
{
    if (tictac != 0)
        Form_Click();
    // Indices up to 16 are captions and the title, not colour cells. The chooser is a callable
    // that may not be set, in which case the click has no effect.
    if (j <= 16 || !dialogues.couleur)
        return;
    forms::Label& cellule = Label6(j);
    // The mask keeps the 24 colour bits: a cell still at its reset value 0x80000005 starts the
    // chooser at 5. An empty result leaves both the cell and the field as they were.
    const std::optional<int32_t> choisie = dialogues.couleur(int32_t(cellule.backColor() & 0xFFFFFF));
    if (!choisie)
        return;
    cellule.setBackColor(uint32_t(*choisie) & 0xFFFFFF);
    // The cell's tag leads back to its row, where the colour is written as a decimal number.
    Text2(int(numtext::val(cellule.tag()))).setText(std::to_string(*choisie));
}

std::string FrmVexo::dossierscript()
{
    // No selection (-1) counts as the first item, the general modules. The later items are
    // numbered from 0 on disk, so item 3 gives "\interface\script\2\".
    const int k = std::max(0, combo("Combo19").listIndex());
    if (k == 0)
        return dossierdonnees + "\\mods\\";
    return dossierdonnees + "\\interface\\script\\" + std::to_string(k - 1) + "\\";
}

void FrmVexo::Combo19_Click()
{
    if (tictac != 0)
        Form_Click();
    const int k = std::max(0, combo("Combo19").listIndex());
    if (k > 0) {
        const std::string dossier = dossierdonnees + "\\interface\\script\\" + std::to_string(k - 1);
        // The folder of an element type is created when it is first chosen, so what reads or
        // writes there afterwards finds it in place.
        if (!fichiers::estDossier(dossier))
            fichiers::creerChemin(dossier);
        forms::doEvents();
    }
    viderbarreinterfaces(1);
}

} // namespace Module1

namespace Module1
{

// A double click on a module row's label renames it; a label that would
// shift the module file's fields is refused.
void FrmVexo::LabelA1_DblClick(int i)
{
    if (tictac != 0)
        Form_Click();
    forms::Label& libelle = controle<forms::Label>("LabelA1", i);
    if (!dialogues.demande(texte(407), libelle.caption()))
        return;
    const std::string nom = cp1252::trim(reponsedemande);
    if (nom.empty())
        return;
    // libelleinterdit answers with the reason for a refusal; an empty answer means the label is
    // accepted.
    if (const std::string refus = libelleinterdit(nom); !refus.empty()) {
        dialogues.message(refus);
        return;
    }
    libelle.setCaption(nompropre(nom));
}

// The kind button of a module row steps through the five parameter kinds.
void FrmVexo::CommA1_Click(int i)
{
    if (tictac != 0)
        Form_Click();
    static constexpr std::string_view sortes = "NTCFH";
    controls::FlatBtn& bouton = controle<controls::FlatBtn>("CommA1", i);
    const std::string sorte = cp1252::trim(bouton.Caption());
    // A caption that is not exactly one of the five letters is left alone, so the lookup below
    // cannot fail. The modulo closes the circle: H is at 4, (4 + 1) % 5 = 0, and N follows.
    if (sorte.size() != 1 || sortes.find(sorte[0]) == std::string_view::npos)
        return;
    bouton.setCaption(std::string(1, sortes[(sortes.find(sorte[0]) + 1) % sortes.size()]));
}

// The insert button of a ticked, named row puts its placeholder in the
// place of the script's selection, the caret before it.
void FrmVexo::CommD1_Click(int i)
{
    if (tictac != 0)
        Form_Click();
    if (controle<forms::CheckBox>("CheckA", i).value() != 1)
        return;
    const std::string nom = cp1252::trim(Text9(i).text());
    if (nom.empty())
        return;
    ocx::EditeurCode& script = Code15(3);
    const std::string t = script.text();
    // Start and length are held within the text, the length against what remains after the start,
    // so both substr calls stay in range. With "a = b", start 4, length 1 and the name "Size", the
    // result is "a = !Size!".
    const int debut = std::clamp(script.selStart(), 0, int(t.size()));
    const int longueur = std::clamp(script.selLength(), 0, int(t.size()) - debut);
    script.setFocus();
    script.setText(t.substr(0, std::size_t(debut)) + "!" + nom + "!" +
                   t.substr(std::size_t(debut + longueur)));
    // The caret is set last, because the whole text has just been replaced and the earlier
    // position cannot be relied on.
    script.setSelStart(debut);
}

} // namespace Module1
