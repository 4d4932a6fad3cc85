// ThemeButton: properties, the state machine of its look, mouse, keys and
// focus, its own tooltip, mouse entry and leave, and the persisted
// properties.
#include "controls/themebutton.h"

#include "controls/outils.h"
#include "platform/gdi/texte.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace controls
{

ThemeButton::ThemeButton(forms::Conteneur& conteneur, std::string nom, int index)
    : ControleUtilisateur(conteneur, std::move(nom), index)
{
}

ThemeButton::~ThemeButton() = default;

// The window's notices that the framework does not relay to the control:
// the pointer leaving, showing and hiding, system colour and theme changes.
class VeilleTheme : public QObject
{
public:
    explicit VeilleTheme(ThemeButton* b) : bouton_(b) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Leave:
            bouton_->souris(QEvent::Leave, nullptr);
            break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ThemeChange:
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
            bouton_->evenementWidget(e);
            break;
        default:
            break;
        }
        return false;
    }

private:
    ThemeButton* bouton_;
};

// Each load makes the button afresh, as newly placed.
void ThemeButton::initialiser()
{
    ButtonState_ = 0;
    HasFocus_ = MouseInside_ = TrackingAvailable_ = false;
    IsShown_ = true;
    LastMouseButton_ = 0;
    EdgeMargin_ = 0;
    // The surface starts in the framework's face colour.
    fond_ = gdi::GetSysColor(gdi::COLOR_BTNFACE);
    ToolTipWindow_.reset();
    if (widgetQt()) {
        veille_ = std::make_unique<VeilleTheme>(this);
        widgetQt()->installEventFilter(veille_.get());
    }
    InitProperties();
}

void ThemeButton::liberer()
{
    if (widgetQt() && veille_)
        widgetQt()->removeEventFilter(veille_.get());
    veille_.reset();
    ToolTipWindow_.reset();
    TrackingAvailable_ = false;
    MouseInside_ = false;
}

void ThemeButton::InitProperties()
{
    lecture_ = true;
    style_ = 0;
    Caption_ = name();
    Icon_ = QImage();
    IconAlign_ = 1;
    IconSize_ = 16;
    CaptionAlign_ = 0;
    NonThemeStyle_ = 0;
    Enabled_ = true;
    ShowFocus_ = false;
    UseCustomColors_ = false;
    BackColor_ = gdi::GetSysColor(gdi::COLOR_BTNFACE);
    HighlightColor_ = gdi::GetSysColor(gdi::COLOR_HIGHLIGHT);
    FontColor_ = FontHighlightColor_ = gdi::GetSysColor(gdi::COLOR_BTNTEXT);
    ToolTipText_.clear();
    ToolTipTitle_.clear();
    ToolTipIcon_ = 0;
    ToolTipType_ = 1;
    ToolTipBackColor_ = ToolTipForeColor_ = 0;
    depuisSac(font(), PoliceSac{"Verdana", 8.25});
    ButtonType_ = 0;
    setMousePointer(0);
    Value_ = false;
    MaskColor_ = 0;
    UseMaskColor_ = false;
    RoundedBordersByTheme_ = false;
    CaptionFormat_ = gdi::DT_WORDBREAK | gdi::DT_CENTER;
    EdgeMargin_ = 4;
    lecture_ = false;
    redimensionnement();
}

void ThemeButton::changement(const char* nom, bool repeindre, bool redimensionner)
{
    if (lecture_)
        return;
    proprieteModifiee();
    if (redimensionner)
        redimensionnement();
    if (repeindre)
        Refresh();
}

void ThemeButton::setstyle(int v)
{
    style_ = v;
    if (lecture_)
        return;
    proprieteModifiee();
    // The second pass lays the caption out with the new style's margin.
    redimensionnement();
    Refresh();
    redimensionnement();
    Refresh();
}

void ThemeButton::setCaption(std::string_view v)
{
    Caption_ = std::string(v);
    changement("Caption", true, true);
}

void ThemeButton::setIcon(const QImage& v)
{
    Icon_ = v;
    changement("Icon", true, true);
}

void ThemeButton::setIconAlign(int v)
{
    IconAlign_ = v;
    changement("IconAlign", true, true);
}

void ThemeButton::setIconSize(int v)
{
    IconSize_ = std::int16_t(v);
    changement("IconSize", true, true);
}

void ThemeButton::setCaptionAlign(int v)
{
    CaptionAlign_ = v;
    changement("CaptionAlign", true, true);
}

void ThemeButton::setNonThemeStyle(int v)
{
    NonThemeStyle_ = v;
    changement("NonThemeStyle", true, true);
}

bool ThemeButton::Enabled()
{
    Refresh();
    return Enabled_;
}

void ThemeButton::setEnabled(bool v)
{
    Enabled_ = v;
    ButtonState_ = 1;
    Refresh();
    proprieteModifiee();
    // A button disabled this way gets no mouse or keyboard input.
    Control::setEnabled(v);
}

void ThemeButton::setShowFocus(bool v)
{
    ShowFocus_ = v;
    changement("ShowFocus");
}

void ThemeButton::setUseCustomColors(bool v)
{
    UseCustomColors_ = v;
    changement("UseCustomColors");
}

void ThemeButton::setBackColor(gdi::Couleur v)
{
    BackColor_ = v;
    changement("BackColor");
}

void ThemeButton::setHighlightColor(gdi::Couleur v)
{
    HighlightColor_ = v;
    changement("HighlightColor");
}

void ThemeButton::setFontColor(gdi::Couleur v)
{
    FontColor_ = v;
    changement("FontColor");
}

void ThemeButton::setFontHighlightColor(gdi::Couleur v)
{
    FontHighlightColor_ = v;
    changement("FontHighlightColor");
}

// The new text goes to the host's tooltip text too, so that the tooltip
// made at once shows it (the tooltip takes its text from there).
void ThemeButton::setToolTipText(std::string_view v)
{
    ToolTipText_ = std::string(v);
    if (lecture_)
        return;
    Control::setToolTipText(v);
    CreateToolTip();
    changement("ToolTipText");
}

void ThemeButton::setToolTipTitle(std::string_view v)
{
    ToolTipTitle_ = std::string(v);
    changement("TooltipTitle");
}

void ThemeButton::setToolTipIcon(int v)
{
    ToolTipIcon_ = v;
    changement("TooltipIcon");
}

void ThemeButton::setToolTipType(int v)
{
    ToolTipType_ = v;
    changement("ToolTipType");
}

void ThemeButton::setToolTipBackColor(gdi::Couleur v)
{
    ToolTipBackColor_ = v;
    changement("ToolTipBackColor");
}

void ThemeButton::setToolTipForeColor(gdi::Couleur v)
{
    ToolTipForeColor_ = v;
    changement("ToolTipForeColor");
}

PoliceSac ThemeButton::Font()
{
    return versSac(font());
}

void ThemeButton::setFont(const PoliceSac& f)
{
    depuisSac(font(), f);
    Refresh();
    if (!lecture_)
        proprieteModifiee();
}

void ThemeButton::setButtonType(int v)
{
    ButtonType_ = v;
    changement("ButtonType");
}

void ThemeButton::setMousePointer(int v)
{
    Control::setMousePointer(v);
    changement("MousePointer", false);
}

void ThemeButton::setValue(bool v)
{
    Value_ = v;
    changement("Value");
}

void ThemeButton::setMaskColor(gdi::Couleur v)
{
    MaskColor_ = v;
    changement("MaskColor");
}

void ThemeButton::setUseMaskColor(bool v)
{
    UseMaskColor_ = v;
    changement("UseMaskColor");
}

void ThemeButton::setRoundedBordersByTheme(bool v)
{
    RoundedBordersByTheme_ = v;
    changement("RoundedBordersByTheme");
}

void ThemeButton::setDisplayAsDefault(bool v)
{
    parDefaut_ = v;
    Refresh();
}

void ThemeButton::peindreEtat(int etat, bool focus)
{
    ButtonState_ = etat;
    HasFocus_ = focus;
    Refresh();
}

// ----- Clicks, mouse and keys -----

// The framework's click (or double click): only after a left release.
void ThemeButton::clic(bool double_)
{
    if (LastMouseButton_ != 1)
        return;
    if (ButtonType_ == 1)
        Value_ = !Value_;
    ButtonState_ = 2;
    Refresh();
    if (double_)
        onDblClick.raise();
    else
        onClick.raise();
}

void ThemeButton::AccessKeyPress()
{
    LastMouseButton_ = 1;
    clic(false);
    ButtonState_ = 1;
}

bool ThemeButton::souris(QEvent::Type type, QMouseEvent* me)
{
    if (type == QEvent::Leave) {
        if (TrackingAvailable_ && MouseInside_)
            sortie();
        return true;
    }
    const int bouton = boutonSouris(me->button());
    const int maj = etatMaj(me->modifiers());
    const float x = float(me->position().x()), y = float(me->position().y());
    switch (type) {
    case QEvent::MouseMove:
        if (TrackingAvailable_ && !MouseInside_)
            entree();
        return true;
    case QEvent::MouseButtonPress:
        apresDouble_ = false;
        if (bouton == forms::vbLeftButton) {
            ButtonState_ = 3;
            Refresh();
        }
        onMouseDown.raise(bouton, maj, x, y);
        return true;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click: the double-click routine.
        apresDouble_ = true;
        clic(true);
        return true;
    case QEvent::MouseButtonRelease: {
        if (bouton == forms::vbLeftButton) {
            ButtonState_ = ButtonType_ == 1 && !Value_ ? 3 : 2;
            Refresh();
        }
        LastMouseButton_ = bouton;
        onMouseUp.raise(bouton, maj, x, y);
        const bool dedans = x >= 0 && y >= 0 && x < W() && y < H();
        if (!std::exchange(apresDouble_, false) && dedans && bouton == forms::vbLeftButton)
            clic(false);
        return true;
    }
    default:
        return false;
    }
}

void ThemeButton::focusSuivant(bool avant)
{
    QWidget* w = widgetQt();
    if (!w)
        return;
    QWidget* n = avant ? w->previousInFocusChain() : w->nextInFocusChain();
    while (n && n != w &&
           !((n->focusPolicy() & Qt::TabFocus) && n->isVisibleTo(w->window()) && n->isEnabled()))
        n = avant ? n->previousInFocusChain() : n->nextInFocusChain();
    if (n && n != w)
        n->setFocus(avant ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

bool ThemeButton::evenementWidget(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        const int code = codeTouche(static_cast<QKeyEvent*>(e));
        if (code == 32) {
            clic(false);
            onClick.raise();
        } else if (code == 39 || code == 40) {
            focusSuivant(false);
        } else if (code == 37 || code == 38) {
            focusSuivant(true);
        }
        return true;
    }
    case QEvent::KeyRelease:
        return true;
    case QEvent::FocusIn:
        HasFocus_ = true;
        Refresh();
        return false;
    case QEvent::FocusOut:
        HasFocus_ = false;
        Refresh();
        return false;
    case QEvent::Show:
        IsShown_ = true;
        redimensionnement();
        return false;
    case QEvent::Hide:
        IsShown_ = false;
        Control::setToolTipText(ToolTipText_);
        return false;
    case QEvent::ThemeChange:
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        // System colours or theme changed: repaint with the new colours.
        if (TrackingAvailable_)
            Refresh();
        return false;
    default:
        return ControleUtilisateur::evenementWidget(e);
    }
}

void ThemeButton::entree()
{
    MouseInside_ = true;
    ButtonState_ = 2;
    Refresh();
    onMouseEnter.raise();
    CreateToolTip();
}

void ThemeButton::sortie()
{
    MouseInside_ = false;
    ButtonState_ = 1;
    DestroyToolTip();
    Refresh();
    onMouseLeave.raise();
}

// ----- Tooltip -----

void ThemeButton::CreateToolTip()
{
    ToolTipText_ = toolTipText();
    // The framework shows no tooltip of its own while this one is in use.
    Control::setToolTipText("");
    InfobulleTheme::Reglages r;
    r.texte = ToolTipText_;
    if (!ToolTipTitle_.empty() || ToolTipIcon_ != 0) {
        r.titre = ToolTipTitle_;
        r.icone = ToolTipIcon_;
    }
    r.ballon = ToolTipType_ == 1;
    if (ToolTipForeColor_ != 0)
        r.encre = gdi::Couleur(TranslateColor(ToolTipForeColor_));
    if (ToolTipBackColor_ != 0)
        r.fond = gdi::Couleur(TranslateColor(ToolTipBackColor_));
    // Nothing to say: no balloon at all (an empty one would show as a bare frame).
    if (!widgetQt() || (r.texte.empty() && r.titre.empty())) {
        ToolTipWindow_.reset();
        return;
    }
    ToolTipWindow_ = std::make_unique<InfobulleTheme>(widgetQt(), std::move(r));
}

void ThemeButton::DestroyToolTip()
{
    Control::setToolTipText(ToolTipText_);
    ToolTipWindow_.reset();
}

// ----- Persisted properties -----

void ThemeButton::ReadProperties(const SacProprietes& sac)
{
    ButtonState_ = 1;
    lecture_ = true;
    if (auto image = sac.lireImage("Icon"))
        Icon_ = *image;
    style_ = int(sac.lireEntier("Style", 3));
    Caption_ = sac.lireTexte("Caption", "ThemeButton");
    IconSize_ = std::int16_t(sac.lireEntier("IconSize", 16));
    CaptionAlign_ = int(sac.lireEntier("CaptionAlign", 0));
    IconAlign_ = int(sac.lireEntier("IconAlign", 1));
    NonThemeStyle_ = int(sac.lireEntier("iNonThemeStyle", 5));
    Enabled_ = sac.lireBool("Enabled", true);
    ShowFocus_ = sac.lireBool("ShowFocus", false);
    UseCustomColors_ = sac.lireBool("USeCustomColors", false);
    BackColor_ = gdi::Couleur(sac.lireEntier("BackColor", gdi::GetSysColor(gdi::COLOR_BTNFACE)));
    HighlightColor_ = gdi::Couleur(sac.lireEntier("HighlightColor", gdi::GetSysColor(gdi::COLOR_HIGHLIGHT)));
    FontColor_ = gdi::Couleur(sac.lireEntier("FontColor", gdi::GetSysColor(gdi::COLOR_BTNTEXT)));
    FontHighlightColor_ =
        gdi::Couleur(sac.lireEntier("FontHighlightColor", gdi::GetSysColor(gdi::COLOR_BTNTEXT)));
    Control::setToolTipText(sac.lireTexte("ToolTipText", ToolTipText_));
    ToolTipText_ = sac.lireTexte("ToolTipText", "");
    ToolTipTitle_ = sac.lireTexte("Tooltiptitle", "");
    ToolTipIcon_ = int(sac.lireEntier("ToolTipIcon", 0));
    ToolTipType_ = int(sac.lireEntier("ToolTipType", 1));
    // Stored forms pair the back colour with the info-text colour and the
    // fore colour with the info-background colour.
    ToolTipBackColor_ = gdi::Couleur(sac.lireEntier("ttBackColor", gdi::GetSysColor(gdi::COLOR_INFOTEXT)));
    ToolTipForeColor_ = gdi::Couleur(sac.lireEntier("ttForeColor", gdi::GetSysColor(gdi::COLOR_INFOBK)));
    if (auto p = sac.lirePolice("Font"))
        depuisSac(font(), *p);
    ButtonType_ = int(sac.lireEntier("ButtonType", 0));
    Value_ = sac.lireBool("Value", false);
    UseMaskColor_ = sac.lireBool("UseMaskColor", false);
    MaskColor_ = gdi::Couleur(sac.lireEntier("MaskColor", gdi::RGB(192, 192, 192)));
    Control::setMousePointer(int(sac.lireEntier("MousePointer", 0)));
    RoundedBordersByTheme_ = sac.lireBool("RoundedBordersByTheme", true);
    lecture_ = false;
    // Mouse entry and leave are followed only while the host runs.
    TrackingAvailable_ = modeUtilisateur_;
    redimensionnement();
    redimensionnement();
}

void ThemeButton::WriteProperties(SacProprietes& sac)
{
    using V = SacProprietes::Valeur;
    const auto n = [](long long v) { return V(v); };
    sac.ecrire("Icon", Icon_);
    sac.ecrire("Style", n(style_), n(3));
    sac.ecrire("Caption", Caption_, std::string());
    sac.ecrire("IconSize", n(IconSize_), n(16));
    sac.ecrire("IconAlign", n(IconAlign_), n(1));
    sac.ecrire("CaptionAlign", n(CaptionAlign_), n(0));
    sac.ecrire("iNonThemeStyle", n(NonThemeStyle_), n(5));
    sac.ecrire("Enabled", Enabled_, true);
    sac.ecrire("ShowFocus", ShowFocus_, false);
    sac.ecrire("USeCustomColors", UseCustomColors_, false);
    sac.ecrire("BackColor", n(BackColor_), n(gdi::GetSysColor(gdi::COLOR_BTNFACE)));
    sac.ecrire("HighlightColor", n(HighlightColor_), n(gdi::GetSysColor(gdi::COLOR_HIGHLIGHT)));
    sac.ecrire("FontColor", n(FontColor_), n(gdi::GetSysColor(gdi::COLOR_BTNTEXT)));
    sac.ecrire("FontHighlightColor", n(FontHighlightColor_), n(gdi::GetSysColor(gdi::COLOR_BTNTEXT)));
    sac.ecrire("ToolTipText", ToolTipText_, toolTipText());
    sac.ecrire("Tooltiptitle", ToolTipTitle_);
    sac.ecrire("ToolTipIcon", n(ToolTipIcon_));
    sac.ecrire("ToolTipType", n(ToolTipType_));
    sac.ecrire("ttBackColor", n(ToolTipBackColor_), n(gdi::GetSysColor(gdi::COLOR_INFOTEXT)));
    sac.ecrire("ttForeColor", n(ToolTipForeColor_), n(gdi::GetSysColor(gdi::COLOR_INFOBK)));
    sac.ecrire("Font", versSac(font()));
    sac.ecrire("ButtonType", n(ButtonType_), n(0));
    sac.ecrire("Value", Value_, false);
    sac.ecrire("MaskColor", n(MaskColor_), n(gdi::RGB(192, 192, 192)));
    sac.ecrire("UseMaskColor", UseMaskColor_, false);
    sac.ecrire("MousePointer", n(mousePointer()), n(0));
    sac.ecrire("RoundedBordersByTheme", RoundedBordersByTheme_, true);
}

} // namespace controls
