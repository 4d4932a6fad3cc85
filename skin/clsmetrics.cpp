/*
 * Holds a frozen set of desktop measures and six logical fonts, and turns the fonts into Qt or
 * forms fonts on request. GetMetrics fills the tables; before it runs, the measures are zero and
 * the logical fonts empty. FontHandle shares one cached font per number, while BoldenedFontHandle
 * and Font build a new one per call.
 */
#include "skin/clsmetrics.h"

#include "platform/gdi/objets.h"

#include <cmath>
#include <cstdlib>

namespace skin
{

bool clsMetrics::GetMetrics()
{
    ClearUp();
    bordure_ = 1;
    largeurDefilement_ = 17;
    hauteurDefilement_ = 17;
    largeurBoutonTitre_ = 36;
    hauteurTitre_ = 22;
    largeurPetitBouton_ = 22;
    hauteurPetitTitre_ = 22;
    largeurMenu_ = 19;
    hauteurMenu_ = 19;
    PoliceLogique lf;
    lf.nom = "Segoe UI";
    lf.hauteur = -12;
    lf.poids = 400;
    lf.jeu = 1; // DEFAULT_CHARSET
    polices_.fill(lf);
    return true;
}

PoliceLogique clsMetrics::policeLogique(int eFontNum) const
{
    if (eFontNum < 1 || eFontNum > 6)
        return {};
    return polices_[std::size_t(eFontNum - 1)];
}

QFont clsMetrics::versQFont(const PoliceLogique& lf)
{
    QFont f(gdi::familleLocale(lf.nom));
    // A height of 0 sets no size, so Qt's default stays; a cell height of 16 gives 12 pixels.
    if (lf.hauteur < 0)
        f.setPixelSize(-lf.hauteur);
    else if (lf.hauteur > 0)
        f.setPixelSize(std::max(1, lf.hauteur * 3 / 4)); // cell height: leading left out
    f.setWeight(QFont::Weight(std::clamp(lf.poids == 0 ? 400 : lf.poids, 100, 900)));
    f.setItalic(lf.italique);
    f.setUnderline(lf.souligne);
    f.setStrikeOut(lf.barre);
    return f;
}

std::shared_ptr<const QFont> clsMetrics::FontHandle(int eFontNum)
{
    if (eFontNum < 1 || eFontNum > 6)
        return nullptr;
    auto& slot = cache_[std::size_t(eFontNum - 1)];
    // Filled even before GetMetrics, which is why GetMetrics clears the cache first: otherwise a
    // default font would stay.
    if (!slot)
        slot = std::make_shared<const QFont>(versQFont(policeLogique(eFontNum)));
    return slot;
}

QFont clsMetrics::BoldenedFontHandle(int eFontNum) const
{
    PoliceLogique lf = policeLogique(eFontNum);
    lf.poids = lf.poids < 700 ? 700 : 900;
    return versQFont(lf);
}

forms::Font clsMetrics::Font(int eFontNum, int pixelsParPouce) const
{
    const PoliceLogique lf = policeLogique(eFontNum);
    forms::Font f;
    // An empty name means a number outside 1 to 6 or metrics not yet read.
    if (lf.nom.empty())
        return f;
    f.setName(lf.nom);
    // A height of -12 at 96 pixels per inch gives 72 / 96 * 12 = 9 points.
    if (lf.hauteur >= 1)
        f.setSize(lf.hauteur);
    else if (pixelsParPouce > 0)
        f.setSize(std::abs(72.0 / pixelsParPouce * lf.hauteur));
    f.setItalic(lf.italique);
    f.setUnderline(lf.souligne);
    f.setStrikethrough(lf.barre);
    f.setBold(lf.poids > 400);
    return f;
}

void clsMetrics::ClearUp()
{
    for (auto& slot : cache_)
        slot.reset();
}

} // namespace skin
