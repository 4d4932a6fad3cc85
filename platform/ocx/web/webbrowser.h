// WebBrowser: a web page view of the running programs' windows, over the
// web engine. Addresses with a scheme go as they are; anything else is a
// Windows-style path of a local file.
//
// Every wait (a page to load, a script of the page to answer) ends when
// the page is complete or the script answered, when `interrompre` says so
// (the run's escape, the window closing), when the control goes (a member
// loaded at run time, unloaded and freed meanwhile), or after
// `delaiattente` ms. A box answered after the control went does nothing.
// No script event is raised.
#pragma once

#include "platform/forms/control.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QMenuBar;
class QRect;
class QString;

namespace impression
{
class Peripherique;
}

namespace ocx
{

namespace web
{
class Page;
}

class WebBrowser : public forms::Control
{
public:
    using Control::Control;
    ~WebBrowser() override;
    const char* typeName() const override { return "WebBrowser"; }

    // Starts loading; `attendre` then waits for the page.
    void navigate(std::string_view adresse);
    // The same, the page fetched afresh (not from the cache).
    void navigateSansCache(std::string_view adresse);
    // True when the page has loaded (or failed) since the last navigation.
    bool complete() const { return complet_; }
    // Waits for the page: true when it is complete.
    bool attendre();
    void stop();
    void refresh2();
    void goBack();
    void goForward();
    // Forgets what the engine keeps of pages fetched before.
    void viderCache();
    // Zoom level 0..4, smallest to largest.
    void setZoom(int niveau);
    int zoom() const { return zoom_; }
    // Saves the page (a file chooser asks where), sets up the page, shows
    // the print preview, prints.
    void enregistrer(bool sousNom);
    void miseEnPage();
    void apercu();
    void imprimer();

    // The value of a script run in the page (as text; numbers in their
    // shortest form), or nothing when it failed, gave nothing or the wait
    // ended first.
    std::optional<std::string> evaluer(std::string_view script);
    // The page's whole HTML (Windows-1252), or nothing.
    std::optional<std::string> html();
    // The page at `adresse` (the one shown when empty): a page of a file
    // read from its file; any other asked of the view, whose answer may not
    // come on a busy machine before the wait for it gives up.
    std::optional<std::string> lirepage(std::string_view adresse = {});
    // The page at `adresse` (a path or an address) read from its file, the
    // view not asked; nothing when it names no file or the file cannot be
    // read.
    static std::optional<std::string> lirefichier(std::string_view adresse);

    // The address shown (Windows-1252).
    std::string adresse() const;

    // Silent: the page opens no dialogue of its own (an alert is dropped, a
    // question answered no, a page that asks before it is left is left).
    // Off unless switched on.
    bool silent() const { return silencieux_; }
    void setSilent(bool oui);
    // The view's own bars around the page, each off unless switched on: a
    // menu bar with the page commands (back, forward, stop, reload), an
    // address bar showing the address, a status bar telling the load.
    // Theatre mode shows the page alone, whatever the bars say. A bar is
    // made the first time it shows.
    bool menuBar() const { return barres_.menu; }
    void setMenuBar(bool oui);
    bool addressBar() const { return barres_.adresse; }
    void setAddressBar(bool oui);
    bool statusBar() const { return barres_.etat; }
    void setStatusBar(bool oui);
    bool theaterMode() const { return barres_.theatre; }
    void setTheaterMode(bool oui);

    // Called each time a load of the view has completed (loaded or failed),
    // with the address that load was for (Windows-1252): the view may
    // already show another one when it is heard.
    std::function<void(const std::string& adresse)> surfin;

    static inline int delaiattente = 30000;
    static inline std::function<bool()> interrompre;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void liberer() override;

private:
    struct Barres {
        bool menu = false, adresse = false, etat = false, theatre = false;
    };
    bool attendreque(const std::function<bool()>& fini);
    void imprimersur(impression::Peripherique& imprimante);
    web::Page* vue();
    void montrerbarres();
    void direetat(const QString& texte);

    QWidget* cadre_ = nullptr;
    web::Page* vue_ = nullptr;
    bool complet_ = true;
    int zoom_ = 2;
    bool silencieux_ = false;
    Barres barres_;
    // Children of the frame, made when first shown.
    QMenuBar* menu_ = nullptr;
    QLineEdit* barreadresse_ = nullptr;
    QLabel* barreetat_ = nullptr;
};

// The HTML of a page loaded by a hidden page of its own (Windows-1252),
// or nothing when the wait ended first.
std::optional<std::string> htmlpage(std::string_view adresse);

// A modal window over the active one, at `place` (pixels), showing the
// address; answers when the user closes it.
void ouvrirsite(const QRect& place, std::string_view adresse);

} // namespace ocx
