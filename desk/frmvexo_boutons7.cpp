// The panel command buttons btoolbar7: the interface-script panel's
// commands on themes and entries of the three collections (modules,
// interface scripts with their declaration, web-page scripts), the desk
// options' save (10) and the module bar's commands between docmodele(7)
// and the program editor (11 to 13).
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "controls/toolboxbar_barre.h"
#include "controls/toolboxbar_barres.h"
#include "controls/toolboxbar_element.h"
#include "controls/toolboxbar_elements.h"
#include "desk/fichiers/fichemodule.h"
#include "desk/fichiers/suppression.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/compiler/memoire.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"
#include "start/textes.h"

#include <algorithm>

namespace Module1
{

namespace
{

// Button clicks enter through btoolbar7_Click, which works out the panel's collection mode and
// hands it to the theme and entry commands. The mode selects the root folder and the stored
// format; selinterfaces, shared by these commands, says which bar and item of docmodele(0) they
// act on. The module commands use selmodules and docmodele(7) instead. A command checks its
// selection first, then asks through dialogues, and only then touches files and bars. Script text
// is stored with convertirmotscles(0, ...) and shown with convertirmotscles(1, ...), except
// web-page scripts, which stay as typed.
constexpr int iconeentree = 47;
// Rows are numbered 0 to 15, in the controls as in FicheModule::lignes; the loops below index both
// with the same i.
constexpr int nblignes = 16;
// More selected characters than this: a command takes the selection.
constexpr int seuilselection = 10;

// With 10 characters selected the whole text is returned, with 11 only those 11, so a short
// selection left by accident does not cut the script.
std::string choisi(ocx::EditeurCode& boite)
{
    return boite.selLength() > seuilselection ? boite.selText() : boite.text();
}

// Turns an item key into a relative path: "JEUX:SALUT" becomes "JEUX\SALUT", theme folder then
// entry name. It works because keys are built as theme, colon, entry.
std::string sanscr(std::string t)
{
    std::replace(t.begin(), t.end(), ':', '\\');
    return t;
}

// A file of 2 to 65000 bytes less its last two; none otherwise.
std::optional<std::string> lireentier(const std::string& chemin)
{
    std::string octets;
    // The order matters: octets has a meaningful size only once lire has succeeded. The lower
    // bound also keeps the subtraction below from wrapping around.
    if (!fichiers::estFichier(chemin) || !fichiers::lire(chemin, octets) || octets.size() < 2 ||
        octets.size() > 65000)
        return std::nullopt;
    // Drops the line end that the store commands append: "abc" and CR LF, 5 bytes, gives "abc". A
    // file of exactly 2 bytes gives an empty string, which is a value and not nullopt.
    octets.resize(octets.size() - 2);
    return octets;
}

std::string confirmation(int texteaction, const std::string& objet)
{
    return texte(texteaction) + " : " + objet;
}

} // namespace

// ---- Mode, folders and selection.

int FrmVexo::modepanneau()
{
    // The declaration panel is tested first, so it wins if docmodele(5) is visible as well.
    if (Picture3(2).visible())
        return modedeclaration;
    if (docmodele(5).visible())
        return modeweb;
    return modemodule;
}

// The result is used as a prefix to which a theme name is appended directly; the two fixed folders
// therefore end with a backslash.
std::string FrmVexo::dossiercollection(int mode)
{
    if (mode == modedeclaration)
        return dossierscript();
    return dossierdonnees + (mode == modeweb ? "\\vexo\\vexo4\\" : "\\vexo\\vexo5\\");
}

std::string FrmVexo::cheminentree(int mode)
{
    // The whole path is lowercased although files are written with the case the user typed:
    // "Salut.dat" is looked up as "salut.dat". File lookups must therefore go on ignoring case.
    return cp1252::lower(cp1252::trim(dossiercollection(mode) + sanscr(selinterfaces.clefichier) + ".dat"));
}

// ---- The declaration rows.

FicheModule FrmVexo::fichedeclaration(const std::string& script)
{
    FicheModule fiche;
    fiche.code = convertirmotscles(0, script);
    for (int i = 0; i < nblignes; ++i) {
        LigneModule& l = fiche.lignes[std::size_t(i)];
        l.sorte = controle<controls::FlatBtn>("CommA1", i).Caption();
        l.libelle = controle<forms::Label>("LabelA1", i).caption();
        // Names are kept with their blanks, unlike the help text below: "fond " is stored and read
        // back with its final space.
        l.nom = Text9(i).text();
        l.utilisee = controle<forms::CheckBox>("CheckA", i).value() == 1;
    }
    fiche.aide = cp1252::trim(Text15(5).text());
    return fiche;
}

bool FrmVexo::controledeclaration()
{
    // The check needs only the rows, so the card is built with an empty script; the text to
    // compare them with comes straight from the editor.
    return declarationvalide(fichedeclaration({}).lignes, Code15(3).text());
}

// Resets the rows and the help but not the script: a caller that wants an empty entry also clears
// Code15(3), as button 1 does.
void FrmVexo::razdeclaration()
{
    for (int i = 0; i < nblignes; ++i) {
        controle<controls::FlatBtn>("CommA1", i).setCaption("N");
        controle<forms::Label>("LabelA1", i).setCaption(nompropre(texte(407)));
        Text9(i).setText("");
        controle<forms::CheckBox>("CheckA", i).setValue(0);
    }
    Text15(5).setText("");
}

// An entry file into the entry editor: in declaration mode its script and
// rows, in web-script mode as it is, in module mode with its keywords
// spelled out. A missing or unfit file empties the editor.
void FrmVexo::chargerentree(int mode, const std::string& chemin)
{
    ocx::EditeurCode& editeur = Code15(3);
    const std::optional<std::string> contenu = lireentier(chemin);
    if (!contenu) {
        editeur.setText("");
        return;
    }
    // Web-page scripts leave before any keyword conversion, since they were stored without one;
    // converting here would alter the text.
    if (mode == modeweb) {
        editeur.setText(*contenu);
        return;
    }
    if (mode == modemodule) {
        editeur.setText(convertirmotscles(1, *contenu));
        return;
    }
    // The declaration format wraps the script with its rows, so it is parsed first and only the
    // code part has its keywords spelled out.
    const std::optional<FicheModule> fiche = lirefichemodule(*contenu);
    if (!fiche) {
        editeur.setText("");
        return;
    }
    editeur.setText(convertirmotscles(1, fiche->code));
    for (int i = 0; i < nblignes; ++i) {
        const LigneModule& l = fiche->lignes[std::size_t(i)];
        controle<controls::FlatBtn>("CommA1", i).setCaption(l.sorte);
        controle<forms::Label>("LabelA1", i).setCaption(l.libelle);
        Text9(i).setText(l.nom);
        controle<forms::CheckBox>("CheckA", i).setValue(l.utilisee ? 1 : 0);
    }
    Text15(5).setText(cp1252::trim(fiche->aide));
}

// ---- The buttons.

// What every button does first: an open tool window closed, the statement
// panel hidden.
void FrmVexo::entreebouton7()
{
    if (tictac != 0)
        Form_Click();
    if (Picture3(19).visible())
        Picture3(19).setVisible(false);
}

void FrmVexo::btoolbar7_Click(int index)
{
    entreebouton7();
    // Read once, so that one click works on a single collection from start to end.
    const int mode = modepanneau();
    switch (index) {
    case 0:
        supprimerentree(mode);
        break;
    case 1:
        // Only the entry part of the selection is cleared here; clebarre and numbarre are left as
        // they are.
        selinterfaces.titrefichier.clear();
        selinterfaces.clefichier.clear();
        selinterfaces.numfichier = 0;
        Code15(3).setText("");
        if (mode == modedeclaration)
            razdeclaration();
        viderbarreinterfaces(mode);
        break;
    case 2:
        importerediteur();
        break;
    case 3:
        exporterediteur();
        break;
    case 4:
        nouveautheme(mode);
        break;
    case 5:
        supprimertheme(mode);
        break;
    case 6:
        stockerentree(mode);
        break;
    case 7:
        // A declaration that passes gives no message; text 408 appears only on failure.
        if (!controledeclaration())
            dialogues.texte(408);
        break;
    case 8:
        renommerentree(mode);
        break;
    case 9:
    case 14:
    case 15:
        boutonsechange(index);
        break;
    case 10:
        enregistreroptions();
        break;
    case 11:
        voirmodule();
        break;
    case 12:
        creermodule();
        break;
    case 13:
        inserermoduleediteur();
        break;
    default:
        break;
    }
}

void FrmVexo::importerediteur()
{
    ocx::EditeurCode& editeur = Text1();
    if (cp1252::trim(editeur.text()).empty())
        return;
    // The imported text no longer belongs to the entry selected before: with numfichier at 0,
    // delete and rename do nothing until an item is chosen again.
    selinterfaces.titrefichier.clear();
    selinterfaces.clefichier.clear();
    selinterfaces.numfichier = 0;
    Code15(3).setText(choisi(editeur));
}

void FrmVexo::exporterediteur()
{
    ocx::EditeurCode& entree = Code15(3);
    if (cp1252::trim(entree.text()).empty())
        return;
    const std::string exporte = choisi(entree);
    // The export is appended on a new line after the program; nothing already in the editor is
    // replaced.
    Text1().setText(Text1().text() + "\r\n" + exporte);
    onglets("Onglet").setCurrentTab(0);
    Onglet_Click();
}

void FrmVexo::nouveautheme(int mode)
{
    if (!dialogues.demande(texte(23), ""))
        return;
    // reponsedemande is shared by the prompts, so the answer is copied before another dialog can
    // open.
    const std::string nom = cp1252::trim(reponsedemande);
    if (nom.empty() || nomrefuse(nom))
        return;
    const std::string dossier = dossiercollection(mode) + nom;
    // An existing theme ends the command without a message, and the bar is added only once the
    // folder has been created, so a failed creation leaves no bar behind.
    if (fichiers::existe(dossier) || !creerdossierdemande(dossier, nom))
        return;
    docmodele(0).Bars().Add(cp1252::upper(nom), {}, nompropre(nom), -1);
    docmodele(0).Refresh();
    // The new theme is not selected: numbarre is back to 0, and storing an entry does nothing
    // until a theme bar is chosen.
    selinterfaces = {};
    if (mode == modedeclaration) {
        listermotscles();
        replierfichemot();
    }
}

// The selected theme's folder name; "" when no theme is selected.
static std::string themechoisi(const FrmVexo::SelectionBarre& s)
{
    // Bar numbers start at 1, which leaves 0 to mean no selection.
    if (s.numbarre == 0)
        return {};
    const std::string nom = nompropre(cp1252::lower(s.clebarre));
    return cp1252::trim(nom).empty() ? std::string() : nom;
}

void FrmVexo::supprimertheme(int mode)
{
    const std::string nom = themechoisi(selinterfaces);
    if (nom.empty())
        return;
    const std::string racine = dossiercollection(mode);
    const std::string dossier = racine + nom;
    // 7 is the confirming answer in these dialogs; with another value nothing has been changed
    // yet.
    if (dialogues.choix(0, {confirmation(25, nom) + mentiondefinitive(dossier), texte(18)}) != 7)
        return;
    supprimersur(dossier, racine);
    effacerbarreinterfaces();
    selinterfaces = {};
    if (mode == modedeclaration) {
        listermotscles();
        forms::cederSiSaisie();
        replierfichemot();
    }
}

void FrmVexo::stockerentree(int mode)
{
    // Tested before the declaration, so without a theme there is no message and no prompt, even if
    // the rows are wrong.
    const std::string theme = themechoisi(selinterfaces);
    if (theme.empty())
        return;
    ocx::EditeurCode& editeur = Code15(3);
    std::string ligne;
    if (mode == modedeclaration) {
        if (!controledeclaration()) {
            dialogues.texte(408);
            return;
        }
        const FicheModule fiche = fichedeclaration(choisi(editeur));
        // Catches content that would break the stored format, such as a label "a|b", whose bar
        // would shift the fields.
        if (const std::string refus = ficheinterdite(fiche); !refus.empty()) {
            dialogues.message(refus);
            return;
        }
        ligne = ecrirefichemodule(fiche);
    } else if (mode == modeweb) {
        // The whole text is taken whatever is selected, unlike the two other modes.
        ligne = editeur.text();
    } else {
        ligne = convertirmotscles(0, choisi(editeur));
    }
    if (!dialogues.demande(texte(39), selinterfaces.titrefichier))
        return;
    const std::string nom = cp1252::trim(reponsedemande);
    if (nom.empty() || nomrefuse(nom))
        return;
    const std::string chemin = dossiercollection(mode) + theme + "\\" + nom + ".dat";
    // An item is added only when the file is new; replacing "Salut" keeps its item, where a second
    // Add would list it twice. The key has the theme:entry form that cheminentree later turns back
    // into a path.
    if (!fichiers::existe(chemin)) {
        if (auto barre = docmodele(0).Bars().item(double(selinterfaces.numbarre)).valeur)
            if (auto articles = barre->Items().valeur)
                articles->Add(cp1252::upper(theme) + ":" + cp1252::upper(nom), {}, nompropre(nom),
                              iconeentree);
        docmodele(0).Refresh();
    } else if (dialogues.choix(0, {confirmation(32, nom), texte(18)}) != 7) {
        editeur.setFocus();
        return;
    }
    // The added CR LF is what lireentier removes; without it, reading back would lose the last two
    // characters of the script.
    fichiers::ecrire(chemin, ligne + "\r\n");
}

void FrmVexo::renommerentree(int mode)
{
    if (selinterfaces.numbarre == 0 || selinterfaces.numfichier == 0)
        return;
    const std::string racine = dossiercollection(mode);
    const std::string ancien = cheminentree(mode);
    // The old path must be a file and lie under the collection's root, or nothing is asked or
    // moved.
    if (!fichiers::estFichier(ancien) || !sousracine(ancien, racine))
        return;
    const std::string nomentree = selinterfaces.titrefichier;
    if (dialogues.choix(0, {confirmation(37, nomentree), texte(18)}) != 7)
        return;
    if (!dialogues.demande(texte(37), nomentree))
        return;
    const std::string nom = cp1252::trim(reponsedemande);
    // Case is ignored in this comparison: renaming "Salut" to "SALUT" counts as no change and
    // stops here.
    if (nom.empty() || cp1252::equalsNoCase(nom, nomentree) || nomrefuse(nom))
        return;
    const std::string nouveau = racine + cp1252::lower(selinterfaces.clebarre) + "\\" + nom + ".dat";
    if (fichiers::existe(nouveau))
        return;
    fichiers::renommer(ancien, nouveau);
    forms::doEvents();
    if (mode == modedeclaration)
        razdeclaration();
    viderbarreinterfaces(mode);
}

void FrmVexo::supprimerentree(int mode)
{
    if (selinterfaces.numbarre == 0 || selinterfaces.numfichier == 0)
        return;
    const std::string racine = dossiercollection(mode);
    const std::string chemin = cheminentree(mode);
    if (!fichiers::estFichier(chemin))
        return;
    if (dialogues.choix(
            0, {confirmation(25, selinterfaces.titrefichier) + mentiondefinitive(chemin), texte(18)}) != 7)
        return;
    supprimersur(chemin, racine);
    if (auto barre = docmodele(0).Bars().item(double(selinterfaces.numbarre)).valeur)
        if (auto articles = barre->Items().valeur)
            articles->Remove(double(selinterfaces.numfichier));
    docmodele(0).Refresh();
    // The theme stays selected, so another entry can be stored in it at once, while a second click
    // on delete stops at the numfichier test.
    selinterfaces.clefichier.clear();
    selinterfaces.titrefichier.clear();
    selinterfaces.numfichier = 0;
}

// ---- The module bar's buttons.

// The caption of the module bar's selected bar; a module bar's ends with a
// blank.
std::string FrmVexo::titrebarremodule()
{
    if (selmodules.numbarre == 0)
        return {};
    // The bar may no longer be found under that number; the null result then gives an empty
    // caption, which barremodule rejects.
    auto barre = docmodele(7).Bars().item(double(selmodules.numbarre)).valeur;
    return barre ? barre->Caption().valeur : std::string();
}

// "Outils " is a module bar, "Outils" is not. The empty test must come first, because back() on an
// empty string is undefined.
static bool barremodule(const std::string& titre)
{
    return !titre.empty() && titre.back() == ' ';
}

// The selected module, its keywords spelled out; none when its file is
// missing, unfit or blank.
std::optional<std::string> FrmVexo::liremodule()
{
    const std::string relatif = sanscr(nompropre(cp1252::lower(selmodules.clefichier)));
    const std::optional<std::string> contenu =
        lireentier(dossierdonnees + "\\vexo\\vexo5\\" + relatif + ".dat");
    if (!contenu)
        return std::nullopt;
    // A file holding only a line end passes lireentier as an empty string; this turns it into
    // nullopt, so callers need a single test.
    const std::string t = cp1252::trim(*contenu);
    if (t.empty())
        return std::nullopt;
    return convertirmotscles(1, t);
}

void FrmVexo::voirmodule()
{
    if (selmodules.clefichier.empty() || !barremodule(titrebarremodule()))
        return;
    const std::optional<std::string> t = liremodule();
    if (!t)
        return;
    Code15(1).setText(*t);
    Code15(1).zorder(0);
    Code15(1).setVisible(true);
    // The panel stays up until another button is clicked, when entreebouton7 hides it.
    Picture3(19).zorder(0);
    Picture3(19).setVisible(true);
}

void FrmVexo::creermodule()
{
    // The exact selection is taken, without the 10-character threshold of choisi: a short
    // selection makes a module, and none at all ends the command before the prompt.
    const std::string s = cp1252::trim(Text1().selText());
    if (s.empty() || !barremodule(titrebarremodule()))
        return;
    forms::doEvents();
    const std::string dossier = dossierdonnees + "\\vexo\\vexo5\\" + cp1252::lower(selmodules.clebarre);
    // The theme folder must already exist; this command does not create it.
    if (!fichiers::estDossier(dossier))
        return;
    if (!dialogues.demande(texte(182), ""))
        return;
    const std::string nom = cp1252::trim(reponsedemande);
    if (nom.empty() || nomrefuse(nom))
        return;
    const std::string chemin = dossier + "\\" + nom + ".dat";
    // The question is asked only if the file exists, since the second operand is not evaluated
    // otherwise.
    if (fichiers::existe(chemin) && dialogues.choix(0, {texte(33), texte(18)}) != 7)
        return;
    fichiers::ecrire(chemin, convertirmotscles(0, s) + "\r\n");
    if (auto barre = docmodele(7).Bars().item(double(selmodules.numbarre)).valeur)
        if (auto articles = barre->Items().valeur)
            articles->Add(cp1252::upper(selmodules.clebarre) + ":" + cp1252::upper(nom), {}, nompropre(nom),
                          iconeentree);
    docmodele(7).Refresh();
    Text1().setFocus();
}

void FrmVexo::inserermoduleediteur()
{
    ocx::EditeurCode& editeur = Text1();
    editeur.setFocus();
    // Kept before the text changes, because replacing the text and compiling can move the caret;
    // it is put back at the end.
    const int caret = editeur.selStart();
    if (selmodules.clefichier.empty() || !barremodule(titrebarremodule()))
        return;
    if (Vexo::scriptedite == 0)
        return;
    const std::optional<std::string> t = liremodule();
    if (!t)
        return;
    // A selection of blanks alone counts as none: no question is asked, and the module goes in
    // before those blanks without replacing them.
    if (!cp1252::trim(editeur.selText()).empty()) {
        if (dialogues.choix(0, {texte(3), texte(18)}) != 7)
            return;
        editeur.setFocus();
        editeur.setSelText(*t);
    } else {
        editeur.setFocus();
        const std::string ancien = editeur.text();
        // Clamps the position to the text: -1 gives 0, and 9 in a text of 5 characters gives 5.
        // substr throws if its start is past the end.
        const std::size_t p =
            std::min<std::size_t>(std::size_t(std::max(0, editeur.selStart())), ancien.size());
        editeur.setText(ancien.substr(0, p) + *t + ancien.substr(p));
    }
    forms::ComboBox& scripts = combo("Combo15");
    // Remembered so that the choice in Combo15 can be restored if compiling moves it; it is set
    // again only when it differs.
    const int choix = scripts.listIndex();
    editeur.setFocus();
    compilerscript();
    Vexo::etatexec = 0;
    if (scripts.listIndex() != choix)
        scripts.setListIndex(choix);
    scripts.refresh();
    editeur.setSelLength(0);
    editeur.setFocus();
    editeur.setSelStart(caret);
    editeur.refresh();
}

void FrmVexo::brancherboutons7()
{
    // i is captured by value, so each button keeps its own index; a reference would dangle once
    // the loop ends.
    for (int i = 0; i <= 15; ++i)
        btoolbar7(i).onClick = [this, i] { btoolbar7_Click(i); };
}

} // namespace Module1
