// The element controls of the designer's text types: `ITLabel` (LABEL),
// `ITTextBoxText` (TEXTBOXTEXT), `ITTextBox` (TEXTBOX) and `ITcombo`
// (COMBOBOX). Each wraps one inner control that covers its surface and keeps
// the element's look as stored values: a get answers the stored value, a
// set stores it, applies the whole state to the inner control again and
// tells the host that the saved state changed. Nothing is checked or
// bounded: the inner control shows what it can.
//
// While the element has the focus its inner control is disabled, so that
// a press reaches the surface and the designer can take hold of it. Presses
// and releases on the surface raise MouseDown and MouseUp (button, shift,
// x and y in twips from the surface's corner).
//
// The designer keeps an element's event tag and metadata beside the
// control (the host's Tag and ToolTipText); the `Tag` and `ToolTipText` that
// `ITLabel` and the text boxes declare are separate and stay as they start.
// `ITcombo` holds both in its own `Tag1` and `ToolTipText1`.
#pragma once

#include "controls/controleutilisateur.h"
#include "controls/sacproprietes.h"
#include "designer/clessac.h"

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace designer
{

class ElementTexte : public controls::ControleUtilisateur
{
public:
    ElementTexte() = default;
    ElementTexte(forms::Conteneur& conteneur, std::string nom, int index);
    ~ElementTexte() override;

    // While one lives (they nest), a member's applies wait, and each member
    // that had one applies once when the last ends: a design section sets
    // every value of its members one after the other.
    class ApplicationDifferee
    {
    public:
        ApplicationDifferee();
        ~ApplicationDifferee();
        ApplicationDifferee(const ApplicationDifferee&) = delete;
        ApplicationDifferee& operator=(const ApplicationDifferee&) = delete;
    };

    gdi::Couleur BackColor() const { return gdi::Couleur(BackColor_); }
    void setBackColor(gdi::Couleur v) { let(BackColor_, int32_t(v)); }
    gdi::Couleur ForeColor() const { return gdi::Couleur(ForeColor_); }
    void setForeColor(gdi::Couleur v) { let(ForeColor_, int32_t(v)); }
    const std::string& Caption() const { return Caption_; }
    void setCaption(std::string_view v) { let(Caption_, std::string(v)); }
    std::optional<std::string> captionIfAny() override { return Caption_; }
    bool setCaptionIfAny(std::string_view c) override
    {
        setCaption(c);
        return true;
    }
    const std::string& FontName() const { return FontName_; }
    void setFontName(std::string_view v) { let(FontName_, std::string(v)); }
    int32_t FontSize() const { return FontSize_; }
    void setFontSize(int32_t v) { let(FontSize_, v); }

    // InitProperties, ReadProperties, WriteProperties: the keys of the
    // member in their order, each with its bag default.
    void InitProperties();
    void ReadProperties(const controls::SacProprietes& sac);
    void WriteProperties(controls::SacProprietes& sac) const;

    // A member loaded from the array's template starts with its values.
    void copierReglages(forms::Control& modele) override;

    // The inner control (null while unloaded), for tests and screenshots.
    QWidget* interieur() const { return interieur_; }

    bool evenementWidget(QEvent* e) override;

protected:
    // One stored value of the member: its key, its bag default and where it
    // lives (a text or a number).
    using Cle = CleSac;
    // The member's keys in the order they are read and written.
    virtual std::vector<Cle> cles() = 0;
    // The keys that every member has, after its own text and tag.
    std::vector<Cle> clescommunes(Cle infobulle, Cle tag);
    // The values a new member starts with.
    virtual void valeursinitiales();
    virtual const char* legendeinitiale() const = 0;
    // Makes the inner widget in the surface.
    virtual QWidget* construireinterieur(QWidget* parent) = 0;
    // Applies the stored state to the inner widget.
    virtual void appliquerinterieur() = 0;

    void initialiser() override;
    void redimensionner() override { appliquerproprietes(); }
    bool souris(QEvent::Type type, QMouseEvent* me) override;
    QWidget* construireWidget(QWidget* parent) override;

    // A let: stores, applies everything again, tells the host.
    template <class T, class V> void let(T& champ, V&& valeur)
    {
        champ = std::forward<V>(valeur);
        appliquerproprietes();
        proprieteModifiee();
    }
    void appliquerproprietes();
    // Whether an apply ends with one yield to the event loop.
    virtual bool cedeapresapplication() const { return true; }
    // The font, the colours (fill and text) of a widget from the stored values.
    void appliquerpolice(QWidget& w) const;
    void appliquercouleurs(QWidget& w, bool fond) const;
    // The control takes the height the inner widget asks for: a height
    // given from outside does not hold.
    void prendrehauteur(QWidget& w);

    int32_t BackColor_ = 0xFFFFFF, ForeColor_ = 0;
    std::string Caption_, FontName_ = "Arial";
    int32_t FontSize_ = 9;
    QWidget* interieur_ = nullptr;
    bool enapplication_ = false;
    bool differe_ = false; // waits for the end of an ApplicationDifferee
};

// The members that keep an alignment, a look and a border, with their own
// `Tag` and `ToolTipText` (which the designer does not use).
class ElementAligne : public ElementTexte
{
public:
    using ElementTexte::ElementTexte;

    const std::string& ToolTipText() const { return ToolTipText_; }
    void setToolTipText(std::string_view v) { let(ToolTipText_, std::string(v)); }
    const std::string& Tag() const { return Tag_; }
    void setTag(std::string_view v) { let(Tag_, std::string(v)); }
    int32_t Alignment() const { return Alignment_; }
    void setAlignment(int32_t v) { let(Alignment_, v); }
    int32_t Appearance() const { return Appearance_; }
    void setAppearance(int32_t v) { let(Appearance_, v); }
    int32_t Borderstyle() const { return Borderstyle_; }
    void setBorderstyle(int32_t v) { let(Borderstyle_, v); }

protected:
    std::vector<Cle> cles() override;
    void valeursinitiales() override;

    std::string ToolTipText_, Tag_ = "0:0";
    int32_t Alignment_ = 0, Appearance_ = 0, Borderstyle_ = 0;
};

// LABEL: one label over the whole control.
class ITLabel : public ElementAligne
{
public:
    ITLabel() = default;
    ITLabel(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "ITLabel"; }

    int32_t BackStyle() const { return BackStyle_; }
    void setBackStyle(int32_t v) { let(BackStyle_, v); }

protected:
    std::vector<Cle> cles() override;
    void valeursinitiales() override;
    QWidget* construireinterieur(QWidget* parent) override;
    void appliquerinterieur() override;
    const char* legendeinitiale() const override { return "Label"; }

    int32_t BackStyle_ = 1;
};

// TEXTBOXTEXT and TEXTBOX: a multi-line text box with a vertical scroll
// bar, or a one-line text box.
class ITTextBoxText : public ElementAligne
{
public:
    ITTextBoxText() = default;
    ITTextBoxText(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "ITTextBoxText"; }

protected:
    QWidget* construireinterieur(QWidget* parent) override;
    void appliquerinterieur() override;
    const char* legendeinitiale() const override { return "TextBoxText"; }
};

class ITTextBox : public ITTextBoxText
{
public:
    ITTextBox() = default;
    ITTextBox(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "ITTextBox"; }

protected:
    QWidget* construireinterieur(QWidget* parent) override;
    void appliquerinterieur() override;
    const char* legendeinitiale() const override { return "TextBox"; }
};

// COMBOBOX: one drop-down list locked against typing; the control takes the
// list's height, which its font decides.
class ITcombo : public ElementTexte
{
public:
    ITcombo() = default;
    ITcombo(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "ITcombo"; }

    const std::string& ToolTipText1() const { return ToolTipText1_; }
    void setToolTipText1(std::string_view v) { let(ToolTipText1_, std::string(v)); }
    const std::string& Tag1() const { return Tag1_; }
    void setTag1(std::string_view v) { let(Tag1_, std::string(v)); }

protected:
    std::vector<Cle> cles() override;
    void valeursinitiales() override;
    QWidget* construireinterieur(QWidget* parent) override;
    void appliquerinterieur() override;
    const char* legendeinitiale() const override { return "ComboBox"; }

    std::string ToolTipText1_, Tag1_ = "0:0";
};

} // namespace designer
