/*
 * Paints a progress bar in one of several looks and keeps its settings in a property bag. The
 * setters pass through ecrirePropriete with a callback that gives the change notice, paints, or
 * does both. DrawProgressBar takes the size, clears the ground, lets Scrolling_ pick a painter,
 * adds the text and copies the off-screen surface to dc(). sethDC must have chosen hDC_ before
 * anything can be painted. The painters share W_, H_, rectclient_, rectbarre_ and recttexte_,
 * which each paint fills in as it goes, so the order of the steps matters.
 */
#include "controls/xp_progressbar.h"

#include "controls/outils.h"
#include "platform/gdi/blits.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/texte.h"

#include <QMouseEvent>
#include <cmath>

namespace controls
{

namespace
{

constexpr gdi::Couleur NOIR = 0, BLANC = 0xFFFFFF, ARGENT = gdi::RGB(192, 192, 192);
// Held as long long because the property bag is read and written with integers of that width; in a
// signed 32-bit integer the set top bit would make it negative.
constexpr long long SURBRILLANCE = 0x8000000DLL;

} // namespace

XP_ProgressBar::XP_ProgressBar(forms::Conteneur& conteneur, std::string nom, int index)
    : ControleUtilisateur(conteneur, std::move(nom), index)
{
}

// ------------------------------------------------------------ colours

gdi::Couleur XP_ProgressBar::traduitcouleur(gdi::Couleur c)
{
    // The top bit marks a system colour and the other 31 bits are its index: 0x8000000D asks
    // GetSysColor for 13. Other values are taken as plain RGB.
    if (c & 0x80000000u)
        return gdi::GetSysColor(int(c & 0x7FFFFFFFu));
    return c;
}

// Moves each component towards 255: an a of 0 leaves the colour alone, 255 gives white. With a =
// 140, a component of 100 becomes 140 + 100 * 115 / 255 = 185. The colour is not translated here,
// so callers must pass plain RGB, which Color_ already is.
gdi::Couleur XP_ProgressBar::eclaircit(gdi::Couleur c, int a)
{
    auto composante = [a](int v) { return std::min(255, a + v * (255 - a) / 255); };
    return gdi::RGB(composante(gdi::rouge(c)), composante(gdi::vert(c)), composante(gdi::bleu(c)));
}

// Here a is the share of c1 out of 255, the rest being c2: mixing with black at a = 200 turns a
// component of 255 into 200 and one of 51 into 40.
gdi::Couleur XP_ProgressBar::melange(gdi::Couleur c1, gdi::Couleur c2, int a)
{
    c1 = traduitcouleur(c1);
    c2 = traduitcouleur(c2);
    auto composante = [a](int v1, int v2) { return arrondi(v1 * a / 255.0 + v2 * (255 - a) / 255.0); };
    return gdi::RGB(composante(gdi::rouge(c1), gdi::rouge(c2)), composante(gdi::vert(c1), gdi::vert(c2)),
                    composante(gdi::bleu(c1), gdi::bleu(c2)));
}

void XP_ProgressBar::remplit(const gdi::Rect& r, gdi::Couleur c)
{
    gdi::FillRect(hDC_, r, gdi::CreateSolidBrush(traduitcouleur(c)));
}

void XP_ProgressBar::encadre(const gdi::Rect& r, gdi::Couleur c)
{
    // Masks the colour instead of translating it, so a system colour would lose its mark and be
    // read as RGB; the callers pass colours already worked out.
    gdi::FrameRect(hDC_, r, gdi::CreateSolidBrush(c & 0xFFFFFFu));
}

// ----------------------------------------------------------- primitives

void XP_ProgressBar::DrawLine(int x1, int y1, int x2, int y2, const gdi::Dc& d, gdi::Couleur couleur)
{
    const gdi::Pen ancienne = gdi::SelectObject(d, gdi::CreatePen(gdi::PS_SOLID, 1, traduitcouleur(couleur)));
    gdi::MoveToEx(d, x1, y1);
    gdi::LineTo(d, x2, y2);
    gdi::SelectObject(d, ancienne);
}

// The meaning of a and b changes with the direction. Horizontal: a is the number of steps
// rightwards from x, and b the y where each upright line ends. Vertical: a is the x where each
// line ends, and b the number of steps down from y. Both colours are references and come back
// translated, which is why callers pass named variables.
void XP_ProgressBar::DrawGradient(gdi::Couleur& couleur1, gdi::Couleur& couleur2, int x, int y, int a, int b,
                                  const gdi::Dc& d, bool horizontal)
{
    couleur1 = traduitcouleur(couleur1);
    couleur2 = traduitcouleur(couleur2);
    const int n = horizontal ? a : b;
    float pas[3] = {0, 0, 0};
    const int c1[3] = {gdi::rouge(couleur1), gdi::vert(couleur1), gdi::bleu(couleur1)};
    const int c2[3] = {gdi::rouge(couleur2), gdi::vert(couleur2), gdi::bleu(couleur2)};
    // With n = 0 the steps stay 0 and the loop still draws one line in the first colour; a
    // negative n draws nothing.
    if (n != 0)
        for (int k = 0; k < 3; ++k)
            pas[k] = float(c2[k] - c1[k]) / float(n);
    // The end is included, so n steps give n + 1 lines and the last one has exactly the second
    // colour: n = 6 from y = 3 covers rows 3 to 9.
    for (int i = 0; i <= n; ++i) {
        const gdi::Couleur c =
            gdi::RGB(arrondi(c1[0] + i * pas[0]), arrondi(c1[1] + i * pas[1]), arrondi(c1[2] + i * pas[2]));
        if (horizontal)
            DrawLine(x + i, y, x + i, b, d, c);
        else
            DrawLine(x, y + i, a, y + i, d, c);
    }
}

// The source is the off-screen surface; a width or height of 0 or less stands for that of the
// whole surface.
void XP_ProgressBar::pDraw(const gdi::Dc& dest, int xs, int ys, int largeur, int hauteur, int xd, int yd)
{
    if (largeur <= 0)
        largeur = largeurmemoire_;
    if (hauteur <= 0)
        hauteur = hauteurmemoire_;
    gdi::BitBlt(dest, xd, yd, largeur, hauteur, dcmemoire_, xs, ys, gdi::SRCCOPY);
}

// ------------------------------------------------------------- surface

void XP_ProgressBar::liberesurface()
{
    dcmemoire_ = gdi::Dc();
    bitmapmemoire_ = gdi::Bitmap();
    largeurmemoire_ = hauteurmemoire_ = 0;
}

// The old surface goes first, so any failure below leaves no valid memory DC and sethDC falls back
// to dc(). The old picture is not carried over: whoever causes a new surface must paint again.
void XP_ProgressBar::creesurface(int largeur, int hauteur)
{
    liberesurface();
    gdi::Bitmap b = gdi::Bitmap::creer(largeur, hauteur);
    if (!b.valide())
        return;
    dcmemoire_ = gdi::Dc::CreateCompatibleDC();
    if (!dcmemoire_.valide())
        return;
    gdi::SelectObject(dcmemoire_, b);
    bitmapmemoire_ = b;
    largeurmemoire_ = largeur;
    hauteurmemoire_ = hauteur;
}

// The surface is replaced when either side is too small and kept when the control shrinks. The new
// one has exactly the size asked for, not the larger of each side: from 200 x 20, a request for
// 100 x 30 gives 100 x 30.
gdi::Dc XP_ProgressBar::assuresurface(int largeur, int hauteur)
{
    if (!dcmemoire_.valide()) {
        if (largeur > 0 && hauteur > 0)
            creesurface(largeur, hauteur);
    } else if (largeur > largeurmemoire_ || hauteur > hauteurmemoire_) {
        creesurface(largeur, hauteur);
    }
    return dcmemoire_;
}

void XP_ProgressBar::sethDC()
{
    const gdi::Dc d = assuresurface(largeurPx(), hauteurPx());
    if (d.valide()) {
        hDC_ = d;
        surfaceactive_ = true;
    } else {
        // Without a surface, painting goes straight to the control's own DC and the final copy in
        // DrawProgressBar is skipped.
        hDC_ = dc();
    }
}

gdi::Dc XP_ProgressBar::hDC()
{
    assurer();
    // A bar that waits for its widget has no off-screen picture until then
    // or until it is asked for, drawn then as it stands.
    if (widgetEnAttente() && !hDC_.valide()) {
        sethDC();
        DrawProgressBar();
    }
    return hDC_;
}

// ------------------------------------------------------------ lifecycle

void XP_ProgressBar::initialiser()
{
    // The fields are set directly rather than through the setters, so these defaults raise no
    // change notice and are painted once, at the end, when all of them are in place.
    liberesurface();
    surfaceactive_ = false;
    font() = forms::Font();
    hDC_ = gdi::Dc();
    if (!widgetEnAttente())
        sethDC();
    Max_ = 100;
    Min_ = 0;
    pourcentage_ = 0;
    Orientation_ = 0;
    Scrolling_ = 0;
    Color_ = traduitcouleur(gdi::Couleur(SURBRILLANCE));
    BrushStyle_ = 0;
    ShowText_ = false;
    Image_ = QImage();
    DrawProgressBar();
}

void XP_ProgressBar::redimensionner()
{
    // No picture has been asked for yet, so there is none to keep in step; hDC() makes it at the
    // current size when needed.
    if (widgetEnAttente() && !hDC_.valide())
        return;
    sethDC();
    DrawProgressBar();
}

bool XP_ProgressBar::souris(QEvent::Type type, QMouseEvent* me)
{
    const int bouton = boutonSouris(me ? me->button() : Qt::NoButton);
    // A double click is raised as a press too, so the second press of a quick pair still has its
    // onMouseDown.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        onMouseDown.raise(bouton, etatMaj(me->modifiers()), float(me->position().x()),
                          float(me->position().y()));
    else if (type == QEvent::MouseButtonRelease)
        onMouseUp.raise(bouton, etatMaj(me->modifiers()), float(me->position().x()),
                        float(me->position().y()));
    // Every event type but Leave is answered with true.
    return type != QEvent::Leave;
}

// ----------------------------------------------------------- properties

void XP_ProgressBar::setBrushStyle(int v)
{
    ecrirePropriete(BrushStyle_, v, [this] { proprieteModifiee(); });
}

gdi::Couleur XP_ProgressBar::Color()
{
    assurer();
    return Color_;
}

void XP_ProgressBar::setColor(gdi::Couleur c)
{
    // Translated before it is stored, so that Color_ holds plain RGB, as eclaircit and encadre
    // need. Color() therefore gives back the resolved colour and not the system index that was
    // set.
    ecrirePropriete(Color_, traduitcouleur(c), [this] { DrawProgressBar(); });
}

QImage XP_ProgressBar::Image()
{
    assurer();
    return Image_;
}

void XP_ProgressBar::setImage(const QImage& image)
{
    ecrirePropriete(Image_, image, [this] { redessiner(); });
}

double XP_ProgressBar::Min()
{
    assurer();
    return Min_;
}

void XP_ProgressBar::setMin(double v)
{
    ecrirePropriete(Min_, v, [this] { proprieteModifiee(); });
}

double XP_ProgressBar::Max()
{
    assurer();
    return Max_;
}

void XP_ProgressBar::setMax(double v)
{
    // The stored percentage does not move with the range, so Value() does: at 50 % a change of Max
    // from 100 to 200 takes Value() from 50 to 100.
    ecrirePropriete(Max_, v, [this] { proprieteModifiee(); });
}

int XP_ProgressBar::Orientation()
{
    assurer();
    return Orientation_;
}

void XP_ProgressBar::setOrientation(int v)
{
    ecrirePropriete(Orientation_, v, [this] { redessiner(); });
}

int XP_ProgressBar::Scrolling()
{
    assurer();
    return Scrolling_;
}

void XP_ProgressBar::setScrolling(int v)
{
    ecrirePropriete(Scrolling_, v, [this] { redessiner(); });
}

bool XP_ProgressBar::ShowText()
{
    assurer();
    return ShowText_;
}

void XP_ProgressBar::setShowText(bool v)
{
    ecrirePropriete(ShowText_, v, [this] { redessiner(); });
}

// The change notice, then the bar painted again.
void XP_ProgressBar::redessiner()
{
    proprieteModifiee();
    DrawProgressBar();
}

double XP_ProgressBar::Value()
{
    assurer();
    // Worked back from the percentage: with Max 200, a value of 30 is kept as 15 and comes back as
    // 15 * 200 / 100 = 30. A value above Max comes back as Max, since DrawProgressBar caps the
    // percentage at 100.
    return pourcentage_ * Max_ / 100.0;
}

void XP_ProgressBar::setValue(double v)
{
    if (!assurer())
        return;
    // A range of 0 has no percentage: the bar empties.
    pourcentage_ = Max_ != 0 ? v * 100.0 / Max_ : 0.0;
    DrawProgressBar();
}

void XP_ProgressBar::ReadProperties(const SacProprietes& sac)
{
    if (!assurer())
        return;
    if (const auto p = sac.lirePolice("Font"))
        depuisSac(font(), *p);
    // Set without the setter, like the image below; the paint that setValue does at the end shows
    // both.
    BrushStyle_ = int(sac.lireEntier("BrushStyle", 4));
    setColor(gdi::Couleur(sac.lireEntier("Color", SURBRILLANCE)));
    if (const auto i = sac.lireImage("Image"))
        Image_ = *i;
    // Max has to be read before Value, because setValue divides by Max_; the other way round the
    // value would be measured against the previous range.
    setMax(sac.lireReel("Max", 100));
    setMin(sac.lireReel("Min", 0));
    setOrientation(int(sac.lireEntier("Orientation", 0)));
    setScrolling(int(sac.lireEntier("Scrolling", 0)));
    setShowText(sac.lireBool("ShowText", false));
    setValue(sac.lireReel("Value", 0));
}

void XP_ProgressBar::WriteProperties(SacProprietes& sac)
{
    if (!assurer())
        return;
    using L = long long;
    sac.ecrire("Font", versSac(font()));
    // The default given here has to stay equal to the one ReadProperties passes for the same name.
    sac.ecrire("BrushStyle", L(BrushStyle_), L(4));
    sac.ecrire("Color", L(Color_), SURBRILLANCE);
    if (!Image_.isNull())
        sac.ecrire("Image", Image_);
    sac.ecrire("Max", Max_, 100.0);
    sac.ecrire("Min", Min_, 0.0);
    sac.ecrire("Orientation", L(Orientation_), L(0));
    sac.ecrire("Scrolling", L(Scrolling_), L(0));
    sac.ecrire("ShowText", ShowText_, false);
    sac.ecrire("Value", pourcentage_, 0.0);
}

// --------------------------------------------------------------- drawing

void XP_ProgressBar::DrawProgressBar()
{
    // A control still waiting for its widget is let through this first test, so that the
    // percentage is capped even when nothing can be painted yet.
    if (!exists() || (!hDC_.valide() && !widgetEnAttente()))
        return;
    if (pourcentage_ > 100)
        pourcentage_ = 100;
    if (!hDC_.valide())
        return; // waiting: drawn whole once its widget is made
    W_ = largeurPx();
    H_ = hauteurPx();
    // Made afresh for each paint, as calculebarre moves the left edge to 3.
    rectclient_ = gdi::Rect{0, 0, W_, H_};
    remplit(rectclient_, Scrolling_ == 6 ? NOIR : BLANC);
    switch (Scrolling_) {
    case 3:
        dessinestyle3();
        break;
    case 4:
        dessinestyle4();
        break;
    case 5:
        dessinestyle5();
        break;
    case 6:
        dessinestyle6();
        break;
    case 7:
        dessinestyle7();
        break;
    case 8:
        dessinestyle8();
        break;
    case 9:
        dessinestyle9();
        break;
    // Styles 0, 1, 2 and any number without a case of its own. The separations run over the full
    // height of the control, so the frame must come after them to restore its lines.
    default:
        calculebarre();
        dessinecorps();
        if (Scrolling_ == 0)
            dessineseparations();
        dessinecadre();
        break;
    }
    dessinetexte();
    // The memory DC is tested as well as the flag, because sethDC does not clear surfaceactive_
    // when it falls back to dc().
    if (surfaceactive_ && dcmemoire_.valide() && dc().valide())
        pDraw(dc(), 0, 0, W_, H_, 0, 0);
    afficher();
}

void XP_ProgressBar::dessinestyle3()
{
    const double p = pourcentage_;
    encadre(rectclient_, eclaircit(Color_, 100));
    rectbarre_ = gdi::Rect{1, 1, arrondi(W_ * p / 100), H_ - 1};
    remplit(rectbarre_, eclaircit(Color_, 180));
}

void XP_ProgressBar::dessinestyle4()
{
    gdi::DrawEdge(hDC_, rectclient_, gdi::EDGE_ETCHED, gdi::BF_RECT);
    gdi::Couleur c1 = eclaircit(Color_, 140), c2 = eclaircit(Color_, 200);
    // The rounded figure is a number of steps from x = 2, not a right edge: with W_ = 104 and 50 %
    // it is 50, so the columns run from 2 to 52.
    DrawGradient(c1, c2, 2, 2, arrondi((W_ - 4) * pourcentage_ / 100), H_ - 3, hDC_, true);
}

void XP_ProgressBar::dessinestyle5()
{
    encadre(rectclient_, eclaircit(Color_, 10));
    // Dividing by 101 holds the end short of the full width: W_ = 200 at 100 % gives 198, which
    // leaves the closing line inside the frame's last column, 199.
    const int e = arrondi(W_ * pourcentage_ / 101);
    rectbarre_.right = e;
    gdi::Couleur c1 = Color_, c2 = eclaircit(Color_, 100);
    // The trough is filled over its whole width first and the bar laid over it. Their row counts
    // differ by one because their first rows do: 2 + (H_ - 5) and 3 + (H_ - 6) both end on row H_
    // - 3.
    DrawGradient(c1, c2, 2, 2, W_ - 2, H_ - 5, hDC_, false);
    gdi::Couleur c3 = eclaircit(Color_, 250), c4 = Color_;
    DrawGradient(c3, c4, 3, 3, e, H_ - 6, hDC_, false);
    DrawLine(e, 2, e, H_ - 2, hDC_, eclaircit(Color_, 25));
}

void XP_ProgressBar::dessinestyle6()
{
    encadre(rectclient_, melange(Color_, NOIR, 200));
    gdi::Couleur c1 = NOIR, c2 = eclaircit(melange(Color_, NOIR, 100), 10);
    DrawGradient(c1, c2, 2, 2, arrondi((W_ - 5) * pourcentage_ / 100), H_ - 2, hDC_, true);
}

void XP_ProgressBar::dessinestyle7()
{
    gdi::DrawEdge(hDC_, rectclient_, gdi::EDGE_BUMP, gdi::BF_RECT);
    rectbarre_ = gdi::Rect{2, 2, arrondi(W_ * pourcentage_ / 101), H_ - 2};
    // The gaps between the hatch lines are painted opaquely.
    const gdi::Couleur fond = eclaircit(Color_, 140);
    gdi::SetBkColor(hDC_, fond);
    gdi::SetBkMode(hDC_, gdi::OPAQUE);
    gdi::FillRect(hDC_, rectbarre_, gdi::CreateSolidBrush(fond));
    gdi::FillRect(hDC_, rectbarre_, gdi::CreateHatchBrush(BrushStyle_, Color_));
}

void XP_ProgressBar::dessinestyle8()
{
    gdi::DrawEdge(hDC_, rectclient_, gdi::BDR_SUNKENOUTER, gdi::BF_RECT);
    // Without a picture the style shows just its sunken edge.
    if (Image_.isNull())
        return;
    // PatBlt paints with the brush selected in the DC, so the pattern is selected around the call
    // and the former brush put back.
    const gdi::Brush ancien = gdi::SelectObject(hDC_, gdi::CreatePatternBrush(Image_));
    const int e = arrondi(W_ * pourcentage_ / 101);
    rectbarre_.right = e;
    if (e > 0)
        gdi::PatBlt(hDC_, 2, 2, e, H_ - 4, gdi::PATCOPY);
    gdi::SelectObject(hDC_, ancien);
}

void XP_ProgressBar::dessinestyle9()
{
    const int e = arrondi((W_ - 4) * pourcentage_ / 100);
    rectbarre_.right = e;
    // Each half is h steps deep, the upper from row 2 and the lower from row h, so they overlap
    // and the lower must be drawn second. With H_ = 23, h is 10: the upper covers rows 2 to 12,
    // the lower 10 to 20.
    const int h = arrondi((H_ - 3) / 2.0);
    gdi::Couleur c1 = BLANC, c2 = ARGENT;
    DrawGradient(c1, c2, 2, 2, W_ - 3, h, hDC_, false);
    gdi::Couleur c3 = ARGENT, c4 = ARGENT;
    DrawGradient(c3, c4, 2, h, W_ - 3, h, hDC_, false);
    gdi::Couleur c5 = eclaircit(Color_, 150), c6 = melange(Color_, NOIR, 180);
    DrawGradient(c5, c6, 2, 2, e, h, hDC_, false);
    gdi::Couleur c7 = melange(Color_, NOIR, 190), c8 = Color_;
    DrawGradient(c7, c8, 2, h, e, h, hDC_, false);
    dessinecadre();
}

// Finds where the bar ends, snapped to whole blocks. Style 0 has a pitch of 6 + 2 = 8 pixels; the
// others reaching this method have a pitch of 2. dessineseparations relies on that snapping to
// place its gaps.
void XP_ProgressBar::calculebarre()
{
    largeurbloc_ = Scrolling_ == 0 ? 6 : 0;
    ecartbloc_ = 2;
    const int s = largeurbloc_ + ecartbloc_;
    rectclient_.left = 3;
    rectbarre_ = rectclient_;
    // The bar is full at 98 %; above that the fraction passes 1 and the end may go beyond the
    // control, which dessinecorps allows for when horizontal.
    fraction_ = pourcentage_ / 98;
    if (fraction_ < 0)
        fraction_ = 0;
    if (Orientation_ == 0) {
        int droite = arrondi(3 + (W_ - 3) * fraction_);
        // Rounds down to whole pitches counted from x = 3. Style 0 with W_ = 203 at 49 %: the
        // fraction is 0.5, the end 103, and 100 % 8 = 4 brings it to 99, or 12 blocks.
        droite -= (droite - 3) % s;
        rectbarre_.right = std::max(droite, 3);
        return;
    }
    // A vertical bar grows upwards, so the fraction is turned into the empty part above it.
    fraction_ = 1 - fraction_;
    int haut = arrondi(H_ * fraction_);
    // haut - H_ is negative or 0 for a normal bar and % keeps the sign, so the subtraction moves
    // the top down and shortens the bar. Style 0 with H_ = 100 at 49 %: 50 - 100 = -50, the
    // remainder is -2, and the top goes from 50 to 52, leaving 48 = 6 * 8.
    haut -= (haut - H_) % s;
    rectbarre_.top = std::min(haut, H_);
}

void XP_ProgressBar::dessinecorps()
{
    const double p = pourcentage_;
    if (Orientation_ == 0) {
        // Very short bars, 0 % included, get one common end at 12. It is written back to
        // rectbarre_, so dessineseparations works from the same end.
        if (rectbarre_.right <= 14)
            rectbarre_.right = 12;
        const int R = rectbarre_.right;
        // An end within 4 pixels of the right side is drawn 4 shorter: with W_ = 203, an end of
        // 203 is painted to 199, as is an end of 199.
        const int e = R + 4 > W_ ? R - 4 : R;
        if (Scrolling_ == 2) {
            for (int k = 0; k < 3; ++k) {
                // Three small blocks 12 pixels apart, the rightmost the darkest, trail the bar's
                // end by up to 45 pixels. At 40 % the shift is 0.6 * 45 = 27, so they start at R -
                // 27, R - 15 and R - 3; at 100 % the first starts at R.
                const int x0 = arrondi(R + 12 * k - (100 - p) / 100 * 45);
                gdi::Couleur c1 = eclaircit(Color_, 220 - 40 * k), c2 = eclaircit(Color_, 200 - 40 * k);
                DrawGradient(c1, c2, x0, 3, 9, H_ - 2, hDC_, true);
            }
            return;
        }
        gdi::Couleur c1 = eclaircit(Color_, 150), c2 = Color_;
        // Light edge, solid middle and light edge overlap by a few rows and are painted in that
        // order, each covering the seam of the one before. With H_ = 20 they cover rows 3 to 9, 8
        // to 11 and 10 to 16.
        DrawGradient(c1, c2, 4, 3, e, 6, hDC_, false);
        remplit(gdi::Rect{4, 8, e, H_ - 8}, Color_);
        gdi::Couleur c3 = Color_, c4 = eclaircit(Color_, 150);
        DrawGradient(c3, c4, 4, H_ - 10, e, 6, hDC_, false);
        return;
    }
    const int T = rectbarre_.top;
    if (Scrolling_ == 2) {
        for (int k = 0; k < 3; ++k) {
            gdi::Couleur c1 = eclaircit(Color_, 220 - 40 * k), c2 = eclaircit(Color_, 200 - 40 * k);
            DrawGradient(c1, c2, W_ - 2, T + 12 * k, 2, 9, hDC_, false);
        }
        return;
    }
    gdi::Couleur c1 = eclaircit(Color_, 150), c2 = Color_;
    // The same three parts turned on their side: the shading runs across the width, over columns 4
    // to 8 and W_ - 8 to W_ - 4, while T and H_ bound the height.
    DrawGradient(c1, c2, 4, T, 4, H_, hDC_, true);
    remplit(gdi::Rect{9, T, W_ - 8, H_}, Color_);
    gdi::Couleur c3 = Color_, c4 = eclaircit(Color_, 150);
    DrawGradient(c3, c4, W_ - 8, T, 4, H_, hDC_, true);
}

void XP_ProgressBar::dessineseparations()
{
    const gdi::Brush blanc = gdi::CreateSolidBrush(BLANC);
    rectbloc_ = gdi::Rect{3, 0, W_, H_};
    if (Orientation_ == 0) {
        // The 6 and 8 repeat the block width and pitch of calculebarre and must change with them.
        // The first gap covers columns 10 and 11, the next 18 and 19.
        for (int x = 3 + 6; x <= rectbarre_.right; x += 8) {
            rectbloc_ = gdi::Rect{x + 1, 0, x + 3, H_};
            gdi::FillRect(hDC_, rectbloc_, blanc);
        }
        return;
    }
    // Counted from the bottom, where the vertical bar starts: with H_ = 100 and a top of 52, y
    // runs 100, 92 and so on to 60, clearing the two rows above each.
    for (int y = H_; y >= rectbarre_.top + 6; y -= 8) {
        rectbloc_ = gdi::Rect{3, y - 2, W_, y};
        gdi::FillRect(hDC_, rectbloc_, blanc);
    }
}

void XP_ProgressBar::dessinecadre()
{
    // Undoes the inset made by calculebarre.
    rectclient_.left = 0;
    const int W = W_, H = H_;
    const gdi::Couleur gris = gdi::RGB(190, 190, 190), clair = gdi::RGB(239, 239, 239);
    DrawLine(2, 1, W - 2, 1, hDC_, gris);
    DrawLine(2, H - 2, W - 2, H - 2, hDC_, clair);
    DrawLine(1, 2, 1, H - 2, hDC_, gris);
    DrawLine(2, 2, 2, H - 2, hDC_, clair);
    DrawLine(2, 2, W - 2, 2, hDC_, clair);
    DrawLine(W - 2, 2, W - 2, H - 2, hDC_, clair);
    encadre(gdi::Rect{0, 0, W, H}, gdi::RGB(104, 104, 104));
    struct Point {
        int x, y;
        gdi::Couleur c;
    };
    const gdi::Couleur a = gdi::RGB(172, 171, 166), b = gdi::RGB(127, 126, 125), c = gdi::RGB(172, 171, 167),
                       d = gdi::RGB(119, 119, 119);
    const Point points[] = {
        {0, 0, BLANC},
        {0, 1, a},
        {0, 2, b},
        {1, 0, c},
        {1, 1, d},
        {2, 0, b},
        {2, 2, gris},
        {0, H - 1, BLANC},
        {1, H - 1, a},
        {2, H - 1, b},
        {0, H - 3, b},
        {0, H - 2, c},
        {1, H - 2, d},
        {W - 1, 0, BLANC},
        {W - 1, 1, gris},
        {W - 1, 2, b},
        {W - 2, 2, gris},
        {W - 2, 1, gdi::RGB(104, 104, 104)},
        {W - 1, H - 1, BLANC},
        {W - 1, H - 2, gris},
        {W - 1, H - 3, b},
        {W - 2, H - 2, d},
        {W - 2, H - 1, gris},
        {W - 3, H - 1, b},
    };
    // The corner pixels go last because they replace parts of the lines and frame just drawn; the
    // white ones at the four corners make the frame look rounded.
    for (const Point& p : points)
        gdi::SetPixelV(hDC_, p.x, p.y, p.c);
}

// The text is measured with the font selected in hDC_, so the caller must select it first. A text
// 30 wide in a control 200 wide spans 85 to 115.
void XP_ProgressBar::centretexte(const std::string& texte)
{
    const QSize t = gdi::GetTextExtentPoint32(hDC_, texte);
    const int l = arrondi(W_ / 2.0 - t.width() / 2.0), h = arrondi(H_ / 2.0 - t.height() / 2.0);
    recttexte_ = gdi::Rect{l, h, l + t.width(), h + t.height()};
}

void XP_ProgressBar::dessinetexte()
{
    // In styles 6 and 9 the text changes colour where the bar ends: it is drawn here in the colour
    // for the empty part, then again by dessinetexteplein over the filled part.
    const bool partage = Scrolling_ == 6 || Scrolling_ == 9;
    const std::string texte =
        Scrolling_ == 2 ? std::string("Searching..") : std::to_string(arrondi(pourcentage_)) + " %";
    if (!ShowText_)
        return;
    const gdi::Police ancienne = gdi::SelectObject(hDC_, policeGdi());
    gdi::SetBkMode(hDC_, gdi::TRANSPARENT);
    gdi::SetTextColor(hDC_, Scrolling_ == 6 ? ARGENT : NOIR);
    centretexte(texte);
    const double F = W_ * pourcentage_ / 100;
    // When the bar has passed the whole text, this first pass is left out, as the second draws all
    // of it.
    if (!(partage && recttexte_.right < F)) {
        gdi::Rect r = recttexte_;
        gdi::DrawText(hDC_, texte, r, gdi::DT_SINGLELINE | gdi::DT_NOPREFIX);
    }
    gdi::SelectObject(hDC_, ancienne);
    if (partage)
        dessinetexteplein(texte);
}

void XP_ProgressBar::dessinetexteplein(const std::string& texte)
{
    const gdi::Police ancienne = gdi::SelectObject(hDC_, policeGdi());
    gdi::SetBkMode(hDC_, gdi::TRANSPARENT);
    const double F = W_ * pourcentage_ / 100;
    // The bar has not reached the text, so the first pass stands; the font is put back on this way
    // out too.
    if (recttexte_.left > F) {
        gdi::SelectObject(hDC_, ancienne);
        return;
    }
    gdi::SetTextColor(hDC_, Scrolling_ == 6 ? eclaircit(Color_, 80) : BLANC);
    // Cutting the rectangle at the bar's end makes DrawText clip there. With the text at 85 to 115
    // and W_ = 200, 50 % recolours 85 to 100; at 75 % the rectangle reaches 150 and the whole text
    // is drawn.
    recttexte_.right = arrondi(F);
    gdi::Rect r = recttexte_;
    gdi::DrawText(hDC_, texte, r, gdi::DT_SINGLELINE | gdi::DT_NOPREFIX);
    gdi::SelectObject(hDC_, ancienne);
}

} // namespace controls
