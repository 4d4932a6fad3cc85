#include "script/runwindow/medias.h"

#include "platform/text/cp1252.h"
#include "script/instructions/hote.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/nettoyage.h"

namespace Vexo
{

std::array<EtatVisionneuse, 2> visionneuses;
std::array<std::array<int32_t, 2>, 26> evtcadres{};
int16_t drapcadrefixe = 0, drapreperes = 0;

namespace
{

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
    for (int i = 0; i < 25; ++i)
        if (!p.vignettes[i].tag().empty())
            p.vignettes[i].setVisible(true);
}

void initmedias()
{
    evtcadres = {};
    drapcadrefixe = drapreperes = 0;
    for (EtatVisionneuse& e : visionneuses) {
        e.albums.clear();
        e.fichiercourant.clear();
        e.positioncourante = 0;
    }
}

} // namespace

PanneauVisionneuse::PanneauVisionneuse(forms::Conteneur& conteneur, bool fenetre)
    : cadre(conteneur, fenetre ? "fPicture27" : "Picture27"),
      vignettes(cadre, fenetre ? "Imagezf" : "Imagez", 36), zoom(cadre, fenetre ? "fznimage" : "znimage"),
      texte(cadre, fenetre ? "FRtxbox" : "Rtxbox")
{
    const int n = fenetre ? 1 : 0;
    vignettes.on(&forms::Image::onDblClick, [n](int i) { vignettedouble(n, i); });
    zoom.onDblClick = [n] { zoomdouble(n); };
}

MediasVexo::MediasVexo(FrmVexo1& f)
    : Pvideo1(f, "Pvideo1"), Video1(Pvideo1, "Video1"), Picture27(f.Feuille, false), fPicture27(f, true),
      OShape("OShape", surfaces(f, true)), Line1("Line1", surfaces(f, false)),
      Line2("Line2", surfaces(f, false)), Line3("Line3", surfaces(f, false)),
      Line4("Line4", surfaces(f, false)), Line5("Line5", surfaces(f, false)),
      Line6("Line6", surfaces(f, false))
{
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

forms::ControlArray<forms::Line>& MediasVexo::ligne(int k)
{
    switch (k) {
    case 1:
        return Line1;
    case 2:
        return Line2;
    case 3:
        return Line3;
    case 4:
        return Line4;
    case 5:
        return Line5;
    default:
        return Line6;
    }
}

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
