// Controls: what every control of a form has in common.
//
// A control object lives as long as its owner (a form member, or a control
// array for members loaded at run time); its window exists while the form
// is loaded. Reaching a property of a control whose form is not loaded
// loads the form first, as the framework does. A control made without a
// container (the stand-in of a missing array member) is inert: every
// setter does nothing and every getter answers its default.
//
// Geometry is in the container's scale (twips for a form measured in
// twips, pixels for a surface in pixels ...), as single-precision values
// rounded to whole pixels. Colours are 32-bit values with red in the low
// byte; system colours (top bit set) are translated when drawn.
//
// A control whose class keeps its settings outside its widget, or makes
// the widget for those it keeps in it, may make the widget only when
// first needed (`differable`): the controls made by a form's load wait,
// each with a hidden stand-in widget that holds its place in the stacking
// and tab orders, until they are shown, stacked, focused, shaped or their
// widget is asked for; those that show when the design is over (they and
// the controls holding them visible) are made then, the others when they
// come to show. The children of a waiting container wait with it.
//
// Mouse events report the button, the shift state and the position. For a
// form and a picture box the position is in their own scale; for other
// controls it is in the container's units, from the control's top-left.
// Common events, user input: a press raises MouseDown, a release MouseUp,
// a second press in quick succession DblClick in place of MouseDown (on
// controls that have DblClick). Keys: KeyDown (code by reference), then
// KeyPress for a character (by reference: 0 drops the character, another
// value replaces it), then the control's own change, then KeyUp. A form
// with KeyPreview gets each key event before the control does.
#pragma once

#include "platform/forms/apparence.h"
#include "platform/forms/evenement.h"
#include "platform/forms/police.h"
#include "platform/gdi/couleurs.h"
#include "platform/gdi/region.h"

#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QWidget;
class QEvent;
class QMouseEvent;
class QKeyEvent;

namespace forms
{

class Conteneur;
class Form;
class RelaisControle;
class Tenant;

class Control : public Apparence
{
public:
    // An inert control (no container).
    Control();
    Control(Conteneur& conteneur, std::string nom, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return nom_; }
    int index() const { return index_; } // -1 outside a control array
    virtual const char* typeName() const = 0;
    Conteneur* container() const { return conteneur_; }
    Form* form() const;
    bool exists() const { return cree_; } // its form is loaded and it is there
    // It exists, its widget not made yet (see above).
    bool widgetEnAttente() const { return attente_; }

    float left();
    float top();
    float width();
    float height();
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    // Move: negative width or height keep the current size.
    void move(float gauche, float haut, float largeur = -1, float hauteur = -1);
    // Geometry in pixels of the container (internal and for drawing code).
    QRect pixels();
    void setPixels(const QRect& r);

    bool visible();
    void setVisible(bool v);
    bool enabled();
    void setEnabled(bool v);
    const std::string& tag();
    void setTag(std::string_view t);
    const std::string& toolTipText();
    void setToolTipText(std::string_view t);
    bool tabStop();
    void setTabStop(bool v);
    // backColor, foreColor, font and setMousePointer: see Apparence.
    int mousePointer();
    void setFont(const Font& f);
    // 0 flat, 1 3-D: the look of the control's border, where it has one.
    int appearance();
    void setAppearance(int v);

    // Generic access for code that walks a form's controls: the caption of
    // the controls that have one (Label, CommandButton, CheckBox,
    // OptionButton, Frame, Menu); nothing for the others, whose setter
    // then does nothing and answers false.
    virtual std::optional<std::string> captionIfAny() { return std::nullopt; }
    virtual bool setCaptionIfAny(std::string_view) { return false; }

    // 0 brings to the front, 1 sends to the back (windowless controls only
    // among windowless ones).
    void zorder(int position = 0);
    void setFocus();
    void refresh();
    // Shapes a windowed control: it shows and takes the mouse only inside
    // the region (pixels of the control); an empty region gives it back whole.
    void setRegion(const gdi::Region& r);
    // The control's own Qt widget (null for windowless controls and while
    // unloaded), made now when it waits: for tests and the few callers that
    // need the window itself.
    QWidget* widgetQt() const;

    Event<> onClick;
    Event<> onDblClick;
    Event<int, int, float, float> onMouseDown; // button, shift, x, y
    Event<int, int, float, float> onMouseMove;
    Event<int, int, float, float> onMouseUp;
    Event<int&, int> onKeyDown; // key code, shift
    Event<int&> onKeyPress;     // character code
    Event<int&, int> onKeyUp;
    Event<> onGotFocus;
    Event<> onLostFocus;

    // Expires when the control object is gone. A method that runs the
    // events (a modal box, a wait) takes it first: a handler run meanwhile
    // may unload a member loaded at run time, which its array then frees.
    std::weak_ptr<const bool> jetonVie() const { return vie_; }

    // Internal: life with the form.
    void creer(); // makes the window (or the windowless state) afresh
    // Makes the controls a control holds (a user control's own), those not
    // made yet, after the control itself: a member loaded at run time.
    void creerInterieur();
    // Makes the widget of a control that waits (and its container's first);
    // false when it has none.
    bool assurerWidget();
    // The end of the form's design: a waiting control still visible is made.
    virtual void finConception();
    void detruire(); // drops it
    void detacher(); // leaves its container for good (the control becomes inert)
    // Copies the settings of another member of the same array (position,
    // size, look, and what the control adds), leaving it hidden.
    virtual void copierReglages(Control& modele);
    // Internal: the relay of the window's input.
    virtual bool evenementWidget(QEvent* e);

protected:
    // Windowed controls make their widget here (parent given); windowless
    // ones answer null. Called at each load, or later for a control that
    // waits: it then applies every setting the control holds.
    virtual QWidget* construireWidget(QWidget* parent) { return nullptr; }
    // Whether the widget may wait for its first need (see above).
    virtual bool differable() const { return false; }
    // Makes the control afresh as creer() does, its widget waiting (when
    // its class allows) until it is needed: for a class that remakes its
    // widget, which then shows it again or not.
    void recreer();
    // Resets what the control keeps outside its widget, at each load.
    virtual void reinitialiser() {}
    // Drops what the control made besides its widget (actions, timers), when it goes.
    virtual void liberer() {}
    virtual gdi::Couleur couleurFondDefaut() const;
    virtual gdi::Couleur couleurEncreDefaut() const { return 0x80000008u; }
    // The look changed (colours, font, pointer, enabled): apply it.
    virtual void appliquerApparence();
    bool assurerApparence() override { return assurer(); }
    void montrerApparence(Changement) override { appliquerApparence(); }
    virtual void geometrieChangee() {}
    // Makes sure the form is loaded; false for an inert control or a form
    // that cannot load.
    bool assurer();
    // The same, and the widget of a control that waits made: for what the
    // widget holds (a differable class whose every setting lives in its
    // widget calls this in place of assurer()).
    bool assurerAvecWidget();
    QWidget* widget() const { return widget_; }
    // After the control added widgets inside its own: they relay its input too.
    void suivreNouveauxEnfants();
    // Positions of mouse events in the units the control reports.
    virtual QPointF positionSouris(QPoint px);
    bool aDblClick() const { return true; }
    virtual bool recoitDblClick() const { return true; }
    // Raises MouseDown/MouseUp/MouseMove from a Qt mouse event.
    void leverSouris(Event<int, int, float, float>& ev, QMouseEvent* me);
    // The events of one Qt mouse event in the framework's order: MouseDown;
    // DblClick; MouseUp, then Click unless the release ends a double click
    // or `dedans` says it fell outside (asked after MouseUp, whose handler
    // may unload the control); MouseMove.
    void leverEvenementsSouris(QMouseEvent* me, const std::function<bool()>& dedans);
    // The key events of the control (with the form's preview first);
    // true when the key is to be dropped.
    bool leverToucheAppuyee(QKeyEvent* ke);
    void leverToucheRelachee(QKeyEvent* ke);
    static int codeTouche(const QKeyEvent* ke);
    static int etatMaj(Qt::KeyboardModifiers m);
    static int boutonSouris(Qt::MouseButton b);
    static int boutonsSouris(Qt::MouseButtons b);

    QRect px_;
    bool apresDouble_ = false; // the last press was a double click
    bool visible_ = true;
    bool enabled_ = true;
    int apparence_ = 1;

private:
    friend class RelaisControle;
    void construire(QWidget* hote);
    void poserTenant(QWidget* hote);
    void sortirAttente(QWidget* hote);
    void prendrePlace(Tenant& tenant);
    // Visible, and so are the controls that hold it.
    bool montre() const;
    // Makes the waiting controls inside that show now.
    void montrerEnAttente();
    std::shared_ptr<const bool> vie_ = std::make_shared<const bool>(true);
    Conteneur* conteneur_ = nullptr;
    std::string nom_;
    int index_ = -1;
    bool cree_ = false;
    bool attente_ = false;
    bool recreation_ = false; // recreer() runs
    QWidget* widget_ = nullptr;
    QPointer<QObject> tenant_; // the stand-in of a waiting control
    RelaisControle* relais_ = nullptr;
    std::string tag_, infobulle_;
    bool tabStop_ = true;
};

// Controls painted by their container (Label, Image, Shape, Line): above
// the container's drawing, below its windowed children.
class ControlSansFenetre : public Control
{
public:
    using Control::Control;
    virtual void peindre(QPainter& p) = 0;
    // Whether a press at this pixel of the container reaches the control.
    virtual bool recoitSouris(QPoint px) { return visible_ && enabled_ && px_.contains(px); }
    // Internal: mouse input handed over by the container.
    void sourisDuConteneur(QMouseEvent* me);
    // The part of the container's widget that peindre may paint, in its
    // pixels (a pixel beyond the control's own rectangle at least).
    virtual QRect etendue() const { return px_.adjusted(-1, -1, 1, 1); }
    // Internal: repaints the container where the control was last painted
    // and where it paints now (nothing while it does not exist or is
    // hidden), not the rest of the container.
    void repeindreZone();

protected:
    void appliquerApparence() override;
    void geometrieChangee() override;

private:
    QRect peint_; // the container's pixels asked to be repainted last
};

// The mouse-pointer shapes (MousePointer) as a Qt cursor shape; -1 for the default.
int formeCurseur(int mousePointer);

} // namespace forms
