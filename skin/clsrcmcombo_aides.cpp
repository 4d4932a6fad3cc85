/*
 * Turns OLE colours into plain RGB, mixes them and cuts picture strips for the control skins.
 * BlendColor passes both inputs through TranslateOleColor and rounds each channel with
 * arrondiPair, while system colours come from the gdi table. The functions keep no state between
 * calls.
 */
#include "skin/clsrcmcombo_aides.h"

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/gdi/couleurs.h"
#include "skin/clsrender.h"
#include "skin/clsstoredc.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

namespace skin::habillage
{

std::int32_t TranslateOleColor(std::int32_t couleur)
{
    const auto u = std::uint32_t(couleur);
    // The top byte picks the case: 0x02123456 gives 0x123456, while -1 has 0xFF there and gives 0.
    switch (u >> 24) {
    case 0x00:
    case 0x02:
        return std::int32_t(u & 0xFFFFFFu);
    case 0x80: {
        bool ok = true;
        const gdi::Couleur c = gdi::traduireCouleur(u, &ok);
        return ok ? std::int32_t(c & 0xFFFFFFu) : 0;
    }
    default:
        return 0;
    }
}

int arrondiPair(double v)
{
    return int(std::nearbyint(v));
}

std::int32_t BlendColor(std::int32_t a, std::int32_t b, int poids)
{
    const auto ca = std::uint32_t(TranslateOleColor(a)), cb = std::uint32_t(TranslateOleColor(b));
    std::uint32_t resultat = 0;
    for (int decalage : {0, 8, 16}) {
        const double va = (ca >> decalage) & 255u, vb = (cb >> decalage) & 255u;
        // For weight 120, 0x33 over 0x90 gives 24 + 76.24, rounded to 100 (0x64).
        const int v = arrondiPair(poids * va / 255.0 + (255 - poids) * vb / 255.0);
        resultat |= std::uint32_t(std::clamp(v, 0, 255)) << decalage;
    }
    return std::int32_t(resultat);
}

std::int32_t SysColorToRGB(std::int32_t couleur)
{
    if (couleur < 0)
        return std::int32_t(gdi::GetSysColor(int(std::uint32_t(couleur) & 0xFFu)));
    return couleur;
}

QWidget* fenetreRetenue(forms::Control& c, forms::Form& forme)
{
    QWidget* w = c.widgetQt();
    if (!w || w == forme.fenetreQt())
        return nullptr;
    if (c.tag() == "NO")
        return nullptr;
    return w;
}

void RepaintNow(QWidget* w)
{
    if (w)
        w->repaint();
}

std::vector<QImage> couperCellules(const QImage& bande, int nombre, int largeur, int hauteur)
{
    clsStoreDc magasin;
    magasin.CreateFromPicture(bande);
    clsRender rendu;
    std::vector<QImage> cellules;
    for (int i = 0; i < nombre; ++i) {
        // The picture is at least 1 x 1, since a QImage without width or height is null and cannot
        // be painted on; the copy below still uses the size as given.
        QImage cellule(std::max(largeur, 1), std::max(hauteur, 1), QImage::Format_RGB32);
        cellule.fill(Qt::black);
        QPainter p(&cellule);
        rendu.Blit(p, 0, 0, largeur, hauteur, magasin.hDC(), i * largeur, 0);
        p.end();
        cellules.push_back(cellule);
    }
    return cellules;
}

} // namespace skin::habillage
