// HSCROLLBAR and VSCROLLBAR: the element controls that show a real scroll
// bar over their whole surface. The bar stays disabled: it never takes
// input or scrolls, and a press anywhere on it reaches the control, which
// raises MouseDown and MouseUp. The vertical bar's range runs to 32765.
#pragma once

#include "designer/elementsurface.h"

class QScrollBar;

namespace designer
{

class ITBarreDefilement : public ElementSurface
{
public:
    using ElementSurface::ElementSurface;

    const std::string& Tag() const { return Tag_; }
    void setTag(std::string_view v) { let(Tag_, std::string(v)); }

    // The inner bar (null while unloaded), for tests and screenshots.
    QScrollBar* barre() const { return barre_; }

protected:
    virtual bool verticale() const = 0;
    QWidget* construireWidget(QWidget* parent) override;
    std::vector<Cle> cles() override;
    void valeursinitiales() override;
    bool appliquerproprietes() override;

    std::string Tag_ = "0:0";
    QScrollBar* barre_ = nullptr;
};

class ITHHscroll1 : public ITBarreDefilement
{
public:
    using ITBarreDefilement::ITBarreDefilement;
    const char* typeName() const override { return "ITHHscroll1"; }

protected:
    bool verticale() const override { return false; }
};

class ITVVscroll1 : public ITBarreDefilement
{
public:
    using ITBarreDefilement::ITBarreDefilement;
    const char* typeName() const override { return "ITVVscroll1"; }

protected:
    bool verticale() const override { return true; }
};

} // namespace designer
