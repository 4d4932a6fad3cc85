#include "designer/clessac.h"

#include "platform/forms/control.h"

#include <QMouseEvent>
#include <QWidget>

namespace designer
{

void lirecles(const std::vector<CleSac>& cles, const controls::SacProprietes& sac)
{
    for (const CleSac& c : cles) {
        if (c.texte)
            *c.texte = sac.lireTexte(c.nom, std::get<std::string>(c.defaut));
        else if (c.nombre)
            *c.nombre = int32_t(sac.lireEntier(c.nom, std::get<long long>(c.defaut)));
    }
}

void ecrirecles(const std::vector<CleSac>& cles, controls::SacProprietes& sac)
{
    for (const CleSac& c : cles) {
        if (c.texte)
            sac.ecrire(c.nom, *c.texte, c.defaut);
        else if (c.nombre)
            sac.ecrire(c.nom, (long long)*c.nombre, c.defaut);
    }
}

void copiercles(const std::vector<CleSac>& vers, const std::vector<CleSac>& depuis)
{
    for (std::size_t i = 0; i < vers.size() && i < depuis.size(); ++i) {
        if (vers[i].texte && depuis[i].texte)
            *vers[i].texte = *depuis[i].texte;
        else if (vers[i].nombre && depuis[i].nombre)
            *vers[i].nombre = *depuis[i].nombre;
    }
}

bool leversouris(forms::Control& c, QEvent::Type type, QMouseEvent* me, int bouton, int maj)
{
    constexpr double twipsparpixel = 15;
    QPointF local = me->position();
    if (QWidget* surface = c.widgetQt())
        local = surface->mapFromGlobal(me->globalPosition());
    const float x = float(local.x() * twipsparpixel), y = float(local.y() * twipsparpixel);
    switch (type) {
    case QEvent::MouseButtonPress:
        c.onMouseDown.raise(bouton, maj, x, y);
        return true;
    case QEvent::MouseButtonRelease:
        c.onMouseUp.raise(bouton, maj, x, y);
        return true;
    default:
        return false;
    }
}

} // namespace designer
