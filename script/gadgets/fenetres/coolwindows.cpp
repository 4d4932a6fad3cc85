// COOLWINDOWS: the run-time window turned into a themed full-width window
// (chrome.h): A builds the chrome in one of eight styles and two schemes
// and lays the sheet out in the room it leaves; the other letters set the
// status line, the header buttons, the tiles, the help picture and the
// right column's foot. The chrome creates no element and opens the window.
#include <cmath>

#include "common/nompropre.h"
#include "common/preparerimage.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/forms/images.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/fenetres/coolwindows.h"
#include "script/gadgets/gadgets.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/imageschrome.h"
#include "script/runwindow/liensbureau.h"
#include "start/textes.h"

namespace Vexo
{

namespace
{

using gadgets::entier;

// The picture of a scheme: the light one's number, or the next for the dark one.
void peindre(forms::Image& i, int numero, bool clair)
{
    // Pictures go in pairs, so 126 is the light one and 127 the dark one; a caller passes the
    // light number in both schemes.
    i.setPicture(imagechrome(clair ? numero : numero + 1));
}

// Recolours and repaints the chrome without changing what is visible; construire settles that
// afterwards.
void couleurs(ChromeCool& c, bool clair)
{
    c.Label3.setForeColor(clair ? 0xFFFFFF : 0);
    for (forms::Label* l : {&c.Label4, &c.Label1, &c.Label6, &c.Label2})
        l->setForeColor(clair ? 0x101010 : 0xDFDFDF);
    // Has to follow the loop, which has just given Label1 the same grey as the other labels.
    if (!clair)
        c.Label1.setForeColor(0xBFBFBF);
    // The status line reads on either scheme's band.
    c.Label5.setForeColor(clair ? 0 : 0xDFDFDF);
    // The dark band is pure black, while construire gives the window, the visible area and the
    // sheet 0x111111.
    const gdi::Couleur fond = clair ? 0xFFFFFF : 0;
    c.Shape1.setBackColor(fond);
    c.Shape1.setFillColor(fond);
    peindre(c.Image1, 126, clair);
    peindre(c.Image10, 128, clair);
    peindre(c.Image11, 130, clair);
    peindre(c.Image12, 132, clair);
    peindre(c.Image13, 134, clair);
    peindre(c.Image14, 136, clair);
    peindre(c.Image17, 138, clair);
    peindre(c.Image3, 140, clair);
    peindre(c.Image4, 142, clair);
    peindre(c.Image5, 144, clair);
    peindre(c.Image6, 146, clair);
    peindre(c.Image9[0], 148, clair);
    peindre(c.Image9[1], 150, clair);
    // All eight tiles are repainted whatever the style, so a new A replaces the pictures that V
    // had loaded.
    for (int k = 0; k < 8; ++k) {
        peindre(c.Image15[k], 152, clair);
        peindre(c.Image16[k], 154, clair);
    }
    peindre(c.Image7[0], 156, clair);
    // Image7[5] is a stock picture: construire leaves it out of the buttons it shows, and bouton
    // copies it as the default look of buttons 0 to 4.
    peindre(c.Image7[5], 162, clair);
    peindre(c.Image7[6], 158, clair);
    peindre(c.Image7[7], 158, clair);
    peindre(c.Image8, 164, clair);
}

// Step 10 of A: what each style shows or hides beyond the base pieces.
void parstyle(ChromeCool& c, int style)
{
    // Styles 4 to 7 share the layouts of 0 to 3, so 6 is treated as 2. The pieces hidden here were
    // shown just before by construire, so this has to run after them.
    switch (style % 4) {
    case 1:
        for (forms::Control* x :
             std::initializer_list<forms::Control*>{&c.Image6, &c.Image10, &c.Image5, &c.Label2})
            x->setVisible(false);
        break;
    case 2:
        c.Image11.setVisible(true);
        c.Image12.setVisible(true);
        c.Image6.setVisible(false);
        break;
    case 3:
        for (forms::Control* x :
             std::initializer_list<forms::Control*>{&c.Image6, &c.Image10, &c.Image5, &c.Label2})
            x->setVisible(false);
        c.Image13.setVisible(true);
        c.Image14.setVisible(true);
        c.Image17.setVisible(false);
        break;
    default:
        break;
    }
}

// Step 13: the screen's width, its height less the panel's room when asked.
void placerfenetre(FrmVexo1& f, bool place)
{
    // Heights are in twips here. At 15 twips per pixel, a system bar of 40 pixels takes away 40 *
    // 15 + 30 = 630.
    const float ecranh = forms::Screen::height();
    double h = ecranh;
    if (place) {
        if (!bureauvisible())
            h = ecranh - Module1::hauteurtaches(0);
        else
            h = ecranh - hauteurbarresysteme() * forms::Screen::twipsPerPixelY() - 30;
    }
    f.setWidth(forms::Screen::width());
    f.setHeight(static_cast<float>(numtext::roundHalfEven(h)));
    f.setTop(0);
    f.setLeft(0);
    f.placee = true;
}

// Step 14: the visible area in the room the style leaves.
void placerzone(FrmVexo1& f, int style, int b)
{
    ChromeCool& c = f.chrome;
    const float W = f.scaleWidth(), H = f.scaleHeight();
    const float w = static_cast<float>(numtext::roundHalfEven(W));
    // Read from the control and not from b, so construire must have given Image9[1] its final
    // height before this call.
    const float bas = b >= 1 ? static_cast<float>(c.Image9[1].height()) : 0;
    // With no bottom bar asked for, each layout stops 5 pixels short of the window's foot. For
    // style 0 and H = 600, a bar of 100 leaves 600 - 192 - 100 = 308, and no bar leaves 403.
    switch (style % 4) {
    case 0:
        f.Visual.move(0, 192, w, b >= 1 ? H - 192 - bas : H - 197);
        break;
    case 1:
        f.Visual.move(0, 140, w, b >= 1 ? H - 140 - bas : H - 145);
        break;
    // Style 2 keeps a column of 257 pixels on the left, and Image12 is stretched to follow the
    // same foot as the visible area.
    case 2:
        f.Visual.move(257, 199, W - 257, b >= 1 ? H - 199 - bas : H - 204);
        c.Image12.setHeight(b >= 1 ? H - 240 - bas : H - 245);
        break;
    // Only a remainder of 3 gets here: the column of 229 pixels is on the right, with Image14 in
    // it.
    default:
        f.Visual.move(0, 116, W - 229, b >= 1 ? H - 116 - bas : H - 121);
        c.Image14.setHeight(H - 148 - bas);
        break;
    }
}

// Steps 15 to 17: the sheet, the panel and the chrome along the right edge.
void disposer(FrmVexo1& f, forms::Image& barre)
{
    // The sheet starts one pixel above the visible area and is one pixel taller, so the two still
    // end on the same line. Visual must already have been placed by placerzone.
    f.Feuille.move(0, -1, f.Visual.width(), f.Visual.height() + 1);
    f.placerbarres();
    f.centrerpanneau();
    ChromeCool& c = f.chrome;
    const float W = static_cast<float>(numtext::roundHalfEven(f.scaleWidth()));
    const float H = static_cast<float>(numtext::roundHalfEven(f.scaleHeight()));
    c.Shape1.setWidth(W);
    barre.move(0, H - barre.height(), W, barre.height());
    c.Image4.setLeft(W - 237);
    c.Image13.setLeft(W - 231);
    c.Image14.setLeft(W - 231);
    c.Image17.setLeft(W - 231);
    // Image1 fills the space up to Image4, which therefore has to be placed first. With W = 1024,
    // Image4 is at 787, and an Image1 starting at 0 is 787 wide. The floor of 0 keeps a narrow
    // window from giving a negative width.
    c.Image1.setWidth(std::max(0.0f, c.Image4.left() - c.Image1.left()));
    c.Image7[3].setLeft(W - 40);
    c.Image7[4].setLeft(W - 48);
    c.Label3.setLeft(W - 201);
    c.Image5.setWidth(std::max(0.0f, W - c.Image5.left()));
    c.Label5.setWidth(std::max(0.0f, c.Image4.left() - 248));
    c.Image8.setLeft(W - 44);
}

// The four numbers and five texts are read even when no window is loaded, because the operand
// after them receives the background colour and has to be reached in either case.
void construire()
{
    if (!gadgets::nombres(4))
        return;
    FrmVexo1* f = fenetrechargee();
    const int style = entier(borner(tabargs[0], 0, 7));
    const bool clair = borner(tabargs[1], 0, 1) == 1;
    const int hauteurbas = entier(borner(tabargs[2], 0, 320));
    const bool place = borner(tabargs[3], 0, 1) == 1;
    if (f) {
        couleurs(f->chrome, clair);
        f->setCaption("");
        // Keeps the style with the chrome as text, so that it outlasts this call.
        f->chrome.Image3.setTag(std::to_string(style));
    }
    // In the order of the statement's operands, which is not that of the label numbers. Without a
    // window the entries are null and the texts are read and dropped.
    forms::Label* textes[] = {f ? &f->chrome.Label4 : nullptr, f ? &f->chrome.Label1 : nullptr,
                              f ? &f->chrome.Label6 : nullptr, f ? &f->chrome.Label3 : nullptr,
                              f ? &f->chrome.Label2 : nullptr};
    // Only the first text goes through nompropre. A text that cannot be read ends A here, with the
    // colours and the earlier captions already applied.
    for (int i = 0; i < 5; ++i) {
        std::string t;
        if (!gadgets::texte(t))
            return;
        if (textes[i])
            textes[i]->setCaption(i == 0 ? Module1::nompropre(t) : t);
    }
    if (!f) {
        gadgets::rendre(clair ? 0xFFFFFF : 0x111111);
        return;
    }
    ChromeCool& c = f->chrome;
    c.Image7[0].setToolTipText(Module1::texte(8));
    c.Image7[3].setToolTipText(Module1::texte(8));
    c.Image7[4].setToolTipText(Module1::texte(165));
    // Both bars are hidden and the height reset before one is chosen, so that a second A can
    // change from one bar to the other.
    c.Image9[0].setVisible(false);
    c.Image9[1].setVisible(false);
    c.Image9[1].setHeight(37);
    forms::Image& barre = hauteurbas >= 1 ? c.Image9[1] : c.Image9[0];
    for (forms::Control* x : std::initializer_list<forms::Control*>{
             &c.Shape1, &c.Image3, &c.Image1, &c.Image4, &c.Image5, &c.Image6, &c.Image10, &barre})
        x->setVisible(true);
    barre.zorder(1);
    for (int k : {0, 1, 2, 3, 4, 6, 7})
        c.Image7[k].setVisible(true);
    for (forms::Label* l : {&c.Label1, &c.Label2, &c.Label3, &c.Label4, &c.Label5, &c.Label6})
        l->setVisible(true);
    // Image8 and Image7[4] take turns: A starts with the button, and P exchanges the two.
    c.Image8.setVisible(false);
    // The tile styles start Image1 at the left edge and do without Label1 and Label6.
    if (style >= 4) {
        c.Image1.setLeft(0);
        c.Label1.setVisible(false);
        c.Label6.setVisible(false);
    }
    parstyle(c, style);
    drapchrome = 1;
    peaufenetre = 1;
    forms::doEvents();
    const gdi::Couleur fond = clair ? 0xFFFFFF : 0x111111;
    f->setBackColor(fond);
    f->Visual.setBackColor(fond);
    f->Feuille.setBackColor(fond);
    // The order matters from here on: placerzone measures the resized window and the bar's final
    // height, then disposer sizes the sheet from the visible area.
    placerfenetre(*f, place);
    if (hauteurbas >= 1)
        c.Image9[1].setHeight(static_cast<float>(hauteurbas));
    placerzone(*f, style, hauteurbas);
    disposer(*f, barre);
    nbpages = 0;
    f->ajusterfeuille();
    drapmiseenpage = 1;
    drapfenetre = 1;
    gadgets::rendre(fond);
}

// A picture file for a button or a tile: trimmed, virtual drives
// translated; empty when no file is there.
bool lireimage(std::string& chemin)
{
    if (!gadgets::texte(chemin))
        return false;
    // Trimmed before the translation, so that spaces around the operand do not become part of the
    // path.
    chemin = traduirechemin(0, cp1252::trim(chemin));
    if (!chemin.empty() && !fichiers::estFichier(chemin))
        chemin.clear();
    // True even when the path was emptied: false means only that the operand could not be read.
    return true;
}

// An empty path or a file that does not load leaves the picture the control already has.
void charger(forms::Image& i, const std::string& chemin)
{
    if (chemin.empty())
        return;
    const QImage image = forms::LoadPicture(Vexo2::preparerimage(chemin));
    if (!image.isNull())
        i.setPicture(image);
}

// All the operands are read before the window is looked for, so the statement is consumed alike
// with or without one.
void bouton()
{
    if (!gadgets::nombres(3))
        return;
    const int n = entier(borner(tabargs[0], 0, 6));
    const std::string tag = gadgets::etiquette(borner(tabargs[1], 0, 65535), borner(tabargs[2], 0, 65535));
    std::string conseil, chemin;
    if (!gadgets::texte(conseil) || !lireimage(chemin))
        return;
    FrmVexo1* f = fenetrechargee();
    // Styles 4 to 7 accept only button 6.
    if (!f || (f->chrome.style() >= 4 && n != 6))
        return;
    // From the script's button number to the index in Image7: 3 gives 6, 4 gives 7, 5 gives 3 and
    // 6 gives 4.
    static constexpr int membres[] = {0, 1, 2, 6, 7, 3, 4};
    forms::Image& b = f->chrome.Image7[membres[n]];
    // The default goes on first, so a missing file brings back the stock picture and not the one
    // set by an earlier N. Buttons 5 and 6 keep their own picture, and their file operand has no
    // effect.
    if (n <= 4)
        b.setPicture(f->chrome.Image7[5].picture());
    b.setToolTipText(cp1252::trim(conseil));
    b.setTag(tag);
    if (n <= 4)
        charger(b, chemin);
}

bool tuiles(FrmVexo1* f)
{
    // Accepts a null window, so callers can pass fenetrechargee() directly and use the pointer
    // once this is true.
    return f && f->chrome.style() >= 4;
}

void etiquettetuile()
{
    if (!gadgets::nombres(3))
        return;
    std::string conseil;
    if (!gadgets::texte(conseil))
        return;
    FrmVexo1* f = fenetrechargee();
    if (!tuiles(f))
        return;
    // Tiles are numbered 1 to 8 in scripts and 0 to 7 here; 0 or less means the first and 9 or
    // more the last.
    forms::Image& i = f->chrome.Image16[entier(borner(tabargs[0], 1, 8)) - 1];
    i.setTag(gadgets::etiquette(tabargs[1], tabargs[2]));
    i.setToolTipText(conseil);
}

void imagetuile()
{
    if (!gadgets::nombres(1))
        return;
    const int tuile = entier(borner(tabargs[0], 1, 8));
    std::string chemin;
    if (!lireimage(chemin))
        return;
    FrmVexo1* f = fenetrechargee();
    if (tuiles(f))
        charger(f->chrome.Image16[tuile - 1], chemin);
}

void pied()
{
    FrmVexo1* f = gadgets::nombresfenetre(1);
    if (!f)
        return;
    ChromeCool& c = f->chrome;
    const float H = f->scaleHeight();
    const int v = entier(borner(tabargs[0], 0, H));
    // A foot at 500 leaves Image14 a height of 500 - 148 = 352; 0 removes the foot and lets the
    // column run down the window.
    if (v != 0) {
        c.Image17.setVisible(true);
        c.Image17.setTop(static_cast<float>(v));
        c.Image14.setHeight(std::max(0.0f, c.Image17.top() - 148));
        return;
    }
    c.Image17.setVisible(false);
    c.Image14.setHeight(std::max(0.0f, H - 141));
}

void chrome(uint8_t lettre)
{
    FrmVexo1* f = nullptr;
    std::string t;
    switch (lettre) {
    case 'A':
        construire();
        break;
    case 'B':
        // The window is tested last in these conditions: && stops at the first failure, and the
        // operands have to be read even when there is no window.
        if (gadgets::nombres(1) && gadgets::texte(t) && (f = fenetrechargee())) {
            f->chrome.Label5.setAlignment(entier(borner(tabargs[0], 0, 2)));
            f->chrome.Label5.setCaption(cp1252::trim(t));
        }
        break;
    case 'C':
        f = fenetrechargee();
        // Without a window the variable still receives a value, the empty string.
        gadgets::rendrechaine(f ? f->chrome.Label5.caption() : std::string());
        break;
    case 'D':
        if (gadgets::texte(t)) {
            forms::doEvents();
            Module1::affichemessage(cp1252::trim(t), fenetrechargee());
            forms::doEvents();
        }
        break;
    case 'N':
        bouton();
        break;
    case 'O':
        if (gadgets::nombres(1) && (f = fenetrechargee()) && f->chrome.style() <= 3) {
            // Operands 2 to 5 choose the left edge, so 4 gives 576. The width is then worked out
            // again to keep the right end against Image4.
            static constexpr float bords[] = {383, 488, 576, 663};
            ChromeCool& c = f->chrome;
            c.Image1.setLeft(bords[entier(borner(tabargs[0], 2, 5)) - 2]);
            c.Image1.setWidth(std::max(0.0f, c.Image4.left() - c.Image1.left()));
        }
        break;
    case 'P':
        if (gadgets::nombres(1) && (f = fenetrechargee())) {
            const bool image = gadgets::drapeau(tabargs[0]);
            f->chrome.Image8.setVisible(image);
            f->chrome.Image7[4].setVisible(!image);
        }
        break;
    case 'S':
        // Shows the first tiles and hides none: S with 3 after S with 5 leaves five on show. T
        // clears all eight.
        if (gadgets::nombres(1) && tuiles(f = fenetrechargee()))
            for (int k = 0; k < entier(borner(tabargs[0], 1, 8)); ++k) {
                f->chrome.Image15[k].setVisible(true);
                f->chrome.Image16[k].setVisible(true);
            }
        break;
    case 'T':
        if (tuiles(f = fenetrechargee()))
            for (int k = 0; k < 8; ++k) {
                f->chrome.Image15[k].setVisible(false);
                f->chrome.Image16[k].setVisible(false);
            }
        break;
    case 'U':
        etiquettetuile();
        break;
    case 'V':
        imagetuile();
        break;
    case 'W':
        pied();
        break;
    default:
        break;
    }
}

} // namespace

void execcoolwindows()
{
    const uint8_t lettre = lirelettre();
    // The dialog letters are tried first; a letter that neither group knows does nothing, and its
    // statement is passed over below.
    if (!coolwindowsdialogue(lettre))
        chrome(lettre);
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
