// The desk and theme manager's block in the main window's state for tests:
// the items of the four bars and the rows of the two grids (name and size
// joined by a tab), each with its rectangle where it shows, and the four
// selected keys.
#include "settings/frmconf.h"

#include "desk/etatoutils.h"
#include "platform/text/cp1252.h"
#include "settings/etatpages.h"

#include <QWidget>

namespace Module1
{

namespace
{

QJsonArray articlesbarre(controls::ToolBoxBarCtl& controle)
{
    QJsonArray lignes;
    QWidget* w = controle.widgetQt();
    if (!w || !w->isVisible())
        return lignes;
    const QPoint origine = w->mapToGlobal(QPoint(0, 0));
    int position = 0;
    for (const controls::tToolBoxBar& b : controle.BarList()) {
        if (++position != controle.SelectedBarIndex())
            continue;
        for (const controls::tToolItem& it : b.Items)
            lignes.append(ligneetat(it.Caption, placearticle(b, it, origine).value_or(QRect())));
    }
    return lignes;
}

} // namespace

void FrmConf::ecrireetat(QJsonObject& bloc)
{
    completercontroles(bloc, [this](const QString& nom, QJsonObject& c) {
        if (nom == "Bur1")
            c["lignes"] = articlesbarre(Bur1);
        else if (nom == "Bur2")
            c["lignes"] = articlesbarre(Bur2);
        else if (nom == "Thm1")
            c["lignes"] = articlesbarre(Thm1);
        else if (nom == "Thm2")
            c["lignes"] = articlesbarre(Thm2);
        else if (nom == "Listbur1")
            c["lignes"] = lignesgrille(Listbur1);
        else if (nom == "Listbur2")
            c["lignes"] = lignesgrille(Listbur2);
    });
    bloc["bureausource"] = cp1252::toUnicode(bureausource);
    bloc["themesource"] = cp1252::toUnicode(themesource);
    bloc["bureaucible"] = cp1252::toUnicode(bureaucible);
    bloc["themecible"] = cp1252::toUnicode(themecible);
}

} // namespace Module1
