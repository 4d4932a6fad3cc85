// Form skin: painting the frame. Every paint composes the whole frame
// (caption band, caption text, borders, menu bar band and menu bar, caption
// buttons) straight onto the window, clipped to the frame so that the inner
// area is left out. With the three-part caption the colour of the composed
// frame's top-left pixel is a key: those pixels are cut out of the window's
// shape.
#include "skin/clsrcm.h"

#include "platform/forms/form.h"
#include "platform/gdi/objets.h"
#include "platform/text/cp1252.h"
#include "skin/clsrender.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <vector>

namespace skin
{

namespace
{

constexpr std::int32_t CLE_MAGENTA = 0xFF00FF;

QColor couleurRgb(std::int32_t c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A copy of part of a picture, unstretched: what lies outside the picture
// is not drawn.
void copier(QPainter& p, int x, int y, int w, int h, const QImage& image, int sx, int sy)
{
    if (w <= 0 || h <= 0)
        return;
    p.drawImage(QPoint(x, y), image, QRect(sx, sy, w, h).intersected(image.rect()));
}

// A stretched copy of part of a picture.
void etirer(QPainter& p, const QRect& dest, const QImage& image, const QRect& source)
{
    const QRect s = source.intersected(image.rect());
    if (dest.width() <= 0 || dest.height() <= 0 || s.isEmpty())
        return;
    p.drawImage(dest, image, s);
}

// A border picture cut in three: a top segment of the caption height, a
// bottom segment of the bottom height, the middle stretched between them.
void bordure(QPainter& p, const QImage& image, int x, int largeur, int H, int haut, int bas)
{
    const int LH = image.height();
    copier(p, x, 0, largeur, haut, image, 0, 0);
    copier(p, x, H - bas, largeur, bas, image, 0, LH - bas);
    int sy = std::min(haut, LH - 1), sh = LH - bas - sy;
    if (sh < 1) { // a picture shorter than both ends: stretch its middle row
        sy = std::clamp(LH / 2, 0, LH - 1);
        sh = 1;
    }
    etirer(p, QRect(x, haut, largeur, H - haut - bas), image, QRect(0, sy, largeur, sh));
}

} // namespace

void clsRCM::PaintFrame(QPainter& p)
{
    if (!fenetre_)
        return;
    const QRect tout = fenetre_->rect();
    p.setClipRegion(QRegion(tout).subtracted(tout.marginsRemoved(margesCadre())));
    p.fillRect(tout, Qt::black);
    ComposeFrame(p, tout.width(), tout.height());
}

QImage clsRCM::composerCadre()
{
    if (!fenetre_)
        return {};
    QImage image(fenetre_->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    ComposeFrame(p, image.width(), image.height());
    return image;
}

QImage clsRCM::apercuCadre(QSize taille, const std::string& titre, const forms::Font& police, int bordure)
{
    for (const QImage* i :
         {&iCaption_, &iBottom_, &iLeft_, &iRight_, &iBoxMin_, &iBoxMax_, &iBoxRst_, &iBoxCls_})
        if (i->isNull())
            return {};
    if (taille.isEmpty() || fenetre_)
        return {};
    menuCustom_ = false;
    prendreMesures();
    titre_ = titre.empty() ? "TARVO" : titre;
    policeApercu_ = policeTitre(police);
    bordureApercu_ = bordure;
    closeShown_ = bordure != 0;
    sizable_ = bordure == 2 || bordure == 5;
    maximised_ = false;
    presse_ = {};
    survole_ = 0;
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        ComposeFrame(p, image.width(), image.height());
    }
    // The inner area is the form's own: transparent, and so are the key's
    // pixels of a three-part caption.
    const QRgb cle = image.pixel(0, 0) & 0xFFFFFFu;
    QImage sortie = image.convertToFormat(QImage::Format_ARGB32);
    const QRect interieur = image.rect().marginsRemoved(margesCadre());
    for (int y = 0; y < sortie.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(sortie.scanLine(y));
        for (int x = 0; x < sortie.width(); ++x)
            if (interieur.contains(x, y) || (customCaption_ && (px[x] & 0xFFFFFFu) == cle))
                px[x] = 0;
    }
    return sortie;
}

void clsRCM::ComposeFrame(QPainter& p, int W, int H)
{
    const int X = controlButtonPosition_ ? W + buttonOffsetX_ : 4 - hauteurTitre_;
    const int Y = controlButtonPosition_ ? buttonOffsetY_ : 5;

    // The caption band.
    if (!customCaption_) {
        etirer(p, QRect(0, 0, W, hauteurTitre_), iCaption_, iCaption_.rect());
    } else {
        const int PW = iCaption_.width(), PH = iCaption_.height();
        const int S = customStart_, E = customEnd_, CH = hauteurTitre_ - hauteurMenus_;
        copier(p, 0, 0, S, CH, iCaption_, 0, 0);
        etirer(p, QRect(S, 0, W - S - (PW - E), CH), iCaption_, QRect(S, 0, PW - E, PH));
        // The picture's right part, from column E to its end, lands flush right
        // (also on a window narrower than the picture).
        copier(p, W - (PW - E), 0, PW - E, CH, iCaption_, E, 0);
    }
    if (useFormCaption_)
        DrawCaption(p, W);

    bordure(p, iLeft_, 0, largeurGauche_, H, hauteurTitre_, hauteurBas_);
    bordure(p, iRight_, W - largeurDroite_, largeurDroite_, H, hauteurTitre_, hauteurBas_);
    etirer(p, QRect(largeurGauche_, H - hauteurBas_, W - largeurDroite_ - largeurGauche_, hauteurBas_),
           iBottom_, iBottom_.rect());

    if (menuCustom_) {
        // The bar picture stretched to the whole caption height: its top
        // part fills the bar band.
        p.save();
        p.setClipRect(QRect(largeurGauche_, hauteurTitre_ - hauteurMenus_,
                            W - largeurDroite_ - largeurGauche_, hauteurMenus_));
        etirer(p,
               QRect(largeurGauche_, hauteurTitre_ - hauteurMenus_, W - largeurDroite_ - largeurGauche_,
                     hauteurTitre_),
               iMenuBarBg_, iMenuBarBg_.rect());
        p.restore();
        peindreMenus(p, W);
    }

    // The caption buttons, right to left: close, maximise/restore, minimise.
    const std::array<bool, 3> montres{closeShown_, sizable_, reductionMontree()};
    int x = X;
    for (int i = 0; i < 3; ++i) {
        if (!montres[std::size_t(i)])
            continue;
        const QRect r(QPoint(x - largeurBouton_ - 1, Y), QPoint(x - 1, Y + hauteurBouton_ - 1));
        rectBoutons_[std::size_t(i)] = r;
        DrawButton(p, i, etatBouton(i), r);
        x = r.left();
    }
}

void clsRCM::DrawButton(QPainter& p, int index, int etat, const QRect& r) const
{
    const QImage* strip = nullptr;
    if (index == BoutonFermer && closeShown_)
        strip = &iBoxCls_;
    else if (index == BoutonAgrandir && sizable_)
        strip = maximised_ ? &iBoxRst_ : &iBoxMax_;
    else if (index == BoutonReduire && reductionMontree())
        strip = &iBoxMin_;
    if (!strip)
        return;
    const int sx = largeurBouton_ * std::clamp(etat, 0, 2);
    if (customCaption_)
        clsRender().Transparent(p, r.x(), r.y(), largeurBouton_, hauteurBouton_, *strip, sx, 0,
                                largeurBouton_, hauteurBouton_, CLE_MAGENTA);
    else
        p.drawImage(r.topLeft(), strip->copy(sx, 0, largeurBouton_, hauteurBouton_));
}

// The text's room is measured before the caption font is chosen, in the
// drawing surface's own font (the system's bold 16-pixel font), for the
// text and two more characters: the caption text is centred in that room.
static QSize tailleAvantPolice(const QString& texte)
{
    QFont systeme(gdi::familleLocale("Arial"));
    systeme.setPixelSize(13);
    systeme.setBold(true);
    const QFontMetrics fm(systeme);
    return {fm.horizontalAdvance(texte) + 2 * fm.averageCharWidth(), 16};
}

void clsRCM::DrawCaption(QPainter& p, int W)
{
    const QFont police = policeTitre();
    const QString texte = cp1252::toUnicode(titre_);
    const QSize taille = tailleAvantPolice(texte);
    const int tw = taille.width(), th = taille.height();
    if (captionFrame_)
        centerCaption_ = false;
    int gauche = 0, droite = 0, haut = captionOffsetY_;
    const int bas = haut + th;
    if (centerCaption_) {
        gauche = int(std::lrint((W - tw) / 2.0)) - 10;
        droite = gauche + 10 + tw;
    } else {
        gauche = captionOffsetX_ + largeurGauche_;
        droite = captionOffsetX_ + tw;
    }
    if (captionFrame_) {
        etirer(p, QRect(gauche, 1, droite, iCapFrame_.height()), iCapFrame_, iCapFrame_.rect());
        gauche += 10;
        droite += 10;
        haut += 2;
    }
    p.save();
    p.setFont(police);
    p.setPen(couleurRgb(captionFntClr_));
    p.drawText(QRect(QPoint(gauche, haut), QPoint(droite - 1, bas - 1)),
               Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, texte);
    p.restore();
}

// With the three-part caption, the frame's pixels of the key colour (that
// of its top-left pixel) are cut out of the window.
void clsRCM::majMasque()
{
    if (!fenetre_)
        return;
    if (!customCaption_) {
        if (masquePose_) {
            fenetre_->clearMask();
            masquePose_ = false;
        }
        return;
    }
    if (fenetre_->size() == tailleMasque_)
        return;
    tailleMasque_ = fenetre_->size();
    const QImage cadre = composerCadre();
    const int W = cadre.width(), H = cadre.height();
    if (W == 0 || H == 0)
        return;
    const QRgb cle = cadre.pixel(0, 0) & 0xFFFFFFu;
    std::vector<QRect> trous;
    long long aireTrous = 0, aireCadre = 0;
    auto ligne = [&](int y, int x0, int x1) {
        const auto* px = reinterpret_cast<const QRgb*>(cadre.constScanLine(y));
        for (int x = x0; x < x1;) {
            if ((px[x] & 0xFFFFFFu) != cle) {
                ++x;
                continue;
            }
            const int debut = x;
            while (x < x1 && (px[x] & 0xFFFFFFu) == cle)
                ++x;
            trous.emplace_back(debut, y, x - debut, 1);
            aireTrous += x - debut;
        }
    };
    for (int y = 0; y < H; ++y) {
        if (y < hauteurTitre_ || y >= H - hauteurBas_) {
            ligne(y, 0, W);
            aireCadre += W;
        } else {
            aireCadre += std::min(W, largeurGauche_ + largeurDroite_);
            ligne(y, 0, std::min(W, largeurGauche_));
            ligne(y, std::max(0, W - largeurDroite_), W);
        }
    }
    // No key, or pictures without a key corner (the key then covers most of
    // the frame): the window stays whole.
    if (trous.empty() || 2 * aireTrous > aireCadre) {
        if (masquePose_)
            fenetre_->clearMask();
        masquePose_ = false;
        return;
    }
    QRegion trou;
    trou.setRects(trous.data(), int(trous.size()));
    fenetre_->setMask(QRegion(0, 0, W, H).subtracted(trou));
    masquePose_ = true;
}

} // namespace skin
