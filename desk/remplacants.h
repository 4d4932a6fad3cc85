// Stand-ins for the main window's controls whose behaviour comes with
// later parts of the desk: tool bars, list and tree views, animations, the
// video player and the upright tab strip. Each holds its
// place, its texts and its items and draws them plainly, so that the window
// looks whole and its state can be read; the real controls replace them.
#pragma once

#include "controls/listeimages.h"
#include "platform/forms/picturebox.h"

#include <QImage>
#include <functional>
#include <string>
#include <vector>

namespace Module1
{

// A picture box that draws itself again, once, after its size changed.
// While it is not on the screen its picture waits, without pixels, until
// it is shown or read, and then shows what it held when it was asked for.
class Remplacant : public forms::PictureBox
{
public:
    Remplacant() = default;
    Remplacant(forms::Conteneur& conteneur, std::string nom, int index = -1);
    // Draws what the control shows: now when it is on the screen.
    void redessiner();

protected:
    using Dessin = std::function<QImage()>;
    // The drawing of what the control holds now, at that size; it keeps
    // its own copy of what it draws.
    virtual Dessin dessin(QSize taille) = 0;
    void geometrieChangee() override;
    void avantLecture() override;

private:
    Dessin differe_;
    bool enAttente_ = false, dessine_ = false;
};

// A tool bar: buttons numbered from 1, each with a caption, a tool tip, an
// icon of the 16-pixel list, a tag and the entries of its drop-down menu
// (each with a key and a tag, shown or hidden; "-" is a separator). A press
// on a button with entries opens its menu; a chosen entry raises onMenu.
class BarreOutils : public Remplacant
{
public:
    struct Bouton {
        std::string legende, infobulle, tag;
        int icone = 0;
        std::vector<std::string> menu; // entries numbered from 1
        std::vector<std::string> cles, tags;
        std::vector<bool> cachees;
    };
    using Remplacant::Remplacant;
    const char* typeName() const override { return "Toolbar"; }
    // Button n (from 1), made when missing.
    Bouton& bouton(int n);
    int nombre() const { return int(boutons_.size()); }
    void vider() { boutons_.clear(); }
    // Entry k (from 1) of button n's menu, made when missing, and its key,
    // tag and whether it is hidden.
    std::string& entree(int n, int k);
    std::string& cle(int n, int k);
    std::string& tagentree(int n, int k);
    void cacher(int n, int k, bool cachee);
    bool cachee(int n, int k);
    // The buttons' places in pixels of the bar, for the window's state.
    std::vector<QRect> placesBoutons();
    // A press at (x, y) in the bar's scale: the button's menu opens there.
    void presser(float x, float y);
    // Button n, entry k chosen.
    std::function<void(int n, int k)> onMenu;

protected:
    Dessin dessin(QSize taille) override;
    // The tool tip of the button under the pointer.
    bool evenementWidget(QEvent* e) override;

private:
    std::vector<Bouton> boutons_;
};

// A list view: a background picture (stretched over it), a text colour and
// items drawn as large icons with their text.
class VueListe : public Remplacant
{
public:
    struct Article {
        std::string cle, texte;
        int icone = 0;
    };
    using Remplacant::Remplacant;
    const char* typeName() const override { return "ListView"; }
    void setFond(const QImage& image);
    const QImage& fond() const { return fond_; }
    void setCouleurTexte(int32_t c);
    int32_t couleurTexte() const { return couleurTexte_; }
    void setIcones(const controls::ListeImages* liste);
    const controls::ListeImages* icones() const { return icones_; }
    void ajouter(Article a);
    void vider();
    const std::vector<Article>& articles() const { return articles_; }
    // Where item i stands, in pixels of the view.
    QRect placeArticle(int i) const;

protected:
    Dessin dessin(QSize taille) override;

private:
    QImage fond_;
    int32_t couleurTexte_ = 0xFFFFFF;
    const controls::ListeImages* icones_ = nullptr;
    std::vector<Article> articles_;
};

// A plain stand-in of a given kind (tree view, animation, video player,
// up-down), drawn in its back colour with a thin frame.
class Remplacement : public Remplacant
{
public:
    Remplacement() = default;
    Remplacement(forms::Conteneur& conteneur, std::string nom, int index, const char* genre);
    const char* typeName() const override { return genre_; }

protected:
    Dessin dessin(QSize taille) override;

private:
    const char* genre_ = "PictureBox";
};

// The upright tab strip: tabs numbered from 1 down its length, each of a
// fixed length (twips); the current tab drawn raised.
class OngletsDroits : public Remplacant
{
public:
    using Remplacant::Remplacant;
    const char* typeName() const override { return "TabStrip"; }
    void setLegende(int onglet, std::string_view texte);
    std::string legende(int onglet) const;
    int nombre() const { return int(legendes_.size()); }
    void setLongueurOnglet(double twips);
    double longueurOnglet() const { return longueur_; }
    int courant() const { return courant_; }
    // Selecting another tab raises Click, as a user's press on it does.
    void setCourant(int onglet);
    void presser(float x, float y); // in twips of the strip
    // Tab n's place in pixels of the strip.
    QRect placeOnglet(int n) const;

protected:
    Dessin dessin(QSize taille) override;

private:
    std::vector<std::string> legendes_ = std::vector<std::string>(5);
    double longueur_ = 1500;
    int courant_ = 1;
};

} // namespace Module1
