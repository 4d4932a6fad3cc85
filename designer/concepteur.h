// The window designer on the main window: the designed window's surfaces
// (the preview box `VisuBase`, the fixed surface `Picture2`, the page frame
// `Visual` and the sheet of pages `Feuille`), the 85 element arrays, the
// selection frames `Shape1(0)` and `Shape1(1)`, the drag tracker `Timer1`
// and the property panel's controls that the main window does not hold
// (row captions `Label4(0..15)`, swatches `Label5(0..3)`, the index list
// `Combo25`, the separator `Line3(50)`, the toolbox `Toolbar7` in its panel
// `Picture3(58)` and the element toolbar `Toolbar8`). The panel's text
// boxes `Text11`, choice lists `Combo22`, the type list `Combo21` and the
// font list `Combo23` are the main window's own.
//
// `installer` builds it on the loaded main window and binds the handlers;
// the routines of Module2 act on the designer installed last.
#pragma once

#include "controls/klbtab.h"
#include "designer/barreboutons.h"
#include "designer/elements.h"
#include "designer/itcoolwindows.h"
#include "designer/itvexodesk.h"
#include "designer/menus.h"
#include "designer/module2.h"
#include "platform/forms/combobox.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"

#include <QPoint>
#include <array>
#include <functional>
#include <memory>

namespace Module1
{
class FrmVexo;
}

namespace designer
{

class PanneauMeta;

// Where the panel's rows stand (twips of the panel): the caption of row i
// at 880 + 360 i, its editor at these tops.
inline constexpr std::array<int, 16> hautsediteurs = {840,  1220, 1560, 1920, 2280, 2620, 3000, 3360,
                                                      3720, 4100, 4440, 4800, 5160, 5520, 5880, 6240};

// The drag state: the element held, the mouse button, the last cursor
// seen, the grab values (-1, -1 until the first tick took them), whether a
// resize changed the element, the tick's guard, and the type and container
// for which a tick last refilled the index list (-1: none).
struct EtatGlisse {
    int16_t modifie = 0;
    int16_t entraitement = 0;
    int32_t curseurx = 0, curseury = 0;
    int32_t typeelement = 0, conteneur = 0, indexelement = 0;
    int16_t bouton = 0;
    int32_t typeliste = -1, conteneurliste = -1;
    int32_t prisex = -1, prisey = -1;
};

// The designed window's surfaces (pixels), made first: the element arrays
// stand in them.
struct SurfacesConcepteur {
    explicit SurfacesConcepteur(Module1::FrmVexo& f);
    Module1::FrmVexo& f;
    forms::PictureBox VisuBase;
    forms::PictureBox Picture2;
    forms::PictureBox Visual;
    forms::PictureBox Feuille;
};

class Concepteur : public SurfacesConcepteur
{
public:
    explicit Concepteur(Module1::FrmVexo& f);
    ~Concepteur();
    Concepteur(const Concepteur&) = delete;
    Concepteur& operator=(const Concepteur&) = delete;

    forms::Shape cadrefeuille, cadresurface; // Shape1(0), Shape1(1)
    forms::Timer Timer1;
    forms::Label titre;           // Label2(3): the title of frames 1 to 4, on `VisuBase`
    controls::KLBTab KFeuille;    // the sheet's tabs, on `Picture2`
    forms::PictureBox barremenus; // MMenub as the preview shows it, on `VisuBase`
    ITVexoDesk VexoDesk;          // the desk's chrome, on `Picture2`
    ITCoolwindows Coolwindows;    // the themed window's chrome, on `Picture2`

    // ---- The panel's controls made here.
    std::array<std::unique_ptr<forms::Label>, 16> libelles; // Label4(0..15)
    std::array<std::unique_ptr<forms::Label>, 4> pastilles; // Label5(0..3)
    forms::ComboBox Combo25;
    forms::Line separateur;        // Line3(50)
    forms::PictureBox boiteoutils; // Picture3(58)
    BarreBoutons Toolbar7;
    BarreBoutons Toolbar8;

    Elements elements;
    EtatGlisse glisse;
    // The metadata pane `Picture3(1)`.
    std::unique_ptr<PanneauMeta> meta;

    // ---- The panel by name.
    forms::TextBox& Text11(int i);
    forms::ComboBox& Combo22(int i);
    forms::ComboBox& Combo21();
    forms::ComboBox& Combo23();
    forms::Label& Label4(int i);
    forms::Label& Label5(int k);
    forms::Shape& Shape1(int c) { return c == 0 ? cadrefeuille : cadresurface; }

    // ---- Pages of the sheet: the page in view (from 1; moving it shifts the
    // sheet), the page width (the width of `Visual`), and whether the
    // designed window has a sheet at all.
    int pagevue() const { return pagevue_; }
    void setpagevue(int page);
    double largeurpage();
    bool afeuille();
    // The page width the sheet elements were last placed for (pixels).
    int32_t largeurfixee = 0;
    // The designed window's menu bar (MMenub).
    BarreMenus MMenub;

    // ---- Handlers of the window page.
    void Combo26_Click();
    void Combo14_Click();
    void Check1_Click(int n);
    void Text4_KeyPress(int cellule, int& touche);
    void Label2_Click(int n);

    // ---- The menu-bar editor and the bar on the preview.
    int menuchoisi(); // Combo36: menu 0..5
    void Combo36_Click();
    void Check10_Click(int rangee);
    void Text8_KeyPress(int rangee, int& touche);
    void Text12_KeyPress(int rangee, int& touche);
    void Text13_KeyPress(int rangee, int& touche);
    void appliquermenu(); // btoolbar17(32)
    void dessinerbarremenus();
    void cliquermenu(int menu, int item); // 0..5, 0..19

    // ---- Handlers of the panel and of the commands.
    void Combo21_Click();
    void Combo22_Click(int rangee);
    void Combo25_Click();
    void Combo23_Click();
    void Label5_Click(int k);
    void Text11_KeyPress(int rangee, int touche);
    void Toolbar7_ButtonClick(const std::string& cle);
    void Toolbar8_ButtonClick(const std::string& cle);
    void Onglet3_Click();
    void creer();     // btoolbar17(10)
    void supprimer(); // btoolbar17(11)

    // ---- The mouse on the elements and the drag tracker.
    void presse(int type, int conteneur, int index, int bouton);
    void relache(int type, int conteneur, int index);
    void Timer1_Timer();
    void placeselection(int conteneur, int type, int index);
    void focus(int type, int conteneur, int index);
    // Lines: a press and a release on the sheet (0) or the surface (1).
    void pressecontenant(int conteneur, int bouton);
    void relachecontenant(int conteneur);

    // ---- Seams.
    // Opens the script block of an element (container, type, index); the
    // script generator fills it in.
    std::function<void(int, int, int)> ouvrebloc;
    // The cursor in screen pixels, and the mouse buttons held (tests give their own).
    std::function<QPoint()> curseur;
    std::function<Qt::MouseButtons()> boutons;
    // Told after every handler that changed something (the test harness
    // writes its state there).
    std::function<void()> onChangement;

private:
    void construire();
    void lier();
    void lierfenetre();
    void delierfenetre();
    void bornerselecteur(int pages);
    void couleurstyle(int style, int des);
    void liermenus();
    void delierfmenus();
    bool refusermenu(const std::string& texte);
    std::vector<std::pair<int, int>> placesmenus();
    void ouvrirmenu(int x);
    void placerpanneau();
    void lierelement(int type, int conteneur, int index, forms::Control& membre);
    void signaler();
    bool commencer();
    void finir(bool ceder);
    // A text row about to be applied holds "|": the user is told, and
    // nothing is applied.
    bool refuserbarre();
    // One tick's work on the element held (first tick: the panel and the grab).
    void suivre(const TypeElement& type, bool premier);
    // A later tick's step on the element held, from the cursor last read.
    void appliquer(const TypeElement& type, forms::Control& m);
    // At the release: the cursor's last position, when no tick saw it yet.
    void rattraper();
    // The same for a line's end point; the line of an index, the left edge
    // of the page in view (0 on the surface).
    void suivreligne(bool premier);
    forms::Line* ligne(int conteneur, int index);
    double bordpage(int conteneur);

    class FiltreElements;
    std::unique_ptr<FiltreElements> filtre_;
    int pagevue_ = 1;
    bool curseurpose_ = false;
};

// The designer installed on the main window (null before); installing
// again replaces it. `desinstaller` removes it (before the main window goes).
Concepteur* actif();
void installer(Module1::FrmVexo& f);
void desinstaller();

// Splits a menu item's tag as Module2::coupetag does (which keeps the
// halves in `taggroupe` and `tagbloc` too).
Module2::MoitiesTag coupetagmenu(const std::string& tag);

// Shows the designer's page of the main window: the desk aside, the
// designer in front on its element page.
void afficherpage();

} // namespace designer
