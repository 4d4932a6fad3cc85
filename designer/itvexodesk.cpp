/*
 * Previews a desktop with a bar along the bottom and a menu panel that opens above it. The
 * pictures are painted in code, and the control's own surface is filled with a key colour that is
 * masked out, leaving the panels visible. A change of height or colour runs the layout again,
 * while a click on the start button opens or closes the panel. Both paths end by refreshing the
 * mask, which has to follow the panels.
 */
#include "designer/itvexodesk.h"

#include "platform/forms/application.h"
#include "platform/gdi/formes.h"

#include <QLinearGradient>
#include <QPainter>

namespace designer
{

namespace
{

// The colour the control's own picture is filled with: masked out.
constexpr gdi::Couleur cle = 0xFF00FF;

// Fills the rectangle with a vertical gradient, from the first colour at the top to the second at
// the bottom.
void degrade(QPainter& p, QRect r, QColor haut, QColor bas)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, haut);
    g.setColorAt(1, bas);
    p.fillRect(r, g);
}

} // namespace

// Paints one piece of the bar on a shared gradient, so that the pieces join without a visible
// seam. The number runs from 0 to 3, and any other gives a null image. Piece 2 is the bare
// background, which the control stretches between the separator and the right end.
QImage imagebarrebureau(int piece)
{
    const QSize tailles[4] = {{69, 40}, {20, 40}, {16, 40}, {30, 40}};
    if (piece < 0 || piece > 3)
        return {};
    QImage image(tailles[piece], QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor haut(0x3C, 0x4A, 0x5E), bas(0x1E, 0x26, 0x33);
    degrade(p, image.rect(), haut, bas);
    p.setPen(QColor(0x5A, 0x6B, 0x82));
    p.drawLine(0, 0, image.width(), 0);
    switch (piece) {
    case 0: { // the start button: a round green knob and its rim
        QRadialGradient g(QPointF(24, 16), 18);
        g.setColorAt(0, QColor(0x8F, 0xE0, 0x7A));
        g.setColorAt(1, QColor(0x2E, 0x8B, 0x3A));
        p.setBrush(g);
        p.setPen(QPen(QColor(0x1B, 0x55, 0x23), 1.5));
        p.drawEllipse(QRectF(14, 5, 30, 30));
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree. Starting at 120 and turning 300 degrees leaves
        // a gap at the top, from 60 to 120, where the upright line goes.
        p.drawArc(QRectF(21, 12, 16, 16), 120 * 16, 300 * 16);
        p.drawLine(QPointF(29, 10), QPointF(29, 19));
        break;
    }
    case 1: // the separator: a groove
        p.setPen(QColor(0x12, 0x17, 0x1F));
        p.drawLine(9, 6, 9, 34);
        p.setPen(QColor(0x58, 0x66, 0x7A));
        p.drawLine(10, 6, 10, 34);
        break;
    case 3: // the right end: a small clock face
        p.setPen(QPen(QColor(0xC8, 0xD2, 0xDE), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(7, 12, 16, 16));
        p.drawLine(QPointF(15, 20), QPointF(15, 15));
        p.drawLine(QPointF(15, 20), QPointF(19, 20));
        break;
    default:
        break;
    }
    return image;
}

ITVexoDesk::ITVexoDesk(forms::Conteneur& conteneur, std::string nom, int index)
    : ControleUtilisateur(conteneur, std::move(nom), index), Barsys1(*this, "Barsys1"),
      Image18(Barsys1, "Image18"), Image19(Barsys1, "Image19"), Image20(Barsys1, "Image20"),
      Image22(Barsys1, "Image22"), Picture3(*this, "Picture3"), Titsys1(Picture3, "Titsys1"),
      Bbureau2(Picture3, "Bbureau2")
{
}

void ITVexoDesk::initialiser()
{
    // The pieces are created once only, the two containers ahead of what they hold; a later call
    // just puts the settings below back to their start values.
    if (!construit_) {
        construit_ = true;
        for (forms::Control* c : std::initializer_list<forms::Control*>{
                 &Picture3, &Barsys1, &Image18, &Image19, &Image20, &Image22, &Titsys1, &Bbureau2})
            c->creer();
        // The list's own scroll bar and edit box: without them it lays out
        // no rows and draws no entry.
        Bbureau2.creerInterieur();
    }
    hmenu_ = 160;
    fond_ = 0;
    for (forms::PictureBox* b : {&Barsys1, &Picture3}) {
        b->setScaleMode(forms::ScaleMode::Pixels);
        b->setBorderStyle(0);
    }
    Barsys1.setBackColor(0);
    Barsys1.move(0, 392, 881, 40);
    Image18.setPicture(imagebarrebureau(0));
    Image19.setPicture(imagebarrebureau(1));
    Image22.setPicture(imagebarrebureau(2));
    // Lets the 16 pixel background picture fill whatever width the layout gives it.
    Image22.setStretch(true);
    Image20.setPicture(imagebarrebureau(3));
    Image18.move(0, 0, 69, 40);
    Image19.move(64, 0, 20, 40);
    Image22.move(80, 0, 776, 40);
    Image20.move(848, 0, 30, 40);
    // Front to back: the start button, the separator, the background, the end.
    for (forms::Control* c : {&Image20, &Image22, &Image19, &Image18})
        c->zorder(0);
    Image18.onClick = [this] { Image18_Click(); };
    Picture3.setBackColor(0xFFC0C0);
    Picture3.move(0, 8, 258, 428);
    // The panel starts closed; Image18_Click() opens it.
    Picture3.setVisible(false);
    Titsys1.move(0, 0, 258, 25);
    Titsys1.setEnabled(false);
    Titsys1.setCaption("");
    Titsys1.setColor(0xFF8080);
    Titsys1.setMouseOnColor(0xFF8080);
    Titsys1.setForeColor(0);
    Bbureau2.move(4, 34, 250, 114);
    Bbureau2.setBorderstyle(0);
    Bbureau2.setBackNormal(0xFFC0C0);
    Bbureau2.setBackSelected(0xFF8080);
    Bbureau2.setAppearance(0);
    Bbureau2.font().setName("Arial");
    Bbureau2.font().setSize(9.75);
    Bbureau2.font().setBold(true);
    Bbureau2.setFontNormal(0);
    Bbureau2.setFontSelected(0);
    Bbureau2.setBackSelectedG1(0xFF8080);
    Bbureau2.setBackSelectedG2(0xFFC0C0);
    Bbureau2.setBoxBorder(0x404040);
    Bbureau2.setFocus(false);
    Bbureau2.setWordWrap(false);
    Bbureau2.setItemHeightAuto(false);
    Bbureau2.setitemHeight(38);
    Bbureau2.setItemOffset(10);
    Bbureau2.setItemTextLeft(40);
    Bbureau2.setSelectModeStyle(3);
    // The bar goes in front of the panel, which can reach down behind it when the control is too
    // low for both.
    Barsys1.zorder(0);
    setCouleurMasque(cle);
}

// Stores the height as given, even a negative one, which the layout then ignores.
void ITVexoDesk::setHmenu(int32_t v)
{
    hmenu_ = v;
    disposerbureau();
    proprieteModifiee();
}

void ITVexoDesk::setBackColor(gdi::Couleur c)
{
    fond_ = c;
    disposerbureau();
    proprieteModifiee();
}

void ITVexoDesk::disposerbureau()
{
    // Before the pieces exist a let only stores its value.
    if (!construit_)
        return;
    // The control's own picture is all key colour: only its panels show.
    const int W = largeurPx(), H = hauteurPx();
    if (dc().valide())
        gdi::FillRect(dc(), gdi::Rect{0, 0, W, H}, gdi::CreateSolidBrush(cle));
    // The order counts: the bar's width places the right end, and the right end's position gives
    // the background its width. At 1000 wide, Image20 goes to 970 and Image22 gets 970 - 80 = 890.
    Barsys1.setWidth(float(W));
    Barsys1.setTop(float(H) - Barsys1.height());
    Image20.setLeft(Barsys1.width() - Image20.width());
    const float fond = Image20.left() - Image22.left();
    // On a control too narrow for the pieces the background keeps its last width.
    if (fond > 0)
        Image22.setWidth(fond);
    if (hmenu_ >= 0)
        Picture3.setHeight(float(hmenu_));
    // The 40 is the list's top at 34 plus 6 left free below it: a panel of 160 gives a list of
    // 120. A panel under 40 leaves the list's height alone.
    if (Picture3.height() - 40 >= 0)
        Bbureau2.setHeight(Picture3.height() - 40);
    // The panel stands on the bar but never starts above the control. With the bar at 392, a
    // height of 160 puts it at 232, and one of 500 at 0.
    Picture3.setTop(std::max(0.0f, Barsys1.top() - Picture3.height()));
    // The mask follows the panels where they now stand.
    afficher();
}

void ITVexoDesk::Image18_Click()
{
    if (Picture3.visible()) {
        Picture3.setVisible(false);
        // The mask is refreshed after the visibility changes and before onPanneau runs, so the
        // handler finds the outline up to date.
        afficher();
        if (onPanneau)
            onPanneau();
        return;
    }
    // The icon source is optional; without one the list gets a null image list.
    Bbureau2.SetImageList(icones ? icones() : nullptr);
    // The entries are added at each opening, so the earlier ones have to go first.
    Bbureau2.Clear();
    Bbureau2.AddItem("Menu example 1", 6, 6);
    Bbureau2.AddItem("Menu example 2", 13, 13);
    Bbureau2.AddItem("Menu example 3", 14, 14);
    Picture3.setVisible(true);
    afficher();
    if (onPanneau)
        onPanneau();
}

} // namespace designer
