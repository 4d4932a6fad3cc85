// The backup page's block in the main window's state for tests: the bars
// and items of both lists where they show on the screen, and the
// selection.
#include "tools/backup/backuppage.h"

#include "platform/text/cp1252.h"
#include "tools/etatcontroles.h"

#include <QJsonArray>

namespace Module1
{

namespace
{

// Bars with their headers; items of the open bar where they show (an item
// scrolled out of view, or in a closed bar, has an empty rectangle).
QJsonArray lignesbarres(controls::ToolBoxBarCtl& liste)
{
    // A bar's row is appended just before the rows of its items, so an item belongs to the nearest
    // earlier row whose "barre" is 1.
    return lignesvisibles(liste, [&liste](QWidget&, const QPoint& origine, QJsonArray& lignes) {
        const int ouverte = liste.SelectedBarIndex();
        const auto& barres = liste.BarList();
        for (std::size_t p = 0; p < barres.size(); ++p) {
            const controls::tToolBoxBar& b = barres[p];
            QJsonObject barre = ligneetat(b.Caption, b.HeaderRect.versQRect().translated(origine));
            barre["cle"] = cp1252::toUnicode(b.Key);
            barre["barre"] = 1;
            lignes.append(barre);
            const QRect zone = b.ItemAreaRect.versQRect();
            for (const controls::tToolItem& it : b.Items) {
                // ItemRect does not include scrolling, so ScrollOffset is added first. The
                // clipping below compares r with the item area in the list's own coordinates,
                // which is why origine is added last.
                QRect r = it.ItemRect.versQRect().translated(0, b.ScrollOffset);
                // SelectedBarIndex counts from 1, so the bar at p = 0 is open when ouverte is 1.
                // The centre decides: an item cut by the area's edge keeps its visible part if its
                // centre is inside, and otherwise gets an empty rectangle.
                if (int(p) + 1 != ouverte || !zone.contains(r.center()))
                    r = QRect();
                else
                    r = r.intersected(zone).translated(origine);
                QJsonObject element = ligneetat(it.Caption, r);
                element["cle"] = cp1252::toUnicode(it.Key);
                element["barre"] = 0;
                lignes.append(element);
            }
        }
    });
}

} // namespace

void BackupPage::ecrireetat(QJsonObject& bloc)
{
    completercontroles(bloc, [this](const QString& nom, QJsonObject& c) {
        lignesde(nom, c, {&Bur3, &Bur5}, lignesbarres);
    });
    // Runs before the selection keys are written, so a key set here under one of the names below
    // is overwritten.
    if (profil_.etat)
        profil_.etat(*this, bloc);
    // Such a profile gets none of the keys below, not even "occupe".
    if (profil_.etatpropre)
        return;
    // Tested before contenu, so this choice wins whatever the content is. The same fields go out
    // under other names here: repertoirecourant as "groupecourant", programmechoisi as
    // "sitecourant".
    if (profil_.choix == Choix::Bureaux) {
        bloc["categorie"] = cp1252::toUnicode(categoriecourante);
        bloc["archivecourante"] = cp1252::toUnicode(archivecourante);
        bloc["racinecourante"] = cp1252::toUnicode(dossierrelatif);
        bloc["groupecourant"] = cp1252::toUnicode(repertoirecourant);
        bloc["sitecourant"] = cp1252::toUnicode(programmechoisi);
        bloc["occupe"] = occupe_ ? 1 : 0;
        return;
    }
    // "dossiercontenu" comes from the profile, not from dossierrelatif.
    if (profil_.contenu == Contenu::Groupes) {
        bloc["categorie"] = cp1252::toUnicode(categoriecourante);
        bloc["archivechoisie"] = cp1252::toUnicode(archivecourante);
        bloc["dossiercontenu"] = cp1252::toUnicode(profil_.dossier);
        bloc["groupecontenu"] = cp1252::toUnicode(repertoirecourant);
        bloc["elementcontenu"] = cp1252::toUnicode(programmechoisi);
        bloc["occupe"] = occupe_ ? 1 : 0;
        return;
    }
    bloc["categoriecourante"] = cp1252::toUnicode(categoriecourante);
    bloc["archivecourante"] = cp1252::toUnicode(archivecourante);
    bloc["repertoirecourant"] = cp1252::toUnicode(repertoirecourant);
    // One field under two possible keys: a reader must know the page's content to find it.
    bloc[profil_.contenu == Contenu::Scripts ? "scriptchoisi" : "programmechoisi"] =
        cp1252::toUnicode(programmechoisi);
    bloc["banquecourante"] = cp1252::toUnicode(banquecourante);
    bloc["managercourant"] = cp1252::toUnicode(managercourant);
    bloc["occupe"] = occupe_ ? 1 : 0;
}

} // namespace Module1
