// The web engine behind a small interface. Its libraries (and the OpenGL
// stack they start) are heavy, and most sessions never show a page: they
// stay out of the executable and load with the first page that needs them,
// from the module built in moteur/ (lib/tarvo/libtarvo_web.so beside the
// executable's bin/).
#pragma once

#include <QPoint>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;

namespace impression
{
class Peripherique;
}

namespace ocx::web
{

// One page of the engine, shown in a view or kept without one.
class Page
{
public:
    virtual ~Page() = default;

    // The view on the screen; null for a page without view.
    virtual QWidget* widget() = 0;

    virtual void charger(const QUrl& adresse) = 0;
    // The same, an http page asked for afresh rather than from the cache.
    virtual void chargerSansCache(const QUrl& adresse) { charger(adresse); }
    // Replaces the page with this HTML; its links resolve against `base`.
    virtual void chargerHtml(const QString& html, const QUrl& base) = 0;
    virtual void arreter() = 0;
    virtual void recharger() = 0;
    virtual void precedente() = 0;
    virtual void suivante() = 0;
    virtual void setZoom(double facteur) = 0;
    virtual QString titre() const = 0;
    virtual QUrl adresse() const = 0;

    // Runs a script in the page; `reponse` (when given) gets its value later.
    // With the page's own scripts off, it runs in a world of its own that
    // sees the page's document but none of the page's scripts.
    virtual void executer(const QString& script, std::function<void(const QVariant&)> reponse) = 0;
    // The page's whole HTML, given later to `reponse`.
    virtual void html(std::function<void(const QString&)> reponse) = 0;
    // Saves the page as one HTML file.
    virtual void enregistrer(const QString& chemin) = 0;
    // Prints the page on a device of the printing system's module;
    // `fini` hears when the printing is over.
    virtual void imprimer(impression::Peripherique& imprimante, std::function<void(bool)> fini) = 0;

    // Whether the page's own scripts run (they do unless switched off).
    virtual void setScriptsPage(bool oui) = 0;
    // Whether our own scripts may copy to and paste from the clipboard
    // (they may not unless switched on).
    virtual void setPressePapiers(bool oui) = 0;
    // Forgets what the engine keeps of pages fetched before.
    virtual void viderCache() = 0;
    // Whether the page's own dialogues stay quiet (an alert dropped, a
    // question answered no); a view's are heard unless switched off, a page
    // without view's never.
    virtual void setSilencieux(bool oui) = 0;

    // What the page tells of its loads; an end comes with whether the load
    // succeeded and the address that load was for.
    std::function<void()> surDebut;
    std::function<void(bool ok, const QUrl& adresse)> surFin;
    // A view's context menu asked for at this place (in the view), with what
    // the engine can do there (the bits of `Edition`). No handler: no menu.
    enum Edition { peutCouper = 1, peutCopier = 2, peutColler = 4, peutToutSelectionner = 8 };
    std::function<void(const QPoint& place, int edition)> surMenu;
};

class Moteur
{
public:
    virtual ~Moteur() = default;
    // A view inside `parent`, which owns it; its context menu is off unless
    // the page's `surMenu` is set.
    virtual Page* creerVue(QWidget* parent) = 0;
    // A page without view, owned by the caller; it opens no dialogue.
    virtual std::unique_ptr<Page> creerPage() = 0;
};

// The engine, its libraries loaded at the first call; null (and a message
// on the standard error, once) when they cannot be loaded.
Moteur* moteur();

// Whether the engine's libraries are loaded in this process.
bool moteurcharge();

// The name of the function, exported by the module, that answers its engine.
inline constexpr const char* fabriquemoteur = "tarvo_moteur_web";

} // namespace ocx::web
