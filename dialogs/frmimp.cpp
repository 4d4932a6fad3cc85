/*
 * Sets up the preview window, loads it, and handles its closing. The load copies the caller's text
 * into Text1, sizes the picture boxes from the current printer's page, counts the pages, draws
 * page 1 into the hidden PicX and stretches that drawing into the five zoom boxes. It yields to
 * user input on the way, so the window may be asked to close, or be unloaded, in the middle. Two
 * flags cover this: occupe_ holds back page choices and printing, and enchargement_ turns a close
 * into a request that finchargement carries out at the end.
 */
#include "dialogs/frmimp.h"

#include "common/nompropre.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "start/globales.h"
#include "start/textes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace Module1
{

forms::Form* Frmimp::fenetreprincipale = nullptr;

namespace
{

constexpr float largeurfenetre = 12435;
constexpr int pointeurattente = 13; // arrow with hourglass

// Control types whose tab stop the load leaves alone.
constexpr std::string_view sanstabulation[] = {
    "WebBrowser", "Cadres", "ScriptControl", "Shape", "Label",       "Timer", "ImageList", "Toolbar",
    "Frame",      "Line",   "Image",         "Adodc", "ProgressBar", "Form",  "Menu",      "CommonDialog"};

// The grey tab under the close glyph, 220 x 32: rounded on its left.
QImage ongletgris()
{
    QImage image(220, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath forme;
    // The shape is larger than the image, reaching 240.5 across and 43.5 down against 220 by 32,
    // so its right and bottom edges are cut off and only the top left corner shows rounded. The
    // half pixel offsets centre the one-pixel outline on the pixel grid.
    forme.addRoundedRect(QRectF(0.5, 3.5, 240, 40), 9, 9);
    QLinearGradient degrade(0, 0, 0, 32);
    degrade.setColorAt(0, QColor(0xDC, 0xDC, 0xDC));
    degrade.setColorAt(1, QColor(0xEC, 0xEC, 0xEC));
    p.fillPath(forme, degrade);
    p.setPen(QColor(0xB8, 0xB8, 0xB8));
    p.drawPath(forme);
    return image;
}

} // namespace

Frmimp::Frmimp() : Form("Frmimp")
{
    onLoad = [this] { chargement(); };
    Image2_10.onClick = [this] { fermer(); };
    Image2_11.onClick = [this] { fermer(); };
    Label1.onClick = [this] { imprimetexte(); };
    CboPageNo.onClick = [this] { choisirpage(); };
    VScroll1.onChange = [this] { defiler(); };
    HScroll1.onChange = [this] { defiler(); };
    onUnload = [this](int&) {
        // The skin lasts from one load to the next unload; habillerliste makes a new one when the
        // window loads again.
        habillage.reset();
        forms::doEvents();
    };
}

Frmimp::~Frmimp() = default;

void Frmimp::concevoir()
{
    // Escape does what the close picture does.
    clavierboutons(*this, {}, [this] { Image2_10.onClick.raise(); });
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(0xFFFFFF);
    font().setName("Arial");
    font().setSize(8.25f);
    setWidth(largeurfenetre);

    Image4.setStretch(true);
    Image4.setPicture(imagebandeau());
    // Most of the band lies above the window: from -135 with a height of 240, only the lowest 105
    // twips show.
    Image4.move(0, -135, 11340, 240);

    Picture10.setBorderStyle(0);
    Picture10.setBackColor(0xFFFFFF);
    Picture10.move(11235, -40, 1185, 480);
    Image2_11.setStretch(true);
    Image2_11.setPicture(ongletgris());
    // 220 by 32 pixels at 15 twips each is 3300 by 480, so the tab is drawn unscaled, and
    // Picture10, 1185 wide, shows only its left part.
    Image2_11.move(0, 0, 3300, 480);
    Image2_10.setStretch(true);
    Image2_10.setPicture(imagefermer());
    Image2_10.move(720, 75, 420, 360);

    Label1.move(330, 615, 1980, 330);
    Label1.font().setName("Arial");
    Label1.font().setSize(8.25f);
    Label1.font().setBold(true);
    Label1.setColor(0xF0F0F0);
    Label1.setMouseOnColor(0xFAFAFA);
    Label1.setBackColor(0xEEEEEE);
    Label1.setbcouleur(0xC0C0C0);
    Label1.settforme(3);
    Label1.setForeColor(0x404040);

    CboPageNo.setStyle(2);
    CboPageNo.move(11505, 600, 700, 330);
    CboPageNo.setBackColor(0xFFFFFF);
    CboPageNo.setForeColor(0x000000);

    PicZ.setBorderStyle(0);
    PicZ.setBackColor(0xFFFFFF);
    PicZ.move(270, 1080, 11610, 3000);
    for (forms::PictureBox* p : {&PicX, &PicP, &Pic1, &Pic2, &Pic3, &Pic4, &Pic5}) {
        p->setBorderStyle(0);
        p->setBackColor(0xFFFFFF);
        p->move(0, 0);
    }
    VScroll1.move(12000, 1080, 180, 3000);
    HScroll1.move(270, 4080, 11655, 180);
    HScroll1.setVisible(false);
    Text1.setVisible(false);
}

forms::PictureBox& Frmimp::zoom(int n)
{
    std::array<forms::PictureBox*, 5> zooms{&Pic1, &Pic2, &Pic3, &Pic4, &Pic5};
    // Numbers outside 1 to 5 are brought to the nearest end, so 0 gives Pic1 and 9 gives Pic5.
    return *zooms[size_t(std::clamp(n, 1, 5) - 1)];
}

void Frmimp::placerfenetre()
{
    float gauche = 0, haut = 0, largeur = forms::Screen::width(), hauteur = forms::Screen::height();
    if (fenetreprincipale) {
        gauche = fenetreprincipale->left();
        haut = fenetreprincipale->top();
        largeur = fenetreprincipale->width();
        hauteur = fenetreprincipale->height();
    }
    // Half the spare width goes on the left: a main window 15360 wide leaves 15360 - 12435 = 2925,
    // so the preview starts 1462 twips in. A narrower main window gives a negative offset, and the
    // preview then sticks out on both sides.
    const long ecart = std::lround(largeur) - long(std::lround(width()));
    setLeft(gauche + float(ecart / 2));
    if (std::lround(hauteur) <= 14500) {
        setTop(haut + 640);
        // A main window 12000 high gives a preview of 10720; one of 16000 takes the other branch
        // and gives 8140. The floor of 2400 keeps some height under a very low main window.
        setHeight(std::max(hauteur - 1280, 2400.0f));
    } else {
        setTop(haut + 3400);
        setHeight(std::max(hauteur - 7860, 2400.0f));
    }
}

// Fills Text1, the copy that measuring, drawing and printing work from. A box in source takes
// precedence over textesource.
void Frmimp::copiersource()
{
    const bool element = oui == 8 || oui == 9;
    if (source) {
        Text1.setBackColor(element ? source->backColor() : 0xFFFFFF);
        Text1.setTextRTF(source->textRTF());
        return;
    }
    Text1.setBackColor(element ? fondsource : 0xFFFFFF);
    Text1.setTextRTF(textesource);
}

void Frmimp::chargement()
{
    // Both flags go up before the first yield, so that a click handled during the load cannot
    // start a page change, a print or an immediate close.
    occupe_ = true;
    enchargement_ = true;
    fermetureattendue_ = false;
    for (forms::Control* c : controls()) {
        const std::string_view type = c->typeName();
        if (std::find(std::begin(sanstabulation), std::end(sanstabulation), type) == std::end(sanstabulation))
            c->setTabStop(false);
    }
    placerfenetre();

    // The view fills the window down to 18 pixels above its bottom edge,
    // where the horizontal scroll bar stands when it is needed.
    constexpr int tpp = forms::TWIPS_PAR_PIXEL;
    // Worked in whole pixels. With 15 twips to the pixel, an inner height of 10720 rounds to 715
    // pixels; less 72 for the top of PicZ and 18 below, the view gets 625 pixels, or 9375 twips.
    // The horizontal bar, 3 pixels lower and 12 high, fits in those 18.
    const int hauteurvue = std::max(1, int(std::lround(scaleHeight() / tpp)) - int(PicZ.top() / tpp) - 18);
    PicZ.setHeight(float(hauteurvue * tpp));
    VScroll1.setHeight(PicZ.height());
    HScroll1.move(PicZ.left(), PicZ.top() + PicZ.height() + 3 * tpp, PicZ.width(), 180);

    forms::cederSiSaisie();
    Label1.setCaption(nompropre(texte(43)));
    forms::cederSiSaisie();
    arrondifenetre(*this, 12, 1, couleurbordure);
    for (forms::PictureBox* p : {&PicZ, &PicP, &PicX, &Pic1, &Pic2, &Pic3, &Pic4, &Pic5})
        p->setAutoSize(false);

    // The order matters from here on: the text must be copied before its pages are counted,
    // format_ must be read before the zooms are sized and the pages measured, and PicX must hold
    // page 1 before copiepage copies it.
    copiersource();
    DocWYSIWYG(Text1);
    format_ = impression::formatPage(impression::imprimanteCourante());
    dimensionnerzooms(format_.largeurImprimable, format_.hauteurImprimable);
    for (forms::PictureBox* p : {&PicZ, &PicP, &PicX, &Pic1, &Pic2, &Pic3, &Pic4, &Pic5}) {
        if (p != &PicZ && p != &PicP)
            p->setScaleMode(forms::ScaleMode::Pixels);
        p->setAutoRedraw(true);
        p->setFillStyle(1);
        p->setBackColor(0xFFFFFF);
        p->setFillColor(0xFFFFFF);
        p->setForeColor(0xFFFFFF);
    }
    PicZ.setScaleMode(forms::ScaleMode::Pixels);

    nbpages_ = PageCtnProc(PicX);
    CboPageNo.clear();
    for (int i = 1; i <= nbpages_; ++i)
        CboPageNo.addItem(std::to_string(i));
    // Should this raise the list's click, choisirpage returns at once because occupe_ is still
    // set.
    CboPageNo.setText(CboPageNo.list(0));
    FormPreviewPage(PicX, 1);

    for (int n = 1; n <= 5; ++n) {
        forms::cederSiSaisie();
        // The yield just above may have let the window be unloaded; nothing of it is touched after
        // that.
        if (!isLoaded())
            return;
        if (!copiepage(n)) {
            // A failed copy still goes through finchargement, otherwise the window would keep
            // refusing to close.
            forms::Screen::setMousePointer(0);
            finchargement();
            return;
        }
    }
    // The caller sets the hourglass before a modal show, which returns only when the preview
    // closes, so the pointer has to be put back here.
    forms::Screen::setMousePointer(0);
    PicZ.setVisible(true);
    PicP.setVisible(false);
    PicX.setVisible(false);
    masquage_ = false;
    // Level 2 is Pic2, which has the same size as PicX and so shows the page at its true size.
    niveauzoom_ = 2;
    affichezoom();
    forms::cederSiSaisie();
    habillerliste();
    finchargement();
    // Told last, with the flags already down, and not when the window has gone or is about to
    // close.
    if (sansplace_ && isLoaded() && !fermetureattendue_)
        signalerissue(impression::Issue::PasDePlace);
}

// A close asked while the load yielded takes effect once the load is over,
// when the window is in place.
void Frmimp::finchargement()
{
    occupe_ = false;
    enchargement_ = false;
    if (!fermetureattendue_)
        return;
    // The unload waits for the event loop, so it does not run inside the load handler. The life
    // token covers a window destroyed before the timer fires.
    QTimer::singleShot(0, [this, vie = jetonVie()] {
        if (!vie.expired() && isLoaded())
            unload();
    });
}

// Not after an unload that came while the load yielded.
void Frmimp::habillerliste()
{
    if (isLoaded())
        habillage = habillercombos(*this);
}

void Frmimp::fermer()
{
    // While loading, the close is only noted; finchargement acts on it.
    if (enchargement_) {
        fermetureattendue_ = true;
        return;
    }
    forms::cederSiSaisie();
    unload();
}

} // namespace Module1
