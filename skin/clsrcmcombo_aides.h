// Helpers shared by the control skins (combo boxes, check boxes, sliders).
#pragma once

#include <QPointer>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace forms
{
class Control;
class Form;
} // namespace forms

namespace skin::habillage
{

// An OLE colour as RGB (red in the low byte): a plain or palette-relative
// RGB value keeps its three low bytes, a system colour (top bit set) takes
// the table's value; anything else is no OLE colour and gives 0.
std::int32_t TranslateOleColor(std::int32_t couleur);
// Per channel: w x A / 255 + (255 - w) x B / 255, rounded half to even;
// both colours translated first.
std::int32_t BlendColor(std::int32_t a, std::int32_t b, int poids);
// A negative value is a system colour index in its low byte.
std::int32_t SysColorToRGB(std::int32_t couleur);
// To the nearest integer, halves to the even neighbour.
int arrondiPair(double v);
// The control filter: the control's widget when it has one, is not the
// form's own window and its Tag is not exactly "NO"; null otherwise.
QWidget* fenetreRetenue(forms::Control& c, forms::Form& forme);
// Repaints the whole widget at once.
void RepaintNow(QWidget* w);

// The skinned control of `liste` whose widget (its member `widget`) is
// `objet`; null when none.
template <class H, class W>
H* trouverHabille(const std::vector<std::unique_ptr<H>>& liste, QPointer<W> H::*widget, const QObject* objet)
{
    if (!objet)
        return nullptr;
    for (const auto& h : liste)
        if ((*h).*widget == objet)
            return h.get();
    return nullptr;
}

// The widgets of the skinned controls that still exist, in skinning order.
template <class H, class W>
std::vector<QWidget*> widgetsHabilles(const std::vector<std::unique_ptr<H>>& liste, QPointer<W> H::*widget)
{
    std::vector<QWidget*> v;
    for (const auto& h : liste)
        if ((*h).*widget)
            v.push_back((*h).*widget);
    return v;
}

} // namespace skin::habillage
