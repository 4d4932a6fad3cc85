// The viewer's block in the main window's state for tests: the folder
// shown, the view, and the bar headers and the open bar's items of both
// tool-box bars where they show on the screen.
#include "tools/docviewer/frmdoc.h"

#include "platform/text/cp1252.h"
#include "tools/etatcontroles.h"

#include <QJsonArray>

namespace docviewer
{

namespace
{

QJsonArray lignesbarres(controls::ToolBoxBarCtl& controle)
{
    return Module1::lignesvisibles(controle, [&controle](QWidget&, const QPoint& origine,
                                                         QJsonArray& lignes) {
        int position = 0;
        for (const controls::tToolBoxBar& b : controle.BarList()) {
            const bool ouverte = ++position == controle.SelectedBarIndex();
            QJsonObject barre = Module1::ligneetat(b.Caption, b.HeaderRect.versQRect().translated(origine));
            QJsonArray articles;
            for (const controls::tToolItem& it : b.Items)
                if (const auto r = ouverte ? Module1::placearticle(b, it, origine) : std::nullopt)
                    articles.append(Module1::ligneetat(it.Caption, *r));
            barre["articles"] = articles;
            lignes.append(barre);
        }
    });
}

} // namespace

void Frmdoc::ecrireetat(QJsonObject& bloc)
{
    bloc["dossierdoc"] = cp1252::toUnicode(dossierdoc);
    bloc["vue"] = cp1252::toUnicode(vue());
    Module1::completercontroles(bloc, [this](const QString& nom, QJsonObject& c) {
        if (!Module1::lignesde(nom, c, {&Docaide, &Listvid}, lignesbarres) && nom == "Video1")
            c["etat"] = Video1.playState();
    });
}

} // namespace docviewer
