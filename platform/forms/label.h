// Label: text painted by its container (windowless).
// Events: Click, DblClick, MouseDown/Move/Up (user input, in the common
// order); Change when the caption changes (from code).
#pragma once

#include "platform/forms/control.h"

namespace forms
{

class Label : public ControlSansFenetre
{
public:
    using ControlSansFenetre::ControlSansFenetre;
    const char* typeName() const override { return "Label"; }

    std::string caption();
    void setCaption(std::string_view c);
    std::optional<std::string> captionIfAny() override { return caption(); }
    bool setCaptionIfAny(std::string_view c) override
    {
        setCaption(c);
        return exists();
    }
    int alignment(); // 0 left, 1 right, 2 centre
    void setAlignment(int a);
    bool autoSize();
    void setAutoSize(bool v);
    bool wordWrap();
    void setWordWrap(bool v);
    int backStyle(); // 0 transparent, 1 opaque
    void setBackStyle(int v);
    int borderStyle(); // 0 none, 1 fixed single
    void setBorderStyle(int v);
    bool useMnemonic();
    void setUseMnemonic(bool v);

    Event<> onChange;

    void peindre(QPainter& p) override;
    void copierReglages(Control& modele) override;

protected:
    void reinitialiser() override;
    void appliquerApparence() override;
    gdi::Couleur couleurEncreDefaut() const override { return 0x80000012u; }

private:
    void ajusterTaille();
    QString texteAffiche() const;
    std::string titre_;
    int alignement_ = 0, fondStyle_ = 1, bordure_ = 0;
    bool autoSize_ = false, wordWrap_ = false, mnemonique_ = true;
};

} // namespace forms
