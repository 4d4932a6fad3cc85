#include "platform/print/printer.h"

#include "platform/fs/chemins.h"
#include "platform/print/imprimante.h"
#include "platform/text/cp1252.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>

#include <cmath>
#include <cstdio>
#include <numbers>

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

QString Printer::travail(const QString& cible)
{
    return cible + QStringLiteral(".partiel");
}

std::unique_ptr<QPrinter> Printer::preparer(const QString& fichier)
{
    Imprimante imprimante;
    imprimante.nom = nom_;
    std::unique_ptr<QPrinter> p = creerPeripherique(imprimante, fichier);
    p->setPageSize(QPageSize(QPageSize::A4));
    p->setPageOrientation(orientation_ == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    p->setColorMode(QPrinter::GrayScale);
    return p;
}

// The device that measures while no job runs: the printer as the next job
// would take it.
QPrinter& Printer::mesure()
{
    if (peripherique_)
        return *peripherique_;
    // Made again only when the printer or the orientation changed: each
    // device asks the printing system for its printers.
    const std::string cle = nom_ + (orientation_ == 2 ? "|paysage" : "|portrait");
    if (!mesure_ || cleMesure_ != cle) {
        mesure_ = preparer(QString());
        cleMesure_ = cle;
    }
    return *mesure_;
}

double Printer::scaleWidth()
{
    return mesure().pageRect(QPrinter::Point).width();
}

QPointF Printer::coinImprimable()
{
    return mesure().pageRect(QPrinter::Point).topLeft();
}

double Printer::scaleHeight()
{
    return mesure().pageRect(QPrinter::Point).height();
}

bool Printer::ouvrir()
{
    if (peintre_)
        return true;
    cible_ = sortie_;
    travail_ = cible_.isEmpty() ? QString() : travail(cible_);
    peripherique_ = preparer(travail_);
    if (peripherique_->outputFormat() == QPrinter::PdfFormat && peripherique_->outputFileName().isEmpty()) {
        peripherique_.reset();
        return false;
    }
    peintre_ = std::make_unique<QPainter>();
    if (!peintre_->begin(peripherique_.get())) {
        peintre_.reset();
        peripherique_.reset();
        if (!travail_.isEmpty())
            QFile::remove(travail_);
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
    page_ = 1;
}

bool Printer::endDoc()
{
    if (!peintre_)
        return true;
    const bool fini = peintre_->end();
    bool ok = fini;
    if (!travail_.isEmpty()) {
        const QByteArray de = QFile::encodeName(travail_), vers = QFile::encodeName(cible_);
        ok = fini && std::rename(de.constData(), vers.constData()) == 0;
        if (!ok)
            QFile::remove(travail_);
    }
    fermer();
    return ok;
}

void Printer::killDoc()
{
    if (!peintre_)
        return;
    peripherique_->abort();
    peintre_->end();
    if (!travail_.isEmpty())
        QFile::remove(travail_);
    fermer();
}

void Printer::newPage()
{
    if (!peintre())
        return;
    peripherique_->newPage();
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
    QPrinter& m = mesure();
    const ClePolice cle{fontName, fontSize, fontBold, fontItalic, fontUnderline, fontStrikethru};
    if (!metriques_ || !(cleMetriques_ == cle) || deviceMetriques_ != &m) {
        police_ = police(*this);
        metriques_ = std::make_unique<QFontMetricsF>(police_, &m);
        cleMetriques_ = cle;
        deviceMetriques_ = &m;
        largeurs_.clear();
    }
    return *metriques_;
}

// Each text is laid out once for a font and a device: a word wrap measures
// its lines as they grow, then the same lines again as they are printed,
// and a report wraps the same texts page after page.
double Printer::textWidth(std::string_view texte)
{
    const QFontMetricsF& fm = metriques();
    const std::string cle(texte);
    if (const auto connue = largeurs_.find(cle); connue != largeurs_.end())
        return connue->second;
    if (largeurs_.size() >= 4096)
        largeurs_.clear();
    const double largeur = fm.horizontalAdvance(cp1252::toUnicode(texte)) * 72.0 / mesure().resolution();
    largeurs_.emplace(cle, largeur);
    return largeur;
}

double Printer::textHeight(std::string_view texte)
{
    (void)texte;
    return metriques().height() * 72.0 / mesure().resolution();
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
        const QFontMetricsF& fm = metriques();
        p->setFont(police_);
        const QPointF haut = r.point(currentX, currentY);
        if (!fontTransparent)
            p->fillRect(QRectF(haut, QSizeF(largeur * r.k, hauteur * r.k)), Qt::white);
        p->setPen(couleur(foreColor));
        p->drawText(haut + QPointF(0, fm.ascent()), cp1252::toUnicode(std::string(texte)));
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
