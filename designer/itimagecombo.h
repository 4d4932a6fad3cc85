// IMAGECOMBO: the element control that shows a disabled drop-down list whose
// items carry icons of one of the main window's built-in icon lists
// (`Imaglist` 0: 16 pixels, 1: 24 pixels, 2: 32 pixels; any other value
// keeps the list shown). The control takes the list's height, which its
// font and its icons decide: a height given from outside does not hold.
// A let of `Imaglist` above 2 stores 2; a value restored from a bag is
// stored as it is.
#pragma once

#include "designer/elementtexte.h"

namespace designer
{

class ITImageCombo : public ElementTexte
{
public:
    ITImageCombo() = default;
    ITImageCombo(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "ITImageCombo"; }

    const std::string& ToolTipText() const { return ToolTipText_; }
    void setToolTipText(std::string_view v) { let(ToolTipText_, std::string(v)); }
    const std::string& Tag() const { return Tag_; }
    void setTag(std::string_view v) { let(Tag_, std::string(v)); }
    int32_t Imaglist() const { return Imaglist_; }
    void setImaglist(int32_t v) { let(Imaglist_, v > 2 ? 2 : v); }

    // The inner list stays disabled, focus or not.
    bool evenementWidget(QEvent* e) override { return controls::ControleUtilisateur::evenementWidget(e); }

    // The icon list shown now (0..2; -1 none yet).
    int listemontree() const { return montree_; }

protected:
    std::vector<Cle> cles() override;
    void valeursinitiales() override;
    QWidget* construireinterieur(QWidget* parent) override;
    void appliquerinterieur() override;
    const char* legendeinitiale() const override { return ""; }

    std::string ToolTipText_, Tag_ = "0:0";
    int32_t Imaglist_ = 0;
    int montree_ = -1;
};

} // namespace designer
