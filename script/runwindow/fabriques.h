// How the run-time window makes the control array of each element kind.
//
// A factory makes the array with its member 0 in the given container (the
// sheet or the window) and binds the members' events to the window's event
// handling; the window calls a kind's factory once, when the kind is first
// needed.
// The kinds whose control exists have their factory here; the others get a
// placeholder (Substitut) until their family installs its own factory,
// before the window is first made (installerfabrique). A family may also
// say how an element's text and value read and write, when the generic
// reading of the control's class does not fit.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/controlarray.h"
#include "script/runwindow/genres.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vexo
{

struct Fabrique {
    std::function<std::unique_ptr<forms::ControlArrayBase>(forms::Conteneur& conteneur,
                                                           const std::string& nom)>
        creer;
    // Optional: the element's text and numeric value (ALIAS, TRANSMIT, the harness).
    std::function<std::string(forms::Control&)> texte;
    std::function<void(forms::Control&, const std::string&)> fixertexte;
    std::function<double(forms::Control&)> valeur;
};

// Replaces the factory of kind 0..81 (before the window is first made).
void installerfabrique(int genre, Fabrique f);
// The factory of a kind: the installed one, else the window's own.
const Fabrique& fabrique(int genre);

// The placeholder of a kind whose control does not exist yet: hidden, with
// a place, a text and a tag, and nothing drawn.
class Substitut : public forms::ControlSansFenetre
{
public:
    using ControlSansFenetre::ControlSansFenetre;
    const char* typeName() const override { return "Substitut"; }
    std::optional<std::string> captionIfAny() override { return texte_; }
    bool setCaptionIfAny(std::string_view t) override
    {
        texte_ = std::string(t);
        return exists();
    }
    void peindre(QPainter&) override {}
    bool recoitSouris(QPoint) override { return false; }
    void copierReglages(forms::Control& modele) override;

private:
    std::string texte_;
};

// The element's text and value as the generic reading of its class gives
// them (caption, text, chosen entry; value, chosen index), through the
// kind's own readers when its factory has some.
std::string texteelement(int genre, forms::Control& c);
void fixertexteelement(int genre, forms::Control& c, const std::string& texte);
double valeurelement(int genre, forms::Control& c);

// ---- The design of member 0, and the controls outside the registry.

// How a family designs a member: when its array is made in the loaded
// window and at each later load, after the window's own defaults (hidden,
// tag "0:0").
using Conception = std::function<void(forms::Control& membre)>;
// Designs member 0 of a kind of the registry (before the window is first made).
void installerconception(int genre, Conception c);
// The design of a kind; empty when its family has none.
const Conception& conception(int genre);

// The fixed controls outside the registry (LISTBOXLIST's lists, the month
// calendars, the date pickers): arrays that the window makes, as its
// element arrays, when first needed, on one surface, every member designed
// (`conception` runs on each), and reaches by name (FrmVexo1::fixe). Installed by their family
// before the window is first made.
struct TableauFixe {
    std::string nom;
    Surface surface = Surface::Feuille;
    Fabrique fabrique;
    Conception conception;
    // The instruction that drives it, when its members count as elements
    // of the program (the harness lists them); null otherwise.
    const char* motcle = nullptr;
};
void installerfixe(TableauFixe t);
const std::vector<TableauFixe>& tableauxfixes();

} // namespace Vexo
