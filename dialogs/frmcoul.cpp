/*
 * Wires the colour chooser's controls to their handlers, lays them out and fills them at load.
 * Bars, entries and hexadecimal labels show the same three components, and the handlers keep them
 * in step with the preview and Colr. Loading follows a fixed order: memory path, memory tables,
 * starting colour, swatches, then gradient, because adopting the last export and colouring the
 * swatches read the tables, and the gradient reads two swatches. Unloading drops the combo skin,
 * so the same object can be loaded again.
 */
#include "dialogs/frmcoul.h"

#include "common/couleurs.h"
#include "common/nompropre.h"
#include "dialogs/apparence.h"
#include "dialogs/fenetres.h"
#include "platform/forms/application.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"
#include "start/memoirecouleurs.h"
#include "start/textes.h"

#include <array>
#include <string_view>

namespace Module1
{

namespace
{

constexpr int largeurcoul = 691;
constexpr int hauteurcoul = 260;
constexpr gdi::Couleur fond = 0xEEEEEE;
// Also the 24-bit mask that charger applies to stored colours, keeping only their three
// components.
constexpr gdi::Couleur blanc = 0xFFFFFF;

// Controls that keep their tab stop at load.
constexpr std::array<std::string_view, 16> sansarret = {
    "WebBrowser", "Cadres", "ScriptControl", "Shape", "Label",       "Timer", "ImageList", "Toolbar",
    "Frame",      "Line",   "Image",         "Adodc", "ProgressBar", "Form",  "Menu",      "CommonDialog"};

void fonte(forms::Font& f)
{
    f.setName("Arial");
    f.setSize(8.25);
}

// The dialogs' flat button.
void boutonplat(controls::FlatBtn& b, std::string_view legende)
{
    fonte(b.font());
    b.setColor(0xF0F0F0);
    b.setMouseOnColor(0xFAFAFA);
    b.setBackColor(0xEEEEEE);
    b.setbcouleur(0xC0C0C0);
    b.settforme(3);
    b.setForeColor(0x404040);
    b.setCaption(legende);
}

void etiquetteblanche(forms::Label& l)
{
    fonte(l.font());
    l.setBackStyle(1);
    l.setBackColor(blanc);
    l.setAlignment(2);
    l.setBorderStyle(1);
    l.setCaption("");
}

// A colour key above a bar: a plain filled box.
void pastille(forms::Label& l, float x, gdi::Couleur c)
{
    l.move(x, 48, 20, 14);
    l.setBackStyle(1);
    l.setBackColor(c);
    l.setCaption("");
}

// The pixel scale lets the controls inside a panel be placed in the same unit as those on the
// form.
void panneau(forms::PictureBox& p)
{
    p.setBorderStyle(0);
    p.setBackColor(fond);
    p.setScaleMode(forms::ScaleMode::Pixels);
}

} // namespace

// The handlers for the controls return at once while the form is not loaded, so an event raised
// outside that time changes nothing.
Frmcoul::Frmcoul() : Form("Frmcoul")
{
    onLoad = [this] { charger(); };
    onUnload = [this](int&) { decharger(); };
    Combo1.onClick = [this] { choixnomme(); };
    FlatBtn1.onClick = [this] { fermer(); };
    label5.onClick = [this] { exportecouleur(); };
    FlatBtn2.onClick = [this] { basculeordre(); };
    Command1.onClick = [this] { pas(-1); };
    Command2.onClick = [this] { pas(1); };
    // Only the position counts; the first two arguments are dropped.
    p1.onMouseDown = [this](int, int, float x, float y) { choixdegrade(x, y); };
    VScroll.on(&forms::ScrollBar::onChange, [this](int i) { changebarre(i); });
    Exlbl.on(&forms::TextBox::onChange, [this](int i) { changesaisie(i); });
    Label8.on(&forms::PictureBox::onClick, [this](int k) { clicnuancier(k); });
}

// Defined here, where clsRCMCombo is complete: the header only declares it, and the unique_ptr
// cannot delete an incomplete type.
Frmcoul::~Frmcoul() = default;

void Frmcoul::concevoir()
{
    // Escape does what "Fermer" does: closes without exporting.
    clavierboutons(*this, {}, [this] { FlatBtn1.onClick.raise(); });
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(fond);
    fonte(font());
    setScaleMode(forms::ScaleMode::Pixels);
    // The form's own size is given in twips, unlike the pixel coordinates of its controls.
    setWidth(float(largeurcoul * forms::TWIPS_PAR_PIXEL));
    setHeight(float(hauteurcoul * forms::TWIPS_PAR_PIXEL));
    dessiner();
    centrerfenetre(*this);
}

// Controls inside Picture3 and Picture4 are placed relative to their panel: Exlbl[1] at 72, 18
// stands at 93, 201 on the form.
void Frmcoul::dessiner()
{
    Combo1.move(264, 21, 205, 22);
    Combo1.setStyle(2);
    Combo1.setBackColor(blanc);
    fonte(Combo1.font());
    FlatBtn1.move(476, 21, 92, 22);
    boutonplat(FlatBtn1, "");
    label5.move(576, 21, 92, 22);
    boutonplat(label5, "");

    // Red is the low byte of a colour, so 0x0000FF is red and 0xFF0000 is blue.
    pastille(Label6, 37, 0x0000FF);
    pastille(Label7, 124, 0x00FF00);
    pastille(Label9, 211, 0xFF0000);
    const float colonnes[3] = {37, 124, 211};
    for (int i = 0; i < 3; ++i) {
        forms::VScrollBar& barre = VScroll[i];
        barre.move(colonnes[i], 69, 20, 85);
        barre.setMin(0);
        barre.setMax(255);
        barre.setSmallChange(1);
        barre.setLargeChange(16);
    }

    panneau(Picture3);
    Picture3.move(21, 162, 220, 17);
    const float valeurs[3] = {10, 98, 185};
    for (int i = 0; i < 3; ++i) {
        forms::Label& l = lbl[i];
        l.move(valeurs[i], 0, 33, 17);
        fonte(l.font());
        l.setBackStyle(0);
        l.setAlignment(2);
        l.setCaption("000");
    }

    panneau(Picture4);
    Picture4.move(21, 183, 221, 57);
    // Cells are 74 wide but start 72 or 73 apart, and rows are 19 high but 18 apart, so
    // neighbouring borders overlap.
    const float cases[3] = {0, 72, 145};
    for (int i = 0; i < 5; ++i)
        etiquetteblanche(Label4[i]);
    Label4[3].move(0, 0, 74, 19);
    Label4[4].move(72, 0, 74, 19);
    FlatBtn2.move(145, 0, 74, 19);
    // This caption is also the toggle's state: calculenombres and basculeordre compare it with
    // "RVB", so its text must match theirs exactly.
    boutonplat(FlatBtn2, "RVB");
    FlatBtn2.setColor(blanc);
    FlatBtn2.setBackColor(blanc);
    for (int i = 0; i < 3; ++i) {
        forms::TextBox& t = Exlbl[i];
        t.move(cases[i], 18, 74, 19);
        fonte(t.font());
        t.setAppearance(0);
        t.setBorderStyle(1);
        t.setBackColor(blanc);
        t.setAlignment(2);
        t.setMaxLength(3);
        t.setText("");
        Label4[i].move(cases[i], 36, 74, 19);
    }

    Line1.setX1(251);
    Line1.setX2(251);
    Line1.setY1(48);
    Line1.setY2(240);
    Line1.setBorderStyle(3);
    Line1.setBorderColor(0xB0B0B0);

    Command1.move(312, 48, 41, 14);
    boutonplat(Command1, "-");
    Picture1.move(312, 64, 41, 78);
    Picture1.setAppearance(0);
    Picture1.setBorderStyle(1);
    Picture1.setBackColor(blanc);
    Command2.move(312, 144, 41, 14);
    boutonplat(Command2, "+");

    p1.move(360, 64, 260, 78);
    p1.setAppearance(0);
    p1.setBorderStyle(1);
    p1.setScaleMode(forms::ScaleMode::Pixels);
    // tracedegrade draws the strip once and choixdegrade later reads its pixels with point, so the
    // drawing has to persist.
    p1.setAutoRedraw(true);
    placernuancier();
}

// The swatches: columns 24 pixels apart, rows 16 apart.
void Frmcoul::placernuancier()
{
    auto place = [this](int k, float x, float y) {
        forms::PictureBox& c = Label8[k];
        c.move(x, y, 20, 14);
        c.setAppearance(0);
        c.setBorderStyle(1);
        c.setBackColor(blanc);
    };
    // The list gives the swatch indices from top to bottom. An index fixes the memory slot (index
    // + 2), so a swatch may be moved on screen but not renumbered without changing which stored
    // colour it shows.
    auto colonne = [&](std::initializer_list<int> nuances, float x, float haut) {
        float y = haut;
        for (int k : nuances) {
            place(k, x, y);
            y += 16;
        }
    };
    colonne({0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14}, 264, 48);
    colonne({16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}, 288, 48);
    colonne({87, 9, 11, 13, 15}, 312, 160);
    colonne({88, 28, 29, 30, 31}, 336, 160);
    // Seven columns of five: j = 0 places 34 to 38 at x 360, j = 6 places 64 to 68 at x 504.
    for (int j = 0; j < 7; ++j) {
        const int k = 34 + 5 * j;
        colonne({k, k + 1, k + 2, k + 3, k + 4}, 360.0f + 24 * j, 160);
    }
    colonne({69, 70, 32, 33, 71}, 528, 160);
    for (int j = 0; j < 3; ++j) {
        const int k = 72 + 5 * j;
        colonne({k, k + 1, k + 2, k + 3, k + 4}, 552.0f + 24 * j, 160);
    }
    // Odd indices go left and even ones right, two to a row: 89 and 90 share y 64, and 98 falls at
    // 64 + 16 * 4 = 128.
    for (int k = 89; k <= 98; ++k)
        place(k, k % 2 ? 624 : 648, 64.0f + 16 * ((k - 89) / 2));
    for (int k = 99; k <= 108; ++k)
        place(k, k % 2 ? 624 : 648, 160.0f + 16 * ((k - 99) / 2));
    // The gradient's start and end colours; both lie within the rectangle of p1.
    place(109, 368, 72);
    place(110, 400, 72);
    Label8[109].setWidth(28);
    Label8[110].setWidth(28);
}

// Type names are compared whole and case-sensitively, so a control type missing from sansarret
// loses its tab stop.
void Frmcoul::oterarrets()
{
    for (forms::Control* c : controls()) {
        const std::string_view type = c->typeName();
        bool garde = false;
        for (std::string_view t : sansarret)
            garde = garde || t == type;
        if (!garde)
            c->setTabStop(false);
    }
}

void Frmcoul::habillercombo()
{
    habillage_ = habillercombos(*this);
}

void Frmcoul::charger()
{
    oterarrets();
    habillercombo();
    FlatBtn2.settforme(0);
    FlatBtn1.setCaption(nompropre(texte(2)));
    label5.setCaption(nompropre(texte(3)));

    cheminmemoire_ = cheminmemoirecouleurs(aflour);
    lirememoire();

    if (colr1 != 0) {
        // Copied first because changebarre, which a moving bar can raise, rewrites Colr from bars
        // that are not all set yet.
        const int32_t depart = Colr;
        montrercomposantes(composantecouleur(depart, 1), composantecouleur(depart, 2),
                           composantecouleur(depart, 3));
        Picture1.setBackColor(gdi::Couleur(depart) & blanc);
    } else {
        // Slot 1 holds the last exported colour, written by exportecouleur.
        adopter(1, false);
    }
    calculenombres();

    // Swatch k uses slot k + 2: 0 maps to slot 2 and 110 to slot 112.
    for (int k = 0; k <= 110; ++k)
        Label8[k].setBackColor(gdi::Couleur(memoirecouleurs().couleurs[k + 2]) & blanc);
    // Reset at each load, so that closing without an export answers 0 even after an earlier one.
    flour = 0;

    Combo1.clear();
    // The table alternates name and value, so list entry n has its value at 2n + 1, where
    // choixnomme looks for it.
    for (std::size_t i = 0; i < tabcouleurs().size(); i += 2)
        Combo1.addItem(tabcouleurs()[i]);

    forms::cederSiSaisie();
    // Must follow the swatch loop, as it takes its two ends from the back colours of swatches 109
    // and 110.
    tracedegrade();
    arrondifenetre(*this, 12, 1, couleurbordure);
    FlatBtn2.setbcouleur(0x303030);
}

void Frmcoul::decharger()
{
    habillage_.reset();
    forms::doEvents();
}

} // namespace Module1
