// XP_ProgressBar: the program's own progress bar in ten looks (Scrolling
// 0 to 9), horizontal or vertical, in one base colour, with an optional
// centred percentage text. It paints into an off-screen picture that only
// grows, then copies the visible part onto the control in one transfer.
//
// Events, numbered in this order: MouseDown, MouseUp (the framework's
// events, positions in pixels). Nothing else.
#pragma once

#include "controls/controleutilisateur.h"
#include "controls/sacproprietes.h"
#include "platform/gdi/dc.h"

#include <QImage>

namespace controls
{

class XP_ProgressBar : public ControleUtilisateur
{
public:
    XP_ProgressBar() = default;
    XP_ProgressBar(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "XP_ProgressBar"; }

    void DrawProgressBar();
    void DrawLine(int x1, int y1, int x2, int y2, const gdi::Dc& dc, gdi::Couleur couleur);
    void DrawGradient(gdi::Couleur& couleur1, gdi::Couleur& couleur2, int x, int y, int a, int b,
                      const gdi::Dc& dc, bool horizontal);
    // Copies a block of the off-screen picture (width or height 0 or less: the whole bitmap's).
    void pDraw(const gdi::Dc& dest, int xs, int ys, int largeur, int hauteur, int xd, int yd);

    void setBrushStyle(int v);
    gdi::Couleur Color();
    void setColor(gdi::Couleur c);
    gdi::Dc hDC();
    void sethDC(); // makes the drawing surface again for the present size
    QImage Image();
    void setImage(const QImage& image);
    double Min();
    void setMin(double v);
    double Max();
    void setMax(double v);
    int Orientation();
    void setOrientation(int v);
    int Scrolling();
    void setScrolling(int v);
    bool ShowText();
    void setShowText(bool v);
    double Value();
    void setValue(double v);

    void ReadProperties(const SacProprietes& sac);
    void WriteProperties(SacProprietes& sac);

    // Colour functions of the drawing.
    static gdi::Couleur traduitcouleur(gdi::Couleur c);
    static gdi::Couleur eclaircit(gdi::Couleur c, int a);
    static gdi::Couleur melange(gdi::Couleur c1, gdi::Couleur c2, int a);

    // Drawing state, for tests.
    double pourcentage() const { return pourcentage_; }
    gdi::Rect rectbarre() const { return rectbarre_; }
    gdi::Rect recttexte() const { return recttexte_; }
    QSize tailleMemoire() const { return QSize(largeurmemoire_, hauteurmemoire_); }

protected:
    void initialiser() override;
    bool sansSurface() const override { return true; }
    void redimensionner() override;
    bool souris(QEvent::Type type, QMouseEvent* me) override;

private:
    void redessiner();
    void creesurface(int largeur, int hauteur);
    void liberesurface();
    gdi::Dc assuresurface(int largeur, int hauteur);
    void remplit(const gdi::Rect& r, gdi::Couleur c);
    void encadre(const gdi::Rect& r, gdi::Couleur c);
    void dessinestyle3();
    void dessinestyle4();
    void dessinestyle5();
    void dessinestyle6();
    void dessinestyle7();
    void dessinestyle8();
    void dessinestyle9();
    void calculebarre();
    void dessinecorps();
    void dessineseparations();
    void dessinecadre();
    void dessinetexte();
    void centretexte(const std::string& texte);
    void dessinetexteplein(const std::string& texte);

    gdi::Couleur Color_ = 0;
    QImage Image_;
    int BrushStyle_ = 0;
    double Max_ = 100, Min_ = 0;
    int Orientation_ = 0, Scrolling_ = 0;
    bool ShowText_ = false;
    gdi::Dc hDC_;
    double pourcentage_ = 0;
    bool surfaceactive_ = false;
    gdi::Dc dcmemoire_;
    gdi::Bitmap bitmapmemoire_;
    int largeurmemoire_ = 0, hauteurmemoire_ = 0;
    double fraction_ = 0;
    gdi::Rect rectclient_, rectbarre_, rectbloc_, recttexte_;
    int largeurbloc_ = 0, ecartbloc_ = 2;
    int W_ = 0, H_ = 0;
};

} // namespace controls
