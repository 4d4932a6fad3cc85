// The player's block in the main window's state for tests: the bars of the
// play list and the items of the open bar where they show on the screen,
// the boxes' values, and what plays.
#include "tools/video/frmvideo.h"

#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "tools/etatcontroles.h"

namespace Module1
{

namespace
{

// The play list's rows, each with its key and whether it is chosen (the
// open bar, a selected item).
QJsonArray lignesbarres(controls::ToolBoxBarCtl& liste)
{
    return barresetat(liste, [&liste](QJsonObject& o, int numero, const controls::tToolBoxBar& barre,
                                      const controls::tToolItem* a) {
        o["cle"] = cp1252::toUnicode(a ? a->Key : barre.Key);
        o["choisie"] = (a ? a->Selected : numero == liste.SelectedBarIndex()) ? 1 : 0;
    });
}

} // namespace

void FrmVideo::ecrireetat(QJsonObject& bloc)
{
    completercontroles(bloc, [this](const QString& nom, QJsonObject& c) {
        if (lignesde(nom, c, {&Listvid}, lignesbarres) || lignesde(nom, c, {&MMenub4}))
            return;
        if (forms::CheckBox* coche = controlenomme(nom, {&Check1, &Check2}))
            c["value"] = coche->value();
    });
    bloc["lecture"] = Video1.playState();
    bloc["video"] = cp1252::toUnicode(Video1.url());
    bloc["position"] = cp1252::toUnicode(positionvideo());
    bloc["dossiervideo"] = cp1252::toUnicode(dossiervideo);
    bloc["extinction"] = extinction();
    bloc["plein"] = osas1;
    bloc["videoplein"] = Video1.fullScreen() ? 1 : 0;
    bloc["menu"] = menuouvert().value_or(QJsonArray());
}

} // namespace Module1
