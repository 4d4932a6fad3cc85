// How the run-time window makes the control array of each element kind.
//
// A factory makes the array with its member 0 in the given container (the
// sheet or the window) and binds the members' events to the window's event
// handling; the window calls every kind's factory once, when it is made.
// The kinds whose control exists have their factory here; the others get a
// placeholder (Substitut) until their family installs its own factory,
// before the window is first made (installerfabrique). A family may also
// say how an element's text and value read and write, when the generic
// reading of the control's class does not fit.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/controlarray.h"

#include <functional>
#include <memory>
#include <string>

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

} // namespace Vexo
