// The picture library's part of the editor's state block: the panel's
// state, the bars and items of lstimage as rows, and the thumbnails' and
// the large view's visibility and picture path.
#include "tools/imageeditor/frmvoir.h"

#include "desk/etatoutils.h"
#include "platform/text/cp1252.h"

#include <QJsonArray>

namespace Module1
{

namespace
{

QJsonObject vue(forms::Control& c)
{
    QJsonObject o;
    o["visible"] = c.visible() ? 1 : 0;
    o["tag"] = cp1252::toUnicode(c.tag());
    return o;
}

} // namespace

void Frmvoir::ecrireetatbibli(QJsonObject& bloc)
{
    completercontroles(bloc, [this](const QString& nom, QJsonObject& c) {
        if (nom == "lstimage")
            c["lignes"] =
                barresetat(lstimage, [](QJsonObject& o, int numero, const controls::tToolBoxBar& barre,
                                        const controls::tToolItem* a) {
                    o["cle"] = cp1252::toUnicode(a ? a->Key : barre.Key);
                    o["numero"] = numero;
                });
        else if (nom == "znimage" || nom.startsWith("Imagez("))
            c["tag"] = cp1252::toUnicode(nom == "znimage" ? znimage.tag()
                                                          : Imagez[nom.mid(7).chopped(1).toInt()].tag());
    });
    bloc["bibliouverte"] = bibliouverte;
    bloc["dossierbibli"] = cp1252::toUnicode(dossierbibli);
    bloc["dossiercategorie"] = cp1252::toUnicode(dossiercategorie);
    bloc["numbarre"] = numbarre;
    bloc["numimage"] = numimage;
    bloc["pagevignettes"] = pagevignettes;
    bloc["modevignettes"] = modevignettes;
    QJsonArray vignettes;
    for (int s = 0; s < 25; ++s)
        vignettes.append(vue(Imagez[s]));
    bloc["Imagez"] = vignettes;
    bloc["znimage"] = vue(znimage);
}

} // namespace Module1
