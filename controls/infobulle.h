// InfoBulle: the program's balloon, a pale yellow panel with rounded
// corners and a pointer, holding an icon, a bold title, a text and, by its
// kind, a list, a picture or a rich text, with a close box and an optional
// display time. Outside its body and pointer the control is cut away
// (mask colour magenta).
//
// Events, numbered in this order: onchoixliste (an entry of the list was
// chosen: ListSelect and ListText are set), onfermeture (the display time
// ran out, Arreter, Escape, or a left click on the close box). The display
// time counts only while the pointer is off the balloon: resting on it
// keeps it open.
#pragma once

#include "controls/controleutilisateur.h"
#include "controls/sacproprietes.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"
#include "platform/ocx/richtextbox.h"

#include <memory>
#include <string>

class QObject;

namespace controls
{

// The balloon's pale background, in the body and in its drawn frame.
inline constexpr gdi::Couleur FondInfoBulle = 0xAEF0F4;

class InfoBulle : public ControleUtilisateur
{
public:
    InfoBulle() = default;
    InfoBulle(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "InfoBulle"; }

    // Plain public fields of the hosts.
    std::string Memtext;
    int Memvar = 0, Groupe = 0, Bloc = 0;
    int ListSelect = 0;
    std::string ListText;
    std::string CheminImage;
    int PosImage = 0;
    int imgcharge = 0;
    int centreimage = 0;
    int txtcharge = 0;
    std::string TextCH;
    int Px = 0, py = 0;

    int TextHT();
    void setTextHT(int v);
    int TextLG();
    void setTextLG(int v);
    int ListeLarg();
    void setListeLarg(int v);
    int ListeHaut();
    void setListeHaut(int v);
    int TypeBullet();
    void setTypeBullet(int v);
    int BalloonIcon();
    void setBalloonIcon(int v);
    int PosBulle();
    void setPosBulle(int v);
    std::string Text();
    void setText(std::string_view v);
    std::string TitleText();
    void setTitleText(std::string_view v);

    void Listclear();
    void Listrefresh();
    void ListAdd(std::string_view texte);
    // False when the picture cannot be loaded (Image1 keeps its picture).
    bool Imageload(std::string_view chemin);
    void Refresh();
    void Demarrer(int secondes);
    void Arreter();
    void ChargeTexte(std::string_view chemin);
    void raztexte();

    void ReadProperties(const SacProprietes& sac);
    void WriteProperties(SacProprietes& sac);

    forms::Event<> onchoixliste;
    forms::Event<> onfermeture;

    // The children, for tests and hosts that look closer.
    forms::Timer Timer1{*this, "Timer1"};
    forms::PictureBox Conteneur{*this, "Conteneur"};
    forms::PictureBox Image1{Conteneur, "Image1"};
    ocx::RichTextBox Textbox{Conteneur, "Textbox"};
    forms::PictureBox Picture2{Conteneur, "Picture2"};
    forms::PictureBox Picture1{Conteneur, "Picture1"};
    forms::PictureBox Picture3{Conteneur, "Picture3"};
    forms::ListBox List1{Picture3, "List1"};
    forms::Line Line1{Conteneur, "Line1"};
    forms::Label Titre{Conteneur, "Titre"};
    forms::Label Texte{Conteneur, "Texte"};

    // Geometry in twips (15 to the pixel) of the control and its children.
    static QRect twips(forms::Control& c);

protected:
    void initialiser() override;
    void redimensionner() override { Refresh(); }
    bool souris(QEvent::Type type, QMouseEvent* me) override { return false; }

private:
    void changement(); // repaint then the property-changed notice
    void preparerEnfants();
    void choixListe();
    void placer(forms::Control& c, std::optional<int> gauche, std::optional<int> haut,
                std::optional<int> largeur = {}, std::optional<int> hauteur = {});
    void fixerHauteur(int h);
    void elargir(int l);
    void etapeHauteurListe();
    void etapeLargeurListe();
    void separateur(int t);
    bool chargerImage(std::string_view chemin);
    void peindrePieces(int W, int H, int dy);
    bool pointeurDessus();

    class Echappement;
    std::unique_ptr<QObject> echappement_; // Escape closes the balloon while it shows (from its first use)

    int TextHT_ = 240, TextLG_ = 1000, ListeLarg_ = 2610, ListeHaut_ = 1890;
    int TypeBullet_ = 0, BalloonIcon_ = 0, PosBulle_ = 0;
    std::string Text_ = "Text", TitleText_ = "Title";
    bool enfantsPrets_ = false;
    int profondeur_ = 0;
};

} // namespace controls
