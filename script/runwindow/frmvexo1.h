// FrmVexo1: the window in which a compiled program runs.
//
// Its load runs script 10 of the program store (the load run), which
// defines the window with the window instructions and creates elements
// with the gadget instructions; the window stays only when the load run
// opened it. Afterwards it only reacts: every element event, key, menu
// item and clock tick runs one block of the program through the one event
// runner (executerevenement, script/instructions/hote.h), and every way out
// of a run ends in the clean-up, which stops what the program started,
// cuts the program store back and re-initialises the engine.
//
// The window holds the two surfaces (the scrolling sheet `Feuille` inside
// `Visual`, and the window itself) and one control array per element kind
// (genres.h), made when the kind is first needed with its member 0 placed
// at design, further members created by the element registry (registre.h). The kinds whose control exists are
// real controls; the others are hidden placeholders until their family installs its own factory
// (fabriques.h).
//
// Files: frmvexo1.cpp (controls and design), tableaux.cpp (the element
// arrays made at first use), chargement.cpp (load and first activation),
// execution.cpp (the runner's end, the closing paths), nettoyage.cpp (the
// clean-up), feuille.cpp (sheet, pages, scroll bars),
// panneau.cpp (menus, message panel, zip progress), touches.cpp (keys),
// evenements.cpp (element events), hotefenetre.cpp (the engine's host).
#pragma once

#include "controls/flatbtn.h"
#include "controls/klbtab.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/line.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/progressbar.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "script/runwindow/bureau.h"
#include "script/runwindow/chrome.h"
#include "script/runwindow/fabriques.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/medias.h"
#include "script/runwindow/son.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

namespace skin
{
class Skwop;
class clsRCMCombo;
} // namespace skin

namespace Vexo
{

class FiltreTouches;
class HoteFenetre;

class FrmVexo1 : public forms::Form
{
public:
    FrmVexo1();
    ~FrmVexo1() override;

    // ---- Public variables.
    // The argument of the load run (V0 of script 10); every opener sets it.
    int16_t tstit = 1;
    // The skin adapter, made by the load and released by the unload.
    std::unique_ptr<skin::Skwop> m_wop1;
    // True once a window instruction placed the window (else the load
    // centres it before it shows).
    bool placee = false;

    // ---- The sheet: `Feuille` moves under the clipping `Visual`.
    forms::PictureBox Visual{*this, "Visual"};
    forms::PictureBox Feuille{Visual, "Feuille"};
    forms::HScrollBar HScroll{Visual, "HScroll"};
    forms::VScrollBar VScroll{Visual, "VScroll"};
    controls::KLBTab KFeuille{*this, "KFeuille"};
    // The five picture-scroll panes (0 on the window, 1..4 on the sheet),
    // each with its two scroll bars.
    forms::ControlArray<forms::PictureBox> Strimage{"Strimage",
                                                    {this, &Feuille, &Feuille, &Feuille, &Feuille}};
    forms::ControlArray<forms::HScrollBar> HScroll2{"HScroll2", volets()};
    forms::ControlArray<forms::VScrollBar> VScroll2{"VScroll2", volets()};
    // Drawing surfaces 0..24 of the drawing instructions: 0..19 on the
    // sheet, 20 + n in pane n; 25 + n a second picture in pane n.
    forms::ControlArray<forms::PictureBox> OPicture{"OPicture", surfaces()};
    // The page layout's edit box, which edits an element's text in place
    // on the sheet (its selection frames are those of `medias`).
    forms::TextBox EDitpao{Feuille, "EDitpao"};

    // ---- Menus: `com` with `term` (ends the run), `mn1`..`mn5` for MENUBAR
    // (their items `opt2`..`opt6`: see items()).
    forms::Menu com{*this, "com"};
    forms::ControlArray<forms::Menu> opt1{com, "opt1", 20};
    forms::Menu term{com, "term"};
    forms::Menu mn1{*this, "mn1"};
    forms::Menu mn2{*this, "mn2"};
    forms::Menu mn3{*this, "mn3"};
    forms::Menu mn4{*this, "mn4"};
    forms::Menu mn5{*this, "mn5"};

    // ---- Frame controls of the borderless styles: the close button, and
    // the pictures of the drawn frames (windowed, so that they stand above
    // the sheet).
    controls::FlatBtn TTCom2{*this, "TTCom2"};
    forms::PictureBox Image23{*this, "Image23"};
    forms::ControlArray<forms::PictureBox> Image24{*this, "Image24", 4};
    forms::PictureBox ImageP{*this, "ImageP"};
    forms::PictureBox Image25{*this, "Image25"};
    forms::ControlArray<forms::PictureBox> Image26{*this, "Image26", 4};
    forms::ControlArray<forms::Line> Line7{*this, "Line7", 2};

    // ---- Progress of long work: image filters, archives.
    forms::ProgressBar XFiltre{*this, "XFiltre"};
    forms::ProgressBar XArchiv{*this, "XArchiv"};
    // Progress of FRACTAL's rendering, placed and shown by FRACTAL J and K.
    forms::ProgressBar Xfractal{*this, "Xfractal"};

    // ---- The message panel of MESSAGEBOX (and RETURN E / F).
    controls::FlatBtn msglpa{*this, "msglpa"};
    controls::FlatBtn msglpa1{*this, "msglpa1"};
    controls::FlatBtn msglpa2{*this, "msglpa2"};
    forms::TextBox msglpa3{*this, "msglpa3"};
    forms::ProgressBar msglpa4{*this, "msglpa4"};

    // ---- The themed chrome of COOLWINDOWS (chrome.h).
    ChromeCool chrome{*this};

    // ---- The desk of VEXODESK (bureau.h).
    BureauVexo bureau{*this};

    // ---- The video player, the picture viewers and the selection frames (medias.h).
    MediasVexo medias{*this};

    // ---- The WAV graphs, the play cursor's timer and the MP3 progress bar (son.h).
    GraphesSon son{*this};

    // ---- The nine CLOCK timers.
    forms::ControlArray<forms::Timer> Timer{*this, "Timer", 9};

    // ---- Pictures and games: the scratch picture that measures picture
    // files, the picture viewer (VIEWPICTURE), the animation timer of
    // SPRITEANIME and the joystick timer of JOYSTICK (both off at load).
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::PictureBox Picture7{*this, "Picture7"};
    forms::Image Image21{Picture7, "Image21"};
    forms::Timer Jeux2{*this, "Jeux2"};
    forms::Timer jeux{*this, "jeux"};

    // ---- Where a load makes the element arrays among the windowless
    // controls of the sheet and of the window: declared last, made after
    // the window's own controls (tableaux.cpp). Hidden, nothing drawn.
    Substitut placefeuille{Feuille, "placefeuille"};
    Substitut placefenetre{*this, "placefenetre"};

    // ---- Element arrays. Each comes into being, with its design members,
    // when its kind is first needed, designed then as a load designs it,
    // and stays for the window's later loads (tableaux.cpp).
    // The control array of kind 0..81 (null outside), made now when missing.
    forms::ControlArrayBase* tableau(int genre);
    // The array of a kind when it was made, else null: for walks over the
    // kinds that exist, which make none.
    forms::ControlArrayBase* tableausicree(int genre);
    // Member `index` of a kind as its control class; null when missing or
    // of another class (a placeholder).
    template <class T> T* element(int genre, int index)
    {
        forms::ControlArrayBase* t = tableau(genre);
        return t ? dynamic_cast<T*>(t->membre(index)) : nullptr;
    }
    // The container of a surface (the sheet or the window itself).
    forms::Conteneur& conteneur(Surface s);
    // A fixed array outside the registry by name (fabriques.h), made now
    // when missing; null when no family installed it.
    forms::ControlArrayBase* fixe(std::string_view nom);
    // The same when it was made, else null.
    forms::ControlArrayBase* fixesicree(std::string_view nom);
    // Runs `f` on the array of a kind as soon as it exists (at once when it
    // does): the window's own handlers of a kind's members.
    void quandcree(int genre, std::function<void(forms::ControlArrayBase&)> f);

    // ---- Script menus (MENUBAR): menu 0 `com` (items opt1, then `term`),
    // 1..5 `mn1`..`mn5` (opt2..opt6); null outside 0..5. The 20 items of
    // mn1..mn5, hidden menus until MENUBAR uses them, are made when the
    // menu or its items are first asked for, as the load makes and designs
    // them (and, once the window was activated, with the texts of their
    // captions as the first activation sets them); they stay for the
    // window's later loads.
    forms::Menu* menu(int n);
    forms::ControlArray<forms::Menu>* items(int n);
    // The items of menu n when they were made, else null (makes none).
    forms::ControlArray<forms::Menu>* itemssicrees(int n);
    // The colour of this window's menu bar (a colour value); -1 gives the
    // ordinary colour back.
    void couleurmenus(int64_t couleur);

    // ---- Routines.
    // The event runner of the window's handlers (see executerevenement).
    void lancerevenement(int32_t script, int32_t bloc);
    // The end-of-run clean-up (31 steps; nettoyage.cpp).
    void nettoyerexecution();
    // The close command (menu item `term`, Escape, the frame's close).
    void term_Click();
    // Hides the message panel.
    void cachermessage();
    // Shows, hides and ranges the sheet's scroll bars (after activation).
    void Visual_Resize();
    // Fits the scroll bars to the sheet now: a bar shows when the sheet
    // exceeds the visible area by more than 2 pixels (never the horizontal
    // one on a paged sheet), ranges and lengths count the other bar, an
    // unpaged sheet smaller than the area is centred, and the bars' values
    // follow the sheet's place.
    void ajusterfeuille();
    // The same after a window command resized the area, the sheet or its
    // pages, with the desk's wallpaper laid under them while the window
    // stands over the manager panel.
    void disposefeuille();
    // The sheet at (0, 0) of the visible area and both bars at 0, the bars
    // along the area's bottom and right edges, 13 pixels thick.
    void placerbarres();
    // The page width (`largeurpagefeuille`) and its width in character
    // cells (`colonnesfeuillet`), from the visible area.
    void mesurerpage();
    // Divides the sheet into that many side-by-side pages as wide as the
    // visible area, page 1 current (0: no pages, the sheet keeps its width).
    void paginer(int pages);
    // Progress of the zip reader (ARCHIVE): moves the XP bar that `ciblezip` names.
    void MZip_Progress(int32_t pourcent);
    // Shows a text in the message panel (RETURN E / F).
    void montrermessage(const std::string& texte);
    // The message panel's modes: 0 closed, 1 message (the panel answers),
    // 2 question (two buttons), 3 input (an input line and its button),
    // 4 progress (a bar); the parts shown come to the front in order.
    void modepanneau(int mode);
    // Lays the panel's parts out in its rectangle, 8 pixels inside its
    // edges, each centred on its height (halves kept).
    void disposerpanneau();
    // Centres the panel in the window and lays its parts out, in whole pixels.
    void centrerpanneau();
    // 1 after the first activation.
    bool activee() const { return activee_; }

    // Raised when each run of the program returns (the load run and every
    // event run), before the window's steps after it and before any
    // clean-up: openers and the test harness read the engine's state here.
    forms::Event<> onFinExecution;
    // Raised once the kept window is shown and activated for the first
    // time: its elements stand where the user sees them.
    forms::Event<> onAffichee;

    // Internal: the runner's steps after a run (the host's finevenement).
    void finevenement();
    // Internal: a key released in the window (touches.cpp).
    void Form_KeyUp(int codevk);

protected:
    void concevoir() override;

private:
    // An element array (kind, then fixed array: its rank), with the load
    // whose design it has and what runs once it exists.
    struct TableauElements {
        std::unique_ptr<forms::ControlArrayBase> tableau;
        std::vector<int> conception; // its design members
        std::vector<int> recrees;    // those whose widget their design made anew
        int concu = 0;               // the load (charges_) that designed it
        std::vector<std::function<void(forms::ControlArrayBase&)>> apres;
    };
    int nbtableaux() const { return nbgenres + static_cast<int>(fixes_.size()); }
    TableauElements& entree(int rang);
    forms::ControlArrayBase* faire(int rang);
    int rangfixe(std::string_view nom) const;
    void concevoirtableau(int rang);
    void concevoirmembres(int rang, forms::ControlArrayBase& t);
    void placertableau(int rang, bool acreation);
    void tableauxcharges();
    std::set<const forms::Control*> membresavant(int rang, int index, bool acreation);
    void concevoirtableaux();
    void preparercontrole(forms::Control& c);
    void Form_Load();
    bool executerchargement();
    void chargerfenetre();
    void Form_Activate();
    void habillercombos();
    void dessinercadre();
    void placerfermeture();
    void fermer(bool reinitechap);
    void Form_QueryUnload(int& annuler, int mode);
    void Form_Unload();
    void installercrochets();
    void retirercrochets();
    void brancherfeuille();
    void brancherpanneau();
    void concevoirpanneau();
    void brancherchrome();
    void cliquerchrome(int k, bool tuile);
    void brancherbureau();
    void fermerbureau();
    void choisirmenu(int menu, int index);
    void faireitems(int n);
    void textemenu(forms::Menu& m);
    void cliquerpanneau(controls::FlatBtn& bouton, int16_t code);
    void tirerpanneau(forms::Control& c);
    void KFeuille_Click();
    // Mouse on the surfaces, dragging, the game timers, the picture panes
    // and the viewer (souris.cpp, tics.cpp, volets.cpp).
    void brancherjeux();
    void concevoirjeux();
    std::vector<forms::Conteneur*> volets();
    std::vector<forms::Conteneur*> surfaces();

    // The items of mn1..mn5 once made (items()).
    std::array<std::unique_ptr<forms::ControlArray<forms::Menu>>, 5> itemsmenus_;
    std::array<TableauElements, nbgenres> tableaux_;
    std::vector<TableauElements> fixes_; // in the order of tableauxfixes(), sized once
    int charges_ = 0;                    // the loads so far
    bool concevoirencours_ = false;      // this load's design has begun
    // Where this load made the element arrays among the widgets of the
    // sheet and of the window.
    std::array<QPointer<QWidget>, 2> placeswidgets_;
    std::unique_ptr<HoteFenetre> hote_;
    std::unique_ptr<skin::clsRCMCombo> habillagecombos_;
    std::unique_ptr<FiltreTouches> filtre_;
    bool activee_ = false;
    bool controlespreparees_ = false; // the first activation set the controls
    bool toucheencours_ = false;
    bool fermeturedemandee_ = false;
};

// The colour left out of the background copies (red 0, green 255, blue 255).
inline constexpr gdi::Couleur couleurcle = 0xFFFF00;
// Copies a rectangle of `source` onto the surface at (x, y), same size,
// leaving out every pixel of `couleurcle`, then repaints the surface.
void copiersanscle(forms::DrawSurface& cible, const gdi::Dc& source, int xs, int ys, int largeur, int hauteur,
                   int x, int y);

// The run-time window (made on first use).
FrmVexo1& frmvexo1();
// The window while it is loaded, else null: instructions reach elements
// only through it, so that a statement never loads the window by itself.
FrmVexo1* fenetrechargee();

} // namespace Vexo
