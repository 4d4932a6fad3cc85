// The value family's controls on the run-time window: the up-down buttons
// with their change, the sliders, the designs of member 0 of the scroll
// bars and drawn progress bars, the two month calendars and the two date
// pickers with their click, and the clearing of the drawn bars' ranges.
#include "controls/xp_progressbar.h"
#include "platform/forms/scrollbar.h"
#include "platform/ocx/dtpicker.h"
#include "platform/ocx/monthview.h"
#include "platform/ocx/slider.h"
#include "platform/ocx/updown.h"
#include "script/gadgets/fabriquesgadgets.h"
#include "script/gadgets/gadgets.h"
#include "script/runwindow/evenements.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using namespace gadgets;

// Twips of the window's design, 15 to the pixel.
constexpr float px(float twips)
{
    // Both operands are floats, so fractions survive: 1575 twips give 105 pixels, 855 give 57 and
    // 255 give 17.
    return twips / 15;
}

Fabrique fabriqueupdown()
{
    Fabrique f = fabriqueavec<ocx::UpDown>([](forms::ControlArray<ocx::UpDown>& t) {
        // The handler keeps a reference to the control array, which must therefore outlive it, and
        // reads the tag when the change arrives, so a tag set after the creation is the one that
        // runs.
        t.on(&ocx::UpDown::onChange, [&t](int i) { evenements::tirerapresactivation(t[i].tag()); });
    });
    // The cast is unchecked: this reader is valid only for controls of the type the factory makes.
    f.valeur = [](forms::Control& c) { return static_cast<ocx::UpDown&>(c).value(); };
    return f;
}

Fabrique fabriqueslider()
{
    // The empty hook connects no event, so a slider is read through `valeur` but moving it runs no
    // tag from here.
    Fabrique f = fabriqueavec<ocx::Slider>([](forms::ControlArray<ocx::Slider>&) {});
    f.valeur = [](forms::Control& c) { return static_cast<ocx::Slider&>(c).value(); };
    return f;
}

// Place and size of a template, in twips.
Conception taille(float gauche, float haut, float largeur, float hauteur)
{
    // The four numbers are captured by copy because the design runs after this function has
    // returned.
    return [=](forms::Control& c) { c.move(px(gauche), px(haut), px(largeur), px(hauteur)); };
}

// `maximum` is a value of the bar, not a length: only the place and size go through `px`, so 1215
// by 135 becomes 81 by 9 pixels.
Conception barre(float gauche, float haut, float largeur, float hauteur, int maximum)
{
    return concevoir<forms::ScrollBar>([=](forms::ScrollBar& b) {
        b.move(px(gauche), px(haut), px(largeur), px(hauteur));
        b.setMin(0);
        b.setMax(maximum);
        b.setSmallChange(1);
        b.setLargeChange(1);
        b.setValue(0);
    });
}

void concevoirxp(controls::XP_ProgressBar& b)
{
    b.move(0, 0, px(1575), px(255));
    b.font().setName("Arial");
    b.font().setSize(9);
    b.setBrushStyle(0);
    b.setColor(0xFF9933);
    b.setMax(100);
    b.setMin(0);
    b.setOrientation(0);
    b.setScrolling(0);
    b.setShowText(false);
    b.setValue(0);
}

TableauFixe calendrier(const char* nom, Surface surface)
{
    TableauFixe t;
    t.nom = nom;
    t.surface = surface;
    t.fabrique = fabriqueavec<ocx::MonthView>([](forms::ControlArray<ocx::MonthView>& a) {
        // The tag is looked up through the array at each click, so a script can change it without
        // the handler being connected again.
        a.on(&ocx::MonthView::onDateClick, [&a](int i) { evenements::tirer(a[i].tag()); });
    });
    return t;
}

TableauFixe selecteur(const char* nom, Surface surface)
{
    TableauFixe t;
    t.nom = nom;
    t.surface = surface;
    t.fabrique = fabriqueavec<ocx::DTPicker>([](forms::ControlArray<ocx::DTPicker>& a) {
        a.on(&ocx::DTPicker::onClick, [&a](int i) { evenements::tirer(a[i].tag()); });
    });
    // `surface` is captured by value since the design outlives this call. The size is already in
    // pixels, 110 by 22, and must not go through `px`.
    t.conception = [surface](forms::Control& c) {
        c.move(0, 0, 110, 22);
        if (surface == Surface::Feuille)
            c.setTag("");
    };
    return t;
}

} // namespace

void installervaleurs()
{
    for (int g : {genres::bbhorizontal, genres::bhorizontal, genres::bbvertivcal, genres::bvertivcal})
        installerfabrique(g, fabriqueupdown());
    installerconception(genres::bbhorizontal, taille(0, 0, 255, 855));
    installerconception(genres::bhorizontal, taille(0, 0, 255, 1575));
    installerconception(genres::bbvertivcal, taille(0, 0, 855, 255));
    installerconception(genres::bvertivcal, taille(0, 0, 855, 255));
    installerconception(genres::hscroll1, barre(9960, 2640, 1215, 135, 32767));
    installerconception(genres::hhscroll1, barre(4440, 4800, 1215, 135, 32767));
    installerconception(genres::vscroll1, barre(0, 1500, 135, 1215, 32765));
    installerconception(genres::vvscroll1, barre(6000, 4560, 135, 1215, 32765));
    installerfabrique(genres::slide, fabriqueslider());
    installerfabrique(genres::slidef, fabriqueslider());
    // Both kinds get the same design, 105 by 17 pixels with a range of 0 to 100 starting at 0; no
    // factory is installed for them here.
    for (int g : {genres::cpbar2, genres::cpbar})
        installerconception(g, concevoir<controls::XP_ProgressBar>(concevoirxp));
    installerfixe(calendrier("Vdate", Surface::Feuille));
    installerfixe(calendrier("FVdate", Surface::Fenetre));
    installerfixe(selecteur("DTPicker", Surface::Feuille));
    installerfixe(selecteur("FDTPicker", Surface::Fenetre));
    installerplagesxp();
}

} // namespace Vexo
