/*
 * Draws lines, circles, points, text and pictures into an off-screen bitmap through a GDI device
 * context, then paints that bitmap on request. Coordinates arrive in the units of echelleSurface
 * and are rounded to pixels just before drawing. The drawing properties live in fields, and
 * synchroniserDc carries them to the context. Drawings may be put off with dessinerAuBesoin;
 * rattraper replays them before anything else is drawn or read, which keeps the order of the
 * calls. The line, circle and point methods borrow the context's pen and brush, and remettrePlume
 * must put them back afterwards.
 */
#include "platform/forms/dessin.h"

#include "platform/forms/police.h"
#include "platform/gdi/dc_etat.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/texte.h"
#include "platform/text/cp1252.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace forms
{

namespace
{

// Splits at CR, LF or the pair CR LF, which counts once: "a\r\nb\n" gives "a", "b" and "". There
// is at least one line, even for empty text, so callers may count on a first line.
std::vector<std::string> lignesDe(std::string_view texte)
{
    std::vector<std::string> lignes(1);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n')
                ++i;
            lignes.emplace_back();
            continue;
        }
        lignes.back() += c;
    }
    return lignes;
}

} // namespace

int DrawSurface::px(double x)
{
    return arrondiPixels(echelleSurface().versPixelX(x));
}
int DrawSurface::py(double y)
{
    return arrondiPixels(echelleSurface().versPixelY(y));
}

void DrawSurface::initialiserSurface(gdi::Couleur encre, int styleRemplissage)
{
    (void)encre;
    // The fields come first: creerSurface copies them into the new context and fills the bitmap
    // with the picture they hold.
    reinitialiserDessin(styleRemplissage);
    creerSurface();
}

void DrawSurface::reinitialiserDessin(int styleRemplissage)
{
    image_ = QImage();
    autoRedraw_ = true;
    courantX_ = courantY_ = 0;
    largeurTrait_ = 1;
    styleTrait_ = 0;
    modeTrait_ = gdi::R2_COPYPEN;
    styleRemplissage_ = styleRemplissage;
    remplissage_ = 0;
    policeTransparente_ = true;
}

void DrawSurface::creerSurface()
{
    differes_.clear();
    const QSize t = tailleInterieure();
    // The bitmap is at least 1 by 1 even when the inner size is zero, while the scale below
    // receives the real size.
    magasin_ = gdi::Bitmap::creer(std::max(1, t.width()), std::max(1, t.height()));
    dc_ = gdi::Dc::pourSurface(magasin_);
    echelleSurface().redimensionner(t.width(), t.height());
    synchroniserDc();
    effacerFond();
}

void DrawSurface::libererSurface()
{
    magasin_ = gdi::Bitmap();
    dc_ = gdi::Dc();
    image_ = QImage();
    differes_.clear();
}

void DrawSurface::ajusterSurface()
{
    if (!magasin_.valide())
        return;
    const QSize t = tailleInterieure();
    // The scale is updated before the comparison, since the inner size can change without changing
    // the bitmap: 0 and 1 pixel both ask for a width of 1.
    echelleSurface().redimensionner(t.width(), t.height());
    const QSize voulu(std::max(1, t.width()), std::max(1, t.height()));
    if (voulu == magasin_.taille())
        return;
    // Drawings put off are traced at the old size, so that they are part of what the resized
    // bitmap keeps.
    tracerDifferes();
    dc_.terminer();
    // The picture keeps what was drawn; new parts take the background
    // colour. A surface holding only its background (and its picture)
    // stays without pixels.
    magasin_ = magasin_.redimensionne(voulu, gdi::versQColor(fondSurface()).rgb());
    // The resize yields another bitmap object; without this selection the context would go on with
    // the former one.
    gdi::SelectObject(dc_, magasin_);
}

// The pen and brush that follow the drawing properties.
void DrawSurface::choisirPlumeEtBrosse()
{
    gdi::SelectObject(
        dc_, gdi::CreatePen(styleTrait_ == 5 ? gdi::PS_NULL : styleTrait_, largeurTrait_, encreSurface()));
    // Fill style 0 is a solid brush, and 2 to 7 become hatches 0 to 5 (style 4 gives hatch 2).
    // What is left, style 1, selects the null brush, so shapes show only their outline.
    if (styleRemplissage_ == 0)
        gdi::SelectObject(dc_, gdi::CreateSolidBrush(remplissage_));
    else if (styleRemplissage_ >= 2 && styleRemplissage_ <= 7)
        gdi::SelectObject(dc_, gdi::CreateHatchBrush(styleRemplissage_ - 2, remplissage_));
    else
        gdi::SelectObject(dc_, gdi::brosseNulle());
}

// Copies the whole drawing state into the context. A setter that changes one of these fields must
// call it, or the next drawing uses the former value.
void DrawSurface::synchroniserDc()
{
    if (!dc_)
        return;
    const gdi::Couleur encre = encreSurface();
    choisirPlumeEtBrosse();
    gdi::SetROP2(dc_, modeTrait_);
    gdi::SetTextColor(dc_, encre);
    gdi::SetBkColor(dc_, fondSurface());
    gdi::SetBkMode(dc_, policeTransparente_ ? gdi::TRANSPARENT : gdi::OPAQUE);
    gdi::Police pol;
    pol.qfont = policeSurface().qfont();
    gdi::SelectObject(dc_, pol);
}

void DrawSurface::effacerFond()
{
    if (!magasin_.valide())
        return;
    // The background colour and picture need no pixels until something is
    // drawn; what was put off goes with the rest.
    differes_.clear();
    dc_.terminer();
    magasin_.remplir(gdi::versQColor(fondSurface()).rgb(), image_);
    // No repaint is requested while peindreSurface is catching up, as the bitmap being erased is
    // about to be painted anyway.
    if (!enPeinture_)
        repeindreSurface();
}

void DrawSurface::peindreSurface(QPainter& p)
{
    enPeinture_ = true;
    // Catching up may still draw, so it comes before the context is ended and the bitmap painted.
    rattraper();
    enPeinture_ = false;
    dc_.terminer();
    magasin_.peindre(p);
}

void DrawSurface::dessinerAuBesoin(std::function<void(gdi::Dc&)> dessin)
{
    if (!surfaceFaite() || !dc_ || !dessin)
        return;
    // SetROP2 returns the mode it replaces, so setting one and putting the old one back reads the
    // current mode. It is kept with the drawing, which will be traced in the mode in force when it
    // was requested, whatever is set in between.
    const int mode = gdi::SetROP2(dc_, gdi::R2_COPYPEN);
    gdi::SetROP2(dc_, mode);
    differes_.push_back({std::move(dessin), mode});
    repeindreSurface();
}

void DrawSurface::tracerDifferes()
{
    if (differes_.empty() || !dc_)
        return;
    // The list is emptied before the replay: a drawing that puts off another one adds it to a new
    // list and leaves this loop undisturbed.
    const std::vector<Differe> liste = std::move(differes_);
    differes_.clear();
    for (const Differe& d : liste) {
        const int mode = gdi::SetROP2(dc_, d.modeTrait);
        d.dessin(dc_);
        gdi::SetROP2(dc_, mode);
    }
}

void DrawSurface::rattraper()
{
    // avantLecture may itself draw or read, and those methods come back here. The flag makes the
    // inner call return at once, which prevents endless recursion; the drawings put off are traced
    // after the outer avantLecture ends.
    if (enRattrapage_)
        return;
    enRattrapage_ = true;
    avantLecture();
    tracerDifferes();
    enRattrapage_ = false;
}

ScaleMode DrawSurface::scaleMode()
{
    // The getters ignore the answer of surfacePrete and return the value held in either case,
    // whereas the setters drop the change when it refuses.
    surfacePrete();
    return echelleSurface().mode();
}

void DrawSurface::setScaleMode(ScaleMode m)
{
    if (!surfacePrete())
        return;
    const QSize t = tailleInterieure();
    echelleSurface().setMode(m, t.width(), t.height());
}

float DrawSurface::scaleLeft()
{
    surfacePrete();
    return float(echelleSurface().gauche());
}
float DrawSurface::scaleTop()
{
    surfacePrete();
    return float(echelleSurface().haut());
}
float DrawSurface::scaleWidth()
{
    surfacePrete();
    return float(echelleSurface().largeur());
}
float DrawSurface::scaleHeight()
{
    surfacePrete();
    return float(echelleSurface().hauteur());
}

void DrawSurface::setScaleLeft(float v)
{
    if (surfacePrete())
        echelleSurface().setGauche(v);
}

void DrawSurface::setScaleTop(float v)
{
    if (surfacePrete())
        echelleSurface().setHaut(v);
}

void DrawSurface::setScaleWidth(float v)
{
    if (surfacePrete())
        echelleSurface().setLargeur(v, tailleInterieure().width());
}

void DrawSurface::setScaleHeight(float v)
{
    if (surfacePrete())
        echelleSurface().setHauteur(v, tailleInterieure().height());
}

void DrawSurface::scale(float x1, float y1, float x2, float y2)
{
    if (!surfacePrete())
        return;
    const QSize t = tailleInterieure();
    echelleSurface().redimensionner(t.width(), t.height());
    // The two corners become an origin and an extent: (10, 20) to (110, 70) gives left 10, top 20,
    // width 100, height 50. The extent is negative when the second corner is the smaller one.
    echelleSurface().setUtilisateur(x1, y1, x2 - x1, y2 - y1);
}

void DrawSurface::scale()
{
    setScaleMode(ScaleMode::Twips);
}

// Converts a length, not a position: the origin of the scale plays no part. The value goes through
// pixels; user units follow the surface's own scale, the others a fixed number of units per pixel.
// If a pixel is 15 twips, 300 twips make 20 pixels.
float DrawSurface::scaleX(float v, ScaleMode de, ScaleMode vers)
{
    const Echelle& e = echelleSurface();
    const double pixels = de == ScaleMode::User ? e.longueurVersPixelsX(v) : v / unitesParPixelX(de);
    return float(vers == ScaleMode::User ? e.longueurDepuisPixelsX(pixels) : pixels * unitesParPixelX(vers));
}

float DrawSurface::scaleY(float v, ScaleMode de, ScaleMode vers)
{
    const Echelle& e = echelleSurface();
    const double pixels = de == ScaleMode::User ? e.longueurVersPixelsY(v) : v / unitesParPixelY(de);
    return float(vers == ScaleMode::User ? e.longueurDepuisPixelsY(pixels) : pixels * unitesParPixelY(vers));
}

float DrawSurface::currentX()
{
    surfacePrete();
    return float(courantX_);
}
float DrawSurface::currentY()
{
    surfacePrete();
    return float(courantY_);
}
void DrawSurface::setCurrentX(float v)
{
    if (surfacePrete())
        courantX_ = v;
}
void DrawSurface::setCurrentY(float v)
{
    if (surfacePrete())
        courantY_ = v;
}

int DrawSurface::drawWidth()
{
    surfacePrete();
    return largeurTrait_;
}
void DrawSurface::setDrawWidth(int v)
{
    // Values outside the range are ignored and the former width stays; the same holds for the
    // style, mode and fill style setters.
    if (!surfacePrete() || v < 1 || v > 32767)
        return;
    largeurTrait_ = v;
    synchroniserDc();
}

int DrawSurface::drawStyle()
{
    surfacePrete();
    return styleTrait_;
}
void DrawSurface::setDrawStyle(int v)
{
    if (!surfacePrete() || v < 0 || v > 6)
        return;
    styleTrait_ = v;
    synchroniserDc();
}

int DrawSurface::drawMode()
{
    surfacePrete();
    return modeTrait_;
}
void DrawSurface::setDrawMode(int v)
{
    if (!surfacePrete() || v < 1 || v > 16)
        return;
    modeTrait_ = v;
    synchroniserDc();
}

gdi::Couleur DrawSurface::fillColor()
{
    surfacePrete();
    return remplissage_;
}
void DrawSurface::setFillColor(gdi::Couleur c)
{
    if (!surfacePrete())
        return;
    remplissage_ = c;
    synchroniserDc();
}

int DrawSurface::fillStyle()
{
    surfacePrete();
    return styleRemplissage_;
}
void DrawSurface::setFillStyle(int v)
{
    if (!surfacePrete() || v < 0 || v > 7)
        return;
    styleRemplissage_ = v;
    synchroniserDc();
}

bool DrawSurface::fontTransparent()
{
    surfacePrete();
    return policeTransparente_;
}
void DrawSurface::setFontTransparent(bool v)
{
    if (!surfacePrete())
        return;
    policeTransparente_ = v;
    synchroniserDc();
}

void DrawSurface::setPicture(const QImage& image)
{
    if (!surfacePrete())
        return;
    // A null image removes the picture. RGB32 has no transparency, so the picture covers the
    // background colour where it lies.
    image_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    // The picture is part of the background, so changing it also erases what was drawn and what
    // was put off.
    effacerFond();
}

QImage DrawSurface::picture()
{
    // Only avantLecture runs here: drawings put off do not change image_, so they can wait. The
    // flag keeps a nested read from calling it again.
    if (surfacePrete() && !enRattrapage_) {
        enRattrapage_ = true;
        avantLecture();
        enRattrapage_ = false;
    }
    return image_;
}

QImage DrawSurface::image()
{
    // Unlike picture(), the copy holds the drawings, so those put off must be traced first.
    if (surfaceFaite())
        rattraper();
    dc_.terminer();
    return magasin_.copie();
}

void DrawSurface::cls()
{
    if (!surfacePrete())
        return;
    effacerFond();
    // The current point returns to the top left corner of the scale, which is not (0, 0) when the
    // scale has another origin. The drawing properties are kept.
    courantX_ = echelleSurface().gauche();
    courantY_ = echelleSurface().haut();
}

void DrawSurface::choisirPlume(std::optional<gdi::Couleur> couleur)
{
    if (couleur)
        gdi::SelectObject(
            dc_, gdi::CreatePen(styleTrait_ == 5 ? gdi::PS_NULL : styleTrait_, largeurTrait_, *couleur));
}

// The drawing methods change only the pen and the brush.
void DrawSurface::remettrePlume()
{
    if (dc_)
        choisirPlumeEtBrosse();
}

void DrawSurface::line(float x1, float y1, float x2, float y2, std::optional<gdi::Couleur> couleur,
                       TraitLigne trait)
{
    if (!surfaceFaite() || !dc_)
        return;
    rattraper();
    const int ax = px(x1), ay = py(y1), bx = px(x2), by = py(y2);
    const gdi::Couleur c = couleur.value_or(encreSurface());
    choisirPlume(c);
    if (trait == TraitLigne::Simple) {
        // The context's own position is put back after the line, so code drawing through hDC()
        // finds it where it left it; the current point of the surface is kept apart, in courantX_
        // and courantY_.
        const QPoint garde = dc_.position();
        gdi::MoveToEx(dc_, ax, ay);
        gdi::LineTo(dc_, bx, by);
        gdi::MoveToEx(dc_, garde.x(), garde.y());
    } else {
        // A filled box takes the line's colour; a plain box keeps the brush of the fill
        // properties.
        if (trait == TraitLigne::BoiteRemplie)
            gdi::SelectObject(dc_, gdi::CreateSolidBrush(c));
        // The corners may come in either order. GDI leaves out the right and bottom edges, hence
        // the 1 added: from 10 to 20, the bounds 10 and 21 cover pixel 20.
        gdi::Rectangle(dc_, std::min(ax, bx), std::min(ay, by), std::max(ax, bx) + 1, std::max(ay, by) + 1);
    }
    remettrePlume();
    courantX_ = x2;
    courantY_ = y2;
    repeindreSurface();
}

void DrawSurface::lineTo(float x2, float y2, std::optional<gdi::Couleur> couleur, TraitLigne trait)
{
    if (!surfacePrete())
        return;
    line(float(courantX_), float(courantY_), x2, y2, couleur, trait);
}

void DrawSurface::circle(float x, float y, float rayon, std::optional<gdi::Couleur> couleur,
                         std::optional<double> debut, std::optional<double> fin, double aspect)
{
    if (!surfaceFaite() || !dc_ || !std::isfinite(rayon))
        return;
    rattraper();
    // The radius is measured on the horizontal scale alone, and its sign is dropped.
    const double r = std::abs(echelleSurface().longueurVersPixelsX(rayon));
    if (aspect <= 0 || !std::isfinite(aspect))
        aspect = 1.0;
    // The longer half-axis is the radius: with 100 pixels, an aspect of 0.5 gives 100 by 50, and
    // an aspect of 2 gives 50 by 100.
    const double rx = aspect <= 1 ? r : r / aspect;
    const double ry = aspect <= 1 ? r * aspect : r;
    const int cx = px(x), cy = py(y);
    const int l = arrondiPixels(cx - rx), t = arrondiPixels(cy - ry);
    const int rr = arrondiPixels(cx + rx) + 1, b = arrondiPixels(cy + ry) + 1;
    choisirPlume(couleur.value_or(encreSurface()));
    if (!debut && !fin) {
        gdi::Ellipse(dc_, l, t, rr, b);
    } else {
        // Angles are in radians. A minus sign is a mark, not a direction: it asks for a line from
        // the centre to that end, and the angle used is the absolute value. A missing start is 0
        // and a missing end is a full turn, which fmod brings back to 0.
        const double a0 = debut.value_or(0.0), a1 = fin.value_or(2 * M_PI);
        const double s = std::fmod(std::abs(a0), 2 * M_PI), e = std::fmod(std::abs(a1), 2 * M_PI);
        auto pointA = [&](double a) {
            // The sine is subtracted because pixel rows grow downwards, so angles turn
            // counterclockwise on the screen.
            return QPoint(arrondiPixels(cx + rx * std::cos(a)), arrondiPixels(cy - ry * std::sin(a)));
        };
        const QPoint ps = pointA(s), pe = pointA(e);
        const bool part = a0 < 0 || a1 < 0;
        if (part && (a0 < 0 && a1 < 0)) {
            // A pie: filled by the fill style, outlined by the pen.
            double etendue = e - s;
            // The sweep must be positive: from 3 to 1 radians it is -2, which becomes about 4.28.
            // Equal angles make a full turn.
            while (etendue <= 0)
                etendue += 2 * M_PI;
            std::vector<QPoint> pts{QPoint(cx, cy)};
            // About one segment per pixel of arc, and at least 8: a quarter turn with a radius of
            // 50 takes 78.
            const int n = std::max(8, int(etendue * std::max(rx, ry)));
            for (int i = 0; i <= n; ++i)
                pts.push_back(pointA(s + etendue * i / n));
            gdi::Polygon(dc_, pts);
        } else {
            gdi::Arc(dc_, l, t, rr, b, ps.x(), ps.y(), pe.x(), pe.y());
            const QPoint garde = dc_.position();
            // Reached with at most one negative angle: the arc then gets a single line to the
            // centre and is not filled.
            if (a0 < 0) {
                gdi::MoveToEx(dc_, cx, cy);
                gdi::LineTo(dc_, ps.x(), ps.y());
            }
            if (a1 < 0) {
                gdi::MoveToEx(dc_, cx, cy);
                gdi::LineTo(dc_, pe.x(), pe.y());
            }
            gdi::MoveToEx(dc_, garde.x(), garde.y());
        }
    }
    remettrePlume();
    courantX_ = x;
    courantY_ = y;
    repeindreSurface();
}

void DrawSurface::pset(float x, float y, std::optional<gdi::Couleur> couleur)
{
    if (!surfaceFaite() || !dc_)
        return;
    rattraper();
    const gdi::Couleur c = couleur.value_or(encreSurface());
    const int ax = px(x), ay = py(y);
    if (largeurTrait_ <= 1) {
        gdi::SelectObject(dc_, gdi::CreatePen(gdi::PS_SOLID, 1, c));
        const QPoint garde = dc_.position();
        gdi::MoveToEx(dc_, ax, ay);
        // LineTo leaves out its end point, so a line one pixel long sets just the pixel at ax. The
        // pen is solid whatever the draw style, as a dashed or null one could leave nothing.
        gdi::LineTo(dc_, ax + 1, ay);
        gdi::MoveToEx(dc_, garde.x(), garde.y());
    } else {
        gdi::SelectObject(dc_, gdi::plumeNulle());
        gdi::SelectObject(dc_, gdi::CreateSolidBrush(c));
        const int d = largeurTrait_;
        // A wide point is a disc without outline, centred on the pixel: with a width of 5 at 20,
        // its bounds are 18 and 24.
        gdi::Ellipse(dc_, ax - d / 2, ay - d / 2, ax - d / 2 + d + 1, ay - d / 2 + d + 1);
    }
    remettrePlume();
    courantX_ = x;
    courantY_ = y;
    repeindreSurface();
}

long long DrawSurface::point(float x, float y)
{
    if (!surfaceFaite() || !dc_)
        return -1;
    rattraper();
    const gdi::Couleur c = gdi::GetPixel(dc_, px(x), py(y));
    // The result is -1 when the context has no pixel to give there, as when there is no surface.
    return c == gdi::CLR_INVALID ? -1 : static_cast<long long>(c);
}

void DrawSurface::print(std::string_view texte, bool nouvelleLigne)
{
    if (!surfaceFaite() || !dc_)
        return;
    rattraper();
    const QFontMetrics fm(policeSurface().qfont());
    const auto lignes = lignesDe(texte);
    int y = py(courantY_);
    int xFin = px(courantX_);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        // Only the first line starts at the current point; the next ones start at the left of the
        // scale. Rows advance in whole pixels, so rounding does not build up from line to line.
        const int x = i == 0 ? px(courantX_) : px(echelleSurface().gauche());
        gdi::TextOut(dc_, x, y, lignes[i]);
        xFin = x + fm.horizontalAdvance(cp1252::toUnicode(lignes[i]));
        if (i + 1 < lignes.size())
            y += fm.height();
    }
    // With a new line, the point goes to the left, one row below the last line. Otherwise it stays
    // at the end of the last text, where the next print continues.
    if (nouvelleLigne) {
        courantX_ = echelleSurface().gauche();
        courantY_ = echelleSurface().depuisPixelY(y + fm.height());
    } else {
        courantX_ = echelleSurface().depuisPixelX(xFin);
        courantY_ = echelleSurface().depuisPixelY(y);
    }
    repeindreSurface();
}

float DrawSurface::textWidth(std::string_view texte)
{
    if (!surfacePrete())
        return 0;
    const QFontMetrics fm(policeSurface().qfont());
    int w = 0;
    // The widest line counts, measured in Unicode as in print, so both agree on where a text ends.
    for (const auto& l : lignesDe(texte))
        w = std::max(w, fm.horizontalAdvance(cp1252::toUnicode(l)));
    return float(echelleSurface().longueurDepuisPixelsX(w));
}

float DrawSurface::textHeight(std::string_view texte)
{
    if (!surfacePrete())
        return 0;
    const QFontMetrics fm(policeSurface().qfont());
    // Empty text is one line high, and a final line break adds a line.
    return float(echelleSurface().longueurDepuisPixelsY(double(fm.height()) * lignesDe(texte).size()));
}

void DrawSurface::paintPicture(const QImage& image, float x1, float y1, float w1, float h1, float x2,
                               float y2, float w2, float h2, std::uint32_t rop)
{
    if (!surfaceFaite() || !dc_ || image.isNull())
        return;
    rattraper();
    const Echelle& e = echelleSurface();
    gdi::Dc source = gdi::Dc::surBitmap(gdi::Bitmap::depuisImage(image));
    const int sx = arrondiPixels(e.longueurVersPixelsX(x2)), sy = arrondiPixels(e.longueurVersPixelsY(y2));
    // A negative size means "not given": the source then runs to the edge of the image, and the
    // target takes the source's size. For an image 100 pixels wide read from 30, both widths are
    // 70 and nothing is stretched.
    const int sw = w2 < 0 ? image.width() - sx : arrondiPixels(e.longueurVersPixelsX(w2));
    const int sh = h2 < 0 ? image.height() - sy : arrondiPixels(e.longueurVersPixelsY(h2));
    const int dw = w1 < 0 ? sw : arrondiPixels(e.longueurVersPixelsX(w1));
    const int dh = h1 < 0 ? sh : arrondiPixels(e.longueurVersPixelsY(h1));
    gdi::StretchBlt(dc_, px(x1), py(y1), dw, dh, source, sx, sy, sw, sh, rop);
    repeindreSurface();
}

gdi::Dc DrawSurface::hDC()
{
    // Drawings put off are traced before the context is handed out, so that what the caller draws
    // lands on top of them. This call requests no repaint; refresh() does.
    if (surfaceFaite())
        rattraper();
    return dc_;
}

void DrawSurface::refresh()
{
    if (surfacePrete())
        repeindreSurface();
}

} // namespace forms
