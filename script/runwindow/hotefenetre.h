// The engine's host while the run-time window is loaded: the yield and the
// watch over the window's event loop, RETURN E / F in the message panel,
// the texts of bound elements, the nine clocks, the element registry, the
// elements and surfaces of the system instructions, the end of event runs
// and the user's confirmation in the choice box.
#pragma once

#include "script/instructions/hote.h"

namespace forms
{
class Control;
class DrawSurface;
class Form;
} // namespace forms

namespace Vexo
{

class FrmVexo1;

class HoteFenetre : public Hote
{
public:
    explicit HoteFenetre(FrmVexo1& f) : f_(f) {}

    void ceder(int ms) override;
    void surveiller() override;
    void afficherMessage(const std::string& texte) override;
    bool lireelement(int genre, int index, std::string& texte) override;
    void ecrireelement(int genre, int index, const std::string& texte) override;

    void reglerhorloge(int n, bool marche, int32_t intervalle) override;
    void finevenement() override;
    bool confirmer(Demande d) override;

    int dernierelement(int genre) override;
    int assurerelement(int genre, int n) override;
    std::string texteelement(int genre, int n) override;
    void fixertexteelement(int genre, int n, const std::string& texte) override;
    void chargerdocument(int genre, int n, const std::string& chemin) override;
    bool chargerimage(int genre, int n, const std::string& chemin) override;
    QImage dessinsurface(int n) override;
    void fixerimagesurface(int n, const QImage& image) override;
    void viderliste(int genre, int n) override;
    void ajouterliste(int genre, int n, const std::string& ligne) override;
    void rafraichir() override;
    void fixerimageobjet(int n, const QImage& image) override;
    std::string etiquetteobjet(int n) override;
    void fixeretiquetteobjet(int n, const std::string& t) override;
    void positionobjet(int n, double& x, double& y) override;
    void placerobjet(int n, double x, double y) override;
    void devantobjet(int n) override;
    void remplissageplein(int cible) override;
    void tracerligne(int cible, float x1, float y1, float x2, float y2, int32_t couleur) override;
    void ouvrirnavigateur(int gauche, int haut, int largeur, int hauteur,
                          const std::string& adresse) override;

private:
    forms::Control* membre(int genre, int n);
    forms::Control* membrelie(int genrelie, int index, int& genre);
    forms::DrawSurface* surface(int cible);
    FrmVexo1& f_;
};

// Asks the user in the choice box; answers true for the first button.
bool demanderchoix(const std::string& oui, const std::string& non, forms::Form* proprietaire);

} // namespace Vexo
