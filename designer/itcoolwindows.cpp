/*
 * Draws a preview of a window's frame in the designer from a fixed set of images, labels and a
 * background shape. The interface number picks the layout, the model the light or dark look, and
 * `bpage_` the height of the bottom strip. Changing one of these three redraws everything, while
 * the title and legends only change a caption. A drawing first puts the pieces back at their
 * design places, hidden, then colours them, shows those the layout uses and fits them to the
 * control's size. Sizes worked out in one drawing are kept for the next.
 */
#include "designer/itcoolwindows.h"

#include "common/nompropre.h"
#include "platform/gdi/formes.h"
#include "script/runwindow/chrome.h"
#include "script/runwindow/imageschrome.h"
#include "start/textes.h"

#include <algorithm>

namespace designer
{

namespace
{

void image(forms::Image& i, float x, float y, float w, float h, bool etiree)
{
    i.setStretch(etiree);
    i.move(x, y, w, h);
}

// A size that comes out negative is refused: the piece keeps its own.
void largeur(forms::Control& c, int w, int& garde)
{
    if (w < 0)
        return;
    // The accepted size is remembered because `poserpieces` starts the next drawing from it. For a
    // control 400 wide, `Image5` would get 400 - 416 = -16, so it keeps its last accepted width; 0
    // is accepted.
    garde = w;
    c.setWidth(float(w));
}

void hauteur(forms::Control& c, int h, int& garde)
{
    if (h < 0)
        return;
    garde = h;
    c.setHeight(float(h));
}

} // namespace

// The pieces are listed in the front to back order that `poserpieces` also uses. Those of `Image7`
// and `Image9` share a name and differ by index.
ITCoolwindows::ITCoolwindows(forms::Conteneur& conteneur, std::string nom, int index)
    : ControleUtilisateur(conteneur, std::move(nom), index), Label4(*this, "Label4"), Image1(*this, "Image1"),
      Label5(*this, "Label5"), Label3(*this, "Label3"), Image14(*this, "Image14"), Image13(*this, "Image13"),
      Label2(*this, "Label2"), Image11(*this, "Image11"), Image6(*this, "Image6"),
      Image7_4(*this, "Image7", 4), Image7_3(*this, "Image7", 3), Image12(*this, "Image12"),
      Image10(*this, "Image10"), Image7_0(*this, "Image7", 0), Image4(*this, "Image4"),
      Label1(*this, "Label1"), Label6(*this, "Label6"), Image5(*this, "Image5"), Image3(*this, "Image3"),
      Shape1(*this, "Shape1"), Image9_0(*this, "Image9", 0), Image9_1(*this, "Image9", 1)
{
}

// These defaults are repeated in `ReadProperties` and `WriteProperties`, and the three must stay
// the same. Nothing is drawn here.
void ITCoolwindows::initialiser()
{
    titre_ = "Tarvo";
    legendes_[0] = "Legende 1";
    legendes_[1] = "Legende 2";
    legendes_[2] = "Legende 3";
    legendes_[3] = "Legende 4";
    interface_ = 5;
    modele_ = 1;
    bpage_ = 0;
    tailles_ = {};
}

// The pieces at their design places (the sizes that the drawing sets kept
// from the last drawing), front to back. The form's loading may make them
// again after this control, so each drawing lays them out afresh.
void ITCoolwindows::poserpieces()
{
    forms::Control* pieces[] = {&Label4,  &Image1,   &Label5,   &Label3,   &Image14,  &Image13,
                                &Label2,  &Image11,  &Image6,   &Image7_4, &Image7_3, &Image12,
                                &Image10, &Image7_0, &Image4,   &Label1,   &Label6,   &Image5,
                                &Image3,  &Shape1,   &Image9_0, &Image9_1};
    for (forms::Control* c : pieces)
        if (!c->exists())
            c->creer();
    const Tailles& t = tailles_;
    Vexo::etiquettechrome(Label4, 8, 2, 449, 17, 9);
    Vexo::etiquettechrome(Label5, 248, 123, float(t.label5), 17, 9);
    Vexo::etiquettechrome(Label3, 964, 116, 201, 17, 9, 2);
    Vexo::etiquettechrome(Label2, 24, 130, 145, 17, 9);
    Vexo::etiquettechrome(Label1, 22, 37, 193, 40, 15.75);
    Vexo::etiquettechrome(Label6, 24, 59, 185, 17, 9.75);
    image(Image1, 488, 0, float(t.image1), 116, true);
    image(Image14, 934, 148, 231, float(t.image14), true);
    image(Image13, 934, 103, 231, 45, false);
    image(Image11, 0, 192, 256, 48, false);
    image(Image6, 0, 150, 416, 50, true);
    image(Image7_4, 1117, 28, 48, 48, false);
    image(Image7_3, 1125, 0, 40, 24, false);
    image(Image12, 0, 240, 257, float(t.image12), true);
    image(Image10, 0, 120, 420, 80, false);
    image(Image7_0, 251, 33, 32, 32, false);
    image(Image4, 928, 0, 237, 139, false);
    image(Image5, 416, 120, float(t.image5), 80, true);
    image(Image3, 0, 0, 664, 116, false);
    image(Image9_0, 0, 383, 1165, 11, true);
    image(Image9_1, 0, 357, 1165, 37, true);
    Shape1.move(0, 0, 1165, 198);
    Shape1.setBorderStyle(0);
    Shape1.setBackStyle(1);
    Shape1.setFillStyle(0);
    // Walking the list backwards and bringing each piece to the front leaves the first one,
    // `Label4`, on top. All end hidden, so a piece of the previous layout cannot linger when the
    // interface changes.
    for (auto it = std::rbegin(pieces); it != std::rend(pieces); ++it) {
        (*it)->zorder(0);
        (*it)->setVisible(false);
    }
}

void ITCoolwindows::setTitre(std::string_view v)
{
    titre_ = std::string(v);
    Label4.setCaption(titre_);
    proprieteModifiee();
}

// `i` must be 0 to 3. The legends do not follow the label numbers: they go to `Label1`, `Label6`,
// `Label3` and `Label2`, the same pairing as in `dessinerapercu`.
void ITCoolwindows::legende(int i, std::string_view v)
{
    legendes_[i] = std::string(v);
    forms::Label* labels[4] = {&Label1, &Label6, &Label3, &Label2};
    labels[i]->setCaption(legendes_[i]);
    proprieteModifiee();
}

// The value is stored as given and limited only while drawing, so an out-of-range number is read
// back and saved unchanged.
void ITCoolwindows::setInterface(int32_t v)
{
    interface_ = v;
    dessinerapercu();
    proprieteModifiee();
}

void ITCoolwindows::setModele(int32_t v)
{
    modele_ = v;
    dessinerapercu();
    proprieteModifiee();
}

void ITCoolwindows::setBpage(int32_t v)
{
    bpage_ = v;
    dessinerapercu();
    proprieteModifiee();
}

// Fills the fields directly instead of calling the setters, so loading draws once and does not
// report a modified property.
void ITCoolwindows::ReadProperties(const controls::SacProprietes& sac)
{
    titre_ = sac.lireTexte("Titre", "Tarvo");
    legendes_[0] = sac.lireTexte("Legende1", "Legende 1");
    legendes_[1] = sac.lireTexte("Legende2", "Legende 2");
    legendes_[2] = sac.lireTexte("Legende3", "Legende 3");
    legendes_[3] = sac.lireTexte("Legende4", "Legende 4");
    interface_ = int32_t(sac.lireEntier("Interface", 5));
    modele_ = int32_t(sac.lireEntier("Modele", 1));
    bpage_ = int32_t(sac.lireEntier("Bpage", 0));
    dessinerapercu();
}

// Each default equals the one `ReadProperties` falls back on, so a value left out of the bag would
// still read back the same.
void ITCoolwindows::WriteProperties(controls::SacProprietes& sac)
{
    using L = long long;
    sac.ecrire("Titre", titre_, std::string("Tarvo"));
    sac.ecrire("Legende1", legendes_[0], std::string("Legende 1"));
    sac.ecrire("Legende2", legendes_[1], std::string("Legende 2"));
    sac.ecrire("Legende3", legendes_[2], std::string("Legende 3"));
    sac.ecrire("Legende4", legendes_[3], std::string("Legende 4"));
    sac.ecrire("Interface", L(interface_), L(5));
    sac.ecrire("Modele", L(modele_), L(1));
    sac.ecrire("Bpage", L(bpage_), L(0));
}

void ITCoolwindows::dessinerapercu()
{
    // Before the control exists only the fields hold the settings; a later drawing picks them up.
    if (!exists())
        return;
    poserpieces();
    // Out-of-range settings take the nearest valid one: interface 9 draws as 7, model -1 as 0.
    const int s = std::clamp(interface_, 0, 7), m = std::clamp(modele_, 0, 1);
    const bool clair = m == 1;
    // The model's colours and pictures (light: the even number, dark: the odd one after it).
    const gdi::Couleur fond = clair ? 0xFFFFFF : 0x111111, texte = clair ? 0x101010 : 0xDFDFDF;
    if (dc().valide())
        gdi::FillRect(dc(), gdi::Rect{0, 0, largeurPx(), hauteurPx()}, gdi::CreateSolidBrush(fond));
    Shape1.setFillColor(fond);
    Label4.setForeColor(texte);
    Label1.setForeColor(clair ? 0x101010 : 0xBFBFBF);
    Label6.setForeColor(texte);
    Label2.setForeColor(texte);
    Label3.setForeColor(clair ? 0xFFFFFF : 0x000000);
    const std::pair<forms::Image*, int> images[] = {
        {&Image1, 126},   {&Image10, 128},  {&Image11, 130}, {&Image12, 132}, {&Image13, 134},
        {&Image14, 136},  {&Image3, 140},   {&Image4, 142},  {&Image5, 144},  {&Image6, 146},
        {&Image9_0, 148}, {&Image9_1, 150}, {&Image7_0, 156}};
    // The dark picture follows the light one: `Image1` takes 126 or 127. A picture that cannot be
    // had leaves the piece with the one it has.
    for (const auto& [piece, numero] : images)
        if (const QImage i = Vexo::imagechrome(clair ? numero : numero + 1); !i.isNull())
            piece->setPicture(i);
    const int b = std::clamp(bpage_, 0, 320);
    Label4.setCaption(Module1::nompropre(titre_));
    Label1.setCaption(legendes_[0]);
    Label6.setCaption(legendes_[1]);
    Label3.setCaption(legendes_[2]);
    Label2.setCaption(legendes_[3]);
    Image7_0.setToolTipText(Module1::texte(8));
    Image7_3.setToolTipText(Module1::texte(8));
    Image7_4.setToolTipText(Module1::texte(165));
    // One strip serves at a time: `Image9_1` takes the height asked for, `Image9_0` stands in when
    // that is 0. The other stays hidden.
    forms::Image& bas = b >= 1 ? Image9_1 : Image9_0;
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &Shape1, &Image3, &Image1, &Image4, &Image5, &Image6, &Image10, &bas, &Image7_0, &Image7_3,
             &Image7_4, &Label1, &Label2, &Label3, &Label4, &Label5, &Label6})
        c->setVisible(true);
    bas.zorder(1);
    // From interface 4 on, `Image1` starts at the left edge and takes the place of the first two
    // legends, which are hidden.
    if (s < 4) {
        Image1.setLeft(488);
    } else {
        Image1.setLeft(0);
        Label1.setVisible(false);
        Label6.setVisible(false);
    }
    // The same four patterns serve both halves of the range: the default interface 5 gives pattern
    // 1 with the wide `Image1`. Pattern 2 adds a left column, pattern 3 a right one.
    const int motif = s % 4;
    if (motif == 1 || motif == 3) {
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Image6, &Image10, &Image5, &Label2})
            c->setVisible(false);
    } else if (motif == 2) {
        Image6.setVisible(false);
    }
    if (motif == 2) {
        Image11.setVisible(true);
        Image12.setVisible(true);
    }
    if (motif == 3) {
        Image13.setVisible(true);
        Image14.setVisible(true);
    }
    const int W = largeurPx(), H = hauteurPx();
    if (b >= 1) {
        Image9_1.setHeight(float(b));
        // The column ends where the strip begins: with H = 600 and b = 40, `Image12` starts at 240
        // and gets 320, reaching 560, the top of the strip.
        if (motif == 2)
            hauteur(Image12, H - 240 - b, tailles_.image12);
        if (motif == 3)
            hauteur(Image14, H - 148 - b, tailles_.image14);
    } else {
        if (motif == 2)
            hauteur(Image12, H - 245, tailles_.image12);
        if (motif == 3)
            hauteur(Image14, H - 148, tailles_.image14);
    }
    Shape1.setWidth(float(W));
    // The strip's height must be final by now, since its top is counted up from the bottom edge.
    bas.setTop(float(H) - bas.height());
    bas.setWidth(float(W));
    // The right-hand pieces keep their distance from the right edge: at the design width of 1165,
    // `Image4` lands on 928.
    Image4.setLeft(float(W - 237));
    Image13.setLeft(float(W - 231));
    Image14.setLeft(float(W - 231));
    // Both left edges must be set before this, as the width fills the gap between them: at width
    // 1165 it is 928 - 488 = 440, or 928 when `Image1` starts at 0.
    largeur(Image1, int(Image4.left() - Image1.left()), tailles_.image1);
    Image7_3.setLeft(float(W - 40));
    Image7_4.setLeft(float(W - 48));
    Label3.setLeft(float(W - 201));
    largeur(Image5, W - 416, tailles_.image5);
    largeur(Label5, int(Image4.left()) - 248, tailles_.label5);
    afficher();
}

} // namespace designer
