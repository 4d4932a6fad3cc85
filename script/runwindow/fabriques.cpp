// The window's own factories: a real control array for each kind whose
// control exists, with its events bound; a placeholder for the others.
#include "script/runwindow/fabriques.h"

#include "controls/cadres.h"
#include "controls/coollistbox.h"
#include "controls/klbtab.h"
#include "controls/themebutton.h"
#include "controls/toolboxbar.h"
#include "controls/xp_progressbar.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/dirlistbox.h"
#include "platform/forms/drivelistbox.h"
#include "platform/forms/filelistbox.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/listbox.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/progressbar.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/ocx/richtextbox.h"
#include "platform/text/cp1252.h"
#include "script/runwindow/controlesgadgets.h"
#include "script/runwindow/evenements.h"
#include "script/runwindow/genres.h"
#include "start/genres.h"

#include <array>

namespace Vexo
{

// The placeholder's text is taken over only when the model is a placeholder too. The base class
// copies the remaining settings in either case.
void Substitut::copierReglages(forms::Control& modele)
{
    if (auto* m = dynamic_cast<Substitut*>(&modele))
        texte_ = m->texte_;
    ControlSansFenetre::copierReglages(modele);
}

// The toolbars, list views, tree views and grids (fabriquesvues.cpp).
void ajouterfabriquesvues(std::array<Fabrique, nbgenres>& f);

namespace
{

using forms::ControlArray;
namespace ev = evenements;

// Binds the events of a whole control array. The kind is passed along so that one function can
// serve several kinds and still treat them differently, as liste does.
template <class T> using Brancher = void (*)(ControlArray<T>&, int genre);

// A factory of class T, without events.
template <class T> Fabrique de()
{
    Fabrique f;
    f.creer = [](forms::Conteneur& c, const std::string& nom) {
        return std::unique_ptr<forms::ControlArrayBase>(std::make_unique<ControlArray<T>>(c, nom));
    };
    return f;
}

// A factory of class T with its events bound to the kind's handling;
// `membres` design members (the file lists have 17).
template <class T> Fabrique avec(int genre, Brancher<T> brancher, int membres = 1)
{
    Fabrique f;
    // The captures are copies because the lambda is stored in the factory table and called long
    // after avec has returned.
    f.creer = [genre, brancher, membres](forms::Conteneur& c, const std::string& nom) {
        auto t = std::make_unique<ControlArray<T>>(c, nom, membres);
        // Binding happens while the array still has its concrete type. Once returned as
        // ControlArrayBase, its typed events could no longer be named here.
        brancher(*t, genre);
        return std::unique_ptr<forms::ControlArrayBase>(std::move(t));
    };
    return f;
}

// ---- The events of each class (the kind table of the element events).

template <class T> void surclic(ControlArray<T>& t, int)
{
    // The handler holds a reference to the array, which stays valid when avec hands the array on,
    // since moving the unique_ptr does not move the object. The tag is read at the moment of the
    // click, so a tag changed by the script takes effect at once.
    t.on(&T::onClick, [&t](int i) { ev::tirer(t[i].tag()); });
}
template <class T> void surdoubleclic(ControlArray<T>& t, int)
{
    t.on(&T::onDblClick, [&t](int i) { ev::tirer(t[i].tag()); });
}
template <class T> void surchangement(ControlArray<T>& t, int)
{
    // Goes through the activation check because a change also arises when a script sets the value,
    // not just when the user moves the control.
    t.on(&T::onChange, [&t](int i) { ev::tirerapresactivation(t[i].tag()); });
}

void entree(ControlArray<forms::TextBox>& t, int)
{
    // Only key code 13, Enter, fires. The key is passed by reference but left unchanged, so this
    // handler does not swallow it.
    t.on(&forms::TextBox::onKeyPress, [&t](int i, int& touche) {
        if (touche == 13)
            ev::tirer(t[i].tag());
    });
}

void combo(ControlArray<forms::ComboBox>& t, int)
{
    t.on(&forms::ComboBox::onClick, [&t](int i) { ev::tirersiselection(t[i].text(), t[i].tag()); });
}

// The window's list trims the entry before the test, the sheet's does not.
void liste(ControlArray<forms::ListBox>& t, int genre)
{
    // Both list kinds share this function, and the kind decides about trimming. For an entry of
    // three blanks, flist1 tests an empty string and stays silent, while the other kind tests the
    // blanks themselves and fires.
    const bool fenetre = genre == genres::flist1;
    t.on(&forms::ListBox::onDblClick, [&t, fenetre](int i) {
        const std::string s = t[i].text();
        ev::tirersiselection(fenetre ? cp1252::trim(s) : s, t[i].tag());
    });
}

void listecases(ControlArray<forms::ListBox>& t, int)
{
    // Unlike liste, this reacts to a single click and tests the text untrimmed for both of its
    // kinds.
    t.on(&forms::ListBox::onClick, [&t](int i) { ev::tirersiselection(t[i].text(), t[i].tag()); });
}

void fichiers(ControlArray<forms::FileListBox>& t, int)
{
    // The test uses the file name, trimmed for both kinds, so a double click with no file chosen
    // fires nothing.
    t.on(&forms::FileListBox::onDblClick,
         [&t](int i) { ev::tirersiselection(cp1252::trim(t[i].fileName()), t[i].tag()); });
}

void lecteurs(ControlArray<forms::DriveListBox>& t, int genre)
{
    // Passes kind and index instead of the tag, because the link in the tag leads to other lists
    // on the same surface, which the handler has to look up. The folder lists work the same way.
    t.on(&forms::DriveListBox::onClick, [genre](int i) { ev::cliclecteur(genre, i); });
}

void dossiers(ControlArray<forms::DirListBox>& t, int genre)
{
    t.on(&forms::DirListBox::onChange, [genre](int i) { ev::changedossier(genre, i); });
}

void onglets(ControlArray<controls::KLBTab>& t, int genre)
{
    t.on(&controls::KLBTab::onClick, [genre](int i) { ev::cliconglet(genre, i); });
}

void boites(ControlArray<controls::ToolBoxBarCtl>& t, int genre)
{
    t.on(&controls::ToolBoxBarCtl::onBarSelected,
         [genre](int i, controls::cToolBoxBar& barre) { ev::barrechoisie(genre, i, barre); });
    // The item is optional: a click that hits none arrives empty and is dropped here, before
    // elementclique, which needs a real item. The other four arguments are not used.
    t.on(&controls::ToolBoxBarCtl::onItemClick,
         [genre](int i, std::optional<controls::cToolItem>& element, int, int, float, float) {
             if (element)
                 ev::elementclique(genre, i, *element);
         });
}

// The kinds whose control exists, by kind.
std::array<Fabrique, nbgenres> propres()
{
    // The slots start without a creer function, and the loop at the end takes that as the sign
    // that a kind has no control of its own.
    std::array<Fabrique, nbgenres> f;
    f[genres::imagebas] = avec<forms::PictureBox>(genres::imagebas, surdoubleclic<forms::PictureBox>);
    // Same class as imagebas but without events: a tag on this kind is not fired from here.
    f[genres::obimage] = de<forms::PictureBox>();
    f[genres::vignette] = de<forms::Image>();
    // The kinds named together in such a loop share class and event handling. The kind is still
    // handed to each binding, so it can tell them apart.
    for (int g : {genres::comm, genres::commf})
        f[g] = avec<BoutonCommande>(g, surclic<BoutonCommande>);
    f[genres::hscroll1] = avec<forms::HScrollBar>(genres::hscroll1, surchangement<forms::HScrollBar>);
    f[genres::hhscroll1] = avec<forms::HScrollBar>(genres::hhscroll1, surchangement<forms::HScrollBar>);
    f[genres::vscroll1] = avec<forms::VScrollBar>(genres::vscroll1, surchangement<forms::VScrollBar>);
    f[genres::vvscroll1] = avec<forms::VScrollBar>(genres::vvscroll1, surchangement<forms::VScrollBar>);
    for (int g : {genres::onglet, genres::songlet})
        f[g] = avec<controls::KLBTab>(g, onglets);
    for (int g : {genres::combo, genres::fcomb})
        f[g] = avec<forms::ComboBox>(g, combo);
    for (int g : {genres::cool, genres::coolf})
        f[g] = avec<controls::CoolListBox>(g, surdoubleclic<controls::CoolListBox>);
    for (int g : {genres::check, genres::check1})
        f[g] = avec<forms::CheckBox>(g, surclic<forms::CheckBox>);
    for (int g : {genres::options, genres::options1})
        f[g] = avec<forms::OptionButton>(g, surclic<forms::OptionButton>);
    for (int g : {genres::list, genres::flist1})
        f[g] = avec<forms::ListBox>(g, liste);
    for (int g : {genres::listb, genres::flistb})
        f[g] = avec<controls::ToolBoxBarCtl>(g, boites);
    for (int g : {genres::drive, genres::drivef})
        f[g] = avec<forms::DriveListBox>(g, lecteurs);
    for (int g : {genres::dirf, genres::dirff})
        f[g] = avec<forms::DirListBox>(g, dossiers);
    for (int g : {genres::file, genres::filef})
        f[g] = avec<forms::FileListBox>(g, fichiers, 17);
    for (int g : {genres::label, genres::sklabel})
        f[g] = avec<forms::Label>(g, surclic<forms::Label>);
    for (int g : {genres::saisie, genres::ssaisie})
        f[g] = avec<forms::TextBox>(g, entree);
    for (int g : {genres::text, genres::ftext})
        f[g] = de<forms::TextBox>();
    for (int g : {genres::textbox, genres::ftextbox})
        f[g] = de<ocx::RichTextBox>();
    for (int g : {genres::shape, genres::fshape})
        f[g] = de<forms::Shape>();
    for (int g : {genres::cpbar2, genres::cpbar})
        f[g] = de<controls::XP_ProgressBar>();
    for (int g : {genres::pbar, genres::pbarf})
        f[g] = de<forms::ProgressBar>();
    for (int g : {genres::lline, genres::fline})
        f[g] = de<forms::Line>();
    for (int g : {genres::frame, genres::skframe})
        f[g] = de<forms::Frame>();
    for (int g : {genres::cadres2, genres::cadres1})
        f[g] = de<CadreTitre>();
    for (int g : {genres::xlist, genres::xflist1}) {
        f[g] = avec<forms::ListBox>(g, listecases);
    }
    // Has to run before the placeholder loop, so that the kinds it supplies are seen as filled.
    ajouterfabriquesvues(f);
    // After this loop each slot has a creer function, so callers of fabrique can use it without
    // testing. installerfabrique keeps this true by refusing a factory that lacks one.
    for (Fabrique& x : f)
        if (!x.creer)
            x = de<Substitut>();
    return f;
}

// Built on first use, so a factory can be installed at any time, even during static
// initialisation: the defaults are in place first and the new one replaces its slot.
std::array<Fabrique, nbgenres>& table()
{
    static std::array<Fabrique, nbgenres> t = propres();
    return t;
}

} // namespace

// Replaces the factory of one kind. A kind out of range or a factory without creer is ignored
// silently, leaving the earlier one in force. Control arrays that already exist are not touched.
void installerfabrique(int genre, Fabrique f)
{
    if (genre < 0 || genre >= nbgenres || !f.creer)
        return;
    table()[static_cast<std::size_t>(genre)] = std::move(f);
}

const Fabrique& fabrique(int genre)
{
    // An out-of-range kind is clamped rather than refused: -1 gives the factory of kind 0, and
    // nbgenres gives that of the last kind.
    return table()[static_cast<std::size_t>(std::clamp(genre, 0, nbgenres - 1))];
}

// Reads an element's text for the script. A texte function in the kind's factory goes first;
// otherwise the control's class decides, with the file, folder and drive lists giving their file
// name, path and drive. Whatever remains gives its caption, or an empty string if it has none.
std::string texteelement(int genre, forms::Control& c)
{
    const Fabrique& f = fabrique(genre);
    if (f.texte)
        return f.texte(c);
    if (auto* t = dynamic_cast<forms::TextBox*>(&c))
        return t->text();
    if (auto* t = dynamic_cast<forms::ComboBox*>(&c))
        return t->text();
    if (auto* t = dynamic_cast<forms::ListBox*>(&c))
        return t->text();
    if (auto* t = dynamic_cast<ocx::RichTextBox*>(&c))
        return t->text();
    if (auto* t = dynamic_cast<forms::FileListBox*>(&c))
        return t->fileName();
    if (auto* t = dynamic_cast<forms::DirListBox*>(&c))
        return t->path();
    if (auto* t = dynamic_cast<forms::DriveListBox*>(&c))
        return t->drive();
    return c.captionIfAny().value_or(std::string());
}

// The writing side of texteelement, with the factory's fixertexte going first. It knows fewer
// classes: file, folder and drive lists have no branch of their own and end at setCaptionIfAny.
void fixertexteelement(int genre, forms::Control& c, const std::string& texte)
{
    const Fabrique& f = fabrique(genre);
    if (f.fixertexte) {
        f.fixertexte(c, texte);
        return;
    }
    if (auto* t = dynamic_cast<forms::TextBox*>(&c))
        t->setText(texte);
    else if (auto* t = dynamic_cast<forms::ComboBox*>(&c))
        t->setText(texte);
    else if (auto* t = dynamic_cast<forms::ListBox*>(&c))
        t->setText(texte);
    else if (auto* t = dynamic_cast<ocx::RichTextBox*>(&c))
        t->setText(texte);
    else
        c.setCaptionIfAny(texte);
}

// Gives an element's state as one number, from the factory's valeur function if there is one, else
// by class. Lists and combo boxes give the index of the chosen entry, tab strips the current tab.
double valeurelement(int genre, forms::Control& c)
{
    const Fabrique& f = fabrique(genre);
    if (f.valeur)
        return f.valeur(c);
    if (auto* t = dynamic_cast<forms::ScrollBar*>(&c))
        return t->value();
    if (auto* t = dynamic_cast<forms::CheckBox*>(&c))
        return t->value();
    // The option button's state is turned into 1 or 0, so that the script gets a number here too.
    if (auto* t = dynamic_cast<forms::OptionButton*>(&c))
        return t->value() ? 1 : 0;
    if (auto* t = dynamic_cast<forms::ProgressBar*>(&c))
        return t->value();
    if (auto* t = dynamic_cast<controls::XP_ProgressBar*>(&c))
        return t->Value();
    if (auto* t = dynamic_cast<forms::ListBox*>(&c))
        return t->listIndex();
    if (auto* t = dynamic_cast<forms::ComboBox*>(&c))
        return t->listIndex();
    if (auto* t = dynamic_cast<controls::KLBTab*>(&c))
        return t->CurrentTab();
    if (auto* t = dynamic_cast<controls::CoolListBox*>(&c))
        return t->ListIndex();
    // A control without a value also gives 0, so the caller cannot tell it from one whose value is
    // 0.
    return 0;
}

namespace
{
std::array<Conception, nbgenres>& conceptions()
{
    // Starts with default entries and, unlike the factory table, is not filled up: a kind nobody
    // installed gives an empty Conception.
    static std::array<Conception, nbgenres> c;
    return c;
}
std::vector<TableauFixe>& fixes()
{
    static std::vector<TableauFixe> f;
    return f;
}
} // namespace

void installerconception(int genre, Conception c)
{
    // Only the range is checked. An empty Conception is accepted and replaces the one installed
    // before.
    if (genre >= 0 && genre < nbgenres)
        conceptions()[static_cast<std::size_t>(genre)] = std::move(c);
}

const Conception& conception(int genre)
{
    return conceptions()[static_cast<std::size_t>(std::clamp(genre, 0, nbgenres - 1))];
}

// Registers a fixed array under its name, ignoring one whose factory cannot create anything. Names
// stay unique: installing A, B and then A again leaves the new A in first place, followed by B.
void installerfixe(TableauFixe t)
{
    if (!t.fabrique.creer)
        return;
    for (TableauFixe& f : fixes())
        if (f.nom == t.nom) {
            f = std::move(t);
            return;
        }
    // Appending may move the vector's storage, so references to entries taken earlier must not be
    // kept across an installation.
    fixes().push_back(std::move(t));
}

const std::vector<TableauFixe>& tableauxfixes()
{
    // Hands out the live list, not a copy: later installations show through the same reference.
    return fixes();
}

} // namespace Vexo
