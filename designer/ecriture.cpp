// The "Script" command: the designed window generated as one block and
// written into the program's first script, compiled and stored; with no
// program open, the block waits for the next new program.
#include "designer/ecriture.h"

#include "designer/concepteur.h"
#include "designer/module2.h"
#include "designer/proprietes.h"
#include "desk/frmvexo.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/memoire.h"
#include "script/runwindow/etatfenetre.h"
#include "start/motscles.h"
#include "start/textes.h"

#include <string_view>
#include <vector>

namespace designer
{

namespace
{

std::string dernierbloc_;
// The lines the designer has written for the design in hand: those of the
// block the design gave when it was read with its program, and those of
// every block written since.
std::set<std::string> ecrites_;

// The lines of a text, blank ones aside, without their line ends and the
// blanks and tabs around them.
std::vector<std::string> lignesde(std::string_view t)
{
    std::vector<std::string> l;
    std::size_t debut = 0;
    while (debut < t.size()) {
        std::size_t fin = t.find('\n', debut);
        if (fin == std::string_view::npos)
            fin = t.size();
        const std::string_view ligne = t.substr(debut, fin - debut);
        const std::size_t premier = ligne.find_first_not_of(" \t\r");
        if (premier != std::string_view::npos)
            l.emplace_back(ligne.substr(premier, ligne.find_last_not_of(" \t\r") - premier + 1));
        debut = fin + 1;
    }
    return l;
}

void noterecrites(const std::string& bloc)
{
    for (std::string& l : lignesde(bloc))
        ecrites_.insert(std::move(l));
}

std::string motcle(Module1::Instr code, const char* argument)
{
    return std::string(Module1::motcle(code)) + argument;
}

// The block in the editor: through its selection when it replaces a design block.
void poser(ocx::EditeurCode& editeur, const std::string& texte, const PlaceBloc& place)
{
    if (place.longueur == 0 || place.longueur == texte.size()) {
        std::string nouveau = texte;
        nouveau.replace(place.debut, place.longueur, place.texte);
        editeur.setText(nouveau);
        return;
    }
    editeur.setSelStart(int(place.debut));
    editeur.setSelLength(int(place.longueur));
    editeur.setSelText(place.texte);
}

void signaler(Concepteur& d)
{
    if (d.onChangement)
        d.onChangement();
}

// The block replaced holds lines that the designer did not write: the user
// says first whether they go, told how many. "Annuler" comes first, so that
// Return and Escape keep them.
bool remplacementaccepte(Module1::FrmVexo& f, std::size_t perdues)
{
    if (perdues == 0)
        return true;
    const std::string bloc = motcle(Module1::Instr::SUBROUTINE, "(0)");
    f.questionchoix = perdues == 1 ? "1 ligne de " + bloc + " sera perdue."
                                   : std::to_string(perdues) + " lignes de " + bloc + " seront perdues.";
    return f.dialogues.choix(0, {Module1::texte(18), "Remplacer le bloc"}) == 6;
}

} // namespace

std::optional<PlaceBloc> placebloc(const std::string& texte, const std::string& bloc)
{
    if (cp1252::trim(texte).empty())
        return PlaceBloc{0, texte.size(), bloc};
    const std::string ouvrant = motcle(Module1::Instr::SUBROUTINE, "(0)"),
                      fermant = motcle(Module1::Instr::ENDSUB, "(A)");
    const std::size_t debut = texte.find(ouvrant);
    if (debut != std::string::npos) {
        const std::size_t fin = texte.find(fermant, debut);
        if (fin == std::string::npos)
            return std::nullopt;
        return PlaceBloc{debut, fin + fermant.size() - debut, bloc};
    }
    const std::size_t entree = texte.find(motcle(Module1::Instr::SUBROUTINE, "(1)"));
    if (entree == std::string::npos)
        return std::nullopt;
    return PlaceBloc{entree, 0, bloc + "\r\n!\r\n"};
}

std::size_t lignesperdues(const std::string& texte, const PlaceBloc& place,
                          const std::set<std::string>& ecrites)
{
    std::set<std::string> gardees = ecrites;
    for (std::string& l : lignesde(place.texte))
        gardees.insert(std::move(l));
    std::size_t perdues = 0;
    for (const std::string& l : lignesde(std::string_view(texte).substr(place.debut, place.longueur)))
        perdues += gardees.count(l) == 0 ? 1 : 0;
    return perdues;
}

void noterdessinlu()
{
    ecrites_.clear();
    const std::string tampon = Module2::tamponitf, source = Vexo::textesource;
    Module2::generescript();
    noterecrites(Vexo::textesource);
    Module2::tamponitf = tampon;
    Vexo::textesource = source;
}

const std::string& dernierbloc()
{
    return dernierbloc_;
}

void ecrirefenetre(Concepteur& d)
{
    Module1::FrmVexo& f = d.f;
    if (d.boiteoutils.visible())
        d.boiteoutils.setVisible(false);
    if (f.tictac != 0)
        f.Form_Click();
    if (f.Picture3(17).visible())
        f.Picture3(17).setVisible(false);
    forms::doEvents();
    if (f.dialogues.choix(0, {Module1::texte(143), Module1::texte(18)}) != 7)
        return;

    // Script 10 in the editor.
    forms::ComboBox& scripts = f.combo("Combo15");
    if (Vexo::scriptedite > 10)
        scripts.setListIndex(0);
    // The elements that have no page to land on are named first; the rest is written.
    const std::string omis = Module2::elementsomis();
    if (!omis.empty())
        f.dialogues.message(omis);
    Module2::generescript();
    dernierbloc_ = Vexo::textesource;

    ocx::EditeurCode& editeur = f.Text1();
    const std::string texte = editeur.text();
    const std::optional<PlaceBloc> place = placebloc(texte, dernierbloc_);
    if (!place || !remplacementaccepte(f, lignesperdues(texte, *place, ecrites_))) {
        signaler(d);
        return;
    }
    poser(editeur, texte, *place);
    noterecrites(dernierbloc_);

    if (cp1252::trim(f.nomprogcourant).empty()) {
        // No program: the block waits for the next new one, made on the manager panel.
        f.Picture3(21).setVisible(true);
        f.Picture3(21).zorder(0);
        f.blocenattente = 1;
        f.texteenattente = dernierbloc_;
        signaler(d);
        return;
    }
    if (Vexo::scriptedite == 0) {
        signaler(d);
        return;
    }
    const int index = scripts.listIndex();
    editeur.setFocus();
    const int caret = editeur.selStart(), longueur = editeur.selLength();
    f.compilerscript();
    Vexo::etatexec = 0;
    scripts.setListIndex(index);
    scripts.refresh();
    editeur.setFocus();
    editeur.setSelStart(caret);
    editeur.setSelLength(longueur);
    editeur.setFocus();
    f.sstocker2(0);
    f.dialogues.message(Module1::texte(120));
    signaler(d);
}

void lierecriture(Concepteur& d)
{
    Module1::FrmVexo& f = d.f;
    ecrites_.clear();
    f.btoolbar17(9).onClick = [&d] { ecrirefenetre(d); };
    f.btoolbar17(46).onClick = [&d] { ecrirefenetre(d); };
    f.tagelement = [&d](int conteneur, int type, int index) -> std::optional<std::string> {
        const TypeElement* t = typeelement(type);
        if (!t || !aconteneur(type, conteneur))
            return std::nullopt;
        forms::Control* m = d.elements.membre(type, conteneur, index);
        if (!m || index == 0)
            return std::nullopt;
        Element e{*t, type, conteneur, index, m, d.elements};
        return liretag(e);
    };
    // A menu item's tag and comment line, as the menu bar's pick left them.
    d.ouvrebloc = [&d](int conteneur, int type, int index) {
        if (type == 50) {
            d.f.tagmenu = Module2::taggroupe;
            d.f.commentairemenu = Module2::tagmenu;
        }
        d.f.ouvrebloc(conteneur, type, index);
    };
}

void delierecriture(Concepteur& d)
{
    d.f.btoolbar17(9).onClick = nullptr;
    d.f.btoolbar17(46).onClick = nullptr;
    d.f.tagelement = nullptr;
    d.ouvrebloc = nullptr;
}

} // namespace designer
