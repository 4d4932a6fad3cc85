// The finder's block in the main window's state for tests: the rows of
// its trees and of its result list (with their ticks) where they show on
// the screen, the found files and whether a walk runs.
#include "tools/finder/frmrecherche.h"

#include "desk/etatoutils.h"
#include "platform/text/cp1252.h"

#include <QJsonArray>
#include <QListWidget>
#include <QWidget>

namespace Module1
{

namespace
{

QJsonArray lignesarbre(controls::Dirbox& arbre)
{
    QJsonArray lignes;
    QWidget* w = arbre.widgetQt();
    if (!w || !w->isVisible())
        return lignes;
    for (const auto& [n, place] : arbre.lignesAffichees())
        if (const controls::Dirbox::Noeud* noeud = arbre.noeud(n))
            lignes.append(ligneetat(noeud->texte, place.translated(w->mapToGlobal(QPoint(0, 0)))));
    return lignes;
}

QJsonArray lignesliste(forms::ListBox& liste)
{
    QJsonArray lignes;
    auto* w = qobject_cast<QListWidget*>(liste.widgetQt());
    if (!w || !w->isVisible())
        return lignes;
    for (int i = 0; i < liste.listCount(); ++i) {
        const QRect r = w->visualItemRect(w->item(i));
        QJsonObject o = ligneetat(liste.list(i), QRect(w->viewport()->mapToGlobal(r.topLeft()), r.size()));
        o["coche"] = liste.selected(i) ? 1 : 0;
        lignes.append(o);
    }
    return lignes;
}

} // namespace

void FrmRecherche::ecrireetat(QJsonObject& bloc)
{
    completercontroles(bloc, [this](const QString& nom, QJsonObject& c) {
        if (nom == "Dirbox1")
            c["lignes"] = lignesarbre(Dirbox1);
        else if (nom == "Dirbox2")
            c["lignes"] = lignesarbre(Dirbox2);
        else if (nom == "List1")
            c["lignes"] = lignesliste(List1);
        else if (nom == "MMenub4")
            c["lignes"] = boutonsetat(MMenub4);
        else if (nom.startsWith("Check1("))
            c["value"] = Check1[nom.mid(7).chopped(1).toInt()].value();
    });
    QJsonArray fichiers;
    for (const std::string& chemin : tabfichiers)
        fichiers.append(cp1252::toUnicode(chemin));
    bloc["tabfichiers"] = fichiers;
    bloc["nbfichiers"] = nbfichiers();
    bloc["recherche"] = rechercheencours() ? 1 : 0;
    bloc["etatselection"] = etatselection;
    // A drop-down menu while it is open: its entries where they show.
    if (const auto menu = menuouvert())
        bloc["menu"] = *menu;
}

} // namespace Module1
