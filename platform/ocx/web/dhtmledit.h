// DhtmlEdit: an HTML editing element of the running programs' windows,
// over the web engine: a page in design mode that the user edits, read
// and replaced whole, formatted through the page's editing commands.
//
// The engine starts at the first page set (a window that never shows one
// does not start it). Texts are Windows-1252. Every wait ends as the web
// views' waits do (see attente.h).
#pragma once

#include "platform/forms/control.h"

#include <QTemporaryFile>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QFrame;
class QPoint;
class QString;
class QVariant;

namespace ocx
{

namespace web
{
class Page;
}

class DhtmlEdit : public forms::Control
{
public:
    using Control::Control;
    ~DhtmlEdit() override;
    const char* typeName() const override { return "DHTMLEdit"; }

    // 0 flat border, 1 three-dimensional.
    void setAppearance(int a);
    int appearance() const { return appearance_; }

    // The base address of the page's relative links and pictures: an
    // address with a scheme as it is, anything else a Windows-style folder
    // ("c:/site/"). It applies to the next page set or redrawn.
    void setBaseUrl(std::string_view base) { base_ = base; }
    const std::string& baseUrl() const { return base_; }
    // Draws the current page again against the base address.
    void refresh();

    // Replaces the page with this HTML and waits until it is drawn. The
    // page's own scripts do not run. A page too long to be handed over
    // directly goes through a work file in the base folder, removed once
    // the page is loaded.
    void setDocumentHtml(std::string_view html);
    // The same without waiting: the page is busy until drawn. Once drawn,
    // and before it becomes editable, its HTML (as `documentHtml` gives it,
    // nothing when it could not be read) goes to `lu`; DocumentComplete
    // follows. A page set after this one drops it, and `lu` is not called.
    void commencerDocumentHtml(std::string_view html,
                               std::function<void(const std::optional<std::string>&)> lu);
    // The page's whole HTML with its document type line, or nothing (no
    // page, or the wait ended first). A character that Windows-1252 lacks
    // comes as its numeric reference; the display aids are left out.
    std::optional<std::string> documentHtml();
    // True while a page is being loaded.
    bool busy() const { return !complet_; }

    // Display aids, drawn over the page by a style sheet of our own that
    // never reaches the HTML read back: outlines of every element with
    // their tag names, and borders of tables, cells and positioned blocks.
    void setShowDetails(bool oui);
    bool showDetails() const { return details_; }
    void setShowBorders(bool oui);
    bool showBorders() const { return bordures_; }

    // How long a wait on the engine may last (ms; 0: the web views' own
    // limit), and what ends it early (the window closing). A view given its
    // own `interrompre` no longer heeds the run-time window's.
    int delai = 0;
    std::function<bool()> interrompre;
    // Test seam: the engine never reports a page as loaded.
    bool moteurbloque = false;

    // Events: the view took the focus; a mouse button went down in it; a
    // page is drawn and ready (sent as the wait for its load ends, so the
    // handler may ask the page things).
    std::function<void()> surFocus;
    std::function<void()> surSourisBas;
    std::function<void()> surDocumentComplet;

    // The context menu: `surMenuContextuel` (with the place in the view)
    // comes just before it shows, to set its entries; `surActionMenu` when
    // the user chose the entry at this index (from 0). An empty text is a
    // separator; an entry in state `grise` shows and cannot be chosen. No
    // entries: no menu.
    static constexpr int grise = 2;
    struct EntreeMenu {
        std::string texte;
        int etat = 0;
    };
    void setContextMenu(const std::vector<std::string>& textes, const std::vector<int>& etats);
    const std::vector<EntreeMenu>& contextMenu() const { return menu_; }
    std::function<void(int x, int y)> surMenuContextuel;
    std::function<void(int index)> surActionMenu;

    // Runs an editing command of the page on the selection ("bold",
    // "fontName" with its value, "cut", "copy", "paste", "selectAll"...);
    // false when it could not run.
    bool execCommand(std::string_view commande, std::string_view valeur = {});
    // True when the command can act on the selection now.
    bool commandeDisponible(std::string_view commande);
    // The command's status now: `indisponible` (it cannot act), `disponible`,
    // `actif` (its state is on at the selection). "cut" and "copy" need a
    // selection, "paste" something in the clipboard.
    enum Statut { indisponible = 1, disponible = 3, actif = 7 };
    int queryStatus(std::string_view commande);
    // The command's value at the selection ("fontName"...).
    std::string queryCommandValue(std::string_view commande);
    // The HTML in place of the selection, or at the caret.
    // Over the selection, or at the caret, as written; a document without
    // either (just loaded) takes it at the end of its body.
    bool pasteHtml(std::string_view html);

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void liberer() override;

private:
    web::Page* vue();
    std::optional<std::string> evaluer(const QString& script, bool references = false);
    static QString scriptdocument();
    // Starts loading the page (through a work file when long); false when
    // there is no view.
    bool lancer(const QString& html, std::string_view octets);
    void charger(const QString& html, std::string_view octets);
    void terminerenfond(const QVariant& lu);
    bool attendre(const std::function<bool()>& fini);
    void attendrechargement();
    void appliqueraides();
    void montrermenu(const QPoint& place, int edition);

    QFrame* cadre_ = nullptr;
    web::Page* vue_ = nullptr;
    std::string base_;
    bool complet_ = true;
    // Each page set has its number; an answer for an older one is dropped.
    int chargement_ = 0;
    // The page loading without a wait: who hears its HTML, its work file.
    std::function<void(const std::optional<std::string>&)> lecture_;
    std::unique_ptr<QTemporaryFile> travail_;
    int appearance_ = 1;
    bool details_ = false;
    bool bordures_ = false;
    QObject* filtre_ = nullptr;
    std::vector<EntreeMenu> menu_;
    // While the engine asks for the context menu: what it can do there.
    std::optional<int> editionmenu_;
};

} // namespace ocx
