// The element of a type whose own control the designer does not have yet:
// a plain framed box that shows the type's keyword. It holds its place and
// size and takes the mouse like any element, so that every type can be
// created, moved, resized and deleted.
#pragma once

#include "controls/controleutilisateur.h"

#include <string>

namespace designer
{

class ElementProvisoire : public controls::ControleUtilisateur
{
public:
    ElementProvisoire() = default;
    ElementProvisoire(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "ElementProvisoire"; }

    // The text it shows (the keyword of its type).
    void setLegende(std::string_view texte);
    const std::string& legende() const { return legende_; }
    void copierReglages(forms::Control& modele) override;

protected:
    void initialiser() override { dessiner(); }
    void redimensionner() override { dessiner(); }

private:
    void dessiner();
    std::string legende_;
};

} // namespace designer
