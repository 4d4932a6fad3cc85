// The three scrolling picture viewers: viewer 0 the explorer's document
// pane, 1 the picture library, 2 the object library. Each is a view
// (picScrollbox(n)) that clips a picture box (Picimage(n)) holding one
// picture at its natural size, centred where it fits and with a scroll bar
// for each direction where it does not.
#include "desk/frmvexo.h"

#include "common/preparerimage.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/forms/scrollbar.h"
#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

#include <QImage>

namespace Module1
{

namespace
{

// The room a scroll bar takes (twips) when deciding whether a picture fits.
constexpr int placebarre = 195;
// An arrow click moves 32 pixels; the track keeps its step of 1.
constexpr int petitpas = 32;
// A cleared viewer's picture box (twips).
constexpr float tailleviderimage = 100;

struct Visionneuse {
    forms::PictureBox &vue, &image;
    forms::HScrollBar& horizontale;
    forms::VScrollBar& verticale;
};

Visionneuse visionneuse(FrmVexo& f, int n)
{
    return {f.controle<forms::PictureBox>("picScrollbox", n), f.controle<forms::PictureBox>("Picimage", n),
            f.controle<forms::HScrollBar>("HscScroll", n), f.controle<forms::VScrollBar>("VscScroll", n)};
}

int entier(float twips)
{
    return int(twips);
}

} // namespace

void FrmVexo::afficherimage(const std::string& chemin)
{
    afficherimage("0", chemin);
}

// A picture into viewer n ("0", "1" or "2"); an empty path clears it. A
// file the loader cannot read leaves the picture held before, which is
// placed again.
void FrmVexo::afficherimage(const std::string& numero, const std::string& chemin)
{
    const int n = int(numtext::val(numero));
    if (n < 0 || n > 2)
        return;
    Visionneuse v = visionneuse(*this, n);
    v.image.setVisible(false);
    v.image.move(0, 0);
    const std::string fichier = cp1252::trim(chemin);
    if (fichier.empty()) {
        v.image.setAutoSize(false);
        v.image.setPicture(QImage());
        v.image.setWidth(tailleviderimage);
        v.image.setHeight(tailleviderimage);
        v.image.refresh();
        v.horizontale.setVisible(false);
        v.verticale.setVisible(false);
        picScrollbox_Resize(n);
        return;
    }
    v.image.setAutoSize(true);
    const QImage img(chemins::versLocal(Vexo2::preparerimage(fichier)));
    if (!img.isNull())
        v.image.setPicture(img);
    forms::cederSiSaisie();
    const int w = entier(v.image.width()), h = entier(v.image.height());
    const int largeur = entier(v.vue.width()) - placebarre, hauteur = entier(v.vue.height()) - placebarre;
    v.horizontale.setValue(0);
    v.verticale.setValue(0);
    if (w < largeur) {
        v.image.setLeft(float((largeur - w) / 2));
        v.horizontale.setVisible(false);
    } else {
        v.horizontale.setValue(0);
        v.horizontale.setVisible(true);
    }
    if (h < hauteur) {
        v.image.setTop(float((hauteur - h) / 2));
        v.verticale.setVisible(false);
    } else {
        v.verticale.setValue(0);
        v.verticale.setVisible(true);
    }
    v.image.setVisible(true);
    picScrollbox_Resize(n);
}

// The shown bars get their ranges and places: each runs along its edge of
// the view and stops short of the other bar; its maximum is the picture's
// excess over what the view shows, in whole pixels.
void FrmVexo::picScrollbox_Resize(int n)
{
    if (n < 0 || n > 2)
        return;
    Visionneuse v = visionneuse(*this, n);
    const int sw = entier(v.vue.scaleWidth()), sh = entier(v.vue.scaleHeight());
    const int vw = entier(v.verticale.width()), hh = entier(v.horizontale.height());
    const int w = entier(v.image.width()), h = entier(v.image.height());
    const bool avecverticale = v.verticale.visible(), avechorizontale = v.horizontale.visible();
    if (avechorizontale) {
        v.horizontale.setMax((w - sw + (avecverticale ? vw : 0)) / forms::Screen::twipsPerPixelX());
        v.horizontale.setSmallChange(petitpas);
        v.horizontale.move(0, float(sh - hh), float(sw - (avecverticale ? vw : 0)));
    }
    if (avecverticale) {
        v.verticale.setMax((h - sh + (avechorizontale ? hh : 0)) / forms::Screen::twipsPerPixelY());
        v.verticale.setSmallChange(petitpas);
        v.verticale.move(float(sw - vw), 0, float(vw), float(sh - (avechorizontale ? hh : 0)));
    }
}

// A bar's value is the column (or row) of pixels at the view's edge.
void FrmVexo::HscScroll_Change(int n)
{
    Visionneuse v = visionneuse(*this, n);
    v.image.setLeft(float(-v.horizontale.value() * forms::Screen::twipsPerPixelX()));
}

void FrmVexo::VscScroll_Change(int n)
{
    Visionneuse v = visionneuse(*this, n);
    v.image.setTop(float(-v.verticale.value() * forms::Screen::twipsPerPixelY()));
}

void FrmVexo::razdefilement(int n)
{
    Visionneuse v = visionneuse(*this, n);
    v.horizontale.setValue(0);
    v.verticale.setValue(0);
}

// Hides viewer n's picture and bars and clears its drawing; the picture
// stays in the box until the next load.
void FrmVexo::cachervisionneuse(int n)
{
    Visionneuse v = visionneuse(*this, n);
    v.image.setVisible(false);
    v.image.cls();
    v.verticale.setVisible(false);
    v.horizontale.setVisible(false);
}

void FrmVexo::branchervisionneuses()
{
    for (int n : {0, 1, 2}) {
        Visionneuse v = visionneuse(*this, n);
        v.vue.onResize = [this, n] { picScrollbox_Resize(n); };
        v.horizontale.onChange = [this, n] { HscScroll_Change(n); };
        v.horizontale.onScroll = [this, n] { HscScroll_Change(n); };
        v.verticale.onChange = [this, n] { VscScroll_Change(n); };
        v.verticale.onScroll = [this, n] { VscScroll_Change(n); };
    }
}

} // namespace Module1
