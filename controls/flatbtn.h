// FlatBtn: the push button of the program's windows. It draws its whole
// face: a colour per state (normal, pointer over, pressed, checked), a
// shade from the background colour, an outline with rounded corners, an
// icon of the shared lists and a caption. It tracks the pointer for the
// pointer-over look and can act as a check box.
//
// Events, numbered in this order: Click (onClick), MouseDown, MouseMove,
// MouseUp (the framework's events, positions in pixels of the face),
// MouseOut.
#pragma once

#include "controls/controleutilisateur.h"
#include "controls/sacproprietes.h"

#include <QImage>

namespace controls
{

class FlatBtn : public ControleUtilisateur
{
public:
    FlatBtn() = default;
    FlatBtn(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "FlatBtn"; }

    // Colour mix of two colours, p percent of the way from c1 to c2.
    static gdi::Couleur melangecouleurs(gdi::Couleur c1, gdi::Couleur c2, double p);

    void Refresh();
    int GetTextWidth(const gdi::Dc& dc, std::string_view texte);
    int GetTextHeight(const gdi::Dc& dc, std::string_view texte);

    bool ShowFocus();
    void setShowFocus(bool v);
    gdi::Couleur Color();
    void setColor(gdi::Couleur c);
    gdi::Couleur ForeColor();
    void setForeColor(gdi::Couleur c);
    gdi::Couleur BackColor();
    void setBackColor(gdi::Couleur c);
    int HColor();
    void setHColor(int v);
    gdi::Couleur MouseOnColor();
    void setMouseOnColor(gdi::Couleur c);
    gdi::Couleur SelectedColor();
    void setSelectedColor(gdi::Couleur c);
    bool Bordure();
    void setBordure(bool v);
    bool Enabled();
    void setEnabled(bool v);
    std::string Caption();
    void setCaption(std::string_view c);
    // The text drawn in place of the caption, for a caption its owner has
    // fitted to the button (a long path shortened); empty draws the caption
    // itself. A new caption clears it.
    void setLegendeAffichee(std::string_view t);
    // The text drawn: that one, else the caption.
    const std::string& legendeAffichee() const
    {
        return legendeAffichee_.empty() ? Caption_ : legendeAffichee_;
    }
    std::optional<std::string> captionIfAny() override { return Caption(); }
    bool setCaptionIfAny(std::string_view c) override
    {
        setCaption(c);
        return exists();
    }
    int Icone();
    void setIcone(int v); // 0 .. 150
    int picone();
    void setpicone(int v); // 0 left, 1 centre, 2 right
    gdi::Couleur bcouleur();
    void setbcouleur(gdi::Couleur c);
    int talign();
    void settalign(int v); // 0 centred, 1 left, 2 right
    int ticone();
    void setticone(int v); // 0 16, 1 24, 2 32 pixels
    int tforme();
    void settforme(int v);
    bool CheckBox();
    void setCheckBox(bool v);
    bool Value();
    // Fails (and changes nothing) outside check-box mode.
    Statut setValue(bool v);

    forms::Event<> onMouseOut;

    void ReadProperties(const SacProprietes& sac);
    void WriteProperties(SacProprietes& sac);

    // State for tests: 0 normal, 1 pointer over, 2 pressed.
    int etatbouton() const { return etatbouton_; }
    bool suivisouris() const { return suivisouris_; }

protected:
    void initialiser() override;
    bool sansSurface() const override { return true; }
    void redimensionner() override { Refresh(); }
    void apparenceModifiee() override { Refresh(); }
    bool souris(QEvent::Type type, QMouseEvent* me) override;
    bool evenementWidget(QEvent* e) override;

private:
    void ecrit(); // redraw then the property-changed notice
    void sourisBougee(int bouton, int maj, float x, float y, bool dehors);
    void dessinerFond(gdi::Couleur couleuretat);
    void dessinerContour(gdi::Couleur couleuretat);
    void placerIcone();

    gdi::Couleur fondPic_ = 0xFFFFFF;
    bool suivisouris_ = false;
    gdi::Couleur Color_ = 0;
    int HColor_ = 1;
    gdi::Couleur BackColor_ = 0, MouseOnColor_ = 0, bcouleur_ = 0, SelectedColor_ = 0;
    bool Bordure_ = true, Enabled_ = true, CheckBox_ = false;
    std::string Caption_, legendeAffichee_;
    long long style_ = 0;
    bool focusbouton_ = false, Value_ = false;
    int Icone_ = 0, picone_ = 0, tforme_ = 0, ticone_ = 0, talign_ = 0;
    gdi::Couleur ForeColor_ = 0;
    bool ShowFocus_ = false;
    int etatbouton_ = 0;
    bool clicencours_ = false;
    bool pressionPerdue_ = false; // the tracked pointer left while the button was held
    bool apresDouble_ = false;
    bool lecture_ = false; // reading the bag: no redraw per key
    // Image1: the icon and where it stands.
    QImage image1_;
    QRect rectImage1_{5, 0, 16, 16};
    bool image1Visible_ = false;
};

} // namespace controls
