/*
 * Runs the media controls of the run-time window: the video player, two thumbnail viewers and the
 * selection frames with their guide lines. A frame drag goes through three steps: armercadre arms
 * it, suivrecadre moves or resizes the frame while a button is held, and relachercadre disarms it
 * and may run the program bound to the frame. The armed flag, viewer states and frame programs are
 * shared by the whole module and cleared by initmedias. Guide lines are built only on first use,
 * so code that merely asks about them must avoid ligne.
 */
#include "script/runwindow/medias.h"

#include <cmath>

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/hote.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/jeux.h"
#include "script/runwindow/nettoyage.h"

namespace Vexo
{

std::array<EtatVisionneuse, 2> visionneuses;
std::array<std::array<int32_t, 2>, 26> evtcadres{};
int16_t drapcadrefixe = 0, drapreperes = 0;

namespace
{

bool cadrearme = false; // a press armed the frames' dragging

// v limited to bas..haut, tested in that order (so haut wins when it lies
// below bas), then rounded to a whole pixel.
float limite(double v, double bas, double haut)
{
    // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    const double b = v < bas ? bas : (v > haut ? haut : v);
    return static_cast<float>(numtext::roundHalfEven(b));
}

// Half a length as the mouse takes it off the pointer: rounded, then halved
// with truncation.
double moitie(float v)
{
    // A length of 9 gives 4.5, hence 4.
    return std::trunc(numtext::roundHalfEven(v) / 2);
}

// The position in this list is the control index: 0..24 are the drawing surfaces and 25, when
// asked for, the sheet. The frames include the sheet, the guide lines do not.
std::vector<forms::Conteneur*> surfaces(FrmVexo1& f, bool feuille)
{
    std::vector<forms::Conteneur*> c;
    for (int n = 0; n < 25; ++n)
        c.push_back(&f.OPicture[n]);
    if (feuille)
        c.push_back(&f.Feuille);
    return c;
}

// A double click on thumbnail i: the viewer's tag runs with the thumbnail's
// file as the current one (kept even when a run refuses the event).
void vignettedouble(int viewer, int i)
{
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return;
    PanneauVisionneuse& p = f->medias.visionneuse(viewer);
    const std::string tag = cp1252::trim(p.cadre.tag());
    int16_t script = 0, bloc = 0;
    // Without a readable program tag nothing changes, not even the current file.
    if (tag.empty() || !lireetiquetteevt(tag, script, bloc))
        return;
    EtatVisionneuse& e = visionneuses[static_cast<std::size_t>(viewer)];
    e.fichiercourant = p.vignettes[i].tag();
    e.positioncourante = static_cast<int16_t>(i);
    f->lancerevenement(script, bloc);
}

// A double click on the zoom picture goes back to the thumbnails 0..24.
void zoomdouble(int viewer)
{
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return;
    PanneauVisionneuse& p = f->medias.visionneuse(viewer);
    p.zoom.setVisible(false);
    // A thumbnail without a file in its tag stays hidden.
    for (int i = 0; i < 25; ++i)
        if (!p.vignettes[i].tag().empty())
            p.vignettes[i].setVisible(true);
}

void initmedias()
{
    evtcadres = {};
    drapcadrefixe = drapreperes = 0;
    cadrearme = false;
    for (EtatVisionneuse& e : visionneuses) {
        e.albums.clear();
        e.fichiercourant.clear();
        e.positioncourante = 0;
    }
}

} // namespace

void armercadre(bool arme)
{
    cadrearme = arme;
}

// Stretches four lines across surface s along the frame's edges. A frame at 10, 20 of size 30 x 40
// gets horizontals at y 20 and 60 and verticals at x 10 and 40. The sheet (25) has no lines and is
// refused. Calling this builds the lines if they do not exist yet.
void placerreperes(FrmVexo1& f, int s)
{
    if (s < 0 || s > 24)
        return;
    MediasVexo& m = f.medias;
    forms::Shape& c = m.OShape[s];
    const float l = c.left(), t = c.top(), w = c.width(), h = c.height();
    const float sw = f.OPicture[s].width(), sh = f.OPicture[s].height();
    auto poser = [](forms::Line& x, float x1, float y1, float x2, float y2) {
        x.setX1(x1);
        x.setY1(y1);
        x.setX2(x2);
        x.setY2(y2);
    };
    poser(m.ligne(3)[s], 0, t, sw, t);
    poser(m.ligne(4)[s], 0, t + h, sw, t + h);
    poser(m.ligne(5)[s], l, 0, l, sh);
    poser(m.ligne(6)[s], l + w, 0, l + w, sh);
}

// Left button moves the frame, right button resizes it unless drapcadrefixe is set. On the sheet,
// x and the frame's left include the page offset d: it is taken off to clamp within the visible
// page and added back to place the frame. With d 100, x 150 and a 40 wide frame in mode 2, px is
// 50, less half the width 30, so the left becomes 130.
void suivrecadre(FrmVexo1& f, int n, int bouton, float x, float y)
{
    if (n < 0 || n > 25)
        return;
    forms::Shape& c = f.medias.OShape[n];
    const bool feuille = n == 25;
    const double d = feuille ? decalagepage : 0;
    const double largeur = feuille ? f.Visual.width() : f.OPicture[n].width();
    const double hauteur = feuille ? f.Visual.height() : f.OPicture[n].height();
    if (!c.visible() || modecadre == 0 || !cadrearme || bouton == 0 ||
        (feuille && (c.left() < d || c.left() > d + largeur))) {
        // One failed condition ends the drag: later moves do nothing until armercadre arms it
        // again.
        cadrearme = false;
        return;
    }
    const double px = x - d;
    if (bouton == boutongauche) {
        // Mode 2 keeps the frame centred on the pointer; otherwise its top-left corner follows the
        // pointer.
        const double ox = modecadre == 2 ? moitie(c.width()) : 0,
                     oy = modecadre == 2 ? moitie(c.height()) : 0;
        c.move(static_cast<float>(limite(px - ox, 0, largeur - c.width()) + d),
               limite(y - oy, 0, hauteur - c.height()));
    } else if (bouton == boutondroit && drapcadrefixe == 0) {
        // The left and top edges stay put. The size runs from 4 up to the surface's far edge: with
        // the left at 100 on a surface 320 wide, the width stays within 4..220.
        c.setWidth(limite(x - c.left(), 4, largeur - (c.left() - d)));
        c.setHeight(limite(y - c.top(), 4, hauteur - c.top()));
    }
    // lignesfaites is tested before ligne(3), which would otherwise build every line just to read
    // one's visibility.
    if (!feuille && drapreperes == 1 && f.medias.lignesfaites() && f.medias.ligne(3)[n].visible())
        placerreperes(f, n);
}

bool relachercadre(FrmVexo1& f, int n, int bouton)
{
    // Disarms before any early return, so a release ends the drag even when no program runs.
    cadrearme = false;
    if (n < 0 || n > 25 || modecadre == 0 || !f.medias.OShape[n].visible())
        return false;
    // On a drawing surface only the left button runs the program; on the sheet any button does.
    if (n < 25 && bouton != boutongauche)
        return false;
    const auto& tag = evtcadres[static_cast<std::size_t>(n)];
    // Script 0 means that no program is bound to this frame.
    if (tag[0] == 0)
        return false;
    return executerevenement(tag[0], tag[1], true);
}

PanneauVisionneuse::PanneauVisionneuse(forms::Conteneur& conteneur, bool fenetre)
    : cadre(conteneur, fenetre ? "fPicture27" : "Picture27"),
      vignettes(cadre, fenetre ? "Imagezf" : "Imagez", 36), zoom(cadre, fenetre ? "fznimage" : "znimage"),
      texte(cadre, fenetre ? "FRtxbox" : "Rtxbox")
{
    const int n = fenetre ? 1 : 0;
    // The handlers capture the viewer number by value, 1 for the window's and 0 for the sheet's,
    // and look the window up again at each click.
    vignettes.on(&forms::Image::onDblClick, [n](int i) { vignettedouble(n, i); });
    zoom.onDblClick = [n] { zoomdouble(n); };
}

ReperesCadres::ReperesCadres(FrmVexo1& f)
    : lignes{forms::ControlArray<forms::Line>("Line1", surfaces(f, false)),
             forms::ControlArray<forms::Line>("Line2", surfaces(f, false)),
             forms::ControlArray<forms::Line>("Line3", surfaces(f, false)),
             forms::ControlArray<forms::Line>("Line4", surfaces(f, false)),
             forms::ControlArray<forms::Line>("Line5", surfaces(f, false)),
             forms::ControlArray<forms::Line>("Line6", surfaces(f, false))}
{
}

MediasVexo::MediasVexo(FrmVexo1& f)
    : Pvideo1(f, "Pvideo1"), Video1(Pvideo1, "Video1"), Picture27(f.Feuille, false), fPicture27(f, true),
      OShape("OShape", surfaces(f, true)), f_(f)
{
    // The reset and the clean-up are registered once, however many windows are constructed. The
    // clean-up therefore looks up the loaded window instead of holding on to this object.
    static bool installe = false;
    if (installe)
        return;
    installe = true;
    ajouterinitmoteur(initmedias);
    // The run's end stops the player and lets its file go.
    ajouternettoyage(23, [] {
        if (FrmVexo1* w = fenetrechargee()) {
            w->medias.Video1.stop();
            w->medias.Video1.close();
        }
    });
}

MediasVexo::~MediasVexo() = default;

// Gives line set k, counted from 1: 1..5 map to entries 0..4 and any other k to entry 5. The first
// call builds all six sets.
forms::ControlArray<forms::Line>& MediasVexo::ligne(int k)
{
    if (!reperes_) {
        // Nothing but the frame stands among the windowless controls of a
        // surface: made now, a surface's lines come just above its frame,
        // in their order, as a load makes them.
        reperes_ = std::make_unique<ReperesCadres>(f_);
        // On a window already loaded the new lines have missed its load, so they are created, told
        // of it and given their starting look here. Before the load, concevoir sets that look.
        if (f_.isLoaded()) {
            for (forms::ControlArray<forms::Line>& l : reperes_->lignes) {
                for (int i : l.indices())
                    l.membre(i)->creer();
                l.formeChargee();
            }
            // This calls ligne again, which is harmless because reperes_ is already set.
            concevoirlignes();
        }
    }
    return reperes_->lignes[static_cast<std::size_t>(k >= 1 && k <= 5 ? k - 1 : 5)];
}

// Puts the controls in their starting state, hidden and with empty tags, so that a double click on
// a viewer's thumbnail runs nothing until a program sets its tag.
void MediasVexo::concevoir()
{
    Pvideo1.setVisible(false);
    Pvideo1.setBorderStyle(0);
    Pvideo1.setScaleMode(forms::ScaleMode::Pixels);
    Pvideo1.setBackColor(0);
    Pvideo1.move(0, 0, 320, 240);
    Video1.move(0, 0, 320, 240);
    Video1.setTag("");
    for (PanneauVisionneuse* p : {&Picture27, &fPicture27}) {
        p->cadre.setVisible(false);
        p->cadre.setBorderStyle(0);
        p->cadre.setScaleMode(forms::ScaleMode::Pixels);
        p->cadre.setBackColor(0xFFFFFF);
        p->cadre.setTag("");
        p->cadre.move(0, 0, 500, 400);
        for (int i = 0; i < 36; ++i) {
            p->vignettes[i].setVisible(false);
            p->vignettes[i].setStretch(false);
            p->vignettes[i].setTag("");
        }
        p->zoom.setVisible(false);
        p->zoom.setStretch(false);
        p->zoom.setTag("");
        p->texte.setVisible(false);
        p->texte.setTag("");
        p->texte.move(0, 0, 500, 400);
    }
    for (int n = 0; n <= 25; ++n) {
        forms::Shape& s = OShape[n];
        s.setVisible(false);
        s.setShape(0);
        s.setBorderColor(0);
        s.setBorderStyle(1);
        s.setBorderWidth(1);
        s.setDrawMode(6);
        s.setFillStyle(1);
        s.move(0, 0, 8, 8);
    }
    // The test keeps the lines unbuilt, since concevoirlignes would create them through ligne.
    if (reperes_)
        concevoirlignes();
}

void MediasVexo::concevoirlignes()
{
    for (int k = 1; k <= 6; ++k)
        for (int n = 0; n < 25; ++n) {
            forms::Line& l = ligne(k)[n];
            l.setVisible(false);
            l.setBorderWidth(1);
            l.setBorderStyle(1);
            l.setDrawMode(13);
            l.setBorderColor(0x80000008u);
        }
}

} // namespace Vexo
