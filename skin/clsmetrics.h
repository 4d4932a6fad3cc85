// The system's frame and menu metrics and its six fonts, as the skins read
// them. The values are those of the classic desktop the windows were drawn
// for, frozen here (the look must not follow the Linux desktop's theme):
// borders of 1 pixel, 17-pixel scroll bars, a 22-pixel caption, 19-pixel
// menus, and "Segoe UI" at 9 points (12 pixels) for every font.
//
// Font numbers: 1 icon title, 2 caption, 3 small caption, 4 menu, 5 status,
// 6 message.
#pragma once

#include "platform/forms/police.h"

#include <QFont>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace skin
{

// A font as the system describes it: a negative height is the character
// height in pixels, a positive one the cell height.
struct PoliceLogique {
    std::string nom;
    int hauteur = 0;
    int poids = 0;
    bool italique = false, souligne = false, barre = false;
    std::uint8_t jeu = 0;
};

class clsMetrics
{
public:
    enum NumeroPolice : int {
        IconTitleFont = 1,
        CaptionFont = 2,
        SmallCaptionFont = 3,
        MenuFont = 4,
        StatusFont = 5,
        MessageFont = 6,
    };

    // The window metrics that the form skin uses (system metrics).
    static int SM_CXFRAME() { return 4; }
    static int SM_CYFRAME() { return 4; }
    static int SM_CYCAPTION() { return 23; }

    // Reads the metrics and fonts again (dropping the cached fonts); true
    // when they could be read.
    bool GetMetrics();
    int BorderWidth() const { return bordure_; }
    int ScrollWidth() const { return largeurDefilement_; }
    int ScrollHeight() const { return hauteurDefilement_; }
    int CaptionWIdth() const { return largeurBoutonTitre_; }
    int CaptionHeight() const { return hauteurTitre_; }
    int SMCaptionWIdth() const { return largeurPetitBouton_; }
    int SMCaptionHeight() const { return hauteurPetitTitre_; }
    int MenuWidth() const { return largeurMenu_; }
    int MenuHeight() const { return hauteurMenu_; }

    // The cached font of that number, made on first use and kept until the
    // next GetMetrics or ClearUp; null for a number outside 1 to 6.
    std::shared_ptr<const QFont> FontHandle(int eFontNum);
    // A new bold font of that number (weight 700, or 900 when it was 700 or
    // more); a bold default font for a number outside 1 to 6.
    QFont BoldenedFontHandle(int eFontNum) const;
    // A new font object of that number for a surface of `pixelsParPouce`
    // pixels per inch (96 on this system).
    forms::Font Font(int eFontNum, int pixelsParPouce = 96) const;
    void ClearUp();

    // The logical font of that number (an empty one outside 1 to 6).
    PoliceLogique policeLogique(int eFontNum) const;
    // A Qt font from a logical font.
    static QFont versQFont(const PoliceLogique& lf);

private:
    int bordure_ = 0, largeurDefilement_ = 0, hauteurDefilement_ = 0, largeurBoutonTitre_ = 0,
        hauteurTitre_ = 0, largeurPetitBouton_ = 0, hauteurPetitTitre_ = 0, largeurMenu_ = 0,
        hauteurMenu_ = 0;
    std::array<PoliceLogique, 6> polices_{};
    std::array<std::shared_ptr<const QFont>, 6> cache_{};
};

} // namespace skin
