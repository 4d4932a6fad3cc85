/*
 * Holds the look of a geometric shape in plain fields and paints it from them. One macro generates
 * the getters and setters; a setter drops a value outside its range, otherwise stores it and calls
 * appliquerApparence(). peindre() then layers background, fill and border over px_, relying on the
 * ranges the setters enforce.
 */
#include "platform/forms/shape.h"

#include "platform/forms/trace_qt.h"

#include <QPainter>

namespace forms
{

// These defaults repeat the member initialisers in the header. Change both together, or a shape
// put back to its defaults would differ from a new one.
void Shape::reinitialiser()
{
    forme_ = 0;
    styleRemplissage_ = 1;
    largeurBord_ = 1;
    styleBord_ = 1;
    fondStyle_ = 0;
    mode_ = 13;
    remplissage_ = 0;
    bord_ = 0x80000008u;
}

// v outside minimum .. maximum, both bounds read as the property's type (a
// colour's span is the whole type: nothing lies outside it)
template <typename Type> constexpr bool horsbornes(Type v, Type minimum, Type maximum)
{
    return v < minimum || v > maximum;
}

#define FORMS_PROPRIETE(Type, lire, ecrire, champ, minimum, maximum)                                         \
    Type Shape::lire()                                                                                       \
    {                                                                                                        \
        assurer();                                                                                           \
        return champ;                                                                                        \
    }                                                                                                        \
    void Shape::ecrire(Type v)                                                                               \
    {                                                                                                        \
        if (!assurer() || horsbornes<Type>(v, Type(minimum), Type(maximum)))                                 \
            return;                                                                                          \
        champ = v;                                                                                           \
        appliquerApparence();                                                                                \
    }

// These bounds protect peindre(): a fill style above 7, for instance, would index past its hatch
// table.
FORMS_PROPRIETE(int, shape, setShape, forme_, 0, 5)
FORMS_PROPRIETE(int, fillStyle, setFillStyle, styleRemplissage_, 0, 7)
FORMS_PROPRIETE(int, borderWidth, setBorderWidth, largeurBord_, 1, 8192)
FORMS_PROPRIETE(int, borderStyle, setBorderStyle, styleBord_, 0, 6)
FORMS_PROPRIETE(int, backStyle, setBackStyle, fondStyle_, 0, 1)
FORMS_PROPRIETE(int, drawMode, setDrawMode, mode_, 1, 16)
FORMS_PROPRIETE(gdi::Couleur, fillColor, setFillColor, remplissage_, 0, 0xFFFFFFFFu)
FORMS_PROPRIETE(gdi::Couleur, borderColor, setBorderColor, bord_, 0, 0xFFFFFFFFu)
#undef FORMS_PROPRIETE

void Shape::peindre(QPainter& p)
{
    if (mode_ == 11)
        return; // no operation
    QRect r = px_;
    // Odd kinds use the shorter side and centre the result: 90 x 70 at 60, 30 becomes 70 x 70 at
    // 70, 30.
    if (forme_ == 1 || forme_ == 3 || forme_ == 5) {
        const int cote = std::min(r.width(), r.height());
        r = QRect(r.x() + (r.width() - cote) / 2, r.y() + (r.height() - cote) / 2, cote, cote);
    }
    const int w = std::max(1, largeurBord_);
    // Qt centres a pen on its path, so moving the path in by half the width keeps the border
    // inside r: a width of 3 moves it by 1.5. When the border is wider than the shape the contour
    // turns inside out (60 on a height of 50 leaves -10), hence the margin in etendue().
    QRectF contour = QRectF(r).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
    // Taken from r rather than from the rectangle drawn, so fill and border share one corner
    // radius: 80 x 50 gives about 8.3.
    const double coin = std::min(r.width(), r.height()) / 6.0;
    auto dessiner = [&](QPainter& q, const QRectF& z) {
        if (forme_ == 2 || forme_ == 3)
            q.drawEllipse(z);
        else if (forme_ == 4 || forme_ == 5)
            q.drawRoundedRect(z, coin, coin);
        else
            q.drawRect(z);
    };
    // The painter belongs to the caller; without save and restore, the composition mode, pen and
    // brush set below would leak into whatever it paints next.
    p.save();
    QColor encre = gdi::versQColor(bord_);
    p.setCompositionMode(detail::modeComposition(mode_, encre));
    p.setPen(Qt::NoPen);
    // Blackness and whiteness paint every part of the shape in their colour.
    const bool uni = mode_ == 1 || mode_ == 16;
    // The background goes first so that it shows between the lines of a hatched fill.
    if (fondStyle_ == 1) {
        p.setBrush(uni ? encre : gdi::versQColor(backColor()));
        dessiner(p, QRectF(r));
    }
    if (styleRemplissage_ != 1) {
        static const Qt::BrushStyle hachures[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                  Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        // Styles 2 to 7 map to entries 0 to 5; 0 is solid, and 1 never gets here.
        QBrush b(uni ? encre : gdi::versQColor(remplissage_),
                 styleRemplissage_ == 0 ? Qt::SolidPattern : hachures[styleRemplissage_ - 2]);
        p.setBrush(b);
        dessiner(p, QRectF(r));
    }
    QPen plume = detail::plumeBordure(styleBord_, w, bord_);
    plume.setColor(encre);
    p.setPen(plume);
    p.setBrush(Qt::NoBrush);
    // The border comes last, over the edges of the fills, which cover the whole of r.
    dessiner(p, contour);
    p.restore();
}

void Shape::copierReglages(Control& modele)
{
    // The model's setters have already checked these values, so they are copied straight across.
    // The base settings are copied even when the model is not a Shape.
    if (auto* m = dynamic_cast<Shape*>(&modele); m && assurer() && m->assurer()) {
        forme_ = m->forme_;
        styleRemplissage_ = m->styleRemplissage_;
        largeurBord_ = m->largeurBord_;
        styleBord_ = m->styleBord_;
        fondStyle_ = m->fondStyle_;
        mode_ = m->mode_;
        remplissage_ = m->remplissage_;
        bord_ = m->bord_;
    }
    ControlSansFenetre::copierReglages(modele);
}

} // namespace forms
