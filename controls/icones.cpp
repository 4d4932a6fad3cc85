#include "controls/icones.h"

#include "controls/icones_dessins.h"

#include <QPainter>
#include <array>
#include <map>

namespace controls
{

int tailleIcones(ListeIcones liste)
{
    switch (liste) {
    case ListeIcones::Petites:
        return 16;
    case ListeIcones::Moyennes:
        return 24;
    case ListeIcones::Grandes:
        return 32;
    }
    return 16;
}

int nombreIcones(ListeIcones liste)
{
    switch (liste) {
    case ListeIcones::Petites:
        return 377;
    case ListeIcones::Moyennes:
        return 225;
    case ListeIcones::Grandes:
        return 150;
    }
    return 0;
}

namespace
{

const std::array<QColor, 10> teintes = {
    QColor(52, 120, 200), QColor(220, 160, 40), QColor(60, 160, 80),  QColor(200, 60, 60),
    QColor(130, 80, 180), QColor(40, 150, 160), QColor(230, 110, 40), QColor(90, 100, 120),
    QColor(200, 70, 140), QColor(120, 150, 40),
};

// Icons 1..150: the first fifteen symbols in the ten colours, symbol
// first; icons 151..377: the next twenty-three the same way.
QImage dessinerIcone(int taille, int numero)
{
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(taille / 32.0, taille / 32.0);
    constexpr int anciennes = icones::SYMBOLES_ANCIENS * 10;
    const bool ancienne = numero <= anciennes;
    const int i = ancienne ? numero - 1 : numero - anciennes - 1;
    const int symboles = ancienne ? icones::SYMBOLES_ANCIENS : icones::SYMBOLES_NOUVEAUX;
    const int premier = ancienne ? 0 : icones::SYMBOLES_ANCIENS;
    icones::dessinerSymbole(p, premier + i % symboles,
                            teintes[static_cast<std::size_t>((i / symboles) % 10)]);
    return image;
}

} // namespace

std::optional<QImage> icone(ListeIcones liste, int numero)
{
    if (numero < 1 || numero > nombreIcones(liste))
        return std::nullopt;
    static std::map<std::pair<int, int>, QImage> cache;
    const int taille = tailleIcones(liste);
    auto& image = cache[{taille, numero}];
    if (image.isNull())
        image = dessinerIcone(taille, numero);
    return image;
}

} // namespace controls
