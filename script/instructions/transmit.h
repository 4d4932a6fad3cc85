// TRANSMIT's partners: the tool that a running script addresses, where the
// program was started, the hand-back to the program editor, and the
// program editor's text box as the editor installs it.
#pragma once

#include <cstdint>
#include <string>

namespace Module1
{
// 0 none (the program editor), 1 HTML editor, 2 file finder, 4 image editor,
// 5 book editor, 6 MP3 player.
extern int16_t outilactif;
// Where the running program was started (0 none, 1 the program editor ...).
extern int16_t origineexec;
// Hand-back to the program editor; cleared when the run-time window loads.
extern std::string retourtexte, memotexte;
extern int16_t retourmode;
} // namespace Module1

namespace Vexo
{
// The program editor's script text box; the editor installs it. Without one
// the mode-0 exchanges answer as for an absent tool (zeros, empty texts).
class EditeurTexte
{
public:
    virtual ~EditeurTexte() = default;
    virtual std::string texte() = 0;
    virtual void fixertexte(const std::string& t) = 0;
    virtual int debutselection() = 0; // from 0
    virtual int longueurselection() = 0;
    virtual void selectionner(int debut, int longueur) = 0;
    virtual void remplacerselection(const std::string& t) = 0;
    virtual void rafraichir() {}
};
void fixerediteurprogramme(EditeurTexte* e);

// The web editor, installed by the editor while it is open (outilactif
// 1). D reaches its page while the edit view shows, E reads where it is,
// F runs its functions; as a text box it is the source view's text, which
// mode 1 of I to M reaches while that view shows.
class EditeurHtml : public EditeurTexte
{
public:
    virtual bool vueedition() = 0;
    virtual bool vuesource() = 0;
    // The page's HTML, tidied; empty before a theme and a site are chosen.
    virtual std::string extraire() = 0;
    // The page becomes the HTML text; the text pasted at the selection.
    virtual void importer(const std::string& html) = 0;
    virtual void coller(const std::string& html) = 0;
    // 0 the edit view, 1 the source view, 2 the page closed, 3 the tree of
    // themes and sites rebuilt.
    virtual void fonction(int n) = 0;
    // The chosen theme's folder and name, the chosen site's folder and
    // name (empty when none), the web root.
    struct Lieux {
        std::string dossiertheme, theme, dossiersite, site, racine;
    };
    virtual Lieux lieux() = 0;
};
void fixerediteurhtml(EditeurHtml* e);

// The book editor's page, installed by the editor while it is open
// (outilactif 5): mode 2 of I to M, and G and H, address it while it shows.
class EditeurLivre : public EditeurTexte
{
public:
    virtual bool visible() = 0;
    // G: RTF between the page and rich-text element n of the kind (51 in
    // the sheet, 52 on the window): 0 the page to the element, 1 the
    // element replaces the page, 2 the element inserted at the selection.
    virtual void echangerrtf(int sens, int genre, int n) = 0;
    // H: the open folder, the selected category's key and the page name.
    virtual void document(std::string& dossier, std::string& categorie, std::string& page) = 0;
};
void fixerediteurlivre(EditeurLivre* e);

// The file finder's trees and result list, installed by the finder while it
// is open (outilactif 2). Without one, R to X answer as for an absent tool.
class ListeRecherche
{
public:
    virtual ~ListeRecherche() = default;
    // The chosen node of tree 0 (the search tree) or 1 (the target tree):
    // its kind (0 none, 1 a file, 2 a folder), its folder in virtual form
    // and its name.
    virtual void arbre(int n, int& genre, std::string& dossier, std::string& nom) = 0;
    virtual int nombre() = 0; // entries of the result list
    virtual std::string entree(int i) = 0;
    virtual void fixerentree(int i, const std::string& t) = 0;
    virtual void vider() = 0;
    virtual void ajouter(const std::string& t) = 0;
    virtual bool cochee(int i) = 0;
    virtual void cocher(int i, bool oui) = 0;
};
void fixerlisterecherche(ListeRecherche* l);

// The image editor, installed by the editor while it is open (outilactif
// 4). Without one, N to Q answer as for an absent tool.
class EditeurImage
{
public:
    virtual ~EditeurImage() = default;
    // The exchange file: 0 "\transmit.bmp", any other value "\image.bmp"
    // of the temporary folder. opimage5 loads it when it exists, opimage3
    // writes the edited picture there as BMP.
    virtual void opimage5(int16_t a) = 0;
    virtual void opimage3(int16_t a) = 0;
    // The selection frame (picture pixels) while it shows.
    virtual bool cadre(double& gauche, double& haut, double& largeur, double& hauteur) = 0;
    // The folder and the file name last used in the editor's choosers.
    virtual std::string vimage1() = 0;
    virtual std::string vimage2() = 0;
};
void fixerediteurimage(EditeurImage* e);

// The MP3 player's library, installed by the player while it is open
// (outilactif 6): its current folder and the path of the library row
// chosen (empty when no row or when its file is gone).
class BibliothequeMp3
{
public:
    virtual ~BibliothequeMp3() = default;
    virtual std::string dossier() = 0;
    virtual std::string cheminchoisi() = 0;
};
void fixerbibliothequemp3(BibliothequeMp3* b);
} // namespace Vexo
