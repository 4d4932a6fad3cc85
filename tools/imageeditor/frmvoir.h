// Frmvoir: the image editor, tool window 1 of the main window. A canvas
// in a scrolling viewport shows work buffer 1; a column at the right holds
// the file menu (MMenub), the close button, the tool menus (Toolbar2), the
// two colours, the pen lists, the size boxes and undo and redo.
//
// It obeys the one-tool-window protocol: the launcher sets `tictac` 1 and
// `verrououtil` 1 and shows it modeless over the main window; the load
// clears `verrououtil` last; `decharger` closes it and ends with `tictac`
// 255. Other tools open it modally with a picture to edit (osas 0 and the
// three hand-over texts).
//
// No picture is lost: every change that replaces the picture keeps an undo
// copy first (a copy that cannot be made refuses the change); while the
// picture holds changes not stored, closing, opening, pasting and a new
// sheet ask whether to store them first.
//
// The editor's names and those its menus know them by:
//   outil          the drawing tool number (numoutil)
//   cadre          the selection frame Shape1 (selectiongauche ...)
//   fichierimage   the current picture file (cheminimage)
//   imageouverte   a picture is held (imagepresente)
//   couleur1/2     foreground and background colours (couleuravantplan,
//                  couleurfond)
#pragma once

#include "controls/flatbtn.h"
#include "controls/listeimages.h"
#include "controls/toolboxbar.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/gdi/imagevierge.h"
#include "platform/media/gif89.h"
#include "platform/ocx/toolbar.h"
#include "tools/fenetreoutil.h"
#include "tools/imageeditor/annulation.h"
#include "tools/imageeditor/bibliotheque.h"
#include "tools/imageeditor/cadre.h"
#include "tools/imageeditor/formes.h"
#include "tools/imageeditor/tampondib.h"

#include <QJsonObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skin
{
class clsRCMCombo;
}

namespace ocx
{
class SourceImages;
}

namespace Vexo
{
class EditeurImage;
}

namespace Module1
{

// The hand-over texts of a modal opener (osas 0).
extern std::string imageaouvrir, dossieraouvrir, fichieraouvrir;

class Frmvoir : public FenetreOutil
{
public:
    Frmvoir();
    ~Frmvoir() override;

    // Set by the opener before it shows the window.
    int16_t osas = 1;

    // What the user answers (tests put their own in): the choice box
    // (`typ`, captions, question; 0 when closed), the picture chooser
    // (folder and name, false when cancelled), a message.
    struct Dialogues {
        std::function<int16_t(int16_t typ, const std::vector<std::string>& legendes,
                              const std::string& question)>
            choix;
        std::function<bool(std::string& dossier, std::string& nom, const std::string& filtre)> fichier;
        std::function<void(const std::string&)> message;
        // A prompt: the caption and the text offered; false when cancelled
        // (then `reponse` is left alone), else the text typed, trimmed.
        std::function<bool(const std::string& legende, std::string& reponse)> texte;
        // The colour chooser from `couleur`; false when no colour was adopted.
        std::function<bool(int32_t& couleur)> couleur;
        // The two-colour dialog from the two colours; false when not confirmed.
        std::function<bool(int32_t& co1, int32_t& co2)> deuxcouleurs;
        // The print dialog, its choice made the current printer; false when
        // cancelled.
        std::function<bool()> impression;
    };
    Dialogues dialogues;

    // The protocol's close: false when the user kept the editor open
    // (Annuler to the question on unsaved changes).
    bool decharger();
    // At the program's end: a picture not stored asks first.
    bool garderavantdequitter() override { return garderchangements(); }
    // The close button and the file menu's "fermer".
    void btoolbar17_Click();

    // The file menu and the tool menus.
    void MMenub_ButtonMenuClick(int bouton, int entree);
    void Toolbar2_ButtonMenuClick(int bouton, int entree);
    void commande(const std::string& cle);
    // A file menu entry chosen: the preview closed, then its command.
    void commandefichier(const std::string& cle);

    // Pictures.
    // The picture of a file in place of the edited one; false when it was
    // not (the reason told once).
    bool chargerimage(const std::string& chemin);
    void ouvrirfichier();
    void rechargerimage();
    bool stockerimage();
    void nouvellefeuille();
    void acquerir();
    void imprimer();
    void copier();
    void coller();
    void annuler();
    void refaire();
    void reprendre(const QImage& image);
    // Writes the edited picture as BMP (exchange and work files).
    bool opimageb(const std::string& chemin);
    // The exchange with scripts: 0 "\transmit.bmp", any other value
    // "\image.bmp" of the temporary folder, loaded or written.
    void opimage5(int16_t a);
    void opimage3(int16_t a);

    // The banks: the editor's own programs in the file menu, the tool
    // bank's in the second menu; a program runs modal over the editor.
    std::string banqueediteur = "vexo2\\Bank-A";
    int16_t verroubanque = 0;
    void listerprogrammes();
    void listerbanque();
    void lancerprogramme(int entree);
    void execbanque(int16_t banque, const std::string& nom);

    // Buffers and state.
    TamponDib dib1, dib2, dib3;
    int32_t largeurdib1() const { return dib1.largeur(); }
    int32_t hauteurdib1() const { return dib1.hauteur(); }
    int32_t qualitejpeg = 80;
    int16_t etatjpeg = 0; // the last JPEG store: 1 written, 2 failed, 3 no writer
    int16_t outil = 0;
    int16_t imageouverte = 0;
    int32_t largeurbase = 0, hauteurbase = 0;
    int32_t couleur1 = 0, couleur2 = 0xFFFFFF;
    int32_t epaisseur = 1, modedessin = 13;
    // The drawing tools' values, by the tool menu's choices.
    int16_t effet = 0, outilarme = 0, parameffet = 0, tailleoutil = 2;
    int16_t remplissage = 0, rayoncoins = 6;
    int32_t xdepart = 0, ydepart = 0, typeremplissage = 0;
    int32_t degrade1 = 0, degrade2 = 0xFFFFFF, paseclaircir = 10, pasassombrir = -10;
    int32_t couleurtransparente = 0xFFFFFF;
    // The object library: its root, the folder listed, its objects and the
    // one shown (1-based, 0 none).
    std::string racineobjets, dossierobjets;
    std::vector<std::string> tabobjets;
    int16_t objetcourant = 0;
    Cadre cadre;
    std::string fichierimage, vimage1, vimage2;
    bool modifiee = false;
    // The picture came from a file cut short: storing it asks first.
    bool incomplete = false;
    Annulation historique;
    // Where the editor reports what it did that the user should know.

    // Controls, containers before what they hold.
    forms::ControlArray<forms::Shape> Shape4{*this, "Shape4", 12};
    ocx::Toolbar MMenub{*this, "MMenub"};
    forms::Line Line1{*this, "Line1"};
    controls::FlatBtn btoolbar17{*this, "btoolbar17"};
    ocx::Toolbar Toolbar2{*this, "Toolbar2"};
    forms::PictureBox Picselected{*this, "Picselected"};
    forms::PictureBox Label1{*this, "Label1"};
    forms::ComboBox Combo4{*this, "Combo4"};
    forms::ComboBox Combo1{*this, "Combo1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::TextBox Text2{*this, "Text2"};
    forms::TextBox Text3{*this, "Text3"};
    forms::ControlArray<controls::FlatBtn> FlatBtn4{*this, "FlatBtn4", 2};
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::Label Label8{Picture1, "Label8"};
    forms::Label Label9{Picture1, "Label9"};
    media::Gif89 Animat3{*this, "Animat3"};
    forms::Shape Shape3{*this, "Shape3"};
    forms::PictureBox Picscrollbox{*this, "Picscrollbox"};
    forms::Shape Shape2{Picscrollbox, "Shape2"};
    forms::PictureBox Picimage{Picscrollbox, "Picimage"};
    forms::ControlArray<forms::Line> Repere{Picimage, "Repere", 2};
    forms::Shape Shape1{Picimage, "Shape1"};
    // The rubber band (also the object's outline and the lens), the line
    // band and the magnifier's square.
    forms::Shape Shape{Picimage, "Shape"};
    forms::Line Linedr{Picimage, "Linedr"};
    forms::PictureBox Picture4{Picimage, "Picture4"};
    // The fitted overview of a picture larger than the view.
    forms::PictureBox Picture7{*this, "Picture7"};
    forms::Image Image3{Picture7, "Image3"};
    // The selection frame's left, top, width and height, typed.
    forms::Frame Frame1{*this, "Frame1"};
    forms::TextBox Text6{Frame1, "Text6"};
    forms::TextBox Text7{Frame1, "Text7"};
    forms::TextBox Text8{Frame1, "Text8"};
    forms::TextBox Text9{Frame1, "Text9"};
    controls::FlatBtn Label3{Frame1, "Label3"};
    // The object library panel.
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::ComboBox Combo2{Picture2, "Combo2"};
    forms::ComboBox Combo3{Picture2, "Combo3"};
    forms::PictureBox Picture3{Picture2, "Picture3"};
    forms::Image Image1{Picture3, "Image1"};
    controls::FlatBtn FlatBtn1{Picture2, "FlatBtn1"};
    controls::FlatBtn FlatBtn2{Picture2, "FlatBtn2"};
    controls::FlatBtn FlatBtn3{Picture2, "FlatBtn3"};
    forms::PictureBox Label2{Picture2, "Label2"};
    forms::Label Label4{Picture2, "Label4"};
    forms::HScrollBar hscScroll{Picscrollbox, "hscScroll"};
    forms::VScrollBar vscScroll{Picscrollbox, "vscScroll"};

    // ----- The picture library panel (frmvoir_bibli.cpp) -----
    // Library folders in Combo23 (their paths in adrimages), categories in
    // Picliste, a bar per picture folder in lstimage; the viewing area
    // Picture27 shows a page of thumbnails or one picture large, and slides
    // from one picture to the next with Picture36 and Picture37.
    forms::PictureBox Picture26{*this, "Picture26"};
    forms::ComboBox Combo23{Picture26, "Combo23"};
    forms::PictureBox Picture12{Picture26, "Picture12"};
    forms::ListBox Picliste{Picture12, "Picliste"};
    controls::ToolBoxBarCtl lstimage{Picture26, "lstimage"};
    forms::PictureBox Picture27{Picture26, "Picture27"};
    forms::ControlArray<forms::Image> Imagez{Picture27, "Imagez", 25};
    forms::Image znimage{Picture27, "znimage"};
    forms::PictureBox Picture36{Picture27, "Picture36"};
    forms::PictureBox Picture37{Picture27, "Picture37"};
    forms::ControlArray<controls::FlatBtn> Scom{Picture26, "Scom", 10};
    std::vector<std::string> adrimages;
    std::string dossierbibli, dossiercategorie;
    int16_t numbarre = 0, numimage = 0, bibliouverte = 0, pagevignettes = 0, modevignettes = 0;
    // The panel's prompts (nothing when not validated), the folder chooser
    // (nothing when cancelled) and the picture manager, shown modal.
    struct DialoguesBibli {
        std::function<std::optional<std::string>(const std::string& legende)> demande;
        std::function<std::optional<std::string>(const std::string& depart)> dossier;
        std::function<void()> gestion;
    };
    DialoguesBibli dialoguesbibli;
    void grilleimg();
    void ouvrirbibli();
    void Combo23_Click();
    void listercategories();
    void Picliste_Click();
    void remplirbibli();
    void viderbibli();
    void affichervignettes(int16_t mode);
    // The thumbnails of the open bar's first page, when it holds pictures.
    void montrervignettes();
    void afficherimagebibli(int16_t transition, const std::string& chemin);
    void glisserimage(int16_t mode);
    void Imagez_Click(int index);
    void znimage_Click();
    void Scom_Click(int index);
    bool lireadrimage();
    bool ecrireadrimage();
    // The current bar's items (none while there is no bar).
    const std::vector<ArticleBibli>& articlesbarre() const;

private:
    void preparerbibli();
    void placerbibli();
    void disposerbibli();
    void ecrireetatbibli(QJsonObject& bloc);
    void viderzoom();
    void videvignettes();
    void reconstruirebarres(bool categories = false);
    bool barrecourante();
    void animationbibli(bool montrer);
    void chargerbibli();
    void precedentbibli();
    void suivantbibli();
    void quadrillage();
    void gereradresses();
    void creercategorie();
    void supprimercategorie();
    void dessinercopie(forms::PictureBox& boite, const QRect& place);
    std::vector<BarreBibli> barres_;
    controls::ListeImages imagesbibli_;
    bool reconstruction_ = false;

protected:
    void concevoir() override;

private:
    // Load and layout.
    void placercontroles();
    void preparermenus();
    void placerfenetre();
    void disposerfenetre();
    void chargementtermine();
    void dechargement();
    void ecrireetat(QJsonObject& bloc);

    // The picture on the canvas.
    void afficherdib1();
    void picScrollbox_Resize();
    void razascenseurs();
    void inirepere();
    void razcadre();
    void montrercadre();
    // The canvas: the guides follow the pointer; while the frame shows, the
    // left button drags its top-left corner and the right button its
    // bottom-right corner; a double-click shows or hides it.
    void Picimage_MouseMove(int bouton, float x, float y);
    void Picimage_DblClick();

public:
    // The canvas's press, move and release by the tool (frmvoir_souris.cpp).
    void Picimage_MouseDown(int bouton, float x, float y);
    void Picimage_MouseMoveOutil(int bouton, float x, float y);
    void Picimage_MouseUp(int bouton, float x, float y);
    // The magnifier's square and the swatches.
    void Picture4_MouseDown(int bouton, float x, float y);
    void Picselected_Click();
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    // The overview: "voir" opens it, most clicks of the window close it.
    void voirapercu();
    void fermerapercu();
    // Enter in one of the frame's boxes (0 Text6 left, 1 top, 2 width,
    // 3 Text9 height): the value rounded, no bound.
    void cadretape(int i);
    // The tool menu's steps (frmvoir_outils.cpp).
    void arretoutil();
    void basculeloupe();
    void basculeobjets();
    void listerobjets(const std::string& dossier);
    void montrerobjet(int16_t n);
    void Image1_DblClick();
    void FlatBtn1_Click();
    // The canvas copied into buffer 1, and buffer 1's undo copy before a
    // change of the canvas (false, with a message, when it cannot be kept).
    void copierdib1();
    bool memoannul1();

private:
    void armerbande(bool ovale);
    void sansoutil();
    bool demandernombre(int texte, const std::string& bornes, const std::string& depart, int minimum,
                        int maximum, int16_t& valeur);
    int16_t choisir(int16_t typ, const std::vector<std::string>& legendes);
    void commandeimage(const std::string& cle);
    bool remplacertaille(TamponDib& resultat);
    Plume plume(gdi::Couleur couleur) const;
    // Paints again the part of the view a segment just drawn covers.
    void montrersegment(float x1, float y1, float x2, float y2);
    void finbande();
    void peindreloupe();
    void placerloupe(float x, float y);
    void appliquerzone(float a, float b);
    bool loupeannul_ = false;
    bool remplacer(const QImage& image, bool depuisfichier);
    bool nouvelleimage(int64_t largeur, int64_t hauteur, bool question);
    bool garderchangements();
    void fermer();
    void changepourcent();

    std::unique_ptr<skin::clsRCMCombo> habillage_;
    // While the editor is open, the memory of its large pictures freed
    // (the undo copy dropped by a change) serves the next picture read or
    // transformed.
    std::optional<gdi::GarderMemoireImages> memoireimages_;
    void installertransmission(bool oui);
    std::unique_ptr<ocx::SourceImages> icones1_, icones2_;
    std::unique_ptr<Vexo::EditeurImage> transmission_;
};

} // namespace Module1
