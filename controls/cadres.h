// Cadres: a frame with rounded corners round an area of a window, with an
// optional title tab. Forty kinds (TypeCadre 0 to 39) choose the sides and
// corners drawn and how an open corner joins a neighbouring frame; kind 39
// is a thin bevelled rim. Three colour sets (MDCad): grey, white, black.
//
// The frame is laid out from pieces (pictures, two labels, four lines),
// each with a place in twips, a visibility and a place in one stacking
// order, and the control paints them in that order. A press on a shown
// picture or on the title text raises nothing; elsewhere MouseDown and
// MouseUp (events 1 and 2, positions in twips).
#pragma once

#include "controls/controleutilisateur.h"
#include "controls/sacproprietes.h"

#include <QImage>
#include <QRect>
#include <vector>

namespace controls
{

class Cadres : public ControleUtilisateur
{
public:
    // A child piece of the frame, in twips.
    struct Enfant {
        enum Genre { Image, Etiquette, Ligne };
        std::string nom;
        int index = -1;
        Genre genre = Image;
        int gauche = 0, haut = 0, largeur = 0, hauteur = 0; // lines: x1, y1, x2, y2
        bool visible = false;
        bool etire = false;
        const QImage* image = nullptr;
        gdi::Couleur fond = 0xEEEEEE, encre = 0; // labels: back and text; lines: colour
        bool pointille = false;
        std::string texte{};
        int alignement = 0;
    };

    Cadres() = default;
    Cadres(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "Cadres"; }

    int Titre();
    void setTitre(int v);
    std::string Caption();
    void setCaption(std::string_view v);
    std::optional<std::string> captionIfAny() override { return Caption(); }
    bool setCaptionIfAny(std::string_view c) override
    {
        setCaption(c);
        return exists();
    }
    int TypeCadre();
    void setTypeCadre(int v);
    int Transparence();
    void setTransparence(int v);
    int MDCad();
    void setMDCad(int v);
    int ALCap();
    void setALCap(int v);

    void ReadProperties(const SacProprietes& sac);
    void WriteProperties(SacProprietes& sac);

    // The layout of the pieces (run by every change).
    void redessine();

    // Inspection, for tests: a piece by name and index (null when unknown),
    // its place in the stacking order (higher lies over lower), the title
    // width in use by the last layout.
    const Enfant* enfant(std::string_view nom, int index = -1) const;
    int rangPile(std::string_view nom, int index = -1) const;
    int titreUtilise() const { return titreUtilise_; }
    gdi::Couleur couleurFond() const { return fond_; }

protected:
    void initialiser() override;
    void redimensionner() override { redessine(); }
    bool souris(QEvent::Type type, QMouseEvent* me) override;

private:
    Enfant* e(std::string_view nom, int index = -1);
    Enfant& img(int numero); // ImageN of the colour set in use
    void devant(Enfant* x);
    void derriere(Enfant* x);
    void creerEnfants();
    void cadreFin();
    void ongletTitre(int W, int H);
    void appliquerType(int t);
    void placerJoint(Enfant& ligne, int joint, int W, int H);
    void peindre();
    int largeurTw() const;
    int hauteurTw() const;
    void changement();

    std::vector<Enfant> enfants_;
    std::vector<int> pile_; // indexes into enfants_, lowest first
    int Titre_ = 0, TypeCadre_ = 0, Transparence_ = 0, MDCad_ = 0, ALCap_ = 0;
    std::string Caption_;
    int titreUtilise_ = 0;
    gdi::Couleur fond_ = 0xEEEEEE;
    bool lecture_ = false;
};

} // namespace controls
