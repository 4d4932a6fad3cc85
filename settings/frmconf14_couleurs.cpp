// The desk look page's colour editor: three component bars with their
// labels, the sample with "-" and "+", the decimal entries with their
// hexadecimal captions, the colour's value in the shown order (red or
// blue first), the gradient strip and the pickers. Setting a bar or an
// entry from code runs its change handling when the value differs, so the
// handlers nest; `memorisation` keeps the nested ones from storing.
#include "settings/frmconf14.h"

#include "desk/etatoutils.h"
#include "dialogs/apparence.h"
#include "dialogs/frmcoul_outils.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace Module1
{

namespace
{

constexpr float tw = 15; // twips to the pixel
// Colours are packed with red in the low byte, so 0xAEF0F4 is red 244, green 240, blue 174, a pale
// yellow.
constexpr gdi::Couleur fondpanneau = 0xAEF0F4;

// Component k of a packed colour: 0 red, 1 green, 2 blue. For 0xAEF0F4 this gives 244, 240 and
// 174.
int composante(int32_t c, int k)
{
    return (c >> (8 * k)) & 255;
}

// The inverse of composante. Nothing is clamped, so each part must already lie in 0..255 or it
// would spill into its neighbour.
int32_t couleur(int r, int v, int b)
{
    return r | (v << 8) | (b << 16);
}

// Gives 0 when the pointer is on no screen or the grab fails; a caller cannot tell that from a
// black pixel.
int32_t pixelsouspointeur()
{
    const QPoint p = QCursor::pos();
    QScreen* ecran = QGuiApplication::screenAt(p);
    if (!ecran)
        return 0;
    // The grab counts from the corner of its own screen: with a screen that starts at x = 1920, a
    // pointer at 2000 becomes 80.
    const QPoint local = p - ecran->geometry().topLeft();
    const QImage i = ecran->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (i.isNull())
        return 0;
    const QRgb c = i.pixel(0, 0);
    return couleur(qRed(c), qGreen(c), qBlue(c));
}

} // namespace

void FrmConf14::placerediteur()
{
    // Set at load, so a replacement picker has to be put in after the controls are placed.
    pixelecran = pixelsouspointeur;
    for (int k = 0; k < 3; ++k) {
        forms::VScrollBar& b = VScroll[k];
        b.move(float(640 + 22 * k) * tw, 10 * tw, 16 * tw, 140 * tw);
        b.setMin(0);
        b.setMax(255);
        b.setSmallChange(1);
        b.setLargeChange(1);
        lbl[k].move(float(636 + 22 * k) * tw, 152 * tw, 22 * tw, 14 * tw);
        lbl[k].setCaption("000");
        lbl[k].setBackStyle(0);
        lbl[k].font().setName("Arial");
        lbl[k].font().setSize(6.75);
    }
    Picture2.setBorderStyle(0);
    Picture2.move(710 * tw, 32 * tw, 46 * tw, 96 * tw);
    for (controls::FlatBtn* b : {&Command1, &Command2}) {
        boutonplat(*b);
        b->setCaption(b == &Command1 ? "-" : "+");
    }
    Command1.move(710 * tw, 10 * tw, 46 * tw, 20 * tw);
    Command2.move(710 * tw, 130 * tw, 46 * tw, 20 * tw);

    Picture4.setBorderStyle(0);
    Picture4.setBackColor(fondpanneau);
    Picture4.move(636 * tw, 250 * tw, 126 * tw, 66 * tw);
    for (int k = 0; k < 3; ++k) {
        forms::TextBox& e = Exlbl[k];
        e.move(float(42 * k) * tw, 22 * tw, 40 * tw, 20 * tw);
        e.font().setName("Arial");
        e.font().setSize(8.25);
        e.setText("0");
    }
    // Captions 0 to 2 sit under the entries and hold their hexadecimal values. Captions 3 and 4
    // share the top row with FlatBtn2 and hold the whole colour, in decimal and in hexadecimal.
    for (int k = 0; k < 5; ++k) {
        forms::Label& l = Label4[k];
        l.setBackStyle(0);
        l.font().setName("Arial");
        l.font().setSize(8.25);
        l.setAlignment(2);
        if (k < 3) {
            l.move(float(42 * k) * tw, 44 * tw, 40 * tw, 18 * tw);
        } else {
            l.font().setSize(6.75);
            l.move(float(42 * (k - 3)) * tw, 4 * tw, 40 * tw, 16 * tw);
        }
    }
    boutonplat(FlatBtn2);
    FlatBtn2.settforme(0);
    // The caption is also the state: ordre and FlatBtn2_Click compare it with "RVB", so its text
    // must change in all three places together.
    FlatBtn2.setCaption("RVB");
    FlatBtn2.move(84 * tw, 0, 40 * tw, 20 * tw);

    p1.setBorderStyle(0);
    // 3300 by 855 twips is 220 by 57 pixels; dessinedegrade has the same width of 220 written into
    // its image.
    p1.move(0, 0, 3300, 855);

    // Attached after the starting values are set, so that the "0" put in each entry does not run
    // Exlbl_Change during the first layout.
    VScroll.on(&forms::ScrollBar::onChange, [this](int k) { VScroll_Change(k); });
    Exlbl.on(&forms::TextBox::onChange, [this](int k) { Exlbl_Change(k); });
    FlatBtn2.onClick = [this] { FlatBtn2_Click(); };
    Command1.onClick = [this] { Command_Click(false); };
    Command2.onClick = [this] { Command_Click(true); };
    Imageb.onMouseDown = [this](int bouton, int, float, float) { Imageb_MouseDown(bouton); };
    Image1.onMouseDown = [this](int bouton, int, float, float) { Imageb_MouseDown(bouton); };
    Onglet1.onClick = [this] { Onglet1_Click(); };
    Picture5.onClick = [this] { apercu_Click(false); };
    Label5.onClick = [this] { apercu_Click(false); };
    Label10.onClick = [this] { apercu_Click(true); };
    // The press arrives in twips and p1_MouseDown wants pixels of the strip: x = 1650 becomes
    // column 110.
    p1.onMouseDown = [this](int, int, float x, float y) {
        p1_MouseDown(int(numtext::roundHalfEven(x / tw)), int(numtext::roundHalfEven(y / tw)));
    };
}

// The value in the shown order: red first ("RVB") or blue first ("BVR",
// the colour's own number).
void FrmConf14::ordre()
{
    // With entries 244, 240 and 174, "RVB" shows 244 * 65536 + 240 * 256 + 174 = 16052398, while
    // "BVR" shows 11464948, the number that couleur gives.
    const int r = coul::valeursaisie(Exlbl[0].text()), v = coul::valeursaisie(Exlbl[1].text()),
              b = coul::valeursaisie(Exlbl[2].text());
    // The hexadecimal text is joined from the captions, not computed again, so Exlbl_Change
    // refreshes its caption before calling ordre.
    const auto hex = [this](int k) { return cp1252::trim(Label4[k].caption()); };
    if (FlatBtn2.Caption() == "RVB") {
        Label4[4].setCaption(hex(0) + hex(1) + hex(2));
        Label4[3].setCaption(std::to_string(r * 65536 + v * 256 + b));
    } else {
        Label4[4].setCaption(hex(2) + hex(1) + hex(0));
        Label4[3].setCaption(std::to_string(b * 65536 + v * 256 + r));
    }
}

// Rebuilds the colour from all three bars and passes it to the sample, the preview and the
// entries. It stores nothing itself: an entry whose text changes runs Exlbl_Change, which stores
// if memorisation is on. That handler sets the bar to the value it already has, which ends the
// nesting.
void FrmConf14::VScroll_Change(int k)
{
    lbl[k].setCaption(std::to_string(VScroll[k].value()));
    couleurcourante = couleur(VScroll[0].value(), VScroll[1].value(), VScroll[2].value());
    // The sample must be painted before the entries are written, because Exlbl_Change reads the
    // colour back from it.
    Picture2.setBackColor(gdi::Couleur(couleurcourante));
    colorieapercu(couleurcourante);
    for (int j = 0; j < 3; ++j)
        Exlbl[j].setText(std::to_string(composante(couleurcourante, j)));
    for (int j = 0; j < 3; ++j)
        Label4[j].setCaption(coul::hex2(coul::valeursaisie(Exlbl[j].text())));
}

// A typed value moves its bar, and VScroll_Change then recomputes the colour and the sample before
// control returns here. Only after that is the swatch's palette slot updated.
void FrmConf14::Exlbl_Change(int k)
{
    const int v = coul::valeursaisie(Exlbl[k].text());
    VScroll[k].setValue(v);
    lbl[k].setCaption(std::to_string(VScroll[k].value()));
    Label4[k].setCaption(coul::hex2(v));
    ordre();
    // Without a selected swatch there is no slot to write, and while memorisation is off the
    // values are still being filled in by code.
    if (caseactive < 0 || !memorisation)
        return;
    couleurcourante = int32_t(Picture2.backColor());
    // Palette slots run two ahead of the swatches and the components count from 1: the green of
    // swatch 5 goes to slot 7, column 2.
    const auto slot = std::size_t(caseactive + 2), c = std::size_t(k + 1);
    palette.barres[slot][c] = VScroll[k].value();
    palette.etiquettes[slot][c] = VScroll[k].value();
    palette.saisies[slot][c] = cp1252::trim(Exlbl[k].text());
    palette.couleurs[slot] = couleurcourante;
    Label8[caseactive].setBackColor(gdi::Couleur(couleurcourante));
    colorieapercu(couleurcourante);
}

// Only the reading order changes; the colour, the entries and the palette stay as they are.
void FrmConf14::FlatBtn2_Click()
{
    FlatBtn2.setCaption(FlatBtn2.Caption() == "RVB" ? "BVR" : "RVB");
    ordre();
}

// Moves each component by one and holds it at its own end of 0..255. Near an end the step is
// therefore not reversible: (254, 255, 10) goes up to (255, 255, 11) and back down to (254, 254,
// 10).
void FrmConf14::Command_Click(bool plus)
{
    // Each nested change would otherwise store a colour with only some components moved; the
    // result is stored once, after the loop.
    memorisation = false;
    for (int k = 0; k < 3; ++k) {
        int v = coul::valeursaisie(Exlbl[k].text());
        if (plus && v < 255)
            ++v;
        else if (!plus && v > 0)
            --v;
        Exlbl[k].setText(std::to_string(v));
        VScroll[k].setValue(v);
        lbl[k].setCaption(std::to_string(VScroll[k].value()));
        Label4[k].setCaption(coul::hex2(v));
    }
    memorisation = true;
    // The nested VScroll_Change calls have left the finished colour in the sample, and
    // memoriseelement stores couleurcourante.
    couleurcourante = int32_t(Picture2.backColor());
    memoriseelement();
}

// Shows a colour in the editor without storing it; callers follow with memoriseelement. The bars
// move one at a time, so going from (10, 20, 30) to (200, 100, 50) passes through (200, 20, 30),
// which memorisation keeps out of the palette.
void FrmConf14::montrecouleur(int32_t c)
{
    memorisation = false;
    for (int k = 0; k < 3; ++k) {
        const int v = composante(c, k);
        VScroll[k].setValue(v);
        lbl[k].setCaption(std::to_string(v));
        Exlbl[k].setText(std::to_string(v));
        Label4[k].setCaption(coul::hex2(v));
    }
    Picture2.setBackColor(gdi::Couleur(c));
    couleurcourante = c;
    memorisation = true;
}

// A slot's stored values in the editor, nothing stored back.
void FrmConf14::montrercase(int slot)
{
    // The argument is a palette slot, not a swatch number: chargerpanneau passes 2 to show swatch
    // 0.
    const auto s = std::size_t(slot);
    memorisation = false;
    for (int k = 0; k < 3; ++k) {
        const auto c = std::size_t(k + 1);
        VScroll[k].setValue(std::clamp(palette.barres[s][c], 0, 255));
        lbl[k].setCaption(std::to_string(palette.etiquettes[s][c]));
        // Where the stored text and bar disagree, the text wins: with bar 20 and text "30",
        // Exlbl_Change moves the bar to 30.
        Exlbl[k].setText(palette.saisies[s][c]);
        Label4[k].setCaption(coul::hex2(coul::valeursaisie(Exlbl[k].text())));
    }
    // The stored colour has the last word on the sample, whatever the bars add up to.
    couleurcourante = palette.couleurs[s];
    Picture2.setBackColor(gdi::Couleur(couleurcourante));
    memorisation = true;
}

// Copies the editor into the selected swatch's slot, in memory only; decharger writes the palette
// file. couleurcourante must be up to date before the call.
void FrmConf14::memoriseelement()
{
    if (caseactive < 0)
        return;
    const auto slot = std::size_t(caseactive + 2);
    for (int k = 0; k < 3; ++k) {
        const auto c = std::size_t(k + 1);
        palette.barres[slot][c] = VScroll[k].value();
        palette.etiquettes[slot][c] =
            numtext::val(lbl[k].caption()) > 0 ? int32_t(numtext::val(lbl[k].caption())) : 0;
        palette.saisies[slot][c] = cp1252::trim(Exlbl[k].text());
    }
    palette.couleurs[slot] = couleurcourante;
    Label8[caseactive].setBackColor(gdi::Couleur(couleurcourante));
    colorieapercu(couleurcourante);
}

void FrmConf14::colorieapercu(int32_t c)
{
    if (caseactive < 0)
        return;
    // In a pair the even swatch is the back and the odd one the bar: 6 paints Picture5, 7 fills
    // Shape1.
    if (caseactive % 2 == 1)
        Shape1.setFillColor(gdi::Couleur(c));
    else
        Picture5.setBackColor(gdi::Couleur(c));
    rafraichirapercu();
}

// 256 lines from swatch 40's colour to swatch 41's, each step added in
// single precision and rounded halves to even; the strip ends in 41.
void FrmConf14::dessinedegrade()
{
    // The ends are read from the labels, so the swatches must have been coloured from the palette
    // first, as chargerpanneau does.
    const auto s = int32_t(Label8[40].backColor()), e = int32_t(Label8[41].backColor());
    const int hauteur = std::max(1, int(p1.height() / tw));
    degrade_ = QImage(220, hauteur, QImage::Format_RGB32);
    const auto qcouleur = [](int32_t c) {
        return qRgb(composante(c, 0), composante(c, 1), composante(c, 2));
    };
    degrade_.fill(qcouleur(e));
    float valeurs[3], pas[3];
    for (int k = 0; k < 3; ++k) {
        valeurs[k] = float(composante(s, k));
        pas[k] = (float(composante(e, k)) - float(composante(s, k))) / 256.0f;
    }
    int32_t courante = s;
    for (int x = 0; x < 256; ++x) {
        // Only 220 of the 256 lines are drawn: in a run from 0 to 255 the last visible column
        // holds 218.
        if (x < degrade_.width())
            for (int y = 0; y < hauteur; ++y)
                degrade_.setPixel(x, y, qcouleur(courante));
        lignesdegrade_[std::size_t(x)] = courante;
        for (int k = 0; k < 3; ++k)
            valeurs[k] += pas[k];
        courante = couleur(int(numtext::roundHalfEven(valeurs[0])), int(numtext::roundHalfEven(valeurs[1])),
                           int(numtext::roundHalfEven(valeurs[2])));
    }
    p1.setBackColor(gdi::Couleur(e));
    p1.setPicture(degrade_);
}

void FrmConf14::Imageb_MouseDown(int bouton)
{
    apercu_Click(bouton == 2);
}

void FrmConf14::apercu_Click(bool barre)
{
    if (caseactive < 0)
        return;
    // The even member of the pair: with swatch 7 selected, paire is 6, and barre chooses between 6
    // and 7.
    const int paire = caseactive - caseactive % 2;
    // The selection moves first, because the nested repaints use its parity to choose the part of
    // the preview they colour.
    caseactive = paire + (barre ? 1 : 0);
    // The pixel is read before montrecouleur repaints anything, so it is the colour the user
    // pressed on.
    montrecouleur(pixelecran ? pixelecran() : 0);
    memoriseelement();
    placermarqueur();
    etatachange();
}

void FrmConf14::p1_MouseDown(int x, int y)
{
    // Leaves out presses before the strip is drawn or beyond its 220 columns, such as one rounded
    // up to column 220.
    if (degrade_.isNull() || !degrade_.valid(x, y))
        return;
    const QRgb c = degrade_.pixel(x, y);
    montrecouleur(couleur(qRed(c), qGreen(c), qBlue(c)));
    // With no swatch selected this does nothing, and the picked colour is only shown in the
    // editor.
    memoriseelement();
}

} // namespace Module1
