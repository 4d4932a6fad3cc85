#include "platform/print/printer.h"

#include "platform/fs/chemins.h"
#include "platform/gdi/peripherique.h"
#include "platform/print/fichierimpression.h"
#include "platform/print/imprimante.h"
#include "platform/text/cp1252.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <cerrno>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace impression
{

namespace
{

QColor couleur(int64_t c)
{
    const auto v = static_cast<uint32_t>(c);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Fills a shape as FillStyle says: 0 solid, 1 not at all, 2..7 hatches
// (horizontal, vertical, upward and downward diagonals, cross, diagonal
// cross) one screen pixel wide, 8 screen pixels apart at 96 dpi. The
// hatches are drawn as lines so that every PDF reader shows them alike.
void remplir(QPainter& p, const QPainterPath& forme, int style, int64_t c, double resolution)
{
    if (style == 1 || style < 0 || style > 7)
        return;
    if (style == 0) {
        p.fillPath(forme, couleur(c));
        return;
    }
    const double pas = 8 * resolution / 96, trait = resolution / 96;
    const bool horizontales = style == 2 || style == 6, verticales = style == 3 || style == 6;
    const bool montantes = style == 4 || style == 7, descendantes = style == 5 || style == 7;
    const QRectF r = forme.boundingRect();
    p.save();
    p.setClipPath(forme, Qt::IntersectClip);
    p.setPen(QPen(couleur(c), trait));
    p.setBrush(Qt::NoBrush);
    for (double y = std::floor(r.top() / pas) * pas; horizontales && y <= r.bottom(); y += pas)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    for (double x = std::floor(r.left() / pas) * pas; verticales && x <= r.right(); x += pas)
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    // Diagonals: x - y (downward) or x + y (upward) constant, every `pas`.
    const double h = r.height();
    for (double d = std::floor((r.left() - h) / pas) * pas; (montantes || descendantes) && d <= r.right();
         d += pas) {
        if (descendantes)
            p.drawLine(QPointF(d, r.top()), QPointF(d + h, r.bottom()));
        if (montantes)
            p.drawLine(QPointF(d, r.bottom()), QPointF(d + h, r.top()));
    }
    p.restore();
}

} // namespace

Printer::Printer() = default;
Printer::~Printer()
{
    killDoc();
}

std::unique_ptr<Peripherique> Printer::preparer(const QString& fichier)
{
    Imprimante imprimante;
    imprimante.nom = nom_;
    std::unique_ptr<Peripherique> p = creerPeripherique(imprimante, fichier);
    if (!p)
        return p;
    p->setTaille(QPageSize(QPageSize::A4));
    p->setOrientation(orientation_ == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    p->setGris();
    return p;
}

// The device that measures while no job runs: the printer as the next job
// would take it. Null when the printing system cannot be loaded.
Peripherique* Printer::mesure()
{
    if (peripherique_)
        return peripherique_.get();
    // Made again only when the printer or the orientation changed: each
    // device asks the printing system for its printers.
    if (!mesure_ || nomMesure_ != nom_ || orientationMesure_ != orientation_) {
        mesure_ = preparer(QString());
        nomMesure_ = nom_;
        orientationMesure_ = orientation_;
    }
    return mesure_.get();
}

double Printer::scaleWidth()
{
    Peripherique* m = mesure();
    return m ? m->zone(QPageLayout::Point).width() : 0;
}

QPointF Printer::coinImprimable()
{
    Peripherique* m = mesure();
    return m ? m->zone(QPageLayout::Point).topLeft() : QPointF();
}

double Printer::scaleHeight()
{
    Peripherique* m = mesure();
    return m ? m->zone(QPageLayout::Point).height() : 0;
}

bool Printer::ouvrir()
{
    if (peintre_)
        return true;
    fichier_ = std::make_unique<FichierImpression>(sortie_);
    peripherique_ = preparer(fichier_->travail());
    if (!peripherique_ || (peripherique_->pdf() && peripherique_->fichier().isEmpty())) {
        peripherique_.reset();
        fichier_.reset();
        return false;
    }
    peintre_ = std::make_unique<QPainter>();
    if (!peintre_->begin(peripherique_->device())) {
        peintre_.reset();
        peripherique_.reset();
        fichier_->echecouverture();
        // The job's end says it: nothing of it reached the file.
        erreur_ = fichier_->erreur() != 0 ? fichier_->erreur() : EIO;
        fichier_.reset();
        return false;
    }
    page_ = 1;
    return true;
}

QPainter* Printer::peintre()
{
    return ouvrir() ? peintre_.get() : nullptr;
}

void Printer::fermer()
{
    peintre_.reset();
    peripherique_.reset();
    fichier_.reset();
    page_ = 1;
}

bool Printer::endDoc()
{
    if (!peintre_) {
        derniereErreur_ = std::exchange(erreur_, 0);
        return derniereErreur_ == 0;
    }
    const bool fini = peintre_->end();
    const bool ok = fichier_->placer(fini);
    derniereErreur_ = fichier_->erreur();
    erreur_ = 0;
    fermer();
    return ok;
}

void Printer::killDoc()
{
    erreur_ = 0;
    if (!peintre_)
        return;
    peripherique_->abandonner();
    peintre_->end();
    fermer();
}

void Printer::newPage()
{
    if (!peintre())
        return;
    peripherique_->nouvellePage();
    ++page_;
}

namespace
{

struct Repere {
    double k, gauche, haut;
    QPointF point(double x, double y) const { return {(x - gauche) * k, (y - haut) * k}; }
};

QFont police(const Printer& p)
{
    QFont f(cp1252::toUnicode(p.fontName));
    f.setPointSizeF(p.fontSize > 0 ? p.fontSize : 1);
    f.setBold(p.fontBold);
    f.setItalic(p.fontItalic);
    f.setUnderline(p.fontUnderline);
    f.setStrikeOut(p.fontStrikethru);
    return f;
}

} // namespace

// The font and its measures on the device in use, made again only when
// the font or the device changed (the word wrap measures every word).
const QFontMetricsF& Printer::metriques()
{
    Peripherique* m = mesure();
    // Without a printing system, the measures of the screen.
    const QPaintDevice* device = m ? m->device() : nullptr;
    const ClePolice& c = cleMetriques_;
    const bool memes = c.nom == fontName && c.taille == fontSize && c.gras == fontBold &&
                       c.italique == fontItalic && c.souligne == fontUnderline && c.barre == fontStrikethru;
    if (!metriques_ || !memes || deviceMetriques_ != device) {
        police_ = police(*this);
        metriques_ = std::make_unique<QFontMetricsF>(police_, device);
        cleMetriques_ = {fontName, fontSize, fontBold, fontItalic, fontUnderline, fontStrikethru};
        deviceMetriques_ = device;
        resolutionMetriques_ = m ? m->resolution() : metriques_->fontDpi();
        avances_.clear();
        espace_ = std::numeric_limits<double>::quiet_NaN();
        crenageAvant_.fill(std::numeric_limits<double>::quiet_NaN());
        crenageApres_.fill(std::numeric_limits<double>::quiet_NaN());
        lignes_.clear();
    }
    return *metriques_;
}

// A text's advance in device units, laid out once for a font and a device.
double Printer::avance(std::string_view texte)
{
    const QFontMetricsF& fm = metriques();
    if (const auto connue = avances_.find(texte); connue != avances_.end())
        return connue->second;
    if (avances_.size() >= 4096)
        avances_.clear();
    const double a = fm.horizontalAdvance(cp1252::toUnicode(texte));
    avances_.emplace(std::string(texte), a);
    return a;
}

double Printer::textWidth(std::string_view texte)
{
    const double a = avance(texte);
    return a * 72.0 / resolutionMetriques_;
}

// What a pair of characters, one of them a space, takes from or adds to
// the two measured apart.
double Printer::crenage(int gauche, int droite)
{
    double& c = droite == ' ' ? crenageAvant_[size_t(gauche)] : crenageApres_[size_t(droite)];
    if (std::isnan(c)) {
        const char paire[] = {char(gauche), char(droite)};
        c = avance({paire, 2}) - avance({paire, 1}) - avance({paire + 1, 1});
    }
    return c;
}

Printer::Mots Printer::mots(std::string_view mot)
{
    if (mot.empty())
        return {};
    return {avance(mot), static_cast<unsigned char>(mot.front()), static_cast<unsigned char>(mot.back())};
}

Printer::Mots Printer::joindre(const Mots& avant, const Mots& apres)
{
    if (std::isnan(espace_))
        espace_ = avance(" ");
    // Advances are whole numbers of a fixed fraction: the sum is exact.
    Mots m{avant.avance + espace_, avant.premiere, apres.derniere};
    if (avant.derniere >= 0)
        m.avance += crenage(avant.derniere, ' ');
    else
        m.premiere = ' ';
    if (apres.premiere >= 0)
        m.avance += crenage(' ', apres.premiere) + apres.avance;
    else
        m.derniere = ' ';
    return m;
}

double Printer::textWidth(const Mots& texte)
{
    metriques();
    return texte.avance * 72.0 / resolutionMetriques_;
}

double Printer::textHeight(std::string_view texte)
{
    (void)texte;
    const double h = metriques().height();
    return h * 72.0 / resolutionMetriques_;
}

// The font lines are drawn in: the font in use at as many pixels as its
// em has units, scaled back to its size on the device. Glyph advances are
// then whole numbers, which the PDF writes short (less to write and to
// compress), and the glyphs land where the font's own measures put them.
// A font that cannot take that size (a bitmap font) is drawn as it is.
void Printer::choisirPoliceLignes(QPaintDevice& device)
{
    policeLignes_ = police_;
    echelleLignes_ = 1;
    const QRawFont taille = QRawFont::fromFont(QFont(police_, &device));
    const int unites = int(std::lround(taille.unitsPerEm()));
    if (!taille.isValid() || unites <= 0 || !(taille.pixelSize() > 0))
        return;
    QFont grande = police_;
    grande.setPixelSize(unites);
    if (QRawFont::fromFont(QFont(grande, &device)).pixelSize() != unites)
        return;
    policeLignes_ = grande;
    echelleLignes_ = taille.pixelSize() / unites;
}

// A text shaped for the font and the device in use, kept to be drawn again.
QTextLayout& Printer::miseEnLigne(std::string_view texte, QPaintDevice& device)
{
    metriques();
    if (resolutionLignes_ != device.logicalDpiY() || lignes_.size() >= 256) {
        lignes_.clear();
        resolutionLignes_ = device.logicalDpiY();
    }
    if (const auto connue = lignes_.find(texte); connue != lignes_.end())
        return *connue->second;
    if (lignes_.empty())
        choisirPoliceLignes(device);
    auto l = std::make_unique<QTextLayout>(cp1252::toUnicode(texte), policeLignes_, &device);
    l->setCacheEnabled(true);
    l->beginLayout();
    QTextLine ligne = l->createLine();
    ligne.setLineWidth(std::numeric_limits<int>::max() / 4);
    l->endLayout();
    return *lignes_.emplace(std::string(texte), std::move(l)).first->second;
}

void Printer::print(std::string_view texte, bool nouvelleLigne)
{
    // The width moves the position along the line and sizes the opaque
    // background; a transparent line that ends with a line break needs none.
    const bool mesuree = !nouvelleLigne || !fontTransparent;
    const double largeur = mesuree ? textWidth(texte) : 0, hauteur = textHeight(texte);
    QPainter* p = peintre();
    if (p && !texte.empty()) {
        const Repere r{peripherique_->resolution() / 72.0, scaleLeft, scaleTop};
        const QPointF haut = r.point(currentX, currentY);
        if (!fontTransparent)
            p->fillRect(QRectF(haut, QSizeF(largeur * r.k, hauteur * r.k)), Qt::white);
        p->setPen(couleur(foreColor));
        // The line's baseline lies at the font's ascent below the top.
        QTextLayout& l = miseEnLigne(texte, *peripherique_->device());
        p->save();
        p->translate(haut);
        p->scale(echelleLignes_, echelleLignes_);
        l.draw(p, QPointF());
        p->restore();
    }
    if (nouvelleLigne) {
        currentX = 0;
        currentY += hauteur;
    } else {
        currentX += largeur;
    }
}

void Printer::line(double x1, double y1, double x2, double y2, int64_t c, bool boite)
{
    currentX = x2;
    currentY = y2;
    QPainter* p = peintre();
    if (!p)
        return;
    const Repere r{peripherique_->resolution() / 72.0, scaleLeft, scaleTop};
    QPen plume(couleur(c), std::max(1, drawWidth));
    plume.setCapStyle(Qt::FlatCap);
    p->setPen(plume);
    if (boite) {
        const QRectF rect = QRectF(r.point(x1, y1), r.point(x2, y2)).normalized();
        QPainterPath forme;
        forme.addRect(rect);
        remplir(*p, forme, fillStyle, fillColor, peripherique_->resolution());
        p->setBrush(Qt::NoBrush);
        p->drawRect(rect);
    } else {
        p->drawLine(r.point(x1, y1), r.point(x2, y2));
    }
}

void Printer::pset(double x, double y, int64_t c)
{
    currentX = x;
    currentY = y;
    QPainter* p = peintre();
    if (!p)
        return;
    const Repere r{peripherique_->resolution() / 72.0, scaleLeft, scaleTop};
    const double d = std::max(1, drawWidth);
    p->fillRect(QRectF(r.point(x, y) - QPointF(d / 2, d / 2), QSizeF(d, d)), couleur(c));
}

void Printer::circle(double x, double y, double rayon, int64_t c, std::optional<double> debut,
                     std::optional<double> fin, double aspect)
{
    currentX = x;
    currentY = y;
    if (rayon < 0 || !(aspect > 0) || !std::isfinite(aspect))
        return;
    QPainter* p = peintre();
    if (!p)
        return;
    const Repere r{peripherique_->resolution() / 72.0, scaleLeft, scaleTop};
    const double rx = (aspect <= 1 ? rayon : rayon / aspect) * r.k;
    const double ry = (aspect <= 1 ? rayon * aspect : rayon) * r.k;
    const QPointF centre = r.point(x, y);
    const QRectF cadre(centre - QPointF(rx, ry), centre + QPointF(rx, ry));
    p->setPen(QPen(couleur(c), std::max(1, drawWidth)));
    p->setBrush(Qt::NoBrush);
    if (!debut && !fin) {
        QPainterPath forme;
        forme.addEllipse(cadre);
        remplir(*p, forme, fillStyle, fillColor, peripherique_->resolution());
        p->drawEllipse(cadre);
        return;
    }
    const double a = std::fabs(debut.value_or(0)), b = std::fabs(fin.value_or(2 * std::numbers::pi));
    double etendue = b - a;
    if (etendue < 0)
        etendue += 2 * std::numbers::pi;
    const auto seizieme = [](double radians) {
        return int(std::lround(radians * 180 / std::numbers::pi * 16));
    };
    const bool rayondebut = debut && *debut < 0, rayonfin = fin && *fin < 0;
    if (rayondebut && rayonfin) {
        QPainterPath forme(centre);
        forme.arcTo(cadre, a * 180 / std::numbers::pi, etendue * 180 / std::numbers::pi);
        forme.closeSubpath();
        remplir(*p, forme, fillStyle, fillColor, peripherique_->resolution());
        p->drawPie(cadre, seizieme(a), seizieme(etendue));
        return;
    }
    p->drawArc(cadre, seizieme(a), seizieme(etendue));
    const auto bord = [&](double t) { return centre + QPointF(rx * std::cos(t), -ry * std::sin(t)); };
    if (rayondebut)
        p->drawLine(centre, bord(a));
    if (rayonfin)
        p->drawLine(centre, bord(b));
}

void Printer::paintPicture(const QImage& image, double x, double y, double w, double h, double sx, double sy,
                           double sw, double sh)
{
    if (image.isNull())
        return;
    QPainter* p = peintre();
    if (!p)
        return;
    const Repere r{peripherique_->resolution() / 72.0, scaleLeft, scaleTop};
    const double points = 72.0 / 96.0;
    if (w < 0)
        w = image.width() * points;
    if (h < 0)
        h = image.height() * points;
    if (sw < 0)
        sw = image.width() * points - sx;
    if (sh < 0)
        sh = image.height() * points - sy;
    const QRectF source(sx / points, sy / points, sw / points, sh / points);
    p->drawImage(QRectF(r.point(x, y), QSizeF(w * r.k, h * r.k)), image, source);
}

Printer& printer()
{
    // Never destroyed: a device outliving the application would crash at exit.
    static Printer* p = new Printer;
    return *p;
}

} // namespace impression

namespace mReplaceAPI
{

namespace
{
std::string& fichiersortie()
{
    static std::string nom;
    return nom;
}
} // namespace

std::string lirefichiersortie()
{
    return fichiersortie();
}

void fixefichiersortie(const std::string& nom)
{
    if (nom == fichiersortie())
        return;
    fichiersortie() = nom;
    impression::printer().setFichierSortie(nom.empty() ? QString() : chemins::versLocal(nom));
}

} // namespace mReplaceAPI
