// CodeMax: the code editor element of running programs, with syntax
// colouring for C/C++, SQL, HTML and assembler.
//
// The text is Windows-1252 and kept exactly as set (line ends included);
// typed line ends are CR LF. The border style takes the values 0, 1, 2, 4,
// 8 and 10 (none, single line, sunken, raised frame, raised panel, sunken
// panel). The option switch shows the line numbers. A second text is kept
// with the editor for the script's own use. No event is raised.
//
// The editing area comes from the code module (zonecode.h). It is made
// when the element is first shown (or its styles asked for), so that the
// hidden members of a window never load the module; without the module
// the element shows an empty frame.
#pragma once

#include "platform/forms/control.h"

#include <string>
#include <string_view>

namespace ocx
{

namespace code
{
class ZoneCodeMax;
}
class CadreDiffere;

class CodeMax : public forms::Control
{
public:
    using Control::Control;
    ~CodeMax() override;
    const char* typeName() const override { return "CodeMax"; }

    std::string text();
    void setText(std::string_view t);
    int borderStyle() const { return bordure_; }
    void setBorderStyle(int v);
    // The colouring switch and the language: "C/C++", "SQL", "HTML", "ASM"
    // (any other name colours nothing).
    bool colorSyntax() const { return coloration_; }
    void setColorSyntax(bool v);
    std::string language() const { return langage_; }
    void setLanguage(std::string_view nom);
    bool lineNumbers() const { return numeros_; }
    void setLineNumbers(bool v);
    std::string secondText() const { return texte2_; }
    void setSecondText(std::string_view t) { texte2_ = std::string(t); }

    // The style of a character (for tests): 0 plain, others by language.
    int style(int position);

    void copierReglages(Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void liberer() override;
    void appliquerApparence() override;
    gdi::Couleur couleurFondDefaut() const override { return 0x80000005u; }

private:
    void construireZone();
    // What the control sets on its widget, the frame, set on the area too.
    void appliquerApparenceZone();
    void appliquerLexique();
    void appliquerBordure();

    // Null before the window is made, and when the code module is missing.
    code::ZoneCodeMax* zone_ = nullptr;
    CadreDiffere* cadre_ = nullptr;
    std::string texte_, texte2_, langage_;
    int bordure_ = 0;
    bool coloration_ = false, numeros_ = false;
    // Whether the control's appearance was applied after the border style
    // was last set (it then redraws a framed area's border).
    bool bordureRetouchee_ = false;
};

} // namespace ocx
