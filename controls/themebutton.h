// ThemeButton: a push or toggle button that draws its whole face itself in
// one of ten styles (0 classic 3-D, 1 thin edge, 2 flat until hot, 3
// etched frame, 4 flat tinted, 5 soft shaded, 6 bevelled, 7 gradient
// panel, 8 cushioned, 9 glossy capsule), with an optional icon, a
// word-wrapped caption, a tooltip of its own (standard or balloon, with a
// title and an icon) and notice of the mouse entering and leaving it.
//
// Look states (`ButtonState`): 1 normal, 2 hot, 3 pressed, 4 disabled.
// Events, numbered in this order: Click (onClick), DblClick (onDblClick),
// MouseEnter, MouseLeave, MouseUp, MouseDown.
//
// The implementation is spread by family: themebutton.cpp (properties,
// events, life cycle, persisted properties), themebutton_primitives.cpp
// (lines, fills, colour arithmetic, gradients, icons, regions),
// themebutton_peinture.cpp (the paint pipeline, styles 0 to 4, the resize
// step), themebutton_styles.cpp (styles 5 to 8), themebutton_style9.cpp
// (the capsule of style 9).
#pragma once

#include "controls/controleutilisateur.h"
#include "controls/sacproprietes.h"
#include "controls/themebutton_infobulle.h"

#include <QImage>
#include <memory>

namespace controls
{

class ThemeButton : public ControleUtilisateur
{
public:
    ThemeButton() = default;
    ThemeButton(forms::Conteneur& conteneur, std::string nom, int index = -1);
    ~ThemeButton() override;
    const char* typeName() const override { return "ThemeButton"; }

    // ----- Methods -----
    void Refresh();
    // Draws an icon in grey (alpha kept); false when there is nothing to draw.
    static bool PaintIconGrayscale(const gdi::Dc& Dest_hDC, const QImage& hIcon, int Dest_X, int Dest_Y,
                                   int Dest_Height, int Dest_Width);

    // ----- Properties -----
    std::string Version() const { return "3.5.0"; }
    int style() const { return style_; }
    void setstyle(int v);
    const std::string& Caption() const { return Caption_; }
    void setCaption(std::string_view v);
    std::optional<std::string> captionIfAny() override { return Caption_; }
    bool setCaptionIfAny(std::string_view c) override
    {
        setCaption(c);
        return true;
    }
    const QImage& Icon() const { return Icon_; }
    void setIcon(const QImage& v);
    int IconAlign() const { return IconAlign_; }
    void setIconAlign(int v);
    int IconSize() const { return IconSize_; }
    void setIconSize(int v);
    int CaptionAlign() const { return CaptionAlign_; }
    void setCaptionAlign(int v);
    int NonThemeStyle() const { return NonThemeStyle_; }
    void setNonThemeStyle(int v);
    bool Enabled(); // repaints before it answers
    void setEnabled(bool v);
    bool ShowFocus() const { return ShowFocus_; }
    void setShowFocus(bool v);
    bool UseCustomColors() const { return UseCustomColors_; }
    void setUseCustomColors(bool v);
    gdi::Couleur BackColor() const { return BackColor_; }
    void setBackColor(gdi::Couleur v);
    gdi::Couleur HighlightColor() const { return HighlightColor_; }
    void setHighlightColor(gdi::Couleur v);
    gdi::Couleur FontColor() const { return FontColor_; }
    void setFontColor(gdi::Couleur v);
    gdi::Couleur FontHighlightColor() const { return FontHighlightColor_; }
    void setFontHighlightColor(gdi::Couleur v);
    const std::string& ToolTipText() const { return ToolTipText_; }
    void setToolTipText(std::string_view v);
    const std::string& ToolTipTitle() const { return ToolTipTitle_; }
    void setToolTipTitle(std::string_view v);
    int ToolTipIcon() const { return ToolTipIcon_; }
    void setToolTipIcon(int v);
    int ToolTipType() const { return ToolTipType_; }
    void setToolTipType(int v);
    gdi::Couleur ToolTipBackColor() const { return ToolTipBackColor_; }
    void setToolTipBackColor(gdi::Couleur v);
    gdi::Couleur ToolTipForeColor() const { return ToolTipForeColor_; }
    void setToolTipForeColor(gdi::Couleur v);
    PoliceSac Font();
    void setFont(const PoliceSac& f);
    int ButtonType() const { return ButtonType_; }
    void setButtonType(int v);
    int MousePointer() { return mousePointer(); }
    void setMousePointer(int v);
    bool Value() const { return Value_; }
    void setValue(bool v);
    gdi::Couleur MaskColor() const { return MaskColor_; }
    void setMaskColor(gdi::Couleur v);
    bool UseMaskColor() const { return UseMaskColor_; }
    void setUseMaskColor(bool v);
    bool RoundedBordersByTheme() const { return RoundedBordersByTheme_; }
    void setRoundedBordersByTheme(bool v);

    // ----- Events besides the framework's -----
    forms::Event<> onMouseEnter;
    forms::Event<> onMouseLeave;

    // ----- Host side -----
    void setModeUtilisateur(bool v) { modeUtilisateur_ = v; }
    // The host shows the control as its default button.
    void setDisplayAsDefault(bool v);
    // An access key (or Enter / Esc on a default or cancel button).
    void AccessKeyPress();
    void InitProperties();
    void ReadProperties(const SacProprietes& sac);
    void WriteProperties(SacProprietes& sac);

    // ----- State, for tests and the gallery -----
    int ButtonState() const { return ButtonState_; }
    bool HasFocus() const { return HasFocus_; }
    bool MouseInside() const { return MouseInside_; }
    int EdgeMargin() const { return EdgeMargin_; }
    const gdi::Rect& CaptionRect() const { return CaptionRect_; }
    unsigned CaptionFormat() const { return CaptionFormat_; }
    InfobulleTheme* infobulle() const { return ToolTipWindow_.get(); }
    // Paints one state at once, as the gallery shows the looks side by side.
    void peindreEtat(int etat, bool focus = false);

    // ----- Drawing primitives (the surface or a given context) -----
    static void DrawLine(const gdi::Dc& dc, int X1, int Y1, int X2, int Y2, gdi::Couleur Color);
    static void FillRectOn(const gdi::Dc& dc, const gdi::Rect& r, gdi::Couleur Color);
    static void FillBox(const gdi::Dc& dc, int Left, int Top, int Width, int Height, gdi::Couleur Color);
    static void DrawBox(const gdi::Dc& dc, int Left, int Top, int Width, int Height, gdi::Couleur Color);
    static void DrawEdgeBox(const gdi::Dc& dc, float Left, float Top, float Width, float Height,
                            unsigned Edge, unsigned Flags);
    static gdi::Couleur BlendColors(gdi::Couleur Color1, gdi::Couleur Color2);
    static std::int32_t TranslateColor(gdi::Couleur Color);
    static gdi::Couleur LightenColor(gdi::Couleur Color, int Amount);
    static gdi::Couleur ShiftColor(gdi::Couleur Color, int Amount);
    static void GradientV(const gdi::Dc& dc, gdi::Couleur Color1, gdi::Couleur Color2, int X1, int Y, int X2,
                          int Steps);
    static void GradientH(const gdi::Dc& dc, gdi::Couleur Color1, gdi::Couleur Color2, int X1, int Y1, int X2,
                          int Y2);
    static void DrawBevelBox(const gdi::Dc& dc, int Left, int Top, int Width, int Height, gdi::Couleur Light,
                             gdi::Couleur Dark, gdi::Couleur Back);
    // The picture over what the context shows: TransparentColor pixels left
    // out when masking, every other pixel in SolidColor (>= 0), greyed, or as is.
    void PaintIconTransparent(const gdi::Dc& dc, int X, int Y, int Width, int Height, const QImage& Picture,
                              gdi::Couleur TransparentColor, std::int64_t SolidColor, bool Greyed);
    // Turns a picture grey in place: the sixteen grey levels stay.
    static void GrayscaleBitmap(QImage& image);
    static gdi::Region SmallBevelRegion(int W, int H);
    static gdi::Region LargeBevelRegion(int W, int H);
    static gdi::Region RoundRegion(int W, int H);

protected:
    void initialiser() override;
    void redimensionner() override { redimensionnement(); }
    void apparenceModifiee() override { Refresh(); }
    void repeindre() override { Refresh(); }
    bool souris(QEvent::Type type, QMouseEvent* me) override;
    bool evenementWidget(QEvent* e) override;
    void liberer() override;
    friend class VeilleTheme;

private:
    // Paint pipeline (themebutton_peinture.cpp).
    void redimensionnement();
    void ApplyWindowRegion();
    void DrawCaption();
    void dessinerIcone();
    void fondSurface(gdi::Couleur c); // sets the back colour: fills everything
    void PaintStyle0();
    void PaintStyle1();
    void PaintStyle2();
    void PaintStyle3();
    void PaintStyle4();
    // Styles 5 to 9 (themebutton_styles.cpp, themebutton_style9.cpp).
    void PaintStyle5(int etat);
    void PaintStyle5Custom(int etat);
    void PaintStyle6(int etat);
    void PaintStyle7(int etat);
    void PaintStyle8(int etat);
    void PaintStyle9();
    void PaintStyle9Normal();
    void PaintStyle9Hot();
    void PaintStyle9Pressed();
    void dessinerCapsule(const struct FaceCapsule& face);
    int W() const { return largeurPx(); }
    int H() const { return hauteurPx(); }

    // Behaviour (themebutton.cpp).
    void clic(bool double_);
    void changement(const char* nom, bool repeindre = true, bool redimensionner = false);
    void CreateToolTip();
    void DestroyToolTip();
    void entree();
    void sortie();
    void focusSuivant(bool avant);

    int style_ = 0;
    std::string Caption_;
    QImage Icon_;
    int IconAlign_ = 0;
    int IconSize_ = 0;
    int CaptionAlign_ = 0;
    int NonThemeStyle_ = 0;
    bool Enabled_ = false;
    bool ShowFocus_ = false;
    bool UseCustomColors_ = false;
    gdi::Couleur BackColor_ = 0, HighlightColor_ = 0, FontColor_ = 0, FontHighlightColor_ = 0;
    std::string ToolTipText_, ToolTipTitle_;
    int ToolTipIcon_ = 0;
    int ToolTipType_ = 0;
    gdi::Couleur ToolTipBackColor_ = 0, ToolTipForeColor_ = 0;
    int ButtonType_ = 0;
    bool Value_ = false;
    gdi::Couleur MaskColor_ = 0;
    bool UseMaskColor_ = false;
    bool RoundedBordersByTheme_ = false;
    int ButtonState_ = 0;
    bool HasFocus_ = false;
    bool IsShown_ = true;
    gdi::Rect ClientRect_, CaptionRect_;
    unsigned CaptionFormat_ = 0;
    int EdgeMargin_ = 0;
    bool MouseInside_ = false;
    bool TrackingAvailable_ = false;
    int LastMouseButton_ = 0;
    std::unique_ptr<InfobulleTheme> ToolTipWindow_;
    bool modeUtilisateur_ = true;
    bool parDefaut_ = false;          // DisplayAsDefault
    bool apresDouble_ = false;        // the release after a double click makes no click
    gdi::Couleur fond_ = 0;           // the surface's back colour
    bool lecture_ = false;            // reading the bag: no repaint per key
    std::unique_ptr<QObject> veille_; // passes leave, show, hide and theme changes on
};

} // namespace controls
