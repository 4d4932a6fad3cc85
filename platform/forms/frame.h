// Frame: a container with a caption and an etched border.
// Events: Click, DblClick, MouseDown/Move/Up on the frame itself (in the
// common order). Its children measure in the frame's container's units,
// from the frame's top-left corner.
#pragma once

#include "platform/forms/conteneur.h"
#include "platform/forms/control.h"

namespace forms
{

class WidgetHote;

class Frame : public Control, public Conteneur
{
public:
    Frame() = default;
    Frame(Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "Frame"; }

    std::string caption();
    void setCaption(std::string_view c);
    std::optional<std::string> captionIfAny() override { return caption(); }
    bool setCaptionIfAny(std::string_view c) override
    {
        setCaption(c);
        return exists();
    }
    int borderStyle(); // 0 none, 1 fixed single
    void setBorderStyle(int v);

    Form* formeParente() override { return form(); }
    QWidget* widgetHote() const override;
    const Echelle& echelleEnfants() const override;
    void copierReglages(Control& modele) override;
    bool evenementWidget(QEvent* e) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;

private:
    void peindre(QPainter& p);
    bool souris(QEvent* e);
    WidgetHote* hote_ = nullptr;
    std::string titre_;
    int bordure_ = 1;
    mutable Echelle echelle_;
};

} // namespace forms
