// TextBox: a one-line or multi-line text field. Texts are Windows-1252;
// lines of a multi-line box are separated by CR LF.
// Events, user typing a character: KeyDown, KeyPress, Change (when the
// text changed), KeyUp. Setting Text (or SelText) from code: Change, only
// when the text differs. GotFocus / LostFocus when the focus enters or
// leaves. Mouse: MouseDown, MouseUp, Click; a second quick press DblClick.
#pragma once

#include "platform/forms/control.h"

class QLineEdit;
class QPlainTextEdit;

namespace forms
{

class TextBox : public Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "TextBox"; }

    std::string text();
    void setText(std::string_view t);
    int selStart();
    void setSelStart(int v);
    int selLength();
    void setSelLength(int v);
    std::string selText();
    void setSelText(std::string_view t);
    bool multiLine();
    void setMultiLine(bool v); // a design setting: remakes the box
    int scrollBars();          // 0 none, 1 horizontal, 2 vertical, 3 both
    void setScrollBars(int v);
    std::string passwordChar();
    void setPasswordChar(std::string_view c);
    int maxLength(); // 0: no limit
    void setMaxLength(int v);
    int alignment(); // 0 left, 1 right, 2 centre
    void setAlignment(int v);
    bool locked();
    void setLocked(bool v);
    int borderStyle(); // 0 none, 1 fixed single
    void setBorderStyle(int v);

    Event<> onChange;

    void copierReglages(Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    bool differable() const override { return true; }
    void appliquerApparence() override;
    gdi::Couleur couleurFondDefaut() const override { return 0x80000005u; }
    gdi::Couleur couleurEncreDefaut() const override { return 0x80000008u; }

private:
    std::string texteSysteme() const;
    void texteModifie();
    void refaire();
    QLineEdit* ligne_ = nullptr;
    QPlainTextEdit* zone_ = nullptr;
    std::string dernier_;
    bool multi_ = false, verrou_ = false, garder_ = false;
    int barres_ = 0, maximum_ = 0, alignement_ = 0, bordure_ = 1;
    std::string motDePasse_;
};

} // namespace forms
