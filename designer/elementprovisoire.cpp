#include "designer/elementprovisoire.h"

#include "platform/text/cp1252.h"

#include <QPainter>

namespace designer
{

ElementProvisoire::ElementProvisoire(forms::Conteneur& conteneur, std::string nom, int index)
    : ControleUtilisateur(conteneur, std::move(nom), index)
{
}

void ElementProvisoire::setLegende(std::string_view texte)
{
    legende_ = std::string(texte);
    dessiner();
}

void ElementProvisoire::copierReglages(forms::Control& modele)
{
    ControleUtilisateur::copierReglages(modele);
    if (auto* m = dynamic_cast<ElementProvisoire*>(&modele))
        setLegende(m->legende_);
}

void ElementProvisoire::dessiner()
{
    if (!widgetQt())
        return;
    QImage image(std::max(1, largeurPx()), std::max(1, hauteurPx()), QImage::Format_RGB32);
    image.fill(QColor(0xF4, 0xF4, 0xF4));
    QPainter p(&image);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    QFont police("Liberation Sans");
    police.setPixelSize(11);
    p.setFont(police);
    p.setPen(QColor(0x50, 0x50, 0x50));
    p.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, cp1252::toUnicode(legende_));
    p.end();
    if (gdi::Bitmap surface = dc().bitmap(); surface.valide() && !surface.image().isNull()) {
        QPainter q(&surface.image());
        q.drawImage(0, 0, image);
    }
    afficher();
}

} // namespace designer
