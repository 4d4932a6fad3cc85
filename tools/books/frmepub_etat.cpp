// The book editor's block in the main window's state for tests: the bars
// and items of its tool-box bars where they show, the buttons of its
// toolbars (and the open drop-down's entries), and its selection.
#include "tools/books/frmepub.h"

#include "platform/text/cp1252.h"
#include "script/instructions/transmit.h"
#include "start/globales.h"
#include "tools/etatcontroles.h"

#include <QJsonArray>
#include <QToolButton>

namespace Module1
{

namespace
{

// Each bar (its header) and each item of the open bar, with its key, its
// bar's number and its own (from 1), where it shows on the screen.
QJsonArray lignesbarres(controls::ToolBoxBarCtl& barres)
{
    return lignesvisibles(barres, [&barres](QWidget&, const QPoint& coin, QJsonArray& lignes) {
        const std::vector<controls::tToolBoxBar>& liste = barres.BarList();
        for (std::size_t b = 0; b < liste.size(); ++b) {
            const controls::tToolBoxBar& barre = liste[b];
            QJsonObject o;
            o["text"] = cp1252::toUnicode(barre.Caption);
            o["key"] = cp1252::toUnicode(barre.Key);
            o["bar"] = int(b + 1);
            o["item"] = 0;
            lignes.append(avecplace(o, barre.HeaderRect.versQRect().translated(coin)));
            if (int(b) + 1 != barres.SelectedBarIndex())
                continue;
            for (std::size_t i = 0; i < barre.Items.size(); ++i) {
                const controls::tToolItem& item = barre.Items[i];
                QRect r = item.ItemRect.versQRect().translated(0, barre.ScrollOffset);
                if (!r.intersects(barre.ItemAreaRect.versQRect()))
                    continue;
                QJsonObject l;
                l["text"] = cp1252::toUnicode(item.Caption);
                l["key"] = cp1252::toUnicode(item.Key);
                l["bar"] = int(b + 1);
                l["item"] = int(i + 1);
                lignes.append(avecplace(l, r.translated(coin)));
            }
        }
    });
}

// The toolbar's buttons, each with whether it is pressed.
QJsonArray lignesbarre(ocx::Toolbar& barre)
{
    return boutonsetat(barre, [](QToolButton& b, QJsonObject& o) { o["presse"] = b.isChecked() ? 1 : 0; });
}

} // namespace

void FrmEpub::ecrireetat(QJsonObject& bloc)
{
    completercontroles(bloc, [this](const QString& nom, QJsonObject& c) {
        if (!lignesde(nom, c, {&Docfav, &Docmenu}, lignesbarres))
            lignesde(nom, c, {&MMenub1, &Toolbar11}, lignesbarre);
    });
    bloc["outilactif"] = outilactif;
    bloc["defchemin1"] = cp1252::toUnicode(defchemin1);
    bloc["dmt1"] = cp1252::toUnicode(dmt1);
    bloc["dmt3"] = cp1252::toUnicode(dmt3);
    bloc["clepage"] = cp1252::toUnicode(clepage);
    bloc["indexpage"] = indexpage;
    bloc["cleauteur"] = cp1252::toUnicode(cleauteur);
    bloc["modifie"] = modifie_ ? 1 : 0;
    bloc["vue"] = Picture10.visible() ? "bibliotheque" : "livre";
    if (const auto menu = menuouvert())
        bloc["menu"] = *menu;
}

} // namespace Module1
