// The designer's element controls whose face is their own surface: a
// rectangle of one background colour with a flat or three-dimensional
// single-line border, or none. Over the face each shows the control that
// the run-time window makes for its element (animation, GIF, picture
// strip, picture, rich text, HTML editor, web page view, chart), set from
// the stored values and inert: it loads no file, plays nothing, navigates
// nowhere and takes neither the mouse nor the keyboard, which go to the
// element and the designer. A web page view and an HTML editor are shown
// without a page, a chart with its sample data. The members keep the values
// they are given, return them and save them in a property bag.
//
// A get answers the stored value; a let stores it, applies the state to the
// face (unless the member applies nothing) and tells the host that the saved
// state changed. Nothing is checked or bounded: the face refuses a border or
// an appearance other than 0 or 1 and keeps what it showed, while the stored
// value reads back and is saved. Presses and releases raise MouseDown and
// MouseUp (button, shift, x and y in twips from the surface's corner).
//
// The designer keeps an element's event tag and metadata beside the control
// (the host's Tag and ToolTipText); the `Tag` and `ToolTipText` the members
// declare are separate and stay as they start.
#pragma once

#include "controls/controleutilisateur.h"
#include "controls/sacproprietes.h"
#include "designer/clessac.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"
#include "platform/media/animationavi.h"
#include "platform/media/gif89.h"
#include "platform/ocx/graphique.h"
#include "platform/ocx/richtextbox.h"
#include "platform/ocx/web/dhtmledit.h"
#include "platform/ocx/web/webbrowser.h"

#include <memory>
#include <string>
#include <vector>

namespace designer
{

class ElementSurface : public controls::ControleUtilisateur
{
public:
    ElementSurface() = default;
    ElementSurface(forms::Conteneur& conteneur, std::string nom, int index);

    const std::string& ToolTipText() const { return ToolTipText_; }
    void setToolTipText(std::string_view v) { garder(ToolTipText_, std::string(v)); }

    // The keys of the member in their order, each with its bag default.
    void InitProperties();
    void ReadProperties(const controls::SacProprietes& sac);
    void WriteProperties(controls::SacProprietes& sac);

    // A member loaded from the array's template starts with its values.
    void copierReglages(forms::Control& modele) override;

    // What the face shows now (tests and screenshots).
    gdi::Couleur fond() const { return gdi::Couleur(fond_); }
    int bordure() const { return bordure_; }
    int relief() const { return relief_; }
    // The face drawn again: a transparent one follows its container's colour.
    void suivreconteneur()
    {
        if (transparent())
            dessiner();
    }
    // The run-time control shown over the face; null for none.
    forms::Control* controleReel() { return reel(); }

    using Cle = CleSac;

protected:
    virtual std::vector<Cle> cles() = 0;
    // The values a new member starts with.
    virtual void valeursinitiales() {}
    // The member's apply: the face from the stored values; false for the
    // members that apply nothing at all.
    virtual bool appliquerproprietes() { return true; }
    // Draws the face; members with more to show draw over it.
    virtual void dessiner();
    // Whether the run-time control lets its container show through (a GIF
    // and a picture without a file, an animation drawn transparent): the
    // face is then the container's colour, without a border.
    virtual bool transparent() const { return false; }
    // The run-time control shown over the whole face, made the first time
    // it is asked for; null for the face alone.
    virtual forms::Control* reel() { return nullptr; }
    // Sets the run-time control from the stored values.
    virtual void appliquerreel() {}
    // The run-time control placed over the face, set, shown and inert.
    void montrerreel();
    // Made once with this member as its container.
    template <class T> T& fabriquerreel(std::unique_ptr<T>& c)
    {
        if (!c)
            c = std::make_unique<T>(*this, "Apercu");
        return *c;
    }
    // The face: background, border (0 none, 1 single line) and appearance
    // (0 flat, 1 three-dimensional); a value the face refuses is not taken.
    void setFond(int32_t couleur) { fond_ = couleur; }
    void setBordure(int32_t v);
    void setRelief(int32_t v);

    void initialiser() override;
    void redimensionner() override;
    bool souris(QEvent::Type type, QMouseEvent* me) override;

    // A let that applies: stores, applies, tells the host.
    template <class T, class V> void let(T& champ, V&& valeur)
    {
        champ = std::forward<V>(valeur);
        if (appliquerproprietes())
            dessiner();
        proprieteModifiee();
    }
    // A let that only stores and tells the host.
    template <class T, class V> void garder(T& champ, V&& valeur)
    {
        champ = std::forward<V>(valeur);
        proprieteModifiee();
    }

    std::string ToolTipText_;
    int32_t fond_ = 0xEEEEEE, bordure_ = 1, relief_ = 0;
};

// ANIMATION: keeps its colour and drawing mode; the face stays grey.
class ITAnimation : public ElementSurface
{
public:
    using ElementSurface::ElementSurface;
    const char* typeName() const override { return "ITAnimation"; }

    const std::string& Tag() const { return Tag_; }
    void setTag(std::string_view v) { let(Tag_, std::string(v)); }
    gdi::Couleur BackColor() const { return gdi::Couleur(BackColor_); }
    void setBackColor(gdi::Couleur v) { let(BackColor_, int32_t(v)); }
    int32_t BackStyle() const { return BackStyle_; }
    void setBackStyle(int32_t v) { let(BackStyle_, v); }

protected:
    bool transparent() const override { return BackStyle_ == 0; }
    std::vector<Cle> cles() override;
    void valeursinitiales() override;

    std::string Tag_ = "0:0";
    int32_t BackColor_ = 0xFFFFFF, BackStyle_ = 1;
    forms::Control* reel() override;
    void appliquerreel() override;
    std::unique_ptr<media::AnimationAvi> reel_;
};

// GIF: keeps its automatic sizing; applies nothing, a resize repaints.
class ITAnimationGif : public ElementSurface
{
public:
    using ElementSurface::ElementSurface;
    const char* typeName() const override { return "ITAnimationGif"; }

    const std::string& Tag() const { return Tag_; }
    void setTag(std::string_view v) { garder(Tag_, std::string(v)); }
    int32_t Autosize() const { return Autosize_; }
    void setAutosize(int32_t v) { garder(Autosize_, v); }

protected:
    bool transparent() const override { return true; }
    std::vector<Cle> cles() override;
    void valeursinitiales() override;
    bool appliquerproprietes() override { return false; }

    std::string Tag_ = "0:0";
    int32_t Autosize_ = 1;
    forms::Control* reel() override;
    void appliquerreel() override;
    std::unique_ptr<media::Gif89> reel_;
};

// PICTURESCROLL: its colour fills the face, its border is the face's.
class ITPictureScroll : public ElementSurface
{
public:
    using ElementSurface::ElementSurface;
    const char* typeName() const override { return "ITPictureScroll"; }

    const std::string& Tag() const { return Tag_; }
    void setTag(std::string_view v) { garder(Tag_, std::string(v)); }
    gdi::Couleur BackColor() const { return gdi::Couleur(BackColor_); }
    void setBackColor(gdi::Couleur v) { let(BackColor_, int32_t(v)); }
    int32_t Borderstyle() const { return Borderstyle_; }
    void setBorderstyle(int32_t v) { let(Borderstyle_, v); }

protected:
    std::vector<Cle> cles() override;
    void valeursinitiales() override;
    bool appliquerproprietes() override;

    std::string Tag_ = "0:0";
    int32_t BackColor_ = 0xEEEEEE, Borderstyle_ = 1;
    forms::Control* reel() override;
    void appliquerreel() override;
    std::unique_ptr<forms::PictureBox> reel_;
};

// IMAGE: a white face whose look and border follow the element.
class ITImage : public ElementSurface
{
public:
    using ElementSurface::ElementSurface;
    const char* typeName() const override { return "ITImage"; }

    const std::string& Tag() const { return Tag_; }
    void setTag(std::string_view v) { let(Tag_, std::string(v)); }
    int32_t Stretch() const { return Stretch_; }
    void setStretch(int32_t v) { let(Stretch_, v); }
    int32_t Appearance() const { return Appearance_; }
    void setAppearance(int32_t v) { let(Appearance_, v); }
    int32_t Borderstyle() const { return Borderstyle_; }
    void setBorderstyle(int32_t v) { let(Borderstyle_, v); }

protected:
    bool transparent() const override { return true; }
    std::vector<Cle> cles() override;
    void valeursinitiales() override;
    bool appliquerproprietes() override;

    std::string Tag_ = "0:0";
    int32_t Stretch_ = 0, Appearance_ = 0, Borderstyle_ = 1;
    forms::Control* reel() override;
    void appliquerreel() override;
    std::unique_ptr<forms::Image> reel_;
};

// TEXTBOXRTF: a white face with its colour and border; the font is kept.
class ITTextBoxRTF : public ElementSurface
{
public:
    using ElementSurface::ElementSurface;
    const char* typeName() const override { return "ITTextBoxRTF"; }

    const std::string& Tag() const { return Tag_; }
    void setTag(std::string_view v) { let(Tag_, std::string(v)); }
    gdi::Couleur BackColor() const { return gdi::Couleur(BackColor_); }
    void setBackColor(gdi::Couleur v) { let(BackColor_, int32_t(v)); }
    int32_t Borderstyle() const { return Borderstyle_; }
    void setBorderstyle(int32_t v) { let(Borderstyle_, v); }
    const std::string& FontName() const { return FontName_; }
    void setFontName(std::string_view v) { let(FontName_, std::string(v)); }
    int32_t FontSize() const { return FontSize_; }
    void setFontSize(int32_t v) { let(FontSize_, v); }

protected:
    std::vector<Cle> cles() override;
    void valeursinitiales() override;
    bool appliquerproprietes() override;

    std::string Tag_ = "0:0", FontName_ = "Arial";
    int32_t BackColor_ = 0xFFFFFF, Borderstyle_ = 1, FontSize_ = 9;
    forms::Control* reel() override;
    void appliquerreel() override;
    std::unique_ptr<ocx::RichTextBox> reel_;
};

// DHTMLEDIT: a white face, as the blank page the run-time editor starts
// with; below 2 its appearance sets look and a single border, from 2 up a
// flat face without border.
class ITDhtmlEdit : public ElementSurface
{
public:
    using ElementSurface::ElementSurface;
    const char* typeName() const override { return "ITDhtmlEdit"; }

    int32_t Appearence() const { return Appearence_; }
    void setAppearence(int32_t v) { let(Appearence_, v); }

protected:
    std::vector<Cle> cles() override;
    void valeursinitiales() override;
    bool appliquerproprietes() override;

    int32_t Appearence_ = 0;
    forms::Control* reel() override;
    void appliquerreel() override;
    std::unique_ptr<ocx::DhtmlEdit> reel_;
};

// WEBBROWSER: a white face with its border; applies nothing.
class ITWebBrowser : public ElementSurface
{
public:
    using ElementSurface::ElementSurface;
    const char* typeName() const override { return "ITWebBrowser"; }

protected:
    std::vector<Cle> cles() override;
    void valeursinitiales() override;
    bool appliquerproprietes() override { return false; }
    forms::Control* reel() override;
    std::unique_ptr<ocx::WebBrowser> reel_;
};

// MSCHART: a white face with its border; the legend choice is kept.
class ITMSChart : public ElementSurface
{
public:
    using ElementSurface::ElementSurface;
    const char* typeName() const override { return "ITMSChart"; }

    const std::string& Tag() const { return Tag_; }
    void setTag(std::string_view v) { let(Tag_, std::string(v)); }
    int32_t Legende() const { return Legende_; }
    void setLegende(int32_t v) { let(Legende_, v); }
    int32_t Borderstyle() const { return Borderstyle_; }
    void setBorderstyle(int32_t v) { let(Borderstyle_, v); }

protected:
    std::vector<Cle> cles() override;
    void valeursinitiales() override;
    bool appliquerproprietes() override;

    std::string Tag_ = "0:0";
    int32_t Legende_ = 0, Borderstyle_ = 1;
    forms::Control* reel() override;
    void appliquerreel() override;
    std::unique_ptr<ocx::MSChart> reel_;
};

} // namespace designer
