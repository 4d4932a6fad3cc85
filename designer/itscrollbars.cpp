/*
 * Lays a disabled QScrollBar over the element's surface and fits it to the control's size whenever
 * the properties are applied; the derived class picks the direction.
 */
#include "designer/itscrollbars.h"

#include "platform/forms/application.h"

#include <QScrollBar>

namespace designer
{

QWidget* ITBarreDefilement::construireWidget(QWidget* parent)
{
    QWidget* hote = ElementSurface::construireWidget(parent);
    barre_ = new QScrollBar(verticale() ? Qt::Vertical : Qt::Horizontal, hote);
    // The horizontal bar keeps Qt's own maximum of 99.
    if (verticale())
        barre_->setMaximum(32765);
    barre_->setValue(0);
    barre_->setFocusPolicy(Qt::NoFocus);
    // Disabled: its presses go on to the control underneath.
    barre_->setEnabled(false);
    barre_->show();
    return hote;
}

std::vector<ElementSurface::Cle> ITBarreDefilement::cles()
{
    using V = controls::SacProprietes::Valeur;
    return {{"ToolTipText", &ToolTipText_, nullptr, V(std::string())},
            {"Tag", &Tag_, nullptr, V(std::string("0:0"))}};
}

void ITBarreDefilement::valeursinitiales()
{
    setBordure(0);
    Tag_ = "0:0";
    appliquerproprietes();
}

bool ITBarreDefilement::appliquerproprietes()
{
    // The bar is null until construireWidget() has made it, so the properties can be applied
    // before that.
    if (barre_)
        barre_->setGeometry(0, 0, largeurPx(), hauteurPx());
    forms::doEvents();
    return true;
}

} // namespace designer
