// DhtmlEdit: an HTML editing element of the running programs' windows,
// over the web engine: a page in design mode that the user edits, read
// and replaced whole, formatted through the page's editing commands.
//
// The engine starts at the first page set (a window that never shows one
// does not start it). Texts are Windows-1252. Every wait ends as the web
// views' waits do (see attente.h).
#pragma once

#include "platform/forms/control.h"

#include <optional>
#include <string>
#include <string_view>

class QFrame;
class QString;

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

    // Replaces the page with this HTML and waits until it is drawn.
    void setDocumentHtml(std::string_view html);
    // The page's whole HTML, or nothing (no page, or the wait ended first).
    std::optional<std::string> documentHtml();

    // Runs an editing command of the page on the selection ("bold",
    // "fontName" with its value...); false when it could not run.
    bool execCommand(std::string_view commande, std::string_view valeur = {});
    // True when the command can act on the selection now.
    bool commandeDisponible(std::string_view commande);
    // The HTML in place of the selection, or at the caret.
    bool pasteHtml(std::string_view html) { return execCommand("insertHTML", html); }

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void liberer() override;

private:
    web::Page* vue();
    std::optional<std::string> evaluer(const QString& script);
    void charger(const QString& html);

    QFrame* cadre_ = nullptr;
    web::Page* vue_ = nullptr;
    std::string base_;
    bool complet_ = true;
    int appearance_ = 1;
};

} // namespace ocx
