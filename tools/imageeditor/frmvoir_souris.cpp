// The canvas's mouse: the press, the moves and the release, by the tool in
// use. The press takes the undo copy of every tool that draws; the release
// draws the shape or applies the effect, copies the canvas into buffer 1
// and arms the tool again. The magnifier's square paints single pixels.
#include "tools/imageeditor/frmvoir.h"

#include "desk/etatoutils.h"
#include "platform/forms/ecran.h"
#include "platform/gdi/blits.h"
#include "platform/gdi/formes.h"
#include "platform/text/numbers.h"
#include "tools/imageeditor/degrades.h"
#include "tools/imageeditor/effets.h"
#include "tools/imageeditor/mainlevee.h"
#include "tools/imageeditor/objets.h"
#include "tools/imageeditor/remplissage.h"
#include "tools/imageeditor/trace.h"

#include <QWidget>

#include <cmath>

namespace Module1
{

namespace
{

// These tools drag a rectangular band shown by Shape. A tool added here also needs its case in
// Picimage_MouseMoveOutil and Picimage_MouseUp, which switch on the same numbers; the line tools 5
// and 14 stay out because they drag Linedr.
bool bandeoutil(int16_t outil)
{
    return outil == 3 || outil == 4 || outil == 13 || (outil >= 17 && outil <= 20);
}

} // namespace

// The gradient, frame or grid tool over the rectangle from the anchor.
void Frmvoir::appliquerzone(float a, float b)
{
    // The drawing goes straight into the canvas's image, hence the explicit refresh below and then
    // copierdib1 to bring buffer 1 level. a and b are extents less one, so a picture 640 wide is
    // covered with a = 639.
    QImage& toile = Picimage.hDC().bitmap().image();
    forms::Screen::setMousePointer(13);
    if (outil == 17)
        tracerdegrade(toile, xdepart, ydepart, a, b,
                      Degrade{gdi::Couleur(degrade1), gdi::Couleur(degrade2), effet, parameffet,
                              gdi::Couleur(couleur1), gdi::Couleur(couleur2)});
    else if (outil == 19)
        tracerencadrement(toile, xdepart, ydepart, a, b, effet, parameffet);
    else
        tracergrille(toile, xdepart, ydepart, a, b, effet, parameffet, tailleoutil);
    forms::Screen::setMousePointer(0);
    Linedr.setVisible(false);
    Picimage.refresh();
    copierdib1();
    // 1 means armed and idle, 0 means a drag is under way. The release tests this value, so a zone
    // already applied by the press is not applied again.
    outilarme = 1;
    Shape.setVisible(false);
}

// The lens's corner at the pointer, kept inside the picture.
void Frmvoir::placerloupe(float x, float y)
{
    // The size comes from Shape, the frame that stands for the lens during a drag. placerobjet
    // holds the corner so that the whole square fits: at x = 630 with a width of 40 in a picture
    // of 640, it gives 600.
    const int32_t l = arrondi(Shape.width()), h = arrondi(Shape.height());
    xdepart = placerobjet(x, l, largeurdib1());
    ydepart = placerobjet(y, h, hauteurdib1());
    // The magnified view is hidden while the frame moves; the release shows it again with fresh
    // content.
    Picture4.setVisible(false);
    Picture4.move(float(xdepart), float(ydepart));
    Shape.setVisible(true);
}

void Frmvoir::Picimage_MouseDown(int bouton, float x, float y)
{
    const gdi::Dc dc = Picimage.hDC();
    // The button is a bit mask. The middle button (4) sets neither flag, so the tools below must
    // cope with both being false.
    const bool gauche = bouton & 1, droit = bouton & 2;
    if (outil == 2) {
        // The undo copy comes before any paint. When it cannot be taken the press ends here with
        // the picture untouched, and the same guard stands before each drawing branch below.
        if (!memoannul1())
            return;
        if (gauche || droit)
            remplir(dc, x, y, gauche ? Picselected.backColor() : Label1.backColor());
        Picimage.refresh();
        copierdib1();
    } else if (bandeoutil(outil)) {
        // A right press with the gradient, frame or grid covers the whole picture at once, without
        // a band. Tool 18 is left out: its right press starts a band like the left one, and the
        // release decides to take the whole picture.
        if (droit && (outil == 17 || outil == 19 || outil == 20)) {
            if (!memoannul1())
                return;
            Shape.setVisible(false);
            xdepart = ydepart = 0;
            // Left at 1 so that the release that follows skips its own appliquerzone; otherwise
            // the zone would be drawn twice.
            outilarme = 1;
            appliquerzone(float(largeurdib1() - 1), float(hauteurdib1() - 1));
            return;
        }
        if (!memoannul1())
            return;
        // The ellipse grows around its anchor, the other bands from a corner. A press at x = 50
        // therefore puts the starting 10 by 10 frame at 45 for tool 3 and at 50 for the rest.
        const float d = outil == 3 ? 5 : 0;
        Shape.move(float(arrondi(x - d)), float(arrondi(y - d)), 10, 10);
        xdepart = arrondi(x);
        ydepart = arrondi(y);
        outilarme = 0;
        Shape.setVisible(true);
    } else if (outil == 5 || outil == 14) {
        if (!memoannul1())
            return;
        // The line starts with both ends at the press; moves shift only the second end, so the
        // first one is the anchor.
        Linedr.setX1(x);
        Linedr.setY1(y);
        Linedr.setX2(x);
        Linedr.setY2(y);
        Linedr.setVisible(true);
        outilarme = 0;
    } else if (outil == 6) {
        // Picking a colour leaves the picture alone, so no undo copy is taken. Each colour is
        // stored twice, in its variable and in its swatch, and the fill tool reads the swatch: the
        // two must change together.
        if (const auto c = couleurau(dc, x, y)) {
            if (gauche) {
                couleur1 = int32_t(*c);
                Picselected.setBackColor(*c);
            } else if (droit) {
                couleur2 = int32_t(*c);
                Label1.setBackColor(*c);
            }
        }
    } else if (outil == 7 || outil == 8 || outil == 9 || outil == 11) {
        if (!memoannul1())
            return;
        xdepart = arrondi(x);
        ydepart = arrondi(y);
        // Tool 7 draws on moves by looking at the buttons alone. The other three ignore moves
        // while outilarme is 1, so they need it cleared here.
        if (outil != 7)
            outilarme = 0;
        // The press itself leaves a mark, so a click without a move still paints. Tool 11 matches
        // no branch here: it works on the colours already on the canvas, through etalerpoint
        // below, whichever button is down.
        auto marque = [&](int32_t couleur) {
            const Plume p = plume(gdi::Couleur(couleur));
            if (outil == 7)
                tracerpoint(dc, x, y, p);
            else if (outil == 8)
                brosser(dc, xdepart, ydepart, p);
            else if (outil == 9)
                pulveriser(dc, xdepart, ydepart, p, epaisseur, tirage);
        };
        if (gauche)
            marque(couleur1);
        if (droit)
            marque(couleur2);
        if (outil == 11)
            etalerpoint(dc, x, y, epaisseur, modedessin);
        // Only the canvas is up to date during a stroke. Buffer 1 receives it at the release,
        // which makes the whole stroke a single undo step with the copy taken above.
        Picimage.refresh();
    } else if (outil == 15) {
        if (gauche) {
            // A press on the exact corner where the object already stands changes nothing, and
            // neither does one during a drag.
            if (outilarme != 1 || (x == float(xdepart) && y == float(ydepart)))
                return;
            outilarme = 0;
            xdepart = placerobjet(x, dib3.largeur(), largeurdib1());
            ydepart = placerobjet(y, dib3.hauteur(), hauteurdib1());
        } else if (dib3.existe()) {
            // The stamp lands at the corner kept from the last left drag, not under the pointer.
            // Pixels of couleurtransparente are skipped, and outilarme is unchanged, so the object
            // can be stamped again.
            if (!memoannul1())
                return;
            const gdi::Dc objet = gdi::Dc::surBitmap(gdi::Bitmap::depuisImage(dib3.image()));
            gdi::TransparentBlt(dc, xdepart, ydepart, dib3.largeur(), dib3.hauteur(), objet, 0, 0,
                                dib3.largeur(), dib3.hauteur(), gdi::Couleur(couleurtransparente));
            Picimage.refresh();
            copierdib1();
        }
    } else if (outil == 16) {
        if (droit) {
            // Pixels painted through the lens are on the canvas only; they are copied into buffer
            // 1 before the tool is stopped.
            Picimage.refresh();
            copierdib1();
            arretoutil();
        } else if (!(x == float(xdepart) && y == float(ydepart))) {
            placerloupe(x, y);
        }
    }
    etatachange();
}

// Only the segment's box, its pen's width around it, is painted again: a
// stroke on a large picture repaints neither the rest of the view nor the
// scroll bars over it.
void Frmvoir::montrersegment(float x1, float y1, float x2, float y2)
{
    QWidget* vue = Picimage.widgetHote();
    // Without a host widget there is no region to invalidate, so the whole canvas is refreshed
    // instead.
    if (!vue) {
        Picimage.refresh();
        return;
    }
    vue->update(zoneligne(x1, y1, x2, y2, epaisseur));
}

void Frmvoir::Picimage_MouseMoveOutil(int bouton, float x, float y)
{
    const gdi::Dc dc = Picimage.hDC();
    const bool gauche = bouton & 1, droit = bouton & 2;
    // xdepart and ydepart change meaning with the tool: fixed anchor for the bands, last point for
    // the strokes, top-left corner for the object and the lens.
    const bool ailleurs = x != float(xdepart) || y != float(ydepart);
    switch (outil) {
    case 3:
        if (outilarme == 1)
            return;
        // The anchor is the centre: with the anchor at 50 and the pointer at 60, d is 10, the left
        // edge 40 and the width 20. On an axis where the pointer is level with the anchor, the
        // frame keeps its last size.
        if (x != float(xdepart)) {
            const float d = std::abs(x - float(xdepart));
            Shape.setLeft(float(xdepart) - d);
            Shape.setWidth(2 * d);
        }
        if (y != float(ydepart)) {
            const float d = std::abs(y - float(ydepart));
            Shape.setTop(float(ydepart) - d);
            Shape.setHeight(2 * d);
        }
        return;
    case 4:
    case 13:
    case 17:
    case 18:
    case 19:
    case 20:
        if (outilarme == 1)
            return;
        // The anchor is a corner and the drag may go either way: from 50 to 20 gives a left edge
        // of 20 and a width of 30. The anchor itself is put right only at the release, by
        // preparer.
        if (x != float(xdepart)) {
            Shape.setLeft(std::min(x, float(xdepart)));
            Shape.setWidth(std::abs(x - float(xdepart)));
        }
        if (y != float(ydepart)) {
            Shape.setTop(std::min(y, float(ydepart)));
            Shape.setHeight(std::abs(y - float(ydepart)));
        }
        return;
    case 5:
    case 14:
        if (outilarme == 0) {
            Linedr.setX2(x);
            Linedr.setY2(y);
        }
        return;
    case 7:
        if (ailleurs && (gauche || droit)) {
            tracerligne(dc, float(xdepart), float(ydepart), x, y,
                        plume(gdi::Couleur(gauche ? couleur1 : couleur2)));
            montrersegment(float(xdepart), float(ydepart), x, y);
        }
        // Updated even with no button down, so the next segment starts from the latest pointer
        // position rather than from the end of an older stroke.
        xdepart = arrondi(x);
        ydepart = arrondi(y);
        return;
    case 8:
    case 9:
    case 11:
        if (outilarme == 1 || !ailleurs)
            return;
        if (outil == 11)
            etalerpoint(dc, x, y, epaisseur, modedessin);
        else if (gauche || droit) {
            const Plume p = plume(gdi::Couleur(gauche ? couleur1 : couleur2));
            if (outil == 8)
                brosser(dc, xdepart, ydepart, p);
            else
                pulveriser(dc, arrondi(x), arrondi(y), p, epaisseur, tirage);
        }
        Picimage.refresh();
        xdepart = arrondi(x);
        ydepart = arrondi(y);
        return;
    case 15:
        if (outilarme == 1 || !ailleurs || !gauche)
            return;
        xdepart = placerobjet(x, dib3.largeur(), largeurdib1());
        ydepart = placerobjet(y, dib3.hauteur(), hauteurdib1());
        Shape.move(float(xdepart), float(ydepart));
        return;
    case 16:
        // Unlike the object, the lens does not look at outilarme: the left button alone decides
        // whether it follows the pointer.
        if (!ailleurs || !gauche)
            return;
        placerloupe(x, y);
        Shape.move(float(xdepart), float(ydepart));
        return;
    default:
        return;
    }
}

// The closing step of the band tools.
void Frmvoir::finbande()
{
    Picimage.refresh();
    copierdib1();
    Shape.setVisible(false);
    outilarme = 1;
    // The anchor and the frame go back to a neutral 10 by 10 square at 5, 5. Callers must have
    // finished with both before calling this.
    xdepart = ydepart = 5;
    Shape.move(5, 5, 10, 10);
}

void Frmvoir::Picimage_MouseUp(int bouton, float x, float y)
{
    const gdi::Dc dc = Picimage.hDC();
    const bool gauche = bouton & 1;
    // The dragged rectangle: the corner and the width and height less one.
    float largeur = 0, hauteur = 0;
    auto preparer = [&] {
        // The sizes are measured before the anchor moves, as they depend on its old place. Pressed
        // at 50 and released at 20: the width is 30, xdepart becomes 20, and the width less one,
        // 29, covers columns 20 to 49.
        largeur = std::abs(x - float(xdepart));
        hauteur = std::abs(y - float(ydepart));
        if (x < float(xdepart))
            xdepart = arrondi(x);
        if (y < float(ydepart))
            ydepart = arrondi(y);
        largeur -= 1;
        hauteur -= 1;
    };
    switch (outil) {
    case 3: {
        // A band of no width has no aspect: nothing is drawn and the tool stops.
        if (Shape.width() <= 0) {
            // finbande sets outilarme back to 1 but leaves the tool number alone, so the tool is
            // cleared separately.
            finbande();
            outil = 0;
            break;
        }
        // The ellipse follows the frame as last shown, not the release point, and is read before
        // finbande resets Shape.
        const Bande b{Shape.left(), Shape.top(), Shape.width(), Shape.height()};
        const QPoint centre =
            tracerellipse(dc, b, plume(gdi::Couleur(couleur1)),
                          remplissage == -1 ? std::optional(gdi::Couleur(couleur2)) : std::nullopt);
        xdepart = centre.x();
        ydepart = centre.y();
        finbande();
        break;
    }
    case 4:
    case 13:
        preparer();
        // The plain rectangle is filled with the second colour only when remplissage is -1. The
        // rounded one ignores remplissage and passes on whether the left button was used.
        if (outil == 4)
            tracerrectangle(dc, xdepart, ydepart, largeur, hauteur, plume(gdi::Couleur(couleur1)),
                            remplissage == -1 ? std::optional(gdi::Couleur(couleur2)) : std::nullopt);
        else
            tracerrectanglearrondi(dc, xdepart, ydepart, largeur, hauteur, rayoncoins,
                                   plume(gdi::Couleur(couleur1)), gauche);
        finbande();
        break;
    case 5:
    case 14:
        if (outil == 5) {
            tracerligne(dc, Linedr.x1(), Linedr.y1(), Linedr.x2(), Linedr.y2(),
                        plume(gdi::Couleur(gauche ? couleur1 : couleur2)));
        } else {
            // For the arc the button goes into the choice of the arc's geometry, while the pen
            // keeps the first colour; for the straight line the button chooses the colour.
            const Arc a = arcentre(Linedr.x1(), Linedr.y1(), Linedr.x2(), Linedr.y2(), gauche);
            tracerarc(dc, a.cx, a.cy, a.rx, a.ry, plume(gdi::Couleur(couleur1)), a.quart);
        }
        Linedr.setVisible(false);
        Picimage.refresh();
        copierdib1();
        outilarme = 1;
        break;
    case 7:
    case 8:
    case 9:
    case 11:
        outilarme = 1;
        Picimage.refresh();
        copierdib1();
        break;
    case 15:
        outilarme = 1;
        break;
    case 16: {
        Shape.setVisible(false);
        Picture4.move(float(xdepart), float(ydepart));
        Picture4.setVisible(true);
        peindreloupe();
        // Near the right or bottom edge only the view is pushed back inside: a lens 125 wide with
        // its corner at 600 in a picture of 640 is shown at 515. xdepart stays 600, because
        // Picture4_MouseDown counts its pixels from there.
        const float c = Picture4.width();
        if (float(xdepart) + c > float(largeurdib1()))
            Picture4.setLeft(float(largeurdib1()) - c);
        if (float(ydepart) + c > float(hauteurdib1()))
            Picture4.setTop(float(hauteurdib1()) - c);
        break;
    }
    case 17:
    case 19:
    case 20:
        if (outilarme != 1) {
            preparer();
            appliquerzone(largeur, hauteur);
        }
        Shape.setVisible(false);
        break;
    case 18: {
        preparer();
        const bool entier = bouton & 2;
        if (entier)
            xdepart = ydepart = 0;
        Shape.setVisible(false);
        forms::Screen::setMousePointer(13);
        // While the canvas shows buffer 1 as it stands, an effect on each
        // pixel alone goes from the buffer into a new one, which the canvas
        // then shows: neither is made 32-bit.
        QImage nouvelle;
        // montre fails when the canvas holds something buffer 1 lacks, such as a pixel set through
        // the lens. Working from the buffer would then lose it, so the effect runs on the canvas
        // instead, as it does for a dragged rectangle or when effetponctuel24 gives a null image.
        if (entier && dc.bitmap().montre(dib1.image()))
            nouvelle = effetponctuel24(dib1.image(), effet, Label1.backColor(), paseclaircir, pasassombrir);
        if (nouvelle.isNull()) {
            appliquereffet(dc.bitmap(), effet, xdepart, ydepart, largeur, hauteur, entier, Label1.backColor(),
                           paseclaircir, pasassombrir);
            forms::Screen::setMousePointer(0);
            finbande();
            break;
        }
        // Here the flow is reversed, from buffer 1 to the canvas. The assignment replaces the
        // image without writing into its old pixels, so an undo copy sharing them keeps the
        // earlier picture. The steps of finbande are repeated below without its copierdib1, since
        // the buffer is already current.
        dib1.image() = std::move(nouvelle);
        Picimage.paintPicture(dib1.image(), 0, 0);
        forms::Screen::setMousePointer(0);
        Picimage.refresh();
        etatachange();
        Shape.setVisible(false);
        outilarme = 1;
        xdepart = ydepart = 5;
        Shape.move(5, 5, 10, 10);
        break;
    }
    default:
        return;
    }
    etatachange();
}

// Left: the pixel under the pointer takes the first colour, on the canvas
// and magnified; other buttons take its colour as the first colour.
void Frmvoir::Picture4_MouseDown(int bouton, float x, float y)
{
    if (bouton & 1) {
        // One undo copy serves a whole series of lens pixels. The flag is set only after the copy
        // succeeds, so a failed one is tried again at the next press.
        if (!loupeannul_) {
            if (!memoannul1())
                return;
            loupeannul_ = true;
        }
        // Each picture pixel is a 5 by 5 cell in the lens. A press at 12, 7 falls in cell 2, 1;
        // with the corner at 40, 30 it paints pixel 42, 31 and fills the lens from 10, 5 up to but
        // not including 15, 10.
        const int px = int(std::floor(x / 5)), py = int(std::floor(y / 5));
        gdi::SetPixelV(Picimage.hDC(), xdepart + px, ydepart + py, gdi::Couleur(couleur1));
        gdi::FillRect(Picture4.hDC(), gdi::Rect{5 * px, 5 * py, 5 * px + 5, 5 * py + 5},
                      gdi::CreateSolidBrush(gdi::Couleur(couleur1)));
        Picimage.refresh();
        Picture4.refresh();
    } else if (const auto c = couleurau(Picture4.hDC(), x, y)) {
        couleur1 = int32_t(*c);
        Picselected.setBackColor(*c);
    }
    etatachange();
}

} // namespace Module1
