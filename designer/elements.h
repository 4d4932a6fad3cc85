// The element arrays of the designer: one control array per element type
// and container, 85 in all, made from the type table (member 0 of each is
// the type's template, hidden, never an element, never unloaded). A slot is
// in use when a member is loaded at its index; the arrays themselves are
// the only record of it.
//
// Beside each member the designer keeps what the host window gives every
// control it holds: its `Tag` and `ToolTipText`, and its place and size as
// single-precision values (a member placed at 100.1 in a container measured
// in pixels shows at 100 and answers 100.1). `gauche`, `haut`, `largeur`
// and `hauteur` read them: the value last set while the control still
// stands where it put it, the control's own value once it moved or sized
// itself (a combo box whose height follows its font).
#pragma once

#include "designer/typeselement.h"
#include "platform/forms/controlarray.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace designer
{

struct FicheHote {
    std::string tag, toolTipText;
    std::optional<float> gauche, haut, largeur, hauteur;
    // A list box's border choice 2 ("Pas de bordure"), which the list box
    // itself cannot hold: -1 none.
    int apparence = -1;
    // Values kept by name for an element beyond its control's own
    // properties (a list view's icon size, a code editor's border type).
    std::map<std::string, int32_t, std::less<>> magasin;
    // types 24..44
    // A progress bar's border choice, which the bar itself does not draw.
    int bordurebarre = 0;
    // A line's end points X1, Y1, X2, Y2 as last set.
    std::array<std::optional<float>, 4> bouts;
};

// The single value set last while the control still stands where it put it
// (`reel`, the control's own value, otherwise).
float garde(const std::optional<float>& v, float reel);

class Elements
{
public:
    // The arrays in the sheet and the surface, with their templates.
    Elements(forms::Conteneur& feuille, forms::Conteneur& surface);
    ~Elements();

    // The array of a type on a container (0 the sheet, any other value the
    // surface); null when the type has none there.
    forms::ControlArrayBase* tableau(int type, int conteneur) const;
    // The member at an index; null when the slot holds none.
    forms::Control* membre(int type, int conteneur, int index) const;
    // The highest loaded index: 0 while only the template is there, and for
    // a type without an array on that container.
    int bornesup(int type, int conteneur) const;

    // Loads a member at a free index (a hidden copy of the template, with its
    // host values); false when the slot is taken or there is no array.
    bool charger(int type, int conteneur, int index);
    // Unloads a loaded member above 0; false otherwise.
    bool decharger(int type, int conteneur, int index);

    // What the host keeps beside a member.
    FicheHote& hote(forms::Control& c);

    float gauche(forms::Control& c);
    float haut(forms::Control& c);
    float largeur(forms::Control& c);
    float hauteur(forms::Control& c);
    void setGauche(forms::Control& c, float v);
    void setHaut(forms::Control& c, float v);
    // A negative size is refused: false, nothing changes.
    bool setLargeur(forms::Control& c, float v);
    bool setHauteur(forms::Control& c, float v);

    // Told of every member loaded (the designer binds its mouse and focus handling).
    std::function<void(int type, int conteneur, int index, forms::Control& membre)> surchargement;

private:
    struct Paire {
        std::unique_ptr<forms::ControlArrayBase> feuille, surface;
    };
    std::array<Paire, nbtypes> tableaux_;
    std::unordered_map<const forms::Control*, FicheHote> hotes_;
};

} // namespace designer
