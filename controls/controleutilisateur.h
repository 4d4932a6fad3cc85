// The base of the program's own controls: a windowed control that holds
// other controls and draws itself on a persistent picture in pixels.
//
// The picture (`dc()`) is the size of the control and is shown as it
// stands; drawing code draws with the device-context functions and calls
// `afficher()`. Mouse input on the control itself goes to `souris()`,
// keys to `touche()` (after the framework's own key events). A control
// with a mask colour shows and takes the mouse only where its picture is
// not that colour; its child controls always show.
//
// A class whose Initialize needs no surface and whose drawing depends on
// its properties alone (`sansSurface`) may wait for its widget as the
// framework's own controls do: Initialize then runs at the load, without
// a surface, Resize as the control is moved (its drawing then does
// nothing), and the control draws once when its widget is made.
#pragma once

#include "controls/statut.h"
#include "platform/forms/conteneur.h"
#include "platform/forms/control.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objets.h"

#include <QEvent>
#include <optional>

class QKeyEvent;
class QMouseEvent;

namespace forms
{
class WidgetHote;
}

namespace controls
{

class ControleUtilisateur : public forms::Control, public forms::Conteneur
{
public:
    ControleUtilisateur() = default;
    ControleUtilisateur(forms::Conteneur& conteneur, std::string nom, int index = -1);
    ~ControleUtilisateur() override;
    ControleUtilisateur(const ControleUtilisateur&) = delete;
    ControleUtilisateur& operator=(const ControleUtilisateur&) = delete;

    // While one lives, the program's own controls hold their repaints: a
    // control asked to repaint is noted and repaints once when the last
    // one ends. For building many controls at once (a loaded design).
    class PeintureDifferee
    {
    public:
        PeintureDifferee();
        ~PeintureDifferee();
        PeintureDifferee(const PeintureDifferee&) = delete;
        PeintureDifferee& operator=(const PeintureDifferee&) = delete;
    };

    // The property-changed notice (a host in design saves the control again).
    forms::Event<> onProprieteModifiee;

    // The drawing surface.
    gdi::Dc dc() const { return dc_; }
    int largeurPx() const { return px_.width(); }
    int hauteurPx() const { return px_.height(); }
    // The persistent picture as it stands (tests and screenshots).
    QImage imageSurface() const;
    // Shows what was drawn.
    void afficher();

    // Back style transparent with a mask colour (none: the whole control shows).
    void setCouleurMasque(std::optional<gdi::Couleur> couleur);

    forms::Form* formeParente() override { return form(); }
    QWidget* widgetHote() const override; // made now when it waits
    bool hoteEnAttente() const override { return widgetEnAttente(); }
    const forms::Echelle& echelleEnfants() const override;
    bool evenementWidget(QEvent* e) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    bool differable() const override { return sansSurface(); }
    void reinitialiser() override;
    void geometrieChangee() override;
    void appliquerApparence() override;

    // Initialize / InitProperties: runs at each load, the surface made.
    virtual void initialiser() {}
    // Initialize sets properties only and every drawing starts afresh from
    // them (whole surface, nothing kept from the drawing before): the
    // widget may wait (see above).
    virtual bool sansSurface() const { return false; }
    // Resize: the surface has the new size (or the control waits, see above).
    virtual void redimensionner() {}
    // The first drawing once a widget that waited is made: redraws as for
    // a new size by default (a control that raises Resize raises it not).
    virtual void dessinerApresAttente() { redimensionner(); }
    // The font or colours of the control changed.
    virtual void apparenceModifiee() {}
    // Mouse input on the control (press, release, double click, move, and
    // leave as a move at (-1, -1)); true when handled.
    virtual bool souris(QEvent::Type type, QMouseEvent* me) { return false; }
    // A key on the control after KeyDown was raised; true eats the key.
    virtual bool touche(QKeyEvent* ke) { return false; }

    void proprieteModifiee() { onProprieteModifiee.raise(); }
    // True while repaints are held: the control is then noted, and
    // `repeindre()` runs once when the hold ends.
    bool differerPeinture();
    // The repaint a held control gets at the end of the hold.
    virtual void repeindre() {}
    // The body of a plain property setter: once the control is loaded,
    // `champ` takes `valeur`, then `ensuite` shows the change (repaint,
    // change notice). A control that cannot load keeps its value.
    template <class T, class V, class F = void (*)()>
    void ecrirePropriete(
        T& champ, V&& valeur, F ensuite = [] {})
    {
        if (!assurer())
            return;
        champ = std::forward<V>(valeur);
        ensuite();
    }
    // The font of the control as a device-context font.
    gdi::Police policeGdi();

    // The plain property pairs of a control are defined with the two
    // macros below, in the control's own source file.

private:
    void ajusterSurface();
    void appliquerMasque();

    forms::WidgetHote* hote_ = nullptr;
    gdi::Bitmap magasin_;
    gdi::Dc dc_;
    std::optional<gdi::Couleur> masque_;
    bool aInitialiser_ = false, enAttente_ = false;
    bool initialise_ = false;   // Initialize ran for this load
    bool apresAttente_ = false; // the widget, made after waiting, is not drawn yet
    mutable forms::Echelle echelle_;
};

} // namespace controls

// `Type Classe::Lire()`: loads the control and answers `champ`.
#define CONTROLE_LECTURE(Classe, Type, Lire, champ)                                                          \
    Type Classe::Lire()                                                                                      \
    {                                                                                                        \
        assurer();                                                                                           \
        return champ;                                                                                        \
    }

// `void Classe::Ecrire(Arg v)`: ecrirePropriete stores `valeur` (an
// expression of v) in `champ`, then the expressions given last show the
// change, in their order (they may use v).
#define CONTROLE_ECRITURE(Classe, Arg, Ecrire, champ, valeur, ...)                                           \
    void Classe::Ecrire(Arg v)                                                                               \
    {                                                                                                        \
        ecrirePropriete(champ, valeur, [&] { __VA_ARGS__; });                                                \
    }
