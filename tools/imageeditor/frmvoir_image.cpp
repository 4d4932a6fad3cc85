// The picture on the canvas: buffer 1 shown, the viewport's scroll bars,
// the guides and the selection frame, a new sheet, and undo and redo.
#include "tools/imageeditor/frmvoir.h"

#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/gdi/couleurs.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/textes.h"

#include <algorithm>

namespace Module1
{

// The canvas takes buffer 1's size and pixels; the guides and the frame
// around it follow. The viewport's scale is in pixels.
void Frmvoir::afficherdib1()
{
    const int32_t l = largeurdib1(), h = hauteurdib1();
    Picimage.setAutoRedraw(true);
    Picimage.move(Picimage.left(), Picimage.top(), float(std::max(l, 1)), float(std::max(h, 1)));
    Picimage.setScaleMode(forms::ScaleMode::Pixels);
    Repere[0].setY1(0);
    Repere[0].setY2(float(h));
    Repere[1].setX1(0);
    Repere[1].setX2(float(l));
    // The buffer covers the whole canvas: clearing it first is needed only
    // without one.
    if (dib1.existe())
        Picimage.paintPicture(dib1.image(), 0, 0);
    else
        Picimage.cls();
    Picimage.refresh();
    picScrollbox_Resize();
}

// Each bar shows only when the canvas overflows the viewport that way; a
// canvas that fits is centred.
void Frmvoir::picScrollbox_Resize()
{
    const int vl = int(Picscrollbox.scaleWidth()), vh = int(Picscrollbox.scaleHeight());
    const int l = largeurdib1(), h = hauteurdib1();
    const bool horizontale = l > vl, verticale = h > vh;
    hscScroll.setVisible(horizontale);
    vscScroll.setVisible(verticale);
    if (horizontale) {
        hscScroll.setMax(l - vl + (verticale ? 14 : 0));
        hscScroll.setSmallChange(32);
        hscScroll.setLargeChange(std::max(32, vl / 2));
        hscScroll.move(0, float(vh - 14), float(vl - (verticale ? 14 : 0)), 14);
        Picimage.setLeft(-float(hscScroll.value()));
    } else {
        Picimage.setLeft(float((vl - l) / 2));
    }
    if (verticale) {
        vscScroll.setMax(h - vh + (horizontale ? 14 : 0));
        vscScroll.setSmallChange(32);
        vscScroll.setLargeChange(std::max(32, vh / 2));
        vscScroll.move(float(vl - 14), 0, 14, float(vh - (horizontale ? 14 : 0)));
        Picimage.setTop(-float(vscScroll.value()));
    } else {
        Picimage.setTop(float((vh - h) / 2));
    }
    Shape2.move(Picimage.left() - 1, Picimage.top() - 1, float(l + 2), float(h + 2));
    // The shape is drawn by the form: showing it again would repaint the
    // whole window.
    if (Shape3.visible() != (horizontale && verticale))
        Shape3.setVisible(horizontale && verticale);
    for (forms::ScrollBar* b :
         {static_cast<forms::ScrollBar*>(&hscScroll), static_cast<forms::ScrollBar*>(&vscScroll)})
        if (b->visible())
            b->zorder(0);
}

void Frmvoir::razascenseurs()
{
    hscScroll.setValue(0);
    vscScroll.setValue(0);
}

void Frmvoir::inirepere()
{
    const int32_t l = largeurdib1() / 2, h = hauteurdib1() / 2;
    Repere[1].setY1(float(h));
    Repere[1].setY2(float(h));
    Repere[0].setX1(float(l));
    Repere[0].setX2(float(l));
    Label8.setCaption(std::to_string(l));
    Label9.setCaption(std::to_string(h));
}

void Frmvoir::razcadre()
{
    cadre.raz();
    montrercadre();
}

void Frmvoir::montrercadre()
{
    Shape1.move(cadre.gauche, cadre.haut, cadre.largeur, cadre.hauteur);
    Shape1.setVisible(cadre.visible);
    const float valeurs[] = {cadre.gauche, cadre.haut, cadre.largeur, cadre.hauteur};
    forms::TextBox* boites[] = {&Text6, &Text7, &Text8, &Text9};
    for (int i = 0; i < 4; ++i)
        boites[i]->setText(numtext::textSingle(valeurs[i]));
    Frame1.setVisible(cadre.visible);
}

void Frmvoir::Picimage_MouseMove(int bouton, float x, float y)
{
    Repere[0].setX1(x);
    Repere[0].setX2(x);
    Repere[1].setY1(y);
    Repere[1].setY2(y);
    Label8.setCaption(numtext::textSingle(x));
    Label9.setCaption(numtext::textSingle(y));
    if (outil != 0 && outil != 2 && outil != 10 && outil != 12 && outil <= 20) {
        Picimage_MouseMoveOutil(bouton, x, y);
        return;
    }
    if (!cadre.visible)
        return;
    bool change = false;
    if ((bouton & 1) && !(x == cadre.gauche && y == cadre.haut))
        change = cadre.placer(x, y, largeurdib1(), hauteurdib1());
    if ((bouton & 2) && !(x == cadre.gauche + cadre.largeur && y == cadre.haut + cadre.hauteur))
        change = cadre.dimensionner(x, y, largeurdib1(), hauteurdib1()) || change;
    if (change) {
        montrercadre();
        etatachange();
    }
}

void Frmvoir::cadretape(int i)
{
    forms::TextBox* boites[] = {&Text6, &Text7, &Text8, &Text9};
    float* valeurs[] = {&cadre.gauche, &cadre.haut, &cadre.largeur, &cadre.hauteur};
    *valeurs[i] = float(numtext::roundHalfEven(numtext::val(boites[i]->text())));
    Shape1.move(cadre.gauche, cadre.haut, cadre.largeur, cadre.hauteur);
    etatachange();
}

void Frmvoir::Label3_Click()
{
    fermerapercu();
    Frame1.setVisible(false);
}

void Frmvoir::fermerapercu()
{
    if (!Picture7.visible())
        return;
    Picture7.setVisible(false);
    Image3.setPicture(QImage());
    forms::doEvents();
}

// The picture fitted in five sixths of the view, its proportions kept,
// centred over it; nothing when the picture fits the view.
void Frmvoir::voirapercu()
{
    if (!hscScroll.visible() && !vscScroll.visible()) {
        fermerapercu();
        return;
    }
    const double tx = forms::Screen::twipsPerPixelX(), ty = forms::Screen::twipsPerPixelY();
    const double limitel = Picscrollbox.width() / 6 * 5 / tx, limiteh = Picscrollbox.height() / 6 * 5 / ty;
    double l = largeurdib1(), h = hauteurdib1();
    for (int passe = 0; passe < 2; ++passe) {
        if (l > limitel && h > limiteh) {
            l = l / (h / limiteh);
            h = limiteh;
        } else if (l > limitel) {
            h = h / (l / limitel);
            l = limitel;
        } else if (h > limiteh) {
            l = l / (h / limiteh);
            h = limiteh;
        }
    }
    Image3.move(0, 0, float(l * tx), float(h * ty));
    Picture7.move(Picscrollbox.left() + (Picscrollbox.width() - Image3.width()) / 2,
                  Picscrollbox.top() + (Picscrollbox.height() - Image3.height()) / 2, Image3.width(),
                  Image3.height());
    Image3.setPicture(dib1.image());
    Picture7.setVisible(true);
    Picture7.zorder(0);
    forms::doEvents();
}

void Frmvoir::Picimage_DblClick()
{
    if (!cadre.visible && Picimage.visible()) {
        cadre.visible = true;
        montrercadre();
    } else {
        razcadre();
    }
    etatachange();
}

// Puts a new picture in place of buffer 1, keeping the old one for undo
// first; buffer 1 stays until its replacement exists. A picture from a
// file counts as stored; any other replacement is a change.
bool Frmvoir::remplacer(const QImage& image, bool depuisfichier)
{
    if (const std::string refus = refustaille(image.width(), image.height()); !refus.empty()) {
        dialogues.message(refus);
        return false;
    }
    if (!historique.prendre(dib1.image())) {
        dialogues.message(
            "M\xE9moire insuffisante pour garder l'image actuelle : rien n'a \xE9t\xE9 chang\xE9.");
        return false;
    }
    TamponDib nouveau;
    if (!nouveau.charger(image)) {
        dialogues.message("M\xE9moire insuffisante pour cette image : rien n'a \xE9t\xE9 chang\xE9.");
        return false;
    }
    dib1 = std::move(nouveau);
    incomplete = false;
    dib2.garderoucreer(largeurdib1(), hauteurdib1());
    dib3.liberer();
    razascenseurs();
    Picimage.setVisible(true);
    afficherdib1();
    imageouverte = 1;
    largeurbase = largeurdib1();
    hauteurbase = hauteurdib1();
    Text1.setText(std::to_string(largeurbase));
    Text2.setText(std::to_string(hauteurbase));
    Text3.setText("100");
    inirepere();
    modifiee = !depuisfichier;
    etatachange();
    return true;
}

bool Frmvoir::nouvelleimage(int64_t largeur, int64_t hauteur, bool question)
{
    if (const std::string refus = refustaille(largeur, hauteur); !refus.empty()) {
        dialogues.message(refus);
        return false;
    }
    if (question && !garderchangements())
        return false;
    QImage feuille(int(largeur), int(hauteur), QImage::Format_BGR888);
    if (feuille.isNull()) {
        dialogues.message("M\xE9moire insuffisante pour cette image : rien n'a \xE9t\xE9 chang\xE9.");
        return false;
    }
    const bool premiere = imageouverte == 0;
    feuille.fill(premiere ? QColor(Qt::white) : gdi::versQColor(gdi::Couleur(couleur2)));
    const bool etaitmodifiee = modifiee;
    if (!remplacer(feuille, false))
        return false;
    // The start's own sheet is no change of the user's.
    modifiee = premiere ? etaitmodifiee : true;
    return true;
}

// "Nouvelle feuille": the size typed in the boxes, in the background
// colour. With changes not stored the question to store them replaces the
// confirmation.
void Frmvoir::nouvellefeuille()
{
    forms::Screen::setMousePointer(0);
    const std::string l = cp1252::trim(Text1.text()), h = cp1252::trim(Text2.text());
    if (l.empty() || h.empty())
        return;
    if (!modifiee && dialogues.choix(0, {texte(204), texte(18)}, "") != 7)
        return;
    nouvelleimage(nombreentete(l), nombreentete(h), true);
}

void Frmvoir::annuler()
{
    QImage image = dib1.image();
    if (historique.annuler(image))
        reprendre(image);
}

void Frmvoir::refaire()
{
    QImage image = dib1.image();
    if (historique.refaire(image))
        reprendre(image);
}

// The picture the history gave back, shown with its size and guides.
void Frmvoir::reprendre(const QImage& image)
{
    dib1.charger(image);
    dib2.garderoucreer(largeurdib1(), hauteurdib1());
    afficherdib1();
    Text1.setText(std::to_string(largeurdib1()));
    Text2.setText(std::to_string(hauteurdib1()));
    inirepere();
    modifiee = true;
    etatachange();
}

void Frmvoir::changepourcent()
{
    if (imageouverte == 0)
        return;
    Text1.setText(std::to_string(cotepourcent(largeurbase, Text3.text())));
    Text2.setText(std::to_string(cotepourcent(hauteurbase, Text3.text())));
}

} // namespace Module1
