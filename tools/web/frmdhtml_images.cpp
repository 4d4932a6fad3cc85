/*
 * Draws every entry of a fixed glyph table once, when an ImagesDhtml is built, and keeps the
 * results in table order. Callers then take one picture by its number, counted from 1, or a whole
 * image list filled in the same order.
 */
#include "tools/web/frmdhtml_images.h"

#include <QFont>
#include <QPainter>

namespace Module1
{

namespace
{

// Picture n: its glyph, its font style (b bold, i italic, u underline).
struct Glyphe {
    const char* texte;
    const char* style;
};
// The position is the picture's number: entry 0 is picture 1, so an entry put in the middle
// renumbers those after it.
constexpr Glyphe glyphes[31] = {
    {"\u25BC", ""}, {"W", "b"},     {"</>", ""},    {"\u25CE", ""}, {"\u00B6", ""}, {"\u25A1", ""},
    {"O", ""},      {"D", ""},      {"N", ""},      {"\u2261", ""}, {"\u2263", ""}, {"\u2630", ""},
    {"\u21E4", ""}, {"\u21E5", ""}, {"1.", ""},     {"\u2022", ""}, {"B", "b"},     {"I", "i"},
    {"U", "u"},     {"\u21B5", ""}, {"P", "b"},     {"\u03A9", ""}, {"A", "bu"},    {"\u2630", ""},
    {"\u25B6", ""}, {"\u2630", ""}, {"\u25A6", ""}, {"\u2699", ""}, {"?", ""},      {"\u21B6", ""},
    {"{}", ""},
};

QImage dessiner(const Glyphe& g)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Liberation Sans"));
    const QString texte = QString::fromUtf8(g.texte);
    // Longer texts get smaller type to fit 16 pixels: "</>" is drawn at 8, "1." at 10, "W" at 13.
    f.setPixelSize(texte.size() > 2 ? 8 : texte.size() > 1 ? 10 : 13);
    const std::string_view style = g.style;
    f.setBold(style.find('b') != std::string_view::npos);
    f.setItalic(style.find('i') != std::string_view::npos);
    f.setUnderline(style.find('u') != std::string_view::npos);
    p.setFont(f);
    p.setPen(QColor(40, 60, 110));
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, texte);
    return image;
}

} // namespace

ImagesDhtml::ImagesDhtml()
{
    for (const Glyphe& g : glyphes)
        images_.push_back(dessiner(g));
}

QImage ImagesDhtml::image(int numero) const
{
    // Numbers run from 1 to 31; 0 or 32 gives a null QImage.
    if (numero < 1 || numero > nombre())
        return {};
    return images_[std::size_t(numero - 1)];
}

controls::ListeImages ImagesDhtml::listeimages() const
{
    controls::ListeImages liste;
    for (const QImage& i : images_)
        liste.ajouter(i);
    return liste;
}

} // namespace Module1
