// The picture-scroll panes: five frames (0 on the window, 1..4 on the
// sheet) each showing drawing surface 20 + n, moved by its two bars; the
// layout of a pane for its surface's size; and the picture viewer, which
// closes when its picture is clicked.
#include "script/runwindow/volets.h"
#include "platform/forms/application.h"
#include "platform/text/numbers.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

std::vector<forms::Conteneur*> FrmVexo1::volets()
{
    std::vector<forms::Conteneur*> v;
    for (int n = 0; n < 5; ++n)
        v.push_back(&Strimage[n]);
    return v;
}

// Thirty entries: 0..19 are the sheet, 20..24 the panes 0..4 and 25..29 the same panes again. The
// pointers refer to members of the window and are valid only as long as it is.
std::vector<forms::Conteneur*> FrmVexo1::surfaces()
{
    std::vector<forms::Conteneur*> v(20, &Feuille);
    for (int tour = 0; tour < 2; ++tour)
        for (int n = 0; n < 5; ++n)
            v.push_back(&Strimage[n]);
    return v;
}

namespace
{

// A value rounded to 16 bits (halves to even); false when it does not fit.
bool court(double v, int& r)
{
    int16_t c = 0;
    if (!numtext::toInt16(numtext::roundHalfEven(v), c))
        return false;
    // Written only on success, so a caller that gets false skips its setter and the bar keeps its
    // former range or value.
    r = c;
    return true;
}

} // namespace

// Example: a borderless pane of 200 x 150 with a surface of 300 x 100 gets only the horizontal
// bar, with maximum 300 - 200 = 100, and the surface stands at top (150 - 100) / 2 = 25, left 0.
// With a surface of 300 x 250 and bars 13 thick both show, and the horizontal maximum becomes 113.
void ajustedefilimage(int n)
{
    FrmVexo1* f = fenetrechargee();
    if (!f || n < 0 || n > 4)
        return;
    forms::PictureBox& v = f->Strimage[n];
    forms::PictureBox& s = f->OPicture[20 + n];
    forms::ScrollBar& hb = f->HScroll2[n];
    forms::ScrollBar& vb = f->VScroll2[n];
    const float sw = s.width(), sh = s.height(), vw = v.width(), vh = v.height();
    // In a pane 150 high, a surface of 152 gets no bar and one of 153 does.
    const bool verticale = sh - 2 > vh;
    vb.setVisible(verticale);
    if (verticale)
        vb.zorder(0);
    const bool horizontale = sw - 2 > vw;
    hb.setVisible(horizontale);
    int m = 0;
    if (horizontale) {
        hb.zorder(0);
        // The other bar hides a strip of the pane, so its thickness is added to the range;
        // otherwise the far edge would stay under it.
        if (court(sw - v.scaleWidth() + (verticale ? vb.width() : 0), m))
            hb.setMax(m);
        hb.setSmallChange(1);
    }
    if (verticale) {
        if (court(sh - v.scaleHeight() + (horizontale ? hb.height() : 0), m))
            vb.setMax(m);
        vb.setSmallChange(1);
    }
    vb.setHeight(vh - (horizontale ? hb.height() : 0));
    hb.setWidth(vw - (verticale ? vb.width() : 0));
    // The difference is rounded before it is halved and the half is cut to a whole pixel: 25 spare
    // pixels give 12. A surface larger than the pane goes to 0.
    const auto milieu = [](float cadre, float surface) {
        return cadre > surface ? std::trunc(numtext::roundHalfEven(cadre - surface) / 2) : 0.0;
    };
    s.setTop(static_cast<float>(milieu(vh, sh)));
    s.setLeft(static_cast<float>(milieu(vw, sw)));
    // Done after the range and the surface position are set. With a bar that position is 0, so the
    // change handler, if it runs, puts the surface where it already is.
    if (verticale && court(s.top(), m))
        vb.setValue(m);
    if (horizontale && court(s.left(), m))
        hb.setValue(m);
}

// Keeps the corner free for both bars, shown or not: at 200 x 150 with bars 13 thick they are 187
// wide and 137 high. ajustedefilimage changes their lengths but not their positions, so a resized
// pane needs this too.
void placerbarresvolet(int n, float largeur, float hauteur)
{
    FrmVexo1* f = fenetrechargee();
    if (!f || n < 0 || n > 4)
        return;
    forms::ScrollBar& hb = f->HScroll2[n];
    forms::ScrollBar& vb = f->VScroll2[n];
    hb.setWidth(largeur - vb.width());
    hb.setTop(hauteur - hb.height());
    vb.setHeight(hauteur - hb.height());
    vb.setLeft(largeur - vb.width());
}

// Sets the starting state: surfaces, panes and bars hidden, both timers off with their intervals
// of 200 and 100 ms ready for when they are enabled.
void FrmVexo1::concevoirjeux()
{
    for (int n = 0; n < 30; ++n) {
        OPicture[n].setScaleMode(forms::ScaleMode::Pixels);
        OPicture[n].setVisible(false);
        OPicture[n].setTag("0:0");
    }
    for (int n = 0; n < 5; ++n) {
        forms::PictureBox& v = Strimage[n];
        v.setScaleMode(forms::ScaleMode::Pixels);
        v.setBorderStyle(0);
        v.setVisible(false);
        v.move(0, 0, 200, 150);
        HScroll2[n].move(0, 137, 187, 13);
        VScroll2[n].move(187, 0, 13, 137);
        HScroll2[n].setVisible(false);
        VScroll2[n].setVisible(false);
        OPicture[20 + n].move(0, 0);
    }
    for (forms::PictureBox* p : {&Picture2, &Picture7}) {
        p->setScaleMode(forms::ScaleMode::Pixels);
        p->setBorderStyle(0);
        p->setVisible(false);
    }
    Image21.setStretch(true);
    Image21.move(0, 0);
    Jeux2.setEnabled(false);
    Jeux2.setInterval(200);
    jeux.setEnabled(false);
    jeux.setInterval(100);
}

// A bar's value is the number of pixels scrolled past, hence the minus sign: value 40 puts the
// surface at -40. Change and scroll share one handler, so the surface follows in both cases. The
// handlers hold `f` by reference and must not outlive it.
void brancherVolets(FrmVexo1& f)
{
    auto horizontale = [&f](int n) {
        if (f.activee())
            f.OPicture[20 + n].setLeft(static_cast<float>(-f.HScroll2[n].value()));
    };
    auto verticale = [&f](int n) {
        if (f.activee())
            f.OPicture[20 + n].setTop(static_cast<float>(-f.VScroll2[n].value()));
    };
    f.HScroll2.on(&forms::HScrollBar::onChange, horizontale);
    f.HScroll2.on(&forms::HScrollBar::onScroll, horizontale);
    f.VScroll2.on(&forms::VScrollBar::onChange, verticale);
    f.VScroll2.on(&forms::VScrollBar::onScroll, verticale);
    f.Image21.onClick = [&f] {
        f.Picture7.setVisible(false);
        f.Image21.setPicture(QImage());
        forms::doEvents();
    };
}

} // namespace Vexo
