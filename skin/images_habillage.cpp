// Sizes of the skin pictures and the entry point that draws them.
#include "skin/images_habillage.h"

#include "skin/images_habillage_dessin.h"

#include <array>

namespace skin
{

namespace
{

struct Taille {
    int numero, largeur, hauteur;
};

// Caption bands, borders, caption-button strips (three cells), caption plate,
// menu background and bar band of the four window styles; combo-button strips
// (four cells); check-box strips (twelve cells); slider thumbs (two cells) and
// tracks.
constexpr std::array<Taille, 35> tailles{{
    {81, 300, 24},  {82, 310, 25},  {83, 150, 4},   {84, 45, 5},    {85, 54, 23},   {86, 60, 24},
    {87, 45, 15},   {88, 300, 25},  {89, 237, 183}, {90, 4, 132},   {91, 5, 60},    {92, 4, 150},
    {93, 5, 60},    {101, 250, 28}, {102, 192, 9},  {103, 8, 231},  {104, 8, 231},  {108, 57, 19},
    {109, 126, 23}, {110, 200, 23}, {111, 60, 7},   {112, 7, 50},   {113, 7, 50},   {114, 60, 15},
    {115, 64, 16},  {116, 60, 15},  {117, 60, 15},  {118, 156, 13}, {119, 156, 13}, {120, 156, 13},
    {121, 156, 13}, {122, 18, 12},  {123, 15, 4},   {124, 24, 9},   {125, 4, 15},
}};

// The frame pictures of the four window styles.
constexpr std::array<ImagesCadre, 4> cadres{{
    {93, 91, 82, 84},
    {92, 90, 81, 83},
    {103, 104, 101, 102},
    {112, 113, 110, 111},
}};

} // namespace

ImagesCadre imagesCadre(int style)
{
    if (style < 0 || style >= int(cadres.size()))
        return {};
    return cadres[std::size_t(style)];
}

QSize tailleImageHabillage(int numero)
{
    for (const Taille& t : tailles)
        if (t.numero == numero)
            return {t.largeur, t.hauteur};
    return {};
}

QImage imageHabillage(int numero)
{
    const QSize taille = tailleImageHabillage(numero);
    if (taille.isEmpty())
        return {};
    QImage image = dessin::imageCadre(numero, taille);
    if (image.isNull())
        image = dessin::imageBoutons(numero, taille, -1);
    if (image.isNull())
        image = dessin::imageControle(numero, taille);
    if (image.isNull() || image.size() != taille)
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage imageBoutonLegende(int numero, int bouton)
{
    if (numero != 86 && numero != 87 && numero != 108)
        return {};
    if (bouton < BoutonFermer || bouton > BoutonReduire)
        return {};
    return dessin::imageBoutons(numero, tailleImageHabillage(numero), bouton)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace skin
