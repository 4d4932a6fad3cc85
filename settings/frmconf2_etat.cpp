// The text-table editor's block in the main window's state for tests: the
// grid's rows (number and text joined by a tab, with the rectangle of the
// rows that show) and `resultat`.
#include "settings/frmconf2.h"

#include "settings/etatpages.h"

namespace Module1
{

void FrmConf2::ecrireetat(QJsonObject& bloc)
{
    QJsonArray controles = bloc["controles"].toArray();
    for (qsizetype i = 0; i < controles.size(); ++i) {
        QJsonObject c = controles[i].toObject();
        if (c["nom"].toString() != "Listbur3")
            continue;
        c["lignes"] = lignesgrille(Listbur3);
        controles[i] = c;
    }
    bloc["controles"] = controles;
    bloc["resultat"] = resultat;
}

} // namespace Module1
