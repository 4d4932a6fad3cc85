#include "tools/etatcontroles.h"

#include "controls/dirbox.h"

namespace Module1
{

QJsonArray lignescontrole(controls::ToolBoxBarCtl& barres)
{
    return barresetat(barres);
}

QJsonArray lignescontrole(ocx::Toolbar& barre)
{
    return boutonsetat(barre);
}

QJsonArray lignescontrole(controls::Dirbox& arbre)
{
    return lignesarbre(arbre);
}

QJsonArray lignesarbre(controls::Dirbox& arbre, bool cles)
{
    return lignesvisibles(arbre, [&arbre, cles](QWidget&, const QPoint& origine, QJsonArray& lignes) {
        for (const auto& [n, place] : arbre.lignesAffichees())
            if (const controls::Dirbox::Noeud* noeud = arbre.noeud(n)) {
                QJsonObject o = ligneetat(noeud->texte, place.translated(origine));
                if (cles)
                    o["key"] = cp1252::toUnicode(noeud->cle);
                lignes.append(o);
            }
    });
}

} // namespace Module1
