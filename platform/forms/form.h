// Forms: the windows of the system.
//
// A form object exists before its window. `load()` (or reaching any
// property or control of the form) makes the window, creates the controls
// in the order they were declared, runs `concevoir()` (the form's design:
// positions, captions, fonts) and raises Load. `unload()` raises
// QueryUnload then Unload (either may cancel), closes the window and drops
// the controls' windows and the array members loaded at run time; the form
// object and its public members stay, so callers read them after a modal
// form has closed. A later reference loads the form afresh.
//
// Events, in order:
//   first show (show() on a loaded form): Resize, Activate;
//   show of a form not yet loaded: Load, Resize, Activate;
//   user closes the window: QueryUnload (mode vbFormControlMenu), Unload;
//   unload() from code: QueryUnload (mode vbFormCode), Unload;
//   the inner area changes size while shown: Resize;
//   mouse on the form itself: MouseDown, MouseUp, Click; a second quick
//   press: DblClick in place of MouseDown, then MouseUp.
// A modal show returns when the form is hidden or unloaded (or the
// application quits). A form whose position was never set is centred on
// its owner (or the screen) at its first show. Windows are owned by the form given to show(): they
// stay above it and never outlive its window. The owner's unload, once its
// own QueryUnload and Unload let it go, unloads the forms it owns first, each
// by its unload() (QueryUnload mode vbFormCode, Unload); one that cancels
// keeps its owner loaded too. A form destroyed while loaded drops the
// windows of the forms it owns with its own, without events, as it does.
// Border style 0 gives a window without border or caption.
// A window skin may draw the frame itself (setCadre, platform/forms/cadre.h).
#pragma once

#include "platform/forms/apparence.h"
#include "platform/forms/conteneur.h"
#include "platform/forms/dessin.h"
#include "platform/forms/evenement.h"
#include "platform/forms/lienform.h"
#include "platform/forms/police.h"
#include "platform/gdi/region.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QEvent;
class QWidget;
class QEventLoop;
class QMenuBar;

namespace forms
{

class Control;
class Menu;
class FenetreForm;
class WidgetHote;
class ControlArrayBase;
class CadreDessine;

enum Modalite : int { Modeless = 0, Modal = 1 };

class Form : public Conteneur, public DrawSurface, public Apparence
{
public:
    explicit Form(std::string nom);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return nom_; }
    const char* typeName() const { return "Form"; }

    bool load(); // false when the form cannot load
    void show(int modalite = Modeless, Form* proprietaire = nullptr);
    bool modal() const { return modal_; } // shown modal and not yet hidden
    void hide();
    bool unload(); // false when cancelled
    bool isLoaded() const { return charge_; }
    // Between the start of its load and the end of its design.
    bool enChargement() const { return chargement_; }
    bool visible() const;
    void setVisible(bool v);

    std::string caption();
    void setCaption(std::string_view c);
    // Outer position and size in twips.
    float left();
    float top();
    float width();
    float height();
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void move(float gauche, float haut, float largeur = -1, float hauteur = -1);
    int windowState(); // 0 normal, 1 minimised, 2 maximised
    void setWindowState(int etat);
    int borderStyle() const { return bordure_; }
    void setBorderStyle(int style); // 0 none, 1 fixed, 2 sizable, 3 dialog, 4/5 tool windows
    bool showInTaskbar() const { return barreTaches_; }
    void setShowInTaskbar(bool v);
    bool keyPreview() const { return apercuTouches_; }
    void setKeyPreview(bool v) { apercuTouches_ = v; }
    bool enabled();
    void setEnabled(bool v);
    void setTopmost(bool v);
    // The window shows and takes the mouse only inside the region (in
    // pixels of the window); an empty region gives back the whole window.
    void setRegion(const gdi::Region& r);
    // backColor, foreColor, font and setMousePointer: see Apparence. The
    // pointer reads without loading the form.
    int mousePointer() const { return pointeur_; }
    void setFocus();
    void zorder(int position = 0);
    // The form's Qt window (null while unloaded): for tests and screenshots.
    QWidget* fenetreQt() const;
    // The form whose Qt window `fenetre` is; null for any other widget.
    static Form* deFenetre(const QWidget* fenetre);
    // Every control and menu of the form, in control order.
    const std::vector<Control*>& controls() const { return tous_; }
    // Shows a menu's items at the mouse pointer (or at a point of the form
    // in its scale) and returns when the menu closes.
    void popupMenu(Menu& menu);
    void popupMenu(Menu& menu, float x, float y);
    // A drawn frame (window skins): while set, the window is frameless, the
    // inner area lies inside the frame's margins and the menu bar is hidden
    // (the frame draws it). Null gives the ordinary frame back. The frame is
    // dropped when the form unloads; cadreChange() places the inner area
    // again after the frame's margins changed.
    void setCadre(CadreDessine* cadre);
    CadreDessine* cadre() const { return cadre_; }
    void cadreChange();
    // The form has a top-level menu that shows (what a menu bar would hold).
    bool aDesMenus() const;

    Event<> onLoad;
    Event<> onActivate;
    Event<> onDeactivate;
    Event<> onResize;
    Event<int&, int> onQueryUnload; // cancel, mode
    Event<int&> onUnload;           // cancel
    Event<> onClick;
    Event<> onDblClick;
    Event<int, int, float, float> onMouseDown;
    Event<int, int, float, float> onMouseMove;
    Event<int, int, float, float> onMouseUp;
    Event<int&, int> onKeyDown;
    Event<int&> onKeyPress;
    Event<int&, int> onKeyUp;

    // Internal.
    Form* formeParente() override { return this; }
    QWidget* widgetHote() const override;
    const Echelle& echelleEnfants() const override { return echelle_; }
    bool assurerCharge();
    void inscrireControle(Control* c);
    void desinscrireControle(Control* c);
    void inscrireTableau(ControlArrayBase* t);
    void desinscrireTableau(ControlArrayBase* t);
    // The menu bar with every menu of the form on it (the menus that wait
    // are made first): for code that walks its actions.
    QMenuBar* barreMenus();
    // The bar itself, the menus that wait left waiting (for the menus, and
    // for the bar's own look).
    QMenuBar* barreMenusNue();
    void menusChanges();
    std::weak_ptr<const bool> jetonVie() const { return vie_; }
    bool fermetureDemandee(int mode); // the window's close button
    void evenementFenetre(int type);  // activation changes
    void touche(QEvent* e);           // keys on the form itself

protected:
    // The form's design, run at every load before Load.
    virtual void concevoir() {}

    bool surfacePrete() override { return assurerCharge(); }
    QSize tailleInterieure() override;
    gdi::Couleur fondSurface() override { return fond_; }
    gdi::Couleur encreSurface() override { return encre_; }
    const Font& policeSurface() override { return police_; }
    void repeindreSurface() override;
    Echelle& echelleSurface() override { return echelle_; }
    bool assurerApparence() override { return assurerCharge(); }
    void montrerApparence(Changement quoi) override;

private:
    void appliquerDrapeaux();
    void placerInterieur();
    bool sourisForm(QEvent* e);
    void tailleChangee();
    void detruireFenetre();
    bool dechargerPossedes();
    void detruirePossedes();
    void prendreProprietaire(Form* proprietaire);
    void seDetacher();

    std::string nom_;
    std::shared_ptr<const bool> vie_ = std::make_shared<const bool>(true);
    FenetreForm* fenetre_ = nullptr;
    WidgetHote* interieur_ = nullptr;
    QMenuBar* menus_ = nullptr;
    CadreDessine* cadre_ = nullptr;
    QEventLoop* boucleModale_ = nullptr;
    Form* proprietaire_ = nullptr;
    std::vector<Form*> possedes_; // the forms whose owner this one is
    std::vector<Control*> tous_;
    std::vector<ControlArrayBase*> tableaux_;
    Echelle echelle_;
    bool charge_ = false, chargement_ = false, dechargement_ = false, detruit_ = false;
    // In its QueryUnload or Unload; unloading the forms it owns.
    bool fermeture_ = false, possedesPartent_ = false;
    bool montreUneFois_ = false, actif_ = false, modal_ = false, apresDouble_ = false,
         positionChoisie_ = false;
    bool barreTaches_ = true, apercuTouches_ = false, auDessus_ = false;
    int bordure_ = 2;
    QSize derniereTaille_;
    std::string titre_;
};

// The default instance of a form class, made on first use.
template <class T> T& instance()
{
    static T f;
    return f;
}

} // namespace forms
