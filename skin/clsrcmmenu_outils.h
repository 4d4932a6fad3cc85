// Helpers shared by the menu skin's files: rectangles with exclusive right
// and bottom edges (as the drawing arithmetic counts them), colours, lines
// whose last point is left out, the popups' style, and the edge codes.
#pragma once

#include <QColor>
#include <QPainter>
#include <QProxyStyle>
#include <QRect>
#include <cstdint>

namespace skin
{

class clsRCMMenu;

namespace menu_outils
{

struct Rc {
    int left = 0, top = 0, right = 0, bottom = 0;
    QRect q() const { return QRect(left, top, right - left, bottom - top); }
    Rc reduit(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
};

// Edge kinds and sides.
constexpr int BDR_SUNKENOUTER = 2;
constexpr int BDR_RAISEDINNER = 4;
constexpr int EDGE_BAS = 6;    // the down bar item's edge
constexpr int EDGE_LIGNE = 22; // one line along the top
constexpr int BF_TOP = 2;
constexpr int BF_BOTTOM = 8;
constexpr int BF_RECT = 15;

// System colours the drawing names.
constexpr std::int32_t CLR_MENUTEXT = std::int32_t(0x80000007u);
constexpr std::int32_t CLR_HIGHLIGHT = std::int32_t(0x8000000Du);
constexpr std::int32_t CLR_HIGHLIGHTTEXT = std::int32_t(0x8000000Eu);
constexpr std::int32_t CLR_BTNFACE = std::int32_t(0x8000000Fu);
constexpr std::int32_t CLR_BTNSHADOW = std::int32_t(0x80000010u);
constexpr std::int32_t CLR_3DHIGHLIGHT = std::int32_t(0x80000014u);

// An OLE colour turned into RGB (-1 when it cannot be).
std::int32_t traduire(std::int32_t c);
// An RGB value split as the drawing splits it (-1 gives red 255).
QColor qc(std::int32_t rgb);
// The colour translated, then split.
QColor qcTraduite(std::int32_t c);
// A line from a to b without b (horizontal or vertical), as GDI draws it.
void segment(QPainter& p, QPoint a, QPoint b);
// Lines through the points, the last point left out.
void polyligne(QPainter& p, const QColor& couleur, std::initializer_list<QPoint> points);
void remplir(QPainter& p, const Rc& r, const QColor& couleur);

} // namespace menu_outils

// The style of the converted popups: their items, panel and frame are drawn
// by the menu skin, the rest by the application's style.
class StyleMenuHabille : public QProxyStyle
{
public:
    explicit StyleMenuHabille(clsRCMMenu& menu) : menu_(menu) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* w) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* w) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& taille,
                           const QWidget* w) const override;
    int pixelMetric(PixelMetric metrique, const QStyleOption* option, const QWidget* w) const override;

private:
    clsRCMMenu& menu_;
};

} // namespace skin
