// CodeMax: the code editor element of running programs, with syntax
// colouring for C/C++, SQL, HTML and assembler.
//
// The text is Windows-1252 and kept exactly as set (line ends included);
// typed line ends are CR LF. The border style takes the values 0, 1, 2, 4,
// 8 and 10 (none, single line, sunken, raised frame, raised panel, sunken
// panel). The option switch shows the line numbers. A second text is kept
// with the editor for the script's own use. No event is raised.
#pragma once

#include "platform/forms/control.h"

#include <string>
#include <string_view>

class QsciScintilla;
class QsciLexer;

namespace ocx
{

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
    void appliquerLexique();
    void appliquerBordure();

    QsciScintilla* zone_ = nullptr;
    QsciLexer* lexique_ = nullptr;
    std::string texte_, texte2_, langage_;
    int bordure_ = 0;
    bool coloration_ = false, numeros_ = false;
};

} // namespace ocx
