// The finder's block in the main window's state for tests: the rows of
// its trees and of its result list (with their ticks) where they show on
// the screen, the found files and whether a walk runs.
#include "tools/finder/frmrecherche.h"

#include "platform/text/cp1252.h"
#include "tools/etatcontroles.h"

#include <QJsonArray>

namespace Module1
{

void FrmRecherche::ecrireetat(QJsonObject& bloc)
{
    completercontroles(bloc, [this](const QString& nom, QJsonObject& c) {
        if (lignesde(nom, c, {&Dirbox1, &Dirbox2}) || lignesde(nom, c, {&MMenub4}))
            return;
        if (nom == "List1")
            c["lignes"] = lignesliste(List1, true);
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
