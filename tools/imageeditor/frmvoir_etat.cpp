// The editor's block in the main window's state for tests: its tool bars'
// buttons and an open drop-down's entries where they show, and the
// picture's state (size, file, changes, undo, colours, frame, and a CRC-32
// of buffer 1).
#include "tools/imageeditor/frmvoir.h"

#include "platform/text/cp1252.h"
#include "tools/etatcontroles.h"

#include <QApplication>
#include <QJsonArray>
#include <QMenu>
#include <QToolButton>

namespace Module1
{

namespace
{

// The bar's buttons in their order (not the bar's overflow button).
QList<QToolButton*> boutonsqt(ocx::Toolbar& barre)
{
    QList<QToolButton*> boutons;
    if (QWidget* w = barre.widgetQt())
        for (QToolButton* b : w->findChildren<QToolButton*>())
            if (b->objectName() != "qt_toolbar_ext_button")
                boutons.append(b);
    return boutons;
}

// The buttons in order: key, tool tip and where each shows.
QJsonArray lignesbarre(ocx::Toolbar& barre)
{
    return lignesvisibles(barre, [&barre](QWidget&, const QPoint&, QJsonArray& lignes) {
        const QList<QToolButton*> boutons = boutonsqt(barre);
        for (int n = 1; n <= int(boutons.size()); ++n) {
            QToolButton* b = boutons[n - 1];
            if (!b->isVisible())
                continue;
            const ocx::Toolbar::Bouton* bouton = barre.button(n);
            QJsonObject o;
            o["cle"] = bouton ? cp1252::toUnicode(bouton->cle) : QString();
            o["tooltip"] = b->toolTip();
            lignes.append(avecplace(o, QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
        }
    });
}

} // namespace

void Frmvoir::ecrireetat(QJsonObject& bloc)
{
    completercontroles(bloc, [this](const QString& nom, QJsonObject& c) {
        lignesde(nom, c, {&MMenub, &Toolbar2}, lignesbarre);
    });
    ecrireetatbibli(bloc);
    bloc["largeurdib1"] = largeurdib1();
    bloc["hauteurdib1"] = hauteurdib1();
    bloc["outil"] = outil;
    bloc["fichierimage"] = cp1252::toUnicode(fichierimage);
    bloc["vimage1"] = cp1252::toUnicode(vimage1);
    bloc["vimage2"] = cp1252::toUnicode(vimage2);
    bloc["modifiee"] = modifiee ? 1 : 0;
    bloc["annuler"] = historique.peutannuler() ? 1 : 0;
    bloc["refaire"] = historique.peutrefaire() ? 1 : 0;
    bloc["couleur1"] = couleur1;
    bloc["couleur2"] = couleur2;
    bloc["effet"] = effet;
    bloc["parameffet"] = parameffet;
    bloc["epaisseur"] = epaisseur;
    bloc["modedessin"] = modedessin;
    bloc["outilarme"] = outilarme;
    bloc["xdepart"] = xdepart;
    bloc["ydepart"] = ydepart;
    bloc["degrade1"] = degrade1;
    bloc["degrade2"] = degrade2;
    bloc["objetcourant"] = objetcourant;
    bloc["nbobjets"] = int(tabobjets.size());
    QJsonObject c;
    c["visible"] = cadre.visible ? 1 : 0;
    c["x"] = cadre.gauche;
    c["y"] = cadre.haut;
    c["w"] = cadre.largeur;
    c["h"] = cadre.hauteur;
    bloc["cadre"] = c;
    bloc["empreinte"] = QString::fromStdString(empreinte(dib1.image()));
    // A drop-down menu while it is open: its shown entries where they show.
    auto* deroulant = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!deroulant)
        return;
    const ocx::Toolbar::Bouton* bouton = nullptr;
    for (ocx::Toolbar* barre : {&MMenub, &Toolbar2}) {
        const QList<QToolButton*> boutons = boutonsqt(*barre);
        for (int n = 1; n <= int(boutons.size()); ++n)
            if (boutons[n - 1]->menu() == deroulant)
                bouton = barre->button(n);
    }
    if (!bouton)
        return;
    QJsonArray entrees;
    const QList<QAction*> actions = deroulant->actions();
    for (int m = 0; m < int(actions.size()) && m < int(bouton->menu.size()); ++m) {
        QAction* a = actions[m];
        const ocx::Toolbar::Entree& e = bouton->menu[std::size_t(m)];
        if (!a->isVisible() || e.texte == "-")
            continue;
        QJsonObject o;
        o["cle"] = cp1252::toUnicode(e.cle);
        o["text"] = cp1252::toUnicode(e.texte);
        entrees.append(
            avecplace(o, deroulant->actionGeometry(a).translated(deroulant->mapToGlobal(QPoint(0, 0)))));
    }
    bloc["menu"] = entrees;
}

} // namespace Module1
