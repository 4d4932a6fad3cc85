/*
 * Turns loosely checked arguments into pen, brush and font values that can be drawn with as they
 * are: odd styles, widths and hatches are brought into range instead of being refused. Both font
 * makers start from one base font, whose family comes from the name mapping, then set a size in
 * whole pixels and the styles. Only the point-size maker remembers its last result, per thread.
 */
#include "platform/gdi/objets.h"

#include "platform/text/cp1252.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <cmath>

namespace gdi
{

Pen CreatePen(int style, int largeur, Couleur couleur)
{
    Pen p;
    p.style = (style >= PS_SOLID && style <= PS_INSIDEFRAME) ? style : PS_SOLID;
    p.largeur = std::max(1, largeur);
    p.couleur = couleur;
    return p;
}

Brush CreateSolidBrush(Couleur couleur)
{
    Brush b;
    b.couleur = couleur;
    return b;
}

Brush CreateHatchBrush(int hachure, Couleur couleur)
{
    Brush b;
    b.style = BS_HATCHED;
    // Out-of-range hatches go to the nearest end (9 gives HS_DIAGCROSS), whereas an unknown pen
    // style falls back to solid.
    b.hachure = std::clamp(hachure, int(HS_HORIZONTAL), int(HS_DIAGCROSS));
    b.couleur = couleur;
    return b;
}

Brush CreatePatternBrush(const QImage& motif)
{
    Brush b;
    // A null picture gives a hollow brush, so BS_PATTERN is not set without a picture to tile.
    if (motif.isNull()) {
        b.style = BS_NULL;
        return b;
    }
    b.style = BS_PATTERN;
    // Copies of the brush share this one converted picture, hence const.
    b.motif = std::make_shared<const QImage>(motif.convertToFormat(QImage::Format_RGB32));
    return b;
}

Brush brosseNulle()
{
    Brush b;
    b.style = BS_NULL;
    return b;
}

Pen plumeNulle()
{
    Pen p;
    p.style = PS_NULL;
    return p;
}

QString familleLocale(std::string_view nom)
{
    const std::string n = cp1252::lower(cp1252::trim(nom));
    if (n.empty() || n == "arial" || n == "ms sans serif" || n == "microsoft sans serif" || n == "segoe ui" ||
        n == "segoe ui semibold" || n == "tahoma" || n == "verdana" || n == "ms shell dlg" ||
        n == "ms shell dlg 2" || n == "system")
        return QStringLiteral("Liberation Sans");
    if (n == "times new roman" || n == "times" || n == "ms serif")
        return QStringLiteral("Liberation Serif");
    if (n == "courier new" || n == "courier" || n == "lucida console" || n == "fixedsys" || n == "terminal")
        return QStringLiteral("Liberation Mono");
    if (n == "arial narrow")
        return QStringLiteral("Liberation Sans Narrow");
    // Lower case serves only the comparisons; an unmapped name keeps its own case.
    return cp1252::toUnicode(cp1252::trim(nom));
}

static QFont fontDeBase(std::string_view nom)
{
    QFont f(familleLocale(nom));
    f.setStyleStrategy(QFont::PreferMatch);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

Police CreateFont(int hauteur, int poids, bool italique, bool souligne, bool barre, std::string_view nom)
{
    Police p;
    p.qfont = fontDeBase(nom);
    int pixels = hauteur < 0 ? -hauteur : hauteur;
    if (pixels == 0)
        pixels = 13;
    // Font metrics need a running QGuiApplication; without one, the cell height is used as the
    // character size.
    if (hauteur > 0 && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // A cell height: find the character size whose line height matches.
        QFont essai = p.qfont;
        essai.setPixelSize(pixels);
        const int cellule = QFontMetrics(essai).height();
        // One proportional step: 16 asked, measured 18 high, gives 16 * 16 / 18 = 14.2, so 14.
        if (cellule > 0)
            pixels = std::max(1, int(std::lround(double(pixels) * pixels / cellule)));
    }
    p.qfont.setPixelSize(pixels);
    p.qfont.setWeight(poids >= 600 ? QFont::Bold : QFont::Normal);
    p.qfont.setItalic(italique);
    p.qfont.setUnderline(souligne);
    p.qfont.setStrikeOut(barre);
    return p;
}

Police policeDepuis(std::string_view nom, double taillePoints, bool gras, bool italique, bool souligne,
                    bool barre)
{
    // Surfaces ask for their font at every change of their drawing state:
    // the last one made is kept (a QFont copy shares its data), and never
    // freed, as fonts may not outlive the application.
    struct Derniere {
        std::string nom;
        double taille = -1;
        int styles = -1;
        Police police;
    };
    thread_local Derniere& derniere = *new Derniere;
    // Bold and underlined give 1 | 4 = 5; the initial -1 matches no combination, so the first call
    // builds a font.
    const int styles = int(gras) | int(italique) << 1 | int(souligne) << 2 | int(barre) << 3;
    if (derniere.styles == styles && derniere.taille == taillePoints && derniere.nom == nom)
        return derniere.police;
    Police p;
    p.qfont = fontDeBase(nom);
    // 96 pixels to the inch, as on the desk: one point is 4/3 pixel.
    const double taille = taillePoints > 0 ? taillePoints : 8.25;
    // 8.25 points give 11 pixels; the floor of 1 matters because Qt refuses a pixel size of zero.
    p.qfont.setPixelSize(std::max(1, int(std::lround(taille * 96.0 / 72.0))));
    p.qfont.setBold(gras);
    p.qfont.setItalic(italique);
    p.qfont.setUnderline(souligne);
    p.qfont.setStrikeOut(barre);
    // The name is copied, as the caller's view may not outlive the call.
    derniere = {std::string(nom), taillePoints, styles, p};
    return p;
}

Police policeSysteme()
{
    return policeDepuis("MS Sans Serif", 8.25);
}

} // namespace gdi
