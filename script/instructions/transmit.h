// TRANSMIT's partners: the tool that a running script addresses, where the
// program was started, the hand-back to the program editor, and the
// program editor's text box as the editor installs it.
#pragma once

#include <cstdint>
#include <string>

namespace Module1
{
// 0 none (the program editor), 1 HTML editor, 2 file finder, 4 image editor,
// 5 book editor, 6 MP3 player. Only the program editor exists so far.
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
