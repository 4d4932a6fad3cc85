// The player's block in the main window's state for tests: the bars of the
// play list and the items of the open bar where they show on the screen,
// the boxes' values, and what plays.
#include "tools/video/frmvideo.h"

#include "desk/etatoutils.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "tools/video/banquesoutil.h"

#include <QWidget>

namespace Module1
{

namespace
{

QJsonArray lignesbarres(controls::ToolBoxBarCtl& liste)
{
    QJsonArray lignes;
    QWidget* w = liste.widgetQt();
    if (!w || !w->isVisible())
        return lignes;
    const QPoint origine = w->mapToGlobal(QPoint(0, 0));
    const auto& barres = liste.BarList();
    for (std::size_t b = 0; b < barres.size(); ++b) {
        const controls::tToolBoxBar& barre = barres[b];
        QJsonObject o = ligneetat(barre.Caption, barre.HeaderRect.versQRect().translated(origine));
        o["cle"] = cp1252::toUnicode(barre.Key);
        o["barre"] = 1;
        o["choisie"] = int(b) + 1 == liste.SelectedBarIndex() ? 1 : 0;
        lignes.append(o);
        if (int(b) + 1 != liste.SelectedBarIndex())
            continue;
        const QRect zone = barre.ItemAreaRect.versQRect();
        for (const controls::tToolItem& a : barre.Items) {
            const QRect r = a.ItemRect.versQRect().translated(0, barre.ScrollOffset);
            if (!zone.intersects(r))
                continue;
            QJsonObject l = ligneetat(a.Caption, r.intersected(zone).translated(origine));
            l["cle"] = cp1252::toUnicode(a.Key);
            l["choisie"] = a.Selected ? 1 : 0;
            lignes.append(l);
        }
    }
    return lignes;
}

} // namespace

void FrmVideo::ecrireetat(QJsonObject& bloc)
{
    QJsonArray controles = bloc["controles"].toArray();
    for (qsizetype i = 0; i < controles.size(); ++i) {
        QJsonObject c = controles[i].toObject();
        const QString nom = c["nom"].toString();
        if (nom == "Listvid")
            c["lignes"] = lignesbarres(Listvid);
        else if (nom == "MMenub4")
            c["lignes"] = banques::boutonsbarre(MMenub4);
        else if (nom == "Check1")
            c["value"] = Check1.value();
        else if (nom == "Check2")
            c["value"] = Check2.value();
        else
            continue;
        controles[i] = c;
    }
    bloc["controles"] = controles;
    bloc["lecture"] = Video1.playState();
    bloc["video"] = cp1252::toUnicode(Video1.url());
    bloc["position"] = cp1252::toUnicode(positionvideo());
    bloc["dossiervideo"] = cp1252::toUnicode(dossiervideo);
    bloc["extinction"] = extinction();
    bloc["plein"] = osas1;
    bloc["menu"] = banques::menuouvert();
}

} // namespace Module1
