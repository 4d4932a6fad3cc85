// The skin adapter: puts one of four built-in window skins on a form with
// one call (the run-time window of scripts keeps one for its whole life),
// changes the skinned form's caption, and skins the form's combo-type
// controls and sliders in the matching style.
//
// Styles 0 to 3 are the four skins; 4 is applied as style 0 (but kept as
// 4, so a later Combo skins nothing); any other value applies no skin.
// After Attach, `Module1::habillageencours` is 0 again and
// `couleurhabillage` holds the skin's background colour, which also became
// the form's back colour. Attach keeps the form's inner size: the outer
// size takes up the difference between the skin's frame and the old one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class QImage;
class QSize;

namespace forms
{
class Form;
class Font;
} // namespace forms

namespace skin
{

class clsRCM;
class clsRCMCombo;
class clsRCMSlider;

// The background colour of the skin last applied by Skwop::Attach (red in
// the low byte).
extern std::int32_t couleurhabillage;

// The frame that Attach puts on a form of style lStyle (4 as 0), composed
// for a whole window of that size without a window (the designer's
// preview): caption text, caption buttons of border style `bordure`, inner
// area transparent (clsRCM::apercuCadre). A null image for a style that
// applies no skin.
QImage apercuHabillage(std::int32_t lStyle, QSize taille, const std::string& titre, const forms::Font& police,
                       int bordure);

class Skwop
{
public:
    Skwop();
    ~Skwop(); // the combo skin ends first, then the form skin, then the slider skin
    Skwop(const Skwop&) = delete;
    Skwop& operator=(const Skwop&) = delete;

    void Attach(forms::Form& f, std::int32_t lStyle);
    // Hands the text to the form skin, which repaints its caption; false
    // (and nothing changes) when no skin was attached.
    bool Caption(const std::string& stri);
    // Skins the combo boxes and drive lists of the form in the stored
    // style; col 0 asks for the default frame colours.
    void Combo(std::int32_t col, forms::Form& f);
    // Skins the sliders of the form on back colour col.
    void slidat(std::int32_t col, forms::Form& f);

    // For the owner and tests.
    clsRCM* formSkin() const { return m_cRCM.get(); }
    clsRCMCombo* comboSkin() const { return m_cCombo.get(); }
    clsRCMSlider* sliderSkin() const { return m_cSlider.get(); }
    std::int16_t style() const { return m_iStyle; }

private:
    std::unique_ptr<clsRCM> m_cRCM;
    std::unique_ptr<clsRCMCombo> m_cCombo;
    std::unique_ptr<clsRCMSlider> m_cSlider;
    std::int16_t m_iStyle = 0;
};

} // namespace skin
