// The layout routine and its frame: the desk, the system bar's place, the
// backdrop, the desk panels' places per display mode, the rows of the
// editing frame and the work area. Every step reads the values that stand
// after the steps before it.
#include "desk/frmvexo_disposition.h"

#include "platform/text/numbers.h"

namespace Module1
{

using namespace disposition;

namespace
{

// Runs first because the bar, the icon view and the desk panels measure themselves against panel
// 41.
void bureau(Etapes& e)
{
    Place& p41 = e.pic(41);
    p41.setTop(0);
    p41.setLeft(0);
    p41.setWidth(double(e.W));
    p41.setHeight(double(e.H));
}

// Mode 0 puts the bar at the bottom (desk height 768, bar 40: top 728) and other modes at the top.
// Later mode 0 steps use this top as the height of the free area above the bar.
void barresysteme_place(Etapes& e)
{
    Place& barre = e["Barsys1"];
    const double sh = e.pic(41).scaleHeight();
    barre.setTop(e.mode == 0 ? sh - barre.height() : 0);
}

// Uses the full H, since zonedetravail() lowers it only later. The image is stretched to the
// backdrop's final size, so it comes last.
void fond(Etapes& e)
{
    Place& p43 = e.pic(43);
    p43.setTop(0);
    p43.setLeft(0);
    p43.setWidth(double(e.W));
    p43.setHeight(double(e.H - 440));
    e.d("Image2", 17).setWidth(p43.width());
    e.d("Image2", 17).setHeight(p43.height());
}

// The icon view takes the desk minus the bar: from 0 down to the bar's top in mode 0, from the
// bar's lower edge to the desk's bottom otherwise. The animation is only centred across here;
// panneauxparmode() sets its top.
void vueicones(Etapes& e)
{
    Place& barre = e["Barsys1"];
    barre.setVisible(true);
    e.d.devant.push_back("Barsys1");
    const double sw = e.pic(41).scaleWidth(), sh = e.pic(41).scaleHeight(), bh = barre.height();
    Place& vue = e["ListView1"];
    vue.setTop(e.mode == 0 ? 0 : bh);
    vue.setHeight(e.mode == 0 ? barre.top() : sh - bh);
    vue.setWidth(sw);
    Place& animation = e["Animat1"];
    animation.setLeft(double(divi(sw - animation.width(), 2)));
}

// Steps 21 to 29 (and 30 to 34 in mode 0): the side-bar menu, the desk-list
// and client-mode panels, the busy animation and the top bar.
void panneauxparmode(Etapes& e)
{
    const double sw = e.pic(41).scaleWidth(), sh = e.pic(41).scaleHeight();
    Place& barre = e["Barsys1"];
    const double bh = barre.height();
    Place &p57 = e.pic(57), &p42 = e.pic(42), &p48 = e.pic(48), &p47 = e.pic(47);
    Place& animation = e["Animat1"];
    Place& label = e.d("Label7", 2);
    // With the bar at the top, panels are centred in the height below it and then moved down by
    // the bar's height. Desk 768, bar 40, panel 328: 400 div 2 + 40 = 240.
    if (e.mode != 0) {
        p57.setTop(bh);
        p57.setLeft(sw - 220);
        p42.setTop(double(divi(sh - bh - p42.height(), 2) + bh));
        p48.setTop(double(divi(sh - bh - p48.height(), 2) + bh));
        p48.setLeft(double(divi(sw - p48.width(), 2)));
        const double milieu = double(divi(sh - bh - animation.height(), 2));
        // Mode 1 counts from the bar's lower edge, other non-zero modes from the desk's top; both
        // then go up by 32.
        animation.setTop(e.mode == 1 ? milieu + bh - 32 : milieu - 32);
        p47.setWidth(double(e.W));
        p47.setTop(0);
        label.setLeft(p47.scaleWidth() - label.width());
        return;
    }
    // In mode 0 the bar's top already is the free height, so centring needs no offset.
    // barresysteme_place() must have run.
    p57.setTop(0);
    p57.setLeft(sw - 220);
    animation.setTop(double(divi(barre.top() - animation.height(), 2) - 32));
    p42.setTop(double(divi(barre.top() - p42.height(), 2)));
    p48.setTop(double(divi(barre.top() - p48.height(), 2)));
    p48.setLeft(double(divi(sw - p48.width(), 2)));
    p47.setWidth(double(e.W));
    label.setLeft(p47.scaleWidth() - label.width());
    p47.setTop(0);
    e.d("Image4", 4).setVisible(false);
    e.d("Image4", 31).setVisible(true);
    e.d("Image2", 24).setVisible(false);
    e.d("Image2", 20).setVisible(false);
    e.d("Label2", 42).setVisible(true);
}

// Steps 35 to 40: the bands and the rows of the editing frame.
void rangees(Etapes& e)
{
    Place &bande = e.d("Shape2", 0), &haut = e.d("Shape2", 1);
    // Non-zero modes move the rows to fixed heights. Mode 0 keeps the tops the places already hold
    // and only stretches the band down to the window's bottom.
    if (e.mode != 0) {
        bande.setTop(480);
        bande.setHeight(double(e.H) - e.pic(47).height());
        haut.setTop(480);
        e["Onglet"].setTop(1120);
        e["Onglet1"].setTop(1120);
        e["Onglet3"].setTop(1120);
        e["Toolbar4"].setTop(1180);
        e["Toolbar9"].setTop(640);
        e["TabStrip2"].setTop(1820);
        // Both ends get the same Y, which keeps these lines level.
        for (auto [n, y] : {std::pair{44, 1580}, {40, 1110}, {115, 1110}}) {
            e.ligne(n).setY1(y);
            e.ligne(n).setY2(y);
        }
        e.ligne(114).setY1(600);
        e.btn17(47).setTop(620);
        e.pic(33).setTop(580);
        e["Bar1"].setTop(720);
        e["Animat2"].setTop(680);
        e.pic(23).setTop(600);
    } else {
        bande.setHeight(double(e.H) - bande.top());
    }
    haut.setWidth(double(e.W));
    e.ligne(115).setX2(double(e.W));
}

// Steps 41 to 51: the work area, the group anchored to the right edge, the
// work-area record and two rules.
ZoneTravail zonedetravail(Etapes& e, double hauteurinterieure)
{
    // The change is made in the shared Etapes, so later stretches such as notes() see the lowered
    // H, while the steps before this one worked with the full height.
    if (e.mode == 0)
        e.H -= 480;
    // Margins are 790 on the left, 180 on the right and 130 below. In mode 0 with W 15000 and H
    // 12000, H becomes 11520 and the area is 14030 wide and 10350 high.
    Place& p0 = e.pic(0);
    p0.setLeft(790);
    p0.setTop(e.mode == 0 ? 1040 : e.pic(47).height() + 1040);
    p0.setWidth(double(e.W - 970));
    p0.setHeight(double(e.H) - p0.top() - 130);

    Place& retour = e.btn17(47);
    retour.setLeft(double(e.W - 480));
    // A visible button pushes the group left to make room: Animat2 stands at W - 1700 beside it
    // and at W - 1220 without it. The button's visibility must therefore be settled before the
    // layout runs; piecesdumode() hides it in non-zero modes.
    if (retour.visible()) {
        e["Animat2"].setLeft(retour.left() - 1220);
        e["Bar1"].setLeft(retour.left() - 1840);
        e.pic(33).setLeft(retour.left() - e.pic(33).width());
    } else {
        e["Animat2"].setLeft(double(e.W - 1220));
        e["Bar1"].setLeft(double(e.W - 1840));
        e.pic(33).setLeft(double(e.W) - e.pic(33).width() - 160);
    }

    ZoneTravail zone;
    zone.gauche = long(numtext::roundHalfEven(p0.left()));
    zone.haut = long(numtext::roundHalfEven(p0.top()));
    zone.largeur = long(numtext::roundHalfEven(p0.width()));
    zone.hauteur = long(numtext::roundHalfEven(p0.height()));
    e.ligne(28).setY2(p0.height());
    // Takes the window's inner height as passed in, not e.H, which is 480 less in mode 0 by now.
    e.ligne(114).setY2(hauteurinterieure);
    return zone;
}

} // namespace

// Only non-zero modes change visibility here; mode 0 leaves the flags as they stand and just
// places the image row.
void piecesdumode(Disposition& d, int mode)
{
    if (mode != 0) {
        d("Image4", 3).setVisible(false);
        d("Image4", 4).setVisible(false);
        d("Image4", 29).setVisible(true);
        d("Image4", 31).setVisible(true);
        for (int n : {21, 22, 20, 24})
            d("Image2", n).setVisible(false);
        d("btoolbar17", 47).setVisible(false);
        d("Label2", 42).setVisible(true);
    }
    // Sixteen images stand 38 apart, so number 25 ends up at 84 + 570 = 654 in mode 0 and at 618
    // in the others.
    const double debut = mode == 0 ? 84 : 48;
    for (int i = 10; i <= 25; ++i)
        d("Image1", i).setLeft(debut + 38 * (i - 10));
}

// Runs the stretches in a fixed order on one shared Etapes, because each reads places set by
// earlier ones. Returns the work area as rounded whole numbers.
ZoneTravail disposer(Disposition& d, const EntreesDisposition& entrees)
{
    // The optional callback runs before the sizes are read and before any place is moved.
    if (entrees.ceder)
        entrees.ceder();
    Etapes e{d, entrees.mode, long(numtext::roundHalfEven(entrees.largeur)),
             long(numtext::roundHalfEven(entrees.hauteur)), entrees.twipsParPixel};

    bureau(e);
    barresysteme_travers(e);
    barresysteme_place(e);
    fond(e);
    barresysteme_pieces(e);
    vueicones(e);
    panneauxparmode(e);
    panneauxbureau(e);
    barrehaute_pieces(e);
    rangees(e);
    // Everything below is measured from the work area, so it has to be placed first.
    const ZoneTravail zone = zonedetravail(e, entrees.hauteur);

    colonnedroite(e);
    editeur_travers(e);
    ongletsprincipaux(e);
    editeur_hauteur(e);
    panneauxediteur(e);
    commentairescalculnotes(e);
    pagesediteur(e);
    utilitaires(e);
    // Without a caller's own preparation, placerfichemot() is used, so documentation() always
    // receives something it can call.
    documentation(e, entrees.preparerfichemot ? entrees.preparerfichemot : placerfichemot);
    concepteur(e);
    hoteetvideo(e);
    notes(e);
    return zone;
}

} // namespace Module1
