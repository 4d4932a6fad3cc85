// The system bar's pieces, the top bar's pieces and the desk's dialog
// panels: all in pixels.
#include "desk/frmvexo_disposition.h"

namespace Module1::disposition
{

// Must follow bureau(), whose width for panel 41 it passes on to the bar. The label is
// right-aligned by subtracting its own width from the bar's inner width.
void barresysteme_travers(Etapes& e)
{
    Place& barre = e["Barsys1"];
    barre.setWidth(e.pic(41).scaleWidth());
    Place& label = e.d("Label7", 1);
    label.setLeft(barre.scaleWidth() - label.width());
}

// Lays three images end to end from the left, scaled to the bar's height, the last taking the
// width left over. With a bar 40 high and 1000 wide, the first is 69 wide, the second starts at 69
// and is 20 wide, and the third starts at 89 and is 911 wide.
void barresysteme_pieces(Etapes& e)
{
    Place& barre = e["Barsys1"];
    const double bh = barre.height();
    Place &bout = e.d("Image4", 3), &etroite = e.d("Image2", 22), &longue = e.d("Image2", 21);
    bout.setHeight(bh);
    bout.setWidth(bh * 1.725);
    etroite.setLeft(bout.width());
    etroite.setHeight(bout.height());
    etroite.setWidth(bh * 0.5);
    longue.setHeight(bout.height());
    longue.setLeft(etroite.width() + etroite.left());
    Place& image = e.d("Image4", 30);
    image.setLeft(barre.width() - 24);
    e.d("Label7", 0).setLeft(image.left() - 296);
    longue.setWidth(barre.width() - longue.left());
    e.d("Image1", 26).setLeft(image.left() - 32);
}

// Panel 42 is the reference for the others, so panneauxparmode() must have set its top first.
void panneauxbureau(Etapes& e)
{
    const double sw = e.pic(41).scaleWidth();
    Place &p42 = e.pic(42), &p45 = e.pic(45), &p46 = e.pic(46), &p63 = e.pic(63), &p55 = e.pic(55),
          &p50 = e.pic(50);
    p45.setTop(p42.top());
    p45.setHeight(p42.height());
    p46.setTop(p42.top());
    p46.setHeight(p42.height());
    // Centres panel 63 on panel 42 whichever is taller: with 42 at top 100 and 300 high, a
    // 200-high panel lands at 150 and a 400-high one at 50.
    p63.setTop(p42.top() - double(divi(p63.height() - p42.height(), 2)));
    p55.setTop(p42.top());
    p55.setHeight(p42.height());
    // Only a panel that passes the desk's right edge is narrowed, to end 32 short of it. The text
    // pane is sized afterwards because it follows the final width.
    if (p55.left() + p55.width() > sw)
        p55.setWidth(sw - p55.left() - 32);
    Place& texte = e.d("TextCom", 0);
    texte.setWidth(p55.width() - texte.left() - 16);
    p50.setTop(p42.top());
    p50.setHeight(p42.height());
    e["Bvueicone"].setHeight(p45.height() - 32);
}

// Copies its end piece's size from Image4(3), so it must run after barresysteme_pieces().
void barrehaute_pieces(Etapes& e)
{
    const double bh = e["Barsys1"].height();
    Place &bout = e.d("Image4", 4), &etroite = e.d("Image2", 20), &longue = e.d("Image2", 24);
    Place& modele = e.d("Image4", 3);
    bout.setWidth(modele.width());
    bout.setHeight(modele.height());
    etroite.setLeft(bout.width());
    etroite.setHeight(modele.height());
    etroite.setWidth(bh * 0.5);
    longue.setHeight(bout.height());
    longue.setLeft(etroite.width() + etroite.left());
    e.d("Image4", 32).setLeft(e.pic(47).scaleWidth() - 24);
    longue.setWidth(e.pic(47).scaleWidth() - longue.left());
}

} // namespace Module1::disposition
