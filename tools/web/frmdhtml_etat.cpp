// The web editor's block in the main window's state for tests: the page
// state and, as the `lignes` of their controls, the rows of its two
// tool-box bars, the buttons of its tool bars and the entries of the
// editing view's context menu, where they show; an open drop-down menu's
// entries as `menu`.
#include "tools/web/frmdhtml.h"

#include "desk/etatoutils.h"
#include "platform/text/cp1252.h"
#include "tools/web/page/rangerhtml.h"

#include <QApplication>
#include <QJsonArray>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

#include <optional>

namespace Module1
{

namespace
{

QJsonValue u(const std::string& texte)
{
    return cp1252::toUnicode(texte);
}

// A tool-box bar's rows, with their keys.
QJsonArray lignesboite(controls::ToolBoxBarCtl& boite)
{
    return barresetat(boite, [](QJsonObject& o, int, const controls::tToolBoxBar& barre,
                                const controls::tToolItem* article) {
        o["cle"] = u(article ? article->Key : barre.Key);
        o["barre"] = article == nullptr;
    });
}

// The bar's buttons by index, and the entries of its open menu as `menu`.
QJsonArray lignesbarre(ocx::Toolbar& barre, QJsonObject& bloc)
{
    QJsonArray lignes;
    QWidget* w = barre.widgetQt();
    if (!w || !w->isVisible())
        return lignes;
    for (int n = 1; n <= barre.count(); ++n) {
        const ocx::Toolbar::Bouton* b = barre.button(n);
        QToolButton* t = barre.outil(n);
        if (!b || !t || !t->isVisible())
            continue;
        QJsonObject o;
        o["index"] = n;
        o["cle"] = u(b->cle);
        o["text"] = t->toolTip();
        lignes.append(avecplace(o, QRect(t->mapToGlobal(QPoint(0, 0)), t->size())));
        QMenu* m = t->menu();
        if (!m || !m->isVisible())
            continue;
        QJsonArray menu;
        int e = 0;
        for (QAction* a : m->actions()) {
            ++e;
            if (!a->isVisible() || e > int(b->menu.size()) || a->isSeparator())
                continue;
            QJsonObject entree;
            entree["index"] = e;
            entree["cle"] = u(b->menu[std::size_t(e - 1)].cle);
            entree["text"] = a->text();
            const QRect r = m->actionGeometry(a);
            menu.append(avecplace(entree, QRect(m->mapToGlobal(r.topLeft()), r.size())));
        }
        bloc["menu"] = menu;
    }
    return lignes;
}

// The editing view's context menu while it shows: its entries, where
// they show.
std::optional<QJsonArray> menucontexte(ocx::DhtmlEdit& vue)
{
    QWidget* deroulant = QApplication::activePopupWidget();
    QWidget* hote = vue.widgetQt();
    for (QWidget* w = deroulant ? deroulant->parentWidget() : nullptr; w && hote; w = w->parentWidget())
        if (w == hote)
            return menuouvert();
    return std::nullopt;
}

} // namespace

void FrmDhtml::ecrireetat(QJsonObject& bloc)
{
    bloc["vuecourante"] = vuecourante;
    bloc["chemin2"] = u(chemin2);
    bloc["chemin1"] = u(chemin1);
    bloc["fichierpage"] = u(fichierpage);
    bloc["htxbur3"] = u(htxbur3);
    bloc["htxbur4"] = u(htxbur4);
    bloc["htxbur5"] = u(htxbur5);
    bloc["htxbur6"] = u(htxbur6);
    bloc["fichierbiblio"] = u(fichierbiblio);
    bloc["scriptmenu"] = scriptmenu;
    bloc["lancementencours"] = lancementencours;
    bloc["operationencours"] = operationencours;
    // The page as it would be saved (when short enough to be written at
    // every change), and whether it differs from the one last loaded or
    // saved.
    bool change = false;
    if (!operationencours && vuecourante != 0 && !DHTMLEdit1.busy() && isLoaded()) {
        // Read as it stands: never `lirehtml`, whose reload of an empty read
        // would put the last clean text back over what is being typed.
        std::string courant;
        if (vuecourante == 2)
            courant = pageweb::lignescrlf(Text1.text());
        else if (const auto lu = DHTMLEdit1.documentHtml())
            courant = pageweb::lignescrlf(*lu);
        const std::string range = pagerangee(courant);
        if (range.size() < 100000)
            bloc[vuecourante == 2 ? "source" : "page"] = u(vuecourante == 2 ? Text1.text() : range);
        change = !fichierpage.empty() && !courant.empty() && range != reference_;
    }
    bloc["modifie"] = change;
    // The rows of the bars, the tool bars' buttons and the context menu's
    // entries as the `lignes` of their controls.
    completercontroles(bloc, [this, &bloc](const QString& nom, QJsonObject& c) {
        if (nom == "Bur1")
            c["lignes"] = lignesboite(Bur1);
        else if (nom == "Bur2")
            c["lignes"] = lignesboite(Bur2);
        else if (nom == "Bur4")
            c["lignes"] = lignesboite(Bur4);
        else if (nom == "DHTMLEdit1") {
            if (const auto menu = menucontexte(DHTMLEdit1))
                c["lignes"] = *menu;
        } else
            for (ocx::Toolbar* b : {&MMenub, &MMenub1, &Toolbar2, &Toolbar1})
                if (nom == cp1252::toUnicode(b->name()))
                    c["lignes"] = lignesbarre(*b, bloc);
    });
}

} // namespace Module1
