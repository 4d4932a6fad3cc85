// RoundPicture: a pale yellow area inside a rounded olive band, drawn from
// eight 17-pixel pieces; outside the rounded line the control is cut away
// (mask colour magenta), so the window behind it shows. No properties, no
// events; it redraws whenever its size changes.
#pragma once

#include "controls/controleutilisateur.h"

#include <QImage>
#include <QRect>
#include <array>

namespace controls
{

class RoundPicture : public ControleUtilisateur
{
public:
    RoundPicture() = default;
    RoundPicture(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "RoundPicture"; }

    void Refresh();

    // The inner area (the child picture `Conteneur`), in pixels of the control.
    QRect rectConteneur() const { return conteneur_; }

    static constexpr gdi::Couleur MAGENTA = 0xFF00FF;
    static constexpr gdi::Couleur OLIVE = 0x408080;
    static constexpr gdi::Couleur JAUNE = 0xAEF0F4;
    // The frame pieces B(0) .. B(7), 17 by 17 pixels.
    static const std::array<QImage, 8>& pieces();

protected:
    void initialiser() override;
    void redimensionner() override { Refresh(); }
    bool souris(QEvent::Type type, QMouseEvent* me) override { return false; }

private:
    QRect conteneur_;
    bool enCours_ = false;
};

} // namespace controls
