// VIEWPICTURE: the picture viewer of the run-time window, a frame centred
// in a box the script gives, showing a picture file or a drawing surface
// at its own size when it fits, else scaled down with its proportions. A
// click on the picture closes the viewer (the window's handler).
#include <array>
#include <cmath>

#include "platform/forms/application.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/outilsimages.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

namespace
{

// The viewer's box: left, top, width, height. It outlives the runs.
std::array<int32_t, 4> cadrevisionneuse{};

// The shown size of a picture of w by h in the box: its own when it fits,
// else the largest with its proportions that fits (two passes).
void ajuster(double w, double h, double& cw, double& ch)
{
    const double bw = cadrevisionneuse[2], bh = cadrevisionneuse[3];
    cw = w;
    ch = h;
    if (w <= bw && h <= bh)
        return;
    for (int passe = 0; passe < 2; ++passe) {
        double tw = bw, th = bh;
        if (cw > tw && ch > th) {
            tw = cw / (ch / th);
            th = ch / (cw / tw);
        } else if (cw > tw) {
            th = ch / (cw / tw);
        } else if (ch > th) {
            tw = cw / (ch / th);
        } else {
            continue;
        }
        cw = tw;
        ch = th;
    }
}

// Hides a shown viewer, then sizes and centres the frame for w by h.
void preparer(FrmVexo1& f, double w, double h)
{
    if (f.Picture7.visible()) {
        f.Picture7.setVisible(false);
        f.Image21.setPicture(QImage());
        forms::doEvents();
    }
    double cw = 0, ch = 0;
    ajuster(w, h, cw, ch);
    f.Image21.setStretch(true);
    f.Image21.move(0, 0, static_cast<float>(cw), static_cast<float>(ch));
    f.Picture7.setWidth(f.Image21.width());
    f.Picture7.setHeight(f.Image21.height());
    f.Picture7.setLeft(
        static_cast<float>((cadrevisionneuse[2] - f.Picture7.width()) / 2.0 + cadrevisionneuse[0]));
    f.Picture7.setTop(
        static_cast<float>((cadrevisionneuse[3] - f.Picture7.height()) / 2.0 + cadrevisionneuse[1]));
}

void montrer(FrmVexo1& f, const QImage& image)
{
    f.Image21.setPicture(image);
    f.Picture7.zorder(0);
    f.Picture7.setVisible(true);
    forms::doEvents();
}

void fichier()
{
    std::string chemin;
    if (!gadgets::texte(chemin))
        return;
    chemin = images::chemin(chemin);
    FrmVexo1* f = fenetrechargee();
    if (!f || !images::estfichier(chemin))
        return;
    const QImage image = images::charger(chemin);
    preparer(*f, image.width(), image.height());
    montrer(*f, image);
}

void surface()
{
    if (!gadgets::nombres(1))
        return;
    FrmVexo1* f = fenetrechargee();
    forms::PictureBox* s = images::boitesurface(static_cast<int>(borner(tabargs[0], 0, 24)));
    if (!f || !s)
        return;
    preparer(*f, gadgets::entier(s->width()), gadgets::entier(s->height()));
    montrer(*f, s->image());
}

} // namespace

void execviewpicture()
{
    switch (lirelettre()) {
    case 'A':
        if (!gadgets::nombres(4))
            break;
        for (std::size_t i = 0; i < 4; ++i)
            cadrevisionneuse[i] = gadgets::entier(tabargs[i]);
        if (FrmVexo1* f = fenetrechargee()) {
            f->Picture7.setVisible(false);
            f->Image21.setPicture(QImage());
        }
        forms::doEvents();
        break;
    case 'B':
        gadgets::rendre({double(cadrevisionneuse[0]), double(cadrevisionneuse[1]),
                         double(cadrevisionneuse[2]), double(cadrevisionneuse[3])});
        break;
    case 'C':
        fichier();
        break;
    case 'D':
        surface();
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
