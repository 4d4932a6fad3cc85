// KLBTab: a row of tabs above a framed page, one tab current. It is a
// container: the controls placed on it belong to the tab that was current,
// and those of the other tabs are parked far to the left (Left lowered by
// 75000 twips) until their tab comes back. Style 0: equal tabs with rounded
// bevelled tops; any other style: tabs sized by caption or LenTab, with cut
// corners.
//
// Events, numbered in this order: Click, DblClick, KeyDown, KeyPress, KeyUp,
// MouseDown, MouseMove, MouseUp (the framework's, positions in twips),
// onReadProperties, onResize, onWriteProperties.
#pragma once

#include "controls/controleutilisateur.h"
#include "controls/sacproprietes.h"

#include <QImage>

#include <string>
#include <vector>

namespace controls
{

class KLBTab : public ControleUtilisateur
{
public:
    struct FicheOnglet {
        std::string legende;
        std::vector<std::string> controles; // keys of the recorded controls
        int gauche = 0, haut = 0, droite = 0, bas = 0;
    };

    KLBTab() = default;
    KLBTab(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "KLBTab"; }

    gdi::Couleur BackColor();
    void setBackColor(gdi::Couleur c);
    bool Enabled();
    void setEnabled(bool v);
    int Tabs();
    void setTabs(int n);
    int LenTab();
    void setLenTab(int v);
    int CurrentTab();
    void setCurrentTab(int n);
    std::string Caption();
    void setCaption(std::string_view c);
    std::optional<std::string> captionIfAny() override { return Caption(); }
    bool setCaptionIfAny(std::string_view c) override
    {
        setCaption(c);
        return exists();
    }
    int TabHeight();
    void setTabHeight(int v);
    gdi::Couleur HighlightColor3D();
    void setHighlightColor3D(gdi::Couleur c);
    gdi::Couleur LowlightColor3D();
    void setLowlightColor3D(gdi::Couleur c);
    gdi::Couleur TextColor();
    void setTextColor(gdi::Couleur c);
    gdi::Couleur SelectedTextColor();
    void setSelectedTextColor(gdi::Couleur c);
    gdi::Couleur TabColor();
    void setTabColor(gdi::Couleur c);
    gdi::Couleur SelectedTabColor();
    void setSelectedTabColor(gdi::Couleur c);
    gdi::Couleur DarkColor3D();
    void setDarkColor3D(gdi::Couleur c);
    bool ShowFocusRect();
    void setShowFocusRect(bool v);
    int style();
    void setstyle(int v);
    bool WordWrap();
    void setWordWrap(bool v);
    // The framework's custom pointer picture: the pointer over the strip
    // while MousePointer is 99 (custom); the framework's shapes otherwise.
    QImage MouseIcon();
    void setMouseIcon(const QImage& image);
    void Refresh();

    void ReadProperties(const SacProprietes& sac);
    void WriteProperties(SacProprietes& sac);

    forms::Event<const SacProprietes&> onReadProperties;
    forms::Event<> onResize;
    forms::Event<SacProprietes&> onWriteProperties;
    // The property-changed notice with the property's name.
    forms::Event<const std::string&> onProprieteNommee;

    // Tabs as recorded, for tests.
    const FicheOnglet* onglet(int i) const
    {
        return i >= 0 && i < int(onglets_.size()) ? &onglets_[i] : nullptr;
    }
    static constexpr int DECALAGE = 75000; // twips

protected:
    void initialiser() override;
    bool sansSurface() const override { return true; }
    void redimensionner() override;
    void dessinerApresAttente() override { Refresh(); }
    void apparenceModifiee() override
    {
        montrerPointeur();
        Refresh();
    }
    void repeindre() override { Refresh(); }
    bool souris(QEvent::Type type, QMouseEvent* me) override;
    bool evenementWidget(QEvent* e) override;

private:
    static std::string nomcontrole(forms::Control& c);
    int indexcontrole(const std::string& cle);
    void memorisecontroles(bool garer);
    void affichecontroles();
    void signaler(const char* nom);
    void montrerPointeur();
    void dessiner();
    void dessinecadre();
    void dessineonglet(int i);
    void cadrestyle0();
    void cadrestyle1();
    void ongletstyle0(int i);
    void ongletstyle1(int i);
    void rect(int x1, int y1, int x2, int y2, gdi::Couleur c);
    void pixel(int x, int y, gdi::Couleur c);
    static int gaucheTwips(forms::Control& c);
    static void deplacerTwips(forms::Control& c, int deltaTwips);

    int Tabs_ = 3, CurrentTab_ = 0, LenTab_ = 0, TabHeight_ = 25;
    gdi::Couleur HighlightColor3D_ = 0xEEEEEE, LowlightColor3D_ = 0x808080, DarkColor3D_ = 0, TextColor_ = 0,
                 SelectedTextColor_ = 0, TabColor_ = 0xBBC5CB, SelectedTabColor_ = 0xC8D0D4;
    bool ShowFocusRect_ = true, WordWrap_ = false, focuspresent_ = false, Enabled_ = true;
    int style_ = 0;
    QImage MouseIcon_;
    std::vector<FicheOnglet> onglets_;
};

} // namespace controls
